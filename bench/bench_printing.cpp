// A worksheet-sized document of five pages with 2,000 text runs, lines and
// boxes: drawn on the printing control, and drawn then written as a PDF file.
// Rich-text documents of 25 KB to 10 MB and plain paragraphs of 25 KB to
// 1 MB written as one long paragraph or as paragraphs: the cost, in time and
// in memory, must grow in step with the text, and a long paragraph cost no
// more than paragraphs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <QTextDocument>

#include "printing/PrintDocument.h"
#include "printing/RtfReader.h"
#include "printing/VSPrinter.h"

namespace {

void drawWorksheetSized(VSPrinter& vs) {
  vs.StartDoc();
  vs.FontName = QStringLiteral("Arial");
  for (int page = 0; page < 5; ++page) {
    if (page > 0) vs.NewPage();
    vs.FontSize = 9;
    for (int row = 0; row < 100; ++row) {
      const double y = 1000 + row * 135;
      vs.CurrentY = y;
      vs.CurrentX = 800;
      vs.PrintText(QStringLiteral("%1. Line %2 of the worksheet").arg(row + 1).arg(page + 1));
      vs.CurrentX = 7000;
      vs.PrintText(QStringLiteral("$ %1").arg(1000 + row * 37));
      vs.CurrentX = 8800;
      vs.PrintText(QStringLiteral("$ %1").arg(2000 + row * 41));
      vs.CurrentX = 10600;
      vs.PrintText(QStringLiteral("$ %1").arg(3000 + row * 13));
      vs.DrawLine(700, y + 130, 11500, y + 130);
    }
    vs.DrawRectangle(700, 900, 11500, 14600);
  }
  vs.EndDoc();
}

void BM_DrawWorksheetSizedDocument(benchmark::State& state) {
  VSPrinter vs;
  for (auto _ : state) {
    drawWorksheetSized(vs);
    benchmark::DoNotOptimize(vs.Doc().PageCount());
  }
}
BENCHMARK(BM_DrawWorksheetSizedDocument)->Unit(benchmark::kMillisecond);

void BM_WorksheetSizedDocumentToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ws.pdf"));
  VSPrinter vs;
  for (auto _ : state) {
    drawWorksheetSized(vs);
    QString error;
    if (!print::WritePdf(vs.Doc(), path, &error)) state.SkipWithError("the PDF file was not written");
  }
}
BENCHMARK(BM_WorksheetSizedDocumentToPdf)->Unit(benchmark::kMillisecond);

// A rich-text document of about `bytes` bytes of text in Times New Roman.
// Layouts: 0 paragraphs of about 600 characters with a bold run every
// fortieth word, 1 the same as one paragraph, 2 one paragraph of one run.
QString RichText(qsizetype bytes, int layout) {
  const bool oneParagraph = layout != 0;
  static const char* const words[] = {"The", "court", "shall", "determine", "the", "basic", "support",
                                       "obligation", "from", "the", "combined", "monthly", "net", "income"};
  QString t = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 ");
  t.reserve(bytes + bytes / 8 + 64);
  qsizetype paraStart = t.size();
  for (int i = 0; t.size() < bytes; ++i) {
    if (layout != 2 && i % 40 == 0) t += QStringLiteral("{\\b Section %1.} ").arg(i / 40);
    t += QLatin1String(words[i % std::size(words)]);
    t += QLatin1Char(' ');
    if (!oneParagraph && t.size() - paraStart > 600) {
      t += QStringLiteral("\\par ");
      paraStart = t.size();
    }
  }
  t += QStringLiteral("\\par}");
  return t;
}

void BM_RichTextBuilt(benchmark::State& state) {
  const print::RtfDocument rtf = print::ReadRtf(RichText(state.range(0) * 1024, static_cast<int>(state.range(1))).toLatin1());
  for (auto _ : state) {
    QTextDocument td;
    print::BuildTextDocument(rtf, td);
    benchmark::DoNotOptimize(td.characterCount());
  }
}
BENCHMARK(BM_RichTextBuilt)
    ->ArgNames({"KB", "layout"})
    ->ArgsProduct({{25, 100, 200, 1024}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Read, built, laid out and cut into pages: the rich-text preview's work.
// peakMiB is the process's peak resident memory so far: the peak of one case
// when it runs alone (tools/bench-richtext.sh runs each in its own process).
void BM_RichTextPaged(benchmark::State& state) {
  const QString rtf = RichText(state.range(0) * 1024, static_cast<int>(state.range(1)));
  VSPrinter vs;
  for (auto _ : state) {
    vs.StartDoc();
    vs.RtfText(rtf);
    vs.EndDoc();
    benchmark::DoNotOptimize(vs.Doc().PageCount());
  }
  state.counters["pages"] = vs.Doc().PageCount();
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peakMiB"] = u.ru_maxrss / 1024.0;
}
BENCHMARK(BM_RichTextPaged)
    ->ArgNames({"KB", "layout"})
    ->ArgsProduct({{25, 100, 200, 400, 1024, 2048, 4096, 10240}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// A plain paragraph broken at the margins and the page foot.
void BM_ParagraphTextPaged(benchmark::State& state) {
  QString text;
  const qsizetype bytes = state.range(0) * 1024;
  text.reserve(bytes + 32);
  for (int i = 0; text.size() < bytes; ++i) {
    text += QStringLiteral("support%1").arg(i % 89);
    text += QLatin1Char(!state.range(1) && i % 80 == 79 ? '\n' : ' ');
  }
  VSPrinter vs;
  vs.FontName = QStringLiteral("Arial");
  vs.FontSize = 10;
  for (auto _ : state) {
    vs.StartDoc();
    vs.ParagraphText(text);
    vs.EndDoc();
    benchmark::DoNotOptimize(vs.Doc().PageCount());
  }
  state.counters["pages"] = vs.Doc().PageCount();
}
BENCHMARK(BM_ParagraphTextPaged)
    ->ArgNames({"KB", "oneParagraph"})
    ->ArgsProduct({{25, 100, 200, 1024}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
