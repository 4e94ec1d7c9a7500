#pragma once
// Small helpers shared by many windows.
#include <QString>
#include <functional>
#include <initializer_list>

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
// end the program: asks "Have You Saved Your Case Data? ..." (Yes / No); on
// Yes runs QuitProgram. Any other answer changes nothing.
void ConfirmAndQuit();
// Sets Quitting, unloads every loaded window (their close handlers then ask
// nothing; a window that cancels, or fails in its handler, does not stop the
// end) and ends the program.
void QuitProgram();

// The one entry rule of every amount box: an edit of the user (typed,
// pasted, dropped) that leaves a number no amount can be (NaN, an infinity,
// beyond a 4-byte float) is refused at once. The box goes back to its last
// accepted text (what the program put in it, or what it held when the user
// last came to it or left it: the first digits of a refused number are part
// of it), keeps the focus, and an "Entry Error" says so. `userEdit`, when
// given, runs after every user edit the box keeps; `restored` (by default
// `userEdit`) runs after a refused one as soon as the accepted text is back,
// before the message, so that what the window derived from the refused
// digits as they came (items, other boxes) follows the accepted text again.
// Watch each box once, when its window is built.
void WatchAmountEntry(class Control& box, std::function<void()> userEdit = {},
                      std::function<void()> restored = {});
// The refusal itself, for a box being watched: true when its text was refused
// (`restored` runs once the accepted text is back).
bool RefuseAmountOutOfRange(class Control& box, const std::function<void()>& restored = {});
// Watches the named boxes of a window that derive nothing while typed.
void WatchAmountEntries(class Form& form, std::initializer_list<const char*> names);
