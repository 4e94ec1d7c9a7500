#pragma once
// The one fitting rule of printed text. What a user typed or a file held is
// fitted to the room its place on the page gives it: it prints at its own
// size when it fits; a wider text steps down a quarter point at a time, no
// lower than the smallest size; a text still too wide there is not whole at
// any size the page allows, and only then is it cut (its longest head that
// fits, followed by an ellipsis) or continued on further lines. Amounts are
// never cut: they move left within their cell and step down further.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/Canvas.h"

namespace print {

// The smallest size of a fitted text, points: a clerk still reads it.
constexpr double kSmallestTextSize = 8;
// The smallest size of a fitted amount, points: an amount is never cut, so
// it may step down further than a text.
constexpr double kSmallestAmountSize = 6;
// How far a fitted text or amount keeps from the rule that ends its cell,
// twips.
constexpr double kCellPad = 72;

// What a cell that points to its form's attachment shows of its text before
// the pointer ("… see attachment 1"): the longest head that fits
// (`Letters`), or only the words that fit whole (`Words`), and then the
// pointer alone when not even the first word fits: a name cut inside its
// first word names no one, and the attachment prints it whole.
enum class HeadBeforePointer { Letters, Words };

// The length of the longest head of `text` of at most `fit` characters that
// ends where a word ends (before a blank, or at the text's end): 0 when the
// first word is longer than `fit`.
qsizetype WholeWordsHead(QStringView text, qsizetype fit);

struct TextFit {
  double size = 0;  // points
  QString shown;    // what prints: the whole text, or a head and an ellipsis
  double width = 0;  // extent of `shown` at `size`, twips
  bool whole = true;  // `shown` is the whole text
};

// The largest quarter-point size from the font's own down to `minSize` (or
// the font's own size, when that is smaller) at which the text is no wider
// than `room` twips. A text too wide even there is shown, at that size, as
// its longest head that fits followed by an ellipsis, and is not whole; when
// not even one character fits nothing is shown. Each size is measured once at
// most, and the size is found from the text's width at its own size, so a
// long text costs a few measurements, not one per size.
TextFit FitText(const CanvasFont& font, const QString& text, double room, double minSize = kSmallestTextSize);

// The size FitText prints the text at: the largest quarter-point step from
// the font's own size down to `minSize` at which it is no wider than `room`,
// or the last step when none is.
double FittingSize(const CanvasFont& font, const QString& text, double room, double minSize);

// True when the text prints whole within `room` twips at `minSize` or larger.
bool FitsWhole(const CanvasFont& font, const QString& text, double room, double minSize = kSmallestTextSize);

// The text broken into lines no wider than `room` twips in the font: after
// the last blank that fits, or where a word wider than the room reaches its
// end. Blanks at a break are dropped. Every character is kept.
QStringList BreakIntoLines(const CanvasFont& font, const QString& text, double room);

// Texts that share lines by need, such as children's names each followed by
// an age. Each text has a designed place (`line`, `x`) and its cell ends at
// `right`; when every text fits its designed cell at its own size, the
// design stands. Otherwise the texts are set one after another: each starts
// at the first designed start of its line (`starts`, ascending) that leaves
// `gap` after the previous one, or right after that gap when there is none
// or the text would not end there before `lineRight`; a text that does not
// end before `lineRight` either way begins a new line at `starts.front()`. A text wider than a whole line steps down to the
// smallest size and, still too wide, continues on further lines. No text is
// cut, but one given a `width`: it takes that room on one line, and its
// drawer fits it there (a name kept to its designed cell, which points to
// an attachment when it cannot hold it).
struct SharedText {
  QString text;  // fitted: may step down or be broken over lines
  QString tail;  // printed after the text's last piece at the font's size (an age); never broken
  int line = 0;  // the designed place
  double x = 0;
  double right = 0;
  double width = -1;  // when set, the room the text keeps on its line, its tail after it
};
struct SharedPiece {
  int item = 0;  // index of the text
  int line = 0;
  double x = 0;
  QString text;
  double size = 0;
  bool last = false;  // the text's last piece: its tail follows it
  double width = -1;  // the text's own `width`: the room to fit it to
};
struct SharedLayout {
  std::vector<SharedPiece> pieces;
  int lines = 0;  // lines used, at least the designed ones
};
SharedLayout ShareLines(const CanvasFont& font, const std::vector<SharedText>& texts,
                        const std::vector<double>& starts, double lineRight, double gap,
                        double minSize = kSmallestTextSize);

}  // namespace print
