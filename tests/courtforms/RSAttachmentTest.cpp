// The residential split attachment: its lines for a worked family, the
// placing of children in the columns, and what the page shows.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "PageCheck.h"
#include "PdfPages.h"
#include "courtforms/RSAttachment.h"
#include "platform/Convert.h"

namespace {

// Four children, youngest first; the claimant keeps children 1 and 3.
RSAttachmentInputs Family() {
  RSAttachmentInputs in;
  in.numChildren = 4;
  in.names = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cid"), QStringLiteral("Dee"), QString()};
  in.ages = {QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("9"), QStringLiteral("12"), QString()};
  const double perChild[] = {401.4, 402.5, 403.6, 404.7};
  for (int k = 1; k <= 4; ++k) in.perChild(k) = perChild[k - 1];
  in.claimChild = {true, false, true, false, false};
  in.otherChild = {false, true, false, true, false};
  in.vars.a9NEWf = 1500.4;
  in.vars.a9NEWm = 700;
  in.vars.a12f = 120.6;
  in.vars.a12m = 80;
  in.vars.d14f = 50;
  in.vars.d14m = 300;
  // Line 17: line 9 + line 14 - line 16d.
  in.vars.a17NEWf = 1500.4 + 120.6 - 50;  // 1,571
  in.vars.a17NEWm = 700 + 80 - 300;       // 480
  return in;
}

QStringList Numbers(const std::vector<RSChildRow>& rows) {
  QStringList n;
  for (const RSChildRow& r : rows) n << QString::number(r.number);
  return n;
}

}  // namespace

TEST(RSAttachment, WorkedSplitFamilyTotalsAndLines) {
  const RSAttachment att = ComputeRSAttachment(Family());
  EXPECT_EQ(Numbers(att.listed[0]), (QStringList{"1", "3"}));
  EXPECT_EQ(Numbers(att.listed[1]), (QStringList{"2", "4"}));
  EXPECT_DOUBLE_EQ(att.b[0], 401.4 + 403.6);
  EXPECT_DOUBLE_EQ(att.b[1], 402.5 + 404.7);
  // Column 1: A 1500.4 - B 805 = C 695.4; E = C + D; G = E - F.
  EXPECT_NEAR(*att.c[0], 695.4, 1e-9);
  EXPECT_NEAR(*att.e[0], 816.0, 1e-9);
  EXPECT_NEAR(*att.g[0], 766.0, 1e-9);
  // Column 2: B above A gives C 0; F above E gives a negative G.
  EXPECT_EQ(att.c[1], 0.0);
  EXPECT_EQ(att.e[1], 80.0);
  EXPECT_EQ(att.g[1], -220.0);
  EXPECT_EQ(att.unplacedChild, 0);
}

// The page's line G against the transfer the case computes by the Arvey
// formula: each parent's line 17 weighed by the children living with the
// other parent (2 of 4 each way), in whole dollars. The family's line G is
// $766 (column 1) and -$220 (column 2); its line 17 1,571 and 480 give
// 785.5, $786, less $240: $546 paid by column 1. Where the higher line G is
// not that figure, or names the other payer, the user is told both.
TEST(RSAttachment, TheNoticeNamesBothFiguresWhereLineGIsNotTheCasesTransfer) {
  const QString page = QStringLiteral(
      "Line G Of The Attachment For Residential Split Adjustment Shows $766 For Column 1 And -$220 For Column 2, And "
      "The Form Says To Enter The Higher Amount, $766, As The Amount For The Parent Paying Support. ");
  const QString after = QStringLiteral(
      " The Split Custody Synopsis States The Case's Figure; The Attachment Prints As The State's Form Gives It. "
      "Please Check Which Figure The Order Should State.");
  const QString twoTransfers = QStringLiteral(
      "The Worksheet And The Case Give Two Transfers By The Arvey Formula. The Worksheet's Lines 17 (And The Split "
      "Custody Synopsis): ");
  const QString theCase = QStringLiteral(" The Case As Entered On The Express Screen (The Child Support Results Window): ");
  const QString check = QStringLiteral(" Please Check Which Figure The Order Should State.");
  struct Row {
    const char* name;
    std::optional<double> line17f, line17m;
    QString notice;  // empty: none
    // The transfer the case computes, positive when column 1 pays.
    std::optional<double> results = std::nullopt;
  };
  const Row rows[] = {
      {"the case nets the weighed obligations", 1571, 480,
       page + QStringLiteral("This Case Computes A Transfer Payment Of $546 Per Month By The Arvey Formula, Paid By "
                             "The Parent In Column 1 To The Parent In Column 2.") + after},
      // 2,012 / 2 = 1,006, less 240: 766, as line G says.
      {"line G is the transfer", 2012, 480, QString()},
      // 1,532 / 2 = 766, paid by column 2: the amount, but the other payer.
      {"the other parent pays that amount", 0, 1532,
       page + QStringLiteral("This Case Computes A Transfer Payment Of $766 Per Month By The Arvey Formula, Paid By "
                             "The Parent In Column 2 To The Parent In Column 1.") + after},
      {"no transfer", 480, 480, page + QStringLiteral("This Case Computes No Transfer Payment By The Arvey Formula.") + after},
      // 482 / 2 = 241, less 240: a dollar is a transfer.
      {"a dollar", 482, 480,
       page + QStringLiteral("This Case Computes A Transfer Payment Of $1 Per Month By The Arvey Formula, Paid By "
                             "The Parent In Column 1 To The Parent In Column 2.") + after},
      {"no line 17 to compare", 1571, std::nullopt, QString()},
      // The case computes the worksheet's transfer: nothing to tell.
      {"the case agrees", 2012, 480, QString(), 766},
      {"the case agrees to the dollar", 2012, 480, QString(), 766.4},
      // A worksheet changed since its Get Data: each paper
      // states its own transfer, and the user is told both.
      {"the case computes another payer", 2012, 480,
       twoTransfers + QStringLiteral("A Transfer Payment Of $766 Per Month, Paid By The Parent In Column 1 To The "
                                     "Parent In Column 2.") + theCase + QStringLiteral("A Transfer Payment Of $300 Per Month, "
                                     "Paid By The Parent In Column 2 To The Parent In Column 1.") + check,
       -300},
      {"the case computes none", 2012, 480,
       twoTransfers + QStringLiteral("A Transfer Payment Of $766 Per Month, Paid By The Parent In Column 1 To The "
                                     "Parent In Column 2.") + theCase + QStringLiteral("No Transfer Payment.") + check,
       0},
      // Only the case's figure is called the case's: the sheet's is the
      // worksheet's.
      {"line G and the case each differ", 1571, 480,
       page + QStringLiteral("The Worksheet's Lines 17 Give A Transfer Payment Of $546 Per Month By The Arvey "
                             "Formula, Paid By The Parent In Column 1 To The Parent In Column 2. The Split Custody "
                             "Synopsis States That Figure; The Attachment Prints As The State's Form Gives It. ") +
           twoTransfers + QStringLiteral("A Transfer Payment Of $546 Per Month, Paid By The Parent In Column 1 To The "
                                         "Parent In Column 2.") + theCase + QStringLiteral("A Transfer Payment Of $766 Per "
                                         "Month, Paid By The Parent In Column 1 To The Parent In Column 2.") + check,
       766},
      {"line G, and the case computes none", 1571, 480,
       page + QStringLiteral("The Worksheet's Lines 17 Give A Transfer Payment Of $546 Per Month By The Arvey "
                             "Formula, Paid By The Parent In Column 1 To The Parent In Column 2. The Split Custody "
                             "Synopsis States That Figure; The Attachment Prints As The State's Form Gives It. ") +
           twoTransfers + QStringLiteral("A Transfer Payment Of $546 Per Month, Paid By The Parent In Column 1 To The "
                                         "Parent In Column 2.") + theCase + QStringLiteral("No Transfer Payment.") + check,
       0},
      {"the case computes a dollar", 2012, 480,
       twoTransfers + QStringLiteral("A Transfer Payment Of $766 Per Month, Paid By The Parent In Column 1 To The "
                                     "Parent In Column 2.") + theCase + QStringLiteral("A Transfer Payment Of $1 Per Month, "
                                     "Paid By The Parent In Column 1 To The Parent In Column 2.") + check,
       1},
      {"no line 17, whatever the case computes", 1571, std::nullopt, QString(), 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    RSAttachmentInputs in = Family();
    in.vars.a17NEWf = r.line17f;
    in.vars.a17NEWm = r.line17m;
    RSAttachment att = ComputeRSAttachment(in);
    att.caseTransfer = r.results;
    ASSERT_TRUE(att.g[0] && att.g[1]);
    ASSERT_NEAR(*att.g[0], 766, 1e-9);
    ASSERT_EQ(*att.g[1], -220);
    EXPECT_EQ(RSAttachmentNotice(att).toStdString(), r.notice.toStdString());
  }
}

// Three children with one parent and one with the other, where the weights
// matter: each parent's line 17 is weighed by the children living with the
// other parent. The family's line 17 is 1,571 (column 1) and 480 (column 2).
// Children 1 to 3 in column 1: 1,571 x 1/4 = 392.75, $393, less 480 x 3/4 =
// $360: $33 paid by column 1; the page's line G is 1,500.4 - 1,207.5 + 120.6
// - 50 = 363.5, $364, and 700 - 404.7 + 80 - 300 = 75.3, $75. Child 1 alone in
// column 1: 1,571 x 3/4 = 1,178.25, $1,178, less 480 x 1/4 = $120: $1,058;
// line G 1,500.4 - 401.4 + 120.6 - 50 = $1,170, and column 2's B of 1,210.8
// above its A leaves C 0 and G 80 - 300 = -$220. Each notice names the page's
// figures and the case's.
TEST(RSAttachment, TheNoticeWeighsEachObligationByTheChildrenWithTheOtherParent) {
  struct Row {
    const char* name;
    std::array<bool, 5> claimChild;
    const char *g1, *g2, *higher, *transfer;
  };
  const Row rows[] = {
      {"three children in column 1", {true, true, true, false, false}, "$364", "$75", "$364", "$33"},
      {"three children in column 2", {true, false, false, false, false}, "$1,170", "-$220", "$1,170", "$1,058"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    RSAttachmentInputs in = Family();
    in.claimChild = r.claimChild;
    for (size_t i = 0; i < 4; ++i) in.otherChild[i] = !r.claimChild[i];
    const RSAttachment att = ComputeRSAttachment(in);
    EXPECT_EQ(RSAttachmentNotice(att).toStdString(),
              QStringLiteral("Line G Of The Attachment For Residential Split Adjustment Shows %1 For Column 1 And %2 "
                             "For Column 2, And The Form Says To Enter The Higher Amount, %3, As The Amount For The "
                             "Parent Paying Support. This Case Computes A Transfer Payment Of %4 Per Month By The "
                             "Arvey Formula, Paid By The Parent In Column 1 To The Parent In Column 2. The Split "
                             "Custody Synopsis States The Case's Figure; The Attachment Prints As The State's Form "
                             "Gives It. Please Check Which Figure The Order Should State.")
                  .arg(QLatin1String(r.g1), QLatin1String(r.g2), QLatin1String(r.higher), QLatin1String(r.transfer))
                  .toStdString());
    // The page prints the same line G.
    VSPrinter vs;
    vs.StartDoc();
    DrawRSAttachment(vs, att);
    vs.EndDoc();
    std::vector<QString> texts;
    for (const print::TextRun* t : vs.Doc().Texts(1)) texts.push_back(t->text);
    for (QString g : {QString::fromLatin1(r.g1), QString::fromLatin1(r.g2)}) {
      g.replace(QLatin1Char('$'), QStringLiteral("$ "));
      EXPECT_NE(std::find(texts.begin(), texts.end(), g), texts.end()) << g.toStdString();
    }
  }
}

TEST(RSAttachment, ColumnsFollowTheClaimantsColumnAndMissingValuesCarryThrough) {
  RSAttachmentInputs in = Family();
  in.claimantInColumn2 = true;
  in.vars.a9NEWf.reset();  // no line A: no C, E, G in column 1
  in.vars.d14m.reset();    // no line F: no G in column 2
  const RSAttachment att = ComputeRSAttachment(in);
  EXPECT_EQ(Numbers(att.listed[0]), (QStringList{"2", "4"}));
  EXPECT_EQ(Numbers(att.listed[1]), (QStringList{"1", "3"}));
  EXPECT_FALSE(att.c[0] || att.e[0] || att.g[0]);
  EXPECT_TRUE(att.c[1] && att.e[1]);
  EXPECT_FALSE(att.g[1]);

  // A page with one parent's line G blank has no higher amount to compare
  // with the case's transfer: no notice.
  in.vars.d14m = Family().vars.d14m;
  const RSAttachment oneLineG = ComputeRSAttachment(in);
  ASSERT_FALSE(oneLineG.g[0]);
  ASSERT_TRUE(oneLineG.g[1] && oneLineG.transfer);
  EXPECT_EQ(RSAttachmentNotice(oneLineG).toStdString(), "");
}

TEST(RSAttachment, OnlyTheWorksheetsChildrenCountAndEachMustBePlaced) {
  // A selection left in a fifth frame the worksheet has no child for.
  RSAttachmentInputs in = Family();
  in.claimChild[4] = true;
  in.perChild(5) = 999;
  RSAttachment att = ComputeRSAttachment(in);
  EXPECT_EQ(Numbers(att.listed[0]), (QStringList{"1", "3"}));
  EXPECT_EQ(att.unplacedChild, 0);

  // A child of the worksheet with neither parent chosen stops the page.
  in = Family();
  in.otherChild[1] = false;
  att = ComputeRSAttachment(in);
  EXPECT_EQ(att.unplacedChild, 2);
}

TEST(RSAttachment, PageShowsChildRowsTotalsAndFooter) {
  VSPrinter vs;
  vs.StartDoc();
  DrawRSAttachment(vs, ComputeRSAttachment(Family()));
  vs.EndDoc();
  ASSERT_EQ(vs.Doc().PageCount(), 1);
  const print::Document& doc = vs.Doc();
  const print::TextRun* title = doc.FindRun(QStringLiteral("Attachment for Residential Split Adjustment"));
  ASSERT_TRUE(title);
  EXPECT_DOUBLE_EQ(title->y, 1440);
  EXPECT_NEAR(title->x + title->width / 2, 6120, 1);
  std::vector<QString> texts;
  for (const print::TextRun* r : doc.Texts(1)) texts.push_back(r->text);
  auto has = [&](const QString& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  for (const char* t : {"Child #1 (name, age):   ", "Ann", ", 3", "Child #3 (name, age):   ", ", 9", "$401", "$404",
                        "$ 805", "$ 807", "$ 1,500", "$ 695", "$ 0", "$ 816", "$ 766", "-$ 220",
                        "This worksheet has been certified by the State of Washington Administrative Office of the Courts.",
                        "WSCSS-Attachment for RSA", "p. 1 of 1"})
    EXPECT_TRUE(has(QLatin1String(t))) << t;
  const print::TextRun* amount = doc.FindRun(QStringLiteral("$401"));
  EXPECT_DOUBLE_EQ(amount->x, 1440 + 5040);
  EXPECT_TRUE(amount->font.underline);
  // The two line B cells without entries and the band are shaded.
  int shaded = 0;
  for (const print::Item& it : doc.pages[0].items)
    if (const auto* r = std::get_if<print::RectItem>(&it)) shaded += r->filled ? 1 : 0;
  EXPECT_EQ(shaded, 3);
}

// A child's name too long for the room before the amount steps down and then
// continues on a further line: it prints whole, its age after it and the
// amount on the name's last line.
TEST(RSAttachment, ALongNameContinuesOnTheNextLineWhole) {
  const QString names[] = {QStringLiteral("Annabelle Rose Worthington-Lee"),
                           QStringLiteral("Bartholomew Maximilian Alexander Fairweather-Worthington of Quill")};
  for (const QString& name : names) {
    RSAttachmentInputs in = Family();
    in.names[0] = name;
    VSPrinter vs;
    vs.StartDoc();
    DrawRSAttachment(vs, ComputeRSAttachment(in));
    vs.EndDoc();
    const print::Document& doc = vs.Doc();
    QString flat = doc.PageText(1);
    EXPECT_FALSE(flat.contains(QChar(0x2026)));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(flat.simplified().contains(name + QStringLiteral(" , 3 $401"))) << flat.toStdString();
    const print::TextRun* age = doc.FindRun(QStringLiteral(", 3"));
    const print::TextRun* amount = doc.FindRun(QStringLiteral("$401"));
    ASSERT_TRUE(age && amount);
    EXPECT_NEAR(age->y, amount->y, 0.5);
    EXPECT_LE(age->x + age->width, amount->x - 72);
    for (const print::TextRun* r : doc.Texts(1))
      if (name.contains(r->text.trimmed()) && r->text.trimmed().size() > 3) { EXPECT_GE(r->font.size, 8); }
    const QStringList faults = pagecheck::Faults(doc);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// The page says whose case it is above its title, since it may be parted
// from the worksheets, and where it stands.
TEST(RSAttachment, PageCarriesTheCaptionAndItsNumber) {
  RSAttachmentInputs in = Family();
  RSAttachment att = ComputeRSAttachment(in);
  att.caption = {{QStringLiteral("County: %1     Case No.: %2"), {QStringLiteral("King"), QStringLiteral("20-3-01234-5 SEA")}},
                 {QStringLiteral("Parents: %1 (Column 1) and %2 (Column 2)"),
                  {QStringLiteral("Robert Quill"), QStringLiteral("Anna Quill")}}};
  VSPrinter vs;
  vs.StartDoc();
  DrawRSAttachment(vs, att);
  vs.EndDoc();
  const print::Document& doc = vs.Doc();
  ASSERT_EQ(doc.PageCount(), 1);
  const print::TextRun* county = nullptr;
  for (const print::TextRun* r : doc.Texts(1))
    if (r->text == QStringLiteral("County: King     Case No.: 20-3-01234-5 SEA")) county = r;
  ASSERT_TRUE(county);
  EXPECT_TRUE(doc.PageText(1).contains(QStringLiteral("Parents: Robert Quill (Column 1) and Anna Quill (Column 2)")));
  EXPECT_TRUE(doc.PageText(1).contains(QStringLiteral("p. 1 of 1")));
  EXPECT_LE(county->y + county->height, 1440);  // above the title
  EXPECT_EQ(pagecheck::Faults(doc), QStringList());
}

// Names so long that the page could not hold them even over further lines
// (a case file can hold 32,767 characters a box) would push it past its
// footer: each is then fitted to its own line and points to the page's
// attachment, which prints it whole and is counted by every footer. Parents'
// names of any length leave the caption its two lines. A name cut short
// shows only whole words of it before its pointer, or the pointer alone
// when its first word is too long: a name cut inside a word names no one.
TEST(RSAttachment, NamesThePageCannotHoldPrintWholeOnItsAttachment) {
  auto longName = [](int chars, const QString& first) {
    QString n = first;
    for (int k = 0; n.size() < chars; ++k) n += QStringLiteral(" Worthington%1").arg(k);
    return n.left(chars);
  };
  RSAttachmentInputs in = Family();
  for (int k = 0; k < 4; ++k) in.names[static_cast<size_t>(k)] = longName(2000, QStringLiteral("Child%1").arg(k + 1));
  RSAttachment att = ComputeRSAttachment(in);
  const QString father = longName(300, QStringLiteral("Robert"));
  const QString mother = QStringLiteral("Annabel") + QString(200, QLatin1Char('q'));
  att.caption = {{QStringLiteral("County: %1     Case No.: %2"), {QStringLiteral("King"), QStringLiteral("20-3-01234-5 SEA")}},
                 {QStringLiteral("Parents: %1 (Column 1) and %2 (Column 2)"), {father, mother}}};
  VSPrinter vs;
  vs.StartDoc();
  DrawRSAttachment(vs, att);
  vs.EndDoc();
  const print::Document& doc = vs.Doc();
  ASSERT_GE(doc.PageCount(), 2);
  const int pages = doc.PageCount();
  const QStringList paper = pdfpages::Read(doc, true);
  ASSERT_EQ(paper.size(), pages);
  const QString page1 = pdfpages::Flat(paper[0]);
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(page1.contains(QStringLiteral("see attachment %1").arg(k))) << k << page1.left(2000).toStdString();
  // The age after a pointer is named: a bare number there reads as a second
  // attachment's.
  EXPECT_EQ(page1.count(QRegularExpression(QStringLiteral("see attachment \\d+, age \\d+"))), 4) << page1.toStdString();
  EXPECT_FALSE(page1.contains(QRegularExpression(QStringLiteral("see attachment \\d+, \\d"))));
  for (const char* t : {"$ 805", "$ 807", "$ 695", "-$ 220", "WSCSS-Attachment for RSA", "Photocopying of the worksheet is permitted."})
    EXPECT_TRUE(page1.contains(QLatin1String(t))) << t;
  // The caption keeps its room: the father's name shortened, the mother's
  // one word shown by its pointer alone, each pointing to the worksheets.
  EXPECT_TRUE(page1.contains(
      QStringLiteral("\u2026 see the Worksheets, page 1 (Column 1) and see the Worksheets, page 1 (Column 2)")))
      << page1.left(400).toStdString();
  EXPECT_FALSE(page1.contains(QStringLiteral("Annabel")));
  // Before every ellipsis, on the child lines and in the caption, a whole
  // word of its name.
  QStringList words = father.split(QLatin1Char(' '));
  for (const QString& name : in.names) words += name.split(QLatin1Char(' '));
  const QRegularExpression cut(QStringLiteral("(\\S+)\u2026 see "));
  int shortened = 0;
  for (int p = 0; p < pages; ++p)
    for (auto m = cut.globalMatch(pdfpages::Flat(paper[p])); m.hasNext(); ++shortened) {
      const QString word = m.next().captured(1);
      EXPECT_TRUE(words.contains(word)) << "page " << p + 1 << ": " << word.toStdString();
    }
  EXPECT_GE(shortened, 1);
  // A child's cell narrower than the first word and the pointer: the
  // pointer alone.
  EXPECT_EQ(page1.count(QStringLiteral("(name, age): see attachment")), 4) << page1.left(1500).toStdString();
  QString rest;
  for (int p = 1; p <= pages; ++p) {
    const QString page = pdfpages::Flat(paper[p - 1]);
    EXPECT_EQ(page.count(QStringLiteral("p. %1 of %2").arg(p).arg(pages)), 1) << p;
    EXPECT_EQ(page.count(QStringLiteral(" of %1").arg(pages)), 1) << p;
    if (p > 1) rest += page + QLatin1Char(' ');
  }
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(rest.contains(in.names[static_cast<size_t>(k)].left(600))) << k;
  EXPECT_TRUE(rest.contains(QStringLiteral("1. (page 1) Child")));
  EXPECT_EQ(pagecheck::Faults(doc), QStringList());
  EXPECT_EQ(pagecheck::ColumnFaults(doc, 2, pages, 1440, 10944, 14112, 1440 + 360), QStringList());
  // The body of page 1 ends above its footer.
  for (const print::TextRun* r : doc.Texts(1))
    if (!r->text.contains(QStringLiteral("RCW")) && r->y < 14112) {
      EXPECT_LE(r->y + r->height, 14112 + 0.5) << r->text.toStdString();
    }
}
