#pragma once

#include <Qt>

class QWidget;

// Where the caret goes when the focus comes to a box is decided here, and
// only here: the window tells each box how the focus came to it and went
// from it, and when the mouse went down in it.
//
// Only the keyboard (Tab, Shift+Tab, a shortcut) and the program's own focus
// place the caret and select (Control::PlaceCaretOnFocus, for the boxes that
// have a caret rule). A click leaves the caret where the user clicked. The
// focus going to another window (another program, a dialog, the window
// hidden under another) or to a menu is no leaving of the box: when it comes
// back, the box has the caret and the selection the user left it with, even
// where the toolkit drops a selection for a menu bar, and nothing places the
// caret anew. A digit typed after Alt+Tab and back goes where the user put
// the caret, never over a figure selected behind their back.

// The focus going to another window or to a menu (by the mouse or by Alt),
// to come back: no leaving of the box, so neither its leaving check nor its
// LostFocus runs (a re-total would rewrite the figure being mended).
bool FocusPauses(Qt::FocusReason why);
void NoteFocusIn(QWidget* box, Qt::FocusReason why);
void NoteFocusOut(QWidget* box, Qt::FocusReason why);
void NoteMousePress(QWidget* box);
// The window is shown anew: its focus box takes the focus as the program
// gives it, not as the user left it at the last showing.
void ForgetFocusLeftWithWindow(QWidget* box);
// Whether the focus that came last to the box places its caret.
bool FocusPlacesCaret(const QWidget* box);
