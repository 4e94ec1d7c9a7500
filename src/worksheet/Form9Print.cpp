// The worksheet window's court form commands: the preview of the worksheets
// (with the residential split attachment where the case calls for it), the
// worksheets straight to the printer, and the reference documents.
#include <algorithm>

#include "case/CaseState.h"
#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "courtforms/WSPrint.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Dialogs.h"
#include "printing/FormVS.h"
#include "printing/Preview.h"
#include "shell/MsgBox.h"
#include "worksheet/Form9.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

// The data screens give way to the preview: the main window's three
// toolbars, the worksheet, the financial declaration and the order summary.
void HideDataScreens() { HideMainWindowScreens(true); }

// Leaving the preview brings back the worksheet under its own toolbar, in
// front of the main window's other screens that were shown before it.
void ReturnToWorksheet() {
  MDIForm1& main = Forms::Get<MDIForm1>();
  main.Show();
  Form9& ws = Forms::Get<Form9>();
  ws.Show();
  ShowMainWindowScreensAgain(ws);
  ws.SetTop(0);
  main.ShowToolbar(MDIForm1::Toolbar::Worksheet);
}

// A reference document from the program folder in the preview window, read
// whole. A missing or unreadable file is told, opens no preview, and the
// worksheet comes back as it was.
void PreviewReferenceDocument(const QString& fileName, const PreviewMargins& margins) {
  HideDataScreens();
  RegisterPreviewReturn(QStringLiteral("WS"), ReturnToWorksheet);
  PreviewRtfFile(QStringLiteral("WS"), fileName, margins, ReturnToWorksheet);
}

// A print leaves the case as it found it once the worksheet is calculated:
// to draw the form it reads the boxes into the worksheet's record (an amount
// shown as "$" read as no value) and counts the worksheet's own children
// into the case's count and ages, which the express window's request set
// from its children. The whole case goes back when the command ends,
// however it ends; a recalculation before it is the worksheet's own and
// stays.
using CaseKeptByPrint = CaseStateGuard;

}  // namespace

void Form9::PreviewPrintWS_Click() {
  PreviewKind = QStringLiteral("WS");
  RegisterPreviewReturn(QStringLiteral("WS"), ReturnToWorksheet);
  // The court form prints the lines as the worksheet shows them, which must
  // agree with each other: a sheet changed since its last calculation is
  // recalculated on screen first.
  bool recalculated = false;
  if (!CalculateForPrinting(&recalculated)) return;
  const CaseKeptByPrint kept;
  Forms::Get<MDIForm1>().AssignWSVars();

  // A split family by the Arvey method gets the attachment, worked out
  // before anything is shown: a case that cannot have one is refused with a
  // message and no preview, rather than a preview left half made. (A
  // recalculation has already asked about a child over 18.)
  std::optional<RSAttachment> attachment;
  Form1& express = Forms::Get<Form1>();
  if (express.C(QStringLiteral("SplitOption")).Value() != 0 && express.C(QStringLiteral("Arvey")).Checked()) {
    attachment = PrepareRSAttachment(!recalculated);
    if (!attachment) return;
    // The page's line G can name another transfer than the case's: the
    // user is told before the preview, the one road by which the page is
    // printed or saved. No Cancel: the preview prints and saves nothing by
    // itself, and leaving it is the way back.
    if (const QString notice = RSAttachmentNotice(*attachment); !notice.isEmpty())
      ShowMsgBox(notice, 0, kRSAttachmentNoticeTitle);
  }

  HideDataScreens();
  PreviewDocument(QStringLiteral("WS"), [&](VSPrinter&) {
    PrintWSCSSWorksheets(1, 6);
    if (attachment) PrintRSAttachment(*attachment);
  });
}

void Form9::PrintWS_Click() {
  if (!CalculateForPrinting()) return;
  const CaseKeptByPrint kept;
  // The dialog offers the pages the form has: its own, the line 26
  // continuation pages and the attachment's.
  Forms::Get<MDIForm1>().AssignWSVars();
  const int pages = WSCSSWorksheetsPageCount();
  PrinterDialogOptions options;
  // "Print to file" proposes the name the worksheet's preview does.
  options.documentName = FormVS::DocumentNameOf(QStringLiteral("WS"));
  options.fromPage = 1;
  options.toPage = pages;
  options.minPage = 1;
  options.maxPage = pages;
  PrintWithoutPreview(this, options, [pages](VSPrinter& vs, int fromPage, int toPage) {
    if (fromPage < 1) {  // "all pages"
      fromPage = 1;
      toPage = pages;
    }
    // The whole form is drawn and the pages chosen kept: each prints as it
    // stands in the whole form, and no range gives a sheet it does not have.
    Forms::Get<MDIForm1>().AssignWSVars();
    PrintWSCSSWorksheets(1, 6);
    vs.KeepPages(fromPage, toPage);
  });
}

void Form9::WSInstruct2_Click() {
  PreviewReferenceDocument(QStringLiteral("WSCSS_Schedule.rtf"), PreviewMargins{600, 700, 600, 400});
}

void Form9::WSInstructions_Click() {
  PreviewReferenceDocument(QStringLiteral("HB1794.rtf"), PreviewMargins{500, 700, 500, 400});
}
