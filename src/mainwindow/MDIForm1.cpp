#include "mainwindow/MDIForm1.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QMenuBar>
#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>

#include "case/Form1.h"
#include "findec/Form12.h"
#include "reports/Form15.h"
#include "shell/Display.h"
#include "shell/MsgBox.h"
#include "worksheet/Form9.h"

namespace {

// Toolbar buttons: themed, Tahoma 8.25, 465 twips high, tag 1000.
constexpr CtlSpec toolButton(const char* name, const char* strip, float left, float top, float width,
                             const char* caption) {
  CtlSpec s;
  s.kind = CtlKind::Button;
  s.name = name;
  s.container = strip;
  s.left = left;
  s.top = top;
  s.width = width;
  s.height = 465;
  s.caption = caption;
  s.tag = "1000";
  return s;
}

constexpr CtlSpec strip(const char* name, float height, bool visible) {
  CtlSpec s;
  s.kind = CtlKind::Picture;
  s.name = name;
  s.width = 11970;
  s.height = height;
  s.visible = visible;
  return s;
}

const CtlSpec kDesign[] = {
    // The strips stand at the top of the client area in this order; a hidden
    // strip takes no room.
    strip("Picture1", 600, true),
    strip("Picture5", 600, false),
    strip("Picture4", 600, false),
    strip("Picture2", 0, true),
    strip("Picture3", 0, true),
    // The worksheet's toolbar.
    toolButton("Clear", "Picture1", 510, 90, 1200, "Clear Sheet"),
    toolButton("GetDataFromCommand", "Picture1", 2122, 90, 2310, "Get Data From Express Form"),
    toolButton("Return", "Picture1", 4844, 90, 2085, "Return To Express Form"),
    toolButton("EstimateTaxes", "Picture1", 7341, 90, 1815, "Estimate Taxes"),
    toolButton("CalculateWSCommand", "Picture1", 9630, 90, 1830, "Calculate Worksheet"),
    // The financial declaration's toolbar.
    toolButton("ClearFinDec", "Picture4", 465, 75, 1035, "Clear Form"),
    toolButton("Testing", "Picture4", 1710, 75, 2565, "Get Data From Express Form"),
    toolButton("ReturnToExpress", "Picture4", 4485, 75, 2160, "Return To Express Form"),
    toolButton("EstimateTaxesFD", "Picture4", 6855, 75, 2085, "Estimate Taxes"),
    toolButton("CalculateFD", "Picture4", 9150, 75, 2370, "Calculate Financial Declaration"),
    // The order summary's toolbar.
    toolButton("ClearSummary", "Picture5", 465, 75, 1035, "Clear Form"),
    toolButton("GetData", "Picture5", 1710, 75, 2565, "Get Data From Worksheet"),
    toolButton("ReturnSummary", "Picture5", 4485, 75, 2160, "Return To Worksheet"),
};

const char* const kStrips[] = {"Picture1", "Picture5", "Picture4", "Picture2", "Picture3"};

// Keeps the shown strips stacked at the top of the window, each as wide as
// the window, and the client area filling the rest, as the window resizes
// and the strips are switched or fitted.
class ClientAreaPlacer : public QObject {
 public:
  explicit ClientAreaPlacer(MDIForm1* owner) : QObject(owner), owner_(owner) {
    owner->client()->installEventFilter(this);
    for (const char* name : kStrips)
      if (Control* c = owner->Find(QString::fromLatin1(name)); c && c->widget()) c->widget()->installEventFilter(this);
    Place();
  }
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Resize: case QEvent::Move: case QEvent::Show: case QEvent::Hide:
        Place();
        break;
      default:
        break;
    }
    return false;
  }
  void Place() {
    if (placing_) return;
    placing_ = true;
    QWidget* client = owner_->client();
    int top = 0;
    for (const char* name : kStrips) {
      Control* c = owner_->Find(QString::fromLatin1(name));
      if (!c || !c->widget() || !c->Visible()) continue;
      const int h = c->widget()->height();
      c->widget()->setGeometry(0, top, client->width(), h);
      top += h;
    }
    owner_->ClientArea()->setGeometry(0, top, client->width(), std::max(0, client->height() - top));
    placing_ = false;
  }

 private:
  MDIForm1* owner_;
  bool placing_ = false;
};

}  // namespace

// Shows and hides a child window's frame with the child, and brings the main
// window up with a child shown in it.
class ChildWatcher : public QObject {
 public:
  explicit ChildWatcher(MDIForm1* owner) : QObject(owner), owner_(owner) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* f = qobject_cast<Form*>(watched);
    if (!f) return false;
    if (e->type() == QEvent::ShowToParent) owner_->ChildShown(*f);
    else if (e->type() == QEvent::HideToParent) owner_->ChildHidden(*f);
    return false;
  }

 private:
  MDIForm1* owner_;
};

MDIForm1::MDIForm1() : Form(QStringLiteral("MDIForm1"), QString(), 11970, 8490, kDesign) {
  // The first window a message falls back to: the worksheet frame.
  MainWindowRank = 0;
  // No minimise or maximise box; the close box stays.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  clientArea_ = new QMdiArea(client());
  clientArea_->setObjectName(QStringLiteral("MDIClient"));
  // Child windows larger than the area are scrolled into view.
  clientArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  clientArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  placer_ = new ClientAreaPlacer(this);

  auto click = [this](const char* name, void (MDIForm1::*handler)()) {
    C(QLatin1String(name)).Click = [this, handler] { (this->*handler)(); };
  };
  click("Clear", &MDIForm1::Clear_Click);
  click("GetDataFromCommand", &MDIForm1::GetDataFromCommand_Click);
  click("Return", &MDIForm1::Return_Click);
  click("EstimateTaxes", &MDIForm1::EstimateTaxes_Click);
  click("CalculateWSCommand", &MDIForm1::CalculateWSCommand_Click);
  click("ClearFinDec", &MDIForm1::ClearFinDec_Click);
  click("Testing", &MDIForm1::Testing_Click);
  click("ReturnToExpress", &MDIForm1::ReturnToExpress_Click);
  click("EstimateTaxesFD", &MDIForm1::EstimateTaxesFD_Click);
  click("CalculateFD", &MDIForm1::CalculateFD_Click);
  click("ClearSummary", &MDIForm1::ClearSummary_Click);
  click("GetData", &MDIForm1::GetData_Click);
  click("ReturnSummary", &MDIForm1::ReturnSummary_Click);
}

MDIForm1::~MDIForm1() {
  // The window's own members go before its widgets: nothing may place the
  // strips or follow the children while the widgets are taken down.
  delete placer_;
  placer_ = nullptr;
  // The child windows outlive the frame: each goes back to being a window of
  // its own, hidden, until it is unloaded itself.
  for (Hosted& h : children_) {
    if (!h.form) continue;
    h.form->removeEventFilter(watcher_);
    h.form->SetHost(nullptr);
    h.form->hide();
    h.form->setParent(nullptr, Qt::Window);
  }
  for (Hosted& h : children_)
    if (h.form && h.form->menuBar() && h.form->menuBar()->parentWidget() == this) h.form->menuBar()->setParent(h.form);
  delete watcher_;
  watcher_ = nullptr;
}

// The child windows are created with the main window and stay hidden until a
// command shows one.
void MDIForm1::Form_Load() {
  AdoptChild(Forms::Get<Form9>());
  AdoptChild(Forms::Get<Form12>());
  AdoptChild(Forms::Get<Form15>());
}

void MDIForm1::AdoptChild(Form& child) {
  if (ChildFrame(child)) return;
  if (!watcher_) watcher_ = new ChildWatcher(this);
  const bool shown = child.isVisible();
  auto* frame = new QMdiSubWindow;
  frame->setAttribute(Qt::WA_DeleteOnClose, false);
  frame->setWidget(&child);
  // Child windows have a close box only.
  frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // No toolkit logo in the child's title bar: a blank icon in its place.
  QPixmap blank(16, 16);
  blank.fill(Qt::transparent);
  frame->setWindowIcon(QIcon(blank));
  clientArea_->addSubWindow(frame);
  children_.push_back({&child, frame});
  child.installEventFilter(watcher_);
  child.SetHost(frame);
  if (shown) {
    child.show();
    ChildShown(child);
  } else {
    child.hide();
    frame->hide();
  }
}

QMdiSubWindow* MDIForm1::ChildFrame(const Form& child) const {
  for (const Hosted& h : children_)
    if (h.form == &child) return h.frame;
  return nullptr;
}

void MDIForm1::ChildShown(Form& child) {
  QMdiSubWindow* frame = ChildFrame(child);
  if (!frame) return;
  if (!isVisible()) Show();
  frame->show();
  frame->raise();
  clientArea_->setActiveSubWindow(frame);
  // The menu bar is the shown child's.
  if (menuOwner_ != &child) {
    if (menuOwner_ && menuOwner_->menuBar()) menuOwner_->menuBar()->hide();
    menuOwner_ = nullptr;
    if (QMenuBar* bar = child.menuBar()) {
      layout()->setMenuBar(bar);
      bar->show();
      menuOwner_ = &child;
    } else {
      layout()->setMenuBar(nullptr);
    }
  }
}

void MDIForm1::ChildHidden(Form& child) {
  QMdiSubWindow* frame = ChildFrame(child);
  if (!frame) return;
  frame->hide();
  if (menuOwner_ != &child) return;
  // The menu bar goes to the child that is still shown on top, if any.
  if (child.menuBar()) child.menuBar()->hide();
  layout()->setMenuBar(nullptr);
  menuOwner_ = nullptr;
  const QList<QMdiSubWindow*> order = clientArea_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (!(*it)->isVisible()) continue;
    for (Hosted& h : children_)
      if (h.frame == *it && h.form && h.form->isVisible()) {
        ChildShown(*h.form);
        return;
      }
  }
}

void MDIForm1::Form_QueryUnload(int& cancel, int unloadMode) {
  if (Quitting == 1) return;
  for (Hosted& h : children_) {
    if (!h.form) continue;
    if (!Forms::UnloadForm(h.form, unloadMode)) {
      cancel = 1;
      return;
    }
  }
}

void MDIForm1::ClientVScroll(int sbCode) {
  // One wheel notch: as many lines of text as the desktop's setting says
  // (three by default). The area's own single step is a twentieth of the
  // child's height, which for the long worksheet is a whole screen.
  QScrollBar* bar = clientArea_->verticalScrollBar();
  const int line = std::max(1, QFontMetrics(clientArea_->font()).lineSpacing());
  const int step = line * std::max(1, QApplication::wheelScrollLines());
  if (sbCode == 0) bar->setValue(bar->value() - step);
  else if (sbCode == 1) bar->setValue(bar->value() + step);
}

// ---------------------------------------------------------------------------
// Toolbar commands that move between screens

void MDIForm1::ShowToolbar(Toolbar shown) {
  struct Strip {
    Toolbar bar;
    const char* name;
  };
  static constexpr Strip kToolbars[] = {
      {Toolbar::Worksheet, "Picture1"}, {Toolbar::FinDec, "Picture4"}, {Toolbar::Summary, "Picture5"}};
  for (const Strip& s : kToolbars)
    if (s.bar != shown) C(QLatin1String(s.name)).SetVisible(false);
  for (const Strip& s : kToolbars) {
    if (s.bar != shown) continue;
    Control& strip = C(QLatin1String(s.name));
    strip.SetEnabled(true);
    strip.SetVisible(true);
  }
}

void MDIForm1::Return_Click() {
  Forms::Get<Form1>().Show();
  Forms::Get<Form9>().Hide();
  Hide();
}

void MDIForm1::ReturnToExpress_Click() {
  Forms::Get<Form12>().Hide();
  Forms::Get<Form1>().Show();
}

void MDIForm1::Clear_Click() {
  // Only a Yes clears: closing the question keeps the worksheet.
  if (ShowMsgBox(QStringLiteral("Are You Sure That You Want To Delete All Entries In This Worksheet?"), 4,
                 QStringLiteral("Warning")) == kMsgYes)
    ClearWSEntries();
}

// The lines the worksheet takes from the case and works out are the
// program's, not entries.
void MDIForm1::GetDataFromCommand_Click() {
  const WorkedOutFigures figures;
  GetDataFrom();
}

void MDIForm1::CalculateWSCommand_Click() {
  const WorkedOutFigures figures;
  CalculateWS();
}

