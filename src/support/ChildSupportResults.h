#pragma once
// What the last child support run (CalculateCS) leaves behind: both monthly
// net incomes, every amount of the whole family's worksheet, the limitation
// and deviation findings, the transfer and the tiered support of every pass.
// Read by the results window, the reports, the maintenance computation and
// the calculators; each run overwrites it. Every run starts from cleared
// results (the what-if adjustments and ResultLimited excepted), so after a
// run without minor children the values of the passes are all 0 and empty,
// never an earlier case's.
//
// Units: dollars per month unless stated. Every amount is held in 8 bytes,
// as the worksheet's lines are, so the results window and the worksheet
// state one figure at any size the boxes take (a 4-byte figure holds whole
// dollars only up to 16,777,216); the shares and the nights stay 4-byte. A
// "pass" is one computation for k children (k = 1 to the number of minors,
// the k youngest); the last pass is the whole family, so every per-pass
// value below describes the whole family after a run with at least one
// minor child.
//
// Sign convention of the transfer: positive when the other party pays the
// claimant, negative when the claimant pays the other party.
//
// Members shared with the worksheet calculation live elsewhere and are
// written by both roads, whichever ran last winning:
//  - ExtrapolateFlag (case/SwitchGlobals.h): 1 when the table may be
//    extrapolated above 12000 (0 when the express window's "Dont" is checked);
//  - SelfSupportReserve (worksheet/WorksheetGlobals.h): the reserve used, as
//    the text of its number ("1329" when the worksheet's reserve box held no
//    number);
//  - CSForCalculator (case/CaseGlobals.h): written after a run only when
//    ComputeCSFlag is 1: ChildSupportAmount, made positive when CustodyType
//    is "NonCust" and the claimant pays; the transfer the maintenance
//    computation and the calculators take.
// PerChildSupport and BasicSupportTotal below are also written by the
// worksheet calculation.
#include <array>
#include <cstdint>
#include <string>

#include "support/EconomicTable.h"

struct ChildSupportResults {
  // --- Net incomes (valid after every run) ---------------------------------
  // Monthly net incomes the passes use: the computed net (whole dollars) or,
  // while NetOverrideState is 2 or 4 (claimant) / 3 or 4 (other party), the
  // what-if amount typed on the results window.
  double ClaimNetMonthly = 0, OtherNetMonthly = 0;
  // The computed nets before the what-if override (whole dollars).
  double ClaimPreAdjNet = 0, OtherPreAdjNet = 0;
  // Computed net minus the what-if net; written only while the party's net is
  // overridden, so valid only while NetOverrideState is 2 or 4 (claimant),
  // 3 or 4 (other party).
  double ClaimManualAdj = 0, OtherManualAdj = 0;

  // --- Worksheet of the whole family (valid after a run with minors; 0 and
  // empty after a run without) ---------------------------------------------
  // ClaimNetMonthly + OtherNetMonthly; 1e-11 instead of exactly 0.
  double CombinedNetIncome = 0;
  // Per-child basic support of the family (dual worksheets: family 1, the
  // children living with the claimant), entries 1 to the family's size;
  // all zeros after a run without minors.
  PerChildAmounts PerChildSupport;
  double BasicSupportTotal = 0;
  // Dual worksheets only (split custody with Form1.DualWS): family 2, the
  // children living with the other party. BasicSupportTotalFam2 is 0 when no
  // child of the pass lives with the other party (likewise BasicSupportTotal
  // when none lives with the claimant).
  PerChildAmounts PerChildSupportFam2;
  double BasicSupportTotalFam2 = 0;
  // Each party's share of the combined net, a fraction (negative for a
  // negative net).
  float ClaimIncomeShare = 0, OtherIncomeShare = 0;
  // Basic obligations: the total times the share, whole dollars; replaced by
  // the limited amounts when ApplyLimitsFlag was 1; raised by 1.5 (not
  // rounded) in shared custody with Form1.SumDaysColorado.
  double ClaimBasicObligation = 0, OtherBasicObligation = 0;
  // Dual worksheets only: the claimant's obligation toward family 2.
  double ClaimObligationFam2 = 0;
  // The obligations after the limitations, whether applied or not; equal to
  // the basic obligation (before any 1.5 raise) when no limitation arose.
  double ClaimLimitedObligation = 0, OtherLimitedObligation = 0;
  // Dual worksheets only.
  double ClaimLimitedObligationFam2 = 0;
  // Empty, or the note of the last limitation that arose for the party. The
  // combined-income note goes to ClaimLimitNote only.
  std::string ClaimLimitNote, OtherLimitNote;
  // "NA" when a limitation arose for the party while both ApplyDevFlag and
  // ApplyLimitsFlag were 1 (no deviation applied to that party); else empty.
  std::string ClaimLimitMarker, OtherLimitMarker;
  // Each party's share of the day care, health care and special expenses,
  // whole dollars.
  double ClaimExpenseObligation = 0, OtherExpenseObligation = 0;
  // The expenses each party pays itself.
  double ClaimExpenseCredit = 0, OtherExpenseCredit = 0;
  // Dual worksheets only: the halves of each party's expense obligation and
  // expense credit, whole dollars, that its net obligation is made of.
  double ClaimHalfExpenseObligation = 0, OtherHalfExpenseObligation = 0;
  double ClaimHalfExpenseCredit = 0, OtherHalfExpenseCredit = 0;
  // Basic obligation + expense share - expenses paid (dual worksheets: the
  // half expense obligation less the half credit plus the obligation toward
  // the other household), whole dollars.
  double ClaimNetObligation = 0, OtherNetObligation = 0;
  // The monthly transfer, not rounded (sign convention above); deviations
  // included when ApplyDevFlag was 1. 0 after a run without minors.
  double ChildSupportAmount = 0;
  // Shared custody only (valid after a "Shared" run, 0 after any other):
  // each party's overnights per year used by the shared formula.
  float ClaimPassNights = 0, OtherPassNights = 0;
  // Deviations for children of other relationships (amounts that reduce the
  // party's obligation); 0 when none was computed in the run.
  double ClaimDeviation = 0, OtherDeviation = 0;
  // Whether the last pass's shared or split formula took the party's
  // deviation (ApplyDevFlag was 1 and the party's limitation was not in
  // force); false in sole custody, whose papers print the payer's clause. A
  // paper's formula line names every deviation its transfer took. The second
  // family method works both parties' deviations out once either has other
  // children, so a transfer may take the deviation of a party whose box is
  // not ticked.
  bool ClaimDeviationApplied = false, OtherDeviationApplied = false;
  // Per-child amounts of the last whole-family lookup of the deviation (the
  // case's children counted with a party's other children); all zeros when
  // none ran in the run.
  PerChildAmounts PerChildSupportWhole;
  // The case children's part of that lookup; read only by the computation.
  double WholeFamilyCaseSupport = 0;

  // --- Tiered support, one entry per pass (indices 1 to 5; 0 unused) -------
  // Entry k: the transfer of pass k less the other party's net expense
  // obligation of that pass. Cleared by every run, so entries above the
  // number of minors are 0.
  std::array<double, 6> TierSupport{};
  // Entry k: the other party's expense share minus the expenses it pays, in
  // pass k. Cleared by every run, so entries above the number of minors are
  // 0.
  std::array<double, 6> TierExpenseObligation{};

  // --- The results window's two switches (valid after a run with minors) ---
  // A limitation exists for the whole family: Form5.ApplyLimits reads
  // "Show Limits" (enabled, bold); otherwise "No Limitations" (disabled, not
  // bold).
  bool LimitationFound = false;
  // A deviation was computed for the whole family: Form5.ApplyDev reads
  // "Show Deviation" (enabled, bold); otherwise "No 2nd Families" (disabled,
  // not bold).
  bool DeviationFound = false;

  // --- After the run (valid after every run) -------------------------------
  // ApplyLimitsFlag (1 or 0) at the end of the run: whether the stored result
  // has the limitations applied.
  int16_t ResultLimited = 0;

  bool operator==(const ChildSupportResults&) const = default;
};

// The one results record of the running program.
extern ChildSupportResults CSResults;
