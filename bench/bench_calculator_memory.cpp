// Memory kept by opening and leaving a calculator window: the heap in use
// after a warm-up, after N more cycles and after 2N, so that a window that
// keeps something on every visit shows a curve that climbs with the cycles,
// and one that keeps nothing a flat one. A cycle is what the user does: the
// express window's Tools command opens the calculator, the window paints,
// Return leaves it, and the event loop deletes the window. In the valuation
// model the user also types the figures, key by key, and computes the value;
// the preview is opened on the results window's report and left by Exit
// Preview.
//
// Memory kept by opening case files: the program started as the user starts
// it, then again and again the results window, the maintenance window and
// calculators left open on a case, and File > Open of a case file, which
// unloads them with the rest of the earlier case. Resident memory after 10
// opens and after 100: a window the open unloads but does not free shows
// as memory that climbs with every open.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <utility>

#include "calculators/CalculatorFrame.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormFin.h"
#include "case/Form1.h"
#include "platform/Form.h"
#include "platform/Screen.h"
#include "income/IncomeWindows.h"
#include "maintenance/Form3.h"
#include "platform/Dialogs.h"
#include "printing/FormVS.h"
#include "shell/MsgBox.h"
#include "shell/Startup.h"
#include "worksheet/Form5.h"

namespace {

// Set by tools/bench-smoke.sh, which runs each benchmark once to show that
// it runs, not to measure: a few cycles instead of hundreds.
bool Brief() { return qEnvironmentVariableIsSet("PAX_BENCH_BRIEF"); }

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
  const int n = Brief() ? 1 : static_cast<int>(state.range(0));
  Forms::Reset();
  // The smallest screen the windows are fitted to, as the window tests use:
  // there a note box of the valuation model shows its scroll bar.
  SetScreenOverride(ScreenOf(800, 600, 15));
  Form& express = Forms::Get<Form1>();
  express.Show();
  // The first visits fill the toolkit's and the program's once-per-process
  // caches (fonts, palettes, measured captions).
  for (int k = 0, warm = Brief() ? 1 : 50; k < warm; ++k) OpenAndLeave<F>(Kind, express);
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

// --- Opening case files with windows left open -------------------------------

// The heap in use, leaving the allocator's free memory where it is.
double HeapInUseNowKiB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / 1024.0;
}

// Resident memory of the process as the system counts it.
double ResidentMiB() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = f.readAll().simplified().split(' ');
  if (fields.size() < 2) return 0;
  return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One user action as the program's event loop delivers it: the action runs
// from an event, and the loop then handles what it left (painting, windows
// deleted later) before the next action.
void AsUser(const std::function<void()>& action) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    action();
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
  });
  loop.exec();
}

// A case the child support and maintenance requests take without a question:
// two children of 4 and 9 with the claimant, each party earning 4000 a month.
void EnterCase(Form1& e) {
  const std::pair<const char*, const char*> boxes[] = {
      {"ClaimantName", "Smith v. Jones"}, {"NumChild", "2"}, {"MinChild", "2"}, {"ClaimDayCare", "$0"},
      {"OtherDayCare", "$0"}, {"ClaimSpecial", "$0"}, {"OtherSpecial", "$0"}, {"ClaimHealthCare", "$0"},
      {"OtherHealthCare", "$0"}, {"ClaimNumCare", "0"}, {"OtherNumCare", "0"}, {"ClaimDepend17", "2"},
      {"PayerDepend17", "0"}, {"ClaimStateTax", ".00"}, {"PayerStateTax", ".00"}, {"ClaimAge", "40"},
      {"YrsMarriage", "15"}, {"EdSkillScore", "8"}};
  for (const auto& [name, text] : boxes) e.C(QLatin1String(name)).SetText(QLatin1String(text));
  e.C(QStringLiteral("Child"), 0).SetText(QStringLiteral("4"));
  e.C(QStringLiteral("Child"), 1).SetText(QStringLiteral("9"));
  for (const char* option : {"CustodialOption", "ClaimHeadHouse", "PayerSingle", "CharOption1"})
    e.C(QLatin1String(option)).SetValue(1);
  for (IncomeWindow* w : {static_cast<IncomeWindow*>(&Forms::Get<Form13>()),
                          static_cast<IncomeWindow*>(&Forms::Get<Form14>())}) {
    w->Box("Earned").SetText(QStringLiteral("4000"));
    Forms::UnloadForm(w);
  }
}

// What the user leaves open before opening the next case: the results of a
// child support request, the maintenance window of a maintenance request,
// and `calculators` of the express window's calculators (the 72(t), defined
// benefit, financial and valuation ones), each left without Return.
bool LeaveWindowsOpen(Form1& express, int calculators) {
  AsUser([&] { express.ChildSupportButton_Click(); });
  AsUser([&] { express.Show(); });
  AsUser([&] { express.AlimonyButton_Click(); });
  AsUser([&] { express.Show(); });
  void (Form1::*const commands[])() = {&Form1::IRA_Click, &Form1::DB_Click, &Form1::FinCalc_Click,
                                       &Form1::BVCalc_Click};
  for (int k = 0; k < calculators && k < 4; ++k) {
    AsUser([&] { (express.*commands[k])(); });
    AsUser([&] { express.Show(); });
  }
  const bool calculatorsOpen = calculators < 1 || Forms::Loaded<Form72t>();
  return Forms::Loaded<Form5>() && Forms::Loaded<Form3>() && calculatorsOpen;
}

void BM_OpenLeavingWindows(benchmark::State& state) {
  const int calculators = static_cast<int>(state.range(0));
  const int kFirst = Brief() ? 1 : 10, kAll = Brief() ? 2 : 100;
  Forms::Reset();
  StartupPaintPauseMs = 0;
  SetExitHook([](int) {});
  int messages = 0;
  SetMsgBoxAutoAnswer([&messages](Box& box) {
    ++messages;
    box.Command1_Click();
  });
  QTemporaryDir dir;
  const QString caseFile = dir.filePath(QStringLiteral("case.ZPK"));
  SetDialogAnswers(DialogAnswers{[&caseFile](const QString& kind, const QString&) -> std::optional<QString> {
                                   if (kind == QLatin1String("open")) return caseFile;
                                   return std::nullopt;
                                 },
                                 [](const QString&) { return false; }});
  // Started as the user starts it: the splash window, Enter Case Data.
  if (!Main()) state.SkipWithError("the program did not start");
  AsUser([] { Forms::Get<frmSplash>().Command3_Click(); });
  Form1& express = Forms::Get<Form1>();
  EnterCase(express);
  if (!express.SaveData(caseFile)) state.SkipWithError("the case was not saved");
  double rssFirst = 0, rssAll = 0, heapFirst = 0, heapAll = 0;
  for (auto _ : state) {
    for (int k = 1; k <= kAll; ++k) {
      if (!LeaveWindowsOpen(express, calculators)) {
        state.SkipWithError("a window was not opened");
        break;
      }
      AsUser([&] { express.C(QStringLiteral("Open")).action()->trigger(); });
      if (Forms::Loaded<Form5>() || Forms::Loaded<Form3>()) {
        state.SkipWithError("the open left the earlier case's windows loaded");
        break;
      }
      if (k == kFirst) {
        rssFirst = ResidentMiB();
        heapFirst = HeapInUseNowKiB();
      }
    }
    rssAll = ResidentMiB();
    heapAll = HeapInUseNowKiB();
  }
  if (messages != 0) state.SkipWithError("a message box was shown");
  state.counters["rss_MiB_after_10"] = rssFirst;
  state.counters["rss_MiB_after_100"] = rssAll;
  // What each of the last 90 opens kept: resident memory as the system
  // counts it (it includes heap the allocator keeps free for later), and
  // the heap in use.
  state.counters["rss_KiB_per_open"] = (rssAll - rssFirst) * 1024.0 / (kAll - kFirst);
  state.counters["heap_KiB_per_open"] = (heapAll - heapFirst) / (kAll - kFirst);
  SetDialogAnswers(std::nullopt);
  SetMsgBoxAutoAnswer(nullptr);
  SetExitHook(nullptr);
  Forms::Reset();
}
BENCHMARK(BM_OpenLeavingWindows)->Name("OpenLeavingWindows")->ArgName("calculators")->Arg(0)->Arg(1)->Arg(4)
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

