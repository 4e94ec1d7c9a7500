#pragma once
// Small helpers shared by many windows.
#include <QString>
#include <QStringList>
#include <optional>
#include <functional>
#include <initializer_list>

#include "platform/Convert.h"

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

// The one entry rule of every amount box, applied by each window to the
// boxes its design marks as amount boxes (`CtlSpec::amount`) as it builds
// them: an edit of the user (typed, pasted, dropped) that leaves a number no
// amount can be (NaN, an infinity, beyond kLargestAmount either way) is
// refused at once. The box goes back to its last accepted text (what the
// program put in it, or what it held when the user last came to it or left
// it: the first digits of a refused number are part of it), keeps the focus,
// and an "Entry Error" says so. The box's `AmountEdit` runs after every user
// edit it keeps; its `AmountRestored` (by default `AmountEdit`) runs after a
// refused one as soon as the accepted text is back, before the message, so
// that what the window derived from the refused digits as they came (items,
// other boxes) follows the accepted text again. The program installs the
// rule once at its start, before any window is built. With it goes the
// message of a box too short for an entry: a key, paste or drop that does
// not fit a box's maximum length is refused whole, never cut, and an "Entry
// Error" names the box, its length and the refused text, the focus back in
// the box.
void InstallAmountEntryRule();
// The refusal itself, for an amount box: true when its text was refused
// (its `AmountRestored` has run once the accepted text is back). Its "Entry
// Error" names the box and the refused text: `The "Claimant's Monthly Day
// Care" Box Of The Express Screen Takes No Amount Beyond $9,999,999, So
// "1e309" Was Not Entered. Please ReEnter It.`
bool RefuseAmountOutOfRange(class Control& box);
// The text an amount box holds as accepted: what the program last put in
// it, or what it held when the user last came to it or left it; a refused
// entry puts it back. While the user types, it is the text the edit began
// from.
QString AcceptedText(const class Control& box);
// The message of an amount beyond any amount typed where no box names it
// (the reserve's prompt): "This Amount Is Larger Than Any Amount The
// Program Can Carry. Please ReEnter It." ("Entry Error").
void TellAmountOutOfRange();

// The words the window shows for an entry box: the caption of the label on
// its row to its left (the middle of the one within the other; of two labels
// in one place, the one shown with the box; not the unit of the box before),
// else of a wide label above it; the heading of its column (the labels over
// it, one line each, when no wider than two such boxes); and its unit, a
// short label just after it ("Yrs"). A box whose frame holds no such words
// is read across its window's frames (only a label just over it counts
// there), and a box with none at all takes its frame's caption. Each as one
// line, without the dots that lead a row to its box; empty where the window
// has none.
struct BoxCaptions {
  QString row, column;
  QString unit;  // a short label just after the box ("Yrs"), told as its column
};
BoxCaptions CaptionsOfBox(const class Control& box);
// A box as a message names it to the user, by the words its window shows
// where the window's design places them (never where the fitting to one
// screen put them: a box has one name at every screen size). Every message
// that names a box, the case file's refusals among them, takes this name:
// `The "Monthly wage / salary" Box (You) Of The Financial Declaration`; a
// box that shares its words with another box of its window gets its number
// among them (`Box 2`: an array's elements by index, other boxes from the
// top); a box on a row of the user's own words (a further "Other
// (describe)" line) takes the words of the row it continues; an option or
// check box is named by its own caption (`The "Children are in Shared
// Possession" Choice Of ...`). `window` names the window ("The
// Worksheet"); a box without a row is "A Box (Column 1) Of The Worksheet",
// or "A Box Of ..." without a column.
QString BoxCalled(const class Control& box, const QString& window);

// The window as a message names it: "The Express Screen", "The Worksheet",
// "The Claimant's Income", ...; a window without such a name by its caption
// (`The "IMPUTE CLAIMANT'S INCOME" Window`).
QString WindowCalled(const class Form& window);

// Number boxes: every box that takes a number is marked with its kind in its
// window's design (`CtlSpec::number`, or `CtlSpec::amount` for a signed
// amount) and read through the one reader, ReadTypedNumber, by its kind.
//
// What the box holds, read by its kind.
TypedNumber ReadNumberBox(const class Control& box);
// The message that refuses what a number box holds, naming the box by the
// words its window shows and quoting the text: `The "Wages" Box (Amount) Of
// The Claimant's Income Holds "379o", Which Is No Number. Please ReEnter
// It.`; empty when the box's number is taken.
QString NumberBoxRefusal(const class Control& box);
// The refusal of a typed number, for a box or a prompt as `called` names it:
// `<called> Holds "<text>", Which <problem>. Please ReEnter It.`, the text
// on one line.
QString EntryRefusal(const QString& called, const QString& text, const QString& problem);
// Tells NumberBoxRefusal ("Entry Error") and puts the focus in the box (on
// its tab page), the text kept as it is; true when the box refused. A box
// whose number is taken is left alone (false).
bool RefuseNumberBox(class Control& box);
// The value of a number box a computation reads once RefuseUnreadNumberBoxes
// has passed it; 0 for an empty box (and for a refused one, which no
// computation reaches).
double NumberBoxValue(const class Control& box);
// Whether a number box holds no entry at all (empty, blanks, a lone "$"),
// for the commands that ask for an entry rather than count it 0.
bool NumberBoxBlank(const class Control& box);
// Asked by a computation before it reads or changes anything: the first
// number box of these windows (in their control order) that the user may
// type in and that refuses what it holds is told as RefuseNumberBox tells it,
// and the answer is true; the computation then stops, the case as it was.
// A box holding such a text from a case file is named the same way.
bool RefuseUnreadNumberBoxes(std::initializer_list<class Form*> windows);
// The same, for some boxes of a window (the boxes one computation reads).
bool RefuseUnreadNumberBoxes(std::initializer_list<class Control*> boxes);
