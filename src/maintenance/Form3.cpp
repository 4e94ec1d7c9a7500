/*
 * Runs the window that shows a recommended maintenance award and lets the user replace it, value
 * it, print it or carry it back to the express window. A static table describes the controls, and
 * the constructor ties their clicks to handlers by name. The award handlers set global flags,
 * rerun CalculateMaint and read the outcome from the shared MaintResults, putting the earlier
 * state back when a run is refused. CheckPresentValueInputs must come before ComputePresentValue,
 * since it fills the fields the other reads. While MaintResults.AwardAboveNet is set, valuing, tax
 * credits and the report give way to a notice.
 */
#include "maintenance/Form3.h"

#include <QPlainTextEdit>
#include <cmath>
#include <optional>

#include "case/CaseGlobals.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "maintenance/CalculatorHooks.h"
#include "maintenance/Maintenance.h"
#include "maintenance/MaintenanceCalc.h"
#include "maintenance/MaintenanceGlobals.h"
#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "printing/Preview.h"
#include "printing/ScreenImage.h"
#include "case/CaseState.h"
#include "shell/Display.h"
#include "shell/HelpWindows.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "shell/PrefDialogs.h"
#include "support/ChildSupport.h"
#include "tax/Form10.h"

namespace {

constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kBlack = 0x000000;
// A system colour, not a fixed value like the two above, so the captions that use it are tied to
// the colour scheme.
constexpr OleColor kTitle = SysColor::ActiveTitleBar;
// Used for the frame captions and the case score; the result boxes take the smaller size below.
// Controls in the table that give no size are left to the form's own font, set to 8.25 in the
// constructor.
constexpr float kFrameFont = 9.75f;
constexpr float kBoxFont = 9.0f;

// clang-format off
const CtlSpec kDesign[] = {
    // --- Case score ------------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame5", .left = 195, .top = 60, .width = 8295, .height = 1455,
     .caption = "Case Score Summary", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Label, .name = "Label", .container = "Frame5", .left = 150, .top = 315, .width = 4200,
     .height = 285, .caption = "The Case Score on a Scale of 0 to 100 is:", .fontSize = kFrameFont, .bold = true},
    {.kind = CtlKind::Picture, .name = "Picture2", .container = "Frame5", .left = 4440, .top = 255, .width = 1215,
     .height = 375, .backColor = kWhite, .border = true},
    {.kind = CtlKind::TextBox, .name = "CaseScore", .container = "Picture2", .left = 0, .top = 0, .width = 1155,
     .height = 315, .caption = "Text1", .fontSize = kFrameFont, .bold = true, .backColor = kWhite, .locked = true},
    {.kind = CtlKind::Picture, .name = "Picture1", .container = "Frame5", .left = 150, .top = 720, .width = 7995,
     .height = 645, .fontSize = kBoxFont, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},

    // --- Term --------------------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame4", .left = 195, .top = 1575, .width = 8295, .height = 885,
     .caption = "Spousal Maintenance Term Recommendations", .fontSize = kFrameFont, .bold = true,
     .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture4", .container = "Frame4", .left = 150, .top = 255, .width = 7995,
     .height = 555, .fontSize = kBoxFont, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},

    // --- Suggested award ---------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame3", .left = 195, .top = 2520, .width = 8295, .height = 1125,
     .caption = "Suggested Spousal Maintenance Award", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture3", .container = "Frame3", .left = 150, .top = 255, .width = 7995,
     .height = 330, .fontSize = kBoxFont, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame3", .left = 150, .top = 705, .width = 2470,
     .height = 285, .caption = "New Maintenance Award Per Year"},
    {.kind = CtlKind::TextBox, .name = "NewAward", .container = "Frame3", .left = 2650, .top = 660, .width = 1330,
     .height = 330, .fontSize = kBoxFont, .bold = true, .backColor = kWhite, .number = NumberKind::Amount, .maxLength = 14},
    {.kind = CtlKind::Button, .name = "UseSuggested", .container = "Frame3", .left = 4020, .top = 645, .width = 1800,
     .height = 375, .caption = "Use Suggested Award", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "ChangeAward", .container = "Frame3", .left = 5860, .top = 645, .width = 2330,
     .height = 375, .caption = "Change Maintenance Award", .bold = true, .tag = "1000"},

    // --- Income tables -----------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 195, .top = 3705, .width = 4110, .height = 2835,
     .caption = "Claimant", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture5", .container = "Frame1", .left = 120, .top = 300, .width = 3870,
     .height = 2415, .fontSize = kBoxFont, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "ClaimCreditButton", .container = "Frame1", .left = 2445, .top = 0,
     .width = 1545, .height = 285, .caption = "Show Tax Credits", .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "Frame2", .left = 4365, .top = 3705, .width = 4125, .height = 2835,
     .caption = "Other Party", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture6", .container = "Frame2", .left = 120, .top = 300, .width = 3885,
     .height = 2415, .fontSize = kBoxFont, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "OtherCreditsButton", .container = "Frame2", .left = 2460, .top = 0,
     .width = 1545, .height = 285, .caption = "Show Tax Credits", .tag = "1000"},

    // --- Comments ----------------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame8", .left = 195, .top = 6600, .width = 11655, .height = 1060,
     .caption = "Additional Comments", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture9", .container = "Frame8", .left = 150, .top = 240, .width = 8235,
     .height = 285, .bold = true, .foreColor = kBlack, .backColor = kWhite},
    {.kind = CtlKind::TextBox, .name = "Text1", .container = "Frame8", .left = 150, .top = 510, .width = 8235,
     .height = 435,
     .caption = "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments "
                "are not tax deductible for the payer and thus are not taxable income for the payee.\r\n",
     .backColor = kWhite, .locked = true, .multiLine = true},
    {.kind = CtlKind::Picture, .name = "Picture10", .container = "Frame8", .left = 8550, .top = 240, .width = 2940,
     .height = 675, .bold = true, .foreColor = kBlack, .backColor = kWhite},
    {.kind = CtlKind::Frame, .name = "TradeMark", .container = "Frame8", .left = 8505, .top = 195, .width = 3015,
     .height = 735, .backColor = kWhite, .visible = false},
    {.kind = CtlKind::Label, .name = "lblProductName", .container = "TradeMark", .left = 600, .top = 120,
     .width = 1815, .height = 255, .caption = "Paxwold 2020", .fontSize = 9.75f, .italic = true, .backColor = kWhite,
     .alignment = 2},
    {.kind = CtlKind::Label, .name = "lblVersion", .container = "TradeMark", .left = 60, .top = 420, .width = 2895,
     .height = 225, .caption = "Spousal Maintenance - Tax Year 2020", .italic = true, .backColor = kWhite,
     .alignment = 2},

    // --- Case name and data ------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame9", .left = 8550, .top = 60, .width = 3300, .height = 555,
     .caption = "Case Name", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::TextBox, .name = "ClaimantName", .container = "Frame9", .left = 120, .top = 225, .width = 3060,
     .height = 285, .bold = true, .backColor = kWhite},
    {.kind = CtlKind::Frame, .name = "Frame7", .left = 8550, .top = 675, .width = 3300, .height = 3615,
     .caption = "Case Data", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Picture, .name = "Picture7", .container = "Frame7", .left = 120, .top = 255, .width = 3060,
     .height = 2820, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},
    {.kind = CtlKind::Button, .name = "ReturnToDataCommand", .container = "Frame7", .left = 120, .top = 3120,
     .width = 3060, .height = 420, .caption = "Return To Data Entry Screen", .bold = true, .tag = "1000"},

    // --- Present value -----------------------------------------------------------------------------
    {.kind = CtlKind::Frame, .name = "Frame6", .left = 8550, .top = 4350, .width = 3300, .height = 2190,
     .caption = "Present Value Of Award", .fontSize = kFrameFont, .bold = true, .foreColor = kTitle},
    {.kind = CtlKind::Label, .name = "PresentVal", .container = "Frame6", .left = 90, .top = 300, .width = 2175,
     .height = 255, .caption = "Duration In Years"},
    {.kind = CtlKind::TextBox, .name = "PresentValueDuration", .container = "Frame6", .left = 2280, .top = 255,
     .width = 900, .height = 300, .backColor = kWhite, .number = NumberKind::Years, .maxLength = 10},
    {.kind = CtlKind::Label, .name = "Label3", .container = "Frame6", .left = 90, .top = 630, .width = 2175,
     .height = 255, .caption = "Tax Rate (as a decimal)"},
    {.kind = CtlKind::TextBox, .name = "PresentValueTax", .container = "Frame6", .left = 2280, .top = 585,
     .width = 900, .height = 300, .backColor = kWhite, .number = NumberKind::Rate, .maxLength = 10},
    {.kind = CtlKind::Label, .name = "Label4", .container = "Frame6", .left = 90, .top = 960, .width = 2175,
     .height = 255, .caption = "Discount Rate (as a decimal)"},
    {.kind = CtlKind::TextBox, .name = "PresentValueDiscount", .container = "Frame6", .left = 2280, .top = 915,
     .width = 900, .height = 300, .backColor = kWhite, .number = NumberKind::Rate, .maxLength = 10},
    {.kind = CtlKind::Button, .name = "PresentValueButton", .container = "Frame6", .left = 120, .top = 1290,
     .width = 2535, .height = 375, .caption = "Calculate Present Value", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "PVHelp", .container = "Frame6", .left = 2730, .top = 1290, .width = 450,
     .height = 375, .caption = "?", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Picture, .name = "Picture8", .container = "Frame6", .left = 120, .top = 1740, .width = 3060,
     .height = 345, .fontSize = kBoxFont, .bold = true, .foreColor = kBlack, .backColor = kWhite, .border = true},

    // --- Menu bar ----------------------------------------------------------------------------------
    {.kind = CtlKind::Menu, .name = "File", .caption = "     File"},
    {.kind = CtlKind::Menu, .name = "QuitProgram", .container = "File", .caption = "Quit Program"},
    {.kind = CtlKind::Menu, .name = "Print", .caption = "     Print"},
    {.kind = CtlKind::Menu, .name = "PrintScreenImage", .container = "Print", .caption = "Print Screen Image"},
    {.kind = CtlKind::Menu, .name = "line1", .container = "Print", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PreviewMaint", .container = "Print",
     .caption = "Print/Preview A Maintenance Report Or Save As PDF"},
    {.kind = CtlKind::Menu, .name = "line2", .container = "Print", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "PrinterSetup", .container = "Print", .caption = "Printer Setup"},
    {.kind = CtlKind::Menu, .name = "Preparer", .caption = "     Preparer Defaults"},
    {.kind = CtlKind::Menu, .name = "ChangeName", .container = "Preparer",
     .caption = "Change Preparer's Name And Office"},
    {.kind = CtlKind::Menu, .name = "line3", .container = "Preparer", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "FoldDefault", .container = "Preparer",
     .caption = "Change Default Folder Location For Saved Data"},
    {.kind = CtlKind::Menu, .name = "Tools", .caption = "     Tools"},
    {.kind = CtlKind::Menu, .name = "DefinedBenefitCalculator", .container = "Tools",
     .caption = "Defined Benefit Plan Calculator"},
    {.kind = CtlKind::Menu, .name = "line4", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "FinCalc", .container = "Tools", .caption = "Financial Calculator"},
    {.kind = CtlKind::Menu, .name = "line5", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "t72", .container = "Tools", .caption = "72(t) Withdrawal Calculator"},
    {.kind = CtlKind::Menu, .name = "line6", .container = "Tools", .caption = "-"},
    {.kind = CtlKind::Menu, .name = "ON", .container = "Tools", .caption = "Overnight Count Estimator"},
    {.kind = CtlKind::Menu, .name = "VezBonus", .caption = "     Bonus Calculator"},
    {.kind = CtlKind::Menu, .name = "RunVezBonus", .container = "VezBonus", .caption = "Run A Bonus Calculation"},
};
// clang-format on

// The frames and labels that turn white for a screen image.
constexpr const char* kImageBackControls[] = {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6",
                                              "Frame7", "Frame8", "Frame9", "PresentVal", "Label",
                                              "Label2", "Label3", "Label4"};
// The buttons a screen image leaves out.
constexpr const char* kImageHiddenButtons[] = {"ChangeAward", "PresentValueButton", "ReturnToDataCommand",
                                               "UseSuggested", "PVHelp"};

// Title of the messages that ask the user to correct an entry. Notices about a recommendation
// above the payer's net carry the window's own title instead, because there is no entry to
// correct.
const QString kEntryError = QStringLiteral("Entry Error");

// The child support settings of the maintenance request, in force while the
// window recomputes: limitations applied and the request's deviation choice.
class RequestSettings {
 public:
  // The initializers copy both global flags before the body overwrites them, so the old values are
  // in hand for the destructor. The object must therefore be made before the run it is meant to
  // govern, and must live until that run has returned.
  explicit RequestSettings(const Form3& f) : limits_(ApplyLimitsFlag), dev_(ApplyDevFlag) {
    ApplyLimitsFlag = 1;
    ApplyDevFlag = f.RequestDeviation();
  }
  // Putting the flags back here covers each way out of a handler, including the early returns
  // after a refused run. If two of these objects were nested, the inner one would give back the
  // outer one's settings first.
  ~RequestSettings() {
    ApplyLimitsFlag = limits_;
    ApplyDevFlag = dev_;
  }
  // A copy would write the saved flags back a second time, perhaps after other code had changed
  // them, so copying is ruled out.
  RequestSettings(const RequestSettings&) = delete;
  RequestSettings& operator=(const RequestSettings&) = delete;

 private:
  // The flags as they stood when the object was made, not the values in force during the run.
  int16_t limits_, dev_;
};

// Wipes the canvas, then asks Qt for a repaint. update() only schedules the paint, so clearing and
// printing in the same handler reach the screen together.
void ClearPicture(Control& pic) {
  pic.canvas()->Cls();
  pic.widget()->update();
}

// Adds to what the canvas already holds, so callers clear the picture first. Splitting keeps empty
// parts: "A\r\n\r\nB" prints three lines with the middle one blank, and an empty text still prints
// one blank line.
void PrintLines(Control& pic, const std::string& text) {
  Canvas& c = *pic.canvas();
  // The canvas keeps a colour of its own, so the control's colour is handed over before the first
  // line is printed.
  c.ForeColor = pic.ForeColor();
  // A CR LF inside the text starts a new line.
  for (const QString& line : QString::fromStdString(text).split(QStringLiteral("\r\n"))) c.Print(line);
  pic.widget()->update();
}


}  // namespace

// Builds the controls from kDesign, then wires them. Controls are looked up by their text names at
// run time, so a name changed in the table must also be changed here, in the two screen image
// lists and in the handlers.
Form3::Form3()
    : Form(QStringLiteral("Form3"), QStringLiteral("Recommended Spousal Maintenance"), 11970, 7860, kDesign) {
  SetFontName(QStringLiteral("Tahoma"));
  SetFontSize(8.25);
  // Lets the form see a key before the focused box does, which Form_KeyPress needs in order to
  // swap the character.
  KeyPreview = true;
  // The note wraps within its box and scrolls down only.
  if (auto* note = qobject_cast<QPlainTextEdit*>(C(QStringLiteral("Text1")).widget())) {
    note->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  // Binds a control's Click to a member function. The closure holds this, which suits it because
  // the controls belong to the form; the callbacks registered at the end of the constructor must
  // not do the same.
  auto click = [this](const char* name, void (Form3::*handler)()) {
    C(QLatin1String(name)).Click = [this, handler] { (this->*handler)(); };
  };
  click("ChangeAward", &Form3::ChangeAward_Click);
  click("UseSuggested", &Form3::UseSuggested_Click);
  click("PresentValueButton", &Form3::PresentValueButton_Click);
  click("PVHelp", &Form3::PVHelp_Click);
  click("ReturnToDataCommand", &Form3::ReturnToDataCommand_Click);
  click("ClaimCreditButton", &Form3::ClaimCreditButton_Click);
  click("OtherCreditsButton", &Form3::OtherCreditsButton_Click);
  click("QuitProgram", &Form3::QuitProgram_Click);
  click("PrintScreenImage", &Form3::PrintScreenImage_Click);
  click("PreviewMaint", &Form3::PreviewMaint_Click);
  click("PrinterSetup", &Form3::PrinterSetup_Click);
  click("ChangeName", &Form3::ChangeName_Click);
  click("FoldDefault", &Form3::FoldDefault_Click);
  click("DefinedBenefitCalculator", &Form3::DefinedBenefitCalculator_Click);
  click("FinCalc", &Form3::FinCalc_Click);
  click("t72", &Form3::t72_Click);
  click("ON", &Form3::ON_Click);
  click("RunVezBonus", &Form3::RunVezBonus_Click);

  // Leaving the preview of the report, and the screen image dialog, bring
  // this window back.
  // A window unloaded meanwhile is not brought back empty.
  auto onWindow = [](void (Form3::*step)()) {
    // The closure holds only the member pointer and finds the form when it is called. A registered
    // callback can outlast this instance, so a captured this could point to a window that is gone.
    return [step] {
      if (Forms::Loaded<Form3>()) (Forms::Get<Form3>().*step)();
    };
  };
  // The key must match the name PreviewMaint_Click passes to PreviewDocument, or leaving the
  // preview would not find its way back here.
  RegisterPreviewReturn(QStringLiteral("Form3"), onWindow(&Form3::ShowWindow));
  // The number 3 pairs with the one PrintScreenImage_Click passes to ShowScreenImage. The three
  // steps are given by position: buttons back, colours back, window shown. The first two undo
  // HideForm3Buttons and MakeForm3White.
  RegisterImageCaller(3, ImageCallerRestore{onWindow(&Form3::RestoreForm3Buttons), onWindow(&Form3::MakeForm3Grey),
                                            onWindow(&Form3::ShowWindow)});
}

// ---------------------------------------------------------------------------
// Screen image looks

void Form3::MakeForm3White() {
  for (const char* name : kImageBackControls) C(QLatin1String(name)).SetBackColor(kWhite);
}

// Despite the name, the colour is whatever ScreenBackColor holds at the time of the call. It walks
// the same list as MakeForm3White, so a control added to that list is both whitened and put back.
void Form3::MakeForm3Grey() {
  for (const char* name : kImageBackControls) C(QLatin1String(name)).SetBackColor(ScreenBackColor);
}

// Swaps the buttons for the product frame. TradeMark spans 8505 to 11520 across and 195 to 930
// down, which encloses Picture10 (8550 to 11490, 240 to 915), so the frame takes that picture's
// place in the image.
void Form3::HideForm3Buttons() {
  for (const char* name : kImageHiddenButtons) C(QLatin1String(name)).SetVisible(false);
  C(QStringLiteral("TradeMark")).SetVisible(true);
}

// The exact reverse of HideForm3Buttons. It shows the listed buttons without asking how they stood
// before, so it relies on them being normally visible.
void Form3::RestoreForm3Buttons() {
  for (const char* name : kImageHiddenButtons) C(QLatin1String(name)).SetVisible(true);
  C(QStringLiteral("TradeMark")).SetVisible(false);
}

// Draws from MaintResults, so a run must have filled CaseAssessment first. Clearing beforehand
// keeps a rerun from printing below the earlier assessment.
void Form3::ShowAssessment() {
  Control& pic = C(QStringLiteral("Picture1"));
  ClearPicture(pic);
  PrintLines(pic, MaintResults.CaseAssessment);
}

void Form3::ShowTaxMessage() {
  Control& pic = C(QStringLiteral("Picture9"));
  ClearPicture(pic);
  PrintLines(pic, MaintResults.MaintTaxMessage);
}

// ---------------------------------------------------------------------------
// The award

void Form3::ChangeAward_Click() {
  // The child support the run computes is the program's figure.
  const WorkedOutFigures figures;
  Control& box = C(QStringLiteral("NewAward"));
  // A slip ("379o", "-5") is named as every number box names it.
  if (RefuseNumberBox(box)) return;
  // An empty box is asked about separately from a mistyped one. Both ways out come before
  // UseNewAwardFlag is touched, so the award in force is not disturbed.
  if (NumberBoxBlank(box)) {
    box.SetFocus();
    ShowMsgBox(QStringLiteral("Please Enter The New Spousal Maintenance"), 0, kEntryError);
    return;
  }
  // A refused award leaves the window as it stands with the award in force,
  // in its box too: the user's own award as it was computed, or none while
  // the recommendation is in force.
  const std::string inForce = UseNewAwardFlag;
  // Set before the run, so that CalculateMaint works under the user's award. The previous value
  // was saved just above because a refusal must put it back.
  UseNewAwardFlag = "Y";
  // Made only once the entry has been accepted, and kept to the end of the method so that the
  // whole run uses the request's settings.
  RequestSettings settings(*this);
  if (CalculateMaint() != MaintRun::Computed) {
    UseNewAwardFlag = inForce;
    // The box is rebuilt from the flag. With "Y" still in force it shows the last computed award
    // again, which relies on MaintAward keeping that figure through a refused run; otherwise it
    // goes blank, since a recommendation is not a typed award.
    box.SetText(inForce == "Y" ? CStr(MaintResults.MaintAward) : QString());
    box.SetFocus();
    return;
  }
  // The present value on show belonged to the former award, so it is wiped once the new one is
  // accepted. A refused run returns earlier and leaves it standing.
  ClearPicture(C(QStringLiteral("Picture8")));
}

void Form3::UseSuggested_Click() {
  // The child support the run computes is the program's figure.
  const WorkedOutFigures figures;
  // A refused run puts back the award in force, its box, and the child
  // support results and windows as the award in force left them.
  const std::string inForce = UseNewAwardFlag;
  Control& box = C(QStringLiteral("NewAward"));
  const QString typed = box.Text();
  // Captured before anything below changes, because refused() can only bring back what was
  // recorded here. Moving it below the assignments would record the new state as the old one.
  const CaseState found = CaseState::Capture();
  UseNewAwardFlag = "N";
  box.SetText(QString());
  // refused() has no line of its own for this figure, so putting it back rests on the state
  // captured above.
  MaintenanceMonthly = 0;
  RequestSettings settings(*this);
  // Restores the captured state first, then the flag and the box, so those two end as they were
  // before the click whatever Restore does. It captures locals by reference and is therefore only
  // usable inside this method.
  const auto refused = [&] {
    found.Restore();
    UseNewAwardFlag = inForce;
    box.SetText(typed);
  };
  // The typed child support stays as the user typed it.
  if (ComputeCSFlag == 1 && !CalculateCS()) {
    // Child support is rerun only when ComputeCSFlag is 1, and ahead of the maintenance run. A
    // false result ends the click here, before CalculateMaint is called.
    refused();
    return;
  }
  // A recommendation the payer cannot carry is told, and the award in force
  // stays with everything it left.
  if (CalculateMaint() != MaintRun::Computed) {
    // By now child support may already have been recomputed for the recommendation, so the full
    // restore is needed here and not just the flag and the box.
    refused();
    return;
  }
  ClearPicture(C(QStringLiteral("Picture8")));
}

// ---------------------------------------------------------------------------
// Present value

int16_t Form3::CheckPresentValueInputs() {
  // One row ties an entry box to its field in MaintenanceResults, its limits and its message, so a
  // single loop can check the three entries and a second can store them.
  struct Entry {
    const char* box;
    float MaintenanceResults::* stored;
    double low, high;  // accepted: low < value (or <= when lowIncluded) and value < high
    bool lowIncluded;
    const char* message;
  };
  // Row order is the order of checking, so with several bad entries the user hears of the duration
  // first. The values array below is matched to the rows by index.
  static const Entry kEntries[] = {
      {"PresentValueDuration", &MaintenanceResults::PVDurationYears, 0, kMaxPresentValueYears, false,
       "Please ReEnter The Duration In Years For A Present Value Calculation"},
      {"PresentValueTax", &MaintenanceResults::PVTaxRate, 0, 1, true,
       "Please ReEnter The Tax Rate For A Present Value Calculation(As A Decimal)"},
      {"PresentValueDiscount", &MaintenanceResults::PVDiscountRate, 0, 1, true,
       "Please ReEnter The Discount Rate For A Present Value Calculation(As A Decimal)"},
  };
  // A slip in any of the three is named before anything is checked or kept.
  if (RefuseUnreadNumberBoxes({&C(QStringLiteral("PresentValueDuration")), &C(QStringLiteral("PresentValueTax")),
                               &C(QStringLiteral("PresentValueDiscount"))}))
    return 1;
  float values[std::size(kEntries)] = {};
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& e = kEntries[i];
    Control& box = C(QLatin1String(e.box));
    const double v = NumberBoxValue(box);
    // The duration must be above 0, while a rate of 0 is accepted: 0 years is refused, but a tax
    // rate of 0 passes.
    const bool aboveLow = e.lowIncluded ? v >= e.low : v > e.low;
    // The duration may reach its limit; a rate stays below 1.
    const bool belowHigh = e.stored == &MaintenanceResults::PVDurationYears ? v <= e.high : v < e.high;
    // Blankness is tested on its own because an empty rate box that read as 0 would pass the range
    // test. The first entry that fails takes the focus and ends the check.
    if (NumberBoxBlank(box) || !aboveLow || !belowHigh) {
      box.SetFocus();
      ShowMsgBox(QString::fromLatin1(e.message), 0, kEntryError);
      return 1;
    }
    // Limits are tested on the double; the result fields are float, so the narrowing happens only
    // after an entry has passed.
    values[i] = static_cast<float>(v);
  }
  // Kept only once all three are taken: a refusal leaves the last values.
  for (size_t i = 0; i < std::size(kEntries); ++i) MaintResults.*kEntries[i].stored = values[i];
  return 0;
}

// Works from the stored fields, not the boxes, apart from the discount text.
// CheckPresentValueInputs has to run before each call: PVDiscountRate is overwritten below with
// the monthly rate, and a second call without a fresh check would take that as the typed rate.
void Form3::ComputePresentValue() {
  MaintenanceResults& m = MaintResults;
  const PresentValue pv = ComputePresentValueOf(m.MaintAward, m.PVDurationYears, m.PVTaxRate, m.PVDiscountRate);
  // Written as a negated "not above the limit" so that a NaN is refused too, since comparisons
  // with NaN are false. The absolute value covers large negative results. Returning here leaves
  // the last shown figure and its recorded inputs alone.
  if (!(std::abs(pv.value) <= kMaxPresentValue)) {
    ShowMsgBox(QStringLiteral("The Present Value Of This Award Is Too Large To Show. Please Check The Award And "
                              "The Duration."),
               0, kEntryError);
    return;
  }
  // These record the inputs behind the figure on show. PVDurationYears and PVTaxRate can move on
  // without it, because an accepted check stores them even when the result is then refused as too
  // large.
  m.PVValuedYears = m.PVDurationYears;
  m.PVValuedTaxRate = m.PVTaxRate;
  // The discount is kept as text because the numeric field is about to be replaced by the monthly
  // rate.
  m.PVValuedDiscount = TextBeforeNul(C(QStringLiteral("PresentValueDiscount")).Text()).toStdString();
  m.PVDiscountRate = pv.monthlyRate;
  m.PVResult = pv.value;
  Control& pic = C(QStringLiteral("Picture8"));
  ClearPicture(pic);
  pic.canvas()->ForeColor = pic.ForeColor();
  // With this mask 1234567 prints as $1,234,567 and zero as $0.
  pic.canvas()->Print(QStringLiteral("  ") + Format(pv.value, QStringLiteral("$##,###,##0")));
  pic.widget()->update();
}

void Form3::PresentValueButton_Click() {
  // No award stands on a recommendation the payer cannot carry.
  if (MaintResults.AwardAboveNet) {
    ShowMsgBox(RecommendationAboveNetMessage(), 0, QStringLiteral("Recommended Spousal Maintenance"));
    return;
  }
  // The check stores the entries that the computation reads, so the order is fixed. After a
  // refusal the earlier present value stays on show.
  if (CheckPresentValueInputs() != 1) ComputePresentValue();
}

void Form3::PVHelp_Click() { OpenKeysToDataEntry(); }

// ---------------------------------------------------------------------------
// Leaving, printing, preferences

void Form3::ReturnToDataCommand_Click() {
  // The recommendation handed to the express window, or the maintenance in
  // force put back, is the program's; an award the user typed here is the
  // user's own, and an Open asks about it.
  std::optional<WorkedOutFigures> figures;
  // The guard is made only when the figure handed over is the program's, and as a local of the
  // method it covers both ways of filling the box below. With AwardAboveNet set it is made even
  // after a typed award, because the earlier maintenance goes back instead.
  if (MaintResults.AwardAboveNet || UseNewAwardFlag != "Y") figures.emplace();
  Form1& express = Forms::Get<Form1>();
  // A copy, not a reference, because the member goes with the form. After UnloadForm only locals,
  // globals and the express window may be used.
  const QString inForce = maintenanceInForce_;  // the window is gone below
  express.Show();
  Forms::UnloadForm(this);
  Control& box = express.C(QStringLiteral("CurrentMaintTransfer"));
  // A recommendation the payer's net cannot carry is no award: the
  // maintenance in force before the request stays.
  if (MaintResults.AwardAboveNet) {
    box.SetText(inForce);
    return;
  }
  // The award is held per year and the express window takes a monthly figure: 18000 becomes 1500
  // and is shown as $1,500.
  box.SetText(Format(MaintResults.MaintAward / 12.0f, QStringLiteral("$###,##0")));
  // With ComputeCSFlag at 0 the figure just written is cleared again, so the express window
  // receives no maintenance. The branch above returns before this, so a maintenance put back is
  // not cleared.
  if (ComputeCSFlag == 0) box.SetText(QString());
}

namespace {
// The credits of the last maintenance run, as its report prints them; none
// were figured with a recommendation the payer cannot carry.
void ShowRunCredits(TaxCreditsParty party) {
  const MaintenanceResults& m = MaintResults;
  if (m.AwardAboveNet) {
    ShowMsgBox(RecommendationAboveNetMessage(), 0, QStringLiteral("Recommended Spousal Maintenance"));
    return;
  }
  // Taken from the basis kept with the run, so the credits belong to the award on show. The values
  // are passed by position: taxes, income, the claimant's filing status, then the other party's.
  const MaintenanceBasis& b = m.Basis;
  ShowTaxCredits(party, {b.taxes, b.income, b.claimFilingStatus, b.otherFilingStatus});
}
}  // namespace

void Form3::ClaimCreditButton_Click() { ShowRunCredits(TaxCreditsParty::Claimant); }
void Form3::OtherCreditsButton_Click() { ShowRunCredits(TaxCreditsParty::Other); }
void Form3::QuitProgram_Click() { ConfirmAndQuit(); }

void Form3::PrintScreenImage_Click() {
  SetWindowState(2);
  // The window is changed before the image is asked for, so that the image shows the print look.
  // Nothing here changes it back; the steps registered under number 3 in the constructor do.
  HideForm3Buttons();
  MakeForm3White();
  ShowScreenImage(*this, 3, true);
}

void Form3::PreviewMaint_Click() {
  // The report prints the taxes and nets of the award: none were figured
  // with a recommendation the payer cannot carry.
  if (MaintResults.AwardAboveNet) {
    ShowMsgBox(RecommendationAboveNetMessage(), 0, QStringLiteral("Recommended Spousal Maintenance"));
    return;
  }
  // The printing function captures nothing, so it does not depend on this form still being loaded
  // when the preview calls it.
  PreviewDocument(QStringLiteral("Form3"), [](VSPrinter& vs) { PrintMaintReport(vs); },
                  PreviewMargins{700, 720, 360, 720});
}

void Form3::PrinterSetup_Click() { ChoosePrinterSetup(this); }
void Form3::ChangeName_Click() { OpenPreparerDialog(); }
void Form3::FoldDefault_Click() { ChooseDefaultDataFolder(this); }

void Form3::DefinedBenefitCalculator_Click() {
  OpenDefinedBenefitCalculator(*this);
}

void Form3::FinCalc_Click() {
  OpenFinancialCalculator(*this);
}

void Form3::t72_Click() {
  Open72tCalculator(*this);
}

void Form3::ON_Click() { OpenOvernightEstimator(*this); }
void Form3::RunVezBonus_Click() { OpenAlimonyBonusCalculator(*this); }

// The cancel argument is left alone, so this handler does not hold up the closing.
void Form3::Form_Unload(int& /*cancel*/) { Forms::Get<Form1>().Show(); }

void Form3::Form_KeyPress(int& keyAscii) {
  // 34 is the double quote and 39 the apostrophe in ASCII. Writing through the reference changes
  // the character the box receives; other keys pass unchanged.
  if (keyAscii == 34) keyAscii = 39;
}
