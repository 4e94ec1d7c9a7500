#pragma once
// Drawing vocabulary shared by the worksheet court form's pages.
#include "courtforms/WSCourtForm.h"
#include "platform/Convert.h"

namespace wsform {

constexpr double kLeftEdge = 1440;
constexpr double kRightEdge = kLeftEdge + 1440 * 6.5;  // 10800
constexpr double kLabelX = kLeftEdge + 113;
constexpr double kSubLabelX = kLeftEdge + 340;
constexpr double kCol1X = kRightEdge - 2948;
constexpr double kCol2X = kRightEdge - 1361;
constexpr double kMidColX = kRightEdge - 2100;
constexpr double kThinPen = 4;
constexpr double kThickPen = 26;
constexpr double kFrameBottomY = 14400;  // 10 inches
constexpr double kFooterY = 1440 * 10.25;
constexpr QRgb kShade = 0xffece9d8;  // red 236, green 233, blue 216
// Typed texts and amounts keep the fitting rule's distance from the rule
// that ends their cell.
using print::kCellPad;
// The words of every page's footer before its number (WSFormRun::footers).
constexpr const char* kFooter = "WSCSS-Worksheets-Mandatory (CSW/CSWP) 01/2019 ";

// One page being drawn: the printing control, the run and the line height.
struct Pen {
  VSPrinter& vs;
  WSFormRun& run;
  double lh;      // height of "N" in the body font
  double body;    // body font size
  double gapScale = 1;  // spacing between rows, as a share of the form's
  // Children's names keep their designed cells, each fitted to its own
  // (page 1 when names over further lines would push the table past its
  // footer even with no spacing between rows).
  bool namesInCells = false;


  void row() { vs.ParagraphText(QString()); }
  void para(const QString& t) { vs.ParagraphText(t); }
  void text(const QString& t) { vs.PrintText(t); }
  void at(double x) { vs.CurrentX = x; }
  void textAt(double x, const QString& t) {
    vs.CurrentX = x;
    vs.PrintText(t);
  }
  // Extra space between rows (a negative step takes back a heading's).
  void down(double lines) { vs.CurrentY += lh * lines * gapScale; }
  void rule() { vs.DrawLine(kLeftEdge, vs.CurrentY, kRightEdge, vs.CurrentY); }
  void pen(double w) { vs.PenWidth = w; }
  void vline(double x, double y1, double y2) { vs.DrawLine(x, y1, x, y2); }
  void bold(bool b) { vs.FontBold = b; }
  void italic(bool b) { vs.FontItalic = b; }
  void underline(bool b) { vs.FontUnderline = b; }
  void italicText(const QString& t) {
    vs.FontItalic = true;
    vs.PrintText(t);
    vs.FontItalic = false;
  }

  // The field behind a box, set to no value when the box shows only "$".
  WSField tested(const char* box, int index = -1);
  // The field as the last reading left it.
  WSField field(const char* box, int index = -1);
  // The sum of one column's boxes; no value when every one of them shows "$".
  struct BoxName {
    const char* name;
    int index = -1;
  };
  WSField sum(std::initializer_list<BoxName> boxes);

  // An amount as its box shows it: a negative fraction of a dollar reads
  // "-$ 0" in the box, and so it prints.
  QString money(const WSField& v, const char* box = nullptr, int index = -1) const;
  // An amount in the column starting at `x`, fitted between the column's
  // rules: a wide one moves left and steps down, it is never cut.
  void amount(double x, const WSField& v, const char* box = nullptr, int index = -1);
  // The last amount of a row: a blank one still ends the row.
  void amountPara(double x, const WSField& v, const char* box = nullptr, int index = -1) {
    amount(x, v, box, index);
    vs.ParagraphText(QString());
  }
  void pair(const char* f, const char* m, bool test = true) {
    amount(kCol1X, test ? tested(f) : field(f), f);
    amount(kCol2X, test ? tested(m) : field(m), m);
  }
  // A typed text from the position, ending before the rule at `right`.
  void fit(const QString& t, double right) { vs.PrintTextFitted(t, right - kCellPad); }
  // A name: one its cell cannot hold keeps only whole words of it before
  // its pointer to the attachment, or shows the pointer alone.
  void fitName(const QString& t, double right) {
    vs.PrintTextFitted(t, right - kCellPad, print::kSmallestTextSize, print::HeadBeforePointer::Words);
  }
  void italicFit(const QString& t, double right) {
    vs.FontItalic = true;
    fit(t, right);
    vs.FontItalic = false;
  }
  void footer(int page, bool emptyParagraph);
  static QString check(int value) { return value == 1 ? QStringLiteral("[X] ") : QStringLiteral("[ ] "); }
};

// The column heading band at the top of pages 2, 3 and 4; returns the page
// top.
double ColumnBand(Pen& p);
// Page 1; returns the y of the table's bottom rule.
double Page1(Pen& p);
// Page 1 with the spacing between its rows narrowed as far as needed for the
// table to end above the footer, as children's names on a further line
// require.
void FittedPage1(Pen& p);
void Page2(Pen& p);
// Page 3; returns the y of the table's bottom rule.
double Page3(Pen& p);
// Page 3 with the spacing between its rows narrowed as far as needed for
// the table to end above the footer.
void FittedPage3(Pen& p);
// Returns the y at which the line 26 text starts.
double Page4(Pen& p);

}  // namespace wsform
