// The child support bonus calculator: the transfer share worked by hand, the
// refused entries, the limitation note, a case left as it was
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
  FormBonusCS* form = nullptr;
};

// The case of the results window's tests: the claimant (head of household,
// 4000 a month, both children under 17) nets 3752 and the other party
// (single, 3000 a month: 36000 a year) 2550; combined 6302 reads the 6300
// row, 809 a child, and the other party pays 1618 x 2550 / 6302 = 654.70,
// 655 a month. With a yearly bonus of 15000 the other party earns 51000:
// income tax on 51000 - 12400 = 38600 is 987.50 + 12% x 28725 = 4434.50,
// 369.54 a month taken as 370; payroll tax 7.65% x 51000 = 3901.50, 325.13 a
// month taken as 325; the net is 4250 - 370 - 325 = 3555. Combined 7307
// reads the 7300 row, 909 a child: 1818 x 3555 / 7307 = 884.49, 884 a
// month, 229 more than without the bonus (2748 a year), a share of
// 2748 / 15000 = 18.32%.
TEST_F(FormBonusCSTest, TheShareOfTheBonusAndTheCaseAsItWas) {
  EnterCase();
  // The run writes the maintenance transfer back as a plain number.
  Enter("CurrentMaintTransfer", "0");
  Open();
  EXPECT_TRUE(form->isVisible());
  const CaseSnapshot before = Snapshot();

  Calculate("$15,000");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(form->CSWithoutBonus, 655);
  EXPECT_EQ(form->CSWithBonus, 884);
  EXPECT_EQ(form->CSDifference, 229);
  EXPECT_FLOAT_EQ(form->TransferShare, 0.1832f);
  EXPECT_EQ(form->SavedPayerEarned, before.payerEarned);
  const QString share = QStringLiteral("18.32%");
  EXPECT_EQ(B("Text1").Text(), share);
  EXPECT_EQ(PicLines(B("Picture1")),
            (std::vector<QString>{"Child Support/Mo Without Bonus: $655 ($7860/Yr)",
                                  "Child Support/Mo With Estimated Bonus: $884 ($10608/Yr)",
                                  "Difference In Child Support/Mo: $229 ($2748/Yr)", "",
                                  "Calculations Assume Maint/Mo Transfer Of: $0 ($0/Yr)"}));

  // The same bonus typed plainly or as dollars; a second run gives the same,
  // since the first put the case back.
  for (const char* typed : {"15000", "$15,000"}) {
    Calculate(typed);
    EXPECT_EQ(B("Text1").Text(), share) << typed;
  }
  EXPECT_EQ(Snapshot(), before);

  // Refusals change nothing, the result on display included. A bonus of 0
  // or none keeps the calculator's words; what is no amount ("15,000%",
  // which the old reading took as $15,000) is named.
  const QString box = "The \"Other Party's Average Yearly Bonus\" Box Of The \"Bonus Calculator\" Window Holds ";
  const std::pair<const char*, QString> refusals[] = {
      {"0", "Please ReEnter The Other Party's Average Yearly Bonus"},
      {"", "Please ReEnter The Other Party's Average Yearly Bonus"},
      {"-500", box + "\"-500\", Which Is Below Zero. Please ReEnter It."},
      {"abc", box + "\"abc\", Which Is No Number. Please ReEnter It."},
      {"15,000%", box + "\"15,000%\", Which Is No Number. Please ReEnter It."},
  };
  for (const auto& [typed, message] : refusals) {
    Calculate(typed);
    EXPECT_EQ(TakeMessages(), QStringList{message}) << typed;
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
  // The baseline is figured with the same transfer as the bonus run: the
  // claimant nets 3752 + 500 = 4252 and the other party 2550 - 500 = 2050,
  // still 6302 combined, so 1618 x 2050 / 6302 = 526.32, 526 a month.
  EXPECT_EQ(form->CSWithoutBonus, 526);
  EXPECT_EQ(C("ChildSupport").Text(), "$526");

  // A slip in the transfer's box is named before the run reads it; nothing
  // of the case or the calculator changes.
  C("CurrentMaintTransfer").SetText(QStringLiteral("5OO"));
  const CaseSnapshot before = Snapshot();
  const QString share = B("Text1").Text();
  Calculate("12000");
  const QStringList told = TakeMessages();
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains(QLatin1String("Holds \"5OO\", Which Is No Number"))) << told[0].toStdString();
  EXPECT_EQ(B("Text1").Text(), share);
  EXPECT_EQ(MaintenanceMonthly, 500);
  EXPECT_EQ(Snapshot(), before);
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
  // The figures worked in TheShareOfTheBonusAndTheCaseAsItWas.
  EXPECT_TRUE(page.contains("Child Support/Mo Without Bonus = $655 ($7860/Yr)"));
  EXPECT_TRUE(page.contains("Child Support/Mo With Estimated Bonus = $884 ($10608/Yr)"));
  EXPECT_TRUE(page.contains("Difference In Support Amounts/Mo = $229 ($2748/Yr)"));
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
