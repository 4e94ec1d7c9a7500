// One maintenance request's computation without windows: the case score,
// the recommended award with both parties' taxes, the child support rerun
// with the monthly award, the nets, and the present value of the award.
#include <benchmark/benchmark.h>

#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/SwitchGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "maintenance/MaintenanceCalc.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "tax/PartyTaxes.h"

namespace {

// A custodial claimant with two children of 4 and 9, married 15 years, aged
// 40; wages 30000 against the other party's 100000, day care on the
// claimant's side; maintenance taxed to the payee and applied to child
// support, which the program computes.
void CustodialCase() {
  PartyIncome = PartyIncomeBlock{};
  PartyIncomeBlock& p = PartyIncome;
  p.ClaimWageIncome = p.ClaimEarnedIncome = 30000;
  p.ClaimTotalIncome = p.ClaimFedAGI = p.ClaimGrossIncome = 30000;
  p.OtherWageIncome = p.OtherEarnedIncome = 100000;
  p.OtherTotalIncome = p.OtherFedAGI = p.OtherGrossIncome = 100000;

  CustodyType = "Cust";
  ClaimFilingStatus = "Head";
  OtherFilingStatus = "Single";
  NumChildren = NumMinors = 2;
  ClaimUnder17Children = 2;
  OtherUnder17Children = 0;
  ClaimCareChildren = 1;
  OtherCareChildren = 0;
  ClaimDayCareAmt = 400;
  OtherDayCareAmt = 0;
  ClaimHealthCareAmt = OtherHealthCareAmt = 0;
  ClaimSpecialAmt = OtherSpecialAmt = 0;
  ClaimStateTaxEntry = OtherStateTaxEntry = 0;
  ClaimStateTaxRate = OtherStateTaxRate = 0;
  MarriageYears = 15;
  ClaimAgeYears = 40;
  ClaimEdSkill = 8;
  CaregiverType = 1;

  TierYoungCount.fill(0);
  TierOldCount.fill(0);
  TierYoungCount[1] = 1;
  TierYoungCount[2] = 2;
  ClaimNightsByTier.fill(0);
  OtherNightsByTier.fill(0);

  ApplyLimitsFlag = 1;
  ApplyDevFlag = 0;
  NetOverrideState = 1;
  SilentRecalc = 0;
  ComputeCSFlag = 1;
  ApplyMaintToCSFlag = 1;
}

void BM_MaintenanceRequest(benchmark::State& state) {
  CustodialCase();
  ChildSupportInputs cs;
  cs.needLimit = QStringLiteral("$ 1,329");
  cs.taxControls.maintTaxableToPayee = true;
  cs.taxControls.claimStateTaxCombo = "As Rate";
  cs.taxControls.payerStateTaxCombo = "As Rate";
  TaxSequenceControls controls = cs.taxControls;

  MaintenanceMonthly = 0;
  // The child support the request computes first.
  if (ComputeChildSupport(cs).refusal != ChildSupportRefusal::None) {
    state.SkipWithError("the case is refused");
    return;
  }
  FinishChildSupport();
  const double firstSupport = CSForCalculator;

  float award = 0;
  for (auto _ : state) {
    CaseScoreInputs si{MarriageYears, ClaimAgeYears, ClaimEdSkill, NumChildren, CaregiverType,
                       static_cast<float>(PartyIncome.ClaimGrossIncome), static_cast<float>(PartyIncome.OtherGrossIncome)};
    const CaseScore score = ScoreCase(si);

    MaintenanceCase mc;
    mc.caseScore = score.score;
    mc.caseAssessment = score.assessment;
    mc.marriageYears = MarriageYears;
    mc.numMinors = NumMinors;
    mc.custodyType = CustodyType;
    mc.claimFilingStatus = ClaimFilingStatus;
    mc.otherFilingStatus = OtherFilingStatus;
    mc.applyMaintToCSFlag = 1;
    mc.computeCSFlag = 1;
    mc.csForCalculator = firstSupport;
    mc.claimUnder17Children = ClaimUnder17Children;
    mc.claimCareChildren = ClaimCareChildren;
    mc.claimDayCareAmt = ClaimDayCareAmt;
    PartyTaxResults taxes = TaxResults;
    const MaintenanceOutcome o =
        ComputeMaintenance(mc, PartyIncome, controls, taxes, [&cs](float monthly) {
          MaintenanceMonthly = monthly;
          ChildSupportRerunResult r;
          if (ComputeChildSupport(cs).refusal != ChildSupportRefusal::None) {
            r.refusal = MaintenanceRefusal::OtherNetBelowZero;
            return r;
          }
          FinishChildSupport();
          r.taxes = TaxResults;
          r.csForCalculator = CSForCalculator;
          r.claimExpenseMonthly = CSResults.ClaimExpenseCredit;
          r.otherExpenseMonthly = CSResults.OtherExpenseCredit;
          return r;
        });
    const PresentValue pv = ComputePresentValueOf(o.maintAward, 5, 0.2f, 0.05f);
    benchmark::DoNotOptimize(pv);
    award = o.maintAward;
  }
  state.counters["award"] = award;
}
BENCHMARK(BM_MaintenanceRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
