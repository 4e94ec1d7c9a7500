// Income windows: gross income totalling and the entry periods.
#include <QLineEdit>
#include <QtTest/QTest>
#include <string_view>
#include <vector>

#include "WindowTest.h"
#include "case/Form1.h"
#include "income/IncomeWindows.h"
#include "shell/Display.h"

namespace {

class IncomeWindowTotalsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    PartyIncome = PartyIncomeBlock{};
    PartyIncome.IncomeTimeFactor = 1.0;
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
  // Types into an empty box, key by key, as a user would.
  static void Type(IncomeWindow& f, const char* box, const QString& text) {
    Control& b = f.Box(box);
    b.SetText(QString());
    QTest::keyClicks(b.widget(), text);
  }
  static QString Text(IncomeWindow& f, const char* box) { return f.Box(box).Text(); }
  static QString ExpressGross(bool claimant) {
    Control* c = Forms::Get<Form1>().Find(claimant ? "ClaimGrossInc" : "PayGrossInc");
    return c ? c->Text() : QStringLiteral("<none>");
  }
};

TEST(IncomePeriodFactor, QuotientsOfThePeriodsOfEveryChange) {
  using P = IncomePeriod;
  struct Case { P from, to; double factor; };
  const Case cases[] = {
      {P::Hourly, P::Hourly, 1},          {P::Hourly, P::Weekly, 40},
      {P::Hourly, P::SemiWeekly, 80},     {P::Hourly, P::Monthly, 365.0 / 84 * 40},
      {P::Hourly, P::Yearly, 365.0 / 7 * 40}, {P::Weekly, P::Hourly, 1.0 / 40},
      {P::Weekly, P::SemiWeekly, 2},      {P::Weekly, P::Monthly, 365.0 / 84},
      {P::Weekly, P::Yearly, 365.0 / 7},  {P::SemiWeekly, P::Hourly, 1.0 / 80},
      {P::SemiWeekly, P::Weekly, 0.5},    {P::SemiWeekly, P::Monthly, 365.0 / 168},
      {P::SemiWeekly, P::Yearly, 365.0 / 14}, {P::Monthly, P::Hourly, 84.0 / 14600},
      {P::Monthly, P::Weekly, 84.0 / 365},  {P::Monthly, P::SemiWeekly, 168.0 / 365},
      {P::Monthly, P::Yearly, 12},        {P::Yearly, P::Hourly, 7.0 / 14600},
      {P::Yearly, P::Weekly, 7.0 / 365},  {P::Yearly, P::SemiWeekly, 14.0 / 365},
      {P::Yearly, P::Monthly, 1.0 / 12},  {P::Yearly, P::Yearly, 1},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(IncomePeriodFactor(c.from, c.to), c.factor) << int(c.from) << " -> " << int(c.to);
  EXPECT_NE(IncomePeriodFactor(P::Monthly, P::SemiWeekly), 0.5);  // two weeks are not half a month
}

TEST_F(IncomeWindowTotalsTest, ConversionsAndRoundTripsToTheCent) {
  struct Case {
    void (IncomeWindow::*first)();
    const char* typed;
    void (IncomeWindow::*second)();
    double item;
    const char* shown;
  };
  const Case cases[] = {
      // 50,000 a year is 4,166.667 a month (a month keeps the bare product).
      {&IncomeWindow::Yearly_Click, "50000", &IncomeWindow::Monthly_Click, 50000.0 / 12, "$ 4,166.67"},
      // Made yearly, an item is the cents its box shows: 15.00 an hour is
      // 31,285.714 a year, kept as 31,285.71; 94.47 a week is 4,925.9357,
      // kept as 4,925.94 (what the case file keeps of it).
      {&IncomeWindow::Hourly_Click, "15.00", &IncomeWindow::Yearly_Click, 31285.71, "$ 31,285.71"},
      {&IncomeWindow::Weekly_Click, "94.47", &IncomeWindow::Yearly_Click, 4925.94, "$ 4,925.94"},
      {&IncomeWindow::Hourly_Click, "15.00", &IncomeWindow::Monthly_Click, 15.0 * 40 * 365 / 84, "$ 2,607.14"},
      {&IncomeWindow::Monthly_Click, "1000", &IncomeWindow::SemiWeekly_Click, 1000.0 * 168 / 365, "$ 460.27"},
      {&IncomeWindow::Weekly_Click, "84", &IncomeWindow::Monthly_Click, 365, "$ 365.00"},
      // Large figures keep their cents: 100,000.37 a month is 1,200,004.44
      // a year; 9,999,999 an hour is 9,999,999 x 40 x 365 / 7 =
      // 20,857,140,771.43 a year (a 4-byte float showed $ 100,000.40 and
      // $ 20,857,140,000.00).
      {&IncomeWindow::Monthly_Click, "100000.37", &IncomeWindow::Yearly_Click, 1200004.44, "$ 1,200,004.44"},
      {&IncomeWindow::Hourly_Click, "9999999", &IncomeWindow::Yearly_Click, 20857140771.43,
       "$ 20,857,140,771.43"},
      {&IncomeWindow::Yearly_Click, "449223.25", &IncomeWindow::Monthly_Click, 449223.25 / 12, "$ 37,435.27"},
  };
  for (bool claimant : {true, false}) {
    for (const Case& c : cases) {
      PartyIncome = PartyIncomeBlock{};
      IncomeWindow& f = Window(claimant);
      (f.*c.first)();
      Type(f, "Earned", QString::fromLatin1(c.typed));
      (f.*c.second)();
      const double item = claimant ? PartyIncome.ClaimEarnedIncome : PartyIncome.OtherEarnedIncome;
      EXPECT_DOUBLE_EQ(item, c.item) << c.typed << (claimant ? " claimant" : " other");
      if (c.second == &IncomeWindow::Yearly_Click) {
        EXPECT_EQ(item, c.item) << c.typed << (claimant ? " claimant" : " other");
      }
      EXPECT_EQ(Text(f, "Earned"), QString::fromLatin1(c.shown)) << c.typed;
    }
  }
  IncomeWindow& f = Window(true);
  f.Yearly_Click();
  Type(f, "Earned", "50000");
  f.Monthly_Click();
  f.Yearly_Click();
  // Back to the 50,000.00 the box shows, not the 50,000.004 of the bare
  // product: opening the window and closing it changes no yearly figure.
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 50000);
  EXPECT_EQ(Text(f, "Earned"), "$ 50,000.00");
  Type(f, "Earned", "60000");
  f.Monthly_Click();
  f.Yearly_Click();
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 60000);
}

// Every amount box of both windows takes a large figure to the cent: typed
// and left by Tab it shows what was typed; the window's totals are the sums
// of their boxes as shown; every period round trip with nothing typed gives
// back every figure shown, and the case's yearly items, to the cent.
TEST_F(IncomeWindowTotalsTest, LargeFiguresKeepTheirCentsInEveryBoxTotalAndPeriodRoundTrip) {
  // The party's ten gross boxes, 2,059,890.28 in all (a 4-byte total read
  // $ 2,059,890.00): 100,000.37 + 250,000.99 + 1,234,567.89 + 87,654.33 +
  // 131,072.01 + 99,999.99 + 65,536.03 + 12,345.67 + 8,712.00 + 70,001.00.
  const char* const gross[] = {"Earned", "EarnedExempt", "Self", "ST", "LT", "PT", "Pension", "Free",
                               "PriorMaint", "SS"};
  const char* const typed[] = {"100000.37", "250000.99", "1234567.89", "87654.33", "131072.01",
                               "99999.99",  "65536.03",  "12345.67",   "8712.00",  "70001.00"};
  const char* const shown[] = {"$ 100,000.37", "$ 250,000.99", "$ 1,234,567.89", "$ 87,654.33",
                               "$ 131,072.01", "$ 99,999.99",  "$ 65,536.03",    "$ 12,345.67",
                               "$ 8,712.00",   "$ 70,001.00"};
  // Every other amount box that takes an entry (the spouse's column, the
  // deductions and credits), each 9,999,998.99 less its place in the list
  // (the largest amount a box takes is 9,999,999).
  const char* const others[] = {"Earned1", "EarnedExempt1", "ST1", "LT1", "PT1", "Pension1", "Free1",
                                "PriorMaint1", "SS1", "StIndus", "Dues", "PensionPay", "Retire",
                                "PriorMaintPaid", "PriorMaintPaid1", "PriorMaintPaid2", "PriorMaintPaid3",
                                "IRADeduct", "OtherDeduct", "OtherCredits"};
  for (const bool claimant : {true, false}) {
    SCOPED_TRACE(claimant ? "claimant" : "other party");
    PartyIncome = PartyIncomeBlock{};
    IncomeWindow& f = Window(claimant);
    f.Form_Activate();
    f.Monthly_Click();
    for (size_t i = 0; i < std::size(gross); ++i) {
      if (std::string_view(gross[i]) == "Self") {
        // Locked: the business window hands its total over, item and text.
        (claimant ? PartyIncome.ClaimSelfIncome : PartyIncome.OtherSelfIncome) = 1234567.89;
        f.Box("Self").SetText("$1,234,567.89");
      } else {
        Type(f, gross[i], QString::fromLatin1(typed[i]));
      }
      f.AmountBox_LostFocus(f.BoxName(gross[i]));  // left by Tab
      EXPECT_EQ(Text(f, gross[i]), QString::fromLatin1(shown[i])) << gross[i];
    }
    for (size_t i = 0; i < std::size(others); ++i)
      Type(f, others[i], QString::number(9999998.99 - static_cast<double>(i), 'f', 2));
    f.AddIncomeVars();
    f.AssignDeductVars();
    EXPECT_EQ(Text(f, "Total"), "$ 2,059,890.28");
    // The new spouse's nine (no business income): 9 x 9,999,998.99 -
    // (0 + ... + 8) = 89,999,990.91 - 36 = 89,999,954.91.
    EXPECT_EQ(Text(f, "Total1"), "$ 89,999,954.91");
    EXPECT_EQ(Text(f, "Dues"), "$ 9,999,988.99");
    EXPECT_EQ(Text(f, "OtherCredits"), "$ 9,999,979.99");
    // The gross a year: 12 x 2,059,890.28 = 24,718,683.36.
    EXPECT_EQ(claimant ? PartyIncome.ClaimGrossIncome : PartyIncome.OtherGrossIncome, 24718683.36);

    // Every box and total as shown, through every round trip by the menus
    // (a first switch shows the empty boxes as "$ .00").
    f.C("Monthly").RunClick();
    std::vector<QString> before;
    for (const auto& c : f.Controls())
      if (c->IsAmountBox()) before.push_back(c->Text());
    for (const char* period : {"Yearly", "Weekly", "SemiWeekly", "Hourly", "Monthly"}) {
      f.C(period).RunClick();
      f.C("Monthly").RunClick();
      std::vector<QString> after;
      for (const auto& c : f.Controls())
        if (c->IsAmountBox()) after.push_back(c->Text());
      EXPECT_EQ(after, before) << "Monthly -> " << period << " -> Monthly";
    }
    // Yearly, each item is twelve times the month to the cent: 87,654.33 a
    // month is 1,051,851.96 a year, and stays so through Monthly and back.
    // Compared as every computation reads them: totalled and gathered in
    // the yearly period.
    const auto prepared = [&f] {
      f.AddIncomeVars();
      f.AssignDeductVars();
      return PartyIncome;
    };
    f.C("Yearly").RunClick();
    const PartyIncomeBlock yearly = prepared();
    EXPECT_EQ(claimant ? yearly.ClaimSTIncome : yearly.OtherSTIncome, 1051851.96);
    EXPECT_EQ(Text(f, "ST"), "$ 1,051,851.96");
    EXPECT_EQ(Text(f, "Total"), "$ 24,718,683.36");
    for (const char* period : {"Monthly", "Weekly", "SemiWeekly", "Hourly"}) {
      f.C(period).RunClick();
      f.C("Yearly").RunClick();
      prepared();
      PartyIncomeBlock expected = yearly;
      // The last switch's factor, and the AGI estimate it scales, which no
      // box shows and every reader works out again first.
      expected.IncomeTimeFactor = PartyIncome.IncomeTimeFactor;
      expected.ClaimFedAGI = PartyIncome.ClaimFedAGI;
      expected.OtherFedAGI = PartyIncome.OtherFedAGI;
      EXPECT_TRUE(PartyIncome == expected) << "Yearly -> " << period << " -> Yearly";
    }
  }
}

// After a change of period each total is the sum of the boxes above it as
// they show, to the cent, though the items keep the fractions of a cent the
// change gives them. By hand: 115,432.23 and 2,549,718.27 a year are
// 9,619.3525 and 212,476.5225 a month, shown 9,619.35 and 212,476.52, which
// add to 222,095.87 (the items add to 222,095.875, shown 222,095.88); the
// spouse's 100.00 a year three times is 1.917808 a week each, shown 1.92,
// 5.76 in all (the items add to 5.753425, shown 5.75). Back in the yearly
// period every item is its typed figure again.
TEST_F(IncomeWindowTotalsTest, AfterAChangeOfPeriodEachTotalIsTheSumOfItsBoxesAsShown) {
  struct Case {
    const char* period;
    std::vector<std::pair<const char*, const char*>> typed;  // typed yearly
    std::vector<const char*> shown;
    const char* total;
    const char* totalBox;
    const char* yearlyTotal;
  };
  const Case cases[] = {
      {"Monthly", {{"Earned", "115432.23"}, {"Pension", "2549718.27"}}, {"$ 9,619.35", "$ 212,476.52"},
       "$ 222,095.87", "Total", "$ 2,665,150.50"},
      {"Weekly", {{"Earned1", "100"}, {"ST1", "100"}, {"SS1", "100"}}, {"$ 1.92", "$ 1.92", "$ 1.92"}, "$ 5.76",
       "Total1", "$ 300.00"},
  };
  for (const bool claimant : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(claimant ? "claimant " : "other party ") + c.period);
      PartyIncome = PartyIncomeBlock{};
      IncomeWindow& f = Window(claimant);
      f.Form_Activate();
      f.C("Yearly").RunClick();
      for (const auto& [box, text] : c.typed) {
        Type(f, box, QString::fromLatin1(text));
        f.AmountBox_LostFocus(f.BoxName(box));
      }
      f.C(c.period).RunClick();
      for (size_t i = 0; i < c.typed.size(); ++i) EXPECT_EQ(Text(f, c.typed[i].first), c.shown[i]);
      EXPECT_EQ(Text(f, c.totalBox), c.total);
      f.AddIncomeVars();  // a box left re-totals
      EXPECT_EQ(Text(f, c.totalBox), c.total);
      f.C("Yearly").RunClick();
      EXPECT_EQ(Text(f, c.totalBox), c.yearlyTotal);
    }
  }
}

TEST_F(IncomeWindowTotalsTest, APeriodChangeConvertsEveryPeriodicItemAndNothingYearly) {
  Form13& f = Forms::Get<Form13>();
  EXPECT_EQ(f.CheckedPeriod(), IncomePeriod::Monthly);
  EXPECT_EQ(f.C("TimeLabel").Caption(), "MONTHLY");
  Type(f, "Earned", "1000");
  Type(f, "ST1", "100");  // the new spouse's column, hidden or not
  Type(f, "Dues", "50");
  Type(f, "OtherSupport", "200");
  Type(f, "PriorMaintPaid3", "10");
  f.Box("SecFamCheck").SetValue(1);
  f.Box("IRADeduct").SetText("$ 1,200");
  f.Box("OtherCredits").SetText("300");
  f.Yearly_Click();
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 12000);
  EXPECT_EQ(PartyIncome.ClaimTotalIncome, 12000);
  EXPECT_EQ(PartyIncome.ClaimSpouseSTIncome, 1200);
  EXPECT_EQ(PartyIncome.ClaimSpouseTotalIncome, 1200);
  EXPECT_EQ(PartyIncome.ClaimDuesAmt, 600);
  EXPECT_EQ(PartyIncome.ClaimSecFamSupport, 2400);
  EXPECT_EQ(PartyIncome.ClaimSpouseMaintPaidNew, 120);
  // Taken in the monthly period against a yearly IRA deduction, then scaled
  // with the periodic items: (1,000 - 1,200) x 12.
  EXPECT_EQ(PartyIncome.ClaimFedAGI, -2400);
  EXPECT_EQ(PartyIncome.ClaimIRAAmt, 1200);    // always yearly
  EXPECT_EQ(PartyIncome.ClaimOtherCreditsAmt, 300);
  EXPECT_EQ(PartyIncome.IncomeTimeFactor, 12.0);
  EXPECT_TRUE(f.C("Yearly").Checked());
  EXPECT_FALSE(f.C("Monthly").Checked());
  EXPECT_EQ(f.C("TimeLabel").Caption(), "YEARLY");
  EXPECT_EQ(f.C("TimeLabel2").Caption(), "YEARLY");
  EXPECT_EQ(Text(f, "Dues"), "$ 600.00");
  EXPECT_EQ(Text(f, "ST1"), "$ 1,200.00");
  EXPECT_EQ(Text(f, "Total"), "$ 12,000.00");
  EXPECT_EQ(Text(f, "IRADeduct"), "$ 1,200");

  // The period already checked: factor 1, amounts kept, every box rewritten.
  f.Box("Dues").SetText("600");
  f.Yearly_Click();
  EXPECT_EQ(PartyIncome.IncomeTimeFactor, 1.0);
  EXPECT_EQ(PartyIncome.ClaimEarnedIncome, 12000);
  EXPECT_EQ(Text(f, "Dues"), "$ 600.00");
  EXPECT_EQ(Text(f, "Earned1"), "$ .00");  // empty boxes are rewritten too
}

TEST_F(IncomeWindowTotalsTest, ChoosingAPeriodFromTheMenuConvertsFromTheMarkedPeriod) {
  Form14& f = Forms::Get<Form14>();
  Type(f, "Earned", "1000");
  f.C("Yearly").action()->trigger();
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, 12000);
  EXPECT_TRUE(f.C("Yearly").Checked());
  f.C("Yearly").action()->trigger();  // choosing the marked period keeps the mark
  EXPECT_TRUE(f.C("Yearly").Checked());
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, 12000);
  f.C("Monthly").action()->trigger();  // back to the period marked at creation
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, 1000);
  EXPECT_TRUE(f.C("Monthly").Checked());
  EXPECT_FALSE(f.C("Yearly").Checked());
  f.C("Weekly").action()->trigger();
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, 1000 * IncomePeriodFactor(IncomePeriod::Monthly, IncomePeriod::Weekly));
  EXPECT_TRUE(f.C("Weekly").Checked());
  EXPECT_FALSE(f.C("Monthly").Checked());
  EXPECT_EQ(f.CheckedPeriod(), IncomePeriod::Weekly);
}

TEST_F(IncomeWindowTotalsTest, RetotallingReconcilesBoxesAndPublishesTheGrossIncome) {
  for (bool claimant : {true, false}) {
    PartyIncome = PartyIncomeBlock{};
    IncomeWindow& f = Window(claimant);
    f.Monthly_Click();
    Type(f, "Earned", "$3,000");
    Type(f, "SS", "500");
    Type(f, "LT", "-200");           // a capital loss lowers the total
    Type(f, "Earned1", "9999");      // the new spouse's income never enters the gross
    f.Box("ST").SetText("$");         // nothing but a currency sign
    f.Box("Free").SetText("   ");
    f.Box("PT").SetText("12abc");
    // A slip holds the whole re-total: the box keeps it for mending, no box is
    // reconciled and nothing is totalled or published from the window (the
    // written behaviour emptied it and counted it as 0).
    const QString published = ExpressGross(claimant);
    f.AddIncomeVars();
    EXPECT_EQ(Text(f, "PT"), "12abc");
    EXPECT_EQ(Text(f, "Earned"), "$3,000");
    EXPECT_EQ(claimant ? PartyIncome.ClaimTotalIncome : PartyIncome.OtherTotalIncome, 0);
    EXPECT_EQ(claimant ? PartyIncome.ClaimGrossIncome : PartyIncome.OtherGrossIncome, 0);
    EXPECT_EQ(ExpressGross(claimant), published);
    // Mended (emptied), the window totals.
    f.Box("PT").SetText("");
    f.AddIncomeVars();
    const float total = claimant ? PartyIncome.ClaimTotalIncome : PartyIncome.OtherTotalIncome;
    const float gross = claimant ? PartyIncome.ClaimGrossIncome : PartyIncome.OtherGrossIncome;
    EXPECT_EQ(total, 3300);
    EXPECT_EQ(gross, 39600);
    EXPECT_EQ(claimant ? PartyIncome.ClaimSpouseTotalIncome : PartyIncome.OtherSpouseTotalIncome, 9999);
    EXPECT_EQ(Text(f, "Earned"), "$ 3,000.00");
    EXPECT_EQ(Text(f, "LT"), "-$ 200.00");
    EXPECT_EQ(Text(f, "Total"), "$ 3,300.00");
    EXPECT_EQ(Text(f, "Total1"), "$ 9,999.00");
    for (const char* b : {"ST", "Free", "PT"}) EXPECT_EQ(Text(f, b), "") << b;  // emptied, not "$"
    EXPECT_EQ(ExpressGross(claimant), "$ 3,300");
    // The item wins over a text that no edit stored.
    f.Box("Earned").SetText("300");
    f.AddIncomeVars();
    EXPECT_EQ(Text(f, "Earned"), "$ 3,000.00");
    // A second run changes nothing.
    f.AddIncomeVars();
    EXPECT_EQ(total, claimant ? PartyIncome.ClaimTotalIncome : PartyIncome.OtherTotalIncome);
  }
}

TEST_F(IncomeWindowTotalsTest, GrossIncomeByTheCheckedPeriod) {
  struct Case {
    void (IncomeWindow::*period)();
    const char* total;
    const char* monthlyShown;
    float yearly;
  };
  const Case cases[] = {
      {&IncomeWindow::Hourly_Click, "21", "$ 3,650", 43800},
      {&IncomeWindow::SemiWeekly_Click, "168", "$ 365", 4380},
      {&IncomeWindow::Weekly_Click, "84", "$ 365", 4380},
      {&IncomeWindow::Monthly_Click, "1000", "$ 1,000", 12000},
      {&IncomeWindow::Yearly_Click, "1234.5", "$ 103", 1234.5f},
  };
  Form13& f = Forms::Get<Form13>();
  for (const Case& c : cases) {
    (f.*c.period)();
    Type(f, "Earned", QString::fromLatin1(c.total));
    f.AddIncomeVars();
    EXPECT_EQ(ExpressGross(true), QString::fromLatin1(c.monthlyShown)) << c.total;
    EXPECT_FLOAT_EQ(PartyIncome.ClaimGrossIncome, c.yearly) << c.total;
  }
  // Yearly: the gross is the total, bit for bit.
  Type(f, "Earned", "33333.33");
  f.AddIncomeVars();
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, PartyIncome.ClaimTotalIncome);
}

// The express window's monthly gross is the gross every computation counts
// (worksheet line 1g): each item's month in the whole dollars its line
// shows, then added. Wages and interest of 2,041.50 a month each are $2,042
// and $2,042, $4,084 (their total, 4,083, would show $4,083); a year of
// 17,165.94 (1,430.495 a month, shown 1,430.50) and 449.94 (37.495, shown
// 37.50) are $1,431 and $38, $1,469 (the total a month, 1,467.99, $1,468).
TEST_F(IncomeWindowTotalsTest, TheExpressGrossIsTheItemsAsLine1gCountsThem) {
  struct Case {
    void (IncomeWindow::*period)();
    const char* wages;
    const char* interest;
    const char* shown;
  };
  const Case cases[] = {
      {&IncomeWindow::Monthly_Click, "2041.50", "2041.50", "$ 4,084"},
      {&IncomeWindow::Yearly_Click, "17165.94", "449.94", "$ 1,469"},
  };
  for (const bool claimant : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (claimant ? "claimant " : "other party ") << c.wages);
      IncomeWindow& f = Window(claimant);
      (f.*c.period)();
      Type(f, "Earned", QString::fromLatin1(c.wages));
      Type(f, "ST", QString::fromLatin1(c.interest));
      f.AddIncomeVars();
      EXPECT_EQ(ExpressGross(claimant), QString::fromLatin1(c.shown));
      // So it stays once the window keeps its items yearly.
      f.Yearly_Click();
      f.AddIncomeVars();
      EXPECT_EQ(ExpressGross(claimant), QString::fromLatin1(c.shown));
    }
  }
}

// An imputed income counts no earned income subject only to FICA beside the
// imputed wages: the window's total keeps the item, the gross income the
// computations and papers read does not (the worksheet leaves it off too).
TEST_F(IncomeWindowTotalsTest, AnImputedGrossLeavesOutTheEarnedIncomeOnlySubjectToFica) {
  for (const bool claimant : {true, false}) {
    SCOPED_TRACE(claimant ? "claimant" : "other party");
    IncomeWindow& f = Window(claimant);
    f.Monthly_Click();
    Type(f, "Earned", QStringLiteral("2000"));
    Type(f, "EarnedExempt", QStringLiteral("250.50"));
    Type(f, "ST", QStringLiteral("100"));
    f.AddIncomeVars();
    EXPECT_EQ(ExpressGross(claimant), "$ 2,351");
    EXPECT_EQ(claimant ? PartyIncome.ClaimGrossIncome : PartyIncome.OtherGrossIncome, 28206.0f);
    (claimant ? PartyIncome.ClaimImputed : PartyIncome.OtherImputed) = "Imputed";
    f.AddIncomeVars();
    EXPECT_EQ(Text(f, "Total"), "$ 2,350.50");
    EXPECT_EQ(ExpressGross(claimant), "$ 2,100");
    EXPECT_EQ(claimant ? PartyIncome.ClaimGrossIncome : PartyIncome.OtherGrossIncome, 25200.0f);
    // Any other text counts as not imputed.
    (claimant ? PartyIncome.ClaimImputed : PartyIncome.OtherImputed) = "imputed";
    f.AddIncomeVars();
    EXPECT_EQ(claimant ? PartyIncome.ClaimGrossIncome : PartyIncome.OtherGrossIncome, 28206.0f);
  }
}

TEST_F(IncomeWindowTotalsTest, PreparingBothWindowsLeavesYearlyItems) {
  Form13& c = Forms::Get<Form13>();
  Form14& o = Forms::Get<Form14>();
  c.Form_Activate();
  o.Form_Activate();
  Type(c, "Earned", "4000");
  Type(o, "Earned", "2500");
  Type(o, "Retire", "100");
  o.Box("IRADeduct").SetText("600");
  for (IncomeWindow* w : {static_cast<IncomeWindow*>(&c), static_cast<IncomeWindow*>(&o)}) {
    w->AddIncomeVars();
    w->Yearly_Click();
    w->AssignDeductVars();
  }
  EXPECT_EQ(PartyIncome.ClaimGrossIncome, 48000);
  EXPECT_EQ(PartyIncome.OtherGrossIncome, 30000);
  EXPECT_EQ(PartyIncome.OtherRetireAmt, 1200);
  EXPECT_EQ(PartyIncome.OtherWSDeductions, 1200);
  EXPECT_EQ(PartyIncome.OtherIRAAmt, 600);
  EXPECT_EQ(PartyIncome.OtherFedAGI, 29400);
  EXPECT_EQ(ExpressGross(true), "$ 4,000");
  EXPECT_EQ(ExpressGross(false), "$ 2,500");
  EXPECT_EQ(PartyIncome.ClaimReservedTaxAmt, 0);
  EXPECT_EQ(PartyIncome.ClaimReservedTaxCount, 0);
}

// The user's period switch names a slip first and converts nothing (the
// written behaviour rewrote the box from its item, the slip gone); mended,
// the switch converts: 2,000 + 500 a month are 24,000 + 6,000 a year.
TEST_F(IncomeWindowTotalsTest, APeriodSwitchNamesASlipAndConvertsNothing) {
  Form14& f = Forms::Get<Form14>();
  f.Monthly_Click();
  Type(f, "Earned", "2,000");
  Type(f, "SS", "5oo");
  messages.clear();
  f.C("Yearly").RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("Of The Other Party's Income Holds \"5oo\", Which Is No Number"))
      << messages[0].text.toStdString();
  EXPECT_TRUE(f.C("Monthly").Checked());
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, 2000);
  EXPECT_EQ(PartyIncome.OtherSSIncome, 0);
  EXPECT_EQ(Text(f, "SS"), "5oo");
  EXPECT_EQ(Text(f, "Earned"), "2,000");

  Type(f, "SS", "500");
  messages.clear();
  f.C("Yearly").RunClick();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(f.C("Yearly").Checked());
  EXPECT_EQ(PartyIncome.OtherEarnedIncome, 24000);
  EXPECT_EQ(PartyIncome.OtherSSIncome, 6000);
  EXPECT_EQ(PartyIncome.OtherGrossIncome, 30000);
  EXPECT_EQ(Text(f, "SS"), "$ 6,000.00");
}

}  // namespace
