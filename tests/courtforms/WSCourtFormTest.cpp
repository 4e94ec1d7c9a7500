// The worksheets court form drawn from a filled worksheet: the texts of each
// page at their places, the blank-amount rule, the page ranges, the line 26
// text over pages 4, 5 and the continuation pages, and the PDF.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "PageCheck.h"
#include "WSFormCase.h"

namespace {

const QString kFooter = QStringLiteral("WSCSS-Worksheets-Mandatory (CSW/CSWP) 01/2019 ");

struct Drawn {
  VSPrinter vs;
  const print::Document& doc() const { return vs.Doc(); }
  // The run of `text` on `page`, matched whole; null when absent.
  const print::TextRun* run(int page, const QString& text) const {
    for (const print::TextRun* r : vs.Doc().Texts(page))
      if (r->text == text) return r;
    return nullptr;
  }
  // The runs of a page that stand on the same line as `label`.
  QStringList sameLine(int page, const QString& label) const {
    QStringList out;
    const print::TextRun* l = run(page, label);
    if (!l) return out;
    for (const print::TextRun* r : vs.Doc().Texts(page))
      if (r != l && std::abs(r->y - l->y) < 1) out << r->text;
    return out;
  }
};

Drawn Draw(WSFormCase& c, int from, int to, double size = 9.75) {
  Drawn d;
  WSFormRun run(c.src, c.vars, QStringLiteral("Tahoma"), size);
  d.vs.StartDoc();
  PrintWSCSSWorksheets(d.vs, run, from, to);
  d.vs.EndDoc();
  return d;
}

QString Footer(int page, int pages = 5) { return kFooter + QStringLiteral("Page %1 of %2").arg(page).arg(pages); }

}  // namespace

TEST(WSCourtForm, EachPageHoldsItsTextsAtTheirPlaces) {
  WSFormCase c;
  c.Amount("a1f", 5000, 0);
  c.Amount("a1f", 250.5, 1);
  c.Amount("a9NEWm", 1234);
  Drawn d = Draw(c, 1, 6);
  ASSERT_EQ(d.doc().PageCount(), 5);

  // Page 1: the title centred at 3 inches, each parent's name over that
  // parent's column, the wage sum in column 1 on the line 1a row.
  const print::TextRun* title = d.run(1, QStringLiteral("Washington State Child Support Schedule Worksheets"));
  ASSERT_TRUE(title);
  EXPECT_DOUBLE_EQ(title->y, 4320);
  EXPECT_NEAR(title->x + title->width / 2, 6120, 1);
  const print::TextRun* father = d.run(1, QStringLiteral("Robert Quill"));
  const print::TextRun* mother = d.run(1, QStringLiteral("Anna Quill"));
  ASSERT_TRUE(father && mother);
  EXPECT_LT(father->x, 6840);
  EXPECT_DOUBLE_EQ(mother->x, 6984);
  EXPECT_LT(father->x, d.run(1, QStringLiteral("        (Column 1)  "))->x + 1);
  EXPECT_TRUE(d.sameLine(1, QStringLiteral("a. Wages and Salaries")).contains(QStringLiteral("$ 5,251")));
  const print::TextRun* wages = nullptr;
  for (const print::TextRun* r : d.doc().Texts(1))
    if (r->text == QLatin1String("$ 5,251")) wages = r;
  ASSERT_TRUE(wages);
  EXPECT_DOUBLE_EQ(wages->x, 7852);
  EXPECT_TRUE(d.run(1, QStringLiteral("5. Basic Child Support Obligation ")));
  // Line 6, the shares, in three decimals without a leading zero.
  EXPECT_EQ(d.sameLine(1, QStringLiteral("  (divide line 3 by line 4 for each parent)")),
            (QStringList{QStringLiteral(".600"), QStringLiteral(".400")}));
  EXPECT_TRUE(d.run(1, QStringLiteral("[X] ")));
  EXPECT_TRUE(d.run(1, QStringLiteral("Name 0")) == nullptr);  // page 3's
  const print::TextRun* f1 = d.run(1, Footer(1));
  ASSERT_TRUE(f1);
  EXPECT_DOUBLE_EQ(f1->x, 1780);
  EXPECT_GT(f1->y, 14760);  // one line below 10.25 inches on pages 1 and 2

  // Page 2: the form's own texts, line 9 in column 2, the reserve amount.
  EXPECT_TRUE(d.run(2, QStringLiteral("Is Combined Net Income Less Than $1,000?")));
  EXPECT_TRUE(d.sameLine(2, QStringLiteral("from line 7, 8a-8c, but not less than the presumptive $50 per child."))
                  .contains(QStringLiteral("$ 1,234")));
  EXPECT_TRUE(d.run(2, QStringLiteral("$ 1,329")));
  EXPECT_TRUE(d.run(2, QStringLiteral("Special expense 3")));
  EXPECT_TRUE(d.run(2, Footer(2)));

  // Page 3: every asset and debt row the worksheet window has, the table
  // ending above the footer at 10.25 inches.
  for (const char* t : {"Other asset 4", "Debt 5", "Name 6", "Camp"}) EXPECT_TRUE(d.run(3, QLatin1String(t))) << t;
  const print::TextRun* f3 = d.run(3, Footer(3));
  ASSERT_TRUE(f3);
  EXPECT_DOUBLE_EQ(f3->y, 14760);
  double lowest = 0;
  for (const print::Item& it : d.doc().pages[2].items)
    if (const auto* l = std::get_if<print::LineItem>(&it)) lowest = std::max({lowest, l->y1, l->y2});
  EXPECT_LT(lowest, 14760 - 100);
  const print::TextRun* debt5 = d.run(3, QStringLiteral("Debt 5"));
  EXPECT_TRUE(d.sameLine(3, QStringLiteral("Debt 5")).size() == 2) << debt5->y;

  // Page 4: paid marks, line 25 texts beside the separators, line 26 text.
  EXPECT_TRUE(d.run(4, QStringLiteral("Child 1, 7")));
  const print::TextRun* kid = d.run(4, QStringLiteral("Kid a21m"));
  ASSERT_TRUE(kid);
  EXPECT_DOUBLE_EQ(kid->x, 9269);
  EXPECT_FALSE(kid->font.italic);
  const print::TextRun* of = d.run(4, QStringLiteral("The father pays the children's private school tuition."));
  ASSERT_TRUE(of);
  EXPECT_DOUBLE_EQ(of->x, 1640);
  EXPECT_DOUBLE_EQ(d.run(4, Footer(4))->y, 14760);

  // Page 5: signature captions of the Mother/Father type, certification.
  EXPECT_TRUE(d.run(5, QStringLiteral("Parent's Signature (Column 1)")));
  EXPECT_TRUE(d.run(5, QStringLiteral("Photocopying of the worksheet is permitted.")));
  EXPECT_TRUE(d.run(5, Footer(5)));
}

TEST(WSCourtForm, RegisteredDomesticPartnersSignAsPetitionerAndRespondent) {
  WSFormCase c;
  c.src.values[QStringLiteral("TypeMF(0)")] = 0;
  c.src.values[QStringLiteral("TypeMF(1)")] = 1;
  Drawn d = Draw(c, 1, 6);
  // The captions stand under the two signature lines: at 1440 + 113 and at
  // 1440 + 9360 - 4536, on one line.
  const print::TextRun* petitioner = d.run(5, QStringLiteral("Petitioner's Signature"));
  const print::TextRun* respondent = d.run(5, QStringLiteral("Respondent's Signature"));
  ASSERT_TRUE(petitioner && respondent);
  EXPECT_DOUBLE_EQ(petitioner->x, 1553);
  EXPECT_DOUBLE_EQ(respondent->x, 6264);
  EXPECT_DOUBLE_EQ(petitioner->y, respondent->y);
  EXPECT_FALSE(d.run(5, QStringLiteral("Parent's Signature (Column 1)")));
  EXPECT_FALSE(d.run(5, QStringLiteral("Parent's Signature (Column 2)")));
}

TEST(WSCourtForm, EmptyBoxesPrintBlankAndZeroPrints) {
  WSFormCase c;
  c.Empty("a14f");        // 16a column 1 shows "$"
  c.Amount("a14m", 0);    // 16a column 2 shows "$ 0"
  c.Empty("a1f", 0);      // one of the two wage boxes empty: the other prints
  c.Amount("a1f", 700, 1);
  c.Empty("a1m", 0);      // both wage boxes empty: blank
  c.Empty("a1m", 1);
  c.Empty("c8m");         // 10c column 2, the row's last amount
  Drawn d = Draw(c, 1, 3);

  EXPECT_EQ(d.sameLine(3, QStringLiteral("a. Monthly Health Care Expenses Credit")), QStringList{QStringLiteral("$ 0")});
  EXPECT_FALSE(c.vars.a14f.has_value());
  EXPECT_EQ(c.vars.a14m, 0.0);
  EXPECT_EQ(d.sameLine(1, QStringLiteral("a. Wages and Salaries")), QStringList{QStringLiteral("$ 700")});
  EXPECT_EQ(c.vars.a1m[0], 0.0);  // a sum keeps its fields

  // A blank amount that ends its row still ends it: 10d stands one line
  // below 10c's second line, as with a number there.
  WSFormCase full;
  Drawn e = Draw(full, 2, 2);
  Drawn b = Draw(c, 2, 2);
  const auto y = [](const Drawn& dd) { return dd.run(1, QStringLiteral("d. Combined Monthly Health Care Expenses"))->y; };
  EXPECT_DOUBLE_EQ(y(b), y(e));
}

TEST(WSCourtForm, FourthAssetAndFifthDebtRowsPrintWhenUsed) {
  // Unused, the two rows beyond the printed form's own stay off it.
  WSFormCase unused;
  unused.Text("OText", "", 4);
  unused.vars.k16f.reset();
  unused.vars.k16m.reset();
  unused.Text("DText", "", 5);
  unused.vars.e17f.reset();
  unused.vars.e17m.reset();
  Drawn plain = Draw(unused, 3, 3);
  EXPECT_FALSE(plain.run(1, QStringLiteral("Other asset 4")));
  EXPECT_FALSE(plain.run(1, QStringLiteral("Debt 5")));
  int ruled = 0;
  for (const print::Item& it : plain.doc().pages[0].items)
    if (const auto* l = std::get_if<print::LineItem>(&it)) ruled += l->y1 == l->y2 ? 1 : 0;

  // An amount alone brings its row back; both rows fit above the footer.
  WSFormCase used = unused;
  used.vars.e17m = 0;
  used.Text("OText", "Boat trailer", 4);
  for (double size : {8.0, 9.0, 9.75}) {
    Drawn d = Draw(used, 3, 3, size);
    EXPECT_TRUE(d.run(1, QStringLiteral("Boat trailer")));
    const print::TextRun* zero = nullptr;
    for (const print::TextRun* r : d.doc().Texts(1))
      if (r->text == QLatin1String("$ 0") && r->x == 9439) zero = r;
    ASSERT_TRUE(zero) << size;
    double lowest = 0;
    int rules = 0;
    for (const print::Item& it : d.doc().pages[0].items)
      if (const auto* l = std::get_if<print::LineItem>(&it)) {
        lowest = std::max({lowest, l->y1, l->y2});
        rules += l->y1 == l->y2 ? 1 : 0;
      }
    EXPECT_LT(lowest, 14760) << size;
    EXPECT_LT(zero->y + zero->height, lowest) << size;
    if (size == 9.75) { EXPECT_EQ(rules, ruled + 2); }
  }
}

TEST(WSCourtForm, PageRangesDrawTheirPagesOnly) {
  // A short line 26 text, and a long one that needs one continuation page.
  WSFormCase probe;
  WSFormRun probeRun(probe.src, probe.vars, QStringLiteral("Tahoma"), 9.75);
  const int longText = OFPage4Capacity(probeRun) + 1 + OFPage5Capacity(probeRun) + 10;
  struct Case {
    int from, to;
    bool longText;
    std::vector<QString> footers;  // the footer of each page drawn
  };
  // With the continuation page every page counts it, whichever are drawn.
  const QString cont = Footer(6, 6);
  const std::vector<Case> cases = {
      {1, 6, false, {Footer(1), Footer(2), Footer(3), Footer(4), Footer(5)}},
      {1, 6, true, {Footer(1, 6), Footer(2, 6), Footer(3, 6), Footer(4, 6), Footer(5, 6), cont}},
      {3, 3, false, {Footer(3)}},
      {2, 5, true, {Footer(2, 6), Footer(3, 6), Footer(4, 6), Footer(5, 6)}},
      {4, 4, true, {Footer(4, 6)}},
      {5, 5, true, {Footer(5, 6)}},
      {5, 6, true, {Footer(5, 6), cont}},
      {6, 6, true, {cont}},
      {6, 6, false, {}},
      {0, 1, false, {Footer(1)}},
      {9, 2, false, {Footer(1), Footer(2)}},
  };
  for (const Case& k : cases) {
    WSFormCase c;
    c.OtherFactorLines(k.longText ? longText : 3);
    Drawn d = Draw(c, k.from, k.to);
    // A range with nothing to draw leaves the document's one empty page.
    const int pages = std::max<int>(1, static_cast<int>(k.footers.size()));
    ASSERT_EQ(d.doc().PageCount(), pages) << k.from << "-" << k.to << (k.longText ? " long" : " short");
    for (size_t p = 0; p < k.footers.size(); ++p)
      EXPECT_TRUE(d.run(static_cast<int>(p) + 1, k.footers[p])) << k.from << "-" << k.to << " page " << p + 1;
    if (k.footers.empty()) { EXPECT_TRUE(d.doc().Texts(1).empty()); }
  }
}

TEST(WSCourtForm, OtherFactorsRunOverPagesFourFiveAndContinuations) {
  WSFormCase c;
  WSFormRun probe(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
  const int page4 = OFPage4Capacity(probe) + 1;
  const int page5 = OFPage5Capacity(probe);
  ASSERT_GT(page4, 3);
  ASSERT_GT(page5, 10);

  // Exactly what pages 4 and 5 hold: no continuation page; one more line: one.
  c.OtherFactorLines(page4 + page5);
  Drawn fits = Draw(c, 1, 6);
  EXPECT_EQ(fits.doc().PageCount(), 5);
  EXPECT_TRUE(fits.run(4, QStringLiteral("Factor line %1").arg(page4)));
  EXPECT_TRUE(fits.run(5, QStringLiteral("Factor line %1").arg(page4 + 1)));
  EXPECT_TRUE(fits.run(5, QStringLiteral("Factor line %1").arg(page4 + page5)));

  c.OtherFactorLines(page4 + page5 + 1);
  Drawn more = Draw(c, 1, 6);
  ASSERT_EQ(more.doc().PageCount(), 6);
  const print::TextRun* last = more.run(6, QStringLiteral("Factor line %1").arg(page4 + page5 + 1));
  ASSERT_TRUE(last);
  EXPECT_DOUBLE_EQ(last->x, 1640);
  EXPECT_TRUE(more.run(6, QStringLiteral("Other Factors For Consideration (continued)")));
  WSFormRun counted(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
  EXPECT_EQ(WSFormPageCount(counted), 6);

  // A run that starts at page 5 or 6 continues where page 4 would stop.
  OFLinesPerPage = 0;  // left by an earlier run with another text
  Drawn from5 = Draw(c, 5, 6);
  EXPECT_TRUE(from5.run(1, QStringLiteral("Factor line %1").arg(page4 + 1)));
  EXPECT_FALSE(from5.run(1, QStringLiteral("Factor line %1").arg(page4)));
  Drawn from6 = Draw(c, 6, 6);
  ASSERT_EQ(from6.doc().PageCount(), 1);
  EXPECT_TRUE(from6.run(1, QStringLiteral("Factor line %1").arg(page4 + page5 + 1)));

  // With the last page 5 the run stops there.
  EXPECT_EQ(Draw(c, 1, 5).doc().PageCount(), 5);
}

TEST(WSCourtForm, LongLinesWrapToTheBoxInsteadOfBeingCut) {
  const QString word = QString(300, QLatin1Char('m'));
  WSFormCase c;
  c.src.otherFactors = QStringLiteral("Short first line\r\n") + word + QStringLiteral("\r\nLast words");
  WSFormRun run(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
  ASSERT_GE(run.OFLineCount(), 4);
  EXPECT_EQ(run.OFLine(0), QStringLiteral("Short first line"));
  EXPECT_EQ(run.ofLines.mid(1, run.OFLineCount() - 2).join(QString()), word);
  EXPECT_EQ(run.ofLines.last(), QStringLiteral("Last words"));
  CanvasFont f;
  f.name = QStringLiteral("Tahoma");
  f.size = 9.75;
  for (const QString& l : run.ofLines) EXPECT_LE(print::TextWidthTwips(f, l), kOFTextWrapWidth);

  // Words break at blanks; an empty text is one empty line.
  const QStringList words = WrapBoxLines(QString(60, QLatin1Char('w')).replace(QLatin1Char('w'), QStringLiteral("word ")), f,
                                         kOFTextWrapWidth);
  ASSERT_GE(words.size(), 2);
  for (const QString& l : words) EXPECT_TRUE(l.startsWith(QStringLiteral("word"))) << l.toStdString();
  EXPECT_EQ(WrapBoxLines(QString(), f, 1000), QStringList{QString()});

  // The text is printed whole.
  Drawn d = Draw(c, 4, 6);
  QString printed;
  for (int p = 1; p <= d.doc().PageCount(); ++p)
    for (const print::TextRun* r : d.doc().Texts(p))
      if (r->x == 1640) printed += r->text;
  EXPECT_TRUE(printed.contains(word));
}

TEST(WSCourtForm, LinesBreakAsTheBoxBreaksThem) {
  // Courier New at 10 points: every character is 0.6 of a 200-twip em, 120
  // twips, so a box of (n + 0.5) * 120 twips holds n characters, not n + 1.
  CanvasFont f;
  f.name = QStringLiteral("Courier New");
  f.size = 10;
  ASSERT_NEAR(print::TextWidthTwips(f, QStringLiteral("a")), 120, 0.05);
  struct Case {
    int chars;  // characters the box holds
    const char* text;
    QStringList lines;
  };
  const Case cases[] = {
      {10, "aaaaaaaaaa", {"aaaaaaaaaa"}},                          // exactly full
      {10, "aaa bbb ccc ddd", {"aaa bbb ", "ccc ddd"}},             // after the last blank that fits
      {10, "aaaaaaaaaa bbb", {"aaaaaaaaaa ", "bbb"}},               // a blank just past the edge
      {10, "aaaaaaaaa    bbb", {"aaaaaaaaa    ", "bbb"}},          // blanks at a break stay on the line
      {10, "aaaaaaaaaaaaaaa", {"aaaaaaaaaa", "aaaaa"}},             // a word wider than the box
      {10, "aaa   bbbbbbbbbbbb", {"aaa   ", "bbbbbbbbbb", "bb"}},
      {10, "ab\r\ncd\rEF\n\nx\ty", {"ab", "cd", "EF", "", "x y"}},  // every line end; a tab is a blank
      {20, "The father pays the children's private school tuition and the summer camp.",
       {"The father pays the ", "children's private ", "school tuition and ", "the summer camp."}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapBoxLines(QString::fromLatin1(c.text), f, (c.chars + 0.5) * 120), c.lines) << c.text;
}

TEST(WSCourtForm, AOneParagraphTextOfAnyLengthIsPrintedWhole) {
  // Over 400,000 characters without a line end: the extent of the whole
  // paragraph is beyond what the toolkit can measure at once, and each line
  // must still be measured on its own.
  const QStringList words = {QStringLiteral("custody"), QStringLiteral("the"), QStringLiteral("arrangement's"),
                             QStringLiteral("of"), QStringLiteral("1,234.56"), QStringLiteral("children")};
  QString text;
  for (int i = 0; text.size() < 410000; ++i) text += words[i % words.size()] + QString::number(i % 97) + QLatin1Char(' ');
  WSFormCase c;
  c.src.otherFactors = text;
  WSFormRun counted(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
  CanvasFont f;
  f.name = QStringLiteral("Tahoma");
  f.size = 9.75;
  ASSERT_GT(counted.OFLineCount(), 1000);
  for (const QString& l : counted.ofLines) ASSERT_LE(print::TextWidthTwips(f, l.trimmed()), kOFTextWrapWidth) << l.toStdString();

  Drawn d = Draw(c, 1, 6);
  EXPECT_EQ(d.doc().PageCount(), WSFormPageCount(counted));
  QString printed;
  for (int p = 4; p <= d.doc().PageCount(); ++p)
    for (const print::TextRun* r : d.doc().Texts(p))
      if (r->x == 1640) printed += r->text;
  EXPECT_TRUE(printed == text) << "printed " << printed.size() << " of " << text.size() << " characters";
}

TEST(WSCourtForm, PrintSizeIsClamped) {
  const std::vector<std::pair<double, double>> sizes = {{10, 9.75}, {12, 9.75}, {7.5, 9}, {7, 9},
                                                        {8, 8},     {9, 9},     {9.75, 9.75}};
  for (const auto& [in, out] : sizes) EXPECT_DOUBLE_EQ(ClampWSPrintSize(in), out) << in;
  WSFormCase c;
  Drawn d = Draw(c, 1, 1, 12);
  EXPECT_DOUBLE_EQ(d.run(1, QStringLiteral("Robert Quill"))->font.size, 9.75);
}

TEST(WSCourtForm, ExtrapolationAndOldTableNotes) {
  WSFormCase c;
  c.src.menus[QStringLiteral("Dont")] = false;
  c.src.menus[QStringLiteral("Linear")] = true;
  c.src.oldTable = true;
  c.Amount("a4", 12000);
  Drawn at = Draw(c, 1, 2);
  EXPECT_FALSE(at.run(1, QStringLiteral("*Extrapolated*")));
  EXPECT_TRUE(at.run(1, QStringLiteral("Combined Support For All Children Using The 2009 Economic Table.")));
  EXPECT_FALSE(at.run(1, QStringLiteral("Number of children: ")));
  c.Amount("a4", 12001);
  Drawn above = Draw(c, 1, 2);
  EXPECT_TRUE(above.run(1, QStringLiteral("*Extrapolated*")));
  EXPECT_TRUE(above.run(2, QStringLiteral("* Basic Child Support Has Been Extrapolated Beyond The WSCSS Economic Table.")));
}

TEST(WSCourtForm, PdfHoldsTheFormTexts) {
  WSFormCase c;
  c.OtherFactorLines(120);
  Drawn d = Draw(c, 1, 6);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ws.pdf"));
  QString err;
  ASSERT_TRUE(print::WritePdf(d.doc(), path, &err)) << err.toStdString();
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* t : {"Washington State Child Support Schedule Worksheets", "Part I: Income",
                        "Part II: Basic Child Support Obligation", "Part VIII:", "26. Other Factors For Consideration",
                        "Signature and Dates", "Factor line 120", "Robert Quill"})
    EXPECT_TRUE(text.contains(QLatin1String(t))) << t;
  const int pages = d.doc().PageCount();
  EXPECT_TRUE(text.contains(QStringLiteral("Page 5 of %1").arg(pages)));
  EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
  EXPECT_EQ(text.count(QLatin1Char('\f')), d.doc().PageCount());
}

// The runs of page 1 between the children's label and the parents' names,
// in reading order.
std::vector<const print::TextRun*> ChildRuns(const Drawn& d) {
  const print::TextRun* label = d.run(1, QStringLiteral("Child/ren and Age/s: "));
  const print::TextRun* parents = d.run(1, QStringLiteral("Parents' names: "));
  std::vector<const print::TextRun*> out;
  if (!label || !parents) return out;
  for (const print::TextRun* r : d.doc().Texts(1))
    if (r != label && r->y > label->y - 60 && r->y < parents->y - 60) out.push_back(r);
  std::stable_sort(out.begin(), out.end(), [](const print::TextRun* a, const print::TextRun* b) {
    return std::abs(a->y - b->y) > 60 ? a->y < b->y : a->x < b->x;
  });
  return out;
}

// Children's names share the lines by need: short names keep their cells; a
// long name takes the room the others leave, and names too long for the
// lines continue on a further one. No name is cut; each age follows its
// name; nothing passes the form's right border.
TEST(WSCourtForm, ChildrensNamesPrintWholeSharingTheLinesByNeed) {
  const QStringList thirty = {QStringLiteral("Annabelle Rose Worthington-Lee"),
                              QStringLiteral("Maximilian Jude Fairweather-Ox")};
  const QStringList five = {"Annabelle Christina Worthington", "Bartholomew Maximilian Quill",
                            "Cassandra Evangeline Morrow", "Dominic Alexander Fairweather", "Eleanor Josephine Hartley"};
  const QStringList huge = {QStringLiteral("Ann"),
                            QStringLiteral("Bartholomew Maximilian Alexander Fairweather-Worthington of the "
                                           "House of Quill and Morrow, called Bart by the family")};
  // Five names of some sixty letters take a line each: the page's row
  // spacing gives way so that the table still ends above the footer.
  QStringList lineEach;
  for (const QString& n : five) lineEach << n + QStringLiteral(" of the House of Worthington-Quill");
  for (const QStringList& names : {thirty, five, huge, lineEach}) {
    SCOPED_TRACE(names.first().toStdString());
    WSFormCase c;
    for (int k = 0; k < 5; ++k) {
      c.Text("ChildText", k < names.size() ? names[k] : QString(), k);
      c.Text("Age", k < names.size() ? QStringLiteral("17") : QString(), k);
    }
    Drawn d = Draw(c, 1, 1);
    const std::vector<const print::TextRun*> runs = ChildRuns(d);
    QString all;
    for (const print::TextRun* r : runs) {
      EXPECT_FALSE(r->text.contains(QChar(0x2026))) << r->text.toStdString();
      EXPECT_LE(r->x + r->width, 10800 - 72 + 0.5) << r->text.toStdString();
      EXPECT_GE(r->font.size, 8);
      all += r->text + QLatin1Char('|');
    }
    for (const QString& n : names) {
      // The name, whole or over lines, then its age.
      const QString flat = QString(all).replace(QLatin1Char('|'), QLatin1Char(' ')).simplified();
      EXPECT_TRUE(flat.contains(n + QStringLiteral(" 17"))) << all.toStdString();
    }
    EXPECT_TRUE(pagecheck::Faults(d.doc()).isEmpty()) << pagecheck::Faults(d.doc()).join('\n').toStdString();
    if (names == thirty) {
      // Two names of thirty letters fit the line whole at the form's size.
      for (const QString& n : names) {
        const print::TextRun* r = d.run(1, n);
        ASSERT_NE(r, nullptr) << n.toStdString();
        EXPECT_EQ(r->font.size, 9.75);
      }
    }
  }

  // Names too long for page 1 even over further lines: the page stays
  // clean and whole, and each name is whole in its own cell or begun there
  // with a pointer of its own to the attachment entry that holds it whole.
  {
    WSFormCase c;
    QStringList names;
    for (int k = 0; k < 5; ++k) {
      names << five[k] + QStringLiteral(" of the House of Worthington-Quill and Fairweather-Morrow of King County");
      c.Text("ChildText", names[k], k);
      c.Text("Age", "17", k);
    }
    Drawn d = Draw(c, 1, 1);
    EXPECT_TRUE(pagecheck::Faults(d.doc()).isEmpty()) << pagecheck::Faults(d.doc()).join('\n').toStdString();
    EXPECT_EQ(d.doc().PageCount(), 1);
    // The whole form, for its attachment entries: "N. (page 1) name".
    Drawn whole = Draw(c, 1, 6);
    QString attached;
    for (int p = 6; p <= whole.doc().PageCount(); ++p) attached += whole.doc().PageText(p) + QLatin1Char('\n');
    attached = attached.simplified();
    static const QRegularExpression pointer(QStringLiteral("(?:\u2026 )?see attachment (\\d+)$"));
    std::set<QString> numbers;
    for (const QString& n : names) {
      SCOPED_TRACE(n.toStdString());
      // The name's cell: the name whole, or a head of it and a pointer.
      const print::TextRun* cell = nullptr;
      QString number;
      for (const print::TextRun* r : d.doc().Texts(1)) {
        if (r->text == n) cell = r;
        const QRegularExpressionMatch m = pointer.match(r->text);
        if (!m.hasMatch()) continue;
        // A head of whole words of the name, or the pointer alone.
        const QString head = r->text.left(m.capturedStart());
        if (head.isEmpty() ? attached.contains(QStringLiteral("%1. (page 1) %2").arg(m.captured(1), n))
                           : n.startsWith(head)) {
          EXPECT_TRUE(head.isEmpty() || n.startsWith(head + QLatin1Char(' '))) << r->text.toStdString();
          cell = r;
          number = m.captured(1);
        }
      }
      ASSERT_TRUE(cell);
      if (number.isEmpty()) continue;
      EXPECT_TRUE(numbers.insert(number).second) << "attachment " << number.toStdString() << " taken twice";
      EXPECT_TRUE(attached.contains(QStringLiteral("%1. (page 1) %2").arg(number, n))) << attached.toStdString();
      // The same pointer on the whole form's page 1.
      EXPECT_TRUE(whole.run(1, cell->text)) << cell->text.toStdString();
    }
    // After a pointer the age is named: a bare "17" would read as an
    // attachment's number.
    EXPECT_FALSE(numbers.empty());
    EXPECT_TRUE(d.run(1, QStringLiteral(", age 17")));
  }

  // Short names keep their designed cells.
  WSFormCase c;
  Drawn d = Draw(c, 1, 1);
  EXPECT_NEAR(d.run(1, QStringLiteral("Mark"))->x, 1440 + 4536, 0.5);
  EXPECT_NEAR(d.run(1, QStringLiteral("Oscar"))->x, 1440 + 6804, 0.5);
}

// A long description steps down and is cut before the amounts' rule.
TEST(WSCourtForm, LongDescriptionsStayInTheirCells) {
  WSFormCase c;
  c.Text("SText", QStringLiteral("Orthodontic treatment, tutoring and summer camp fees as agreed"), 1);
  Drawn p2 = Draw(c, 2, 2);
  const print::TextRun* desc = nullptr;
  for (const print::TextRun* r : p2.doc().Texts(1))
    if (r->text.startsWith(QLatin1String("Orthodontic"))) desc = r;
  ASSERT_NE(desc, nullptr);
  EXPECT_TRUE(desc->font.italic);
  EXPECT_EQ(desc->font.size, 8);
  EXPECT_LE(desc->x + desc->width, 7852 - 227 - 72 + 0.5);
}

// A line whose box shows "-$ 0" (a negative fraction of a dollar) prints as
// the box shows it; amounts stand clear of their column's rules.
TEST(WSCourtForm, AmountsPrintAsTheirBoxesShowThem) {
  WSFormCase c;
  // The box keeps the sign of what it was given; its field reads back 0.
  for (const char* box : {"a7f", "a12m"}) {
    c.Amount(box, 0);
    c.Text(box, "-$ 0");
  }
  c.Amount("a7m", -1234567);
  Drawn d = Draw(c, 2, 2);
  QStringList texts;
  for (const print::TextRun* r : d.doc().Texts(1)) texts << r->text;
  EXPECT_EQ(texts.count(QStringLiteral("-$ 0")), 2);
  const print::TextRun* big = d.run(1, QStringLiteral("-$ 1,234,567"));
  ASSERT_NE(big, nullptr);
  EXPECT_GE(big->x, 9439 - 227 + 72);
  EXPECT_LE(big->x + big->width, 10800 - 72 + 0.5);
}

// Every line that prints both parents' amounts, each a different figure:
// column 1's amount stands left of column 2's on the same line; on the first
// two pages each inside its own column's rules (column 1 from 7625 to 9212
// twips, column 2 from 9212 to 10800).
TEST(WSCourtForm, EveryTwoColumnLinePrintsEachParentsAmountInItsColumn) {
  // The boxes of column 1 (named with f) whose twin in column 2 has m in
  // its place, and the figure each gets.
  const char* const kColumn1[] = {
      "b1f",   "c1f",   "d1fPM", "d1fCM", "e1fPT", "e1fLT", "e1fRet", "e1fTF", "e1fSS", "g1f",   "f1f",
      "a2f",   "b2f",   "c2f",   "d2f",   "e2f",   "i2f",   "f2fPM",  "f2fCM", "g2f",   "h2f",   "a3f",
      "a7f",   "a8NEWf", "b8NEWf", "c8NEWf", "a9NEWf", "a8f", "b8f",   "c8f",   "a9f",   "b9f",   "c9f",
      "d9f",   "e9f",   "f9f",   "g9f",   "a12f",  "a13f",  "a14f",   "b14f",  "c14f",  "d14f",  "a17NEWf",
      "a18NEWf", "a19NEWf", "a16f", "b16f", "c16f", "d16f", "e16f",  "f16f",  "g16f",  "h16f",  "i16f",
      "j16f",  "k16f",  "a17f",  "b17f",  "c17f",  "d17f",  "e17f",   "a18f",  "a18f2", "b18f",  "b18f2",
      "c18f2", "d18f",  "d18f2", "e18f",  "e18f2", "f18f",  "f18f2",  "a19f",  "a19f2", "a20f",  "a20f2",
      "a20f3", "a20f4"};
  auto twin = [](const QString& f) {
    // The column letter follows the line's letter, its number and any "NEW".
    qsizetype i = 1;
    while (i < f.size() && f[i].isDigit()) ++i;
    if (f.mid(i, 3) == QLatin1String("NEW")) i += 3;
    QString m = f;
    m[i] = QLatin1Char('m');
    return m;
  };
  WSFormCase c;
  int n = 0;
  std::map<QString, QString> shown;
  for (const char* f : kColumn1) {
    ++n;
    const QString m = twin(QLatin1String(f));
    // Above every other amount of the case, and apart from any sum of two.
    c.Amount(f, 30000 + 10 * n);
    c.Amount(m.toLatin1().constData(), 40000 + 10 * n);
    shown[QLatin1String(f)] = QStringLiteral("$ %1,%2").arg((30000 + 10 * n) / 1000).arg((10 * n) % 1000, 3, 10, QLatin1Char('0'));
    shown[m] = QStringLiteral("$ %1,%2").arg((40000 + 10 * n) / 1000).arg((10 * n) % 1000, 3, 10, QLatin1Char('0'));
  }
  Drawn d = Draw(c, 1, 6);
  // Column 1's figure and column 2's of one printed line: on the same page
  // and line, column 1's left of column 2's, as often as the line is printed.
  auto sameLine = [&](const QString& one, const QString& two) {
    std::vector<std::pair<int, const print::TextRun*>> left, right;
    for (int page = 1; page <= d.doc().PageCount(); ++page)
      for (const print::TextRun* r : d.doc().Texts(page)) {
        if (r->text.trimmed() == one) left.push_back({page, r});
        if (r->text.trimmed() == two) right.push_back({page, r});
      }
    EXPECT_FALSE(left.empty());
    ASSERT_EQ(left.size(), right.size());
    for (size_t k = 0; k < left.size(); ++k) {
      EXPECT_EQ(left[k].first, right[k].first);
      EXPECT_NEAR(left[k].second->y, right[k].second->y, 1);
      EXPECT_LT(left[k].second->x + left[k].second->width, right[k].second->x);
      if (left[k].first <= 2) {
        EXPECT_GE(left[k].second->x, 7625);
        EXPECT_LE(left[k].second->x + left[k].second->width, 9212);
        EXPECT_GE(right[k].second->x, 9212);
        EXPECT_LE(right[k].second->x + right[k].second->width, 10800);
      }
    }
  };
  // Lines 1d, 1e and 2g print the sum of their boxes; the two boxes no
  // longer used print nowhere.
  const QStringList kSummed = {"d1fPM", "d1fCM", "e1fPT", "e1fLT", "e1fRet", "e1fTF", "e1fSS", "f2fPM", "f2fCM"};
  for (const char* f : kColumn1) {
    SCOPED_TRACE(f);
    const QString name = QLatin1String(f);
    if (kSummed.contains(name)) continue;
    if (name == QLatin1String("d16f") || name == QLatin1String("f16f")) {
      for (int page = 1; page <= d.doc().PageCount(); ++page)
        for (const print::TextRun* r : d.doc().Texts(page))
          EXPECT_NE(r->text.trimmed(), shown[name]) << page;
      continue;
    }
    sameLine(shown[name], shown[twin(name)]);
  }
  {
    SCOPED_TRACE("1d: 30,030 + 30,040 and 40,030 + 40,040");
    sameLine(QStringLiteral("$ 60,070"), QStringLiteral("$ 80,070"));
  }
  {
    SCOPED_TRACE("1e: five boxes of 30,050 to 30,090 and of 40,050 to 40,090");
    sameLine(QStringLiteral("$ 150,350"), QStringLiteral("$ 200,350"));
  }
  {
    SCOPED_TRACE("2g: 30,180 + 30,190 and 40,180 + 40,190");
    sameLine(QStringLiteral("$ 60,370"), QStringLiteral("$ 80,370"));
  }
}

// A line 26 text that runs onto a continuation page: every footer counts
// that page, it carries its own number, and it says whose case it is above
// its frame, since it may be parted from page 1.
TEST(WSCourtForm, ContinuationPagesAreNumberedCountedAndCaptioned) {
  WSFormCase c;
  WSFormRun probe(c.src, c.vars, QStringLiteral("Tahoma"), 9.75);
  const int page4 = OFPage4Capacity(probe) + 1;
  const int page5 = OFPage5Capacity(probe);
  c.OtherFactorLines(page4 + page5 + 1);
  Drawn d = Draw(c, 1, 6);
  ASSERT_EQ(d.doc().PageCount(), 6);
  for (int p = 1; p <= 6; ++p) EXPECT_TRUE(d.run(p, kFooter + QStringLiteral("Page %1 of 6").arg(p))) << p;
  const print::TextRun* county = d.run(6, QStringLiteral("County: King     Case No.: 20-3-01234-5 SEA"));
  const print::TextRun* parents =
      d.run(6, QStringLiteral("Parents: Robert Quill (Column 1) and Anna Quill (Column 2)"));
  ASSERT_TRUE(county);
  ASSERT_TRUE(parents);
  EXPECT_LT(county->y, parents->y);
  EXPECT_LE(parents->y + parents->height, 1440);  // above the frame's top rule
  EXPECT_GE(county->y, 360);                      // on the printable area
  EXPECT_EQ(pagecheck::Faults(d.doc()), QStringList());

  // A run of the continuation page alone numbers it as the form does.
  OFLinesPerPage.reset();
  Drawn alone = Draw(c, 6, 6);
  ASSERT_EQ(alone.doc().PageCount(), 1);
  EXPECT_TRUE(alone.run(1, kFooter + QStringLiteral("Page 6 of 6")));

  // Without one the form is the five pages it was designed as.
  c.OtherFactorLines(3);
  Drawn five = Draw(c, 1, 6);
  ASSERT_EQ(five.doc().PageCount(), 5);
  EXPECT_TRUE(five.run(5, Footer(5)));
}

// A description too long for its cell even at the smallest size (lines 11d
// and 20f) prints whole on the form's attachment page, which carries the
// caption and is counted by every footer; the cell points to it.
TEST(WSCourtForm, DescriptionsTooLongForTheirCellsPrintWholeOnTheAttachment) {
  WSFormCase c;
  const QString special =
      QStringLiteral("Orthodontic treatment for both children, weekly tutoring in mathematics and reading, and the "
                     "summer camp fees the parents agreed on in mediation");
  const QString asset = QStringLiteral("Collection of antique clocks and the grand piano kept at the family cabin");
  c.Text("SText", special, 1);
  c.Text("OText", asset, 1);
  Drawn d = Draw(c, 1, 6);
  ASSERT_EQ(d.doc().PageCount(), 6);
  auto cellOf = [&](int page, const QString& head) -> const print::TextRun* {
    for (const print::TextRun* r : d.doc().Texts(page))
      if (r->text.startsWith(head)) return r;
    return nullptr;
  };
  const print::TextRun* cell11d = cellOf(2, QStringLiteral("Orthodontic"));
  const print::TextRun* cell20f = cellOf(3, QStringLiteral("Collection"));
  ASSERT_TRUE(cell11d);
  ASSERT_TRUE(cell20f);
  EXPECT_TRUE(cell11d->text.endsWith(QStringLiteral("see attachment 1"))) << cell11d->text.toStdString();
  EXPECT_TRUE(cell20f->text.endsWith(QStringLiteral("see attachment 2"))) << cell20f->text.toStdString();
  EXPECT_LE(cell20f->x + cell20f->width, 7852 - 227 - 72 + 0.5);

  for (int p = 1; p <= 6; ++p) EXPECT_TRUE(d.run(p, kFooter + QStringLiteral("Page %1 of 6").arg(p))) << p;
  const QString attachment = d.doc().PageText(6);
  EXPECT_TRUE(attachment.contains(QStringLiteral("Attachment to the Child Support Schedule Worksheets")));
  EXPECT_TRUE(attachment.contains(QStringLiteral("Case No.: 20-3-01234-5 SEA")));
  EXPECT_TRUE(attachment.contains(QStringLiteral("Robert Quill (Column 1) and Anna Quill (Column 2)")));
  EXPECT_TRUE(attachment.simplified().contains(QStringLiteral("2. (page 3) ") + asset)) << attachment.toStdString();
  EXPECT_TRUE(attachment.simplified().contains(special)) << attachment.toStdString();
  EXPECT_TRUE(attachment.simplified().contains(QStringLiteral("1. (page 2)")));
  EXPECT_EQ(pagecheck::Faults(d.doc()), QStringList());

  // Page 3 printed alone points by the whole form's numbers and counts its
  // pages; the attachment comes with a run to the form's end.
  Drawn p3 = Draw(c, 3, 3);
  ASSERT_EQ(p3.doc().PageCount(), 1);
  const print::TextRun* alone = nullptr;
  for (const print::TextRun* r : p3.doc().Texts(1))
    if (r->text.startsWith(QStringLiteral("Collection"))) alone = r;
  ASSERT_TRUE(alone);
  EXPECT_TRUE(alone->text.endsWith(QStringLiteral("see attachment 2"))) << alone->text.toStdString();
  EXPECT_TRUE(p3.run(1, kFooter + QStringLiteral("Page 3 of 6")));
  Drawn from3 = Draw(c, 3, 6);
  ASSERT_EQ(from3.doc().PageCount(), 4);
  EXPECT_TRUE(from3.doc().PageText(4).simplified().contains(QStringLiteral("1. (page 2) ") + special.left(30)));
  EXPECT_TRUE(from3.run(4, kFooter + QStringLiteral("Page 6 of 6")));
}

// The layouts that measure pages 1 and 3 before drawing them leave nothing
// in the form: every page carries one footer, its own, counting the whole
// form, and page 1 keeps every label and figure of lines 3 to 6 whatever
// the names, the print size or the number of continuation pages.
TEST(WSCourtForm, MeasuringAPageLeavesNoFooterOnAnother) {
  struct Case {
    const char* what;
    std::function<void(WSFormCase&)> fill;
    double size;
  };
  const std::vector<Case> cases = {
      {"three named children", [](WSFormCase&) {}, 9.75},
      {"three named children, smallest size", [](WSFormCase&) {}, 8},
      {"ages without names",
       [](WSFormCase& c) {
         for (int k = 0; k < 5; ++k) c.Text("ChildText", "", k);
       },
       9.75},
      {"a worksheet of few lines, smallest size",
       [](WSFormCase& c) {
         c.src.texts.clear();
         for (const WorksheetFieldInfo& f : WorksheetFields()) c.Empty(f.name, f.index);
         c.Amount("a6f", 0.309);
         c.Amount("a6m", 0.691);
       },
       8},
      {"a worksheet of few lines",
       [](WSFormCase& c) {
         c.src.texts.clear();
         for (const WorksheetFieldInfo& f : WorksheetFields()) c.Empty(f.name, f.index);
         c.Amount("a6f", 0.309);
         c.Amount("a6m", 0.691);
       },
       9.75},
      {"ages without names, smallest size",
       [](WSFormCase& c) {
         for (int k = 0; k < 5; ++k) c.Text("ChildText", "", k);
       },
       8},
      {"five long-named children",
       [](WSFormCase& c) {
         for (int k = 0; k < 5; ++k) {
           c.Text("ChildText", QStringLiteral("Child Number %1 of the House of Worthington-Quill").arg(k + 1), k);
           c.Text("Age", "11", k);
         }
         c.Text("NewNumKids", "5");
       },
       9.75},
      {"22 continuation pages, smallest size", [](WSFormCase& c) { c.OtherFactorLines(1500); }, 8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    WSFormCase c;
    k.fill(c);
    c.Amount("a3f", 4794);
    c.Amount("a3m", 10726);
    c.Amount("a4", 15520);
    Drawn d;
    WSFormRun run(c.src, c.vars, QStringLiteral("Tahoma"), k.size);
    d.vs.StartDoc();
    PrintWSCSSWorksheets(d.vs, run, 1, 6);
    d.vs.EndDoc();
    const int pages = d.doc().PageCount();
    ASSERT_GE(pages, 5);
    // The run's footers are the document's, one a page, each on its page.
    std::map<int, int> recorded;
    for (const PageNumbers::Printed& f : run.footers.All()) {
      ++recorded[f.page];
      EXPECT_EQ(f.ref.page + 1, f.page);
    }
    EXPECT_EQ(static_cast<int>(recorded.size()), pages);
    for (const auto& [page, times] : recorded) EXPECT_EQ(times, 1) << "page " << page;
    for (int p = 1; p <= pages; ++p) {
      QStringList footers;
      for (const print::TextRun* r : d.doc().Texts(p))
        if (r->text.contains(QStringLiteral("WSCSS-Worksheets"))) footers << r->text;
      EXPECT_EQ(footers.join(QStringLiteral(" / ")).toStdString(), Footer(p, pages).toStdString()) << "page " << p;
    }
    for (const char* label : {"3. Monthly Net Income (line 1g minus 2i)", "4. Combined Monthly Net Income",
                              "5. Basic Child Support Obligation ", "6. Proportional Share of Income",
                              "  (divide line 3 by line 4 for each parent)"})
      EXPECT_TRUE(d.run(1, QLatin1String(label))) << label;
    for (const char* figure : {"$ 4,794", "$ 10,726", "$ 15,520"}) EXPECT_TRUE(d.run(1, QLatin1String(figure))) << figure;
    const QString shares = d.sameLine(1, QStringLiteral("  (divide line 3 by line 4 for each parent)")).join(' ');
    EXPECT_TRUE(shares == ".600 .400" || shares == ".309 .691") << shares.toStdString();
  }
}
