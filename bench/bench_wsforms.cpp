// The worksheet court form of a full case: the five pages drawn on the
// printing control, and the same written as a PDF file; and the form with a
// line 26 text long enough for 1 to 50 continuation pages, written as one
// paragraph or as short lines, whose cost must grow in step with the text;
// and the form with every text box full (250 to 32,767 characters) against
// an ordinary one.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "courtforms/WSFormCase.h"  // tests/courtforms

namespace {

// The whole form drawn: tools/bench-readme.sh counts its instructions call
// by call, so it is never inlined.
[[gnu::noinline]] void Draw(VSPrinter& vs, WSFormCase& c) {
  WSFormRun run(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
  vs.StartDoc();
  PrintWSCSSWorksheets(vs, run, 1, 6);
  vs.EndDoc();
}

void BM_WorksheetPagesDrawn(benchmark::State& state) {
  VSPrinter vs;
  for (auto _ : state) {
    WSFormCase c;
    c.OtherFactorLines(40);
    Draw(vs, c);
    benchmark::DoNotOptimize(vs.Doc().PageCount());
  }
}
BENCHMARK(BM_WorksheetPagesDrawn)->Unit(benchmark::kMillisecond);

void BM_WorksheetPagesAsPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("worksheets.pdf"));
  VSPrinter vs;
  for (auto _ : state) {
    WSFormCase c;
    c.OtherFactorLines(40);
    Draw(vs, c);
    if (!print::WritePdf(vs.Doc(), path)) state.SkipWithError("PDF not written");
  }
}
BENCHMARK(BM_WorksheetPagesAsPdf)->Unit(benchmark::kMillisecond);

// A line 26 text of about `chars` characters: one paragraph, or lines of
// about eighty characters each.
QString OtherFactorsText(qsizetype chars, bool oneParagraph) {
  static const char* const words[] = {"the", "father", "pays", "private", "school", "tuition,", "and",
                                      "mother", "covers", "summer", "camp", "of", "$1,250.00", "each"};
  QString t;
  t.reserve(chars + 16);
  qsizetype lineStart = 0;
  for (int i = 0; t.size() < chars; ++i) {
    t += QLatin1String(words[i % std::size(words)]);
    if (!oneParagraph && t.size() - lineStart > 80) {
      t += QLatin1Char('\n');
      lineStart = t.size();
    } else {
      t += QLatin1Char(' ');
    }
  }
  return t;
}

// Characters a continuation page holds, found once from a sample.
qsizetype CharsPerContinuationPage() {
  static const qsizetype perPage = [] {
    WSFormCase c;
    c.src.otherFactors = OtherFactorsText(200000, true);
    WSFormRun run(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
    return 200000 / std::max(1, WSFormPageCount(run) - 5);
  }();
  return perPage;
}

void BM_WorksheetContinuationPages(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const bool oneParagraph = state.range(1) != 0;
  WSFormCase c;
  c.src.otherFactors = OtherFactorsText(pages * CharsPerContinuationPage(), oneParagraph);
  VSPrinter vs;
  for (auto _ : state) {
    Draw(vs, c);
    benchmark::DoNotOptimize(vs.Doc().PageCount());
  }
  state.counters["pages"] = vs.Doc().PageCount();
  state.counters["chars"] = static_cast<double>(c.src.otherFactors.size());
}
BENCHMARK(BM_WorksheetContinuationPages)
    ->ArgNames({"pages", "oneParagraph"})
    ->ArgsProduct({{1, 5, 20, 50}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Every text box of the form holding a text of `chars` characters (a
// description, a name, the county and case number), as a case file may hold
// them (up to 32,767 a box); amounts as in the ordinary case.
void FillEveryBox(WSFormCase& c, qsizetype chars) {
  const QString sentence = QStringLiteral(
      "Orthodontic treatment, tutoring, private school tuition and summer camp fees as agreed by both "
      "parents in the parenting plan of 2019, to be shared in proportion to their incomes. ");
  const QString longText = sentence.repeated(chars / sentence.size() + 1).left(chars);
  for (auto& [key, text] : c.src.texts) {
    bool letters = false;
    for (const QChar ch : text) letters = letters || ch.isLetter();
    if (letters) text = longText;
  }
}

// The whole worksheet court form (its attachment pages among them) with
// every text box full, against the ordinary case (0): the attachment's pages
// must grow with its texts alone, and fitting a long text into its cell must
// not cost many times a short one.
void BM_WorksheetEveryBoxFull(benchmark::State& state) {
  const qsizetype chars = state.range(0);
  VSPrinter vs;
  for (auto _ : state) {
    WSFormCase c;
    if (chars > 0) FillEveryBox(c, chars);
    Draw(vs, c);
    benchmark::DoNotOptimize(vs.Doc().PageCount());
  }
  state.counters["pages"] = vs.Doc().PageCount();
}
BENCHMARK(BM_WorksheetEveryBoxFull)
    ->ArgName("chars")
    ->Arg(0)
    ->Arg(250)
    ->Arg(2000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

}  // namespace
