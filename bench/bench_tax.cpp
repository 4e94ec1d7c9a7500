// The tax sequence over both parties on a joint return with self-employment
// income and children, and each operation of the 2020 federal tax engine by
// itself.
#include <benchmark/benchmark.h>

#include <string>

#include "case/CaseGlobals.h"
#include "income/BusinessDeduction.h"
#include "income/PartyIncomeBlock.h"
#include "tax/PartyTaxes.h"
#include "tax/TaxEngine.h"

namespace {

// Each operation takes nanoseconds: a fifth of a second holds millions of
// them, and the eight benchmarks with five repetitions each finish within
// half a minute even on a shared core.
constexpr double kMinTime = 0.2;

// The claimant files jointly with a new spouse: wages 62000, a business
// netting 18000, the spouse's wages 41000 and business 6000, some interest
// and gains, two children under 17, day care for one, the EIC box ticked.
// The other party files as head of household with wages 48000, a business
// netting 9000 and one child under 17. Both state taxes "As Rate" at 0.
// Maintenance of 500 a month is taxable to the payee.
void JointCase() {
  PartyIncome = PartyIncomeBlock{};
  PartyIncomeBlock& p = PartyIncome;
  p.ClaimWageIncome = p.ClaimEarnedIncome = 62000;
  p.ClaimSEIncome = p.ClaimSelfIncome = 18000;
  p.ClaimSTPassIncome = 1200;
  p.ClaimLTIncome = 3000;
  p.ClaimTotalIncome = 62000 + 18000 + 1200 + 3000;
  p.ClaimFedAGI = p.ClaimTotalIncome;
  p.ClaimSpouseWageIncome = p.ClaimSpouseEarnedIncome = 41000;
  p.ClaimSpouseSEIncome = p.ClaimSpouseSelfIncome = 6000;
  p.ClaimSpouseTotalIncome = 41000 + 6000;
  p.ClaimFedAGI += p.ClaimSpouseTotalIncome;
  p.ClaimNIIBase = 4200;
  p.ClaimEICChildren = 2;
  p.OtherWageIncome = p.OtherEarnedIncome = 48000;
  p.OtherSEIncome = p.OtherSelfIncome = 9000;
  p.OtherTotalIncome = p.OtherFedAGI = 57000;
  p.OtherEICChildren = 1;

  CustodyType = "Shared";
  ClaimFilingStatus = "MFJ";
  OtherFilingStatus = "Head";
  ClaimUnder17Children = 2;
  OtherUnder17Children = 1;
  ClaimCareChildren = 1;
  OtherCareChildren = 0;
  ClaimDayCareAmt = 400;
  OtherDayCareAmt = 0;
  MaintenanceMonthly = 500;
  ClaimStateTaxEntry = OtherStateTaxEntry = 0;
  ClaimStateTaxRate = OtherStateTaxRate = 0;
}

TaxSequenceControls JointControls() {
  TaxSequenceControls c;
  c.maintTaxableToPayee = true;
  c.claimStateTaxCombo = "As Rate";
  c.payerStateTaxCombo = "As Rate";
  c.claimEICCheck = 1;
  c.payerEICCheck = 0;
  // Both parties' business deductions, as the business windows compute them.
  c.claimBusinessDeduction = [](float agi) {
    BusinessDeductionInputs in;
    in.filingStatus = "MFJ";
    in.party[0].qualifiedIncome = 18000;
    in.spouse[0].qualifiedIncome = 6000;
    in.ltIncome = 3000;
    const BusinessDeductionResult r = ComputeBusinessDeduction(agi, in);
    PartyIncome.ClaimQBIDeduction = r.deduction;
    PartyIncome.ClaimQBILoss = r.loss;
  };
  c.otherBusinessDeduction = [](float agi) {
    BusinessDeductionInputs in;
    in.filingStatus = "Head";
    in.party[0].qualifiedIncome = 9000;
    const BusinessDeductionResult r = ComputeBusinessDeduction(agi, in);
    PartyIncome.OtherQBIDeduction = r.deduction;
    PartyIncome.OtherQBILoss = r.loss;
  };
  return c;
}

void BM_EstimatePartyTaxes(benchmark::State& state) {
  JointCase();
  const TaxSequenceControls controls = JointControls();
  for (auto _ : state) {
    EstimatePartyTaxes(controls);
    benchmark::DoNotOptimize(TaxResults);
    benchmark::ClobberMemory();
  }
  state.counters["ClaimFederalTax"] = TaxResults.ClaimFederalTax;
  state.counters["ClaimTaxCredits"] = TaxResults.ClaimTaxCredits;
}
BENCHMARK(BM_EstimatePartyTaxes)->MinTime(kMinTime);

// --- The engine's operations by themselves ---------------------------------

void BM_CalcFicaTax(benchmark::State& state) {
  std::string status = "MFJ";
  float wages = 62000, se = 18000, fica = 0, half = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(wages);
    benchmark::DoNotOptimize(se);
    CalcFicaTax(status, wages, se, fica, half);
    benchmark::DoNotOptimize(fica);
    benchmark::DoNotOptimize(half);
  }
}
BENCHMARK(BM_CalcFicaTax)->MinTime(kMinTime);

void BM_CalcTaxableSocialSecurity(benchmark::State& state) {
  std::string status = "MFJ";
  float benefits = 18000, other = 40000;
  double adjustments = 2500, nonTaxable = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(benefits);
    benchmark::DoNotOptimize(other);
    CalcTaxableSocialSecurity(benefits, other, status, adjustments, nonTaxable);
    benchmark::DoNotOptimize(nonTaxable);
  }
}
BENCHMARK(BM_CalcTaxableSocialSecurity)->MinTime(kMinTime);

void BM_CalcFederalIncomeTax(benchmark::State& state) {
  std::string status = "MFJ";
  float agi = 128000, preferential = 3000, itemized = 0, nii = 4200, tax = 0;
  int16_t age65 = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(agi);
    CalcFederalIncomeTax(agi, preferential, itemized, age65, status, tax, nii);
    benchmark::DoNotOptimize(tax);
  }
}
BENCHMARK(BM_CalcFederalIncomeTax)->MinTime(kMinTime);

void BM_CalcChildTaxCredit(benchmark::State& state) {
  std::string status = "MFJ";
  float agi = 128000, credit = 0;
  int16_t children = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(agi);
    CalcChildTaxCredit(agi, status, children, credit);
    benchmark::DoNotOptimize(credit);
  }
}
BENCHMARK(BM_CalcChildTaxCredit)->MinTime(kMinTime);

void BM_CalcDependentCareCredit(benchmark::State& state) {
  float agi = 128000, expenses = 4800, credit = 0;
  int16_t persons = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(agi);
    CalcDependentCareCredit(agi, expenses, persons, credit);
    benchmark::DoNotOptimize(credit);
  }
}
BENCHMARK(BM_CalcDependentCareCredit)->MinTime(kMinTime);

void BM_CalcEarnedIncomeCredit(benchmark::State& state) {
  std::string status = "MFJ";
  float agi = 38000, earned = 36000, investment = 800, halfSE = 1270, credit = 0;
  int16_t children = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(agi);
    CalcEarnedIncomeCredit(agi, earned, investment, halfSE, status, children, credit);
    benchmark::DoNotOptimize(credit);
  }
}
BENCHMARK(BM_CalcEarnedIncomeCredit)->MinTime(kMinTime);

void BM_ApplyTaxCredits(benchmark::State& state) {
  float wages = 103000, se = 24000, federalTax = 9800, fica = 7200, halfSE = 1700;
  float childCredit = 4000, eic = 0, other = 150, total = 0, additional = 0;
  int16_t children = 2;
  for (auto _ : state) {
    float care = 600;
    benchmark::DoNotOptimize(federalTax);
    ApplyTaxCredits(wages, se, children, federalTax, fica, halfSE, care, childCredit, eic, other, total,
                    additional);
    benchmark::DoNotOptimize(total);
    benchmark::DoNotOptimize(additional);
  }
}
BENCHMARK(BM_ApplyTaxCredits)->MinTime(kMinTime);

}  // namespace

BENCHMARK_MAIN();
