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

}  // namespace
