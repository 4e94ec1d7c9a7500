#pragma once
// Common dialogs, the desktop's web browser and help files.
//
// Every dialog returns an empty or unset result on Cancel, and tests can
// answer any of them through `SetDialogAnswers` instead of a person.
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

#include "platform/OleColor.h"

class QWidget;

struct FileDialogOptions {
  QString title;
  QString filter;          // "Description|*.EXT" pairs, as the windows write them
  QString defaultExt;      // without the dot
  QString initialFolder;
  QString fileName;        // proposed name
  bool overwritePrompt = true;
  // With overwritePrompt: asks in the program's own words whether the
  // existing file chosen is to be replaced, in place of the toolkit's
  // question; false goes back to the dialog (a scripted answer: Cancel).
  std::function<bool(const QString& path)> confirmReplace;
};

std::optional<QString> ShowOpenDialog(QWidget* owner, const FileDialogOptions& o);
std::optional<QString> ShowSaveDialog(QWidget* owner, const FileDialogOptions& o);
// The options of the last save dialog shown or answered (for tests).
FileDialogOptions LastSaveDialogOptions();
std::optional<QString> ShowFolderDialog(QWidget* owner, const QString& title);
std::optional<OleColor> ShowColorDialog(QWidget* owner, OleColor initial);
std::optional<QFont> ShowFontDialog(QWidget* owner, const QFont& initial);
// The printer dialog. `setupOnly` gives its print-setup form (printer and
// paper only); otherwise the page range fields are offered when maxPage > 0.
struct PrinterDialogOptions {
  bool setupOnly = false;
  bool allowSelection = false;
  int fromPage = 0, toPage = 0, minPage = 0, maxPage = 0;
  // What is printed ("Worksheet"), for the file "print to file" proposes;
  // empty: the asking window's caption.
  QString documentName;
};
struct PrinterChoice {
  QString printerName;  // empty: the default printer
  int fromPage = 0, toPage = 0;
  QString outputFile;   // "print to file": the PDF file to write instead
};
// Unset on Cancel. A test answers with the printer's name, or with
// "file:PATH" for the dialog's "print to file" into PATH.
std::optional<PrinterChoice> ShowPrinterDialog(QWidget* owner, const PrinterDialogOptions& o);
// The PDF file the printer dialog's "print to file" proposes: what the
// program set with SetPrintFileProposal makes of the document's name (the
// options' documentName, else the caption of `owner`'s window); empty when
// nothing is set.
QString PrintFileProposal(QWidget* owner, const PrinterDialogOptions& o);
void SetPrintFileProposal(std::function<QString(const QString& document)> propose);
// Makes the system printer (`Printer()`) the one chosen in a printer dialog,
// so that what is printed next goes there.
void FollowPrinterChoice(const PrinterChoice& choice);
// The desktop's standard message box with one OK button (not the program's
// own box): icon 0 none, 16 critical, 32 question, 48 warning, 64 information.
void ShowStandardMessage(QWidget* owner, const QString& text, const QString& title, int icon);
// Returns the empty text on Cancel, like the classic input box.
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText = QString());

// Turns "Text|*.ZPK|Other|*.X" into the toolkit's filter form.
QString ToQtFilter(const QString& filter);
// Adds the default extension (".ZPK") unless the name already ends in it,
// in any letter case; a name holding another dot still gets it.
QString WithDefaultExtension(const QString& path, const QString& ext);

// Whether the desktop has a handler for web addresses at all.
bool BrowserAvailable();
// Opens an address in the desktop's default browser; false when nothing could open it.
bool OpenInBrowser(const QString& url);
// The standard message box with OK and Help; Help opens the help file (or
// tells the user it is missing).
void ShowStandardMessageWithHelp(const QString& text, const QString& title, const QString& helpFile,
                                 int helpContext);
// Opens a help file lying next to the program; shows a clear message when absent.
void OpenHelpFile(const QString& fileName, int context = 0);
// The program's folder.
QString ProgramFolder();

// Test hook: every dialog above asks this first; returning a value answers it.
// `title` is the dialog's title; the printer dialog, which has none, gives
// the file its "print to file" proposes instead.
struct DialogAnswers {
  std::function<std::optional<QString>(const QString& kind, const QString& title)> text;
  std::function<bool(const QString& url)> browser;
  bool hasBrowser = true;
};
void SetDialogAnswers(std::optional<DialogAnswers> a);
