#pragma once
// The system printer as a drawing surface, for the printouts that go straight
// to the printer without a preview: positions in millimetres, the classic
// print statement's text flow, lines and boxes in printer dots. What is drawn
// becomes a document that EndDoc hands to the printer.
#include <QString>
#include <functional>

#include "printing/PrintDocument.h"

class DirectPrinter {
 public:
  QString FontName = QStringLiteral("Tahoma");
  double FontSize = 8;
  bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikethru = false;
  bool FontTransparent = true;
  int DrawStyle = 0;    // 0 solid
  int Orientation = 1;  // 1 portrait, 2 landscape
  int ScaleMode = 6;    // millimetres, the only unit the printouts use
  int PrintQuality = 600;  // dots per inch
  int DrawWidth = 1;       // dots
  int FillStyle = 1;       // 1 transparent, 0 solid
  double CurrentX = 0, CurrentY = 0;  // millimetres

  // The classic print statement: the text at the position with its top at
  // CurrentY; with lineEnd the position goes to the start of the next line
  // (x 0), otherwise to the end of the text.
  void Print(const QString& text, bool lineEnd = true);
  double TextHeight(const QString& text) const;  // millimetres
  double TextWidth(const QString& text) const;
  void Line(double x1, double y1, double x2, double y2);
  void Box(double x1, double y1, double x2, double y2);  // outline; filled when FillStyle is 0
  void NewPage();
  // Sends the pages to the printer and starts afresh; false, with the
  // printer's reason in LastError, when nothing could be printed.
  bool EndDoc();
  void KillDoc();  // drops what was drawn: nothing goes to the printer

  QString LastError;
  const print::Document& Doc() const { return doc_; }

 private:
  CanvasFont font() const;
  print::Page& page();
  // Positions count from the printable area's corner, as the classic print
  // statement's do: x 0 is the left edge of what the printer can print.
  static print::Document emptyDoc() {
    print::Document d;
    d.origin = print::Origin::PrintableArea;
    return d;
  }
  print::Document doc_ = emptyDoc();
};

// The one system printer of the program.
DirectPrinter& SysPrinter();

// Where EndDoc sends a document: the printer chosen last in a printer dialog
// (`Printer().DeviceName`), or a test's sink. Returns false with a reason.
using DirectPrintSink = std::function<bool(const print::Document&, QString* error)>;
void SetDirectPrintSink(DirectPrintSink sink);
// The program's own sink, used when no test sink is set: the printer of the
// last printer dialog (`Printer()`), "print to file" writing a PDF file.
void SetDefaultDirectPrintSink(DirectPrintSink sink);
// Hands a finished document to the sink in force; false with a reason when
// nothing was printed. Documents of the printing control printed without a
// preview go the same way as the system printer's.
bool SendDocumentToPrinter(const print::Document& doc, QString* error);
