/*
 * Works out what share of a yearly bonus reaches the claimant as child support, by comparing one
 * support figure without the bonus and one with it. A click on the calculate button reads the
 * entry, checks the case, then hands a set of callbacks to RunChildSupportBonus, which work on the
 * live express window and the shared income globals. The two figures it returns are stored in the
 * form's fields. The picture box and the printed report are both built from those fields, so a
 * calculation has to succeed before printing shows anything but zeros.
 */
#include "calculators/FormBonusCS.h"

#include "calculators/BonusShared.h"
#include "calculators/PictureText.h"
#include "calculators/BonusRun.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "shell/Display.h"
#include "support/ChildSupport.h"
#include "worksheet/Form5.h"
#include "shell/Helpers.h"

namespace {

constexpr OleColor kResultBack = 0xFFFF80;

// clang-format off
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 60, .top = 60, .width = 4275, .height = 1275,
     .caption = "Average Bonus", .fontSize = 9.75f, .bold = true},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame1", .left = 150, .top = 240, .width = 2085,
     .height = 465, .caption = "Other Party's Average Yearly Bonus ", .bold = true},
    {.kind = CtlKind::TextBox, .name = "Text2", .container = "Frame1", .left = 2430, .top = 240, .width = 1365,
     .height = 345, .number = NumberKind::Amount},
    {.kind = CtlKind::Button, .name = "ButtonPlus2", .container = "Frame1", .left = 240, .top = 660, .width = 1695,
     .height = 555, .caption = "About This Calculator", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "ButtonPlus1", .container = "Frame1", .left = 2340, .top = 660, .width = 1665,
     .height = 555, .caption = "Calculate Transfer", .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "Frame2", .left = 60, .top = 1410, .width = 4275, .height = 2175,
     .caption = "Transfer", .fontSize = 9.75f, .bold = true},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame2", .left = 150, .top = 210, .width = 3015,
     .height = 555, .caption = "% Of Yearly Bonus To Transfer As Child Support To Claimant ", .bold = true},
    {.kind = CtlKind::TextBox, .name = "Text1", .container = "Frame2", .left = 3300, .top = 210, .width = 675,
     .height = 345, .backColor = kResultBack, .locked = true},
    {.kind = CtlKind::Picture, .name = "Picture1", .container = "Frame2", .left = 60, .top = 660, .width = 4125,
     .height = 1395, .fontSize = 6, .bold = true, .backColor = 0xFFFFFF, .border = true},
    {.kind = CtlKind::Menu, .name = "PrintT", .caption = "Print"},
    {.kind = CtlKind::Menu, .name = "PrintTest", .container = "PrintT",
     .caption = "                        Print This Calculation"},
};
// clang-format on

QString A(double v) { return BonusAmount(v); }

}  // namespace

FormBonusCS::FormBonusCS()
    : Form(QStringLiteral("FormBonusCS"), QStringLiteral("Bonus Calculator"), 4410, 3645, kDesign) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  C("ButtonPlus1").Click = [this] { ButtonPlus1_Click(); };
  C("ButtonPlus2").Click = [this] { ButtonPlus2_Click(); };
  C("PrintTest").Click = [this] { PrintTest_Click(); };
}

// Loaded is asked before Get, because Get must supply a form even when none is loaded and the
// answer would then no longer tell a first opening. Scaling an already fitted window again would
// change its size a second time.
void FormBonusCS::Open() {
  const bool wasLoaded = Forms::Loaded<FormBonusCS>();
  FormBonusCS& f = Forms::Get<FormBonusCS>();
  if (!wasLoaded) ScaleForm(f);
  f.Show();
}

// Every check that can refuse comes before the first change to the case, and the form's fields are
// written only after the run succeeds. An early return therefore leaves the previous result on
// show and ready to print.
void FormBonusCS::ButtonPlus1_Click() {
  const std::optional<float> bonus = ReadBonusEntry(C("Text2"));
  if (!bonus) return;
  Form1& express = Forms::Get<Form1>();
  Control& childSupport = express.C(QStringLiteral("ChildSupport"));
  Control& maintTransfer = express.C(QStringLiteral("CurrentMaintTransfer"));
  Control& wages = PayerEarnedBox();

  // The transfer the child support request applies: a slip in its box is
  // named before anything of the case changes.
  if (RefuseUnreadNumberBoxes({&maintTransfer})) return;
  // Two amounts are kept apart: the box's own value, needed to refill it later, and the
  // maintenance applied to support. With 1000 in the box and ApplyMaintToCS at 0, maintTransfer0
  // is 1000 and maintenance is 0.
  const double maintTransfer0 = NumberBoxValue(maintTransfer);
  const double maintenance = express.C(QStringLiteral("ApplyMaintToCS")).Value() == 0 ? 0.0 : maintTransfer0;
  // A case the child support computation refuses is refused before anything
  // of it changes.
  if (RefuseChildSupportCase(maintenance)) return;
  MaintenanceMonthly = maintenance;
  // Kept as text rather than as a number, so the wages box gets back exactly what it held.
  const QString savedWages = wages.Text();

  BonusCaseSteps steps;
  // CalculateCS reports only success or refusal; the amount itself is read from the express
  // window's ChildSupport box. An empty optional stands for a refusal, so a support of 0 remains a
  // valid result.
  steps.computeSupport = [&childSupport]() -> std::optional<float> {
    if (!CalculateCS()) return std::nullopt;
    return CleanedValue(childSupport.Text());
  };
  // The box alone is not enough: IncomeRefresh has to follow each change of the wages, here and in
  // removeBonus, so that the income figures match the text. Earnings of 50000 and a bonus of 12000
  // put 62000 in the box.
  steps.addBonus = [&wages](float b) {
    wages.SetText(CStr(ToSingle(PartyIncome.OtherEarnedIncome + b)));
    IncomeRefresh();
  };
  steps.removeBonus = [&wages, savedWages] {
    wages.SetText(savedWages);
    IncomeRefresh();
  };
  // With any other flag value this step stays unset.
  if (ComputeCSFlag == 1)
    steps.putBackSettings = [&maintTransfer, maintTransfer0] { maintTransfer.SetText(CStr(maintTransfer0)); };
  const ChildSupportBonusRun run = RunChildSupportBonus(*bonus, steps);
  // A refusal was told; the calculator keeps its last figures.
  if (run.refused) return;
  const float withoutBonus = run.withoutBonus;
  const float withBonus = run.withBonus;

  AverageBonus = *bonus;
  CSWithoutBonus = withoutBonus;
  SavedMaintTransfer = maintTransfer0;
  SavedPayerEarned = savedWages;
  CSWithBonus = withBonus;
  CSDifference = CSWithBonus - CSWithoutBonus;
  // Support is monthly and the bonus yearly, hence the 12. Support of 1000 without and 1170 with a
  // 12000 bonus differs by 170, or 2040 a year, giving a share of 0.17.
  TransferShare = CSDifference * 12 / AverageBonus;

  // The percent sign in the pattern multiplies by 100, so the plain fraction is passed; ReportBody
  // scales the share itself and appends the sign separately.
  C("Text1").SetText(Format(TransferShare, QStringLiteral("##.#0%")));
  PictureText pic(C("Picture1"));
  pic.Cls();
  pic.Line(QStringLiteral("Child Support/Mo Without Bonus: ") + A(CSWithoutBonus) + QStringLiteral(" (") +
           A(CSWithoutBonus * 12) + QStringLiteral("/Yr)"));
  pic.Line(QStringLiteral("Child Support/Mo With Estimated Bonus: ") + A(CSWithBonus) + QStringLiteral(" (") +
           A(CSWithBonus * 12) + QStringLiteral("/Yr)"));
  pic.Line(QStringLiteral("Difference In Child Support/Mo: ") + A(CSDifference) + QStringLiteral(" (") +
           A(CSDifference * 12) + QStringLiteral("/Yr)"));
  pic.Line();
  // Shows the maintenance applied to the run, which is 0 when ApplyMaintToCS is off, even if the
  // transfer box holds an amount.
  pic.Line(QStringLiteral("Calculations Assume Maint/Mo Transfer Of: ") + A(MaintenanceMonthly) +
           QStringLiteral(" (") + A(MaintenanceMonthly * 12) + QStringLiteral("/Yr)"));
  if (Forms::Get<Form5>().C(QStringLiteral("ApplyLimits")).Enabled() && ApplyLimitsFlag == 0) {
    pic.Line();
    pic.Line(QStringLiteral("Child Support Calculations Run Without Limitations. "));
    pic.Line(QStringLiteral("To Run With Limitations, Exit and Click Show Limits Button."));
  }
}

void FormBonusCS::ButtonPlus2_Click() { OpenBonusHelp(); }

// Reads the stored fields, not the entry box, so a bonus typed after the last calculation does not
// appear in the report until the transfer is calculated again.
std::vector<QString> FormBonusCS::ReportBody() const {
  return {
      QStringLiteral("Other Party's Average Yearly Bonus = ") + A(AverageBonus) + QStringLiteral("/Yr"),
      QString(),
      QStringLiteral("PerCent Of Yearly Bonus To Transfer As Child Support To Claimant = ") +
          Format(TransferShare * 100, QStringLiteral("###.#0")) + QLatin1Char('%'),
      QString(),
      QStringLiteral("Child Support/Mo Without Bonus = ") + A(CSWithoutBonus) + QStringLiteral(" (") +
          A(CSWithoutBonus * 12) + QStringLiteral("/Yr)"),
      QStringLiteral("Child Support/Mo With Estimated Bonus = ") + A(CSWithBonus) + QStringLiteral(" (") +
          A(CSWithBonus * 12) + QStringLiteral("/Yr)"),
      QString(),
      QStringLiteral("Difference In Support Amounts/Mo = ") + A(CSDifference) + QStringLiteral(" (") +
          A(CSDifference * 12) + QStringLiteral("/Yr)"),
      QString(),
      QString(),
      QString(),
  };
}

void FormBonusCS::PrintTest_Click() {
  PrintBonusReport(this, QStringLiteral("CHILD SUPPORT BONUS CALCULATOR"), ReportBody());
}
