#pragma once
// The spousal maintenance computation: the case score, the recommended award
// and its term, both parties' taxes and nets with the award, and the present
// value of the award. Pure functions of their inputs, without windows or
// globals; the maintenance window's driver (maintenance/Maintenance.h) reads
// the case from the globals and windows, calls these and stores the results.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "case/CaseFacts.h"
#include "income/PartyIncomeBlock.h"
#include "tax/PartyTaxes.h"

// --- Case score ----------------------------------------------------------------

struct CaseScoreInputs {
  float marriageYears = 0;   // more than 0, less than 100
  float claimAgeYears = 0;   // at least marriageYears + 13
  float claimEdSkill = 0;    // 0 to 15, added as typed
  int16_t numChildren = 0;   // children of the marriage
  int16_t caregiverType = 0; // 1 claimant primary, 2 at least half, 3 other parent
  float claimGrossIncome = 0;
  float otherGrossIncome = 0;
};

struct CaseScore {
  float score = 1;          // 1 to 100, two decimals (halves to the even digit)
  std::string assessment;   // lines joined by CR LF, each starting with a blank
};

// The score is the sum of the marriage, age, children, skills, income and
// caregiver parts, held between 1 and 100; the assessment is chosen from the
// score before its rounding and the income differential.
CaseScore ScoreCase(const CaseScoreInputs& in);

// --- Award and term --------------------------------------------------------------

// The claimant's target share of the combined maintenance base income by
// custody ("Split", "Shared", "Cust", "NonCust", "NoMinors").
double TargetShare(const std::string& custodyType, int16_t claimSplitCount, int16_t otherSplitCount,
                   float claimTimeFraction, int16_t numMinors);

// The factor by which the award shrinks as the income differential grows
// (1 up to 20000, never below 0.48).
double IncomeBandFactor(double differential);

// The recommended award after the low-score reduction (below a score of 42),
// the floor of 250, the rule for a low score with a small gross income
// difference, the high-income reduction and the cap at half the other
// party's income (never below 0). `unlikely`: the low-score step left less
// than 250, an unlikely case.
struct LimitedAward {
  float award = 0;
  bool unlikely = false;
};
LimitedAward LimitAward(float recommendedAward, float caseScore, int16_t numMinors, float claimGrossIncome,
                        float otherGrossIncome);

struct TermLines {
  std::string line1;
  std::string line2;
};

// The term recommendation for the case score, the years of marriage and the
// yearly award after the cap. Both lines are always written; a negative or
// undefined award counts as no award.
TermLines MaintTermLines(float caseScore, float marriageYears, float award);

// The yearly award in whole months: 12 times the monthly amount taken to the
// nearest whole number, a half going to the even neighbour (12006 -> 12000).
float WholeMonths(float yearlyAward);

// --- The whole computation -------------------------------------------------------

// The case as the maintenance computation reads it: the express window's
// entries after its checks (the facts), the switches and the award the user
// typed. A case of its own starts without minors, both parties single.
struct MaintenanceCase : CaseFacts {
  MaintenanceCase() {
    custodyType = "NoMinors";
    claimFilingStatus = otherFilingStatus = "Single";
  }
  explicit MaintenanceCase(const CaseFacts& facts) : CaseFacts(facts) {}

  float caseScore = 1;
  std::string caseAssessment;
  int16_t maintTaxTreatment = 0;  // 0 taxed to the payee, 2 to the payer
  int16_t applyMaintToCSFlag = 0;
  int16_t computeCSFlag = 1;
  // Monthly child support between the parties (positive: the claimant
  // receives; for a non-custodial claimant positive means the claimant pays),
  // in 8 bytes as the box it comes from.
  double csForCalculator = 0;
  // "Y" while the user's new award replaces the recommended one, and that
  // award (yearly).
  std::string useNewAwardFlag = "N";
  float newAward = 0;
  // The suggested award of the last run, kept while a new award is in force.
  float suggestedMaintAward = 0;
};

// A case the computation refuses, with no taxes or nets kept. Low nets after
// child support and care are results, never refused. Refused are only a net
// the income windows themselves leave below zero (worksheet line 3 without
// any award, as the child support computation refuses it) and an award the
// payer's net cannot carry: the other party's worksheet line 3 net with the
// award, every deduction of the income windows counted, below zero. That one
// net is judged whatever the road (maintenance applied to child support or
// not, child support typed, no minors).
enum class MaintenanceRefusal : int8_t {
  None,
  // The claimant's line 3 net without any award is below zero: the
  // claimant's own deductions exceed the claimant's income.
  ClaimantNetBelowZero,
  // The award is larger than the other party's net income: that party's
  // line 3 net with the award is below zero.
  OtherNetBelowZero,
  // The other party's line 3 net is below zero without any award: that
  // party's own deductions.
  OtherDeductionsExceedIncome,
  // The child support rerun refused a negative self-support reserve.
  NegativeReserve,
};

// Both parties' monthly net incomes as the worksheet counts them on line 3
// (income less taxes and every deduction of the income windows, each term in
// whole dollars a month) with a monthly maintenance paid by the other party,
// the taxes worked out with it.
struct WorksheetNets {
  float claim = 0;
  float other = 0;
};
using WorksheetNetsWith = std::function<WorksheetNets(float maintenanceMonthly)>;

// What a child support rerun with a monthly maintenance leaves: both
// parties' taxes as it recomputed them, the monthly transfer and each party's
// monthly expenses as that computation counts them.
struct ChildSupportRerunResult {
  // Set when the child support computation refused the case with this
  // maintenance; then nothing below is valid and nothing was changed.
  MaintenanceRefusal refusal = MaintenanceRefusal::None;
  PartyTaxResults taxes;
  double csForCalculator = 0;
  float claimExpenseMonthly = 0, otherExpenseMonthly = 0;
};
using ChildSupportRerun = std::function<ChildSupportRerunResult(float maintenanceMonthly)>;

// One party's yearly income table with the award, as the maintenance window
// and its report print it: every line in whole dollars (an amount paid as a
// positive amount), and the net after maintenance the sum of the lines, so
// each printed table adds as printed.
struct MaintIncomeLines {
  double gross = 0;
  double priorSupportPaid = 0;
  double fica = 0;
  double maintenance = 0;  // received by the claimant, paid by the other party
  double stateTax = 0;
  double federalTax = 0;
  double taxCredits = 0;
  // Only with minors: the day care, health care and special expenses the
  // party pays, twelve times the whole dollars of each a month, and the
  // child support, twelve times the whole dollars a month, received or paid.
  double careAndHealthPaid = 0;
  double childSupport = 0;
  bool paysChildSupport = false;
  double net = 0;

  bool operator==(const MaintIncomeLines&) const = default;
};

// Everything a run leaves.
struct MaintenanceOutcome {
  // Set when the run was refused; then `taxes` is left as it was on entry
  // and only what comes before the taxes with the award is valid: the case
  // assessment, the recommended award (`suggestedMaintAward`, and
  // `maintAward`, the award refused) and its term. A recommendation the
  // payer cannot carry can so still be shown.
  MaintenanceRefusal refusal = MaintenanceRefusal::None;
  std::string caseAssessment;     // replaced in an unlikely low-score case
  float maintAward = 0;
  float suggestedMaintAward = 0;
  TermLines term;
  std::string maintTaxMessage;
  float claimPriorSupportPaid = 0, otherPriorSupportPaid = 0;
  float claimExpenseCredit = 0, otherExpenseCredit = 0;  // yearly
  float claimNetAfterMaint = 0, otherNetAfterMaint = 0;  // the nets of the tables
  MaintIncomeLines claimLines, otherLines;
  float claimStateTaxRate = 0, otherStateTaxRate = 0;    // derived when entered as amounts
  // The monthly award of the last child support rerun (0 when none ran) and
  // whether one ran.
  bool childSupportRerun = false;
  float maintenanceMonthly = 0;
  double csForCalculator = 0;
  // A case without minors has no child expenses: the caller clears its
  // health care and special expense amounts.
  bool clearedChildExpenses = false;
  // The other party's line 3 net a month without any award and with this
  // run's award, when the nets were judged (kept with a refusal too, for its
  // message).
  float otherNetWithout = 0, otherNetWith = 0;
};

// The recommended award and its consequences: target share, taxes without
// maintenance, maintenance base incomes, the award with its reductions,
// floors and cap, the term, whole months, the new award, both parties' taxes
// and nets with the award (and, taxed to the payer, the conversion of the
// award). `taxes` holds the party tax results on entry (the joint-return
// shares of a party not filing jointly are kept) and on return. The business
// deduction hooks of `controls` are called with a copy of a party's AGI and
// must leave the deduction in `income`'s ClaimQBIDeduction/OtherQBIDeduction
// (pass the global income block then); an empty hook leaves it as it stands.
// `rerun` is called for the child support reruns the case asks for; when it
// refuses, the whole run is refused (MaintenanceOutcome::refusal). `nets`
// gives the line 3 nets by which the run is refused (see MaintenanceRefusal):
// asked without an award before anything is computed, then with the run's
// monthly award (its yearly award over 12, halves to the even dollar); empty,
// nothing is judged.
[[nodiscard]] MaintenanceOutcome ComputeMaintenance(const MaintenanceCase& mc, const PartyIncomeBlock& income,
                                                    const TaxSequenceControls& controls, PartyTaxResults& taxes,
                                                    const ChildSupportRerun& rerun,
                                                    const WorksheetNetsWith& nets = {});

// --- Present value -----------------------------------------------------------------

// The largest duration accepted, in years, and the largest present value the
// window's display shows in full.
inline constexpr double kMaxPresentValueYears = 100;
inline constexpr double kMaxPresentValue = 99999999.0;

struct PresentValue {
  double value = 0;
  float monthlyRate = 0;  // the yearly discount rate divided by 12
};

// The award paid monthly at the start of each month, reduced by the tax
// rate and discounted monthly by (1 - r) a month, for the whole months of the
// duration (a fraction of a month is dropped).
PresentValue ComputePresentValueOf(float yearlyAward, float durationYears, float taxRate,
                                   float yearlyDiscountRate);
