#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "maintenance/MaintenanceCalc.h"
#include "platform/Convert.h"

namespace {

// A case whose parts other than the one under test are known: age 30 (no age
// points), one child (5), caregiver 1, no skills points, and a claimant with
// 42000 and an other party with nothing (no income points).
CaseScoreInputs Neutral() {
  CaseScoreInputs in;
  in.marriageYears = 3;
  in.claimAgeYears = 30;
  in.numChildren = 1;
  in.caregiverType = 1;
  in.claimGrossIncome = 42000;
  in.otherGrossIncome = 0;
  return in;
}

TEST(CaseScore, WorkedExample) {
  CaseScoreInputs in;
  in.marriageYears = 12;
  in.claimAgeYears = 40;
  in.numChildren = 2;
  in.claimEdSkill = 8;
  in.claimGrossIncome = 30000;
  in.otherGrossIncome = 90000;
  in.caregiverType = 1;
  const CaseScore s = ScoreCase(in);
  EXPECT_FLOAT_EQ(s.score, 45.21f);
  EXPECT_EQ(Format(s.score, QStringLiteral("##0.00")), QStringLiteral("45.21"));
  EXPECT_EQ(s.assessment, " This Is A Fair Case For Short Term Maintenance.");
}

TEST(CaseScore, MarriageAndAgeBands) {
  struct Case {
    float years, age;
    double points;  // marriage + age parts
  } cases[] = {
      {5, 30, 0},         {10, 30, 8.225},      {10.5, 30, 8.9775},   {19.9, 30, 24.4405},
      {20, 30, 24.5},     {20.5, 30, 25.025},   {21, 30, 25.55},      {30, 43, 35 + 3.4},
      {3, 35, 1},         {3, 45, 4},           {3, 59, 9.6},         {3, 60, 10},
  };
  for (const Case& c : cases) {
    CaseScoreInputs in = Neutral();
    in.marriageYears = c.years;
    in.claimAgeYears = c.age;
    EXPECT_NEAR(ScoreCase(in).score, c.points + 5, 0.006)
        << c.years << " years, age " << c.age;
  }
}

TEST(CaseScore, IncomePartAndDifferentialBands) {
  struct Case {
    float claim, other;
    double incomePoints;
  } cases[] = {
      {500, 20500, 30},                          // differential 20000 scales to 500
      {500, 20499, (42000 - 500) / 1000.0 * 0.71428571428},  // 19999 scales to 0
      {42000, 42000 + 193354, 30},               // at the top the scaled differential is 42000
      {0, 0, 30},                                // no income: full points
      {84000, 104000, 0},                        // 42000 above the scaled differential
  };
  for (const Case& c : cases) {
    CaseScoreInputs in = Neutral();
    in.claimGrossIncome = c.claim;
    in.otherGrossIncome = c.other;
    EXPECT_NEAR(ScoreCase(in).score, 5 + c.incomePoints, 0.006) << c.claim << " / " << c.other;
  }
}

TEST(CaseScore, ClampsChildrenAndCaregiver) {
  CaseScoreInputs in = Neutral();
  in.numChildren = 0;
  in.caregiverType = 3;  // no children: no caregiver part
  EXPECT_FLOAT_EQ(ScoreCase(in).score, 1.0f);  // -5 held at 1
  in.numChildren = 2;
  in.marriageYears = 25;
  in.claimAgeYears = 50;
  in.claimEdSkill = 15;
  EXPECT_NEAR(ScoreCase(in).score, 29.75 + 6 + 7.5 + 15 - 15, 0.006);
  in.caregiverType = 2;
  EXPECT_NEAR(ScoreCase(in).score, 29.75 + 6 + 7.5 + 15 - 1, 0.006);
  in = Neutral();
  in.numChildren = 9;
  in.marriageYears = 40;
  in.claimAgeYears = 70;
  in.claimEdSkill = 15;
  in.claimGrossIncome = 0;
  EXPECT_FLOAT_EQ(ScoreCase(in).score, 100.0f);  // 105 held at 100
}

TEST(CaseScore, AssessmentChosenBeforeRounding) {
  // 3 children (10) + skills: the score is 10 + the skills points.
  auto score = [](float skill, float other) {
    CaseScoreInputs in = Neutral();
    in.numChildren = 3;
    in.claimEdSkill = skill;
    in.claimGrossIncome = 42000 + other;  // keeps the income part at 0
    in.otherGrossIncome = 42000 + other + other;
    in.claimGrossIncome = 200000;
    in.otherGrossIncome = 200000 + other;
    return ScoreCase(in);
  };
  const CaseScore below = score(8.996f, 0);
  EXPECT_EQ(Format(below.score, QStringLiteral("##0.00")), QStringLiteral("19.00"));
  EXPECT_EQ(below.assessment, " This Represents A Very Weak Claim For Maintenance.");
  EXPECT_EQ(score(5, 70000).assessment, " This Is A Very Weak Case. Only Income Differential Is Compelling.");
  EXPECT_EQ(score(10, 70000).assessment,
            " This Is A Weak Case. Income Differential May Merit Some Consideration.");
  EXPECT_EQ(score(20, 29999).assessment,
            " This Is A Moderately Weak Maintenance Case,\r\n Barring Some Unusual Or Compelling Circumstance.");
}

TEST(CaseScore, UpperBands) {
  struct Case {
    double target;
    const char* first;
  } cases[] = {
      {55, " This Is A Good Case For Short Term Maintenance."},
      {55.01, " This Is A Very Good Case For Short Term Maintenance."},
      {60, " This Is A Strong Case For Maintenance In Some Term Of Years.\r\n Long Term Maintenance Is Possible."},
      {83, " Permanent Maintenance Is Justified."},
  };
  for (const Case& c : cases) {
    // Marriage of 30 years (35) and age 60 (10) with one child (5): 50, plus skills.
    CaseScoreInputs in = Neutral();
    in.marriageYears = 30;
    in.claimAgeYears = 60;
    in.claimEdSkill = static_cast<float>(c.target - 50);
    if (c.target > 65) {
      in.numChildren = 5;  // 60
      in.claimEdSkill = 15;
      in.claimGrossIncome = 42000 - 12000;  // income points 12000 / 1000 * 0.714...
    }
    const CaseScore s = ScoreCase(in);
    if (c.target <= 65) {
      EXPECT_NEAR(s.score, c.target, 0.006);
    }
    EXPECT_EQ(s.assessment.substr(0, std::string(c.first).size()), c.first) << c.target;
  }
}

TEST(TargetShare, SplitSharedCustodialTables) {
  struct Split {
    int16_t claim, other;
    double share;
  } splits[] = {{1, 1, 0.50}, {1, 2, 0.45}, {2, 1, 0.55}, {1, 3, 0.38}, {3, 1, 0.62},
                {1, 4, 0.36}, {2, 3, 0.47}, {3, 2, 0.53}, {4, 1, 0.64}};
  for (const Split& s : splits)
    EXPECT_DOUBLE_EQ(TargetShare("Split", s.claim, s.other, 0, s.claim + s.other), s.share)
        << s.claim << " of " << s.claim + s.other;

  struct Shared {
    float t;
    double share;
  } shared[] = {{0.35f, 0.44}, {0.40f, 0.45}, {0.45f, 0.48}, {0.48f, 0.48}, {0.50f, 0.50}, {0.52f, 0.50},
                {0.55f, 0.52}, {0.60f, 0.55}, {0.65f, 0.56}, {0.66f, 0.60}, {0.34f, 0.40}};
  for (const Shared& s : shared) EXPECT_NEAR(TargetShare("Shared", 0, 0, s.t, 2), s.share, 1e-6) << s.t;

  EXPECT_DOUBLE_EQ(TargetShare("Cust", 0, 0, 0, 5), 0.66);
  EXPECT_DOUBLE_EQ(TargetShare("NonCust", 0, 0, 0, 4), 0.35);
  EXPECT_DOUBLE_EQ(TargetShare("NoMinors", 0, 0, 0, 0), 0.50);
  EXPECT_DOUBLE_EQ(TargetShare("Shared", 0, 0, 0.1f, 5), 0.36);
}

TEST(IncomeBandFactor, Bands) {
  struct Case {
    double d, factor;
  } cases[] = {{20000, 1},        {20000.01, 0.98}, {90000, 0.91}, {290000, 0.698},
               {300000, 0.694},   {835000, 0.48},   {2e6, 0.48},   {-50000, 1}};
  for (const Case& c : cases) EXPECT_NEAR(IncomeBandFactor(c.d), c.factor, 1e-9) << c.d;
}

TEST(MaintTermLines, TableByScoreYearsAndAward) {
  struct Case {
    float s, y, a;
    const char* line1;
    const char* line2;
  } cases[] = {
      {83, 10, 1000, " Maintenance Should Not Be Limited By Any Term Of Years.", ""},
      {82.99f, 22, 1000, " Permanent Maintenance Is Advised.", " A Term, If Chosen, Should Run For 11.0 Years."},
      {80, 21, 1000, " Permanent Maintenance Should Be Considered.", " Long Term Maintenance Should Run For 10.1 Years"},
      {75, 25, 1000, " Permanent Maintenance Could Be Considered.", " Maintenance Should Continue For 11.5 Years."},
      // The 20-year row from each side: score 73 and 77.99 enter it (20 x 0.46),
      // 78 and 72.99 leave it for the rows above and below (20 x 0.48, 20 x 0.395),
      // and a marriage just short of 20 years gets 19.99 x 0.45 = 8.9955.
      {73, 20, 1000, " Permanent Maintenance Could Be Considered.", " Maintenance Should Continue For 9.2 Years."},
      {77.99f, 20, 1000, " Permanent Maintenance Could Be Considered.", " Maintenance Should Continue For 9.2 Years."},
      {78, 20, 1000, " Permanent Maintenance Should Be Considered.", " Long Term Maintenance Should Run For 9.6 Years"},
      {72.99f, 20, 1000, " Maintenance Should Run For A Period Of 7.9 Years.", ""},
      {75, 19.99f, 1000, " Maintenance Should Continue For 9.0 Years.", ""},
      {75, 10, 1000, " Maintenance Should Continue For 6 Years.", ""},
      {75, 15, 1000, " Maintenance Should Continue For 6.8 Years.", ""},
      {70, 20, 1000, " Maintenance Should Run For A Period Of 7.9 Years.", ""},
      {62, 20, 1000, " Maintenance Should Run For A period Between 6 And 7.0 Years.", ""},
      {62, 10, 1000, " Maintenance Should Run For A Period Between 3.3 And 5 Years.", ""},
      {62, 16, 1000, " Maintenance Should Run For A Period Between 5 And 5.3 Years.", ""},
      {55, 20, 1000, " Maintenance Should Run For 5 To 6.4 Years.", ""},
      {55, 15, 1000, " Maintenance Should Run For 4.5 To 5 Years.", ""},
      {30, 5, 1000, " Maintenance Should Run For 1.5 Years.", " Assuming An Award, The Maximum Duration Is 3 Years."},
      {30, 12, 1000, " Three Years Of Maintenance Should Be Awarded.", ""},
      {30, 20, 1000, " Maintenance Should Run From 3 To 5 Years.", ""},
      {20, 5, 1000, " If Maintenance Is Awarded, Maintenance Should Run For 1.5 Years.",
       " Assuming An Award, A Period No Longer Than 3 Years is Suggested."},
      {10, 12, 1000, " No Maintenance Is Recommended.", " But If Awarded, A Maximum Duration Of 3 Years Is Suggested."},
      {10, 20, 1000, " No Maintenance Is Recommended.",
       " But If Awarded, A Maximum Duration Of 3 To 5 Years Is Suggested."},
      {55, 20, 0, " While This Case Has Maintenance Aspects, No Award Is Suggested.",
       " A Greater Income Differential Would Justify An Award."},
      {45, 20, 0, " Barring Unusual Circumstances, This Case Does Not Justify An Award", ""},
      // A negative award counts as none: both lines are always written.
      {45, 20, -500, " Barring Unusual Circumstances, This Case Does Not Justify An Award", ""},
  };
  for (const Case& c : cases) {
    const TermLines t = MaintTermLines(c.s, c.y, c.a);
    EXPECT_EQ(t.line1, c.line1) << c.s << " / " << c.y << " / " << c.a;
    EXPECT_EQ(t.line2, c.line2) << c.s << " / " << c.y << " / " << c.a;
  }
}

// Y x 3 / 10 is a 4-byte value: for half-year marriages it lands just under
// a half in its last digit (4.35 is held as 4.3499999) and is rounded on its
// seven digits, so the half goes up.
TEST(MaintTermLines, HalfYearMarriagesRoundTheFourByteTermUp) {
  struct Case {
    float s, y;
    const char* line1;
    const char* line2;
  } cases[] = {
      {55, 1.5f, " Maintenance Should Run For 0.5 To 5 Years.", ""},
      {55, 3.5f, " Maintenance Should Run For 1.1 To 5 Years.", ""},
      {55, 5.5f, " Maintenance Should Run For 1.7 To 5 Years.", ""},
      {55, 8.5f, " Maintenance Should Run For 2.6 To 5 Years.", ""},
      {55, 9.5f, " Maintenance Should Run For 2.9 To 5 Years.", ""},
      {55, 14.5f, " Maintenance Should Run For 4.4 To 5 Years.", ""},
      {55, 16.5f, " Maintenance Should Run For 5.0 To 5 Years.", ""},
      {30, 3.5f, " Maintenance Should Run For 1.1 Years.", " Assuming An Award, The Maximum Duration Is 3 Years."},
      {30, 9.5f, " Maintenance Should Run For 2.9 Years.", " Assuming An Award, The Maximum Duration Is 3 Years."},
      {20, 5.5f, " If Maintenance Is Awarded, Maintenance Should Run For 1.7 Years.",
       " Assuming An Award, A Period No Longer Than 3 Years is Suggested."},
      {10, 8.5f, " No Maintenance Is Recommended.", " But If Awarded, Maintenance Should Run For 2.6 Years."},
  };
  for (const Case& c : cases) {
    const TermLines t = MaintTermLines(c.s, c.y, 1000);
    EXPECT_EQ(t.line1, c.line1) << c.s << " / " << c.y;
    EXPECT_EQ(t.line2, c.line2) << c.s << " / " << c.y;
  }
}

TEST(LimitAward, ReductionsFloorsAndCap) {
  struct Case {
    float award, score;
    int16_t minors;
    float claim, other;
    float expected;
    bool unlikely;
  } cases[] = {
      {249.99f, 50, 1, 20000, 200000, 0, false},          // below the floor
      {250, 50, 1, 20000, 200000, 250, false},            // the floor itself stays
      {5000, 18.99f, 1, 30000, 99999, 0, false},          // low score, differential 69999
      {5000, 18.99f, 1, 30000, 100000, 5000, false},      // 70000 leaves it
      {10000, 40, 0, 30000, 50000, 6062.5f, false},       // 10000 - 0.35 x (31250 - 20000)
      {10000, 40, 1, 30000, 50000, 7750, false},          // k is 0.2 with minors
      {10000, 42, 0, 30000, 50000, 10000, false},         // 42 skips the low-score step
      {1000, 30, 0, 30000, 50000, 0, true},               // reduced below 250: unlikely
      {10000, 60, 1, 80000, 1e6f, 10000, false},          // 80000 is not reduced
      {10000, 60, 1, 170000, 1e6f, 9000, false},          // 10 percent off
      {10000, 60, 1, 970000, 1e7f, 1000, false},          // 90 percent off
      {10000, 60, 1, 5e6f, 1e8f, 1000, false},            // never more
      {40000, 60, 1, 10000, 60000, 30000, false},         // half the other party's income
      {40000, 60, 1, 10000, -40000, 0, false},            // a negative income caps at 0
      {-3000, 60, 1, 10000, 60000, 0, false},             // a negative award is none
  };
  for (const Case& c : cases) {
    const LimitedAward r = LimitAward(c.award, c.score, c.minors, c.claim, c.other);
    EXPECT_NEAR(r.award, c.expected, 0.01) << c.award << " / " << c.score << " / " << c.claim << " / " << c.other;
    EXPECT_EQ(r.unlikely, c.unlikely) << c.award << " / " << c.score;
  }
}

TEST(WholeMonths, HalvesGoToTheEvenMonth) {
  EXPECT_FLOAT_EQ(WholeMonths(12006), 12000);
  EXPECT_FLOAT_EQ(WholeMonths(12018), 12024);
  EXPECT_FLOAT_EQ(WholeMonths(30000), 30000);
  EXPECT_FLOAT_EQ(WholeMonths(0), 0);
}

TEST(PresentValue, WorkedExamplesAndWholeMonths) {
  const PresentValue pv = ComputePresentValueOf(24000, 2, 0.2f, 0.06f);
  EXPECT_NEAR(pv.value, 36270.88, 0.01);
  EXPECT_EQ(QStringLiteral("  ") + Format(pv.value, QStringLiteral("$##,###,##0")), QStringLiteral("  $36,271"));
  EXPECT_FLOAT_EQ(pv.monthlyRate, 0.005f);
  EXPECT_NEAR(ComputePresentValueOf(24000, 2, 0.2f, 0).value, 38400, 0.01);
  EXPECT_DOUBLE_EQ(ComputePresentValueOf(24000, 4.5f, 0, 0).value, 54 * 2000);
  EXPECT_DOUBLE_EQ(ComputePresentValueOf(24000, 4.55f, 0, 0).value, 54 * 2000);
  EXPECT_DOUBLE_EQ(ComputePresentValueOf(24000, 0.05f, 0, 0).value, 0);
  // The closed form agrees with the month-by-month sum.
  double sum = 0;
  const double q = 1.0f - 0.09f / 12.0f;
  for (int k = 1; k <= 1200; ++k) sum += 3000.0 * 0.75 * std::pow(q, k - 1);
  EXPECT_NEAR(ComputePresentValueOf(36000, 100, 0.25f, 0.09f).value, sum, 1e-6 * sum);
}

// --- The whole computation -------------------------------------------------------

// Whole runs worked by hand, single filers without itemised deductions, state
// tax or reruns. Per party: G gross income, FICA, T the federal tax on the AGI
// of the second estimate (wages + tax-free income), E = 1.2 / (1 - (0.05 AGI +
// T) / G), the tax-free gross-up F x (1 / (1 - T / G) - 1); base = G + gross-up
// - FICA - E x 12 x (health + special) +/- E x 12 x CS (received by the
// claimant, paid by a non-custodial one); d the income differential; award =
// (share x (cb + ob) - cb) x band x score factor, then the limits and whole
// months. Nets: G - 12 x expenses +/- award - FICA - tax with the award +
// credits +/- 12 x CS.
//
//     G      FICA  T      E         gross-up  base        d          band       factor share raw award
// A  c 30000 2295  1915   1.354147  0         39079.835   83115      0.91       0.60   0.60  22655.89 -> 22656
//    o 120000 9180 19904  1.530352  0         95210.410   custodial, CS 800, c health 100, o special 50
//    with the award: c AGI 52656 tax 4646, child tax credit 4000 (2 under 17): net 30000 - 1200 + 22656
//    - 2295 - 4646 + 4000 + 9600 = 58115; o AGI 97344 tax 14478: 120000 - 600 - 22656 - 9180 - 14478 - 9600
//    = 63486.
// B  c 30000 1836  1915   1.354147  409.115   21423.219   110714.885 0.888042   0.52   0.45  24281.17 -> 24276
//    o 150000 10712 27104 1.559846  0         143031.631  non-custodial, 1 minor, CS 400 paid by c,
//    c wages 24000 + tax-free 6000, special 40; o health 200. Score factor (55 - 3) / 100.
//    c AGI 48276 tax 4108: 30000 - 480 + 24276 - 1836 - 4108 - 4800 = 43052;
//    o AGI 125724 tax 21277: 150000 - 2400 - 24276 - 10712 - 21277 + 4800 = 96135.
// C  c 20000 1530  760    1.315789  0         18470       64645      0.91       0.45   0.50  13236.06 -> 13236
//    o 90000 6885  12862  1.486825  0         83115       no minors. c AGI 33236 tax 2303: net 29403;
//    o AGI 76764 tax 9950: net 59929.
// D  c 100000 7650 15104  1.501953  0         92350       291513     0.6973948  0.85   0.50  86402.35
//    o 400000 16137 110455 1.780779 0         383863      less 3 percent (c above 80000): 83810.28 -> 83808.
//    c AGI 183808 tax 35866: net 140292; o AGI 316192 tax 81122: net 218933.
// E  c 40000 3060  3115   1.375950  0         39416.709   64645      0.91       0.62   0.55  19255.32 -> 19260
//    o 110000 8415 17504  1.517311  0         94301.907   shared, 60 percent of the overnights, 2 minors,
//    share 0.52 + 0.02 + (0.6 - 0.55) / 5; CS 300, c health 150, o special 100.
//    c AGI 59260 tax 6099: 40000 - 1800 + 19260 - 3060 - 6099 + 3600 = 51901;
//    o AGI 90740 tax 13025: 110000 - 1200 - 19260 - 8415 - 13025 - 3600 = 64500.
// F  c -12000 0    0      1.2       0         -6240       104350     0.894789   0.50   0.55  21763.08 -> 21768
//    o 100000 7650 15104  1.501953  0         83338.285   custodial, 1 minor, CS 500, c health 100;
//    c a self-employment loss of 20000 with 8000 tax-free: an income not above 0 pays no tax, so the
//    factors are 1 and 1.2 (not 1.2 / (1 - 0.05 x -12000 / -12000)).
//    c AGI 1768 tax 0: -12000 - 1200 + 21768 + 6000 = 14568; o AGI 78232 tax 10273: 100000 - 21768
//    - 7650 - 10273 - 6000 = 54309.
// G  c 25000 1913  1315   1.337196  0         23087       44904.940  0.91       0.55   0.50  11237.46 -> 11232
//    o 70000 3060  8462   1.447328  1051.940  67991.940   no minors; o 40000 wages and 30000 social
//    security, 7650 of it untaxed (provisional income 15000 + 40000: 0.85 x 21000 + 4500 = 22350 taxed),
//    grossed up by 1 / (1 - 8462 / 70000). With the award paid the provisional income is
//    15000 + 40000 - 11232: 12802.80 taxed, 17197.20 untaxed, AGI 70000 - 17197.20 - 11232 = 41570.80,
//    tax 3303: net 70000 - 11232 - 3060 - 3303 = 52405; c AGI 36232 tax 2662: net 31657.
// H  G with o's 40000 imputed beside 5736 of pay subject only to FICA: the imputed income stands for
//    what o earns, so the 5736 counts nowhere, not in the gross, the payroll tax or the other income
//    beside the benefits (with it the provisional income would be 15000 + 45736, taxing 25500 of the
//    benefits, the 85 percent cap, for G's 22350): every figure is G's.
TEST(WorkedMaintenance, AwardTermAndNetsAgainstHandWorkedCases) {
  struct Party {
    float wages, se, free, health, special;
    int16_t under17;
    float socialSecurity = 0;
    // Imputed wages with earned income subject only to FICA beside them.
    bool imputed = false;
    float ficaOnly = 0;
  };
  struct Case {
    const char* name;
    const char* custody;
    int16_t minors;
    float timeFraction, score, years, cs;
    Party claim, other;
    float award;
    const char* line1;
    const char* line2;
    float claimNet, otherNet;
  } cases[] = {
      {"A custodial", "Cust", 2, 0, 60, 14, 800, {30000, 0, 0, 100, 0, 2}, {120000, 0, 0, 0, 50, 0}, 22656,
       " Maintenance Should Run For A Period Between 4.6 And 5 Years.", "", 58115, 63486},
      {"B non-custodial", "NonCust", 1, 0, 55, 18, 400, {24000, 0, 6000, 0, 40, 0}, {150000, 0, 0, 200, 0, 0},
       24276, " Maintenance Should Run For 5 To 5.8 Years.", "", 43052, 96135},
      {"C no minors", "NoMinors", 0, 0, 45, 10, 0, {20000, 0, 0, 0, 0, 0}, {90000, 0, 0, 0, 0, 0}, 13236,
       " Three Years Of Maintenance Should Be Awarded.", "", 29403, 59929},
      {"D high score, high income", "NoMinors", 0, 0, 85, 30, 0, {100000, 0, 0, 0, 0, 0},
       {400000, 0, 0, 0, 0, 0}, 83808, " Maintenance Should Not Be Limited By Any Term Of Years.", "", 140292,
       218933},
      {"E shared", "Shared", 2, 0.6f, 62, 16, 300, {40000, 0, 0, 150, 0, 0}, {110000, 0, 0, 0, 100, 0}, 19260,
       " Maintenance Should Run For A Period Between 5 And 5.3 Years.", "", 51901, 64500},
      {"F loss with tax-free income", "Cust", 1, 0, 50, 12, 500, {0, -20000, 8000, 100, 0, 0},
       {100000, 0, 0, 0, 0, 0}, 21768, " Maintenance Should Run For 3.6 To 5 Years.", "", 14568, 54309},
      {"G social security", "NoMinors", 0, 0, 55, 20, 0, {25000, 0, 0, 0, 0, 0}, {40000, 0, 0, 0, 0, 0, 30000},
       11232, " Maintenance Should Run For 5 To 6.4 Years.", "", 31657, 52405},
      {"H imputed with social security", "NoMinors", 0, 0, 55, 20, 0, {25000, 0, 0, 0, 0, 0},
       {40000, 0, 0, 0, 0, 0, 30000, true, 5736}, 11232, " Maintenance Should Run For 5 To 6.4 Years.", "", 31657,
       52405},
  };
  for (const Case& c : cases) {
    MaintenanceCase mc;
    mc.caseScore = c.score;
    mc.marriageYears = c.years;
    mc.numMinors = c.minors;
    mc.custodyType = c.custody;
    mc.claimTimeFraction = c.timeFraction;
    mc.csForCalculator = c.cs;
    mc.claimUnder17Children = c.claim.under17;
    mc.otherUnder17Children = c.other.under17;
    mc.claimHealthCareAmt = c.claim.health;
    mc.claimSpecialAmt = c.claim.special;
    mc.otherHealthCareAmt = c.other.health;
    mc.otherSpecialAmt = c.other.special;
    PartyIncomeBlock in;
    in.ClaimWageIncome = c.claim.wages;
    in.ClaimSEIncome = c.claim.se;
    in.ClaimFreeIncome = c.claim.free;
    in.ClaimSSIncome = c.claim.socialSecurity;
    in.ClaimTotalIncome = in.ClaimGrossIncome = c.claim.wages + c.claim.se + c.claim.free + c.claim.socialSecurity;
    in.ClaimFedAGI = c.claim.wages + c.claim.se + c.claim.socialSecurity;
    in.OtherEarnedIncome = in.OtherWageIncome = c.other.wages;
    in.OtherSEIncome = c.other.se;
    in.OtherFreeIncome = c.other.free;
    in.OtherSSIncome = c.other.socialSecurity;
    in.OtherGrossIncome = c.other.wages + c.other.se + c.other.free + c.other.socialSecurity;
    // The income window's total holds the FICA-only pay; the gross and the
    // federal AGI do not.
    in.OtherEarnedExemptIncome = c.other.ficaOnly;
    in.OtherTotalIncome = in.OtherGrossIncome + c.other.ficaOnly;
    if (c.other.imputed) in.OtherImputed = "Imputed";
    in.OtherFedAGI = c.other.wages + c.other.se + c.other.socialSecurity;
    PartyTaxResults taxes;
    const MaintenanceOutcome o = ComputeMaintenance(mc, in, TaxSequenceControls{}, taxes, {});
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(o.maintAward, c.award);
    EXPECT_FLOAT_EQ(o.suggestedMaintAward, c.award);
    EXPECT_EQ(o.term.line1, c.line1);
    EXPECT_EQ(o.term.line2, c.line2);
    EXPECT_NEAR(o.claimNetAfterMaint, c.claimNet, 0.005);
    EXPECT_NEAR(o.otherNetAfterMaint, c.otherNet, 0.005);
  }
}


struct Fixture : ::testing::Test {
  MaintenanceCase mc;
  PartyIncomeBlock in;
  TaxSequenceControls controls;
  PartyTaxResults taxes;
  int reruns = 0;
  float lastMonthly = -1;

  void SetUp() override {
    mc.caseScore = 60;
    mc.marriageYears = 15;
    mc.custodyType = "NoMinors";
    SetIncome(30000, 120000);
  }
  void SetIncome(float claim, float other) {
    in.ClaimWageIncome = in.ClaimTotalIncome = in.ClaimGrossIncome = in.ClaimFedAGI = claim;
    in.OtherWageIncome = in.OtherTotalIncome = in.OtherGrossIncome = in.OtherFedAGI = other;
  }
  MaintenanceOutcome Run() {
    return ComputeMaintenance(mc, in, controls, taxes, [this](float monthly) {
      ++reruns;
      lastMonthly = monthly;
      ChildSupportRerunResult r;
      r.taxes = taxes;
      r.csForCalculator = 499.6f;
      r.claimExpenseMonthly = 100;
      return r;
    });
  }
};

TEST_F(Fixture, PayeeAwardIsWholeMonthsCappedAndNetsBalance) {
  const MaintenanceOutcome o = Run();
  EXPECT_GT(o.maintAward, 0);
  EXPECT_FLOAT_EQ(std::fmod(o.maintAward, 12.0f), 0);
  EXPECT_FLOAT_EQ(o.suggestedMaintAward, o.maintAward);
  EXPECT_EQ(o.maintTaxMessage, "Calculation Shown Has Maintenance Taxed To Payee ");
  EXPECT_EQ(o.term.line1, " Maintenance Should Run For A Period Between 5.0 And 5 Years.");
  // The claimant's net holds the award less its taxes; the other party's
  // the income less the award and its taxes.
  EXPECT_FLOAT_EQ(o.claimNetAfterMaint, 30000 + o.maintAward - taxes.ClaimFICA - taxes.ClaimStateTax -
                                            taxes.ClaimFederalTax + taxes.ClaimTaxCredits);
  EXPECT_FLOAT_EQ(o.otherNetAfterMaint, 120000 - o.maintAward - taxes.OtherFICA - taxes.OtherStateTax -
                                            taxes.OtherFederalTax + taxes.OtherTaxCredits);
  EXPECT_FLOAT_EQ(taxes.ClaimAGI, 30000 + o.maintAward);
  EXPECT_EQ(reruns, 0);

  SetIncome(0, 60000);
  mc.caseScore = 100;
  EXPECT_LE(Run().maintAward, 30000);
}

// A new spouse's half of the self-employment tax comes off the joint
// return's income: the claimant's 30,000 of wages beside a spouse whose
// business earns 40,000 (92.35% of it 36,940, 15.3% of that 5,651.82, half
// 2,825.91): the joint AGI 70,000 - 2,825.91 = 67,174.09, with the award
// the claimant receives.
TEST_F(Fixture, ANewSpousesHalfSelfEmploymentTaxComesOffTheJointIncome) {
  mc.claimFilingStatus = "MFJ";
  in.ClaimSpouseSEIncome = in.ClaimSpouseSelfIncome = in.ClaimSpouseTotalIncome = 40000;
  in.ClaimFedAGI = 70000;
  const MaintenanceOutcome o = Run();
  EXPECT_NEAR(taxes.ClaimSpouseHalfSE, 2825.91, 0.005);
  EXPECT_NEAR(taxes.ClaimHalfSE, 2825.91, 0.005);
  EXPECT_NEAR(taxes.ClaimAGI, 67174.09 + o.maintAward, 0.005);
}

TEST_F(Fixture, FloorsAndLowScores) {
  mc.caseAssessment = "before";
  // A low score with a small differential gives no award; the reduction left
  // it above the floor, so the assessment stands.
  mc.caseScore = 18.99f;
  SetIncome(30000, 99999);
  MaintenanceOutcome o = Run();
  EXPECT_FLOAT_EQ(o.maintAward, 0);
  EXPECT_EQ(o.caseAssessment, "before");
  EXPECT_EQ(o.term.line1, " Barring Unusual Circumstances, This Case Does Not Justify An Award");
  // With 70000 between the gross incomes that rule leaves the award alone.
  SetIncome(30000, 100000);
  EXPECT_GT(Run().maintAward, 0);
  // The low-score reduction takes the award below the floor: an unlikely case.
  mc.caseScore = 10;
  SetIncome(30000, 40000);
  o = Run();
  EXPECT_FLOAT_EQ(o.maintAward, 0);
  EXPECT_EQ(o.caseAssessment,
            " This Is An Unlikely Maintenance Case,\r\n Barring Some Unusual Or Compelling Circumstance.");
  // A score of 42 skips the low-score step.
  mc.caseScore = 42;
  SetIncome(20000, 150000);
  o = Run();
  EXPECT_EQ(o.caseAssessment, "before");
  EXPECT_GT(o.maintAward, 0);
}

TEST_F(Fixture, NegativeOtherIncomeGivesNoAwardAndTermLines) {
  SetIncome(10000, -40000);
  const MaintenanceOutcome o = Run();
  EXPECT_FLOAT_EQ(o.maintAward, 0);
  EXPECT_FLOAT_EQ(o.suggestedMaintAward, 0);
  EXPECT_EQ(o.term.line1, " While This Case Has Maintenance Aspects, No Award Is Suggested.");
  EXPECT_EQ(o.term.line2, " A Greater Income Differential Would Justify An Award.");
}

TEST_F(Fixture, TaxAtOrAboveGrossIncomeKeepsEverythingFinite) {
  // Both gross incomes 0 while the AGI estimates are large: taxes exceed
  // gross income, and the payer conversion meets nets that do not add up.
  in.ClaimGrossIncome = 0;
  in.OtherGrossIncome = 0;
  mc.maintTaxTreatment = 2;
  const MaintenanceOutcome o = Run();
  for (float v : {o.maintAward, o.suggestedMaintAward}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(o.maintAward, 0);
}

TEST_F(Fixture, PayerConversion) {
  mc.maintTaxTreatment = 2;
  const MaintenanceOutcome payer = Run();
  EXPECT_EQ(payer.maintTaxMessage, "Calculation Shown Has Maintenance Taxed To Payer ");
  EXPECT_FLOAT_EQ(payer.suggestedMaintAward, payer.maintAward);
  EXPECT_GT(payer.maintAward, 0);
  // The taxes no longer see the award.
  EXPECT_FLOAT_EQ(taxes.ClaimAGI, 30000);
  mc.maintTaxTreatment = 0;
  const MaintenanceOutcome payee = Run();
  EXPECT_LT(payer.maintAward, payee.maintAward);  // the payer's award is after tax

  // No award to convert stays at exactly 0.
  SetIncome(60000, 55000);
  mc.maintTaxTreatment = 2;
  EXPECT_EQ(Run().maintAward, 0.0f);
}

TEST_F(Fixture, NewAwardReplacesTheRecommendedOne) {
  const MaintenanceOutcome first = Run();
  mc.useNewAwardFlag = "Y";
  mc.newAward = 30006;
  mc.suggestedMaintAward = first.suggestedMaintAward;
  mc.custodyType = "Cust";
  mc.numMinors = 1;
  mc.applyMaintToCSFlag = 1;
  mc.computeCSFlag = 1;
  const MaintenanceOutcome o = Run();
  EXPECT_FLOAT_EQ(o.maintAward, 30006);
  EXPECT_FLOAT_EQ(o.suggestedMaintAward, first.suggestedMaintAward);
  EXPECT_EQ(o.maintTaxMessage,
            "Calculation Shown Has Maintenance Taxed To Payee. The Suggested Maintenance Award Has Been Modified.");
  // The child support rerun gets the monthly award, halves to even.
  EXPECT_EQ(reruns, 1);
  EXPECT_FLOAT_EQ(lastMonthly, 2500);
  EXPECT_FLOAT_EQ(o.csForCalculator, 500);
  EXPECT_FLOAT_EQ(o.claimExpenseCredit, 1200);
  EXPECT_FLOAT_EQ(o.claimNetAfterMaint, 30000 - 1200 + 30006 - taxes.ClaimFICA - taxes.ClaimStateTax -
                                            taxes.ClaimFederalTax + 6000 + taxes.ClaimTaxCredits);
}

// Each party's table is its lines in whole dollars, and the net their sum.
// A new award of 30006 a year to a custodial claimant with one child, the
// claimant paying health care of $100.50 a month (it counts as $101:
// 12 x 101 = $1,212 a year).
//  - Child support as computed before, $500.50 a month: it counts as the
//    $501 the results window states, 12 x 501 = $6,012 received.
//  - Rerun with the award, the transfer -$100.50 (the claimant pays): the
//    results window states -$101, so the claimant pays 12 x 101 = $1,212
//    (not 12 x 100 = $1,200, which flooring the half up would give).
TEST_F(Fixture, EachTableIsItsWholeDollarLinesAndTheNetTheirSum) {
  mc.useNewAwardFlag = "Y";
  mc.newAward = 30006;
  mc.custodyType = "Cust";
  mc.numMinors = 1;
  mc.claimHealthCareAmt = 100.5f;
  in.ClaimSecFamSupport = 1000.4f;  // prior support with cents: $1,000
  struct Road {
    const char* name;
    int16_t apply;
    float typedSupport, rerunSupport;
    double childSupport;
    bool claimantPays;
  } roads[] = {
      {"child support as computed before", 0, 500.5f, 0, 6012, false},
      {"rerun with the award", 1, 0, -100.5f, 1212, true},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    mc.applyMaintToCSFlag = road.apply;
    mc.csForCalculator = road.typedSupport;
    taxes = PartyTaxResults{};
    const float rerunSupport = road.rerunSupport;
    const MaintenanceOutcome o = ComputeMaintenance(mc, in, controls, taxes, [&](float) {
      ChildSupportRerunResult r;
      r.taxes = taxes;
      r.csForCalculator = rerunSupport;
      r.claimExpenseMonthly = 101;  // the whole dollars the computation counts
      return r;
    });
    ASSERT_EQ(o.refusal, MaintenanceRefusal::None);
    const MaintIncomeLines& c = o.claimLines;
    const MaintIncomeLines& p = o.otherLines;
    EXPECT_EQ(c.gross, 30000);
    EXPECT_EQ(p.gross, 120000);
    EXPECT_EQ(c.priorSupportPaid, 1000);
    EXPECT_EQ(c.maintenance, 30006);
    EXPECT_EQ(p.maintenance, 30006);
    EXPECT_EQ(c.careAndHealthPaid, 1212);
    EXPECT_EQ(p.careAndHealthPaid, 0);
    EXPECT_EQ(c.childSupport, road.childSupport);
    EXPECT_EQ(p.childSupport, road.childSupport);
    EXPECT_EQ(c.paysChildSupport, road.claimantPays);
    EXPECT_EQ(p.paysChildSupport, !road.claimantPays);
    for (const MaintIncomeLines* l : {&c, &p})
      for (double line : {l->fica, l->stateTax, l->federalTax, l->taxCredits}) EXPECT_EQ(line, std::round(line));
    const double cs = road.claimantPays ? -road.childSupport : road.childSupport;
    EXPECT_EQ(c.net, 30000 - 1000 - c.fica + 30006 - c.stateTax - c.federalTax + c.taxCredits - 1212 + cs);
    EXPECT_EQ(p.net, 120000 - p.fica - 30006 - p.stateTax - p.federalTax + p.taxCredits - cs);
    EXPECT_EQ(o.claimNetAfterMaint, c.net);
    EXPECT_EQ(o.otherNetAfterMaint, p.net);
    EXPECT_EQ(o.claimExpenseCredit, 1212);
  }
}

// The payer's net that must carry the award is one net on every road: the
// other party's worksheet line 3 net, asked of `nets` without an award
// before anything is computed and then with the run's monthly award (its
// yearly award over 12, halves to the even dollar), whether the child
// support rerun runs or not. Here line 3 is modelled as 600 a month for the
// other party less the monthly award, and 50 for the claimant plus it:
// an award of 7200 a year (600 a month) leaves exactly 0 and is computed,
// 7212 (601) leaves -1 and is refused. A net of 600 - 100 after child
// support and care (the yearly nets the run shows) may be far below zero:
// that is a result, never refused.
TEST_F(Fixture, ThePayersLineThreeNetCarriesTheAwardOnEveryRoad) {
  struct Road {
    const char* name;
    const char* custody;
    int16_t minors, apply, compute, treatment;
    float typedSupport;
    int reruns;
  } roads[] = {
      {"rerun on", "Cust", 1, 1, 1, 0, 0, 1},
      {"box unticked", "Cust", 1, 0, 1, 0, 2000, 0},
      {"typed child support", "Cust", 1, 0, 0, 0, 2000, 0},
      {"no minors", "NoMinors", 0, 1, 1, 0, 0, 1},
      {"taxed to the payer", "Cust", 1, 1, 1, 2, 0, 1},
  };
  SetIncome(6000, 30000);
  std::vector<float> asked;
  const WorksheetNetsWith nets = [&asked](float monthly) {
    asked.push_back(monthly);
    return WorksheetNets{50 + monthly, 600 - monthly};
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    mc.custodyType = road.custody;
    mc.numMinors = road.minors;
    mc.applyMaintToCSFlag = road.apply;
    mc.computeCSFlag = road.compute;
    mc.maintTaxTreatment = road.treatment;
    mc.csForCalculator = road.typedSupport;
    mc.useNewAwardFlag = "Y";
    for (const float award : {7200.0f, 7212.0f, 7206.0f}) {
      SCOPED_TRACE(award);
      mc.newAward = award;
      taxes = PartyTaxResults{};
      taxes.ClaimAGI = 77;
      reruns = 0;
      asked.clear();
      const MaintenanceOutcome o = ComputeMaintenance(mc, in, controls, taxes,
                                                      [this](float monthly) {
                                                        ++reruns;
                                                        lastMonthly = monthly;
                                                        ChildSupportRerunResult r;
                                                        r.taxes = taxes;
                                                        r.csForCalculator = 2000;
                                                        return r;
                                                      },
                                                      nets);
      EXPECT_EQ(reruns, road.reruns);
      // 7206 is 600.5 a month: the even 600, carried.
      const float monthly = award == 7212.0f ? 601.0f : 600.0f;
      EXPECT_EQ(asked, (std::vector<float>{0, monthly}));
      EXPECT_EQ(o.otherNetWithout, 600.0f);
      EXPECT_EQ(o.otherNetWith, 600.0f - monthly);
      EXPECT_EQ(o.maintAward, award);
      if (monthly == 600.0f) {
        EXPECT_EQ(o.refusal, MaintenanceRefusal::None);
        if (road.minors > 0) {
          // 2000 a month of child support out of a yearly net that held
          // 30000: the payer's net after it is below zero, and shown.
          EXPECT_LT(o.otherNetAfterMaint, 0.0f);
        }
      } else {
        EXPECT_EQ(o.refusal, MaintenanceRefusal::OtherNetBelowZero);
        EXPECT_EQ(taxes.ClaimAGI, 77.0f);
        EXPECT_FALSE(o.childSupportRerun);
      }
    }
  }
}

// A net the income windows themselves leave below zero is refused before
// anything is computed, naming whose deductions they are (the claimant
// first); a net of exactly 0 is computed.
TEST_F(Fixture, ANetBelowZeroWithoutAnyAwardIsRefusedBeforeTheRun) {
  struct Case {
    float claim, other;
    MaintenanceRefusal refusal;
  } cases[] = {
      {-1, 500, MaintenanceRefusal::ClaimantNetBelowZero},
      {-1, -1, MaintenanceRefusal::ClaimantNetBelowZero},
      {0, -1, MaintenanceRefusal::OtherDeductionsExceedIncome},
      {0, 0, MaintenanceRefusal::None},
  };
  mc.custodyType = "Cust";
  mc.numMinors = 1;
  mc.applyMaintToCSFlag = 1;
  mc.useNewAwardFlag = "Y";
  mc.newAward = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.refusal));
    reruns = 0;
    const MaintenanceOutcome o =
        ComputeMaintenance(mc, in, controls, taxes, [this](float) {
          ++reruns;
          return ChildSupportRerunResult{};
        }, [&c](float) { return WorksheetNets{c.claim, c.other}; });
    EXPECT_EQ(o.refusal, c.refusal);
    EXPECT_EQ(reruns, c.refusal == MaintenanceRefusal::None ? 1 : 0);
  }
}

// Low-income claimants get their award however low their net after child
// support and care: each party's line 3 net is at or above zero, and the
// net after support and care is a result. Worked by hand (score 50, 10
// years, both single; no child tax credits; payroll tax 7.65%, income tax
// on the AGI less the 12400 standard deduction, both in whole dollars once
// the award is paid; E the expense factor
// 1.2 / (1 - (0.05 AGI + tax) / gross)):
// custodial, 4 minors (share .65), claimant 12000 wages with 3000 a month
//   of day care for 2, receiving 1011 support; other 40000 wages.
//   c FICA 918 tax 0 (care credit 2100 held to 0), E 1.2 / .95
//   = 1.2631579; o FICA 3060 tax 3114.50, E 1.2 / (1 - 5114.5 / 40000)
//   = 1.3759298. bases: c 11082 - E (36000 - 12132) = -19067.053;
//   o 36940 - E 12132 = 20247.219. d 36940 - 11082 = 25858 -> .96.
//   (.65 x 1180.166 + 19067.053) x .96 x .5 = 9520.40 -> 793.37 a month
//   -> 793 -> 9516. With it: c AGI 21516 tax 911.60 -> 912, care credit
//   31% of 6000 = 1860 held to it; net 12000 - 36000 + 9516 - 918 - 912
//   + 912 + 12132 = -3270; o AGI 30484 tax 1972.58 -> 1973; net 40000
//   - 9516 - 3060 - 1973 - 12132 = 13319.
// non-custodial, 5 minors (share .34, score factor (50 - 15) / 100),
//   claimant 9000 wages paying 500 support and 900 a month of health
//   insurance; other 36000 wages.
//   c FICA 688.50 tax 0, E 1.2631579; o FICA 2754 tax 2634.50,
//   E 1.2 / (1 - 4434.5 / 36000) = 1.3685828. bases: c 8311.50
//   - E (10800 + 6000) = -12909.553; o 33246 + E 6000 = 41457.497.
//   d 33246 - 8311.50 = 24934.50 -> .98. (.34 x 28547.944 + 12909.553)
//   x .98 x .35 = 7757.24 -> 646.44 -> 646 -> 7752. With it: c payroll
//   tax 689, AGI 16752 tax 435.20 -> 435; net 9000 - 10800 + 7752 - 689
//   - 435 - 6000 = -1172; o AGI 28248 tax 1704.26 -> 1704; net 36000
//   - 7752 - 2754 - 1704 + 6000 = 29790.
// split, one child each (share .50), claimant 14000 wages with 2500 a
//   month of day care for 1, no support; other 38000 wages.
//   c FICA 1071 tax 160 (care credit 35% of 3000 held to 160),
//   E 1.2 / (1 - 860 / 14000) = 1.2785388; o FICA 2907 tax 2874.50,
//   E 1.3724398. bases: c 12929 - E (30000 - 160) = -25222.598;
//   o 35093. d 35093 - 12929 = 22164 -> .98. (.5 x 9870.402 + 25222.598)
//   x .98 x .5 = 14777.32 -> 1231.44 -> 1231 -> 14772. With it: c AGI
//   28772 tax 1767.14 -> 1767, care credit 28% of 3000 = 840; net 14000
//   - 30000 + 14772 - 1071 - 1767 + 840 = -3226; o AGI 23228 tax 1101.86
//   -> 1102; net 38000 - 14772 - 2907 - 1102 = 19219.
TEST(LowIncomeClaimants, GetTheirAwardWhateverTheirNetAfterSupportAndCare) {
  struct Case {
    const char* name;
    const char* custody;
    int16_t minors, claimSplit, otherSplit;
    float claimWages, otherWages, cs, claimDayCare, claimHealth;
    int16_t careChildren;
    float award, claimNet, otherNet;
  } cases[] = {
      {"custodial with day care", "Cust", 4, 0, 0, 12000, 40000, 1011, 3000, 0, 2, 9516, -3270, 13319},
      {"non-custodial paying support", "NonCust", 5, 0, 0, 9000, 36000, 500, 0, 900, 0, 7752, -1172, 29790},
      {"split", "Split", 2, 1, 1, 14000, 38000, 0, 2500, 0, 1, 14772, -3226, 19219},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaintenanceCase mc;
    mc.caseScore = 50;
    mc.marriageYears = 10;
    mc.custodyType = c.custody;
    mc.numMinors = c.minors;
    mc.claimSplitCount = c.claimSplit;
    mc.otherSplitCount = c.otherSplit;
    mc.csForCalculator = c.cs;
    mc.claimDayCareAmt = c.claimDayCare;
    mc.claimCareChildren = c.careChildren;
    mc.claimHealthCareAmt = c.claimHealth;
    PartyIncomeBlock in;
    in.ClaimWageIncome = in.ClaimTotalIncome = in.ClaimGrossIncome = in.ClaimFedAGI = c.claimWages;
    in.OtherWageIncome = in.OtherTotalIncome = in.OtherGrossIncome = in.OtherFedAGI = c.otherWages;
    PartyTaxResults taxes;
    // Both line 3 nets low but not below zero, with or without the award.
    const MaintenanceOutcome o = ComputeMaintenance(mc, in, TaxSequenceControls{}, taxes, {},
                                                    [](float) { return WorksheetNets{0, 0}; });
    EXPECT_EQ(o.refusal, MaintenanceRefusal::None);
    EXPECT_EQ(o.maintAward, c.award);
    EXPECT_EQ(o.claimNetAfterMaint, c.claimNet);
    EXPECT_EQ(o.otherNetAfterMaint, c.otherNet);
  }
}

// A refusal of the child support rerun is the run's refusal, named as the
// rerun named it; the taxes stay as they came.
TEST_F(Fixture, ARefusedChildSupportRerunRefusesTheRun) {
  mc.useNewAwardFlag = "Y";
  mc.newAward = 1200;
  mc.custodyType = "Cust";
  mc.numMinors = 1;
  mc.applyMaintToCSFlag = 1;
  mc.computeCSFlag = 1;
  for (const MaintenanceRefusal refusal : {MaintenanceRefusal::ClaimantNetBelowZero,
                                           MaintenanceRefusal::OtherNetBelowZero, MaintenanceRefusal::NegativeReserve}) {
    SCOPED_TRACE(static_cast<int>(refusal));
    taxes = PartyTaxResults{};
    taxes.OtherFederalTax = 1234;
    const MaintenanceOutcome o = ComputeMaintenance(mc, in, controls, taxes, [refusal](float) {
      ChildSupportRerunResult r;
      r.refusal = refusal;
      r.csForCalculator = 999;
      return r;
    });
    EXPECT_EQ(o.refusal, refusal);
    EXPECT_FALSE(o.childSupportRerun);
    EXPECT_EQ(o.csForCalculator, 0.0f);
    EXPECT_EQ(taxes.OtherFederalTax, 1234.0f);
  }
}

TEST_F(Fixture, NoMinorsClearsBothPartiesChildExpenses) {
  mc.csForCalculator = 700;
  const MaintenanceOutcome plain = Run();
  mc.otherDayCareAmt = 900;
  mc.claimDayCareAmt = 300;
  mc.otherHealthCareAmt = 200;
  const MaintenanceOutcome withCare = Run();
  EXPECT_TRUE(withCare.clearedChildExpenses);
  EXPECT_FLOAT_EQ(withCare.maintAward, plain.maintAward);
  EXPECT_FLOAT_EQ(withCare.otherNetAfterMaint, plain.otherNetAfterMaint);
  EXPECT_FLOAT_EQ(withCare.otherExpenseCredit, 0);
  EXPECT_FLOAT_EQ(withCare.csForCalculator, 0);
}

// The dependent care credit with the award goes to a party the children live
// with: none for the non-custodial party, none for a party filing
// separately, both parties' in shared custody. Each party pays 250 a month
// (3000 a year) of day care for one child; incomes of 50000 and 150000 keep
// both AGIs above 43000 whatever the award (at most half of 150000), so a
// credit is 20% x 3000 = 600, well under either party's tax.
TEST_F(Fixture, TheCareCreditGoesOnlyToAPartyTheChildrenLiveWith) {
  struct Case {
    const char* custody;
    const char* claimStatus;
    float claimCredit, otherCredit;
  };
  const Case cases[] = {
      {"Cust", "Single", 600, 0},
      {"NonCust", "Single", 0, 600},
      {"Shared", "Single", 600, 600},
      {"Cust", "MarriedSep", 0, 0},
      {"Shared", "MarriedSep", 0, 600},
  };
  SetIncome(50000, 150000);
  mc.numMinors = 1;
  mc.claimTimeFraction = 0.5f;
  mc.claimCareChildren = mc.otherCareChildren = 1;
  mc.claimDayCareAmt = mc.otherDayCareAmt = 250;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.custody) + " " + c.claimStatus);
    mc.custodyType = c.custody;
    mc.claimFilingStatus = c.claimStatus;
    taxes = PartyTaxResults{};
    const MaintenanceOutcome o = Run();
    ASSERT_EQ(o.refusal, MaintenanceRefusal::None);
    ASSERT_GT(o.maintAward, 0);
    EXPECT_FLOAT_EQ(taxes.ClaimCareCredit, c.claimCredit);
    EXPECT_FLOAT_EQ(taxes.OtherCareCredit, c.otherCredit);
  }
}

TEST_F(Fixture, EnteredStateTaxBecomesARateOfTheIncomeBeforeMaintenance) {
  controls.claimStateTaxCombo = "As Amount";
  controls.payerStateTaxCombo = "As Amount";
  mc.claimStateTaxEntry = 1000;
  mc.otherStateTaxEntry = 5000;
  const MaintenanceOutcome o = Run();
  const double a = o.maintAward;
  EXPECT_FLOAT_EQ(taxes.OtherStateTax, std::floor(5000.0f / 120000.0f * (120000 - a) + 0.5));
  EXPECT_FLOAT_EQ(taxes.ClaimStateTax, std::floor(1000.0f / 30000.0f * (30000 + a) + 0.5));
  // 40 percent or more of the income is used as entered.
  mc.otherStateTaxEntry = 48000;
  Run();
  EXPECT_FLOAT_EQ(taxes.OtherStateTax, 48000);
}

}  // namespace
