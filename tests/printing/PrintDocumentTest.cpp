/*
 * These tests drive a VSPrinter or a DirectPrinter as a calling form would, then check the outcome
 * at three depths: the recorded document, the text of a PDF written from it, and the pixels of a
 * rendered page. Drawing goes between StartDoc and EndDoc, while overlays, searches and output
 * work on the finished document. Page positions are in twips, 1440 to the inch, so the bounds
 * 12240 by 15840 are a sheet of 8.5 by 11 inches. DirectPrinter takes millimetres instead, and its
 * pages reach the test through a sink.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DocumentFixture.h"
#include "printing/DirectPrinter.h"
#include "printing/VSPrinter.h"

namespace {

// The "-" sends the text to standard output instead of a file. A tool that does not start or
// finish within 20 seconds gives an empty string, so a caller should also check for text it
// expects, not only for text that must be absent.
QString pdfToText(const QString& path, const QStringList& options = {}) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
  if (!p.waitForFinished(20000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test gets a fresh fixture and so a fresh VSPrinter; the font is set here because the widths
// and line heights compared below depend on it.
class PrintDocumentTest : public DocumentFixture {
 protected:
  VSPrinter vs;
  void SetUp() override {
    vs.FontName = QStringLiteral("Tahoma");
    vs.FontSize = 10;
  }
};

TEST_F(PrintDocumentTest, PrintTextPlacesRunsAndAdvancesTheLine) {
  vs.StartDoc();
  vs.CurrentX = 1000;
  vs.CurrentY = 2000;
  vs.PrintText(QStringLiteral("Income"));
  // Measured with the font the run was printed in, so the width must equal the distance CurrentX
  // moved. PrintText leaves CurrentY alone, which is how the next run joins the same line.
  const double w = vs.TextWidth(QStringLiteral("Income"));
  EXPECT_GT(w, 400);
  EXPECT_DOUBLE_EQ(vs.CurrentX, 1000 + w);
  EXPECT_DOUBLE_EQ(vs.CurrentY, 2000);
  vs.PrintText(QStringLiteral(" Tax"));
  vs.EndDoc();
  const auto runs = vs.Doc().Texts(1);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]->text, "Income");
  EXPECT_DOUBLE_EQ(runs[1]->x, 1000 + w);
  EXPECT_EQ(runs[0]->font.size, 10);
}

TEST_F(PrintDocumentTest, MeasuringIsTheSameWhateverTheScreen) {
  // Twenty twips a point: a 10-point line is about 240 twips whatever the DPI.
  const double h = vs.TextHeight(QStringLiteral("N"));
  // The 10 points alone make 200 twips; the face's line spacing adds the rest. A line end in the
  // text counts as a second full line.
  EXPECT_GT(h, 200);
  EXPECT_LT(h, 300);
  EXPECT_DOUBLE_EQ(vs.TextHeight(QStringLiteral("a\nb")), 2 * h);
}

TEST_F(PrintDocumentTest, ParagraphWrapsAtTheRightMarginAndBreaksPages) {
  vs.MarginLeft = 1000;
  vs.MarginRight = 1000;
  vs.MarginTop = 720;
  vs.MarginBottom = 720;
  vs.StartDoc();
  QString words;
  for (int i = 0; i < 40; ++i) words += QStringLiteral("support ");
  vs.ParagraphText(words.trimmed());
  const auto runs = vs.Doc().Texts(1);
  ASSERT_GE(runs.size(), 2u);
  for (const auto* r : runs) {
    // Margins of 1000 on each side leave 10240 twips for text. The 0.01 absorbs rounding in the
    // sum of position and width.
    EXPECT_LE(r->x + r->width, 12240 - 1000 + 0.01);
    EXPECT_FALSE(r->text.endsWith(' '));
  }
  EXPECT_DOUBLE_EQ(runs[1]->x, 1000);
  EXPECT_DOUBLE_EQ(runs[1]->y - runs[0]->y, vs.TextHeight("N"));
  EXPECT_DOUBLE_EQ(vs.CurrentX, 1000);

  // An empty paragraph is an empty line.
  const double y = vs.CurrentY;
  vs.ParagraphText(QString());
  EXPECT_DOUBLE_EQ(vs.CurrentY, y + vs.TextHeight("N"));

  // The margins leave 14400 twips of height, which holds 48 to 72 lines at 300 to 200 twips each.
  // Eighty lines after the earlier paragraphs therefore overflow one page but fit on two.
  for (int i = 0; i < 80; ++i) vs.ParagraphText(QStringLiteral("Line %1").arg(i));
  vs.EndDoc();
  ASSERT_EQ(vs.Doc().PageCount(), 2);
  const auto second = vs.Doc().Texts(2);
  ASSERT_FALSE(second.empty());
  EXPECT_DOUBLE_EQ(second.front()->y, 720);
  for (const auto* r : vs.Doc().Texts(1)) EXPECT_LE(r->y + r->height, 15840 - 720 + 0.5);
}

TEST_F(PrintDocumentTest, AParagraphOfAnyLengthIsBrokenIntoLinesAndKeptWhole) {
  // 400,000 characters without a line end: wider than the toolkit can
  // measure at once, so each line must be measured on its own.
  vs.MarginLeft = vs.MarginRight = 1000;
  vs.MarginTop = vs.MarginBottom = 720;
  vs.StartDoc();
  QString text;
  // The changing number makes neighbouring words differ, so a lost or swapped line shows up when
  // the lines are joined again. The last blank is cut off because no line would show it.
  for (int i = 0; text.size() < 400000; ++i) text += QStringLiteral("support%1 ").arg(i % 89);
  text.chop(1);
  vs.ParagraphText(text);
  vs.EndDoc();
  QStringList lines;
  // Runs outside the margins are counted and checked once, so a layout error gives one failure
  // instead of thousands.
  int outside = 0;
  for (int p = 1; p <= vs.Doc().PageCount(); ++p)
    for (const print::TextRun* r : vs.Doc().Texts(p)) {
      lines << r->text;
      if (r->x < 1000 || r->x + r->width > 12240 - 1000 + 0.01 || r->y + r->height > 15840 - 720 + 0.5) ++outside;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(vs.Doc().PageCount(), 50);
  // Lines break after a blank, which the line does not show.
  EXPECT_TRUE(lines.join(QLatin1Char(' ')) == text) << lines.size() << " lines";
}

TEST_F(PrintDocumentTest, ParagraphContinuesAnOpenLine) {
  vs.MarginLeft = 700;
  vs.StartDoc();
  vs.PrintText(QStringLiteral("Label: "));
  // Taken while the line is still open: the paragraph must start here and not at the left margin,
  // and only afterwards return CurrentX to 700.
  const double x = vs.CurrentX;
  vs.ParagraphText(QStringLiteral("$ 1,200"));
  const auto runs = vs.Doc().Texts(1);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_DOUBLE_EQ(runs[1]->x, x);
  EXPECT_DOUBLE_EQ(runs[1]->y, runs[0]->y);
  EXPECT_DOUBLE_EQ(vs.CurrentX, 700);
}

TEST_F(PrintDocumentTest, FindGoesOnBelowTheLastMatchAndAcrossPages) {
  vs.StartDoc();
  vs.CurrentX = 500;
  vs.CurrentY = 1000;
  vs.PrintText(QStringLiteral("Net Income"));
  vs.CurrentY = 3000;
  vs.PrintText(QStringLiteral("Gross Income"));
  vs.NewPage();
  vs.CurrentY = 2000;
  vs.PrintText(QStringLiteral("income again"));
  vs.EndDoc();

  double pos = 0;
  // FindText returns the page of the match, or 0 for none, and moves pos to the bottom of the
  // match so that the same call repeated goes on below it. FoundLeft is past 500 because "Income"
  // follows "Net " in its run.
  EXPECT_EQ(vs.FindText(QStringLiteral("Income"), 1, pos), 1);
  EXPECT_DOUBLE_EQ(vs.FoundTop, 1000);
  EXPECT_GT(vs.FoundLeft, 500);
  EXPECT_DOUBLE_EQ(pos, vs.FoundBottom);
  EXPECT_EQ(vs.FindText(QStringLiteral("Income"), 1, pos), 1);
  EXPECT_DOUBLE_EQ(vs.FoundTop, 3000);
  // The match on page 2 lies at 2000, above the pos left by the match at 3000: pos limits only the
  // page the search starts on. It also shows that case is ignored.
  EXPECT_EQ(vs.FindText(QStringLiteral("Income"), 1, pos), 2);
  EXPECT_EQ(vs.FindText(QStringLiteral("Income"), 2, pos), 0);
  // A page beyond the document starts over from page 1.
  pos = 0;
  EXPECT_EQ(vs.FindText(QStringLiteral("Gross"), 9, pos), 1);
}

TEST_F(PrintDocumentTest, OverlayIsReplacedAndMissingPagesTakeNothing) {
  vs.StartDoc();
  vs.PrintText(QStringLiteral("x"));
  vs.EndDoc();
  vs.StartOverlay(1);
  vs.DrawRectangle(0, 0, 100, 100);
  vs.EndOverlay();
  EXPECT_EQ(vs.Doc().pages[0].overlay.size(), 1u);
  // Starting an overlay drops the page's previous one, so an empty start and end clears it.
  vs.StartOverlay(1);
  vs.EndOverlay();
  EXPECT_TRUE(vs.Doc().pages[0].overlay.empty());
  // Page 7 does not exist, so the rectangle must vanish and not land among the items of page 1,
  // which still holds only its text run.
  vs.StartOverlay(7);
  vs.DrawRectangle(0, 0, 100, 100);
  vs.EndOverlay();
  EXPECT_EQ(vs.Doc().pages[0].items.size(), 1u);
}

TEST_F(PrintDocumentTest, PdfHoldsTheTextOfEveryPage) {
  vs.StartDoc();
  vs.CurrentX = 1440;
  vs.CurrentY = 1440;
  vs.PrintText(QStringLiteral("Worksheet page one"));
  vs.PenWidth = 15;
  vs.DrawLine(1440, 1800, 10800, 1800);
  vs.NewPage();
  vs.PrintText(QStringLiteral("Signature page"));
  vs.EndDoc();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("doc.pdf"));
  QString err;
  ASSERT_TRUE(print::WritePdf(vs.Doc(), path, &err)) << err.toStdString();
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("Worksheet page one")));
  EXPECT_TRUE(text.contains(QStringLiteral("Signature page")));
  // pdftotext ends each page with a form feed, so two of them mean two pages.
  EXPECT_EQ(text.count(QLatin1Char('\f')), 2);
  EXPECT_FALSE(print::WritePdf(vs.Doc(), dir.filePath(QStringLiteral("no/such/folder/x.pdf")), &err));
}

TEST_F(PrintDocumentTest, DirectPrinterFlowsInMillimetresAndReachesTheSink) {
  DirectPrinter& p = SysPrinter();
  print::Document got;
  // The sink copies the document so that it can be examined after EndDoc. It refers to a local
  // variable and SysPrinter hands out a reference, so the sink is removed again further down.
  SetDirectPrintSink([&](const print::Document& d, QString*) {
    got = d;
    return true;
  });
  p.FontName = QStringLiteral("Tahoma");
  p.FontSize = 8;
  p.CurrentX = 15;
  p.CurrentY = 15;
  // False keeps the line open, leaving CurrentX at the end of the text. The next Print ends the
  // line, which sets CurrentX to 0 and moves CurrentY down one line height.
  p.Print(QStringLiteral("Case Name:  "), false);
  const double x = p.CurrentX;
  EXPECT_GT(x, 15);
  p.Print(QStringLiteral("Smith"));
  EXPECT_DOUBLE_EQ(p.CurrentX, 0);
  EXPECT_NEAR(p.CurrentY, 15 + p.TextHeight("N"), 1e-9);
  p.NewPage();
  p.Print(QStringLiteral("Page two"));
  ASSERT_TRUE(p.EndDoc());
  ASSERT_EQ(got.PageCount(), 2);
  EXPECT_NEAR(got.Texts(1)[1]->x, x * print::kTwipsPerMm, 1e-6);
  EXPECT_EQ(got.Texts(2)[0]->text, "Page two");
  SetDirectPrintSink(nullptr);
  p.Print(QStringLiteral("x"));
  EXPECT_FALSE(p.EndDoc());
  EXPECT_FALSE(p.LastError.isEmpty());
}

TEST_F(PrintDocumentTest, PdfTextReadsAsTypedInEveryPrintFace) {
  // "fi", "ffi" and "fl" are ligatures in several of these faces; the PDF's
  // text must give back the letters typed, as searching and copying need.
  const QString typed = QStringLiteral("Griffin Fielding of Wolfe Flats, financial affidavit");
  struct Face {
    const char* name;
    bool bold;
  };
  const Face faces[] = {{"Tahoma", false}, {"Tahoma", true}, {"Arial", false}, {"Arial", true},
                        {"Times New Roman", false}, {"Times New Roman", true}, {"DejaVu Sans", false}};
  vs.StartDoc();
  vs.CurrentY = 1440;
  for (const Face& f : faces) {
    vs.FontName = QString::fromLatin1(f.name);
    vs.FontBold = f.bold;
    vs.CurrentX = 1440;
    vs.PrintText(typed);
    // PrintText does not move down by itself; 400 twips clear a 10-point line of about 240.
    vs.CurrentY += 400;
  }
  // Rich text is laid out by the text document, then drawn run by run.
  vs.FontBold = false;
  vs.CurrentX = 1440;
  vs.RtfText(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Tahoma;}}\\f0\\fs20 ") + typed + QStringLiteral("\\par}"));
  vs.EndDoc();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("faces.pdf"));
  ASSERT_TRUE(print::WritePdf(vs.Doc(), path));
  const QString text = pdfToText(path);
  // Seven faces and the rich text line make eight copies. The range checked next, U+FB00 to
  // U+FB06, holds the Latin ligature characters.
  EXPECT_EQ(text.count(typed), static_cast<int>(std::size(faces)) + 1) << text.toStdString();
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{FB00}-\\x{FB06}]"))));
}

TEST_F(PrintDocumentTest, BoldTahomaInksATrueBoldInTheWidthItWasLaidOutWith) {
  // Two lines of the same text, regular and bold, drawn at 4 twips a pixel.
  const QString text = QStringLiteral("County  Case No.  Child/ren and Age/s:");
  vs.FontSize = 12;
  vs.StartDoc();
  vs.CurrentX = 400;
  vs.CurrentY = 400;
  vs.PrintText(text);
  // TextWidth uses the font set at the moment of the call, so the regular width must be taken
  // before FontBold changes.
  const double regularWidth = vs.TextWidth(text);
  vs.FontBold = true;
  const double boldWidth = vs.TextWidth(text);
  vs.CurrentX = 400;
  vs.CurrentY = 1000;
  vs.PrintText(text);
  vs.EndDoc();
  // Tahoma Bold's own widths lay the line out, wider than the regular's.
  EXPECT_GT(boldWidth, regularWidth * 1.08);

  // At 4 twips a pixel this covers 12000 by 1600 twips, enough for both lines without drawing the
  // whole sheet.
  QImage page(3000, 400, QImage::Format_Grayscale8);
  page.fill(Qt::white);
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter p(&page);
    p.scale(0.25, 0.25);
    print::RenderPage(p, vs.Doc(), 1);
  }
  // Ink (darkness) of each line and the right end of its ink, in twips.
  struct Line {
    double ink = 0;
    int right = -1;
  };
  // Sums the darkness of the pixels in a band of rows; near-white ones, 250 and up, are left out
  // so that they neither add ink nor extend the right end.
  const auto measure = [&](int fromRow, int toRow) {
    Line l;
    for (int y = fromRow; y < toRow; ++y) {
      const uchar* row = page.constScanLine(y);
      for (int x = 0; x < page.width(); ++x)
        if (row[x] < 250) {
          l.ink += 255 - row[x];
          l.right = std::max(l.right, x);
        }
    }
    return l;
  };
  const Line regular = measure(100, 200);  // twips 400 to 800
  const Line bold = measure(250, 350);     // twips 1000 to 1400
  ASSERT_GT(regular.ink, 0);
  // A bold face puts far more ink on the page than the same letters in the
  // regular face; spacing regular letters wider puts the same ink.
  EXPECT_GT(bold.ink, regular.ink * 1.4) << bold.ink / regular.ink;
  // The bold run stays in the extent it was laid out with.
  EXPECT_NEAR(bold.right * 4.0, 400 + boldWidth, 60);
}

TEST_F(PrintDocumentTest, ADocumentDrawnFromThePrintableAreaKeepsTheStandardMarginInAPdf) {
  QTemporaryDir dir;
  QPointF at[2];
  for (const auto origin : {print::Origin::Sheet, print::Origin::PrintableArea}) {
    print::Document doc;
    doc.origin = origin;
    doc.pages.emplace_back();
    CanvasFont f;
    f.name = QStringLiteral("Tahoma");
    f.size = 10;
    doc.pages[0].items.push_back(print::TextRun{0, 720, QStringLiteral("Corner"), f, 0xff000000,
                                                print::TextWidthTwips(f, QStringLiteral("Corner")),
                                                print::LineHeightTwips(f)});
    const QString path = dir.filePath(QStringLiteral("corner.pdf"));
    ASSERT_TRUE(print::WritePdf(doc, path));
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Corner<"))
            .match(pdfToText(path, {QStringLiteral("-bbox")}));
    ASSERT_TRUE(m.hasMatch());
    // The comparison serves as the index: 0 for the sheet origin, 1 for the printable area.
    at[origin == print::Origin::PrintableArea] = QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
  }
  // A quarter inch is 18 points, across and down.
  EXPECT_NEAR(at[0].x(), 0, 0.5);
  EXPECT_NEAR(at[1].x(), 18, 0.5);
  // Only the difference is checked down the page, because yMin also depends on the height of the
  // face; across, the run starts at 0 and can be checked directly.
  EXPECT_NEAR(at[1].y() - at[0].y(), 18, 0.5);
}

}  // namespace
