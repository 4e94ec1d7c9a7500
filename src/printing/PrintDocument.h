#pragma once
// A printed document as data: Letter pages in twips holding text runs, lines
// and rectangles with their fonts, pens and brushes, and a layer drawn over a
// finished page (a find frame). Widget-free: every printed form is built and
// tested on this model, and one renderer paints it to the preview, a printer
// or a PDF file.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>
#include <map>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/Canvas.h"

class QPainter;

namespace print {

constexpr double kPageWidth = 12240;   // Letter, portrait, twips
constexpr double kPageHeight = 15840;
constexpr double kTwipsPerMm = 1440.0 / 25.4;
// The margin that common desktop printers cannot print on, a quarter inch:
// what a PDF file keeps free around a page drawn from the printable area,
// so the file looks as the printed sheet does and prints whole.
constexpr double kStandardUnprintableTwips = 360;

struct TextRun {
  double x, y;  // top-left of the text cell
  QString text;
  CanvasFont font;
  QRgb color;
  double width, height;  // measured extent, twips
  // What the fitting was given for a run it printed smaller, cut or moved
  // left: the whole text, its size and where it was to start; an empty
  // text for a run printed as given. A page check reads it to tell a text
  // that had no room from one cut where the page had room.
  QString given = {};
  double givenSize = 0, givenX = 0;
};
struct LineItem {
  double x1, y1, x2, y2;
  double penWidth;  // twips; 0 draws the thinnest line the device has
  QRgb penColor;
  int penStyle;  // 0 solid, 1 dash, 2 dot, 5 none
};
struct RectItem {
  double x1, y1, x2, y2;
  double penWidth;
  QRgb penColor;
  int penStyle;   // as for lines; 5 draws no outline
  bool filled;    // brush style 0 (solid)
  QRgb brushColor;
};
using Item = std::variant<TextRun, LineItem, RectItem>;

struct Page {
  std::vector<Item> items;
  std::vector<Item> overlay;  // drawn over the page; replaced as a whole
};

// Where a document's x 0, y 0 lies on the sheet.
enum class Origin {
  Sheet,          // the paper's corner: the printing control's pages, whose margins are part of the layout
  PrintableArea,  // the corner of what the printer can print: the system printer's text flow
};

struct Document {
  std::vector<Page> pages;
  Origin origin = Origin::Sheet;

  int PageCount() const { return static_cast<int>(pages.size()); }
  // Every text run of a page (1-based), in drawing order.
  std::vector<const TextRun*> Texts(int page) const;
  // The page's texts joined with line ends, in drawing order: what a reader
  // of the page would find.
  QString PageText(int page) const;
  // The first text run of any page whose text contains `needle`; null when none.
  const TextRun* FindRun(const QString& needle, int* pageOut = nullptr) const;
};

// The font with its size in twips, so measuring and drawing are the same at
// every resolution: 1 point is 20 twips. Letters are never joined into
// ligatures, so a printed "fi" reads back, searched or copied, as typed.
QFont TwipFont(const CanvasFont& f);
// The face that inks a run: the run's own, except a bold run in a face whose
// installed bold is no real bold (Tahoma), which is inked in a true bold of
// the same letter heights. Text is still measured in the run's own face.
QFont InkFont(const CanvasFont& f);
// Extent of a text in a font, twips, measured device-independently.
double TextWidthTwips(const CanvasFont& f, const QString& text);
double LineHeightTwips(const CanvasFont& f);  // height of one line of text
double AscentTwips(const CanvasFont& f);      // from a line's top to its base line

// Measures texts in one font, looked up once: what a line breaker uses while
// it measures many heads of the same text.
class TextMeasure {
 public:
  explicit TextMeasure(const CanvasFont& f);
  double Width(QStringView text) const;  // as TextWidthTwips
  // The number of leading characters of `text` whose extent is at most
  // `width` (0 when not even one fits). Only heads a little longer than the
  // answer are measured, so breaking a text into lines costs time in
  // proportion to the text, and no measured head is long enough for its
  // extent to leave the toolkit's fixed-point range. `hint` is a likely
  // answer, such as the previous line's length.
  qsizetype FittingHead(QStringView text, double width, qsizetype hint = 0) const;

 private:
  QFontMetricsF fm_;
};

// One TextMeasure per font, for a pass that measures runs in a few fonts.
class TextMeasures {
 public:
  const TextMeasure& For(const CanvasFont& f);

 private:
  // What the twip font is made of: name, size in twips, bold, italic, underline.
  using Key = std::tuple<QString, long, bool, bool, bool>;
  std::map<Key, TextMeasure> byFont_;
};

// Paints one page (1-based) onto a painter whose coordinates are twips; the
// caller scales the painter to its device. Overlays are painted last.
void RenderPage(QPainter& p, const Document& doc, int page);

// The document as a PDF file of Letter pages; empty when it cannot be made.
// A document drawn from the printable area keeps the standard unprintable
// margin.
QByteArray PdfBytes(const Document& doc);
// Writes PdfBytes to a file through the program's one writer (WriteFileAt),
// replacing whatever file has that name whole; false with a reason when the
// file cannot be written. For a file no user chose (tests, benchmarks): the
// windows save a PDF through SaveAskingUser, which asks before it replaces
// a file the user has not seen.
bool WritePdf(const Document& doc, const QString& path, QString* error = nullptr);

}  // namespace print
