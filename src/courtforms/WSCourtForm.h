#pragma once
// The Washington State Child Support Schedule worksheets as the court form:
// pages 1 to 4, the signature page 5 and the other-factors continuation
// pages, drawn on a printing control from a snapshot of the worksheet
// window. The drawing itself needs no window: tests and benchmarks build a
// snapshot by hand.
#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Canvas.h"
#include "printing/TextAttachment.h"
#include "printing/VSPrinter.h"
#include "support/WorksheetVars.h"

// What the court form reads of the worksheet window: the text of every text
// box, the value of every option and check box and the check of every menu
// item, by control name ("County") or name and index ("ChildText(2)").
struct WSFormSource {
  std::unordered_map<QString, QString> texts;
  std::unordered_map<QString, int> values;
  std::unordered_map<QString, bool> menus;
  bool oldTable = false;        // the express window's 2009 table item
  double selfSupportReserve = 1329;
  QString otherFactors;         // the line 26 text as typed

  QString T(const char* name, int index = -1) const;
  int V(const char* name, int index = -1) const;
  bool Checked(const char* name) const;
  static QString Key(const QString& name, int index);
};

// Print size clamp of the court forms: 10 points or more print at 9.75, below
// 8 at 9: the size a run prints at, never written back to the case.
double ClampWSPrintSize(double size);

// The width at which the worksheet window's line 26 box breaks its lines at
// its design size, in twips: the box less its scroll bar and edges.
constexpr double kOFTextWrapWidth = 9300 - 255 - 120;

// The lines of a free text as a multi-line box shows them at `width` twips in
// `font`: a hard line end ends a line, a line too wide breaks after its last
// blank that fits, a word wider than the box breaks where it reaches the
// edge. An empty text is one empty line.
QStringList WrapBoxLines(const QString& text, const CanvasFont& font, double width);

// Other-factors print state, shared by page 4 and the signature page.
extern int OFLineIndex;
extern QString OFLineBuffer;
extern std::optional<int> OFLinesPerPage;
extern std::optional<int> OFSignaturePageLines;

// One court form run: the font, the wrapped line 26 text and the worksheet
// numbers. `vars` is the worksheet's record: an amount whose box shows "$"
// is set to no value before it prints (the print commands put the record
// back as they found it once the form is drawn).
struct WSFormRun {
  WSFormSource& src;
  WorksheetVars& vars;
  QString fontName = QStringLiteral("Tahoma");
  double fontSize = 9.75;  // clamped
  bool rdp = false;        // worksheet type "RDP"
  QStringList ofLines;     // line 26 as the box shows it

  // The page count the footers show ("Page 1 of 5") and the footers drawn
  // in this run, each with its page number, given the form's whole page
  // count when the run ends.
  int pageCount = 5;
  mutable PageNumbers footers;
  // The texts the run's cells could not hold whole, with the form's page of
  // each cell, numbered as the cells point to them.
  std::vector<VSPrinter::AttachedText> attached;

  WSFormRun(WSFormSource& s, WorksheetVars& v, const QString& font, double size);
  QString OFLine(int index) const;  // "" past the last line
  int OFLineCount() const { return static_cast<int>(ofLines.size()); }
};

// Draws the pages fromPage to toPage (1 to 5; 6 is the continuation pages)
// into the document open on `vs`; a first page outside 1 to 6 starts at page
// 1. A run that goes on to the form's end (a last page outside 1 to 5) ends
// with the attachment for the texts its cells could not hold. Every footer
// counts the whole form's pages, the attachment's among them. Starts and
// ends no document.
void PrintWSCSSWorksheets(VSPrinter& vs, WSFormRun& run, int fromPage, int toPage);

// Whose case the worksheets are: the county and case number, and the
// parents' names with their columns, one line each (printed through
// FitCaption, printing/TextAttachment.h, so a long name keeps a fixed room).
std::vector<CaptionLine> WSCaseCaption(const WSFormSource& src);
// Page 5 and the continuation pages (the last page wanted first).
void PrintWSSignaturePage(VSPrinter& vs, WSFormRun& run, int toPage, int fromPage);

// Capacity of page 4's line 26 box and of page 5's, in lines, for the run's
// font: page 4 holds OFPage4Capacity() + 1 lines.
int OFPage4Capacity(const WSFormRun& run);
int OFPage5Capacity(const WSFormRun& run);
// The number of pages a whole run (1 to 6) draws.
int WSFormPageCount(const WSFormRun& run);
