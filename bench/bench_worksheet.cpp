// The worksheet calculation on a filled two-child worksheet: the whole
// Calculate Worksheet (reading every box, the children, every result line
// written back to its box), and its arithmetic alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "mainwindow/MDIForm1.h"
#include "platform/Form.h"
#include "shell/Startup.h"
#include "support/WorksheetCalc.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

// Two children, both parents' incomes and deductions, expenses and a credit.
void FillWorksheet(Form9& ws) {
  auto put = [&ws](const char* box, const char* text, int index = -1) {
    ws.C(QLatin1String(box), index).SetText(QString::fromLatin1(text));
  };
  put("ChildText", "Ann", 0);
  put("Age", "9", 0);
  put("ChildText", "Bob", 1);
  put("Age", "4", 1);
  put("NeedLimit", "$ 1,329");
  put("a1f", "$ 5,000.00", 0);
  put("a1f", "$ 200.00", 1);
  put("b1f", "$ 100.00");
  put("c1f", "$ 1,000.00");
  put("a2f", "$ 612");
  put("b2f", "$ 398");
  put("c2f", "$ 20.00");
  put("f2fPM", "$ 150.00");
  put("a1m", "$ 3,000.00", 0);
  put("d1mCM", "$ 500.00");
  put("a2m", "$ 150");
  put("b2m", "$ 230");
  put("f2fCM", "$ 500.00");
  put("a8m", "$ 120");
  put("a9m", "$ 300");
  put("d9m", "$ 40");
  put("c14f", "$ 25");
}

void BM_CalculateWS(benchmark::State& state) {
  Forms::Reset();
  LayoutWorksheetForm();
  Form9& ws = Forms::Get<Form9>();
  MDIForm1& main = Forms::Get<MDIForm1>();
  FillWorksheet(ws);
  for (auto _ : state) {
    main.CalculateWS();
    benchmark::DoNotOptimize(WSVars.a17NEWf);
  }
  if (main.CalcFlag != 0 || !WSVars.a17NEWf) state.SkipWithError("the worksheet did not calculate");
  Forms::Reset();
}
BENCHMARK(BM_CalculateWS)->Unit(benchmark::kMicrosecond);

void BM_ComputeWorksheetLines(benchmark::State& state) {
  WorksheetVars entered;
  entered.a1f = {5000.0, 200.0};
  entered.b1f = 100.0;
  entered.c1f = 1000.0;
  entered.a2f = 612.0;
  entered.b2f = 398.0;
  entered.c2f = 20.0;
  entered.f2fPM = 150.0;
  entered.a1m[0] = 3000.0;
  entered.d1mCM = 500.0;
  entered.a2m = 150.0;
  entered.b2m = 230.0;
  entered.f2fCM = 500.0;
  entered.a8m = 120.0;
  entered.a9m = 300.0;
  entered.d9m = 40.0;
  entered.c14f = 25.0;
  WorksheetLineInputs in;
  in.numChildren = 2;
  in.kids0To11 = 2;
  PerChildAmounts perChild;
  double total = 0;
  for (auto _ : state) {
    WorksheetVars v = entered;
    benchmark::DoNotOptimize(ComputeWorksheetLines(v, in, perChild, total));
    benchmark::DoNotOptimize(v.a17NEWf);
  }
}
BENCHMARK(BM_ComputeWorksheetLines);

}  // namespace
