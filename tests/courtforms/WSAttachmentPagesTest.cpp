// The worksheets' attachment pages and the caption of every page that may be
// parted from the form, with texts as long as a case file can hold: every
// attached text on the paper, read back from the PDF; the pages growing with
// the texts alone; each heading with its first line; every line inside the
// text area; the caption in its fixed room, pointing to where a long name
// prints whole.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "PageCheck.h"
#include "PdfPages.h"
#include "WSFormCase.h"

namespace {

constexpr double kAttLeft = 1440, kAttRight = 10800, kAttFrameBottom = 14400;

// A text of `chars` characters made of numbered words, so a lost or
// repeated line shows.
QString NumberedWords(int chars, const QString& first) {
  QString t = first;
  for (int k = 0; t.size() < chars; ++k) t += QStringLiteral(" w%1").arg(k);
  return t.left(chars).trimmed();
}

// Every box of the worksheet that holds words gets a text of `chars`
// characters, each its own.
void FillEveryWordBox(WSFormCase& c, int chars) {
  int k = 0;
  for (auto& [key, text] : c.src.texts) {
    bool letters = false;
    for (const QChar ch : text) letters = letters || ch.isLetter();
    if (letters) text = NumberedWords(chars, QStringLiteral("Box%1").arg(++k));
  }
}

struct AttachedForm {
  VSPrinter vs;
  std::vector<VSPrinter::AttachedText> attached;
  int pages = 0;
  int firstAttachmentPage = 0;
};

void DrawWhole(WSFormCase& c, AttachedForm& f) {
  WSFormRun run(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
  f.vs.StartDoc();
  PrintWSCSSWorksheets(f.vs, run, 1, 6);
  f.vs.EndDoc();
  f.attached = run.attached;
  f.pages = f.vs.Doc().PageCount();
  f.firstAttachmentPage = 0;
  for (int p = 1; p <= f.pages && !f.firstAttachmentPage; ++p)
    for (const print::TextRun* r : f.vs.Doc().Texts(p))
      if (r->text == QStringLiteral("Attachment to the Child Support Schedule Worksheets")) f.firstAttachmentPage = p;
}

// The attachment pages' text as a reader finds it, without what every page
// repeats (title, caption, footer, the "(continued)" marks).
QString AttachmentBody(const QStringList& paper, int first) {
  QString body;
  for (int p = first; p <= paper.size(); ++p) body += pdfpages::Flat(paper[p - 1]) + QLatin1Char(' ');
  body.remove(QRegularExpression(QStringLiteral(
      "Attachment to the Child Support Schedule Worksheets |County: .*?\\(Column 2\\) |\\d+\\. \\(continued\\) |"
      "WSCSS-Worksheets-Mandatory \\(CSW/CSWP\\) 01/2019 Page \\d+ of \\d+ ")));
  return body;
}

}  // namespace

// Every box full, at 250 and 2,000 characters: each text the form attached is
// on the paper whole and in order, each page carries one footer with its
// number and the count, and the attachment's pages grow in step with its
// text (twice the text, about twice the pages).
TEST(WSAttachmentPages, EveryAttachedTextIsOnThePaperAndThePagesGrowWithTheText) {
  std::map<int, int> attachmentPages;
  for (const int chars : {250, 1000, 2000}) {
    WSFormCase c;
    FillEveryWordBox(c, chars);
    AttachedForm f;
    DrawWhole(c, f);
    ASSERT_GT(f.firstAttachmentPage, 5) << chars;
    ASSERT_FALSE(f.attached.empty());
    attachmentPages[chars] = f.pages - f.firstAttachmentPage + 1;
    // Each attachment page holds some 3,000 characters of the texts at least.
    qsizetype attachedChars = 0;
    for (const VSPrinter::AttachedText& t : f.attached) attachedChars += t.text.size();
    EXPECT_LE(attachmentPages[chars], attachedChars / 3000 + 2) << chars;
    const print::Document& doc = f.vs.Doc();
    EXPECT_EQ(pagecheck::ColumnFaults(doc, f.firstAttachmentPage, f.pages, kAttLeft, kAttRight, kAttFrameBottom, kAttLeft + 360),
              QStringList())
        << chars;
    if (chars == 1000) continue;  // read back at the two ends only
    const QStringList paper = pdfpages::Read(doc, true);
    ASSERT_EQ(paper.size(), f.pages) << chars;
    for (int p = 1; p <= f.pages; ++p)
      EXPECT_EQ(pdfpages::Flat(paper[p - 1]).count(QStringLiteral("Page %1 of %2").arg(p).arg(f.pages)), 1)
          << chars << " page " << p;
    const QString body = AttachmentBody(paper, f.firstAttachmentPage);
    for (size_t k = 0; k < f.attached.size(); ++k) {
      const QString heading = QStringLiteral("%1. (page %2) ").arg(k + 1).arg(f.attached[k].page);
      EXPECT_TRUE(body.contains(heading + f.attached[k].text.simplified()))
          << chars << ": text " << k + 1 << " is not whole on the paper";
    }
    // The caption keeps its two lines on every attachment page.
    for (int p = f.firstAttachmentPage; p <= f.pages; ++p) {
      const QString page = pdfpages::Flat(paper[p - 1]);
      EXPECT_EQ(page.count(QStringLiteral("County: ")), 1) << p;
      EXPECT_EQ(page.count(QStringLiteral("(Column 2)")), 1) << p;
    }
  }
  const double ratio = static_cast<double>(attachmentPages[2000]) / attachmentPages[1000];
  EXPECT_GT(ratio, 1.6) << attachmentPages[1000] << " / " << attachmentPages[2000];
  EXPECT_LT(ratio, 2.2) << attachmentPages[1000] << " / " << attachmentPages[2000];
  EXPECT_LT(attachmentPages[250], attachmentPages[1000]);
}

// Parents' names of 300 and 32,767 characters: page 1 points each to the
// attachment, and the caption of the continuation and attachment pages keeps
// its two lines inside the printable area, each name shortened with the same
// pointer; the attachment prints each name whole.
TEST(WSAttachmentPages, LongParentsNamesKeepTheCaptionInItsRoomAndPointToTheAttachment) {
  for (const int chars : {300, 32767}) {
    WSFormCase c;
    const QString father = NumberedWords(chars, QStringLiteral("Robert"));
    const QString mother = NumberedWords(chars, QStringLiteral("Anna"));
    c.Text("NameFather", father);
    c.Text("NameMother", mother);
    WSFormRun probe(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
    c.OtherFactorLines(OFPage4Capacity(probe) + 1 + OFPage5Capacity(probe) + 1);
    AttachedForm f;
    DrawWhole(c, f);
    const print::Document& doc = f.vs.Doc();
    ASSERT_EQ(f.firstAttachmentPage, 7) << chars;  // five pages, one continuation page, the attachment
    int fatherN = 0, motherN = 0;
    for (size_t k = 0; k < f.attached.size(); ++k) {
      if (f.attached[k].text == father) fatherN = static_cast<int>(k) + 1;
      if (f.attached[k].text == mother) motherN = static_cast<int>(k) + 1;
    }
    ASSERT_GT(fatherN, 0);
    ASSERT_GT(motherN, 0);
    const QStringList paper = pdfpages::Read(doc, true);
    ASSERT_EQ(paper.size(), f.pages);
    for (int p = 6; p <= f.pages; ++p) {
      const QString page = pdfpages::Flat(paper[p - 1]);
      EXPECT_TRUE(page.contains(QStringLiteral("\u2026 see attachment %1 (Column 1) and Anna").arg(fatherN)))
          << chars << " page " << p << ": " << page.left(400).toStdString();
      EXPECT_TRUE(page.contains(QStringLiteral("\u2026 see attachment %1 (Column 2)").arg(motherN))) << chars << " page " << p;
      EXPECT_TRUE(page.contains(QStringLiteral("County: King Case No.: 20-3-01234-5 SEA"))) << chars << " page " << p;
      for (const print::TextRun* r : doc.Texts(p)) {
        EXPECT_GE(r->y, pagecheck::kUnprintable) << chars << " page " << p << " " << r->text.left(60).toStdString();
        EXPECT_LE(r->y + r->height, print::kPageHeight - pagecheck::kUnprintable) << chars << " page " << p;
      }
    }
    // The continuation page's caption stands above its frame, as before.
    const print::TextRun* caption = doc.FindRun(QStringLiteral("Parents: Robert"));
    ASSERT_TRUE(caption);
    const QString body = AttachmentBody(paper, f.firstAttachmentPage);
    EXPECT_TRUE(body.contains(QStringLiteral("%1. (page 1) ").arg(fatherN) + father)) << chars;
    EXPECT_TRUE(body.contains(QStringLiteral("%1. (page 1) ").arg(motherN) + mother)) << chars;
    const QStringList columns =
        pagecheck::ColumnFaults(doc, f.firstAttachmentPage, f.pages, kAttLeft, kAttRight, kAttFrameBottom, kAttLeft + 360);
    EXPECT_TRUE(columns.isEmpty()) << chars << columns.join(QLatin1Char('\n')).toStdString();
    const QStringList faults = pagecheck::Faults(doc);
    EXPECT_TRUE(faults.isEmpty()) << chars << faults.join(QLatin1Char('\n')).left(2000).toStdString();
  }
}
