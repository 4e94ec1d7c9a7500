#include "printing/DirectFrame.h"

#include <QLocale>
#include <cmath>

#include "case/Form1.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "printing/DirectPrinter.h"
#include "printing/Fitting.h"
#include "shell/SettingNames.h"

double DirectTopY = 15;
double DirectLeftEdge = 15;
double DirectRightEdge = 191;
double DirectLabelX = 17;
double DirectCol1X = 147;
double DirectCol2X = 170;
double DirectMidColX = 157;
double DirectBodyTopY = 40;
double DirectQualityFactor = 1;
double DirectLineHeight = 0;

void ResetPrinterFont() {
  DirectPrinter& p = SysPrinter();
  p.FontStrikethru = false;
  p.FontItalic = false;
  p.FontUnderline = false;
  p.FontBold = false;
  p.FontTransparent = true;
  p.DrawStyle = 0;
  p.Orientation = 1;
}

namespace {
void setPositions() {
  DirectTopY = 15;
  DirectLeftEdge = 15;
  DirectRightEdge = DirectLeftEdge + 176;
  DirectLabelX = DirectLeftEdge + 2;
  DirectCol1X = 147;
  DirectCol2X = 170;
  DirectMidColX = 157;
  DirectBodyTopY = 40;
}

void setBodyFontAndWidth() {
  DirectPrinter& p = SysPrinter();
  p.FontName = QStringLiteral("Tahoma");
  p.FontSize = 8;
  // Halves to the even number, as the classic whole-number conversion does.
  p.DrawWidth = std::max(3, static_cast<int>(std::nearbyint(5 * DirectQualityFactor)));
  DirectLineHeight = p.TextHeight(QStringLiteral("N"));
}
}  // namespace

void SetUpDirectFrame() {
  DirectPrinter& p = SysPrinter();
  p.Orientation = 1;
  p.ScaleMode = 6;
  DirectQualityFactor = p.PrintQuality / 300.0;
  if (DirectQualityFactor < 0.6) DirectQualityFactor = 0.6;
  setBodyFontAndWidth();
  setPositions();
}

void RestoreDirectBodyFont() {
  setBodyFontAndWidth();
  setPositions();
}

QString ShortDateToday() { return QLocale::system().toString(ClockToday(), QLocale::ShortFormat); }

namespace {
CanvasFont printerFont(const DirectPrinter& p) {
  CanvasFont f;
  f.name = p.FontName;
  f.size = p.FontSize;
  f.bold = p.FontBold;
  f.italic = p.FontItalic;
  f.underline = p.FontUnderline;
  return f;
}

// One header line in the font in force: the label, then the value fitted
// before the frame's right edge by the fitting rule of printed text. A value
// too wide steps down on the label's base line and, still too wide at the
// smallest size, continues on further lines under its start; nothing is cut.
// Ends the line below the value's last line.
void headerLine(const QString& label, const QString& value) {
  DirectPrinter& p = SysPrinter();
  p.CurrentX = DirectLeftEdge;
  p.Print(label, false);
  const double top = p.CurrentY;
  const double x = p.CurrentX;
  const double size = p.FontSize;
  const CanvasFont own = printerFont(p);
  const double room = (DirectRightEdge - x) * print::kTwipsPerMm;
  const print::TextFit fit = print::FitText(own, value, room);
  CanvasFont small = own;
  small.size = fit.size;
  const QStringList lines = fit.whole ? QStringList{value} : print::BreakIntoLines(small, value, room);
  const double smallLine = print::LineHeightTwips(small) / print::kTwipsPerMm;
  p.FontSize = fit.size;
  p.CurrentY = top + (print::AscentTwips(own) - print::AscentTwips(small)) / print::kTwipsPerMm;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) p.CurrentY += smallLine;
    p.CurrentX = x;
    p.Print(lines[i], false);
  }
  p.FontSize = size;
  p.CurrentX = 0;
  p.CurrentY = top + print::LineHeightTwips(own) / print::kTwipsPerMm + static_cast<double>(lines.size() - 1) * smallLine;
}
}  // namespace

void PrintPreparerHeader(double titleSize, double lineSize) {
  DirectPrinter& p = SysPrinter();
  p.FontSize = titleSize;
  const QString name = Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text();
  if (name != QLatin1String(" ") && !name.isEmpty()) headerLine(QStringLiteral("Case Name:  "), name);
  const QString preparer = GetSetting(kWaApp, kPrefs, QStringLiteral("PreparerName"));
  const QString office = GetSetting(kWaApp, kPrefs, QStringLiteral("PreparerOffice"));
  const QString nameCheck = GetSetting(kWaApp, kPrefs, QStringLiteral("NameCheck"));
  const QString officeCheck = GetSetting(kWaApp, kPrefs, QStringLiteral("OfficeCheck"));
  const QString dateCheck = GetSetting(kWaApp, kPrefs, QStringLiteral("DateCheck"));
  p.FontSize = lineSize;
  if (nameCheck != QLatin1String("No")) headerLine(QStringLiteral("    Prepared By:  "), preparer);
  if (officeCheck != QLatin1String("No")) headerLine(QStringLiteral("    Office:  "), office);
  if (dateCheck != QLatin1String("No")) headerLine(QStringLiteral("    Date:  "), ShortDateToday());
}

bool ChooseDirectPrinter(QWidget* owner) {
  PrinterDialogOptions o;
  o.allowSelection = false;
  o.fromPage = o.toPage = o.minPage = o.maxPage = 1;
  const auto choice = ShowPrinterDialog(owner, o);
  if (!choice) return false;
  // The printer or the file chosen here, never the file of an earlier print.
  FollowPrinterChoice(*choice);
  return true;
}

// A job starts on a clean printer: whatever an earlier failure left is dropped.
DirectPrintJob::DirectPrintJob() { SysPrinter().KillDoc(); }

DirectPrintJob::~DirectPrintJob() {
  if (!ended_) SysPrinter().KillDoc();
}

bool DirectPrintJob::End() {
  ended_ = true;
  return SysPrinter().EndDoc();
}
