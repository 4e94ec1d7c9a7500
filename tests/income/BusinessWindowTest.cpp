// The business income windows: layout, totals and split, entry periods,
// activation and close, the entry boxes and the help command.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cfloat>
#include <cmath>

#include "WindowTest.h"
#include "income/BusinessHelp.h"
#include "shell/Helpers.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "platform/Convert.h"
#include "shell/Display.h"

namespace {

class BusinessWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ClaimBus = ClaimSpouseBus = OtherBus = OtherSpouseBus = BusinessColumn{};
    PartyIncome = PartyIncomeBlock{};
    BusinessTimeFactor = 0;
  }
  // A text typed into an amount box, as its key release stores it.
  static void Type(BusinessWindow& f, const char* box, int16_t index, const QString& text) {
    Control& c = f.C(box, index);
    c.SetText(text);
    int key = 'A';
    c.KeyUp(key, 0);
  }
  static QString Text(BusinessWindow& f, const char* box, int16_t index) { return f.C(box, index).Text(); }
};

TEST_F(BusinessWindowTest, CaptionsMenusAndTwinTexts) {
  Form26& c = Forms::Get<Form26>();
  Form27& o = Forms::Get<Form27>();
  EXPECT_EQ(c.Caption(), "Claimant's Business Income");
  EXPECT_EQ(o.Caption(), "Other Party's Business Income");
  EXPECT_EQ(c.C("LabelC1").Caption(),
            "Income and Wages from Business Entities in which Claimant Has Ownership (May Qualify for 20% Tax "
            "Deduction)");
  EXPECT_EQ(o.C("LabelC1").Caption(),
            "Income and Wages from Business Entities in which Other Party Has Ownership (May Qualify for 20% Tax "
            "Deduction)");
  EXPECT_EQ(c.C("Frame4").Caption(),
            "Sole Proprietorship, LLC, or Partnership Where Net Business Income Is Subject to SE Taxes Payable by "
            "the Individual");
  EXPECT_EQ(o.C("Frame4").Caption(),
            "Sole Proprietorship, LLC, or Partnership Where Net Income Is Treated as Earned Wages Subject to SE "
            "taxes Payable by the Individual");
  EXPECT_EQ(c.C("Frame5").Caption(), o.C("Frame5").Caption());
  EXPECT_EQ(c.C("Frame6").Caption(),
            "REIT Dividends, Cooperative Dividends, and Publicly Traded Partnership Income");
  EXPECT_TRUE(o.C("Label1").Caption().contains("athletics, accounting, financial"));
  EXPECT_EQ(c.C("Label20").Caption(), "Claimant");
  EXPECT_EQ(o.C("Label20").Caption(), "Other Party");
  for (const char* frame : {"Frame2", "Frame3", "Frame7"}) EXPECT_EQ(c.C(frame).Caption(), "New Spouse");
  EXPECT_EQ(c.C("Label26").Caption(), "Business Income");
  EXPECT_EQ(c.C("Label27").Caption(), "Distributions ");
  EXPECT_EQ(c.C("ATrade", 1).Caption(), "Service Trade");

  EXPECT_EQ(c.C("Time").Caption(), "Entry Time Period");
  EXPECT_EQ(c.C("ExitOut").Caption(), QString(11, ' ') + "Exit");
  EXPECT_EQ(c.C("HelpBus").Caption(), QString(11, ' ') + "Help With Business Deduction");
  EXPECT_EQ(o.C("ExitOut").Caption(), QString(5, ' ') + "Exit");
  EXPECT_EQ(o.C("Bus").Caption(), QString(5, ' ') + "Help With Business Deduction");
  EXPECT_FALSE(c.Exists("Bus"));
  EXPECT_TRUE(c.C("Yearly").Checked());
  EXPECT_EQ(c.C("PTimeLabel").Caption(), "YEARLY");

  // 17 amount boxes, 2 locked totals and 4 check boxes per column; every
  // control lies inside its container.
  for (int16_t i = 0; i <= 1; ++i) {
    for (const BusinessBoxSpec& box : kBusinessBoxes) EXPECT_FALSE(c.C(box.name, i).Locked()) << box.name;
    EXPECT_TRUE(c.C("TotalWages", i).Locked());
    EXPECT_TRUE(c.C("TotalPass", i).Locked());
    for (const char* t : {"ATrade", "BTrade", "CTrade", "DTrade"}) EXPECT_EQ(c.C(t, i).Value(), 0);
  }
  for (const auto& ctl : c.Controls()) {
    QWidget* w = ctl->widget();
    if (!w || !w->parentWidget() || w->parentWidget() == c.client()) continue;
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
        << ctl->Name().toStdString() << "(" << ctl->Index() << ")";
  }
}

TEST_F(BusinessWindowTest, AddBusinessVarsRewritesBoxesFromItemsAndTotalsBothColumns) {
  Form26& f = Forms::Get<Form26>();
  Type(f, "AWages", 0, "1,200");
  // Pasted text that no key release stored: the item wins.
  ClaimBus.BWages = 250;
  f.C("BWages", 0).SetText("300");
  Type(f, "CWages", 0, "500");  // W-2 wages: never below zero
  Type(f, "CPass", 0, "$ 1,000");
  Type(f, "REIT", 0, "100");
  Type(f, "ANot", 0, "$");
  ClaimBus.DW2 = 77;
  f.C("DW2", 0).SetText("abc");
  Type(f, "AW2", 0, "5000");  // no total
  Type(f, "AWages", 1, "2000");
  Type(f, "CWages", 1, "400");
  Type(f, "CPass", 1, "50");

  // A slip holds the whole re-total: the box keeps it for mending, no box is
  // reconciled and nothing is totalled (the written behaviour emptied it and
  // counted it as 0).
  f.AddBusinessVars(0);
  EXPECT_EQ(Text(f, "DW2", 0), "abc");
  EXPECT_EQ(ClaimBus.DW2, 77);
  EXPECT_EQ(Text(f, "AWages", 0), "1,200");
  EXPECT_EQ(ClaimBus.TotalWages, 0);
  EXPECT_EQ(PartyIncome.ClaimSelfIncome, 0);
  EXPECT_EQ(Text(f, "TotalWages", 0), "");
  // Mended (emptied), the column is reconciled and totalled.
  f.C("DW2", 0).SetText("");
  f.AddBusinessVars(0);
  EXPECT_EQ(Text(f, "AWages", 0), "$ 1,200.00");
  EXPECT_EQ(Text(f, "BWages", 0), "$ 250.00");
  EXPECT_EQ(Text(f, "CWages", 0), "$ 500.00");
  EXPECT_EQ(Text(f, "ANot", 0), "");
  EXPECT_EQ(Text(f, "DW2", 0), "");
  EXPECT_EQ(ClaimBus.DW2, 0);
  EXPECT_EQ(Text(f, "AW2", 0), "$ 5,000.00");
  EXPECT_EQ(Text(f, "AWages", 1), "2000");  // the other column's boxes are left as typed

  EXPECT_FLOAT_EQ(ClaimBus.TotalWages, 1950);
  EXPECT_FLOAT_EQ(ClaimBus.TotalPass, 1100);
  EXPECT_FLOAT_EQ(ClaimBus.TotalIncome, 3050);
  EXPECT_FLOAT_EQ(ClaimBus.TotalSCorpWages, 500);
  EXPECT_FLOAT_EQ(ClaimSpouseBus.TotalWages, 2400);
  EXPECT_FLOAT_EQ(ClaimSpouseBus.TotalIncome, 2450);
  EXPECT_EQ(Text(f, "TotalWages", 0), "$ 1,950.00");
  EXPECT_EQ(Text(f, "TotalPass", 0), "$ 1,100.00");
  EXPECT_EQ(Text(f, "TotalWages", 1), "$ 2,400.00");
  EXPECT_EQ(Text(f, "TotalPass", 1), "$ 50.00");
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSelfIncome, 3050);
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSpouseSelfIncome, 2450);
  EXPECT_EQ(PartyIncome.OtherSelfIncome, 0);

  // A loss larger than the income is handed over negative.
  Type(f, "BNot", 0, "-10000");
  f.AddBusinessVars(0);
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSelfIncome, -6950);
}

TEST_F(BusinessWindowTest, EveryBoxEmptyGivesZeroTotals) {
  Form27& f = Forms::Get<Form27>();
  OtherBus.AWages = 99;  // stale item behind an empty box
  f.AddBusinessVars(0);
  f.AddBusinessVars(1);
  EXPECT_EQ(OtherBus.AWages, 0);
  EXPECT_EQ(OtherBus.TotalIncome, 0);
  EXPECT_EQ(PartyIncome.OtherSelfIncome, 0);
  EXPECT_EQ(Text(f, "TotalWages", 0), Format(0.0f, "$ ###,###.#0"));
  EXPECT_EQ(Text(f, "TotalPass", 1), Format(0.0f, "$ ###,###.#0"));
}

TEST_F(BusinessWindowTest, AssignBusinessVarsReadsOneColumnOnly) {
  Form26& f = Forms::Get<Form26>();
  ClaimBus.AWages = 10;
  ClaimSpouseBus.BWages = 20;
  f.C("AWages", 0).SetText("$ 1,000.00");
  f.C("AWages", 1).SetText("$ 2,000.00");
  f.C("BWages", 1).SetText("two");
  f.C("DCap", 1).SetText("300000");
  f.AssignBusinessVars(1);
  EXPECT_EQ(ClaimBus.AWages, 10);
  EXPECT_EQ(ClaimSpouseBus.AWages, 2000);
  EXPECT_EQ(ClaimSpouseBus.BWages, 20);  // not a number: left alone
  EXPECT_EQ(ClaimSpouseBus.DCap, 300000);
  EXPECT_EQ(f.C("BWages", 1).Text(), "two");  // no box written
}

TEST_F(BusinessWindowTest, AssignNewVarsSplitsEachPersonsBusinessIncome) {
  Form26& f = Forms::Get<Form26>();
  Type(f, "AWages", 0, "1000");
  Type(f, "CWages", 0, "300");
  Type(f, "CPass", 0, "200");
  Type(f, "REIT", 0, "50");
  Type(f, "CPass", 1, "700");
  Type(f, "DWages", 1, "500");
  f.AddBusinessVars(0);
  PartyIncome.ClaimEarnedIncome = 4000;
  PartyIncome.ClaimSTIncome = 25;
  PartyIncome.ClaimSpouseEarnedIncome = 100;
  f.AssignNewVars();
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSEIncome, 1000);  // 1550 - (250 + 300)
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSTPassIncome, 275);
  EXPECT_FLOAT_EQ(PartyIncome.ClaimWageIncome, 4300);
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSpouseSEIncome, 0);  // 1200 - (700 + 500)
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSpouseSTPassIncome, 700);
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSpouseWageIncome, 600);
  f.AssignNewVars();
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSEIncome, 1000);

  // Pass-through and S-corporation wages above the business income: negative.
  Form27& o = Forms::Get<Form27>();
  Type(o, "CWages", 0, "800");
  Type(o, "DPass", 0, "900");
  Type(o, "BNot", 0, "-1000");
  o.AddBusinessVars(0);
  o.AssignNewVars();
  EXPECT_FLOAT_EQ(PartyIncome.OtherSEIncome, -1000);
  EXPECT_FLOAT_EQ(PartyIncome.OtherWageIncome, 800);
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSEIncome, 1000);  // the claimant's split untouched
}

// The quotient of the periods in double precision (a 4-byte factor turned
// $ 87,654.33 a month into $ 87,654.34 on the way to Yearly and back).
TEST_F(BusinessWindowTest, PeriodFactorsAreTheQuotientsOfThePeriods) {
  using P = BusinessPeriod;
  struct Case { P from, to; double factor; };
  const Case cases[] = {
      {P::Yearly, P::Yearly, 1},           {P::Yearly, P::Monthly, 1.0 / 12},
      {P::Yearly, P::SemiWeekly, 14.0 / 365}, {P::Yearly, P::Weekly, 7.0 / 365},
      {P::Monthly, P::Yearly, 12},         {P::Monthly, P::SemiWeekly, 168.0 / 365},
      {P::Monthly, P::Weekly, 84.0 / 365}, {P::SemiWeekly, P::Yearly, 365.0 / 14},
      {P::SemiWeekly, P::Monthly, 365.0 / 168}, {P::SemiWeekly, P::Weekly, 0.5},
      {P::Weekly, P::Yearly, 365.0 / 7},   {P::Weekly, P::Monthly, 365.0 / 84},
      {P::Weekly, P::SemiWeekly, 2},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(BusinessPeriodFactor(c.from, c.to), c.factor) << int(c.from) << "->" << int(c.to);
}

TEST_F(BusinessWindowTest, PeriodChangesConvertItemsToTheCent) {
  Form26& f = Forms::Get<Form26>();
  Type(f, "AWages", 0, "50000");
  Type(f, "BWages", 1, "1000");
  f.Monthly_Click();
  EXPECT_DOUBLE_EQ(ClaimBus.AWages, 50000.0 / 12);
  EXPECT_EQ(Text(f, "AWages", 0), "$ 4,166.67");
  EXPECT_TRUE(f.C("Monthly").Checked());
  EXPECT_FALSE(f.C("Yearly").Checked());
  EXPECT_EQ(f.C("PTimeLabel").Caption(), "MONTHLY");
  // The boxless totals still hold the old period's figures.
  EXPECT_FLOAT_EQ(ClaimBus.TotalIncome, 50000);
  // Made yearly, an item is the cents its box shows: 4,166.667 a month is
  // 50,000.00 a year again, not the 50,000.004 of the bare product.
  f.Yearly_Click();
  EXPECT_EQ(ClaimBus.AWages, 50000);
  EXPECT_EQ(ClaimSpouseBus.BWages, 1000);
  f.Monthly_Click();
  f.Yearly_Click();
  EXPECT_EQ(ClaimBus.AWages, 50000);

  f.Weekly_Click();
  EXPECT_EQ(f.C("PTimeLabel").Caption(), "WEEKLY");
  f.SemiWeekly_Click();
  EXPECT_EQ(BusinessTimeFactor, 2);
  f.Weekly_Click();
  EXPECT_EQ(BusinessTimeFactor, 0.5);
  f.Yearly_Click();
  EXPECT_EQ(ClaimSpouseBus.BWages, 1000);

  // The checked period again: factor 1, and typed text is rewritten.
  f.C("AWages", 0).SetText("12");
  f.Yearly_Click();
  EXPECT_EQ(BusinessTimeFactor, 1);
  EXPECT_EQ(Text(f, "AWages", 0), "$ 50,000.00");
  EXPECT_TRUE(f.C("Yearly").Checked());
}

// Large figures typed in every amount box of both business windows, both
// columns, each left by Tab, show what was typed to the cent; the totals are
// the sums of their boxes; a period round trip with nothing typed changes no
// box; the close hands the income window the year to the cent. By hand, a
// month: wages 100,000.37 + 250,000.99 + 1,234,567.89 + 9,999,998.99 +
// 1,048,576.05 + 7,654,321.09 = 20,287,465.38; pass-through 87,654.33 +
// 131,072.01 + 449,223.25 = 667,949.59; the business income 20,955,414.97,
// 251,464,979.64 a year. (A business box takes up to 9,999,999.)
TEST_F(BusinessWindowTest, LargeFiguresKeepTheirCentsInEveryBoxTotalAndPeriodRoundTrip) {
  const std::pair<const char*, const char*> typed[] = {
      {"AWages", "100000.37"},  {"BWages", "250000.99"},  {"CWages", "1234567.89"}, {"DWages", "9999998.99"},
      {"CPass", "87654.33"},    {"DPass", "131072.01"},   {"REIT", "449223.25"},    {"AW2", "2000000.01"},
      {"BW2", "3333333.33"},    {"CW2", "4444444.44"},    {"DW2", "5555555.55"},    {"ACap", "6666666.66"},
      {"BCap", "7777777.77"},   {"CCap", "8888888.88"},   {"DCap", "9999998.98"},   {"ANot", "1048576.05"},
      {"BNot", "7654321.09"}};
  ASSERT_EQ(std::size(typed), kBusinessBoxes.size());
  // The typed figure with its thousands grouped: "1234567.89" shows "$ 1,234,567.89".
  auto shown = [](const char* t) {
    QString s = QString::fromLatin1(t);
    for (qsizetype at = s.indexOf(QLatin1Char('.')) - 3; at > 0; at -= 3) s.insert(at, QLatin1Char(','));
    return QStringLiteral("$ ") + s;
  };
  for (const bool claimant : {true, false}) {
    SCOPED_TRACE(claimant ? "the claimant's window" : "the other party's window");
    BusinessWindow& f = claimant ? static_cast<BusinessWindow&>(Forms::Get<Form26>())
                                 : static_cast<BusinessWindow&>(Forms::Get<Form27>());
    f.Show();
    f.Form_Activate();
    ASSERT_TRUE(f.C("Monthly").Checked());
    QApplication::setActiveWindow(&f);
    for (const int16_t column : {0, 1}) {
      for (const auto& [box, text] : typed) {
        QWidget* w = f.C(box, column).widget();
        w->setFocus();
        f.C(box, column).SetText(QString());
        QTest::keyClicks(w, QString::fromLatin1(text));
        QTest::keyClick(w, Qt::Key_Tab);
        QApplication::processEvents();
      }
      EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
      for (const auto& [box, text] : typed) EXPECT_EQ(Text(f, box, column), shown(text)) << box << " " << column;
      EXPECT_EQ(Text(f, "TotalWages", column), "$ 20,287,465.38") << column;
      EXPECT_EQ(Text(f, "TotalPass", column), "$ 667,949.59") << column;
    }
    f.Weekly_Click();
    f.SemiWeekly_Click();
    f.Yearly_Click();
    f.Monthly_Click();
    for (const int16_t column : {0, 1}) {
      for (const auto& [box, text] : typed) EXPECT_EQ(Text(f, box, column), shown(text)) << box << " " << column;
      EXPECT_EQ(Text(f, "TotalWages", column), "$ 20,287,465.38") << column;
      EXPECT_EQ(Text(f, "TotalPass", column), "$ 667,949.59") << column;
    }
    int cancel = 0;
    f.Form_Unload(cancel);
    EXPECT_NEAR(claimant ? PartyIncome.ClaimSelfIncome : PartyIncome.OtherSelfIncome, 251464979.64, 0.001);
    EXPECT_NEAR(claimant ? PartyIncome.ClaimSpouseSelfIncome : PartyIncome.OtherSpouseSelfIncome, 251464979.64,
                0.001);
  }
}

TEST_F(BusinessWindowTest, DepreciableAssetsAreABalanceNotScaledByThePeriod) {
  Form26& f = Forms::Get<Form26>();
  f.Monthly_Click();
  Type(f, "ACap", 0, "120,000");
  Type(f, "DCap", 1, "30,000");
  Type(f, "AW2", 0, "1,000");
  Type(f, "AWages", 0, "10,000");
  f.Yearly_Click();
  EXPECT_EQ(ClaimBus.ACap, 120000);
  EXPECT_EQ(ClaimSpouseBus.DCap, 30000);
  EXPECT_EQ(Text(f, "ACap", 0), "$ 120,000.00");
  EXPECT_EQ(ClaimBus.AW2, 12000);  // wages are paid per period
  EXPECT_EQ(ClaimBus.AWages, 120000);
  // Opening (monthly) and closing (yearly) keep the balance as typed.
  f.Show();
  f.Form_Activate();
  EXPECT_EQ(ClaimBus.ACap, 120000);
  int cancel = 0;
  f.Form_Unload(cancel);
  EXPECT_EQ(ClaimBus.ACap, 120000);
}

TEST_F(BusinessWindowTest, PeriodChangeLeavesTheOtherWindowAndHiddenSpouseColumn) {
  Form26& c = Forms::Get<Form26>();
  Form27& o = Forms::Get<Form27>();
  Type(o, "AWages", 0, "1200");
  c.C("Frame2").SetVisible(false);
  Type(c, "AWages", 1, "2400");
  c.Monthly_Click();
  EXPECT_EQ(ClaimSpouseBus.AWages, 200);
  EXPECT_EQ(c.C("AWages", 1).Text(), "$ 200.00");
  EXPECT_EQ(OtherBus.AWages, 1200);
  EXPECT_TRUE(o.C("Yearly").Checked());
}

TEST_F(BusinessWindowTest, ActivationShowsMonthlyAndCloseHandsBackYearly) {
  Form26& f = Forms::Get<Form26>();
  Type(f, "AWages", 0, "24000");
  Type(f, "CPass", 1, "1200");
  f.Weekly_Click();
  f.Show();
  f.Form_Activate();
  EXPECT_TRUE(f.C("Monthly").Checked());
  EXPECT_EQ(f.C("PTimeLabel").Caption(), "MONTHLY");
  EXPECT_NEAR(ClaimBus.AWages, 2000, 0.01);
  EXPECT_EQ(Text(f, "TotalWages", 0), "$ 2,000.00");

  // Typed while shown, closed without leaving the box: still taken.
  Type(f, "BWages", 0, "1000");
  int cancel = 0;
  f.Form_Unload(cancel);
  EXPECT_EQ(cancel, 1);
  EXPECT_TRUE(Forms::Loaded<Form26>());
  EXPECT_TRUE(f.C("Yearly").Checked());
  EXPECT_FLOAT_EQ(ClaimBus.BWages, 12000);
  EXPECT_NEAR(PartyIncome.ClaimSelfIncome, 36000, 0.01);
  EXPECT_NEAR(PartyIncome.ClaimSpouseSelfIncome, 1200, 0.01);
  EXPECT_FALSE(f.isVisible());
  // An activation that arrives once the window is hidden leaves it yearly.
  f.Form_Activate();
  EXPECT_TRUE(f.C("Yearly").Checked());
  EXPECT_FLOAT_EQ(ClaimBus.BWages, 12000);
  Form13& income = Forms::Get<Form13>();
  if (Control* yearly = income.Find("Yearly")) {
    EXPECT_TRUE(yearly->Checked());
  }
  if (Control* self = income.Find("ClaimSelf")) {
    EXPECT_EQ(self->Text(), "$36,000.00");
  }
  if (Control* self1 = income.Find("ClaimSelf1")) {
    EXPECT_EQ(self1->Text(), "$1,200.00");
  }
}

TEST_F(BusinessWindowTest, ClosingEmptyHandsOverZeroAsANumber) {
  Form27& f = Forms::Get<Form27>();
  f.ExitOut_Click();
  EXPECT_TRUE(Forms::Loaded<Form27>());
  EXPECT_EQ(PartyIncome.OtherSelfIncome, 0);
  Form14& income = Forms::Get<Form14>();
  if (Control* self = income.Find("PayerSelf")) {
    EXPECT_EQ(self->Text(), "$0.00");
  }
}

TEST_F(BusinessWindowTest, ShownModallyComesUpMonthlyAndClosesHidden) {
  Form26& f = Forms::Get<Form26>();
  Type(f, "AWages", 0, "12000");
  bool sawMonthly = false;
  QTimer::singleShot(0, [&] {
    if (!QTest::qWaitForWindowActive(&f, 2000)) f.Form_Activate();
    sawMonthly = f.C("Monthly").Checked() && ClaimBus.AWages == 1000;
    f.close();
  });
  f.Show(true);
  EXPECT_TRUE(sawMonthly);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(Forms::Loaded<Form26>());
  EXPECT_TRUE(f.C("Yearly").Checked());
  EXPECT_FLOAT_EQ(ClaimBus.AWages, 12000);
}

TEST_F(BusinessWindowTest, PastedAndDroppedAmountsReachTheirItems) {
  Form26& f = Forms::Get<Form26>();
  Type(f, "AWages", 0, "$ 100.00");
  auto* box = qobject_cast<QLineEdit*>(f.C("AWages", 0).widget());
  ASSERT_NE(box, nullptr);
  // Pasted with the mouse's context menu: no key is released.
  QApplication::clipboard()->setText(QStringLiteral("$2,500"));
  box->selectAll();
  box->paste();
  EXPECT_FLOAT_EQ(ClaimBus.AWages, 2500);
  f.AddBusinessVars(0);
  EXPECT_EQ(Text(f, "AWages", 0), "$ 2,500.00");
  EXPECT_FLOAT_EQ(ClaimBus.TotalWages, 2500);
  // Dropped text over the amount.
  box->selectAll();
  box->insert(QStringLiteral("75"));
  f.AddBusinessVars(0);
  EXPECT_FLOAT_EQ(ClaimBus.AWages, 75);
  // Text written by other code is not an edit: the item wins.
  f.C("AWages", 0).SetText(QStringLiteral("900"));
  f.AddBusinessVars(0);
  EXPECT_FLOAT_EQ(ClaimBus.AWages, 75);
}

TEST_F(BusinessWindowTest, TheCaretStandsAfterTheCurrencySignAlsoWhenTabbedInto) {
  Form26& f = Forms::Get<Form26>();
  f.Show();
  QApplication::setActiveWindow(&f);
  f.C("AWages", 0).widget()->setFocus();
  QTest::keyClick(f.C("AWages", 0).widget(), Qt::Key_Tab);
  QApplication::processEvents();
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->text().startsWith('$')) << box->text().toStdString();
  EXPECT_EQ(box->cursorPosition(), 1);
  // The empty amount's rest is selected: a business loss typed with its
  // cents and sign is the amount meant, never "$-1,234.56 .00".
  ASSERT_EQ(box->text(), QStringLiteral("$ .00"));
  EXPECT_EQ(box->selectedText(), QStringLiteral(" .00"));
  QTest::keyClicks(box, QStringLiteral("-1,234.56"));
  EXPECT_EQ(box->text(), QStringLiteral("$-1,234.56"));
  Control* c = nullptr;
  for (const auto& cp : f.Controls())
    if (cp->widget() == box) c = cp.get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(ReadNumberBox(*c).value, std::optional<double>(-1234.56));
  messages.clear();
  QTest::keyClick(box, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
}

// Fault mended: each "Service Trade" check box is drawn under its business's
// row, but Tab after Business A's assets stopped on Business B's, whose
// figure typed there went in nowhere without a word while the figures typed
// after it each landed a box further on (and Space there marked Business B).
// Both windows, by Tab alone from the box they open on, in the monthly
// figures they open with: after Business A's boxes comes Business A's check
// box, a figure typed there is named with the box and the figure, the focus
// stays there and the check box stays clear; Space marks Business A, and
// Shift+Tab from Business B's first box comes back to it; the figures typed
// once the user goes on land where typed.
TEST_F(BusinessWindowTest, AFigureTypedOnAServiceTradeCheckBoxByTabIsNamedAndNothingShifts) {
  struct Row {
    BusinessWindow* window;
    const char* called;
    BusinessColumn* column;
    Form* incomeWindow;
    const char* incomeWindowBox;
  };
  const Row rows[] = {
      {&Forms::Get<Form26>(), "The Claimant's Business Income", &ClaimBus, &Forms::Get<Form13>(), "ClaimSelf"},
      {&Forms::Get<Form27>(), "The Other Party's Business Income", &OtherBus, &Forms::Get<Form14>(), "PayerSelf"},
  };
  for (const Row& r : rows) {
    BusinessWindow& f = *r.window;
    SCOPED_TRACE(r.called);
    f.Show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    ASSERT_EQ(f.focusWidget(), f.C("AWages", 0).widget());
    messages.clear();
    // Business A's net income, none not qualified, its W-2 wages and its
    // assets; then the loss of Business B, typed where the Tab stopped.
    const auto type = [&](const QString& keys) {
      for (const QString& figure : keys.split(QLatin1Char('|'))) {
        QTest::keyClicks(f.focusWidget(), figure);
        QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
      }
    };
    type(QStringLiteral("4000||1500|12000|-2590.30"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.toStdString(),
              std::string("The \"Service Trade\" Check Box (Business A) Of ") + r.called +
                  " Takes No Figure, So \"-2590.30\" Was Not Entered.");
    EXPECT_EQ(f.focusWidget(), f.C("ATrade", 0).widget());
    EXPECT_EQ(f.C("ATrade", 0).Value(), 0);
    EXPECT_EQ(f.C("BTrade", 0).Value(), 0);
    // Space there marks Business A as a service trade.
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    QTest::keyClick(f.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(f.C("ATrade", 0).Value(), 1);
    EXPECT_EQ(f.C("BTrade", 0).Value(), 0);
    // On from the check box: the loss, none not qualified, the W-2 wages;
    // and back by Shift+Tab from Business B's first box to Business A's
    // check box.
    QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(f.focusWidget(), f.C("BWages", 0).widget());
    type(QStringLiteral("-2590.30||6800"));
    EXPECT_EQ(messages.size(), 1u);
    f.C("BWages", 0).SetFocus();
    QTest::keyClick(f.focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(f.focusWidget(), f.C("ATrade", 0).widget());
    EXPECT_EQ(Text(f, "AWages", 0), "$ 4,000.00");
    EXPECT_EQ(Text(f, "ANot", 0), "$ .00");
    EXPECT_EQ(Text(f, "AW2", 0), "$ 1,500.00");
    EXPECT_EQ(Text(f, "ACap", 0), "$ 12,000.00");
    EXPECT_EQ(Text(f, "BWages", 0), "-$ 2,590.30");
    EXPECT_EQ(Text(f, "BW2", 0), "$ 6,800.00");
    EXPECT_EQ(Text(f, "TotalWages", 0), "$ 1,409.70");
    // Closed, the window hands its yearly income to the income window:
    // (4,000 - 2,590.30) x 12.
    f.ExitOut_Click();
    EXPECT_FLOAT_EQ(r.column->BWages, -31083.6f);
    EXPECT_FLOAT_EQ(r.column->BW2, 81600);
    EXPECT_EQ(r.incomeWindow->C(QLatin1String(r.incomeWindowBox)).Text(), "$16,916.40");
  }
}

TEST_F(BusinessWindowTest, EnterStoresMovesOnAndLeavingRewritesTheBox) {
  Form26& f = Forms::Get<Form26>();
  f.Show();
  QApplication::setActiveWindow(&f);
  QWidget* a = f.C("AWages", 0).widget();
  a->setFocus();
  QTest::keyClicks(a, "1,200");
  EXPECT_FLOAT_EQ(ClaimBus.AWages, 1200);
  QTest::keyClick(a, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.C("BWages", 0).widget());
  EXPECT_EQ(Text(f, "AWages", 0), "$ 1,200.00");
  EXPECT_FLOAT_EQ(ClaimBus.TotalWages, 1200);

  // Enter cycles within its group; REIT leads back to A.
  QWidget* reit = f.C("REIT", 1).widget();
  reit->setFocus();
  QTest::keyClick(reit, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.C("AWages", 1).widget());
  QWidget* dcap = f.C("DCap", 0).widget();
  dcap->setFocus();
  QTest::keyClick(dcap, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.C("ACap", 0).widget());

  // Clearing a box and leaving it zeroes its item.
  QWidget* b = f.C("BWages", 0).widget();
  b->setFocus();
  QTest::keyClicks(b, "5");
  f.C("BWages", 0).SetText("");
  a->setFocus();
  EXPECT_EQ(ClaimBus.BWages, 0);
  EXPECT_EQ(Text(f, "BWages", 0), "");
  f.Hide();
}

TEST_F(BusinessWindowTest, AbsurdEntriesNeverCrashOrBecomeInfinite) {
  Form26& f = Forms::Get<Form26>();
  f.Weekly_Click();
  // Exponent forms, a euro sign, a NUL: no amounts. Each box keeps its text
  // through the conversion and the re-total, and nothing is taken from it.
  const QString slips[] = {"1E38", "3E38", "1E300", QString::fromUtf8("12\xE2\x82\xAC"), QString(QChar(0)) + "5"};
  const char* boxes[] = {"AWages", "BWages", "CPass", "DPass", "REIT"};
  for (int i = 0; i < 5; ++i) Type(f, boxes[i], 0, slips[i]);
  f.Yearly_Click();
  f.AddBusinessVars(0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(f, boxes[i], 0), slips[i]) << boxes[i];
  for (float v : {ClaimBus.AWages, ClaimBus.BWages, ClaimBus.CPass, ClaimBus.DPass, ClaimBus.REIT})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(PartyIncome.ClaimSelfIncome, 0);

  // The largest weekly amounts a box takes, made yearly, stay numbers.
  f.Weekly_Click();
  for (const char* box : boxes) Type(f, box, 0, "9,999,999");
  f.Yearly_Click();
  f.AddBusinessVars(0);
  for (float v : {ClaimBus.AWages, ClaimBus.BWages, ClaimBus.CPass, ClaimBus.TotalWages, ClaimBus.TotalPass,
                  ClaimBus.TotalIncome, PartyIncome.ClaimSelfIncome})
    EXPECT_TRUE(std::isfinite(v));
  // 9,999,999 a week is 521,428,519 a year: past what a user types, a figure
  // the window still reads and totals (wages A and B; C, D and REIT pass).
  const double yearly = 9999999.0 * 365 / 7;
  EXPECT_FLOAT_EQ(ClaimBus.AWages, static_cast<float>(yearly));
  EXPECT_FLOAT_EQ(ClaimBus.TotalWages, static_cast<float>(2 * yearly));
  EXPECT_FLOAT_EQ(ClaimBus.TotalPass, static_cast<float>(3 * yearly));
  EXPECT_FLOAT_EQ(PartyIncome.ClaimSelfIncome, static_cast<float>(5 * yearly));
  EXPECT_EQ(Text(f, "AWages", 0), Format(ClaimBus.AWages, "$ ###,###.#0"));
  f.AssignNewVars();
  f.GetBusinessDeduction(1e9f);
  EXPECT_TRUE(std::isfinite(PartyIncome.ClaimQBIDeduction));

  // Losses as large: the loss that is handed on stays a number too.
  Type(f, "AWages", 0, "-9,999,999");
  Type(f, "BWages", 0, "-9,999,999");
  Type(f, "CPass", 0, "1000");
  f.AddBusinessVars(0);
  f.AssignNewVars();
  f.GetBusinessDeduction(50000);
  EXPECT_TRUE(std::isfinite(PartyIncome.ClaimQBIDeduction));
  EXPECT_TRUE(std::isfinite(PartyIncome.ClaimQBILoss));
}

TEST_F(BusinessWindowTest, HelpShowsTheWholeTextAtTenPointsScaled) {
  Form27& f = Forms::Get<Form27>();
  bool shown = false;
  double size = 0;
  QString text;
  QTimer::singleShot(0, [&] {
    FormBus& help = Forms::Get<FormBus>();
    shown = help.isVisible();
    auto* edit = qobject_cast<QTextEdit*>(help.C("RichTextBox1").widget());
    QTextCursor c = edit->textCursor();
    c.setPosition(edit->toPlainText().size() / 2);
    size = c.charFormat().fontPointSize();
    text = edit->toPlainText();
    EXPECT_EQ(help.Caption(), "About The Business Deduction Dialog");
    EXPECT_EQ(help.C("RichTextBox1").SelStart(), 0);
    help.close();
  });
  f.Bus_Click();
  EXPECT_TRUE(shown);
  EXPECT_DOUBLE_EQ(size, 10 * ScaleMin);
  EXPECT_TRUE(text.startsWith("About The Data Fields In The Business Deduction Dialog:"));
}

// The user's period switch names a slip first and converts nothing (the
// written behaviour rewrote the box from its item, the slip gone); mended,
// the switch converts: 1,200 and 240 a year are 100 and 20 a month.
TEST_F(BusinessWindowTest, APeriodSwitchNamesASlipAndConvertsNothing) {
  Form26& f = Forms::Get<Form26>();
  Type(f, "AWages", 0, "1,200");
  Type(f, "BWages", 0, "24o");
  messages.clear();
  f.C("Monthly").RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Of The Claimant's Business Income Holds \"24o\", Which Is No Number"))
      << messages[0].text.toStdString();
  EXPECT_TRUE(f.C("Yearly").Checked());
  EXPECT_EQ(ClaimBus.AWages, 1200);
  EXPECT_EQ(ClaimBus.BWages, 0);
  EXPECT_EQ(Text(f, "BWages", 0), "24o");

  Type(f, "BWages", 0, "240");
  messages.clear();
  f.C("Monthly").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(f.C("Monthly").Checked());
  EXPECT_FLOAT_EQ(ClaimBus.AWages, 100);
  EXPECT_FLOAT_EQ(ClaimBus.BWages, 20);
  EXPECT_EQ(Text(f, "BWages", 0), "$ 20.00");
}

}  // namespace
