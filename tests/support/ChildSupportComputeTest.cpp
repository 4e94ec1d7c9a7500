// The arithmetic of a child support run, from the case globals and the
// window inputs as GatherChildSupportInputs hands them over: net incomes,
// the passes with their limitations, the custody formulas, the deviations,
// the tiered support and the end of the run.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <limits>

#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/SwitchGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Numeric.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "support/WholeDollars.h"
#include "tax/PartyTaxes.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

const char* const kCombinedNote =
    "Parent's Combined Net Income Is Less Than $1000. Minimum Basic Obligation is $50/Child.";
const char* const kClaimLimited =
    "Claimant's Basic Obligation Is Limited To Claimant's Net Income Minus The Self-Support Reserve.";
const char* const kClaimMinimum =
    "Claimant's Basic Obligation Gives Net Income Below The Self-Support Reserve. Minimum Is $50/Child.";
const char* const kOtherLimited =
    "Other Parent's Basic Obligation Is Limited To Other's Net Income Minus The Self-Support Reserve.";
const char* const kOtherMinimum =
    "Other Parent's Basic Obligation Gives Net Income Below The Self-Support Reserve. Minimum Is $50/Child.";
const char* const kClaimFam2Limited =
    "Claimant's Basic Obligation Is Limited To The Claimant's Net Income Minus The Self-Support Reserve.";
const char* const kOtherFam1Limited =
    "Other Parent's Basic Obligation Is Limited To The Other's Net Income Minus The Self-Support Reserve.";

template <typename T, size_t N>
void Fill(std::array<T, N>& a, T v = T{}) {
  a.fill(v);
}

// A custodial claimant with one child aged 0 to 11, no income, no taxes, no
// expenses, the reserve box showing "$ 1,329", the limitations and the
// deviation switched off, and the menus as at start.
class ChildSupportCompute : public ::testing::Test {
 protected:
  void SetUp() override {
    PartyIncome = PartyIncomeBlock{};
    TaxResults = PartyTaxResults{};
    CSResults = ChildSupportResults{};
    CustodyType = "Cust";
    ClaimFilingStatus = OtherFilingStatus = "Single";
    ClaimUnder17Children = OtherUnder17Children = 0;
    ClaimCareChildren = OtherCareChildren = 0;
    ClaimDayCareAmt = OtherDayCareAmt = ClaimHealthCareAmt = OtherHealthCareAmt = 0;
    ClaimSpecialAmt = OtherSpecialAmt = 0;
    MaintenanceMonthly = 0;
    ClaimStateTaxEntry = OtherStateTaxEntry = 0;
    ClaimStateTaxRate = OtherStateTaxRate = 0;
    Fill(TierYoungCount, int16_t{0});
    Fill(TierOldCount, int16_t{0});
    for (auto* a : {&ClaimSecFamUnder12ByTier, &ClaimSecFam12PlusByTier, &ClaimSecFamInHomeByTier,
                    &OtherSecFamUnder12ByTier, &OtherSecFam12PlusByTier, &OtherSecFamInHomeByTier,
                    &ClaimSplitYoungByTier, &ClaimSplitOldByTier, &OtherSplitYoungByTier, &OtherSplitOldByTier,
                    &ClaimSplitByTier, &OtherSplitByTier, &ClaimNightsByTier, &OtherNightsByTier})
      Fill(*a, 0.0f);
    Children(1, 0);
    ApplyLimitsFlag = ApplyDevFlag = 0;
    ComputeCSFlag = 0;
    SilentRecalc = 0;
    NetOverrideState = 1;
    ExtrapolateFlag = 0;
    CSForCalculator = 0;
    SelfSupportReserve.clear();
    in = ChildSupportInputs{};
    in.needLimit = QStringLiteral("$ 1,329");
    in.taxControls.claimStateTaxCombo = "As Rate";
    in.taxControls.payerStateTaxCombo = "As Rate";
  }

  // The whole family (pass n) has `young` children aged 0 to 11 and `old`
  // aged 12 to 18; every earlier pass counts its children as young.
  void Children(int young, int old) {
    NumMinors = static_cast<int16_t>(young + old);
    for (int k = 1; k < NumMinors; ++k) {
      TierYoungCount[k] = static_cast<int16_t>(std::min(k, young));
      TierOldCount[k] = static_cast<int16_t>(k - TierYoungCount[k]);
    }
    TierYoungCount[NumMinors] = static_cast<int16_t>(young);
    TierOldCount[NumMinors] = static_cast<int16_t>(old);
  }

  // Both monthly nets as typed on the results window (what-if for both).
  void Nets(double claim, double other) {
    NetOverrideState = 4;
    in.newClaimNet = QString::number(claim, 'f', 2);
    in.newOtherNet = QString::number(other, 'f', 2);
  }

  ChildSupportWindowUpdates Run() { return ComputeChildSupport(in); }

  ChildSupportInputs in;
  const ChildSupportResults& r = CSResults;
};

// --- Monthly net incomes --------------------------------------------------------

TEST_F(ChildSupportCompute, EveryTermOfTheNetIsRoundedByItself) {
  // Worksheet taxes: the claimant stands in column 2 (m).
  SilentRecalc = 1;
  in.mParentOption = true;
  in.a2m = 100.5;  // federal 1206 a year
  in.b2m = 50.5;   // payroll 606 a year
  in.a2f = 200;
  in.b2f = 10;
  // A state tax the sequence would compute is replaced by the worksheet's line 2a.
  in.taxControls.claimStateTaxCombo = "As Amount";
  ClaimStateTaxEntry = 1200;
  PartyIncome.ClaimGrossIncome = 30006;   // 2500.5 a month
  PartyIncome.ClaimWSDeductions = 1206;   // 100.5 a month
  PartyIncome.OtherGrossIncome = 24000;
  Run();
  EXPECT_EQ(TaxResults.ClaimFederalTax, 1206);
  EXPECT_EQ(TaxResults.ClaimFICA, 606);
  EXPECT_EQ(TaxResults.OtherFederalTax, 2400);
  EXPECT_EQ(TaxResults.OtherFICA, 120);
  EXPECT_EQ(TaxResults.ClaimStateTax, 0);
  EXPECT_EQ(TaxResults.ClaimTaxCredits, 0);
  EXPECT_EQ(SilentRecalc, 0);
  // 2501 - 101 - 51 - 101, not 2500.5 - 100.5 - 50.5 - 100.5 = 2249.
  EXPECT_EQ(r.ClaimNetMonthly, 2248);
  EXPECT_EQ(r.ClaimPreAdjNet, 2248);
  EXPECT_EQ(r.OtherNetMonthly, 2000 - 200 - 10);

  // In column 1 the columns exchange.
  SilentRecalc = 1;
  in.mParentOption = false;
  Run();
  EXPECT_EQ(TaxResults.ClaimFederalTax, 2400);
  EXPECT_EQ(TaxResults.OtherFICA, 606);
  EXPECT_EQ(r.ClaimNetMonthly, 2501 - 200 - 10 - 101);
}

TEST_F(ChildSupportCompute, AnIncomeWithItsItemsCountsEachItemAsTheWorksheetLineShowsIt) {
  // The worksheet's taxes, all 0. The claimant's items a year, as the income
  // windows keep them once prepared: wages 3,700.48 and business income
  // 950.48 a month; dues 100.50 a month; maintenance paid to prior spouses
  // 50.25 a month under an order before 2019 and 50.25 under a later one.
  SilentRecalc = 1;
  PartyIncomeBlock& p = PartyIncome;
  p.ClaimEarnedIncome = 44405.76;
  p.ClaimSelfIncome = 11405.76;
  p.ClaimTotalIncome = p.ClaimGrossIncome = p.ClaimEarnedIncome + p.ClaimSelfIncome;
  p.ClaimDuesAmt = 1206;
  p.ClaimMaintPaidOld = p.ClaimMaintPaidNew = 603;
  p.ClaimWSDeductions = 2412;
  p.OtherGrossIncome = 24000;
  Run();
  // Line 1g 3,700 + 950 = 4,650 (not 4,650.96, $4,651); line 2 the dues $101
  // and line 2g's 100.50 of maintenance, $101 (not 201 in all): 4,448.
  EXPECT_EQ(r.ClaimNetMonthly, 4650 - 101 - 101);
  // A gross without its items (as a what-if case sets it) counts as a whole.
  EXPECT_EQ(r.OtherNetMonthly, 2000);
}

TEST_F(ChildSupportCompute, AnItemEndingInHalfACentCountsTheCentsItsMonthShows) {
  // Wages of 17,165.94 a year are 1,430.495 a month: the income window shows
  // "$ 1,430.50" and Get Data copies that to line 1a, which counts $1,431
  // (the 1,430.49499... of its binary value rounded to the cent would count
  // $1,430).
  // Dues of 18,125.94 a year, 1,510.495 a month, are $1,511 on line 2d.
  SilentRecalc = 1;
  PartyIncomeBlock& p = PartyIncome;
  p.ClaimEarnedIncome = p.ClaimTotalIncome = p.ClaimGrossIncome = 17165.94;
  p.OtherEarnedIncome = p.OtherTotalIncome = p.OtherGrossIncome = 36000;
  p.OtherDuesAmt = p.OtherWSDeductions = 18125.94;
  Run();
  EXPECT_EQ(r.ClaimNetMonthly, 1431);
  EXPECT_EQ(r.OtherNetMonthly, 3000 - 1511);
}

TEST_F(ChildSupportCompute, AnImputedIncomeCountsNoEarnedIncomeOnlySubjectToFica) {
  // The claimant's wages of 17,165.94 a year (1,430.495 a month, line 1f's
  // $1,431) are imputed; the 2,400 of earned income subject only to FICA
  // beside them counts nothing, as the worksheet leaves it off line 1 and
  // the gross income leaves it out. Not imputed (the other party), it is
  // line 1a's 200 a month beside the wages' $1,431.
  SilentRecalc = 1;
  PartyIncomeBlock& p = PartyIncome;
  p.ClaimEarnedIncome = p.OtherEarnedIncome = 17165.94;
  p.ClaimEarnedExemptIncome = p.OtherEarnedExemptIncome = 2400;
  p.ClaimTotalIncome = p.OtherTotalIncome = p.OtherGrossIncome = 17165.94 + 2400;
  p.ClaimGrossIncome = 17165.94;
  p.ClaimImputed = "Imputed";
  Run();
  EXPECT_EQ(r.ClaimNetMonthly, 1431);
  EXPECT_EQ(r.OtherNetMonthly, 1631);
}

// Line 2a as Estimate Taxes writes it and the monthly net counts it: each
// of the federal tax, the credits and the state tax a month in whole
// dollars by itself.
TEST(MonthlyIncomeTaxTest, EachTaxAndCreditIsAMonthInWholeDollarsByItself) {
  const struct {
    float federal, credits, state;
    double monthly;
  } rows[] = {
      // 250.25, $250, less 166.67, $167: $83 (the difference once, 83.58, $84).
      {3003, 2000, 0, 83},
      // 100.50, $101, less 250, plus 50.50, $51: -$98 (once, -99).
      {1206, 3000, 606, -98},
  };
  for (const auto& row : rows)
    EXPECT_EQ(MonthlyIncomeTax(row.federal, row.credits, row.state), row.monthly) << row.federal;
}

TEST_F(ChildSupportCompute, TheSequencesTaxesAndCreditsEnterTheNet) {
  // Without the worksheet's taxes the state tax entered is taken as it stands
  // ("Maint Taxable to Payer") and the credits are added back.
  in.taxControls.claimStateTaxCombo = "As Amount";
  ClaimStateTaxEntry = 1206;
  PartyIncome.ClaimGrossIncome = 36000;
  Run();
  EXPECT_EQ(TaxResults.ClaimStateTax, 1206);
  EXPECT_EQ(r.ClaimNetMonthly, 3000 - 101);
  TaxResults.ClaimTaxCredits = 999;  // overwritten by the sequence
  Run();
  EXPECT_EQ(TaxResults.ClaimTaxCredits, 0);
}

TEST_F(ChildSupportCompute, MaintenanceIsRoundedByItselfAndMovesBetweenTheNets) {
  struct Case {
    float maintenance;
    float claimNet, otherNet;
  } cases[] = {{500.4f, 3500, 2500}, {-500.5f, 2499, 3501}, {0, 3000, 3000}};
  PartyIncome.ClaimGrossIncome = PartyIncome.OtherGrossIncome = 36000;
  for (const Case& c : cases) {
    MaintenanceMonthly = c.maintenance;
    Run();
    EXPECT_EQ(r.ClaimNetMonthly, c.claimNet) << c.maintenance;
    EXPECT_EQ(r.OtherNetMonthly, c.otherNet) << c.maintenance;
  }
}

TEST_F(ChildSupportCompute, WhatIfNetsOverrideTheComputedNets) {
  PartyIncome.ClaimGrossIncome = 27720;  // 2310 a month
  PartyIncome.OtherGrossIncome = 36000;  // 3000 a month
  NetOverrideState = 4;
  in.newClaimNet = QStringLiteral("$2,500");
  in.newOtherNet = QStringLiteral("2,750.50");
  Run();
  EXPECT_EQ(r.ClaimNetMonthly, 2500);
  EXPECT_EQ(r.ClaimManualAdj, -190);
  EXPECT_EQ(r.ClaimPreAdjNet, 2310);
  EXPECT_EQ(r.OtherNetMonthly, 2750.5f);
  EXPECT_EQ(r.OtherManualAdj, 249.5);
  EXPECT_EQ(r.CombinedNetIncome, 5250.5f);

  // Only the claimant's: the other party's adjustment keeps its earlier value.
  NetOverrideState = 2;
  in.newClaimNet = QStringLiteral("none");
  Run();
  EXPECT_EQ(r.ClaimNetMonthly, 0);
  EXPECT_EQ(r.ClaimManualAdj, 2310);
  EXPECT_EQ(r.OtherNetMonthly, 3000);
  EXPECT_EQ(r.OtherManualAdj, 249.5);

  // No override at all.
  NetOverrideState = 1;
  in.newClaimNet.clear();
  Run();
  EXPECT_EQ(r.ClaimNetMonthly, 2310);
  EXPECT_EQ(r.ClaimManualAdj, 2310);

  // An empty what-if box counts 0.
  NetOverrideState = 3;
  in.newOtherNet.clear();
  Run();
  EXPECT_EQ(r.OtherNetMonthly, 0);
  EXPECT_EQ(r.OtherManualAdj, 3000);
}

// --- Passes and results ---------------------------------------------------------

TEST_F(ChildSupportCompute, NoMinorsRunsNoPassAndKeepsNothingOfTheEarlierCase) {
  Nets(1000, 3000);
  Children(2, 0);
  ClaimDayCareAmt = 100;
  in.payerSecFamCheck = 1;
  OtherSecFamUnder12ByTier[2] = 1;
  CustodyType = "Shared";
  ClaimNightsByTier[1] = ClaimNightsByTier[2] = 200;
  OtherNightsByTier[1] = OtherNightsByTier[2] = 165;
  Run();
  ASSERT_EQ(r.CombinedNetIncome, 4000);
  ASSERT_NE(r.TierExpenseObligation[2], 0);
  ASSERT_TRUE(r.LimitationFound);
  ASSERT_TRUE(r.DeviationFound);
  ASSERT_NE(r.ClaimLimitNote, "");
  ASSERT_NE(r.WholeFamilyCaseSupport, 0);

  CustodyType = "NoMinors";
  NumMinors = 0;
  in.needLimit = QStringLiteral("$ 1,500");
  PartyIncome.ClaimGrossIncome = 12000;
  NetOverrideState = 1;
  const ChildSupportWindowUpdates u = Run();
  EXPECT_EQ(u.passes, 0);
  EXPECT_EQ(NumMinors, 0);
  EXPECT_EQ(r.ClaimNetMonthly, 1000);  // the nets are computed
  EXPECT_EQ(r.ChildSupportAmount, 0);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(r.TierSupport[k], 0) << k;
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(r.PerChildSupport(i), 0) << i;
  EXPECT_EQ(r.ClaimDeviation, 0);
  EXPECT_EQ(r.OtherDeviation, 0);
  // Nothing of the earlier case's passes stays to be shown as this case's.
  const ChildSupportResults cleared;
  EXPECT_EQ(r.CombinedNetIncome, 0);
  EXPECT_EQ(r.BasicSupportTotal, 0);
  EXPECT_EQ(r.ClaimIncomeShare, 0);
  EXPECT_EQ(r.OtherBasicObligation, 0);
  EXPECT_EQ(r.ClaimLimitedObligation, 0);
  EXPECT_EQ(r.ClaimLimitNote, "");
  EXPECT_EQ(r.OtherLimitNote, "");
  EXPECT_EQ(r.ClaimExpenseObligation, 0);
  EXPECT_EQ(r.ClaimExpenseCredit, 0);
  EXPECT_EQ(r.OtherNetObligation, 0);
  EXPECT_EQ(r.ClaimPassNights, 0);
  EXPECT_EQ(r.WholeFamilyCaseSupport, 0);
  EXPECT_FALSE(r.LimitationFound);
  EXPECT_FALSE(r.DeviationFound);
  EXPECT_EQ(r.TierExpenseObligation, cleared.TierExpenseObligation);
  EXPECT_EQ(SelfSupportReserve, "1329");  // not read again
  // The what-if adjustment stays for the drawing of an overridden party.
  EXPECT_EQ(r.ClaimManualAdj, -1000);
}

TEST_F(ChildSupportCompute, EachPassTreatsTheYoungestChildrenAsTheFamily) {
  // Two children: the older (13) ages out first. Pass 1 is the younger
  // child alone, pass 2 the whole family.
  Nets(2000, 2000);
  Children(1, 1);
  const ChildSupportWindowUpdates u = Run();
  EXPECT_EQ(u.passes, 2);
  EXPECT_EQ(NumMinors, 2);
  // One child at 4000: 843, half of it from the other party.
  EXPECT_EQ(r.TierSupport[1], 422);  // R(421.5)
  // Two children: 643 each.
  EXPECT_EQ(r.TierSupport[2], 643);
  EXPECT_EQ(r.TierSupport[3], 0);
  // The single values describe the whole family.
  EXPECT_EQ(r.BasicSupportTotal, 1286);
  EXPECT_EQ(r.PerChildSupport(2), 643);
  EXPECT_EQ(r.PerChildSupport(3), 0);
  EXPECT_EQ(r.ChildSupportAmount, 643);

  // A later run with fewer children clears the support and the expense
  // obligations of the other passes.
  ClaimDayCareAmt = 100;
  Children(2, 2);
  Run();
  EXPECT_EQ(r.TierExpenseObligation[4], 50);
  Children(3, 0);
  Run();
  EXPECT_EQ(r.TierSupport[4], 0);
  EXPECT_EQ(r.TierExpenseObligation[4], 0);
  EXPECT_EQ(r.TierExpenseObligation[3], 50);
  EXPECT_NE(r.TierSupport[3], 0);
}

TEST_F(ChildSupportCompute, TheTwoThousandNineTableTakesTheAgeBands) {
  Nets(1600, 2400);
  Children(0, 1);
  in.oldTable = true;
  Run();
  EXPECT_EQ(r.BasicSupportTotal, 753);  // one child aged 12 to 18 at 4000
  Children(1, 1);
  Run();
  EXPECT_EQ(r.PerChildSupport(1), 473);
  EXPECT_EQ(r.PerChildSupport(2), 584);
  EXPECT_EQ(r.BasicSupportTotal, 1057);
  in.oldTable = false;
  Run();
  EXPECT_EQ(r.BasicSupportTotal, 1286);
}

TEST_F(ChildSupportCompute, TheTableIsExtrapolatedAboveTwelveThousandOnlyWhenAsked) {
  Nets(7500, 7500);
  struct Case {
    bool dont;
    ExtrapolationRule rule;
    int16_t flag;
    float perChild;
  } cases[] = {{true, ExtrapolationRule::Dont, 0, 1573},
               {true, ExtrapolationRule::Curve, 0, 1573},
               {false, ExtrapolationRule::Curve, 1, 1658},
               {false, ExtrapolationRule::Linear, 1, 1794}};
  for (const Case& c : cases) {
    in.dont = c.dont;
    in.rule = c.rule;
    Run();
    EXPECT_EQ(ExtrapolateFlag, c.flag);
    EXPECT_EQ(r.BasicSupportTotal, c.perChild);
    EXPECT_EQ(r.OtherBasicObligation, std::round(c.perChild / 2.0));
  }
}

// --- Limitations ------------------------------------------------------------------

TEST_F(ChildSupportCompute, LowCombinedIncomeGivesFiftyPerChildToBoth) {
  Children(2, 0);
  ApplyLimitsFlag = ApplyDevFlag = 1;
  Nets(499.5, 500);
  Run();
  EXPECT_EQ(r.CombinedNetIncome, 999.5f);
  EXPECT_EQ(r.ClaimLimitedObligation, 100);
  EXPECT_EQ(r.OtherLimitedObligation, 100);
  EXPECT_EQ(r.OtherBasicObligation, 100);  // applied
  EXPECT_EQ(r.ClaimLimitNote, kCombinedNote);
  EXPECT_EQ(r.OtherLimitNote, "");
  EXPECT_EQ(r.ClaimLimitMarker, "NA");
  EXPECT_EQ(r.OtherLimitMarker, "NA");
  EXPECT_TRUE(r.LimitationFound);
  EXPECT_EQ(r.ChildSupportAmount, 100);

  // Exactly 1000: the reserve checks apply instead.
  Nets(500, 500);
  Run();
  EXPECT_EQ(r.ClaimLimitNote, kClaimMinimum);
  EXPECT_EQ(r.OtherLimitNote, kOtherMinimum);
  EXPECT_EQ(r.OtherLimitedObligation, 100);

  // The markers only while both switches are on.
  ApplyDevFlag = 0;
  Nets(499.5, 500);
  Run();
  EXPECT_EQ(r.ClaimLimitMarker, "");
  EXPECT_EQ(r.OtherLimitMarker, "");
}

TEST_F(ChildSupportCompute, BothNetsZero) {
  Children(2, 0);
  Nets(0, 0);
  Run();
  EXPECT_EQ(r.CombinedNetIncome, 1e-11);
  EXPECT_EQ(r.ClaimIncomeShare, 0);
  EXPECT_EQ(r.OtherIncomeShare, 0);
  EXPECT_EQ(r.ClaimBasicObligation, 0);
  EXPECT_EQ(r.OtherBasicObligation, 0);
  EXPECT_EQ(r.ClaimLimitedObligation, 100);
  EXPECT_EQ(r.OtherLimitedObligation, 100);
  EXPECT_EQ(r.ClaimLimitNote, kCombinedNote);
}

TEST_F(ChildSupportCompute, SelfSupportReserveChecks) {
  Children(2, 0);
  struct Case {
    float claimNet;
    float claimBasic;     // before the limitation
    float claimLimited;
    const char* note;
  } cases[] = {
      // 1286 x 0.4 = 514.4: limited to 1600 - 1329.
      {1600, 514, 271, kClaimLimited},
      // 1286 x 0.35 = 450.1: 1400 - 1329 = 71 is below 50 x 2.
      {1400, 450, 100, kClaimMinimum},
      // Net equal to the reserve: check i does not apply, check iii does.
      {1329, 427, 100, kClaimMinimum},
      // Net below the reserve: check i's note replaced by check iii's.
      {1000, 322, 100, kClaimMinimum},
      // Room enough: no limitation.
      {2000, 643, 643, ""},
  };
  for (const Case& c : cases) {
    Nets(c.claimNet, 4000 - c.claimNet);
    Run();
    SCOPED_TRACE(c.claimNet);
    EXPECT_EQ(r.ClaimBasicObligation, c.claimBasic);  // not applied
    EXPECT_EQ(r.ClaimLimitedObligation, c.claimLimited);
    EXPECT_EQ(r.ClaimLimitNote, c.note);
    EXPECT_EQ(r.OtherLimitNote, "");
    EXPECT_EQ(r.LimitationFound, *c.note != '\0');
    EXPECT_EQ(r.OtherLimitedObligation, r.OtherBasicObligation);
  }

  // Applied: the basic obligations become the limited ones.
  ApplyLimitsFlag = 1;
  Nets(1600, 2400);
  Run();
  EXPECT_EQ(r.ClaimBasicObligation, 271);
  EXPECT_EQ(r.ClaimLimitedObligation, 271);
  EXPECT_EQ(r.ClaimLimitMarker, "");  // the deviation is off
}

TEST_F(ChildSupportCompute, TheOtherPartysReserveChecks) {
  Children(1, 0);
  ApplyLimitsFlag = 1;
  // 843 x 0.4 = 337.2 -> 337; 1600 - 1329 = 271.
  Nets(2400, 1600);
  Run();
  EXPECT_EQ(r.OtherLimitedObligation, 271);
  EXPECT_EQ(r.OtherBasicObligation, 271);
  EXPECT_EQ(r.OtherLimitNote, kOtherLimited);
  EXPECT_EQ(r.ChildSupportAmount, 271);
  // Below the reserve: 50 per child, with check iv's note.
  Nets(3000, 1000);
  Run();
  EXPECT_EQ(r.OtherLimitedObligation, 50);
  EXPECT_EQ(r.OtherLimitNote, kOtherMinimum);
  EXPECT_EQ(r.ClaimLimitNote, "");
  // A negative net would give a negative share: the run refuses it, naming
  // the party, and the results stay those of the run before.
  const ChildSupportResults before = r;
  Nets(5000, -200);
  EXPECT_EQ(Run().refusal, ChildSupportRefusal::OtherNetBelowZero);
  EXPECT_EQ(r, before);
  Nets(-200, 5000);
  EXPECT_EQ(Run().refusal, ChildSupportRefusal::ClaimantNetBelowZero);
  EXPECT_EQ(r, before);
}

TEST_F(ChildSupportCompute, TheReserveComesFromTheWorksheetBox) {
  Children(2, 0);
  Nets(1600, 2400);
  in.needLimit = QStringLiteral("$ 1,400");
  ChildSupportWindowUpdates u = Run();
  EXPECT_EQ(SelfSupportReserve, "1400");
  EXPECT_FALSE(u.resetReserveBox);
  EXPECT_EQ(r.ClaimLimitedObligation, 200);
  // A reserve in cents: the room above it, 1600 - 1399.50 = 200.50, counts
  // as $201.
  in.needLimit = QStringLiteral("$ 1,399.50");
  Run();
  EXPECT_EQ(r.ClaimLimitedObligation, 201);
  for (const char* text : {"", "$", "none"}) {
    in.needLimit = QString::fromLatin1(text);
    u = Run();
    EXPECT_EQ(SelfSupportReserve, "1329") << text;
    EXPECT_TRUE(u.resetReserveBox) << text;
    EXPECT_EQ(r.ClaimLimitedObligation, 271) << text;
  }
}

// A reserve below zero would move every limitation (net - reserve is then
// more than the net): the run refuses it before touching anything, by the
// request's pre-check and by the run itself; 0 is a reserve and is computed.
TEST_F(ChildSupportCompute, ANegativeReserveIsRefusedAndZeroIsComputed) {
  Children(2, 0);
  Nets(1600, 2400);
  in.needLimit = QStringLiteral("$ 1,400");
  Run();
  ASSERT_EQ(r.ClaimLimitedObligation, 200);
  const ChildSupportResults before = r;
  for (const char* text : {"-1", "$ -1,000", "-0.01", "-$5"}) {
    SCOPED_TRACE(text);
    in.needLimit = QString::fromLatin1(text);
    EXPECT_EQ(CheckChildSupportRun(in, 0), ChildSupportRefusal::NegativeReserve);
    EXPECT_EQ(Run().refusal, ChildSupportRefusal::NegativeReserve);
    EXPECT_EQ(r, before);
    EXPECT_EQ(SelfSupportReserve, "1400");
  }
  EXPECT_EQ(ChildSupportRefusalMessage(ChildSupportRefusal::NegativeReserve),
            "The Self-Support Reserve Can Not Be Negative. Please ReEnter The Self-Support Reserve "
            "(Change Self-Support Reserve).");
  // The nets are checked after the reserve: a negative reserve is named first.
  Nets(-200, 5000);
  EXPECT_EQ(Run().refusal, ChildSupportRefusal::NegativeReserve);

  // Reserve 0: 1286 x 0.4 = 514.4 and 1286 x 0.6 = 771.6; each net less 0
  // is above its obligation, so nothing is limited.
  Nets(1600, 2400);
  for (const char* text : {"$ 0", "0", "-0"}) {
    SCOPED_TRACE(text);
    in.needLimit = QString::fromLatin1(text);
    EXPECT_EQ(CheckChildSupportRun(in, 0), ChildSupportRefusal::None);
    const ChildSupportWindowUpdates u = Run();
    EXPECT_EQ(u.refusal, ChildSupportRefusal::None);
    EXPECT_FALSE(u.resetReserveBox);
    EXPECT_EQ(SelfSupportReserve.toDouble(), 0);
    EXPECT_EQ(r.ClaimLimitedObligation, 514);
    EXPECT_EQ(r.OtherLimitedObligation, 772);
    EXPECT_EQ(r.ClaimLimitNote, "");
    EXPECT_EQ(r.OtherLimitNote, "");
    EXPECT_FALSE(r.LimitationFound);
  }
}

// --- Expenses and the transfer ----------------------------------------------------

TEST_F(ChildSupportCompute, CustodialClaimantWithExpenses) {
  // One child at 8700: 1334; the other party's share 0.6 gives 800.
  Nets(3480, 5220);
  ClaimHealthCareAmt = 150;
  OtherDayCareAmt = 50;
  Run();
  EXPECT_EQ(r.OtherBasicObligation, 800);
  EXPECT_EQ(r.OtherExpenseObligation, 120);
  EXPECT_EQ(r.ClaimExpenseObligation, 80);
  EXPECT_EQ(r.OtherExpenseCredit, 50);
  EXPECT_EQ(r.ClaimExpenseCredit, 150);
  EXPECT_EQ(r.OtherNetObligation, 870);
  EXPECT_EQ(r.ChildSupportAmount, 870);
  EXPECT_EQ(r.TierSupport[1], 800);
  EXPECT_EQ(r.TierExpenseObligation[1], 70);
}

TEST_F(ChildSupportCompute, ExpenseSharesAreRoundedToWholeDollars) {
  Nets(3000, 1000);  // shares 0.75 and 0.25
  // Each expense counts in the whole dollars its box shows: 9.50 as 10 and
  // 8.40 as 8, total 18: 13.5 and 4.5, the other party's credit 8.
  ClaimSpecialAmt = 9.5f;
  OtherSpecialAmt = 8.4f;
  Run();
  EXPECT_EQ(r.ClaimExpenseCredit, 10);
  EXPECT_EQ(r.OtherExpenseCredit, 8);
  EXPECT_EQ(r.ClaimExpenseObligation, 14);
  EXPECT_EQ(r.OtherExpenseObligation, 5);
  EXPECT_EQ(r.OtherNetObligation, r.OtherBasicObligation + 5 - 8);
}

TEST_F(ChildSupportCompute, TransferByCustodyArrangement) {
  // Two children at 4000 (643 each): the claimant owes 514, the other party
  // 772; no expenses, so the net obligations are the basic obligations. The
  // shared formulas weigh each in whole dollars: by the sum of days 219 /
  // 365 = 0.6 of 772 is 463.2, $463, and 0.4 of 514 is 205.6, $206; by the
  // days squared 47961 / 69277 of 772 is 534.46, $534, and 21316 / 69277 of
  // 514 is 158.15, $158; by 1.5 times the basic obligation 0.6 of 1158 is
  // 694.8, $695, and 0.4 of 771 is 308.4, $308.
  Children(2, 0);
  Nets(1600, 2400);
  ClaimNightsByTier[2] = 219;
  OtherNightsByTier[2] = 146;
  ClaimNightsByTier[1] = OtherNightsByTier[1] = 182.5f;
  struct Case {
    const char* custody;
    void (*menu)(ChildSupportInputs&);
    double transfer;
  } cases[] = {
      {"Cust", [](ChildSupportInputs&) {}, 772},
      {"NonCust", [](ChildSupportInputs&) {}, -514},
      {"Shared", [](ChildSupportInputs&) {}, 463 - 206},
      {"Shared",
       [](ChildSupportInputs& i) {
         i.sumDays = false;
         i.squaredDays = true;
       },
       534 - 158},
      {"Shared",
       [](ChildSupportInputs& i) {
         i.sumDays = false;
         i.sumDaysColorado = true;
       },
       695 - 308},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.custody);
    in = ChildSupportInputs{};
    in.needLimit = QStringLiteral("$ 1,329");
    Nets(1600, 2400);
    c.menu(in);
    CustodyType = c.custody;
    CSResults.ClaimPassNights = CSResults.OtherPassNights = -1;
    Run();
    EXPECT_NEAR(r.ChildSupportAmount, c.transfer, 1e-3);
    if (CustodyType == "Shared") {
      EXPECT_EQ(r.ClaimPassNights, 219);
      EXPECT_EQ(r.OtherPassNights, 146);
    } else {
      EXPECT_EQ(r.ClaimPassNights, 0);  // only shared custody sets them
    }
  }
}

TEST_F(ChildSupportCompute, SharedCustodyEdges) {
  CustodyType = "Shared";
  Nets(1600, 2400);  // one child: 337 and 506
  // Equal time: each half in whole dollars, 253 less 168.50, $169.
  ClaimNightsByTier[1] = OtherNightsByTier[1] = 182.5f;
  Run();
  EXPECT_EQ(r.ChildSupportAmount, 253 - 169);
  // All the nights with the claimant: the other party's whole obligation.
  ClaimNightsByTier[1] = 365;
  OtherNightsByTier[1] = 0;
  Run();
  EXPECT_EQ(r.ChildSupportAmount, 506);
  // Squared weights 219^2 and 146^2 over their sum: 0.69230 of 506 is
  // 350.31, $350, and 0.30770 of 337 is 103.69, $104.
  in.sumDays = false;
  in.squaredDays = true;
  ClaimNightsByTier[1] = 219;
  OtherNightsByTier[1] = 146;
  Run();
  EXPECT_EQ(r.ChildSupportAmount, 350 - 104);
  // No overnights for the pass: no weights, no transfer.
  ClaimNightsByTier[1] = OtherNightsByTier[1] = 0;
  Run();
  EXPECT_EQ(r.ChildSupportAmount, 0);
  EXPECT_FALSE(std::isnan(r.TierSupport[1]));
  in.squaredDays = false;
  in.sumDays = true;
  Run();
  EXPECT_EQ(r.ChildSupportAmount, 0);
  // Overnights that cancel out (a huge count against 365 less it) weigh
  // nothing by the sum of days either.
  ClaimNightsByTier[1] = 1e30f;
  OtherNightsByTier[1] = 365 - 1e30f;
  Run();
  EXPECT_EQ(r.ChildSupportAmount, 0);
}

TEST_F(ChildSupportCompute, SharedOvernightsThatCannotBeWeighed) {
  // Passes 1 to 3 of a case with three minors.
  for (int k = 1; k <= 3; ++k) {
    ClaimNightsByTier[k] = 200;
    OtherNightsByTier[k] = 165;
  }
  EXPECT_FALSE(SharedOvernightsMissing(3, false));
  EXPECT_FALSE(SharedOvernightsMissing(3, true));
  // All the nights with one parent still weigh.
  ClaimNightsByTier[3] = 365;
  OtherNightsByTier[3] = 0;
  EXPECT_FALSE(SharedOvernightsMissing(3, false));
  // Pass 2 without overnights for either parent.
  ClaimNightsByTier[2] = OtherNightsByTier[2] = 0;
  EXPECT_TRUE(SharedOvernightsMissing(3, false));
  EXPECT_TRUE(SharedOvernightsMissing(3, true));
  EXPECT_FALSE(SharedOvernightsMissing(1, false));  // pass 2 is not run
  // Overnights whose sum cancels out weigh nothing by the sum of days, but
  // their squares do.
  ClaimNightsByTier[2] = 1e30f;
  OtherNightsByTier[2] = 365 - 1e30f;
  EXPECT_TRUE(SharedOvernightsMissing(3, false));
  EXPECT_FALSE(SharedOvernightsMissing(3, true));
  ClaimNightsByTier[2] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(SharedOvernightsMissing(3, true));
  EXPECT_FALSE(SharedOvernightsMissing(0, false));
}

TEST_F(ChildSupportCompute, SumOfDaysRaisedByHalf) {
  // Two children at 3000 (500 each): 600 and 400, raised to 900 and 600 and
  // kept so in the results; the limited obligations are not raised.
  CustodyType = "Shared";
  in.sumDays = false;
  in.sumDaysColorado = true;
  Children(2, 0);
  Nets(1800, 1200);
  ClaimNightsByTier[2] = 146;
  OtherNightsByTier[2] = 219;
  Run();
  EXPECT_EQ(r.ClaimBasicObligation, 900);
  EXPECT_EQ(r.OtherBasicObligation, 600);
  EXPECT_EQ(r.ClaimNetObligation, 900);
  EXPECT_NEAR(r.ChildSupportAmount, (146.0 * 600 - 219.0 * 900) / 365, 1e-3);
}

TEST_F(ChildSupportCompute, SplitCustodyByArvey) {
  // Three children: the first two with the claimant, the third with the
  // other party.
  CustodyType = "Split";
  Children(3, 0);
  ClaimSplitByTier[0] = 1;
  ClaimSplitByTier[1] = 2;
  ClaimSplitByTier[2] = 2;
  OtherSplitByTier[2] = 1;
  Nets(2000, 2000);
  Run();
  // Three children at 4000: 518 each, 777 from each parent.
  EXPECT_EQ(r.BasicSupportTotal, 1554);
  EXPECT_EQ(r.OtherNetObligation, 777);
  EXPECT_NEAR(r.ChildSupportAmount, 777 * 2.0 / 3 - 777 / 3.0, 1e-3);
  // Pass 1: the first child lives with the claimant, 1/1 and 0/1.
  EXPECT_EQ(r.TierSupport[1], 422);
  // Pass 2: both with the claimant.
  EXPECT_EQ(r.TierSupport[2], 643);
}

TEST_F(ChildSupportCompute, SplitCustodyByDualWorksheets) {
  CustodyType = "Split";
  in.arvey = false;
  in.dualWS = true;
  Children(2, 1);
  // Family 1 (with the claimant): two children, one of them older; family 2:
  // one child.
  ClaimSplitYoungByTier[3] = 1;
  ClaimSplitOldByTier[3] = 1;
  OtherSplitYoungByTier[3] = 1;
  Nets(3500, 2500);  // combined 6000, shares 7/12 and 5/12
  ClaimDayCareAmt = 100;
  Run();
  // Family 1: two children at 6000, 795 each; family 2: one child, 1048.
  EXPECT_EQ(r.BasicSupportTotal, 1590);
  EXPECT_EQ(r.BasicSupportTotalFam2, 1048);
  EXPECT_EQ(r.PerChildSupportFam2(1), 1048);
  EXPECT_EQ(r.OtherBasicObligation, 662);          // 1590 x 0.41666666 = 662.49998
  EXPECT_EQ(r.ClaimObligationFam2, 611);           // 1048 x 7/12 = 611.3
  // Each household halves the expenses: each half rounded once from the
  // unrounded share (100 x 7/12 = 58.33, half 29.17; 100 x 5/12 = 41.67,
  // half 20.83), and the net obligations add the halves as printed.
  EXPECT_EQ(r.ClaimExpenseObligation, 58);
  EXPECT_EQ(r.OtherExpenseObligation, 42);
  EXPECT_EQ(r.ClaimHalfExpenseObligation, 29);
  EXPECT_EQ(r.OtherHalfExpenseObligation, 21);
  EXPECT_EQ(r.ClaimHalfExpenseCredit, 50);
  EXPECT_EQ(r.OtherHalfExpenseCredit, 0);
  EXPECT_EQ(r.ClaimNetObligation, 29 - 50 + 611);  // 590
  EXPECT_EQ(r.OtherNetObligation, 21 - 0 + 662);   // 683
  EXPECT_EQ(r.ChildSupportAmount, 683 - 590);
  EXPECT_FALSE(r.LimitationFound);

  // Halves of 50 cents, at the same combined 6000 with equal shares: the
  // shares of 125 are 62.50 each, half 31.25, and the claimant's credit of
  // 125 halves to 62.50, which rounds away from zero to 63. Halving the
  // balance instead, (62.50 - 125) / 2 + 524 = 492.75, would print a net of
  // $493 under lines that make 31 - 63 + 524 = $492.
  Nets(3000, 3000);
  ClaimDayCareAmt = 125;
  Run();
  EXPECT_EQ(r.ClaimObligationFam2, 524);   // 1048 x 0.5
  EXPECT_EQ(r.OtherBasicObligation, 795);  // 1590 x 0.5
  EXPECT_EQ(r.ClaimHalfExpenseObligation, 31);
  EXPECT_EQ(r.OtherHalfExpenseObligation, 31);
  EXPECT_EQ(r.ClaimHalfExpenseCredit, 63);
  EXPECT_EQ(r.ClaimNetObligation, 31 - 63 + 524);
  EXPECT_EQ(r.OtherNetObligation, 31 + 795);
  EXPECT_EQ(r.ChildSupportAmount, 826 - 492);
  ClaimDayCareAmt = 100;
  Nets(3500, 2500);

  // No child of the pass with the claimant: family 1 has no support.
  ClaimSplitYoungByTier[3] = ClaimSplitOldByTier[3] = 0;
  Run();
  EXPECT_EQ(r.BasicSupportTotal, 0);
  EXPECT_EQ(r.OtherBasicObligation, 0);
}

TEST_F(ChildSupportCompute, DualWorksheetLimitations) {
  CustodyType = "Split";
  in.arvey = false;
  in.dualWS = true;
  Children(3, 0);
  ClaimSplitYoungByTier[3] = 2;  // F1 = 2
  OtherSplitYoungByTier[3] = 1;  // F2 = 1
  ApplyLimitsFlag = 1;
  // Combined below 1000: 50 x F1 for both, 50 x F2 toward family 2.
  Nets(400, 500);
  Run();
  EXPECT_EQ(r.ClaimLimitedObligation, 100);
  EXPECT_EQ(r.OtherLimitedObligation, 100);
  EXPECT_EQ(r.ClaimLimitedObligationFam2, 50);
  EXPECT_EQ(r.ClaimObligationFam2, 50);
  EXPECT_NEAR(r.ChildSupportAmount, 100 - 50, 1e-3);

  // The claimant just above the reserve: check v-a limits the obligation
  // toward family 2 (one child at 3400: 740 x 0.45 = 333) to net - reserve.
  Nets(1529, 1871);
  Run();
  EXPECT_EQ(r.ClaimLimitedObligationFam2, 200);
  EXPECT_EQ(r.ClaimObligationFam2, 200);
  EXPECT_EQ(r.ClaimLimitNote, kClaimFam2Limited);
  // The other party likewise toward family 1 (check v-b after check iv).
  Nets(2500, 1529);
  Run();
  EXPECT_EQ(r.OtherLimitedObligation, 200);
  EXPECT_EQ(r.OtherLimitNote, kOtherFam1Limited);
  // Below the reserve: 50 x F1 for the other party, 50 x F2 for the claimant.
  Nets(1300, 2500);
  Run();
  EXPECT_EQ(r.ClaimLimitedObligationFam2, 50);
  EXPECT_EQ(r.ClaimLimitNote, kClaimMinimum);
  Nets(2500, 1300);
  Run();
  EXPECT_EQ(r.OtherLimitedObligation, 100);
  EXPECT_EQ(r.OtherLimitNote, kOtherMinimum);
}

// Each limitation from the case's side: every row lies between the two sides
// of one rule, so that the rule applied to the other party, compared with the
// other party's obligation, or with the wrong floor or edge gives another
// transfer or another note. The limitations are applied (unless the row says
// otherwise); no expenses, so each net obligation is the basic obligation
// after the limitations. Worked by hand from the economic table: two children
// at a combined 4000 take 643 each (1286), one child 843, two children at
// 1000 take 167 each (334). B = R(total x share), room = net - reserve,
// floor = 50 x children.
//
// | row | nets claim/other | reserve | shares       | B claim/other | claimant                      | other party                   | transfer                         |
// |-----|------------------|---------|--------------|---------------|-------------------------------|-------------------------------|----------------------------------|
// | a   | 1500 / 2500      | 1329    | .375 / .625  | 482 / 804     | room 171 < 482: 171           | room 1171 >= 804: 804         | other pays 804                   |
// | b   | 1600 / 2400      | 1800    | .4 / .6      | 514 / 772     | 1600 < 1800: floor 100        | room 600 < 772 (> 514): 600   | 600                              |
// | c   | as b, not applied|         |              | 514 / 772     | reported 100                  | reported 600                  | 772                              |
// | d   | 2400 / 1600 NonC | 1800    | .6 / .4      | 772 / 514     | room 600 < 772 (> 514): 600   | floor 100                     | claimant pays -600               |
// | e   | 2596 / 1404      | 1329    | .649 / .351  | 835 / 451     | room 1267: 835                | room 75 < 451, < 100: 100     | 100 (the one-child floor: 75)    |
// | f   | 2640 / 1360 1ch  | 1329    | .66 / .34    | 556 / 287     | room 1311: 556                | room 31 < 287, < 50: 50       | 50                               |
// | g   | 1600 / 2400      | 1628    | .4 / .6      | 514 / 772     | 1600 < 1628: floor 100        | room 772, not < 772: 772      | 772, no note for the other party |
// | h   | 1600 / 2400      | 1629    | .4 / .6      | 514 / 772     | floor 100                     | room 771 < 772: 771           | 771                              |
// | i   | 299.5 / 700      | 1329    | combined 999.5 < 1000         | both 100, the combined note   |                               | 100                              |
// | j   | 300 / 700        | 1329    | combined 1000: the reserve checks, each party its own minimum |                    | 100                              |
// | k   | shared 146/219   | 1800    | as b          | 514 / 772     | 100                           | 600                           | (146 x 600 - 219 x 100)/365 = 180 |
// | l   | Arvey, one child with each | 1800 | as b  | 514 / 772     | 100                           | 600                           | 600/2 - 100/2 = 250              |
// | m   | dual: F1 = 2 with the claimant, F2 = 1; 2400 / 1600 | 1800 | .6/.4 | family 1: 772 / 514; family 2: claimant 506 (843 x .6) | room 600 < 772: 600 reported; 600 >= 506: family 2 keeps 506 | 1600 < 1800: 50 x F1 = 100 | 100 - 506 = -406 |
TEST_F(ChildSupportCompute, EachLimitationFallsOnItsOwnPartyBetweenTheSidesOfItsRule) {
  enum class Kind { Cust, NonCust, Shared, Arvey, Dual };
  struct Case {
    const char* row;
    Kind kind;
    int children;
    double claimNet, otherNet;
    const char* reserve;
    bool applied;
    float claimBasic, otherBasic;  // after the limitations, when applied
    float claimLimited, otherLimited;
    const char* claimNote;
    const char* otherNote;
    float transfer;
  } cases[] = {
      {"a", Kind::Cust, 2, 1500, 2500, "$ 1,329", true, 171, 804, 171, 804, kClaimLimited, "", 804},
      {"b", Kind::Cust, 2, 1600, 2400, "$ 1,800", true, 100, 600, 100, 600, kClaimMinimum, kOtherLimited, 600},
      {"c", Kind::Cust, 2, 1600, 2400, "$ 1,800", false, 514, 772, 100, 600, kClaimMinimum, kOtherLimited, 772},
      {"d", Kind::NonCust, 2, 2400, 1600, "$ 1,800", true, 600, 100, 600, 100, kClaimLimited, kOtherMinimum, -600},
      {"e", Kind::Cust, 2, 2596, 1404, "$ 1,329", true, 835, 100, 835, 100, "", kOtherMinimum, 100},
      {"f", Kind::Cust, 1, 2640, 1360, "$ 1,329", true, 556, 50, 556, 50, "", kOtherMinimum, 50},
      {"g", Kind::Cust, 2, 1600, 2400, "$ 1,628", true, 100, 772, 100, 772, kClaimMinimum, "", 772},
      {"h", Kind::Cust, 2, 1600, 2400, "$ 1,629", true, 100, 771, 100, 771, kClaimMinimum, kOtherLimited, 771},
      {"i", Kind::Cust, 2, 299.5, 700, "$ 1,329", true, 100, 100, 100, 100, kCombinedNote, "", 100},
      {"j", Kind::Cust, 2, 300, 700, "$ 1,329", true, 100, 100, 100, 100, kClaimMinimum, kOtherMinimum, 100},
      {"k", Kind::Shared, 2, 1600, 2400, "$ 1,800", true, 100, 600, 100, 600, kClaimMinimum, kOtherLimited, 180},
      {"l", Kind::Arvey, 2, 1600, 2400, "$ 1,800", true, 100, 600, 100, 600, kClaimMinimum, kOtherLimited, 250},
      {"m", Kind::Dual, 3, 2400, 1600, "$ 1,800", true, 600, 100, 600, 100, kClaimLimited, kOtherMinimum, -406},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    SetUp();
    Children(c.children, 0);
    const int k = c.children;
    switch (c.kind) {
      case Kind::Cust: break;
      case Kind::NonCust: CustodyType = "NonCust"; break;
      case Kind::Shared:
        CustodyType = "Shared";
        ClaimNightsByTier[k] = 146;
        OtherNightsByTier[k] = 219;
        break;
      case Kind::Arvey:
        CustodyType = "Split";
        ClaimSplitByTier[k - 1] = 1;
        OtherSplitByTier[k - 1] = 1;
        break;
      case Kind::Dual:
        CustodyType = "Split";
        in.arvey = false;
        in.dualWS = true;
        ClaimSplitYoungByTier[k] = 2;
        OtherSplitYoungByTier[k] = 1;
        break;
    }
    ApplyLimitsFlag = c.applied ? 1 : 0;
    in.needLimit = QString::fromLatin1(c.reserve);
    Nets(c.claimNet, c.otherNet);
    Run();
    EXPECT_EQ(r.ClaimBasicObligation, c.claimBasic);
    EXPECT_EQ(r.OtherBasicObligation, c.otherBasic);
    EXPECT_EQ(r.ClaimLimitedObligation, c.claimLimited);
    EXPECT_EQ(r.OtherLimitedObligation, c.otherLimited);
    EXPECT_EQ(r.ClaimLimitNote, c.claimNote);
    EXPECT_EQ(r.OtherLimitNote, c.otherNote);
    EXPECT_TRUE(r.LimitationFound);
    EXPECT_NEAR(r.ChildSupportAmount, c.transfer, 1e-3);
    if (c.kind == Kind::Dual) {
      EXPECT_EQ(r.ClaimObligationFam2, 506);
      EXPECT_EQ(r.ClaimLimitedObligationFam2, 506);
    }
  }
}

TEST_F(ChildSupportCompute, TheBasicObligationRaisedByHalfIsWholeDollarsBeforeItIsWeighed) {
  // Two children at 6000: 795 each, 1590. The claimant's share 3590 / 6000
  // of it is 951.35, $951, the other party's 638.65, $639; raised by half
  // 1,426.50 and 958.50, $1,427 and $959. The claimant's 146 nights of 365
  // weigh the other party's $959 by .4, 383.60, $384; the other party's 219
  // weigh the claimant's $1,427 by .6, 856.20, $856: the claimant pays $472
  // (the raised obligations left at their half dollars give $473).
  CustodyType = "Shared";
  in.sumDays = false;
  in.sumDaysColorado = true;
  Children(2, 0);
  ClaimNightsByTier[1] = ClaimNightsByTier[2] = 146;
  OtherNightsByTier[1] = OtherNightsByTier[2] = 219;
  Nets(3590, 2410);
  Run();
  EXPECT_EQ(r.ClaimBasicObligation, 1427);
  EXPECT_EQ(r.OtherBasicObligation, 959);
  EXPECT_EQ(r.ChildSupportAmount, -472);
}

// --- Deviations for children of other relationships ------------------------------

TEST_F(ChildSupportCompute, WholeFamilyDeviationOfTheOtherParty) {
  // A case child aged 3 with the claimant; the other party has one other
  // child aged 5. Combined 4000: together 643 each, the case child alone 843.
  Nets(1600, 2400);
  in.payerSecFamCheck = 1;
  OtherSecFamUnder12ByTier[1] = 1;
  Run();
  EXPECT_TRUE(r.DeviationFound);
  EXPECT_EQ(r.PerChildSupportWhole(1), 643);
  EXPECT_EQ(r.PerChildSupportWhole(2), 643);
  EXPECT_EQ(r.WholeFamilyCaseSupport, 643);
  EXPECT_NEAR(r.OtherDeviation, 120, 1e-4);
  EXPECT_EQ(r.ClaimDeviation, 0);
  EXPECT_EQ(r.ChildSupportAmount, 506);  // not applied

  ApplyDevFlag = 1;
  Run();
  EXPECT_NEAR(r.ChildSupportAmount, 506 - 120, 1e-3);
  EXPECT_NEAR(r.TierSupport[1], 386, 1e-3);

  // A deviation of half a dollar is a whole-dollar share like the others:
  // the other party's share 2250 / 4000 = .5625 of the 200 is 112.50, $113,
  // from its obligation of .5625 x 843 = 474.19, $474: $361, the difference
  // the results window's line states.
  Nets(1750, 2250);
  Run();
  EXPECT_EQ(r.OtherDeviation, 113);
  EXPECT_EQ(r.OtherNetObligation, 474);
  EXPECT_EQ(r.ChildSupportAmount, 361);
  Nets(1600, 2400);

  // The claimant's box alone gives no deviation to a custodial claimant.
  in.payerSecFamCheck = 0;
  in.claimSecFamCheck = 1;
  ClaimSecFamUnder12ByTier[1] = 1;
  Run();
  EXPECT_FALSE(r.DeviationFound);
  EXPECT_EQ(r.ChildSupportAmount, 506);
}

TEST_F(ChildSupportCompute, NoDeviationForAPartyWhoseLimitationIsApplied) {
  // The other party limited (net 1600, room 271 < 506).
  Nets(2400, 1600);
  in.payerSecFamCheck = 1;
  OtherSecFamUnder12ByTier[1] = 1;
  ApplyLimitsFlag = 1;
  Run();
  const float limited = r.ChildSupportAmount;
  EXPECT_EQ(limited, 271);
  ApplyDevFlag = 1;
  Run();
  EXPECT_EQ(r.OtherLimitMarker, "NA");
  EXPECT_TRUE(r.DeviationFound);
  EXPECT_NE(r.OtherDeviation, 0);
  EXPECT_EQ(r.ChildSupportAmount, limited);
}

TEST_F(ChildSupportCompute, WholeFamilyDeviationOfANonCustodialClaimant) {
  CustodyType = "NonCust";
  Nets(2400, 1600);
  in.claimSecFamCheck = 1;
  ClaimSecFamUnder12ByTier[1] = 1;
  ApplyDevFlag = 1;
  Run();
  EXPECT_NEAR(r.ClaimDeviation, 120, 1e-3);
  EXPECT_NEAR(r.ChildSupportAmount, -506 + 120, 1e-3);
}

TEST_F(ChildSupportCompute, WholeFamilyTakesTheCaseChildrenFromTheEndForTheOlderBand) {
  // 2009 table: a case child aged 14 with two other children aged 2 and 4.
  in.oldTable = true;
  Children(0, 1);
  Nets(1600, 2400);
  in.payerSecFamCheck = 1;
  OtherSecFamUnder12ByTier[1] = 2;
  Run();
  // Family of three at 4000: 395 for the younger two, 488 for the older.
  EXPECT_EQ(r.PerChildSupportWhole(1), 395);
  EXPECT_EQ(r.PerChildSupportWhole(3), 488);
  EXPECT_EQ(r.WholeFamilyCaseSupport, 488);
  EXPECT_NEAR(r.OtherDeviation, (753 - 488) * 0.6, 1e-3);
}

TEST_F(ChildSupportCompute, WholeFamilyDeviationsInSplitCustody) {
  CustodyType = "Split";
  in.arvey = false;
  in.dualWS = true;
  Children(1, 1);
  // Family 1: the younger child with the claimant; family 2: the older one.
  ClaimSplitYoungByTier[2] = 1;
  OtherSplitOldByTier[2] = 1;
  in.payerSecFamCheck = 1;
  OtherSecFamUnder12ByTier[2] = 1;
  in.oldTable = true;
  Nets(2000, 2000);
  Run();
  // Family 2 (one older child): 753 alone; counted with the other party's
  // child aged under 12: 473 and 584, the case child last.
  EXPECT_EQ(r.BasicSupportTotalFam2, 753);
  EXPECT_EQ(r.WholeFamilyCaseSupport, 584);
  // Half of 169 is 84.50: $85.
  EXPECT_EQ(r.OtherDeviation, 85);
  // And with the dual worksheets' formula once applied.
  ApplyDevFlag = 1;
  Run();
  EXPECT_NEAR(r.ChildSupportAmount, (r.OtherNetObligation - r.OtherDeviation) - r.ClaimNetObligation, 1e-3);
}

TEST_F(ChildSupportCompute, WholeFamilyDeviationsBothWaysInSharedCustody) {
  CustodyType = "Shared";
  ClaimNightsByTier[1] = 219;
  OtherNightsByTier[1] = 146;
  Nets(2000, 2000);
  in.claimSecFamCheck = in.payerSecFamCheck = 1;
  ClaimSecFamUnder12ByTier[1] = 1;
  OtherSecFamUnder12ByTier[1] = 1;
  ApplyDevFlag = 1;
  Run();
  // Each: (843 - 643) x 0.5.
  EXPECT_NEAR(r.ClaimDeviation, 100, 1e-3);
  EXPECT_NEAR(r.OtherDeviation, 100, 1e-3);
  // 422 each side less 100: 0.6 of 322 is 193.2, $193, and 0.4 of 322 is
  // 128.8, $129.
  EXPECT_EQ(r.ChildSupportAmount, 193 - 129);
}

TEST_F(ChildSupportCompute, SecondFamilyMethodPercentages) {
  in.wholeMethod = false;
  in.incomeMethod = true;
  in.claimSecFamCheck = 1;
  Nets(2000, 2000);  // one child at 4000: 422 each
  // Children in the claimant's household and none elsewhere: the support
  // paid does not count, the net is reduced by the percentage, and the child
  // is looked up at the adjusted combined income.
  PartyIncome.ClaimSecFamSupport = 6000;
  struct Case {
    float inHome;
    double p;
    double table;  // one child at the adjusted combined income
  } cases[] = {{0, 0, 843},    {1, 0.10, 816},  {2, 0.15, 803}, {3, 0.20, 784},
               {4, 0.225, 784}, {5, 0.25, 762}, {6, 0.25, 762}};
  for (const Case& c : cases) {
    ClaimSecFamUnder12ByTier[1] = c.inHome;
    ClaimSecFamInHomeByTier[1] = c.inHome;
    Run();
    const double ac = 2000 * (1 - c.p);
    SCOPED_TRACE(c.inHome);
    EXPECT_TRUE(r.DeviationFound);
    // Each party's share of the table's support in whole dollars.
    EXPECT_EQ(r.ClaimDeviation, 422 - RoundWhole(ac / (ac + 2000) * c.table));
    EXPECT_EQ(r.OtherDeviation, 422 - RoundWhole(2000 / (ac + 2000) * c.table));
  }
}

TEST_F(ChildSupportCompute, SecondFamilyMethodSupportPaidElsewhere) {
  in.wholeMethod = false;
  in.incomeMethod = true;
  in.payerSecFamCheck = 1;  // the other party's box only
  Nets(2000, 2000);
  OtherSecFamUnder12ByTier[1] = 1;  // living elsewhere
  PartyIncome.OtherSecFamSupport = 6000;
  // The claimant's arrays hold what the entry check stored for an earlier
  // case, with children in the household and elsewhere; the claimant's box
  // is not ticked, so none of it counts: no percentage, no support paid.
  ClaimSecFamInHomeByTier[1] = 2;
  ClaimSecFamUnder12ByTier[1] = 3;
  PartyIncome.ClaimSecFamSupport = 1200;
  Run();
  // Adjusted nets: the claimant's 2,000; the other party's 2,000 less the
  // 500 a month it pays elsewhere, 1,500. Combined 3,500: one child 762.
  // 1500 / 3500 of 762 is 326.57, $327; 2000 / 3500 of it 435.43, $435.
  EXPECT_EQ(r.OtherDeviation, 422 - 327);
  EXPECT_EQ(r.ClaimDeviation, 422 - 435);

  // The deviation is applied to the custodial claimant's transfer.
  ApplyDevFlag = 1;
  Run();
  EXPECT_NEAR(r.ChildSupportAmount, 422 - r.OtherDeviation, 1e-3);
}

TEST_F(ChildSupportCompute, SecondFamilyMethodIgnoresTheArraysOfAPartyWhoseBoxIsNotTicked) {
  // Either party ticked alone, the other party's arrays and support holding
  // what an earlier case stored: the run equals one with those arrays empty.
  in.wholeMethod = false;
  in.incomeMethod = true;
  Nets(2000, 2000);
  for (const bool claimantTicked : {true, false}) {
    SCOPED_TRACE(claimantTicked ? "claimant ticked" : "other party ticked");
    in.claimSecFamCheck = claimantTicked ? 1 : 0;
    in.payerSecFamCheck = claimantTicked ? 0 : 1;
    auto& tickedInHome = claimantTicked ? ClaimSecFamInHomeByTier : OtherSecFamInHomeByTier;
    auto& tickedYoung = claimantTicked ? ClaimSecFamUnder12ByTier : OtherSecFamUnder12ByTier;
    auto& staleInHome = claimantTicked ? OtherSecFamInHomeByTier : ClaimSecFamInHomeByTier;
    auto& staleYoung = claimantTicked ? OtherSecFamUnder12ByTier : ClaimSecFamUnder12ByTier;
    auto& staleOld = claimantTicked ? OtherSecFam12PlusByTier : ClaimSecFam12PlusByTier;
    tickedInHome[1] = tickedYoung[1] = 1;  // one other child at home
    PartyIncome.ClaimSecFamSupport = PartyIncome.OtherSecFamSupport = 2400;

    staleInHome[1] = staleYoung[1] = staleOld[1] = 0;
    Run();
    const float claimDeviation = r.ClaimDeviation;
    const double otherDeviation = r.OtherDeviation;
    // The ticked party's net is reduced by 10%: 1800 against 2000, one
    // child at 3800 is 816.
    // 1800 / 3800 of 816 is 386.53, $387; 2000 / 3800 of it 429.47, $429.
    const double ticked = 422 - 387;
    const double unticked = 422 - 429;
    EXPECT_EQ(claimantTicked ? claimDeviation : otherDeviation, ticked);
    EXPECT_EQ(claimantTicked ? otherDeviation : claimDeviation, unticked);

    staleInHome[1] = 5;  // would take 25% of the net
    staleYoung[1] = 4;
    staleOld[1] = 3;     // and 2 living elsewhere would count the support paid
    Run();
    EXPECT_EQ(r.ClaimDeviation, claimDeviation);
    EXPECT_EQ(r.OtherDeviation, otherDeviation);
    tickedInHome[1] = tickedYoung[1] = staleInHome[1] = staleYoung[1] = staleOld[1] = 0;
  }
}

TEST_F(ChildSupportCompute, SecondFamilyMethodMeasuresFromTheObligationsBeforeTheRaise) {
  CustodyType = "Shared";
  in.sumDays = false;
  in.sumDaysColorado = true;
  in.wholeMethod = false;
  in.incomeMethod = true;
  in.claimSecFamCheck = 1;
  ClaimNightsByTier[2] = OtherNightsByTier[2] = 182.5f;
  Children(2, 0);
  Nets(1800, 1200);  // 600 and 400 before the raise
  Run();
  EXPECT_EQ(r.ClaimBasicObligation, 900);
  // Nothing to adjust: the deviations are 600 - 0.6 x 1000 and 400 - 0.4 x 1000.
  EXPECT_NEAR(r.ClaimDeviation, 0, 1e-3);
  EXPECT_NEAR(r.OtherDeviation, 0, 1e-3);
}

TEST_F(ChildSupportCompute, SecondFamilyMethodInDualWorksheets) {
  CustodyType = "Split";
  in.arvey = false;
  in.dualWS = true;
  in.wholeMethod = false;
  in.incomeMethod = true;
  in.claimSecFamCheck = 1;
  Children(2, 0);
  ClaimSplitYoungByTier[2] = 1;
  OtherSplitYoungByTier[2] = 1;
  ClaimSecFamInHomeByTier[2] = 1;
  ClaimSecFamUnder12ByTier[2] = 1;
  Nets(2000, 2000);
  Run();
  // Adjusted 1800 + 2000 = 3800: one child 816 per family.
  // 1800 / 3800 of 816 is 386.53, $387; 2000 / 3800 of it 429.47, $429.
  EXPECT_EQ(r.ClaimObligationFam2, 422);
  EXPECT_EQ(r.ClaimDeviation, 422 - 387);
  EXPECT_EQ(r.OtherDeviation, 422 - 429);
}

TEST_F(ChildSupportCompute, DeviationsInTheArveyMethod) {
  CustodyType = "Split";
  Children(2, 0);
  ClaimSplitByTier[0] = 1;
  ClaimSplitByTier[1] = 1;
  OtherSplitByTier[1] = 1;
  in.payerSecFamCheck = 1;
  OtherSecFamUnder12ByTier[2] = 1;
  ApplyDevFlag = 1;
  Nets(2000, 2000);
  Run();
  // Two case children at 4000: 1286; with the other child: 518 x 2 = 1036.
  EXPECT_EQ(r.WholeFamilyCaseSupport, 1036);
  EXPECT_NEAR(r.OtherDeviation, 125, 1e-3);
  // Half of 643 - 125 = 518 is 259; half of 643 is 321.50, $322.
  EXPECT_EQ(r.ChildSupportAmount, 259 - 322);
}

// --- Huge and negative entries --------------------------------------------------------

TEST_F(ChildSupportCompute, HugeAndNegativeEntriesGiveADefinedResult) {
  // The largest amounts the boxes can hold (a typed 1e300 is stored as the
  // largest 4-byte float), both signs, in every amount a run reads: incomes,
  // deductions, expenses, maintenance, support paid for other children,
  // overnights, and the what-if and reserve boxes; through every custody
  // arrangement and method, the limitations and deviations on and off.
  const float kHuge = std::numeric_limits<float>::max();
  struct Arrangement {
    const char* custody;
    void (*menu)(ChildSupportInputs&);
  };
  const Arrangement arrangements[] = {
      {"Cust", [](ChildSupportInputs&) {}},
      {"NonCust", [](ChildSupportInputs&) {}},
      {"Shared", [](ChildSupportInputs&) {}},
      {"Shared", [](ChildSupportInputs& i) { i.sumDays = false; i.squaredDays = true; }},
      {"Shared", [](ChildSupportInputs& i) { i.sumDays = false; i.sumDaysColorado = true; }},
      {"Split", [](ChildSupportInputs&) {}},
      {"Split", [](ChildSupportInputs& i) { i.arvey = false; i.dualWS = true; }},
  };
  Children(1, 1);
  ClaimSplitByTier[0] = ClaimSplitByTier[1] = OtherSplitByTier[1] = 1;
  ClaimSplitYoungByTier[2] = OtherSplitOldByTier[2] = 1;
  ClaimSplitYoungByTier[1] = 1;
  for (float v : {1e30f, -1e30f, kHuge, -kHuge}) {
    const QString typed = QString::number(static_cast<double>(v), 'g', 9);
    for (const Arrangement& a : arrangements) {
      for (bool wholeMethod : {true, false}) {
        for (int16_t flags : {0, 1}) {
          SCOPED_TRACE(typed.toStdString() + " " + a.custody + (wholeMethod ? " whole" : " second") +
                       (flags ? " applied" : ""));
          in = ChildSupportInputs{};
          a.menu(in);
          in.wholeMethod = wholeMethod;
          in.incomeMethod = !wholeMethod;
          in.claimSecFamCheck = in.payerSecFamCheck = 1;
          in.needLimit = typed;
          in.taxControls.claimStateTaxCombo = "As Amount";
          in.taxControls.payerStateTaxCombo = "As Rate";
          in.dont = false;
          in.rule = ExtrapolationRule::Linear;
          CustodyType = a.custody;
          ApplyLimitsFlag = ApplyDevFlag = flags;
          PartyIncomeBlock& p = PartyIncome;
          p = PartyIncomeBlock{};
          const auto set = [v](auto*... f) { ((*f = v), ...); };
          set(&p.ClaimGrossIncome, &p.OtherGrossIncome, &p.ClaimWSDeductions, &p.OtherWSDeductions,
                           &p.ClaimTotalIncome, &p.OtherTotalIncome, &p.ClaimWageIncome, &p.OtherWageIncome,
                           &p.ClaimFedAGI, &p.OtherFedAGI, &p.ClaimSecFamSupport, &p.OtherSecFamSupport,
                           &ClaimDayCareAmt, &OtherDayCareAmt, &ClaimHealthCareAmt, &OtherHealthCareAmt,
                           &ClaimSpecialAmt, &OtherSpecialAmt, &MaintenanceMonthly, &ClaimStateTaxEntry,
                           &OtherStateTaxRate);
          for (int k = 1; k <= 2; ++k) {
            ClaimNightsByTier[k] = v;
            OtherNightsByTier[k] = 365 - v;
            ClaimSecFamInHomeByTier[k] = OtherSecFamInHomeByTier[k] = 1;
            ClaimSecFamUnder12ByTier[k] = OtherSecFam12PlusByTier[k] = 2;
          }
          // The computed nets, then the what-if nets typed for both.
          for (int16_t state : {1, 4}) {
            NetOverrideState = state;
            in.newClaimNet = in.newOtherNet = typed;
            Run();
            EXPECT_EQ(NumMinors, 2);
            for (double x : {r.ClaimNetMonthly, r.OtherNetMonthly, r.CombinedNetIncome,
                             static_cast<double>(r.ClaimIncomeShare), r.BasicSupportTotal, r.ClaimBasicObligation,
                             r.OtherBasicObligation, r.ChildSupportAmount, r.TierSupport[1], r.TierSupport[2],
                             r.TierExpenseObligation[2]})
              EXPECT_TRUE(std::isfinite(x)) << x;
            FinishChildSupport();
          }
        }
      }
    }
  }
}

// --- The end of a run ---------------------------------------------------------------

TEST_F(ChildSupportCompute, TheTransferForTheCalculators) {
  struct Case {
    int16_t computeCS;
    const char* custody;
    float amount;
    float forCalculator;
  } cases[] = {{1, "NonCust", -350, 350},
               {1, "Shared", -350, -350},
               {1, "NonCust", 120, 120},
               {1, "Cust", 412.6f, 412.6f},
               {0, "NonCust", -350, 7}};
  for (const Case& c : cases) {
    ComputeCSFlag = c.computeCS;
    CustodyType = c.custody;
    CSResults.ChildSupportAmount = c.amount;
    CSForCalculator = 7;
    FinishChildSupport();
    EXPECT_EQ(CSForCalculator, c.forCalculator) << c.custody << " " << c.amount;
  }
}

TEST_F(ChildSupportCompute, ResultLimitedCopiesTheSwitch) {
  for (int16_t flag : {1, 0, 2}) {
    ApplyLimitsFlag = flag;
    FinishChildSupport();
  }
  EXPECT_EQ(CSResults.ResultLimited, 0);  // 2 left the 0 alone
  ApplyLimitsFlag = 1;
  FinishChildSupport();
  EXPECT_EQ(CSResults.ResultLimited, 1);
  // A run whose claimant is below the reserve, the limitations off.
  ApplyLimitsFlag = 0;
  Nets(1000, 3000);
  Run();
  FinishChildSupport();
  EXPECT_EQ(r.ClaimLimitNote, kClaimMinimum);
  EXPECT_EQ(r.ClaimBasicObligation, 211);
  EXPECT_EQ(r.ResultLimited, 0);
}

}  // namespace
