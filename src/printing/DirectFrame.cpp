#include "printing/DirectFrame.h"

#include <QDate>
#include <QLocale>
#include <cmath>

#include "case/Form1.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "printing/DirectPrinter.h"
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

QString ShortDateToday() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

void PrintPreparerHeader(double titleSize, double lineSize) {
  DirectPrinter& p = SysPrinter();
  p.FontSize = titleSize;
  const QString name = Forms::Get<Form1>().C(QStringLiteral("ClaimantName")).Text();
  if (name != QLatin1String(" ") && !name.isEmpty()) {
    p.CurrentX = DirectLeftEdge;
    p.Print(QStringLiteral("Case Name:  "), false);
    // A long case name steps down to 8 points, then is cut with an
    // ellipsis, before the frame's right edge; the next line keeps its place.
    const double next = p.CurrentY + p.TextHeight(QStringLiteral("N"));
    const double room = DirectRightEdge - p.CurrentX;
    QString shown = name;
    while (p.TextWidth(shown) > room && p.FontSize - 0.25 >= 8) p.FontSize -= 0.25;
    if (p.TextWidth(shown) > room) {
      const QString mark(QChar(0x2026));
      while (!shown.isEmpty() && p.TextWidth(shown + mark) > room) shown.chop(1);
      shown = shown.trimmed() + mark;
    }
    p.Print(shown);
    p.CurrentY = next;
    p.FontSize = titleSize;
  }
  const QString preparer = GetSetting(kWaApp, kPrefs, QStringLiteral("PreparerName"));
  const QString office = GetSetting(kWaApp, kPrefs, QStringLiteral("PreparerOffice"));
  const QString nameCheck = GetSetting(kWaApp, kPrefs, QStringLiteral("NameCheck"));
  const QString officeCheck = GetSetting(kWaApp, kPrefs, QStringLiteral("OfficeCheck"));
  const QString dateCheck = GetSetting(kWaApp, kPrefs, QStringLiteral("DateCheck"));
  p.FontSize = lineSize;
  if (nameCheck != QLatin1String("No")) {
    p.CurrentX = DirectLeftEdge;
    p.Print(QStringLiteral("    Prepared By:  "), false);
    p.Print(preparer);
  }
  if (officeCheck != QLatin1String("No")) {
    p.CurrentX = DirectLeftEdge;
    p.Print(QStringLiteral("    Office:  "), false);
    p.Print(office);
  }
  if (dateCheck != QLatin1String("No")) {
    p.CurrentX = DirectLeftEdge;
    p.Print(QStringLiteral("    Date:  "), false);
    p.Print(ShortDateToday());
  }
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
