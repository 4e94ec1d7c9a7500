// A text too long for its cell at the smallest size: the cell points to the
// form's attachment, which prints the text whole under the form's caption,
// over as many pages as it needs.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>

#include "DocumentFixture.h"
#include "PageCheck.h"
#include "PdfPages.h"
#include "printing/TextAttachment.h"

namespace {

class TextAttachmentTest : public DocumentFixture {
 protected:
  VSPrinter vs;
  void SetUp() override {
    vs.FontName = QStringLiteral("Tahoma");
    vs.FontSize = 10;
    vs.StartDoc();
  }
  // The runs of a page joined with blanks.
  QString Words(int page) const {
    QStringList w;
    for (const print::TextRun* r : vs.Doc().Texts(page)) w << r->text;
    return w.join(QLatin1Char(' '));
  }
};

const QString kLong = QStringLiteral("First Interstate Consolidated Credit Union of Greater Spokane County");

TEST_F(TextAttachmentTest, ACutTextIsKeptWholeAndItsCellPointsToIt) {
  // Without an attachment the text is cut as before, and the cut is told.
  vs.CurrentX = 1440;
  EXPECT_FALSE(vs.PrintTextFitted(kLong, 1440 + 2880, 8));
  EXPECT_TRUE(vs.Attached.empty());
  vs.CurrentX = 1440;
  EXPECT_TRUE(vs.PrintTextFitted(QStringLiteral("Short"), 1440 + 2880, 8));

  KeptAttachment kept(vs);
  for (int k = 0; k < 2; ++k) {
    vs.CurrentX = 1440;
    vs.CurrentY = 3000 + 400 * k;
    EXPECT_FALSE(vs.PrintTextFitted(kLong + QString::number(k), 1440 + 2880, 8));
    const print::TextRun* cell = vs.Doc().Texts(1).back();
    EXPECT_TRUE(cell->text.endsWith(QStringLiteral("\u2026 see attachment %1").arg(k + 1))) << cell->text.toStdString();
    EXPECT_TRUE(cell->text.startsWith(QStringLiteral("First Inter")));
    EXPECT_LE(cell->x + cell->width, 1440 + 2880 + 0.5);
  }
  // A cell too narrow for any head of the text holds the pointer alone.
  vs.CurrentX = 1440;
  vs.CurrentY = 4000;
  EXPECT_FALSE(vs.PrintTextFitted(kLong, 1440 + 1100, 8));
  const print::TextRun* narrow = vs.Doc().Texts(1).back();
  EXPECT_EQ(narrow->text, QStringLiteral("see attachment 3"));
  EXPECT_LE(narrow->x + narrow->width, 1440 + 1100 + 0.5);
  ASSERT_EQ(kept.Texts().size(), 3u);
  EXPECT_EQ(kept.Texts()[1].text, kLong + QStringLiteral("1"));
  EXPECT_EQ(kept.Texts()[1].page, 1);
}

TEST_F(TextAttachmentTest, KeepingEndsWithTheFormAndAnInnerFormKeepsItsOwn) {
  {
    KeptAttachment outer(vs);
    vs.CurrentX = 1440;
    vs.PrintTextFitted(kLong, 2880, 8);
    {
      KeptAttachment inner(vs);
      EXPECT_TRUE(inner.Texts().empty());
      vs.CurrentX = 1440;
      vs.PrintTextFitted(kLong, 2880, 8);
      EXPECT_EQ(inner.Texts().size(), 1u);
    }
    EXPECT_EQ(outer.Texts().size(), 1u);
    EXPECT_TRUE(vs.KeepAttachment);
  }
  EXPECT_FALSE(vs.KeepAttachment);
  EXPECT_TRUE(vs.Attached.empty());
}

TEST_F(TextAttachmentTest, AttachmentPagesHoldEveryTextWholeUnderTheCaption) {
  // Three texts, the last long enough to run over onto a second page.
  QStringList words;
  for (int k = 0; k < 900; ++k) words << QStringLiteral("word%1").arg(k);
  const QString huge = words.join(QLatin1Char(' '));
  const std::vector<VSPrinter::AttachedText> texts = {{1, kLong, 1}, {1, QStringLiteral("Second text"), 2}, {2, huge, 3}};
  TextAttachmentLayout layout;
  layout.title = QStringLiteral("Attachment to the Form");
  layout.caption = {{QStringLiteral("Case No. %1"), {QStringLiteral("20-3-01234-5")}},
                    {QStringLiteral("%1 and %2"), {QStringLiteral("Robert Quill"), QStringLiteral("Anna Quill")}}};
  layout.pageOffset = 2;
  std::vector<int> footers;
  layout.footer = [&](VSPrinter& v, int sheet) {
    footers.push_back(sheet);
    v.CurrentX = 1440;
    v.CurrentY = 14760;
    v.PrintText(QStringLiteral("Form footer %1").arg(sheet));
  };
  const int pages = DrawTextAttachment(vs, texts, layout);
  ASSERT_GE(pages, 2);
  EXPECT_EQ(vs.Doc().PageCount(), 1 + pages);  // the attachment starts a page of its own
  EXPECT_EQ(footers.size(), static_cast<size_t>(pages));
  for (int p = 2; p <= 1 + pages; ++p) {
    const QString text = vs.Doc().PageText(p);
    EXPECT_TRUE(text.contains(QStringLiteral("Attachment to the Form"))) << p;
    EXPECT_TRUE(text.contains(QStringLiteral("Case No. 20-3-01234-5"))) << p;
    EXPECT_TRUE(text.contains(QStringLiteral("Form footer %1").arg(p - 1))) << p;
  }
  const QString first = Words(2);
  EXPECT_TRUE(first.contains(kLong));
  EXPECT_TRUE(first.contains(QStringLiteral("1. (page 3)")));
  EXPECT_TRUE(first.contains(QStringLiteral("3. (page 4)")));
  // Every word of the long text, in order, over the pages.
  QStringList body;
  for (int p = 2; p <= 1 + pages; ++p)
    for (const print::TextRun* r : vs.Doc().Texts(p))
      if (r->x == layout.left + 360 && !r->text.startsWith(QStringLiteral("(page")) &&
          r->text != QStringLiteral("(continued)"))
        body << r->text;
  EXPECT_TRUE(body.join(QLatin1Char(' ')).contains(huge)) << "a word of the text is missing";
  // Nothing runs below the text area or into another text.
  for (int p = 2; p <= 1 + pages; ++p)
    for (const print::TextRun* r : vs.Doc().Texts(p))
      if (!r->text.startsWith(QStringLiteral("Form footer"))) {
        EXPECT_LE(r->y + r->height, layout.bottom + 0.5) << r->text.toStdString();
      }
  EXPECT_EQ(pagecheck::Faults(vs.Doc()), QStringList());
}

// A name of any length leaves the caption its one line: a name too long for
// its share shows its head and where it prints whole, the other value keeps
// what it needs, and what the user typed is printed as typed.
TEST_F(TextAttachmentTest, CaptionKeepsOneLineEachAndPointsToWhereANameIsWhole) {
  CanvasFont f;
  f.name = QStringLiteral("Tahoma");
  f.size = 9.75;
  const double width = 9360;
  auto name = [](int chars) {
    QString n;
    for (int k = 0; n.size() < chars; ++k) n += QStringLiteral("Quill%1 ").arg(k);
    return n.left(chars);
  };
  const QString n2000 = name(2000);
  const std::vector<VSPrinter::AttachedText> attached = {{1, QStringLiteral("Other text"), 1}, {1, n2000, 2}};
  struct Row {
    QString father;
    QString mother;
    QString fatherShows;  // the father's value as printed; empty: a head and the pointer
    QString pointer;
  };
  const std::vector<Row> rows = {
      {QStringLiteral("Robert Quill"), QStringLiteral("Anna Quill"), QStringLiteral("Robert Quill"), QString()},
      {QStringLiteral("Robert Quill"), name(300), QStringLiteral("Robert Quill"), QStringLiteral("see page 1")},
      {QStringLiteral("Robert Quill"), n2000, QStringLiteral("Robert Quill"), QStringLiteral("see attachment 2")},
      {name(32767), name(32767), QString(), QStringLiteral("see page 1")},
      {QStringLiteral("%2 of Quill"), QStringLiteral("Anna\nQuill"), QStringLiteral("%2 of Quill"), QString()},
      // One word too long for its share: the pointer alone, no letters of it.
      {QStringLiteral("Bartholomew") + QString(300, QLatin1Char('q')), QStringLiteral("Anna Quill"),
       QStringLiteral("see page 1 (Column 1) and Anna Quill"), QString()},
  };
  for (const Row& r : rows) {
    const QStringList lines =
        FitCaption({{QStringLiteral("County: %1"), {QStringLiteral("King")}},
                    {QStringLiteral("Parents: %1 (Column 1) and %2 (Column 2)"), {r.father, r.mother}}},
                   f, width, attached, QStringLiteral("see page 1"));
    ASSERT_EQ(lines.size(), 2) << r.mother.size();
    EXPECT_EQ(lines[0], QStringLiteral("County: King"));
    const QString& line = lines[1];
    EXPECT_LE(print::TextWidthTwips(f, line), width + 0.5) << line.toStdString();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Parents: ") + r.fatherShows)) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" (Column 2)"))) << line.toStdString();
    if (r.pointer.isEmpty()) {
      EXPECT_FALSE(line.contains(QChar(0x2026))) << line.toStdString();
    } else {
      EXPECT_TRUE(line.contains(QStringLiteral("\u2026 ") + r.pointer + QStringLiteral(" (Column 2)")))
          << line.toStdString();
      // The room shared out is used: a shortened name fills its share but
      // for the word it gives back, each showing whole words only.
      EXPECT_GT(print::TextWidthTwips(f, line), width - 600 - 2 * print::TextWidthTwips(f, QStringLiteral("Quill999 ")))
          << line.toStdString();
      const qsizetype cut = line.indexOf(QChar(0x2026));
      if (r.fatherShows.isEmpty()) {
        EXPECT_TRUE(r.father.startsWith(line.mid(9, cut - 9) + QLatin1Char(' '))) << line.toStdString();
      }
    }
  }
  const QStringList typed = FitCaption({{QStringLiteral("%1 / %2"), {QStringLiteral("%2 of Quill"), QStringLiteral("Anna\nQuill")}}},
                                       f, width, {}, QStringLiteral("see page 1"));
  EXPECT_EQ(typed, QStringList{QStringLiteral("%2 of Quill / Anna Quill")});
}

// The caption's room is the same whatever the names, so the attachment's
// pages are as many as its texts need; a text that goes on to a further page
// is headed there by its number and "(continued)". Read back from the PDF.
TEST_F(TextAttachmentTest, PagesGrowWithTheTextsAloneAndAContinuedTextIsMarked) {
  QStringList words;
  for (int k = 0; k < 1500; ++k) words << QStringLiteral("word%1").arg(k);
  const QString huge = words.join(QLatin1Char(' '));
  const std::vector<VSPrinter::AttachedText> texts = {{1, kLong, 1}, {2, huge, 2}, {2, QStringLiteral("Last text"), 3}};
  auto draw = [&](VSPrinter& v, const QString& names) {
    v.FontName = QStringLiteral("Tahoma");
    v.StartDoc();
    TextAttachmentLayout layout;
    layout.title = QStringLiteral("Attachment to the Form");
    layout.caption = {{QStringLiteral("Parents: %1 and %2"), {names, names}}};
    layout.footer = [](VSPrinter& p, int sheet) {
      p.CurrentX = 1440;
      p.CurrentY = 14760;
      p.PrintText(QStringLiteral("Form footer %1").arg(sheet));
    };
    const int pages = DrawTextAttachment(v, texts, layout);
    v.EndDoc();
    return pages;
  };
  VSPrinter shortNames;
  const int pages = draw(shortNames, QStringLiteral("Robert Quill"));
  ASSERT_GE(pages, 3);
  for (const int chars : {250, 2000, 32767}) {
    VSPrinter v;
    EXPECT_EQ(draw(v, QString(chars, QLatin1Char('x'))), pages) << chars;
    const QStringList faults = pagecheck::ColumnFaults(v.Doc(), 2, v.Doc().PageCount(), 1440, 10800, 14400, 1800);
    EXPECT_TRUE(faults.isEmpty()) << chars << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pagecheck::Faults(v.Doc()), QStringList()) << chars;
  }
  const QStringList paper = pdfpages::Read(shortNames.Doc(), true);
  ASSERT_EQ(paper.size(), 1 + pages);
  QString body;
  for (int p = 2; p <= 1 + pages; ++p) {
    const QString page = pdfpages::Flat(paper[p - 1]);
    EXPECT_TRUE(page.contains(QStringLiteral("Parents: Robert Quill and Robert Quill"))) << p;
    EXPECT_EQ(page.count(QStringLiteral("Form footer %1").arg(p - 1)), 1) << p;
    // Every page after the first goes on with the long text under its mark.
    if (p > 2 && p < 1 + pages) {
      EXPECT_TRUE(page.contains(QStringLiteral("2. (continued) word"))) << page.toStdString();
    }
    body += page + QLatin1Char(' ');
  }
  EXPECT_EQ(body.count(QStringLiteral("(continued)")), pages - 1);
  EXPECT_TRUE(body.contains(QStringLiteral("1. (page 1) ") + kLong));
  EXPECT_TRUE(body.contains(QStringLiteral("3. (page 2) Last text")));
  body.remove(QRegularExpression(QStringLiteral("2\\. \\(continued\\) |Attachment to the Form |Parents: Robert Quill and "
                                                "Robert Quill |Form footer \\d+ ")));
  EXPECT_TRUE(body.contains(huge)) << "a word of the long text is missing or out of order";
  EXPECT_EQ(pagecheck::ColumnFaults(shortNames.Doc(), 2, 1 + pages, 1440, 10800, 14400, 1800), QStringList());
}

// Wherever the page ends, a text's heading never stands alone at its foot:
// the first text takes one line more each time, so the second one's heading
// meets every last line of the page.
TEST_F(TextAttachmentTest, EachHeadingStandsWithItsFirstLineWhereverAPageEnds) {
  TextAttachmentLayout layout;
  layout.title = QStringLiteral("Attachment to the Form");
  layout.caption = {{QStringLiteral("Case No. %1"), {QStringLiteral("20-3-01234-5")}}};
  for (int lines = 40; lines <= 60; ++lines) {
    QStringList first;
    for (int k = 0; k < lines; ++k) first << QStringLiteral("line %1").arg(k);
    VSPrinter v;
    v.StartDoc();
    DrawTextAttachment(v, {{1, first.join(QLatin1Char('\n')), 1}, {1, QStringLiteral("Second text"), 2}}, layout);
    v.EndDoc();
    EXPECT_EQ(pagecheck::ColumnFaults(v.Doc(), 2, v.Doc().PageCount(), 1440, 10800, 14400, 1800), QStringList())
        << lines;
  }
}

TEST_F(TextAttachmentTest, LinesBreakAtBlanksAndKeepEveryCharacter) {
  CanvasFont f;
  f.name = QStringLiteral("Tahoma");
  f.size = 10;
  const QString word(200, QLatin1Char('m'));
  const QStringList lines = BreakIntoLines(QStringLiteral("one two\n") + word + QStringLiteral(" end"), f, 2000);
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[0], QStringLiteral("one two"));
  for (const QString& l : lines) EXPECT_LE(print::TextWidthTwips(f, l), 2000 + 0.5) << l.toStdString();
  EXPECT_EQ(lines.mid(1).join(QString()).remove(QLatin1Char(' ')), word + QStringLiteral("end"));
  EXPECT_EQ(BreakIntoLines(QString(), f, 2000), QStringList{QString()});
}

}  // namespace
