#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "case/CaseGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "tax/PartyTaxes.h"
#include "tax/TaxEngine.h"

namespace {

// Both parties single with 50000 of wages each, no children, no maintenance,
// state tax "As Rate" at 0, maintenance taxable to the payer.
class TaxSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PartyIncome = PartyIncomeBlock{};
    TaxResults = PartyTaxResults{};
    CustodyType = "Cust";
    ClaimFilingStatus = "Single";
    OtherFilingStatus = "Single";
    ClaimUnder17Children = OtherUnder17Children = 0;
    ClaimCareChildren = OtherCareChildren = 0;
    ClaimDayCareAmt = OtherDayCareAmt = 0;
    MaintenanceMonthly = 0;
    ClaimStateTaxEntry = OtherStateTaxEntry = 0;
    ClaimStateTaxRate = OtherStateTaxRate = 0;
    SetWages(PartyIncome.ClaimEarnedIncome, PartyIncome.ClaimWageIncome,
             PartyIncome.ClaimTotalIncome, PartyIncome.ClaimFedAGI, 50000);
    SetWages(PartyIncome.OtherEarnedIncome, PartyIncome.OtherWageIncome,
             PartyIncome.OtherTotalIncome, PartyIncome.OtherFedAGI, 50000);
    controls = TaxSequenceControls{};
    controls.claimStateTaxCombo = "As Rate";
    controls.payerStateTaxCombo = "As Rate";
  }

  static void SetWages(double& earned, float& wage, double& total, double& fedAGI, float amount) {
    earned = wage = total = fedAGI = amount;
  }

  void Run() { EstimatePartyTaxes(controls); }

  TaxSequenceControls controls;
};

TEST_F(TaxSequenceTest, WorkedJointReturn) {
  ClaimFilingStatus = "MFJ";
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 60000;
  PartyIncome.ClaimTotalIncome = 60000;
  PartyIncome.ClaimSpouseEarnedIncome = PartyIncome.ClaimSpouseWageIncome = 40000;
  PartyIncome.ClaimSpouseTotalIncome = 40000;
  PartyIncome.ClaimFedAGI = 100000;
  ClaimUnder17Children = 2;
  Run();
  const PartyTaxResults& r = TaxResults;
  EXPECT_FLOAT_EQ(r.ClaimMFJShare, 0.6f);
  EXPECT_EQ(r.ClaimFICA, 4590);  // the party's own payroll tax
  EXPECT_EQ(r.ClaimSpouseFICA, 3060);
  EXPECT_EQ(r.ClaimHalfSE, 0);
  EXPECT_EQ(r.ClaimAGI, 100000);
  EXPECT_EQ(r.ClaimChildTaxCredit, 4000);  // not prorated
  EXPECT_EQ(r.ClaimAddChildTaxCredit, 0);
  EXPECT_EQ(r.ClaimFederalTax, 5177);  // 8629 x 0.6
  EXPECT_EQ(r.ClaimTaxCredits, 2400);  // 4000 x 0.6
  EXPECT_EQ(r.ClaimStateTax, 0);
  // The joint tax itself is 8629.
  float jointTax = 0;
  CalcFederalIncomeTax(100000, 0, 0, 0, "MFJ", jointTax, 0);
  EXPECT_EQ(jointTax, 8629);
}

TEST_F(TaxSequenceTest, JointReturnCreditsStayJointWhileTaxAndTotalAreShared) {
  // A low-income joint return: the additional child tax credit and the EIC
  // are the joint return's, the total credits are prorated.
  OtherFilingStatus = "MFJ";
  PartyIncome.OtherEarnedIncome = PartyIncome.OtherWageIncome = PartyIncome.OtherTotalIncome = 15000;
  PartyIncome.OtherSpouseEarnedIncome = PartyIncome.OtherSpouseWageIncome = 5000;
  PartyIncome.OtherSpouseTotalIncome = 5000;
  PartyIncome.OtherFedAGI = 20000;
  PartyIncome.OtherEICChildren = 1;
  OtherUnder17Children = 1;
  controls.payerEICCheck = 1;
  Run();
  const PartyTaxResults& r = TaxResults;
  EXPECT_FLOAT_EQ(r.OtherMFJShare, 0.75f);
  EXPECT_EQ(r.OtherFICA, 1148);       // 15000 x 0.0765 = 1147.5
  EXPECT_EQ(r.OtherSpouseFICA, 383);  // 382.5
  EXPECT_EQ(r.OtherChildTaxCredit, 2000);
  EXPECT_FLOAT_EQ(r.OtherEIC, 3584);  // joint earned income 20000 on the plateau
  EXPECT_EQ(r.OtherAddChildTaxCredit, 1400);
  EXPECT_EQ(r.OtherFederalTax, 0);  // AGI below the joint deduction
  EXPECT_EQ(r.OtherTaxCredits, 3738);  // (1400 + 0 + 3584) x 0.75 = 3738
}

TEST_F(TaxSequenceTest, PartyNotFilingJointlyKeepsEarlierJointFields) {
  TaxResults.ClaimMFJShare = 0.3f;
  TaxResults.ClaimSpouseFICA = 777;
  TaxResults.ClaimSpouseHalfSE = 55;
  PartyIncome.ClaimSpouseEarnedIncome = PartyIncome.ClaimSpouseWageIncome = 90000;
  PartyIncome.ClaimSpouseTotalIncome = 90000;
  PartyIncome.ClaimSpouseSEIncome = 20000;
  Run();
  EXPECT_FLOAT_EQ(TaxResults.ClaimMFJShare, 0.3f);
  EXPECT_EQ(TaxResults.ClaimSpouseFICA, 777);
  EXPECT_EQ(TaxResults.ClaimSpouseHalfSE, 55);
  EXPECT_EQ(TaxResults.ClaimFICA, 3825);
  EXPECT_EQ(TaxResults.ClaimHalfSE, 0);
  EXPECT_EQ(TaxResults.ClaimFederalTax, 4315);  // not prorated
}

TEST_F(TaxSequenceTest, MaintenanceTaxableToPayeeMovesIncome) {
  MaintenanceMonthly = 1000;  // received by the claimant
  Run();
  const float claimPayer = TaxResults.ClaimAGI;
  const float otherPayer = TaxResults.OtherAGI;
  controls.maintTaxableToPayee = true;
  Run();
  EXPECT_EQ(TaxResults.ClaimAGI - claimPayer, 12000);
  EXPECT_EQ(otherPayer - TaxResults.OtherAGI, 12000);

  MaintenanceMonthly = -500;  // paid by the claimant
  Run();
  EXPECT_EQ(TaxResults.ClaimAGI, 44000);
  EXPECT_EQ(TaxResults.OtherAGI, 56000);
}

TEST_F(TaxSequenceTest, SocialSecurityAndHalfSELowerTheAGI) {
  // 20000 of benefits and 30000 of other income: 10400 is not taxable.
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 30000;
  PartyIncome.ClaimSSIncome = 20000;
  PartyIncome.ClaimTotalIncome = 50000;
  PartyIncome.ClaimFedAGI = 50000;
  // The other party: self-employment of 10000 only.
  PartyIncome.OtherEarnedIncome = PartyIncome.OtherWageIncome = 0;
  PartyIncome.OtherSEIncome = 10000;
  PartyIncome.OtherTotalIncome = PartyIncome.OtherFedAGI = 10000;
  Run();
  EXPECT_EQ(TaxResults.ClaimAGI, 39600);
  EXPECT_EQ(TaxResults.OtherFICA, 1413);
  EXPECT_FLOAT_EQ(TaxResults.OtherHalfSE, 706.4775f);
  EXPECT_FLOAT_EQ(TaxResults.OtherAGI, 10000 - 706.4775f);
}

TEST_F(TaxSequenceTest, SelfEmploymentLossIsResetForEveryLaterReader) {
  ClaimFilingStatus = "MFJ";
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 5000;
  PartyIncome.ClaimSEIncome = -8000;
  PartyIncome.ClaimSpouseSEIncome = -1000;
  PartyIncome.ClaimTotalIncome = -3000;
  PartyIncome.ClaimFedAGI = -4000;
  PartyIncome.ClaimEICChildren = 1;
  ClaimUnder17Children = 3;
  controls.claimEICCheck = 1;
  Run();
  EXPECT_EQ(PartyIncome.ClaimSEIncome, 0);
  EXPECT_EQ(PartyIncome.ClaimSpouseSEIncome, 0);
  EXPECT_EQ(PartyIncome.ClaimWageIncome, 5000);  // the wage sum was a temporary
  // The EIC counts earned income 5000, not 5000 less the loss.
  EXPECT_NEAR(TaxResults.ClaimEIC, 3584.0 * 5000 / 10540, 1e-2);
  // Additional child tax credit: max(15 % of 2500, payroll 383 - EIC) = 375.
  EXPECT_EQ(TaxResults.ClaimAddChildTaxCredit, 300);
}

TEST_F(TaxSequenceTest, CareCreditDeniedByCustodyAndSeparateFiling) {
  ClaimDayCareAmt = OtherDayCareAmt = 250;  // 3000 a year
  ClaimCareChildren = OtherCareChildren = 1;
  struct Case {
    const char* custody;
    const char* claimStatus;
    const char* otherStatus;
    float claimCredit;
    float otherCredit;
  };
  // 3000 x 0.20 = 600 at an AGI of 50000.
  const std::vector<Case> cases = {
      {"Cust", "Single", "Single", 600, 0},
      {"NonCust", "Single", "Single", 0, 600},
      {"Shared", "Single", "Head", 600, 600},
      {"Split", "Head", "Single", 600, 600},
      {"NoMinors", "Single", "Single", 600, 600},
      {"Shared", "MarriedSep", "Single", 0, 600},
      {"Shared", "Single", "MarriedSep", 600, 0},
  };
  for (const Case& c : cases) {
    CustodyType = c.custody;
    ClaimFilingStatus = c.claimStatus;
    OtherFilingStatus = c.otherStatus;
    Run();
    EXPECT_EQ(TaxResults.ClaimCareCredit, c.claimCredit) << c.custody << " " << c.claimStatus;
    EXPECT_EQ(TaxResults.OtherCareCredit, c.otherCredit) << c.custody << " " << c.otherStatus;
  }
}

TEST_F(TaxSequenceTest, CareCreditLimitedToTheTaxInPlace) {
  CustodyType = "Shared";
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 14000;
  PartyIncome.ClaimTotalIncome = PartyIncome.ClaimFedAGI = 14000;
  ClaimDayCareAmt = 500;
  ClaimCareChildren = 2;
  Run();
  // Tax on 1600 of taxable income is 160; the 2100 credit is cut to it.
  EXPECT_EQ(TaxResults.ClaimFederalTax, 160);
  EXPECT_EQ(TaxResults.ClaimCareCredit, 160);
  EXPECT_EQ(TaxResults.ClaimTaxCredits, 160);
}

TEST_F(TaxSequenceTest, EarnedIncomeCreditOnlyWhenAskedFor) {
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 15000;
  PartyIncome.ClaimTotalIncome = PartyIncome.ClaimFedAGI = 15000;
  PartyIncome.ClaimEICChildren = 1;
  TaxResults.ClaimEIC = 999;
  Run();
  EXPECT_EQ(TaxResults.ClaimEIC, 0);
  controls.claimEICCheck = 1;
  Run();
  EXPECT_FLOAT_EQ(TaxResults.ClaimEIC, 3584);
  EXPECT_FLOAT_EQ(TaxResults.ClaimTaxCredits, 3584);  // refundable on top of the 260 tax
  // Investment income disqualifies, tax-free income included.
  PartyIncome.ClaimFreeIncome = 4000;
  Run();
  EXPECT_EQ(TaxResults.ClaimEIC, 0);
}

TEST_F(TaxSequenceTest, BusinessDeductionLowersOnlyTheIncomeTax) {
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 210000;
  PartyIncome.ClaimTotalIncome = PartyIncome.ClaimFedAGI = 210000;
  ClaimUnder17Children = 2;
  std::vector<float> seen;
  controls.claimBusinessDeduction = [&](float agi) {
    seen.push_back(agi);
    PartyIncome.ClaimQBIDeduction = 10000;
  };
  controls.otherBusinessDeduction = [&](float agi) {
    seen.push_back(agi);
    PartyIncome.OtherQBIDeduction = 0;
  };
  Run();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], 210000);  // claimant first
  EXPECT_EQ(seen[1], 50000);
  EXPECT_EQ(TaxResults.ClaimAGI, 210000);  // restored
  float expected = 0;
  CalcFederalIncomeTax(200000, 0, 0, 0, "Single", expected, 0);
  EXPECT_EQ(TaxResults.ClaimFederalTax, expected);
  EXPECT_EQ(TaxResults.ClaimChildTaxCredit, 3500);  // phased out on 210000
}

TEST_F(TaxSequenceTest, NetInvestmentIncomeIsTestedAfterTheBusinessDeduction) {
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 210000;
  PartyIncome.ClaimTotalIncome = PartyIncome.ClaimFedAGI = 210000;
  PartyIncome.ClaimNIIBase = 50000;
  PartyIncome.ClaimQBIDeduction = 10000;  // no business window: used as it stands
  Run();
  float expected = 0;
  CalcFederalIncomeTax(200000, 0, 0, 0, "Single", expected, 50000);
  EXPECT_EQ(TaxResults.ClaimFederalTax, expected);  // no tax on net investment income
}

TEST_F(TaxSequenceTest, StateTaxByRate) {
  ClaimStateTaxRate = 0.05f;
  OtherStateTaxRate = 0.033f;
  Run();
  EXPECT_EQ(TaxResults.ClaimStateTax, 2500);
  EXPECT_EQ(TaxResults.OtherStateTax, 1650);
  EXPECT_FLOAT_EQ(ClaimStateTaxRate, 0.05f);  // the typed rate is kept
  // A negative AGI gives 0.
  PartyIncome.ClaimFedAGI = -20000;
  Run();
  EXPECT_EQ(TaxResults.ClaimStateTax, 0);
}

TEST_F(TaxSequenceTest, StateTaxByAmount) {
  controls.claimStateTaxCombo = "As Amount";
  controls.payerStateTaxCombo = "";
  ClaimStateTaxEntry = 1234.56f;
  OtherStateTaxEntry = 2000;
  MaintenanceMonthly = 1000;
  // Taxable to the payer: the amount as entered, not rounded.
  Run();
  EXPECT_EQ(TaxResults.ClaimStateTax, 1234.56f);
  EXPECT_EQ(TaxResults.OtherStateTax, 2000);
  EXPECT_FLOAT_EQ(OtherStateTaxRate, 2000.0f / 62000);  // derived, though unused for the tax

  // Taxable to the payee: a rate of the income before maintenance, applied
  // to the AGI with it.
  ClaimStateTaxEntry = 2500;
  OtherStateTaxEntry = 4000;
  controls.maintTaxableToPayee = true;
  Run();
  EXPECT_EQ(TaxResults.ClaimAGI, 62000);
  EXPECT_EQ(TaxResults.OtherAGI, 38000);
  EXPECT_FLOAT_EQ(ClaimStateTaxRate, 0.05f);
  EXPECT_FLOAT_EQ(OtherStateTaxRate, 0.08f);
  EXPECT_EQ(TaxResults.ClaimStateTax, 3100);
  EXPECT_EQ(TaxResults.OtherStateTax, 3040);
}

TEST_F(TaxSequenceTest, JointStateTaxIsProrated) {
  ClaimFilingStatus = "MFJ";
  PartyIncome.ClaimSpouseEarnedIncome = PartyIncome.ClaimSpouseWageIncome = 50000;
  PartyIncome.ClaimSpouseTotalIncome = 50000;
  PartyIncome.ClaimFedAGI = 100000;
  ClaimStateTaxRate = 0.05f;
  Run();
  EXPECT_FLOAT_EQ(TaxResults.ClaimMFJShare, 0.5f);
  EXPECT_EQ(TaxResults.ClaimStateTax, 2500);  // 5000 x 0.5
  EXPECT_EQ(TaxResults.ClaimFederalTax, 4315);  // RoundWhole(8629 x 0.5)
}

TEST_F(TaxSequenceTest, JointIncomeOfZeroGivesShareZero) {
  ClaimFilingStatus = "MFJ";
  PartyIncome.ClaimEarnedIncome = PartyIncome.ClaimWageIncome = 0;
  PartyIncome.ClaimTotalIncome = PartyIncome.ClaimFedAGI = 0;
  Run();
  EXPECT_EQ(TaxResults.ClaimMFJShare, 0);
  EXPECT_EQ(TaxResults.ClaimFederalTax, 0);
}

}  // namespace

// --- Huge and negative entries ------------------------------------------------------------

namespace {

// Every amount the sequence reads, for both parties and their new spouses.
void SetAllAmounts(float v) {
  PartyIncomeBlock& p = PartyIncome;
  // Amounts of the income windows (doubles) and business results (floats).
  const auto set = [v](auto*... f) { ((*f = v), ...); };
  set(&p.ClaimTotalIncome, &p.ClaimSpouseTotalIncome, &p.ClaimEarnedExemptIncome,
                   &p.ClaimSpouseEarnedExemptIncome, &p.ClaimWageIncome, &p.ClaimSpouseWageIncome,
                   &p.ClaimSEIncome, &p.ClaimSpouseSEIncome, &p.ClaimSSIncome, &p.ClaimSpouseSSIncome,
                   &p.ClaimAGIAdjust, &p.ClaimFedAGI, &p.ClaimLTIncome, &p.ClaimSpouseLTIncome,
                   &p.ClaimSTPassIncome, &p.ClaimSpouseSTPassIncome, &p.ClaimFreeIncome,
                   &p.ClaimSpouseFreeIncome, &p.ClaimItemizedAmt, &p.ClaimNIIBase, &p.ClaimOtherCreditsAmt,
                   &p.ClaimQBIDeduction, &p.OtherTotalIncome, &p.OtherSpouseTotalIncome,
                   &p.OtherEarnedExemptIncome, &p.OtherSpouseEarnedExemptIncome, &p.OtherWageIncome,
                   &p.OtherSpouseWageIncome, &p.OtherSEIncome, &p.OtherSpouseSEIncome, &p.OtherSSIncome,
                   &p.OtherSpouseSSIncome, &p.OtherAGIAdjust, &p.OtherFedAGI, &p.OtherLTIncome,
                   &p.OtherSpouseLTIncome, &p.OtherSTPassIncome, &p.OtherSpouseSTPassIncome, &p.OtherFreeIncome,
                   &p.OtherSpouseFreeIncome, &p.OtherItemizedAmt, &p.OtherNIIBase, &p.OtherOtherCreditsAmt,
                   &p.OtherQBIDeduction);
  for (float* f : {&ClaimStateTaxEntry, &OtherStateTaxEntry, &ClaimStateTaxRate, &OtherStateTaxRate}) *f = v;
  for (double* d : {&ClaimDayCareAmt, &OtherDayCareAmt, &MaintenanceMonthly}) *d = v;
}

std::vector<std::pair<const char*, float>> Results() {
  const PartyTaxResults& r = TaxResults;
  return {{"ClaimAGI", r.ClaimAGI},
          {"OtherAGI", r.OtherAGI},
          {"ClaimFICA", r.ClaimFICA},
          {"OtherFICA", r.OtherFICA},
          {"ClaimHalfSE", r.ClaimHalfSE},
          {"OtherHalfSE", r.OtherHalfSE},
          {"ClaimSpouseFICA", r.ClaimSpouseFICA},
          {"OtherSpouseFICA", r.OtherSpouseFICA},
          {"ClaimFederalTax", r.ClaimFederalTax},
          {"OtherFederalTax", r.OtherFederalTax},
          {"ClaimChildTaxCredit", r.ClaimChildTaxCredit},
          {"OtherChildTaxCredit", r.OtherChildTaxCredit},
          {"ClaimCareCredit", r.ClaimCareCredit},
          {"OtherCareCredit", r.OtherCareCredit},
          {"ClaimEIC", r.ClaimEIC},
          {"OtherEIC", r.OtherEIC},
          {"ClaimTaxCredits", r.ClaimTaxCredits},
          {"OtherTaxCredits", r.OtherTaxCredits},
          {"ClaimAddChildTaxCredit", r.ClaimAddChildTaxCredit},
          {"OtherAddChildTaxCredit", r.OtherAddChildTaxCredit},
          {"ClaimMFJShare", r.ClaimMFJShare},
          {"OtherMFJShare", r.OtherMFJShare},
          {"ClaimStateTax", r.ClaimStateTax},
          {"OtherStateTax", r.OtherStateTax},
          {"ClaimStateTaxRate", ClaimStateTaxRate},
          {"OtherStateTaxRate", OtherStateTaxRate}};
}

TEST_F(TaxSequenceTest, HugeAndNegativeEntriesGiveNumbers) {
  // The largest amounts a box can hold (a typed 1e300 is stored as the
  // largest 4-byte float), both signs, on every item of both parties, with
  // and without a joint return, children, both maintenance treatments and
  // both state tax entries.
  const float kHuge = std::numeric_limits<float>::max();
  for (float v : {1e30f, -1e30f, kHuge, -kHuge}) {
    for (const char* status : {"Single", "MFJ", "MarriedSep"}) {
      for (bool payee : {false, true}) {
        SCOPED_TRACE(std::to_string(v) + " " + status + (payee ? " payee" : " payer"));
        SetAllAmounts(v);
        ClaimFilingStatus = OtherFilingStatus = status;
        ClaimUnder17Children = OtherUnder17Children = 3;
        ClaimCareChildren = OtherCareChildren = 2;
        PartyIncome.ClaimEICChildren = PartyIncome.OtherEICChildren = 3;
        PartyIncome.ClaimAge65 = -1;
        controls.claimEICCheck = controls.payerEICCheck = 1;
        controls.maintTaxableToPayee = payee;
        controls.claimStateTaxCombo = "As Rate";
        controls.payerStateTaxCombo = "As Amount";
        Run();
        for (const auto& [name, value] : Results()) EXPECT_TRUE(std::isfinite(value)) << name << " " << value;
        // Losses are no taxes.
        EXPECT_GE(TaxResults.ClaimFICA, 0);
        EXPECT_GE(TaxResults.ClaimFederalTax, 0);
        EXPECT_GE(TaxResults.ClaimStateTax, 0);
      }
    }
  }
}

TEST(TaxEngineLimits, HugeAndNegativeArgumentsGiveNumbers) {
  const float kHuge = std::numeric_limits<float>::max();
  for (float v : {1e30f, -1e30f, kHuge, -kHuge}) {
    for (const char* status : {"Single", "Head", "MarriedSep", "MFJ", ""}) {
      SCOPED_TRACE(std::to_string(v) + " " + status);
      float wages = v, se = v, fica = -1, half = -1;
      CalcFicaTax(status, wages, se, fica, half);
      EXPECT_TRUE(std::isfinite(fica) && std::isfinite(half));
      double nonTaxable = -1;
      CalcTaxableSocialSecurity(v, v, status, v, nonTaxable);
      EXPECT_TRUE(std::isfinite(nonTaxable));
      float tax = -1;
      CalcFederalIncomeTax(v, v, v, -1, status, tax, v);
      EXPECT_TRUE(std::isfinite(tax));
      EXPECT_GE(tax, 0);
      float ctc = -1;
      CalcChildTaxCredit(v, status, 32767, ctc);
      EXPECT_TRUE(std::isfinite(ctc));
      EXPECT_GE(ctc, 0);
      float care = -1;
      CalcDependentCareCredit(v, v, 32767, care);
      EXPECT_TRUE(std::isfinite(care));
      float eic = -1;
      CalcEarnedIncomeCredit(v, v, v, v, status, 3, eic);
      EXPECT_TRUE(std::isfinite(eic));
      float careCredit = v, total = -1, additional = -1;
      ApplyTaxCredits(v, v, 32767, v, v, v, careCredit, v, v, v, total, additional);
      EXPECT_TRUE(std::isfinite(total) && std::isfinite(additional) && std::isfinite(careCredit));
      // The counts at both ends of their 16-bit range multiply without wrapping.
      for (int16_t count : {int16_t{32767}, int16_t{-32768}}) {
        SCOPED_TRACE(count);
        CalcChildTaxCredit(v, status, count, ctc);
        EXPECT_TRUE(std::isfinite(ctc));
        CalcDependentCareCredit(v, v, count, care);
        EXPECT_TRUE(std::isfinite(care));
        CalcEarnedIncomeCredit(v, v, v, v, status, count, eic);
        EXPECT_EQ(eic, 0);
        careCredit = v;
        ApplyTaxCredits(v, v, count, v, v, v, careCredit, v, v, v, total, additional);
        EXPECT_TRUE(std::isfinite(total) && std::isfinite(additional));
      }
    }
  }
}

}  // namespace
