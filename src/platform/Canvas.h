#pragma once
// A text canvas in twips: the drawing surface of picture boxes, and the
// shared vocabulary (text runs, lines, rectangles, fonts, measuring) of the
// printed documents.
#include <QColor>
#include <QFont>
#include <QString>
#include <variant>
#include <vector>

#include "platform/OleColor.h"

struct CanvasFont {
  QString name = QStringLiteral("Tahoma");
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QFont ToQFont() const;

  bool operator==(const CanvasFont&) const = default;
};

struct CanvasText { double x, y; QString text; CanvasFont font; OleColor color; };
struct CanvasLine { double x1, y1, x2, y2; OleColor color; double width; };
struct CanvasRect { double x, y, w, h; OleColor color; bool filled; OleColor fill; };
using CanvasOp = std::variant<CanvasText, CanvasLine, CanvasRect>;

class Canvas {
 public:
  // Drawing position in twips, as print statements advance it.
  double CurrentX = 0;
  double CurrentY = 0;
  CanvasFont Font;
  OleColor ForeColor = 0;
  double DrawWidth = 1;  // pixels

  void Cls();  // clears the drawing and puts the position back at 0, 0
  // Prints text at the current position; with a line end the position goes to
  // the start of the next line, otherwise just after the text.
  void Print(const QString& text, bool lineEnd = true);
  void Line(double x1, double y1, double x2, double y2);
  void Box(double x, double y, double w, double h, bool filled = false, OleColor fill = 0);

  double TextWidth(const QString& text) const;   // twips
  double TextHeight(const QString& text) const;  // twips; a text with line ends counts each line

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  // Paints every operation; twips are converted with pixelsPerTwip. With a
  // width (twips), each text is drawn in its fitted font (FittedFont).
  void Render(class QPainter& p, double pixelsPerTwip, double widthTwips = 0) const;

 private:
  std::vector<CanvasOp> ops_;
};

// The font a text is drawn in on a surface `widthTwips` wide: its own, or,
// for a text that would end past the right edge (what the windows print in
// their picture boxes grows with the screen a little faster than the boxes),
// its size stepped down a quarter point at a time until the text ends
// within it, to 6 points at least, as a label's caption steps. Blanks at the
// end of the text need no room. The text itself and its place are kept.
CanvasFont FittedFont(const CanvasText& t, double widthTwips);

// Measures text in twips for a font on this screen.
double MeasureTextWidthTwips(const QFont& f, const QString& text);
double MeasureTextHeightTwips(const QFont& f, const QString& text);
