#pragma once
// User settings store.
//
// Values are addressed by application name, section and key, and every value
// is text. A key that does not exist reads as the empty text, so callers treat
// "missing" and "empty" alike. The store lives in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), one file per application name.
#include <QString>

#include <functional>

QString GetSetting(const QString& appName, const QString& section, const QString& key);
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// Called when SaveSetting could not put a value on the disk (a full or
// read-only disk, a folder that cannot be made), with the file it could not
// write; the value then holds nowhere. Unset: nothing is called.
void SetSettingsSaveProblemHook(std::function<void(const QString& file)> hook);

// Where the files of the store are kept (for tests and diagnostics).
QString SettingsFolder();
