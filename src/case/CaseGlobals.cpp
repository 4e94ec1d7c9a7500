/*
 * Gives the case's shared variables their storage and their starting state, empty or zero.
 * CaseState copies, compares, restores and resets them through its own list of names, so a
 * variable added here must be entered there too.
 */
#include "case/CaseGlobals.h"

// Custody and filing status
std::string CustodyType;
std::string ClaimFilingStatus;
std::string OtherFilingStatus;

// Children of the case
int16_t NumChildren = 0;
int16_t NumMinors = 0;
int16_t WSNumChildren = 0;
int16_t ChildrenUnder12 = 0;
int16_t Children12Plus = 0;
// The braces leave each entry without a value, so an unfilled box stays distinct from an age of 0.
std::array<std::optional<double>, 6> ChildAges{};

// Tier arrays
std::array<int16_t, 7> TierYoungCount{};
std::array<int16_t, 7> TierOldCount{};
std::array<std::array<float, 7>, 7> ChildAgesByTier{};
std::array<float, 7> ClaimSecFamUnder12ByTier{};
std::array<float, 7> ClaimSecFam12PlusByTier{};
std::array<float, 7> ClaimSecFamInHomeByTier{};
std::array<float, 7> OtherSecFamUnder12ByTier{};
std::array<float, 7> OtherSecFam12PlusByTier{};
std::array<float, 7> OtherSecFamInHomeByTier{};
// Row 0 first counts in entry 1 here, one place later than in ClaimSplitByTier.
std::array<float, 7> ClaimSplitYoungByTier{};
std::array<float, 7> ClaimSplitOldByTier{};
std::array<float, 7> OtherSplitYoungByTier{};
std::array<float, 7> OtherSplitOldByTier{};

// Split and shared possession
int16_t ClaimSplitCount = 0;
int16_t OtherSplitCount = 0;
// Running counts: with rows 0 and 2 the claimant's, elements 0 to 2 hold 1, 1, 2.
std::array<float, 7> ClaimSplitByTier{};
std::array<float, 7> OtherSplitByTier{};
int16_t ClaimSplitUnder12 = 0;
int16_t ClaimSplit12Plus = 0;
int16_t OtherSplitUnder12 = 0;
int16_t OtherSplit12Plus = 0;
float ClaimTimeFraction = 0;
float ClaimYearNights = 0;
float OtherYearNights = 0;
std::array<float, 7> ClaimNightsByChild{};
std::array<float, 7> OtherNightsByChild{};

// Children counted for the federal credits
int16_t ClaimUnder17Children = 0;
int16_t OtherUnder17Children = 0;
int16_t ClaimDependentCount = 0;
int16_t OtherDependentCount = 0;
int16_t ClaimCareChildren = 0;
int16_t OtherCareChildren = 0;

// Child-rearing expenses (monthly)
double ClaimDayCareAmt = 0;
double OtherDayCareAmt = 0;
double ClaimSpecialAmt = 0;
double OtherSpecialAmt = 0;
double ClaimHealthCareAmt = 0;
double OtherHealthCareAmt = 0;

// Maintenance
double MaintenanceMonthly = 0;
float ClaimAgeYears = 0;
float MarriageYears = 0;
int16_t CaregiverType = 0;
float ClaimEdSkill = 0;
// Near 300,000 a float moves in steps of 1/32, so 300,000.49 would become 300,000.50 and round up.
double CSForCalculator = 0;
std::string UseNewAwardFlag;
std::string UseUnallocatedFlag;
std::string UseNewUnallocatedFlag;

// State income tax
float ClaimStateTaxEntry = 0;
float OtherStateTaxEntry = 0;
// Held as a decimal fraction: 5 percent is 0.05.
float ClaimStateTaxRate = 0;
float OtherStateTaxRate = 0;
