#include "case/CaseFacts.h"

#include "case/CaseGlobals.h"
#include "platform/Numeric.h"

CaseFacts TakeCaseFacts() {
  CaseFacts f;
  f.custodyType = CustodyType;
  f.claimFilingStatus = ClaimFilingStatus;
  f.otherFilingStatus = OtherFilingStatus;
  f.numChildren = NumChildren;
  f.numMinors = NumMinors;
  f.claimSplitCount = ClaimSplitCount;
  f.otherSplitCount = OtherSplitCount;
  f.claimTimeFraction = ClaimTimeFraction;
  f.claimYearNights = ClaimYearNights;
  f.otherYearNights = OtherYearNights;
  f.claimUnder17Children = ClaimUnder17Children;
  f.otherUnder17Children = OtherUnder17Children;
  f.claimCareChildren = ClaimCareChildren;
  f.otherCareChildren = OtherCareChildren;
  f.claimDayCareAmt = ToSingle(ClaimDayCareAmt);
  f.otherDayCareAmt = ToSingle(OtherDayCareAmt);
  f.claimHealthCareAmt = ToSingle(ClaimHealthCareAmt);
  f.otherHealthCareAmt = ToSingle(OtherHealthCareAmt);
  f.claimSpecialAmt = ToSingle(ClaimSpecialAmt);
  f.otherSpecialAmt = ToSingle(OtherSpecialAmt);
  f.marriageYears = MarriageYears;
  f.claimAgeYears = ClaimAgeYears;
  f.claimEdSkill = ClaimEdSkill;
  f.caregiverType = CaregiverType;
  f.claimStateTaxRate = ClaimStateTaxRate;
  f.otherStateTaxRate = OtherStateTaxRate;
  f.claimStateTaxEntry = ClaimStateTaxEntry;
  f.otherStateTaxEntry = OtherStateTaxEntry;
  return f;
}
