#pragma once
// Small helpers shared by many windows.
#include <QString>
#include <QStringList>
#include <optional>
#include <functional>
#include <initializer_list>

#include "platform/Convert.h"
// The naming of boxes and the reading of number boxes have files of their
// own; included here for the windows that take them with the helpers.
#include "shell/BoxNames.h"
#include "shell/NumberBoxes.h"

// True while a window of that name is loaded (hidden or shown); the name is
// compared without regard to letter case.
bool IsFormLoaded(const QString& formName);
// True when the font service gives that face itself (not a substitute) and not bold.
bool IsFontInstalled(const QString& fontName);
// The path of a well-known folder followed by "/", or the empty text. Id 0 is
// the desktop; every other id gives the user's home folder.
QString GetSpecialFolder(int folderId);
// The folder chosen by the user, without a trailing separator, or the empty text.
QString BrowseForFolder(class QWidget* owner, const QString& title);
// Opens an address in the default browser; reports a missing browser or a
// failed start with the program's messages.
void OpenWebPage(const QString& address);

// The address of the version-check page of this edition.
QString VersionCheckAddress();

// The quit sequence of every Quit command and of the close of the windows that
// end the program: asks about every document the user can lose
// (DocumentsMayGo, shell/UnsavedDocuments.h: "Have You Saved Your Case
// Data? ...", then a declaration holding unsaved entries); when all may go
// runs QuitProgram. Any No changes nothing.
void ConfirmAndQuit();
// Sets Quitting, unloads every loaded window (their close handlers then ask
// nothing; a window that cancels, or fails in its handler, does not stop the
// end) and ends the program.
void QuitProgram();

// A setting that holds a number ("SelfSupport", "MonAdj"), read checked: the
// stored text when it is a number within the setting's range, else the
// setting's default ("1329", "1"). A value the program never stores (a
// negative or vast reserve, a text) is never used. Any other key reads as
// stored.
QString NumberSetting(const QString& appName, const QString& key);
// The number settings whose stored text NumberSetting does not use, one line
// each: the setting's name, what it holds and the default used instead.
QStringList DamagedNumberSettings();

// Tells the user, once from now on, when a settings change could not be
// saved (a full or read-only disk): the change then holds only until the
// program ends. Installed by Main().
void InstallSettingsProblemNotice();
// Makes a command stopped for want of memory (CommandApplication) say so in
// the program's message box, in the words of what its stop left (StopTold),
// or where it names nothing, that every window and its work is still open.
// Main() installs it.
void InstallOutOfMemoryNotice();
