// Start-up cost: one whole start up to the splash window with its buttons
// (the paint pause excluded), and the fitting of each start-up window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "case/Form1.h"
#include "calculators/Form16.h"
#include "findec/Form12.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "platform/Form.h"
#include "reports/Form15.h"
#include "shell/Display.h"
#include "shell/Startup.h"
#include "worksheet/Form9.h"

namespace {

void BM_StartupToSplashButtons(benchmark::State& state) {
  StartupPaintPauseMs = 0;
  SetExitHook([](int) {});
  for (auto _ : state) {
    Forms::Reset();
    benchmark::DoNotOptimize(Main());
  }
  Forms::Reset();
}
BENCHMARK(BM_StartupToSplashButtons)->Unit(benchmark::kMillisecond);

// Fitting scales the window's current geometry, so each fit needs a window
// fresh from its design, built outside the clock. Building one costs several
// times the fit, so the runs have a fixed count of fits: left to grow until
// the fits alone add up to the minimum time, they built thousands of
// windows and ran for tens of minutes.
constexpr int kFitsPerRun = 20;

template <class F, bool Tabbed>
void BM_FitWindow(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Forms::Reset();
    F& f = Forms::Get<F>();
    state.ResumeTiming();
    if constexpr (Tabbed) ScaleTabbedForm(f);
    else ScaleForm(f);
  }
  Forms::Reset();
}
BENCHMARK(BM_FitWindow<Form1, false>)->Name("Fit/Form1")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitWindow<Form16, false>)->Name("Fit/Form16")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitWindow<Form13, true>)->Name("Fit/Form13")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitWindow<Form14, true>)->Name("Fit/Form14")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitWindow<Form26, true>)->Name("Fit/Form26")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitWindow<Form27, true>)->Name("Fit/Form27")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitWindow<Form9, false>)->Name("Fit/Form9")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitWindow<Form12, false>)->Name("Fit/Form12")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitWindow<Form15, false>)->Name("Fit/Form15")
    ->Iterations(kFitsPerRun)->Unit(benchmark::kMicrosecond);

}  // namespace
