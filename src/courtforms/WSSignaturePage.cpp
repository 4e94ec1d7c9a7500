// Worksheet court form page 5 (the rest of line 26, signatures and dates)
// and the continuation pages that carry what line 26 still holds.
#include <cmath>
#include <map>

#include "courtforms/WSCourtForm.h"
#include "courtforms/WSPageDraw.h"
#include "printing/TextAttachment.h"

using namespace wsform;

namespace {

constexpr double kLeft = 1440;
constexpr double kRight = kLeft + 9360;
constexpr double kSignatureTopY = 1440 + 8640;

struct Sheet {
  VSPrinter& vs;
  const WSFormRun& run;
  double body = 0;
  double lh = 0;

  void para(const QString& t = QString()) { vs.ParagraphText(t); }
  void textAt(double x, const QString& t) {
    vs.CurrentX = x;
    vs.PrintText(t);
  }
  void rule(double x1, double x2) { vs.DrawLine(x1, vs.CurrentY, x2, vs.CurrentY); }
  int capacity(double top, double bottom) {
    vs.FontSize = body;
    const double h = vs.TextHeight(QStringLiteral("N"));
    return static_cast<int>(std::floor((bottom - top - 2 * h) / h));
  }
  // The line 26 lines first to last (none past the text's last line), from y.
  void lines(double y, int first, int last) {
    vs.CurrentY = y;
    vs.FontSize = body;
    vs.FontBold = vs.FontItalic = vs.FontUnderline = false;
    last = std::min(last, run.OFLineCount() - 1);
    for (OFLineIndex = first; OFLineIndex <= last; ++OFLineIndex) {
      OFLineBuffer = run.OFLine(OFLineIndex);
      vs.CurrentX = kLeft + 200;
      vs.ParagraphText(OFLineBuffer);
    }
  }
  void footer(int page) {
    vs.FontSize = body;
    vs.CurrentY = 1440 * 10.25;
    vs.FontItalic = true;
    vs.CurrentX = kLeft + 340;
    run.footers.Print(vs, page, run.pageCount);
    vs.FontItalic = false;
  }
  // The title band at the top of page 5 and of each continuation page:
  // openTitle draws the frame's top rule and returns its y, leaving the pen
  // half a line below it for the title; closeTitle draws the thin rule under
  // the title and returns the y at which the text starts.
  double openTitle() {
    vs.CurrentY = 1440;
    const double top = vs.CurrentY;
    vs.PenWidth = kThickPen;
    rule(kLeft, kRight);
    vs.CurrentY += lh / 2;
    return top;
  }
  double closeTitle() {
    vs.CurrentY += lh / 2;
    para();
    vs.PenWidth = kThinPen;
    rule(kLeft, kRight);
    para();
    return vs.CurrentY;
  }
  void centred(const QString& text, const QString& measured) {
    vs.CurrentX = (print::kPageWidth - vs.TextWidth(measured)) / 2;
    para(text);
  }
};

Sheet SetUp(VSPrinter& vs, const WSFormRun& run) {
  vs.DocStartSetting = 0;
  vs.FontSize = run.fontSize;
  vs.FontName = run.fontName;
  Sheet s{vs, run};
  s.body = vs.FontSize;
  s.lh = vs.TextHeight(QStringLiteral("N"));
  return s;
}

// Page 5; returns the y of its first line 26 line.
double Page5(Sheet& s) {
  VSPrinter& vs = s.vs;
  const double frameTopY = s.openTitle();
  s.textAt(kLeft + 113, QStringLiteral("   Other Factors For Consideration (continued) "));
  vs.FontBold = true;
  vs.PrintText(QStringLiteral("(attach additional pages as necessary)"));
  vs.FontBold = false;
  const double textTopY = s.closeTitle();

  vs.CurrentY = kSignatureTopY;
  vs.CurrentX = kLeft + 113;
  vs.FontBold = true;
  vs.PenWidth = kThickPen;
  vs.CurrentY += s.lh / 4;
  vs.PrintText(QStringLiteral("Signature and Dates"));
  vs.CurrentY -= s.lh / 4;
  s.rule(kLeft, kRight);
  s.para();
  vs.CurrentY += s.lh / 2;
  s.rule(kLeft, kRight);
  s.para();
  vs.FontBold = false;

  vs.FontSize = 9;
  vs.CurrentX = kLeft + 113;
  s.para(QStringLiteral("I declare, under penalty of perjury under the laws of the State of Washington, the information "
                        "contained in"));
  vs.CurrentX = kLeft + 113;
  s.para(QStringLiteral("these Worksheets is complete, true, and correct."));
  vs.FontSize = s.body;
  for (int i = 0; i < 3; ++i) s.para();

  vs.PenWidth = kThinPen;
  vs.FontBold = false;
  const bool rdp = s.run.rdp;
  s.textAt(kLeft + 113, rdp ? QStringLiteral("Petitioner's Signature") : QStringLiteral("Parent's Signature (Column 1)"));
  s.rule(kLeft + 113, kLeft + 4536);
  s.textAt(kRight - 4536,
           rdp ? QStringLiteral("Respondent's Signature") : QStringLiteral("Parent's Signature (Column 2)"));
  s.rule(kRight - 4536, kRight - 113);
  for (int i = 0; i < 3; ++i) s.para();
  s.textAt(kLeft + 113, QStringLiteral("Date"));
  s.textAt(kLeft + 2835, QStringLiteral("City"));
  s.rule(kLeft + 113, kLeft + 4536);
  s.textAt(kRight - 4536, QStringLiteral("Date"));
  s.textAt(kRight - 1814, QStringLiteral("City"));
  s.rule(kRight - 4536, kRight - 113);
  s.para();
  s.para();
  vs.PenWidth = kThickPen;
  s.rule(kLeft, kRight);
  const double frameBottomY = vs.CurrentY;

  for (int i = 0; i < 3; ++i) s.para();
  vs.PenWidth = kThinPen;
  s.textAt(kLeft + 113, QStringLiteral("Judge/Reviewing Officer"));
  s.rule(kLeft + 113, kLeft + 4536);
  s.textAt(kRight - 4536, QStringLiteral("Date"));
  s.rule(kRight - 4536, kRight - 113);
  s.para();
  s.para();
  vs.FontBold = true;
  vs.FontSize = 8;
  const QString certified =
      QStringLiteral("This worksheet has been certified by the State of Washington Administrative Office of the Courts.");
  s.centred(certified, QLatin1Char(' ') + certified + QLatin1Char(' '));
  const QString photocopy = QStringLiteral("Photocopying of the worksheet is permitted.");
  s.centred(photocopy, photocopy);
  vs.FontBold = false;

  // Both worksheet types carry the form's footer.
  s.footer(5);
  vs.PenWidth = kThickPen;
  vs.DrawLine(kLeft, frameTopY, kLeft, frameBottomY);
  vs.DrawLine(kRight, frameTopY, kRight, frameBottomY);
  return textTopY;
}

// A continuation page, the form's page `page`; returns the y of its first
// line 26 line. A page that may be parted from the others says whose case
// it is above its frame, and where it stands in its footer.
double ContinuationPage(Sheet& s, int page) {
  VSPrinter& vs = s.vs;
  vs.FontSize = print::kSmallestTextSize;
  DrawCaptionAbove(vs, FitCaption(WSCaseCaption(s.run.src), vs.CurrentFont(), kRight - kLeft, vs.Attached,
                                  QStringLiteral("see page 1")),
                   kLeft, kRight, 1440 - s.lh / 2);
  vs.FontSize = s.body;
  const double frameTopY = s.openTitle();
  s.textAt(kLeft + 340, QStringLiteral("Other Factors For Consideration (continued)"));
  const double textTopY = s.closeTitle();
  s.footer(page);
  vs.PenWidth = kThickPen;
  vs.DrawLine(kLeft, frameTopY, kLeft, kFrameBottomY);
  vs.DrawLine(kRight, frameTopY, kRight, kFrameBottomY);
  vs.DrawLine(kLeft, kFrameBottomY, kRight, kFrameBottomY);
  return textTopY;
}

}  // namespace

int OFPage5Capacity(const WSFormRun& run) {
  // Page 5's rows are fixed: drawn once on a scratch control for each font,
  // by a copy of the run, whose footers are not the run's.
  static std::map<std::pair<QString, double>, int> known;
  const auto key = std::make_pair(run.fontName, run.fontSize);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  const WSFormRun scratch = run;
  VSPrinter vs;
  vs.StartDoc();
  Sheet s = SetUp(vs, scratch);
  const double top = Page5(s);
  return known[key] = s.capacity(top, kSignatureTopY);
}

void PrintWSSignaturePage(VSPrinter& vs, WSFormRun& run, int toPage, int fromPage) {
  run.fontSize = ClampWSPrintSize(run.fontSize);
  Sheet s = SetUp(vs, run);
  // Page 4's share of line 26 for the text and font of this run, whether or
  // not page 4 was drawn in it.
  if (fromPage > 4 || fromPage < 1 || !OFLinesPerPage) OFLinesPerPage = OFPage4Capacity(run);
  const int page4Last = *OFLinesPerPage;
  const int lastLine = run.OFLineCount() - 1;

  bool pageOpen = true;  // the current page is still empty
  if (fromPage != 6) {
    const double top = Page5(s);
    OFSignaturePageLines = s.capacity(top, kSignatureTopY);
    s.lines(top, page4Last + 1, page4Last + *OFSignaturePageLines);
    pageOpen = false;
    if (toPage == 5) return;
  } else {
    OFSignaturePageLines = OFPage5Capacity(run);
  }
  int covered = page4Last + std::max(0, *OFSignaturePageLines);
  for (int page = 6; lastLine > covered; ++page) {
    if (!pageOpen) vs.NewPage();
    pageOpen = false;
    const double top = ContinuationPage(s, page);
    const int capacity = s.capacity(top, kFrameBottomY);
    OFLinesPerPage = capacity;
    if (capacity <= 0) break;  // no room for a line: nothing more can be placed
    s.lines(top, covered + 1, covered + capacity);
    covered += capacity;
  }
}

int WSFormPageCount(const WSFormRun& run) {
  const int page4Last = OFPage4Capacity(run);
  const int page5 = OFPage5Capacity(run);
  int pages = 5;
  int covered = page4Last + page5;
  const int lastLine = run.OFLineCount() - 1;
  if (lastLine <= covered) return pages;
  const WSFormRun scratch = run;
  VSPrinter vs;
  vs.StartDoc();
  Sheet s = SetUp(vs, scratch);
  const int capacity = s.capacity(ContinuationPage(s, 6), kFrameBottomY);
  if (capacity <= 0) return pages + 1;
  return pages + (lastLine - covered + capacity - 1) / capacity;
}
