// The arithmetic of a child support run: taxes, monthly net incomes, and for
// every number of children from 1 to the number of minors the basic
// obligation, the limitations, the expenses and the transfer by custody
// arrangement, the deviations for children of other relationships and the
// tiered support. No window is touched here; GatherChildSupportInputs has
// read what the windows hold.
#include <QStringList>
#include <array>
#include <algorithm>
#include <cmath>

#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/SwitchGlobals.h"
#include "income/MonthlyIncome.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "support/ChildSupport.h"
#include "support/WholeDollars.h"
#include "worksheet/WorksheetGlobals.h"

ChildSupportResults CSResults;

namespace {

// The reserve used when the worksheet's reserve box holds no number.
constexpr int16_t kDefaultReserve = 1329;
// Below this combined monthly net income every parent owes the minimum.
constexpr double kLowCombinedIncome = 1000;
// The presumptive minimum obligation per child.
constexpr double kMinimumPerChild = 50;

const char* const kCombinedNote =
    "Parent's Combined Net Income Is Less Than $1000. Minimum Basic Obligation is $50/Child.";
const char* const kClaimBelowReserveNote =
    "Claimant's Net Income Is Below The Self-Support Reserve. Minimum Is $50/Child";
const char* const kOtherBelowReserveNote =
    "Other Parent's Net Income Is Below The Self-Support Reserve. Minimum Is $50/Child";
const char* const kClaimLimitedNote =
    "Claimant's Basic Obligation Is Limited To Claimant's Net Income Minus The Self-Support Reserve.";
const char* const kClaimMinimumNote =
    "Claimant's Basic Obligation Gives Net Income Below The Self-Support Reserve. Minimum Is $50/Child.";
const char* const kOtherLimitedNote =
    "Other Parent's Basic Obligation Is Limited To Other's Net Income Minus The Self-Support Reserve.";
const char* const kOtherMinimumNote =
    "Other Parent's Basic Obligation Gives Net Income Below The Self-Support Reserve. Minimum Is $50/Child.";
const char* const kClaimFam2LimitedNote =
    "Claimant's Basic Obligation Is Limited To The Claimant's Net Income Minus The Self-Support Reserve.";
const char* const kOtherFam1LimitedNote =
    "Other Parent's Basic Obligation Is Limited To The Other's Net Income Minus The Self-Support Reserve.";

// A count held as a 4-byte float (the split and other-family tier arrays),
// handed to the table lookups as a 16-bit integer.
int16_t Count(double value) { return CIntBankers(value).value_or(0); }

// Every shared value that a run writes before it knows whether it refuses
// the case: the results, the tax results, the state tax rates the tax
// sequence works out, the income block (the business deduction and a
// self-employment loss reset to 0), the maintenance and the worksheet-tax
// switch. Kept when made, written back by Restore.
class FoundState {
 public:
  FoundState()
      : results_(CSResults),
        taxes_(TaxResults),
        income_(PartyIncome),
        claimRate_(ClaimStateTaxRate),
        otherRate_(OtherStateTaxRate),
        maintenance_(MaintenanceMonthly),
        silentRecalc_(SilentRecalc) {}
  void Restore() const {
    CSResults = results_;
    TaxResults = taxes_;
    PartyIncome = income_;
    ClaimStateTaxRate = claimRate_;
    OtherStateTaxRate = otherRate_;
    MaintenanceMonthly = maintenance_;
    SilentRecalc = silentRecalc_;
  }

 private:
  ChildSupportResults results_;
  PartyTaxResults taxes_;
  PartyIncomeBlock income_;
  float claimRate_, otherRate_;
  double maintenance_;
  int16_t silentRecalc_;
};

// What one run knows besides the globals.
class Run {
 public:
  Run(const ChildSupportInputs& in, double maintenanceMonthly)
      : in_(in), r_(CSResults), maintenance_(maintenanceMonthly) {}

  // The whole run; stops after the nets when it refuses the case.
  ChildSupportWindowUpdates Compute();
  // Clears the results, runs the taxes and forms both nets; the refusal they
  // call for.
  ChildSupportRefusal Nets();

 private:
  bool Split() const { return CustodyType == "Split"; }
  bool DualWorksheets() const { return Split() && in_.dualWS; }
  bool ArveyMethod() const { return Split() && in_.arvey; }
  bool Shared() const { return CustodyType == "Shared"; }

  template <EconomicTableReal Total, EconomicTableReal Net>
  void Lookup(double children, double young, double old, PerChildAmounts& perChild, Total& total,
              Net net) const {
    if (in_.oldTable)
      LookupEconomicTable2009(Count(children), Count(young), Count(old), perChild, total, net,
                              ExtrapolateFlag, in_.rule);
    else
      LookupEconomicTable(Count(children), Count(young), Count(old), perChild, total, net,
                          ExtrapolateFlag, in_.rule);
  }

  void Clear();
  void Taxes();
  void NetIncomes();
  void Pass(int16_t k);
  // Pass steps.
  void BasicObligations(int16_t k);
  void Limitations(int16_t k);
  void ExpensesAndTransfer(int16_t k);
  void Deviations(int16_t k);
  void WholeFamilyCase(double young, double old, double caseYoung, double caseOld);
  // A party's whole family deviation: its share, in whole dollars, of what
  // the family's basic support exceeds the case children's support counted
  // among all the party's children (WholeFamilyCase).
  double WholeFamilyDeviation(double familySupport, float share) const {
    return ShareOf(familySupport - r_.WholeFamilyCaseSupport, share);
  }
  void SecondFamilyMethod(int16_t k);
  void ApplyDeviations(int16_t k);
  void TierStore(int16_t k);

  // Show the limitation switch; mark a party whose limitation keeps the
  // deviation off while both switches are on.
  void ShowLimits() { r_.LimitationFound = true; }
  void Mark(std::string& marker) const {
    if (ApplyDevFlag == 1 && ApplyLimitsFlag == 1) marker = "NA";
  }

  // The shared-custody transfer from two net obligations: each weighed by
  // the other parent's overnights (squared by the sum-of-days-squared
  // formula), in whole dollars, and the difference of the two. Without
  // overnights for the pass there is no transfer to weigh, and none is made
  // (the child support request refuses such a case; the results window's
  // switches and the other callers get no transfer).
  double SharedTransfer(double claimObligation, double otherObligation) const;
  // The Arvey transfer (`WeighedByArvey`): each parent pays its obligation
  // in proportion to the share of the pass's children living with the other
  // parent, in whole dollars, and the difference of the two; positive when
  // the other party pays the claimant.
  double ArveyTransfer(int16_t k, double claimObligation, double otherObligation) const;

  const ChildSupportInputs& in_;
  ChildSupportResults& r_;
  const double maintenance_;
  ChildSupportWindowUpdates updates_;
  // The reserve of the passes, as a number, once the first pass read it.
  double reserve_ = kDefaultReserve;
  bool reserveRead_ = false;
  // Children of the pass living with the claimant (family 1) and with the
  // other party (family 2), dual worksheets only.
  double f1_ = 0, f2_ = 0;
  // The pass's basic obligations before the sum of days with 1.5 times the
  // basic obligation raised them: the deviations are measured from these.
  double claimBasicBeforeRaise_ = 0, otherBasicBeforeRaise_ = 0;
};

// ---------------------------------------------------------------------------
// The run

ChildSupportRefusal Run::Nets() {
  // Refused before anything is cleared, so the results stay those of the
  // run before.
  if (NegativeReserveBox(in_.needLimit)) return ChildSupportRefusal::NegativeReserve;
  Clear();
  Taxes();
  NetIncomes();
  // The claimant is named first when both nets are below zero.
  if (r_.ClaimNetMonthly < 0) return ChildSupportRefusal::ClaimantNetBelowZero;
  if (r_.OtherNetMonthly < 0) return ChildSupportRefusal::OtherNetBelowZero;
  return ChildSupportRefusal::None;
}

ChildSupportWindowUpdates Run::Compute() {
  updates_.refusal = Nets();
  if (updates_.refusal != ChildSupportRefusal::None) return updates_;

  r_.BasicSupportTotal = 0;
  r_.BasicSupportTotalFam2 = 0;
  const int16_t n = NumMinors;
  for (int16_t k = 1; k <= n; ++k) {
    NumMinors = k;
    Pass(k);
  }
  updates_.passes = n > 0 ? n : 0;
  return updates_;
}

// Every result of the passes starts afresh, so that a run without minor
// children shows none of an earlier case's worksheet, notes or tiers. The
// what-if adjustments stay: they are written, and shown, only while their
// party's net is overridden.
void Run::Clear() {
  const double claimManualAdj = r_.ClaimManualAdj;
  const double otherManualAdj = r_.OtherManualAdj;
  const int16_t resultLimited = r_.ResultLimited;
  r_ = ChildSupportResults{};
  r_.ClaimManualAdj = claimManualAdj;
  r_.OtherManualAdj = otherManualAdj;
  r_.ResultLimited = resultLimited;
  TaxResults.ClaimHalfSE = 0;
  TaxResults.OtherHalfSE = 0;
}

void Run::Taxes() {
  EstimatePartyTaxes(in_.taxControls);
  if (SilentRecalc != 1) return;
  // Worksheet line 2a already holds federal and state income tax together.
  PartyTaxResults& t = TaxResults;
  t.ClaimStateTax = t.OtherStateTax = 0;
  t.ClaimTaxCredits = t.OtherTaxCredits = 0;
  const double claimFICA = in_.mParentOption ? in_.b2m : in_.b2f;
  const double claimTax = in_.mParentOption ? in_.a2m : in_.a2f;
  const double otherFICA = in_.mParentOption ? in_.b2f : in_.b2m;
  const double otherTax = in_.mParentOption ? in_.a2f : in_.a2m;
  t.ClaimFICA = ToSingle(12 * claimFICA);
  t.ClaimFederalTax = ToSingle(12 * claimTax);
  t.OtherFICA = ToSingle(12 * otherFICA);
  t.OtherFederalTax = ToSingle(12 * otherTax);
  SilentRecalc = 0;
}

void Run::NetIncomes() {
  const MonthlyNetIncomes nets = FormMonthlyNetIncomes(maintenance_);
  r_.OtherNetMonthly = nets.other;
  r_.OtherPreAdjNet = r_.OtherNetMonthly;
  r_.ClaimNetMonthly = nets.claim;
  r_.ClaimPreAdjNet = r_.ClaimNetMonthly;

  // The what-if nets typed on the results window, read as "Adjust Income"
  // read them when it took them: by the one reader, every rerun alike.
  auto typed = [](const QString& text) {
    return ReadTypedNumber(text, NumberKind::SignedAmount, kLargestAmount).value.value_or(0.0);
  };
  if (NetOverrideState == 2 || NetOverrideState == 4) {
    const double v = typed(in_.newClaimNet);
    r_.ClaimManualAdj = r_.ClaimNetMonthly - v;
    r_.ClaimNetMonthly = v;
  }
  if (NetOverrideState == 3 || NetOverrideState == 4) {
    const double v = typed(in_.newOtherNet);
    r_.OtherManualAdj = r_.OtherNetMonthly - v;
    r_.OtherNetMonthly = v;
  }
}

void Run::Pass(int16_t k) {
  BasicObligations(k);
  Limitations(k);
  ExpensesAndTransfer(k);
  Deviations(k);
  TierStore(k);
}

// ---------------------------------------------------------------------------
// Basic obligation

void Run::BasicObligations(int16_t k) {
  double combined = r_.ClaimNetMonthly + r_.OtherNetMonthly;
  if (combined == 0) combined = 1e-11;
  r_.CombinedNetIncome = combined;
  ExtrapolateFlag = in_.dont ? 0 : 1;

  f1_ = static_cast<double>(ClaimSplitYoungByTier[k]) + ClaimSplitOldByTier[k];
  f2_ = static_cast<double>(OtherSplitYoungByTier[k]) + OtherSplitOldByTier[k];

  const bool dual = DualWorksheets();
  const bool oneFamily = CustodyType == "Cust" || CustodyType == "NonCust" || Shared() || ArveyMethod();
  if (oneFamily) {
    Lookup(NumMinors, TierYoungCount[k], TierOldCount[k], r_.PerChildSupport, r_.BasicSupportTotal, combined);
  } else if (dual) {
    Lookup(f1_, ClaimSplitYoungByTier[k], ClaimSplitOldByTier[k], r_.PerChildSupport, r_.BasicSupportTotal,
           combined);
    Lookup(f2_, OtherSplitYoungByTier[k], OtherSplitOldByTier[k], r_.PerChildSupportFam2,
           r_.BasicSupportTotalFam2, combined);
    if (f1_ == 0) r_.BasicSupportTotal = 0;
    if (f2_ == 0) r_.BasicSupportTotalFam2 = 0;
  }

  r_.ClaimIncomeShare = IncomeShare(r_.ClaimNetMonthly, combined);
  r_.OtherIncomeShare = IncomeShare(r_.OtherNetMonthly, combined);

  if (oneFamily || dual) {
    r_.ClaimBasicObligation = ShareOf(r_.BasicSupportTotal, r_.ClaimIncomeShare);
    r_.OtherBasicObligation = ShareOf(r_.BasicSupportTotal, r_.OtherIncomeShare);
  }
  if (dual) r_.ClaimObligationFam2 = ShareOf(r_.BasicSupportTotalFam2, r_.ClaimIncomeShare);
}

// ---------------------------------------------------------------------------
// Limitations

void Run::Limitations(int16_t k) {
  const bool dual = DualWorksheets();
  r_.LimitationFound = false;
  r_.ClaimLimitNote.clear();
  r_.OtherLimitNote.clear();
  r_.ClaimLimitedObligation = r_.ClaimBasicObligation;
  r_.OtherLimitedObligation = r_.OtherBasicObligation;
  if (dual) r_.ClaimLimitedObligationFam2 = r_.ClaimObligationFam2;

  // The reserve from the worksheet window's box, read by the first pass:
  // every pass of a run reads the same box.
  if (!reserveRead_) {
    reserveRead_ = true;
    if (const auto typed = AmountValue(in_.needLimit)) {
      reserve_ = *typed;
      SelfSupportReserve = CStr(*typed);
    } else {
      reserve_ = kDefaultReserve;
      SelfSupportReserve = QString::number(kDefaultReserve);
      updates_.resetReserveBox = true;
    }
  }

  r_.ClaimLimitMarker.clear();
  r_.OtherLimitMarker.clear();

  const double minimum = kMinimumPerChild * k;
  const double minimumF1 = kMinimumPerChild * f1_;
  const double minimumF2 = kMinimumPerChild * f2_;
  const double claimNet = r_.ClaimNetMonthly;
  const double otherNet = r_.OtherNetMonthly;

  if (r_.CombinedNetIncome < kLowCombinedIncome) {
    if (dual) {
      r_.ClaimLimitedObligation = r_.OtherLimitedObligation = minimumF1;
      r_.ClaimLimitedObligationFam2 = minimumF2;
    } else {
      r_.ClaimLimitedObligation = r_.OtherLimitedObligation = minimum;
    }
    ShowLimits();
    r_.ClaimLimitNote = kCombinedNote;
    Mark(r_.ClaimLimitMarker);
    Mark(r_.OtherLimitMarker);
  } else {
    // Each check runs regardless of the others; a later one overwrites what
    // an earlier one wrote for the same party.
    if (claimNet < reserve_) {  // i
      if (dual) {
        r_.ClaimLimitedObligation = minimumF1;
        r_.ClaimLimitedObligationFam2 = minimumF2;
      } else {
        r_.ClaimLimitedObligation = minimum;
      }
      r_.ClaimLimitNote = kClaimBelowReserveNote;
      ShowLimits();
      Mark(r_.ClaimLimitMarker);
    }
    if (otherNet < reserve_) {  // ii
      r_.OtherLimitedObligation = dual ? minimumF1 : minimum;
      r_.OtherLimitNote = kOtherBelowReserveNote;
      ShowLimits();
      Mark(r_.OtherLimitMarker);
    }
    const double claimRoom = RoomAboveReserve(claimNet, reserve_);
    const double otherRoom = RoomAboveReserve(otherNet, reserve_);
    // A party's obligation is held to what the net leaves above the reserve,
    // but not below the minimum obligation.
    const auto holdToRoom = [&](double room, double floor, double& limited, std::string& note,
                                const char* roomNote, const char* floorNote, std::string& marker) {
      limited = room;
      note = roomNote;
      if (room < floor) {
        limited = floor;
        note = floorNote;
      }
      ShowLimits();
      Mark(marker);
    };
    if (claimRoom < r_.ClaimBasicObligation)  // iii
      holdToRoom(claimRoom, minimum, r_.ClaimLimitedObligation, r_.ClaimLimitNote, kClaimLimitedNote,
                 kClaimMinimumNote, r_.ClaimLimitMarker);
    if (otherRoom < r_.OtherBasicObligation)  // iv
      holdToRoom(otherRoom, minimum, r_.OtherLimitedObligation, r_.OtherLimitNote, kOtherLimitedNote,
                 kOtherMinimumNote, r_.OtherLimitMarker);
    if (dual && claimRoom < r_.ClaimObligationFam2)  // v-a
      holdToRoom(claimRoom, minimumF2, r_.ClaimLimitedObligationFam2, r_.ClaimLimitNote, kClaimFam2LimitedNote,
                 kClaimMinimumNote, r_.ClaimLimitMarker);
    if (dual && otherRoom < r_.OtherBasicObligation)  // v-b
      holdToRoom(otherRoom, minimumF1, r_.OtherLimitedObligation, r_.OtherLimitNote, kOtherFam1LimitedNote,
                 kOtherMinimumNote, r_.OtherLimitMarker);
  }

  if (ApplyLimitsFlag == 1) {
    r_.ClaimBasicObligation = r_.ClaimLimitedObligation;
    r_.OtherBasicObligation = r_.OtherLimitedObligation;
    if (dual) r_.ClaimObligationFam2 = r_.ClaimLimitedObligationFam2;
  }
}

// ---------------------------------------------------------------------------
// Expenses and the transfer

double Run::SharedTransfer(double claimObligation, double otherObligation) const {
  const std::optional<TimeWeights> w = SharedTimeWeights(r_.ClaimPassNights, r_.OtherPassNights, in_.squaredDays);
  if (!w) return 0;
  return WeighedTransfer(otherObligation, w->ofOtherObligation, claimObligation, w->ofClaimObligation);
}

double Run::ArveyTransfer(int16_t k, double claimObligation, double otherObligation) const {
  return WeighedByArvey(otherObligation, OtherSplitByTier[k - 1], claimObligation, ClaimSplitByTier[k - 1], k)
      .Transfer();
}

void Run::ExpensesAndTransfer(int16_t k) {
  // Each expense counts in the whole dollars its box shows.
  const double claimHealth = WholeDollars(ClaimHealthCareAmt), otherHealth = WholeDollars(OtherHealthCareAmt);
  const double claimSpecial = WholeDollars(ClaimSpecialAmt), otherSpecial = WholeDollars(OtherSpecialAmt);
  const double claimDayCare = WholeDollars(ClaimDayCareAmt), otherDayCare = WholeDollars(OtherDayCareAmt);
  const double total = (claimHealth + otherHealth) + (claimSpecial + claimDayCare + otherDayCare + otherSpecial);
  r_.ClaimExpenseObligation = ShareOf(total, r_.ClaimIncomeShare);
  r_.OtherExpenseObligation = ShareOf(total, r_.OtherIncomeShare);
  r_.ClaimExpenseCredit = (claimSpecial + claimDayCare) + claimHealth;
  r_.OtherExpenseCredit = (otherSpecial + otherDayCare) + otherHealth;

  claimBasicBeforeRaise_ = r_.ClaimBasicObligation;
  otherBasicBeforeRaise_ = r_.OtherBasicObligation;
  if (Shared() && in_.sumDaysColorado) {
    r_.ClaimBasicObligation = RaisedBasicObligation(r_.ClaimBasicObligation);
    r_.OtherBasicObligation = RaisedBasicObligation(r_.OtherBasicObligation);
  }

  auto netObligations = [this] {
    r_.ClaimNetObligation = r_.ClaimExpenseObligation + r_.ClaimBasicObligation - r_.ClaimExpenseCredit;
    r_.OtherNetObligation = r_.OtherExpenseObligation + r_.OtherBasicObligation - r_.OtherExpenseCredit;
  };
  if (CustodyType == "Cust" || CustodyType == "NonCust" || Shared()) netObligations();

  if (CustodyType == "Cust") {
    r_.ChildSupportAmount = r_.OtherNetObligation;
  } else if (CustodyType == "NonCust") {
    r_.ChildSupportAmount = -r_.ClaimNetObligation;
  } else if (DualWorksheets()) {
    // Each household is its own worksheet and the expenses are halved: each
    // half is rounded once, from the unrounded share, and the net
    // obligations and the transfer add and subtract the halves as printed.
    r_.ClaimHalfExpenseObligation = HalfOf(static_cast<double>(r_.ClaimIncomeShare) * total);
    r_.OtherHalfExpenseObligation = HalfOf(static_cast<double>(r_.OtherIncomeShare) * total);
    r_.ClaimHalfExpenseCredit = HalfOf(r_.ClaimExpenseCredit);
    r_.OtherHalfExpenseCredit = HalfOf(r_.OtherExpenseCredit);
    r_.ClaimNetObligation = r_.ClaimHalfExpenseObligation - r_.ClaimHalfExpenseCredit + r_.ClaimObligationFam2;
    r_.OtherNetObligation = r_.OtherHalfExpenseObligation - r_.OtherHalfExpenseCredit + r_.OtherBasicObligation;
    r_.ChildSupportAmount = r_.OtherNetObligation - r_.ClaimNetObligation;
  } else if (ArveyMethod()) {
    netObligations();
    r_.ChildSupportAmount = ArveyTransfer(k, r_.ClaimNetObligation, r_.OtherNetObligation);
  } else if (Shared() && (in_.squaredDays || in_.sumDays || in_.sumDaysColorado)) {
    r_.ClaimPassNights = ClaimNightsByTier[k];
    r_.OtherPassNights = OtherNightsByTier[k];
    r_.ChildSupportAmount = SharedTransfer(r_.ClaimNetObligation, r_.OtherNetObligation);
  }
}

// ---------------------------------------------------------------------------
// Deviations for children of other relationships

void Run::WholeFamilyCase(double young, double old, double caseYoung, double caseOld) {
  r_.DeviationFound = true;
  const double children = young + old;
  double unusedTotal = 0;
  Lookup(children, young, old, r_.PerChildSupportWhole, unusedTotal, r_.CombinedNetIncome);
  // The lookup lists the younger children first, so the case's older
  // children are the last entries.
  const int t = Count(children);
  const int a = Count(caseYoung);
  const int b = Count(caseOld);
  double sum = 0;
  if (a > 0)
    for (int i = 1; i <= a; ++i) sum += r_.PerChildSupportWhole(i);
  if (b > 0)
    for (int i = t - b + 1; i <= t; ++i) sum += r_.PerChildSupportWhole(i);
  r_.WholeFamilyCaseSupport = sum;
}

// The percentage of a party's net income set aside for its other children
// living in its household.
double HouseholdPercentage(float childrenInHome) {
  if (childrenInHome >= 5) return 0.25;
  if (childrenInHome >= 4) return 0.225;
  if (childrenInHome >= 3) return 0.20;
  if (childrenInHome >= 2) return 0.15;
  if (childrenInHome >= 1) return 0.10;
  return 0;
}

void Run::SecondFamilyMethod(int16_t k) {
  r_.DeviationFound = true;
  // A party whose box is not ticked has no other children in this case: its
  // tier arrays may still hold what the entry check stored for an earlier
  // case, so they are not read.
  const bool claimSecFam = in_.claimSecFamCheck == 1;
  const bool otherSecFam = in_.payerSecFamCheck == 1;
  const double pc = claimSecFam ? HouseholdPercentage(ClaimSecFamInHomeByTier[k]) : 0.0;
  const double po = otherSecFam ? HouseholdPercentage(OtherSecFamInHomeByTier[k]) : 0.0;
  // Support paid counts only for other minor children living elsewhere.
  auto livingElsewhere = [k](const std::array<float, 7>& young, const std::array<float, 7>& old,
                             const std::array<float, 7>& inHome) {
    return static_cast<double>(young[k]) + old[k] - inHome[k] != 0;
  };
  const double sc =
      claimSecFam && livingElsewhere(ClaimSecFamUnder12ByTier, ClaimSecFam12PlusByTier, ClaimSecFamInHomeByTier)
          ? PartyIncome.ClaimSecFamSupport
          : 0.0;
  const double so =
      otherSecFam && livingElsewhere(OtherSecFamUnder12ByTier, OtherSecFam12PlusByTier, OtherSecFamInHomeByTier)
          ? PartyIncome.OtherSecFamSupport
          : 0.0;

  const double claimNet = r_.ClaimNetMonthly;
  const double otherNet = r_.OtherNetMonthly;
  const double ac = claimNet - sc / 12 - pc * claimNet;
  const double ao = otherNet - so / 12 - po * otherNet;
  const double adjusted = ac + ao;
  // The shares of the adjusted income, kept as the income shares are: a
  // share of exactly half stays half, and its half dollar rounds up.
  const float qc = IncomeShare(ac, adjusted);
  const float qo = IncomeShare(ao, adjusted);

  PerChildAmounts unused;
  if (!DualWorksheets()) {
    double total = 0;
    Lookup(NumMinors, TierYoungCount[k], TierOldCount[k], unused, total, adjusted);
    // The obligations of the sum-of-days formula were raised by half; the
    // deviation is measured from them before the raise.
    r_.ClaimDeviation = claimBasicBeforeRaise_ - ShareOf(total, qc);
    r_.OtherDeviation = otherBasicBeforeRaise_ - ShareOf(total, qo);
  } else {
    double total1 = 0, total2 = 0;
    Lookup(f1_, ClaimSplitYoungByTier[k], ClaimSplitOldByTier[k], unused, total1, adjusted);
    Lookup(f2_, OtherSplitYoungByTier[k], OtherSplitOldByTier[k], unused, total2, adjusted);
    r_.ClaimDeviation = r_.ClaimObligationFam2 - ShareOf(total2, qc);
    r_.OtherDeviation = r_.OtherBasicObligation - ShareOf(total1, qo);
  }
}

void Run::Deviations(int16_t k) {
  r_.DeviationFound = false;
  r_.ClaimDeviationApplied = r_.OtherDeviationApplied = false;
  const bool claimSecFam = in_.claimSecFamCheck == 1;
  const bool otherSecFam = in_.payerSecFamCheck == 1;
  const bool dual = DualWorksheets();

  if (in_.wholeMethod) {
    // The case's children counted together with the party's other children.
    if (otherSecFam && (CustodyType == "Cust" || Shared() || ArveyMethod())) {  // W1
      WholeFamilyCase(static_cast<double>(TierYoungCount[k]) + OtherSecFamUnder12ByTier[k],
                      static_cast<double>(TierOldCount[k]) + OtherSecFam12PlusByTier[k], TierYoungCount[k],
                      TierOldCount[k]);
      r_.OtherDeviation = WholeFamilyDeviation(r_.BasicSupportTotal, r_.OtherIncomeShare);
    }
    if (claimSecFam && (CustodyType == "NonCust" || Shared() || ArveyMethod())) {  // W2
      WholeFamilyCase(static_cast<double>(TierYoungCount[k]) + ClaimSecFamUnder12ByTier[k],
                      static_cast<double>(TierOldCount[k]) + ClaimSecFam12PlusByTier[k], TierYoungCount[k],
                      TierOldCount[k]);
      r_.ClaimDeviation = WholeFamilyDeviation(r_.BasicSupportTotal, r_.ClaimIncomeShare);
    }
    if (otherSecFam && dual) {  // W3: family 2 with the other party's other children
      WholeFamilyCase(static_cast<double>(OtherSecFamUnder12ByTier[k]) + OtherSplitYoungByTier[k],
                      static_cast<double>(OtherSecFam12PlusByTier[k]) + OtherSplitOldByTier[k],
                      OtherSplitYoungByTier[k], OtherSplitOldByTier[k]);
      r_.OtherDeviation = WholeFamilyDeviation(r_.BasicSupportTotalFam2, r_.OtherIncomeShare);
    }
    if (claimSecFam && dual) {  // W4: family 1 with the claimant's other children
      WholeFamilyCase(static_cast<double>(ClaimSecFamUnder12ByTier[k]) + ClaimSplitYoungByTier[k],
                      static_cast<double>(ClaimSecFam12PlusByTier[k]) + ClaimSplitOldByTier[k],
                      ClaimSplitYoungByTier[k], ClaimSplitOldByTier[k]);
      r_.ClaimDeviation = WholeFamilyDeviation(r_.BasicSupportTotal, r_.ClaimIncomeShare);
    }
  }

  if (in_.incomeMethod && (claimSecFam || otherSecFam)) SecondFamilyMethod(k);

  if (ApplyDevFlag == 1) ApplyDeviations(k);
}

void Run::ApplyDeviations(int16_t k) {
  // A party whose limitation is in force gets no deviation.
  const bool claimUsable = !(r_.ClaimLimitMarker == "NA" && ApplyLimitsFlag == 1);
  const bool otherUsable = !(r_.OtherLimitMarker == "NA" && ApplyLimitsFlag == 1);
  const double c = claimUsable ? r_.ClaimNetObligation - r_.ClaimDeviation
                               : r_.ClaimNetObligation;
  const double o = otherUsable ? r_.OtherNetObligation - r_.OtherDeviation
                               : r_.OtherNetObligation;

  // The formulas that weigh both obligations take each usable deviation; a
  // paper's formula line names each one taken (sole custody prints its own
  // clause of the payer's deviation).
  const auto takeBoth = [&] {
    r_.ClaimDeviationApplied = claimUsable;
    r_.OtherDeviationApplied = otherUsable;
  };
  if (CustodyType == "Cust") {
    if (otherUsable) r_.ChildSupportAmount = r_.ChildSupportAmount - r_.OtherDeviation;
  } else if (CustodyType == "NonCust") {
    if (claimUsable) r_.ChildSupportAmount = r_.ChildSupportAmount + r_.ClaimDeviation;
  } else if (Shared() && (in_.squaredDays || in_.sumDays || in_.sumDaysColorado)) {
    r_.ChildSupportAmount = SharedTransfer(c, o);
    takeBoth();
  } else if (ArveyMethod()) {
    r_.ChildSupportAmount = ArveyTransfer(k, c, o);
    takeBoth();
  } else if (DualWorksheets()) {
    r_.ChildSupportAmount = o - c;
    takeBoth();
  }
}

void Run::TierStore(int16_t k) {
  if (k > 5) return;
  const double expenseBalance = r_.OtherExpenseObligation - r_.OtherExpenseCredit;
  r_.TierSupport[k] = r_.ChildSupportAmount - expenseBalance;
  r_.TierExpenseObligation[k] = expenseBalance;
}

}  // namespace

MonthlyNetLines PartyMonthlyNetLines(const PartyIncomeBlock& p, const PartyTaxResults& t, double maintenanceMonthly,
                                     bool claimant) {
  // Each line is rounded to whole dollars by itself; the current maintenance
  // as the worksheet's lines 1d and 2f show it.
  const double maintenance = WholeDollarsOfCents(maintenanceMonthly);
  // The gross and deductions as worksheet lines 1 and 2 state them.
  const PartyMonthlyIncome income = MonthlyIncomeOf(p, claimant);
  MonthlyNetLines l;
  l.gross = income.gross;
  l.deductions = income.deductions;
  l.maintenance = claimant ? maintenance : -maintenance;
  l.fica = MonthlyWholeDollars(claimant ? t.ClaimFICA : t.OtherFICA);
  l.stateTax = MonthlyWholeDollars(claimant ? t.ClaimStateTax : t.OtherStateTax);
  l.federalTax = MonthlyWholeDollars(claimant ? t.ClaimFederalTax : t.OtherFederalTax);
  l.credits = MonthlyWholeDollars(claimant ? t.ClaimTaxCredits : t.OtherTaxCredits);
  return l;
}

MonthlyNetIncomes FormMonthlyNetIncomes(double maintenanceMonthly) {
  MonthlyNetIncomes nets;
  nets.other = PartyMonthlyNetLines(PartyIncome, TaxResults, maintenanceMonthly, false).Net();
  nets.claim = PartyMonthlyNetLines(PartyIncome, TaxResults, maintenanceMonthly, true).Net();
  return nets;
}

bool NegativeReserveBox(const QString& reserveBoxText) {
  const auto typed = AmountValue(reserveBoxText);
  return typed && *typed < 0;
}

QString ChildSupportRefusalMessage(ChildSupportRefusal refusal) {
  if (refusal == ChildSupportRefusal::None) return QString();
  if (refusal == ChildSupportRefusal::NegativeReserve)
    return QStringLiteral("The Self-Support Reserve Can Not Be Negative. Please ReEnter The Self-Support Reserve "
                          "(Change Self-Support Reserve).");
  const QString party = refusal == ChildSupportRefusal::ClaimantNetBelowZero ? QStringLiteral("Claimant")
                                                                              : QStringLiteral("Other Party");
  return QStringLiteral("The ") + party + QStringLiteral("'s Deductions Exceed The ") + party +
         QStringLiteral("'s Income: The Monthly Net Income Is Below Zero. Please Correct The Income Or The "
                        "Deductions.");
}

namespace {

// Which parties' monthly nets (the what-if nets among them) a run on
// `inputs` with this monthly maintenance leaves below zero; none when the
// reserve box refuses the run first. Leaves every shared value as found.
struct NetsBelowZero {
  bool claim = false;
  bool other = false;
};
NetsBelowZero CheckNetsBelowZero(const ChildSupportInputs& inputs, double maintenanceMonthly) {
  const FoundState found;
  MaintenanceMonthly = maintenanceMonthly;
  NetsBelowZero below;
  if (Run(inputs, maintenanceMonthly).Nets() != ChildSupportRefusal::NegativeReserve) {
    below.claim = CSResults.ClaimNetMonthly < 0;
    below.other = CSResults.OtherNetMonthly < 0;
  }
  found.Restore();
  return below;
}

QString MaintenanceLeavesNetBelowZero(const QString& party, double maintenanceMonthly) {
  return QStringLiteral("The Current Maintenance Of ") +
         Format(std::fabs(maintenanceMonthly), QStringLiteral("$###,##0")) + QStringLiteral(" A Month Leaves The ") +
         party + QStringLiteral("'s Monthly Net Income Below Zero. Please Enter A Smaller Maintenance.");
}

}  // namespace

QString ChildSupportRefusalMessage(ChildSupportRefusal refusal, const ChildSupportInputs& inputs,
                                   double maintenanceMonthly) {
  if (refusal != ChildSupportRefusal::ClaimantNetBelowZero && refusal != ChildSupportRefusal::OtherNetBelowZero)
    return ChildSupportRefusalMessage(refusal);
  // Each party whose net is below zero is named with its own cause. The
  // maintenance moves money from the payer to the payee: a net at zero or
  // above without it falls below only with it, and the income windows'
  // figures are right; a net below zero without it is the party's own
  // deductions. A payee whose own net is below zero and whom the maintenance
  // lifts to zero or above is no cause of the refusal.
  const NetsBelowZero with = CheckNetsBelowZero(inputs, maintenanceMonthly);
  const NetsBelowZero without = maintenanceMonthly == 0 ? with : CheckNetsBelowZero(inputs, 0);
  QStringList causes;
  const auto name = [&](ChildSupportRefusal party, bool belowWith, bool belowWithout) {
    if (!belowWith) return;
    causes << (belowWithout ? ChildSupportRefusalMessage(party)
                            : MaintenanceLeavesNetBelowZero(party == ChildSupportRefusal::ClaimantNetBelowZero
                                                                ? QStringLiteral("Claimant")
                                                                : QStringLiteral("Other Party"),
                                                            maintenanceMonthly));
  };
  name(ChildSupportRefusal::ClaimantNetBelowZero, with.claim, without.claim);
  name(ChildSupportRefusal::OtherNetBelowZero, with.other, without.other);
  // The refused party, should the case have changed since it was refused.
  if (causes.isEmpty()) return ChildSupportRefusalMessage(refusal);
  return causes.join(QLatin1Char(' '));
}

ChildSupportRefusal CheckChildSupportRun(const ChildSupportInputs& inputs, double maintenanceMonthly) {
  const FoundState found;
  // The tax sequence reads the maintenance from the global, as the run does.
  MaintenanceMonthly = maintenanceMonthly;
  const ChildSupportRefusal refusal = Run(inputs, maintenanceMonthly).Nets();
  found.Restore();
  return refusal;
}

MonthlyNetIncomes WorksheetNetIncomes(const TaxSequenceControls& controls, double maintenanceMonthly) {
  const FoundState found;
  // The tax sequence reads the maintenance from the global, as a run does.
  MaintenanceMonthly = maintenanceMonthly;
  EstimatePartyTaxes(controls);
  const MonthlyNetIncomes nets = FormMonthlyNetIncomes(maintenanceMonthly);
  found.Restore();
  return nets;
}

bool SharedOvernightsMissing(int16_t passes, bool squaredDays) {
  const int last = std::min<int>(passes, 5);
  for (int k = 1; k <= last; ++k) {
    if (!SharedTimeWeights(ClaimNightsByTier[k], OtherNightsByTier[k], squaredDays)) return true;
  }
  return false;
}

ChildSupportWindowUpdates ComputeChildSupport(const ChildSupportInputs& inputs) {
  const FoundState found;
  Run run(inputs, MaintenanceMonthly);
  const ChildSupportWindowUpdates updates = run.Compute();
  if (updates.refusal != ChildSupportRefusal::None) found.Restore();
  return updates;
}

void FinishChildSupport() {
  if (ComputeCSFlag == 1) {
    CSForCalculator = CSResults.ChildSupportAmount;
    // The non-custodial claimant's payment as a positive amount.
    if (CustodyType == "NonCust" && CSForCalculator < 0) CSForCalculator = -CSForCalculator;
  }
  if (ApplyLimitsFlag == 1) CSResults.ResultLimited = 1;
  else if (ApplyLimitsFlag == 0) CSResults.ResultLimited = 0;
}
