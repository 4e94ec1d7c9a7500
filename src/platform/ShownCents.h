#pragma once
// The cents an amount shows with. Defined beside Format (Convert.cpp), on
// the same decimal digits Format rounds, so that what a computation counts
// is what a box showing the amount says.

// A 4-byte amount to the cent exactly as Format shows it under a pattern
// with two decimals (the income windows' "$ ###,###.#0"): its decimal form
// of 7 significant digits rounded to the cent, halves away from zero. A
// yearly item of 17,165.94 is the 4-byte 1,430.49499... a month, which shows
// as "1,430.50" and so is 1,430.50 here, never the 1,430.49 its binary value
// would round to. NaN and infinities come back as they are. Worked out in
// integers, without the text Format builds: the same figure, bit for bit,
// for every float.
double CentsAsShown(float amount);

// An 8-byte amount to the cent exactly as Format shows it under a pattern
// with two decimals: its decimal form of 15 significant digits rounded to
// the cent, halves away from zero. Every amount of the income and business
// windows is kept so, to the cent at any size they take.
double CentsAsShown(double amount);
