// The express window's menus and command buttons: the calculation switches,
// the sequencing, the preferences, printer set-up, help, and quitting.
#include "worksheet/SelfSupportPrompt.h"
#include "case/ExpressGlobals.h"
#include "case/Form1.h"
#include "case/SwitchGlobals.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "shell/Display.h"
#include "shell/Form20.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "shell/PrefDialogs.h"
#include "shell/SettingNames.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {


// The menu item of that name on a window, when the window has it.
void setMirrorChecked(Form& f, const char* item, bool checked) {
  if (Control* c = f.Find(QLatin1String(item))) c->SetChecked(checked);
}

}  // namespace

// Makes a menu group behave like radio buttons: every name in the group is visited, and an item is
// checked exactly when its name equals the chosen one. With {"Arvey", "DualWS"} and "DualWS",
// Arvey is unchecked and DualWS checked; choosing DualWS again leaves the same result. The chosen
// name must be spelled as it is in the group, or the whole group ends up unchecked.
void Form1::CheckOnly(std::initializer_list<const char*> group, const char* item) {
  for (const char* n : group) C(QLatin1String(n)).SetChecked(qstrcmp(n, item) == 0);
}

// ---------------------------------------------------------------------------
// Switch groups

void Form1::Arvey_Click() {
  CheckOnly({"Arvey", "DualWS"}, "Arvey");
  // Runs after the marks are settled, so the layout is applied with the new choice already in
  // place.
  ApplyCustodyLayout();
}

void Form1::DualWS_Click() {
  CheckOnly({"Arvey", "DualWS"}, "DualWS");
  ApplyCustodyLayout();
}

// CheckOnly unchecks only the names it is given, so these three handlers must each pass the full
// group. A name left out of one list could stay checked beside the new choice.
void Form1::SumDays_Click() { CheckOnly({"SumDays", "SumDaysColorado", "SquaredDays"}, "SumDays"); }
void Form1::SumDaysColorado_Click() { CheckOnly({"SumDays", "SumDaysColorado", "SquaredDays"}, "SumDaysColorado"); }
void Form1::SquaredDays_Click() { CheckOnly({"SumDays", "SumDaysColorado", "SquaredDays"}, "SquaredDays"); }
void Form1::WholeMethod_Click() { CheckOnly({"WholeMethod", "IncomeMethod"}, "WholeMethod"); }
void Form1::IncomeMethod_Click() { CheckOnly({"WholeMethod", "IncomeMethod"}, "IncomeMethod"); }
void Form1::Current_Click() { CheckOnly({"Current", "OldTable"}, "Current"); }
void Form1::OldTable_Click() { CheckOnly({"Current", "OldTable"}, "OldTable"); }

// The extrapolation choice is mirrored on the worksheet and the results
// window, item by item, each item on the three windows in turn.
void Form1::SetExtrapolation(const char* chosen) {
  // Only "Dont" gives 0. Curve and Linear both give 1, so the flag tells whether to extrapolate
  // and the check marks tell which way.
  ExtrapolateFlag = qstrcmp(chosen, "Dont") == 0 ? 0 : 1;
  Form& worksheet = Forms::Get<Form9>();
  for (const char* item : {"Dont", "Curve", "Linear"}) {
    const bool on = qstrcmp(item, chosen) == 0;
    setMirrorChecked(worksheet, item, on);
    // The results window takes the switch while it is loaded; the request
    // that opens it sets its items from these.
    if (Forms::Loaded<Form5>()) setMirrorChecked(Forms::Get<Form5>(), item, on);
    C(QLatin1String(item)).SetChecked(on);
  }
}

void Form1::Dont_Click() { SetExtrapolation("Dont"); }
void Form1::Curve_Click() { SetExtrapolation("Curve"); }
void Form1::Linear_Click() { SetExtrapolation("Linear"); }

// ---------------------------------------------------------------------------
// Sequencing

void Form1::SetMaintFirst() {
  C("AutoCalc").SetChecked(true);
  C("DontAutoCalc").SetChecked(false);
  // The flags change together with the menu marks and the visible boxes; SetCSFirst reverses each
  // of them.
  ComputeCSFlag = 1;
  ApplyMaintToCSFlag = 1;
  C("ChildSupport").SetVisible(false);
  C("CSLabel").SetVisible(false);
  C("CSLabel2").SetVisible(false);
  C("ApplyMaintToCS").SetVisible(true);
  C("MaintLabel").SetVisible(true);
  C("CurrentMaintTransfer").SetVisible(true);
  // The flag is already 1 here, so ApplyMaintToCS_Click, if this value sets it off, writes the
  // same figure again.
  C("ApplyMaintToCS").SetValue(1);
}

// The counterpart of SetMaintFirst, reversing each mark, flag and visibility it sets. A control
// added to one of the two belongs in the other as well, or it keeps its old state after a switch.
void Form1::SetCSFirst() {
  C("DontAutoCalc").SetChecked(true);
  C("AutoCalc").SetChecked(false);
  ComputeCSFlag = 0;
  ApplyMaintToCSFlag = 0;
  C("ChildSupport").SetVisible(true);
  C("CSLabel").SetVisible(true);
  C("CSLabel2").SetVisible(true);
  C("ApplyMaintToCS").SetVisible(false);
  C("MaintLabel").SetVisible(false);
  C("CurrentMaintTransfer").SetVisible(false);
  C("ApplyMaintToCS").SetValue(0);
  // The box has just been hidden, so a figure typed under the other sequencing must not stay in it
  // unseen. Switching back shows it empty.
  C("CurrentMaintTransfer").SetText(QString());
}

// Only the exact text "CSFirst" selects child support first. An empty or unknown value counts as
// maintenance first, which makes that the default.
bool Form1::SettingPutsMaintFirst() {
  return GetSetting(kWaApp, kPrefs, QStringLiteral("MaintMode")) != QLatin1String("CSFirst");
}

// Applies the stored choice without the explanatory message and without writing the setting back,
// unlike the two menu commands below.
void Form1::TakeSettingsSequencing() {
  if (SettingPutsMaintFirst()) SetMaintFirst();
  else SetCSFirst();
}

void Form1::AutoCalc_Click() {
  ShowMsgBox(QStringLiteral(
                 "This default will show Current Maintenance as an entry on the Express Screen, and will "
                 "automatically apply the indicated maintenance to the Child Support calculation, if desired.  Under "
                 "this default, the assumption is that any Maintenance transfer will be determined before a final "
                 "Child Support calculation. As such, on the maintenance side of the program, only an estimate of "
                 "Child Support is used in the Maintenance recommendation algorithms."),
             0, QString());
  // The message only informs and its answer is not used, so the switch follows in any case. The
  // setting is then saved for TakeSettingsSequencing to find.
  SetMaintFirst();
  SaveSetting(kWaApp, kPrefs, QStringLiteral("MaintMode"), QStringLiteral("MaintFirst"));
}

void Form1::DontAutoCalc_Click() {
  ShowMsgBox(QStringLiteral(
                 "This default will show Child Support as an entry on the Express Screen, and will apply this Child "
                 "Support to the Maintenance calculation. Under this default, the assumption is that Child Support "
                 "will be determined before any maintenance recommendation. If the practice is to re-apply any "
                 "Current Maintenance to the Child Support calculation, then you probably do not want to use this "
                 "setting."),
             0, QString());
  SetCSFirst();
  // SettingPutsMaintFirst compares against this exact text; spelled otherwise, the choice would
  // come back as maintenance first.
  SaveSetting(kWaApp, kPrefs, QStringLiteral("MaintMode"), QStringLiteral("CSFirst"));
  C("CurrentMaintTransfer").SetText(QString());
}

void Form1::ApplyMaintToCS_Click() {
  const int v = C("ApplyMaintToCS").Value();
  // A value other than 0 or 1 leaves the flag as it was.
  if (v == 1) ApplyMaintToCSFlag = 1;
  else if (v == 0) ApplyMaintToCSFlag = 0;
}

// Shows a note and nothing more: no flag or control is changed here, and the answer is ignored.
void Form1::OptionTaxedToPayee_Click() {
  ShowMsgBox(QStringLiteral(
                 "NOTE: For separation agreements executed after December 31, 2018, alimony/maintenance payments are "
                 "not tax deductible for the payer and thus are not taxable income for the payee. Select this option "
                 "only if you want an alimony recommendation under prior tax law or want to modify an existing order "
                 "where alimony was taxable to the payee and an income deduction to the payer."),
             0, QStringLiteral("Entry Information"));
}

// ---------------------------------------------------------------------------
// Preferences, printer, help

void Form1::FedPovGuide_Click() { PromptSelfSupportReserve(*this, "FedPovGuide"); }

void Form1::ChangePreparer_Click() { OpenPreparerDialog(); }

void Form1::DefaultFolder_Click() {
  // Read again before the chooser opens, so DataFolder then holds the stored location, whatever it
  // held earlier in the session.
  DataFolder = GetSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"));
  ChooseDefaultDataFolder(this);
}

void Form1::Color_Click() {
  Form20& f = Forms::Get<Form20>();
  // Scaled before it is shown, so the window does not change size in front of the user.
  ScaleForm(f);
  f.Show(true);
}

void Form1::Scaling_Click() {
  FormScaling& f = Forms::Get<FormScaling>();
  ScaleForm(f);
  f.Show(true);
}

void Form1::PrinterSetup_Click() { ChoosePrinterSetup(this); }

void Form1::InteractiveHelp_Click() { OpenHelpFile(QStringLiteral("PaxwoldWaHelp.chm")); }


// ---------------------------------------------------------------------------
// Quitting

void Form1::Quit_Click() { ConfirmAndQuit(); }

void Form1::Form_Unload(int& cancel) {
  cancel = 1;  // the home screen stays loaded until the program ends
  // The unload has already been refused above, so this return also leaves the window loaded. With
  // Quitting at 1 the quit routine is not started a second time; otherwise closing the window
  // takes the same path as the Quit command.
  if (Quitting == 1) return;
  ConfirmAndQuit();
}
