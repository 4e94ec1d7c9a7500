#pragma once
// Case globals: filled from the express window by the entry checks before
// every computation and read by the tax, child support and maintenance
// computations. Amounts are 4-byte floats in dollars, counts 16-bit
// integers.
//
// Tier arrays are indexed by the number of children of a child support pass
// (1 to 6): tier k is the period in which k of the case's children are still
// under 19, tier NumMinors being the present.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// --- Custody and filing status ---------------------------------------------
// Custody arrangement seen from the claimant: "Cust", "NonCust", "Shared",
// "Split" or "NoMinors".
extern std::string CustodyType;
// Each party's federal filing status: "Single", "Head", "MarriedSep" or "MFJ".
extern std::string ClaimFilingStatus;
extern std::string OtherFilingStatus;

// --- Children of the case ----------------------------------------------------
// Children born during the marriage.
extern int16_t NumChildren;
// Minor children remaining, 0 to 5.
extern int16_t NumMinors;
// Age boxes holding an age of 0 or more; equals NumMinors once the children
// are accepted.
extern int16_t WSNumChildren;
// Entered ages below 12, and of 12 or more (ages above 18 included).
extern int16_t ChildrenUnder12;
extern int16_t Children12Plus;
// Entries 0-4: the entered ages, empty where the box held no age; after a
// check they are sorted (empty entries last) and aged to the start of tier 1.
// Entry 5 is not used by the check.
extern std::array<std::optional<double>, 6> ChildAges;

// --- Tier arrays (entries 0 to 6) --------------------------------------------
// Children of the case aged 0-11, and 12 and over, per tier.
extern std::array<int16_t, 7> TierYoungCount;
extern std::array<int16_t, 7> TierOldCount;
// ChildAgesByTier[k][j]: age of child j (youngest first) at the start of tier k.
extern std::array<std::array<float, 7>, 7> ChildAgesByTier;
// Each party's children from other relationships per tier: aged 0-11, aged
// 12-18, and those of them living in the party's household.
extern std::array<float, 7> ClaimSecFamUnder12ByTier;
extern std::array<float, 7> ClaimSecFam12PlusByTier;
extern std::array<float, 7> ClaimSecFamInHomeByTier;
extern std::array<float, 7> OtherSecFamUnder12ByTier;
extern std::array<float, 7> OtherSecFam12PlusByTier;
extern std::array<float, 7> OtherSecFamInHomeByTier;
// Split custody with dual worksheets: entry i counts the children of split
// rows 0 to i-1 living with each party, as young or old by the count of
// children under 12 of the row's tier.
extern std::array<float, 7> ClaimSplitYoungByTier;
extern std::array<float, 7> ClaimSplitOldByTier;
extern std::array<float, 7> OtherSplitYoungByTier;
extern std::array<float, 7> OtherSplitOldByTier;

// --- Split and shared possession -------------------------------------------
// Children (in visible split rows) with the claimant and with the other party.
extern int16_t ClaimSplitCount;
extern int16_t OtherSplitCount;
// Element i: children with the party among split rows 0 to i; the pass for k
// children reads element k - 1.
extern std::array<float, 7> ClaimSplitByTier;
extern std::array<float, 7> OtherSplitByTier;
// Each party's split children under 12 and 12 and over.
extern int16_t ClaimSplitUnder12;
extern int16_t ClaimSplit12Plus;
extern int16_t OtherSplitUnder12;
extern int16_t OtherSplit12Plus;
// Shared custody: the claimant's share of the overnights as a decimal, and
// each party's overnights per year.
extern float ClaimTimeFraction;
extern float ClaimYearNights;
extern float OtherYearNights;
// Each party's overnights per year for each child (entries 0-5, youngest
// first) and the all-children average (entry 6); kept by the parenting-time
// window, entries 0-5 of the claimant's also by the child support request.
extern std::array<float, 7> ClaimNightsByChild;
extern std::array<float, 7> OtherNightsByChild;

// --- Children counted for the federal credits ------------------------------
// Children under 17 for the child tax credit.
extern int16_t ClaimUnder17Children;
extern int16_t OtherUnder17Children;
// Other dependants; always 0 since personal exemptions ended.
extern int16_t ClaimDependentCount;
extern int16_t OtherDependentCount;
// Persons qualifying for the dependent care credit (0 without minors).
extern int16_t ClaimCareChildren;
extern int16_t OtherCareChildren;

// --- Child-rearing expenses (monthly) --------------------------------------
// Day care each party pays (0 without minors).
extern double ClaimDayCareAmt;
extern double OtherDayCareAmt;
// Special child-rearing expenses and health care (0 without minors).
extern double ClaimSpecialAmt;
extern double OtherSpecialAmt;
extern double ClaimHealthCareAmt;
extern double OtherHealthCareAmt;

// --- Maintenance -------------------------------------------------------------
// Current monthly maintenance between the parties: positive when the claimant
// receives it, negative when the claimant pays it.
extern double MaintenanceMonthly;
// Maintenance inputs: the claimant's age, the years of marriage, the
// caregiver characterization (1 claimant primary, 2 claimant at least half,
// 3 other parent primary) and the education and skills score (0 to 15).
extern float ClaimAgeYears;
extern float MarriageYears;
extern int16_t CaregiverType;
extern float ClaimEdSkill;
// Monthly child support handed to the maintenance computation, positive when
// the non-custodial claimant pays; 8 bytes, so that whatever the child support
// box holds counts to the dollar (a 4-byte copy read $300,000.49 as $300,001).
extern double CSForCalculator;
// "N": a fresh maintenance request starts from the recommended award.
extern std::string UseNewAwardFlag;
extern std::string UseUnallocatedFlag;
extern std::string UseNewUnallocatedFlag;

// --- State income tax --------------------------------------------------------
// Yearly amount typed when the party's state-tax list reads "As Amount".
extern float ClaimStateTaxEntry;
extern float OtherStateTaxEntry;
// Rate typed when the list reads "As Rate" (0 to under 0.5); otherwise the
// tax estimate overwrites it with the rate derived from the amount.
extern float ClaimStateTaxRate;
extern float OtherStateTaxRate;
