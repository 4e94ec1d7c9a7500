// A text too long for its cell at the smallest size: the cell points to the
// form's attachment, which prints the text whole under the form's caption,
// over as many pages as it needs.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "DocumentFixture.h"
#include "PageCheck.h"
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
  const std::vector<VSPrinter::AttachedText> texts = {{1, kLong}, {1, QStringLiteral("Second text")}, {2, huge}};
  TextAttachmentLayout layout;
  layout.title = QStringLiteral("Attachment to the Form");
  layout.caption = {QStringLiteral("Case No. 20-3-01234-5"), QStringLiteral("Robert Quill and Anna Quill")};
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
      if (r->x == layout.left + 360 && !r->text.startsWith(QStringLiteral("(page"))) body << r->text;
  EXPECT_TRUE(body.join(QLatin1Char(' ')).contains(huge)) << "a word of the text is missing";
  // Nothing runs below the text area or into another text.
  for (int p = 2; p <= 1 + pages; ++p)
    for (const print::TextRun* r : vs.Doc().Texts(p))
      if (!r->text.startsWith(QStringLiteral("Form footer"))) {
        EXPECT_LE(r->y + r->height, layout.bottom + 0.5) << r->text.toStdString();
      }
  EXPECT_EQ(pagecheck::Faults(vs.Doc()), QStringList());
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
