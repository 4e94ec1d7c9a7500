// Memory kept by opening and leaving a calculator window: the heap in use
// after a warm-up, after N more cycles and after 2N, so that a window that
// keeps something on every visit shows a curve that climbs with the cycles,
// and one that keeps nothing a flat one. A cycle is what the user does: the
// express window's Tools command opens the calculator, the window paints,
// Return leaves it, and the event loop deletes the window. In the valuation
// model the user also types the figures, key by key, and computes the value;
// the preview is opened on the results window's report and left by Exit
// Preview.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <utility>

#include "calculators/CalculatorFrame.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormFin.h"
#include "case/Form1.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "printing/FormVS.h"
#include "worksheet/Form5.h"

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

void TypeKeys(Control& box, const QString& text) {
  QWidget* w = box.widget();
  w->setFocus();
  for (const QChar ch : text) {
    const int key = ch == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + (ch.unicode() - '0');
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(w, &up);
  }
}

// The valuation model as a user goes through it: the menu command, the
// figures typed, Calculate Business Value, Return.
template <>
void OpenAndLeave<Form21>(CalculatorKind, Form& opener) {
  opener.C(QStringLiteral("BVCalc")).action()->trigger();
  DoEvents();
  Form21& f = Forms::Get<Form21>();
  const std::pair<const char*, const char*> figures[] = {
      {"FairSalary", "60000"}, {"HardAssets", "50000"}, {"Receivables", "10000"}, {"Likelihood", ".8"},
      {"Liabilities", "5000"}, {"Income", "200000"},    {"Expenses", "80000"},    {"TaxRate", ".3"}};
  for (const auto& [box, text] : figures) TypeKeys(f.C(QLatin1String(box)), QLatin1String(text));
  f.C(QStringLiteral("Calculate")).RunClick();
  DoEvents();
  f.C(QStringLiteral("Return")).RunClick();
  DoEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The print preview: opened on the results window's report, left by Exit Preview.
template <>
void OpenAndLeave<FormVS>(CalculatorKind, Form&) {
  Form5& results = Forms::Get<Form5>();
  results.Show();
  results.PreviewCS_Click();
  DoEvents();
  Forms::Get<FormVS>().Exit_Click();
  DoEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class F, CalculatorKind Kind>
void BM_CalculatorOpenAndLeave(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Forms::Reset();
  // The smallest screen the windows are fitted to, as the window tests use:
  // there a note box of the valuation model shows its scroll bar.
  SetScreenOverride(ScreenOf(800, 600, 15));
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
  SetScreenOverride(std::nullopt);
}

BENCHMARK(BM_CalculatorOpenAndLeave<Form72t, CalculatorKind::Ira72t>)
    ->Name("OpenAndLeave/Form72t")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorOpenAndLeave<Form21, CalculatorKind::Practice>)
    ->Name("OpenAndLeave/Form21")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorOpenAndLeave<Form7, CalculatorKind::Pension>)
    ->Name("OpenAndLeave/Form7")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorOpenAndLeave<FormFin, CalculatorKind::Financial>)
    ->Name("OpenAndLeave/FormFin")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculatorOpenAndLeave<FormVS, CalculatorKind::Practice>)
    ->Name("OpenAndLeave/FormVS")->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

