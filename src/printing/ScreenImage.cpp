#include "printing/ScreenImage.h"

#include <QPainter>
#include <QWidget>
#include <cmath>
#include <map>

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Convert.h"
#include "platform/Printer.h"
#include "platform/Settings.h"
#include "platform/Screen.h"
#include "printing/Form6.h"
#include "printing/PrinterOutput.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "shell/PrefDialogs.h"
#include "shell/SettingNames.h"

int16_t PrintImageCaller = 0;

namespace {
std::map<int16_t, ImageCallerRestore>& rows() {
  static std::map<int16_t, ImageCallerRestore> r;
  return r;
}


// A sample: a sheet drawn in a rectangle of its box, with the picture on it
// as it prints: its proportions kept, as large as the sheet allows, centred.
class Sample : public QWidget {
 public:
  explicit Sample(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  QImage image;
  QRectF target;  // the sheet, pixels in the box

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image.isNull() || target.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(target.left() + (target.width() - fitted.width()) / 2,
                       target.top() + (target.height() - fitted.height()) / 2, fitted.width(), fitted.height()),
                image);
  }
};

Sample* sampleOf(Control& box) {
  QWidget* w = box.widget();
  if (!w) return nullptr;
  auto* s = w->findChild<Sample*>(QString(), Qt::FindDirectChildrenOnly);
  if (!s) {
    s = new Sample(w);
    s->show();
  }
  s->setGeometry(w->rect());
  return s;
}

const CtlSpec kDesign[] = {
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 270, .top = 120, .width = 7695, .height = 3615},
    {.kind = CtlKind::Button, .name = "Command1", .container = "Frame1", .left = 870, .top = 1290, .width = 1815,
     .height = 975, .caption = "Print Report LANDSCAPE", .tag = "1000"},
    {.kind = CtlKind::Picture, .name = "Picture1", .container = "Frame1", .left = 3480, .top = 360, .width = 3880,
     .height = 3040, .backColor = 0xFFFFFF},
    {.kind = CtlKind::Frame, .name = "Frame2", .left = 270, .top = 3840, .width = 7695, .height = 4335},
    {.kind = CtlKind::Button, .name = "Command3", .container = "Frame2", .left = 1020, .top = 1665, .width = 1815,
     .height = 975, .caption = "Print Report PORTRAIT", .tag = "1000"},
    {.kind = CtlKind::Picture, .name = "Picture2", .container = "Frame2", .left = 3960, .top = 240, .width = 3040,
     .height = 3880, .backColor = 0xFFFFFF},
    {.kind = CtlKind::Frame, .name = "Frame5", .left = 8070, .top = 120, .width = 3495, .height = 3615},
    {.kind = CtlKind::Button, .name = "Command2", .container = "Frame5", .left = 1065, .top = 255, .width = 1815,
     .height = 1215, .caption = "Show Your Printers Setup Dialog", .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Command4", .container = "Frame5", .left = 1065, .top = 1665, .width = 1815,
     .height = 975, .caption = "Cancel Print And Return", .tag = "1000"},
    {.kind = CtlKind::Frame, .name = "Frame3", .left = 8070, .top = 3840, .width = 3495, .height = 4335},
    {.kind = CtlKind::Label, .name = "lblCompanyProduct", .container = "Frame3", .left = 990, .top = 690, .width = 1545,
     .height = 330, .caption = "Quorvantel", .fontSize = 13.5f, .bold = true, .alignment = 2},
    {.kind = CtlKind::Label, .name = "lblVersion", .container = "Frame3", .left = 600, .top = 2580, .width = 2745,
     .height = 480, .caption = "Paxwold 2020", .fontSize = 18, .bold = true},
    {.kind = CtlKind::Picture, .name = "Picture3", .left = 4080, .top = 0, .width = 7695, .height = 7815,
     .visible = false},
};
}  // namespace

// ---------------------------------------------------------------------------

QImage CaptureForm(Form& window) {
  QWidget* area = window.client() ? window.client() : &window;
  const QSize size = area->size();
  if (size.width() <= 0 || size.height() <= 0) return QImage();
  return area->grab(QRect(QPoint(0, 0), size)).toImage();
}

Form6::Form6() : Form(QStringLiteral("Form6"), QStringLiteral("Print Screen Images"), 11910, 8325, kDesign) {
  SetFontName(QStringLiteral("Tahoma"));
  SetFontSize(8.25);
  C("Command1").Click = [this] { Command1_Click(); };
  C("Command3").Click = [this] { Command3_Click(); };
  C("Command2").Click = [this] { Command2_Click(); };
  C("Command4").Click = [this] { Command4_Click(); };
}

void Form6::SetPicture(const QImage& picture) { picture_ = picture; }

void Form6::DrawSamples(double left, double top, double landscapeW, double landscapeH, double portraitW,
                        double portraitH) {
  const auto px = [](double twipsX, double twipsY, double w, double h) {
    return QRectF(TwipsToPixelsX(twipsX), TwipsToPixelsY(twipsY), TwipsToPixelsX(w), TwipsToPixelsY(h));
  };
  if (Sample* s = sampleOf(C("Picture1"))) {
    s->image = picture_;
    s->target = px(left, top, landscapeW, landscapeH);
    s->update();
  }
  if (Sample* s = sampleOf(C("Picture2"))) {
    s->image = picture_;
    s->target = px(left, top, portraitW, portraitH);
    s->update();
  }
}

void Form6::printImage(int orientation) {
  PrinterDialogOptions o;
  o.fromPage = o.toPage = o.minPage = o.maxPage = 1;
  o.documentName = documentName_;
  const std::optional<PrinterChoice> choice = ShowPrinterDialog(this, o);
  if (choice) {
    FollowPrinterChoice(*choice);
    Printer().Orientation = orientation;  // stays set on the system printer
    QString why;
    if (!PrintImageOnSystemPrinter(picture_, orientation, &why))
      ShowMsgBox(QStringLiteral("The screen image was not printed. ") + why, 0, QStringLiteral("Warning"));
    RestoreImageCaller();
  }
  Forms::Unload<Form6>();
}

void Form6::Command1_Click() { printImage(2); }
void Form6::Command3_Click() { printImage(1); }
void Form6::Command2_Click() { ChoosePrinterSetup(this); }

void Form6::Command4_Click() {
  RestoreImageCaller();
  Forms::Unload<Form6>();
}

void Form6::Form_Unload(int& /*cancel*/) {
  if (!SuppressRestore) RestoreImageCaller();
}

// ---------------------------------------------------------------------------

void RegisterImageCaller(int16_t code, ImageCallerRestore restore) { rows()[code] = std::move(restore); }

void RestoreImageCaller() {
  const auto it = rows().find(PrintImageCaller);
  if (it == rows().end()) return;
  const ImageCallerRestore& r = it->second;
  if (r.buttons) r.buttons();
  if (r.colours) r.colours();
  if (r.show) r.show();
}

void ShowScreenImage(Form& window, int16_t code, bool maximise, bool hideFirst) {
  WaitProcessingEvents(250);
  // A picture still waiting in the dialog is given up first, and its window
  // comes back as leaving the dialog would bring it (the window taking its
  // picture now keeps its picture look).
  if (Forms::Loaded<Form6>()) {
    Form6& old = Forms::Get<Form6>();
    old.SuppressRestore = PrintImageCaller == code;
    Forms::Unload<Form6>();
  }
  Form6& dialog = Forms::Get<Form6>();
  ScaleForm(dialog);
  if (maximise && MonitorAdjustment() != 1) window.SetWindowState(0);
  dialog.SetPicture(CaptureForm(window));
  dialog.NameDocument(QStringLiteral("Screen - ") + window.Caption().simplified());
  dialog.DrawSamples(100 * ScaleX, 100 * ScaleY, 3680 * ScaleX, 2840 * ScaleY, 2840 * ScaleX, 3680 * ScaleY);
  if (hideFirst) {
    window.Hide();
    dialog.Show();
  } else {
    dialog.Show();
    window.Hide();
  }
  PrintImageCaller = code;
  if (maximise) window.SetWindowState(2);
}
