#pragma once

#include <Qt>

class QWidget;

// The window tells each box how the focus came to it and when the mouse went
// down in it, so that a box's GotFocus handler places the caret only where
// the user did not place it (Control::PlaceCaretOnFocus).
void NoteFocusIn(QWidget* box, Qt::FocusReason why);
void NoteMousePress(QWidget* box);
