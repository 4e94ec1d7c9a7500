// Income windows: the entry boxes (keys, Enter chain, caret, quotes), any
// text in any box, and edits that arrive without a key.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cmath>

#include "WindowTest.h"
#include "income/IncomeWindows.h"
#include "platform/Convert.h"
#include "shell/Display.h"

namespace {

class IncomeWindowEntryTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
    PartyIncome.IncomeTimeFactor = 1.0f;
    Quitting = 0;
  }
  void TearDown() override {
    PartyIncome = PartyIncomeBlock{};
    WindowTest::TearDown();
  }
  static IncomeWindow& Window(bool claimant) {
    if (claimant) return Forms::Get<Form13>();
    return Forms::Get<Form14>();
  }
  static IncomeWindow& Shown(bool claimant) {
    IncomeWindow& f = Window(claimant);
    f.Show();
    f.activateWindow();
    QApplication::processEvents();
    return f;
  }
  static QLineEdit* Edit(IncomeWindow& f, const char* box) { return qobject_cast<QLineEdit*>(f.Box(box).widget()); }
  static void Type(IncomeWindow& f, const char* box, const QString& text) {
    f.Box(box).SetText(QString());
    QTest::keyClicks(f.Box(box).widget(), text);
  }
  static bool FocusOn(IncomeWindow& f, const char* box) { return f.focusWidget() == f.Box(box).widget(); }
};

TEST_F(IncomeWindowEntryTest, ATypedAmountReachesItsItemAtEachKey) {
  using B = PartyIncomeBlock;
  struct Case {
    const char* box;
    float B::* claim;
    float B::* other;
    const char* typed;
    float item;
  };
  const Case cases[] = {
      {"Earned", &B::ClaimEarnedIncome, &B::OtherEarnedIncome, "$1,250.50", 1250.5f},
      {"Dues", &B::ClaimDuesAmt, &B::OtherDuesAmt, "12%", 12},
      {"PT", &B::ClaimPTIncome, &B::OtherPTIncome, "-300", -300},
      {"ST", &B::ClaimSTIncome, &B::OtherSTIncome, "1e3", 1000},
      {"Earned1", &B::ClaimSpouseEarnedIncome, &B::OtherSpouseEarnedIncome, "1,234,567.89", 1234567.875f},
      {"IRADeduct", &B::ClaimIRAAmt, &B::OtherIRAAmt, "6000", 6000},
      {"OtherSupport", &B::ClaimSecFamSupport, &B::OtherSecFamSupport, "$ 75", 75},
      {"PriorMaintPaid3", &B::ClaimSpouseMaintPaidNew, &B::OtherSpouseMaintPaidNew, "40", 40},
      // Not numbers: the item keeps the value of the last number typed, and
      // the box the text.
      {"OtherDeduct", &B::ClaimOtherDeductAmt, &B::OtherOtherDeductAmt, "12abc", 12},
      {"Retire", &B::ClaimRetireAmt, &B::OtherRetireAmt, "5'000", 5},
      {"Pension", &B::ClaimPensionIncome, &B::OtherPensionIncome, "x", 7},
  };
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    for (const Case& c : cases) {
      float& item = PartyIncome.*(claimant ? c.claim : c.other);
      item = 7;
      Type(f, c.box, QString::fromLatin1(c.typed));
      EXPECT_EQ(item, c.item) << f.BoxName(c.box).toStdString() << " " << c.typed;
      EXPECT_EQ(f.Box(c.box).Text(), QString::fromLatin1(c.typed));
    }
  }
}

TEST_F(IncomeWindowEntryTest, EnterWalksDownEachColumnAndRetotals) {
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Shown(claimant);
    const char* party[] = {"Earned", "EarnedExempt", "Self", "ST", "LT", "PT", "Pension", "Free", "PriorMaint", "SS",
                           "Total"};
    const char* spouse[] = {"Earned1", "EarnedExempt1", "Self1", "ST1", "LT1", "PT1", "Pension1", "Free1",
                            "PriorMaint1", "SS1", "Total1"};
    for (const auto& column : {party, spouse}) {
      f.Box(column[0]).SetFocus();
      for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(FocusOn(f, column[i])) << column[i];
        QTest::keyClick(f.Box(column[i]).widget(), Qt::Key_Return);
        EXPECT_TRUE(FocusOn(f, column[i + 1])) << column[i];
      }
      QTest::keyClick(f.Box(column[10]).widget(), Qt::Key_Return);  // the total box goes nowhere
      EXPECT_TRUE(FocusOn(f, column[10]));
    }
    // Enter re-totals: the typed wage is in the total at once.
    f.Box("Earned").SetFocus();
    Type(f, "Earned", "700");
    QTest::keyClick(f.Box("Earned").widget(), Qt::Key_Return);
    EXPECT_EQ(f.Box("Total").Text(), "$ 700.00");
    EXPECT_EQ(f.Box("Earned").Text(), "$ 700.00");  // Enter was dropped, not typed
    // The IRA box moves on to the other adjustments without re-totalling.
    f.C("SSTab1").SetTab(1);
    f.Box("IRADeduct").SetFocus();
    Type(f, "IRADeduct", "900");
    QTest::keyClick(f.Box("IRADeduct").widget(), Qt::Key_Return);
    EXPECT_TRUE(FocusOn(f, "OtherDeduct"));
    EXPECT_EQ(f.Box("IRADeduct").Text(), "900");
    QTest::keyClick(f.Box("OtherDeduct").widget(), Qt::Key_Return);
    EXPECT_TRUE(FocusOn(f, "OtherDeduct"));
    f.C("SSTab1").SetTab(0);
    f.Hide();
  }
}

TEST_F(IncomeWindowEntryTest, LeavingAGrossBoxSettlesItsText) {
  IncomeWindow& f = Shown(true);
  f.Box("ST").SetFocus();
  Type(f, "ST", "400");
  QTest::keyClick(f.Box("ST").widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(f.Box("ST").widget(), Qt::Key_Delete);
  EXPECT_EQ(f.Box("ST").Text(), "");
  EXPECT_EQ(PartyIncome.ClaimSTIncome, 400);  // an empty box is no amount yet
  f.Box("LT").SetFocus();                      // leaving re-totals
  EXPECT_EQ(PartyIncome.ClaimSTIncome, 0);
  EXPECT_EQ(f.Box("ST").Text(), "");
  EXPECT_EQ(f.Box("Total").Text(), "$ .00");
}

TEST_F(IncomeWindowEntryTest, FocusPlacesTheCaretAfterTheCurrencySign) {
  IncomeWindow& f = Shown(false);
  f.Box("Earned").SetText("$ 1,250.00");
  f.Box("LT").SetFocus();
  f.Box("Earned").SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.Box("Earned").SelStart(), 1);
  EXPECT_EQ(f.Box("Earned").SelLength(), 0);
  f.Box("PT").SetText(QString());
  f.Box("PT").SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.Box("PT").SelStart(), 0);
  // Also when the focus arrives by the Tab key, which would select everything.
  f.Box("ST").SetText("$ 9.00");
  f.Box("Self").SetFocus();
  QTest::keyClick(f.Box("Self").widget(), Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_TRUE(FocusOn(f, "ST"));
  EXPECT_EQ(f.Box("ST").SelStart(), 1);
  EXPECT_EQ(f.Box("ST").SelLength(), 0);
}

TEST_F(IncomeWindowEntryTest, ADoubleQuoteBecomesAnApostropheAnywhere) {
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    Type(f, "Earned", "10\"5");
    EXPECT_EQ(f.Box("Earned").Text(), "10'5");
    EXPECT_EQ(claimant ? PartyIncome.ClaimEarnedIncome : PartyIncome.OtherEarnedIncome, 10);  // "10" was a number
    Type(f, "NumOther", "\"");
    EXPECT_EQ(f.Box("NumOther").Text(), "'");
    int key = '"';
    f.Form_KeyPress(key);
    EXPECT_EQ(key, '\'');
    // Pasted or dropped quotes too, in amount, count and age boxes alike.
    Edit(f, "Dues")->setText(QString());
    Edit(f, "Dues")->insert(QStringLiteral("4\"5"));
    EXPECT_EQ(f.Box("Dues").Text(), "4'5");
    Edit(f, "NumOtherNot")->insert(QStringLiteral("\"2\""));
    EXPECT_EQ(f.Box("NumOtherNot").Text(), "'2'");
    auto* age = qobject_cast<QLineEdit*>(f.C(f.BoxName("OtherChildAge"), 2).widget());
    age->insert(QStringLiteral("\""));
    EXPECT_EQ(age->text(), "'");
  }
}

// Any text in any box: nothing stops, nothing becomes infinite, and each
// box ends as its kind of box says.
TEST_F(IncomeWindowEntryTest, AnyTextInAnyBox) {
  // Each text as the box takes it: words (no number), an amount, or an
  // entry refused as it is typed because no amount can be that large (beyond
  // 9,999,999 either way, or no number at all: NaN, an infinity).
  enum class Kind { Words, Amount, Refused };
  struct Text {
    const char* text;
    Kind kind;
  };
  const Text texts[] = {{"", Kind::Words},          {"$", Kind::Words},     {" ", Kind::Words},
                        {"abc", Kind::Words},       {"--5", Kind::Words},   {"1,2,3", Kind::Amount},
                        {"$ 1,250.00", Kind::Amount}, {"12%", Kind::Amount}, {"1e39", Kind::Refused},
                        {"-1e39", Kind::Refused},   {"1e400", Kind::Refused}, {"nan", Kind::Refused},
                        {"inf", Kind::Refused},     {"'", Kind::Words},     {"\"", Kind::Words},
                        {"&H10", Kind::Words},      {"0x1F", Kind::Words},  {"1.2.3", Kind::Words},
                        {"$-", Kind::Words},        {"½", Kind::Words},     {"٣", Kind::Words},
                        {".", Kind::Words},         {"-", Kind::Words},     {"99999999999999999999", Kind::Refused},
                        {"9999999", Kind::Amount},  {"9999999.01", Kind::Refused}};
  const char* gross[] = {"Earned", "EarnedExempt", "ST", "LT", "PT", "Pension", "Free", "PriorMaint", "SS",
                         "Earned1", "ST1", "SS1"};
  const char* yearly[] = {"IRADeduct", "OtherDeduct", "SelfRetirementDeduct", "SelfHealthDeduct", "OtherCredits"};
  const char* periodic[] = {"StIndus", "Dues", "PensionPay", "Retire", "PriorMaintPaid", "PriorMaintPaid1",
                            "PriorMaintPaid2", "PriorMaintPaid3", "OtherSupport"};
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    f.Box("SecFamCheck").SetValue(1);
    f.Box("ItemizedDeduction").SetValue(1);
    (claimant ? PartyIncome.ClaimSelfIncome : PartyIncome.OtherSelfIncome) = 1000;
    for (const auto& [t, kind] : texts) {
      const QString text = QString::fromUtf8(t);
      auto all = [&](auto&& fn) {
        for (const char* b : gross) fn(b);
        for (const char* b : yearly) fn(b);
        for (const char* b : periodic) fn(b);
        fn("ItemizedAmount");
        fn("NumOther");
        fn("NumOtherNot");
      };
      all([&](const char* b) {
        f.Box(b).SetText(QString());
        bool ascii = true;
        for (QChar ch : text) ascii = ascii && ch.unicode() < 128;
        if (ascii) QTest::keyClicks(f.Box(b).widget(), text);
        else Edit(f, b)->insert(text);  // typed through an input method
      });
      for (int i = 0; i < 5; ++i) f.C(f.BoxName("OtherChildAge"), i).SetText(text);
      f.AssignPopUpVars();
      f.AddIncomeVars();
      f.AssignDeductVars();
      f.Hourly_Click();
      f.Yearly_Click();
      // An entry beyond any amount is refused as it is typed: the boxes keep
      // what they held before its last key.
      const bool number = kind != Kind::Words;
      if (!number) {
        for (const char* b : gross) EXPECT_EQ(f.Box(b).Text(), "$ .00") << t << " " << b;  // emptied, shown as 0
        for (const char* b : yearly) EXPECT_EQ(f.Box(b).Text(), "$") << t << " " << b;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.C(f.BoxName("OtherChildAge"), i).Text(), "") << t;
      }
      const PartyIncomeBlock& p = PartyIncome;
      for (float v : {p.ClaimEarnedIncome, p.OtherEarnedIncome, p.ClaimTotalIncome, p.OtherTotalIncome,
                      p.ClaimGrossIncome, p.OtherGrossIncome, p.ClaimFedAGI, p.OtherFedAGI, p.ClaimAGIAdjust,
                      p.OtherAGIAdjust, p.ClaimWSDeductions, p.OtherWSDeductions, p.ClaimNIIBase, p.OtherNIIBase,
                      p.ClaimSecFamInHome, p.OtherSecFamInHome, p.ClaimSecFamSupport, p.OtherSecFamSupport,
                      p.ClaimSpouseTotalIncome, p.OtherSpouseTotalIncome})
        EXPECT_TRUE(std::isfinite(v)) << t;
      if (!number) {
        EXPECT_EQ(claimant ? p.ClaimTotalIncome : p.OtherTotalIncome, 0) << t;
        EXPECT_EQ(claimant ? p.ClaimIRAAmt : p.OtherIRAAmt, 0) << t;
        EXPECT_EQ(claimant ? p.ClaimDuesAmt : p.OtherDuesAmt, 0) << t;
        EXPECT_EQ(claimant ? p.ClaimSecFamInHome : p.OtherSecFamInHome, 0) << t;
      }
      f.ExitOut_Click();  // the close checks cope as well
    }
  }
  // The largest amounts stay finite through totals and conversions.
  IncomeWindow& f = Window(true);
  f.Monthly_Click();
  for (const char* b : gross) Type(f, b, "9999999");
  f.Yearly_Click();
  EXPECT_TRUE(std::isfinite(PartyIncome.ClaimTotalIncome));
  EXPECT_TRUE(std::isfinite(PartyIncome.ClaimEarnedIncome));
  EXPECT_TRUE(std::isfinite(PartyIncome.ClaimGrossIncome));
}

// Fault mended: an amount reached its item only on a key release, so a
// pasted, dragged or mouse-deleted amount was silently replaced by the stale
// item at the next re-totalling. Every change the user makes now counts.
TEST_F(IncomeWindowEntryTest, PastedDroppedAndMouseDeletedAmountsReachTheirItems) {
  for (bool claimant : {true, false}) {
    PartyIncome = PartyIncomeBlock{};
    IncomeWindow& f = Window(claimant);
    const PartyIncomeBlock& p = PartyIncome;
    Type(f, "ST", "100");
    Type(f, "Dues", "20");
    // Paste over the whole text, with the mouse's context menu or the keyboard.
    QApplication::clipboard()->setText(QStringLiteral("$2,500"));
    Edit(f, "ST")->selectAll();
    Edit(f, "ST")->paste();
    EXPECT_EQ(claimant ? p.ClaimSTIncome : p.OtherSTIncome, 2500);
    f.AddIncomeVars();
    EXPECT_EQ(f.Box("ST").Text(), "$ 2,500.00");
    EXPECT_EQ(claimant ? p.ClaimTotalIncome : p.OtherTotalIncome, 2500);
    // A dragged amount dropped into a worksheet deduction box.
    Edit(f, "Dues")->selectAll();
    Edit(f, "Dues")->insert(QStringLiteral("35"));
    f.AssignDeductVars();
    EXPECT_EQ(claimant ? p.ClaimDuesAmt : p.OtherDuesAmt, 35);
    EXPECT_EQ(f.Box("Dues").Text(), "$ 35");
    // Part of an amount deleted with the mouse: "$ 2,500.00" becomes "$ 500.00".
    Edit(f, "ST")->setSelection(2, 2);
    Edit(f, "ST")->del();
    EXPECT_EQ(f.Box("ST").Text(), "$ 500.00");
    f.AddIncomeVars();
    EXPECT_EQ(claimant ? p.ClaimSTIncome : p.OtherSTIncome, 500);
    EXPECT_EQ(f.Box("ST").Text(), "$ 500.00");
    // Text written by other code is still not an edit: the item wins.
    f.Box("ST").SetText("900");
    f.AddIncomeVars();
    EXPECT_EQ(f.Box("ST").Text(), "$ 500.00");
  }
}

}  // namespace

namespace {

// An amount beyond what a 4-byte amount holds is refused as it is typed or
// pasted, rather than silently kept as the largest amount.
TEST_F(IncomeWindowEntryTest, AnAmountBeyondAnyAmountIsRefusedAsItIsTypedOrPasted) {
  IncomeWindow& f = Shown(true);
  Type(f, "Earned", QStringLiteral("1e39"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_EQ(messages[0].text, "This Amount Is Larger Than Any Amount The Program Can Carry. Please ReEnter It.");
  // Back to what the box held before the entry, the focus kept there; the
  // first digits of the refused entry settle to nothing once the box is left.
  EXPECT_EQ(f.Box("Earned").Text(), "");
  EXPECT_TRUE(FocusOn(f, "Earned"));
  f.Box("EarnedExempt").SetFocus();
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 0);

  messages.clear();
  Edit(f, "ST")->selectAll();
  Edit(f, "ST")->insert(QStringLiteral("$ 5e38"));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(f.Box("ST").Text(), "$ .00");  // the empty amount the window showed

  // A cent beyond the largest amount is refused; the largest amount itself
  // is an amount.
  messages.clear();
  Type(f, "LT", QStringLiteral("9999999.01"));
  EXPECT_EQ(messages.size(), 1u);
  messages.clear();
  Type(f, "LT", QStringLiteral("9999999"));
  EXPECT_TRUE(messages.empty());
}

// Fault mended: the refusal put back the refused entry's own first digits
// (38 nines, still a 4-byte float), which the box, its item and, once the
// box was left, the total kept, and the child support request computed with.
TEST_F(IncomeWindowEntryTest, ARefusedAmountGoesBackToTheLastAcceptedOneAndReachesNoTotal) {
  IncomeWindow& f = Shown(true);
  QLineEdit* earned = Edit(f, "Earned");
  // 2,500 entered and left: the accepted amount.
  f.Box("Earned").SetFocus();
  earned->selectAll();
  QTest::keyClicks(earned, "2500");
  QTest::keyClick(earned, Qt::Key_Tab);
  ASSERT_EQ(PartyIncome.ClaimTotalIncome, 2500);
  const QString accepted = f.Box("Earned").Text();

  f.Box("Earned").SetFocus();
  earned->selectAll();
  // Eight nines: the eighth key takes the entry past the largest amount.
  QTest::keyClicks(earned, QString(8, QLatin1Char('9')));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "This Amount Is Larger Than Any Amount The Program Can Carry. Please ReEnter It.");
  EXPECT_EQ(f.Box("Earned").Text(), accepted);
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 2500);
  EXPECT_TRUE(FocusOn(f, "Earned"));
  QTest::keyClick(earned, Qt::Key_Tab);
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 2500);
  EXPECT_EQ(PartyIncome.ClaimTotalIncome, 2500);

  // The same by paste into a box the user has not come to.
  messages.clear();
  Edit(f, "ST")->selectAll();
  Edit(f, "ST")->insert(QStringLiteral("1e39"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(FocusOn(f, "ST"));
  f.Box("Earned").SetFocus();
  EXPECT_EQ(PartyIncome.ClaimSTIncome, 0);
  EXPECT_EQ(PartyIncome.ClaimTotalIncome, 2500);
}

// Fault mended: the window opened with the focus on nothing, so digits typed
// at once were lost.
TEST_F(IncomeWindowEntryTest, DigitsTypedAtOnceGoToTheFirstAmountBox) {
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Shown(claimant);
    EXPECT_TRUE(FocusOn(f, "Earned")) << claimant;
    QTest::keyClicks(f.focusWidget(), "1200");
    EXPECT_EQ(claimant ? PartyIncome.ClaimEarnedIncome : PartyIncome.OtherEarnedIncome, 1200);
    f.Hide();
  }
}

}  // namespace
