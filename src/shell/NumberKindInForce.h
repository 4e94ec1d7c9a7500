#pragma once

#include "platform/Controls.h"

// The kind of number a box holds now: its design's, unless its window says
// that the box holds another kind for the while (SetNumberKindInForce). The
// express window's state tax box holds a rate or a yearly amount, as the
// list beside it says: a rate of 0.0475 has no cents to keep, a yearly
// amount does; the financial calculator's rows hold an amount, a number of
// years or payments, or a rate, as its chosen calculation says. Every box is
// read by this kind (ReadNumberBox). The box keeps it as a plain field,
// set from its design and by its window: a read looks nothing up.
inline NumberKind NumberKindOf(const Control& box) { return box.NumberInForce(); }
inline void SetNumberKindInForce(Control& box, NumberKind kind) { box.SetNumberInForce(kind); }
