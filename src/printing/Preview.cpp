#include "printing/Preview.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "case/CheckFlags.h"
#include "case/Form1.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"
#include "platform/Dialogs.h"
#include "printing/DirectPrinter.h"
#include "printing/FormVS.h"
#include "printing/PreviewClose.h"
#include "printing/PrinterOutput.h"
#include "reports/Form15.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"

bool LastDirectPrintOk = false;

namespace {
struct ReturnRow {
  std::function<void()> back;
  bool exitOnly;
};

// The screens of the main window and the results window come back as they
// were before their preview; the other previewing screens add their own rows.
std::map<QString, ReturnRow> builtInRows() {
  std::map<QString, ReturnRow> r;
  const auto worksheet = [] {
    Form9& ws = Forms::Get<Form9>();
    ws.Show();
    Forms::Get<Form12>().Hide();
    ShowMainWindowScreensAgain(ws);
    Forms::Get<MDIForm1>().Show();
    ws.SetTop(0);
    Forms::Get<MDIForm1>().ShowToolbar(MDIForm1::Toolbar::Worksheet);
  };
  r[QStringLiteral("Syn")] = {worksheet, false};
  r[QStringLiteral("WS")] = {worksheet, false};
  r[QStringLiteral("FD")] = {[] {
                               Form12& fd = Forms::Get<Form12>();
                               fd.Show();
                               Forms::Get<Form9>().Hide();
                               ShowMainWindowScreensAgain(fd);
                               Forms::Get<MDIForm1>().Show();
                               fd.SetTop(0);
                               Forms::Get<MDIForm1>().ShowToolbar(MDIForm1::Toolbar::FinDec);
                             },
                             false};
  r[QStringLiteral("SR")] = {[] {
                               Form15& sr = Forms::Get<Form15>();
                               sr.Show();
                               sr.SetTop(0);
                               Forms::Get<Form9>().Hide();
                               Forms::Get<Form12>().Hide();
                               ShowMainWindowScreensAgain(sr);
                               Forms::Get<MDIForm1>().ShowToolbar(MDIForm1::Toolbar::Summary);
                             },
                             false};
  r[QStringLiteral("Form5")] = {[] { Forms::Get<Form5>().Show(); }, false};
  r[QStringLiteral("Manual")] = {[] { Forms::Get<Form1>().Show(); }, true};
  return r;
}

std::map<QString, ReturnRow>& returns() {
  static std::map<QString, ReturnRow> r = builtInRows();
  return r;
}

// Documents handed to the printer go to the printer chosen in the last
// printer dialog unless a test has put its own sink in place.
// A document abandoned while it was drawn closes the preview window as its
// close box would.
const bool kDefaultSinkInstalled = [] {
  SetDefaultDirectPrintSink([](const print::Document& doc, QString* error) {
    return PrintOnSystemPrinter(doc, 1, doc.PageCount(), error);
  });
  SetPreviewCloser([] {
    if (Forms::Loaded<FormVS>()) Forms::Unload<FormVS>();
    else ReturnFromPreview(true);
  });
  return true;
}();
}  // namespace

void RegisterPreviewReturn(const QString& kind, std::function<void()> back, bool exitOnly) {
  returns()[kind] = ReturnRow{std::move(back), exitOnly};
}

void ReturnFromPreview(bool exitPreview) {
  const auto it = returns().find(PreviewKind);
  if (it == returns().end() || !it->second.back) return;
  if (it->second.exitOnly && !exitPreview) return;
  it->second.back();
}

void ReturnFromPreviewOnExit() {
  const auto it = returns().find(PreviewKind);
  if (it != returns().end() && it->second.back && it->second.exitOnly) it->second.back();
}

VSPrinter& VS() {
  static VSPrinter vs;
  (void)kDefaultSinkInstalled;
  return vs;
}

namespace {
// The main window's children the preview put away, in the main window's
// order (the worksheet behind the others).
std::vector<QPointer<Form>>& hiddenForPreview() {
  static std::vector<QPointer<Form>> hidden;
  return hidden;
}
}  // namespace

void HideMainWindowScreens(bool windowsToo) {
  Forms::Get<MDIForm1>().ShowToolbar(MDIForm1::Toolbar::None);
  hiddenForPreview().clear();
  if (!windowsToo) return;
  MDIForm1& main = Forms::Get<MDIForm1>();
  std::vector<Form*> children = {&Forms::Get<Form9>(), &Forms::Get<Form12>(), &Forms::Get<Form15>()};
  // Back to front, so that they come back stacked as they were.
  const QList<QMdiSubWindow*> order = main.ClientArea()->subWindowList(QMdiArea::StackingOrder);
  auto depth = [&](const Form* f) { return order.indexOf(main.ChildFrame(*f)); };
  std::stable_sort(children.begin(), children.end(), [&](Form* a, Form* b) { return depth(a) < depth(b); });
  // The screen with the keyboard lends it to the preview, to have it back
  // where it was as the preview is left.
  for (Form* child : children) child->GiveWayToNextShown();
  for (Form* child : children) {
    if (child->isVisibleTo(&main)) hiddenForPreview().emplace_back(child);
    child->Hide();
  }
}

void ShowMainWindowScreensAgain(Form& front) {
  const std::vector<QPointer<Form>> hidden = std::exchange(hiddenForPreview(), {});
  bool behind = false;
  for (const QPointer<Form>& child : hidden)
    if (child && child != &front) {
      child->Show();
      behind = true;
    }
  // The screen the preview returns to comes in front of them again, with its
  // menus.
  if (behind) {
    front.hide();
    front.Show();
  }
}

bool PreviewOpen() { return Forms::Loaded<FormVS>() && Forms::Get<FormVS>().isVisible(); }

namespace {
void closeOpenPreview() {
  if (Forms::Loaded<FormVS>()) Forms::Unload<FormVS>();
}
}  // namespace

void PreviewDocument(const QString& kind, const std::function<void(VSPrinter&)>& draw,
                     std::optional<PreviewMargins> margins, const QString& document) {
  // A preview still open is left first, as its close box would: the screen
  // it came from comes back before the new one is hidden behind this one.
  closeOpenPreview();
  PreviewKind = kind;
  FormVS& f = Forms::Get<FormVS>();
  f.NameDocument(document);
  ScaleForm(f);
  f.Show();
  VSPrinter& vs = VS();
  vs.Preview = true;
  vs.StartDoc();
  if (margins) {
    vs.MarginLeft = margins->left;
    vs.MarginTop = margins->top;
    vs.MarginRight = margins->right;
    vs.MarginBottom = margins->bottom;
    // Nothing is drawn yet: the text starts at the new margins.
    vs.CurrentX = vs.MarginLeft;
    vs.CurrentY = vs.MarginTop;
  }
  if (draw) draw(vs);
  vs.EndDoc();
}

bool PrintWithoutPreview(QWidget* owner, const PrinterDialogOptions& options,
                         const std::function<void(VSPrinter&, int first, int last)>& draw) {
  const std::optional<PrinterChoice> choice = ShowPrinterDialog(owner, options);
  if (!choice) return false;
  FollowPrinterChoice(*choice);
  closeOpenPreview();
  FormVS& f = Forms::Get<FormVS>();
  f.SuppressReturn = true;
  VSPrinter& vs = VS();
  vs.Preview = false;
  LastDirectPrintOk = false;
  vs.StartDoc();
  const int first = choice->fromPage > 0 ? choice->fromPage : std::max(1, options.fromPage);
  const int last = choice->toPage > 0 ? choice->toPage : std::max(first, options.toPage);
  if (draw) draw(vs, first, std::max(first, last));
  vs.EndDoc();
  Forms::Unload<FormVS>();
  vs.Preview = true;
  return LastDirectPrintOk;
}

std::optional<QString> ReadProgramDocument(const QString& fileName) {
  QFile f(QDir(ProgramFolder()).filePath(fileName));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  // Rich text is 7-bit with escapes; anything else is read as Windows text.
  return QString::fromLatin1(bytes);
}

bool PreviewRtfFile(const QString& kind, const QString& fileName, std::optional<PreviewMargins> margins,
                    const std::function<void()>& showAgain) {
  const std::optional<QString> text = ReadProgramDocument(fileName);
  if (!text) {
    ShowMsgBox(QStringLiteral("The document \"%1\" was not found in the program folder (%2), or it cannot be read.")
                   .arg(fileName, QDir::toNativeSeparators(ProgramFolder())),
               0, QStringLiteral("Warning"));
    if (showAgain) showAgain();
    return false;
  }
  PreviewDocument(kind, [&](VSPrinter& vs) { vs.RtfText(*text); }, margins);
  return true;
}
