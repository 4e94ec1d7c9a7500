#pragma once
// The printer chosen in the last printer dialog as a toolkit printer: what
// documents and pictures are printed on. "Print to file" in that dialog makes
// the printer write a PDF file instead.
#include <QImage>
#include <QMarginsF>
#include <QString>
#include <memory>

#include "printing/PrintDocument.h"

class QPrinter;

// A printer for the system printer's choice (`Printer()`): Letter paper, the
// whole sheet addressable, in the orientation given (1 portrait, 2 landscape).
// Null with a reason when there is no printer to print on.
std::unique_ptr<QPrinter> MakeSystemQPrinter(int orientation, QString* error);

// The margins, in twips, that the printer cannot print on: what it reports
// as its printable area, and the standard quarter inch for a PDF file or a
// printer that reports none.
QMarginsF UnprintableMarginsTwips(const QPrinter& printer);

// Prints pages fromPage to toPage (1-based, clamped to the document) on the
// system printer's choice; false with a reason when nothing was printed. A
// job that fails part way is aborted, so no half document is reported printed.
bool PrintOnSystemPrinter(const print::Document& doc, int fromPage, int toPage, QString* error);

// Prints a picture on one sheet, as large as the printable area allows with
// its proportions kept, in the middle of that area.
bool PrintImageOnSystemPrinter(const QImage& image, int orientation, QString* error);
