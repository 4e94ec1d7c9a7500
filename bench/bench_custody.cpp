// The child support bonus calculation: one run (baseline, the case with the
// bonus, the case put back) on the bare computation, and the whole
// "Calculate Transfer" command on a typed case with its windows loaded but
// not shown.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "CaseGlobalsReset.h"
#include "calculators/BonusRun.h"
#include "calculators/FormBonusCS.h"
#include "case/Form1.h"
#include "income/IncomeWindows.h"
#include "platform/Screen.h"
#include "shell/MsgBox.h"
#include "support/ChildSupport.h"
#include "worksheet/Form5.h"

namespace {

// Two children of 4 and 9 with the claimant; the claimant head of household
// earning 48000 a year, the other party single earning 36000.
void CustodialCase() {
  ResetCaseGlobals();
  PartyIncomeBlock& p = PartyIncome;
  p.ClaimWageIncome = p.ClaimEarnedIncome = p.ClaimTotalIncome = p.ClaimFedAGI = p.ClaimGrossIncome = 48000;
  p.OtherWageIncome = p.OtherEarnedIncome = p.OtherTotalIncome = p.OtherFedAGI = p.OtherGrossIncome = 36000;
  CustodyType = "Cust";
  ClaimFilingStatus = "Head";
  OtherFilingStatus = "Single";
  NumChildren = NumMinors = 2;
  ClaimUnder17Children = 2;
  OtherUnder17Children = 0;
  TierYoungCount.fill(0);
  TierOldCount.fill(0);
  TierYoungCount[1] = 1;
  TierYoungCount[2] = 2;
  NetOverrideState = 1;
}

ChildSupportInputs Inputs() {
  ChildSupportInputs in;
  in.needLimit = QStringLiteral("$ 1,329");
  in.taxControls.claimStateTaxCombo = "As Rate";
  in.taxControls.payerStateTaxCombo = "As Rate";
  return in;
}

void BM_ChildSupportBonusRun(benchmark::State& state) {
  CustodialCase();
  const ChildSupportInputs in = Inputs();
  PartyIncomeBlock saved;
  BonusCaseSteps steps;
  steps.computeSupport = [&in]() -> std::optional<float> {
    if (ComputeChildSupport(in).refusal != ChildSupportRefusal::None) return std::nullopt;
    return CSResults.ChildSupportAmount;
  };
  steps.addBonus = [&saved](float bonus) {
    saved = PartyIncome;
    PartyIncomeBlock& p = PartyIncome;
    p.OtherWageIncome += bonus;
    for (double* v : {&p.OtherEarnedIncome, &p.OtherTotalIncome, &p.OtherFedAGI, &p.OtherGrossIncome}) *v += bonus;
  };
  steps.removeBonus = [&saved] { PartyIncome = saved; };
  ChildSupportBonusRun r;
  for (auto _ : state) {
    r = RunChildSupportBonus(15000, steps);
    benchmark::DoNotOptimize(r);
  }
  state.counters["without"] = r.withoutBonus;
  state.counters["with"] = r.withBonus;
}
BENCHMARK(BM_ChildSupportBonusRun)->Unit(benchmark::kMicrosecond);

// --- The whole command ---------------------------------------------------------

void TypedCase() {
  Form1& f = Forms::Get<Form1>();
  auto set = [&f](const char* name, const char* text, int index = -1) {
    f.C(QString::fromLatin1(name), index).SetText(QString::fromLatin1(text));
  };
  set("ClaimantName", "Smith v. Jones");
  set("NumChild", "2");
  set("MinChild", "2");
  set("Child", "4", 0);
  set("Child", "9", 1);
  f.C(QStringLiteral("CustodialOption")).SetValue(1);
  for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimSpecial", "OtherSpecial", "ClaimHealthCare",
                          "OtherHealthCare"})
    set(box, "$0");
  set("ClaimNumCare", "0");
  set("OtherNumCare", "0");
  set("ClaimDepend17", "2");
  set("PayerDepend17", "0");
  set("ClaimStateTaxCombo", "As Rate");
  set("PayerStateTaxCombo", "As Rate");
  set("ClaimStateTax", ".00");
  set("PayerStateTax", ".00");
  f.C(QStringLiteral("ClaimHeadHouse")).SetValue(1);
  f.C(QStringLiteral("PayerSingle")).SetValue(1);
  for (bool claimant : {true, false}) {
    IncomeWindow& w = claimant ? static_cast<IncomeWindow&>(Forms::Get<Form13>()) : Forms::Get<Form14>();
    w.Box("Earned").SetText(claimant ? QStringLiteral("4000") : QStringLiteral("3000"));
    w.AssignPopUpVars();
    Forms::UnloadForm(&w);
  }
  f.C(QStringLiteral("ChildSupportButton")).RunClick();
}

void BM_ChildSupportBonusCommand(benchmark::State& state) {
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  SetScreenOverride(ScreenOf(800, 600, 15));
  SetMsgBoxAutoAnswer([](Box& b) { b.Command1_Click(); });
  ResetCaseGlobals();
  TypedCase();
  FormBonusCS& calc = Forms::Get<FormBonusCS>();
  calc.C(QStringLiteral("Text2")).SetText(QStringLiteral("15000"));
  for (auto _ : state) {
    calc.ButtonPlus1_Click();
    benchmark::DoNotOptimize(calc.TransferShare);
  }
  state.counters["without"] = calc.CSWithoutBonus;
  state.counters["with"] = calc.CSWithBonus;
  Forms::Reset();
  SetMsgBoxAutoAnswer(nullptr);
}
BENCHMARK(BM_ChildSupportBonusCommand)->Unit(benchmark::kMicrosecond);

}  // namespace
