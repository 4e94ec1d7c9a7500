// A child support run on the windows: what it reads from the express,
// worksheet, income and results windows, and what it shows back on them.
#include <QString>
#include <functional>

#include "WindowTest.h"
#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/IncomeWindows.h"
#include "income/PartyIncomeBlock.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "tax/PartyTaxes.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

class ChildSupportRun : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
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
    ClaimStateTaxEntry = OtherStateTaxEntry = ClaimStateTaxRate = OtherStateTaxRate = 0;
    TierYoungCount.fill(0);
    TierOldCount.fill(0);
    for (auto* a : {&ClaimSecFamUnder12ByTier, &ClaimSecFam12PlusByTier, &ClaimSecFamInHomeByTier,
                    &OtherSecFamUnder12ByTier, &OtherSecFam12PlusByTier, &OtherSecFamInHomeByTier,
                    &ClaimSplitYoungByTier, &ClaimSplitOldByTier, &OtherSplitYoungByTier, &OtherSplitOldByTier,
                    &ClaimSplitByTier, &OtherSplitByTier, &ClaimNightsByTier, &OtherNightsByTier})
      a->fill(0);
    NumMinors = 1;
    TierYoungCount[1] = 1;
    ApplyLimitsFlag = ApplyDevFlag = 0;
    ComputeCSFlag = 1;
    SilentRecalc = 0;
    NetOverrideState = 1;
    CSForCalculator = 0;
    WSVars = WorksheetVars{};
    express = &Forms::Get<Form1>();
    results = &Forms::Get<Form5>();
    worksheet = &Forms::Get<Form9>();
    worksheet->C("NeedLimit").SetText(QStringLiteral("$ 1,329"));
  }

  // The what-if nets as the results window accepted them.
  void Nets(const char* claim, const char* other) {
    NetOverrideState = 4;
    results->SetNetInForce(true, QString::fromLatin1(claim));
    results->SetNetInForce(false, QString::fromLatin1(other));
  }

  Control& Button(const char* name) { return results->C(QLatin1String(name)); }

  Form1* express = nullptr;
  Form5* results = nullptr;
  Form9* worksheet = nullptr;
};

TEST_F(ChildSupportRun, TheInputsAreReadFromTheWindows) {
  ChildSupportInputs in = GatherChildSupportInputs();
  // The switches as at start.
  EXPECT_TRUE(in.dont);
  EXPECT_EQ(in.rule, ExtrapolationRule::Dont);
  EXPECT_FALSE(in.oldTable);
  EXPECT_TRUE(in.arvey);
  EXPECT_FALSE(in.dualWS);
  EXPECT_TRUE(in.sumDays);
  EXPECT_FALSE(in.squaredDays || in.sumDaysColorado);
  EXPECT_TRUE(in.wholeMethod);
  EXPECT_FALSE(in.incomeMethod);
  EXPECT_FALSE(in.taxControls.maintTaxableToPayee);
  EXPECT_EQ(in.taxControls.claimStateTaxCombo, "As Rate");
  EXPECT_TRUE(in.taxControls.claimBusinessDeduction);
  EXPECT_TRUE(in.taxControls.otherBusinessDeduction);
  EXPECT_EQ(in.needLimit, "$ 1,329");
  EXPECT_EQ(in.a2m, 0);  // an empty worksheet field

  express->DualWS_Click();
  express->SquaredDays_Click();
  express->IncomeMethod_Click();
  express->OldTable_Click();
  express->Linear_Click();
  express->C("MParentOption").SetValue(1);
  express->C("OptionTaxedToPayee").SetValue(1);
  express->C("PayerStateTaxCombo").SetText(QStringLiteral("As Amount"));
  Forms::Get<Form13>().Box("SecFamCheck").SetValue(1);
  Forms::Get<Form14>().Box("EICCheck").SetValue(1);
  // The what-if net accepted by "Adjust Income", not the box as it now reads.
  results->SetNetInForce(true, QStringLiteral("$2,500"));
  results->C("NewClaimNet").SetText(QStringLiteral("$3,000"));
  worksheet->C("NeedLimit").SetText(QStringLiteral("$ 1,400"));
  WSVars.a2m = 310.5;
  WSVars.b2f = 120;
  in = GatherChildSupportInputs();
  EXPECT_FALSE(in.dont);
  EXPECT_EQ(in.rule, ExtrapolationRule::Linear);
  EXPECT_TRUE(in.oldTable);
  EXPECT_FALSE(in.arvey);
  EXPECT_TRUE(in.dualWS);
  EXPECT_TRUE(in.squaredDays);
  EXPECT_FALSE(in.sumDays);
  EXPECT_TRUE(in.incomeMethod);
  EXPECT_FALSE(in.wholeMethod);
  EXPECT_TRUE(in.mParentOption);
  EXPECT_TRUE(in.taxControls.maintTaxableToPayee);
  EXPECT_EQ(in.taxControls.payerStateTaxCombo, "As Amount");
  EXPECT_EQ(in.claimSecFamCheck, 1);
  EXPECT_EQ(in.payerSecFamCheck, 0);
  EXPECT_EQ(in.taxControls.payerEICCheck, 1);
  EXPECT_EQ(in.taxControls.claimEICCheck, 0);
  EXPECT_EQ(in.newClaimNet, "$2,500");
  EXPECT_EQ(in.needLimit, "$ 1,400");
  EXPECT_EQ(in.a2m, 310.5);
  EXPECT_EQ(in.b2f, 120);
  WSVars = WorksheetVars{};

  express->Curve_Click();
  EXPECT_EQ(GatherChildSupportInputs().rule, ExtrapolationRule::Curve);
}

TEST_F(ChildSupportRun, TheSwitchesTellWhetherALimitationOrADeviationExists) {
  ChildSupportWindowUpdates u;
  u.passes = 2;
  CSResults.LimitationFound = true;
  CSResults.DeviationFound = false;
  ApplyChildSupportWindowUpdates(u);
  EXPECT_EQ(Button("ApplyLimits").Caption(), "Show Limits");
  EXPECT_TRUE(Button("ApplyLimits").Enabled());
  EXPECT_TRUE(Button("ApplyLimits").Font().bold);
  EXPECT_EQ(Button("ApplyDev").Caption(), "No 2nd Families");
  EXPECT_FALSE(Button("ApplyDev").Enabled());
  EXPECT_FALSE(Button("ApplyDev").Font().bold);

  // A run without minors leaves them as they are.
  CSResults.LimitationFound = false;
  u.passes = 0;
  ApplyChildSupportWindowUpdates(u);
  EXPECT_EQ(Button("ApplyLimits").Caption(), "Show Limits");

  CSResults.DeviationFound = true;
  u.passes = 1;
  ApplyChildSupportWindowUpdates(u);
  EXPECT_EQ(Button("ApplyLimits").Caption(), "No Limitations");
  EXPECT_FALSE(Button("ApplyLimits").Enabled());
  EXPECT_EQ(Button("ApplyDev").Caption(), "Show Deviation");
  EXPECT_TRUE(Button("ApplyDev").Enabled());

  u.resetReserveBox = true;
  worksheet->C("NeedLimit").SetText(QStringLiteral("none"));
  ApplyChildSupportWindowUpdates(u);
  EXPECT_EQ(worksheet->C("NeedLimit").Text(), "$ 1329");
}

TEST_F(ChildSupportRun, ANonCustodialClaimantPays) {
  // One child at 4000: the claimant's 0.49 of 843 is 413; the claimant pays
  // 0.60 of health care itself, which counts as the $1 its box shows: its
  // share of it, 0.49, is $0, so the net obligation is 412.
  CustodyType = "NonCust";
  Nets("1960", "2040");
  ClaimHealthCareAmt = 0.6f;
  EXPECT_TRUE(CalculateCS());
  EXPECT_EQ(CSResults.ClaimBasicObligation, 413);
  EXPECT_EQ(CSResults.ChildSupportAmount, -412);
  EXPECT_EQ(CSForCalculator, 412);
  EXPECT_EQ(express->C("ChildSupport").Text(), "-$412");
  EXPECT_EQ(Button("ApplyLimits").Caption(), "No Limitations");
  EXPECT_EQ(Button("ApplyDev").Caption(), "No 2nd Families");
  EXPECT_EQ(CSResults.ResultLimited, 0);
}

TEST_F(ChildSupportRun, ALimitedRunAndThenOneWithoutMinors) {
  Nets("1000", "3000");
  worksheet->C("NeedLimit").SetText(QString());
  ApplyLimitsFlag = 1;
  EXPECT_TRUE(CalculateCS());
  EXPECT_EQ(worksheet->C("NeedLimit").Text(), "$ 1329");
  EXPECT_EQ(SelfSupportReserve, "1329");
  EXPECT_TRUE(Button("ApplyLimits").Enabled());
  EXPECT_EQ(CSResults.ResultLimited, 1);
  EXPECT_EQ(express->C("ChildSupport").Text(), "$632");  // 843 x 0.75

  CustodyType = "NoMinors";
  NumMinors = 0;
  const QString limitsCaption = Button("ApplyLimits").Caption();
  EXPECT_TRUE(CalculateCS());
  EXPECT_EQ(express->C("ChildSupport").Text(), "$0");
  EXPECT_EQ(CSForCalculator, 0);
  EXPECT_EQ(Button("ApplyLimits").Caption(), limitsCaption);
}

// Every command that runs the child support reads the worksheet's reserve
// box: a negative reserve there is refused with its message by the run and
// by the requests' pre-check, and nothing is shown as this case's support.
// Nets 1000 / 3000, one child aged 0 to 11: 843 x .25 = 211 and
// 843 x .75 = 632; with a reserve of 0 neither party is limited.
TEST_F(ChildSupportRun, ANegativeReserveBoxIsRefusedByEveryRunAndZeroIsUsed) {
  Nets("1000", "3000");
  const QString refused =
      "The Self-Support Reserve Can Not Be Negative. Please ReEnter The Self-Support Reserve "
      "(Change Self-Support Reserve).";
  struct Path {
    const char* what;
    std::function<bool()> refuses;
  };
  const Path paths[] = {
      {"the request's pre-check", [] { return RefuseChildSupportCase(0); }},
      {"the run", [] { return !CalculateCS(); }},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.what);
    express->C("ChildSupport").SetText(QStringLiteral("$1"));
    worksheet->C("NeedLimit").SetText(QStringLiteral("$ -100"));
    messages.clear();
    EXPECT_TRUE(p.refuses());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, refused);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(express->C("ChildSupport").Text(), "$1");
    EXPECT_EQ(worksheet->C("NeedLimit").Text(), "$ -100");

    worksheet->C("NeedLimit").SetText(QStringLiteral("$ 0"));
    messages.clear();
    EXPECT_FALSE(p.refuses());
    EXPECT_TRUE(messages.empty());
  }
  EXPECT_EQ(SelfSupportReserve, "0");
  EXPECT_EQ(CSResults.ClaimLimitedObligation, 211);
  EXPECT_EQ(CSResults.OtherLimitedObligation, 632);
  EXPECT_EQ(Button("ApplyLimits").Caption(), "No Limitations");
  EXPECT_EQ(express->C("ChildSupport").Text(), "$632");
}

}  // namespace

namespace {

// A refused run leaves every shared value as it found it, the figures the
// tax sequence works out along the way included: the rate of a state tax
// typed as an amount, a self-employment loss it resets to 0, the tax results.
// The other party: wages of 6000 a year, a self-employment loss of 1000 and
// union dues of 7200: 500 - 600 a month, less any tax, is below zero.
TEST_F(ChildSupportRun, ARefusedRunLeavesEverySharedValueAsFound) {
  express->C("PayerStateTaxCombo").SetText(QStringLiteral("As Amount"));
  OtherStateTaxEntry = 300;
  OtherStateTaxRate = 0.5f;  // what an earlier computation left
  ClaimStateTaxRate = 0.25f;
  PartyIncome.ClaimGrossIncome = PartyIncome.ClaimTotalIncome = PartyIncome.ClaimWageIncome = 48000;
  PartyIncome.OtherGrossIncome = PartyIncome.OtherTotalIncome = 6000;
  PartyIncome.OtherWageIncome = 6000;
  PartyIncome.OtherSEIncome = -1000;
  PartyIncome.OtherWSDeductions = 7200;
  TaxResults.OtherFederalTax = 1234;
  CSResults.ChildSupportAmount = 777;
  MaintenanceMonthly = 40;
  SilentRecalc = 0;
  const PartyIncomeBlock income = PartyIncome;
  const PartyTaxResults taxes = TaxResults;
  const ChildSupportResults results = CSResults;
  auto expectAsFound = [&] {
    EXPECT_EQ(OtherStateTaxRate, 0.5f);
    EXPECT_EQ(ClaimStateTaxRate, 0.25f);
    EXPECT_EQ(PartyIncome, income);
    EXPECT_EQ(TaxResults, taxes);
    EXPECT_EQ(CSResults, results);
    EXPECT_EQ(MaintenanceMonthly, 40);
  };

  EXPECT_EQ(ComputeChildSupport(GatherChildSupportInputs()).refusal, ChildSupportRefusal::OtherNetBelowZero);
  expectAsFound();
  EXPECT_EQ(CheckChildSupportRun(GatherChildSupportInputs(), 0), ChildSupportRefusal::OtherNetBelowZero);
  expectAsFound();
  EXPECT_EQ(ChildSupportRefusalMessage(ChildSupportRefusal::OtherNetBelowZero),
            "The Other Party's Deductions Exceed The Other Party's Income: The Monthly Net Income Is Below Zero. "
            "Please Correct The Income Or The Deductions.");
  EXPECT_EQ(ChildSupportRefusalMessage(ChildSupportRefusal::ClaimantNetBelowZero),
            "The Claimant's Deductions Exceed The Claimant's Income: The Monthly Net Income Is Below Zero. "
            "Please Correct The Income Or The Deductions.");

  // Both below zero: the claimant is named.
  PartyIncome.ClaimWSDeductions = 960000;
  EXPECT_EQ(CheckChildSupportRun(GatherChildSupportInputs(), 0), ChildSupportRefusal::ClaimantNetBelowZero);

  // The run goes on once the dues are gone, working the rate out anew.
  PartyIncome.ClaimWSDeductions = 0;
  PartyIncome.OtherWSDeductions = 0;
  EXPECT_EQ(ComputeChildSupport(GatherChildSupportInputs()).refusal, ChildSupportRefusal::None);
  EXPECT_NE(OtherStateTaxRate, 0.5f);
  EXPECT_EQ(PartyIncome.OtherSEIncome, 0);
}

}  // namespace
