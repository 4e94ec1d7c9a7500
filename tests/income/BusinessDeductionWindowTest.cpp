// The qualified business income deduction as each party's business window
// computes it from its items and service-trade check boxes.
#include "WindowTest.h"
#include "case/CaseGlobals.h"
#include "income/BusinessWindows.h"

namespace {

class BusinessDeductionWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ClaimBus = ClaimSpouseBus = OtherBus = OtherSpouseBus = BusinessColumn{};
    PartyIncome = PartyIncomeBlock{};
    ClaimFilingStatus = "Single";
    OtherFilingStatus = "Single";
  }
  void TearDown() override {
    ClaimFilingStatus.clear();
    OtherFilingStatus.clear();
    WindowTest::TearDown();
  }
  float Claimant(float agi) {
    const float copy = agi;
    Forms::Get<Form26>().GetBusinessDeduction(agi);
    EXPECT_EQ(agi, copy);
    return PartyIncome.ClaimQBIDeduction;
  }
  float Other(float agi) {
    Forms::Get<Form27>().GetBusinessDeduction(agi);
    return PartyIncome.OtherQBIDeduction;
  }
};

TEST_F(BusinessDeductionWindowTest, WorkedExample) {
  // "Single", AGI 200,000: T = 187,600; business A 100,000 with W-2 wages 20,000.
  ClaimBus.AWages = 100000;
  ClaimBus.AW2 = 20000;
  EXPECT_NEAR(Claimant(200000), 15140, 0.01);
  Forms::Get<Form26>().C("ATrade", 0).SetValue(1);
  EXPECT_NEAR(Claimant(200000), 7781.96, 0.01);
  Forms::Get<Form26>().C("ATrade", 0).SetValue(0);
  ClaimBus.ACap = 300000;
  EXPECT_NEAR(Claimant(200000), 16355, 0.01);
  // The overall limit 0.2 x 187,600 = 37,520 binds only a larger income.
  ClaimBus.AWages = 1000000;
  ClaimBus.AW2 = 1000000;
  EXPECT_NEAR(Claimant(200000), 37520, 0.01);
  EXPECT_EQ(PartyIncome.ClaimQBILoss, 0);
  EXPECT_EQ(PartyIncome.OtherQBIDeduction, 0);

  // The other party's window reads its own items and check boxes.
  OtherBus.AWages = 100000;
  OtherBus.AW2 = 20000;
  Forms::Get<Form27>().C("ATrade", 0).SetValue(1);
  EXPECT_NEAR(Other(200000), 7781.96, 0.01);
}

TEST_F(BusinessDeductionWindowTest, ThresholdsByFilingStatus) {
  // Business A: income 100,000, W-2 wages 20,000 (limit 10,000), no assets.
  ClaimBus.AWages = 100000;
  ClaimBus.AW2 = 20000;
  struct Case {
    const char* status;
    float standard;
    float taxable;
    float plain;    // not a service trade
    float service;  // service trade
  };
  const Case cases[] = {
      {"Single", 12400, 163299, 20000, 20000},
      {"Single", 12400, 188300, 15000, 7500},  // halfway: f = 0.5
      {"Single", 12400, 213300, 10000, 0},
      {"Head", 18650, 213300, 10000, 0},
      {"MarriedSep", 12400, 188300, 15000, 7500},
      {"MFJ", 24800, 326599, 20000, 20000},
      {"MFJ", 24800, 376600, 15000, 7500},
      {"MFJ", 24800, 426600, 10000, 0},
  };
  Form26& f = Forms::Get<Form26>();
  for (const Case& c : cases) {
    ClaimFilingStatus = c.status;
    f.C("ATrade", 0).SetValue(0);
    EXPECT_NEAR(Claimant(c.taxable + c.standard), c.plain, 0.01) << c.status << " " << c.taxable;
    f.C("ATrade", 0).SetValue(1);
    EXPECT_NEAR(Claimant(c.taxable + c.standard), c.service, 0.01) << c.status << " " << c.taxable;
  }
  // Age 65 raises the standard deduction; itemized deductions replace it when larger.
  ClaimFilingStatus = "Single";
  f.C("ATrade", 0).SetValue(0);
  PartyIncome.ClaimAge65 = -1;
  EXPECT_NEAR(Claimant(188300 + 14050), 15000, 0.01);
  // Head of household: 18,650 + 1,650 = 20,300 (not the married 1,300), so
  // an AGI of 50,000 leaves 29,700 taxable and 20% of it, 5,940, caps the
  // deduction (6,010 of 30,050 by the married amount).
  ClaimFilingStatus = "Head";
  EXPECT_NEAR(Claimant(50000), 5940, 0.01);
  ClaimFilingStatus = "Single";
  PartyIncome.ClaimItemizedAmt = 30000;
  EXPECT_NEAR(Claimant(188300 + 30000), 15000, 0.01);
  // No wages and no assets above the upper threshold: nothing.
  ClaimBus.AW2 = 0;
  EXPECT_EQ(Claimant(300000), 0);
}

TEST_F(BusinessDeductionWindowTest, NewSpouseAndSCorporationsOnAJointReturn) {
  ClaimBus.AWages = 10000;
  ClaimSpouseBus.CPass = 50000;
  ClaimSpouseBus.REIT = 10000;
  ClaimSpouseBus.CWages = 40000;
  ClaimSpouseBus.CW2 = 0;
  PartyIncome.ClaimSpouseLTIncome = 1000000;
  // Not joint: the new spouse's items are ignored entirely.
  EXPECT_NEAR(Claimant(100000), 2000, 0.01);
  ClaimFilingStatus = "MFJ";
  PartyIncome.ClaimSpouseLTIncome = 0;
  EXPECT_NEAR(Claimant(124800), 2000 + 10000 + 2000, 0.01);
  // Above the joint upper threshold: A has no wages and gives nothing; the
  // new spouse's own S-corporation wages carry C's limit (0.5 x 40,000 is
  // above 0.2 x 50,000); the spouse's service-trade box (column 1) phases C out.
  EXPECT_NEAR(Claimant(600000), 10000 + 2000, 0.01);
  Forms::Get<Form26>().C("CTrade", 1).SetValue(1);
  EXPECT_NEAR(Claimant(600000), 2000, 0.01);
}

TEST_F(BusinessDeductionWindowTest, LossesAreSharedAndANetLossIsReported) {
  ClaimBus.AWages = 60000;
  ClaimBus.BWages = -20000;
  ClaimBus.CPass = 40000;
  EXPECT_NEAR(Claimant(112400), 16000, 0.01);
  EXPECT_EQ(PartyIncome.ClaimQBILoss, 0);
  ClaimBus = BusinessColumn{};
  ClaimBus.AWages = 10000;
  ClaimBus.BWages = -30000;
  EXPECT_EQ(Claimant(112400), 0);
  EXPECT_FLOAT_EQ(PartyIncome.ClaimQBILoss, -20000);
  // Gains above the taxable income: the limit is negative, the deduction 0.
  ClaimBus.BWages = 0;
  PartyIncome.ClaimLTIncome = 200000;
  EXPECT_EQ(Claimant(112400), 0);
  EXPECT_EQ(PartyIncome.ClaimQBILoss, 0);
}

TEST_F(BusinessDeductionWindowTest, BothPartiesCapTheDeductionAtTwentyPercentOfTaxableIncome) {
  // T = 100,000. Long-term losses would lift 0.2 x (T - gains) to 30,000.
  ClaimBus.AWages = 600000;
  OtherBus.AWages = 600000;
  PartyIncome.ClaimLTIncome = -50000;
  PartyIncome.OtherLTIncome = -50000;
  EXPECT_NEAR(Claimant(112400), 20000, 0.01);
  EXPECT_NEAR(Other(112400), 20000, 0.01);
}

TEST_F(BusinessDeductionWindowTest, ANegativeReitEntryDoesNotLowerTheBusinessPart) {
  ClaimBus.AWages = 10000;
  ClaimBus.REIT = -5000;
  EXPECT_NEAR(Claimant(100000), 2000, 0.01);
  ClaimBus.REIT = 5000;
  EXPECT_NEAR(Claimant(100000), 3000, 0.01);
  // With no business at all only the REIT part remains, never below 0.
  ClaimBus.AWages = 0;
  EXPECT_NEAR(Claimant(100000), 1000, 0.01);
  ClaimBus.REIT = -5000;
  EXPECT_EQ(Claimant(100000), 0);
}

}  // namespace
