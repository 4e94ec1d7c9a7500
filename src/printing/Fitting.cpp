#include "printing/Fitting.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "printing/PrintDocument.h"

namespace print {

namespace {

// The number of quarter-point steps from `top` that stay at or above `floor`.
int lastStep(double top, double floor) {
  int last = 0;
  while (top - 0.25 * (last + 1) >= floor - 1e-9) ++last;
  return last;
}

// The smallest size a text steps down to from `top`.
double smallestStep(double top, double floor) { return top - 0.25 * lastStep(top, floor); }

// The largest size from `font.size` down to `floor`, in quarter-point steps,
// at which the text is no wider than `room`; the last step when none is.
// `widthAtTop` is the text's width at the font's own size, which does not
// fit. The width grows with the size, nearly in proportion: the proportion
// names the likely step, and measuring there and next to it finds the exact
// one, so only a few sizes are measured whatever the text.
double fittingSize(const CanvasFont& font, const QString& text, double room, double floor, double widthAtTop) {
  const double top = font.size;
  const int last = lastStep(top, floor);
  if (last == 0) return top;
  std::map<int, bool> known;
  auto fits = [&](int k) {
    auto it = known.find(k);
    if (it == known.end()) {
      CanvasFont f = font;
      f.size = top - 0.25 * k;
      it = known.emplace(k, TextWidthTwips(f, text) <= room).first;
    }
    return it->second;
  };
  const double likely = widthAtTop > 0 ? top * room / widthAtTop : top;
  int k = std::clamp(static_cast<int>(std::ceil((top - likely) / 0.25 - 1e-9)), 1, last);
  if (fits(k)) {
    while (k > 1 && fits(k - 1)) --k;
  } else {
    while (k < last && !fits(k)) ++k;
  }
  return top - 0.25 * k;
}

}  // namespace

qsizetype WholeWordsHead(QStringView text, qsizetype fit) {
  fit = std::clamp<qsizetype>(fit, 0, text.size());
  if (fit < text.size() && !text[fit].isSpace())
    while (fit > 0 && !text[fit - 1].isSpace()) --fit;
  return fit;
}

TextFit FitText(const CanvasFont& font, const QString& text, double room, double minSize) {
  TextFit fit;
  fit.size = font.size;
  fit.shown = text;
  if (text.isEmpty()) return fit;
  // Only heads of the text about as long as the room holds are measured, so
  // a text of thousands of characters costs what a line of it does.
  const qsizetype n = text.size();
  // A letter is about half as wide as the font is high: the likely head.
  const qsizetype likely = static_cast<qsizetype>(std::max(1.0, room / (font.size * 10)));
  const qsizetype atOwn = TextMeasure(font).FittingHead(text, room, likely);
  if (atOwn == n) {
    fit.width = TextWidthTwips(font, text);
    return fit;
  }
  CanvasFont f = font;
  f.size = smallestStep(font.size, std::min(minSize, font.size));
  const TextMeasure measure(f);
  const qsizetype atSmallest =
      f.size == font.size ? atOwn : measure.FittingHead(text, room, static_cast<qsizetype>(atOwn * font.size / f.size));
  if (atSmallest == n) {
    // Whole at some size: the text is no longer than the room holds.
    f.size = fittingSize(font, text, room, std::min(minSize, font.size), TextWidthTwips(font, text));
    fit.size = f.size;
    fit.width = TextWidthTwips(f, text);
    return fit;
  }

  // Not whole at the smallest size: the longest head that fits with its
  // ellipsis. The head is found from the widths of heads alone, then checked
  // with the ellipsis drawn after it.
  fit.size = f.size;
  fit.whole = false;
  const QString mark(QChar(0x2026));
  qsizetype k = measure.FittingHead(text, std::max(0.0, room - measure.Width(mark)), atSmallest);
  auto fitsWithMark = [&](qsizetype heads) { return TextWidthTwips(f, text.left(heads) + mark) <= room; };
  while (k > 0 && !fitsWithMark(k)) --k;
  while (k < n && fitsWithMark(k + 1)) ++k;
  fit.shown = k > 0 ? text.left(k).trimmed() + mark : QString();
  fit.width = fit.shown.isEmpty() ? 0 : TextWidthTwips(f, fit.shown);
  return fit;
}

double FittingSize(const CanvasFont& font, const QString& text, double room, double minSize) {
  const double own = TextWidthTwips(font, text);
  return own <= room ? font.size : fittingSize(font, text, room, std::min(minSize, font.size), own);
}

bool FitsWhole(const CanvasFont& font, const QString& text, double room, double minSize) {
  return FitText(font, text, room, minSize).whole;
}

QStringList BreakIntoLines(const CanvasFont& font, const QString& text, double room) {
  QStringList out;
  const TextMeasure measure(font);
  QStringView rest(text);
  qsizetype hint = 0;
  while (!rest.isEmpty()) {
    qsizetype cut = measure.FittingHead(rest, std::max(0.0, room), hint);
    if (cut < rest.size()) {
      if (cut > 0) hint = cut;
      const qsizetype blank = rest.left(cut + 1).lastIndexOf(QLatin1Char(' '));
      if (blank > 0) cut = blank + 1;
      cut = std::max<qsizetype>(cut, 1);
    }
    QStringView line = rest.left(cut);
    rest = rest.mid(cut);
    if (!rest.isEmpty())
      while (!line.isEmpty() && line.back() == QLatin1Char(' ')) line.chop(1);
    while (!rest.isEmpty() && rest.front() == QLatin1Char(' ')) rest = rest.mid(1);
    out << line.toString();
  }
  if (out.isEmpty()) out << QString();
  return out;
}

SharedLayout ShareLines(const CanvasFont& font, const std::vector<SharedText>& texts,
                        const std::vector<double>& starts, double lineRight, double gap, double minSize) {
  SharedLayout out;
  for (const SharedText& t : texts) out.lines = std::max(out.lines, t.line + 1);
  std::vector<double> need;
  bool designFits = true;
  for (const SharedText& t : texts) {
    need.push_back((t.width >= 0 ? t.width : TextWidthTwips(font, t.text)) + TextWidthTwips(font, t.tail));
    designFits = designFits && t.x + need.back() <= t.right;
  }
  if (designFits) {
    for (int i = 0; i < static_cast<int>(texts.size()); ++i)
      out.pieces.push_back({i, texts[i].line, texts[i].x, texts[i].text, font.size, true, texts[i].width});
    return out;
  }

  const double lineLeft = starts.empty() ? 0 : starts.front();
  int line = 0;
  double end = lineLeft;  // where the last text on the line ends
  bool empty = true;      // nothing on the line yet
  auto startAfter = [&](double at) {
    for (double s : starts)
      if (s >= at) return s;
    return at;
  };
  auto newLine = [&] {
    if (!empty) ++line;
    end = lineLeft;
    empty = true;
  };
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    const SharedText& t = texts[i];
    // A place with nothing to print (no child there) takes no room.
    if (t.text.trimmed().isEmpty() && t.tail.trimmed().isEmpty()) continue;
    double x = empty ? lineLeft : startAfter(end + gap);
    // Right after the text before it when the designed start leaves too little.
    if (!empty && x + need[i] > lineRight) x = end + gap;
    if (!empty && x + need[i] > lineRight) {
      newLine();
      x = lineLeft;
    }
    if (x + need[i] <= lineRight || t.width >= 0) {
      out.pieces.push_back({i, line, x, t.text, font.size, true, t.width});
      end = x + need[i];
      empty = false;
      continue;
    }
    // Wider than a whole line: smaller, then over further lines.
    const double tailWidth = TextWidthTwips(font, t.tail);
    const TextFit fit = FitText(font, t.text, lineRight - x - tailWidth, minSize);
    if (fit.whole) {
      out.pieces.push_back({i, line, x, t.text, fit.size, true});
      end = x + fit.width + tailWidth;
      empty = false;
      continue;
    }
    CanvasFont small = font;
    small.size = fit.size;
    QStringList parts = BreakIntoLines(small, t.text, lineRight - x);
    // The tail stays with the last piece: a last piece too wide to take it
    // gives its last word to a line of its own.
    if (parts.size() > 0 && TextWidthTwips(small, parts.back()) + tailWidth > lineRight - x) {
      const QString lastPart = parts.takeLast();
      const QStringList again = BreakIntoLines(small, lastPart, lineRight - x - tailWidth);
      parts << again;
    }
    for (int k = 0; k < parts.size(); ++k) {
      if (k > 0) {
        ++line;
        x = lineLeft;
      }
      const bool last = k == parts.size() - 1;
      out.pieces.push_back({i, line, x, parts[k], fit.size, last});
      end = x + TextWidthTwips(small, parts[k]) + (last ? tailWidth : 0);
    }
    empty = false;
  }
  out.lines = std::max(out.lines, line + 1);
  return out;
}

}  // namespace print
