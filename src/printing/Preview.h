#pragma once
// The preview protocol shared by every screen that previews a document.
#include <QString>
#include <functional>
#include <optional>

#include "printing/VSPrinter.h"

class Form;

struct PrinterDialogOptions;
class QWidget;

struct PreviewMargins {
  double left, top, right, bottom;
};

// The printing control of the preview window.
VSPrinter& VS();

// What leaving the preview brings back for a PreviewKind value; each screen
// that previews registers its row once. `exitOnly` rows run only on Exit
// Preview, not when the window is closed otherwise.
void RegisterPreviewReturn(const QString& kind, std::function<void()> back, bool exitOnly = false);
// Runs the row of PreviewKind (nothing for an unknown value).
void ReturnFromPreview(bool exitPreview);
// Exit Preview's return once the window's unload has run its row: the rows
// that come back only on Exit (a row runs once, so the screens it brought
// back stay as it left them).
void ReturnFromPreviewOnExit();

// Previews a document: PreviewKind := kind, the preview window fitted and
// shown, a new document in preview mode, the margins when given, `draw`, and
// EndDoc. The caller hides its own windows first, as its protocol says.
// `document` names it in the file names Print and Save As PDF propose,
// where the kind alone does not tell it (FormVS::DocumentName).
void PreviewDocument(const QString& kind, const std::function<void(VSPrinter&)>& draw,
                     std::optional<PreviewMargins> margins = std::nullopt, const QString& document = QString());

// Step 2 of the preview protocol for the documents of the main window: its
// three toolbars hidden, and with `windowsToo` the worksheet, the financial
// declaration and the order summary windows. The windows it hides are
// remembered until the preview is left: leaving it shows them again
// (`ShowMainWindowScreensAgain`), so no window leaves the main window
// without a command of the user's.
void HideMainWindowScreens(bool windowsToo);
// The main window's children that HideMainWindowScreens hid, shown again
// (once) behind `front`, the screen the leaving preview returns to.
void ShowMainWindowScreensAgain(Form& front);

// Whether the preview window is open on the screen.
bool PreviewOpen();
// Closing the preview from code: `ClosePreview()` (printing/PreviewClose.h)
// closes an open preview window as its close box would, its return running.

// The direct printing protocol for a document of the printing control: the
// printer dialog with `options` (Cancel prints nothing and says nothing), the
// preview window loaded but not shown, the control out of preview, a new
// document, `draw` with the first and last page chosen, EndDoc, which prints
// on the printer chosen, and the window unloaded again without bringing any
// screen back. A preview open at the time is closed first. True when the
// document was printed; a printing failure has been reported to the user.
bool PrintWithoutPreview(QWidget* owner, const PrinterDialogOptions& options,
                         const std::function<void(VSPrinter&, int first, int last)>& draw);
// Whether the last document printed by the hidden preview window was printed.
extern bool LastDirectPrintOk;

// Previews a rich-text file lying next to the program as a whole document
// (`VS().RtfText`). When the file is missing or unreadable the user is told
// so, no preview opens, `showAgain` brings back what the caller hid for it,
// and false is returned.
bool PreviewRtfFile(const QString& kind, const QString& fileName, std::optional<PreviewMargins> margins,
                    const std::function<void()>& showAgain = nullptr);
// The text of a file of the program's folder, read whole; unset when missing
// or unreadable.
std::optional<QString> ReadProgramDocument(const QString& fileName);
