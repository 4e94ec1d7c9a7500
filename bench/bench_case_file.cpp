// Case file cost through the real windows: saving a whole case, opening it,
// and the round trip of both, in the program as started by the user, so that
// an open also puts back the fresh start as every open does; and the open in
// a folder that holds many other files, as an office's shared folder does.
// (bench_case_codec measures the record codec alone.)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "case/CaseFileCodec.h"
#include "case/CaseFileRecord.h"
#include "case/Form1.h"
#include "BenchRefusal.h"
#include "platform/Form.h"
#include "platform/SafeFile.h"
#include "shell/Startup.h"

namespace {

// A whole case with a value of its kind at every position: amounts in the
// amount boxes, a split case of three minors with their ages on the
// worksheet. Two variants differ in every text, every choice and in the
// worksheet font, so that opening one after the other changes every box.
QByteArray WholeCase(int variant) {
  std::vector<CaseFileValue> r(static_cast<size_t>(CaseFileRecord::FieldCount));
  for (const CaseField& f : CaseFileRecord::Fields()) {
    CaseFileValue& v = r[size_t(f.position - 1)];
    const QString name = QLatin1String(f.control);
    switch (f.kind) {
      case CaseFieldKind::Text:
        if (f.position == 2 || f.position == 3) v = CaseFileValue::Text(QStringLiteral("3"));
        else if (f.position == 277)
          v = CaseFileValue::Text(variant ? QStringLiteral("Verdana") : QStringLiteral("Tahoma"));
        else if (f.position == 219) v = CaseFileValue::Text(QStringLiteral("Other factors, line one\nline two"));
        else if (f.window == CaseFieldWindow::Form9 && name == QLatin1String("Age"))
          v = CaseFileValue::Text(QString::number(3 + 4 * f.index + variant));
        else if (f.window == CaseFieldWindow::Form9 && f.position < 200)
          v = CaseFileValue::Text(name + QString::number(variant));
        else v = CaseFileValue::Text(QStringLiteral("$ %1").arg(1000 * (variant + 1) + f.position));
        break;
      case CaseFieldKind::Option:
        v = CaseFileValue::Boolean(name == QLatin1String("SplitOption") || name == QLatin1String("ClaimSingle") ||
                                   name == QLatin1String("ClaimChild") || name.endsWith(QLatin1String("EICOne")) ||
                                   name.endsWith(QLatin1String("StandardDeduction")));
        break;
      case CaseFieldKind::Check:
        v = CaseFileValue::Number(f.position % 2);
        break;
      case CaseFieldKind::Number:
        v = CaseFileValue::Number(f.position == 278 ? (variant ? 9 : 9.75) : 10);
        break;
      case CaseFieldKind::Choice:
        // The reserve and the sequencing as a new copy's settings have them
        // (another would be told at every open); a check box by its digit;
        // else an item of the group by its name: the first, or the last.
        if (name == QLatin1String("NeedLimit")) v = CaseFileValue::Text(QStringLiteral("$ 1,329"));
        else if (name == QLatin1String("AutoCalc DontAutoCalc")) v = CaseFileValue::Text(QStringLiteral("AutoCalc"));
        else if (!name.contains(QLatin1Char(' '))) v = CaseFileValue::Text(QString::number(variant));
        else v = CaseFileValue::Text(name.section(QLatin1Char(' '), variant ? -1 : 0, variant ? -1 : 0));
        break;
      case CaseFieldKind::Spare:
        v = CaseFileValue::Text(QString());
        break;
      case CaseFieldKind::Empty:
        break;
    }
  }
  return WriteCaseFile(r).bytes;
}

// The program started, both cases written and the first one opened; `ready`
// says whether all of it was done without a message.
struct Setup {
  QTemporaryDir dir;
  QString path, other, saved;
  Form1* express = nullptr;
  MessageWatch messages;
  bool ready = false;
  Setup() {
    Forms::Reset();
    // Started as the user starts the program, so that every open puts the
    // fresh start back before reading the file, as it does there.
    StartupPaintPauseMs = 0;
    SetExitHook([](int) {});
    const bool started = Main();
    Forms::Get<frmSplash>().Command3_Click();
    express = &Forms::Get<Form1>();
    path = dir.filePath(QStringLiteral("case.ZPK"));
    other = dir.filePath(QStringLiteral("other.ZPK"));
    saved = dir.filePath(QStringLiteral("saved.ZPK"));
    bool written = started;
    for (int variant : {0, 1}) {
      QFile f(variant ? other : path);
      const QByteArray bytes = WholeCase(variant);
      written = written && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // Loads every window of the case once.
    ready = written && express->OpenData(path);
  }
  ~Setup() {
    SetExitHook(nullptr);
    Forms::Reset();
  }
  // Whether the set-up was done; when not, the benchmark stops.
  bool Ready(benchmark::State& state) {
    return messages.Done(state, ready, "the cases were not written and opened");
  }
  // Opens the two cases by turns, so that every open replaces a different
  // case.
  bool OpenNext() { return express->OpenData((flip = !flip) ? other : path); }

 private:
  bool flip = false;
};

void BM_SaveCase(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.express->SaveData(s.saved), "the case was not saved")) break;
}
BENCHMARK(BM_SaveCase)->Unit(benchmark::kMillisecond);

// Every open replaces a different case.
void BM_OpenCase(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.OpenNext(), "the case was not opened")) break;
}
BENCHMARK(BM_OpenCase)->Unit(benchmark::kMillisecond);

// Saving the case on the screen, then opening the other one.
void BM_SaveAndOpenCase(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.express->SaveData(s.saved), "the case was not saved") ||
        !s.messages.Done(state, s.OpenNext(), "the case was not opened"))
      break;
}
BENCHMARK(BM_SaveAndOpenCase)->Unit(benchmark::kMillisecond);

// Fills the folder with as many other files as the argument says (cases of
// other clients, none of them kept copies); false, the benchmark stopped,
// when the cases could not be written and opened or the files made.
bool FillFolder(Setup& s, benchmark::State& state) {
  if (!s.Ready(state)) return false;
  const int others = int(state.range(0));
  for (int i = 0; i < others; ++i) {
    QFile f(s.dir.filePath(QStringLiteral("Client %1 v. Other.ZPK").arg(i, 5, 10, QLatin1Char('0'))));
    if (!f.open(QIODevice::WriteOnly)) {
      state.SkipWithError("the folder's files could not be made");
      return false;
    }
  }
  return true;
}

// Every open replaces a different case, in a folder that holds many other
// files: what the open costs beyond the case itself is its look at the
// folder for copies a stopped save kept.
void BM_OpenCaseInFolder(benchmark::State& state) {
  Setup s;
  if (!FillFolder(s, state)) return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.OpenNext(), "the case was not opened")) break;
}
BENCHMARK(BM_OpenCaseInFolder)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Every save replaces the case it saved before, in a folder that holds many
// other files: what the save costs beyond the case itself is its look at the
// folder for temporaries killed saves left.
void BM_SaveCaseInFolder(benchmark::State& state) {
  Setup s;
  if (!FillFolder(s, state)) return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.express->SaveData(s.saved), "the case was not saved")) break;
}
BENCHMARK(BM_SaveCaseInFolder)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Every save replaces the case it saved before, beside a record of the
// copies kept (made by an open that named a stopped save's copy, the copy
// since removed), in a folder that holds many other files: what the save
// costs beyond the one in a folder without a record is telling the record of
// itself, which must not grow with the folder.
void BM_SaveCaseBesideRecordInFolder(benchmark::State& state) {
  Setup s;
  if (!FillFolder(s, state) || !s.messages.Done(state, s.express->SaveData(s.saved), "the case was not saved"))
    return;
  const QByteArray sum = QCryptographicHash::hash(QFile::encodeName(QFileInfo(s.saved).fileName()),
                                                  QCryptographicHash::Sha1)
                             .toHex()
                             .left(16);
  const QString hidden = s.dir.filePath(QStringLiteral(".paxwold-copy-%1-c00000").arg(QString::fromLatin1(sum)));
  {
    QFile copy(hidden);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(WholeCase(1)) <= 0) {
      state.SkipWithError("the copy could not be made");
      return;
    }
  }
  KeptCopies kept;
  UnfinishedSaveNotice(s.saved, &kept);
  const QString record = s.dir.filePath(QStringLiteral(".paxwold-record-") + QString::fromLatin1(sum));
  if (kept.count != 1 || !QFile::remove(kept.newest) || !QFileInfo::exists(record)) {
    state.SkipWithError("no record of the copies kept was made");
    return;
  }
  for (auto _ : state)
    if (!s.messages.Done(state, s.express->SaveData(s.saved), "the case was not saved")) break;
  if (!QFileInfo::exists(record)) state.SkipWithError("the record went");
}
BENCHMARK(BM_SaveCaseBesideRecordInFolder)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Puts as many copies beside `file` as the benchmark's argument says, as
// stopped saves keep them, and names them at an open (as the user is told of
// them); false, the benchmark stopped, when they could not be made.
bool KeepCopiesBeside(const QString& file, benchmark::State& state) {
  const QByteArray sum =
      QCryptographicHash::hash(QFile::encodeName(QFileInfo(file).fileName()), QCryptographicHash::Sha1).toHex().left(16);
  const QDir dir = QFileInfo(file).dir();
  for (int i = 0; i < int(state.range(0)); ++i) {
    QFile copy(dir.filePath(QStringLiteral(".paxwold-copy-%1-c%2").arg(QString::fromLatin1(sum)).arg(i, 5, 10, QLatin1Char('0'))));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(WholeCase(i % 2) + QByteArray::number(i)) <= 0) {
      state.SkipWithError("the copies could not be made");
      return false;
    }
  }
  UnfinishedSaveNotice(file);
  return true;
}

// Every open replaces a different case, each case with as many copies kept
// beside it by stopped saves as the argument says, named at an earlier open
// and the case saved whole since (as an office's case that many saves were
// stopped of): what the open costs beyond the case itself is telling which
// of them holds the last whole save.
void BM_OpenCaseWithKeptCopies(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state)) return;
  for (const QString& file : {s.path, s.other}) {
    if (!KeepCopiesBeside(file, state)) return;
    QByteArray bytes;
    if (ReadRegularFileAt(file, 1 << 20, bytes) != DiskFileRead::Ok || !WriteFileAt(file, bytes).ok()) {
      state.SkipWithError("the case was not saved whole");
      return;
    }
  }
  for (auto _ : state)
    if (!s.messages.Done(state, s.OpenNext(), "the case was not opened")) break;
}
BENCHMARK(BM_OpenCaseWithKeptCopies)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Every save replaces the case it saved before, with as many copies kept
// beside it by stopped saves as the argument says, named at an earlier open:
// what the save costs beyond the case itself is telling the record of the
// kept copies that each is older than it.
void BM_SaveCaseWithKeptCopies(benchmark::State& state) {
  Setup s;
  if (!s.Ready(state) || !s.messages.Done(state, s.express->SaveData(s.saved), "the case was not saved") ||
      !KeepCopiesBeside(s.saved, state))
    return;
  for (auto _ : state)
    if (!s.messages.Done(state, s.express->SaveData(s.saved), "the case was not saved")) break;
}
BENCHMARK(BM_SaveCaseWithKeptCopies)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
