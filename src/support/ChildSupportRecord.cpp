#include "support/ChildSupportRecord.h"

#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/IncomeWindows.h"
#include "worksheet/Form5.h"

ChildSupportRecord CaptureChildSupportRecord() {
  ChildSupportRecord r;
  r.results = CSResults;
  r.taxes = TaxResults;
  r.income = PartyIncome;
  r.custodyType = CustodyType;
  r.claimFilingStatus = ClaimFilingStatus;
  r.otherFilingStatus = OtherFilingStatus;
  r.numChildren = NumChildren;
  r.numMinors = NumMinors;
  r.claimSplitCount = ClaimSplitCount;
  r.otherSplitCount = OtherSplitCount;
  r.claimUnder17Children = ClaimUnder17Children;
  r.otherUnder17Children = OtherUnder17Children;
  r.claimYearNights = ClaimYearNights;
  r.otherYearNights = OtherYearNights;
  r.maintenanceMonthly = MaintenanceMonthly;
  r.claimNightsByTier = ClaimNightsByTier;
  r.otherNightsByTier = OtherNightsByTier;
  r.claimSplitByTier = ClaimSplitByTier;
  r.otherSplitByTier = OtherSplitByTier;
  r.childAgesByTier = ChildAgesByTier;
  r.applyDevFlag = ApplyDevFlag;
  r.applyLimitsFlag = ApplyLimitsFlag;
  r.netOverrideState = NetOverrideState;

  Form1& express = Forms::Get<Form1>();
  auto checked = [&express](const char* item) {
    const Control* c = express.Find(QLatin1String(item));
    return c && c->Checked();
  };
  r.dont = checked("Dont");
  r.curve = checked("Curve");
  r.linear = checked("Linear");
  r.oldTable = checked("OldTable");
  r.arvey = checked("Arvey");
  r.dualWS = checked("DualWS");
  r.sumDays = checked("SumDays");
  r.squaredDays = checked("SquaredDays");
  r.sumDaysColorado = checked("SumDaysColorado");
  r.wholeMethod = checked("WholeMethod");
  r.incomeMethod = checked("IncomeMethod");
  r.claimSecondFamily = Forms::Get<Form13>().C(QStringLiteral("ClaimSecFamCheck")).Value() == 1;
  r.otherSecondFamily = Forms::Get<Form14>().C(QStringLiteral("PayerSecFamCheck")).Value() == 1;
  r.claimantName = Forms::Get<Form5>().C(QStringLiteral("ClaimantName")).Text();
  return r;
}
