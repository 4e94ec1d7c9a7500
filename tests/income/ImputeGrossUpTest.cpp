// The gross-up of a net monthly income to a yearly gross wage.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "income/ImputeGrossUp.h"
#include "tax/TaxEngine.h"

namespace {

// The search as first written: one dollar at a time from 1.35 times the
// target, stopping at the first step after a step up.
float FirstWrittenSearch(float target) {
  float g = static_cast<float>(static_cast<double>(target) * 1.35);
  bool down = false;
  for (;;) {
    const double n = NetOfGrossWage(g);
    if (n == target || down) return g;
    if (n > target) {
      g -= 1;
      down = false;
    } else {
      g += 1;
      down = true;
    }
  }
}

float Gross(float monthlyNet) {
  float gross = -1;
  GrossUpNetIncome(monthlyNet, gross);
  return gross;
}

TEST(ImputeGrossUp, NetOfAGrossIsAfterPayrollAndIncomeTaxOfASingleFiler) {
  // 40,000: payroll 3,060; income tax on 27,600 of taxable income 3,115.
  EXPECT_EQ(NetOfGrossWage(40000), 40000 - 3060 - 3115);
  EXPECT_EQ(NetOfGrossWage(0), 0);
}

TEST(ImputeGrossUp, TheMedianTableNetsGrossUpAsTheSearchWasWritten) {
  for (float net : {1832.f, 2088.f, 1934.f, 3243.f, 2816.f, 4098.f, 3321.f, 4232.f, 3365.f, 4318.f, 3288.f, 4972.f,
                    3858.f}) {
    float target = net;
    float gross = 0;
    GrossUpNetIncome(target, gross);
    EXPECT_EQ(target, net * 12);
    EXPECT_EQ(gross, FirstWrittenSearch(net * 12)) << net;
    EXPECT_GE(NetOfGrossWage(gross), net * 12) << net;
  }
}

// A net with cents: the search runs in whole-dollar steps from 1.35 times
// the target, so the gross keeps the start's cents, and the step it stops
// at is the first that nets the target. A net of $1,000.37 a month is
// 12,004.44 a year; 1.35 times it is 16,205.99, so the steps end in .99.
// At 13,072.99 the payroll tax is 7.65% = 1,000.08, $1,000, and the income
// tax 10% of 13,072.99 - 12,400 = 67.30, $67: the net 12,005.99 counts as
// $12,005, above the target. At 13,071.99 the taxes are again $1,000 and
// $67, and the net $12,004 falls below it.
TEST(ImputeGrossUp, ANetWithCentsGrossesUpToTheFirstStepThatMeetsIt) {
  const float gross = Gross(1000.37f);
  EXPECT_NEAR(gross, 13072.99, 0.005);
  EXPECT_EQ(NetOfGrossWage(gross), 12005);
  EXPECT_EQ(NetOfGrossWage(gross - 1.0), 12004);
}

TEST(ImputeGrossUp, ZeroAndNegativeNetsGiveZero) {
  EXPECT_EQ(Gross(0), 0);
  float net = -500;
  float gross = -1;
  GrossUpNetIncome(net, gross);
  EXPECT_EQ(net, 0);
  EXPECT_EQ(gross, 0);
  EXPECT_EQ(Gross(NAN), 0);
}

TEST(ImputeGrossUp, AHighNetIsMetEvenWhenTheStartNetsTooLittle) {
  // At 50,000 a month, 1.35 times the target nets less than the target: the
  // search as first written stopped one dollar above its start.
  const float target = 600000;
  const float start = static_cast<float>(target * 1.35);
  ASSERT_LT(NetOfGrossWage(start), target);
  EXPECT_LT(NetOfGrossWage(FirstWrittenSearch(target)), target);

  const float gross = Gross(50000);
  EXPECT_GE(NetOfGrossWage(gross), target);
  EXPECT_LT(NetOfGrossWage(gross - 1), target);
  EXPECT_NEAR(gross, 1.0e6, 1.0e5);  // about 60 % is kept at the top rates
}

TEST(ImputeGrossUp, AbsurdNetsEndWithAFiniteGross) {
  const float huge = Gross(1e12f);
  EXPECT_TRUE(std::isfinite(huge));
  EXPECT_GE(NetOfGrossWage(huge), 12e12 * 0.999);
  // Beyond 2^53 dollars a double has no whole dollar between two bounds
  // of the search; it must still end, on a gross that meets the target.
  for (float net : {1e15f, 1e17f, 1e20f, 1e30f}) {
    const float gross = Gross(net);
    EXPECT_TRUE(std::isfinite(gross)) << net;
    EXPECT_GE(NetOfGrossWage(gross), static_cast<double>(net * 12) * 0.999) << net;
  }
  EXPECT_TRUE(std::isfinite(Gross(FLT_MAX)));
  EXPECT_TRUE(std::isfinite(Gross(INFINITY)));
}

}  // namespace
