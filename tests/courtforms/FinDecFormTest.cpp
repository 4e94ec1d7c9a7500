#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <variant>

#include "PageCheck.h"
#include "PdfPages.h"
#include "WindowTest.h"
#include "courtforms/FinDecForm.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"
#include "printing/Preview.h"
#include "printing/VSPrinter.h"

namespace {

class FinDecFormTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    FDPrintFont.name = QStringLiteral("Tahoma");
    FDPrintFontSize = 10;
  }

  Form12& f() { return Forms::Get<Form12>(); }
  void Put(const char* box, const QString& text) { f().C(QString::fromLatin1(box)).SetText(text); }

  // A declaration with something in every section.
  void FillDeclaration() {
    Put("County", QStringLiteral("King"));
    Put("No", QStringLiteral("20-3-01234-5 SEA"));
    Put("Petit", QStringLiteral("Dana Marsh"));
    Put("Respond", QStringLiteral("Lee Marsh"));
    Put("Name1", QStringLiteral("Dana Marsh"));
    Put("Nameof", QStringLiteral("Dana Marsh"));
    f().C(QStringLiteral("X23a")).SetValue(1);
    Put("b23", QStringLiteral("03/2015"));
    Put("a31p", QStringLiteral("$4,250.60"));
    Put("a31r", QStringLiteral("$6,100"));
    Put("d31", QStringLiteral("Lee Marsh"));
    Put("d31pCurrent", QStringLiteral("$500"));
    Put("a32p", QStringLiteral("$410"));
    Put("b32p", QStringLiteral("$325.17"));
    Put("a34p", QStringLiteral("$0"));
    Put("b34o", QStringLiteral("Rental"));
    Put("b34p", QStringLiteral("$700"));
    Put("a41", QStringLiteral("$2,400"));
    Put("a51", QStringLiteral("$1,650"));
    Put("a55", QStringLiteral("$320"));
    Put("x53", QStringLiteral("3"));
    Put("a54", QStringLiteral("$450"));
    Put("a510d", QStringLiteral("Mortgage"));
    Put("a510c", QStringLiteral("First Bank"));
    Put("a510b", QStringLiteral("$210,000"));
    Put("a510l", QStringLiteral("11/2020"));
    Put("a511d", QStringLiteral("Visa"));
    Put("a511m", QStringLiteral("$85"));
    Put("a61", QStringLiteral("$1,500"));
    Put("a63", QStringLiteral("$2,000"));
    Put("a62", QStringLiteral("Savings"));
    MDIForm1& m = Forms::Get<MDIForm1>();
    m.AssignFDVars();
    m.CalculateFinDec();
  }

  const print::Document& Draw(int from, int to) {
    vs.StartDoc();
    courtforms::PrintFinDec(vs, from, to);
    vs.EndDoc();
    return vs.Doc();
  }

  // The run whose text is exactly `text` on a page; null when none.
  static const print::TextRun* Run(const print::Document& d, int page, const QString& text) {
    for (const auto* t : d.Texts(page))
      if (t->text == text) return t;
    return nullptr;
  }

  VSPrinter vs;
};

TEST_F(FinDecFormTest, FivePagesWithTheirFootersAndAmountsInTheirCells) {
  FillDeclaration();
  const print::Document& d = Draw(1, 6);
  ASSERT_EQ(d.PageCount(), 5);
  for (int p = 1; p <= 5; ++p) {
    const auto* form = Run(d, p, QStringLiteral("FL All Family 131                                  p. %1 of 5").arg(p));
    ASSERT_NE(form, nullptr) << p;
    EXPECT_TRUE(form->font.bold);
    EXPECT_EQ(form->font.size, 8);
    const auto* rcw = Run(d, p, QStringLiteral("RCW 26.18.220(1)                             Financial Declaration"));
    ASSERT_NE(rcw, nullptr);
    EXPECT_DOUBLE_EQ(rcw->y, (p == 1 || p == 5) ? 14544 : 14400) << p;
  }

  // Page 1: caption, check boxes, summary.
  const auto* county = Run(d, 1, QStringLiteral("King"));
  ASSERT_NE(county, nullptr);
  EXPECT_TRUE(county->font.bold);
  EXPECT_EQ(county->font.size, 12);
  EXPECT_DOUBLE_EQ(county->y, 3960);
  EXPECT_NE(Run(d, 1, QStringLiteral("[X] Yes. ")), nullptr);
  EXPECT_NE(Run(d, 1, QStringLiteral("[ ] No. ")), nullptr);
  const auto* title = Run(d, 1, QStringLiteral("Financial Declaration"));
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->x, 1440 + 2835);
  EXPECT_EQ(title->font.size, 16);
  // Net income as printed in section 3: 4,251 + 500 - (410 + 325) = 4,016
  // in the summary column.
  const auto* net = Run(d, 1, QStringLiteral("$ 4,016"));
  ASSERT_NE(net, nullptr);
  EXPECT_DOUBLE_EQ(net->x, 1440 + 7371 + 144);

  // Page 2: each party's amount in its own column; cents kept, dollars shown.
  const auto* wage = Run(d, 2, QStringLiteral("$ 4,251"));
  ASSERT_NE(wage, nullptr);
  EXPECT_DOUBLE_EQ(wage->x, 1440 + 5954 + 144);
  const auto* otherWage = Run(d, 2, QStringLiteral("$ 6,100"));
  ASSERT_NE(otherWage, nullptr);
  EXPECT_DOUBLE_EQ(otherWage->x, 1440 + 7938 + 144);
  EXPECT_DOUBLE_EQ(otherWage->y, wage->y);
  EXPECT_NE(Run(d, 2, QStringLiteral("Lee Marsh")), nullptr);

  // Page 3: a zero prints as $ 0, a source after its label.
  EXPECT_NE(Run(d, 3, QStringLiteral("$ 0")), nullptr);
  EXPECT_NE(Run(d, 3, QStringLiteral("Rental")), nullptr);

  // Page 4: the transportation heading spelled as the court form has it.
  EXPECT_NE(Run(d, 4, QStringLiteral("F. Transportation Expenses")), nullptr);
  EXPECT_EQ(Run(d, 4, QStringLiteral("F. Transportion Expenses")), nullptr);
  const auto* rent = Run(d, 4, QStringLiteral("$ 1,650"));
  ASSERT_NE(rent, nullptr);
  EXPECT_DOUBLE_EQ(rent->x, 5616 + 144);
  EXPECT_EQ(rent->font.size, 9);
  const auto* car = Run(d, 4, QStringLiteral("$ 320"));
  ASSERT_NE(car, nullptr);
  EXPECT_DOUBLE_EQ(car->x, 9936 + 144);
  EXPECT_DOUBLE_EQ(car->y, rent->y);
  EXPECT_NE(Run(d, 4, QStringLiteral("$ 210,000")), nullptr);

  // Page 5: the debt total and the lawyer fee total.
  EXPECT_NE(Run(d, 5, QStringLiteral("$ 85")), nullptr);
  EXPECT_NE(Run(d, 5, QStringLiteral("$ 3,500")), nullptr);
  EXPECT_NE(Run(d, 5, QStringLiteral("Savings")), nullptr);
}

// An amount stands a tenth of an inch right of the rule before its cell, so
// neither its "$" nor its minus sign meets the rule; a text longer than its
// cell steps down to 8 points and is cut before the cell's next rule.
TEST_F(FinDecFormTest, AmountsAndTextsStayInsideTheirCells) {
  FillDeclaration();
  Put("b32p", QStringLiteral("-$167"));
  Put("a511c", QStringLiteral("First Consolidated Savings and Loan Association of Greater Puget Sound"));
  Put("b511c", QStringLiteral("Credit Union"));
  Put("a36", QString(200, QLatin1Char('W')));
  Forms::Get<MDIForm1>().AssignFDVars();
  const print::Document& d = Draw(1, 6);

  const auto* fica = Run(d, 2, QStringLiteral("-$ 167"));
  ASSERT_NE(fica, nullptr);
  EXPECT_DOUBLE_EQ(fica->x, 1440 + 5954 + 144);

  // Section 9's creditor column runs from 4176 to the rule at 6336.
  const print::TextRun* creditor = nullptr;
  for (const auto* t : d.Texts(5))
    if (t->text.startsWith(QLatin1String("First"))) creditor = t;
  ASSERT_NE(creditor, nullptr);
  EXPECT_DOUBLE_EQ(creditor->x, 4176);
  EXPECT_EQ(creditor->font.size, 8);
  EXPECT_TRUE(creditor->text.endsWith(QStringLiteral("\u2026 see attachment 2"))) << creditor->text.toStdString();
  EXPECT_LE(creditor->x + creditor->width, 6336 - 72);
  // A short one keeps the document font and its whole text.
  const auto* union_ = Run(d, 5, QStringLiteral("Credit Union"));
  ASSERT_NE(union_, nullptr);
  EXPECT_EQ(union_->font.size, 9.75);

  // The disputed-income line ends before the form's right edge.
  const print::TextRun* disputed = nullptr;
  for (const auto* t : d.Texts(3))
    if (t->text.startsWith(QLatin1String("WWW"))) disputed = t;
  ASSERT_NE(disputed, nullptr);
  EXPECT_LE(disputed->x + disputed->width, 10800 - 72);

  // Page 3's total label stands in the table, not on its border; page 5's
  // date blank ends on the form's right edge.
  const auto* total = Run(d, 3, QStringLiteral("Total Available Assets"));
  ASSERT_NE(total, nullptr);
  EXPECT_DOUBLE_EQ(total->x, 1440 + 504);
  const print::TextRun* date = nullptr;
  for (const auto* t : d.Texts(5))
    if (t->text.contains(QLatin1String("Date:"))) date = t;
  ASSERT_NE(date, nullptr);
  EXPECT_LE(date->x + date->width, 10800);
  EXPECT_GT(date->x + date->width, 10800 - 200);
}

// Every amount of sections 3 and 4, each a different figure for each party,
// stands under its own party's heading, level with the other party's amount
// of the same line; the totals are the sums worked by hand.
TEST_F(FinDecFormTest, EveryTwoPartyLinePrintsEachPartysAmountUnderItsHeading) {
  struct Line {
    const char* you;
    const char* other;
    int youAmount, otherAmount;  // typed, or for a total the sum it must show
  };
  const Line kLines[] = {
      {"a31p", "a31r", 1001, 2011},       {"b31p", "b31r", 1102, 2112},   {"c31p", "c31r", 1233, 2213},
      {"d31p", "d31r", 1304, 2314},       {"d31pCurrent", "d31rCurrent", 1405, 2415},
      {"e31p", "e31r", 1506, 2516},       {"g31p", "g31r", 9607, 19617},
      {"a32p", "a32r", 101, 201},         {"b32p", "b32r", 102, 202},     {"c32p", "c32r", 103, 203},
      {"d32p", "d32r", 104, 204},         {"e32p", "e32r", 105, 205},     {"e132p", "e132r", 106, 206},
      {"f32p", "f32r", 107, 207},         {"f32pCurrent", "f32rCurrent", 108, 208},
      {"g32p", "g32r", 109, 209},         {"a34p", "a34r", 301, 401},     {"b34p", "b34r", 302, 402},
      {"c34p", "c34r", 303, 403},         {"d34p", "d34r", 304, 404},     {"e34p", "e34r", 305, 405},
      {"a35p", "a35r", 501, 601},         {"b35p", "b35r", 502, 602},
      // Gross: 1001 + 1102 + 1233 + 1304 + 1405 + 1506 and 2011 + ... + 2516.
      {"f31p", "f31r", 7551, 13581},
      // Deductions: 101 + ... + 109 and 201 + ... + 209; net is gross less them.
      {"h32p", "h32r", 945, 1845},        {"a33p", "a33r", 6606, 11736},
      {"f34p", "f34r", 1515, 2015},       {"c35p", "c35r", 1003, 1203}};
  auto shown = [](int v) {
    return v < 1000 ? QStringLiteral("$ %1").arg(v)
                    : QStringLiteral("$ %1,%2").arg(v / 1000).arg(v % 1000, 3, 10, QLatin1Char('0'));
  };
  for (const Line& l : kLines) {
    if (QByteArray(l.you) == "f31p") break;  // the totals come from the calculation
    Put(l.you, QString::number(l.youAmount));
    Put(l.other, QString::number(l.otherAmount));
  }
  MDIForm1& m = Forms::Get<MDIForm1>();
  m.AssignFDVars();
  m.CalculateFinDec();
  const print::Document& d = Draw(2, 3);

  for (const Line& l : kLines) {
    SCOPED_TRACE(l.you);
    int found = 0;
    for (int page = 1; page <= d.PageCount(); ++page) {
      const print::TextRun* youHead = Run(d, page, QStringLiteral("You "));
      const print::TextRun* otherHead = Run(d, page, QStringLiteral("Other Party"));
      for (const auto* you : d.Texts(page)) {
        if (you->text != shown(l.youAmount)) continue;
        ASSERT_TRUE(youHead && otherHead) << page;
        ++found;
        EXPECT_GE(you->x, youHead->x - 1);
        EXPECT_LT(you->x + you->width, otherHead->x);
        // The other party's amount of the same line, right of its heading.
        const print::TextRun* other = nullptr;
        for (const auto* t : d.Texts(page))
          if (t->y == you->y && t->x > you->x && t->text.startsWith(QLatin1Char('$'))) other = t;
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->text, shown(l.otherAmount));
        EXPECT_GE(other->x, otherHead->x - 1);
      }
    }
    EXPECT_GE(found, 1);
  }
}

TEST_F(FinDecFormTest, EmptyAmountsPrintNothingButKeepEveryRow) {
  FillDeclaration();
  const print::Document filled = Draw(1, 6);
  // Clear an amount of the other party that ends its line: the row stays.
  Put("a31r", QStringLiteral("$"));
  Forms::Get<MDIForm1>().AssignFDVars();
  const print::Document& d = Draw(2, 2);
  // Drawing leaves the amount as the declaration's reading left it.
  EXPECT_EQ(FinDecVars.a31r, 0.0);
  const auto* wage = Run(d, 1, QStringLiteral("Monthly wage / salary"));
  ASSERT_NE(wage, nullptr);
  for (const auto* t : d.Texts(1)) EXPECT_FALSE(t->y == wage->y && t->x == 1440 + 7938 + 144) << t->text.toStdString();
  const auto* before = Run(filled, 2, QStringLiteral("Other income"));
  const auto* after = Run(d, 1, QStringLiteral("Other income"));
  ASSERT_TRUE(before && after);
  EXPECT_DOUBLE_EQ(before->y, after->y);
}

TEST_F(FinDecFormTest, PageRangesDrawThePagesAskedFor) {
  FillDeclaration();
  struct Case {
    int from, to;
    std::vector<int> pages;
  };
  const Case cases[] = {
      {1, 6, {1, 2, 3, 4, 5}}, {1, 1, {1}}, {1, 3, {1, 2, 3}}, {2, 4, {2, 3, 4}}, {3, 6, {3, 4, 5}},
      {4, 4, {4}},             {4, 6, {4, 5}}, {5, 5, {5}},    {5, 6, {5}},       {6, 6, {4, 5}},
      {3, 2, {3, 4, 5}},
  };
  for (const Case& c : cases) {
    const print::Document& d = Draw(c.from, c.to);
    std::vector<int> got;
    for (int p = 1; p <= d.PageCount(); ++p)
      for (int n = 1; n <= 5; ++n)
        if (Run(d, p, QStringLiteral("FL All Family 131                                  p. %1 of 5").arg(n)))
          got.push_back(n);
    EXPECT_EQ(got, c.pages) << c.from << "-" << c.to;
    EXPECT_EQ(d.PageCount(), static_cast<int>(c.pages.size())) << c.from << "-" << c.to;
  }
}

// The form prints within its sizes; the declaration keeps the size chosen
// (its file stores it), however often it is printed.
TEST_F(FinDecFormTest, PrintSizeIsClampedOnThePageAndKept) {
  const std::pair<double, double> cases[] = {{10, 9.75}, {12, 9.75}, {7.5, 9}, {8, 8}, {9, 9}, {9.9, 9.9}};
  for (const auto& [size, printed] : cases) {
    FDPrintFontSize = size;
    const print::Document& d = Draw(3, 3);
    EXPECT_DOUBLE_EQ(FDPrintFontSize, size);
    const auto* heading = Run(d, 1, QStringLiteral("Available Assets"));
    ASSERT_NE(heading, nullptr);
    EXPECT_DOUBLE_EQ(heading->font.size, printed) << size;
  }
}

TEST_F(FinDecFormTest, OnlyTheCaptionRulesAreHeavyWhateverPageARunStartsOn) {
  vs.PenWidth = 60;  // whatever an earlier document left
  for (const int from : {1, 2, 4}) {
    const print::Document& d = Draw(from, 6);
    int heavy = 0;
    for (const auto& page : d.pages)
      for (const auto& item : page.items)
        if (const auto* l = std::get_if<print::LineItem>(&item)) {
          if (l->penWidth == 26) ++heavy;
          else EXPECT_EQ(l->penWidth, 4);
        }
    EXPECT_EQ(heavy, from == 1 ? 2 : 0) << from;
  }
}

TEST_F(FinDecFormTest, PreviewShowsTheFormAndItsPdfHoldsItsTexts) {
  courtforms::InstallFinDecForm();
  FillDeclaration();
  f().PreviewFinDec_Click();
  const print::Document& d = VS().Doc();
  ASSERT_EQ(d.PageCount(), 5);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("fd.pdf"));
  ASSERT_TRUE(print::WritePdf(d, pdf));
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* s : {"Superior Court of Washington", "Financial Declaration", "Gross Monthly Income",
                        "F. Transportation Expenses", "Lawyer Fees", "p. 5 of 5", "$ 4,251", "King"})
    EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
}

// Filed under penalty of perjury: every total of the court form is the sum of
// the figures printed above it. Debt payments typed as 135.00, 212.40 and
// 318.25 print $ 135, $ 212 and $ 318 under a total of $ 665 (the unrounded
// 665.65 would print $ 666); page 1 carries $ 665 to line 3 and adds it to
// the expenses on line 4: rent 1,000.40 and gas 99.50 print $ 1,000 and
// $ 100, line 2 $ 1,100, line 4 $ 1,765. The window's totals say the same,
// and its boxes keep the cents as typed.
TEST_F(FinDecFormTest, EveryTotalIsTheSumOfTheFiguresItPrints) {
  courtforms::InstallFinDecForm();
  Put("a511d", QStringLiteral("Visa"));
  Put("a511m", QStringLiteral("135.00"));
  Put("b511d", QStringLiteral("Car loan"));
  Put("b511m", QStringLiteral("$212.40"));
  Put("c511d", QStringLiteral("Store card"));
  Put("c511m", QStringLiteral("318.25"));
  Put("a51", QStringLiteral("$1,000.40"));
  Put("a52", QStringLiteral("99.50"));
  Forms::Get<MDIForm1>().CalculateFD_Click();
  auto box = [&](const char* name) { return f().C(QLatin1String(name)).Text(); };
  EXPECT_EQ(box("h511"), "$ 665");
  EXPECT_EQ(box("c1"), "$ 665");
  EXPECT_EQ(box("b1"), "$ 1,100");
  EXPECT_EQ(box("d1"), "$ 1,765");
  EXPECT_EQ(box("b511m"), "$212.40");

  f().PreviewFinDec_Click();
  const QStringList pages = pdfpages::Read(VS().Doc(), true);
  ASSERT_EQ(pages.size(), 5);
  // The line of a page that holds `label`, and its amounts.
  auto amounts = [&](int page, const QString& label) {
    std::vector<double> out;
    for (const QString& l : pages[page - 1].split(QLatin1Char('\n'))) {
      if (!l.contains(label)) continue;
      static const QRegularExpression money(QStringLiteral("(-?)\\$ ([0-9,]+)"));
      for (auto it = money.globalMatch(l); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out.push_back((m.captured(1).isEmpty() ? 1 : -1) * QString(m.captured(2)).remove(QLatin1Char(',')).toDouble());
      }
      return out;
    }
    ADD_FAILURE() << "page " << page << " holds no line " << label.toStdString();
    return out;
  };
  const std::vector<double> visa = amounts(5, QStringLiteral("Visa"));
  const std::vector<double> car = amounts(5, QStringLiteral("Car loan"));
  const std::vector<double> store = amounts(5, QStringLiteral("Store card"));
  const std::vector<double> total = amounts(5, QStringLiteral("Total Monthly Payments for Debts"));
  ASSERT_EQ(visa, std::vector<double>{135});
  ASSERT_EQ(car, std::vector<double>{212});
  ASSERT_EQ(store, std::vector<double>{318});
  ASSERT_EQ(total, std::vector<double>{665});
  EXPECT_EQ(total[0], visa[0] + car[0] + store[0]);
  const std::vector<double> line2 = amounts(1, QStringLiteral("2. Total Monthly Expenses After Separation"));
  const std::vector<double> line3 = amounts(1, QStringLiteral("3. Total Monthly Payments for Other Debts"));
  const std::vector<double> line4 = amounts(1, QStringLiteral("4. Total Monthly Expenses + Payments for Other Debts"));
  ASSERT_EQ(line2, std::vector<double>{1100});
  ASSERT_EQ(line3, std::vector<double>{665});
  ASSERT_EQ(line4, std::vector<double>{1765});
  EXPECT_EQ(line4[0], line2[0] + line3[0]);
}

// Section 9's creditors with names longer than their cells: each cell points
// to the declaration's attachment, which prints every name whole under the
// caption, and the footers count its page.
TEST_F(FinDecFormTest, NamesTooLongForTheirCellsPrintWholeOnTheAttachment) {
  FillDeclaration();
  const QStringList creditors = {
      QStringLiteral("First Consolidated Savings and Loan Association of Greater Puget Sound"),
      QStringLiteral("Northwest Regional Medical Center Patient Financial Services"),
      QStringLiteral("Evergreen State Educational Credit Union, Student Lending Division"),
      QStringLiteral("Cascade Mountain Orthodontic and Pediatric Dental Associates")};
  const char* boxes[] = {"a511c", "b511c", "c511c", "d511c"};
  for (int k = 0; k < 4; ++k) Put(boxes[k], creditors[k]);
  const print::Document& d = Draw(1, 6);
  ASSERT_EQ(d.PageCount(), 6);
  for (int p = 1; p <= 6; ++p)
    EXPECT_TRUE(Run(d, p, QStringLiteral("FL All Family 131                                  p. %1 of 6").arg(p))) << p;
  for (int k = 0; k < 4; ++k) {
    const print::TextRun* cell = nullptr;
    for (const auto* t : d.Texts(5))
      if (t->text.endsWith(QStringLiteral("\u2026 see attachment %1").arg(k + 1))) cell = t;
    ASSERT_NE(cell, nullptr) << k;
    // The cell begins with what fits of the name.
    const QString head = cell->text.section(QChar(0x2026), 0, 0);
    EXPECT_GE(head.size(), 4) << k;
    EXPECT_TRUE(creditors[k].startsWith(head)) << cell->text.toStdString();
    EXPECT_DOUBLE_EQ(cell->x, 4176);
    EXPECT_LE(cell->x + cell->width, 6336 - 72 + 0.5);
  }
  const QString attachment = d.PageText(6).simplified();
  EXPECT_TRUE(attachment.contains(QStringLiteral("Attachment to Financial Declaration")));
  EXPECT_TRUE(attachment.contains(QStringLiteral("Superior Court of Washington, County of King No. 20-3-01234-5 SEA")))
      << attachment.toStdString();
  EXPECT_TRUE(attachment.contains(QStringLiteral("In re: Petitioner/s Dana Marsh and Respondent/s Lee Marsh")));
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(attachment.contains(QStringLiteral("%1. (page 5) ").arg(k + 1) + creditors[k])) << k;
  EXPECT_EQ(pagecheck::Faults(d), QStringList());

  // Names that fit leave the form its five pages.
  for (const char* box : boxes) Put(box, QStringLiteral("Visa"));
  EXPECT_EQ(Draw(1, 6).PageCount(), 5);
}

// A creditor's name long enough to run over two attachment pages (a case
// file can hold 32,767 characters a box): the page it goes on to heads it
// again with its number and "(continued)"; each heading stands with its first
// line, every line ends inside the text area, each page carries one footer
// with its number and the count, and a party's name too long for the caption
// leaves it its three lines, pointing to the attachment that holds it whole.
// Read back from the PDF.
TEST_F(FinDecFormTest, ANameContinuedOnTheNextAttachmentPageIsMarkedContinued) {
  FillDeclaration();
  QString longName = QStringLiteral("Creditor");
  for (int k = 0; longName.size() < 9000; ++k) longName += QStringLiteral(" account%1").arg(k);
  Put("a511c", QStringLiteral("Short Creditor Name Of Some Length Beyond The Cell"));
  Put("b511c", longName);
  QString petitioner = QStringLiteral("Dana");
  for (int k = 0; petitioner.size() < 2000; ++k) petitioner += QStringLiteral(" Marsh%1").arg(k);
  Put("Petit", petitioner);
  const print::Document& d = Draw(1, 6);
  const int pages = d.PageCount();
  ASSERT_GE(pages, 8);
  const QStringList paper = pdfpages::Read(d, true);
  ASSERT_EQ(paper.size(), pages);
  int continued = 0;
  for (int p = 1; p <= pages; ++p) {
    const QString page = pdfpages::Flat(paper[p - 1]);
    EXPECT_EQ(page.count(QStringLiteral("p. %1 of %2").arg(p).arg(pages)), 1) << p;
    EXPECT_EQ(page.count(QStringLiteral(" of %1").arg(pages)), 1) << p;
    if (p < 6) continue;
    EXPECT_TRUE(page.contains(QStringLiteral("Superior Court of Washington, County of King No. 20-3-01234-5 SEA"))) << p;
    EXPECT_TRUE(page.contains(QStringLiteral("In re: Petitioner/s Dana Marsh0"))) << p;
    EXPECT_TRUE(page.contains(QStringLiteral("\u2026 see attachment 1 and Respondent/s Lee Marsh"))) << p;
    EXPECT_TRUE(page.contains(QStringLiteral("Financial Declaration of Dana Marsh"))) << p;
    if (p > 7) {
      // The page goes on with the long name under its mark.
      EXPECT_TRUE(page.contains(QStringLiteral("3. (continued) account"))) << p << page.left(600).toStdString();
      ++continued;
    }
  }
  EXPECT_EQ(continued, pages - 7);
  EXPECT_TRUE(pdfpages::Flat(paper[5]).contains(QStringLiteral("1. (page 1) ") + petitioner));
  EXPECT_EQ(pagecheck::ColumnFaults(d, 6, pages, 1440, 1440 + 9360, 14400 - 2 * 240, 1440 + 360), QStringList());
}

// The five pages as they read on paper (the PDF read back): labels of each
// page's design as the court's form gives them, on their own page; the
// figures of the declaration (worked by hand from the boxes) on theirs; and
// one footer a page with its number and the count.
TEST_F(FinDecFormTest, EachPageReadsItsLabelsFiguresAndOneFooter) {
  FillDeclaration();
  const print::Document& d = Draw(1, 6);
  ASSERT_EQ(d.PageCount(), 5);
  const QStringList paper = pdfpages::Read(d, true);
  ASSERT_EQ(paper.size(), 5);
  const std::vector<std::vector<const char*>> labels = {
      {"Financial Declaration", "Are you working now?", "Highest year of education you completed:",
       "1. Total Monthly Net Income (copy from section 3, line C.3.)",
       // Section 7's total is its line I (a capital i), never "l.".
       "2. Total Monthly Expenses After Separation (copy from section 7, line I.)",
       "3. Total Monthly Payments for Other Debts (copy from section 9)",
       "4. Total Monthly Expenses + Payments for Other Debts", "Gross Monthly Income of"},
      {"A. Gross Monthly Income", "B. Monthly Deductions", "C. Net Monthly Income",
       "1. Total Gross Monthly Income (from A above)", "2. Total Monthly Deductions (from B above)",
       "FICA (Soc. Sec. + Medicare) or self-employment taxes", "Income from business",
       "If you do not know the other person's financial information, give an estimate."},
      {"Other Income and Household Income", "B. Household Income", "(Monthly income of other adults living in the home)",
       "Cash on hand and money in all checking and saving accounts", "Cash value of life insurance"},
      {"A. Housing Expenses", "A. Total Housing Expenses", "B. Utilities Expenses", "B. Total Utilities Expenses",
       "F. Transportation Expenses", "Auto insurance, license, registration", "Total Food and Household Expenses",
       "Total Health Care Expenses", "Total Children's Expenses", "Total Personal Expenses", "Total Other Expenses"},
      {"Monthly payments for other debts (", "(credit card, loan, etc.)", "Financial Records -",
       "Sealed Financial Source Documents"}};
  const std::vector<std::vector<const char*>> figures = {
      {"$ 4,016"}, {"$ 4,251", "$ 6,100", "$ 500", "$ 410", "$ 325"}, {"$ 700", "Rental", "$ 2,400"},
      {"$ 1,650", "$ 320", "$ 450", "$ 210,000", "Mortgage", "First Bank"}, {"$ 85", "$ 3,500", "Savings", "Visa"}};
  for (int p = 1; p <= 5; ++p) {
    const QString page = pdfpages::Flat(paper[p - 1]);
    for (const char* l : labels[static_cast<size_t>(p - 1)])
      EXPECT_TRUE(page.contains(QLatin1String(l))) << "page " << p << ": " << l;
    for (const char* f : figures[static_cast<size_t>(p - 1)])
      EXPECT_TRUE(page.contains(QLatin1String(f))) << "page " << p << ": " << f;
    EXPECT_EQ(page.count(QStringLiteral("FL All Family 131")), 1) << p;
    EXPECT_EQ(page.count(QStringLiteral("p. %1 of 5").arg(p)), 1) << p;
    EXPECT_EQ(page.count(QStringLiteral(" of 5")), 1) << p;
    // A page's labels are not another page's.
    for (int q = 1; q <= 5; ++q)
      if (q != p)
        for (const char* l : labels[static_cast<size_t>(q - 1)])
          if (QLatin1String(l).size() > 24) {
            EXPECT_FALSE(page.contains(QLatin1String(l))) << "page " << p << ": " << l;
          }
  }
}

}  // namespace
