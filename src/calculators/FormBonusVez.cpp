#include "calculators/FormBonusVez.h"

#include "calculators/BonusShared.h"
#include "calculators/PictureText.h"
#include "calculators/WhatIfRun.h"
#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "maintenance/Form3.h"
#include "maintenance/Maintenance.h"
#include "maintenance/MaintenanceGlobals.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "case/CaseState.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "support/ChildSupport.h"
#include "shell/Helpers.h"

namespace {

constexpr OleColor kResultBack = 0xFFFF80;

// clang-format off
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 90, .top = 60, .width = 4215, .height = 1275,
     .caption = "Average Bonus", .fontSize = 9.75f, .bold = true},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame1", .left = 150, .top = 240, .width = 2085,
     .height = 465, .caption = "Other Party's Average Yearly Bonus ", .bold = true},
    {.kind = CtlKind::TextBox, .name = "Text2", .container = "Frame1", .left = 2430, .top = 240, .width = 1365,
     .height = 345, .number = NumberKind::Amount},
    {.kind = CtlKind::Button, .name = "ButtonPlus2", .container = "Frame1", .left = 270, .top = 630, .width = 1695,
     .height = 555, .caption = "About This Calculator", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "ButtonPlus1", .container = "Frame1", .left = 2340, .top = 630, .width = 1665,
     .height = 555, .caption = "Calculate Transfer", .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "Frame2", .left = 90, .top = 1410, .width = 4215, .height = 2325,
     .caption = "Transfer", .fontSize = 9.75f, .bold = true},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame2", .left = 240, .top = 240, .width = 3015,
     .height = 555, .caption = "% Of Yearly Bonus To Transfer As Maintenance To Claimant ", .bold = true},
    {.kind = CtlKind::TextBox, .name = "Text1", .container = "Frame2", .left = 3390, .top = 240, .width = 675,
     .height = 345, .backColor = kResultBack, .locked = true},
    {.kind = CtlKind::Picture, .name = "Picture1", .container = "Frame2", .left = 60, .top = 660, .width = 4065,
     .height = 1545, .fontSize = 6, .bold = true, .backColor = 0xFFFFFF, .border = true},
    {.kind = CtlKind::Menu, .name = "PrintT", .caption = "Print"},
    {.kind = CtlKind::Menu, .name = "PrintBonus", .container = "PrintT",
     .caption = "                         Print This Calculation"},
};
// clang-format on

QString A(double v) { return BonusAmount(v); }
QString B(double v) { return Format(v, QStringLiteral("$##0")); }

// The child support the maintenance engine takes, from the express window's
// box: positive when a non-custodial claimant pays, as the child support
// computation itself hands it over.
float EngineChildSupport() {
  float cs = CleanedValue(Forms::Get<Form1>().C(QStringLiteral("ChildSupport")).Text());
  if (cs < 0 && CustodyType == "NonCust") cs = -cs;
  return cs;
}

}  // namespace

FormBonusVez::FormBonusVez()
    : Form(QStringLiteral("FormBonusVez"), QStringLiteral("Bonus Calculator"), 4395, 3795, kDesign) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  C("ButtonPlus1").Click = [this] { ButtonPlus1_Click(); };
  C("ButtonPlus2").Click = [this] { ButtonPlus2_Click(); };
  C("PrintBonus").Click = [this] { PrintBonus_Click(); };
}

void FormBonusVez::Open() {
  // The close box unloads the window, so each opening fits a fresh one; a
  // window still loaded is not fitted twice.
  const bool wasLoaded = Forms::Loaded<FormBonusVez>();
  FormBonusVez& f = Forms::Get<FormBonusVez>();
  if (!wasLoaded) ScaleForm(f);
  f.Show(true);
}

AlimonyBonusFigures RunAlimonyBonus(float bonus) {
  Form1& express = Forms::Get<Form1>();
  Control& maintTransfer = express.C(QStringLiteral("CurrentMaintTransfer"));
  Control& wages = PayerEarnedBox();

  AlimonyBonusFigures out;
  // Without an own award the request's award and the support it used are
  // the figures without the bonus (the calculator's figures are 4-byte).
  out.csWithout = ComputeCSFlag != 0 ? ToSingle(CSForCalculator) : EngineChildSupport();
  out.maintWithout = MaintResults.MaintAward;
  // With the user's own award in force the award on hand is the user's,
  // while the run with the bonus gives the recommended one: the award
  // without the bonus, and the support it uses, are then figured afresh the
  // same way.
  out.comparedRecommended = UseNewAwardFlag == "Y";
  out.savedPayerEarned = wages.Text();
  {
    WhatIfRun run;
    // The reruns use the child support settings of the maintenance request
    // that opened the maintenance window; the case keeps its own afterwards.
    run.Keep(ApplyDevFlag);
    ApplyDevFlag = Forms::Get<Form3>().RequestDeviation();
    // Restore, in the order it runs: the case exactly as found, put back
    // rather than computed again (the wages and the income globals, the
    // current maintenance, the child support typed or computed, the shared
    // results and what the case windows show); the case score and the award
    // as the maintenance window showed them, with the user's own award
    // choice; the limitations off, as the maintenance request leaves them.
    run.OnRestore([] { ApplyLimitsFlag = 0; });
    run.OnRestore([found = MaintResults] {
      MaintResults = found;
      Form3& f = Forms::Get<Form3>();
      f.C(QStringLiteral("CaseScore")).SetText(Format(found.CaseScore, QStringLiteral("##0.00")));
      f.ShowAssessment();
      f.ShowTaxMessage();
      ShowMaintResults();
    });
    run.OnRestore([found = CaseState::Capture()] { found.Restore(); });

    // The recommended award with the child support the program gives, as
    // the maintenance request figures it, and that child support as the
    // maintenance computation left it (with the award applied when the
    // case applies it).
    struct Recommended {
      float award = 0, childSupport = 0;
    };
    auto recommended = [&maintTransfer, &out] {
      maintTransfer.SetText(QString());
      MaintenanceMonthly = 0;
      ApplyLimitsFlag = 1;
      // A refusal (told) stops the run, which puts the case back.
      if (!CalculateCS()) {
        out.refused = true;
        return Recommended{};
      }
      CSForCalculator = EngineChildSupport();
      ComputeCaseScore();
      // Only a computed award has figures to compare.
      if (CalculateMaint() != MaintRun::Computed) out.refused = true;
      return Recommended{MaintResults.MaintAward, ToSingle(CSForCalculator)};
    };
    if (out.comparedRecommended) {
      const Recommended without = recommended();
      out.maintWithout = without.award;
      out.csWithout = without.childSupport;
      if (out.refused) return out;
    }
    wages.SetText(CStr(ToSingle(PartyIncome.OtherEarnedIncome + bonus)));
    IncomeRefresh();
    const Recommended with = recommended();
    out.maintWith = with.award;
    out.csWith = with.childSupport;
  }
  return out;
}

void FormBonusVez::ButtonPlus1_Click() {
  const std::optional<float> bonus = ReadBonusEntry(C("Text2"));
  if (!bonus) return;
  // No award was figured with a recommendation the payer cannot carry.
  if (MaintResults.AwardAboveNet) {
    ShowMsgBox(RecommendationAboveNetMessage(), 0, QStringLiteral("Recommended Spousal Maintenance"));
    return;
  }
  // A slip in the user's own award, which the reruns read, is named before
  // the case is changed.
  if (UseNewAwardFlag == "Y" && RefuseUnreadNumberBoxes({&Forms::Get<Form3>().C(QStringLiteral("NewAward"))})) return;
  // A case the child support computation refuses is refused before the case
  // is changed; the reruns compute it without maintenance.
  if (RefuseChildSupportCase(0)) return;
  const AlimonyBonusFigures figures = RunAlimonyBonus(*bonus);
  // A refused award was told; the calculator keeps its last figures.
  if (figures.refused) return;

  AverageBonus = *bonus;
  CSWithoutBonus = figures.csWithout;
  MaintWithoutBonus = figures.maintWithout;
  SavedPayerEarned = figures.savedPayerEarned;
  MaintWithBonus = figures.maintWith;
  MaintDifference = MaintWithBonus - MaintWithoutBonus;
  TransferShare = MaintDifference / AverageBonus;
  CSWithBonus = figures.csWith;
  ComparedRecommended = figures.comparedRecommended;

  C("Text1").SetText(Format(TransferShare, QStringLiteral("##.#0%")));
  PictureText pic(C("Picture1"));
  pic.Cls();
  pic.Line(QStringLiteral("Maint/Mo Without Bonus: ") + A(MaintWithoutBonus / 12) + QStringLiteral(" (") +
           A(MaintWithoutBonus) + QStringLiteral("/Yr)"));
  pic.Line(QStringLiteral("Maint/Mo With Bonus: ") + A(MaintWithBonus / 12) + QStringLiteral(" (") +
           A(MaintWithBonus) + QStringLiteral("/Yr)"));
  pic.Line(QStringLiteral("Difference In Maint Recommendations/Mo: ") + A(MaintDifference / 12) +
           QStringLiteral(" (") + A(MaintDifference) + QStringLiteral("/Yr)"));
  pic.Line();
  pic.Line(QStringLiteral("Child Support Amounts Used In The Alimony/Maintenance Calculations"));
  pic.Line(QStringLiteral("Child Support/Mo Without Bonus: ") + B(CSWithoutBonus));
  pic.Line(QStringLiteral("Child Support/Mo With Bonus: ") + A(CSWithBonus));
  if (ComparedRecommended) {
    pic.Line();
    pic.Line(QStringLiteral("Your Own Award Is In Force: Both Amounts Compared"));
    pic.Line(QStringLiteral("Are The Recommended Award Without And With Bonus"));
  }
}

void FormBonusVez::ButtonPlus2_Click() { OpenBonusHelp(); }

std::vector<QString> FormBonusVez::ReportBody() const {
  return {
      QStringLiteral("Other Party's Average Yearly Bonus = ") + A(AverageBonus) + QStringLiteral("/Yr"),
      QString(),
      QStringLiteral("PerCent Of Yearly Bonus To Transfer As Maintenance To Claimant = ") +
          Format(TransferShare * 100, QStringLiteral("###.#0")) + QLatin1Char('%'),
      QString(),
      QStringLiteral("Alimony/Maintenance Per Mo. Without Bonus = ") + A(MaintWithoutBonus / 12) +
          QStringLiteral(" (") + A(MaintWithoutBonus) + QStringLiteral("/Yr)"),
      QStringLiteral("Alimony/Maintenance Per Mo. With Estimated Bonus = ") + A(MaintWithBonus / 12) +
          QStringLiteral(" (") + A(MaintWithBonus) + QStringLiteral("/Yr)"),
      QString(),
      QStringLiteral("Difference In Alimony/Maintenance Amounts Per Mo. = ") + A(MaintDifference / 12) +
          QStringLiteral(" (") + A(MaintDifference) + QStringLiteral("/Yr)"),
      QString(),
      QString(),
      QStringLiteral("Child Support Amounts Used In The Alimony/Maintenance Calculations "),
      QStringLiteral("Child Support/Mo Without Bonus = ") + B(CSWithoutBonus) + QStringLiteral(" (") +
          A(CSWithoutBonus * 12) + QStringLiteral("/Yr)"),
      QStringLiteral("Child Support/Mo With Bonus = ") + A(CSWithBonus) + QStringLiteral(" (") +
          A(CSWithBonus * 12) + QStringLiteral("/Yr)"),
      ComparedRecommended ? QStringLiteral("Your Own Award Is In Force: Both Amounts Compared Are The Recommended "
                                           "Award Without And With Bonus")
                          : QString(),
      QString(),
      QString(),
  };
}

void FormBonusVez::PrintBonus_Click() {
  PrintBonusReport(this, QStringLiteral("ALIMONY BONUS CALCULATOR"), ReportBody());
}
