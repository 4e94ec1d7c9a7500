#pragma once
// The naming of boxes: a box and its window as every message names them to
// the user, from the words the window's design places beside the box.
#include <QString>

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
// Possession" Choice Of ...`), and so is a command button (`The "Calculate"
// Button Of ...`), a list by the words of its row (`The "State Income Tax"
// List ...`); one that shares those words with another of its window says
// which it is: the row it stands on, or a check box the row of boxes it is
// drawn under, then the frame it stands in, then its order from the top
// (`The "Service Trade" Check Box (Business A, New Spouse) Of ...`, `The
// "Single" Choice (Claimant's Income And Tax Status) Of ...`); a tab
// control by the page it shows (`The "Deductions" Tab Of ...`). `window` names the window ("The
// Worksheet"); a box without a row is "A Box (Column 1) Of The Worksheet",
// or "A Box Of ..." without a column.
QString BoxCalled(const class Control& box, const QString& window);

// The window as a message names it: "The Express Screen", "The Worksheet",
// "The Claimant's Income", ...; a window without such a name by its caption
// (`The "IMPUTE CLAIMANT'S INCOME" Window`).
QString WindowCalled(const class Form& window);


// A box as an entry's message names it, with its window (BoxCalled with
// WindowCalled; "The Window" for a box of no window).
QString BoxOfItsWindow(const class Control& box);
