// The valuation and planning computations, with the worked examples.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/Ira72t.h"
#include "calculators/PensionValue.h"
#include "calculators/PracticeValue.h"
#include "calculators/TimeValue.h"

namespace {

PensionInputRecord Pension(float ay, float am, float py, float pm, float ey, float em, double amount, float rate,
                           float tax, const char* race = "arace", const char* sex = "m") {
  PensionInputRecord p;
  p.AgeYrs = ay;
  p.AgeMos = am;
  p.PayableYrs = py;
  p.PayableMos = pm;
  p.PayableAge = pm / 12 + py;
  p.EndYrs = ey;
  p.EndMos = em;
  p.MonthlyAmount = amount;
  p.DiscountRate = rate;
  p.TaxRate = tax;
  p.Race = race;
  p.Sex = sex;
  return p;
}

// Paid until death, $1,000 a month, discount rate .05, tax rate .25, all
// races male, worked by hand from the 2017 tables: S(50) 92.105, S(51)
// 91.646, S(65) 79.838, S(66) 78.565, E(65) 18.0, E(66) 17.3; v = 1 - .05 / 12
// as a 4-byte float. The months of either age choose where between two rows
// of the table the survivors and the expectancy are read.
TEST(PensionValue, PaidUntilDeathWorkedByHand) {
  struct Row {
    float ay, am, py, pm;
    double survivorsNow, survivorsAtPayment, lifeExpectancy, payments;
    double presentValue, afterTax;  // whole dollars, rounded down
  };
  const Row rows[] = {
      // The worked example: 50 years, payable at 65; 216 payments deferred
      // 180 months: $142,606.63 x (1 - .13318) x v^180 (.47163).
      {50, 0, 65, 0, 92.105, 79.838, 18.0, 216, 58299, 43724},
      // Six months older: the survivors now halfway from S(50) to S(51),
      // 91.8755, so DP = 1 - 79.838 / 91.8755 = .13102; deferred 174 months:
      // $142,606.63 x .86898 x .48359 = $59,927.84. (Read at S(50) alone,
      // the value would be some $150 less.)
      {50, 6, 65, 0, 91.8755, 79.838, 18.0, 216, 59927, 44945},
      // Payable at 65 years 3 months: survivors then (79.838 x 9 + 78.565 x
      // 3) / 12 = 79.51975, DP .13448; life expectancy 18.0 x .75 + 17.3 x
      // 3 / 12 = 17.825 years, 213.9 payments of which 213 are paid;
      // deferred 177 months: $141,378.99 x .86552 x .47757 = $58,438.51.
      {50, 6, 65, 3, 91.8755, 79.51975, 17.825, 213.9, 58438, 43828},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.ay << " years " << row.am << " months, payable at " << row.py
                                    << " years " << row.pm << " months");
    PensionInputRecord p = Pension(row.ay, row.am, row.py, row.pm, 0, 0, 1000, 0.05f, 0.25f);
    const PensionValueResult r = CalculatePensionValue(p);
    EXPECT_NEAR(r.deathProbability, 1 - row.survivorsAtPayment / row.survivorsNow, 1e-12);
    EXPECT_NEAR(r.periodYears, row.lifeExpectancy, 1e-9);
    EXPECT_NEAR(r.payments, row.payments, 1e-9);
    EXPECT_EQ(std::floor(r.presentValue), row.presentValue);
    EXPECT_EQ(std::floor(r.afterTaxValue), row.afterTax);
  }
}

TEST(PensionValue, TerminationAgeCountsWholeMonthsExactly) {
  PensionInputRecord p = Pension(50, 0, 65, 1, 80, 0, 1000, 0.05f, 0.25f);
  const PensionValueResult r = CalculatePensionValue(p);
  EXPECT_EQ(r.payments, 179);
  EXPECT_NEAR(r.periodYears, 14.9167, 1e-3);
}

TEST(PensionValue, AlreadyPayableByMonthsStartsPaymentsNow) {
  // 64 years 9 months against a payable age of 64 years 6 months: payable,
  // no death risk, no deferral (a factor above 1 would inflate the value).
  PensionInputRecord p = Pension(64, 9, 64, 6, 0, 0, 1000, 0.05f, 0.25f);
  const PensionValueResult r = CalculatePensionValue(p);
  EXPECT_EQ(r.deathProbability, 0);
  EXPECT_EQ(p.PayableYrs, 64);
  EXPECT_EQ(p.PayableMos, 9);
  // The life expectancy at 64 years 9 months, and the payments undeferred.
  PensionInputRecord atToday = Pension(64, 9, 64, 9, 0, 0, 1000, 0.05f, 0.25f);
  const PensionValueResult same = CalculatePensionValue(atToday);
  EXPECT_DOUBLE_EQ(r.presentValue, same.presentValue);
  EXPECT_DOUBLE_EQ(r.periodYears, same.periodYears);

  // Paid to a termination age: the months since the last birthday are not paid again.
  PensionInputRecord toAge = Pension(66, 4, 65, 0, 70, 0, 1000, 0, 0);
  const PensionValueResult t = CalculatePensionValue(toAge);
  EXPECT_EQ(t.payments, 12 * 4 - 4);
  EXPECT_NEAR(t.periodYears, 70 - (66 + 4.0 / 12), 1e-9);
  EXPECT_DOUBLE_EQ(t.presentValue, 44 * 1000.0);
}

TEST(PensionValue, EdgesOfRatesAmountsAndAges) {
  // A discount rate of 0: the payments times the chance of reaching them.
  PensionInputRecord z = Pension(50, 0, 65, 0, 70, 0, 1000, 0, 0);
  const PensionValueResult rz = CalculatePensionValue(z);
  EXPECT_NEAR(rz.presentValue, 60 * 1000 * (1 - rz.deathProbability), 1e-6);
  // A tax rate of 0 leaves the value whole after tax.
  EXPECT_DOUBLE_EQ(rz.afterTaxValue, rz.presentValue);
  // A negative amount gives a negative value.
  PensionInputRecord neg = Pension(50, 0, 65, 0, 0, 0, -1000, 0.05f, 0.25f);
  EXPECT_LT(CalculatePensionValue(neg).presentValue, 0);
  // 99 years 12 months reads the last row of the table alone.
  PensionInputRecord old = Pension(99, 12, 98, 0, 0, 0, 1000, 0.05f, 0);
  const PensionValueResult ro = CalculatePensionValue(old);
  EXPECT_NEAR(ro.periodYears, 2.0, 1e-9);  // E(100), all races male
  EXPECT_EQ(ro.deathProbability, 0);
}

IraWithdrawalInputs Ira(int16_t age, int16_t end, float balance, float interest, float gain, const char* method) {
  IraWithdrawalInputs in;
  in.HolderAgeYrs = age;
  in.EndAgeYrs = end;
  in.WithdrawalYrs = static_cast<int16_t>(end - age);
  in.IraBalance = balance;
  in.InterestPct = interest;
  in.GainPct = gain;
  in.WithdrawalMethod = method;
  return in;
}

TEST(Ira72t, WorkedExampleFirstYear) {
  const IraFirstYear f = IraFirstYearWithdrawals(Ira(50, 55, 500000, 5, 6, "LE"));
  EXPECT_FLOAT_EQ(f.lifeExpectancy, 34.2f);
  EXPECT_EQ(std::lround(f.leYearly), 14620);
  EXPECT_EQ(std::lround(f.leMonthly), 1218);
  EXPECT_EQ(std::lround(f.amortYearly), 30807);
  EXPECT_EQ(std::lround(f.amortMonthly), 2567);
}

TEST(Ira72t, LifeExpectancyProjection) {
  const IraWithdrawalInputs in = Ira(50, 55, 500000, 5, 6, "LE");
  const auto rows = IraProjection(in, IraFirstYearWithdrawals(in));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].age, 50);
  EXPECT_EQ(rows[0].beginBalance, 500000);
  EXPECT_EQ(std::lround(rows[0].withdrawal), 14620);
  EXPECT_EQ(std::lround(rows[0].gain), 30355);
  EXPECT_EQ(std::lround(rows[0].endBalance), 515735);
  EXPECT_NEAR(rows[1].withdrawal, rows[0].endBalance / 33.3, 1e-9);
  EXPECT_EQ(std::lround(rows[1].withdrawal), 15488);
  EXPECT_EQ(rows[4].age, 54);
  for (const auto& r : rows) EXPECT_NEAR(r.endBalance, r.beginBalance - r.withdrawal + r.gain, 1e-6);
}

TEST(Ira72t, ZeroGainAndZeroRate) {
  // No gain: the balance falls by exactly the level withdrawal each year.
  const IraWithdrawalInputs in = Ira(40, 46, 100000, 4, 0, "Amortization");
  const IraFirstYear f = IraFirstYearWithdrawals(in);
  const auto rows = IraProjection(in, f);
  ASSERT_EQ(rows.size(), 6u);
  for (const auto& r : rows) {
    EXPECT_EQ(r.gain, 0);
    EXPECT_DOUBLE_EQ(r.withdrawal, f.amortYearly);
    EXPECT_NEAR(r.endBalance, r.beginBalance - f.amortYearly, 1e-6);
  }
  // A rate of 0 amortizes the balance evenly over the life expectancy.
  const IraFirstYear zero = IraFirstYearWithdrawals(Ira(40, 46, 100000, 0, 0, "Amortization"));
  EXPECT_NEAR(zero.amortYearly, 100000 / 43.6, 1e-3);
  EXPECT_TRUE(std::isfinite(IraFirstYearWithdrawals(Ira(40, 46, 100000, -100, 0, "LE")).amortYearly));
  // The annuity method is not built in and projects nothing.
  EXPECT_TRUE(IraProjection(Ira(40, 46, 100000, 4, 0, "Annuity"), f).empty());
}

TEST(Ira72t, ProjectionReachesTheEndOfTheTable) {
  const IraWithdrawalInputs in = Ira(18, kIraLatestEndAge, 250000, 3, 5, "LE");
  const auto rows = IraProjection(in, IraFirstYearWithdrawals(in));
  ASSERT_EQ(rows.size(), static_cast<size_t>(kIraLatestEndAge - 18));
  EXPECT_EQ(rows.back().age, 111);
  // At 111 the divisor is 1: the whole balance is withdrawn.
  EXPECT_NEAR(rows.back().withdrawal, rows.back().beginBalance, 1e-6);
}

TEST(FinancialCalculator, WorkedExamples) {
  struct Case {
    int mode;
    double t1, t2, t3, t4, answer;
  };
  const Case cases[] = {
      {1, 100000, 360, 6, 0, 599.55},       {2, 100000, 360, 599.55, 0, 6.000},
      {4, 10000, 10, 5, 12, 6071.61},       {5, 100, 10, 12, 5, 15592.93},
      {6, 1000, 20, 12, 6, 139580.77},      {7, 10000, 10, 5, 4, 16436.19},
  };
  for (const Case& c : cases) {
    const FinResult r = FinCalculate(c.mode, c.t1, c.t2, c.t3, c.t4);
    ASSERT_EQ(r.outcome, FinOutcome::Answer) << "mode " << c.mode;
    EXPECT_NEAR(r.answer, c.answer, c.mode == 2 ? 0.0005 : 0.005) << "mode " << c.mode;
  }
  // Fractional periods: 2.5 years monthly is 30 periods; 1.5 years yearly 1.5.
  EXPECT_NEAR(FinCalculate(7, 1000, 2.5, 12, 12).answer, 1000 * std::pow(1.01, 30), 1e-9);
  EXPECT_NEAR(FinCalculate(4, 1000, 1.5, 10, 1).answer, 1000 / std::pow(1.1, 1.5), 1e-9);
}

TEST(FinancialCalculator, MortgageBalanceBreakdown) {
  const FinResult r = FinCalculate(3, 100000, 360, 599.55, 12);
  ASSERT_EQ(r.outcome, FinOutcome::Answer);
  EXPECT_NEAR(r.totalPaid, 7194.60, 1e-9);
  EXPECT_NEAR(r.interestPaid, 5966.59, 0.005);
  EXPECT_NEAR(r.totalPaid - r.interestPaid, 1228.01, 0.005);
  EXPECT_NEAR(r.answer, 98771.99, 0.005);
  EXPECT_NEAR(FinCalculate(3, 100000, 360, 599.55, 360).answer, 0, 1.0);
  // The interest of the payments made is that of each payment summed, also
  // for a fractional count (the whole periods below it) and for none.
  const double i = *RATE(360, 599.55, -100000, 0, 0, 0.005);
  double sum = 0;
  for (int k = 1; k <= 37; ++k) sum += IPMT(i, k, 360, -100000);
  EXPECT_NEAR(FinCalculate(3, 100000, 360, 599.55, 37.6).interestPaid, sum, 1e-6);
  EXPECT_EQ(FinCalculate(3, 100000, 360, 599.55, 0.5).interestPaid, 0);
  EXPECT_EQ(FinCalculate(3, 100000, 360, 599.55, 0.5).answer, 100000 - 599.55 * 0.5);
  EXPECT_EQ(FinCalculate(3, 100000, 360, 599.55, 361).outcome, FinOutcome::OptionPeriod);
}

TEST(FinancialCalculator, RateEdges) {
  // Payments short of the amount imply a negative rate: no valid answer.
  EXPECT_EQ(FinCalculate(2, 100000, 360, 200, 0).outcome, FinOutcome::NotValid);
  // Payments that add up exactly to the amount: a rate of 0.
  const FinResult zero = FinCalculate(2, 36000, 360, 100, 0);
  ASSERT_EQ(zero.outcome, FinOutcome::Answer);
  EXPECT_EQ(zero.answer, 0);
  const FinResult balance = FinCalculate(3, 36000, 360, 100, 12);
  ASSERT_EQ(balance.outcome, FinOutcome::Answer);
  EXPECT_EQ(balance.interestPaid, 0);
  EXPECT_NEAR(balance.answer, 36000 - 1200, 1e-9);
  // A payment far above any reasonable rate settles from no guess.
  EXPECT_EQ(FinCalculate(2, 1, 360, 1e12, 0).outcome, FinOutcome::IllogicalRate);
  // Overflowing powers are failures, not answers.
  EXPECT_EQ(FinCalculate(7, 1e300, 1e6, 99, 1e6).outcome, FinOutcome::NotValid);
  EXPECT_EQ(RATE(360, 599.55, -100000, 0, 0, 0.005).has_value(), true);
  EXPECT_EQ(IPMT(0, 3, 10, -1000), 0);
}

TEST(PracticeValuation, WorkedExampleAndEdges) {
  PracticeInputs in{3, 120, 50, 40, 0.5f, 10, 300, 100, 0.3f};
  PracticeValue v = ValuePractice(in);
  EXPECT_FLOAT_EQ(v.netAssets, 60);
  EXPECT_FLOAT_EQ(v.netEarnings, 200);
  EXPECT_FLOAT_EQ(v.goodwill, 240);
  EXPECT_FLOAT_EQ(v.value, 300);
  EXPECT_EQ(std::lround(v.valuePostTax), 228);
  // Earnings below a fair salary: no goodwill, the value is the assets alone.
  in.fairSalary = 500;
  in.liabilities = 200;
  v = ValuePractice(in);
  EXPECT_EQ(v.goodwill, 0);
  EXPECT_FLOAT_EQ(v.value, -130);
  EXPECT_FLOAT_EQ(v.valuePostTax, v.value);
}

}  // namespace
