#pragma once
// Number and text conversions shared by the computations and the windows:
// reading a number from an entry text, the numeric test, the display patterns,
// number texts, and the cleaning of amount entries.
//
// Every function accepts any input (empty, huge, non-ASCII, NaN) without
// failing. The readers (Val, IsNumeric, Format of a text, AmountValue) take a
// text only up to its first NUL character, because RemoveCurrencyChars marks
// the end of a cleaned value with NULs.
#include <QString>

#include <concepts>
#include <optional>

// ---------------------------------------------------------------------------
// Reading numbers

// The number at the start of a text; 0 when the text does not start with one.
//  - Blanks, tabs and line feeds are skipped wherever they stand
//    (" 1 615 198th" reads 1615198, "- 5" reads -5).
//  - Decimal form: an optional "+" or "-", digits with at most one ".", and an
//    optional exponent "E" or "D" (either case) with an optional sign and at
//    least one digit ("1e3" = 1000, "1e" = 1, "2.5.1" = 2.5, ".5" = 0.5).
//  - "&H" followed by hexadecimal digits and "&O" followed by octal digits read
//    as a 16-bit Integer when the digits fit in 16 bits ("&HFFFF" = -1), else
//    as a 32-bit Long ("&H10000" = 65536, "&HFFFFFFFF" = -1).
//  - Reading stops at the first character that cannot continue the number:
//    "$", ",", "%", letters, a NUL, any non-ASCII character.
//  - A number beyond the range of a double (or a radix number beyond 32 bits)
//    reads 0, the same as a text that is not numeric; a number too small to
//    represent reads 0 as well.
double Val(const QString& text);

// Whether the whole text is one number that Val reads completely. Accepted:
// blanks (space, tab, CR, LF) before and after; one optional "+" or "-" in
// front; digits with at most one "." and at least one digit ("5.", ".5");
// an optional exponent "E"/"e"/"D"/"d" with an optional sign and at least one
// digit. The value must fit in a double. Not accepted: the empty text, a lone
// sign or point, blanks inside the number, thousands separators (","),
// currency signs ("$"), "%", parentheses, a sign after the digits, "&H"/"&O"
// forms. The amount readers remove "$", "," and blanks first
// (RemoveCurrencyChars), so a typed "$ 1,200" is numeric once cleaned; a text
// that would only read partially ("1,200" uncleaned reads 1) is refused rather
// than taken at a wrong value.
bool IsNumeric(const QString& text);

// ---------------------------------------------------------------------------
// Display patterns

// The value shown through a display pattern:
//  - "0" is a digit always shown, "#" a digit shown only when significant;
//    in the whole part every place from the first "0" onwards is shown
//    ("##0" shows 0 as "0", "#" and "##" show 0 as empty text). Digits beyond
//    the pattern's places are all shown at the first place.
//  - "." is the decimal point and is always written when the pattern has one
//    ("#.###" shows 1 as "1." and 0.6 as ".6"). Decimals are shown up to the
//    last "0" of the fraction always and up to the last place when not zero.
//  - A "," with digit places on both sides in the whole part groups the whole
//    part by thousands throughout; any other "," is shown as written.
//  - "%" multiplies the value by 100 and is shown as written.
//  - Every other character (including "$", " ", "-", "+", "(", ")") is shown
//    as written. There are no sections: ";" is shown as written.
//  - The value is rounded to the last place of the pattern, halves away from
//    zero, on its decimal form (15 significant digits for a double, 7 for a
//    float), so 2.675 shows as 2.68 under "0.00" and 1234.5 as 1,235 under
//    "$###,##0".
//  - A negative value gets one "-" in front of the whole text, even when it
//    rounds to zero: -0.4 under "$###,##0" is "-$0", 250 under "-$###,##0" is
//    "-$250" and -250 is "--$250".
//  - NaN and infinities give the empty text; an empty pattern gives CStr(value).
QString Format(double value, const QString& pattern);
QString Format(float value, const QString& pattern);
template <std::integral T>
QString Format(T value, const QString& pattern) {
  return Format(static_cast<double>(value), pattern);
}
// No value (a Null field) gives the empty text.
QString Format(const std::optional<double>& value, const QString& pattern);
// A text is shown through the pattern by its number when it is numeric
// (IsNumeric); otherwise it is shown as it stands, up to its first NUL.
QString Format(const QString& text, const QString& pattern);

// The one form of a figure in an amount box, in which every amount box of
// the program shows the figure it counts once the user leaves it, and in
// which the windows write their amounts: "$ 6,000.50", "$ .50", "$ .00",
// "-$ 350.00"; for a box that counts whole dollars, the whole dollars it
// counts, "$ 6,001", "-$ 350", "$ 0". A zero below zero ("-0") shows no
// sign. The amount is rounded as Format rounds (halves away from zero).
QString AmountBoxText(double amount, bool wholeDollars = false);
// A 4-byte amount, on its 7 significant digits as Format shows it.
QString AmountBoxText(float amount, bool wholeDollars = false);

// ---------------------------------------------------------------------------
// Number texts

// The plain text of a number: at most 15 significant digits for a double
// (7 for a float), no thousands separators, trailing zeros dropped, a leading
// "0" before the point of a number below 1 ("0.5", "-0.25", "10", "9.75"),
// exponent form for very large or small magnitudes ("1E+15", "1E-05").
// NaN and infinities give the empty text.
QString CStr(double value);
QString CStr(float value);

// The number as printed without a pattern: CStr's digits without the leading
// "0" before the point, preceded by a blank when not negative (" 12.5",
// " .5", "-.5", " 0").
QString Str(double value);
QString Str(float value);

// ---------------------------------------------------------------------------
// Text cleaning

// The text with every occurrence of every character of `chars` removed
// (exact, case-sensitive). StripChars(name, "\\/:*?<>|") makes a file name.
QString StripChars(const QString& text, const QString& chars);

// Removes every ",", "$", " " and "%" from the value in place. The value keeps
// its length: the kept characters stand first in their order and each removed
// character leaves a NUL at the end ("$1,250" -> "1250\0\0"). An empty value
// stays empty; a value of removable characters only becomes all NULs, which
// reads as empty and not numeric.
void RemoveCurrencyChars(QString& value);

// The part of a text before its first NUL (the whole text when it has none):
// how a cleaned value is read for display or comparison.
QString TextBeforeNul(const QString& text);

// The amount in an entry text read the usual way: a copy is cleaned with
// RemoveCurrencyChars and, when the rest is numeric, its value is returned;
// a text that is not numeric (also "", "$") gives no value.
std::optional<double> AmountValue(const QString& text);

// The largest size of any one amount the program takes, of either sign, in
// dollars: far above any amount of a real case, and narrow enough that every
// amount cell of every printed form shows it whole with its sign and
// separators at the smallest size an amount steps down to (the financial
// declaration's expense cells hold "-$ 9,999,999" at 6 points, not
// "-$ 10,000,000"). Every whole dollar up to it is exact in a 4-byte float.
inline constexpr double kLargestAmount = 9999999;

// Whether an amount entry spells a number that no amount of the program can
// be: NaN or an infinity ("nan", "-Inf", "Infinity"), or a number larger
// than kLargestAmount either way ("1e7", "-9,999,999.01"), once cleaned of
// "$", ",", blanks and "%". Such an entry is refused as out of range rather
// than read as no amount or as a figure no form can print. Any other text,
// numeric or not, is not.
bool AmountOutOfRange(const QString& text);

// Whether a number spells NaN, an infinity or a number larger than `limit`
// either way, cleaned as AmountOutOfRange cleans it (which is this with
// kLargestAmount). A text that is no number is not.
bool NumberOutOfRange(const QString& text, double limit);

// ---------------------------------------------------------------------------
// Typed numbers

// What a box that takes a number takes. Every typed number of every window is
// read by its box's kind through ReadTypedNumber, so that one entry reads the
// same in every box, and a slip is named rather than read as 0 or as its
// first digits.
enum class NumberKind : unsigned char {
  None,          // not a number box: words, or a figure the program writes
  Amount,        // dollars and cents, not below zero
  SignedAmount,  // dollars and cents of either sign: a loss, a transfer either way
  WholeAmount,   // whole dollars, not below zero
  Count,         // a whole count, not below zero (children, dependants)
  Age,           // years of age, 0 to kLargestAge
  Nights,        // overnights of a year, 0 to 365
  Percent,       // a share of a whole as a decimal fraction, 0 to 1
  Rate,          // a rate (a decimal rate, a percentage, a score, a factor), not below zero
  SignedRate,    // a rate of either sign: a yearly gain or loss as a percentage
  Years,         // a number of years, not below zero
};

// The oldest age a box takes: past it, an entry is a slip ("1,000" typed for
// an age), never an age.
inline constexpr double kLargestAge = 130;

// A typed number as its box reads it: its value, or what is wrong with it in
// the program's words, to follow "... Holds "<text>", Which ..." ("Is No
// Number", "Is Below Zero", ...).
struct TypedNumber {
  std::optional<double> value;
  QString problem;  // empty when the value is taken
};

// The number an entry plainly means, by the kind of its box:
//  - blanks (spaces, tabs, line breaks, and the no-break spaces a figure
//    copied from a web page or a document carries: U+00A0, U+2007, U+202F)
//    before and after it are dropped; an empty or blank text is 0, as an
//    empty box always counts;
//  - an optional "-" or "+" in front, then an optional "$" (a sign may stand
//    after it too: "$-5"), then digits with at most one "." ("7.", ".5"),
//    the whole part either plain or grouped in thousands by commas
//    ("1,000", "12,345,678.5"; "1,00" and "1,0000" are refused);
//  - blanks (a no-break space too) may stand between the "$" or sign and the
//    digits ("$ 500") and among the digits ("$1,200 .00", typed into a box
//    shown as "$ .00"; "1 000" grouped by a no-break space); a line break
//    may not;
// Everything else is refused and not read at all: letters ("379o", "abc"),
// hexadecimal and exponent forms ("0x10", "&H10", "1e3"), "%", parentheses,
// line breaks within the digits, a second sign. Refused too, by
// the kind: a number below zero (but a signed amount or a signed rate), a
// digit other than 0 past the cents of an amount ("1,234.567"; a rate keeps
// every decimal typed: "1.245"), a fraction where the
// box takes whole dollars or a count, an age beyond kLargestAge, nights beyond
// 365, a share beyond 1, and anything beyond kLargestAmount, which no box of
// the program can carry. A refused entry has no value; nothing is to be
// computed from it.
TypedNumber ReadTypedNumber(const QString& text, NumberKind kind);
// The same with `largest` in place of kLargestAmount: for a box that also
// shows what the program works out from what was typed (a yearly item of an
// amount typed monthly), which may pass the largest amount a user types.
TypedNumber ReadTypedNumber(const QString& text, NumberKind kind, double largest);
