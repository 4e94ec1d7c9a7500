#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QStyle>
#include <QPainter>
#include <QPixmap>

#include "case/CaseState.h"
#include "case/Form1.h"
#include "courtforms/FinDecForm.h"
#include "calculators/Form16.h"
#include "findec/FinDecGlobals.h"
#include "findec/Form12.h"
#include "income/IncomeGlobals.h"
#include "income/PartyIncomeBlock.h"
#include "income/IncomeWindows.h"
#include "income/BusinessWindows.h"
#include "case/SwitchGlobals.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/SafeFile.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "reports/Form15.h"
#include "reports/ReportGlobals.h"
#include "shell/DataFolder.h"
#include "shell/Display.h"
#include "shell/Helpers.h"
#include "shell/MsgBox.h"
#include "shell/SettingNames.h"
#include "worksheet/Form9.h"
#include "worksheet/SelfSupportPrompt.h"
#include "worksheet/WorksheetGlobals.h"

int StartupPaintPauseMs = 500;

namespace {


void ensureSetting(const QString& app, const char* key, const QString& value) {
  const QString k = QString::fromLatin1(key);
  if (GetSetting(app, kPrefs, k).isEmpty()) SaveSetting(app, kPrefs, k, value);
}

const CtlSpec kSplashDesign[] = {
    {.kind = CtlKind::Image, .name = "imgLogo", .left = 240, .top = 240, .width = 1455, .height = 1455},
    {.kind = CtlKind::Label, .name = "lblCompanyProduct", .left = 1920, .top = 240, .width = 7500, .height = 480,
     .caption = "Quorvantel", .fontSize = 18, .bold = true, .foreColor = SysColor::ActiveTitleBar,
     .transparent = true},
    {.kind = CtlKind::Label, .name = "lblVersion", .left = 1920, .top = 780, .width = 7500, .height = 420,
     .caption = "Paxwold 2020 (Washington)", .fontSize = 14, .bold = true, .transparent = true},
    {.kind = CtlKind::Label, .name = "Label1", .left = 1920, .top = 1260, .width = 3000, .height = 300,
     .caption = "Version 9.01", .fontSize = 9.75f, .transparent = true},
    {.kind = CtlKind::Label, .name = "Label4", .left = 1920, .top = 1740, .width = 1800, .height = 360,
     .caption = "Child Support ", .fontSize = 12, .bold = true, .transparent = true},
    {.kind = CtlKind::Label, .name = "Label5", .left = 3600, .top = 1740, .width = 5820, .height = 360,
     .caption = " and Maintenance Calculations", .fontSize = 12, .bold = true, .transparent = true},
    {.kind = CtlKind::Label, .name = "Label3", .left = 1920, .top = 2340, .width = 7500, .height = 300,
     .caption = "www.quorvantel.com", .fontSize = 9.75f, .transparent = true},
    {.kind = CtlKind::Label, .name = "Label2", .left = 1920, .top = 3120, .width = 7500, .height = 480,
     .caption = "LOADING..........", .fontSize = 14, .bold = true, .foreColor = SysColor::ActiveTitleBar,
     .transparent = true},
    {.kind = CtlKind::Button, .name = "ChkVer", .left = 210, .top = 4020, .width = 2115, .height = 720,
     .caption = "Check For Update", .bold = true, .tag = "1000", .visible = false},
    {.kind = CtlKind::Button, .name = "Command1", .left = 2640, .top = 4020, .width = 3015, .height = 720,
     .caption = "Exit Without Loading Program", .bold = true, .tag = "1000", .visible = false},
    {.kind = CtlKind::Button, .name = "Command3", .left = 5985, .top = 4020, .width = 3585, .height = 735,
     .caption = "Enter Case Data", .bold = true, .tag = "1000", .visible = false},
};

// The logo: the maker's initials in white on the program's title blue.
QPixmap splashLogo() {
  QPixmap pm(200, 200);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(0xC00001));
  p.drawRoundedRect(QRectF(4, 4, 192, 192), 28, 28);
  QFont f(QStringLiteral("Tahoma"));
  f.setBold(true);
  f.setPixelSize(96);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 200, 200), Qt::AlignCenter, QStringLiteral("QV"));
  return pm;
}

// Lets the splash window paint: a wait that keeps processing window events.
void paintPause() { WaitProcessingEvents(StartupPaintPauseMs); }

}  // namespace

frmSplash::frmSplash() : Form(QStringLiteral("frmSplash"), QStringLiteral("Paxwold 2020"), 9900, 5220, kSplashDesign) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  if (auto* logo = qobject_cast<QLabel*>(C("imgLogo").widget())) {
    logo->setScaledContents(true);
    logo->setPixmap(splashLogo());
  }
  C("Command3").Click = [this] { Command3_Click(); };
  C("Command1").Click = [this] { Command1_Click(); };
  C("ChkVer").Click = [this] { ChkVer_Click(); };
}

void frmSplash::Command3_Click() {
  Form1& f1 = Forms::Get<Form1>();
  f1.Show();
  Forms::UnloadForm(this);
  if (GetSetting(kWaApp, kPrefs, QStringLiteral("MaintMode")) == QLatin1String("MaintFirst")) f1.SetMaintFirst();
  if (GetSetting(kWaApp, kPrefs, QStringLiteral("MaintMode")) == QLatin1String("CSFirst")) f1.SetCSFirst();
  // Ready for a first case: what every later case starts from.
  CaseState::RecordFreshStart();
}

void frmSplash::Command1_Click() {
  Forms::UnloadForm(this);
  EndProgram();
}

void frmSplash::ChkVer_Click() {
  OpenWebPage(VersionCheckAddress());
  EndProgram();
}

void EndProgram() {
  for (Form* f : Forms::All()) f->hide();
  ExitProgram(0);
}

bool IsLargeFont640Screen() {
  // The unadjusted width factor: the screen itself, whatever the user's monitor adjustment.
  const ScreenMetrics m = CurrentScreen();
  return static_cast<double>(m.widthTwips) / 12000.0 == 0.64;
}


void InstallPrintFileProposal() {
  SetPrintFileProposal([](const QString& document) {
    QString folder = GetSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"));
    if (folder.isEmpty()) folder = DefaultDataFolder();
    // Made when first needed, as for a case: the dialog refuses a file in a
    // folder that is not there.
    PrepareDataFolder(folder);
    const QString name =
        Forms::Loaded<Form1>() ? Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text() : QString();
    return QDir(folder).filePath(ProposedFileName(name, document, QStringLiteral(".pdf")));
  });
}

bool Main() {
  InstallAmountEntryRule();
  InstallSettingsProblemNotice();
  InstallOutOfMemoryNotice();
  courtforms::InstallFinDecForm();
  InstallPrintFileProposal();
  ensureSetting(kDisplayApp, "ThemeColor", QStringLiteral("8421504"));
  ensureSetting(kDisplayApp, "BackColor", QStringLiteral("12632319"));
  ensureSetting(kDisplayApp, "ForeColor", QStringLiteral("0"));
  ensureSetting(kDisplayApp, "VisualStyle", QStringLiteral("False"));
  ensureSetting(kDisplayApp, "BorderStyle", QStringLiteral("5"));
  ensureSetting(kDisplayApp, "ScreenDefault", QStringLiteral("QV"));
  ensureSetting(kWaApp, "MonAdj", QStringLiteral("1"));

  frmSplash& splash = Forms::Get<frmSplash>();
  ScaleForm(splash);
  {
    // The splash window stands in the middle of the screen.
    const ScreenMetrics m = CurrentScreen();
    splash.SetLeft((m.widthTwips - splash.Width()) / 2);
    splash.SetTop((m.heightTwips - splash.Height()) / 2);
  }
  splash.Show();
  paintPause();

  LayoutStartupForms();
  PartyIncome.IncomeTimeFactor = 1.0f;

  if (IsLargeFont640Screen()) {
    ShowMsgBox(QStringLiteral("This Program Will Not Run At 640 X 480 Resolution Using Large Fonts. Please Reset "
                              "Your Monitor Resolution To Small Fonts Or Use A Higher Resolution Than 640 X 480"),
               0, QStringLiteral("Please Note That....."));
    EndProgram();
    return false;
  }

  PartyIncome.ClaimImputed = "Not Imputed";
  PartyIncome.OtherImputed = "Not Imputed";
  ComputeCSFlag = 1;
  ApplyMaintToCSFlag = 1;

  ensureSetting(kDataApp, "DataLoc", DefaultDataFolder());
  ensureSetting(kWaApp, "MaintMode", QStringLiteral("MaintFirst"));

  ClaimIncomeShifted = 0;
  OtherIncomeShifted = 0;

  if (!IsFontInstalled(QStringLiteral("Tahoma"))) {
    ShowStandardMessageWithHelp(
        QStringLiteral("The Tahoma font is not installed on this computer. Without this font, this program may not "
                       "display correctly. The Tahoma font is licensed by Microsoft and should have been included "
                       "with your installation of Windows 98/2000/XP and with many other Microsoft applications. "
                       "Please click Help for information on on how to obtain or re-install this font on your "
                       "computer."),
        QStringLiteral("Your Tahoma Font Is Missing"), QStringLiteral("PAXWOLDWAHELP.HLP"), 99);
  }

  // A setting the program cannot use (edited by hand, or damaged) is
  // replaced by its default wherever it is read: the user who set it is told
  // once, here, which ones, rather than finding figures worked out with
  // another reserve.
  if (const QStringList damaged = DamagedNumberSettings(); !damaged.isEmpty()) {
    ShowMsgBox(QStringLiteral("These Settings Were Damaged And Have Been Replaced By Their Defaults:\n\n") +
                   damaged.join(QLatin1Char('\n')) +
                   QStringLiteral("\n\nPlease Set Them Again If You Need Other Values."),
               0, QStringLiteral("Settings Replaced By Their Defaults"));
  }

  splash.C("Command1").SetVisible(true);
  splash.C("Command3").SetVisible(true);
  splash.C("ChkVer").SetVisible(true);
  splash.C("Label2").SetVisible(false);
  return true;
}

void LayoutStartupForms() {
  ScreenBackColor = GetSetting(kDisplayApp, kPrefs, QStringLiteral("ScreenDefault")) == QLatin1String("QV")
                        ? QvBackColor
                        : SysColor::ButtonFace;
  ScaleForm(Forms::Get<Form1>());
  ScaleForm(Forms::Get<Form16>());
  ScaleTabbedForm(Forms::Get<Form13>());
  ScaleTabbedForm(Forms::Get<Form14>());
  ScaleTabbedForm(Forms::Get<Form26>());
  ScaleTabbedForm(Forms::Get<Form27>());
  LayoutFinDecForm();
  LayoutWorksheetForm();

  const QString ss = GetSetting(kDataApp, kPrefs, QStringLiteral("SelfSupport"));
  if (ss.isEmpty() || ss == QLatin1String("1301"))
    SaveSetting(kDataApp, kPrefs, QStringLiteral("SelfSupport"), QStringLiteral("1329"));
  TakeSettingsReserve();

  ScaleForm(Forms::Get<Form15>());

  CanvasFont& pf = Printer().Font;
  pf.size = 10;
  pf.name = QStringLiteral("Tahoma");
  pf.italic = false;
  pf.bold = false;

  WorksheetSheetSize = FDSheetSize = SummarySheetSize = QStringLiteral("Large");
  WorksheetZoom = FDZoom = SummaryZoom = 1;

  Form1& f1 = Forms::Get<Form1>();
  f1.C(QStringLiteral("ClaimStateTaxCombo")).SetSelStart(0);
  f1.C(QStringLiteral("PayerStateTaxCombo")).SetSelStart(0);
}

void LayoutFinDecForm() {
  Form12& f = Forms::Get<Form12>();
  FDPrintFont.name = QStringLiteral("Tahoma");
  FDPrintFont.size = f.C(QStringLiteral("FDRespond")).Font().size;
  FDBaseFontSize = FDPrintFont.size;
  FDPrintFontSize = 10;
  ScaleForm(f);
  f.RecordFitting(ScaleX, ScaleMin, ScreenWidthPx);
  f.SetLeft(0);
  f.SetTop(0);
  f.SetFontName(FDPrintFont.name);
  f.SetFontSize(f.Font().size * ScaleMin);
  for (const char* n : {"Line2", "Line3"}) {
    if (Control* l = f.Find(QString::fromLatin1(n)))
      l->SetLine(float(l->X1() * ScaleX), float(l->Y1() * ScaleY), float(l->X2() * ScaleX), float(l->Y2() * ScaleY));
  }
}

namespace {

// The windows shown in the main window's frame scroll down inside it, never
// sideways: a child whose frame, beside the frame's vertical scroll bar, is
// wider than the main window narrows to it. The sheets leave room on their
// right beyond their rules, so nothing of them is lost.
void KeepChildrenAcrossMainWindow(MDIForm1& m) {
  QMdiArea* area = m.ClientArea();
  if (!area) return;
  const double twipsPerPixel = 1440.0 / TwipsToPixelsX(1440.0);
  const int across = int(TwipsToPixelsX(m.Width())) - 2 * area->frameWidth() -
                     area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  for (Form* child : {static_cast<Form*>(&Forms::Get<Form9>()), static_cast<Form*>(&Forms::Get<Form12>()),
                      static_cast<Form*>(&Forms::Get<Form15>())}) {
    const QWidget* frame = child->Host();
    if (!frame) continue;
    const int margins = frame->width() - child->width();
    if (frame->width() > across && across - margins > 0)
      child->SetWidth(static_cast<float>((across - margins) * twipsPerPixel));
  }
}

}  // namespace

void LayoutWorksheetForm() {
  Form9& f = Forms::Get<Form9>();
  WSPrintFont.name = QStringLiteral("Tahoma");
  WSPrintFont.size = f.C(QStringLiteral("t"), 1).Font().size;
  WSBaseFontSize = WSPrintFont.size;
  WSPrintFontSize = 10;
  ScaleForm(f);
  f.SetLeft(0);
  f.SetTop(0);
  f.SetFontName(WSPrintFont.name);
  f.SetFontSize(f.Font().size * ScaleMin);
  if (Control* t24 = f.Find(QStringLiteral("t"), 24)) t24->SetFontSize(14 * ScaleMin);
  if (Control* p1 = f.Find(QStringLiteral("Picture1"))) p1->SetFontSize(10);
  for (int i = 0; i <= 130; ++i) {
    if (Control* l = f.Find(QStringLiteral("L"), i))
      l->SetLine(float(l->X1() * ScaleX), float(l->Y1() * ScaleY), float(l->X2() * ScaleX), float(l->Y2() * ScaleY));
  }
  MDIForm1& m = Forms::Get<MDIForm1>();
  m.SetLeft(float(m.Left() * ScaleX));
  m.SetWidth(float(m.Width() * ScaleX));
  m.SetHeight(float(m.Height() * ScaleY));
  m.SetTop(float(m.Top() * ScaleY));
  const ButtonTheme theme = ButtonTheme::FromSettings();
  for (const auto& cp : m.Controls()) {
    Control& c = *cp;
    if (c.Has(Prop::Font)) {
      c.SetFontName(QStringLiteral("Tahoma"));
      c.SetFontSize(c.Font().size * ScaleMin);
    }
    if (c.Has(Prop::Position))
      c.Move(float(c.Left() * ScaleX), float(c.Top() * ScaleY), float(c.Width() * ScaleX), float(c.Height() * ScaleY));
    theme.ApplyTo(c);
  }
  Control* p1 = f.Find(QStringLiteral("Picture1"));
  Control* p2 = f.Find(QStringLiteral("Picture2"));
  Control* of = f.Find(QStringLiteral("OFText"));
  if (p1 && p2 && of) {
    p2->SetFontName(QStringLiteral("Tahoma"));
    p2->SetFontSize(p1->Font().size * ScaleMin);
    const double w = p2->canvas()->TextWidth(QStringLiteral(
        "The quick Red Fox jumped over the lazy Brown Dog. The quick Red Fox jumped over the lazy Dog"));
    of->SetWidth(float(w + 340));
  }
  KeepChildrenAcrossMainWindow(m);
}
