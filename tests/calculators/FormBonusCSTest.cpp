// The child support bonus calculator: the transfer share against a run made
// by hand, the refused entries, the limitation note, a case left as it was
// found, and its printed report.
#include <QTimer>

#include "CalculatorFixture.h"
#include "calculators/BonusShared.h"
#include "calculators/FormBonusCS.h"
#include "platform/Convert.h"

namespace {

class FormBonusCSTest : public CalculatorFixture {
 protected:
  void Open() {
    Request();
    ASSERT_TRUE(messages.empty());
    Results().RunCSBonus_Click();
    form = &Forms::Get<FormBonusCS>();
  }
  Control& B(const char* name) { return form->C(QString::fromLatin1(name)); }
  void Calculate(const char* bonus) {
    B("Text2").SetText(QString::fromLatin1(bonus));
    B("ButtonPlus1").RunClick();
  }
  // The transfer with the other party's wages raised by `bonus`, worked on
  // the income window and the computation directly; the case is put back.
  float TransferWithBonus(float bonus) {
    Control& wages = Forms::Get<Form14>().Box("Earned");
    const QString saved = wages.Text();
    wages.SetText(CStr(PartyIncome.OtherEarnedIncome + bonus));
    IncomeRefresh();
    EXPECT_TRUE(CalculateCS());
    const float t = std::round(CSResults.ChildSupportAmount);
    wages.SetText(saved);
    IncomeRefresh();
    EXPECT_TRUE(CalculateCS());
    return t;
  }

  FormBonusCS* form = nullptr;
};

TEST_F(FormBonusCSTest, TheShareOfTheBonusAndTheCaseAsItWas) {
  EnterCase();
  // The run writes the maintenance transfer back as a plain number.
  Enter("CurrentMaintTransfer", "0");
  Open();
  EXPECT_TRUE(form->isVisible());
  const CaseSnapshot before = Snapshot();
  const float withBonus = TransferWithBonus(15000);
  ASSERT_EQ(Snapshot(), before);
  ASSERT_GT(withBonus, 655);

  Calculate("$15,000");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(form->CSWithoutBonus, 655);
  EXPECT_EQ(form->CSWithBonus, withBonus);
  EXPECT_EQ(form->CSDifference, withBonus - 655);
  EXPECT_FLOAT_EQ(form->TransferShare, (withBonus - 655) * 12 / 15000);
  EXPECT_EQ(form->SavedPayerEarned, before.payerEarned);
  const QString share = Format(form->TransferShare, QStringLiteral("##.#0%"));
  EXPECT_EQ(B("Text1").Text(), share);
  auto A = [](double v) { return Format(v, QStringLiteral("$####0")); };
  EXPECT_EQ(PicLines(B("Picture1")),
            (std::vector<QString>{"Child Support/Mo Without Bonus: $655 ($7860/Yr)",
                                  "Child Support/Mo With Estimated Bonus: " + A(withBonus) + " (" +
                                      A(withBonus * 12) + "/Yr)",
                                  "Difference In Child Support/Mo: " + A(withBonus - 655) + " (" +
                                      A((withBonus - 655) * 12) + "/Yr)",
                                  "", "Calculations Assume Maint/Mo Transfer Of: $0 ($0/Yr)"}));

  // The same bonus typed plainly or with a per cent sign; a second run gives
  // the same, since the first put the case back.
  for (const char* typed : {"15000", "15,000%"}) {
    Calculate(typed);
    EXPECT_EQ(B("Text1").Text(), share) << typed;
  }
  EXPECT_EQ(Snapshot(), before);

  // Refusals change nothing, the result on display included.
  for (const char* typed : {"0", "-500", "abc", ""}) {
    Calculate(typed);
    EXPECT_EQ(TakeMessages(), QStringList{"Please ReEnter The Other Party's Average Yearly Bonus"}) << typed;
    EXPECT_EQ(form->focusWidget(), B("Text2").widget());
    EXPECT_EQ(B("Text1").Text(), share);
    EXPECT_EQ(form->AverageBonus, 15000);
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(FormBonusCSTest, TheMaintenanceTransferEntersOnlyWhenApplied) {
  EnterCase();
  Enter("CurrentMaintTransfer", "$500");
  Open();
  C("ApplyMaintToCS").SetValue(0);
  Calculate("12000");
  EXPECT_EQ(PicLines(B("Picture1")).at(4), "Calculations Assume Maint/Mo Transfer Of: $0 ($0/Yr)");
  EXPECT_EQ(MaintenanceMonthly, 0);
  C("ApplyMaintToCS").SetValue(1);
  Calculate("12000");
  EXPECT_EQ(PicLines(B("Picture1")).at(4), "Calculations Assume Maint/Mo Transfer Of: $500 ($6000/Yr)");
  EXPECT_EQ(MaintenanceMonthly, 500);
  EXPECT_EQ(C("CurrentMaintTransfer").Text(), "500");  // written back as a plain number
  // The baseline is figured with the same transfer as the bonus run.
  EXPECT_EQ(C("ChildSupport").Text(), Format(form->CSWithoutBonus, QStringLiteral("$###,##0")));
}

TEST_F(FormBonusCSTest, WithoutTheLimitationsAppliedTheNoteSaysSo) {
  // A low-earning other party: the limitations arise.
  EnterCase("9000", "1200");
  Open();
  ASSERT_TRUE(R("ApplyLimits").Enabled());
  ASSERT_EQ(ApplyLimitsFlag, 0);
  Calculate("5000");
  const std::vector<QString> lines = PicLines(B("Picture1"));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[6], "Child Support Calculations Run Without Limitations. ");
  EXPECT_EQ(lines[7], "To Run With Limitations, Exit and Click Show Limits Button.");
  R("ApplyLimits").RunClick();
  ASSERT_EQ(ApplyLimitsFlag, 1);
  Calculate("5000");
  EXPECT_EQ(PicLines(B("Picture1")).size(), 5u);
  EXPECT_EQ(ApplyLimitsFlag, 1);
}

TEST_F(FormBonusCSTest, TheReportPrintsTheLastCalculation) {
  EnterCase();
  Open();
  dialogAnswer = std::nullopt;  // Cancel in the printer dialog
  B("PrintTest").RunClick();
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(messages.empty());

  dialogAnswer = QString();
  B("PrintTest").RunClick();  // before any calculation: every amount 0
  ASSERT_EQ(printed.size(), 1u);
  QString page = printed[0].PageText(1);
  EXPECT_TRUE(page.contains("CHILD SUPPORT BONUS CALCULATOR"));
  EXPECT_TRUE(page.contains("Case Name:  \nSmith v. Jones"));
  EXPECT_TRUE(page.contains("PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = .00%"));
  EXPECT_TRUE(page.contains("Note: The simplest way to handle variable bonus income (child support or alimony) is "
                            "to calculate a percentage to be applied against"));

  Calculate("15000");
  Set("Paxwold_Wa", "NameCheck", QStringLiteral("No"));
  Enter("ClaimantName", "");
  B("PrintTest").RunClick();
  ASSERT_EQ(printed.size(), 2u);
  page = printed[1].PageText(1);
  EXPECT_EQ(printed[1].pages.size(), 1u);
  EXPECT_FALSE(page.contains("Case Name"));
  EXPECT_FALSE(page.contains("Prepared By"));
  EXPECT_TRUE(page.contains("    Office:  "));
  EXPECT_TRUE(page.contains("Other Party's Average Yearly Bonus = $15000/Yr"));
  EXPECT_TRUE(page.contains("Child Support/Mo Without Bonus = $655 ($7860/Yr)"));
  EXPECT_TRUE(page.contains("Difference In Support Amounts/Mo = " +
                            Format(form->CSDifference, QStringLiteral("$####0"))));
  // The title keeps its place whatever the header holds.
  const print::TextRun* title = printed[1].FindRun("CHILD SUPPORT BONUS CALCULATOR");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x, 40 * print::kTwipsPerMm, 0.5);
}

}  // namespace

namespace {

// The whole page as the calculator left its figures: a monthly support of
// 655 without the bonus and 803.60 with it (148.60 more, 1783.20 a year), a
// share of 1783.20 / 15000 = 11.888 %. Before any calculation every figure is
// 0.
TEST_F(FormBonusCSTest, TheReportReadsWholeFromTheCalculatorsFigures) {
  EnterCase();
  Open();
  dialogAnswer = QString();
  Set("Paxwold_Wa", "PreparerName", QStringLiteral("Jo Reyes"));
  Set("Paxwold_Wa", "NameCheck", QStringLiteral("Yes"));
  Set("Paxwold_Wa", "OfficeCheck", QStringLiteral("No"));
  Set("Paxwold_Wa", "DateCheck", QStringLiteral("No"));
  const QString note =
      "Note: The simplest way to handle variable bonus income (child support or alimony) is to calculate a "
      "percentage to be applied against";
  auto page = [&] {
    B("PrintTest").RunClick();
    EXPECT_FALSE(printed.empty());
    return printed.empty() ? QStringList() : PageLines(printed.back(), 1);
  };
  QStringList lines = page();
  const QStringList before = {"CHILD SUPPORT BONUS CALCULATOR",
                              "Case Name:  Smith v. Jones",
                              "    Prepared By:  Jo Reyes",
                              "Other Party's Average Yearly Bonus = $0/Yr",
                              "PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = .00%",
                              "Child Support/Mo Without Bonus = $0 ($0/Yr)",
                              "Child Support/Mo With Estimated Bonus = $0 ($0/Yr)",
                              "Difference In Support Amounts/Mo = $0 ($0/Yr)",
                              note};
  ASSERT_EQ(lines.size(), before.size() + 7);  // the note's eight lines
  EXPECT_EQ(lines.mid(0, before.size()), before);

  form->AverageBonus = 15000;
  form->CSWithoutBonus = 655;
  form->CSWithBonus = 803.6f;
  form->CSDifference = 148.6f;
  form->TransferShare = 1783.2f / 15000;
  lines = page();
  const QStringList after = {"CHILD SUPPORT BONUS CALCULATOR",
                             "Case Name:  Smith v. Jones",
                             "    Prepared By:  Jo Reyes",
                             "Other Party's Average Yearly Bonus = $15000/Yr",
                             "PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = 11.89%",
                             "Child Support/Mo Without Bonus = $655 ($7860/Yr)",
                             "Child Support/Mo With Estimated Bonus = $804 ($9643/Yr)",
                             "Difference In Support Amounts/Mo = $149 ($1783/Yr)",
                             note};
  ASSERT_EQ(lines.size(), after.size() + 7);
  EXPECT_EQ(lines.mid(0, after.size()), after);
}

TEST_F(FormBonusCSTest, AboutThisCalculatorShowsTheHelpInFrontOfTheCalculator) {
  EnterCase();
  Open();
  bool shownModal = false;
  QString text;
  QTimer::singleShot(0, [&] {
    Form18& help = Forms::Get<Form18>();
    shownModal = help.IsShownModal();
    text = help.C(QStringLiteral("RichTextBox1")).Text();
    help.Hide();
  });
  B("ButtonPlus2").RunClick();
  EXPECT_TRUE(shownModal);
  EXPECT_EQ(Forms::Get<Form18>().Caption(), "About Bonus Calculator");
  EXPECT_TRUE(text.contains("percent")) << text.toStdString();
}

}  // namespace
