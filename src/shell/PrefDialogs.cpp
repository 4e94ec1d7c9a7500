#include "shell/PrefDialogs.h"

#include <QWidget>

#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/SettingNames.h"

namespace {


constexpr OleColor kRed = 0x0000FF;
constexpr OleColor kBlue = 0xFF0000;
constexpr OleColor kWhite = 0xFFFFFF;

const CtlSpec kNameOfficeDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 53, .top = 68, .width = 9015, .height = 3465},
    {.kind = CtlKind::Label, .name = "Label4", .container = "Frame1", .left = 600, .top = 315, .width = 8235,
     .height = 360, .caption = "This Name And Office Will Be Saved As The Program Default Until Changed",
     .bold = true, .foreColor = kRed},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame1", .left = 150, .top = 855, .width = 2865,
     .height = 360, .caption = "Name of Preparer"},
    {.kind = CtlKind::TextBox, .name = "PreparerName", .container = "Frame1", .left = 1770, .top = 780,
     .width = 7125, .height = 360, .backColor = kWhite},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame1", .left = 120, .top = 1545, .width = 2175,
     .height = 360, .caption = "Office of Preparer"},
    {.kind = CtlKind::TextBox, .name = "PreparerOffice", .container = "Frame1", .left = 1770, .top = 1470,
     .width = 7125, .height = 360, .backColor = kWhite},
    {.kind = CtlKind::Frame, .name = "Frame2", .container = "Frame1", .left = 1920, .top = 1935, .width = 5145,
     .height = 1395},
    {.kind = CtlKind::Check, .name = "PrintNameCheck", .container = "Frame2", .left = 510, .top = 165,
     .width = 4485, .height = 360, .caption = "Show This Name On Printed  Reports", .value = 1},
    {.kind = CtlKind::Check, .name = "PrintOfficeCheck", .container = "Frame2", .left = 510, .top = 525,
     .width = 4515, .height = 360, .caption = "Show This Office Name On Printed Reports", .value = 1},
    {.kind = CtlKind::Check, .name = "PrintDateCheck", .container = "Frame2", .left = 510, .top = 870,
     .width = 4485, .height = 360, .caption = "Show Date On Printed Reports", .value = 1},
};

const CtlSpec kScalingDesign[] = {
    {.kind = CtlKind::Frame, .name = "Scaling", .left = 90, .top = 60, .width = 4965, .height = 1185,
     .caption = "Scaling Adjustment", .bold = true, .foreColor = kBlue},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Scaling", .left = 120, .top = 270, .width = 4095,
     .height = 795,
     .caption = "To change the scaling factor, enter a decimal value between .5 and 1.  An entry of 1 results in no "
                "scaling. An entry of .5 will reduce the area of your monitor used by 50%."},
    {.kind = CtlKind::TextBox, .name = "Adjustment", .container = "Scaling", .left = 4380, .top = 300, .width = 435,
     .height = 375, .caption = "1"},
    {.kind = CtlKind::Frame, .name = "Scaling2", .left = 120, .top = 1320, .width = 4965, .height = 915},
    {.kind = CtlKind::Button, .name = "ApplyScaling", .container = "Scaling2", .left = 90, .top = 210,
     .width = 2745, .height = 585, .caption = "Apply Scaling at Next Start-up of This Program", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "ReSetScaling", .container = "Scaling2", .left = 3120, .top = 210,
     .width = 1575, .height = 585, .caption = " Reset Scaling to Default", .tag = "1000"},
    {.kind = CtlKind::TextBox, .name = "Scale", .left = 120, .top = 2280, .width = 4965, .height = 1485,
     .caption = "This tool is primarily provided for those running the program on wide-screen high-resolution "
                "monitors where you want the program to use less monitor real estate. With this tool, you can "
                "scale down the height and width of the program display. Scaling will not occur on all program "
                "forms until you exit and restart the program. Scaling will be saved and remain in place until "
                "changed.\n",
     .multiLine = true},
};

QString yesNo(const Control& check) { return check.Value() == 0 ? QStringLiteral("No") : QStringLiteral("Yes"); }

}  // namespace

FormNameOffice::FormNameOffice()
    : Form(QStringLiteral("FormNameOffice"), QStringLiteral("Preparer's Name and Office"), 9135, 3645,
           kNameOfficeDesign) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  KeyPreview = true;
  // The name is the first box to take the focus, then the office, then the
  // check boxes. (Opening in the office box sent a Shift+Tab back to the last
  // check box, which a name typed with a space then cleared.)
  QWidget::setTabOrder(C("PreparerName").widget(), C("PreparerOffice").widget());
  QWidget::setTabOrder(C("PreparerOffice").widget(), C("PrintNameCheck").widget());
  QWidget::setTabOrder(C("PrintNameCheck").widget(), C("PrintOfficeCheck").widget());
  QWidget::setTabOrder(C("PrintOfficeCheck").widget(), C("PrintDateCheck").widget());
}

void FormNameOffice::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 34) keyAscii = 39;
}

void FormNameOffice::Form_Unload(int& /*cancel*/) {
  const QString name = C("PreparerName").Text();
  const QString office = C("PreparerOffice").Text();
  SaveSetting(kWaApp, kPrefs, QStringLiteral("PreparerName"), name);
  SaveSetting(kWaApp, kPrefs, QStringLiteral("PreparerOffice"), office);
  SaveSetting(kWaApp, kPrefs, QStringLiteral("NameCheck"), yesNo(C("PrintNameCheck")));
  SaveSetting(kWaApp, kPrefs, QStringLiteral("OfficeCheck"), yesNo(C("PrintOfficeCheck")));
  SaveSetting(kWaApp, kPrefs, QStringLiteral("DateCheck"), yesNo(C("PrintDateCheck")));
}

void FormNameOffice::FillFromSettings() {
  auto get = [](const char* key) { return GetSetting(kWaApp, kPrefs, QString::fromLatin1(key)); };
  C("PreparerName").SetText(get("PreparerName"));
  C("PreparerOffice").SetText(get("PreparerOffice"));
  C("PrintNameCheck").SetValue(get("NameCheck") == QLatin1String("No") ? 0 : 1);
  C("PrintOfficeCheck").SetValue(get("OfficeCheck") == QLatin1String("No") ? 0 : 1);
  C("PrintDateCheck").SetValue(get("DateCheck") == QLatin1String("No") ? 0 : 1);
}

void OpenPreparerDialog() {
  // Fitting scales the window's current geometry, so a dialog that is still
  // open from an earlier opening is not fitted again.
  const bool wasLoaded = Forms::Loaded<FormNameOffice>();
  FormNameOffice& f = Forms::Get<FormNameOffice>();
  if (!wasLoaded) ScaleForm(f);
  f.Show();
  f.FillFromSettings();
  f.C("PreparerName").SetFocus();
}

QString ChooseDefaultDataFolder(QWidget* owner) {
  const QString chosen =
      BrowseForFolder(owner, QStringLiteral("Click On The Folder To Set As Default For Your Data Saves"));
  if (chosen.isEmpty()) return chosen;
  SaveSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"), chosen);
  ShowStandardMessage(owner, chosen, QStringLiteral("This Folder Is Now Your Default Location For Data Saves"), 64);
  return chosen;
}

void ChoosePrinterSetup(QWidget* owner) {
  PrinterDialogOptions o;
  o.setupOnly = true;
  if (const auto choice = ShowPrinterDialog(owner, o)) FollowPrinterChoice(*choice);
}

FormScaling::FormScaling()
    : Form(QStringLiteral("FormScaling"), QStringLiteral("Program Display Scaling"), 5160, 3855, kScalingDesign) {
  C("ApplyScaling").Click = [this] { ApplyScaling_Click(); };
  C("ReSetScaling").Click = [this] { ReSetScaling_Click(); };
}

void FormScaling::ApplyScaling_Click() {
  Control& adj = C("Adjustment");
  // The leading number of the entry, read with a period as the decimal separator.
  adj.SetText(CStr(Val(adj.Text())));
  if (Val(adj.Text()) < 0.5) adj.SetText(QStringLiteral("1"));
  if (Val(adj.Text()) > 1) adj.SetText(QStringLiteral("1"));
  SaveSetting(kWaApp, kPrefs, QStringLiteral("MonAdj"), adj.Text());
}

void FormScaling::ReSetScaling_Click() {
  SaveSetting(kWaApp, kPrefs, QStringLiteral("MonAdj"), QStringLiteral("1"));
  C("Adjustment").SetText(QStringLiteral("1"));
}
