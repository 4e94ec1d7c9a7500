// The alimony bonus calculator after a maintenance request: the share of
// the bonus against the chain run by hand, a case put back with its award,
// case score and typed child support, the user's own award kept, and the
// child support of a paying non-custodial claimant handed over as paid.
#include <QTimer>

#include "CalculatorFixture.h"
#include "shell/Helpers.h"
#include "calculators/BonusShared.h"
#include "calculators/FormBonusVez.h"
#include "calculators/PictureText.h"
#include "maintenance/Form3.h"
#include "maintenance/Maintenance.h"
#include "maintenance/MaintenanceGlobals.h"
#include "platform/Convert.h"

namespace {

class FormBonusVezTest : public CalculatorFixture {
 protected:
  void TearDown() override {
    MaintResults = MaintenanceResults{};
    UseNewAwardFlag = "N";
    CalculatorFixture::TearDown();
  }
  void MaintenanceRequest() {
    C("AlimonyButton").RunClick();
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    form = &Forms::Get<FormBonusVez>();
  }
  Control& V(const char* name) { return form->C(QString::fromLatin1(name)); }
  void Calculate(const char* bonus) {
    V("Text2").SetText(QString::fromLatin1(bonus));
    V("ButtonPlus1").RunClick();
  }
  // The award and the child support the engine is given with the bonus, by
  // the maintenance request's steps run by hand; then the case put back.
  std::pair<float, float> ByHand(float bonus) {
    Control& wages = PayerEarnedBox();
    const QString saved = wages.Text();
    wages.SetText(CStr(PartyIncome.OtherEarnedIncome + bonus));
    IncomeRefresh();
    MaintenanceMonthly = 0;
    ApplyLimitsFlag = 1;
    CalculateCS();
    CSForCalculator = std::fabs(CleanedValue(C("ChildSupport").Text()));
    ComputeCaseScore();
    CalculateMaint();
    const std::pair<float, float> r{MaintResults.MaintAward, CSForCalculator};
    wages.SetText(saved);
    IncomeRefresh();
    MaintenanceMonthly = 0;
    CalculateCS();
    ComputeCaseScore();
    CalculateMaint();
    ApplyLimitsFlag = 0;
    return r;
  }
  FormBonusVez* form = nullptr;
};

TEST_F(FormBonusVezTest, TheShareOfTheBonusAndTheCaseAsItWas) {
  EnterCase("3000", "8000");
  MaintenanceRequest();
  const float award = MaintResults.MaintAward;
  ASSERT_GT(award, 0);
  const float score = MaintResults.CaseScore;
  const float cs = CSForCalculator;
  const CaseSnapshot before = Snapshot();
  const auto [withBonus, csWithBonus] = ByHand(24000);
  ASSERT_EQ(MaintResults.MaintAward, award);
  ASSERT_NE(withBonus, award);

  Calculate("$24,000");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(form->MaintWithoutBonus, award);
  EXPECT_EQ(form->MaintWithBonus, withBonus);
  EXPECT_EQ(form->CSWithoutBonus, cs);
  EXPECT_EQ(form->CSWithBonus, csWithBonus);
  EXPECT_FLOAT_EQ(form->TransferShare, (withBonus - award) / 24000);
  EXPECT_EQ(V("Text1").Text(), Format(form->TransferShare, QStringLiteral("##.#0%")));
  auto A = [](double v) { return Format(v, QStringLiteral("$####0")); };
  EXPECT_EQ(PicLines(V("Picture1")),
            (std::vector<QString>{
                "Maint/Mo Without Bonus: " + A(award / 12) + " (" + A(award) + "/Yr)",
                "Maint/Mo With Bonus: " + A(withBonus / 12) + " (" + A(withBonus) + "/Yr)",
                "Difference In Maint Recommendations/Mo: " + A((withBonus - award) / 12) + " (" +
                    A(withBonus - award) + "/Yr)",
                "", "Child Support Amounts Used In The Alimony/Maintenance Calculations",
                "Child Support/Mo Without Bonus: " + Format(cs, QStringLiteral("$##0")),
                "Child Support/Mo With Bonus: " + A(csWithBonus)}));
  // Put back: the award, the score, the limitations off, every window.
  EXPECT_EQ(MaintResults.MaintAward, award);
  EXPECT_EQ(MaintResults.CaseScore, score);
  EXPECT_EQ(CSForCalculator, cs);
  EXPECT_EQ(ApplyLimitsFlag, 0);
  EXPECT_EQ(Snapshot(), before);

  // Twice the same; refusals change nothing.
  const QString share = V("Text1").Text();
  Calculate("24000");
  EXPECT_EQ(V("Text1").Text(), share);
  for (const char* typed : {"0", "-500", "abc", ""}) {
    Calculate(typed);
    EXPECT_EQ(TakeMessages(), QStringList{"Please ReEnter The Other Party's Average Yearly Bonus"}) << typed;
    EXPECT_EQ(V("Text1").Text(), share);
  }
  EXPECT_EQ(Snapshot(), before);

  dialogAnswer = QString();
  V("PrintBonus").RunClick();
  ASSERT_EQ(printed.size(), 1u);
  const QString page = printed[0].PageText(1);
  EXPECT_TRUE(page.contains("ALIMONY BONUS CALCULATOR"));
  EXPECT_TRUE(page.contains("PerCent Of Yearly Bonus To Transfer As Maintenance To Claimant = " +
                            Format(form->TransferShare * 100, QStringLiteral("###.#0")) + "%"));
  EXPECT_TRUE(page.contains("Child Support/Mo With Bonus = " + A(csWithBonus) + " (" + A(csWithBonus * 12) + "/Yr)"));
}

TEST_F(FormBonusVezTest, ATypedChildSupportAndTheUsersOwnAwardAreKept) {
  EnterCase("3000", "8000");
  express->SetCSFirst();
  Enter("ChildSupport", "$850");
  MaintenanceRequest();
  ASSERT_EQ(CSForCalculator, 850);
  Form3& maint = Forms::Get<Form3>();
  maint.C(QStringLiteral("NewAward")).SetText(QStringLiteral("20000"));
  maint.ChangeAward_Click();
  ASSERT_EQ(UseNewAwardFlag, "Y");
  ASSERT_EQ(MaintResults.MaintAward, 20000);
  // The child support the program computes for the case as it stands.
  CalculateCS();
  const float computed = CSResults.ChildSupportAmount;
  Enter("ChildSupport", "$850");

  Calculate("24000");
  EXPECT_EQ(form->CSWithoutBonus, 850);
  EXPECT_EQ(PicLines(V("Picture1")).at(5), "Child Support/Mo Without Bonus: $850");
  // Computed with the bonus, no maintenance, limitations on. Monthly terms,
  // each rounded by itself: the claimant (head of household, 36000, two
  // children under 17) 3000 - tax 1800/12 + credits 4000/12 - FICA 2754/12 =
  // 3000 - 150 + 333 - 230 = 2953; the other party (single, 120000 with the
  // bonus, tax on 107600 of 19903) 10000 - 1659 - 765 = 7576. Combined
  // 10529 reads the 10500 row: 1136 a child, 2272; the other party's share
  // 7576 / 10529 of it is 1634.79 -> 1635.
  EXPECT_EQ(form->CSWithBonus, 1635);
  EXPECT_EQ(PicLines(V("Picture1")).at(6), "Child Support/Mo With Bonus: $1635");
  // The user's award is in force again, the typed amount back in its box,
  // and the results show the case without the bonus.
  EXPECT_EQ(UseNewAwardFlag, "Y");
  EXPECT_EQ(MaintResults.MaintAward, 20000);
  EXPECT_EQ(C("ChildSupport").Text(), "$850");
  EXPECT_EQ(CSForCalculator, 850);
  EXPECT_EQ(CSResults.ChildSupportAmount, computed);
  EXPECT_EQ(ApplyLimitsFlag, 0);
}

TEST_F(FormBonusVezTest, WithTheUsersOwnAwardBothFiguresAreTheRecommendedAward) {
  EnterCase("3000", "8000");
  MaintenanceRequest();
  const float recommended = MaintResults.MaintAward;
  const float withBonus = ByHand(24000).first;
  ASSERT_GT(withBonus, recommended);
  Form3& maint = Forms::Get<Form3>();
  maint.C(QStringLiteral("NewAward")).SetText(QStringLiteral("20000"));
  maint.ChangeAward_Click();
  ASSERT_EQ(MaintResults.MaintAward, 20000);
  ASSERT_NE(recommended, 20000);

  Calculate("24000");
  // Not the user's 20000 against the recommended award with the bonus.
  EXPECT_EQ(form->MaintWithoutBonus, recommended);
  EXPECT_EQ(form->MaintWithBonus, withBonus);
  EXPECT_FLOAT_EQ(form->MaintDifference, withBonus - recommended);
  EXPECT_FLOAT_EQ(form->TransferShare, (withBonus - recommended) / 24000);
  EXPECT_GT(form->TransferShare, 0);
  auto A = [](double v) { return Format(v, QStringLiteral("$####0")); };
  const std::vector<QString> lines = PicLines(V("Picture1"));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Maint/Mo Without Bonus: " + A(recommended / 12) + " (" + A(recommended) + "/Yr)");
  EXPECT_EQ(lines[8], "Your Own Award Is In Force: Both Amounts Compared");
  EXPECT_EQ(lines[9], "Are The Recommended Award Without And With Bonus");
  // The user's award stays in force.
  EXPECT_EQ(UseNewAwardFlag, "Y");
  EXPECT_EQ(MaintResults.MaintAward, 20000);

  // Without an own award the window says nothing of it.
  maint.UseSuggested_Click();
  Calculate("24000");
  EXPECT_EQ(PicLines(V("Picture1")).size(), 7u);
}

TEST_F(FormBonusVezTest, APayingNonCustodialClaimantsSupportReachesTheEngineAsPaid) {
  EnterCase("8000", "3000");
  Pick("NonCustodialOption");
  Pick("CharOption3");
  Pick("ClaimSingle");
  Pick("PayerHeadHouse");
  Enter("ClaimDepend17", "0");
  Enter("PayerDepend17", "2");
  MaintenanceRequest();
  ASSERT_LT(CSResults.ChildSupportAmount, 0);  // the claimant pays
  ASSERT_GT(CSForCalculator, 0);
  const float cs = CSForCalculator;
  const auto [withBonus, csWithBonus] = ByHand(6000);
  Calculate("6000");
  EXPECT_EQ(form->CSWithoutBonus, cs);
  EXPECT_GT(form->CSWithBonus, 0);
  EXPECT_EQ(form->CSWithBonus, csWithBonus);
  EXPECT_EQ(form->MaintWithBonus, withBonus);
  EXPECT_EQ(CSForCalculator, cs);
}

}  // namespace

namespace {

TEST_F(FormBonusVezTest, TheMaintenanceWindowOpensItModalAndTheEstimator) {
  EnterCase("3000", "8000");
  MaintenanceRequest();
  Form3& maint = Forms::Get<Form3>();
  bool modal = false;
  QTimer::singleShot(0, [&] {
    FormBonusVez& calc = Forms::Get<FormBonusVez>();
    modal = calc.IsShownModal();
    calc.Hide();
  });
  maint.RunVezBonus_Click();
  EXPECT_TRUE(modal);
  EXPECT_EQ(Forms::Get<FormBonusVez>().C(QStringLiteral("Text1")).Text(), "");
  maint.ON_Click();
  EXPECT_TRUE(IsFormLoaded(QStringLiteral("FormOnight")));
  EXPECT_TRUE(maint.isVisible());
}

}  // namespace
