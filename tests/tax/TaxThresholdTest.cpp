// Every threshold of the tax engine from both sides: a rule that changes at a
// count of children, an income floor, a phase-out start, a base amount or a
// bracket limit is pinned below, at and above it, with the figures worked by
// hand from the 2020 rules.
//
// Most results are whole dollars, and one dollar of income past a continuous
// threshold moves them by cents. Where that is so, a row takes an income
// whose hand-worked result ends just at half a dollar (x.50 to x.51) and one
// whose result ends just below it (x.48 to x.49): a threshold one dollar
// higher takes the rate difference off the first and rounds it down, one
// dollar lower adds it to the second and rounds it up. The unrounded figure
// is listed beside each row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Numeric.h"
#include "tax/TaxEngine.h"

namespace {

float NextAbove(float x) { return std::nextafter(x, 1e30f); }

// ---------------------------------------------------------------------------
// Payroll tax: the wage base and the additional Medicare thresholds.

TEST(TaxThresholds, PayrollWageBaseAndAdditionalMedicare) {
  struct Row {
    const char* status;
    float wages;
    float se;
    double unrounded;  // the payroll tax before rounding
    float payroll;
    double halfSE;
  };
  // Self-employment of 10000: N = 9235, Medicare share 267.815; the social
  // security share is 0.124 x the room left under 137700.
  const Row rows[] = {
      {"Single", 137699, 10000, 10533.9735 + 267.815 + 0.124, 10802, 0.5 * (0.124 + 267.815)},
      {"Single", 137700, 10000, 10534.05 + 267.815, 10802, 0.5 * 267.815},
      {"Single", 137701, 10000, 10534.0645 + 267.815, 10802, 0.5 * 267.815},
      // Wages alone: 10534.05 + 0.0145 x (W - 137700), plus 0.009 x (W - threshold).
      {"Single", 199999, 0, 11437.3855, 11437, 0},
      {"Single", 200000, 0, 11437.40, 11437, 0},
      {"Single", 200004, 0, 11437.458 + 0.036, 11437, 0},
      {"Single", 200004.5f, 0, 11437.46525 + 0.0405, 11438, 0},
      {"Head", 199999, 0, 11437.3855, 11437, 0},
      {"Head", 200000, 0, 11437.40, 11437, 0},
      {"Head", 200004, 0, 11437.458 + 0.036, 11437, 0},
      {"Head", 200004.5f, 0, 11437.46525 + 0.0405, 11438, 0},
      // Below the wage base: 0.0765 x W.
      {"MarriedSep", 124999, 0, 9562.4235, 9562, 0},
      {"MarriedSep", 125000, 0, 9562.5, 9563, 0},
      {"MarriedSep", 125011.75f, 0, 9563.398875 + 0.10575, 9564, 0},
      {"MarriedSep", 125035, 0, 9565.1775 + 0.315, 9565, 0},
      {"MFJ", 249999, 0, 12162.3855, 12162, 0},
      {"MFJ", 250000, 0, 12162.40, 12162, 0},
      {"MFJ", 250004, 0, 12162.458 + 0.036, 12162, 0},
      {"MFJ", 250004.5f, 0, 12162.46525 + 0.0405, 12163, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.status) + " wages " + std::to_string(r.wages));
    ASSERT_EQ(RoundWhole(r.unrounded), r.payroll);  // the row's own arithmetic
    float wages = r.wages, se = r.se, payroll = -1, half = -1;
    CalcFicaTax(r.status, wages, se, payroll, half);
    EXPECT_EQ(payroll, r.payroll);
    EXPECT_NEAR(half, r.halfSE, 1e-4);
  }
}

// ---------------------------------------------------------------------------
// Taxable social security: both base amounts of every status.

TEST(TaxThresholds, SocialSecurityBaseAmounts) {
  struct Row {
    const char* status;
    float benefits;
    double provisional;  // B / 2 + other income
    double nonTaxable;
  };
  // Benefits of 40000: neither B / 2 nor 0.85 x B limits the taxable part.
  std::vector<Row> rows;
  for (const char* status : {"Single", "Head", "MarriedSep"}) {
    rows.insert(rows.end(), {
        {status, 40000, 24999, 40000},
        {status, 40000, 25000, 40000},
        {status, 40000, 25001, 40000 - 0.5},
        {status, 40000, 33999, 40000 - 4499.5},
        {status, 40000, 34000, 40000 - 4500},
        {status, 40000, 34001, 40000 - 4500.85},
    });
  }
  rows.insert(rows.end(), {
      {"MFJ", 40000, 31999, 40000},
      {"MFJ", 40000, 32000, 40000},
      {"MFJ", 40000, 32001, 40000 - 0.5},
      {"MFJ", 40000, 43999, 40000 - 5999.5},
      {"MFJ", 40000, 44000, 40000 - 6000},
      {"MFJ", 40000, 44001, 40000 - 6000.85},
      // Half the benefits (1000) limits the part between the bases...
      {"Single", 2000, 26999, 2000 - 999.5},
      {"Single", 2000, 27000, 2000 - 1000},
      {"Single", 2000, 27001, 2000 - 1000},
      // ...and the half of the band added above the second base.
      {"MFJ", 2000, 44001, 2000 - 1000.85},
  });
  for (const Row& r : rows) {
    double result = -1;
    CalcTaxableSocialSecurity(r.benefits, static_cast<float>(r.provisional - r.benefits / 2),
                              r.status, 0, result);
    EXPECT_NEAR(result, r.nonTaxable, 1e-6)
        << r.status << " benefits " << r.benefits << " provisional " << r.provisional;
  }
}

// ---------------------------------------------------------------------------
// Federal income tax

float FederalTax(float agi, const std::string& status, float gains = 0, float itemized = 0,
                 int16_t age65 = 0, float nii = 0) {
  float tax = -1;
  CalcFederalIncomeTax(agi, gains, itemized, age65, status, tax, nii);
  return tax;
}

TEST(TaxThresholds, StandardDeductionOfEveryStatusAndAge) {
  struct Row {
    const char* status;
    int16_t age65;
    float deduction;
  };
  const Row rows[] = {
      {"Single", 0, 12400},     {"Single", -1, 12400 + 1650},
      {"Head", 0, 18650},       {"Head", -1, 18650 + 1650},
      {"MarriedSep", 0, 12400}, {"MarriedSep", -1, 12400 + 1300},
      {"MFJ", 0, 24800},        {"MFJ", -1, 24800 + 1300},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.status) + " age flag " + std::to_string(r.age65));
    // 0.10 x 4 = 0.40 rounds to 0; 0.10 x 5 = 0.50 rounds to 1: a deduction
    // one dollar larger or smaller moves one of the two.
    EXPECT_EQ(FederalTax(r.deduction - 1, r.status, 0, 0, r.age65), 0);
    EXPECT_EQ(FederalTax(r.deduction, r.status, 0, 0, r.age65), 0);
    EXPECT_EQ(FederalTax(r.deduction + 4, r.status, 0, 0, r.age65), 0);
    EXPECT_EQ(FederalTax(r.deduction + 5, r.status, 0, 0, r.age65), 1);
    // Itemised deductions one dollar above the standard amount are used.
    EXPECT_EQ(FederalTax(r.deduction + 5, r.status, 0, r.deduction + 1, r.age65), 0);
  }
}

TEST(TaxThresholds, BracketPreferentialAndInvestmentLimitsMovedByADollar) {
  struct Row {
    const char* status;
    double ordinary;      // ordinary taxable income
    double preferential;  // long-term gains
    float nii;            // net investment income
    double unrounded;     // the tax worked by hand, before rounding
  };
  // AGI = ordinary + gains + the standard deduction. The cumulative taxes
  // are the ones listed for 2020.
  const Row rows[] = {
      // Ordinary bracket limits: cumulative tax + excess x the next rate.
      {"Single", 9875 + 16.75, 0, 0, 989.51},        // 987.5 + 16.75 x 0.12
      {"Single", 9875 + 8.25, 0, 0, 988.49},         // 987.5 + 8.25 x 0.12
      {"Single", 40125 + 4.75, 0, 0, 4618.545},      // 4617.5 + 4.75 x 0.22
      {"Single", 40125 + 4.25, 0, 0, 4618.435},      // 4617.5 + 4.25 x 0.22
      {"Single", 85525 + 12.5, 0, 0, 14608.5},       // 14605.5 + 12.5 x 0.24
      {"Single", 85525 + 8.25, 0, 0, 14607.48},      // 14605.5 + 8.25 x 0.24
      {"Single", 163300 + 3.25, 0, 0, 33272.54},     // 33271.5 + 3.25 x 0.32
      {"Single", 163300 + 3, 0, 0, 33272.46},        // 33271.5 + 3 x 0.32
      {"Single", 207350 + 5.75, 0, 0, 47369.5125},   // 47367.5 + 5.75 x 0.35
      {"Single", 207350 + 8.5, 0, 0, 47370.475},     // 47367.5 + 8.5 x 0.35
      {"Single", 518400 + 9.5, 0, 0, 156238.515},    // 156235 + 9.5 x 0.37
      {"Single", 518400 + 33.75, 0, 0, 156247.4875}, // 156235 + 33.75 x 0.37
      {"Head", 14100 + 4.25, 0, 0, 1410.51},         // 1410 + 4.25 x 0.12
      {"Head", 14100 + 4, 0, 0, 1410.48},
      {"Head", 53700 + 2.5, 0, 0, 6162.55},          // 6162 + 2.5 x 0.22
      {"Head", 53700 + 2, 0, 0, 6162.44},
      {"Head", 85500 + 6.25, 0, 0, 13159.5},         // 13158 + 6.25 x 0.24
      {"Head", 85500 + 2, 0, 0, 13158.48},
      {"Head", 163300 + 4.75, 0, 0, 31831.52},       // 31830 + 4.75 x 0.32
      {"Head", 163300 + 4.5, 0, 0, 31831.44},
      {"Head", 207350 + 10, 0, 0, 45929.5},          // 45926 + 10 x 0.35
      {"Head", 207350 + 4.25, 0, 0, 45927.4875},
      {"Head", 518400 + 2.75, 0, 0, 154794.5175},    // 154793.5 + 2.75 x 0.37
      {"Head", 518400 + 27, 0, 0, 154803.49},
      {"MarriedSep", 9875 + 16.75, 0, 0, 989.51},
      {"MarriedSep", 9875 + 8.25, 0, 0, 988.49},
      {"MarriedSep", 40125 + 4.75, 0, 0, 4618.545},
      {"MarriedSep", 40125 + 4.25, 0, 0, 4618.435},
      {"MarriedSep", 85525 + 12.5, 0, 0, 14608.5},
      {"MarriedSep", 85525 + 8.25, 0, 0, 14607.48},
      {"MarriedSep", 163300 + 3.25, 0, 0, 33272.54},
      {"MarriedSep", 163300 + 3, 0, 0, 33272.46},
      {"MarriedSep", 207350 + 5.75, 0, 0, 47369.5125},
      {"MarriedSep", 207350 + 8.5, 0, 0, 47370.475},
      {"MarriedSep", 311025 + 4.75, 0, 0, 83655.5075},  // 83653.75 + 4.75 x 0.37
      {"MarriedSep", 311025 + 2, 0, 0, 83654.49},
      {"MFJ", 19750 + 4.25, 0, 0, 1975.51},          // 1975 + 4.25 x 0.12
      {"MFJ", 19750 + 4, 0, 0, 1975.48},
      {"MFJ", 80250 + 2.5, 0, 0, 9235.55},           // 9235 + 2.5 x 0.22
      {"MFJ", 80250 + 2, 0, 0, 9235.44},
      {"MFJ", 171050 + 6.25, 0, 0, 29212.5},         // 29211 + 6.25 x 0.24
      {"MFJ", 171050 + 2, 0, 0, 29211.48},
      {"MFJ", 326600 + 4.75, 0, 0, 66544.52},        // 66543 + 4.75 x 0.32
      {"MFJ", 326600 + 4.5, 0, 0, 66544.44},
      {"MFJ", 414700 + 10, 0, 0, 94738.5},           // 94735 + 10 x 0.35
      {"MFJ", 414700 + 4.25, 0, 0, 94736.4875},
      {"MFJ", 622050 + 2.75, 0, 0, 167308.5175},     // 167307.5 + 2.75 x 0.37
      {"MFJ", 622050 + 10.75, 0, 0, 167311.4775},

      // The 0 % limit: ordinary 1000 under it, gains reaching past it by x:
      // ordinary tax + 0.15 x.
      {"Single", 40000 - 1000, 1000 + 6.75, 0, 4483.5125},  // 4482.5 + 6.75 x 0.15
      {"Single", 40000 - 1000, 1000 + 5.75, 0, 4483.3625},
      {"Head", 53600 - 1000, 1000 + 3.5, 0, 6030.525},      // 6030 + 3.5 x 0.15
      {"Head", 53600 - 1000, 1000 + 2.5, 0, 6030.375},
      {"MarriedSep", 40000 - 1000, 1000 + 6.75, 0, 4483.5125},
      {"MarriedSep", 40000 - 1000, 1000 + 5.75, 0, 4483.3625},
      {"MFJ", 80000 - 1000, 1000 + 3.5, 0, 9085.525},       // 9085 + 3.5 x 0.15
      {"MFJ", 80000 - 1000, 1000 + 2.5, 0, 9085.375},
      // The 15 % limit, the same ordinary income and gains past it by x:
      // ordinary tax + 0.15 x the band + 0.20 x.
      {"Single", 40000 - 1000, 441450 - 39000 + 2.5, 0, 64700.5},    // 4482.5 + 60217.5 + 0.5
      {"Single", 40000 - 1000, 441450 - 39000 + 2.25, 0, 64700.45},
      {"Head", 53600 - 1000, 469050 - 52600 + 5, 0, 68348.5},        // 6030 + 62317.5 + 1
      {"Head", 53600 - 1000, 469050 - 52600 + 4.75, 0, 68348.45},
      {"MarriedSep", 40000 - 1000, 248300 - 39000 + 5, 0, 35728.5},  // 4482.5 + 31245 + 1
      {"MarriedSep", 40000 - 1000, 248300 - 39000 + 4.75, 0, 35728.45},
      {"MFJ", 80000 - 1000, 496600 - 79000 + 2.5, 0, 71575.5},       // 9085 + 62490 + 0.5
      {"MFJ", 80000 - 1000, 496600 - 79000 + 2.25, 0, 71575.45},

      // Net investment income of 100000 and an AGI at and just past the
      // threshold: ordinary tax + 0.038 x the AGI's excess.
      {"Single", 200000 - 12400, 0, 100000, 41047.5},               // 33271.5 + 24300 x 0.32
      {"Single", 200000 + 11.25 - 12400, 0, 100000, 41051.5275},    // 41051.1 + 11.25 x 0.038
      {"Single", 200000 + 2.75 - 12400, 0, 100000, 41048.4845},     // 41048.38 + 2.75 x 0.038
      {"Head", 200000 - 18650, 0, 100000, 37606},                   // 31830 + 18050 x 0.32
      {"Head", 200000 + 4.25 - 18650, 0, 100000, 37607.5215},       // 37607.36 + 4.25 x 0.038
      {"Head", 200000 + 9.75 - 18650, 0, 100000, 37609.4905},       // 37609.12 + 9.75 x 0.038
      {"MarriedSep", 125000 - 12400, 0, 100000, 21103.5},           // 14605.5 + 27075 x 0.24
      {"MarriedSep", 125000 + 7.25 - 12400, 0, 100000, 21105.5155}, // 21105.24 + 7.25 x 0.038
      {"MarriedSep", 125000 + 3.5 - 12400, 0, 100000, 21104.473},   // 21104.34 + 3.5 x 0.038
      {"MFJ", 250000 - 24800, 0, 100000, 42207},                    // 29211 + 54150 x 0.24
      {"MFJ", 250000 + 5.5 - 24800, 0, 100000, 42208.529},          // 42208.32 + 5.5 x 0.038
      {"MFJ", 250000 + 12.5 - 24800, 0, 100000, 42210.475},         // 42210 + 12.5 x 0.038
  };
  const struct {
    const char* status;
    double deduction;
  } deductions[] = {{"Single", 12400}, {"Head", 18650}, {"MarriedSep", 12400}, {"MFJ", 24800}};
  for (const Row& r : rows) {
    double deduction = 0;
    for (const auto& d : deductions) {
      if (std::string(d.status) == r.status) deduction = d.deduction;
    }
    const double agi = r.ordinary + r.preferential + deduction;
    ASSERT_EQ(static_cast<double>(static_cast<float>(agi)), agi);  // the AGI is a 4-byte float
    EXPECT_EQ(FederalTax(static_cast<float>(agi), r.status, static_cast<float>(r.preferential), 0,
                         0, r.nii),
              RoundWhole(r.unrounded))
        << r.status << " ordinary " << r.ordinary << " gains " << r.preferential << " nii "
        << r.nii << " (" << r.unrounded << ")";
  }
}

// ---------------------------------------------------------------------------
// Child tax credit: the phase-out start of every status, its steps and its end.

TEST(TaxThresholds, ChildTaxCreditPhaseOut) {
  struct Row {
    const char* status;
    float threshold;
  };
  const Row rows[] = {
      {"Single", 200000}, {"Head", 200000}, {"MarriedSep", 200000}, {"MFJ", 400000}};
  for (const Row& r : rows) {
    auto credit = [&](float agi) {
      float c = -1;
      CalcChildTaxCredit(agi, r.status, 2, c);
      return c;
    };
    const float t = r.threshold;
    SCOPED_TRACE(r.status);
    EXPECT_EQ(credit(t - 1), 4000);
    EXPECT_EQ(credit(t), 4000);
    EXPECT_EQ(credit(NextAbove(t)), 3950);         // a started thousand is a step
    EXPECT_EQ(credit(t + 1000), 3950);
    EXPECT_EQ(credit(NextAbove(t + 1000)), 3900);
    EXPECT_EQ(credit(t + 79000), 50);              // 79 steps of 50
    EXPECT_EQ(credit(NextAbove(t + 79000)), 0);    // 80 steps: nothing left
    EXPECT_EQ(credit(t + 90000), 0);               // never below 0
  }
}

// ---------------------------------------------------------------------------
// Dependent care credit: the expense limits by the number of persons. At the
// highest rate (0.35, AGI up to 15000) a limit two dollars off shows in the
// whole-dollar credit: 2998 x 0.35 = 1049.30.

TEST(TaxThresholds, CareExpenseLimitsByPersons) {
  struct Row {
    float expenses;
    int16_t persons;
    float credit;
  };
  const Row rows[] = {
      {2998, 1, 1049}, {3000, 1, 1050}, {3002, 1, 1050}, {8000, 1, 1050},
      {5998, 2, 2099}, {6000, 2, 2100}, {6002, 2, 2100}, {8000, 2, 2100},
      {8000, 0, 0},    {8000, 3, 2100},
  };
  for (const Row& r : rows) {
    float credit = -1;
    CalcDependentCareCredit(15000, r.expenses, r.persons, credit);
    EXPECT_EQ(credit, r.credit) << "expenses " << r.expenses << " persons " << r.persons;
  }
}

// ---------------------------------------------------------------------------
// Earned income credit: the AGI takes over from earned income just past the
// phase-out start, for every count of children and both columns.

TEST(TaxThresholds, EarnedIncomeCreditAgiAtThePhaseOutStart) {
  struct Column {
    int16_t children;
    double maximum, earnedAmount, start, startJoint, width;  // width: end - start
  };
  const Column columns[] = {
      {0, 538, 7030, 8790, 14680, 7030},
      {1, 3584, 10540, 19330, 25220, 22426},
      {2, 5920, 14800, 19330, 25220, 28110},
      {3, 6660, 14800, 19330, 25220, 31624},
  };
  for (const Column& c : columns) {
    for (const char* status : {"Head", "MFJ"}) {
      const double start = std::string(status) == "MFJ" ? c.startJoint : c.start;
      SCOPED_TRACE(std::string(status) + " children " + std::to_string(c.children));
      auto eic = [&](double agi) {
        float credit = -1;
        CalcEarnedIncomeCredit(static_cast<float>(agi), static_cast<float>(c.earnedAmount), 0, 0,
                               status, c.children, credit);
        return credit;
      };
      // Earned income where the maximum is reached, on the plateau.
      EXPECT_NEAR(eic(start - 1), c.maximum, 1e-3);
      EXPECT_NEAR(eic(start), c.maximum, 1e-3);
      EXPECT_NEAR(eic(start + 1), c.maximum - c.maximum / c.width, 1e-3);
    }
  }
}

// ---------------------------------------------------------------------------
// Additional child tax credit: the earned-income floor of 2500, the whole
// hundreds, the payroll alternative from three children, the per-child cap.

TEST(TaxThresholds, AdditionalChildTaxCreditFloorCountAndCap) {
  struct Row {
    const char* what;
    float wages;
    int16_t children;
    float payroll;
    float eic;
    float childTaxCredit;
    float additional;
  };
  // No income tax: the whole child tax credit is left for the additional
  // credit, limited to 0.15 x (wages - 2500).
  const Row rows[] = {
      {"below the floor", 2499, 2, 0, 0, 4000, 0},
      {"at the floor", 2500, 2, 0, 0, 4000, 0},
      {"above the floor", 2501, 2, 0, 0, 4000, 0},     // 0.15
      {"99.90", 3166, 2, 0, 0, 4000, 0},
      {"100.05", 3167, 2, 0, 0, 4000, 100},
      {"299.85", 4499, 2, 0, 0, 4000, 200},
      {"300.00", 4500, 2, 0, 0, 4000, 300},
      // Wages 3000 (limit 75), payroll tax 230: the alternative from three.
      {"two children", 3000, 2, 230, 0, 4000, 0},
      {"three children", 3000, 3, 230, 0, 6000, 200},
      {"four children", 3000, 4, 230, 0, 8000, 200},
      {"alternative 200 after the EIC", 3000, 3, 230, 30, 6000, 200},
      {"alternative 199 after the EIC", 3000, 3, 230, 31, 6000, 100},
      // Wages 30000 (limit 4125): 1400 a child.
      {"one child, 1399", 30000, 1, 0, 0, 1399, 1300},
      {"one child, 1400", 30000, 1, 0, 0, 1400, 1400},
      {"one child, 2000", 30000, 1, 0, 0, 2000, 1400},
      {"two children, 2799", 30000, 2, 0, 0, 2799, 2700},
      {"two children, 2800", 30000, 2, 0, 0, 2800, 2800},
      {"two children, 4000", 30000, 2, 0, 0, 4000, 2800},
  };
  for (const Row& r : rows) {
    float care = 0, total = -1, additional = -1;
    ApplyTaxCredits(r.wages, 0, r.children, 0, r.payroll, 0, care, r.childTaxCredit, r.eic, 0,
                    total, additional);
    EXPECT_EQ(additional, r.additional) << r.what;
    EXPECT_EQ(total, r.additional + r.eic) << r.what;
  }
}

}  // namespace
