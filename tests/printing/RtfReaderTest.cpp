// The rich-text reader and the control's RtfText: what is read from a
// document, what is skipped, and how the text is paginated.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "printing/RtfReader.h"
#include "printing/VSPrinter.h"

namespace {

class RtfReaderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "test_rtf";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  }
  static QString textOf(const print::RtfParagraph& p) {
    QString t;
    for (const auto& r : p.runs) t += r.text;
    return t;
  }
};

TEST_F(RtfReaderTest, ReadsFormattingAndSkipsWhatItDoesNotShow) {
  const print::RtfDocument d = print::ReadRtf(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
      "{\\colortbl;\\red255\\green0\\blue0;}{\\*\\generator Writer;}{\\info{\\title Secret}}"
      "\\pard\\qc\\f1\\fs28 Title \\b bold\\b0  \\i it\\i0  \\ul under\\ulnone\\par"
      "\\pard\\li720 caf\\'e9 \\u8364?x\\cf1 red\\cf0\\tab end{\\pict 0102ff}\\par"
      "\\page Next\\par}");
  ASSERT_TRUE(d.rich);
  ASSERT_EQ(d.paragraphs.size(), 3u);
  const print::RtfParagraph& p0 = d.paragraphs[0];
  EXPECT_EQ(textOf(p0), QStringLiteral("Title bold it under"));
  EXPECT_EQ(p0.align, 1);
  EXPECT_EQ(p0.runs[0].fontName, QStringLiteral("Arial"));
  EXPECT_DOUBLE_EQ(p0.runs[0].points, 14);
  EXPECT_TRUE(p0.runs[1].bold);
  EXPECT_TRUE(p0.runs[3].italic);
  EXPECT_TRUE(p0.runs[5].underline);
  const print::RtfParagraph& p1 = d.paragraphs[1];
  EXPECT_EQ(textOf(p1), QString::fromUtf8("café €xred\tend"));
  EXPECT_DOUBLE_EQ(p1.leftIndent, 720);
  bool red = false;
  for (const auto& r : p1.runs) red = red || (r.text == QStringLiteral("red") && r.color == qRgb(255, 0, 0));
  EXPECT_TRUE(red);
  EXPECT_TRUE(d.paragraphs[2].pageBreakBefore);
  EXPECT_FALSE(p1.pageBreakBefore);
}

TEST_F(RtfReaderTest, ATableRowIsOneParagraphWithItsCellsAtTabStops) {
  const print::RtfDocument d = print::ReadRtf(
      "{\\rtf1\\trowd\\cellx2000\\cellx5000\\cellx8000\\intbl Age\\cell Income\\cell Share\\cell\\row}");
  ASSERT_EQ(d.paragraphs.size(), 1u);
  EXPECT_EQ(textOf(d.paragraphs[0]), QStringLiteral("Age\tIncome\tShare "));
  ASSERT_EQ(d.paragraphs[0].tabs.size(), 2u);
  EXPECT_DOUBLE_EQ(d.paragraphs[0].tabs[0], 2108);
}

TEST_F(RtfReaderTest, DamagedOrPlainInputNeverFails) {
  for (const QByteArray& in :
       {QByteArray("{\\rtf1 unclosed {\\b group"), QByteArray("{\\rtf1 }}}} extra braces"),
        QByteArray("{\\rtf1 \\u-99999999999999? \\'zz \\fs999999999999 x\\"), QByteArray(5000, '{'),
        QByteArray("plain text\r\nsecond line")}) {
    const print::RtfDocument d = print::ReadRtf(in);
    EXPECT_LE(d.TextLength(), static_cast<size_t>(in.size()) * 2);
  }
  const print::RtfDocument plain = print::ReadRtf("plain text\r\nsecond line");
  EXPECT_FALSE(plain.rich);
  ASSERT_EQ(plain.paragraphs.size(), 2u);
  EXPECT_EQ(textOf(plain.paragraphs[1]), QStringLiteral("second line"));
}

TEST_F(RtfReaderTest, RtfTextWrapsBetweenTheMarginsAndContinuesOnNewPages) {
  VSPrinter vs;
  vs.StartDoc();
  vs.MarginLeft = vs.MarginRight = vs.MarginTop = vs.MarginBottom = 720;
  vs.CurrentX = 720;
  vs.CurrentY = 720;
  QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  for (int i = 0; i < 120; ++i) rtf += "Paragraph number " + QByteArray::number(i) + " of the schedule with words enough to wrap across the line end of the page.\\par ";
  rtf += "\\page Last page\\par}";
  vs.RtfText(QString::fromLatin1(rtf));
  vs.EndDoc();
  const print::Document& doc = vs.Doc();
  ASSERT_GE(doc.PageCount(), 3);
  for (int p = 1; p <= doc.PageCount(); ++p)
    for (const print::TextRun* t : doc.Texts(p)) {
      EXPECT_GE(t->x, 720 - 0.5);
      EXPECT_LE(t->x + t->width, print::kPageWidth - 720 + 1);
      EXPECT_GE(t->y, 720 - 0.5);
      EXPECT_LE(t->y + t->height, print::kPageHeight - 720 + 0.5);
    }
  int lastPage = 0;
  ASSERT_NE(doc.FindRun(QStringLiteral("Last page"), &lastPage), nullptr);
  EXPECT_EQ(lastPage, doc.PageCount());
  EXPECT_EQ(doc.Texts(lastPage).size(), 1u);  // alone after its page break
  EXPECT_EQ(vs.CurrentX, 720);
}

TEST_F(RtfReaderTest, AOneParagraphDocumentKeepsEveryRunInOrderAcrossLinesAndPages) {
  // One paragraph of many pages whose runs change font every few words, so
  // runs start and end inside lines and reach across line ends.
  VSPrinter vs;
  vs.StartDoc();
  vs.MarginLeft = vs.MarginRight = vs.MarginTop = vs.MarginBottom = 720;
  vs.CurrentY = 720;
  QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 ";
  QStringList words;
  for (int i = 0; i < 6000; ++i) {
    const QByteArray w = (i % 7 == 3 ? "bold" : "word") + QByteArray::number(i);
    words << QString::fromLatin1(w);
    rtf += i % 7 == 3 ? "{\\b " + w + "} " : w + " ";
  }
  rtf += "\\par}";
  vs.RtfText(QString::fromLatin1(rtf));
  vs.EndDoc();
  ASSERT_GE(vs.Doc().PageCount(), 5);
  QStringList printed;
  int wrongFace = 0;
  for (int p = 1; p <= vs.Doc().PageCount(); ++p)
    for (const print::TextRun* t : vs.Doc().Texts(p))
      for (const QString& w : t->text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        printed << w;
        if (t->font.bold != w.startsWith(QLatin1String("bold"))) ++wrongFace;
      }
  EXPECT_TRUE(printed == words) << printed.size() << " of " << words.size() << " words";
  EXPECT_EQ(wrongFace, 0);
}

// A justified paragraph fills every line but its last from margin to
// margin, with bold runs inside the lines: each word stands where the layout
// put it, so no line ends short of the right margin and no word overlaps the
// next. The last line keeps its natural spacing.
TEST_F(RtfReaderTest, AJustifiedParagraphReachesTheRightMarginOnEveryLineButTheLast) {
  VSPrinter vs;
  vs.StartDoc();
  vs.MarginLeft = vs.MarginRight = vs.MarginTop = vs.MarginBottom = 720;
  vs.CurrentY = 720;
  QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\\qj ";
  for (int i = 0; i < 300; ++i) rtf += i % 9 == 4 ? "{\\b Line " + QByteArray::number(i) + ".} " : "support ";
  rtf += "end\\par}";
  vs.RtfText(QString::fromLatin1(rtf));
  vs.EndDoc();
  const print::Document& doc = vs.Doc();
  ASSERT_EQ(doc.PageCount(), 1);
  std::map<double, std::vector<const print::TextRun*>> lines;
  for (const print::TextRun* t : doc.Texts(1)) lines[t->y].push_back(t);
  ASSERT_GE(lines.size(), 5u);
  const double right = print::kPageWidth - 720;
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    std::vector<const print::TextRun*>& runs = it->second;
    std::sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->x < b->x; });
    for (size_t k = 1; k < runs.size(); ++k)
      EXPECT_GT(runs[k]->x, runs[k - 1]->x + runs[k - 1]->width) << it->first << " [" << runs[k - 1]->text.toStdString() << "][" << runs[k]->text.toStdString() << "]";
    const double end = runs.back()->x + runs.back()->width;
    if (std::next(it) != lines.end()) EXPECT_NEAR(end, right, 15) << it->first;
    else EXPECT_LT(end, right - 1000);
  }
}


// A paragraph far longer than a block the toolkit lays out in linear time is
// laid out as several blocks cut at its own line ends: every line, run and
// page break stays where the one-block layout put it, left, centred, right or
// justified, with line breaks, a first-line indent and spacing around it.
TEST_F(RtfReaderTest, ALongParagraphLaidOutInPiecesKeepsEveryLineAndPageBreak) {
  struct Case {
    const char* name;
    QByteArray paragraph;
  };
  const Case cases[] = {{"left", "\\fi720\\sb240\\sa480 "}, {"justified", "\\qj\\fi-360\\li720\\sa240 "},
                        {"centred", "\\qc\\ri1440 "}, {"right", "\\qr "}};
  struct Restore {
    int saved = print::LongParagraphChars;
    ~Restore() { print::LongParagraphChars = saved; }
  } restore;
  for (const Case& c : cases) {
    QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}\\f0\\fs24 Before.\\par\\pard" + c.paragraph;
    for (int i = 0; i < 5000; ++i) {
      rtf += i % 11 == 3 ? "{\\b\\f1 Bold" + QByteArray::number(i) + "} " : "word" + QByteArray::number(i % 97) + " ";
      if (i % 1700 == 1699) rtf += "\\line ";
      if (i % 2300 == 2299) rtf += "Supercalifragilisticexpialidocious-and-then-some-more-to-break-anywhere ";
    }
    rtf += "end.\\par After.\\par}";
    const QString text = QString::fromLatin1(rtf);
    const auto print = [&](int limit) {
      print::LongParagraphChars = limit;
      auto vs = std::make_unique<VSPrinter>();
      vs->StartDoc();
      vs->MarginLeft = vs->MarginRight = vs->MarginTop = vs->MarginBottom = 720;
      vs->CurrentY = 720;
      vs->RtfText(text);
      vs->EndDoc();
      return vs;
    };
    const auto whole = print(1 << 30);
    const auto pieces = print(3000);
    print::LongParagraphChars = 3000;
    QTextDocument td;
    print::BuildTextDocument(print::ReadRtf(rtf), td, print::kPageWidth - 1440);
    EXPECT_GT(td.blockCount(), 12) << c.name;  // laid out in pieces indeed
    ASSERT_GE(whole->Doc().PageCount(), 3) << c.name;
    ASSERT_EQ(pieces->Doc().PageCount(), whole->Doc().PageCount()) << c.name;
    for (int p = 1; p <= whole->Doc().PageCount(); ++p) {
      const auto a = whole->Doc().Texts(p), b = pieces->Doc().Texts(p);
      ASSERT_EQ(a.size(), b.size()) << c.name << " page " << p;
      for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k]->text, b[k]->text) << c.name << " page " << p;
        EXPECT_NEAR(a[k]->x, b[k]->x, 1e-6) << c.name << " page " << p << " " << a[k]->text.toStdString() << " y " << a[k]->y;
        EXPECT_NEAR(a[k]->y, b[k]->y, 1e-6) << c.name << " page " << p << " " << a[k]->text.toStdString();
        EXPECT_EQ(a[k]->font.bold, b[k]->font.bold);
      }
    }
    EXPECT_EQ(pieces->CurrentY, whole->CurrentY) << c.name;
  }
}

}  // namespace
