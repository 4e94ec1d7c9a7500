// Memory kept by opening and leaving a calculator window: the heap in use
// after a warm-up, after N more cycles and after 2N, so that a window that
// keeps something on every visit shows a curve that climbs with the cycles,
// and one that keeps nothing a flat one. A cycle is what the user does: the
// express window's Tools command opens the calculator, the window paints,
// Return leaves it, and the event loop deletes the window.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>

#include "calculators/CalculatorFrame.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormFin.h"
#include "case/Form1.h"
#include "platform/Form.h"

namespace {

double HeapInUseKiB() {
  malloc_trim(0);
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / 1024.0;
}

template <class F>
void OpenAndLeave(CalculatorKind kind, Form& opener) {
  OpenCalculator(kind, 1, opener);
  DoEvents();
  Forms::Get<F>().C(QStringLiteral("Return")).RunClick();
  DoEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// FormFin names its Return button differently.
template <>
void OpenAndLeave<FormFin>(CalculatorKind kind, Form& opener) {
  OpenCalculator(kind, 1, opener);
  DoEvents();
  Forms::Get<FormFin>().C(QStringLiteral("cmdReturn")).RunClick();
  DoEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class F, CalculatorKind Kind>
void BM_CalculatorOpenAndLeave(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Forms::Reset();
  Form& express = Forms::Get<Form1>();
  express.Show();
  // The first visits fill the toolkit's and the program's once-per-process
  // caches (fonts, palettes, measured captions).
  for (int k = 0; k < 50; ++k) OpenAndLeave<F>(Kind, express);
  double start = 0, afterN = 0, after2N = 0;
  for (auto _ : state) {
    start = HeapInUseKiB();
    for (int k = 0; k < n; ++k) OpenAndLeave<F>(Kind, express);
    afterN = HeapInUseKiB();
    for (int k = 0; k < n; ++k) OpenAndLeave<F>(Kind, express);
    after2N = HeapInUseKiB();
  }
  state.counters["heap_KiB_start"] = start;
  state.counters["heap_KiB_after_N"] = afterN;
  state.counters["heap_KiB_after_2N"] = after2N;
  // What the second N visits kept, a visit at a time.
  state.counters["bytes_per_cycle"] = (after2N - afterN) * 1024.0 / n;
  Forms::Reset();
}

BENCHMARK(BM_CalculatorOpenAndLeave<Form72t, CalculatorKind::Ira72t>)
    ->Name("OpenAndLeave/Form72t")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorOpenAndLeave<Form21, CalculatorKind::Practice>)
    ->Name("OpenAndLeave/Form21")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorOpenAndLeave<Form7, CalculatorKind::Pension>)
    ->Name("OpenAndLeave/Form7")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorOpenAndLeave<FormFin, CalculatorKind::Financial>)
    ->Name("OpenAndLeave/FormFin")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

