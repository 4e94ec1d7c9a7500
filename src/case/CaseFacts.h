#pragma once
// The case as a run takes it: the facts the entry checks leave in the case
// globals that the child support and maintenance computations read and their
// records keep. TakeCaseFacts is the one reading of them, so a new fact is
// added here and every run, record and report sees it.
#include <cstdint>
#include <string>

struct CaseFacts {
  // "Cust", "NonCust", "Shared", "Split" or "NoMinors"; "Single", "Head",
  // "MarriedSep" or "MFJ".
  std::string custodyType, claimFilingStatus, otherFilingStatus;
  int16_t numChildren = 0, numMinors = 0;
  // Split custody: the children with each party. Shared custody: the
  // claimant's share of the overnights and each party's overnights a year.
  int16_t claimSplitCount = 0, otherSplitCount = 0;
  float claimTimeFraction = 0;
  float claimYearNights = 0, otherYearNights = 0;
  // Children for the child tax credit and for the dependent care credit.
  int16_t claimUnder17Children = 0, otherUnder17Children = 0;
  int16_t claimCareChildren = 0, otherCareChildren = 0;
  // Monthly child-rearing expenses each party pays.
  float claimDayCareAmt = 0, otherDayCareAmt = 0;
  float claimHealthCareAmt = 0, otherHealthCareAmt = 0;
  float claimSpecialAmt = 0, otherSpecialAmt = 0;
  // The maintenance facts: years of marriage, the claimant's age and
  // education and skills score, the caregiver characterization.
  float marriageYears = 0, claimAgeYears = 0, claimEdSkill = 0;
  int16_t caregiverType = 0;
  // State income tax: the rate, and the yearly amount typed "As Amount".
  float claimStateTaxRate = 0, otherStateTaxRate = 0;
  float claimStateTaxEntry = 0, otherStateTaxEntry = 0;

  bool operator==(const CaseFacts&) const = default;
};

// The facts as the case globals hold them now.
CaseFacts TakeCaseFacts();
