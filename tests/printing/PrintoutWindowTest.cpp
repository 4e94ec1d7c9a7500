// The printouts on the system printer: the income details (one to three
// sheets) and the tax credits, printed to a PDF file through the printer
// dialog's "print to file", and their rows as drawn.
#include <functional>

#include "PageCheck.h"
#include "PrintingFixture.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "printing/IncomePopups.h"
#include "tax/Form10.h"
#include "tax/PartyTaxes.h"

namespace {

class PrintoutWindowTest : public PrintingTest {
 protected:
  void SetUp() override {
    PrintingTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
    SetDirectPrintSink([this](const print::Document& d, QString*) {
      printed = d;
      ++prints;
      return true;
    });
    Forms::Get<Form1>().C("ClaimantName").SetText(QStringLiteral("Roe v. Roe"));
  }
  void select(Form& f, const char* name) { f.C(QLatin1String(name)).SetValue(1); }
  // The texts of a row: the runs sharing the label's line.
  QStringList rowOf(int page, const QString& label) {
    const print::TextRun* l = nullptr;
    for (const print::TextRun* t : printed.Texts(page))
      if (t->text == label) l = t;
    if (!l) return {};
    QStringList row;
    for (const print::TextRun* t : printed.Texts(page))
      if (std::abs(t->y - l->y) < 0.5) row << t->text;
    return row;
  }
  double xOf(int page, const QString& text) {
    for (const print::TextRun* t : printed.Texts(page))
      if (t->text == text) return t->x / print::kTwipsPerMm;
    return -1;
  }
  print::Document printed;
  int prints = 0;
};

TEST_F(PrintoutWindowTest, IncomeDetailsPrintBothPartiesAndTheJointPages) {
  PartyIncome.ClaimEarnedIncome = 52000.4f;
  PartyIncome.OtherEarnedIncome = 1234567;
  PartyIncome.ClaimTotalIncome = 52000;
  PartyIncome.OtherItemizedAmt = 18000;
  PartyIncome.OtherSecFamSupport = 2400;
  PartyIncome.ClaimSecFamSupport = 999;  // not checked: "$0"
  PartyIncome.OtherSpouseEarnedIncome = 30000;
  Form14& other = Forms::Get<Form14>();
  select(other, "PayerItemizedDeduction");
  other.C("PayerSecFamCheck").SetValue(1);
  ASSERT_TRUE(PrintIncomePopups());
  ASSERT_EQ(printed.PageCount(), 1);
  EXPECT_EQ(rowOf(1, QStringLiteral("Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)")),
            (QStringList{QStringLiteral("Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)"),
                         QStringLiteral("$52,000"), QStringLiteral("$1,234,567")}));
  EXPECT_NEAR(xOf(1, QStringLiteral("$52,000")), 147, 1e-6);
  EXPECT_NEAR(xOf(1, QStringLiteral("$1,234,567")), 170, 1e-6);
  // Only the other party itemizes: nothing at 147 on that row.
  EXPECT_EQ(rowOf(1, QStringLiteral("   Itemized")), (QStringList{QStringLiteral("   Itemized"), QStringLiteral("$18,000")}));
  EXPECT_NEAR(xOf(1, QStringLiteral("$18,000")), 170, 1e-6);
  EXPECT_EQ(rowOf(1, QStringLiteral("Children From Other Relationships")),
            (QStringList{QStringLiteral("Children From Other Relationships"), QStringLiteral("No"), QStringLiteral("Yes - ")}));
  EXPECT_EQ(rowOf(1, QStringLiteral("Other Child Support Paid")),
            (QStringList{QStringLiteral("Other Child Support Paid"), QStringLiteral("$0"), QStringLiteral("$2,400")}));
  EXPECT_NE(printed.FindRun(QStringLiteral("Roe v. Roe")), nullptr);
  // The body starts at 40 mm and the box runs from 15 to 191 mm.
  const print::TextRun* first = printed.FindRun(QStringLiteral("Gross Yearly Income"));
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->y / print::kTwipsPerMm, 40);
  bool box = false;
  for (const print::Item& it : printed.pages[0].items)
    if (const auto* r = std::get_if<print::RectItem>(&it))
      box = std::abs(r->x1 / print::kTwipsPerMm - 15) < 1e-6 && std::abs(r->x2 / print::kTwipsPerMm - 191) < 1e-6 &&
            std::abs(r->y1 / print::kTwipsPerMm - 40) < 1e-6 && !r->filled;
  EXPECT_TRUE(box);

  // Only the other party files jointly: two sheets, the second the other party's.
  select(Forms::Get<Form1>(), "PayerMFJ");
  ASSERT_TRUE(PrintIncomePopups());
  ASSERT_EQ(printed.PageCount(), 2);
  EXPECT_NE(printed.PageText(2).indexOf(QStringLiteral("Gross Yearly Income For Other Party and  New Spouse")), -1);
  EXPECT_EQ(rowOf(2, QStringLiteral("Type of Deduction")),
            (QStringList{QStringLiteral("Type of Deduction"), QStringLiteral("Itemized")}));
  EXPECT_NEAR(xOf(2, QStringLiteral("Itemized")), 157, 1e-6);
  select(Forms::Get<Form1>(), "ClaimMFJ");
  ASSERT_TRUE(PrintIncomePopups());
  EXPECT_EQ(printed.PageCount(), 3);
}

TEST_F(PrintoutWindowTest, PrintIncomePopupsGoesToTheChosenPrinterAndCancelPrintsNothing) {
  SetDirectPrintSink(nullptr);
  const QString pdf = PrintToFile(QStringLiteral("income.pdf"));
  Forms::Get<Form1>().PrintPopup_Click();
  const QString text = PdfText(pdf);
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("Total Income From All Sources")));
  EXPECT_TRUE(text.contains(QStringLiteral("Case Name:")));
  EXPECT_TRUE(messages.empty());

  dialogAnswer.reset();
  QFile::remove(pdf);
  Forms::Get<Form1>().PrintPopup_Click();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(messages.empty());

  // A printer that fails is told, not taken for printed.
  dialogAnswer = QStringLiteral("file:") + Path(QStringLiteral("no/where.pdf"));
  Forms::Get<Form1>().PrintPopup_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The income details were not printed.")));
}

TEST_F(PrintoutWindowTest, TaxCreditsPrintBothPartiesAsTheWindowShowsThem) {
  ClaimFilingStatus = "MFJ";
  OtherFilingStatus = "Single";
  TaxResults.ClaimChildTaxCredit = 2000;
  TaxResults.ClaimFederalTax = 1500;
  TaxResults.ClaimMFJShare = 0;  // bears none of the joint tax
  TaxResults.OtherChildTaxCredit = 4000;
  TaxResults.OtherFederalTax = 2500;
  Set("Paxwold_Wa", "NameCheck", QStringLiteral("No"));
  Set("Paxwold_Wa", "OfficeCheck", QStringLiteral("no"));
  ASSERT_TRUE(PrintTaxCredits());
  ASSERT_EQ(printed.PageCount(), 1);
  QStringList texts;
  for (const print::TextRun* t : printed.Texts(1)) texts << t->text;
  for (const QString& line : TaxCreditLines(TaxCreditsParty::Claimant) + TaxCreditLines(TaxCreditsParty::Other))
    if (!line.isEmpty()) EXPECT_TRUE(texts.contains(line)) << line.toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $0")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $2,500")));
  EXPECT_FALSE(texts.contains(QStringLiteral("    Prepared By:  ")));
  EXPECT_TRUE(texts.contains(QStringLiteral("    Office:  ")));
  const print::TextRun* title = printed.FindRun(QStringLiteral("Federal Tax Credits"));
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->font.bold);
  EXPECT_GT(title->y / print::kTwipsPerMm, 40);
  EXPECT_DOUBLE_EQ(title->x, 0);
}

}  // namespace

namespace {

// The header of the printouts sent straight to the printer fits every value
// as each printed text is fitted: a preparer office of 128 characters and a
// long case name print whole and on the page, continuing on a further line
// when they are too long even at the smallest size, and the body starts
// below them.
TEST_F(PrintoutWindowTest, TheHeaderPrintsLongValuesWholeOnThePage) {
  const QString office = QStringLiteral(
      "Law Offices of Worthington, Fairweather, Quill & Morrow, Family Law Practitioners, Suite 2100, "
      "1201 Third Avenue, Seattle, WA 98101");
  ASSERT_GE(office.size(), 128);
  const QString name = QStringLiteral("In re the Marriage of Annabelle Christina Worthington and Bartholomew Quill");
  Set("Paxwold_Wa", "PreparerName", QStringLiteral("Annabelle Worthington, Attorney at Law"));
  Set("Paxwold_Wa", "PreparerOffice", office);
  Forms::Get<Form1>().C("ClaimantName").SetText(name);
  const std::pair<const char*, std::function<bool()>> printouts[] = {
      {"income details", [] { return PrintIncomePopups(); }},
      {"tax credits", [] { return PrintTaxCredits(); }},
  };
  for (const auto& [what, printout] : printouts) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(printout());
    for (const print::TextRun* t : printed.Texts(1)) {
      // Printed from the printable area: its right edge is a quarter inch
      // in from the paper's on every printer, 8.5 inches less half an inch.
      EXPECT_LE(t->x + t->width, (8.5 - 0.5) * 1440 + 0.5) << t->text.toStdString();
      EXPECT_FALSE(t->text.contains(QChar(0x2026))) << t->text.toStdString();
    }
    // The header's runs come first, up to the date's label.
    QString header;
    for (const print::TextRun* t : printed.Texts(1)) {
      if (t->text == QLatin1String("    Date:  ")) break;
      header += t->text + QLatin1Char(' ');
    }
    header = header.simplified();
    EXPECT_TRUE(header.contains(QStringLiteral("Office: ") + office)) << header.toStdString();
    EXPECT_TRUE(header.contains(QStringLiteral("Case Name: ") + name)) << header.toStdString();
    const QStringList faults = pagecheck::Faults(printed);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
