// Income windows as windows: creation, activation, tabs, the business
// button, and the close with its second-family checks.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "WindowTest.h"
#include "case/CaseState.h"
#include "case/Form1.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "shell/Display.h"
#include "shell/JointColumn.h"
#include "income/MonthlyIncome.h"
#include "shell/Startup.h"

namespace {

const char* const kAgeQuestion =
    "You Entered An Age Greater Than 18 For A 2nd Family Child . Do You Want To ReEnter This Age? Click On 'Yes' "
    "To ReEnter The Age. Click On 'No' To Have The Program Calculate A Deviation Using This Non-Minor Child.";
const char* const kNoChildren = "Please Enter The Other Child(ren) And Their Ages";
const char* const kCountsDiffer = "Number Of Other Minor Children Is Not The Same As Number Of Ages Entered";

class IncomeWindowCloseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
    PartyIncome.IncomeTimeFactor = 1.0f;
    Quitting = 0;
  }
  void TearDown() override {
    Quitting = 0;
    PartyIncome = PartyIncomeBlock{};
    WindowTest::TearDown();
  }
  static IncomeWindow& Window(bool claimant) {
    if (claimant) return Forms::Get<Form13>();
    return Forms::Get<Form14>();
  }
  // The window shown as the express window's income command shows it
  // (without waiting), with a second family of the given entries.
  static IncomeWindow& Open(bool claimant, const char* inHome, std::initializer_list<const char*> ages) {
    IncomeWindow& f = Window(claimant);
    f.Show();
    f.Form_Activate();
    f.C("SSTab1").SetTab(0);
    f.Box("SecFamCheck").SetValue(1);
    f.Box("NumOther").SetText(QString::fromLatin1(inHome));
    int i = 0;
    for (const char* a : ages) f.C(f.BoxName("OtherChildAge"), i++).SetText(QString::fromLatin1(a));
    return f;
  }
  std::vector<QString> Texts() const {
    std::vector<QString> t;
    for (const ShownMessage& m : messages) t.push_back(m.text);
    return t;
  }
  static bool FocusOn(IncomeWindow& f, const char* box) { return f.focusWidget() == f.Box(box).widget(); }
};

TEST_F(IncomeWindowCloseTest, AMismatchedCountKeepsTheWindowOpenUntilCorrected) {
  for (bool claimant : {true, false}) {
    messages.clear();
    IncomeWindow& f = Open(claimant, "2", {"5"});
    f.ExitOut_Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kCountsDiffer);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].buttons, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.C("SSTab1").Tab(), 3);
    EXPECT_TRUE(FocusOn(f, "NumOther"));
    EXPECT_EQ(f.SecFamReEnter, 0);
    EXPECT_TRUE(f.C("Yearly").Checked());  // the amounts stay yearly for now

    f.C(f.BoxName("OtherChildAge"), 1).SetText("7");
    f.ExitOut_Click();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(claimant ? Forms::Loaded<Form13>() : Forms::Loaded<Form14>());  // hidden, never unloaded
  }
}

TEST_F(IncomeWindowCloseTest, ACheckedSecondFamilyWithNothingEntered) {
  IncomeWindow& f = Open(true, "", {});
  f.ExitOut_Click();
  EXPECT_EQ(Texts(), std::vector<QString>{kNoChildren});
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.C("SSTab1").Tab(), 3);
}

// Yes first: a No would be kept for the same ages, which are then not asked
// about again (ReEnterQuestionsTest).
TEST_F(IncomeWindowCloseTest, AnAgeOver18IsQuestioned) {
  for (bool yes : {true, false}) {
    messages.clear();
    answerYes = yes;
    IncomeWindow& f = Open(true, "1", {"19"});
    f.ExitOut_Click();
    ASSERT_EQ(Texts(), std::vector<QString>{kAgeQuestion});
    EXPECT_EQ(messages[0].title, "Entry Warning");
    EXPECT_EQ(messages[0].buttons, 4);
    EXPECT_EQ(f.isVisible(), yes) << yes;
    if (yes) {
      EXPECT_EQ(f.C("SSTab1").Tab(), 3);
      EXPECT_TRUE(FocusOn(f, "NumOther"));
    }
  }
}

TEST_F(IncomeWindowCloseTest, SeveralFailuresComeInEachWindowsOrder) {
  answerYes = false;
  IncomeWindow& c = Open(true, "1", {"19", "5"});
  c.ExitOut_Click();
  EXPECT_EQ(Texts(), (std::vector<QString>{kAgeQuestion, kCountsDiffer}));
  EXPECT_TRUE(c.isVisible());
  messages.clear();
  IncomeWindow& o = Open(false, "1", {"19", "5"});
  o.ExitOut_Click();
  EXPECT_EQ(Texts(), (std::vector<QString>{kCountsDiffer, kAgeQuestion}));
  EXPECT_TRUE(o.isVisible());
}

TEST_F(IncomeWindowCloseTest, QuittingSkipsTheAgeQuestionOnly) {
  Quitting = 1;
  IncomeWindow& f = Open(false, "1", {"19"});
  EXPECT_FALSE(Forms::Unload<Form14>());
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(f.isVisible());
  IncomeWindow& g = Open(false, "3", {"19"});
  g.ExitOut_Click();
  EXPECT_EQ(Texts(), std::vector<QString>{kCountsDiffer});
}

// Fault mended: the close warned about an age over 18 from the last reading
// made while the second-family box was checked, also after the box had been
// cleared and the ages no longer counted, and Yes then sent the user to a
// hidden box.
TEST_F(IncomeWindowCloseTest, NoAgeQuestionOnceTheSecondFamilyIsCleared) {
  for (bool claimant : {true, false}) {
    messages.clear();
    IncomeWindow& f = Open(claimant, "1", {"19"});
    f.AssignDeductVars();
    ASSERT_EQ(f.SecFamOver18Count, 1);
    f.Box("SecFamCheck").SetValue(0);
    f.ExitOut_Click();
    EXPECT_TRUE(messages.empty()) << claimant;
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.SecFamOver18Count, 1);  // kept for when the box is checked again
  }
}

TEST_F(IncomeWindowCloseTest, ClosingLeavesYearlyItemsAndSplitsTheBusinessIncome) {
  for (bool claimant : {true, false}) {
    PartyIncome = PartyIncomeBlock{};
    IncomeWindow& f = Window(claimant);
    f.Show();
    f.Form_Activate();
    EXPECT_TRUE(f.C("Monthly").Checked());
    f.Box("Earned").SetText(QString());
    QTest::keyClicks(f.Box("Earned").widget(), "2500");
    f.ExitOut_Click();
    const PartyIncomeBlock& p = PartyIncome;
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.C("Yearly").Checked());
    EXPECT_EQ(claimant ? p.ClaimEarnedIncome : p.OtherEarnedIncome, 30000);
    EXPECT_EQ(claimant ? p.ClaimGrossIncome : p.OtherGrossIncome, 30000);
    EXPECT_EQ(claimant ? p.ClaimFedAGI : p.OtherFedAGI, 30000);
    EXPECT_EQ(claimant ? p.ClaimWageIncome : p.OtherWageIncome, 30000);  // the business split ran
    EXPECT_TRUE(messages.empty());

    // Opening it again shows monthly amounts.
    f.Show();
    f.Form_Activate();
    EXPECT_EQ(f.Box("Earned").Text(), "$ 2,500.00");
    EXPECT_EQ(f.C("TimeLabel").Caption(), "MONTHLY");
    EXPECT_EQ(f.WindowState(), 0);
    f.Hide();
  }
}

TEST_F(IncomeWindowCloseTest, TabsEnableTheirMenusAndControls) {
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    Control& tab = f.C("SSTab1");
    struct Case { int page; bool time, impute; };
    for (const Case& c : {Case{1, false, false}, Case{2, false, false}, Case{3, true, false}, Case{0, true, true}}) {
      tab.SetTab(c.page);
      EXPECT_EQ(f.C("Time").Enabled(), c.time) << c.page;
      EXPECT_EQ(f.C("Impute").Enabled(), c.impute) << c.page;
      EXPECT_TRUE(f.C("Yearly").Enabled());
      EXPECT_TRUE(f.C("ExitOut").Enabled());
      // The controls of the other pages cannot take the focus.
      EXPECT_EQ(f.C("Frame1").Enabled(), c.page == 0);
      EXPECT_EQ(f.C("Frame2").Enabled(), c.page == 3);
      EXPECT_EQ(f.C("Label17").Enabled(), c.page == 2);
    }
    // The self-employed deductions are offered only with a business profit.
    for (float business : {0.0f, -100.0f, 100.0f}) {
      (claimant ? PartyIncome.ClaimSelfIncome : PartyIncome.OtherSelfIncome) = business;
      tab.SetTab(0);
      tab.SetTab(1);
      const bool offered = business > 0;
      EXPECT_EQ(f.C("SelfDeductionFrame").Enabled(), offered) << business;
      for (const QString& n : {QStringLiteral("Text2"), QStringLiteral("Text3"), f.BoxName("SelfHealthDeduct"),
                               f.BoxName("SelfRetirementDeduct")})
        EXPECT_EQ(f.C(n).Visible(), offered) << business << " " << n.toStdString();
    }
  }
}

TEST_F(IncomeWindowCloseTest, CreationRecoloursTheTabsForTheScheme) {
  struct Case { const char* scheme; bool hooked; };
  for (const Case& c : {Case{"QV", true}, Case{"Sys", true}, Case{"Other", false}}) {
    Forms::Reset();
    Set("Quorvantel2020", "ScreenDefault", QString::fromLatin1(c.scheme));
    QWidget* tab = Forms::Get<Form14>().C("SSTab1").widget();
    EXPECT_EQ(tab->property("Hooked").isValid(), c.hooked) << c.scheme;
    if (std::string(c.scheme) == "QV") {
      EXPECT_EQ(tab->property("MySolidColor").toUInt(), 0xD8E9EDu);
    }
  }
}

TEST_F(IncomeWindowCloseTest, TheJointReturnShiftFindsEveryControlItMoves) {
  for (const char* n : ClaimIncomeColumnControls) EXPECT_NE(Forms::Get<Form13>().Find(n), nullptr) << n;
  for (const char* n : OtherIncomeColumnControls) EXPECT_NE(Forms::Get<Form14>().Find(n), nullptr) << n;
  // The express window's income command starts from the joint-return layout.
  Form13& f = Forms::Get<Form13>();
  const float left = f.C("ClaimEarned").Left();
  ShiftClaimIncomeColumns(1);
  EXPECT_FLOAT_EQ(f.C("ClaimEarned").Left(), left + 500);
  EXPECT_FLOAT_EQ(f.C("MFJLabel6").Left(), f.C("ClaimPriorMaintPaid1").Left());
}

TEST_F(IncomeWindowCloseTest, TheImputeCommandOpensTheImputationWindowForItsParty) {
  for (bool claimant : {true, false}) {
    QString caption;
    QTimer::singleShot(0, [&] {
      if (Form* w = Forms::ByName("Form11")) {
        caption = w->Caption();
        w->Hide();
      }
    });
    Window(claimant).C("Impute").Click();
    EXPECT_EQ(caption, claimant ? "IMPUTE CLAIMANT'S INCOME" : "IMPUTE OTHER PARTY'S INCOME");
    EXPECT_EQ(PartyIncome.ImputeParty, claimant ? "Claimant" : "Other Party");
  }
}

TEST_F(IncomeWindowCloseTest, TheBusinessButtonShowsTheNewSpousesColumnOnlyForAJointReturn) {
  for (bool joint : {false, true}) {
    Forms::Get<Form1>().C(joint ? "ClaimMFJ" : "ClaimSingle").SetValue(1);
    Form13& f = Forms::Get<Form13>();
    Form26& b = Forms::Get<Form26>();
    bool shownModally = false;
    QTimer::singleShot(0, &b, [&] {
      shownModally = b.IsShownModal();
      b.Hide();
    });
    f.Business_Click();
    EXPECT_TRUE(shownModally);
    for (const char* n : {"Frame2", "Frame3", "Frame7", "Label16", "Label38"})
      EXPECT_EQ(b.C(n).Visible(), joint) << n;
    EXPECT_EQ(b.C("AWages", 1).Visible(), joint);
    EXPECT_EQ(b.C("TotalPass", 1).Visible(), joint);
    EXPECT_TRUE(b.C("AWages", 0).Visible());
  }
}

}  // namespace

// Activation is a window becoming the active one among the program's windows.
namespace {

class ActivationTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
    PartyIncome.IncomeTimeFactor = 1.0f;
  }
};

TEST_F(ActivationTest, TheCloseOfTheBusinessWindowActivatesTheIncomeWindowAndAnotherApplicationDoesNot) {
  Form1& express = Forms::Get<Form1>();
  express.Show();
  Form13& income = Forms::Get<Form13>();
  income.Show();  // shown: activated, so monthly
  EXPECT_EQ(income.CheckedPeriod(), IncomePeriod::Monthly);
  EXPECT_EQ(Form::ActiveForm(), &income);

  // The user works weekly, goes to another application and comes back.
  income.C(QStringLiteral("Weekly")).RunClick();
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(&income);
  QEvent change(QEvent::ActivationChange);
  QApplication::sendEvent(&income, &change);
  EXPECT_EQ(income.CheckedPeriod(), IncomePeriod::Weekly);

  // The business window, opened from it and closed, hands the activation
  // back; the window is in the period the user left it in (the business
  // window's close made it yearly to hand its income over).
  Form26& business = Forms::Get<Form26>();
  QTimer::singleShot(0, &business, [&business] { business.ExitOut_Click(); });
  income.Business_Click();
  EXPECT_FALSE(business.isVisible());
  EXPECT_EQ(Form::ActiveForm(), &income);
  EXPECT_EQ(income.CheckedPeriod(), IncomePeriod::Weekly);

  // A message box takes no part: the window that asked stays active and is
  // not activated again once the box is answered.
  ShowMsgBox(QStringLiteral("Note"), 0, QStringLiteral("Note"));
  EXPECT_EQ(Form::ActiveForm(), &income);
  EXPECT_EQ(income.CheckedPeriod(), IncomePeriod::Weekly);
}

// A hidden income window holds yearly amounts, which every computation and
// the case file read. An activation the desktop delivers after the window
// was hidden (the user left it at once) switches none of its boxes to
// monthly amounts and changes nothing of the case.
TEST_F(ActivationTest, ADesktopActivationOfAHiddenIncomeWindowChangesNothing) {
  Form1& express = Forms::Get<Form1>();
  express.Show();
  for (bool claimant : {true, false}) {
    IncomeWindow& income = claimant ? static_cast<IncomeWindow&>(Forms::Get<Form13>())
                                    : static_cast<IncomeWindow&>(Forms::Get<Form14>());
    income.Show();
    income.Box("Earned").SetText(QString());
    QTest::keyClicks(income.Box("Earned").widget(), "2500");
    income.ExitOut_Click();
    ASSERT_FALSE(income.isVisible());
    ASSERT_EQ(income.CheckedPeriod(), IncomePeriod::Yearly);
    ASSERT_EQ(Form::ActiveForm(), &express);
    const QString yearly = income.Box("Earned").Text();
    const CaseState found = CaseState::Capture();

    QApplication::setActiveWindow(&income);
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&income, &change);
    EXPECT_EQ(income.CheckedPeriod(), IncomePeriod::Yearly) << claimant;
    EXPECT_EQ(income.Box("Earned").Text().toStdString(), yearly.toStdString()) << claimant;
    EXPECT_EQ(CaseState::Differences(found, CaseState::Capture()).join(QStringLiteral(", ")).toStdString(), "")
        << claimant;
    QApplication::setActiveWindow(&express);
  }
}


// The user's menu, a box typed in and left by Tab: the road of the keyboard.
void Choose(Form& f, const char* menu) { f.C(QLatin1String(menu)).action()->trigger(); }
void TypeIn(Form& f, Control& box, const char* figure) {
  QApplication::setActiveWindow(&f);
  box.SetFocus();
  QCoreApplication::processEvents();
  QTest::keyClicks(box.widget(), QLatin1String(figure));
  QTest::keyClick(box.widget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
}

// Runs `open`, which shows `w` as a modal window, and `inside` once `w` is
// up: the user's work there, ending with the window's Exit.
void WhileOpen(Form& w, const std::function<void()>& open, const std::function<void()>& inside) {
  bool ran = false;
  QTimer::singleShot(0, &w, [&] {
    ran = true;
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    inside();
  });
  open();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(w.isVisible());
}

// Fault mended: an income or business window left in yearly figures by its
// Exit came back monthly when its button opened it again ($24,000.15 a year
// showed $2,000.01), so a user typing on in yearly figures typed them as
// months. Each window comes up in the period the user last chose from its
// menu, however it is opened again, for the whole run: after its Exit, after
// a computation, and after Clear All Data (a new case: its figures go, the
// user's choice stays). Every row by the user's road: the express window's
// income button (and the income window's business button): Yearly chosen,
// "24000.15" typed in the first box, Exit; opened again the window is
// yearly and shows it; "1200" typed on in the next box is a year's too.
// Worked by hand: $24,000.15 a year is $2,000.01 a month (2,000.0125) of
// wages and $1,200 a year $100.00 a month of interest; in a business window
// Businesses A and B make $25,200.15 a year, $2,100.01 a month (2,100.0125)
// of business income.
TEST_F(ActivationTest, EachIncomeAndBusinessWindowOpensAgainInThePeriodTheUserChose) {
  enum class Between { Nothing, Computation, ClearAllData };
  struct Row {
    const char* window;
    bool claimant, business;
    Between between;
  };
  std::vector<Row> rows;
  for (const bool business : {false, true})
    for (const bool claimant : {true, false})
      for (const Between b : {Between::Nothing, Between::Computation, Between::ClearAllData})
        rows.push_back({business ? (claimant ? "Form26" : "Form27") : (claimant ? "Form13" : "Form14"), claimant,
                        business, b});
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.window << " between " << int(row.between));
    Forms::Reset();
    ResetProgramGlobalsForTest();
    PartyIncome = PartyIncomeBlock{};
    PartyIncome.IncomeTimeFactor = 1.0f;
    LayoutStartupForms();
    messages.clear();
    Forms::Get<frmSplash>().C(QStringLiteral("Command3")).RunClick();  // "Enter Case Data"
    Form1& express = Forms::Get<Form1>();
    const QString party = QLatin1String(row.claimant ? "Claim" : "Payer");
    IncomeWindow& income = row.claimant ? static_cast<IncomeWindow&>(Forms::Get<Form13>())
                                        : static_cast<IncomeWindow&>(Forms::Get<Form14>());
    Form& business = row.claimant ? static_cast<Form&>(Forms::Get<Form26>()) : static_cast<Form&>(Forms::Get<Form27>());
    Form& window = row.business ? business : static_cast<Form&>(income);
    const auto boxes = [&](int i) -> Control& {
      if (row.business) return business.C(QLatin1String(i == 0 ? "AWages" : "BWages"), 0);
      return income.Box(i == 0 ? "Earned" : "ST");
    };
    // The express window's income button, then the business button where
    // the row's window is a business window; `work` runs in the window.
    const auto openWindow = [&](const std::function<void()>& work) {
      express.C(party + QStringLiteral("Single")).SetValue(1);
      Control& button = express.C(QStringLiteral("Enter") + (row.claimant ? "ClaimIncome" : "PayerIncome"));
      if (!row.business) return WhileOpen(income, [&] { button.RunClick(); }, work);
      WhileOpen(income, [&] { button.RunClick(); }, [&] {
        WhileOpen(business, [&] { income.C(QStringLiteral("Business")).RunClick(); }, work);
        Choose(income, "ExitOut");
      });
    };
    openWindow([&] {
      EXPECT_TRUE(window.C(QStringLiteral("Monthly")).Checked()) << "monthly until the user chooses";
      Choose(window, "Yearly");
      TypeIn(window, boxes(0), "24000.15");
      Choose(window, "ExitOut");
    });
    if (row.between == Between::Computation) {
      PrepareIncomes();
    } else if (row.between == Between::ClearAllData) {
      answerYes = true;
      express.C(QStringLiteral("Clear")).RunClick();  // its question answered Yes
      ASSERT_EQ(boxes(0).Text(), QString()) << "the case's figures go";
      messages.clear();
    }
    openWindow([&] {
      EXPECT_TRUE(window.C(QStringLiteral("Yearly")).Checked());
      EXPECT_FALSE(window.C(QStringLiteral("Monthly")).Checked());
      if (row.between == Between::ClearAllData) {
        EXPECT_EQ(boxes(0).Text().toStdString(), "$ .00");
        TypeIn(window, boxes(0), "24000.15");
      }
      EXPECT_EQ(boxes(0).Text().toStdString(), "$ 24,000.15");
      TypeIn(window, boxes(1), "1200");
      Choose(window, "ExitOut");
    });
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    // What every computation counts of the party's income.
    PrepareIncomes();
    const PartyMonthlyIncome counted = MonthlyIncomeOf(PartyIncome, row.claimant);
    if (row.business) {
      EXPECT_DOUBLE_EQ(counted.business.cents, 2100.01);
      EXPECT_DOUBLE_EQ(counted.wages.cents, 0);
    } else {
      EXPECT_DOUBLE_EQ(counted.wages.cents, 2000.01);
      EXPECT_DOUBLE_EQ(counted.interest.cents, 100.00);
    }
    // Opened once more, still yearly, the figures as typed.
    openWindow([&] {
      EXPECT_TRUE(window.C(QStringLiteral("Yearly")).Checked());
      EXPECT_EQ(boxes(0).Text().toStdString(), "$ 24,000.15");
      EXPECT_EQ(boxes(1).Text().toStdString(), "$ 1,200.00");
      Choose(window, "ExitOut");
    });
  }
}

}  // namespace
