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
  static_cast<CaseFacts&>(r) = TakeCaseFacts();
  r.results = CSResults;
  r.taxes = TaxResults;
  r.income = PartyIncome;
  r.maintenanceMonthly = MaintenanceMonthly;
  r.claimNightsByTier = ClaimNightsByTier;
  r.otherNightsByTier = OtherNightsByTier;
  r.claimSplitByTier = ClaimSplitByTier;
  r.otherSplitByTier = OtherSplitByTier;
  r.childAgesByTier = ChildAgesByTier;
  r.applyDevFlag = ApplyDevFlag;
  r.applyLimitsFlag = ApplyLimitsFlag;
  r.netOverrideState = NetOverrideState;

  static_cast<CalculationMenus&>(r) = ReadCalculationMenus();
  r.claimSecondFamily = Forms::Get<Form13>().C(QStringLiteral("ClaimSecFamCheck")).Value() == 1;
  r.otherSecondFamily = Forms::Get<Form14>().C(QStringLiteral("PayerSecFamCheck")).Value() == 1;
  // The name the results window shows, where it is loaded: a run without
  // it (the case's transfer set beside a printed worksheet) loads no window,
  // whose unload would bring the express window forward.
  if (Forms::Loaded<Form5>()) r.claimantName = Forms::Get<Form5>().C(QStringLiteral("ClaimantName")).Text();
  return r;
}
