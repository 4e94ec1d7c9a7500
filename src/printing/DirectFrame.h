#pragma once
// What the printouts sent straight to the system printer share: the printer
// reset, the millimetre frame with the body font and a line width that
// follows the printer's resolution, and the case and preparer header.
#include <QString>

// Frame quantities, millimetres unless stated.
extern double DirectTopY;
extern double DirectLeftEdge;
extern double DirectRightEdge;
extern double DirectLabelX;
extern double DirectCol1X;
extern double DirectCol2X;
extern double DirectMidColX;
extern double DirectBodyTopY;
extern double DirectQualityFactor;  // printer resolution / 300, at least 0.6
extern double DirectLineHeight;     // height of "N" in Tahoma 8

// Plain text, solid lines, portrait on the system printer.
void ResetPrinterFont();
// Orientation, millimetres, the body font, the line width and the positions.
void SetUpDirectFrame();
// The body font, line width and positions again, after a later page's header.
void RestoreDirectBodyFont();
// The case name in titleSize points and the preparer lines in lineSize
// points, at the current y; leaves the font at lineSize below the last line.
// Each value is fitted before the frame's right edge as every printed text
// is, continuing on a further line when it is too long even at the smallest
// size, so a page's body starts no higher than where the header ends.
void PrintPreparerHeader(double titleSize, double lineSize);
// Today's date in the desktop's short date form, as the headers print it.
QString ShortDateToday();

class QWidget;

// The printer dialog of the one-page printouts (one page, no selection); the
// printer, or the PDF file of "print to file", chosen there becomes what the
// system printer prints on. False when the user cancels.
bool ChooseDirectPrinter(QWidget* owner);

// One printout on the system printer. What is drawn while the job lives goes
// to the printer only through End; a job that ends any other way (an error
// half-way through the drawing) drops its pages, so no partial page is left
// to go out with the next printout.
class DirectPrintJob {
 public:
  DirectPrintJob();
  ~DirectPrintJob();
  DirectPrintJob(const DirectPrintJob&) = delete;
  DirectPrintJob& operator=(const DirectPrintJob&) = delete;
  // Hands the pages to the printer; false, with the printer's reason in
  // SysPrinter().LastError, when nothing was printed.
  bool End();

 private:
  bool ended_ = false;
};
