// The child support report drawn from the results a computation leaves: its
// heading, the case data columns, the standard calculation, the transfer,
// the custody formula and notes, the tiered support and the footer.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CaseGlobalsReset.h"
#include "DocLines.h"
#include "PageCheck.h"
#include "PdfPages.h"
#include "WindowTest.h"
#include "case/Form1.h"
#include "income/IncomeWindows.h"
#include "platform/Settings.h"
#include "printing/Preview.h"
#include "reports/CSReport.h"
#include "shell/SettingNames.h"
#include "worksheet/Form5.h"
#include "worksheet/ResultsFixture.h"

namespace {

class CSReport : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ResetCaseGlobals();
    // A custodial claimant with two children of 4 and 9.
    CustodyType = "Cust";
    ClaimFilingStatus = "Head";
    OtherFilingStatus = "Single";
    NumChildren = NumMinors = 2;
    NetOverrideState = 1;
    PartyIncome.ClaimGrossIncome = 48000;
    PartyIncome.OtherGrossIncome = 36000;
    TaxResults.ClaimFICA = 3672;
    TaxResults.OtherFICA = 2754;
    TaxResults.ClaimFederalTax = 2500;
    TaxResults.OtherFederalTax = 2900;
    ChildSupportResults& r = CSResults;
    r.ClaimPreAdjNet = r.ClaimNetMonthly = 3486;
    r.OtherPreAdjNet = r.OtherNetMonthly = 2529;
    r.CombinedNetIncome = 6015;
    r.ClaimIncomeShare = 0.58f;
    r.OtherIncomeShare = 0.42f;
    r.BasicSupportTotal = 1766;
    r.PerChildSupport(1) = r.PerChildSupport(2) = 883;
    r.ClaimBasicObligation = r.ClaimLimitedObligation = 1024;
    r.OtherBasicObligation = r.OtherLimitedObligation = 742;
    r.ClaimNetObligation = 1024;
    r.OtherNetObligation = 742;
    r.ChildSupportAmount = 742;
    r.TierSupport[1] = 512;
    r.TierSupport[2] = 742;
    ChildAgesByTier[2][0] = 4;
    ChildAgesByTier[2][1] = 9;
    ChildAgesByTier[1][0] = 14;
    Forms::Get<Form5>().C(QStringLiteral("ClaimantName")).SetText(QStringLiteral("Smith v. Jones "));
  }
  void TearDown() override {
    ResetCaseGlobals();
    WindowTest::TearDown();
  }

  const print::Document& Draw() {
    VSPrinter& vs = VS();
    vs.StartDoc();
    vs.MarginLeft = 700;
    vs.MarginRight = 720;
    vs.MarginTop = 360;
    vs.MarginBottom = 720;
    PrintCSReport(vs);
    vs.EndDoc();
    return vs.Doc();
  }
  QString Line(const char* part, int page = 1) { return LineWith(Draw(), page, QString::fromUtf8(part)); }
  static Control& Menu(const char* name) { return Forms::Get<Form1>().C(QLatin1String(name)); }
  static void Check(const char* item, const char* other) {
    Menu(item).SetChecked(true);
    Menu(other).SetChecked(false);
  }
  static void SecondFamilies(bool claimant, bool other) {
    Forms::Get<Form13>().C(QStringLiteral("ClaimSecFamCheck")).SetValue(claimant ? 1 : 0);
    Forms::Get<Form14>().C(QStringLiteral("PayerSecFamCheck")).SetValue(other ? 1 : 0);
  }
};

TEST_F(CSReport, HeadingNamesTheCaseThePreparerAndTheCustody) {
  const print::Document& doc = Draw();
  const QStringList lines = DocLines(doc, 1);
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], "Child Support Report For:  Smith v. Jones ");
  // No preparer settings saved: the three lines print, name and office empty.
  EXPECT_EQ(lines[1], "    Prepared By:  ");
  EXPECT_EQ(lines[2], "    Office:  ");
  // The date is the program's clock's (which the tests fix), not the day the test runs.
  EXPECT_EQ(lines[3], "    Date:  " + QLocale::system().toString(kWindowTestClock.date(), QLocale::ShortFormat));
  EXPECT_EQ(lines[4], "Claimant (custodial)|Other Parent (non-custodial)|Case Data");
  const print::TextRun* caseData = doc.FindRun(QStringLiteral("Case Data"));
  ASSERT_NE(caseData, nullptr);
  EXPECT_DOUBLE_EQ(caseData->x, 8860);
  EXPECT_DOUBLE_EQ(doc.FindRun(QStringLiteral("Other Parent"))->x, 4780);

  // A blank name leaves the title out; "No" (exactly) hides a preparer line.
  Forms::Get<Form5>().C(QStringLiteral("ClaimantName")).SetText(QStringLiteral(" "));
  SaveSetting(kWaApp, kPrefs, QStringLiteral("NameCheck"), QStringLiteral("no"));
  SaveSetting(kWaApp, kPrefs, QStringLiteral("OfficeCheck"), QStringLiteral("No"));
  SaveSetting(kWaApp, kPrefs, QStringLiteral("PreparerName"), QStringLiteral("A. Lawyer"));
  const QStringList again = DocLines(Draw(), 1);
  EXPECT_EQ(again[0], "    Prepared By:  A. Lawyer");
  EXPECT_TRUE(again[1].startsWith("    Date:  "));

  const std::pair<const char*, const char*> rows[] = {
      {"NonCust", "Claimant (non-custodial)|Other Parent (custodial)|Case Data"},
      {"Shared", "Claimant (shared custody)|Other Parent (shared custody)|Case Data"},
      {"Split", "Claimant (split custody)|Other Parent (split custody)|Case Data"},
      {"NoMinors", "Case Data"},
  };
  for (const auto& [custody, heading] : rows) {
    CustodyType = custody;
    EXPECT_TRUE(HasLine(Draw(), 1, QString::fromLatin1(heading))) << custody;
  }
}

TEST_F(CSReport, CaseColumnStaysInsideTheRightMargin) {
  const print::TextRun* r = Draw().FindRun(QStringLiteral(" Children Claimed Under Age 17"));
  ASSERT_NE(r, nullptr);
  EXPECT_LE(r->x + r->width, 12240 - 720);
}

TEST_F(CSReport, CaseDataShowsEachPartysIncomeAndTheCase) {
  MaintenanceMonthly = 500;
  CSResults.ChildSupportAmount = 400.4f;
  CSResults.ClaimExpenseCredit = 100.5f;
  CSResults.OtherIncomeShare = 1;
  CSResults.ClaimIncomeShare = 0;
  OtherFilingStatus = "MFJ";
  PartyIncome.ClaimImputed = "Imputed";
  const print::Document& doc = Draw();
  EXPECT_EQ(LineWith(doc, 1, " Gross Income"),
            " Imputed Gross Income|$48,000| Gross Income|$36,000| Number Of Children| = 2");
  EXPECT_EQ(LineWith(doc, 1, " Current Maint."), " Current Maint. Received|+$6,000| Current Maint. Paid|-$6,000");
  EXPECT_TRUE(LineWith(doc, 1, " State Tax").startsWith(" State Tax|-$0| State Tax (prorated)|-$0"));
  EXPECT_EQ(LineWith(doc, 1, " Child Support/Month"), " Child Support/Month|$400| Child Support/Month|-$400");
  // Net plus the support rounded, less the expenses rounded (100.5 -> 101).
  EXPECT_EQ(LineWith(doc, 1, " Income/Month"), " Income/Month|$3,785| Income/Month|$2,129");
  EXPECT_EQ(LineWith(doc, 1, " Pays Share"), " Pays Share Of Expenses At|.0%| Pays Share Of Expenses At|100.0%");
  EXPECT_TRUE(LineWith(doc, 1, " Manual Adj/Month").startsWith(" Manual Adj/Month|-$0| Manual Adj/Month|-$0"));
  EXPECT_TRUE(HasLine(doc, 1, " Manual Inc Adj = None"));
  EXPECT_TRUE(HasLine(doc, 1, " Other's File Status: MFJ"));

  MaintenanceMonthly = -500;
  NetOverrideState = 2;
  CSResults.ClaimManualAdj = -100;
  CSResults.ChildSupportAmount = -400;
  CustodyType = "Shared";
  ClaimYearNights = 182.5f;
  OtherYearNights = 0;
  SecondFamilies(true, true);
  const print::Document& again = Draw();
  EXPECT_TRUE(LineWith(again, 1, " Current Maint.").startsWith(" Current Maint. Paid|-$6,000| Current Maint. Received|+$6,000"));
  EXPECT_TRUE(LineWith(again, 1, " Manual Adj/Month").startsWith(" Manual Adj/Month|$100| Manual Adj/Month|-$0"));
  EXPECT_TRUE(LineWith(again, 1, " Child Support/Month").startsWith(" Child Support/Month|-$400| Child Support/Month|$400"));
  EXPECT_TRUE(HasLine(again, 1, " Both Have Other Children"));
  EXPECT_TRUE(HasLine(again, 1, " Claimant's Nights | = 182.5"));
  EXPECT_TRUE(HasLine(again, 1, " Other's Nights| = .0"));
  EXPECT_TRUE(HasLine(again, 1, " Manual Inc Adj = Claimant"));

  // The standard calculation starts below every case data column.
  const print::TextRun* standard = again.FindRun(QStringLiteral("Standard Support Calculation"));
  for (const print::TextRun* r : again.Texts(1)) {
    if (r->text.contains(QStringLiteral("45 Percent")) || r->text.contains(QStringLiteral("Manual Inc Adj"))) {
      EXPECT_LT(r->y, standard->y);
    }
  }
}

// Fault mended: the yearly block printed the yearly items as entered over
// twelve times a net of whole-dollar months, so it did not add as printed.
// Each line is now twelve of the whole-dollar months the net counts. By
// hand: the claimant's gross 48,000 is $4,000 a month; the maintenance it
// receives, 412.50 a month, counts $413, $4,956 a year; its payroll tax
// 3,672 is $306; its state tax 1,234 is 102.83, $103, $1,236 a year; its
// federal tax 2,500 is 208.33, $208, $2,496 a year. Its net 4,000 + 413 -
// 306 - 103 - 208 = $3,796, $45,552 a year = 48,000 + 4,956 - 3,672 - 1,236
// - 2,496. The other party: 36,000 is $3,000; the maintenance it pays
// $4,956 a year; payroll tax 2,754 is 229.50, $230, $2,760; federal tax
// 2,900 is 241.67, $242, $2,904. Its net 3,000 - 413 - 230 - 242 = $2,115,
// $25,380 a year = 36,000 - 4,956 - 2,760 - 0 - 2,904.
TEST_F(CSReport, TheYearlyBlockAddsAsPrinted) {
  MaintenanceMonthly = 412.5f;
  TaxResults.ClaimStateTax = 1234;
  CSResults.ClaimPreAdjNet = CSResults.ClaimNetMonthly = 3796;
  CSResults.OtherPreAdjNet = CSResults.OtherNetMonthly = 2115;
  const print::Document& doc = Draw();
  EXPECT_EQ(LineWith(doc, 1, " Gross Income"), " Gross Income|$48,000| Gross Income|$36,000| Number Of Children| = 2");
  EXPECT_EQ(LineWith(doc, 1, " Current Maint."), " Current Maint. Received|+$4,956| Current Maint. Paid|-$4,956");
  EXPECT_TRUE(LineWith(doc, 1, " FICA/SE").startsWith(" FICA/SE|-$3,672| FICA/SE|-$2,760"));
  EXPECT_TRUE(LineWith(doc, 1, " State Tax").startsWith(" State Tax|-$1,236| State Tax|-$0"));
  EXPECT_TRUE(LineWith(doc, 1, " Federal Tax|").startsWith(" Federal Tax|-$2,496| Federal Tax|-$2,904"));
  EXPECT_TRUE(LineWith(doc, 1, " Pre Adj Income").startsWith(" Pre Adj Income|$45,552| Pre Adj Income|$25,380"));

  // Paid by the claimant, the same month each way.
  MaintenanceMonthly = -412.5f;
  TaxResults.ClaimStateTax = 0;
  CSResults.ClaimPreAdjNet = CSResults.ClaimNetMonthly = 4000 - 413 - 306 - 208;
  CSResults.OtherPreAdjNet = CSResults.OtherNetMonthly = 3000 + 413 - 230 - 242;
  const print::Document& again = Draw();
  EXPECT_TRUE(LineWith(again, 1, " Current Maint.").startsWith(" Current Maint. Paid|-$4,956| Current Maint. Received|+$4,956"));
  EXPECT_TRUE(LineWith(again, 1, " Pre Adj Income").startsWith(" Pre Adj Income|$36,876| Pre Adj Income|$35,292"));
}

TEST_F(CSReport, StandardCalculationByCustodyMethod) {
  CSResults.ClaimExpenseObligation = 125;
  CSResults.OtherExpenseObligation = 125;
  CSResults.OtherNetObligation = -120;
  EXPECT_EQ(Line(" Claimant's Basic"),
            " Claimant's Basic Obligation  |$1,024| Other's Basic Obligation  |$742| Child #1: $883 /Month");
  EXPECT_EQ(Line(" Claimant's Expenses Credit"), " Claimant's Expenses Credit |-$0| Other's Expenses Credit  |-$0");
  EXPECT_EQ(Line(" Claimant's Net"), " Claimant's Net Obligation |$1,024| Other's Net Obligation  |-$120");

  CustodyType = "Shared";
  Check("SumDaysColorado", "SumDays");
  EXPECT_TRUE(HasLine(Draw(), 1, " Claimant's Basic Ob.(Times 1.5) |$1,024| Other's Basic Ob.(Times 1.5)  |$742"));

  CustodyType = "Split";
  Check("DualWS", "Arvey");
  ClaimSplitCount = OtherSplitCount = 1;
  CSResults.PerChildSupportFam2(1) = 950;
  CSResults.ClaimHalfExpenseObligation = 63;
  const print::Document& doc = Draw();
  EXPECT_FALSE(HasLine(doc, 1, " Claimant's Basic Obligation"));
  EXPECT_TRUE(HasLine(doc, 1, " Claimant's Basic Ob. To Fam 2 "));
  EXPECT_TRUE(HasLine(doc, 1, " 1/2 Claimant's Expenses Obligation  |$63"));
  EXPECT_TRUE(HasLine(doc, 1, "     -Claimant's Family-"));
  EXPECT_TRUE(HasLine(doc, 1, "     -Other Parent's Family-"));
  EXPECT_TRUE(HasLine(doc, 1, " Child #1: $950 /Month"));
  EXPECT_TRUE(HasLine(doc, 1, " Uses Dual Worksheets For Split Custody."));

  // Three children with the claimant and two with the other parent: the
  // per-child column runs past the obligations, and the transfer follows
  // its last line rather than print beside it.
  ClaimSplitCount = 3;
  OtherSplitCount = 2;
  const print::Document& five = Draw();
  const QStringList lines = PageLines(five, 1);
  const qsizetype family2 = lines.indexOf(QStringLiteral("     -Other Parent's Family-"));
  ASSERT_GE(family2, 0);
  EXPECT_TRUE(lines[family2 - 2].endsWith(QStringLiteral(" Child #3: $0 /Month"))) << lines[family2 - 2].toStdString();
  EXPECT_EQ(lines[family2 + 2], " Child #2: $0 /Month");
  EXPECT_EQ(lines[family2 + 3], "Presumptive Transfer And Limitation Adjustments");
}

TEST_F(CSReport, LimitationNoteOnlyWhereTheLimitationChangedTheObligation) {
  CSResults.ResultLimited = 1;
  // 1766 x 0.58 = 1024.28: the claimant's obligation is its rounded share,
  // so the claimant was not limited; the other party's was lowered.
  CSResults.ClaimLimitedObligation = 1024;
  CSResults.OtherLimitedObligation = 100;
  const print::Document& doc = Draw();
  const QString net = LineWith(doc, 1, " Claimant's Net");
  const int netIndex = DocLines(doc, 1).indexOf(net);
  EXPECT_EQ(DocLines(doc, 1)[netIndex + 1], " Basic Support Shown Is The Limitation ");
  EXPECT_DOUBLE_EQ(doc.FindRun(QStringLiteral(" Basic Support Shown Is The Limitation "))->x, 4780);
}

TEST_F(CSReport, TransferSentenceAndPayerFollowTheRoundedAmount) {
  const std::tuple<float, const char*, const char*> rows[] = {
      {-0.4f, "Child Support Is $0 Per Month.", "There Is No Transfer."},
      {0.4f, "Child Support Is $0 Per Month.", "There Is No Transfer."},
      {-0.6f, "Child Support Is -$1 Per Month.", "Payable By Claimant."},
      {1500, "Child Support Is $1,500 Per Month.", "Payable By Other Parent."},
  };
  for (const auto& [amount, sentence, payer] : rows) {
    CSResults.ChildSupportAmount = amount;
    const print::Document& doc = Draw();
    EXPECT_TRUE(HasLine(doc, 1, QString::fromLatin1(sentence))) << amount;
    EXPECT_TRUE(LineWith(doc, 1, QString::fromLatin1(payer)).startsWith(QLatin1String(payer))) << amount;
  }
}

TEST_F(CSReport, DeviationClauseStatesThePayersNetObligation) {
  ApplyDevFlag = 1;
  CSResults.OtherNetObligation = 1500;
  CSResults.OtherDeviation = 95.4;
  EXPECT_TRUE(HasLine(Draw(), 1, " ($1500 Minus A Whole Family Deviation Of $95)"));

  Check("IncomeMethod", "WholeMethod");
  CustodyType = "NonCust";
  ApplyLimitsFlag = 1;
  CSResults.ClaimLimitedObligation = 300;
  CSResults.ClaimNetObligation = 812.4f;
  CSResults.ClaimDeviation = 50;
  EXPECT_TRUE(HasLine(Draw(), 1, " ($812 Minus A Second Family Deviation Of $50)"));

  CSResults.ClaimLimitMarker = "NA";
  EXPECT_TRUE(Line("(SFM Deviation Does Not Apply)")
                  .startsWith(" (SFM Deviation Does Not Apply) Payable By Other Parent. Combined Net Income"));
}

TEST_F(CSReport, CustodyFormulaAndNotes) {
  // Custodial: the presumption note continues the payer line.
  EXPECT_TRUE(HasLine(Draw(), 1,
                      "Payable By Other Parent. Combined Net Income Is < = $12,000. Support Is Presumptive."));

  CustodyType = "Shared";
  CSResults.ClaimPassNights = 200;
  CSResults.OtherPassNights = 165;
  CSResults.OtherNetObligation = 1234;
  CSResults.ClaimNetObligation = 567;
  CSResults.CombinedNetIncome = 12500;
  Check("Linear", "Dont");
  const print::Document& doc = Draw();
  EXPECT_TRUE(HasLine(doc, 1, "Payable By Other Parent. Shared: Simple Sum Of Days Formula."));
  EXPECT_TRUE(HasLine(doc, 1, "(.548 Of $1234) Minus (.452 Of $567)  Is The Net Transfer."));
  EXPECT_TRUE(HasLine(doc, 1, " Support Is Not Presumptive."));
  EXPECT_TRUE(HasLine(doc, 1, " It Is Linearly (9K-12K) Extrapolated"));

  // Deviation applied, neither party with other children: the formula ends
  // with the not-apply text.
  ApplyDevFlag = 1;
  EXPECT_TRUE(HasLine(Draw(), 1, "(.548 Of $1234) Minus (.452 Of $567)  Is The Net Transfer.  (WFM Deviation Does "
                                 "Not Apply)"));
  // Both with other children, no limitation: the transfer took both
  // deviations, both are named, in the short wording.
  SecondFamilies(true, true);
  Check("SquaredDays", "SumDays");
  CSResults.OtherDeviation = 100;
  CSResults.ClaimDeviation = 45;
  CSResults.ClaimDeviationApplied = CSResults.OtherDeviationApplied = true;
  EXPECT_TRUE(HasLine(Draw(), 1, "(.595 Of $1234 - WFM Deviation Of $100) Minus (.405 Of $567 - WFM Deviation Of "
                                 "$45) Is The Net Transfer."));
  // The second family method with only the other party's box ticked: the
  // claimant's deviation (here one that raises its obligation) is in the
  // transfer too, and is named beside the other party's.
  Check("IncomeMethod", "WholeMethod");
  SecondFamilies(false, true);
  CSResults.ClaimDeviation = -75;
  EXPECT_TRUE(HasLine(Draw(), 1, "(.595 Of $1234 - SFM Deviation Of $100) Minus (.405 Of $567 - SFM Deviation Of "
                                 "-$75) Is The Net Transfer."));
  // A deviation of $0 of a party without other children is not named.
  CSResults.ClaimDeviation = 0;
  EXPECT_TRUE(HasLine(Draw(), 1, "(.595 Of $1234 Minus A Second Family Deviation Of $100) Minus (.405 Of $567) Is "
                                 "The Net Transfer."));
  Check("WholeMethod", "IncomeMethod");

  // Arvey without deviation: the formula on its own line, then an empty one.
  ApplyDevFlag = 0;
  CustodyType = "Split";
  ClaimSplitCount = 0;
  OtherSplitCount = 3;
  Menu("OldTable").SetChecked(true);
  const print::Document& arvey = Draw();
  EXPECT_TRUE(HasLine(arvey, 1, "(/3 Of $1234) Minus (3/3 Of $567)  Is The Net Transfer."));
  EXPECT_TRUE(HasLine(arvey, 1, "Using The Economic Table From 2009."));
  Menu("OldTable").SetChecked(false);
}

TEST_F(CSReport, TieredSupportRowsAndTheTableLimit) {
  NumMinors = 3;
  CSResults.TierSupport[3] = 1234;
  CSResults.TierExpenseObligation[1] = -20;
  // Three children of 5, 10 and 10: the two oldest reach 19 together.
  ChildAgesByTier[3] = {5, 10, 10};
  ChildAgesByTier[2] = {14, 19};
  ChildAgesByTier[1] = {14};
  const print::Document& doc = Draw();
  EXPECT_TRUE(HasLine(doc, 1, "Tiered Child Support "));
  EXPECT_TRUE(HasLine(doc, 1, " Without Net Expense Obligation Of -$20"));
  EXPECT_TRUE(HasLine(doc, 1, "3 Children:  Basic Ob./Mo. Is $1,234 (Ages: 5, 10, 10)"));
  EXPECT_FALSE(HasLine(doc, 1, "2 Children: "));
  EXPECT_TRUE(HasLine(doc, 1, "1 Child: | Basic Ob./Mo. Is $512 (Age: 14)"));
  EXPECT_FALSE(HasLine(doc, 1, "Economic Table Limit For"));

  // A newborn's age prints as 0; a child of 18 shows its tier.
  NumMinors = 2;
  ChildAgesByTier[2] = {0, 18};
  ChildAgesByTier[1] = {1};
  CustodyType = "Shared";
  ClaimNightsByTier[2] = 0;
  OtherNightsByTier[2] = 365;
  CSResults.CombinedNetIncome = 999.99f;
  const print::Document& young = Draw();
  EXPECT_EQ(LineWith(young, 1, "2 Children: "), "2 Children:  Basic Ob./Mo. Is $742 (Ages: 0, 18)|.0|365.0");
  EXPECT_TRUE(HasLine(young, 1, "Claimant's Av. Nights   Other's Av. Nights"));
  EXPECT_TRUE(HasLine(young, 1, "Economic Table Limit For"));
  EXPECT_TRUE(HasLine(young, 1, "Combined Income = $1,000"));
  EXPECT_TRUE(HasLine(young, 1, "The Support Numbers For Fewer Minor Children"));
}

TEST_F(CSReport, FooterStandsBelowTheBodyOnItsLastPage) {
  const print::Document& doc = Draw();
  ASSERT_EQ(doc.PageCount(), 1);
  const print::TextRun* footer = doc.FindRun(QStringLiteral("Paxwold 2020"));
  ASSERT_NE(footer, nullptr);
  EXPECT_DOUBLE_EQ(footer->y, 14840);
  EXPECT_TRUE(HasLine(doc, 1, "Paxwold 2020|Page 1 of 1"));

  // Long limitation notes push the body past the footer's height: the footer
  // goes to a page of its own instead of printing over them.
  CSResults.ResultLimited = 1;
  std::string note;
  for (int i = 0; i < 60; ++i) note += "Other Parent's Net Income Is Below The Self-Support Reserve. ";
  CSResults.OtherLimitNote = note;
  const print::Document& longDoc = Draw();
  int page = 0;
  const print::TextRun* last = longDoc.FindRun(QStringLiteral("Paxwold 2020"), &page);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(page, longDoc.PageCount());
  for (const print::TextRun* r : longDoc.Texts(page)) {
    if (r != last && r->text != QStringLiteral("Page %1 of %1").arg(page)) {
      EXPECT_LT(r->y + r->height, 14841);
    }
  }
}

// Limitation notes of every length under the transfer: the pages never
// fall as the notes grow, also where the transfer and its notes outgrow a
// page, and no line of them goes below the bottom margin.
TEST_F(CSReport, LongerNotesNeverGiveFewerPages) {
  CSResults.ResultLimited = 1;
  int before = 0;
  for (int repeats = 0; repeats <= 240; repeats += 4) {
    std::string note;
    for (int i = 0; i < repeats; ++i) note += "Other Parent's Net Income Is Below The Self-Support Reserve. ";
    CSResults.OtherLimitNote = note;
    const print::Document& doc = Draw();
    EXPECT_GE(doc.PageCount(), before) << repeats << " notes";
    before = doc.PageCount();
    for (int p = 1; p <= doc.PageCount(); ++p)
      for (const print::TextRun* r : doc.Texts(p))
        EXPECT_LE(r->y + r->height, 15840 - 720 + 0.5) << repeats << " notes, page " << p << ": " << r->text.left(40).toStdString();
  }
  EXPECT_GE(before, 3);
}

// Every page of the report says which of how many it is, once: a report
// of one page in its footer, as ever; of more pages, page 1 at the top
// right and every other page in its running head (whose report, which
// page, in the closing notes' plain 8 points), the last page's footer then
// without a number. Reports of one to four pages, their limitation notes
// longer each time, the longest running on over two pages. Read back from
// the PDF.
TEST_F(CSReport, EveryPageSaysOnceWhichOfHowManyItIs) {
  Forms::Get<Form5>().C(QStringLiteral("ClaimantName")).SetText(QStringLiteral("Smith v. Jones"));
  const std::pair<int, int> rows[] = {{0, 1}, {60, 2}, {120, 3}, {200, 4}};
  for (const auto& [repeats, pages] : rows) {
    SCOPED_TRACE(pages);
    CSResults.ResultLimited = repeats > 0 ? 1 : 0;
    std::string note;
    for (int i = 0; i < repeats; ++i) note += "Other Parent's Net Income Is Below The Self-Support Reserve. ";
    CSResults.OtherLimitNote = note;
    const print::Document& doc = Draw();
    ASSERT_EQ(doc.PageCount(), pages);
    const QStringList paper = pdfpages::Read(doc, true);
    ASSERT_EQ(paper.size(), pages);
    for (int p = 1; p <= pages; ++p) {
      const QString page = pdfpages::Flat(paper[p - 1]);
      const QString number = QStringLiteral("Page %1 of %2").arg(p).arg(pages);
      EXPECT_EQ(page.count(QStringLiteral("Page ")), 1) << "page " << p << ": " << page.toStdString();
      EXPECT_EQ(page.count(number), 1) << "page " << p;
      if (pages == 1) {
        EXPECT_TRUE(page.endsWith(QStringLiteral("Paxwold 2020 ") + number)) << page.right(100).toStdString();
      } else if (p == 1) {
        EXPECT_TRUE(page.startsWith(number + QStringLiteral(" Child Support Report For: Smith v. Jones Prepared By:")))
            << page.left(120).toStdString();
      } else {
        EXPECT_TRUE(page.startsWith(QStringLiteral("Child Support Report For: Smith v. Jones ") + number))
            << "page " << p << ": " << page.left(120).toStdString();
        const print::TextRun* head = doc.Texts(p).front();
        EXPECT_TRUE(head->text.startsWith(QStringLiteral("Child Support Report For:")));
        EXPECT_EQ(head->font.size, 8);
        EXPECT_FALSE(head->font.bold || head->font.italic || head->font.underline) << "page " << p;
      }
      if (p == pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("Paxwold 2020")));
      }
    }
    const QStringList faults = pagecheck::Faults(doc);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// Headings of every length, up to names that take many lines: the tiered
// table and the closing notes under it stand on one page together, so no
// page holds a few notes parted from what they speak of; a block that
// starts a page could not have stood, after its blank line, under the last
// line of the page before; the report loses no line and its footer stays on its last page.
// Read back from the PDF.
TEST_F(CSReport, ClosingNotesStayWithTheTieredTableWhateverTheHeading) {
  // The first text of each block, in order.
  const QStringList blocks = {"Claimant ", "Standard Support Calculation",
                              "Presumptive Transfer And Limitation Adjustments", "Tiered Child Support "};
  const double bottom = 15840 - 720;
  // The widest blank a block keeps from the text above it: a line of the
  // title's 12 points.
  CanvasFont title;
  title.name = QStringLiteral("Tahoma");
  title.size = 12;
  const double gap = print::LineHeightTwips(title);
  int moved = 0;
  for (int chars = 0; chars <= 2400; chars += 80) {
    QString name = QStringLiteral("Smith v. Jones");
    for (int k = 0; name.size() < chars; ++k) name += QStringLiteral(" party%1").arg(k);
    Forms::Get<Form5>().C(QStringLiteral("ClaimantName")).SetText(name);
    const print::Document& doc = Draw();
    // The lowest line of a page's body from `from` down to `to`: the page
    // numbers, the running head and the footer aside.
    auto lowest = [&](int page, double from, double to) {
      double low = 0;
      for (const print::TextRun* r : doc.Texts(page))
        if (r->y >= from && r->y < to && !r->text.startsWith(QStringLiteral("Page ")) &&
            !r->text.startsWith(QStringLiteral("Child Support Report For:")) && r->text != QStringLiteral("Paxwold 2020"))
          low = std::max(low, r->y + r->height);
      return low;
    };
    for (qsizetype b = 0; b < blocks.size(); ++b) {
      int page = 0;
      const print::TextRun* heading = doc.FindRun(blocks[b], &page);
      ASSERT_NE(heading, nullptr) << blocks[b].toStdString();
      if (page < 2 || lowest(page, 0, heading->y) > 0) continue;
      // It starts page `page`, under the running head.
      const print::TextRun* head = doc.Texts(page).front();
      int nextPage = 0;
      const print::TextRun* next = b + 1 < blocks.size() ? doc.FindRun(blocks[b + 1], &nextPage) : nullptr;
      const double end = next && nextPage == page ? next->y : 1e9;
      const double height = lowest(page, heading->y, end) - (head->y + 1.5 * head->height);
      EXPECT_GT(lowest(page - 1, 0, 1e9) + gap + height, bottom + 0.5)
          << chars << " characters: " << blocks[b].toStdString() << " could have stood on page " << page - 1;
    }
    int tiers = 0, firstNote = 0, lastNote = 0;
    ASSERT_TRUE(doc.FindRun(QStringLiteral("Tiered Child Support"), &tiers)) << chars;
    ASSERT_TRUE(doc.FindRun(QStringLiteral("Negative Numbers In Support Amounts"), &firstNote)) << chars;
    ASSERT_TRUE(doc.FindRun(QStringLiteral("You May Need To Run The Program"), &lastNote)) << chars;
    EXPECT_EQ(tiers, lastNote) << chars << " characters of heading";
    EXPECT_EQ(firstNote, lastNote) << chars;
    // The group moved whole to the next page, after what went before it.
    int transfer = 0;
    ASSERT_TRUE(doc.FindRun(QStringLiteral("Child Support Is $742 Per Month."), &transfer));
    if (tiers > transfer) ++moved;
    if (chars == 1200 || (tiers > 1 && moved == 1)) {
      const QStringList paper = pdfpages::Read(doc, true);
      ASSERT_EQ(paper.size(), doc.PageCount());
      const QString last = pdfpages::Flat(paper.back());
      EXPECT_TRUE(last.contains(QStringLiteral("Paxwold 2020"))) << chars;
      EXPECT_EQ(last.count(QStringLiteral("Page %1 of %1").arg(doc.PageCount())), 1) << chars;
      QString all;
      for (const QString& p : paper) all += pdfpages::Flat(p) + QLatin1Char(' ');
      for (const char* t : {"Child Support Is $742 Per Month.", "Tiered Child Support", "2 Children:",
                            "Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent.",
                            "You May Need To Run The Program With Redefined Exemptions"})
        EXPECT_EQ(all.count(QLatin1String(t)), 1) << chars << " " << t;
    }
  }
  EXPECT_GT(moved, 0) << "no heading long enough to move the group";
}

// Preparer and office texts of every length, as the preferences keep them:
// each heading stands on one page with the whole block under it (a block a
// fresh page holds starts one rather than part from its heading), the
// three case data columns read across their rows, the per-child support
// stands beside the basic obligations under its own heading, no line goes
// below the bottom margin, every page says once which of how many it is,
// and more text never gives fewer pages. The last row's preparer text ends
// on page 1's last line, so the office label that follows it starts page 2.
// The figures, by hand from the fixture: each yearly tax as twelve of its
// whole-dollar months, 3,672 / 12 = 306 and 2,754 / 12 = 229.50, $230 (a
// year $2,760), 2,500 / 12 = 208.33, $208 ($2,496), 2,900 / 12 = 241.67,
// $242 ($2,904); a year of net before adjustments (the fixture's results)
// 3,486 x 12 = 41,832 and 2,529 x 12 = 30,348; income after support
// 3,486 + 742 = 4,228 and 2,529 - 742 = 1,787; 45 percent of the net
// 1,568.70 and 1,138.05; basic support 1,766 a child each half, 883.
// Read back from the PDF.
TEST_F(CSReport, EveryBlockStandsWithItsHeadingWhateverThePreparersTexts) {
  CSResults.PerChildSupport(1) = CSResults.PerChildSupport(2) = 883;
  QStringList blocks[] = {
      {"Claimant (custodial) Other Parent (non-custodial) Case Data",
       "Gross Income $48,000 Gross Income $36,000 Number Of Children = 2",
       "Income Deductions -$0 Income Deductions -$0 Number Of Minors = 2", "FICA/SE -$3,672 FICA/SE -$2,760",
       "Federal Tax -$2,496 Federal Tax -$2,904 Claimant = 0", "Pre Adj Income $41,832 Pre Adj Income $30,348",
       "Pre Adj Net/Month $3,486 Pre Adj Net/Month $2,529 Other's File Status: S",
       "Child Support/Month $742 Child Support/Month -$742", "Income/Month $4,228 Income/Month $1,787",
       "Pays Share Of Expenses At 58.0% Pays Share Of Expenses At 42.0%",
       "45 Percent Of Net Income = $1,569 45 Percent Of Net Income = $1,138"},
      {"Standard Support Calculation Basic Obligation",
       "Claimant's Basic Obligation $1,024 Other's Basic Obligation $742 Child #1: $883 /Month",
       "Claimant's Expenses Obligation $0 Other's Expenses Obligation $0 Child #2: $883 /Month",
       "Claimant's Net Obligation $1,024 Other's Net Obligation $742"},
      {"Presumptive Transfer And Limitation Adjustments", "Child Support Is $742 Per Month.",
       "Payable By Other Parent. Combined Net Income Is < = $12,000. Support Is Presumptive."},
      {"Tiered Child Support", "Without Net Expense Obligation Of $0", "2 Children: Basic Ob./Mo. Is $742 (Ages: 4, 9)",
       "1 Child: Basic Ob./Mo. Is $512 (Age: 14)",
       "Negative Numbers In Support Amounts Indicate Transfers From Claimant To Other Parent.",
       "You May Need To Run The Program With Redefined Exemptions and Expenses For Accurate Tiered Support Numbers."}};
  const std::pair<int, int> rows[] = {{0, 0},       {200, 200},   {400, 400},   {800, 800},
                                      {1200, 1200}, {1600, 1600}, {3200, 3200}, {3700, 0}};
  for (QStringList& block : blocks)
    for (QString& line : block) line.remove(QLatin1Char(' '));
  struct {
    int preparer, office, pages;
  } before = {0, 0, 0};
  for (const auto& [preparerLetters, officeLetters] : rows) {
    SCOPED_TRACE(QStringLiteral("%1 and %2 letters").arg(preparerLetters).arg(officeLetters).toStdString());
    auto text = [](int letters) {
      QString t;
      for (int k = 0; t.size() < letters; ++k) t += QStringLiteral("word%1 ").arg(k);
      return t.left(letters);
    };
    SaveSetting(kWaApp, kPrefs, QStringLiteral("PreparerName"), text(preparerLetters));
    SaveSetting(kWaApp, kPrefs, QStringLiteral("PreparerOffice"), text(officeLetters));
    const print::Document& doc = Draw();
    const int n = doc.PageCount();
    if (preparerLetters == 0) {
      EXPECT_EQ(n, 1);
    }
    if (preparerLetters >= before.preparer && officeLetters >= before.office) {
      EXPECT_GE(n, before.pages) << "more text, fewer pages";
    }
    before = {preparerLetters, officeLetters, n};
    const QStringList paper = pdfpages::Read(doc, true);
    ASSERT_EQ(paper.size(), n);
    // Each page's lines without their blanks: a reader of the PDF may not
    // see a narrow one ("=2").
    std::vector<QStringList> lines;
    for (int p = 1; p <= n; ++p) {
      const QString page = pdfpages::Flat(paper[p - 1]);
      EXPECT_EQ(page.count(QStringLiteral("Page ")), 1) << "page " << p;
      EXPECT_EQ(page.count(QStringLiteral("Page %1 of %2").arg(p).arg(n)), 1) << "page " << p;
      QStringList l;
      for (const QString& line : paper[p - 1].split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) l << QString(line).remove(QLatin1Char(' '));
      lines.push_back(l);
    }
    // A block's lines one after another on its heading's page.
    for (const QStringList& block : blocks) {
      int page = -1;
      qsizetype at = -1;
      for (int p = 0; p < n && page < 0; ++p)
        if ((at = lines[static_cast<size_t>(p)].indexOf(block[0])) >= 0) page = p;
      ASSERT_GE(page, 0) << block[0].toStdString();
      const QStringList& on = lines[static_cast<size_t>(page)];
      for (const QString& line : block.mid(1)) {
        const qsizetype next = on.indexOf(line, at + 1);
        EXPECT_GT(next, at) << "page " << page + 1 << " lacks after its heading: " << line.toStdString() << "\n"
                            << on.join(QLatin1Char('\n')).right(1500).toStdString();
        at = std::max(at, next);
      }
    }
    const std::vector<std::vector<pdfpages::Word>> words = pdfpages::Words(doc);
    ASSERT_EQ(static_cast<int>(words.size()), n);
    for (int p = 1; p <= n; ++p)
      for (const pdfpages::Word& w : words[static_cast<size_t>(p - 1)])
        EXPECT_LE(w.yMax, 756.05) << "page " << p << ": " << w.text.toStdString();
  }
}

TEST_F(CSReport, PreviewWritesAPdfWithTheReportsTexts) {
  Forms::Get<Form5>().KeepShownRun();
  Forms::Get<Form5>().PreviewCS_Click();
  EXPECT_EQ(PreviewKind, "Form5");
  EXPECT_DOUBLE_EQ(VS().MarginLeft, 700);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
  QString error;
  ASSERT_TRUE(print::WritePdf(VS().Doc(), pdf, &error)) << error.toStdString();
  if (qEnvironmentVariableIsSet("PAX_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("PAX_KEEP_PDF"));
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  for (const char* part : {"Child Support Report For:", "Case Data", "Standard Support Calculation",
                           "Presumptive Transfer And Limitation Adjustments", "Child Support Is $742 Per Month.",
                           "Tiered Child Support", "Paxwold 2020"})
    EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
}


// Split custody by dual worksheets, typed as the user types it, the report
// printed from the results window and read back from its PDF: each column of
// the standard calculation adds as printed (the obligation to the other
// household, plus the half expense obligation, less the half credit, is the
// net obligation), and the transfer stated is the other party's net
// obligation less the claimant's. The claimant keeps the first child, the
// other party the second. Each half is rounded once: the claimant's day
// care of $125 halves to 62.50, printed -$63; $100.50 counts as $101 and a
// special expense of $33.33 as $33, a credit of $134 that halves to -$67;
// the other party's health care of $75.50 counts as $76, halved -$38.
class CSReportDual : public ResultsFixture {};

TEST_F(CSReportDual, EachColumnAddsAsPrintedAndTheTransferIsTheirDifference) {
  struct Case {
    const char* claimDayCare;
    const char* claimSpecial;
    const char* otherHealth;
    double claimHalfCredit, otherHalfCredit;  // as printed, a minus before it
  };
  const Case kCases[] = {
      {"$125", "$0", "$0", -63, 0},
      {"$100.50", "$33.33", "$75.50", -67, -38},
      {"$0", "$0", "$0", 0, 0},
  };
  static const QRegularExpression money(QStringLiteral("-?\\$[0-9,]+"));
  auto amounts = [](const QString& line) {
    std::vector<double> out;
    for (auto it = money.globalMatch(line); it.hasNext();) {
      QString a = it.next().captured(0);
      const bool minus = a.startsWith(QLatin1Char('-'));
      out.push_back((minus ? -1 : 1) * a.remove(QRegularExpression(QStringLiteral("[-$,]"))).toDouble());
    }
    return out;
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.claimDayCare);
    if (Forms::Loaded<Form5>() && Results().isVisible()) Results().ReturnToDataCommand_Click();
    EnterCase("4000", "3000");
    Pick("SplitOption");
    Pick("ClaimChild", 0);
    Pick("OtherChild", 1);
    Pick("CharOption1");
    Enter("ClaimDepend17", "1");
    Enter("PayerDepend17", "1");
    Enter("ClaimNumCare", "1");
    express->C(QStringLiteral("DualWS")).SetChecked(true);
    express->C(QStringLiteral("Arvey")).SetChecked(false);
    Enter("ClaimDayCare", c.claimDayCare);
    Enter("ClaimSpecial", c.claimSpecial);
    Enter("OtherHealthCare", c.otherHealth);
    answerYes = false;
    messages.clear();
    Request();
    ASSERT_TRUE(Forms::Loaded<Form5>());
    Results().PreviewCS_Click();
    const QStringList pages = pdfpages::Read(VS().Doc(), true);
    ReturnFromPreview(true);
    ASSERT_FALSE(pages.isEmpty());
    const QStringList lines = pages.front().split(QLatin1Char('\n'));
    auto row = [&](const char* label) {
      for (const QString& l : lines)
        if (l.simplified().startsWith(QLatin1String(label))) return amounts(l);
      ADD_FAILURE() << "no line " << label;
      return std::vector<double>(2, 0.0);
    };
    const std::vector<double> basic = row("Claimant's Basic Ob. To Fam 2");
    const std::vector<double> half = row("1/2 Claimant's Expenses Obligation");
    const std::vector<double> credit = row("1/2 Claimant's Expenses Credit");
    const std::vector<double> net = row("Claimant's Net Obligation");
    for (const std::vector<double>* r : {&basic, &half, &credit, &net}) ASSERT_GE(r->size(), 2u);
    for (int side = 0; side < 2; ++side) {
      SCOPED_TRACE(side == 0 ? "claimant" : "other party");
      const auto k = static_cast<size_t>(side);
      EXPECT_EQ(net[k], basic[k] + half[k] + credit[k]);
    }
    EXPECT_EQ(credit[0], c.claimHalfCredit);
    EXPECT_EQ(credit[1], c.otherHalfCredit);
    const QString flat = pdfpages::Flat(pages.front());
    static const QRegularExpression statement(QStringLiteral("Child Support Is (-?\\$[0-9,]+) Per Month"));
    const QRegularExpressionMatch stated = statement.match(flat);
    ASSERT_TRUE(stated.hasMatch());
    EXPECT_EQ(amounts(stated.captured(1)).at(0), net[1] - net[0]);
  }
}

}  // namespace
