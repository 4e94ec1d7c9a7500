#pragma once
// The child support computation of the express road.
//
// CalculateCS turns the case held by the express window, the income windows
// and the parenting-time window into the monthly transfer between the
// parties, leaves every intermediate amount in CSResults
// (support/ChildSupportResults.h), draws it on the results window and writes
// the transfer into the express window's child support box.
//
// It is split in three so that the arithmetic can run without the windows:
//  - GatherChildSupportInputs reads what the computation needs of the windows
//    (menus, check boxes, the what-if and reserve boxes);
//  - ComputeChildSupport does the arithmetic from those inputs and the case
//    globals (taxes, net incomes, one pass per number of children);
//  - CalculateCS runs both, shows the findings on the windows and ends the run.
#include <QString>
#include <cstdint>

#include "support/ChildSupportResults.h"
#include "support/EconomicTable.h"
#include "tax/PartyTaxes.h"

// The express window's calculation menus as a run reads them and its record
// keeps them: switch groups of which exactly one item is checked.
struct CalculationMenus {
  // Economic table: "Dont" extrapolate (else the table may be extrapolated
  // above 12000 by the "Curve" or the "Linear" rule), and the 2009 table
  // ("OldTable") instead of the current one.
  bool dont = true, curve = false, linear = false;
  bool oldTable = false;
  // Split custody method: Arvey, or dual worksheets ("DualWS").
  bool arvey = true, dualWS = false;
  // Shared custody formula: sum of days, sum of days squared, or sum of days
  // with the obligations raised by half ("SumDaysColorado").
  bool sumDays = true, squaredDays = false, sumDaysColorado = false;
  // Deviation for children of other relationships: whole family method or
  // second family (income) method.
  bool wholeMethod = true, incomeMethod = false;

  bool operator==(const CalculationMenus&) const = default;
};

// The express window's menus as they stand (an item the window lacks counts
// as unchecked).
CalculationMenus ReadCalculationMenus();

// What a run reads from the windows: the express window's menus (the base),
// and the rest below.
struct ChildSupportInputs : CalculationMenus {
  // The extrapolation rule of the lookup: "Curve" or "Linear" counts as
  // chosen when checked on the express or the worksheet window.
  ExtrapolationRule rule = ExtrapolationRule::Dont;
  // The claimant stands in worksheet column 2 (the express window's
  // "Column 2" option); otherwise in column 1.
  bool mParentOption = false;
  // The income windows' "children of other relationships" check boxes.
  int16_t claimSecFamCheck = 0;
  int16_t payerSecFamCheck = 0;
  // The results window's what-if net incomes, as typed when their "Adjust
  // Income" accepted them (Form5::NetInForce).
  QString newClaimNet;
  QString newOtherNet;
  // The worksheet window's self-support reserve box, as shown.
  QString needLimit;
  // Worksheet lines 2a (income taxes) and 2b (payroll taxes), monthly, of
  // column 1 (f) and column 2 (m); used only while SilentRecalc is 1.
  double a2f = 0, a2m = 0, b2f = 0, b2m = 0;
  // What the tax sequence reads from the windows.
  TaxSequenceControls taxControls;
};

// A case the computation refuses, with nothing computed and nothing changed:
// a party's monthly net income (the one the passes would use) below zero,
// which would give income shares outside 0 to 1 and charge the other party
// more than the whole basic obligation. A net of exactly 0 is computed (the
// combined net then stands at 1e-11 for the shares). Also a negative
// self-support reserve, which would move every limitation (a reserve of 0 is
// computed).
enum class ChildSupportRefusal : int8_t { None, ClaimantNetBelowZero, OtherNetBelowZero, NegativeReserve };

// True when the worksheet's reserve box holds a number below zero. The
// reserve is an amount of 0 or more: every calculation that reads the box
// (the child support run and the worksheet calculation) refuses such a box
// rather than compare a net with it.
bool NegativeReserveBox(const QString& reserveBoxText);

// The message that names the refused party ("Entry Error"); empty for None.
QString ChildSupportRefusalMessage(ChildSupportRefusal refusal);

// The message for a refusal of this case with this monthly maintenance: it
// names each party whose net is below zero with that party's cause, the
// claimant first. A net that falls below zero only with the maintenance
// names the maintenance, since the income windows' figures are right; one
// below zero without it names the party's deductions.
QString ChildSupportRefusalMessage(ChildSupportRefusal refusal, const ChildSupportInputs& inputs,
                                   double maintenanceMonthly);

// What a run found that the windows must show.
struct ChildSupportWindowUpdates {
  // Set when the run refused the case; then nothing else below is valid and
  // no shared value was changed.
  ChildSupportRefusal refusal = ChildSupportRefusal::None;
  // Number of passes run (the number of minors); with none, the results
  // window's switches keep their captions.
  int16_t passes = 0;
  // The reserve box held no number: 1329 was used and the box must show
  // "$ 1329".
  bool resetReserveBox = false;
};

// Reads the inputs of a run from the express, worksheet, income and results
// windows (loading a window that is not loaded yet, without showing it).
ChildSupportInputs GatherChildSupportInputs();

// What the tax sequence reads of the express and income windows: the tax
// treatment of maintenance, the state tax lists, the earned income credit
// boxes and the business deductions. Every computation of taxes reads them
// through this.
TaxSequenceControls GatherTaxControls();

// The computation up to the end of the last pass: first the refusal above
// (which leaves every shared value as found), then clears the run's results,
// runs the tax sequence, forms both monthly net incomes (with the what-if
// override of NetOverrideState), then for k = 1 to NumMinors runs the pass for
// k children with NumMinors held at k. Reads the case globals (CaseGlobals,
// PartyIncome, the tier arrays, overnights, switch flags) and writes TaxResults,
// CSResults, ExtrapolateFlag, SelfSupportReserve; clears SilentRecalc.
[[nodiscard]] ChildSupportWindowUpdates ComputeChildSupport(const ChildSupportInputs& inputs);

// Shows a run's findings on the windows: the reserve box and, after a run with
// minors, the results window's limitation and deviation switches.
void ApplyChildSupportWindowUpdates(const ChildSupportWindowUpdates& updates);

// Whether a run on `inputs` with this monthly maintenance (and the what-if
// nets of NetOverrideState) would refuse the case: the computation's own
// check, for a request that must refuse before it changes any window. Leaves
// every shared value (the tax results, the state tax rates, the income block,
// SilentRecalc) as it found it.
[[nodiscard]] ChildSupportRefusal CheckChildSupportRun(const ChildSupportInputs& inputs, double maintenanceMonthly);

// Both parties' monthly net incomes before any what-if net: yearly income
// less taxes and deductions, each term in whole dollars a month, with the
// monthly maintenance paid by the other party to the claimant.
struct MonthlyNetIncomes {
  double claim = 0;
  double other = 0;
};
// From PartyIncome and TaxResults as they stand.
MonthlyNetIncomes FormMonthlyNetIncomes(double maintenanceMonthly);

// The lines a party's monthly net income is the sum of, each in the whole
// dollars the worksheet counts it (gross income as line 1g; the income
// windows' worksheet deductions, maintenance paid to others among them;
// the current maintenance, received positive and paid negative; payroll
// tax as line 2b; each income tax and the credits as line 2a takes them).
// The net of FormMonthlyNetIncomes is Net(), and the results window's and
// the report's yearly column prints each line as twelve of its months, so
// the column adds to twelve times that net as printed.
struct MonthlyNetLines {
  double gross = 0, deductions = 0, maintenance = 0, fica = 0, stateTax = 0, federalTax = 0, credits = 0;
  double Net() const { return gross - deductions + maintenance - fica - stateTax - federalTax + credits; }
};
struct PartyIncomeBlock;
// A party's lines from these income items and taxes, with the current
// monthly maintenance the other party pays the claimant.
MonthlyNetLines PartyMonthlyNetLines(const PartyIncomeBlock& income, const PartyTaxResults& taxes,
                                     double maintenanceMonthly, bool claimant);

// Both parties' monthly net incomes as the worksheet counts them on line 3
// (FormMonthlyNetIncomes, no what-if net) with this monthly maintenance, the
// taxes worked out with it by the tax sequence a child support run uses.
// Leaves every shared value as it found it: for the maintenance
// computation's rule that the payer's net carry the award, the same net on
// every road.
MonthlyNetIncomes WorksheetNetIncomes(const TaxSequenceControls& controls, double maintenanceMonthly);

// Whether some pass 1 to `passes` of a shared-custody case has overnights the
// formula cannot weigh: ClaimNightsByTier and OtherNightsByTier summing to 0
// (as when both are 0; for the sum-of-days-squared formula their squares),
// or no number. The child support request refuses such a case before
// computing; a run that meets one anyway makes no transfer for that pass.
bool SharedOvernightsMissing(int16_t passes, bool squaredDays);

// The end of a run, after the results are drawn: CSForCalculator (only when
// ComputeCSFlag is 1) and ResultLimited.
void FinishChildSupport();

// The results window's drawing of CSResults and both parties' taxes.
void ShowCSResults();

// The whole run: gather, compute, show the switches, ShowCSResults, the
// express window's child support box ("$###,##0"), FinishChildSupport.
// A refused case shows its message (the one of the check with the
// maintenance in force) instead and changes nothing; returns whether the
// case was computed.
[[nodiscard]] bool CalculateCS();

// The same run without telling a refusal: the refusal (None when the case
// was computed and shown). For a computation that tells a refusal in its
// own words (the maintenance computation's rerun with the award).
[[nodiscard]] ChildSupportRefusal RunChildSupport();

// The same check as the run's, on the case as the windows hold it with this
// monthly maintenance, with the message shown when the case is refused: for
// a command that changes the case and runs several computations, to refuse
// before it starts. Returns whether the case was refused.
[[nodiscard]] bool RefuseChildSupportCase(double maintenanceMonthly);
