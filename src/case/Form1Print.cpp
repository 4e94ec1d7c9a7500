// The express window's print commands: the income details printout, the
// user manual in the preview, and the window's screen image with its two looks.
#include <array>

#include "case/Form1.h"
#include "income/IncomeWindows.h"
#include "platform/Dialogs.h"
#include "printing/DirectPrinter.h"
#include "printing/IncomePopups.h"
#include "printing/Preview.h"
#include "printing/ScreenImage.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"

namespace {

const char* const kOptions[] = {"MParentOption", "FParentOption", "CharOption1",   "CharOption2",
                                "CharOption3",   "SharedOption",  "CustodialOption", "NoMinorOption",
                                "NonCustodialOption", "SplitOption", "ClaimSingle", "ClaimMarried",
                                "ClaimHeadHouse", "ClaimMFJ",     "PayerSingle",   "PayerMarried",
                                "PayerHeadHouse", "PayerMFJ"};
const char* const kLabels[] = {"ParentLabel", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6",
                               "Label7", "Label9", "Label10", "Label11", "Label13", "Label14", "Label17",
                               "Label18", "Label19", "Label20", "Label21", "NumChildLabel", "MinChildLabel",
                               "AgesLabel", "ClaimNumCareLabel", "PayerNumCareLabel", "ClaimSpecialLabel",
                               "OtherSpecialLabel", "ClaimHealthCareLabel", "OtherHealthCareLabel",
                               "ClaimDayCareLabel", "OtherDayCareLabel", "CSLabel", "CSLabel2", "MaintLabel",
                               "PercentOfTime"};
const char* const kFrames[] = {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7",
                               "Frame8", "Frame9", "Frame10", "FrameSpecial", "AgesFrame",
                               "CharacterizationFrame", "ShareSplitFrame"};
const char* const kIncomeBoxes[] = {"ClaimGrossInc", "PayGrossInc", "CurrentMaintTransfer", "ChildSupport",
                                    "ClaimantPossessionSplit", "OtherPossessionSplit"};
constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kBoxCyan = 0xFFFFC0;

void setBack(Form& f, const char* name, OleColor c, int index = -1) {
  if (Control* ctl = f.Find(QLatin1String(name), index)) ctl->SetBackColor(c);
}
void makeVisible(Form& f, const char* name, bool v) {
  if (Control* ctl = f.Find(QLatin1String(name))) ctl->SetVisible(v);
}

void setBackgrounds(Form& f, OleColor c) {
  for (const char* n : kOptions) setBack(f, n, c);
  for (const char* n : kLabels) setBack(f, n, c);
  for (const char* n : kFrames) setBack(f, n, c);
  setBack(f, "ApplyMaintToCS", c);
}

void setChildBackgrounds(Form& f, OleColor c) {
  setBack(f, "FrameSpecial", c);
  for (int i = 0; i <= 4; ++i)
    for (const char* n : {"ChildLabel", "ChildFrame", "ClaimChild", "OtherChild"}) setBack(f, n, c, i);
}

// The custody layout clears the caregiver characterization, an entry of the
// maintenance request; the looks of a screen image must leave every entry as
// it was, so it is put back after the layout.
void layOutKeepingCaregiver(Form1& f) {
  std::array<int, 3> kept{};
  const char* const names[] = {"CharOption1", "CharOption2", "CharOption3"};
  for (size_t i = 0; i < kept.size(); ++i) kept[i] = f.C(QLatin1String(names[i])).Value();
  f.ApplyCustodyLayout();
  Form::HandlerSuspension quiet(f);
  for (size_t i = 0; i < kept.size(); ++i)
    if (kept[i] != 0) f.C(QLatin1String(names[i])).SetValue(kept[i]);
}

}  // namespace

void Form1::MakeScreenWhite() {
  makeVisible(*this, "TradeMark", true);
  for (const char* b : {"AlimonyButton", "EdSkillsCommand", "ChildSupportButton", "RunWaWs"}) makeVisible(*this, b, false);
  setBackgrounds(*this, kWhite);
  for (const char* n : kIncomeBoxes) setBack(*this, n, kWhite);
  makeVisible(*this, "SharedCalc", false);
  makeVisible(*this, "Clear", false);
  setChildBackgrounds(*this, kWhite);
  layOutKeepingCaregiver(*this);
  for (const char* b : {"EnterClaimIncome", "EnterPayerIncome", "SharedCalc"}) makeVisible(*this, b, false);
}

void Form1::MakeScreenGrey() {
  makeVisible(*this, "TradeMark", false);
  for (const char* b : {"AlimonyButton", "EdSkillsCommand", "ChildSupportButton", "RunWaWs"}) makeVisible(*this, b, true);
  setBackgrounds(*this, ScreenBackColor);
  makeVisible(*this, "EnterClaimIncome", true);
  makeVisible(*this, "EnterPayerIncome", true);
  for (const char* n : kIncomeBoxes) setBack(*this, n, kBoxCyan);
  makeVisible(*this, "SharedCalc", true);
  makeVisible(*this, "Clear", true);
  setChildBackgrounds(*this, ScreenBackColor);
  layOutKeepingCaregiver(*this);
}

void Form1::PrintScreenImage_Click() {
  RegisterImageCaller(1, ImageCallerRestore{nullptr, [] { Forms::Get<Form1>().MakeScreenGrey(); },
                                            [] { Forms::Get<Form1>().Show(); }});
  SetWindowState(2);
  MakeScreenWhite();
  ShowScreenImage(*this, 1, true);
}

void Form1::PrintPopup_Click() {
  Forms::Get<Form13>().AssignPopUpVars();
  Forms::Get<Form14>().AssignPopUpVars();
  PrinterDialogOptions o;
  o.fromPage = o.toPage = o.minPage = o.maxPage = 1;
  o.documentName = QStringLiteral("Income Details");
  const std::optional<PrinterChoice> choice = ShowPrinterDialog(this, o);
  if (!choice) return;
  FollowPrinterChoice(*choice);
  if (!PrintIncomePopups())
    ShowMsgBox(QStringLiteral("The income details were not printed. ") + SysPrinter().LastError, 0,
               QStringLiteral("Warning"));
}

void Form1::UserManual_Click() {
  // The express window stays as it is behind the preview.
  PreviewRtfFile(QStringLiteral("Manual"), QStringLiteral("Washington_User_Manual.rtf"),
                 PreviewMargins{720, 720, 720, 720});
}
