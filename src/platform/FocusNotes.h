#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Whether the focus coming to a box places its caret is decided here: the
// window tells each box how the focus came to it and went from it, and when
// the mouse went down in it. (The other moments that set a caret or a
// selection, a refusal's, an entry put in its meant form, the program's
// focus into an amount box, are the entry rule's in Controls.cpp; the
// architecture page lists them all.)
//
// Only the keyboard (Tab, Shift+Tab, a shortcut) and the program's own focus
// place the caret and select (Control::PlaceCaretOnFocus, for the boxes that
// have a caret rule). A click leaves the caret where the user clicked. The
// focus going to another window (another program, a dialog, the window
// hidden under another) or to a menu is no leaving of the box: when it comes
// back, the box has the caret and the selection the user left it with, even
// where the toolkit drops a selection for a menu bar, and nothing places the
// caret anew. A digit typed after Alt+Tab and back goes where the user put
// the caret, never over a figure selected behind their back. A correction in
// progress that the window rewrote meanwhile as the same amount (a re-total
// as the window comes back) is given back as the user left it.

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

// A box's caret and selection, to be given back with the keyboard lent to
// another window of the program (Form::Show): as noted when the focus went
// to a window or a menu, else as the box has them now.
struct CaretLeft {
  bool noted = false;
  QString text;
  int anchor = 0, caret = 0;
};
CaretLeft CaretOf(QWidget* box);
// The keyboard given back to the box as from another window: the focus
// comes back to it (now, or as soon as its window is active) with the
// caret and selection noted, where the box still holds the text it held.
void GiveFocusBack(QWidget* box, const CaretLeft& left);
