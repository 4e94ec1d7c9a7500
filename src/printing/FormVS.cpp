/*
 * Shows the document held by the shared VS() printer object on screen, and prints it, saves it as
 * a PDF file or searches it for text. The window hooks itself into VS(): when a document ends it
 * is either displayed page by page or, without preview, sent straight to the printer. Page changes
 * go through VS().PreviewPage, so that the window and the search agree on the page in view. The
 * search dialog marks its match in a page overlay and asks VS() to scroll to it. While a PDF is
 * being written, a busy flag turns away the other menu commands.
 */
#include "printing/FormVS.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "case/CheckFlags.h"
#include "case/ExpressGlobals.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "printing/DirectPrinter.h"
#include "platform/WindowPlace.h"
#include "printing/Preview.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/SaveFile.h"
#include "shell/SettingNames.h"

// The search state kept between clicks of the find buttons: the page of the last match and the
// height on it where the next search starts, 0 being the top.
int16_t FindPage = 0;
double FindPosition = 0;

// ---------------------------------------------------------------------------
// The page display: one page at a time on a grey desk, scaled by the zoom.

class PageView : public QScrollArea {
 public:
  // The scroll area takes ownership of the sheet through setWidget; sheet_ is only a plain pointer
  // to it.
  explicit PageView(QWidget* parent) : QScrollArea(parent), sheet_(new Sheet(this)) {
    setWidget(sheet_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setFocusPolicy(Qt::StrongFocus);
  }
  int page = 1;
  int zoom = 0;  // percent; 0 fit page, -1 fit width

  // Must run after a change of zoom or of the viewport under a fit zoom, because the sheet's pixel
  // size, and with it the scroll range, comes from scale(). The desk is added on both sides, 24
  // pixels in all.
  void relayout() {
    const double s = scale();
    sheet_->resize(static_cast<int>(print::kPageWidth * s) + 2 * kDesk,
                   static_cast<int>(print::kPageHeight * s) + 2 * kDesk);
    sheet_->update();
  }
  // Pixels per twip at the zoom in force.
  double scale() const {
    const double natural = TwipsToPixelsX(1.0);  // printed size on this screen
    const QSize vp = viewport()->size();
    // The lower limit keeps the scale positive when the viewport is narrower than the desk around
    // the sheet, as it can be before the first layout.
    const double fitW = std::max(0.01, (vp.width() - 2.0 * kDesk) / print::kPageWidth);
    const double fitH = std::max(0.01, (vp.height() - 2.0 * kDesk) / print::kPageHeight);
    if (zoom == 0) return std::min(fitW, fitH);
    if (zoom < 0) return fitW;
    return natural * zoom / 100.0;
  }
  // Takes a rectangle in twips and scrolls until it shows with 20 pixels around it. At 0.1 pixel
  // per twip, x from 1000 to 3000 has its centre at 200 + 12 = 212 and a margin of 100 + 20 = 120,
  // so pixels 92 to 332 come into view.
  void bringIntoView(double x1, double y1, double x2, double y2) {
    const double s = scale();
    const int cx = static_cast<int>((x1 + x2) / 2 * s) + kDesk;
    const int cy = static_cast<int>((y1 + y2) / 2 * s) + kDesk;
    ensureVisible(cx, cy, static_cast<int>(std::abs(x2 - x1) * s / 2) + 20,
                  static_cast<int>(std::abs(y2 - y1) * s / 2) + 20);
  }
  static constexpr int kDesk = 12;  // pixels of desk around the sheet

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QScrollArea::resizeEvent(e);
    // Only the two fit zooms depend on the viewport; a percentage keeps its sheet size when the
    // window changes.
    if (zoom <= 0) relayout();
  }

 private:
  // Paints the shared document's page directly from VS(), without a cached picture, so an update()
  // is enough to show a changed document.
  class Sheet : public QWidget {
   public:
    explicit Sheet(PageView* v) : QWidget(v), view_(v) {}

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter p(this);
      p.fillRect(rect(), palette().color(QPalette::Dark));
      const double s = view_->scale();
      const QRectF paper(kDesk, kDesk, print::kPageWidth * s, print::kPageHeight * s);
      p.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 90));
      p.fillRect(paper, Qt::white);
      const print::Document& doc = VS().Doc();
      // A document still being drawn is not rendered; the white sheet stands alone until it is
      // finished.
      if (doc.PageCount() == 0 || VS().Drawing()) return;
      p.save();
      // The clip is set while coordinates are still pixels. The shift by the desk comes before the
      // scaling for the same reason: afterwards one unit is a twip, and the offset would shrink
      // with the zoom.
      p.setClipRect(paper);
      p.translate(kDesk, kDesk);
      p.scale(s, s);
      // The page number can be left over from a longer document, so it is brought into range
      // before a page is picked.
      print::RenderPage(p, doc, std::clamp(view_->page, 1, doc.PageCount()));
      p.restore();
    }

   private:
    PageView* view_;
  };
  Sheet* sheet_;
};

// ---------------------------------------------------------------------------

namespace {
const CtlSpec kDesign[] = {
    {.kind = CtlKind::Picture, .name = "VS", .left = 0, .top = 0, .width = 11880, .height = 8100,
     .backColor = 0xFFFFFF},
    {.kind = CtlKind::Menu, .name = "Exit", .caption = "Exit Preview"},
    {.kind = CtlKind::Menu, .name = "Print", .caption = "     Print"},
    {.kind = CtlKind::Menu, .name = "PrintDocument", .container = "Print", .caption = "Print This Document"},
    {.kind = CtlKind::Menu, .name = "File", .caption = "      File"},
    {.kind = CtlKind::Menu, .name = "SaveAsPDFile", .container = "File",
     .caption = "Save This Image As A Portable Document File (PDF)"},
    {.kind = CtlKind::Menu, .name = "Find", .caption = "      Find"},
    {.kind = CtlKind::Menu, .name = "Findtxt", .container = "Find", .caption = "Find A Text String In Document"},
};

struct ZoomChoice {
  const char* text;
  int zoom;
};
// The numbers are PageView::zoom values and travel as item data of the zoom box, so the order of
// the entries is free.
const ZoomChoice kZooms[] = {{"Whole Page", 0}, {"Page Width", -1}, {"50%", 50},   {"75%", 75},
                             {"100%", 100},     {"150%", 150},      {"200%", 200}};

}  // namespace

FormVS::FormVS()
    : Form(QStringLiteral("FormVS"), QStringLiteral("Print And Preview Document"), 12000, 8760, kDesign) {
  // Exit Preview is a menu title without items: the window is left once the
  // menu bar has finished opening it, never from inside its own menu.
  C("Exit").Click = [this] {
    if (QMenu* m = C("Exit").menu()) m->close();
    // Passing the window as context drops the pending call if the window is destroyed before the
    // event loop reaches it.
    QTimer::singleShot(0, this, [this] { Exit_Click(); });
  };
  C("PrintDocument").Click = [this] { PrintDocument_Click(); };
  C("SaveAsPDFile").Click = [this] { SaveAsPDFile_Click(); };
  C("Findtxt").Click = [this] { Findtxt_Click(); };

  QWidget* host = C("VS").widget();
  auto* lay = new QVBoxLayout(host);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  bar_ = new QToolBar(host);
  lay->addWidget(bar_);
  view_ = new PageView(host);
  UseControlStyle(view_);
  lay->addWidget(view_, 1);

  // ShowPage brings any number into range, so these buttons and the page keys need no check at the
  // first or last page.
  bar_->addAction(QStringLiteral("First Page"), this, [this] { ShowPage(1); });
  bar_->addAction(QStringLiteral("Previous Page"), this, [this] { ShowPage(ShownPage() - 1); });
  bar_->addAction(QStringLiteral("Next Page"), this, [this] { ShowPage(ShownPage() + 1); });
  bar_->addAction(QStringLiteral("Last Page"), this, [this] { ShowPage(VS().Doc().PageCount()); });
  bar_->addSeparator();
  pageLabel_ = new QLabel(bar_);
  pageLabel_->setContentsMargins(8, 0, 8, 0);
  bar_->addWidget(pageLabel_);
  bar_->addSeparator();
  zoomBox_ = new QComboBox(bar_);
  UseControlStyle(zoomBox_);
  for (const ZoomChoice& z : kZooms) zoomBox_->addItem(QString::fromLatin1(z.text), z.zoom);
  bar_->addWidget(zoomBox_);
  // The activated signal comes only from a choice by the user. SetZoom can therefore set the box's
  // index itself without being called again.
  QObject::connect(zoomBox_, &QComboBox::activated, this,
                   [this](int i) { SetZoom(zoomBox_->itemData(i).toInt()); });

  // Page keys turn the pages; the arrows scroll.
  for (auto [key, step] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
    auto* a = new QAction(this);
    a->setShortcut(QKeySequence(key));
    // Window-wide shortcuts turn the page even when the focus is on the zoom box or the toolbar
    // rather than on the page.
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, this, [this, s = step] { ShowPage(ShownPage() + s); });
    addAction(a);
  }

  VSPrinter& vs = VS();
  // Both handlers capture this window while VS() outlives it, which is why the destructor has to
  // take them out again.
  vs.OnEndDoc = [this](VSPrinter& p) {
    if (p.Preview) {
      view_->page = 1;
      RefreshDocument();
      return;
    }
    // Direct printing: the hidden window prints what was drawn.
    QString why;
    // The result is kept in LastDirectPrintOk as well as shown, so that code which started the
    // printout can tell whether it succeeded.
    LastDirectPrintOk = SendDocumentToPrinter(p.Doc(), &why);
    if (!LastDirectPrintOk) ShowMsgBox(QStringLiteral("The document was not printed. ") + why, 0, QStringLiteral("Warning"));
  };
  vs.OnScrollIntoView = [this](VSPrinter&, int page, double x1, double y1, double x2, double y2) {
    BringIntoView(page, x1, y1, x2, y2);
  };
  updatePageLabel();
}

FormVS::~FormVS() {
  VS().OnEndDoc = nullptr;
  VS().OnScrollIntoView = nullptr;
}

void FormVS::Form_Load() { SetWindowState(2); }

void FormVS::Form_Resize() {
  // A resize can arrive before the client area exists. Otherwise the picture control fills it,
  // with pixels turned into the twips that Move takes.
  if (!client()) return;
  C("VS").Move(0, 0, static_cast<float>(client()->width() * TwipsPerPixelX),
               static_cast<float>(client()->height() * TwipsPerPixelY));
}

int FormVS::ShownPage() const { return view_->page; }

// Turns to a page and starts at its top. The number is clamped to 1 up to the page count, with an
// empty document counting as one page, and is written to PreviewPage so that a later
// RefreshDocument stays on it.
void FormVS::ShowPage(int page) {
  const int n = std::max(1, VS().Doc().PageCount());
  view_->page = std::clamp(page, 1, n);
  VS().PreviewPage = view_->page;
  view_->relayout();
  view_->verticalScrollBar()->setValue(0);
  updatePageLabel();
}

int FormVS::Zoom() const { return view_->zoom; }

// Any negative value becomes fit width, 0 stays fit page, and percentages are held between 10 and
// 400: 5 gives 10 and 900 gives 400. A percentage that the box does not list, such as 120, takes
// effect but leaves the box on its earlier entry.
void FormVS::SetZoom(int zoom) {
  view_->zoom = zoom < 0 ? -1 : (zoom == 0 ? 0 : std::clamp(zoom, 10, 400));
  const int i = zoomBox_->findData(view_->zoom);
  if (i >= 0) zoomBox_->setCurrentIndex(i);
  view_->relayout();
}

// Works the other way round from ShowPage: it takes the page from PreviewPage, and it leaves the
// scroll position alone. Callers set PreviewPage first.
void FormVS::RefreshDocument() {
  const int n = std::max(1, VS().Doc().PageCount());
  view_->page = std::clamp(VS().PreviewPage, 1, n);
  view_->relayout();
  updatePageLabel();
}

void FormVS::BringIntoView(int page, double x1, double y1, double x2, double y2) {
  // ShowPage is skipped for the page already in view because it would throw the scroll position
  // back to the top.
  if (page != view_->page) ShowPage(page);
  view_->relayout();
  view_->bringIntoView(x1, y1, x2, y2);
}

void FormVS::updatePageLabel() {
  pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(view_->page).arg(std::max(1, VS().Doc().PageCount())));
}

// ---------------------------------------------------------------------------
// Leaving

void FormVS::Form_Unload(int& /*cancel*/) {
  // The unload is never refused; the screen named by PreviewKind comes back
  // (the user manual's row only on Exit Preview).
  if (!SuppressReturn && shown_) ReturnFromPreview(false);
}

void FormVS::showEvent(QShowEvent* e) {
  // Tells a window the user has seen from one loaded only for direct printing. Without it,
  // unloading the hidden window would bring back a screen that was never left.
  shown_ = true;
  Form::showEvent(e);
}

void FormVS::Exit_Click() {
  // A window that was never shown, or one that is writing a PDF, is not left this way. A second
  // queued exit is harmless only while this test comes first.
  if (busy_ || !shown_) return;
  Forms::Unload<FormVS>();
  // The scale factors carry the monitor adjustment again, computed afresh
  // from the screen, so a window fitted meanwhile cannot make them carry it twice.
  RefreshScreenMetrics();
  // With an adjustment of 1.25, a factor freshly computed as 1 becomes 1.25; multiplying the old
  // value again would give 1.5625.
  const double adj = MonitorAdjustment();
  ScaleX *= adj;
  ScaleY *= adj;
  ScaleMin *= adj;
  ReturnFromPreviewOnExit();
}

// ---------------------------------------------------------------------------
// Printing from the preview

void FormVS::PrintDocument_Click() {
  if (busy_) return;
  VSPrinter& vs = VS();
  const int n = vs.Doc().PageCount();
  if (n == 0 || vs.Drawing()) return;
  vs.PrintFlag = false;
  PrinterDialogOptions o;
  o.fromPage = 1;
  o.toPage = n;
  o.minPage = 1;
  o.maxPage = n;
  o.documentName = DocumentName();
  const std::optional<PrinterChoice> choice = ShowPrinterDialog(this, o);
  if (!choice) return;
  print::Document part;
  // The copied positions count from the same corner as in the source, so the origin has to go with
  // them.
  part.origin = vs.Doc().origin;
  // A page number of 0 or less means no limit on that side. With 5 pages, 0 and 0 print all five,
  // while 4 and 2 print page 4 alone, since the last page is never allowed before the first.
  const int first = std::clamp(choice->fromPage > 0 ? choice->fromPage : 1, 1, n);
  const int last = std::clamp(choice->toPage > 0 ? choice->toPage : n, first, n);
  for (int p = first; p <= last; ++p) part.pages.push_back(vs.Doc().pages[p - 1]);
  // The document goes to the printer chosen here; the system printer's own
  // choice for the direct printouts stays as it was.
  SystemPrinter& sp = Printer();
  // This has to be a copy, as sp refers to the shared printer that the next call changes.
  const SystemPrinter kept = sp;
  FollowPrinterChoice(*choice);
  QString why;
  const bool ok = SendDocumentToPrinter(part, &why);
  // Put back before any message appears, and on success and failure alike, so that later direct
  // printouts use their own device and output file.
  sp.DeviceName = kept.DeviceName;
  sp.OutputFile = kept.OutputFile;
  if (!ok) ShowMsgBox(QStringLiteral("The document was not printed. ") + why, 0, QStringLiteral("Warning"));
}

// A name set for this document goes before the general one derived from PreviewKind. It feeds the
// proposed file names and the question about replacing a file.
QString FormVS::DocumentName() const { return documentName_.isEmpty() ? DocumentNameOf(PreviewKind) : documentName_; }

QString FormVS::DocumentNameOf(const QString& kind) {
  return kind == QLatin1String("WS")      ? QStringLiteral("Worksheet")
         : kind == QLatin1String("FD")    ? QStringLiteral("Financial Declaration")
         : kind == QLatin1String("SR")    ? QStringLiteral("Summary Report")
         : kind == QLatin1String("Syn")   ? QStringLiteral("Synopsis")
         : kind == QLatin1String("Form3") ? QStringLiteral("Maintenance")
         : kind == QLatin1String("Form5") ? QStringLiteral("Child Support Report")
                                          : QStringLiteral("Printout");
}

// Builds the options for the save dialog and, as a side effect, reloads the global DataFolder from
// the settings. That folder is the starting point unless a file proposal exists, whose folder and
// name then take its place.
FileDialogOptions FormVS::SaveAsPdfOptions() {
  DataFolder = GetSetting(kDataApp, kPrefs, QStringLiteral("DataLoc"));
  FileDialogOptions o;
  o.title = QStringLiteral("Save As PDF");
  o.filter = QStringLiteral("Portable Document File (PDF)|*.pdf");
  o.defaultExt = QStringLiteral("pdf");
  o.initialFolder = DataFolder;
  // An existing file chosen gets the program's question, naming it, as a
  // case does.
  AskBeforeReplacing(o, DocumentName());
  PrinterDialogOptions named;
  named.documentName = DocumentName();
  if (const QString proposal = PrintFileProposal(this, named); !proposal.isEmpty()) {
    const QFileInfo file(proposal);
    o.initialFolder = file.absolutePath();
    o.fileName = file.fileName();
  }
  return o;
}

// Asks for a file, shows a notice while the PDF is made and written, then either turns the notice
// into a confirmation or replaces it with a warning.
void FormVS::SaveAsPDFile_Click() {
  if (busy_) return;
  if (VS().Doc().PageCount() == 0 || VS().Drawing()) return;
  const std::optional<QString> chosen = ShowSaveDialog(this, SaveAsPdfOptions());
  if (!chosen || chosen->trimmed().isEmpty()) return;
  const QString path = WithDefaultExtension(*chosen, QStringLiteral("pdf"));

  // Events are processed further down, so the user could pick another command in the middle of the
  // save. Each way out from here on must clear the flag, or the window's commands stay blocked.
  busy_ = true;
  // A notice left open from an earlier save already shows its OK button; starting with a new one
  // avoids that state.
  if (Forms::Loaded<Form17>()) Forms::Unload<Form17>();
  Form17& notice = Forms::Get<Form17>();
  ScaleForm(notice);
  // Over the preview, not at the corner where a window without a place opens.
  CentreOnAskingWindow(notice);
  notice.Show();
  notice.C("OK").SetVisible(false);
  notice.C("Label1").SetVisible(true);
  // Gives the notice a chance to paint before the work below holds up the event loop.
  WaitProcessingEvents(500);

  // Through the program's one writer: a failure leaves any earlier file
  // whole (or, written in place and not put back, says where the whole of
  // it is kept), and a replaced file keeps its owner, group and permissions. A
  // file saved under the name since it was chosen (the name free then, or
  // the file the user agreed to replace another by now) is asked about.
  QString why;
  // The whole PDF is built in memory first, so an empty result ends the attempt before any file is
  // touched.
  const QByteArray bytes = print::PdfBytes(VS().Doc());
  bool ok = false;
  QString target = path;
  if (bytes.isEmpty()) {
    why = QStringLiteral("The file \"%1\" could not be completed.").arg(path);
  } else {
    FileDialogOptions another = SaveAsPdfOptions();
    const UserSave saved = SaveAskingUser(this, path, bytes, DocumentName(), another, 0);
    ok = saved.saved;
    // The user may have settled on another name during the save, so later messages use the path
    // that came back.
    target = saved.path;
    // Not saved and no problem reported means the user declined. That is no error, so the notice
    // closes without a warning.
    if (!ok && saved.problem.isEmpty()) {
      // The user chose to save nothing.
      busy_ = false;
      if (Forms::Loaded<Form17>()) Forms::Unload<Form17>();
      return;
    }
    if (!ok) why = QStringLiteral("The file \"%1\" cannot be written: %2.").arg(saved.path, saved.problem);
  }
  busy_ = false;
  if (ok) {
    // The user can have closed the notice while events ran. The reference is used only after
    // checking that the window is still loaded.
    if (Forms::Loaded<Form17>()) {
      notice.C("Label1").SetVisible(false);
      notice.C("OK").SetVisible(true);
      if (QWidget* ok = notice.C("OK").widget()) ok->setFocus();
    }
    return;
  }
  if (Forms::Loaded<Form17>()) Forms::Unload<Form17>();
  ShowMsgBox(QStringLiteral("The PDF file \"%1\" was not saved. %2").arg(QDir::toNativeSeparators(target), why), 0,
             QStringLiteral("Warning"));
}

// Lends the shared printer object a red pen and a brush style for the match frame while the find
// dialog is open. Show(true) has to return only once the dialog is closed, because btnFind_Click
// draws with these settings and they are put back right after it.
void FormVS::Findtxt_Click() {
  if (busy_) return;
  VSPrinter& vs = VS();
  const double width = vs.PenWidth;
  const QRgb color = vs.PenColor;
  const int style = vs.PenStyle;
  const int brush = vs.BrushStyle;
  vs.PenWidth = 50;
  vs.PenColor = 0xffC80000;  // red 200
  vs.PenStyle = 0;
  vs.BrushStyle = 1;
  Forms::Get<FormFind>().Show(true);
  vs.PenWidth = width;
  vs.PenColor = color;
  vs.PenStyle = style;
  vs.BrushStyle = brush;
}

// ---------------------------------------------------------------------------
// The notice of Save As PDF

namespace {
// Label1 and OK take turns: SaveAsPDFile_Click shows the waiting text first and the button only
// when the file is written.
const CtlSpec kNoticeDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 120, .top = 60, .width = 6375, .height = 3435},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame1", .left = 240, .top = 300, .width = 5895,
     .height = 375, .caption = "SAVING IMAGE - PLEASE WAIT........", .fontSize = 12, .bold = true,
     .foreColor = 0x0000C0, .alignment = 2},
    {.kind = CtlKind::Label, .name = "Label2", .container = "Frame1", .left = 240, .top = 840, .width = 5895,
     .height = 1815,
     .caption = "You are saving the image of this document as a Portable Document File (PDF) which can be viewed "
                "or printed with Adobe Acrobat Reader. PDF is a suitable file format for emailing this document "
                "as PDF is platform independent. The Acrobat Reader is available as a free download from Adobe. "
                "NOTE: Saving this image is not a substitute for saving your case data to file.",
     .fontSize = 9.75},
    {.kind = CtlKind::Button, .name = "OK", .container = "Frame1", .left = 2700, .top = 2820, .width = 975,
     .height = 435, .caption = "OK", .tag = "1000"},
};
}  // namespace

Form17::Form17() : Form(QStringLiteral("Form17"), QStringLiteral("SAVING IMAGE"), 6735, 3675, kNoticeDesign) {
  C("OK").Click = [this] { OK_Click(); };
  // Enter answers OK, which has the focus once the file is written.
  C("OK").KeyDown = [this](int& keyCode, int shift) {
    if (shift != 0 || keyCode != Key::Return) return;
    // The key is marked as used before OK_Click unloads the window that received it.
    keyCode = 0;
    OK_Click();
  };
}

void Form17::OK_Click() { Forms::Unload<Form17>(); }

// ---------------------------------------------------------------------------
// Find

namespace {
// The two find buttons share one name and differ by index, which btnFind_Click receives: 0 starts
// from the top, 1 goes on from the last match.
const CtlSpec kFindDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 120, .top = 120, .width = 3465, .height = 1635},
    {.kind = CtlKind::Label, .name = "Label1", .container = "Frame1", .left = 360, .top = 90, .width = 2715,
     .height = 255, .caption = "Enter Text String To Find"},
    {.kind = CtlKind::TextBox, .name = "txtFind", .container = "Frame1", .left = 90, .top = 420, .width = 3045,
     .height = 345},
    {.kind = CtlKind::Button, .name = "btnFind", .index = 0, .container = "Frame1", .left = 90, .top = 960,
     .width = 1095, .height = 435, .caption = "Find First"},
    {.kind = CtlKind::Button, .name = "btnFind", .index = 1, .container = "Frame1", .left = 1320, .top = 960,
     .width = 1065, .height = 435, .caption = "Find Next"},
    {.kind = CtlKind::Button, .name = "Exit", .container = "Frame1", .left = 2520, .top = 1020, .width = 705,
     .height = 315, .caption = "Exit"},
};
}  // namespace

FormFind::FormFind() : Form(QStringLiteral("FormFind"), QStringLiteral("Find Text"), 3690, 1860, kFindDesign) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  C("btnFind", 0).Click = [this] { btnFind_Click(0); };
  C("btnFind", 1).Click = [this] { btnFind_Click(1); };
  // Exit Preview is a menu title without items: the window is left once the
  // menu bar has finished opening it, never from inside its own menu.
  C("Exit").Click = [this] {
    if (QMenu* m = C("Exit").menu()) m->close();
    QTimer::singleShot(0, this, [this] { Exit_Click(); });
  };
}

namespace {
// Opens and closes the overlay of the last match's page with nothing drawn between, to take the
// old frame away. It also turns a page below 1, left by a failed search, into page 1.
void clearFindFrame() {
  if (FindPage < 1) FindPage = 1;
  VS().StartOverlay(FindPage);
  VS().EndOverlay();
}
void refreshPreview() {
  // The check keeps a search from creating a preview window just to refresh it.
  if (Forms::Loaded<FormVS>()) Forms::Get<FormVS>().RefreshDocument();
}
}  // namespace

void FormFind::btnFind_Click(int index) {
  VSPrinter& vs = VS();
  // Must come before FindPage changes, since it is the old match's page that carries the frame.
  clearFindFrame();
  if (index == 0) {
    FindPosition = 0;
    FindPage = 1;
  }
  const QString text = C("txtFind").Text();
  double position = FindPosition;
  const int found = vs.FindText(text, FindPage, position);
  // FindPage holds 16 bits, so the result is limited before the cast; any result below 1 counts as
  // not found.
  FindPage = static_cast<int16_t>(std::clamp(found, -1, 32767));
  if (FindPage > 0) {
    // The next search begins below this match. After a match ending at height 3000 on page 2, Find
    // Next passes page 2 and 3000.
    FindPosition = vs.FoundBottom;
    vs.StartOverlay(FindPage);
    vs.DrawRectangle(vs.FoundLeft, vs.FoundTop, vs.FoundRight, vs.FoundBottom);
    vs.EndOverlay();
    // RefreshDocument reads PreviewPage, so it is set first; scrolling follows once the right page
    // is laid out.
    vs.PreviewPage = FindPage;
    refreshPreview();
    vs.ScrollIntoView(vs.FoundLeft, vs.FoundTop, vs.FoundRight, vs.FoundBottom);
    return;
  }
  refreshPreview();
  ShowStandardMessage(this, QStringLiteral("Cannot find the string ' ") + text + QStringLiteral(" ' in the document. "),
                      QStringLiteral("Not Found"), 64);
  // With the page already below 1, the next click of Find Next starts over at the top of page 1.
  FindPosition = 0;
}

// Removes the frame and repaints before closing, so the preview does not keep a mark from a
// finished search.
void FormFind::Exit_Click() {
  clearFindFrame();
  refreshPreview();
  Forms::Unload<FormFind>();
}
