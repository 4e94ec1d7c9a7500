/*
 * Records text, lines and rectangles as operations in twips, then paints them in the order they
 * were added. Print and Line move the current position, where the next Print starts. Operations
 * copy the colour, and texts the font, in force when added, so a later change affects only what
 * follows. Measuring uses the primary screen's resolution, while Render uses the scale its caller
 * passes.
 */
#include "platform/Canvas.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace {
// At 96 dots per inch, also assumed without a usable screen, 96 pixels make 1440 twips. Heights
// use the horizontal resolution too.
double pixelsToTwips(double px) {
  const QScreen* s = QGuiApplication::primaryScreen();
  const double dpi = (s && s->logicalDotsPerInchX() > 0) ? s->logicalDotsPerInchX() : 96.0;
  return px * 1440.0 / dpi;
}
}  // namespace

QFont CanvasFont::ToQFont() const {
  QFont f(name);
  f.setPointSizeF(size > 0 ? size : 8.25);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

double MeasureTextWidthTwips(const QFont& f, const QString& text) {
  const QFontMetricsF fm(f);
  double w = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    QString l = line;
    l.remove(QLatin1Char('\r'));
    w = std::max(w, fm.horizontalAdvance(l));
  }
  return pixelsToTwips(w);
}

double MeasureTextHeightTwips(const QFont& f, const QString& text) {
  const QFontMetricsF fm(f);
  // An empty text counts as one line, and a closing line end adds another.
  const auto lines = text.count(QLatin1Char('\n')) + 1;
  return pixelsToTwips(fm.height() * static_cast<double>(lines));
}

void Canvas::Cls() {
  ops_.clear();
  CurrentX = 0;
  CurrentY = 0;
}

void Canvas::Print(const QString& text, bool lineEnd) {
  const QFont f = Font.ToQFont();
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString l = lines[i];
    l.remove(QLatin1Char('\r'));
    // An empty line records nothing but still moves the position below.
    if (!l.isEmpty()) ops_.push_back(CanvasText{CurrentX, CurrentY, l, Font, ForeColor});
    const bool last = i == lines.size() - 1;
    if (!last || lineEnd) {
      CurrentX = 0;
      CurrentY += MeasureTextHeightTwips(f, QStringLiteral("X"));
    } else {
      CurrentX += MeasureTextWidthTwips(f, l);
    }
  }
}

void Canvas::Line(double x1, double y1, double x2, double y2) {
  ops_.push_back(CanvasLine{x1, y1, x2, y2, ForeColor, DrawWidth});
  CurrentX = x2;
  CurrentY = y2;
}

// Unlike Line, this leaves the current position where it was.
void Canvas::Box(double x, double y, double w, double h, bool filled, OleColor fill) {
  ops_.push_back(CanvasRect{x, y, w, h, ForeColor, filled, fill});
}

double Canvas::TextWidth(const QString& text) const {
  return MeasureTextWidthTwips(Font.ToQFont(), text);
}
double Canvas::TextHeight(const QString& text) const {
  return MeasureTextHeightTwips(Font.ToQFont(), text);
}

CanvasFont FittedFont(const CanvasText& t, double widthTwips) {
  CanvasFont font = t.font;
  if (widthTwips <= 0) return font;
  QString text = t.text;
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  if (text.isEmpty()) return font;
  const double room = widthTwips - t.x;
  // Starting from 6.1 points, the step is clamped to 6 rather than 5.85. A text starting beyond
  // the edge has negative room and also ends at 6; smaller fonts stay as they are.
  while (font.size > 6 && MeasureTextWidthTwips(font.ToQFont(), text) > room)
    font.size = std::max(6.0, font.size - 0.25);
  return font;
}

void Canvas::Render(QPainter& p, double k, double widthTwips) const {
  p.save();
  for (const CanvasOp& op : ops_) {
    if (const auto* t = std::get_if<CanvasText>(&op)) {
      const QFont f = FittedFont(*t, widthTwips).ToQFont();
      p.setFont(f);
      p.setPen(ToQColor(t->color));
      const QFontMetricsF fm(f);
      // drawText places the baseline, so the ascent, already in pixels, is added to make y the
      // text's top.
      p.drawText(QPointF(t->x * k, t->y * k + fm.ascent()), t->text);
    } else if (const auto* l = std::get_if<CanvasLine>(&op)) {
      p.setPen(QPen(ToQColor(l->color), l->width));
      p.drawLine(QPointF(l->x1 * k, l->y1 * k), QPointF(l->x2 * k, l->y2 * k));
    } else if (const auto* r = std::get_if<CanvasRect>(&op)) {
      const QRectF rc(r->x * k, r->y * k, r->w * k, r->h * k);
      // Filled first, so that the outline stays visible on top.
      if (r->filled) p.fillRect(rc, ToQColor(r->fill));
      p.setPen(ToQColor(r->color));
      p.drawRect(rc);
    }
  }
  p.restore();
}
