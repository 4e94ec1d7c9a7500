// The alimony bonus calculator after a maintenance request: the share of
// the bonus against a case worked by hand, the case put back with its award,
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
  FormBonusVez* form = nullptr;
};

// The case worked by hand: the claimant (head of household, 36000 a year, two
// children under 17, custodial) against the other party (single, 96000, or
// 120000 with the 24000 bonus); maintenance taxed to the payer.
//
// Case score (15 years, age 40, skills 8, two children, caregiver part 0):
// 16.38 + 2.5 + 7.5 + 8 + I. Without the bonus D = 60000: S = 40000 x 0.2393939
// + 500 = 10075.756, R = 36000 - S = 25924.244, I = 16.075756 x 0.71428571428 =
// 11.48268: 45.86. With it D = 84000: S = 15821.210, R = 20178.790, I = 15.58658:
// 49.97.
//
// Child support with the limitations and no maintenance, monthly terms each
// rounded: the claimant 3000 - 1800/12 + 4000/12 - 2754/12 = 2953; the other
// party 8000 - 14182/12 - 7344/12 = 6206 (10000 - 19904/12 - 765 = 7576 with
// the bonus). Combined 9159 reads the 9200 row, 1040 a child: 2080 x 6206 /
// 9159 = 1409.38 -> 1409 (10529: 2272 x 7576 / 10529 -> 1635).
//
// Recommended award, custodial with two minors (share 0.60), no tax-free
// income: the claimant's factor E = 1.2 / (1 - (1800 + 1800) / 36000) =
// 1.333333, base 36000 - 2754 + E x 12 x CS.
//            other E   c base      o base      d      band  score   raw       whole months
// no bonus   1.495754  55790.000   63365.787   55410  0.91  0.4586  6553.47   6552
// bonus      1.530352  59406.000   80794.494   77574  0.91  0.4997  11238.26  11244
// (the other party's base 96000 - 7344 - E x 12 x 1409; 120000 - 9180 - E x
// 12 x 1635; raw = (0.6 x (c + o) - c) x band x score).
//
// Converted for the payer: nets with that award taxed to the claimant, then
// with none. Claimant: 36000 + A - 2754 - tax + 12 x CS + credits, where the
// credits are the tax (the child tax credit covers it) plus the rest of the
// 4000 in whole hundreds; other party: G - A - FICA - tax - 12 x CS.
//            A      c tax  credits  c net   o tax  o net   p          c net 0  o net 0  award
// no bonus   6552   2586   3986     58106   12741  52455   0.5255560  52354    57566    5415.12
// bonus      11244  3149   3949     64910   17205  62751   0.5084560  55066    71296    9183.52
// (A = 0: the claimant's tax 1800, credits 4000; the other party's 14182 or
// 19904; award = p x (c + o) - c.)
//
// The child support rerun with the monthly award, which neither tax sees:
// 5415.12 / 12 -> 451, 2080 x (6206 - 451) / 9159 = 1306.99 -> 1307; with the
// bonus 9183.52 / 12 -> 765, the 10500 row, 2272 x (7576 - 765) / 10529 =
// 1469.67 -> 1470.
TEST_F(FormBonusVezTest, TheShareOfTheBonusAndTheCaseAsItWas) {
  EnterCase("3000", "8000");
  MaintenanceRequest();
  const float award = MaintResults.MaintAward;
  ASSERT_NEAR(award, 5415.12, 0.005);
  const float score = MaintResults.CaseScore;
  ASSERT_EQ(score, 45.86f);
  const float cs = CSForCalculator;
  ASSERT_EQ(cs, 1307);
  const CaseSnapshot before = Snapshot();

  Calculate("$24,000");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(form->MaintWithoutBonus, award);
  EXPECT_NEAR(form->MaintWithBonus, 9183.52, 0.005);
  EXPECT_EQ(form->CSWithoutBonus, 1307);
  EXPECT_EQ(form->CSWithBonus, 1470);
  EXPECT_NEAR(form->TransferShare, 3768.40 / 24000, 1e-6);
  EXPECT_EQ(V("Text1").Text(), "15.70%");
  EXPECT_EQ(PicLines(V("Picture1")),
            (std::vector<QString>{"Maint/Mo Without Bonus: $451 ($5415/Yr)", "Maint/Mo With Bonus: $765 ($9184/Yr)",
                                  "Difference In Maint Recommendations/Mo: $314 ($3768/Yr)", "",
                                  "Child Support Amounts Used In The Alimony/Maintenance Calculations",
                                  "Child Support/Mo Without Bonus: $1307", "Child Support/Mo With Bonus: $1470"}));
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
  for (const char* typed : {"0", ""}) {
    Calculate(typed);
    EXPECT_EQ(TakeMessages(), QStringList{"Please ReEnter The Other Party's Average Yearly Bonus"}) << typed;
    EXPECT_EQ(V("Text1").Text(), share);
  }
  for (const char* typed : {"-500", "24OOO"}) {
    Calculate(typed);
    const QStringList told = TakeMessages();
    ASSERT_EQ(told.size(), 1) << typed;
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The \"Other Party's Average Yearly Bonus\" Box Of The \"Bonus "
                                                  "Calculator\" Window Holds \"%1\"")
                                       .arg(QLatin1String(typed))))
        << told[0].toStdString();
    EXPECT_EQ(V("Text1").Text(), share);
  }
  EXPECT_EQ(Snapshot(), before);

  dialogAnswer = QString();
  Set("Paxwold_Wa", "PreparerName", QStringLiteral("Jo Reyes"));
  Set("Paxwold_Wa", "PreparerOffice", QStringLiteral("North Office"));
  Set("Paxwold_Wa", "NameCheck", QStringLiteral("Yes"));
  Set("Paxwold_Wa", "OfficeCheck", QStringLiteral("Yes"));
  Set("Paxwold_Wa", "DateCheck", QStringLiteral("No"));
  V("PrintBonus").RunClick();
  ASSERT_EQ(printed.size(), 1u);
  const QString page = printed[0].PageText(1);
  EXPECT_TRUE(page.contains("ALIMONY BONUS CALCULATOR"));
  EXPECT_TRUE(page.contains("PerCent Of Yearly Bonus To Transfer As Maintenance To Claimant = 15.70%"));
  EXPECT_TRUE(page.contains("Child Support/Mo With Bonus = $1470 ($17640/Yr)"));

  // The whole page, every figure from the case worked above: the awards of
  // 5415.12 and 9183.52 a year (451.26 and 765.29 a month), their difference
  // 3768.40 (314.03 a month) of the 24000 bonus, the child support of 1307
  // and 1470 a month.
  const QStringList lines = PageLines(printed[0], 1);
  const QStringList head = {
      "ALIMONY BONUS CALCULATOR",
      "Case Name:  Smith v. Jones",
      "    Prepared By:  Jo Reyes",
      "    Office:  North Office",
      "Other Party's Average Yearly Bonus = $24000/Yr",
      "PerCent Of Yearly Bonus To Transfer As Maintenance To Claimant = 15.70%",
      "Alimony/Maintenance Per Mo. Without Bonus = $451 ($5415/Yr)",
      "Alimony/Maintenance Per Mo. With Estimated Bonus = $765 ($9184/Yr)",
      "Difference In Alimony/Maintenance Amounts Per Mo. = $314 ($3768/Yr)",
      "Child Support Amounts Used In The Alimony/Maintenance Calculations ",
      "Child Support/Mo Without Bonus = $1307 ($15684/Yr)",
      "Child Support/Mo With Bonus = $1470 ($17640/Yr)",
      "Note: The simplest way to handle variable bonus income (child support or alimony) is to calculate a "
      "percentage to be applied against"};
  ASSERT_EQ(lines.size(), head.size() + 7) << lines.join(QLatin1Char('\n')).toStdString();  // the note's eight lines
  EXPECT_EQ(lines.mid(0, head.size()), head);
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
  EXPECT_TRUE(CalculateCS());
  const float computed = CSResults.ChildSupportAmount;
  Enter("ChildSupport", "$850");

  Calculate("24000");
  // With the user's own award in force the award without the bonus is the
  // recommended one, figured on the computed support (no maintenance while
  // the support is typed): 2080 x 6206 / 9159 = 1409.38.
  EXPECT_EQ(form->CSWithoutBonus, 1409);
  EXPECT_EQ(PicLines(V("Picture1")).at(5), "Child Support/Mo Without Bonus: $1409");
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
  ASSERT_EQ(MaintResults.CaseScore, 45.86f);
  ASSERT_NEAR(MaintResults.MaintAward, 5415.12, 0.005);
  Form3& maint = Forms::Get<Form3>();
  maint.C(QStringLiteral("NewAward")).SetText(QStringLiteral("20000"));
  maint.ChangeAward_Click();
  ASSERT_EQ(MaintResults.MaintAward, 20000);

  Calculate("24000");
  // Not the user's 20000 against the recommended award with the bonus.
  EXPECT_NEAR(form->MaintWithoutBonus, 5415.12, 0.005);
  EXPECT_NEAR(form->MaintWithBonus, 9183.52, 0.005);
  EXPECT_NEAR(form->MaintDifference, 3768.40, 0.01);
  EXPECT_NEAR(form->TransferShare, 3768.40 / 24000, 1e-6);
  EXPECT_EQ(V("Text1").Text(), "15.70%");
  const std::vector<QString> lines = PicLines(V("Picture1"));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Maint/Mo Without Bonus: $451 ($5415/Yr)");
  EXPECT_EQ(lines[1], "Maint/Mo With Bonus: $765 ($9184/Yr)");
  EXPECT_EQ(lines[2], "Difference In Maint Recommendations/Mo: $314 ($3768/Yr)");
  // The child support beside each award is the one its run used: with the
  // recommended 5415.12 (451 a month) 2080 x (6206 - 451) / 9159 = 1306.99,
  // not the 1031 of the user's 20000 (2080 x (6206 - 1667) / 9159).
  EXPECT_EQ(form->CSWithoutBonus, 1307);
  EXPECT_EQ(form->CSWithBonus, 1470);
  EXPECT_EQ(lines[5], "Child Support/Mo Without Bonus: $1307");
  EXPECT_EQ(lines[6], "Child Support/Mo With Bonus: $1470");
  EXPECT_EQ(lines[8], "Your Own Award Is In Force: Both Amounts Compared");
  EXPECT_EQ(lines[9], "Are The Recommended Award Without And With Bonus");
  // The user's award stays in force.
  EXPECT_EQ(UseNewAwardFlag, "Y");
  EXPECT_EQ(MaintResults.MaintAward, 20000);
  // The printout shows the same figures.
  const std::vector<QString> body = form->ReportBody();
  EXPECT_EQ(body.at(11), "Child Support/Mo Without Bonus = $1307 ($15684/Yr)");
  EXPECT_EQ(body.at(12), "Child Support/Mo With Bonus = $1470 ($17640/Yr)");

  // Without an own award the window says nothing of it, and shows the same
  // two figures from the request's run and the run with the bonus.
  maint.UseSuggested_Click();
  Calculate("24000");
  EXPECT_EQ(PicLines(V("Picture1")).size(), 7u);
  EXPECT_EQ(PicLines(V("Picture1")).at(5), "Child Support/Mo Without Bonus: $1307");
}

// The claimant (single, 96000 a year) pays child support for two children in
// the other party's custody (head of household, 36000, or 42000 with a 6000
// bonus). Score 16.38 + 2.5 + 7.5 + 8 + 0 (the claimant's income is above the
// scaled differential) - 15 (caregiver type 3) = 19.38: the low-score
// reduction takes the award to 0 either way.
// The claimant's monthly net 8000 - 14182/12 - 7344/12 = 6206. The other
// party's 2953 (see above); with the bonus 3500 - 2520/12 + 3920/12 - 3213/12 =
// 3500 - 210 + 327 - 268 = 3349 (tax on 23350 taxable, 2520; the child tax
// credit's 1480 above the tax in whole hundreds, 1400). Combined 9159: 2080 x
// 6206 / 9159 = 1409.38 -> 1409; 9555 reads the 9600 row, 1069 a child: 2138 x
// 6206 / 9555 = 1388.64 -> 1389.
TEST_F(FormBonusVezTest, APayingNonCustodialClaimantsSupportReachesTheEngineAsPaid) {
  EnterCase("8000", "3000");
  Pick("NonCustodialOption");
  Pick("CharOption3");
  Pick("ClaimSingle");
  Pick("PayerHeadHouse");
  Enter("ClaimDepend17", "0");
  Enter("PayerDepend17", "2");
  MaintenanceRequest();
  ASSERT_EQ(CSResults.ChildSupportAmount, -1409);  // the claimant pays
  ASSERT_EQ(CSForCalculator, 1409);
  ASSERT_EQ(MaintResults.CaseScore, 19.38f);
  Calculate("6000");
  EXPECT_EQ(form->CSWithoutBonus, 1409);
  EXPECT_EQ(form->CSWithBonus, 1389);
  EXPECT_EQ(form->MaintWithoutBonus, 0);
  EXPECT_EQ(form->MaintWithBonus, 0);
  EXPECT_EQ(CSForCalculator, 1409);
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
