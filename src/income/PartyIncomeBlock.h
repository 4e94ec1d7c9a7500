#pragma once
// Every per-party income, deduction and credit item of the case.
//
// Each item exists for the claimant (Claim...) and the other party
// (Other...), side by side; each gross income item also has a new-spouse twin
// (ClaimSpouse..., OtherSpouse...) for a joint return. The amounts of the
// income windows (what their boxes show, their totals and what the deduction
// gathering works out of them) are 8-byte doubles in dollars, which hold
// every cent of the largest amount typed hourly and made yearly; a 4-byte
// float holds cents only below $131,072 and showed "100000.37" typed as
// "$ 100,000.40". The business results the tax estimates take are 4-byte
// floats; counts and flags are 16-bit integers or 4-byte floats as noted;
// a flag is -1 for true and 0 for false. Every item starts at 0
// (empty for texts) except IncomeTimeFactor and the imputation state.
//
// Periods: "entry period" items follow the income window's checked period
// menu and are rescaled on every change of period; "yearly" items are always
// yearly; "derived" items are recomputed from the others by the deduction
// gathering. After the three preparing operations on both income windows
// every item is yearly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct PartyIncomeBlock {
  // --- Gross income items (entry period) -------------------------------
  // Wages, salaries and tips subject to payroll and federal tax (W-2 box 1).
  double ClaimEarnedIncome = 0, OtherEarnedIncome = 0;
  double ClaimSpouseEarnedIncome = 0, OtherSpouseEarnedIncome = 0;
  // Earned income subject to payroll tax only (e.g. 401(k) contributions).
  double ClaimEarnedExemptIncome = 0, OtherEarnedExemptIncome = 0;
  double ClaimSpouseEarnedExemptIncome = 0, OtherSpouseEarnedExemptIncome = 0;
  // Business income (also set from the business income window's totals).
  double ClaimSelfIncome = 0, OtherSelfIncome = 0;
  double ClaimSpouseSelfIncome = 0, OtherSpouseSelfIncome = 0;
  // Short-term capital gains and investment interest.
  double ClaimSTIncome = 0, OtherSTIncome = 0;
  double ClaimSpouseSTIncome = 0, OtherSpouseSTIncome = 0;
  // Social security benefits received.
  double ClaimSSIncome = 0, OtherSSIncome = 0;
  double ClaimSpouseSSIncome = 0, OtherSpouseSSIncome = 0;
  // Long-term capital gains.
  double ClaimLTIncome = 0, OtherLTIncome = 0;
  double ClaimSpouseLTIncome = 0, OtherSpouseLTIncome = 0;
  // Qualified plans, unemployment and other non-investment taxable income.
  double ClaimPensionIncome = 0, OtherPensionIncome = 0;
  double ClaimSpousePensionIncome = 0, OtherSpousePensionIncome = 0;
  // Rentals, royalties and annuities.
  double ClaimPTIncome = 0, OtherPTIncome = 0;
  double ClaimSpousePTIncome = 0, OtherSpousePTIncome = 0;
  // Maintenance received under orders made before 2019 (federally taxable).
  double ClaimPriorMaintIncome = 0, OtherPriorMaintIncome = 0;
  double ClaimSpousePriorMaintIncome = 0, OtherSpousePriorMaintIncome = 0;
  // Income not subject to federal tax.
  double ClaimFreeIncome = 0, OtherFreeIncome = 0;
  double ClaimSpouseFreeIncome = 0, OtherSpouseFreeIncome = 0;

  // --- Totals and gross income -----------------------------------------
  // Sum of the ten gross items (entry period).
  double ClaimTotalIncome = 0, OtherTotalIncome = 0;
  double ClaimSpouseTotalIncome = 0, OtherSpouseTotalIncome = 0;
  // The party's own total converted to a year (always yearly).
  double ClaimGrossIncome = 0, OtherGrossIncome = 0;

  // --- Adjustments, deductions and credits -------------------------------
  // Yearly itemized deductions; 0 while the standard deduction is chosen.
  double ClaimItemizedAmt = 0, OtherItemizedAmt = 0;
  double ClaimIRAAmt = 0, OtherIRAAmt = 0;                // yearly
  double ClaimOtherDeductAmt = 0, OtherOtherDeductAmt = 0;  // yearly
  double ClaimSERetireAmt = 0, OtherSERetireAmt = 0;      // yearly
  double ClaimSEHealthAmt = 0, OtherSEHealthAmt = 0;      // yearly
  double ClaimOtherCreditsAmt = 0, OtherOtherCreditsAmt = 0;  // yearly
  // Maintenance paid to prior spouses: orders before 2019 (deductible) and
  // after 2018 (not deductible); entry period.
  double ClaimMaintPaidOld = 0, OtherMaintPaidOld = 0;
  double ClaimMaintPaidNew = 0, OtherMaintPaidNew = 0;
  double ClaimSpouseMaintPaidOld = 0, OtherSpouseMaintPaidOld = 0;
  double ClaimSpouseMaintPaidNew = 0, OtherSpouseMaintPaidNew = 0;
  // Derived: adjustments to income, federal AGI estimate, net investment
  // income base.
  double ClaimAGIAdjust = 0, OtherAGIAdjust = 0;
  double ClaimFedAGI = 0, OtherFedAGI = 0;
  double ClaimNIIBase = 0, OtherNIIBase = 0;
  // -1 when the party is 65 or older.
  int16_t ClaimAge65 = 0, OtherAge65 = 0;
  // Always 0; reserved arguments of the income tax computation.
  double ClaimReservedTaxAmt = 0, OtherReservedTaxAmt = 0;
  int16_t ClaimReservedTaxCount = 0, OtherReservedTaxCount = 0;

  // --- Worksheet deductions (entry period; the total is derived) ---------
  double ClaimStIndusAmt = 0, OtherStIndusAmt = 0;
  double ClaimDuesAmt = 0, OtherDuesAmt = 0;
  double ClaimPensionPayAmt = 0, OtherPensionPayAmt = 0;
  double ClaimRetireAmt = 0, OtherRetireAmt = 0;
  double ClaimWSDeductions = 0, OtherWSDeductions = 0;

  // --- Second family (children of other relationships) -------------------
  float ClaimSecFamInHome = 0, OtherSecFamInHome = 0;        // count
  float ClaimSecFamNotInHome = 0, OtherSecFamNotInHome = 0;  // count
  double ClaimSecFamSupport = 0, OtherSecFamSupport = 0;     // entry period
  // Ages in years, in-household children first; empty for a box without a
  // number.
  std::array<std::optional<double>, 5> ClaimSecFamAges{}, OtherSecFamAges{};
  int16_t ClaimSecFamUnder12 = 0, OtherSecFamUnder12 = 0;
  int16_t ClaimSecFam12Plus = 0, OtherSecFam12Plus = 0;

  // --- Earned income credit ----------------------------------------------
  // Qualifying children, 0 to 3 (3 meaning three or more).
  int16_t ClaimEICChildren = 0, OtherEICChildren = 0;

  // --- Business results (yearly) -----------------------------------------
  // Qualified business income deduction (never below 0) and net business
  // loss after netting (never above 0).
  float ClaimQBIDeduction = 0, OtherQBIDeduction = 0;
  float ClaimQBILoss = 0, OtherQBILoss = 0;
  // Business income subject to self-employment tax.
  float ClaimSEIncome = 0, OtherSEIncome = 0;
  float ClaimSpouseSEIncome = 0, OtherSpouseSEIncome = 0;
  // Short-term gains and interest plus pass-through and REIT income.
  float ClaimSTPassIncome = 0, OtherSTPassIncome = 0;
  float ClaimSpouseSTPassIncome = 0, OtherSpouseSTPassIncome = 0;
  // Wages plus S-corporation owner wages.
  float ClaimWageIncome = 0, OtherWageIncome = 0;
  float ClaimSpouseWageIncome = 0, OtherSpouseWageIncome = 0;

  // --- Imputation state ----------------------------------------------------
  // "Imputed" or "Not Imputed"; any other text counts as not imputed.
  std::string ClaimImputed = "Not Imputed", OtherImputed = "Not Imputed";
  // The claimant's and the other party's sentences, then both again in the
  // Parent 1 / Parent 2 wording.
  std::array<std::string, 4> ImputeNotes{};
  std::string ImputeParty;  // "Claimant" or "Other Party"

  // --- Window state --------------------------------------------------------
  // Factor of the last entry-period change of either income window.
  double IncomeTimeFactor = 1.0;

  bool operator==(const PartyIncomeBlock&) const = default;
};

// Whether the party's income is imputed: only the exact text "Imputed".
//
// An imputed income stands for the party's earning capacity in place of
// what the party earns, so beside the imputed earnings (the earned income
// item, worksheet line 1f) no earned income of either kind counts: the
// party's "Earned Income Only Subject to FICA" stays in the income window
// and its total, but not in the party's gross income (`ClaimGrossIncome`,
// the express window's monthly gross), which the child support, the
// maintenance and every paper of them read, as Get Data leaves it off the
// worksheet.
inline bool IncomeImputed(const PartyIncomeBlock& p, bool claimant) {
  return (claimant ? p.ClaimImputed : p.OtherImputed) == "Imputed";
}

// The one income record of the running program.
extern PartyIncomeBlock PartyIncome;
