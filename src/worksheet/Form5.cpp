#include "worksheet/SelfSupportPrompt.h"
#include "worksheet/Form5.h"


#include "case/CaseGlobals.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "printing/Preview.h"
#include "reports/CSReport.h"
#include "case/CaseState.h"
#include "shell/Display.h"
#include "shell/HelpWindows.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "shell/PrefDialogs.h"
#include "shell/SettingNames.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "tax/Form10.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kBlack = 0x000000;
constexpr OleColor kRed = 0x0000FF;
constexpr OleColor kTitle = SysColor::ActiveTitleBar;
constexpr float kFrameFont = 9.75f;


// clang-format off
const CtlSpec kDesign[] = {
    // --- Claimant ----------------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 135, .top = 60, .width = 4095, .height = 4935,
     .caption = "Claimant", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture5", .container = "Frame1", .left = 240, .top = 270, .width = 3645,
     .height = 4170, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "ResetClaimant", .container = "Frame1", .left = 120, .top = 4440, .width = 945,
     .height = 450, .caption = "Reset Income", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "ChangeClaimant", .container = "Frame1", .left = 1155, .top = 4440,
     .width = 1065, .height = 450, .caption = "Adjust Income", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame1", .left = 2240, .top = 4485, .width = 690,
     .height = 390, .caption = "New Net Per Month"},
    {.kind = CtlKind::TextBox, .name = "NewClaimNet", .container = "Frame1", .left = 2935, .top = 4530, .width = 1120,
     .height = 345, .backColor = kWhite, .amount = true},
    {.kind = CtlKind::Button, .name = "ClaimCreditButton", .container = "Frame1", .left = 2550, .top = 0,
     .width = 1545, .height = 285, .caption = "Show Tax Credits", .tag = "1000"},

    // --- Other party -------------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame2", .left = 4290, .top = 60, .width = 4095, .height = 4935,
     .caption = "Other Party", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture6", .container = "Frame2", .left = 240, .top = 270, .width = 3645,
     .height = 4170, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "ResetOther", .container = "Frame2", .left = 120, .top = 4440, .width = 945,
     .height = 450, .caption = "Reset Income", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "ChangeOther", .container = "Frame2", .left = 1155, .top = 4440, .width = 1065,
     .height = 450, .caption = "Adjust Income", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame2", .left = 2240, .top = 4485, .width = 690,
     .height = 390, .caption = "New Net Per Month"},
    {.kind = CtlKind::TextBox, .name = "NewOtherNet", .container = "Frame2", .left = 2935, .top = 4530, .width = 1120,
     .height = 340, .backColor = kWhite, .amount = true},
    {.kind = CtlKind::Button, .name = "OtherCreditsButton", .container = "Frame2", .left = 2550, .top = 0,
     .width = 1545, .height = 285, .caption = "Show Tax Credits", .tag = "1000"},

    // --- Case name and case data -------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame9", .left = 8445, .top = 60, .width = 3375, .height = 735,
     .caption = "Case Name", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::TextBox, .name = "ClaimantName", .container = "Frame9", .left = 125, .top = 260, .width = 3135,
     .height = 360, .bold = true, .backColor = kWhite},
    {.kind = CtlKind::Frame, .name = "Frame6", .left = 8445, .top = 840, .width = 3375, .height = 3525,
     .caption = "Case Data", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture7", .container = "Frame6", .left = 125, .top = 210, .width = 3135,
     .height = 3225, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "ReturnToDataCommand", .container = "Frame6", .left = 120, .top = 3060,
     .width = 3135, .height = 420, .caption = "Return To Data Entry Screen", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "TradeMark", .container = "Frame6", .left = 120, .top = 3060, .width = 3150,
     .height = 468, .backColor = kWhite, .visible = false, .fontName = "MS Shell Dlg 2"},
    {.kind = CtlKind::Label, .name = "lblProductName", .container = "TradeMark", .left = 960, .top = 30,
     .width = 1260, .height = 210, .caption = "Paxwold 2020", .italic = true, .backColor = kWhite,
     .fontName = "Arial"},
    {.kind = CtlKind::Label, .name = "lblVersion", .container = "TradeMark", .left = 696, .top = 228, .width = 1836,
     .height = 204, .caption = "Quorvantel - All Rights Reserved", .italic = true, .backColor = kWhite},

    // --- Basic support obligation ------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame7", .left = 8445, .top = 4440, .width = 3375, .height = 2225,
     .caption = "Basic Support Obligation", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture2", .container = "Frame7", .left = 120, .top = 270, .width = 3135,
     .height = 1905, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "ButtonPlus1", .container = "Picture2", .left = 330, .top = 1530, .width = 2415,
     .height = 375, .caption = "Show/Hide Tier", .bold = true, .tag = "1000"},

    // --- Standard support calculation and the tier view --------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame5", .left = 120, .top = 5070, .width = 8265, .height = 1590,
     .caption = "Standard Support Calculation", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture1", .container = "Frame5", .left = 90, .top = 270, .width = 3990,
     .height = 1260, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Picture, .name = "Picture4", .container = "Frame5", .left = 4185, .top = 270, .width = 3990,
     .height = 1290, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Picture, .name = "Picture8", .container = "Frame5", .left = 90, .top = 240, .width = 8085,
     .height = 1275, .bold = true, .foreColor = kBlack, .backColor = kWhite, .visible = false, .border = true},

    // --- Presumptive transfer ----------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame10", .left = 120, .top = 6720, .width = 11715, .height = 1170,
     .caption = "Presumptive Transfer And Limitation Adjustments", .fontSize = kFrameFont, .bold = true,
     .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture3", .container = "Frame10", .left = 90, .top = 240, .width = 11565,
     .height = 855, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "ApplyLimits", .container = "Frame10", .left = 10095, .top = 255,
     .width = 1575, .height = 375, .caption = "Show Limits", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "ApplyDev", .container = "Frame10", .left = 10095, .top = 675, .width = 1575,
     .height = 375, .caption = "Show Deviation", .bold = true, .tag = "1000"},

    // --- Menu bar ----------------------------------------------------------------------------------
    {.kind = CtlKind::Menu, .name = "File", .caption = "     File"},
    {.kind = CtlKind::Menu, .name = "QuitProgram", .container = "File", .caption = "Quit Program"},

    {.kind = CtlKind::Menu, .name = "Print", .caption = "     Print"},
    {.kind = CtlKind::Menu, .name = "PrintScreenImage", .container = "Print", .caption = "Print Screen Image"},
    {.kind = CtlKind::Menu, .name = "lineeerr", .container = "Print", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PreviewCS", .container = "Print",
     .caption = "Print/Preview A Child Support Report Or Save As PDF"},
    {.kind = CtlKind::Menu, .name = "line2", .container = "Print", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PrinterSetup", .container = "Print", .caption = "Printer Setup"},

    {.kind = CtlKind::Menu, .name = "Prepayer", .caption = "     Preparer Defaults"},
    {.kind = CtlKind::Menu, .name = "ChangeName", .container = "Prepayer",
     .caption = "Change Preparer's Name And Office"},
    {.kind = CtlKind::Menu, .name = "aline", .container = "Prepayer", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "DFolder", .container = "Prepayer",
     .caption = "Change Default Folder Location For Saved Data"},

    {.kind = CtlKind::Menu, .name = "CalcDef", .caption = "Calculation Defaults"},
    {.kind = CtlKind::Menu, .name = "Extrap", .container = "CalcDef", .caption = " Extrapolation Defaults"},
    {.kind = CtlKind::Menu, .name = "Dont", .container = "Extrap",
     .caption = "Don't Extrapolate For Combined Net  > $12000", .checked = true},
    {.kind = CtlKind::Menu, .name = "line", .container = "Extrap", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Curve", .container = "Extrap",
     .caption = "Extapolate With A Linear Regression Using Data Points Between 11K and 12K Combined Net"},
    {.kind = CtlKind::Menu, .name = "lineb", .container = "Extrap", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Linear", .container = "Extrap",
     .caption = "Extapolate With A Linear Regression Using Data Points Between 9K and 12K Combined Net"},
    {.kind = CtlKind::Menu, .name = "lineline", .container = "CalcDef", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "Subsistence", .container = "CalcDef", .caption = "Self-Support Reserve Default"},
    {.kind = CtlKind::Menu, .name = "ChangeSubsistence", .container = "Subsistence",
     .caption = "Change Self-Support Reserve"},

    {.kind = CtlKind::Menu, .name = "Tools", .caption = "     Tools"},
    {.kind = CtlKind::Menu, .name = "DefinedBenefitCalculator", .container = "Tools",
     .caption = "Defined Benefit Calculator"},
    {.kind = CtlKind::Menu, .name = "alineree", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "FinCalc", .container = "Tools", .caption = "Financial Calculator"},
    {.kind = CtlKind::Menu, .name = "justjsutanother", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "t72", .container = "Tools", .caption = "72(t) Withdrawal Calculator"},
    {.kind = CtlKind::Menu, .name = "thisline", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "ONE", .container = "Tools", .caption = "Overnight Count Estimator"},

    {.kind = CtlKind::Menu, .name = "CSBonus", .caption = "     Bonus Calculator"},
    {.kind = CtlKind::Menu, .name = "RunCSBonus", .container = "CSBonus", .caption = "Run A Bonus Calculation"},

    {.kind = CtlKind::Menu, .name = "Flip", .caption = "     Dependency/Overnight Flip Calculator"},
    {.kind = CtlKind::Menu, .name = "RunFlip", .container = "Flip",
     .caption = "Run A Dependency/Overnight Flip Calculation"},
};
// clang-format on

// The frames and labels that turn white for a screen image, in that order.
constexpr const char* kImageBackControls[] = {"Frame1", "Frame2", "Frame5", "Frame6", "Frame7",
                                              "Frame9", "Label1", "Label2", "Frame10"};

}  // namespace

Form5::Form5() : Form(QStringLiteral("Form5"), QStringLiteral("Child Support"), 11925, 8040, kDesign) {
  SetFontName(QStringLiteral("Tahoma"));
  SetFontSize(8.25);
  KeyPreview = true;

  auto click = [this](const char* name, void (Form5::*handler)()) {
    C(QLatin1String(name)).Click = [this, handler] { (this->*handler)(); };
  };
  click("ApplyLimits", &Form5::ApplyLimits_Click);
  click("ApplyDev", &Form5::ApplyDev_Click);
  click("ButtonPlus1", &Form5::ButtonPlus1_Click);
  click("ReturnToDataCommand", &Form5::ReturnToDataCommand_Click);
  click("QuitProgram", &Form5::QuitProgram_Click);
  click("ClaimCreditButton", &Form5::ClaimCreditButton_Click);
  click("OtherCreditsButton", &Form5::OtherCreditsButton_Click);
  // As the window shows them, frame by frame: over the results the tax
  // credits of each party, under them the new nets; then the column beside
  // them from the top.
  static const char* const kTabOrder[] = {
      "ClaimCreditButton", "OtherCreditsButton", "ResetClaimant", "ChangeClaimant", "NewClaimNet", "ResetOther",
      "ChangeOther", "NewOtherNet", "ClaimantName", "ReturnToDataCommand", "ButtonPlus1", "ApplyLimits", "ApplyDev"};
  SetTabOrder(kTabOrder);

  click("ChangeClaimant", &Form5::ChangeClaimant_Click);
  click("ChangeOther", &Form5::ChangeOther_Click);
  click("ResetClaimant", &Form5::ResetClaimant_Click);
  click("ResetOther", &Form5::ResetOther_Click);
  click("Dont", &Form5::Dont_Click);
  click("Curve", &Form5::Curve_Click);
  click("Linear", &Form5::Linear_Click);
  click("ChangeSubsistence", &Form5::ChangeSubsistence_Click);

  click("DefinedBenefitCalculator", &Form5::DefinedBenefitCalculator_Click);
  click("FinCalc", &Form5::FinCalc_Click);
  click("t72", &Form5::t72_Click);
  click("ONE", &Form5::ONE_Click);
  click("RunCSBonus", &Form5::RunCSBonus_Click);
  click("RunFlip", &Form5::RunFlip_Click);
  click("ChangeName", &Form5::ChangeName_Click);
  click("DFolder", &Form5::DFolder_Click);
  click("PrinterSetup", &Form5::PrinterSetup_Click);
  click("PreviewCS", &Form5::PreviewCS_Click);
  click("PrintScreenImage", &Form5::PrintScreenImage_Click);
}

bool Form5::Recalculate() {
  // The transfer the run writes into the express window's child support box
  // is the program's figure, not an entry.
  const WorkedOutFigures figures;
  // The current maintenance enters only while the user applies it to the
  // child support ("Apply This Maint To The Child Support Calc", which the
  // request read): the what-if incomes take it again from its box, and the
  // switches recompute with what they find.
  if (ApplyMaintToCSFlag != 1) MaintenanceMonthly = 0;
  if (!CalculateCS()) return false;
  KeepShownRun();
  return true;
}

void Form5::MakeForm5White() {
  for (const char* name : kImageBackControls) C(QLatin1String(name)).SetBackColor(kWhite);
}

void Form5::MakeForm5Grey() {
  for (const char* name : kImageBackControls) C(QLatin1String(name)).SetBackColor(ScreenBackColor);
}

// ---------------------------------------------------------------------------
// Switches

// The captions tell the state: the computation writes "Show ..." or the
// disabled "No ..." caption, the drawing "Hide ..." while a switch is on.
// The caption written here after the recalculation overrides theirs.
void Form5::ApplyLimits_Click() {
  Control& button = C(QStringLiteral("ApplyLimits"));
  const QString caption = button.Caption();
  if (caption == QLatin1String("Show Limits")) {
    ApplyLimitsFlag = 1;
    // A refused case keeps the switch as it was.
    if (!Recalculate()) {
      ApplyLimitsFlag = 0;
      return;
    }
    button.SetFontBold(true);
    button.SetCaption(QStringLiteral("Hide Limits"));
  } else if (caption == QLatin1String("Hide Limits")) {
    ApplyLimitsFlag = 0;
    if (!Recalculate()) {
      ApplyLimitsFlag = 1;
      return;
    }
    button.SetFontBold(true);
    button.SetCaption(QStringLiteral("Show Limits"));
  }
}

void Form5::ApplyDev_Click() {
  Control& button = C(QStringLiteral("ApplyDev"));
  const QString caption = button.Caption();
  if (caption == QLatin1String("Show Deviation")) {
    ApplyDevFlag = 1;
    // A refused case keeps the switch as it was.
    if (!Recalculate()) {
      ApplyDevFlag = 0;
      return;
    }
    button.SetFontBold(true);
    button.SetCaption(QStringLiteral("Hide Deviation"));
  } else if (caption == QLatin1String("Hide Deviation")) {
    ApplyDevFlag = 0;
    if (!Recalculate()) {
      ApplyDevFlag = 1;
      return;
    }
    button.SetFontBold(true);
    button.SetCaption(QStringLiteral("Show Deviation"));
  }
}

// The tier view is drawn on every recalculation; this only shows or hides it.
void Form5::ButtonPlus1_Click() {
  Control& tiers = C(QStringLiteral("Picture8"));
  Control& frame = C(QStringLiteral("Frame5"));
  if (tiers.Visible()) {
    tiers.SetVisible(false);
    frame.SetCaption(QStringLiteral("Child Support Calculation"));
    const bool qv = GetSetting(kDisplayApp, kPrefs, QStringLiteral("ScreenDefault")) ==
                    QLatin1String("QV");
    frame.SetForeColor(qv ? 0xC00001 : SysColor::ActiveTitleBar);
  } else {
    frame.SetForeColor(kRed);
    tiers.SetVisible(true);
    frame.SetCaption(QStringLiteral("Tier - Without Net Expense Obligation of ") +
                     Format(CSResults.TierExpenseObligation[1], QStringLiteral("$###,##0")));
  }
}

void Form5::ReturnToDataCommand_Click() {
  C(QStringLiteral("NewClaimNet")).SetText(QString());
  C(QStringLiteral("NewOtherNet")).SetText(QString());
  Forms::Get<Form1>().Show();
  Forms::UnloadForm(this);
  NetOverrideState = 0;
}

void Form5::QuitProgram_Click() { ConfirmAndQuit(); }

// The credits of the run the window shows, as its report prints them.
namespace {
TaxCreditsRun CreditsOfRun(const ChildSupportRecord& r) {
  return {r.taxes, r.income, r.claimFilingStatus, r.otherFilingStatus};
}
}  // namespace

void Form5::ClaimCreditButton_Click() { ShowTaxCredits(TaxCreditsParty::Claimant, CreditsOfRun(ShownRun())); }
void Form5::OtherCreditsButton_Click() { ShowTaxCredits(TaxCreditsParty::Other, CreditsOfRun(ShownRun())); }

void Form5::Form_Unload(int& /*cancel*/) {
  Forms::Unload<Form4>();
  Forms::Get<Form1>().Show();
  NetOverrideState = 0;
  SetNetInForce(true, QString());
  SetNetInForce(false, QString());
}

void Form5::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 34) keyAscii = 39;
}

// ---------------------------------------------------------------------------
// What-if net incomes

namespace {

// NetOverrideState after each income button, by the state before (1 to 4);
// any other state stays as it is.
int16_t NextOverrideState(int16_t state, bool claimant, bool adjust) {
  if (state < 1 || state > 4) return state;
  //                              from 1  2  3  4
  static constexpr int16_t kChangeClaimant[] = {2, 2, 4, 4};
  static constexpr int16_t kChangeOther[] = {3, 4, 3, 4};
  static constexpr int16_t kResetClaimant[] = {1, 1, 3, 3};
  static constexpr int16_t kResetOther[] = {1, 2, 1, 2};
  const int16_t* table = adjust ? (claimant ? kChangeClaimant : kChangeOther)
                                : (claimant ? kResetClaimant : kResetOther);
  return table[state - 1];
}

}  // namespace

void Form5::AdjustIncome(bool claimant) {
  // The checks refill the case globals the computation reads; a refused
  // entry stops here, as it stops every other request, and what the checks
  // set goes back with the rest of the case.
  CaseKeptUnlessDone found;
  Form1& express = Forms::Get<Form1>();
  if (express.CheckDataEntry1() == 1) return;
  if (express.CheckDataEntry3() == 1) return;
  Control& box = C(claimant ? QStringLiteral("NewClaimNet") : QStringLiteral("NewOtherNet"));
  // The box is read by the one reader: an empty box asks for the net, a
  // slip ("1e3", "1,00", "12%") is named with the box and kept as typed.
  if (NumberBoxBlank(box)) {
    box.SetFocus();
    ShowMsgBox(claimant ? QStringLiteral("Please Enter The Claimant's New Monthly Net Income")
                        : QStringLiteral("Please Enter The Other Parent's New Monthly Net Income"),
               0, QStringLiteral("Entry Error"));
    return;
  }
  if (RefuseNumberBox(box)) return;
  if (NumberBoxValue(box) < 0) {
    ShowMsgBox(claimant ? QStringLiteral("Claimant's New Net Income Must Be $0 Or Greater")
                        : QStringLiteral("The Other Parent's New Net Income Must Be $0 Or Greater"),
               0, QStringLiteral("Entry Error"));
    return;
  }
  // The amount as checked here is the one every later run uses; a case the
  // computation refuses keeps the what-if incomes it had.
  const QString inForce = NetInForce(claimant);
  const int16_t state = NetOverrideState;
  SetNetInForce(claimant, box.Text());
  NetOverrideState = NextOverrideState(NetOverrideState, claimant, true);
  if (!Recalculate()) {
    SetNetInForce(claimant, inForce);
    NetOverrideState = state;
    return;
  }
  found.GoesOn();
}

void Form5::ResetIncome(bool claimant) {
  CaseKeptUnlessDone found;
  Form1& express = Forms::Get<Form1>();
  if (express.CheckDataEntry1() == 1) return;
  if (express.CheckDataEntry3() == 1) return;
  // Without the what-if income the computed net may be one the computation
  // refuses: the what-if income then stays in force.
  Control& box = C(claimant ? QStringLiteral("NewClaimNet") : QStringLiteral("NewOtherNet"));
  const QString typed = box.Text();
  const QString inForce = NetInForce(claimant);
  const int16_t state = NetOverrideState;
  NetOverrideState = NextOverrideState(NetOverrideState, claimant, false);
  box.SetText(QString());
  SetNetInForce(claimant, QString());
  if (!Recalculate()) {
    NetOverrideState = state;
    box.SetText(typed);
    SetNetInForce(claimant, inForce);
    return;
  }
  found.GoesOn();
}

void Form5::ChangeClaimant_Click() { AdjustIncome(true); }
void Form5::ChangeOther_Click() { AdjustIncome(false); }
void Form5::ResetClaimant_Click() { ResetIncome(true); }
void Form5::ResetOther_Click() { ResetIncome(false); }

// ---------------------------------------------------------------------------
// Calculation defaults

// The same three items stand on the worksheet, this window and the express
// window; they are set item by item, each on the three windows in turn. A
// change of extrapolation drops every what-if income.
void Form5::SetExtrapolation(const char* chosen) {
  // A case the computation refuses without the what-if incomes keeps the
  // menus of the three windows, the what-if incomes and everything else as
  // they were.
  const CaseState found = CaseState::Capture();
  const QString claimInForce = NetInForce(true);
  const QString otherInForce = NetInForce(false);
  ExtrapolateFlag = qstrcmp(chosen, "Dont") == 0 ? 0 : 1;
  Form& worksheet = Forms::Get<Form9>();
  Form& express = Forms::Get<Form1>();
  for (const char* item : {"Dont", "Curve", "Linear"}) {
    const bool on = qstrcmp(item, chosen) == 0;
    const QString name = QLatin1String(item);
    if (Control* c = worksheet.Find(name)) c->SetChecked(on);
    C(name).SetChecked(on);
    express.C(name).SetChecked(on);
  }
  NetOverrideState = 1;
  C(QStringLiteral("NewClaimNet")).SetText(QString());
  C(QStringLiteral("NewOtherNet")).SetText(QString());
  SetNetInForce(true, QString());
  SetNetInForce(false, QString());
  if (!Recalculate()) {
    found.Restore();
    SetNetInForce(true, claimInForce);
    SetNetInForce(false, otherInForce);
  }
}

void Form5::Dont_Click() { SetExtrapolation("Dont"); }
void Form5::Curve_Click() { SetExtrapolation("Curve"); }
void Form5::Linear_Click() { SetExtrapolation("Linear"); }

void Form5::ChangeSubsistence_Click() {
  // A reserve the computation refuses leaves the case as it was.
  const CaseState found = CaseState::Capture();
  if (PromptSelfSupportReserve(*this, "ChangeSubsistence") && !Recalculate()) found.Restore();
}

// ---------------------------------------------------------------------------
// Preferences and printer: the same dialogs as the express window's, which
// leave the computation alone.

void Form5::ChangeName_Click() { OpenPreparerDialog(); }
void Form5::DFolder_Click() { ChooseDefaultDataFolder(this); }
void Form5::PrinterSetup_Click() { ChoosePrinterSetup(this); }

