#pragma once
// The reading of number boxes and the entry rule of amount boxes: what a
// box the user types a number into holds, read by its kind through the one
// reader, and the slips it names.
#include <QString>
#include <initializer_list>

#include "platform/Convert.h"

// The one entry rule of every amount box, applied by each window to the
// boxes its design marks as amount boxes (`CtlSpec::amount`) as it builds
// them: an edit of the user (typed, pasted, dropped) that leaves a number no
// amount can be (NaN, an infinity, beyond kLargestAmount either way) is
// refused at once. The box goes back to its last accepted text (what the
// program put in it, or what it held when the user last came to it or left
// it: the first digits of a refused number are part of it), keeps the focus
// with that text selected, so the entry typed again replaces it, and an
// "Entry Error" says so. The box's `AmountEdit` runs after every user
// edit it keeps; its `AmountRestored` (by default `AmountEdit`) runs after a
// refused one as soon as the accepted text is back, before the message, so
// that what the window derived from the refused digits as they came (items,
// other boxes) follows the accepted text again. The program installs the
// rule once at its start, before any window is built. With it goes the
// message of a box too short for an entry: a key, paste or drop that does
// not fit a box's maximum length is refused whole, never cut, and an "Entry
// Error" names the box, its length and the refused text, the focus back in
// the box with its text selected. And the message of a figure typed on a
// control that takes none (a check box the Tab key stopped on between two
// boxes): `The "Service Trade" Check Box (Business A) Of The Claimant's
// Business Income Takes No Figure, So "-2590.30" Was Not Entered.`, the
// focus back on the control (Form::NamesStrayFigures).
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
