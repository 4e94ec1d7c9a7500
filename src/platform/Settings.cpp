#include "platform/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
std::function<void(const QString&)>& SaveProblemHook() {
  static std::function<void(const QString&)> hook;
  return hook;
}

QString fileFor(const QString& appName) {
  return SettingsFolder() + QLatin1Char('/') + appName + QStringLiteral(".ini");
}
}  // namespace

QString SettingsFolder() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/paxwold");
}

QString GetSetting(const QString& appName, const QString& section, const QString& key) {
  QSettings s(fileFor(appName), QSettings::IniFormat);
  return s.value(section + QLatin1Char('/') + key).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
  const bool folder = QDir().mkpath(SettingsFolder());
  QSettings s(fileFor(appName), QSettings::IniFormat);
  s.setValue(section + QLatin1Char('/') + key, value);
  s.sync();
  if ((!folder || s.status() != QSettings::NoError) && SaveProblemHook()) SaveProblemHook()(fileFor(appName));
}

void SetSettingsSaveProblemHook(std::function<void(const QString& file)> hook) { SaveProblemHook() = std::move(hook); }
