#include "shell/Helpers.h"

#include <QFont>
#include <QFontInfo>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

#include "platform/CommandApplication.h"
#include "platform/Controls.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Settings.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/SettingNames.h"
#include "shell/UnsavedDocuments.h"

bool IsFormLoaded(const QString& formName) { return Forms::ByName(formName) != nullptr; }

bool IsFontInstalled(const QString& fontName) {
  QFont f(fontName);
  f.setStyleStrategy(QFont::NoFontMerging);
  const QFontInfo info(f);
  return info.family().compare(fontName, Qt::CaseInsensitive) == 0 && !info.bold();
}

QString GetSpecialFolder(int folderId) {
  const QString path = folderId == 0 ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                                     : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  return path.isEmpty() ? QString() : path + QLatin1Char('/');
}

QString BrowseForFolder(QWidget* owner, const QString& title) {
  const auto chosen = ShowFolderDialog(owner, title);
  if (!chosen) return QString();
  QString p = *chosen;
  while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
  return p;
}

QString VersionCheckAddress() { return QStringLiteral("https://www.quorvantel.com/ChkVerWa.htm?Ver=9.01"); }

void OpenWebPage(const QString& address) {
  // The desktop opens addresses through its URL handler; without one there is
  // no browser to find. Nothing is written to disk to find it.
  if (!BrowserAvailable()) {
    ShowMsgBox(QStringLiteral("Could not find your Browser"), 48, QStringLiteral("Browser Not Found"));
    return;
  }
  if (!OpenInBrowser(address))
    ShowMsgBox(QStringLiteral("Web Page Not Opened"), 48, QStringLiteral("URL Failed"));
}

void ConfirmAndQuit() {
  if (!DocumentsMayGo(Leaving::Quit)) return;
  QuitProgram();
}

void QuitProgram() {
  Quitting = 1;
  // Unloading may show messages (the income windows' checks), whose loops may
  // delete windows unloaded earlier; guard every pointer.
  std::vector<QPointer<Form>> windows;
  for (Form* f : Forms::All()) windows.emplace_back(f);
  for (const QPointer<Form>& f : windows) {
    if (!f || !f->IsLoaded()) continue;
    try {
      Forms::UnloadForm(f.data());
    } catch (...) {
      // A failing close handler must not keep the program running.
    }
  }
  for (Form* f : Forms::All()) f->hide();
  ExitProgram(0);
}

namespace {

struct NumberSettingRange {
  const QString& app;
  const char* key;
  double least, most;
  const char* fallback;
  const char* what;  // the setting as the user knows it
};

// The reserve is dollars a month, an amount like any other; the monitor
// adjustment shrinks windows to no less than half their size; the button
// border style is one of the button picker's styles, 3 (solid) to 5 (themed).
const NumberSettingRange kNumberSettings[] = {
    {kDataApp, "SelfSupport", 0, kLargestAmount, "1329", "Self-Support Reserve"},
    {kWaApp, "MonAdj", 0.5, 1, "1", "Monitor Adjustment (Program Display Scaling)"},
    {kDisplayApp, "BorderStyle", 3, 5, "5", "Button Border Style"},
};

}  // namespace

void InstallSettingsProblemNotice() {
  SetSettingsSaveProblemHook([told = false](const QString& file) mutable {
    if (told) return;
    told = true;
    ShowMsgBox(QStringLiteral("Your Settings Could Not Be Saved In ") + QDir::toNativeSeparators(file) +
                   QStringLiteral(": The Disk May Be Full Or Read-Only. The Settings You Change Now Hold Only Until "
                                  "The Program Ends."),
               0, QStringLiteral("Warning"));
  });
}

void InstallOutOfMemoryNotice() {
  SetOutOfMemoryNotice(
      [](const char* words) {
        // The message box shows one message at a time: a message on the
        // screen, whose own loop ran out of memory, keeps it.
        if (Forms::Loaded<Box>()) return false;
        ShowMsgBox(QString::fromLatin1(words), 0, QStringLiteral("Warning"));
        return true;
      },
      "There Was Not Enough Memory To Finish What You Asked, So It Was Stopped. Every Window And Its Work Is Still "
      "Open: Save Your Work, Close Other Programs And Try Again.");
}

QString NumberSetting(const QString& appName, const QString& key) {
  const QString stored = GetSetting(appName, kPrefs, key);
  for (const NumberSettingRange& r : kNumberSettings) {
    if (r.app != appName || key != QLatin1String(r.key)) continue;
    QString cleaned = stored;
    RemoveCurrencyChars(cleaned);
    if (!IsNumeric(cleaned) || AmountOutOfRange(stored)) return QString::fromLatin1(r.fallback);
    const double v = Val(cleaned);
    return v >= r.least && v <= r.most ? stored : QString::fromLatin1(r.fallback);
  }
  return stored;
}

QStringList DamagedNumberSettings() {
  QStringList damaged;
  for (const NumberSettingRange& r : kNumberSettings) {
    const QString key = QString::fromLatin1(r.key);
    const QString stored = GetSetting(r.app, kPrefs, key);
    // An empty value was never set: its default is written at start-up.
    if (stored.isEmpty() || NumberSetting(r.app, key) == stored) continue;
    damaged << QStringLiteral("%1: \"%2\", replaced by %3")
                   .arg(QLatin1String(r.what), stored, QLatin1String(r.fallback));
  }
  return damaged;
}
