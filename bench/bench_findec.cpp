// Financial declaration cost: the totals of a full declaration (the pure
// computation, and the main window's CalculateFinDec with every amount box
// read and every total box written), the file codec alone, and saving plus
// opening through the declaration window.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "findec/FinDecFile.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"
#include "BenchRefusal.h"
#include "platform/Form.h"
#include "shell/Startup.h"

namespace {

// Every amount box with cents, every text box with a line of text.
void FillDeclaration(Form12& fd, int variant) {
  int k = 0;
  for (const char* n : Form12::AmountBoxes()) {
    ++k;
    fd.C(QLatin1String(n)).SetText(QStringLiteral("$ %1,%2.25").arg(k + variant).arg(k % 1000, 3, 10, QLatin1Char('0')));
  }
  for (const char* n : Form12::TextBoxes())
    fd.C(QLatin1String(n)).SetText(QStringLiteral("Line %1 of the declaration, variant %2").arg(++k).arg(variant));
  fd.C(QStringLiteral("X23a")).SetValue(variant);
}

// Two declarations saved; `ready` says whether both were, without a message.
struct Setup {
  QTemporaryDir dir;
  Form12* fd = nullptr;
  MDIForm1* main = nullptr;
  QString path, other, saved;
  MessageWatch messages;
  bool ready = false;
  Setup() {
    Forms::Reset();
    LayoutFinDecForm();
    fd = &Forms::Get<Form12>();
    main = &Forms::Get<MDIForm1>();
    path = dir.filePath(QStringLiteral("one.FIN"));
    other = dir.filePath(QStringLiteral("two.FIN"));
    saved = dir.filePath(QStringLiteral("saved.FIN"));
    FillDeclaration(*fd, 1);
    ready = fd->SaveFinDec(other);
    FillDeclaration(*fd, 0);
    ready = ready && fd->SaveFinDec(path);
  }
  ~Setup() { Forms::Reset(); }
  bool Ready(benchmark::State& state) {
    return messages.Done(state, ready, "the declarations were not saved");
  }
  // Opens the two declarations by turns, so that every open replaces a
  // different one.
  bool OpenNext() { return fd->OpenFinDec((flip = !flip) ? other : path); }

 private:
  bool flip = false;
};

void BM_FinDecTotals(benchmark::State& state) {
  FinDecFields v;
  int k = 0;
  for (const FinDecFields::Ref& r : FinDecFields::Fields()) v.*r.field = 100.25 * ++k;
  for (auto _ : state) {
    CalculateFinDecTotals(v);
    benchmark::DoNotOptimize(v.d1);
  }
}
BENCHMARK(BM_FinDecTotals);

// The Calculate button: every amount box read, every total box written.
void BM_CalculateFinDec(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  for (auto _ : state) {
    s.main->AssignFDVars();
    s.main->CalculateFinDec();
    if (!s.messages.Quiet(state)) break;
  }
}
BENCHMARK(BM_CalculateFinDec)->Unit(benchmark::kMicrosecond);

void BM_FinDecCodec(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  const FinDecReadResult r = ReadFinDecFileAt(s.path);
  if (!Done(state, r.ok(), "the declaration was not read")) return;
  for (auto _ : state) {
    const QByteArray bytes = WriteFinDecFile(r.data);
    if (!Done(state, ReadFinDecFile(bytes).ok(), "the declaration written was not read")) break;
  }
}
BENCHMARK(BM_FinDecCodec)->Unit(benchmark::kMicrosecond);

void BM_SaveFinDec(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.fd->SaveFinDec(s.saved), "the declaration was not saved")) break;
}
BENCHMARK(BM_SaveFinDec)->Unit(benchmark::kMicrosecond);

// Every open replaces a different declaration.
void BM_OpenFinDec(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.OpenNext(), "the declaration was not opened")) break;
}
BENCHMARK(BM_OpenFinDec)->Unit(benchmark::kMicrosecond);

// Saving the declaration on the screen, then opening another one.
void BM_SaveAndOpenFinDec(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.fd->SaveFinDec(s.saved), "the declaration was not saved") ||
        !s.messages.Done(state, s.OpenNext(), "the declaration was not opened"))
      break;
}
BENCHMARK(BM_SaveAndOpenFinDec)->Unit(benchmark::kMicrosecond);

}  // namespace
