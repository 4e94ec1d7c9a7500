/*
 * Collects text, lines and boxes given in millimetres into a document measured in twips and hands
 * it to a print sink. Drawing calls add to the last page with the current font, pen and position,
 * NewPage opens another page, and EndDoc passes the pages to SendDocumentToPrinter, which picks
 * the sink. EndDoc and KillDoc both leave an empty document at position 0, 0, but font and pen
 * settings carry over to the next printout.
 */
#include "printing/DirectPrinter.h"

#include <QStringList>
#include <algorithm>

using namespace print;

namespace {
DirectPrintSink& sinkSlot() {
  static DirectPrintSink s;
  return s;
}
DirectPrintSink& defaultSlot() {
  static DirectPrintSink s;
  return s;
}
}  // namespace

void SetDirectPrintSink(DirectPrintSink sink) { sinkSlot() = std::move(sink); }
void SetDefaultDirectPrintSink(DirectPrintSink sink) { defaultSlot() = std::move(sink); }

bool SendDocumentToPrinter(const print::Document& doc, QString* error) {
  QString reason;
  // A sink set with SetDirectPrintSink wins; setting an empty one brings the default back into
  // force.
  const DirectPrintSink& sink = sinkSlot() ? sinkSlot() : defaultSlot();
  bool ok = false;
  if (!sink) reason = QStringLiteral("No printer is available.");
  else ok = sink(doc, &reason);
  if (!ok && reason.isEmpty()) reason = QStringLiteral("The printer did not accept the document.");
  if (error) *error = ok ? QString() : reason;
  return ok;
}

DirectPrinter& SysPrinter() {
  static DirectPrinter p;
  return p;
}

CanvasFont DirectPrinter::font() const {
  CanvasFont f;
  f.name = FontName;
  f.size = FontSize;
  f.bold = FontBold;
  f.italic = FontItalic;
  f.underline = FontUnderline;
  return f;
}

Page& DirectPrinter::page() {
  if (doc_.pages.empty()) doc_.pages.emplace_back();
  return doc_.pages.back();
}

// Splits the text at line feeds after dropping carriage returns. For "A\nB" with lineEnd false, A
// goes at CurrentX, B at x 0 one line lower, and the position stays at the end of B. An empty line
// adds no item but still moves down.
void DirectPrinter::Print(const QString& text, bool lineEnd) {
  const CanvasFont f = font();
  QString t = text;
  t.remove(QLatin1Char('\r'));
  const QStringList lines = t.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString& l = lines[i];
    const double w = TextWidthTwips(f, l);
    if (!l.isEmpty())
      page().items.push_back(TextRun{CurrentX * kTwipsPerMm, CurrentY * kTwipsPerMm, l, f, 0xff000000, w,
                                     LineHeightTwips(f)});
    if (i < lines.size() - 1 || lineEnd) {
      CurrentX = 0;
      CurrentY += LineHeightTwips(f) / kTwipsPerMm;
    } else {
      CurrentX += w / kTwipsPerMm;
    }
  }
}

double DirectPrinter::TextHeight(const QString& text) const {
  return LineHeightTwips(font()) * static_cast<double>(text.count(QLatin1Char('\n')) + 1) / kTwipsPerMm;
}

double DirectPrinter::TextWidth(const QString& text) const {
  double w = 0;
  for (const QString& l : text.split(QLatin1Char('\n'))) w = std::max(w, TextWidthTwips(font(), l));
  return w / kTwipsPerMm;
}

namespace {
// Four dots at 600 dots per inch give 4 * 1440 / 600 = 9.6 twips; a quality of zero or less counts
// as 300.
double dotsToTwips(int dots, int quality) {
  const int dpi = quality > 0 ? quality : 300;
  return std::max(0, dots) * 1440.0 / dpi;
}
}  // namespace

void DirectPrinter::Line(double x1, double y1, double x2, double y2) {
  page().items.push_back(LineItem{x1 * kTwipsPerMm, y1 * kTwipsPerMm, x2 * kTwipsPerMm, y2 * kTwipsPerMm,
                                  dotsToTwips(DrawWidth, PrintQuality), 0xff000000, DrawStyle});
  CurrentX = x2;
  CurrentY = y2;
}

void DirectPrinter::Box(double x1, double y1, double x2, double y2) {
  page().items.push_back(RectItem{x1 * kTwipsPerMm, y1 * kTwipsPerMm, x2 * kTwipsPerMm, y2 * kTwipsPerMm,
                                  dotsToTwips(DrawWidth, PrintQuality), 0xff000000, DrawStyle, FillStyle == 0,
                                  0xff000000});
  CurrentX = x2;
  CurrentY = y2;
}

void DirectPrinter::NewPage() {
  page();
  doc_.pages.emplace_back();
  CurrentX = 0;
  CurrentY = 0;
}

bool DirectPrinter::EndDoc() {
  // Gives an undrawn document one blank page. The pages are moved out and the state reset before
  // sending, so a failed printout leaves nothing behind for the next one.
  page();
  const Document doc = std::move(doc_);
  doc_ = emptyDoc();
  CurrentX = 0;
  CurrentY = 0;
  LastError.clear();
  return SendDocumentToPrinter(doc, &LastError);
}

void DirectPrinter::KillDoc() {
  doc_ = emptyDoc();
  CurrentX = 0;
  CurrentY = 0;
}
