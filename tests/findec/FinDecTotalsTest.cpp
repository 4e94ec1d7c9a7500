// The declaration's numbers: reading an amount box's text, the 27 totals in
// their order, and the amount display.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "findec/FinDecVars.h"

namespace {

TEST(FinDecAmountTest, ReadsTheNumberOfAnAmountBoxOrNone) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"$", std::nullopt},       {"", std::nullopt},        {"$ 1,234.56", 1234.56}, {"1 000", 1000},
      {"12%", 12},               {"-250", -250},            {"-$ 1,234", -1234},     {"$ 0", 0},
      {"12abc", std::nullopt},   {"1e3", 1000},             {"1.2.3", std::nullopt}, {"(50)", std::nullopt},
      {"1e300", double(FLT_MAX)}, {"-1e39", -double(FLT_MAX)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FinDecAmount(QString::fromUtf8(c.text)), c.value);
  }
}

TEST(FinDecAmountTest, ShowsWholeDollarsWithTheSignBeforeTheDollar) {
  EXPECT_EQ(FormatFinDecAmount(0), "$ 0");
  EXPECT_EQ(FormatFinDecAmount(20.75), "$ 21");
  EXPECT_EQ(FormatFinDecAmount(0.5), "$ 1");
  EXPECT_EQ(FormatFinDecAmount(2.5), "$ 3");
  EXPECT_EQ(FormatFinDecAmount(1234567.49), "$ 1,234,567");
  EXPECT_EQ(FormatFinDecAmount(-1500.5), "-$ 1,501");
}

// Every field of a record, zero.
FinDecFields Zeroed() {
  FinDecFields v;
  for (const FinDecFields::Ref& r : FinDecFields::Fields()) v.*r.field = 0.0;
  return v;
}

TEST(FinDecTotalsTest, TheRecordHasOneFieldPerAmountBoxButTheCopiesOfLineC) {
  ASSERT_EQ(FinDecFields::Fields().size(), 133u);
  FinDecFields v;
  EXPECT_EQ(v.Find("a1"), &v.a1);
  EXPECT_EQ(v.Find("f32rCurrent"), &v.f32rCurrent);
  EXPECT_EQ(v.Find("b63"), &v.b63);
  for (const char* copy : {"b33p", "b33r", "c33p", "c33r", "a21", "d31"}) EXPECT_EQ(v.Find(copy), nullptr) << copy;
  EXPECT_EQ(FinDecTotals().size(), 27u);
}

// A whole declaration with cents on every line: each total is the sum of its
// lines as they print (whole dollars, halves away from zero), and the later
// totals add the earlier ones as printed.
TEST(FinDecTotalsTest, AFilledDeclarationGivesEveryTotal) {
  FinDecFields v = Zeroed();
  // 3A gross monthly income.
  v.a31p = 4000.25, v.b31p = 10.10, v.c31p = 500, v.d31p = 300, v.d31pCurrent = 250.5, v.e31p = 99.99;
  v.a31r = 3000, v.b31r = 0.4, v.c31r = -200, v.d31r = 0, v.d31rCurrent = 0, v.e31r = 100;
  v.g31p = 40000, v.g31r = 30000, v.d23 = 1234;  // in no total
  // 3B deductions.
  v.a32p = 600, v.b32p = 306.02, v.c32p = 20, v.d32p = 15, v.e32p = 100, v.e132p = 50, v.f32p = 25, v.f32pCurrent = 0,
  v.g32p = 10;
  v.a32r = 7000, v.b32r = 229.5, v.c32r = 0, v.d32r = 0, v.e32r = 0, v.e132r = 0, v.f32r = 0, v.f32rCurrent = 250.5,
  v.g32r = 0;
  // 4 other and household income.
  v.a34p = 100, v.b34p = 1, v.c34p = 2, v.d34p = 3, v.e34p = 4.5;
  v.a34r = 10, v.e34r = 0.25;
  v.a35p = 1000, v.b35p = 0.5, v.a35r = 2000, v.b35r = 1;
  // 6 assets.
  v.a41 = 1500.75, v.a42 = 10000, v.a43 = 0, v.a44 = 250;
  // 7 expenses.
  v.a51 = 1200, v.b51 = 100.40, v.c51 = 30, v.e51 = 0, v.g51 = 45;
  v.a52 = 100, v.c52 = 60, v.d52 = 40, v.e52 = 80, v.f52 = 100.40;
  v.a53 = 500, v.b53 = 50, v.c53 = 100, v.d53 = 0.6;
  v.a54 = 400, v.b54 = 50, v.c54 = 75, v.d54 = 25;
  v.a55 = 300, v.b55 = 100, v.c55 = 150, v.d55 = 20, v.e55 = 5;
  v.a56 = 200, v.b56 = 50, v.c56 = 25.25;
  v.a57 = 50, v.b57 = 30, v.c57 = 40, v.d57 = 20, v.e57 = 10;
  v.a58 = 35, v.b58 = 20, v.c58 = 10, v.e58 = 5.5;
  // 8 and 9 debts: only the monthly payments count.
  v.a510b = 150000, v.b510b = 9000;
  v.a511b = 5000, v.a511m = 150.5, v.b511m = 75, v.g511m = 24.5, v.g511b = 800;
  // 11 lawyer fees.
  v.a61 = 2500, v.a63 = 1000.01;

  CalculateFinDecTotals(v);
  struct Expect {
    const FDField& field;
    double value;
    const char* shown;
  };
  // Worked line by line from the printed figures: 3A 4,000 + 10 + 500 + 300
  // + 251 + 100; 3B 230 + 251 for the other party (229.50 and 250.50 each
  // print a dollar up); 4A 100 + 1 + 2 + 3 + 5; 7 A to H 1,375 + 380 + 651 +
  // 550 + 575 + 275 + 150 + 71; 9 151 + 75 + 25.
  const Expect expected[] = {
      {v.f31p, 5161, "$ 5,161"},    {v.f31r, 2900, "$ 2,900"},     {v.h32p, 1126, "$ 1,126"},
      {v.h32r, 7481, "$ 7,481"},    {v.a33p, 4035, "$ 4,035"},     {v.a33r, -4581, "-$ 4,581"},
      {v.f34p, 111, "$ 111"},       {v.f34r, 10, "$ 10"},          {v.c35p, 1001, "$ 1,001"},
      {v.c35r, 2001, "$ 2,001"},    {v.a45, 11751, "$ 11,751"},    {v.d51, 1375, "$ 1,375"},
      {v.g52, 380, "$ 380"},        {v.e53, 651, "$ 651"},         {v.e54, 550, "$ 550"},
      {v.f55, 575, "$ 575"},        {v.d56, 275, "$ 275"},         {v.h57, 150, "$ 150"},
      {v.d58, 71, "$ 71"},          {v.a59, 4027, "$ 4,027"},      {v.h511, 251, "$ 251"},
      {v.b63, 3500, "$ 3,500"},     {v.a1, 4035, "$ 4,035"},       {v.b1, 4027, "$ 4,027"},
      {v.c1, 251, "$ 251"},         {v.d1, 4278, "$ 4,278"},       {v.e1, 2900, "$ 2,900"},
  };
  for (const Expect& e : expected) {
    ASSERT_TRUE(e.field.has_value());
    EXPECT_EQ(*e.field, e.value) << e.shown;
    EXPECT_EQ(FormatFinDecAmount(*e.field), e.shown);
  }
  // The inputs stay as they were, cents and all.
  EXPECT_EQ(v.d23, 1234);
  EXPECT_EQ(v.b32r, 229.5);
  EXPECT_EQ(v.a31p, 4000.25);
  EXPECT_EQ(v.g31p, 40000);
}

// Every total is the sum of the figures printed above it: debt payments of
// 135.00, 212.40 and 318.25 print $ 135, $ 212 and $ 318 under $ 665 (their
// unrounded sum 665.65 would print $ 666), and page 1's lines 3 and 4 carry
// the $ 665; two sections of 100.40 print $ 100 each under $ 200.
TEST(FinDecTotalsTest, EveryTotalIsTheSumOfTheFiguresAsPrinted) {
  FinDecFields v = Zeroed();
  v.a511m = 135.00;
  v.b511m = 212.40;
  v.c511m = 318.25;
  v.a51 = 100.40;
  v.a52 = 100.40;
  CalculateFinDecTotals(v);
  EXPECT_EQ(FormatFinDecAmount(*v.h511), "$ 665");
  EXPECT_EQ(FormatFinDecAmount(*v.c1), "$ 665");
  EXPECT_EQ(FormatFinDecAmount(*v.d51), "$ 100");
  EXPECT_EQ(FormatFinDecAmount(*v.g52), "$ 100");
  EXPECT_EQ(FormatFinDecAmount(*v.a59), "$ 200");
  EXPECT_EQ(FormatFinDecAmount(*v.d1), "$ 865");
  EXPECT_EQ(v.b511m, 212.40);
}

TEST(FinDecTotalsTest, AmountsNearTheFloatLimitKeepEveryTotalFinite) {
  FinDecFields v = Zeroed();
  v.a31p = v.b31p = v.c31p = double(FLT_MAX);
  v.a51 = v.b51 = double(FLT_MAX);
  v.a32p = -double(FLT_MAX);
  v.a52 = double(FLT_MAX);
  CalculateFinDecTotals(v);
  for (const FinDecTotal& t : FinDecTotals()) {
    const double x = *(v.*t.field);
    EXPECT_TRUE(std::isfinite(x)) << t.boxes[0];
    EXPECT_LE(std::fabs(x), double(FLT_MAX)) << t.boxes[0];
  }
  EXPECT_EQ(*v.f31p, double(FLT_MAX));
  EXPECT_EQ(*v.a59, double(FLT_MAX));
  EXPECT_FALSE(FormatFinDecAmount(*v.a1).isEmpty());
}

TEST(FinDecTotalsTest, AFieldWithoutAValueCountsAsZero) {
  FinDecFields v;  // nothing read
  v.a31p = 100;
  CalculateFinDecTotals(v);
  EXPECT_EQ(*v.f31p, 100);
  EXPECT_EQ(*v.a1, 100);
  EXPECT_EQ(*v.a59, 0);
}

}  // namespace
