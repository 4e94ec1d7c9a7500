// The express window's income commands: Clear All Data over every window
// that holds the case, the income buttons with the joint-return column and
// its shift flags, and the state-tax entries.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "WindowTest.h"
#include "calculators/Form16.h"
#include "case/Form1.h"
#include "shell/NumberKindInForce.h"
#include "shell/BoxNames.h"
#include "case/CaseState.h"
#include "case/SwitchGlobals.h"
#include "income/BusinessItems.h"
#include "income/BusinessWindows.h"
#include "income/IncomeGlobals.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "shell/Display.h"
#include "shell/JointColumn.h"

namespace {

const char* const kClearQuestion =
    "Have You Saved Your Case Data? -  Are You Sure That You Want To Clear All Entries?";

// The income windows' 45 text boxes, by the name after the party prefix.
const char* const kIncomeBoxes[] = {
    "Earned", "Self", "Free", "LT", "Pension", "ST", "Total", "PriorMaint", "ItemizedAmount", "ItemizedNoLimit",
    "SelfRetirementDeduct", "SelfHealthDeduct", "IRADeduct", "PriorMaintPaid", "PriorMaintPaid2", "OtherDeduct",
    "OtherCredits", "StIndus", "Dues", "PensionPay", "Retire", "NumOther", "NumOtherNot", "OtherSupport", "PT",
    "EarnedExempt", "Earned1", "EarnedExempt1", "Self1", "Free1", "Pension1", "LT1", "PT1", "ST1", "PriorMaint1",
    "SS1", "Total1", "PriorMaintPaid1", "PriorMaintPaid3", "SS"};  // and OtherChildAge 0 to 4

const char* const kBusinessBoxes[] = {"AWages", "BWages", "CWages", "DWages", "CPass", "DPass",
                                      "REIT",   "AW2",    "BW2",    "CW2",    "DW2",   "ACap",
                                      "BCap",   "CCap",   "DCap",   "ANot",   "BNot"};

// One control of one window and what it holds.
struct Entry {
  Form* window;
  QString name;
  int index;
  QString text;  // for text boxes and combos
  int value;     // for options and check boxes
};

class Form1IncomeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
    ClaimBus = ClaimSpouseBus = OtherBus = OtherSpouseBus = BusinessColumn{};
    ClaimIncomeShifted = OtherIncomeShifted = 0;
    ComputeCSFlag = ApplyMaintToCSFlag = 1;
    f1 = &Forms::Get<Form1>();
    f13 = &Forms::Get<Form13>();
    f14 = &Forms::Get<Form14>();
    f16 = &Forms::Get<Form16>();
    f26 = &Forms::Get<Form26>();
    f27 = &Forms::Get<Form27>();
    f1->Show();
  }
  void TearDown() override {
    PartyIncome = PartyIncomeBlock{};
    ClaimBus = ClaimSpouseBus = OtherBus = OtherSpouseBus = BusinessColumn{};
    ClaimIncomeShifted = OtherIncomeShifted = 0;
    WindowTest::TearDown();
  }

  Control& c(const char* name, int index = -1) { return f1->C(QLatin1String(name), index); }

  // Every text box Clear All Data writes, with the text it leaves.
  std::vector<Entry> ClearedTexts() {
    std::vector<Entry> t;
    auto text = [&](Form* w, const QString& n, const char* v, int index = -1) {
      t.push_back({w, n, index, QString::fromLatin1(v), 0});
    };
    for (const char* n :
         {"ClaimantName", "NumChild", "MinChild", "ClaimAge", "YrsMarriage", "EdSkillScore", "ClaimantPossessionSplit",
          "PercentOfTimeValue", "OtherPossessionSplit", "ClaimGrossInc", "ClaimDependents", "ClaimDepend17",
          "PayGrossInc", "PayerDependents", "PayerDepend17", "ChildSupport", "ClaimDayCare", "ClaimNumCare",
          "OtherDayCare", "OtherNumCare", "ClaimSpecial", "OtherHealthCare", "OtherSpecial", "ClaimantPossession18",
          "OtherPossession18", "ClaimHealthCare", "PayerDays", "ClaimDays", "PayerPerCent", "CurrentMaintTransfer"})
      text(f1, QLatin1String(n), "");
    for (int i = 0; i <= 4; ++i) text(f1, "Child", "", i);
    text(f1, "ClaimStateTax", ".00");
    text(f1, "PayerStateTax", ".00");
    text(f1, "ClaimStateTaxCombo", "As Rate");
    text(f1, "PayerStateTaxCombo", "As Rate");
    for (auto [w, prefix] : {std::pair<Form*, const char*>{f13, "Claim"}, {f14, "Payer"}}) {
      for (const char* b : kIncomeBoxes) text(w, QLatin1String(prefix) + QLatin1String(b), "");
      for (int i = 0; i <= 4; ++i) text(w, QLatin1String(prefix) + QLatin1String("OtherChildAge"), "", i);
    }
    for (int row = 0; row <= 6; ++row)
      for (const char* n : {"ClaimDays", "PayerDays", "PercentOfTimeValue", "PayerPerCent"})
        text(f16, QLatin1String(n), "", row);
    for (Form* w : {static_cast<Form*>(f26), static_cast<Form*>(f27)})
      for (int index : {0, 1})
        for (const char* b : kBusinessBoxes) text(w, QLatin1String(b), "", index);
    return t;
  }

  // Every option and check box Clear All Data leaves in a known state
  // (written by it or by the reactions it sets off).
  std::vector<Entry> ClearedValues() {
    std::vector<Entry> v;
    auto value = [&](Form* w, const QString& n, int val, int index = -1) { v.push_back({w, n, index, {}, val}); };
    value(f1, "CustodialOption", 1);
    for (const char* n : {"NoMinorOption", "NonCustodialOption", "SharedOption", "SplitOption", "ClaimSingle",
                          "ClaimHeadHouse", "ClaimMarried", "ClaimMFJ", "PayerSingle", "PayerHeadHouse",
                          "PayerMarried", "PayerMFJ", "CharOption1", "CharOption2", "CharOption3"})
      value(f1, QLatin1String(n), 0);
    for (int i = 0; i <= 4; ++i) {
      value(f1, "ClaimChild", 0, i);
      value(f1, "OtherChild", 0, i);
    }
    for (auto [w, prefix, age] :
         {std::tuple<Form*, const char*, const char*>{f13, "Claim", "ClaimantAge65"}, {f14, "Payer", "OtherAge65"}}) {
      const QString p = QLatin1String(prefix);
      value(w, p + "StandardDeduction", 1);
      value(w, p + "ItemizedDeduction", 0);
      for (const char* n : {"SecFamCheck", "EICCheck", "EICOne", "EICTwo", "EICThree"}) value(w, p + n, 0);
      value(w, QLatin1String(age), 0);
    }
    for (Form* w : {static_cast<Form*>(f26), static_cast<Form*>(f27)})
      for (int index : {0, 1})
        for (const char* n : {"ATrade", "BTrade", "CTrade", "DTrade"}) value(w, QLatin1String(n), 0, index);
    return v;
  }

  // A whole case with split custody, both parties on every window, both
  // incomes imputed and every imputation sentence written.
  void EnterCase() {
    c("NumChild").SetText("3");
    c("MinChild").SetText("2");
    c("SplitOption").SetValue(1);
    c("ClaimChild", 0).SetValue(1);
    c("OtherChild", 1).SetValue(1);
    c("CharOption2").SetValue(1);
    c("ClaimMFJ").SetValue(1);
    c("PayerHeadHouse").SetValue(1);
    c("FParentOption").SetValue(1);  // confirmed (the fixture answers Yes)
    messages.clear();
    c("ClaimStateTaxCombo").SetText("As Amount");
    c("PayerStateTaxCombo").SetText("As Amount");
    for (const Entry& e : ClearedTexts()) {
      if (e.name == "NumChild" || e.name == "MinChild" || e.name.endsWith("Combo")) continue;
      e.window->C(e.name, e.index).SetText("1");
    }
    for (IncomeWindow* w : {static_cast<IncomeWindow*>(f13), static_cast<IncomeWindow*>(f14)}) {
      w->Box("SecFamCheck").SetValue(1);
      w->Box("EICCheck").SetValue(1);
      w->Box("EICTwo").SetValue(1);
    }
    f13->C("ClaimItemizedDeduction").SetValue(1);
    f13->C("ClaimItemizedAmount").SetText("$ 20,000");
    f14->C("OtherAge65").SetValue(1);
    for (Form* w : {static_cast<Form*>(f26), static_cast<Form*>(f27)}) {
      for (int index : {0, 1})
        for (const char* n : {"ATrade", "BTrade", "CTrade", "DTrade"}) w->C(n, index).SetValue(1);
      w->C("TotalWages", 0).SetText("$ 9.00");
    }
    f13->C("ImputeLabel").SetVisible(true);
    f14->C("ImputeLabel").SetVisible(true);
    PartyIncome.ClaimImputed = PartyIncome.OtherImputed = "Imputed";
    PartyIncome.ImputeNotes = {"claimant", "other party", "parent 2", "parent 1"};
    // The amounts behind the business boxes and the split made from them.
    ClaimBus.CWages = 40000;
    ClaimBus.TotalSCorpWages = 40000;
    OtherSpouseBus.DPass = 7000;
    OtherSpouseBus.TotalPass = 7000;
    PartyIncome.ClaimWageIncome = 90000;
    PartyIncome.OtherSpouseSTPassIncome = 7000;
    PartyIncome.ClaimSEIncome = -40000;
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  }

  void Clear() { c("Clear").Click(); }

  Form1* f1 = nullptr;
  Form13* f13 = nullptr;
  Form14* f14 = nullptr;
  Form16* f16 = nullptr;
  Form26* f26 = nullptr;
  Form27* f27 = nullptr;
};

std::string Where(const Entry& e) {
  return (e.window->Name() + QLatin1Char('.') + e.name +
          (e.index >= 0 ? QStringLiteral("(%1)").arg(e.index) : QString()))
      .toStdString();
}

// --- Clear All Data -----------------------------------------------------------------

TEST_F(Form1IncomeTest, ClearLeavesTheFixedValuesOnEveryWindow) {
  // The state tax boxes as a new copy shows them.
  const QString claimRate = c("ClaimStateTax").Text(), payerRate = c("PayerStateTax").Text();
  EXPECT_EQ(claimRate, ".00");
  EXPECT_EQ(payerRate, ".00");
  EnterCase();
  for (int pass = 1; pass <= 2; ++pass) {  // clearing twice gives what clearing once gives
    SCOPED_TRACE(pass);
    messages.clear();
    Clear();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kClearQuestion);
    EXPECT_EQ(messages[0].title, "Clear All Data?");
    EXPECT_EQ(messages[0].buttons, 4);

    for (const Entry& e : ClearedTexts()) EXPECT_EQ(e.window->C(e.name, e.index).Text(), e.text) << Where(e);
    EXPECT_EQ(c("ClaimStateTax").Text(), claimRate);
    EXPECT_EQ(c("PayerStateTax").Text(), payerRate);
    for (const Entry& e : ClearedValues()) EXPECT_EQ(e.window->C(e.name, e.index).Value(), e.value) << Where(e);

    // Imputation: both parties not imputed, no sentence of the earlier case left.
    EXPECT_EQ(PartyIncome.ClaimImputed, "");
    EXPECT_EQ(PartyIncome.OtherImputed, "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PartyIncome.ImputeNotes[i], "") << "ImputeNotes " << i;
    EXPECT_FALSE(f13->C("ImputeLabel").Visible());
    EXPECT_FALSE(f14->C("ImputeLabel").Visible());

    // The windows' reactions: the custodial layout, the income windows'
    // option and check handlers.
    EXPECT_FALSE(c("Frame10").Visible());  // the split frame
    for (const char* n : {"CharOption1", "CharOption2", "CharOption3"}) EXPECT_TRUE(c(n).Visible()) << n;
    EXPECT_TRUE(c("ChildSupportButton").Enabled());
    for (IncomeWindow* w : {static_cast<IncomeWindow*>(f13), static_cast<IncomeWindow*>(f14)}) {
      EXPECT_FALSE(w->C("OtherChildPicture").Visible());
      EXPECT_FALSE(w->Box("EICOne").Visible());
      EXPECT_FALSE(w->Box("ItemizedAmount").Visible());
      EXPECT_TRUE(w->Box("ItemizedAmount").Locked());
    }
    EXPECT_TRUE(f13->C("ClaimantAge65").Visible());

    // Left as they were: the worksheet column, the business totals, the
    // calculation switches.
    EXPECT_EQ(c("FParentOption").Value(), 1);
    EXPECT_EQ(f26->C("TotalWages", 0).Text(), "$ 9.00");
    EXPECT_TRUE(c("Arvey").Checked());

    // The business amounts behind the emptied boxes and the split made from
    // them are gone with the boxes.
    for (const BusinessColumn* col : {&ClaimBus, &ClaimSpouseBus, &OtherBus, &OtherSpouseBus}) {
      EXPECT_EQ(col->CWages, 0);
      EXPECT_EQ(col->DPass, 0);
      EXPECT_EQ(col->TotalSCorpWages, 0);
      EXPECT_EQ(col->TotalPass, 0);
    }
    EXPECT_EQ(PartyIncome.ClaimWageIncome, 0);
    EXPECT_EQ(PartyIncome.ClaimSEIncome, 0);
    EXPECT_EQ(PartyIncome.OtherSpouseSTPassIncome, 0);
    EXPECT_EQ(messages.size(), 1u);  // nothing but the question
  }
}

TEST_F(Form1IncomeTest, ClearWithoutYesChangesNothing) {
  EnterCase();
  const std::vector<Entry> texts = ClearedTexts();
  std::map<std::string, QString> before;
  for (const Entry& e : texts) before[Where(e)] = e.window->C(e.name, e.index).Text();

  // No, and the question window closed without an answer.
  for (bool closeWithoutAnswer : {false, true}) {
    SCOPED_TRACE(closeWithoutAnswer);
    answerYes = false;
    if (closeWithoutAnswer) SetMsgBoxAutoAnswer([](Box& box) { Forms::UnloadForm(&box); });
    Clear();
    for (const Entry& e : texts) EXPECT_EQ(e.window->C(e.name, e.index).Text(), before[Where(e)]) << Where(e);
    EXPECT_EQ(c("SplitOption").Value(), 1);
    EXPECT_EQ(c("ClaimMFJ").Value(), 1);
    EXPECT_EQ(f13->C("ClaimSecFamCheck").Value(), 1);
    EXPECT_EQ(f27->C("ATrade", 1).Value(), 1);
    EXPECT_EQ(PartyIncome.ClaimImputed, "Imputed");
    EXPECT_EQ(PartyIncome.ImputeNotes[3], "parent 1");
    EXPECT_TRUE(f14->C("ImputeLabel").Visible());
    EXPECT_EQ(ClaimBus.CWages, 40000);
  }
}

TEST_F(Form1IncomeTest, ClearOfACaseWithoutMinorsShowsTheChildFieldsButKeepsTheCustodyOptionsLocked) {
  c("NumChild").SetText("0");
  ASSERT_EQ(c("NoMinorOption").Value(), 1);
  Clear();
  EXPECT_EQ(c("CustodialOption").Value(), 1);
  EXPECT_EQ(c("NoMinorOption").Value(), 0);
  EXPECT_TRUE(c("ChildSupportButton").Enabled());
  for (const char* n : {"CustodialOption", "NonCustodialOption", "SharedOption", "SplitOption", "MinChild"})
    EXPECT_FALSE(c(n).Enabled()) << n;
  EXPECT_FALSE(c("Child", 0).Enabled());
}

// --- Income buttons -------------------------------------------------------------

struct Opening {
  bool shownModal = false;
  int tab = -1;
  std::map<QString, bool> visible;
};

class IncomeButtonTest : public Form1IncomeTest {
 protected:
  struct Party {
    const char* button;
    const char* prefix;
    const std::array<const char*, 55>* block;
    int16_t* shifted;
    const char* message;
  };
  static constexpr Party kClaimant = {"EnterClaimIncome", "Claim", &ClaimIncomeColumnControls, &ClaimIncomeShifted,
                                      "Please Enter Claimant's Tax Filing Status"};
  static constexpr Party kOther = {"EnterPayerIncome", "Payer", &OtherIncomeColumnControls, &OtherIncomeShifted,
                                   "Please Enter Other Party's Tax Filing Status"};

  IncomeWindow& Window(const Party& p) {
    return p.shifted == &ClaimIncomeShifted ? static_cast<IncomeWindow&>(*f13) : static_cast<IncomeWindow&>(*f14);
  }
  std::map<QString, float> Lefts(Form& w, const std::array<const char*, 55>& names) {
    std::map<QString, float> m;
    for (const char* n : names) m[QLatin1String(n)] = w.C(QLatin1String(n)).Left();
    m["TimeLabel"] = w.C("TimeLabel").Left();  // outside the block
    return m;
  }
  // Every control stands exactly where it stood.
  static void ExpectUnmoved(const std::map<QString, float>& now, const std::map<QString, float>& before) {
    for (const auto& [name, left] : before) EXPECT_EQ(now.at(name), left) << name.toStdString();
  }
  // Presses the button; while the window is up, notes what it shows, then
  // closes it with its close box.
  Opening Press(const Party& p) {
    IncomeWindow& w = Window(p);
    Opening o;
    QTimer close;  // gone with this call when the window never opens
    close.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, &w, [&] {
      o.shownModal = w.isVisible() && w.IsShownModal();
      o.tab = w.C("SSTab1").Tab();
      for (const char* n : {"Earned1", "Total1", "PriorMaintPaid1", "PriorMaintPaid3"}) {
        const QString box = QLatin1String(p.prefix) + QLatin1String(n);
        o.visible[box] = w.C(box).Visible();
      }
      for (const char* n : {"MFJLabel1", "MFJLabel6", "ImputeLabel"}) o.visible[QLatin1String(n)] = w.C(n).Visible();
      Forms::UnloadForm(&w);
    });
    close.start(0);
    c(p.button).Click();
    return o;
  }
  Control& Status(const Party& p, const char* status) {
    return f1->C(QLatin1String(p.prefix) + QLatin1String(status));
  }
};

TEST_F(IncomeButtonTest, WithoutAFilingStatusNothingOpens) {
  for (const Party& p : {kClaimant, kOther}) {
    messages.clear();
    const auto lefts = Lefts(Window(p), *p.block);
    const Opening o = Press(p);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, p.message);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].buttons, 0);
    EXPECT_FALSE(o.shownModal);
    EXPECT_FALSE(Window(p).isVisible());
    EXPECT_EQ(*p.shifted, 0);
    ExpectUnmoved(Lefts(Window(p), *p.block), lefts);
  }
}

TEST_F(IncomeButtonTest, TheBlockMovesOncePerChangeOfFilingStatus) {
  SetScreenOverride(ScreenOf(1024, 768, 15));  // ScaleMin 1.28: a move of 640 twips
  for (const Party& p : {kClaimant, kOther}) {
    SCOPED_TRACE(p.button);
    const Party& other = p.shifted == kClaimant.shifted ? kOther : kClaimant;
    IncomeWindow& w = Window(p);
    const auto start = Lefts(w, *p.block);
    const auto otherStart = Lefts(Window(other), *other.block);
    const int16_t otherFlag = *other.shifted;

    // First press with a status other than a joint return: the block moves
    // right once and the new spouse's column is hidden.
    Status(p, "Single").SetValue(1);
    w.C("SSTab1").SetTab(2);
    Opening o = Press(p);
    EXPECT_TRUE(o.shownModal);
    EXPECT_EQ(o.tab, 0);
    for (const auto& [name, shown] : o.visible) EXPECT_FALSE(shown) << name.toStdString();
    EXPECT_EQ(*p.shifted, 1);
    EXPECT_DOUBLE_EQ(ScaleMin, 1.28);
    auto moved = Lefts(w, *p.block);
    for (const char* n : *p.block) EXPECT_FLOAT_EQ(moved[n], start.at(n) + 640.0f) << n;
    EXPECT_EQ(moved["TimeLabel"], start.at("TimeLabel"));
    ExpectUnmoved(Lefts(Window(other), *other.block), otherStart);
    EXPECT_EQ(*other.shifted, otherFlag);

    // Second press, same status: nothing moves.
    Status(p, "Married").SetValue(1);
    o = Press(p);
    EXPECT_EQ(*p.shifted, 1);
    ExpectUnmoved(Lefts(w, *p.block), moved);

    // A joint return: the column comes back and the block moves back left.
    Status(p, "MFJ").SetValue(1);
    o = Press(p);
    EXPECT_EQ(*p.shifted, 0);
    for (const auto& [name, shown] : o.visible)
      EXPECT_EQ(shown, name != "ImputeLabel") << name.toStdString();
    const auto back = Lefts(w, *p.block);
    for (const char* n : *p.block) EXPECT_FLOAT_EQ(back.at(n), start.at(n)) << n;
    o = Press(p);
    ExpectUnmoved(Lefts(w, *p.block), back);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(IncomeButtonTest, AJointReturnFromTheStartMovesNothing) {
  const auto start = Lefts(*f14, OtherIncomeColumnControls);
  f14->C("PayerEarned1").SetVisible(false);
  c("PayerMFJ").SetValue(1);
  const Opening o = Press(kOther);
  EXPECT_EQ(OtherIncomeShifted, 0);
  ExpectUnmoved(Lefts(*f14, OtherIncomeColumnControls), start);
  EXPECT_TRUE(o.visible.at("PayerEarned1"));
  EXPECT_TRUE(o.visible.at("MFJLabel6"));
}

TEST_F(IncomeButtonTest, TheImputedMarkFollowsThePartysImputationState) {
  struct Case {
    const char* state;
    bool shown;
  };
  for (const Case& k : {Case{"Imputed", true}, Case{"Not Imputed", false}, Case{"", false}, Case{"imputed", false}}) {
    SCOPED_TRACE(k.state);
    c("ClaimSingle").SetValue(1);
    c("PayerSingle").SetValue(1);
    PartyIncome.ClaimImputed = k.state;
    PartyIncome.OtherImputed = k.shown ? "Not Imputed" : "Imputed";  // the other party's state is its own
    f13->C("ImputeLabel").SetVisible(!k.shown);
    f14->C("ImputeLabel").SetVisible(k.shown);
    EXPECT_EQ(Press(kClaimant).visible.at("ImputeLabel"), k.shown);
    EXPECT_EQ(Press(kOther).visible.at("ImputeLabel"), !k.shown);
  }
}

// --- State tax ----------------------------------------------------------------------

// Each setting of a party's state tax list keeps its own figure: a switch
// puts the figure the box showed aside and shows the one the new setting
// held, ".00" for a rate and "$0" for an amount before it held any, by
// every road the user switches the list (a choice by the keys, the list's
// own letters typed, its item pasted); choosing the setting in force
// changes nothing. A rate typed, switched away and back is the rate again
// (once 0.05 became ".00", and pasted "1500" made "As Rate1500").
// The box of a drop-down list the user types in, which the list hands its
// keys to.
QLineEdit* ListBox(QWidget* list) { return qobject_cast<QComboBox*>(list)->lineEdit(); }

TEST_F(Form1IncomeTest, ASwitchOfTheStateTaxListKeepsTheFigureEachSettingHeld) {
  QApplication::setActiveWindow(f1);
  for (const int party : {0, 1}) {
    const char* combo = party == 0 ? "ClaimStateTaxCombo" : "PayerStateTaxCombo";
    const char* box = party == 0 ? "ClaimStateTax" : "PayerStateTax";
    const char* otherBox = party == 0 ? "PayerStateTax" : "ClaimStateTax";
    SCOPED_TRACE(combo);
    // Each party's own figures, so that one party's never passes for the other's.
    const char* rate = party == 0 ? "0.05" : "0.04";
    const char* amount = party == 0 ? "$4,200" : "$3,100";
    c(combo).SetText("As Rate");
    c(box).SetText(".00");
    f1->SetStateTaxFigureAside(party, QString());
    c(otherBox).SetText(".07");
    QWidget* list = c(combo).widget();
    auto typeInBox = [&](const char* text) {
      QWidget* e = c(box).widget();
      e->setFocus();
      QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(e, QString::fromLatin1(text));
    };
    auto byKey = [&](Qt::Key key) {
      list->setFocus();
      QTest::keyClick(list, key);
    };
    auto typedInList = [&](const char* text) {
      list->setFocus();
      QLineEdit* keys = ListBox(list);
      QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(keys, QString::fromLatin1(text));
      QTest::keyClick(keys, Qt::Key_Tab);
    };
    auto pastedInList = [&](const char* text) {
      QApplication::clipboard()->setText(QString::fromLatin1(text));
      list->setFocus();
      QLineEdit* keys = ListBox(list);
      QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(keys, Qt::Key_Tab);
    };
    struct Step {
      std::function<void()> act;
      const char* list;
      const char* box;
    };
    const Step steps[] = {
        {[&] { typeInBox(rate); }, "As Rate", rate},
        // The amount held nothing yet: its empty figure, never the rate.
        {[&] { byKey(Qt::Key_Down); }, "As Amount", "$0"},
        {[&] { typeInBox(amount); }, "As Amount", amount},
        {[&] { byKey(Qt::Key_Up); }, "As Rate", rate},
        {[&] { byKey(Qt::Key_Down); }, "As Amount", amount},
        // The setting in force chosen again keeps the figure.
        {[&] { party == 0 ? f1->ClaimStateTaxCombo_Click() : f1->PayerStateTaxCombo_Click(); }, "As Amount",
         amount},
        {[&] { typedInList("as r"); }, "As Rate", rate},
        {[&] { pastedInList("As Amount"); }, "As Amount", amount},
        {[&] { pastedInList("as rate"); }, "As Rate", rate},
        // A figure pasted on the list goes in nowhere: named, nothing switched.
        {[&] { pastedInList("1500"); }, "As Rate", rate},
    };
    int step = 0;
    for (const Step& st : steps) {
      SCOPED_TRACE(step++);
      messages.clear();
      st.act();
      QApplication::processEvents();
      EXPECT_EQ(c(combo).Text(), QLatin1String(st.list));
      EXPECT_EQ(c(box).Text(), QLatin1String(st.box));
      EXPECT_EQ(NumberKindOf(c(box)), st.list[3] == 'R' ? NumberKind::Rate : NumberKind::Amount);
      if (static_cast<size_t>(step) == std::size(steps)) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, BoxOfItsWindow(c(combo)) + QStringLiteral(" Takes No Figure, So \"1500\" Was Not Entered."));
      } else {
        EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
      }
    }
    EXPECT_EQ(c(otherBox).Text(), ".07");

    // A command that puts the case back puts back the figure aside too.
    const CaseState before = CaseState::Capture();
    byKey(Qt::Key_Down);
    EXPECT_EQ(c(box).Text(), amount);
    EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture())
                    .contains(party == 0 ? QStringLiteral("Form1.ClaimStateTaxAside")
                                         : QStringLiteral("Form1.PayerStateTaxAside")));
    before.Restore();
    EXPECT_EQ(c(combo).Text(), "As Rate");
    EXPECT_EQ(c(box).Text(), rate);
    EXPECT_EQ(f1->StateTaxFigureAside(party), amount);
    EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty());
  }
}

// A case opened or cleared holds no figure of the earlier case aside.
TEST_F(Form1IncomeTest, NoStateTaxFigureOfAnEarlierCaseComesBack) {
  f1->SetStateTaxFigureAside(0, QString());
  f1->SetStateTaxFigureAside(1, QString());
  CaseState::RecordFreshStart();
  QApplication::setActiveWindow(f1);
  c("ClaimStateTaxCombo").SetText("As Rate");
  c("ClaimStateTax").SetText("0.05");
  QWidget* list = c("ClaimStateTaxCombo").widget();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(c("ClaimStateTax").Text(), "$0");
  EXPECT_EQ(f1->StateTaxFigureAside(0), "0.05");
  f1->Clear_Click();
  EXPECT_EQ(c("ClaimStateTaxCombo").Text(), "As Rate");
  EXPECT_EQ(c("ClaimStateTax").Text(), ".00");
  EXPECT_EQ(f1->StateTaxFigureAside(0), "");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(c("ClaimStateTax").Text(), "$0");
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(c("ClaimStateTax").Text(), ".00");
}

TEST_F(Form1IncomeTest, ColumnOneForTheClaimantIsConfirmedAndColumnTwoAsksNothing) {
  answerYes = false;
  c("FParentOption").SetValue(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Data Check");
  EXPECT_EQ(c("MParentOption").Value(), 1);
  EXPECT_EQ(c("FParentOption").Value(), 0);

  answerYes = true;
  c("FParentOption").SetValue(1);
  EXPECT_EQ(c("FParentOption").Value(), 1);
  c("MParentOption").SetValue(1);
  EXPECT_EQ(messages.size(), 2u);
}

}  // namespace
