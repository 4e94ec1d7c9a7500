// The maintenance request from the express window to the maintenance window,
// its commands, and the report it previews.
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "calculators/Form16.h"
#include "case/SwitchGlobals.h"
#include "income/IncomeWindows.h"
#include "case/CaseState.h"
#include "maintenance/Form3.h"
#include "maintenance/Maintenance.h"
#include "maintenance/MaintenanceCalc.h"
#include "maintenance/MaintenanceGlobals.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "printing/Form6.h"
#include "printing/Preview.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "worksheet/Form9.h"
#include "worksheet/ResultsFixture.h"

namespace {

class MaintenanceWindowTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    MaintResults = MaintenanceResults{};
    MaintTaxTreatment = 0;
    ComputeCSFlag = 1;
  }
  void TearDown() override {
    ComputeCSFlag = 1;
    ResultsFixture::TearDown();
  }

  // A custodial claimant with two children earning 2000 a month, the other
  // party 9000, maintenance taxed to the payee.
  void MaintenanceCase() {
    EnterCase("2000", "9000");
    Pick("OptionTaxedToPayee");
    messages.clear();
  }
  void Ask() { C("AlimonyButton").RunClick(); }

  static Form3& Maint() { return Forms::Get<Form3>(); }
  static Control& M(const char* name) { return Maint().C(QString::fromLatin1(name)); }

  // A picture box's text as lines; a piece placed away from the end of the
  // one before it follows a "|".
  static std::vector<QString> Lines(const char* picture) { return PicLines(M(picture)); }
  static QString LineOf(const char* picture, const QString& label) { return PicLineOf(M(picture), label); }

  static QString Money(float v) { return Format(v, QStringLiteral("$##,###,##0")); }

  // A document written as a PDF and read back, each line's runs of spaces
  // made one.
  static QStringList Printed(const print::Document& doc) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("maint.pdf"));
    EXPECT_TRUE(print::WritePdf(doc, pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(20000));
    if (qEnvironmentVariableIsSet("PAX_KEEP_REPORT")) QFile::copy(pdf, qEnvironmentVariable("PAX_KEEP_REPORT"));
    QStringList lines;
    for (const QString& l : QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n')))
      lines << l.simplified();
    return lines;
  }
};

TEST_F(MaintenanceWindowTest, ARequestEndsOnTheMaintenanceWindowAndItsReport) {
  MaintenanceCase();
  Enter("CurrentMaintTransfer", "$700");
  Ask();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();

  EXPECT_TRUE(Maint().isVisible());
  EXPECT_FALSE(express->isVisible());
  EXPECT_FALSE(Forms::Get<Form9>().isVisible());
  EXPECT_FALSE(Forms::Get<MDIForm1>().isVisible());
  EXPECT_EQ(C("CurrentMaintTransfer").Text(), "");
  EXPECT_EQ(ApplyLimitsFlag, 0);
  EXPECT_EQ(ApplyDevFlag, 0);

  // Score from the typed case: 15 years, age 40, two children, skills 8,
  // 24000 against 108000, the claimant the primary caregiver.
  CaseScoreInputs in{15, 40, 8, 2, 1, 24000, 108000};
  const CaseScore score = ScoreCase(in);
  EXPECT_EQ(M("CaseScore").Text(), Format(score.score, QStringLiteral("##0.00")));
  EXPECT_EQ(M("ClaimantName").Text(), " Smith v. Jones");

  const MaintenanceResults& m = MaintResults;
  ASSERT_GT(m.MaintAward, 0);
  EXPECT_EQ(std::fmod(m.MaintAward, 12.0f), 0.0f);
  EXPECT_EQ(m.SuggestedMaintAward, m.MaintAward);
  // Child support was rerun with the monthly award.
  EXPECT_EQ(MaintenanceMonthly, m.MaintAward / 12);
  EXPECT_EQ(CSForCalculator, std::floor(CSForCalculator));

  const QString award = Format(m.MaintAward, QStringLiteral("$###,###,##0"));
  const QString monthly = Format(m.MaintAward / 12, QStringLiteral("$###,###,##0"));
  EXPECT_EQ(Lines("Picture3").at(0),
            " Recommended Maintenance Is " + award + " Per Year  Or  " + monthly + " Per Month.");
  EXPECT_EQ(Lines("Picture4").at(0), QString::fromStdString(m.MaintTermLine1));
  EXPECT_EQ(Lines("Picture9").at(0), "Calculation Shown Has Maintenance Taxed To Payee ");
  EXPECT_EQ(M("Frame1").Caption(), "Claimant (custodial)");
  EXPECT_EQ(M("Frame2").Caption(), "Other (noncustodial)");
  EXPECT_EQ(Lines("Picture5").at(0), " Gross Income|$24,000");
  EXPECT_EQ(LineOf("Picture5", " Maintenance"), " Maintenance|" + Money(m.MaintAward));
  EXPECT_EQ(LineOf("Picture6", " Maintenance"), " Maintenance|-" + Money(m.MaintAward));
  EXPECT_EQ(LineOf("Picture5", " Child Support"), " Child Support|" + Money(12 * CSForCalculator));
  EXPECT_EQ(LineOf("Picture6", " Child Support"), " Child Support|-" + Money(12 * CSForCalculator));
  EXPECT_EQ(LineOf("Picture5", " Net Income"), " Net Income|" + Money(m.ClaimNetAfterMaint));
  EXPECT_EQ(LineOf("Picture7", " Years Of Marriage"), " Years Of Marriage| =  15 ");
  EXPECT_EQ(LineOf("Picture7", " Claimant's File"), " Claimant's File Status: HH");
  EXPECT_EQ(LineOf("Picture7", " Primary"), " Primary Caregiver: Claimant");

  // The report, as previewed and as a PDF.
  Maint().PreviewMaint_Click();
  EXPECT_EQ(PreviewKind, "Form3");
  const print::Document& doc = VS().Doc();
  int page = 0;
  EXPECT_NE(doc.FindRun(QStringLiteral(" Smith v. Jones"), &page), nullptr);
  EXPECT_EQ(VS().MarginLeft, 700);
  // The case column's lines end where the child support report's do, half
  // an inch in from the paper's edge, though this report's margin is less.
  const print::TextRun* under17 = doc.FindRun(QStringLiteral(" Children Claimed Under Age 17"));
  ASSERT_NE(under17, nullptr);
  EXPECT_LE(under17->x + under17->width, 12240 - 720 + 0.5);
  const QString printed = Printed(doc).join(QLatin1Char('\n'));
  for (const QString& expected :
       {QStringLiteral("Spousal Maintenance Report For:"), QStringLiteral("Case Score Summary"),
        QStringLiteral("Spousal Maintenance Term Recommendations"), QStringLiteral("Case Data"),
        QStringLiteral("Claimant (custodial)"), QStringLiteral("Other Parent (non-custodial)"),
        QStringLiteral("Recommended Maintenance Is ") + award, QStringLiteral("No Present Value Calculation"),
        QStringLiteral("Calculation Shown Has Maintenance Taxed To Payee"),
        // Its footer numbers its page among its pages, as every paper does.
        QStringLiteral("\nPaxwold 2020 Page 1 of 1\n"),
        Money(m.ClaimNetAfterMaint), QStringLiteral("-") + Money(m.MaintAward)})
    EXPECT_TRUE(printed.contains(expected)) << expected.toStdString();
  // Each party's children under 17 as typed on the express window: the
  // claimant's two, the other party's none, each under its own name.
  const QStringList caseLines = Printed(doc);
  const qsizetype counts = caseLines.indexOf(QRegularExpression(QStringLiteral(".*Children Claimed Under Age 17$")));
  ASSERT_GE(counts, 0) << printed.toStdString();
  ASSERT_LT(counts + 2, caseLines.size());
  EXPECT_TRUE(caseLines[counts + 1].endsWith(QStringLiteral("Claimant = 2"))) << caseLines[counts + 1].toStdString();
  EXPECT_TRUE(caseLines[counts + 2].endsWith(QStringLiteral("Other Party = 0"))) << caseLines[counts + 2].toStdString();

  // Leaving the preview brings the window back; Return hands the monthly
  // award to the express window.
  Maint().Hide();
  ReturnFromPreview(true);
  EXPECT_TRUE(Maint().isVisible());
  const float yearly = m.MaintAward;
  Maint().ReturnToDataCommand_Click();
  EXPECT_FALSE(Forms::Loaded<Form3>());
  EXPECT_TRUE(express->isVisible());
  EXPECT_EQ(C("CurrentMaintTransfer").Text(), Format(yearly / 12, QStringLiteral("$###,##0")));
}

// A shared case: the window's case data and the printed report give each
// party's nights as typed, the claimant 200 a year and the other party the
// 165 left, each under its own name.
TEST_F(MaintenanceWindowTest, ASharedCaseShowsAndPrintsEachPartysNights) {
  MaintenanceCase();
  Pick("SharedOption");
  Pick("CharOption1");  // shared custody asks for the caregiver again
  Enter("PercentOfTimeValue", ".548");
  Enter("ClaimDays", "200.0");
  Form16& time = Forms::Get<Form16>();
  for (int i : {0, 1, 6}) time.C(QStringLiteral("ClaimDays"), i).SetText(QStringLiteral("200"));
  messages.clear();
  Ask();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(LineOf("Picture7", " Claimant's Nights"), " Claimant's Nights | = 200.0");
  EXPECT_EQ(LineOf("Picture7", " Other's Nights"), " Other's Nights | = 165.0");

  Maint().PreviewMaint_Click();
  const QStringList printed = Printed(VS().Doc());
  for (const char* expected : {"Claimant (shared custody)", "Other Parent (shared custody)", "- Shared Custody -",
                               "Claimant's Nights = 200.0", "Other's Nights = 165.0"})
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                            [&](const QString& l) { return l.contains(QLatin1String(expected)); }))
        << expected << " not printed in:\n"
        << printed.join(QLatin1Char('\n')).toStdString();
}

// A split case of three children, the claimant with two of them and the
// other party with one: the window's case data and the printed report give
// each party's count under its own name.
TEST_F(MaintenanceWindowTest, ASplitCaseShowsAndPrintsEachPartysChildren) {
  MaintenanceCase();
  Enter("NumChild", "3");
  Enter("MinChild", "3");
  Enter("Child", "12", 2);
  Enter("ClaimDepend17", "2");
  Enter("PayerDepend17", "1");
  Pick("SplitOption");
  Pick("ClaimChild", 0);
  Pick("ClaimChild", 1);
  Pick("OtherChild", 2);
  Pick("PayerHeadHouse");  // each party keeps a household with a child
  Pick("CharOption1");
  messages.clear();
  Ask();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(LineOf("Picture7", " Claimant's Children"), " Claimant's Children| = 2 ");
  EXPECT_EQ(LineOf("Picture7", " Other's Children"), " Other's Children| = 1 ");

  // Each line read without its blanks, which the PDF's text spaces as it
  // finds them.
  Maint().PreviewMaint_Click();
  const QStringList printed = Printed(VS().Doc());
  for (const char* expected : {"-SplitCustody-", "Claimant'sChildren=2", "Other'sChildren=1"})
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(),
                            [&](const QString& l) { return QString(l).remove(QLatin1Char(' ')).endsWith(QLatin1String(expected)); }))
        << expected << " not printed in:\n"
        << printed.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MaintenanceWindowTest, ARefusedRequestKeepsTheTypedMaintenance) {
  MaintenanceCase();
  Enter("CurrentMaintTransfer", "$700");
  Enter("ClaimAge", "13");
  Ask();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Please ReEnter Claimant's Age");
  EXPECT_EQ(C("CurrentMaintTransfer").Text(), "$700");
  EXPECT_FALSE(Forms::Loaded<Form3>() && Maint().isVisible());
}

TEST_F(MaintenanceWindowTest, NewAwardAndSuggestedAward) {
  MaintenanceCase();
  Ask();
  const float suggested = MaintResults.SuggestedMaintAward;

  struct Refusal {
    const char* typed;
    const char* message;
  } refusals[] = {{"abc", "The \"New Maintenance Award Per Year\" Box Of The \"Recommended Spousal Maintenance\" "
                          "Window Holds \"abc\", Which Is No Number. Please ReEnter It."},
                  {"", "Please Enter The New Spousal Maintenance"},
                  {"$", "Please Enter The New Spousal Maintenance"},
                  {"-5", "The \"New Maintenance Award Per Year\" Box Of The \"Recommended Spousal Maintenance\" "
                         "Window Holds \"-5\", Which Is Below Zero. Please ReEnter It."}};
  for (const Refusal& r : refusals) {
    messages.clear();
    M("NewAward").SetText(QString::fromLatin1(r.typed));
    Maint().ChangeAward_Click();
    ASSERT_EQ(messages.size(), 1u) << r.typed;
    EXPECT_EQ(messages[0].text, r.message);
    EXPECT_EQ(MaintResults.MaintAward, suggested);
  }

  // Fault mended: 1e39 typed or pasted was taken, and the window showed
  // maintenance of $340,282,300,000,... Now it is refused as it comes; the
  // box goes back to what it held and the award stays.
  for (const bool typed : {true, false}) {
    messages.clear();
    M("NewAward").SetText(QString());
    auto* box = qobject_cast<QLineEdit*>(M("NewAward").widget());
    if (typed) QTest::keyClicks(box, "1e39");
    else box->insert(QStringLiteral("1e39"));
    ASSERT_EQ(messages.size(), 1u) << typed;
    EXPECT_EQ(messages[0].text,
              "The \"New Maintenance Award Per Year\" Box Of The \"Recommended Spousal Maintenance\" Window Takes No "
              "Amount Beyond $9,999,999, So \"1e39\" Was Not Entered. Please ReEnter It.");
    EXPECT_EQ(M("NewAward").Text(), "");
    Maint().ChangeAward_Click();
    EXPECT_EQ(messages.back().text, "Please Enter The New Spousal Maintenance");
    EXPECT_EQ(MaintResults.MaintAward, suggested);
  }

  messages.clear();
  M("NewAward").SetText(QStringLiteral("$12,000"));
  Maint().ChangeAward_Click();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(MaintResults.MaintAward, 12000.0f);
  EXPECT_EQ(MaintResults.SuggestedMaintAward, suggested);
  EXPECT_EQ(MaintenanceMonthly, 1000.0f);
  EXPECT_EQ(Lines("Picture9").at(0),
            "Calculation Shown Has Maintenance Taxed To Payee. The Suggested Maintenance Award Has Been Modified.");
  EXPECT_EQ(LineOf("Picture5", " Maintenance"), " Maintenance|$12,000");
  EXPECT_TRUE(Lines("Picture3").at(0).contains(Format(suggested, QStringLiteral("$###,###,##0"))));
  // The window's rerun used the request's settings and put the switches back.
  EXPECT_EQ(ApplyLimitsFlag, 0);
  EXPECT_EQ(ApplyDevFlag, 0);

  // A slip typed over the award in force since is named by a rerun that
  // reads the box without the new-award command (the express window's
  // request, a bonus run), never taken as $0; nothing changes.
  {
    const Form::HandlerSuspension quiet(Maint());
    M("NewAward").SetText(QStringLiteral("12,OOO"));
  }
  const CaseState held = CaseState::Capture();
  messages.clear();
  EXPECT_EQ(CalculateMaint(), MaintRun::Refused);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(
      "The \"New Maintenance Award Per Year\" Box Of The \"Recommended Spousal Maintenance\" Window Holds "
      "\"12,OOO\""))
      << messages[0].text.toStdString();
  EXPECT_EQ(MaintResults.MaintAward, 12000.0f);
  EXPECT_EQ(MaintenanceMonthly, 1000.0f);
  EXPECT_TRUE(CaseState::Differences(held, CaseState::Capture()).isEmpty());

  M("NewAward").SetText(QStringLiteral("0"));
  Maint().ChangeAward_Click();
  EXPECT_EQ(MaintResults.MaintAward, 0.0f);

  Maint().UseSuggested_Click();
  EXPECT_EQ(MaintResults.MaintAward, suggested);
  EXPECT_EQ(UseNewAwardFlag, "N");
  EXPECT_EQ(M("NewAward").Text(), "");
}

TEST_F(MaintenanceWindowTest, UseSuggestedKeepsTypedChildSupport) {
  MaintenanceCase();
  ComputeCSFlag = 0;
  Enter("ChildSupport", "$450");
  Ask();
  ASSERT_TRUE(messages.empty());
  EXPECT_EQ(CSForCalculator, 450.0f);
  Maint().UseSuggested_Click();
  EXPECT_EQ(C("ChildSupport").Text(), "$450");
  EXPECT_EQ(CSForCalculator, 450.0f);
  EXPECT_EQ(LineOf("Picture5", " Child Support"), " Child Support|$5,400");
  // Return leaves the current maintenance empty when child support is typed.
  Maint().ReturnToDataCommand_Click();
  EXPECT_EQ(C("CurrentMaintTransfer").Text(), "");
}

// Child support typed on the express window (calculated before maintenance)
// is a month's figure to the cent at every size its box takes: the window
// and the report read back from its PDF count its whole dollars, a half cent
// up, twelve times a year, received by the custodial claimant and paid by
// the other party. $300,000.49 is $300,000 a month, $3,600,000 a year (a
// 4-byte copy read it $300,000.50 and counted $300,001); $9,999,998.50 is
// $9,999,999, $119,999,988 a year (a 4-byte copy read $9,999,998).
TEST_F(MaintenanceWindowTest, TypedChildSupportCountsToTheDollarAtEverySize) {
  struct Row {
    const char* typed;
    const char* yearly;
  };
  const Row rows[] = {
      {"$300,000.49", "$3,600,000"},
      {"$300,000.50", "$3,600,012"},
      {"9999998.50", "$119,999,988"},
  };
  C("DontAutoCalc").Click();  // child support is typed in
  ASSERT_EQ(ComputeCSFlag, 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    if (Forms::Loaded<Form3>()) Maint().ReturnToDataCommand_Click();
    MaintenanceCase();
    Enter("ChildSupport", r.typed);
    Ask();
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    const QString yearly = QString::fromLatin1(r.yearly);
    EXPECT_EQ(LineOf("Picture5", " Child Support"), " Child Support|" + yearly);
    EXPECT_EQ(LineOf("Picture6", " Child Support"), " Child Support|-" + yearly);
    Maint().PreviewMaint_Click();
    const QString printed = Printed(VS().Doc()).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains("Child Support " + yearly + " Child Support -" + yearly)) << printed.toStdString();
    Maint().Hide();
    ReturnFromPreview(true);
  }
}

TEST_F(MaintenanceWindowTest, PresentValueEntries) {
  MaintenanceCase();
  Ask();
  const QString duration = QStringLiteral("Please ReEnter The Duration In Years For A Present Value Calculation");
  const QString tax = QStringLiteral("Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)");
  const QString discount =
      QStringLiteral("Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)");
  // A slip is named by the box's words; a number out of range is asked again.
  const auto slip = [](const char* box, const char* text, const char* problem) {
    return QStringLiteral("The \"%1\" Box Of The \"Recommended Spousal Maintenance\" Window Holds \"%2\", Which %3. "
                          "Please ReEnter It.")
        .arg(QLatin1String(box), QLatin1String(text), QLatin1String(problem));
  };
  struct Case {
    const char *years, *tax, *discount;
    QString message;
  } cases[] = {
      {"", ".2", ".06", duration},
      {"0", ".2", ".06", duration},
      {"-1", ".2", ".06", slip("Duration In Years", "-1", "Is Below Zero")},
      {"abc", ".2", ".06", slip("Duration In Years", "abc", "Is No Number")},
      {"101", ".2", ".06", duration},
      {"2", "19", ".06", tax},
      {"2", "1", ".06", tax},
      {"2", "", ".06", tax},
      {"2", ".2", "1", discount},
      {"2", ".2", "x", slip("Discount Rate (as a decimal)", "x", "Is No Number")},
  };
  for (const Case& c : cases) {
    messages.clear();
    M("PresentValueDuration").SetText(QString::fromLatin1(c.years));
    M("PresentValueTax").SetText(QString::fromLatin1(c.tax));
    M("PresentValueDiscount").SetText(QString::fromLatin1(c.discount));
    Maint().PresentValueButton_Click();
    ASSERT_EQ(messages.size(), 1u) << c.years << " " << c.tax << " " << c.discount;
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_FALSE(MaintResults.PVResult.has_value());
  }
  // A refused entry keeps none of the three: the valuation's entries stay
  // as the last one computed left them.
  EXPECT_EQ(MaintResults.PVDurationYears, 0.0f);
  EXPECT_EQ(MaintResults.PVTaxRate, 0.0f);

  // Each entry is read once: what passes the check is what is used.
  messages.clear();
  M("PresentValueDuration").SetText(QStringLiteral(" 2 "));
  M("PresentValueTax").SetText(QStringLiteral(".2"));
  M("PresentValueDiscount").SetText(QStringLiteral(".06"));
  Maint().PresentValueButton_Click();
  EXPECT_TRUE(messages.empty());
  const double expected = ComputePresentValueOf(MaintResults.MaintAward, 2, 0.2f, 0.06f).value;
  ASSERT_TRUE(MaintResults.PVResult.has_value());
  EXPECT_DOUBLE_EQ(*MaintResults.PVResult, expected);
  EXPECT_EQ(Lines("Picture8").at(0), "  " + Format(expected, QStringLiteral("$##,###,##0")));
  EXPECT_EQ(MaintResults.PVDiscountRate, 0.005f);

  // The report prints the valuation's entries even when a box changed since.
  M("PresentValueDiscount").SetText(QStringLiteral(".09"));
  VS().StartDoc();
  PrintMaintReport(VS());
  VS().EndDoc();
  int page = 0;
  EXPECT_NE(VS().Doc().FindRun(QStringLiteral("Discount Rate = .06"), &page), nullptr);
  EXPECT_NE(VS().Doc().FindRun(QStringLiteral("Duration In Years = 2"), &page), nullptr);

  // A new award clears the value.
  M("NewAward").SetText(QStringLiteral("6000"));
  Maint().ChangeAward_Click();
  EXPECT_FALSE(MaintResults.PVResult.has_value());
  EXPECT_TRUE(Lines("Picture8").empty());
}

TEST_F(MaintenanceWindowTest, ScreenImageLookAndRestore) {
  MaintenanceCase();
  Ask();
  Form3& f = Maint();
  f.HideForm3Buttons();
  f.MakeForm3White();
  for (const char* b : {"ChangeAward", "PresentValueButton", "ReturnToDataCommand", "UseSuggested", "PVHelp"})
    EXPECT_FALSE(M(b).Visible()) << b;
  EXPECT_TRUE(M("ClaimCreditButton").Visible());
  EXPECT_TRUE(M("TradeMark").Visible());
  EXPECT_EQ(M("Frame5").BackColor(), 0xFFFFFFu);
  EXPECT_EQ(M("Label4").BackColor(), 0xFFFFFFu);

  // The dialog restores the window by its caller code.
  f.Hide();
  PrintImageCaller = 3;
  RestoreImageCaller();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(M("ChangeAward").Visible());
  EXPECT_FALSE(M("TradeMark").Visible());
  EXPECT_EQ(M("Frame5").BackColor(), ScreenBackColor);

  // The menu command takes the picture and comes back through the same row.
  f.PrintScreenImage_Click();
  EXPECT_EQ(PrintImageCaller, 3);
  EXPECT_FALSE(f.isVisible());  // hidden behind the print screen image dialog
  Forms::UnloadForm(&Forms::Get<Form6>());
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(M("PVHelp").Visible());
  EXPECT_EQ(M("Label").BackColor(), ScreenBackColor);

  int key = '"';
  f.Form_KeyPress(key);
  EXPECT_EQ(key, '\'');
}

TEST_F(MaintenanceWindowTest, NoMinorsAndPayerTreatment) {
  MaintenanceCase();
  Pick("NoMinorOption");
  Enter("NumChild", "0");
  Enter("MinChild", "0");
  Enter("ClaimDepend17", "0");
  Pick("ClaimSingle");
  Pick("OptionTaxedToPayer");
  messages.clear();
  Ask();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(M("Frame1").Caption(), "Claimant (no minors)");
  EXPECT_EQ(LineOf("Picture5", " Child Support"), "<none>");
  EXPECT_EQ(LineOf("Picture5", " Care & Health"), "<none>");
  EXPECT_EQ(LineOf("Picture7", " Primary"), "<none>");
  EXPECT_EQ(Lines("Picture9").at(0), "Calculation Shown Has Maintenance Taxed To Payer ");
  EXPECT_EQ(MaintResults.SuggestedMaintAward, MaintResults.MaintAward);
  EXPECT_EQ(MaintTaxTreatment, 2);
}

// The award line by the case score, on the window and on the printed
// report: from a score of 25 the award is recommended, below it suggested
// if maintenance is awarded. Married 5 years and no minor children, the
// marriage part is 0 and the children part -5; no skills score. The other
// party earns 240,000 a year: the differential, 193,354 or more, is scaled
// to 42,000, so a claimant earning 36,000 keeps nothing above it and takes
// the full income part, 30. By hand:
//   aged 30, 36,000:            0 + 0 - 5 + 0 + 30                  = 25.00
//   aged 30.05, 36,000:         A = .05 x .2 = .01                  = 25.01
//   aged 30, 12 x 3,501.17 = 42,014.04: R = 14.04, I = (42,000 - 14.04)
//                               / 1,000 x .71428571428 = 29.98997   = 24.99
TEST_F(MaintenanceWindowTest, TheAwardIsRecommendedFromAScoreOf25OnTheWindowAndTheReport) {
  struct Row {
    const char* age;
    const char* claimMonthly;
    const char* score;
    bool recommended;
  };
  const Row rows[] = {
      {"30", "3501.17", "24.99", false},
      {"30", "3000", "25.00", true},
      {"30.05", "3000", "25.01", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.score);
    // The wages are typed a month: a window closed once shows yearly figures.
    for (const bool claimant : {true, false}) IncomeOf(claimant).C(QStringLiteral("Monthly")).RunClick();
    EnterCase(r.claimMonthly, "20000");
    Pick("NoMinorOption");
    Enter("NumChild", "0");
    Enter("MinChild", "0");
    Enter("ClaimDepend17", "0");
    Pick("ClaimSingle");
    Pick("OptionTaxedToPayee");
    Enter("ClaimAge", r.age);
    Enter("YrsMarriage", "5");
    Enter("EdSkillScore", "0");
    messages.clear();
    Ask();
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ASSERT_EQ(M("CaseScore").Text(), QLatin1String(r.score));
    const float a = MaintResults.SuggestedMaintAward;
    ASSERT_GT(a, 0);
    const QString yearly = Format(a, QStringLiteral("$###,###,##0"));
    const QString monthly = Format(a / 12, QStringLiteral("$###,###,##0"));
    const QString line = r.recommended
                             ? " Recommended Maintenance Is " + yearly + " Per Year  Or  " + monthly + " Per Month."
                             : " If Maintenance Is Awarded, " + yearly + " Per Year  Or  " + monthly +
                                   " Per Month Is Suggested.";
    EXPECT_EQ(Lines("Picture3").at(0), line);
    Maint().PreviewMaint_Click();
    const QStringList printed = Printed(VS().Doc());
    EXPECT_TRUE(printed.contains(line.simplified())) << printed.join(QLatin1Char('\n')).toStdString();
    Maint().Hide();
    ReturnFromPreview(true);
    Maint().ReturnToDataCommand_Click();
  }
}

TEST_F(MaintenanceWindowTest, WithNeitherTreatmentChosenTheLastOneStands) {
  MaintenanceCase();
  C("OptionTaxedToPayee").SetValue(0);
  C("OptionTaxedToPayer").SetValue(0);
  MaintTaxTreatment = 2;
  Ask();
  ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(MaintTaxTreatment, 2);
  EXPECT_EQ(Lines("Picture9").at(0), "Calculation Shown Has Maintenance Taxed To Payer ");
  MaintTaxTreatment = 0;
  Maint().ReturnToDataCommand_Click();
  Ask();
  EXPECT_EQ(MaintTaxTreatment, 0);
  EXPECT_EQ(Lines("Picture9").at(0), "Calculation Shown Has Maintenance Taxed To Payee ");
}

// The child support of a case with a second family, recomputed with each
// monthly award as the window's reruns compute it: limitations applied and
// the request's answer (Yes) to the deviation question.
//
// Maintenance taxed to the payer leaves both parties' taxes as they are: the
// claimant (head of household, 48000) nets 3752 a month and the other party
// (single, 36000) 2550, the award moving from the other party's net to the
// claimant's. Combined, 6302 reads the 6300 row: two children 809 each,
// 1618; the whole family of four young children (the case's two and the
// other party's two at home) 543 each, so the case's two take 1086 and the
// other party's deviation is (1618 - 1086) x its share.
//
// | award/yr | nets claim/other | other's share | other's B       | reserve check (1329)         | deviation                 | transfer |
// |----------|------------------|---------------|-----------------|------------------------------|---------------------------|----------|
// | 12,000   | 4752 / 1550      | .24595        | 397.95 -> 398   | room 221 < 398: limited, 221 | none: its limit is applied | 221      |
// | 1,200    | 3852 / 2450      | .38877        | 629.02 -> 629   | room 1121: none              | 532 x .38877 = 206.82     | 422.18   |
// | 0        | 3752 / 2550      | .40463        | 654.70 -> 655   | room 1221: none              | 532 x .40463 = 215.27     | 439.73   |
TEST_F(MaintenanceWindowTest, TheDeviationAnswerAndTheLimitsHoldInEveryRerun) {
  EnterCase();
  Pick("OptionTaxedToPayer");
  // The paying other party has two more children at home.
  IncomeWindow& payer = Forms::Get<Form14>();
  payer.Box("SecFamCheck").SetValue(1);
  payer.Box("NumOther").SetText(QStringLiteral("2"));
  payer.C(payer.BoxName("OtherChildAge"), 0).SetText(QStringLiteral("3"));
  payer.C(payer.BoxName("OtherChildAge"), 1).SetText(QStringLiteral("5"));
  // Closed as a person closes it, which reads the boxes.
  Forms::UnloadForm(&payer);
  messages.clear();
  answers.push_back(true);
  Ask();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "Do You Wish To Apply A Deviation For The Children From Other Relationships When Calculating The "
            "Maintenance Recommendation?");
  EXPECT_EQ(messages[0].title, "Apply Deviation");
  EXPECT_EQ(ApplyDevFlag, 0);
  EXPECT_EQ(ApplyLimitsFlag, 0);

  struct Case {
    const char* award;
    float monthly;
    float childSupport;  // CSForCalculator, in whole dollars
  } cases[] = {
      {"$12,000", 1000, 221},
      {"$1,200", 100, 422},
      {"$0", 0, 440},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.award);
    messages.clear();
    M("NewAward").SetText(QString::fromLatin1(c.award));
    Maint().ChangeAward_Click();
    ASSERT_TRUE(messages.empty());
    EXPECT_EQ(MaintenanceMonthly, c.monthly);
    EXPECT_FLOAT_EQ(CSForCalculator, c.childSupport);
    // The switches are the request's, not left on by the reruns.
    EXPECT_EQ(ApplyDevFlag, 0);
    EXPECT_EQ(ApplyLimitsFlag, 0);
  }
}

TEST_F(MaintenanceWindowTest, APresentValueTooLargeToShowIsRefused) {
  // A payer earning 750,000 a month, whose net carries the award.
  EnterCase("2000", "750000");
  Pick("OptionTaxedToPayee");
  messages.clear();
  Ask();
  // 100,000 a month untaxed and undiscounted: 999 months (83.25 years) are
  // $99,900,000, within what the display holds; 1000 months are too many.
  M("NewAward").SetText(QStringLiteral("1200000"));
  Maint().ChangeAward_Click();
  M("PresentValueTax").SetText(QStringLiteral("0"));
  M("PresentValueDiscount").SetText(QStringLiteral("0"));
  M("PresentValueDuration").SetText(QStringLiteral("83.25"));
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  Maint().PresentValueButton_Click();
  ASSERT_TRUE(messages.empty());
  EXPECT_EQ(Lines("Picture8").at(0), "  $99,900,000");
  M("PresentValueDuration").SetText(QStringLiteral("83.34"));
  Maint().PresentValueButton_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "The Present Value Of This Award Is Too Large To Show. Please Check The Award And The Duration.");
  EXPECT_EQ(messages[0].title, "Entry Error");
  // The value shown before stays, and stays the one on record.
  EXPECT_EQ(Lines("Picture8").at(0), "  $99,900,000");
  ASSERT_TRUE(MaintResults.PVResult.has_value());
  EXPECT_DOUBLE_EQ(*MaintResults.PVResult, 99900000);
}

TEST_F(MaintenanceWindowTest, EducationTableOpensOnTheIncomeTab) {
  SetScreenOverride(ScreenOf(1024, 768, 15));
  C("EdSkillsCommand").RunClick();
  ASSERT_TRUE(Forms::Loaded<Form2>());
  Form2& table = Forms::Get<Form2>();
  EXPECT_TRUE(table.isVisible());
  EXPECT_EQ(table.Caption(), "Education/Skills Reference Table");
  EXPECT_EQ(table.C(QStringLiteral("SSTab1")).Tab(), 1);
  EXPECT_EQ(table.C(QStringLiteral("Label40")).Caption(), "$68,000 +");
  EXPECT_EQ(table.C(QStringLiteral("Label10")).Caption(), "College Credits (at least 30, but no degree)");
  // Pressed again while open: the same window, not fitted a second time.
  const float width = table.Width();
  C("EdSkillsCommand").RunClick();
  EXPECT_EQ(&Forms::Get<Form2>(), &table);
  EXPECT_EQ(table.Width(), width);
}

}  // namespace

namespace {

// Every row of the two income tables with a different figure for each party:
// each claimant's amount ends at the claimant's column edge, the other
// party's on the same line at the other party's edge, 4080 twips (a third of
// the page) further right.
TEST_F(MaintenanceWindowTest, EachPartysTableRowStandsInItsOwnColumn) {
  MaintenanceCase();
  Ask();
  // The report prints the run's tables, kept with its results.
  MaintenanceResults& m = MaintResults;
  m.ClaimPriorSupportPaid = 1101;
  m.OtherPriorSupportPaid = 2101;
  m.ClaimLines = {.gross = 11909, .priorSupportPaid = 1101, .fica = 1202, .maintenance = 3303, .stateTax = 1404,
                  .federalTax = 1505, .taxCredits = 1606, .careAndHealthPaid = 1707, .net = 1808};
  m.OtherLines = {.gross = 21909, .priorSupportPaid = 2101, .fica = 2202, .maintenance = 3303, .stateTax = 2404,
                  .federalTax = 2505, .taxCredits = 2606, .careAndHealthPaid = 2707, .net = 2808};
  struct Row {
    const char* claimant;
    const char* other;
  };
  // What a party has or receives prints plain, what it pays with a minus;
  // the award is received by the claimant and paid by the other party.
  const Row kRows[] = {{"$11,909", "$21,909"}, {"-$1,101", "-$2,101"}, {"-$1,202", "-$2,202"},
                       {"$3,303", "-$3,303"},  {"-$1,404", "-$2,404"}, {"-$1,505", "-$2,505"},
                       {"$1,606", "$2,606"},   {"-$1,707", "-$2,707"}, {"$1,808", "$2,808"}};
  Maint().PreviewMaint_Click();
  const print::Document& doc = VS().Doc();
  ASSERT_EQ(doc.PageCount(), 1);
  double claimEdge = -1, otherEdge = -1, lastY = 0;
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.claimant);
    const print::TextRun* a = nullptr;
    const print::TextRun* b = nullptr;
    for (const print::TextRun* t : doc.Texts(1)) {
      if (t->text == QLatin1String(r.claimant)) a = t;
      if (t->text == QLatin1String(r.other)) b = t;
    }
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->y, b->y, 1);
    EXPECT_GT(a->y, lastY);  // in the order of the table
    lastY = a->y;
    if (claimEdge < 0) claimEdge = a->x + a->width, otherEdge = b->x + b->width;
    EXPECT_NEAR(a->x + a->width, claimEdge, 1);
    EXPECT_NEAR(b->x + b->width, otherEdge, 1);
  }
  EXPECT_NEAR(otherEdge - claimEdge, 4080, 1);
}


// Each party's table adds as printed, on the window and on the report read
// back from its PDF, and the net printed is the net the computation keeps:
// every line is the whole dollars it prints, and "Care & Health Paid" is
// twelve times the whole dollars of each expense a month. Here the claimant
// pays day care of $100.50 (it counts as $101) and health care of $50.40
// ($50): 12 x (101 + 50) = $1,812 a year; the other party health care of
// $75.50 ($76): 12 x 76 = $912. The taxes, credits and the child support
// carry cents before they are printed, and the award taxed to the payer is
// no whole number of dollars. Each box counts by itself: day care of $200.50
// ($201) and health care of $100.50 ($101) are 12 x 302 = $3,624 a year, not
// twelve times their sum's $301, $3,612.
TEST_F(MaintenanceWindowTest, EachTableAddsAsPrintedAndPrintsTheComputedNet) {
  struct Case {
    const char* name;
    const char* custody;
    const char* treatment;
    bool applyToChildSupport;
    const char* dayCare = "$100.50";
    const char* health = "$50.40";
    const char* carePaid = "-$1,812";
    bool awarded = true;  // the larger expenses leave the payer no room for an award
  };
  const Case kCases[] = {
      {"payee, child support rerun with the award", "CustodialOption", "OptionTaxedToPayee", true},
      {"payer, child support rerun with the award", "CustodialOption", "OptionTaxedToPayer", true},
      {"payee, child support as computed before", "CustodialOption", "OptionTaxedToPayee", false},
      {"payer, child support as computed before", "CustodialOption", "OptionTaxedToPayer", false},
      {"two half dollars, child support rerun", "CustodialOption", "OptionTaxedToPayee", true, "$200.50", "$100.50",
       "-$3,624", false},
      {"two half dollars, child support as computed before", "CustodialOption", "OptionTaxedToPayer", false,
       "$200.50", "$100.50", "-$3,624", false},
      {"non-custodial claimant, payer", "NonCustodialOption", "OptionTaxedToPayer", true},
  };
  static const QRegularExpression money(QStringLiteral("(-?)\\$([0-9,]+)"));
  auto dollars = [](const QRegularExpressionMatch& m) {
    const double v = QString(m.captured(2)).remove(QLatin1Char(',')).toDouble();
    return m.captured(1).isEmpty() ? v : -v;
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if (Forms::Loaded<Form3>() && Maint().isVisible()) Maint().ReturnToDataCommand_Click();
    MaintenanceCase();
    Pick(c.custody);
    Pick("CharOption1");  // a custody asks for the caregiver again
    const bool nonCustodial = c.custody == std::string("NonCustodialOption");
    Enter("ClaimDepend17", nonCustodial ? "0" : "2");
    Enter("PayerDepend17", nonCustodial ? "2" : "0");
    Pick(nonCustodial ? "ClaimSingle" : "ClaimHeadHouse");
    Pick(nonCustodial ? "PayerHeadHouse" : "PayerSingle");
    Enter("ClaimDayCare", c.dayCare);
    Enter("ClaimHealthCare", c.health);
    Enter("OtherHealthCare", "$75.50");
    Pick(c.treatment);
    C("ApplyMaintToCS").SetValue(c.applyToChildSupport ? 1 : 0);
    messages.clear();
    Ask();
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    const MaintenanceResults& m = MaintResults;
    if (c.awarded) {
      ASSERT_GT(m.MaintAward, 0);
    }

    // The window: every amount above the rule, with its sign as printed.
    const QString nets[2] = {Money(m.ClaimNetAfterMaint), Money(m.OtherNetAfterMaint)};
    const char* const pictures[2] = {"Picture5", "Picture6"};
    for (int side = 0; side < 2; ++side) {
      SCOPED_TRACE(pictures[side]);
      double sum = 0;
      bool ruled = false;
      QString net;
      for (const QString& line : Lines(pictures[side])) {
        const QRegularExpressionMatch a = money.match(line);
        if (line.endsWith(QLatin1String("------------"))) ruled = true;
        else if (!a.hasMatch()) continue;
        else if (ruled) net = a.captured(0);
        else sum += dollars(a);
      }
      EXPECT_EQ(net, Format(sum, QStringLiteral("$##,###,##0")));
      EXPECT_EQ(net, nets[side]);
    }
    EXPECT_EQ(LineOf("Picture5", " Care & Health Paid"), QStringLiteral(" Care & Health Paid|") + c.carePaid);
    EXPECT_EQ(LineOf("Picture6", " Care & Health Paid"), " Care & Health Paid|-$912");

    // The report read back: each row prints the claimant's amount, then the
    // other party's on the same line.
    Maint().PreviewMaint_Click();
    const QStringList printed = Printed(VS().Doc());
    Maint().Hide();
    ReturnFromPreview(true);
    double sums[2] = {0, 0};
    int rows = 0;
    QString printedNets[2];
    for (const QString& line : printed) {
      static const QRegularExpression row(QStringLiteral(
          "^(Gross Income|FICA/SE|Maintenance|State Tax|Federal Tax|Fed Tax Credits|Care & Health Paid|Child "
          "Support|Net Income) -?\\$"));
      if (!row.match(line).hasMatch()) continue;
      std::vector<QRegularExpressionMatch> amounts;
      for (auto it = money.globalMatch(line); it.hasNext();) amounts.push_back(it.next());
      ASSERT_EQ(amounts.size(), 2u) << line.toStdString();
      if (line.startsWith(QLatin1String("Net Income"))) {
        printedNets[0] = amounts[0].captured(0);
        printedNets[1] = amounts[1].captured(0);
        continue;
      }
      ++rows;
      for (int side = 0; side < 2; ++side) sums[side] += dollars(amounts[static_cast<size_t>(side)]);
      if (line.startsWith(QLatin1String("Care & Health Paid"))) {
        EXPECT_EQ(line, QStringLiteral("Care & Health Paid ") + c.carePaid + QStringLiteral(" Care & Health Paid -$912"));
      }
    }
    EXPECT_EQ(rows, 8);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(printedNets[side], Format(sums[side], QStringLiteral("$##,###,##0")));
      EXPECT_EQ(printedNets[side], nets[side]);
    }
  }
}

}  // namespace
