// The express window's child support request: from a typed case to the
// drawn results window, and the steps that stop it.
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "calculators/Form16.h"
#include "calculators/FormBonusVez.h"
#include "maintenance/Form3.h"
#include "maintenance/MaintenanceGlobals.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "case/CaseState.h"
#include "income/BusinessItems.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "tax/Form10.h"
#include "worksheet/Form9.h"
#include "worksheet/ResultsFixture.h"

namespace {

class Form1RequestTest : public ResultsFixture {
 protected:
  // The typed case requested, then the other party's net per month changed
  // to a what-if amount on the results window.
  void RequestWithOtherPartysWhatIfNet(const char* net) {
    EnterCase();
    Request();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    R("NewOtherNet").SetText(QString::fromLatin1(net));
    Results().ChangeOther_Click();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  }

  // The typed case in shared custody, the claimant having the children the
  // given overnights a year (each child alike) on the parenting-time window.
  void SharedCase(const char* claimNights) {
    EnterCase();
    Pick("SharedOption");
    Enter("PercentOfTimeValue", ".548");
    Enter("ClaimDays", "200.0");
    Form16& time = Forms::Get<Form16>();
    // Both children's rows and their average.
    for (int i : {0, 1, 6}) time.C(QStringLiteral("ClaimDays"), i).SetText(QString::fromLatin1(claimNights));
    messages.clear();
  }
  // Types yearly union dues into a party's income window, key by key.
  static void TypeDues(IncomeWindow& w, const char* yearly) {
    Control& box = w.Box("Dues");
    box.SetText(QString());
    QTest::keyClicks(box.widget(), QString::fromLatin1(yearly));
  }
};

TEST_F(Form1RequestTest, TheMaintenanceRequestRefusesSharedCustodyWithoutOvernightsLikeTheChildSupportRequest) {
  // The award rests on the child support paid: a shared case whose
  // overnights cannot be weighed would be figured as if none were paid.
  SharedCase("1e30");
  Pick("CharOption1");  // shared custody asks for the caregiver again
  ComputeCSFlag = 1;
  Enter("CurrentMaintTransfer", "$700");
  C("AlimonyButton").RunClick();
  // "1e30" is no count of nights: named in the nights box's own words before
  // anything is read (it was read as 1e30 nights, which cannot be weighed).
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back().title, "Entry Error");
  EXPECT_EQ(messages.back().text,
            "The \"Claimant's Average Parenting Time For This Child\" Box 1 (As Nights Per Year) Of The Parenting Time "
            "Screen "
            "Holds \"1e30\", Which Is No Number. Please ReEnter It.");
  EXPECT_FALSE(Forms::Loaded<Form3>() && Forms::Get<Form3>().isVisible());
  EXPECT_TRUE(express->isVisible());
  // A refusal leaves the current maintenance the user typed.
  EXPECT_EQ(C("CurrentMaintTransfer").Text(), "$700");

  // Overnights that weigh: the maintenance window comes up.
  messages.clear();
  SharedCase("200");
  Pick("CharOption1");
  C("AlimonyButton").RunClick();
  for (const auto& m : messages) EXPECT_NE(m.title, "Entry Error") << m.text.toStdString();
  ASSERT_TRUE(Forms::Loaded<Form3>());
  EXPECT_TRUE(Forms::Get<Form3>().isVisible());
}

TEST_F(Form1RequestTest, ATypedCaseEndsDrawnOnTheResultsWindow) {
  EnterCase("4000", "3000");
  TypeWage(false, "30000");  // retyped, yearly since the window's close, and not yet gathered
  EXPECT_EQ(PartyIncome.OtherGrossIncome, 36000.0f);
  ApplyLimitsFlag = 1;  // switches left on by an earlier request do not survive
  ApplyDevFlag = 1;
  NetOverrideState = 4;
  Request();

  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(Forms::Loaded<Form5>());
  EXPECT_TRUE(Results().isVisible());
  EXPECT_FALSE(Results().IsShownModal());
  EXPECT_FALSE(express->isVisible());
  EXPECT_FALSE(Forms::Get<Form9>().isVisible());
  EXPECT_FALSE(Forms::Get<MDIForm1>().isVisible());
  EXPECT_EQ(R("ClaimantName").Text(), " Smith v. Jones");
  EXPECT_EQ(NetOverrideState, 1);
  EXPECT_EQ(ApplyLimitsFlag, 0);
  EXPECT_EQ(ApplyDevFlag, 0);

  // The incomes were gathered afresh from the income windows, yearly.
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, 48000.0f);
  EXPECT_EQ(PartyIncome.OtherGrossIncome, 30000.0f);

  // Drawn from the run's results.
  const ChildSupportResults& r = CSResults;
  EXPECT_GT(r.ChildSupportAmount, 0);
  const QString transfer = Format(r.ChildSupportAmount, QStringLiteral("$###,##0"));
  EXPECT_EQ(C("ChildSupport").Text(), transfer);
  EXPECT_EQ(Lines("Picture3").at(0), "Child Support Is " + transfer + " Per Month. Paid By Other Parent. ");
  EXPECT_EQ(R("Frame1").Caption(), "Claimant (custodial)");
  EXPECT_EQ(R("Frame2").Caption(), "Other (noncustodial)");
  EXPECT_EQ(Lines("Picture5").at(0), " Gross Income|$48,000");
  EXPECT_EQ(Lines("Picture6").at(0), " Gross Income|$30,000");
  EXPECT_EQ(LineOf("Picture5", " FICA/SE"), " FICA/SE|-$3,672");  // 7.65% of the claimant's wages
  EXPECT_EQ(LineOf("Picture5", " Adj Net/Month"),
            " Adj Net/Month|" + Format(r.ClaimNetMonthly, QStringLiteral("$##,###,##0")));
  EXPECT_EQ(LineOf("Picture6", " Child Support/Month"), " Child Support/Month|-" + transfer);
  EXPECT_EQ(Lines("Picture7").at(0), " Number Of Children| =  2 ");
  EXPECT_EQ(LineOf("Picture7", " Manual Inc Adj"), " Manual Inc Adj = None");
  EXPECT_EQ(Lines("Picture2").at(0),
            " Child # 1 : " + Format(r.PerChildSupport(1), QStringLiteral("$###,##0")) + " /Month");
  EXPECT_EQ(LineOf("Picture4", " Other's Net Obligation"),
            " Other's Net Obligation  |" + Format(r.OtherNetObligation, QStringLiteral("$###,##0")));
}

TEST_F(Form1RequestTest, ATypedCaseGivesTheTransferWorkedByHand) {
  // Claimant head of household with both children under 17, 4000 a month;
  // the other party single, 3000 a month; wages only, no state tax.
  //  claimant: 48000 - 3240 income tax + 3940 credits (3240 against the tax,
  //    760 refundable rounded down to 700) - 3672 payroll tax:
  //    4000 - 270 + 328 - 306 = 3752 a month;
  //  other party: 36000 - 2634.50 income tax - 2754 payroll tax:
  //    3000 - 220 - 230 = 2550 a month;
  //  combined 6302 reads the 6300 row: 809 for each of two children, 1618;
  //  the other party's share 2550 / 6302 of it is 654.70, so 655 a month.
  EnterCase("4000", "3000");
  Request();
  ASSERT_TRUE(messages.empty());

  EXPECT_EQ(C("ChildSupport").Text(), "$655");
  EXPECT_EQ(Lines("Picture3").at(0), "Child Support Is $655 Per Month. Paid By Other Parent. ");
  EXPECT_EQ(LineOf("Picture5", " Adj Net/Month"), " Adj Net/Month|$3,752");
  EXPECT_EQ(LineOf("Picture6", " Adj Net/Month"), " Adj Net/Month|$2,550");
  EXPECT_EQ(LineOf("Picture5", " Child Support/Month"), " Child Support/Month|$655");
  EXPECT_EQ(LineOf("Picture5", " Income/Month"), " Income/Month|$4,407");
  EXPECT_EQ(LineOf("Picture6", " Income/Month"), " Income/Month|$1,895");
  EXPECT_EQ(Lines("Picture2"), (std::vector<QString>{" Child # 1 : $809 /Month", " Child # 2 : $809 /Month"}));
  EXPECT_EQ(LineOf("Picture1", " Claimant's Basic Obligation"), " Claimant's Basic Obligation  |$963");
  EXPECT_EQ(LineOf("Picture4", " Other's Net Obligation"), " Other's Net Obligation  |$655");
  EXPECT_EQ(CSResults.ChildSupportAmount, 655.0f);
}

// The nights slip through the money. The typed case of the test above (the
// claimant's net 3752, the other party's 2550; basic obligations 963 and 655
// of the 1618 of two children) in shared custody, the sum-of-days method,
// each child 210 nights a year with the claimant and 155 with the other
// party. Each parent's net obligation is weighed by the other parent's
// nights, each weighed part in whole dollars:
//   the other party's 655 x 210 / 365 = 376.85, so 377;
//   the claimant's 963 x 155 / 365 = 408.95, so 409;
//   the transfer 377 - 409 = -32: the claimant pays $32 a month.
// A child's nights typed "21o" were read as 0 nights (the claimant's 963 x
// 365 / 365 = 963 against the other party's 0: $963 paid, after four
// warnings none of which named the box). Now the request is refused naming
// the box before anything changes.
TEST_F(Form1RequestTest, ANightsSlipIsNamedAndTheMendedNightsGiveTheTransferWorkedByHand) {
  EnterCase("4000", "3000");
  Pick("SharedOption");
  C("SumDays").RunClick();
  Form16& time = Forms::Get<Form16>();
  NumMinors = 2;
  for (int i : {0, 1}) TypeEntry(time.C(QStringLiteral("ClaimDays"), i), QStringLiteral("210"));
  EXPECT_EQ(time.C(QStringLiteral("PayerDays"), 1).Text(), "155");
  Forms::UnloadForm(&time);  // the close: the averages go to the express window
  EXPECT_EQ(C("ClaimDays").Text(), "210.0");
  EXPECT_EQ(C("PercentOfTimeValue").Text(), ".575");
  ASSERT_TRUE(messages.empty());

  // A slip in the second child's nights, as a case file may hold it.
  {
    const Form::HandlerSuspension quiet(time);
    time.C(QStringLiteral("ClaimDays"), 1).SetText(QStringLiteral("21o"));
  }
  CSResults.ChildSupportAmount = 7;
  const CaseState before = CaseState::Capture();
  Request();
  ASSERT_EQ(messages.size(), 1u);  // no warning first
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_EQ(messages[0].text, QStringLiteral("The \"Claimant's Average Parenting Time For This Child\" Box 2 (As "
                                             "Nights Per Year) Of The Parenting Time Screen Holds \"21o\", Which Is No Number. "
                                             "Please ReEnter It."));
  EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty())
      << CaseState::Differences(before, CaseState::Capture()).join(' ').toStdString();
  EXPECT_EQ(time.C(QStringLiteral("ClaimDays"), 1).Text(), "21o");
  EXPECT_EQ(CSResults.ChildSupportAmount, 7.0f);
  EXPECT_FALSE(Forms::Loaded<Form5>() && Forms::Get<Form5>().isVisible());

  // Mended: the transfer worked by hand.
  TypeEntry(time.C(QStringLiteral("ClaimDays"), 1), QStringLiteral("210"));
  messages.clear();
  Request();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  EXPECT_EQ(CSResults.ClaimPassNights, 210.0f);
  EXPECT_EQ(CSResults.OtherPassNights, 155.0f);
  EXPECT_EQ(LineOf("Picture1", " Claimant's Basic Obligation"), " Claimant's Basic Obligation  |$963");
  EXPECT_EQ(CSResults.ChildSupportAmount, -32.0f);
}

// A party's age, the years of marriage and the score as a case file may hold
// them (it opens them as saved): the maintenance request names the box before
// anything changes, as the child support request does; the window's own
// words stay for a number out of range.
TEST_F(Form1RequestTest, TheMaintenanceRequestNamesASlipInThePartysAgeBeforeAnythingChanges) {
  EnterCase();
  ComputeCSFlag = 1;
  struct Row {
    const char* box;
    const char* text;
    const char* said;
    const char* mended;
  };
  const Row rows[] = {
      {"ClaimAge", "abc", "The \"Age of Claimant\" Box Of The Express Screen Holds \"abc\", Which Is No Number", "40"},
      {"ClaimAge", "-5", "The \"Age of Claimant\" Box Of The Express Screen Holds \"-5\", Which Is Below Zero", "40"},
      {"YrsMarriage", "1o", "The \"Years of Marriage\" Box Of The Express Screen Holds \"1o\", Which Is No Number", "15"},
      {"EdSkillScore", "$8", "Holds \"$8\", Which Is No Number", "8"},
      {"ClaimAge", "12", "Please ReEnter Claimant's Age", "40"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    {
      const Form::HandlerSuspension quiet(*express);
      C(r.box).SetText(QString::fromLatin1(r.text));
    }
    const CaseState before = CaseState::Capture();
    messages.clear();
    C("AlimonyButton").RunClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(r.said)))
        << messages[0].text.toStdString();
    EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty());
    EXPECT_EQ(C(r.box).Text(), QString::fromLatin1(r.text));
    EXPECT_FALSE(Forms::Loaded<Form3>() && Forms::Get<Form3>().isVisible());
    Enter(r.box, r.mended);
  }
}

// Within one case, every showing of an income or business window starts on
// its first box, whichever box the user left it in, so that what is typed
// at once goes where the window's first box says.
//
// The typed case of the test above with the claimant's wages first $3,500
// a month, then retyped as $3,800 by the keys a user presses: the window
// opened with the express window's button, Tab, Exit by its access key;
// opened again, Ctrl+A, 3800, Tab, Exit. Worked by hand for $3,800 a month:
//  claimant, head of household: 45600 - 18650 = 26950 taxable,
//    1410 + 12% of 12850 = 2952 income tax; the child tax credit of 4000
//    takes 2952 against the tax and 1048 refundable, rounded down to 1000
//    (under 15% of 45600 - 2500 and 1400 a child): credits 3952; payroll
//    tax 7.65% of 45600 = 3488.40; (45600 - 2952 + 3952 - 3488.40) / 12 =
//    3592.63 a month;
//  other party, as above: 2550.96 a month;
//  combined 6143.59 reads the 6100 row: 800 for each of two children, 1600;
//  the other party's share 2550.96 / 6143.59 of it is 664.36, so $664.
// Typed into the box the user left (the wages subject only to payroll tax),
// the $3,800 would leave the wages at $3,500 and give another transfer.
TEST_F(Form1RequestTest, AnIncomeWindowShownAgainStartsOnItsFirstBox) {
  EnterCase("3500", "3000");
  Form13& income = Forms::Get<Form13>();
  Form26& business = Forms::Get<Form26>();
  // The access key of a window's Exit item, as the menu bar underlines it.
  auto exitKey = [](Form& f) {
    Control& exit = f.C(QStringLiteral("ExitOut"));
    const QString text = exit.action() ? exit.action()->text() : exit.menu()->title();
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    return Qt::Key(text.at(amp + 1).toUpper().unicode());
  };
  auto focusIs = [](Form& f, const char* box, int index = -1) {
    return f.focusWidget() == f.C(QLatin1String(box), index).widget();
  };
  // Opens a modal window with `open` and lets `user` work in it once it is up.
  auto whileUp = [](const std::function<void()>& open, const std::function<void()>& user) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QApplication::processEvents();
      ran = true;
      user();
    });
    open();
    EXPECT_TRUE(ran);
  };
  auto openIncome = [this] { express->EnterClaimIncome_Click(); };
  auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  };

  whileUp(openIncome, [&] {
    EXPECT_TRUE(focusIs(income, "ClaimEarned"));
    key(Qt::Key_Tab);
    EXPECT_FALSE(focusIs(income, "ClaimEarned"));
    key(exitKey(income), Qt::AltModifier);
  });
  EXPECT_FALSE(income.isVisible());
  whileUp(openIncome, [&] {
    EXPECT_TRUE(focusIs(income, "ClaimEarned"));
    key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3800"));
    key(Qt::Key_Tab);
    key(exitKey(income), Qt::AltModifier);
  });
  EXPECT_FALSE(income.isVisible());
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, 45600.0f);
  EXPECT_EQ(AmountValue(income.Box("EarnedExempt").Text()).value_or(-1), 0.0);

  messages.clear();
  Request();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  EXPECT_EQ(C("ChildSupport").Text(), "$664");
  EXPECT_EQ(CSResults.ChildSupportAmount, 664.0f);

  // The business window, opened from the income window: Tab, Exit; opened
  // again, $1,000 a month typed at once is business A's income, $12,000 a
  // year once the window is closed.
  whileUp(openIncome, [&] {
    whileUp([&] { income.Business_Click(); }, [&] {
      EXPECT_TRUE(focusIs(business, "AWages", 0));
      key(Qt::Key_Tab);
      key(exitKey(business), Qt::AltModifier);
    });
    whileUp([&] { income.Business_Click(); }, [&] {
      EXPECT_TRUE(focusIs(business, "AWages", 0));
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1000"));
      key(Qt::Key_Tab);
      key(exitKey(business), Qt::AltModifier);
    });
    EXPECT_FALSE(business.isVisible());
    key(exitKey(income), Qt::AltModifier);
  });
  EXPECT_FLOAT_EQ(ClaimBus.AWages, 12000);
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSelfIncome, 12000);
}

TEST_F(Form1RequestTest, ANetIncomeBelowZeroIsRefusedNamingTheParty) {
  // The other party earns 500 a month (6000 a year: no income tax; 459
  // payroll tax, 38 a month); union dues of 7200 a year (the income windows
  // take yearly amounts once closed), 600 a month, leave a net of
  // 500 - 38 - 600 = -138, which would put the claimant's share above 1.
  EnterCase("4000", "500");
  auto expectRefusal = [this](const char* party) {
    SCOPED_TRACE(party);
    messages.clear();
    CSResults.ChildSupportAmount = -1;  // nothing is computed
    Request();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].text, QStringLiteral("The %1's Deductions Exceed The %1's Income: The Monthly Net Income Is "
                                               "Below Zero. Please Correct The Income Or The Deductions.")
                                    .arg(QLatin1String(party)));
    EXPECT_TRUE(express->isVisible());
    EXPECT_FALSE(Forms::Loaded<Form5>() && Results().isVisible());
    EXPECT_EQ(CSResults.ChildSupportAmount, -1.0f);
    EXPECT_EQ(C("ChildSupport").Text(), "");
  };
  TypeDues(IncomeOf(false), "7200");
  Forms::UnloadForm(&IncomeOf(false));
  expectRefusal("Other Party");

  // The claimant at 6000 a year with dues of 1000 a month: below zero too,
  // whatever the child tax credit adds.
  TypeDues(IncomeOf(false), "0");
  Forms::UnloadForm(&IncomeOf(false));
  TypeWages(true, "6000");
  TypeDues(IncomeOf(true), "12000");
  Forms::UnloadForm(&IncomeOf(true));
  expectRefusal("Claimant");

  // The claimant back at 48000 a year without dues, the other party's dues
  // 400 a month: a net of 62, and the request goes through.
  TypeWages(true, "48000");
  TypeDues(IncomeOf(true), "0");
  Forms::UnloadForm(&IncomeOf(true));
  TypeDues(IncomeOf(false), "4800");
  Forms::UnloadForm(&IncomeOf(false));
  messages.clear();
  Request();
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? std::string() : messages[0].text.toStdString());
  EXPECT_EQ(CSResults.OtherNetMonthly, 62.0f);
}

TEST_F(Form1RequestTest, AnEntryErrorStopsBeforeAnyWindowChanges) {
  EnterCase();
  TypeWage(true, "72000");
  Enter("NumChild", "");
  Request();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_TRUE(express->isVisible());
  // The income windows were not gathered: a wage typed since is not counted yet.
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, 48000.0f);
  EXPECT_EQ(C("ChildSupport").Text(), "");
}

TEST_F(Form1RequestTest, The2009TableQuestionStopsOnNoAndGoesOnOnYes) {
  EnterCase();
  C("OldTable").RunClick();
  C("ApplyMaintToCS").SetValue(1);
  Enter("CurrentMaintTransfer", "$500");
  const QString question = QStringLiteral(
      "You Are Running A Child Support Calculation Using The Year 2009 Economic Table Which Has Been Replaced By "
      "The 2019 Table. If This Is Not Your Intention, Then Select The 2019 Table Option Under the Calculation "
      "Default Settings Menu From The Menu Line At The Top Of This Screen. Do You Want To Continue With This 2009 "
      "Support Calculation?");

  answers = {false};
  const CaseState before = CaseState::Capture();
  Request();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, question);
  EXPECT_EQ(messages[0].buttons, 4);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_TRUE(express->isVisible());
  // The user's No stops the request: the case stays as it was.
  EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());

  messages.clear();
  answers = {true};
  Request();
  ASSERT_EQ(messages.size(), 1u);
  ASSERT_TRUE(Forms::Loaded<Form5>());
  EXPECT_TRUE(Results().isVisible());
  EXPECT_EQ(LineOf("Picture3", "Using The Economic Table From 2009"),
            "Using The Economic Table From 2009. Not Presumptive As This Is Support From That Prior Guideline.");
  // No tiered-support warning with the 2009 table.
  EXPECT_EQ(LineOf("Picture3", "You May Need"), "<none>");
}

TEST_F(Form1RequestTest, TheCurrentMaintenanceEntersOnlyWhenApplied) {
  EnterCase();
  Enter("CurrentMaintTransfer", "$500");

  C("ApplyMaintToCS").SetValue(0);
  Request();
  EXPECT_EQ(ApplyMaintToCSFlag, 0);
  EXPECT_EQ(MaintenanceMonthly, 0.0f);
  EXPECT_EQ(LineOf("Picture5", " Current Maint."), "<none>");

  C("ApplyMaintToCS").SetValue(1);
  Request();
  EXPECT_EQ(ApplyMaintToCSFlag, 1);
  EXPECT_EQ(MaintenanceMonthly, 500.0f);
  EXPECT_EQ(LineOf("Picture5", " Current Maint."), " Current Maint. Received|+$6,000");
  EXPECT_EQ(LineOf("Picture6", " Current Maint."), " Current Maint. Paid|-$6,000");
}

TEST_F(Form1RequestTest, TheExtrapolationChoiceIsMirroredOnTheResultsWindow) {
  EnterCase();
  auto checks = [](Form& f) {
    QString s;
    for (const char* item : {"Dont", "Curve", "Linear"})
      if (const Control* c = f.Find(QLatin1String(item))) s += c->Checked() ? QLatin1Char('x') : QLatin1Char('-');
    return s;
  };
  auto expressChecks = [&](bool dont, bool curve, bool linear) {
    C("Dont").SetChecked(dont);
    C("Curve").SetChecked(curve);
    C("Linear").SetChecked(linear);
  };

  expressChecks(false, false, true);
  Request();
  EXPECT_EQ(checks(Results()), "--x");
  Form9& worksheet = Forms::Get<Form9>();
  if (worksheet.Find(QStringLiteral("Linear"))) {
    EXPECT_EQ(checks(worksheet), "--x");
  }
  EXPECT_EQ(ExtrapolateFlag, 1);

  // With none of the express window's items checked nothing is copied.
  expressChecks(false, false, false);
  R("Curve").SetChecked(true);
  R("Linear").SetChecked(false);
  Request();
  EXPECT_EQ(checks(Results()), "-x-");
}

TEST_F(Form1RequestTest, SharedOvernightsThatCannotBeWeighedAreRefusedBeforeComputing) {
  // Overnights whose sum cancels out (a count far beyond a year against 365
  // less it) leave the sum-of-days formula nothing to divide by.
  SharedCase("1e30");
  CSResults.ChildSupportAmount = -1;  // nothing is computed
  Request();
  // "1e30" is no count of nights: it is named before anything is computed
  // (it was read as 1e30 nights, which left nothing to divide by).
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back().title, "Entry Error");
  EXPECT_EQ(messages.back().buttons, 0);
  EXPECT_TRUE(messages.back().text.contains(QLatin1String("Holds \"1e30\", Which Is No Number")));
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_TRUE(express->isVisible());
  EXPECT_EQ(CSResults.ChildSupportAmount, -1.0f);
  EXPECT_EQ(C("ChildSupport").Text(), "");

  // Overnights that weigh: the request goes through.
  messages.clear();
  SharedCase("200");
  Request();
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(Forms::Loaded<Form5>());
  EXPECT_EQ(CSResults.ClaimPassNights, 200.0f);
  EXPECT_EQ(CSResults.OtherPassNights, 165.0f);

  // A switch of the results window meeting a pass without overnights makes
  // no transfer rather than dividing by zero.
  ClaimNightsByTier[2] = OtherNightsByTier[2] = 0;
  R("ApplyLimits").SetCaption(QStringLiteral("Show Limits"));
  R("ApplyLimits").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(CSResults.ChildSupportAmount, 0.0f);
  EXPECT_EQ(C("ChildSupport").Text(), "$0");
  EXPECT_EQ(LineOf("Picture3", "("), "(.000 Of " + Format(CSResults.OtherNetObligation, QStringLiteral("$######0")) +
                                         ") Minus (.000 Of " +
                                         Format(CSResults.ClaimNetObligation, QStringLiteral("$######0")) +
                                         ")  Is The Net Transfer. ");
}

TEST_F(Form1RequestTest, ACaseWithoutMinorsShowsNothingOfTheCaseBefore) {
  // A limited case with two minors first.
  EnterCase("4000", "1500");
  Request();
  ASSERT_TRUE(Forms::Loaded<Form5>());
  ApplyLimitsFlag = 1;
  EXPECT_TRUE(CalculateCS());
  ASSERT_NE(LineOf("Picture3", "Other Parent's"), "<none>");
  ASSERT_FALSE(Lines("Picture2").empty());
  ASSERT_NE(CSResults.OtherBasicObligation, 0);

  // The same parties without minor children, computed while the results
  // window stays loaded.
  Enter("MinChild", "0");
  Enter("NumChild", "0");
  Enter("Child", "", 0);
  Enter("Child", "", 1);
  Enter("ClaimDepend17", "0");
  Pick("NoMinorOption");
  Pick("ClaimSingle");
  messages.clear();
  ASSERT_EQ(express->CheckDataEntry1(), 0) << (messages.empty() ? "" : messages[0].text.toStdString());
  ASSERT_EQ(NumMinors, 0);
  EXPECT_TRUE(CalculateCS());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(CSResults.OtherBasicObligation, 0);
  EXPECT_EQ(CSResults.CombinedNetIncome, 0);
  EXPECT_EQ(LineOf("Picture4", " Other's Basic Obligation"), " Other's Basic Obligation  |$0");
  EXPECT_EQ(LineOf("Picture4", " Other's Net Obligation"), " Other's Net Obligation  |$0");
  EXPECT_TRUE(Lines("Picture2").empty());
  EXPECT_TRUE(Lines("Picture8").empty());
  // The transfer alone, without the earlier case's table and limitation notes.
  EXPECT_EQ(Lines("Picture3"), (std::vector<QString>{"Child Support Is $0 Per Month. There Is No Transfer."}));
}

TEST_F(Form1RequestTest, HugeAndNegativeTypedAmountsGiveADefinedResult) {
  // Amounts pasted over every unlocked income box of both parties and over
  // the express window's expense and maintenance boxes. Beyond the largest
  // amount (9,999,999 either way) each paste is refused with the entry
  // rule's message and the box keeps what it held, so the request gives the
  // typed case's own transfer, worked by hand in
  // ATypedCaseGivesTheTransferWorkedByHand: $655 a month from the other
  // party. Union dues of the largest amount are taken, leave the claimant's
  // net far below zero, and the request refuses the case.
  enum class Outcome { EachPasteRefusedThen655, NetBelowZeroRefused };
  struct Case {
    const char* pasted;
    const char* const* incomeBoxes;
    const char* const* expressBoxes;
    Outcome outcome;
  };
  static const char* const kIncome[] = {"Earned", "Self",         "ST",   "LT",           "SS", "Earned1", "Self1",
                                        "IRADeduct", "OtherDeduct", "OtherCredits", "Dues", "OtherSupport", nullptr};
  static const char* const kExpress[] = {"ClaimDayCare",    "OtherDayCare",    "ClaimSpecial",        "OtherSpecial",
                                         "ClaimHealthCare", "OtherHealthCare", "CurrentMaintTransfer", nullptr};
  static const char* const kDeductions[] = {"Dues", nullptr};
  static const char* const kNone[] = {nullptr};
  const Case cases[] = {
      {"1e30", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"-1e30", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"1e300", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"-1e300", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"$ 9,999,999.01", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"-10000000", kIncome, kExpress, Outcome::EachPasteRefusedThen655},
      {"9999999", kDeductions, kNone, Outcome::NetBelowZeroRefused},
  };
  auto paste = [](Control& box, const char* text) {
    auto* edit = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    edit->insert(QString::fromLatin1(text));
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    // The same wages each time: monthly until an income window is first
    // closed, yearly after.
    if (first) EnterCase();
    else EnterCase("48000", "36000");
    first = false;
    int pasted = 0;
    for (bool claimant : {true, false}) {
      IncomeWindow& w = IncomeOf(claimant);
      for (const char* const* box = c.incomeBoxes; *box; ++box) {
        Control& b = w.Box(*box);
        if (b.Locked()) continue;
        const QString before = b.Text();
        paste(b, c.pasted);
        ++pasted;
        if (c.outcome == Outcome::EachPasteRefusedThen655) {
          EXPECT_EQ(b.Text(), before) << *box;
        }
      }
      Forms::UnloadForm(&w);
    }
    for (const char* const* box = c.expressBoxes; *box; ++box) {
      const QString before = C(*box).Text();
      paste(C(*box), c.pasted);
      ++pasted;
      EXPECT_EQ(C(*box).Text(), before) << *box;
    }
    int refusals = 0;
    // Each names its box and the refused paste.
    const QString rule =
        QStringLiteral(" Takes No Amount Beyond $9,999,999, So \"%1\" Was Not Entered. Please ReEnter It.").arg(c.pasted);
    for (const ShownMessage& m : messages)
      refusals += m.text.startsWith(QLatin1String("The \"")) && m.text.endsWith(rule) &&
                  m.title == QLatin1String("Entry Error");
    messages.clear();
    Request();
    switch (c.outcome) {
      case Outcome::EachPasteRefusedThen655:
        EXPECT_EQ(refusals, pasted);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text.toStdString());
        ASSERT_TRUE(Forms::Loaded<Form5>());
        EXPECT_EQ(C("ChildSupport").Text(), "$655");
        EXPECT_EQ(Lines("Picture3").at(0), "Child Support Is $655 Per Month. Paid By Other Parent. ");
        R("ReturnToDataCommand").RunClick();
        break;
      case Outcome::NetBelowZeroRefused:
        EXPECT_EQ(refusals, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Entry Error");
        EXPECT_TRUE(messages[0].text.contains(QLatin1String("The Claimant's Deductions Exceed The Claimant's Income")))
            << messages[0].text.toStdString();
        EXPECT_TRUE(express->isVisible());
        EXPECT_FALSE(Forms::Loaded<Form5>() && Results().isVisible());
        break;
    }
  }
}

}  // namespace

namespace {

// The settings that change the road the maintenance computation takes to
// both parties' nets: its child support rerun with the award runs only while
// "Apply This Maint To The Child Support Calc" is ticked, the program
// computes the child support (maintenance first) and there are minors.
enum class Road { RerunOn, BoxUnticked, NoMinors, TypedSupport };
const char* RoadName(Road r) {
  switch (r) {
    case Road::RerunOn: return "rerun on";
    case Road::BoxUnticked: return "box unticked";
    case Road::NoMinors: return "no minors";
    case Road::TypedSupport: return "typed child support";
  }
  return "";
}
// Typed child support stays chosen: that road comes last.
constexpr Road kRoads[] = {Road::RerunOn, Road::BoxUnticked, Road::NoMinors, Road::TypedSupport};

// The payer's net the award is judged by, as the messages name it: the
// award a year and a month, the other party's worksheet line 3 net a month
// without it and with it.
QString PayerNet(const char* what, const QString& yearly, const QString& monthly, const QString& without,
                 const QString& with) {
  return QLatin1String(what) + " Of " + yearly + " A Year (" + monthly +
         " A Month) Is Larger Than The Other Party's Net Income Can Carry: The Other Party's Net Income On "
         "Worksheet Line 3, After Every Deduction Of The Income Windows, Is " +
         without + " A Month Without The Award And Would Be " + with + " A Month With It.";
}
QString AwardRefused(const QString& yearly, const QString& monthly, const QString& without, const QString& with) {
  return PayerNet("The Maintenance Award", yearly, monthly, without, with) +
         " Please Enter A Smaller Award. The Award In Force Stays.";
}
// The notice of a recommendation the payer's net cannot carry: drawn on the
// maintenance window by the request, or only told by a later command.
QString Notice(float award, const QString& without, float with, bool drawn) {
  const QString money = QStringLiteral("$###,###,##0");
  return PayerNet("The Recommended Maintenance", Format(award, money), Format(award / 12, money), without,
                  Format(with, money)) +
         (drawn ? " The Case Score And The Recommendation Are Shown Without Taxes Or Net Incomes; The Maintenance "
                  "In Force Stays As It Was."
                : " The Award In Force Stays.");
}
const QString kClaimantRefused = QStringLiteral(
    "The Claimant's Deductions Exceed The Claimant's Income: The Monthly Net Income Is Below Zero. Please Correct "
    "The Income Or The Deductions.");

class MaintenanceRoadTest : public Form1RequestTest {
 protected:
  // The typed case (claimant 4000 a month, other party 3000, two children)
  // on the road, maintenance taxed to the payee. `first`: the income windows
  // still take monthly amounts.
  // `claimMonthly`, `otherMonthly`: the wages a month; `otherPension`: a
  // mandatory pension the other party pays, yearly.
  void CaseOn(Road road, bool first, int claimMonthly = 4000, int otherMonthly = 3000,
              const char* otherPension = nullptr) {
    const int factor = first ? 1 : 12;
    EnterCase(QByteArray::number(claimMonthly * factor).constData(),
              QByteArray::number(otherMonthly * factor).constData());
    if (otherPension) TypeYearly(false, "PensionPay", otherPension);
    Pick("OptionTaxedToPayee");
    C("ApplyMaintToCS").SetValue(road == Road::BoxUnticked ? 0 : 1);
    if (road == Road::NoMinors) {
      Pick("NoMinorOption");
      Enter("NumChild", "0");
      Enter("MinChild", "0");
      Enter("ClaimDepend17", "0");
      Pick("ClaimSingle");
    }
    if (road == Road::TypedSupport) {
      C("DontAutoCalc").Click();
      Enter("ChildSupport", "$655");
    }
    messages.clear();
  }
  static Form3& Maint() { return Forms::Get<Form3>(); }
  static Control& NewAward() { return Maint().C(QStringLiteral("NewAward")); }
  // Types a yearly amount into an income window's box and closes it.
  static void TypeYearly(bool claimant, const char* box, const char* yearly) {
    Control& b = IncomeOf(claimant).Box(box);
    b.SetText(QString());
    QTest::keyClicks(b.widget(), QString::fromLatin1(yearly));
    Forms::UnloadForm(&IncomeOf(claimant));
  }

  // What a refusal must leave as it found it.
  struct Found {
    float award, suggested, claimNet, otherNet;
    double cs, monthly;
    float otherTax;
    double csAmount;
    std::string useNew;
    QString childSupportBox, newAwardBox, awardLine;
    bool aboveNet;
  };
  Found Now() {
    return Found{MaintResults.MaintAward,
                 MaintResults.SuggestedMaintAward,
                 MaintResults.ClaimNetAfterMaint,
                 MaintResults.OtherNetAfterMaint,
                 CSForCalculator,
                 MaintenanceMonthly,
                 TaxResults.OtherFederalTax,
                 CSResults.ChildSupportAmount,
                 UseNewAwardFlag,
                 C("ChildSupport").Text(),
                 NewAward().Text(),
                 PicLineOf(Maint().C(QStringLiteral("Picture5")), QStringLiteral(" Maintenance")),
                 MaintResults.AwardAboveNet};
  }
  void ExpectUnchanged(const Found& before) {
    const Found now = Now();
    EXPECT_EQ(now.award, before.award);
    EXPECT_EQ(now.suggested, before.suggested);
    EXPECT_EQ(now.claimNet, before.claimNet);
    EXPECT_EQ(now.otherNet, before.otherNet);
    EXPECT_EQ(now.cs, before.cs);
    EXPECT_EQ(now.monthly, before.monthly);
    EXPECT_EQ(now.otherTax, before.otherTax);
    EXPECT_EQ(now.csAmount, before.csAmount);
    EXPECT_EQ(now.useNew, before.useNew);
    EXPECT_EQ(now.childSupportBox, before.childSupportBox);
    EXPECT_EQ(now.newAwardBox, before.newAwardBox);
    EXPECT_EQ(now.awardLine, before.awardLine);
    EXPECT_EQ(now.aboveNet, before.aboveNet);
  }
  void ExpectOneMessage(const QString& text) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].buttons, 0);  // OK alone: nothing to choose
    EXPECT_EQ(messages[0].text, text);
  }
};

// An award the other party's net cannot carry is refused on every road, the
// award in force put back in its box and everywhere it shows.
//
// The other party earns 36000 a year: an award of 200000 leaves its net
// below 36000 - 200000 < 0 whatever its taxes and the child support, on
// every road; 12000 leaves it about 36000 - 12000 - 2754 payroll tax - 1400
// income tax - at most 7860 child support = 11986 above zero. Its worksheet
// line 3 net a month: 3000 - 230 payroll tax (2754 / 12 = 229.50) - 220
// income tax (36000 - 12400 = 23600: 987.50 + 12% of 13725 = 2634.50)
// = 2550; with 200000 (16667 a month) no income tax is left: 3000 - 230
// - 16667 = -13897; with 100000 (8333): 3000 - 230 - 8333 = -5563.
TEST_F(MaintenanceRoadTest, AnAwardLargerThanThePayersNetIsRefusedOnEveryRoad) {
  bool first = true;
  for (const Road road : kRoads) {
    SCOPED_TRACE(RoadName(road));
    CaseOn(road, first);
    first = false;
    C("AlimonyButton").RunClick();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    ASSERT_TRUE(Maint().isVisible());
    NewAward().SetText(QStringLiteral("12000"));
    Maint().ChangeAward_Click();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    ASSERT_EQ(MaintResults.MaintAward, 12000.0f);
    EXPECT_EQ(PicLineOf(Maint().C(QStringLiteral("Picture5")), QStringLiteral(" Maintenance")),
              " Maintenance|$12,000");

    const Found before = Now();
    NewAward().SetText(QStringLiteral("200000"));
    Maint().ChangeAward_Click();
    ExpectOneMessage(AwardRefused("$200,000", "$16,667", "$2,550", "-$13,897"));
    // The box shows the award in force again.
    ExpectUnchanged(before);
    EXPECT_EQ(NewAward().Text(), "12000");

    // With the recommendation in force, the box is emptied again.
    messages.clear();
    Maint().UseSuggested_Click();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    const Found recommended = Now();
    NewAward().SetText(QStringLiteral("100000"));
    Maint().ChangeAward_Click();
    ExpectOneMessage(AwardRefused("$100,000", "$8,333", "$2,550", "-$5,563"));
    ExpectUnchanged(recommended);
    EXPECT_EQ(NewAward().Text(), "");
    Maint().ReturnToDataCommand_Click();
  }
}

// A claimant's net below zero names the claimant through every command that
// runs the maintenance computation, on every road. The claimant (48000 a year)
// has 90000 a year of prior maintenance to pay, typed once the maintenance
// window is open: the claimant's net is at most 48000 - 90000 + 18000 (the
// largest award, half the other party's 36000) + 2800 (the refundable child
// tax credit) + 9600 (child support) = -11600, below zero.
TEST_F(MaintenanceRoadTest, AClaimantsNetBelowZeroIsRefusedNamingTheClaimantByEveryCommand) {
  bool first = true;
  for (const Road road : kRoads) {
    SCOPED_TRACE(RoadName(road));
    CaseOn(road, first);
    if (!first) TypeYearly(true, "PriorMaintPaid", "0");
    first = false;
    C("AlimonyButton").RunClick();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    ASSERT_TRUE(Maint().isVisible());
    TypeYearly(true, "PriorMaintPaid", "90000");
    {
      SCOPED_TRACE("new award");
      const Found before = Now();
      messages.clear();
      NewAward().SetText(QStringLiteral("12000"));
      Maint().ChangeAward_Click();
      ExpectOneMessage(kClaimantRefused);
      ExpectUnchanged(before);
      EXPECT_EQ(NewAward().Text(), "");
    }
    {
      SCOPED_TRACE("use suggested");
      const Found before = Now();
      messages.clear();
      Maint().UseSuggested_Click();
      ExpectOneMessage(kClaimantRefused);
      ExpectUnchanged(before);
    }
    {
      SCOPED_TRACE("bonus calculator");
      FormBonusVez& bonus = Forms::Get<FormBonusVez>();
      bonus.C(QStringLiteral("Text2")).SetText(QStringLiteral("1000"));
      const QString share = bonus.C(QStringLiteral("Text1")).Text();
      const Found before = Now();
      messages.clear();
      bonus.C(QStringLiteral("ButtonPlus1")).RunClick();
      ExpectOneMessage(kClaimantRefused);
      EXPECT_EQ(bonus.C(QStringLiteral("Text1")).Text(), share);
      ExpectUnchanged(before);
      Forms::UnloadForm(&bonus);
    }
    {
      SCOPED_TRACE("maintenance request");
      Maint().ReturnToDataCommand_Click();
      Enter("CurrentMaintTransfer", "$700");
      messages.clear();
      const CaseState before = CaseState::Capture();
      C("AlimonyButton").RunClick();
      ExpectOneMessage(kClaimantRefused);
      // The whole case as it was: no new score, no child support run, no
      // maintenance window left loaded.
      EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
      EXPECT_EQ(C("CurrentMaintTransfer").Text(), "$700");
      EXPECT_TRUE(express->isVisible());
      EXPECT_FALSE(Forms::Loaded<Form3>() && Maint().isVisible());
    }
  }
}

// The program's own recommendation larger than the payer's net is no entry
// error: the window opens on the score and the recommendation and says so
// plainly; only an award the user typed is asked to be smaller.
//
// The other party earns 12000 a month and pays 8500 a month into a
// mandatory pension. Its monthly net as the child support computes it:
//   payroll tax 6.2% of 137700 + 1.45% of 144000 = 10625.40 a year -> 885
//   income tax on 144000 - 12400 = 131600 (single): 987.50 + 3630 + 9988
//     + 24% of 46075 = 25663.50 a year -> 2139
//   12000 - 2139 - 885 - 8500 = 476 a month (5712 a year).
// Taxed to the payee, an award A a year comes off the other party's taxable
// income (24% bracket): its income tax falls by .24 A. With 1200 a year:
//   tax 25663.50 - 288 = 25375.50 -> 2115; 12000 - 2115 - 885 - 8500 - 100 = 400
// fits; with 8400 a year:
//   tax 25663.50 - 2016 = 23647.50 -> 1971; 12000 - 1971 - 885 - 8500 - 700 = -56
// does not. The recommendation of this case (a 55-year-old claimant married
// 25 years) is far above that: its net is 476 - (1/12 - .02) A a month,
// below zero from about A = 7516.
TEST_F(MaintenanceRoadTest, ARecommendationLargerThanThePayersNetIsShownWithTheScore) {
  EnterCase("4000", "12000");
  Enter("ClaimAge", "55");
  Enter("YrsMarriage", "25");
  TypeYearly(false, "PensionPay", "102000");
  Pick("OptionTaxedToPayee");
  messages.clear();
  C("AlimonyButton").RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Recommended Spousal Maintenance");
  // The recommendation A (whole months) leaves the line 3 net
  // 12000 - tax / 12 - 885 - 8500 - A / 12 a month, the tax on the taxable
  // income 131600 - A (single, in the 22% or the 24% bracket).
  const float rec = MaintResults.SuggestedMaintAward;
  const double taxable = 131600.0 - rec;
  ASSERT_GT(taxable, 40125.0);
  const double taxWith =
      taxable > 85525 ? 14605.50 + 0.24 * (taxable - 85525) : 4617.50 + 0.22 * (taxable - 40125);
  const float netWith = ToSingle(12000 - RoundWhole(taxWith / 12) - 885 - 8500 - rec / 12);
  EXPECT_EQ(messages[0].text, Notice(rec, "$476", netWith, true));
  ASSERT_TRUE(Maint().isVisible());
  EXPECT_TRUE(MaintResults.AwardAboveNet);
  EXPECT_GT(MaintResults.SuggestedMaintAward, 8400.0f);
  EXPECT_EQ(MaintResults.MaintAward, MaintResults.SuggestedMaintAward);
  EXPECT_EQ(Maint().C(QStringLiteral("CaseScore")).Text(), Format(MaintResults.CaseScore, QStringLiteral("##0.00")));
  EXPECT_GT(MaintResults.CaseScore, 25.0f);
  const float a = MaintResults.SuggestedMaintAward;
  EXPECT_EQ(PicLines(Maint().C(QStringLiteral("Picture3"))).at(0),
            " Recommended Maintenance Is " + Format(a, QStringLiteral("$###,###,##0")) + " Per Year  Or  " +
                Format(a / 12.0f, QStringLiteral("$###,###,##0")) + " Per Month.");
  EXPECT_EQ(PicLines(Maint().C(QStringLiteral("Picture5"))).at(0), " Not Figured: The Award Is");
  EXPECT_EQ(PicLines(Maint().C(QStringLiteral("Picture9"))).at(0),
            "The Recommendation Is Larger Than The Other Party's Net Income: No Taxes Or Nets Are Figured.");
  EXPECT_FALSE(PicLines(Maint().C(QStringLiteral("Picture4"))).empty());
  const QString shownText = messages[0].text;

  // Use Suggested tells it again and changes nothing; the report, the
  // credits and the bonus calculator, which build on the award's figures,
  // say why they do not run.
  messages.clear();
  Maint().UseSuggested_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, Notice(rec, "$476", netWith, false));
  EXPECT_TRUE(MaintResults.AwardAboveNet);
  for (const char* command : {"report", "credits", "bonus"}) {
    SCOPED_TRACE(command);
    messages.clear();
    const QString c = QLatin1String(command);
    if (c == QLatin1String("report")) Maint().PreviewMaint_Click();
    if (c == QLatin1String("credits")) Maint().OtherCreditsButton_Click();
    if (c == QLatin1String("bonus")) {
      FormBonusVez& bonus = Forms::Get<FormBonusVez>();
      bonus.C(QStringLiteral("Text2")).SetText(QStringLiteral("1000"));
      bonus.C(QStringLiteral("ButtonPlus1")).RunClick();
      Forms::UnloadForm(&bonus);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, shownText);
    EXPECT_FALSE(Forms::Loaded<Form10>() && Forms::Get<Form10>().isVisible());
  }

  // An award the user types that fits is computed; one that does not is
  // refused with the request for a smaller award.
  messages.clear();
  NewAward().SetText(QStringLiteral("1200"));
  Maint().ChangeAward_Click();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  EXPECT_FALSE(MaintResults.AwardAboveNet);
  EXPECT_EQ(MaintResults.MaintAward, 1200.0f);
  EXPECT_EQ(PicLineOf(Maint().C(QStringLiteral("Picture5")), QStringLiteral(" Maintenance")), " Maintenance|$1,200");
  NewAward().SetText(QStringLiteral("8400"));
  Maint().ChangeAward_Click();
  ExpectOneMessage(AwardRefused("$8,400", "$700", "$476", "-$56"));
  EXPECT_EQ(NewAward().Text(), "1200");
  EXPECT_EQ(MaintResults.MaintAward, 1200.0f);
}

// One payer's-net rule on every road, and a notice that is no award. The
// other party earns 10000 a month and pays 84000 a year into a mandatory
// pension. Its worksheet line 3 net, monthly, each term in whole dollars:
//   payroll tax 6.2% + 1.45% of 120000 = 9180 -> 765
//   income tax on 120000 - 12400 = 107600 (single): 14605.50 + 24% of
//     22075 = 19903.50 -> 1659
//   10000 - 1659 - 765 - 7000 = 576 without an award.
// An award of 30000 a year (2500 a month), taxed to the payee, comes off its
// taxed income: 90000 - 12400 = 77600, 4617.50 + 22% of 37475 = 12862
// -> 1072; 10000 - 1072 - 765 - 7000 - 2500 = -1337: refused on every road,
// whatever the box, though the nets the maintenance window shows leave the
// pension out. The recommendation A (whole months) leaves 10000 - tax / 12
// - 765 - 7000 - A / 12, the tax on the taxable 107600 - A (22% or 24%
// bracket), below zero: the notice. Every command that refuses
// or only informs leaves the whole case as it found it, and Return puts
// back the maintenance in force before the request ($100 a month), not the
// recommendation.
TEST_F(MaintenanceRoadTest, ThePayersLineThreeNetJudgesEveryRoadAndANoticeIsNoAward) {
  bool first = true;
  for (const Road road : kRoads) {
    SCOPED_TRACE(RoadName(road));
    CaseOn(road, first, 2000, 10000, "84000");
    first = false;
    Enter("CurrentMaintTransfer", "$100");
    messages.clear();
    C("AlimonyButton").RunClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Recommended Spousal Maintenance");
    ASSERT_TRUE(Maint().isVisible());
    ASSERT_TRUE(MaintResults.AwardAboveNet);
    const float rec = MaintResults.SuggestedMaintAward;
    const double taxable = 107600.0 - rec;
    ASSERT_GT(taxable, 40125.0);
    const double taxWith =
        taxable > 85525 ? 14605.50 + 0.24 * (taxable - 85525) : 4617.50 + 0.22 * (taxable - 40125);
    const float netWith = ToSingle(10000 - RoundWhole(taxWith / 12) - 765 - 7000 - rec / 12);
    ASSERT_LT(netWith, 0.0f);
    EXPECT_EQ(messages[0].text, Notice(rec, "$576", netWith, true));

    // What the user types before a command is the user's; the command is
    // judged from there.
    struct Command {
      const char* name;
      QString message;
      std::function<void()> run;
      std::function<void()> typed = [] {};
    };
    const Command commands[] = {
        {"new award", AwardRefused("$30,000", "$2,500", "$576", "-$1,337"),
         [] {
           NewAward().SetText(QStringLiteral("$30,000"));
           Maint().ChangeAward_Click();
         }},
        {"use suggested", Notice(rec, "$576", netWith, false), [] { Maint().UseSuggested_Click(); }},
        {"present value", Notice(rec, "$576", netWith, true), [] { Maint().PresentValueButton_Click(); },
         [] {
           Maint().C(QStringLiteral("PresentValueDuration")).SetText(QStringLiteral("5"));
           Maint().C(QStringLiteral("PresentValueTax")).SetText(QStringLiteral(".2"));
           Maint().C(QStringLiteral("PresentValueDiscount")).SetText(QStringLiteral(".05"));
         }},
        {"report", Notice(rec, "$576", netWith, true), [] { Maint().PreviewMaint_Click(); }},
        {"credits", Notice(rec, "$576", netWith, true), [] { Maint().OtherCreditsButton_Click(); }},
        {"bonus calculator", Notice(rec, "$576", netWith, true),
         [] {
           FormBonusVez& bonus = Forms::Get<FormBonusVez>();
           bonus.C(QStringLiteral("Text2")).SetText(QStringLiteral("1000"));
           bonus.C(QStringLiteral("ButtonPlus1")).RunClick();
           Forms::UnloadForm(&bonus);
         }},
    };
    for (const Command& command : commands) {
      SCOPED_TRACE(command.name);
      command.typed();
      const CaseState before = CaseState::Capture();
      const Found found = Now();
      messages.clear();
      command.run();
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, command.message);
      EXPECT_EQ(messages[0].buttons, 0);
      EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
      ExpectUnchanged(found);
      EXPECT_FALSE(MaintResults.PVResult.has_value());
      EXPECT_EQ(NewAward().Text(), "");
    }

    // The notice is not the award: the maintenance in force comes back.
    Maint().ReturnToDataCommand_Click();
    EXPECT_EQ(C("CurrentMaintTransfer").Text(), "$100");
  }
}

// An award the payer's net cannot carry, refused after the child support
// rerun: the award in force stays everywhere, and Return hands on its
// monthly amount. The other party earns 10000 a month and pays 5520 a month
// into a mandatory pension (line 3 without an award 10000 - 1659 - 765
// - 5520 = 2056). 32000 a year is 2667 a month (2666.67): taxed income
// 120000 - 32004 - 12400 = 75596, 4617.50 + 22% of 35471 = 12421.12 -> 1035,
// net 10000 - 1035 - 765 - 5520 - 2667 = 13, carried; 32500 is 2708
// (2708.33): 75104, 12312.88 -> 1026, net 10000 - 1026 - 765 - 5520 - 2708
// = -19, refused.
TEST_F(MaintenanceRoadTest, ARefusedAwardLeavesTheAwardInForce) {
  EnterCase("2000", "10000");
  TypeYearly(false, "PensionPay", "66240");
  Pick("OptionTaxedToPayee");
  C("ApplyMaintToCS").SetValue(1);
  messages.clear();
  C("AlimonyButton").RunClick();
  ASSERT_TRUE(Maint().isVisible());
  messages.clear();
  NewAward().SetText(QStringLiteral("32000"));
  Maint().ChangeAward_Click();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  ASSERT_EQ(MaintenanceMonthly, 2667.0f);
  const CaseState before = CaseState::Capture();
  const Found found = Now();
  NewAward().SetText(QStringLiteral("32500"));
  Maint().ChangeAward_Click();
  ExpectOneMessage(AwardRefused("$32,500", "$2,708", "$2,056", "-$19"));
  EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
  ExpectUnchanged(found);
  EXPECT_EQ(NewAward().Text(), "32000");
  EXPECT_EQ(MaintResults.MaintAward, 32000.0f);
  Maint().ReturnToDataCommand_Click();
  EXPECT_EQ(C("CurrentMaintTransfer").Text(), "$2,667");
}

// The child support request counts the current maintenance only while
// "Apply This Maint To The Child Support Calc" is ticked, in its refusal
// check too. The other party's line 3 net is 576 a month (the pension case
// above); $1,000 a month of maintenance counted leaves it at 10000 - 1419
// (tax on 108000 - 12400 = 95600: 14605.50 + 24% of 10075 = 17023.50)
// - 765 - 7000 - 1000 = -184.
TEST_F(MaintenanceRoadTest, TheChildSupportRequestChecksTheMaintenanceOnlyWhenApplied) {
  EnterCase("2000", "10000");
  TypeYearly(false, "PensionPay", "84000");
  Enter("CurrentMaintTransfer", "$1,000");
  C("ApplyMaintToCS").SetValue(0);
  messages.clear();
  Request();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  EXPECT_TRUE(Results().isVisible());
  R("ReturnToDataCommand").RunClick();
  C("ApplyMaintToCS").SetValue(1);
  Request();
  ASSERT_EQ(messages.size(), 1u);
  // Without the maintenance the other party nets 576 a month (see the
  // pension case above); the 1,000 applied is what takes it below zero.
  EXPECT_EQ(messages[0].text, "The Current Maintenance Of $1,000 A Month Leaves The Other Party's Monthly Net "
                              "Income Below Zero. Please Enter A Smaller Maintenance.");
  EXPECT_TRUE(express->isVisible());
}

// A refusal names each party whose net is below zero with that party's own
// cause, on the request and in the computation itself. The current
// maintenance is typed as the other party pays it, negative when the
// claimant pays; taxed to the payer, it changes no tax. Worksheet line 3
// a month, each term rounded to whole dollars:
//  the claimant, head of household with both children under 17, 4000 a
//    month: 4000 - 270 income tax + 328 credits - 306 payroll tax = 3752
//    (see the case worked by hand above);
//  the other party, single, 1000 a month: 12000 is below the 12400
//    standard deduction, so no income tax; payroll tax 7.65% of 12000 = 918,
//    76.50 a month, 77: 1000 - 77 = 923.
// A mandatory pension of 30000 a year takes 2500 a month, 60000 takes 5000.
TEST_F(MaintenanceRoadTest, ARefusalNamesEachCauseThatIsThere) {
  const QString claimantMaintenance = QStringLiteral(
      "The Current Maintenance Of %1 A Month Leaves The Claimant's Monthly Net Income Below Zero. Please Enter A "
      "Smaller Maintenance.");
  const QString otherMaintenance = QStringLiteral(
      "The Current Maintenance Of %1 A Month Leaves The Other Party's Monthly Net Income Below Zero. Please Enter A "
      "Smaller Maintenance.");
  const QString otherRefused = QStringLiteral(
      "The Other Party's Deductions Exceed The Other Party's Income: The Monthly Net Income Is Below Zero. Please "
      "Correct The Income Or The Deductions.");
  struct Row {
    const char* claimPension;  // yearly
    const char* otherPension;  // yearly
    const char* maintenance;   // other to claimant, a month
    float monthly;
    QString message;
  };
  const Row rows[] = {
      // The claimant pays 5000: 3752 - 5000 = -1248, the maintenance alone;
      // the other party's own 923 - 2500 = -1577 is lifted to 3423.
      {"0", "30000", "-$5,000", -5000, claimantMaintenance.arg("$5,000")},
      // The claimant pays 4000: 3752 - 4000 = -248, the maintenance alone;
      // the other party's own 923 - 5000 = -4077 stays below zero at -77.
      {"0", "60000", "-$4,000", -4000, claimantMaintenance.arg("$4,000") + " " + otherRefused},
      // No maintenance: 3752 - 5000 = -1248 and 923 - 2500 = -1577, each
      // party's own deductions.
      {"60000", "30000", "$0", 0, kClaimantRefused + " " + otherRefused},
      // The other party pays 1000: the claimant's own -1248 stays below zero
      // at -248; the other party's 923 falls to -77 with the maintenance alone.
      {"60000", "0", "$1,000", 1000, kClaimantRefused + " " + otherMaintenance.arg("$1,000")},
      // A net of exactly 0 is computed and named by no message: the claimant
      // paying 3752 nets 0 while the other party's own -4077 stays below
      // zero at -325; the other party paying 923 nets 0 while the claimant's
      // own -1248 stays below zero at -325.
      {"0", "60000", "-$3,752", -3752, otherRefused},
      {"60000", "0", "$923", 923, kClaimantRefused},
  };
  EnterCase("4000", "1000");
  Pick("OptionTaxedToPayer");
  C("ApplyMaintToCS").SetValue(1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.maintenance);
    TypeYearly(true, "PensionPay", row.claimPension);
    TypeYearly(false, "PensionPay", row.otherPension);
    Enter("CurrentMaintTransfer", row.maintenance);
    messages.clear();
    Request();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].text, row.message);
    EXPECT_TRUE(express->isVisible());
    // The computation run with the maintenance in force, as the results
    // window's commands run it, tells the same. The refused request put the
    // case back as it found it, so the entry checks and the yearly incomes
    // a request leaves are made here first.
    ASSERT_EQ(express->CheckDataEntry1(), 0);
    ASSERT_EQ(express->CheckDataEntry3(), 0);
    PrepareIncomes();
    MaintenanceMonthly = row.monthly;
    const CaseState before = CaseState::Capture();
    messages.clear();
    EXPECT_FALSE(CalculateCS());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, row.message);
    EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
  }
}

// The tax credits printout prints the credits the window shows, not those of
// a later command. The claimant (24000 a year, head of household, two
// children under 17): income tax 10% of 24000 - 18650 = 535, the child tax
// credit held to it, and the additional child tax credit the smallest of
// 2 x 1400 = 2800, 15% of (24000 - 2500) = 3225 and 4000 - 535 = 3465:
// 535 + 2800 = $3,335. With a maintenance of 12000 received: tax on 36000
// - 18650 = 17350, 1410 + 12% of 3250 = 1800, and 2800 / 3225 / 2200
// give 1800 + 2200 = $4,000.
TEST_F(MaintenanceRoadTest, TheCreditsPrintoutPrintsTheCreditsShown) {
  EnterCase("2000", "9000");
  Pick("OptionTaxedToPayee");
  C("ApplyMaintToCS").SetValue(1);
  messages.clear();
  Request();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  Results().ClaimCreditButton_Click();
  ASSERT_TRUE(Forms::Loaded<Form10>());
  R("ReturnToDataCommand").RunClick();
  C("AlimonyButton").RunClick();
  messages.clear();
  NewAward().SetText(QStringLiteral("12000"));
  Maint().ChangeAward_Click();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  ASSERT_EQ(TaxResults.ClaimTaxCredits, 4000.0f);  // the later command's

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("credits.pdf"));
  dialogAnswer = QStringLiteral("file:") + pdf;
  Forms::Get<Form10>().PrintCredit_Click();
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(20000));
  const QString printed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(printed.contains(QStringLiteral("Total - All Tax Credits = $3,335"))) << printed.toStdString();
  EXPECT_FALSE(printed.contains(QStringLiteral("Total - All Tax Credits = $4,000"))) << printed.toStdString();
}

}  // namespace

namespace {

// A change of extrapolation the computation refuses (here a negative
// self-support reserve typed on the worksheet after the request) leaves the
// three windows' menus, the what-if incomes and the whole case as they were.
TEST_F(Form1RequestTest, ARefusedExtrapolationChangeLeavesTheCaseAsItWas) {
  RequestWithOtherPartysWhatIfNet("2000");
  if (HasFatalFailure()) return;
  Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).SetText(QStringLiteral("-5"));
  const CaseState before = CaseState::Capture();
  Results().Curve_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(QLatin1String("The Self-Support Reserve Can Not Be Negative")));
  EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
  EXPECT_EQ(Results().NetInForce(false), "2000");
  EXPECT_TRUE(C("Dont").Checked());
  EXPECT_FALSE(C("Curve").Checked());
}

// The case state puts back each party's what-if net where it was, the
// claimant's and the other party's each in its own place.
TEST_F(Form1RequestTest, TheCaseStatePutsBackEachPartysWhatIfNet) {
  RequestWithOtherPartysWhatIfNet("2000");
  if (HasFatalFailure()) return;
  const QString claimant = Results().NetInForce(true);
  ASSERT_NE(claimant, "2000");
  const CaseState before = CaseState::Capture();
  Results().SetNetInForce(true, QStringLiteral("1500"));
  Results().SetNetInForce(false, QStringLiteral("2500"));
  before.Restore();
  EXPECT_EQ(Results().NetInForce(true), claimant);
  EXPECT_EQ(Results().NetInForce(false), "2000");
}

// "Apply This Maint To The Child Support Calc" is the user's choice: while it
// is unticked, no command of the results window brings the current
// maintenance back (the what-if incomes take it again from its box, their
// resets and the limitation switch recompute with what they find).
//
// The case of ATypedCaseGivesTheTransferWorkedByHand with $500 a month of
// current maintenance received by the claimant, and a self-support reserve of
// 2000 so that the limitation switch is offered. Nets: claimant 3752, other
// party 2550; with the maintenance 4252 and 2050. Two children under 12 read
// the economic table row of the combined net (809 each at 6300, 786 at 5800,
// 853 at 6800); the other party pays its share of the two children's total:
//   3752 / 2550: 6302 -> 1618 x 2550 / 6302 = 654.72 -> 655
//   4252 / 2050: 6302 -> 1618 x 2050 / 6302 = 526.33 -> 526
//   3752 / 2050 (claimant's what-if net 3752 with the maintenance's 2050):
//                5802 -> 1572 x 2050 / 5802 = 555.43 -> 555
//   4252 / 2550 (other party's what-if net 2550 with the maintenance's 4252):
//                6802 -> 1706 x 2550 / 6802 = 639.56 -> 640
// With the limitations the other party's obligation is held to its net above
// the reserve, but not below 50 a child (100):
//   2550 - 2000 = 550 < 655 -> 550;  2050 - 2000 = 50 < 526 -> 100.
// The claimant's room (1752, 2252) is above its own obligation each time.
TEST_F(Form1RequestTest, AnUntickedMaintenanceStaysOutOfEveryResultsCommand) {
  struct Step {
    const char* command;
    const char* unticked;  // transfer with the box unticked
    const char* ticked;    // and ticked
  };
  const Step steps[] = {
      {"request", "$655", "$526"},
      {"Change claimant 3752", "$655", "$555"},
      {"Reset claimant", "$655", "$526"},
      {"Change other 2550", "$655", "$640"},
      {"Reset other", "$655", "$526"},
      {"Show Limits", "$550", "$100"},
      {"Hide Limits", "$655", "$526"},
  };
  for (const bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "ticked" : "unticked");
    // Monthly wages until an income window is first closed, yearly after.
    if (ticked) EnterCase("48000", "36000");
    else EnterCase("4000", "3000");
    Forms::Get<Form9>().C(QStringLiteral("NeedLimit")).SetText(QStringLiteral("$ 2,000"));
    Enter("CurrentMaintTransfer", "$500");
    C("ApplyMaintToCS").SetValue(ticked ? 1 : 0);
    for (const Step& s : steps) {
      SCOPED_TRACE(s.command);
      messages.clear();
      const QString command = QString::fromLatin1(s.command);
      if (command == QLatin1String("request")) {
        Request();
      } else if (command.startsWith(QLatin1String("Change"))) {
        const bool claimant = command.contains(QLatin1String("claimant"));
        R(claimant ? "NewClaimNet" : "NewOtherNet").SetText(command.section(QLatin1Char(' '), 2));
        R(claimant ? "ChangeClaimant" : "ChangeOther").RunClick();
      } else if (command.startsWith(QLatin1String("Reset"))) {
        R(command.contains(QLatin1String("claimant")) ? "ResetClaimant" : "ResetOther").RunClick();
      } else {
        ASSERT_EQ(R("ApplyLimits").Caption(), command);
        R("ApplyLimits").RunClick();
      }
      ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
      EXPECT_EQ(C("ChildSupport").Text(), QLatin1String(ticked ? s.ticked : s.unticked));
      // The statement shows the maintenance only when it is applied.
      EXPECT_EQ(LineOf("Picture5", " Current Maint. Received"),
                ticked ? QStringLiteral(" Current Maint. Received|+$6,000") : QStringLiteral("<none>"));
      EXPECT_EQ(MaintenanceMonthly, ticked ? 500.0f : 0.0f);
    }
    R("ReturnToDataCommand").RunClick();
  }
}

// A refused child support request puts back what it found: the current
// maintenance it took from its box, and no results window is left loaded.
TEST_F(Form1RequestTest, ARefusedRequestPutsBackTheMaintenanceAndLoadsNoResultsWindow) {
  for (const bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "ticked" : "unticked");
    if (ticked) EnterCase("48000", "36000");
    else EnterCase("4000", "3000");
    TypeDues(IncomeOf(true), "60000");  // the claimant's net falls below zero
    Forms::UnloadForm(&IncomeOf(true));
    Enter("CurrentMaintTransfer", "$500");
    C("ApplyMaintToCS").SetValue(ticked ? 1 : 0);
    ASSERT_FALSE(Forms::Loaded<Form5>());
    MaintenanceMonthly = 0;
    messages.clear();
    const CaseState before = CaseState::Capture();
    Request();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QLatin1String("The Claimant's Deductions Exceed The Claimant's Income")))
        << messages[0].text.toStdString();
    // Nothing of the case changed: not the overnights brought over, not what
    // the entry checks set, not the maintenance taken from its box.
    EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
    EXPECT_EQ(MaintenanceMonthly, 0.0f);
    EXPECT_FALSE(Forms::Loaded<Form5>());
    EXPECT_TRUE(express->isVisible());
  }
}

// Fault mended: "With Split Custody, Other Party's Filing Status Is Probably
// Head Of Household, ..." came at every child support and maintenance request
// of one case, answered No each time for the same figures. A No says they
// stand: the later requests of the case do not ask it again, a Yes to the
// next question of the same request (which stops it) does not take it back,
// and a cleared case asks again.
TEST_F(Form1RequestTest, AWarningAnsweredNoIsNotAskedAgainAtTheNextRequests) {
  const QString claimQuestion = QStringLiteral(
      "With Split Custody, Claimant's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
      "Value?");
  const QString otherQuestion = QStringLiteral(
      "With Split Custody, Other Party's Filing Status Is Probably Head Of Household, Do You Want To ReEnter This "
      "Value?");
  CaseState::RecordFreshStart();
  // Split custody, the child of 4 with the claimant, the child of 9 with the
  // other party, both parties single.
  const auto enterSplitCase = [&] {
    EnterCase();
    Pick("SplitOption");
    Pick("ClaimChild", 0);
    Pick("OtherChild", 1);
    Pick("ClaimSingle");
    Pick("CharOption1");
    messages.clear();
  };
  const auto warnings = [&] {
    QStringList out;
    for (const ShownMessage& m : messages)
      if (m.title == QLatin1String("Entry Warning")) out << m.text;
    messages.clear();
    return out;
  };
  enterSplitCase();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("split.ZPK"));
  dialogAnswer = file;
  express->Save_Click();
  ASSERT_TRUE(QFileInfo::exists(file));

  // No to the claimant's, Yes to the other party's: the request stops there.
  answers = {false, true};
  Request();
  EXPECT_EQ(warnings(), QStringList({claimQuestion, otherQuestion}));
  EXPECT_FALSE(Forms::Loaded<Form5>());
  EXPECT_TRUE(express->isVisible());

  // The other party's status stands after all: only its question comes.
  answerYes = false;
  Request();
  EXPECT_EQ(warnings(), QStringList({otherQuestion}));
  ASSERT_TRUE(Forms::Loaded<Form5>() && Results().isVisible());

  // Neither comes again, at the child support or the maintenance request.
  Results().ReturnToDataCommand_Click();
  ASSERT_TRUE(express->isVisible());
  Request();
  EXPECT_EQ(warnings(), QStringList());
  ASSERT_TRUE(Results().isVisible());
  Results().ReturnToDataCommand_Click();
  C("AlimonyButton").RunClick();
  EXPECT_EQ(warnings(), QStringList());
  ASSERT_TRUE(Forms::Loaded<Form3>() && Forms::Get<Form3>().isVisible());
  Forms::Get<Form3>().ReturnToDataCommand_Click();
  ASSERT_TRUE(express->isVisible());

  // The case opened from its file, or cleared and typed again: the case's
  // answers are its own.
  for (const bool opened : {true, false}) {
    SCOPED_TRACE(opened ? "opened" : "cleared");
    answerYes = true;  // to the question whether to leave the case
    if (opened) {
      dialogAnswer = file;
      express->Open_Click();
      ASSERT_EQ(C("ClaimantName").Text(), "Smith v. Jones");
      // The file keeps no child's place in split custody.
      Pick("ClaimChild", 0);
      Pick("OtherChild", 1);
      Pick("CharOption1");
    } else {
      C("Clear").RunClick();
      ASSERT_EQ(C("ClaimantName").Text(), "");
      enterSplitCase();
    }
    messages.clear();
    answerYes = false;
    Request();
    EXPECT_EQ(warnings(), QStringList({claimQuestion, otherQuestion}));
    ASSERT_TRUE(Forms::Loaded<Form5>() && Results().isVisible());
    Results().ReturnToDataCommand_Click();
  }
}

}  // namespace

namespace {

// The tax credits window shows the credits of the run of the window that
// opens it, not the shared results a later command computed over. The
// claimant of ATypedCaseGivesTheTransferWorkedByHand (head of household, two
// children under 17) has a child tax credit of 2 x 2000 = 4000, 3240 of it
// against the tax of 3240.
TEST_F(Form1RequestTest, TheTaxCreditsWindowShowsTheRunOfItsWindow) {
  EnterCase("4000", "3000");
  Request();
  ASSERT_TRUE(messages.empty());
  // Another computation overwrites the shared results.
  TaxResults.ClaimChildTaxCredit = 1;
  TaxResults.ClaimFederalTax = 1;
  R("ClaimCreditButton").RunClick();
  ASSERT_TRUE(Forms::Loaded<Form10>());
  const std::vector<QString> lines = PicLines(Forms::Get<Form10>().C(QStringLiteral("Picture1")));
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[2], " Child Tax Credit = $4,000");
  EXPECT_EQ(lines[6], " SubTotal - NonRefundable Credits (Limited To Amt Of Fed Tax) = $3,240");
  Forms::Unload<Form10>();
}

}  // namespace
