// Income windows: the entry boxes (keys, Enter chain, caret, quotes), any
// text in any box, and edits that arrive without a key.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cmath>

#include "WindowTest.h"
#include "case/CaseState.h"
#include "income/IncomeWindows.h"
#include "platform/Convert.h"
#include "shell/Display.h"
#include "worksheet/ResultsFixture.h"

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
    double B::* claim;
    double B::* other;
    const char* typed;
    double item;
  };
  const Case cases[] = {
      {"Earned", &B::ClaimEarnedIncome, &B::OtherEarnedIncome, "$1,250.50", 1250.5f},
      {"Dues", &B::ClaimDuesAmt, &B::OtherDuesAmt, "$ 12", 12},
      {"PriorMaintPaid", &B::ClaimMaintPaidOld, &B::OtherMaintPaidOld, "12%", 7},
      {"PT", &B::ClaimPTIncome, &B::OtherPTIncome, "-300", -300},
      {"ST", &B::ClaimSTIncome, &B::OtherSTIncome, " 1,000. ", 1000},
      {"LT", &B::ClaimLTIncome, &B::OtherLTIncome, "1e3", 7},
      {"Earned1", &B::ClaimSpouseEarnedIncome, &B::OtherSpouseEarnedIncome, "1,234,567.89", 1234567.89},
      {"IRADeduct", &B::ClaimIRAAmt, &B::OtherIRAAmt, "6000", 6000},
      {"OtherSupport", &B::ClaimSecFamSupport, &B::OtherSecFamSupport, "$ 75", 75},
      {"PriorMaintPaid3", &B::ClaimSpouseMaintPaidNew, &B::OtherSpouseMaintPaidNew, "40", 40},
      // Not numbers: the box keeps the text and the item the amount it held
      // before the edit began, never the slip's first digits (the written
      // behaviour kept 12 of "12abc").
      {"OtherDeduct", &B::ClaimOtherDeductAmt, &B::OtherOtherDeductAmt, "12abc", 7},
      {"Retire", &B::ClaimRetireAmt, &B::OtherRetireAmt, "5'000", 7},
      {"Pension", &B::ClaimPensionIncome, &B::OtherPensionIncome, "x", 7},
      {"SS", &B::ClaimSSIncome, &B::OtherSSIncome, "379o", 7},
  };
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    for (const Case& c : cases) {
      double& item = PartyIncome.*(claimant ? c.claim : c.other);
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
  // A box showing the empty amount has its " .00" selected (see below).
  EXPECT_EQ(f.Box("Earned").SelLength(), f.Box("Earned").Text() == QLatin1String("$ .00") ? 4 : 0);
  f.Box("PT").SetText(QString());
  f.Box("PT").SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.Box("PT").SelStart(), 0);
  // Also when the focus arrives by the Tab key, which would select everything
  // (from the row above: the new spouse's box where it is shown).
  f.Box("ST").SetText("$ 9.00");
  const char* above = f.Box("Self1").widget()->isVisible() ? "Self1" : "Self";
  f.Box(above).SetFocus();
  QTest::keyClick(f.Box(above).widget(), Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_TRUE(FocusOn(f, "ST"));
  EXPECT_EQ(f.Box("ST").SelStart(), 1);
  EXPECT_EQ(f.Box("ST").SelLength(), f.Box("ST").Text() == QLatin1String("$ .00") ? 4 : 0);
}

// A box showing the empty amount takes what the user types as the amount
// meant, cents included: a pay stub's "1,234.56" typed after Tab is
// $1,234.56, never "$1,234.56 .00"; whole dollars still go in.
TEST_F(IncomeWindowEntryTest, TypingIntoAnEmptyAmountTakesTheAmountMeantCentsIncluded) {
  IncomeWindow& f = Shown(true);
  struct Row {
    const char* typed;
    const char* shown;
    float item;
  };
  for (const Row& r : {Row{"1,234.56", "$1,234.56", 1234.56f}, Row{"3000", "$3000", 3000.0f},
                       Row{".5", "$.5", 0.5f}}) {
    SCOPED_TRACE(r.typed);
    PartyIncome.ClaimEarnedIncome = 0;  // the box shows its item again when it is left
    f.Box("Earned").SetText(QStringLiteral("$ .00"));
    f.Box("Self").SetFocus();
    QApplication::processEvents();
    f.Box("Earned").SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(FocusOn(f, "Earned"));
    EXPECT_EQ(Edit(f, "Earned")->cursorPosition(), 1);
    EXPECT_EQ(Edit(f, "Earned")->selectedText(), QStringLiteral(" .00"));
    QTest::keyClicks(Edit(f, "Earned"), QString::fromLatin1(r.typed));
    EXPECT_EQ(f.Box("Earned").Text(), QString::fromLatin1(r.shown));
    EXPECT_FLOAT_EQ(PartyIncome.ClaimEarnedIncome, r.item);
    messages.clear();
    QTest::keyClick(Edit(f, "Earned"), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  }
}

TEST_F(IncomeWindowEntryTest, ADoubleQuoteBecomesAnApostropheAnywhere) {
  for (bool claimant : {true, false}) {
    IncomeWindow& f = Window(claimant);
    Type(f, "Earned", "10\"5");
    EXPECT_EQ(f.Box("Earned").Text(), "10'5");
    // "10'5" is no amount: the wage stays what it was before the edit, not
    // the "10" typed on the way.
    EXPECT_EQ(claimant ? PartyIncome.ClaimEarnedIncome : PartyIncome.OtherEarnedIncome, 0);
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
  // Each text as the box takes it: nothing (an empty box), a slip (no
  // number: the box keeps it and nothing is taken from it), an amount, or an
  // entry refused as it is typed because no amount can be that large (beyond
  // 9,999,999 either way, or no number at all: NaN, an infinity).
  enum class Kind { Blank, Words, Amount, Refused };
  struct Text {
    const char* text;
    Kind kind;
  };
  const Text texts[] = {{"", Kind::Blank},          {"$", Kind::Blank},     {" ", Kind::Blank},
                        {"abc", Kind::Words},       {"--5", Kind::Words},   {"1,2,3", Kind::Words},
                        {"$ 1,250.00", Kind::Amount}, {"12%", Kind::Words}, {"1e39", Kind::Refused},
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
    // A business profit, which keeps its deduction boxes open to keys.
    (claimant ? PartyIncome.ClaimSelfIncome : PartyIncome.OtherSelfIncome) = 1000;
    f.Box("Self").SetText("1000");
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
        // Typed on the box's own page: a close that names a slip brings up
        // the slip's page, which leaves the other pages' boxes closed to keys.
        const Control* page = &f.Box(b);
        while (page->TabPage() < 0) page = page->Container();
        f.C("SSTab1").SetTab(page->TabPage());
        f.Box(b).SetText(QString());
        bool ascii = true;
        for (QChar ch : text) ascii = ascii && ch.unicode() < 128;
        if (ascii) QTest::keyClicks(f.Box(b).widget(), text);
        else Edit(f, b)->insert(text);  // typed through an input method
      });
      for (int i = 0; i < 5; ++i) f.C(f.BoxName("OtherChildAge"), i).SetText(text);
      const PartyIncomeBlock before = PartyIncome;
      f.AssignPopUpVars();
      f.AddIncomeVars();
      f.AssignDeductVars();
      f.Hourly_Click();
      f.Yearly_Click();
      // An entry beyond any amount is refused as it is typed: the boxes keep
      // what they held before its last key.
      if (kind == Kind::Blank) {
        for (const char* b : gross) EXPECT_EQ(f.Box(b).Text(), "$ .00") << t << " " << b;  // emptied, shown as 0
        for (const char* b : yearly) EXPECT_EQ(f.Box(b).Text(), "$") << t << " " << b;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.C(f.BoxName("OtherChildAge"), i).Text(), "") << t;
      }
      // A slip stays as typed in every box (a double quote as the apostrophe
      // it becomes), through the re-totals, the period switches and the
      // close, which names it (the written behaviour emptied the boxes and
      // counted them as 0).
      const QString slip = QString(text).replace(QLatin1Char('"'), QLatin1Char('\''));
      if (kind == Kind::Words) {
        for (const char* b : gross) EXPECT_EQ(f.Box(b).Text(), slip) << t << " " << b;
        for (const char* b : yearly) EXPECT_EQ(f.Box(b).Text(), slip) << t << " " << b;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.C(f.BoxName("OtherChildAge"), i).Text(), text) << t;
      }
      const PartyIncomeBlock& p = PartyIncome;
      for (double v : {p.ClaimEarnedIncome, p.OtherEarnedIncome, p.ClaimTotalIncome, p.OtherTotalIncome,
                      p.ClaimGrossIncome, p.OtherGrossIncome, p.ClaimFedAGI, p.OtherFedAGI, p.ClaimAGIAdjust,
                      p.OtherAGIAdjust, p.ClaimWSDeductions, p.OtherWSDeductions, p.ClaimNIIBase, p.OtherNIIBase,
                      double{p.ClaimSecFamInHome}, double{p.OtherSecFamInHome}, p.ClaimSecFamSupport, p.OtherSecFamSupport,
                      p.ClaimSpouseTotalIncome, p.OtherSpouseTotalIncome})
        EXPECT_TRUE(std::isfinite(v)) << t;
      if (kind == Kind::Blank) {
        // The business profit alone.
        EXPECT_EQ(claimant ? p.ClaimTotalIncome : p.OtherTotalIncome,
                  claimant ? p.ClaimSelfIncome : p.OtherSelfIncome) << t;
        EXPECT_EQ(claimant ? p.ClaimIRAAmt : p.OtherIRAAmt, 0) << t;
        EXPECT_EQ(claimant ? p.ClaimDuesAmt : p.OtherDuesAmt, 0) << t;
        EXPECT_EQ(claimant ? p.ClaimSecFamInHome : p.OtherSecFamInHome, 0) << t;
      }
      if (kind == Kind::Words) {
        // Nothing is totalled or taken from a slip.
        EXPECT_FLOAT_EQ(claimant ? p.ClaimTotalIncome : p.OtherTotalIncome,
                        claimant ? before.ClaimTotalIncome : before.OtherTotalIncome) << t;
        EXPECT_EQ(claimant ? p.ClaimIRAAmt : p.OtherIRAAmt, claimant ? before.ClaimIRAAmt : before.OtherIRAAmt) << t;
        EXPECT_EQ(claimant ? p.ClaimSecFamInHome : p.OtherSecFamInHome,
                  claimant ? before.ClaimSecFamInHome : before.OtherSecFamInHome) << t;
      }
      messages.clear();
      f.ExitOut_Click();  // the close checks cope as well
      if (kind == Kind::Words) {
        ASSERT_FALSE(messages.empty()) << t;
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Holds \"%1\"").arg(slip))) << t;
      }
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
  EXPECT_EQ(messages[0].text, "The \"Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)\" Box (Claimant) Of The Claimant's Income Takes No Amount Beyond $9,999,999, So \"1e39\" Was Not Entered. Please ReEnter It.");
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
  EXPECT_EQ(messages[0].text, "The \"Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)\" Box (Claimant) Of The Claimant's Income Takes No Amount Beyond $9,999,999, So \"99999999\" Was Not Entered. Please ReEnter It.");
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

// The claimant's wages slip, worked through the money. The case of the
// results fixture: the claimant head of household with two children of 4
// and 9 (both under 17) in her care, the other party single earning 3,000 a
// month, wages only, no expenses, no state tax. Worked by hand for the
// claimant's wages of 3,790 a month (45,480 a year), 2020 federal rules:
//  claimant: taxable 45,480 - 18,650 = 26,830; income tax 1,410 + 12% of
//    (26,830 - 14,100) = 2,937.60; the child tax credit of 2 x 2,000 takes
//    2,937.60 against the tax and 1,062.40 refundable (under 15% of
//    45,480 - 2,500 and 1,400 a child), rounded down to whole hundreds,
//    1,000: credits 3,937.60; payroll tax 7.65% of 45,480 = 3,479.22; net
//    (45,480 - 2,937.60 + 3,937.60 - 3,479.22) / 12 = 3,583.40 a month;
//  other party: taxable 36,000 - 12,400 = 23,600; income tax 987.50 + 12%
//    of (23,600 - 9,875) = 2,634.50; payroll tax 2,754; net
//    (36,000 - 2,634.50 - 2,754) / 12 = 2,550.96 a month;
//  combined 6,134.36 reads the 6,100 row: 800 for each of two children,
//    1,600; the other party's share 2,550.96 / 6,134.36 of it is 665.36:
//    $665 a month, paid by the other party (below 45% of the net, and the
//    net left is above the 1,329 reserve). The results show each monthly
//    line in whole dollars: the claimant 3,790 + 83 - 290 = 3,583, the
//    other party 3,000 - 220 - 230 = 2,550.
// The case starts at wages of 4,000. Typed "379o" (a letter o for the last
// zero) the wages are no amount: the box names itself when left and keeps
// the text, the close and the request are refused naming it, the case as it
// was; mended to "3790", the request gives $665.
class IncomeWindowMoneyTest : public ResultsFixture {};

TEST_F(IncomeWindowMoneyTest, AWageSlipIsNamedAndOnceMendedGivesTheTransferWorkedByHand) {
  EnterCase("4000", "3000");
  Form13& income = Forms::Get<Form13>();
  income.Show();
  income.activateWindow();
  QApplication::processEvents();
  auto* wages = qobject_cast<QLineEdit*>(income.Box("Earned").widget());
  // Pasted over the box as a user does, then the box left for the next one.
  auto pasteOver = [&](const char* text) {
    income.Box("Earned").SetFocus();
    QApplication::processEvents();
    wages->selectAll();
    wages->insert(QString::fromLatin1(text));
    income.Box("EarnedExempt").SetFocus();
    QApplication::processEvents();
  };
  const CaseState found = CaseState::Capture();
  // Named by the words the window shows beside the box and over its column.
  const QString named = QStringLiteral(
      "The \"Earned Wages, Salaries, and Tips Subject to FICA and Fed Tax (Box 1 of Form W-2, Etc)\" Box (Claimant) "
      "Of The Claimant's Income Holds \"379o\", Which Is No Number. Please ReEnter It.");
  // The slip itself is all that differs from the case as it was.
  const auto onlyTheSlip = [&] {
    return CaseState::Differences(found, CaseState::Capture()).join(QLatin1Char('\n')).toStdString();
  };
  messages.clear();
  pasteOver("379o");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Entry Error");
  EXPECT_EQ(messages[0].text, named);
  EXPECT_EQ(wages->text(), "379o");
  EXPECT_EQ(income.focusWidget(), wages);
  EXPECT_EQ(onlyTheSlip(), "Form13.ClaimEarned.Text");

  // The close names it and the window stays up.
  messages.clear();
  Forms::UnloadForm(&income);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, named);
  EXPECT_TRUE(income.isVisible());
  EXPECT_EQ(wages->text(), "379o");

  // So does the request (as for a case file that holds the slip).
  messages.clear();
  Request();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, named);
  EXPECT_FALSE(Forms::Loaded<Form5>() && Results().isVisible());
  EXPECT_EQ(onlyTheSlip(), "Form13.ClaimEarned.Text");

  // Mended, the wages are 3,790 a month.
  messages.clear();
  pasteOver("3790");
  EXPECT_TRUE(messages.empty());
  Forms::UnloadForm(&income);
  EXPECT_FALSE(income.isVisible());
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, 45480.0f);
  Request();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  EXPECT_EQ(C("ChildSupport").Text(), "$665");
  EXPECT_EQ(CSResults.ChildSupportAmount, 665.0f);
  EXPECT_EQ(LineOf("Picture5", " Adj Net/Month"), " Adj Net/Month|$3,583");
  EXPECT_EQ(LineOf("Picture6", " Adj Net/Month"), " Adj Net/Month|$2,550");
}

}  // namespace
