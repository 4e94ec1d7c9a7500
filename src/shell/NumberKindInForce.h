#pragma once

#include "platform/Convert.h"

class Control;

// The kind of number a box holds now: its design's, unless its window says
// that the box holds another kind for the while (SetNumberKindInForce). The
// express window's state tax box holds a rate or a yearly amount, as the
// list beside it says: a rate of 0.0475 has no cents to keep, a yearly
// amount does. Every box is read by this kind (ReadNumberBox).
NumberKind NumberKindOf(const Control& box);
void SetNumberKindInForce(Control& box, NumberKind kind);
