#pragma once
// Widths and wrapped boxes of texts in a screen font, remembered for the
// process. Laying a window out measures the same captions many times (once
// for each width a fitting tries, after each font or size change, and again in
// the windows that mirror one another), and every measurement shapes its text
// anew. The answers depend only on the font and the text (and the box and
// flags), so a measurement is made once.
#include <QFont>
#include <QRect>
#include <QString>

// QFontMetrics(font).horizontalAdvance(text).
int ScreenTextWidth(const QFont& font, const QString& text);

// QFontMetrics(font).boundingRect(rect, flags, text).
QRect ScreenTextBox(const QFont& font, const QRect& rect, int flags, const QString& text);

// The height in pixels of a text wrapped at `width` pixels as a plain text
// box wraps it: paragraph by paragraph (at each line feed), at blanks, and
// inside a word too long for a line; each line's height rounded up.
double WrappedTextHeightPx(const QFont& font, const QString& text, int width);
