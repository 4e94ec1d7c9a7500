// The printouts on the system printer: the income details (one to three
// sheets) and the tax credits, printed to a PDF file through the printer
// dialog's "print to file", and their rows as drawn.
#include <QtTest/QTest>
#include <cmath>
#include <functional>
#include <map>

#include "PageCheck.h"
#include "PageLines.h"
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

// Items typed in the income windows print to the dollar as typed at sizes
// a 4-byte float holds no cents of (131,072.49 became 131,072.5 and printed
// "$131,073"): each rounds down to its whole dollars, on both parties'
// sheet and on a new spouse's. Totals by hand, as the items print above
// them: the claimant $131,072 + $1,048,576 = $1,179,648 (not the
// 1,179,648.98 of the cents, "$1,179,649"); the other party $262,144.
TEST_F(PrintoutWindowTest, IncomeDetailsPrintLargeTypedItemsToTheDollar) {
  SetDirectPrintSink(nullptr);
  Form13& claim = Forms::Get<Form13>();
  Form14& other = Forms::Get<Form14>();
  const auto type = [](IncomeWindow& w, const char* box, const char* text) {
    w.C("Yearly").RunClick();
    w.Box(box).SetText(QString());
    QTest::keyClicks(w.Box(box).widget(), QString::fromLatin1(text));
  };
  type(claim, "Earned", "131072.49");
  type(claim, "Pension", "1048576.49");
  type(claim, "Earned1", "524288.49");
  type(other, "Earned", "262144.49");
  type(other, "OtherDeduct", "131072.49");
  select(Forms::Get<Form1>(), "ClaimMFJ");
  const QString pdf = PrintToFile(QStringLiteral("large.pdf"));
  Forms::Get<Form1>().PrintPopup_Click();
  const QString text = PdfText(pdf);
  ASSERT_EQ(PdfPages(pdf), 2);
  for (const char* shown : {"$131,072", "$1,048,576", "$524,288", "$262,144", "$1,179,648"})
    EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
  for (const char* off : {"$131,073", "$1,048,577", "$524,289", "$262,145", "$1,179,649"})
    EXPECT_FALSE(text.contains(QLatin1String(off))) << off;
  EXPECT_TRUE(messages.empty());
}

TEST_F(PrintoutWindowTest, TaxCreditsPrintBothPartiesAsTheWindowShowsThem) {
  ClaimFilingStatus = "MFJ";
  OtherFilingStatus = "Single";
  TaxResults.ClaimChildTaxCredit = 2000;
  TaxResults.ClaimFederalTax = 1500;
  TaxResults.ClaimMFJShare = 0;  // bears none of the joint tax
  TaxResults.OtherChildTaxCredit = 4000;
  TaxResults.OtherFederalTax = 2500;
  PartyIncome.OtherOtherCreditsAmt = 131072.49;
  Set("Paxwold_Wa", "NameCheck", QStringLiteral("No"));
  Set("Paxwold_Wa", "OfficeCheck", QStringLiteral("no"));
  ASSERT_TRUE(PrintTaxCredits(CurrentTaxCreditsRun()));
  ASSERT_EQ(printed.PageCount(), 1);
  QStringList texts;
  for (const print::TextRun* t : printed.Texts(1)) texts << t->text;
  for (const QString& line : TaxCreditLines(TaxCreditsParty::Claimant, CurrentTaxCreditsRun()) + TaxCreditLines(TaxCreditsParty::Other, CurrentTaxCreditsRun()))
    if (!line.isEmpty()) {
      EXPECT_TRUE(texts.contains(line)) << line.toStdString();
    }
  EXPECT_TRUE(texts.contains(QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $0")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $2,500")));
  // The other party's entered credits as the income window keeps them: a
  // 4-byte copy of 131,072.49 printed "$131,073".
  EXPECT_TRUE(texts.contains(QStringLiteral(" Other Entered Credits = $131,072")));
  EXPECT_FALSE(texts.contains(QStringLiteral("    Prepared By:  ")));
  EXPECT_TRUE(texts.contains(QStringLiteral("    Office:  ")));
  const print::TextRun* title = printed.FindRun(QStringLiteral("Federal Tax Credits"));
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->font.bold);
  EXPECT_GT(title->y / print::kTwipsPerMm, 40);
  EXPECT_DOUBLE_EQ(title->x, 0);
}

// The whole page, line by line, each party's figures worked by hand from the
// credit rules: the claimant files jointly (its nonrefundable credits limited
// to the joint return's tax), the other party alone (limited to its own tax).
TEST_F(PrintoutWindowTest, TaxCreditsPageReadsWholeAsWorked) {
  Forms::Get<Form1>().C("MParentOption").SetValue(1);
  ClaimFilingStatus = "MFJ";
  OtherFilingStatus = "Single";
  TaxResults.ClaimChildTaxCredit = 2000;
  TaxResults.ClaimCareCredit = 1000;
  PartyIncome.ClaimOtherCreditsAmt = 3000;
  TaxResults.ClaimFederalTax = 3000;  // the claimant's share of the joint tax
  TaxResults.ClaimMFJShare = 0.6f;
  TaxResults.ClaimAddChildTaxCredit = 1234.4f;
  TaxResults.ClaimEIC = 567;
  TaxResults.ClaimTaxCredits = 3210.5f;
  TaxResults.OtherChildTaxCredit = 4000;
  TaxResults.OtherCareCredit = 600;
  PartyIncome.OtherOtherCreditsAmt = 0;
  TaxResults.OtherFederalTax = 2500;
  TaxResults.OtherAddChildTaxCredit = 777;
  TaxResults.OtherEIC = 88;
  TaxResults.OtherTaxCredits = 2588;
  Set("Paxwold_Wa", "PreparerOffice", QStringLiteral("Main St"));
  Set("Paxwold_Wa", "NameCheck", QStringLiteral("No"));
  Set("Paxwold_Wa", "OfficeCheck", QStringLiteral("no"));
  Set("Paxwold_Wa", "DateCheck", QStringLiteral("No"));
  ASSERT_TRUE(PrintTaxCredits(CurrentTaxCreditsRun()));
  ASSERT_EQ(printed.PageCount(), 1);
  QStringList lines;
  std::map<long, QString> rows;
  for (const print::TextRun* t : printed.Texts(1)) rows[std::lround(t->y)] += t->text;
  for (const auto& [y, l] : rows)
    if (!l.trimmed().isEmpty()) lines << l;
  const QStringList expected = {
      "Case Name:  Roe v. Roe",
      "    Office:  Main St",  // only the exact "No" leaves a line out
      "Federal Tax Credits",
      "Claimant - Mother's Tax Credits",
      " Child Tax Credit = $2,000",
      " Child Care Credit = $1,000",
      " Other Entered Credits = $3,000",
      // 1000 + 2000 + 3000 = 6000, limited to the joint tax 3000 / .6 = 5000.
      " SubTotal - NonRefundable Credits (Limited To Amt Of MFJ Fed Tax) = $5,000",
      " Additional Child Tax Credit = $1,234",
      " Earned Income Tax Credit = $567",
      " MFJ PRORATED by Claimant's Share of Income (.6)",
      " Total - All Tax Credits = $3,211",  // 3210.5: the half away from zero
      "Other Parent - Father's Tax Credits",
      " Child Tax Credit = $4,000",
      " Child Care Credit = $600",
      " Other Entered Credits = $0",
      // 600 + 4000 + 0 = 4600, limited to the party's own tax 2500.
      " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $2,500",
      " Additional Child Tax Credit = $777",
      " Earned Income Tax Credit = $88",
      " Total - All Tax Credits = $2,588"};
  EXPECT_EQ(lines, expected);
}

// The first sheet of the income details read whole: every row with a
// different amount for each party, each under its own party's column, and
// nothing added or left out.
TEST_F(PrintoutWindowTest, IncomeDetailsFirstSheetReadsWholeWithEachPartyInItsColumn) {
  PartyIncomeBlock& p = PartyIncome;
  struct Row {
    const char* label;
    double PartyIncomeBlock::* claim;
    double PartyIncomeBlock::* other;
  };
  const Row kRows[] = {
      {"Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)",
       &PartyIncomeBlock::ClaimEarnedIncome, &PartyIncomeBlock::OtherEarnedIncome},
      {"Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)",
       &PartyIncomeBlock::ClaimEarnedExemptIncome, &PartyIncomeBlock::OtherEarnedExemptIncome},
      {"Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)", &PartyIncomeBlock::ClaimSelfIncome,
       &PartyIncomeBlock::OtherSelfIncome},
      {"Short Term Capital Gains, Investment Interest (Subject to Fed and NII Tax, but not FICA or SE Tax)",
       &PartyIncomeBlock::ClaimSTIncome, &PartyIncomeBlock::OtherSTIncome},
      {"Long Term Capital Gains (Subject to Lower Federal Tax Rates and NII Tax)", &PartyIncomeBlock::ClaimLTIncome,
       &PartyIncomeBlock::OtherLTIncome},
      {"Rentals, Royalties, Annuities (Subject to Fed and NII Tax, but not FICA/SE)", &PartyIncomeBlock::ClaimPTIncome,
       &PartyIncomeBlock::OtherPTIncome},
      {"Qualified Retirement Plans, Unemployment, Non-Investment Income (Subject to Fed Tax)",
       &PartyIncomeBlock::ClaimPensionIncome, &PartyIncomeBlock::OtherPensionIncome},
      {"Income Not Subject to Fed Taxes (Int. on Tax Free Bonds, Prior Alimony/Maint Ordered After 2018)",
       &PartyIncomeBlock::ClaimFreeIncome, &PartyIncomeBlock::OtherFreeIncome},
      {"Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to Fed Tax)",
       &PartyIncomeBlock::ClaimPriorMaintIncome, &PartyIncomeBlock::OtherPriorMaintIncome},
      {"Social Security Benefits (Portion May Be Subject to Fed Tax)", &PartyIncomeBlock::ClaimSSIncome,
       &PartyIncomeBlock::OtherSSIncome},
      {"Total Income From All Sources", &PartyIncomeBlock::ClaimTotalIncome, &PartyIncomeBlock::OtherTotalIncome},
      {"Yearly IRA Deduction Taken On Form 1040", &PartyIncomeBlock::ClaimIRAAmt, &PartyIncomeBlock::OtherIRAAmt},
      {"Other Yearly Income Adjustments Entered on Form 1040", &PartyIncomeBlock::ClaimOtherDeductAmt,
       &PartyIncomeBlock::OtherOtherDeductAmt},
      {"SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions",
       &PartyIncomeBlock::ClaimSERetireAmt, &PartyIncomeBlock::OtherSERetireAmt},
      {"Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)",
       &PartyIncomeBlock::ClaimSEHealthAmt, &PartyIncomeBlock::OtherSEHealthAmt},
      {"   Itemized", &PartyIncomeBlock::ClaimItemizedAmt, &PartyIncomeBlock::OtherItemizedAmt},
      {"Other Federal Tax Credits Taken on Form 1040 (Except for Child Tax and Child Care Credits)",
       &PartyIncomeBlock::ClaimOtherCreditsAmt, &PartyIncomeBlock::OtherOtherCreditsAmt},
      {"Yearly State Industrial Insurance Deductions", &PartyIncomeBlock::ClaimStIndusAmt,
       &PartyIncomeBlock::OtherStIndusAmt},
      {"Yearly Mandatory Union/Professional Dues", &PartyIncomeBlock::ClaimDuesAmt, &PartyIncomeBlock::OtherDuesAmt},
      {"Yearly Mandatory Pension Plan Payments", &PartyIncomeBlock::ClaimPensionPayAmt,
       &PartyIncomeBlock::OtherPensionPayAmt},
      {"Yearly Voluntary Retirement Contributions", &PartyIncomeBlock::ClaimRetireAmt, &PartyIncomeBlock::OtherRetireAmt},
      {"Maintenance Paid to Prior Spouses (Ordered Before 2019) and a Fed AGI Deduction",
       &PartyIncomeBlock::ClaimMaintPaidOld, &PartyIncomeBlock::OtherMaintPaidOld},
      {"Maintenance Paid to Prior Spouses (Ordered After 2018) and Not a Fed AGI Deduction.",
       &PartyIncomeBlock::ClaimMaintPaidNew, &PartyIncomeBlock::OtherMaintPaidNew},
      {"Other Child Support Paid", &PartyIncomeBlock::ClaimSecFamSupport, &PartyIncomeBlock::OtherSecFamSupport}};
  // Row r: the claimant 10,000 + 101 r, the other party 20,000 + 101 r (and
  // 40 cents more, which whole dollars drop).
  std::map<QString, QString> row;
  int r = 0;
  for (const Row& x : kRows) {
    ++r;
    p.*x.claim = 10000 + 101 * r + 0.4f;
    p.*x.other = 20000 + 101 * r + 0.4f;
    row[QLatin1String(x.label)] = QStringLiteral("%1|$%2,%3|$%4,%5")
                                      .arg(QLatin1String(x.label))
                                      .arg(10 + 101 * r / 1000)
                                      .arg(101 * r % 1000, 3, 10, QLatin1Char('0'))
                                      .arg(20 + 101 * r / 1000)
                                      .arg(101 * r % 1000, 3, 10, QLatin1Char('0'));
  }
  // The total as the income window adds the ten items above it: 10 x 10,000
  // + 101 x 55 = 105,555 and 4 dollars of their 40 cents, 105,559; the page
  // adds the items as it prints them, $105,555 (and $205,555).
  p.ClaimTotalIncome = 105555 + 10 * double(0.4f);
  p.OtherTotalIncome = 205555 + 10 * double(0.4f);
  row[QStringLiteral("Total Income From All Sources")] =
      QStringLiteral("Total Income From All Sources|$105,555|$205,555");
  p.ClaimSecFamInHome = 1;
  p.ClaimSecFamNotInHome = 2;
  p.OtherSecFamInHome = 4;  // the other party has no children from other relationships ticked
  Form13& claim = Forms::Get<Form13>();
  Form14& other = Forms::Get<Form14>();
  select(claim, "ClaimItemizedDeduction");
  select(other, "PayerStandardDeduction");
  claim.C("ClaimEICCheck").SetValue(0);
  other.C("PayerEICCheck").SetValue(1);
  claim.C("ClaimSecFamCheck").SetValue(1);
  other.C("PayerSecFamCheck").SetValue(0);
  for (const char* k : {"NameCheck", "OfficeCheck", "DateCheck"}) Set("Paxwold_Wa", k, QStringLiteral("No"));
  ASSERT_TRUE(PrintIncomePopups());
  ASSERT_EQ(printed.PageCount(), 1);
  const QStringList lines = PageLines(printed, 1);
  const auto R = [&](const char* label) { return row.at(QLatin1String(label)); };
  const QStringList expected = {
      "Case Name:  Roe v. Roe",
      "Gross Yearly Income|Claimant|Other Party",
      R("Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)"),
      R("Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)"),
      R("Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)"),
      R("Short Term Capital Gains, Investment Interest (Subject to Fed and NII Tax, but not FICA or SE Tax)"),
      R("Long Term Capital Gains (Subject to Lower Federal Tax Rates and NII Tax)"),
      R("Rentals, Royalties, Annuities (Subject to Fed and NII Tax, but not FICA/SE)"),
      R("Qualified Retirement Plans, Unemployment, Non-Investment Income (Subject to Fed Tax)"),
      R("Income Not Subject to Fed Taxes (Int. on Tax Free Bonds, Prior Alimony/Maint Ordered After 2018)"),
      R("Alimony/Maint Received From Prior Marriages (Ordered Before 2019 and Subject to Fed Tax)"),
      R("Social Security Benefits (Portion May Be Subject to Fed Tax)"),
      R("Total Income From All Sources"),  // the items as printed above it
      "Adjustments To Gross Income For Fed Tax Calculation",
      R("Yearly IRA Deduction Taken On Form 1040"),
      R("Other Yearly Income Adjustments Entered on Form 1040"),
      R("SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions"),
      R("Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)"),
      "Fed Tax Credits And Deductions",
      "Type of Deduction|Itemized|Standard",
      // Only the claimant itemizes: the other party's amount is not printed.
      QString(R("   Itemized")).section(QLatin1Char('|'), 0, 1),
      "Calculate An Earned Income Credit|No|Yes",
      R("Other Federal Tax Credits Taken on Form 1040 (Except for Child Tax and Child Care Credits)"),
      "Note: Child Tax and Child Care Credits are Calculated in Program",
      "Other Deductions Applied to Child Support Worksheet And Prior Alimony/Maintenance Paid",
      R("Yearly State Industrial Insurance Deductions"),
      R("Yearly Mandatory Union/Professional Dues"),
      R("Yearly Mandatory Pension Plan Payments"),
      R("Yearly Voluntary Retirement Contributions"),
      R("Maintenance Paid to Prior Spouses (Ordered Before 2019) and a Fed AGI Deduction"),
      R("Maintenance Paid to Prior Spouses (Ordered After 2018) and Not a Fed AGI Deduction."),
      "Children From Other Relationships|Yes - 3|No",  // 1 in the home + 2 not
      // The other party's support is printed only with the box ticked.
      QString(R("Other Child Support Paid")).section(QLatin1Char('|'), 0, 1) + "|$0"};
  EXPECT_EQ(lines, expected);
  // The claimant's amounts at 147 mm, the other party's at 170 mm.
  for (const print::TextRun* t : printed.Texts(1)) {
    if (t->text.startsWith(QLatin1String("$1"))) {
      EXPECT_NEAR(t->x / print::kTwipsPerMm, 147, 1e-6) << t->text.toStdString();
    }
    if (t->text.startsWith(QLatin1String("$2"))) {
      EXPECT_NEAR(t->x / print::kTwipsPerMm, 170, 1e-6) << t->text.toStdString();
    }
  }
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
      {"tax credits", [] { return PrintTaxCredits(CurrentTaxCreditsRun()); }},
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
