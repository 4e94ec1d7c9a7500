#include "platform/Form.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShowEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/FocusNotes.h"
#include "platform/Screen.h"

QWidget* CreateControlWidget(Control* c, const CtlSpec& s, QWidget* parent);

namespace {

struct Registry {
  std::map<std::string, Form*> byType;
  std::vector<Form*> order;
};
Registry& registry() {
  static Registry r;
  return r;
}

int shiftState(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

// One physical key from its press to its release: the keyboard's scan code
// when the platform gives one (the key's meaning may change with Shift in
// between), else the key.
quint32 keyIdentity(const QKeyEvent* e) {
  return e->nativeScanCode() != 0 ? e->nativeScanCode() | 0x80000000u : static_cast<quint32>(e->key());
}

// Key codes of the classic key events from Qt keys.
int keyCodeOf(const QKeyEvent* e) {
  const int k = e->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return Key::F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Tab: case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Backspace: return Key::Back;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Control;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Period: return 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    default: return k & 0xFFFF;
  }
}

int px(double t) { return static_cast<int>(std::lround(TwipsToPixelsX(t))); }
int py(double t) { return static_cast<int>(std::lround(TwipsToPixelsY(t))); }

// A character changed by a key handler goes in as typed; a read-only box
// takes nothing, as it would have refused the key itself.
void insertText(QWidget* w, const QString& t) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // A key's character changed by a handler is still a typed key (a box's
    // length rule treats a typed entry apart from a paste).
    e->setProperty("paxTypedKey", true);
    if (!e->isReadOnly()) e->insert(t);
    e->setProperty("paxTypedKey", false);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    if (!e->isReadOnly()) e->insertPlainText(t);
  } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
    if (!e->isReadOnly()) e->insertPlainText(t);
  }
}

// A character of a figure as people type one: digits, a sign, a point, a
// "$" or a comma (Shift for "$" is allowed, no other modifier).
bool IsFigureKey(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  return t.size() == 1 && QStringView(u"0123456789-+.,$").contains(t[0]);
}

// A key of the keyboard's own (Shift for "$"), part of no entry.
bool IsKeyboardsOwnKey(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
    case Qt::Key_CapsLock: case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

// The drop-down list the user may type in that the widget is (the keys go
// to the list, which hands them to its own box), or whose own box it is.
const QComboBox* TypedList(const QWidget* w) {
  const auto* list = qobject_cast<const QComboBox*>(w);
  if (!list && qobject_cast<const QLineEdit*>(w)) list = qobject_cast<const QComboBox*>(w->parentWidget());
  return list && list->isEditable() && list->lineEdit() ? list : nullptr;
}

// Whether a drop-down list takes `typed` into its own box, by the list's
// one rule (ListTakesText) over the text the key would make; any other
// widget takes it.
bool ListTakesTyped(const QWidget* w, const QString& typed) {
  const QComboBox* list = TypedList(w);
  if (!list) return true;
  const QLineEdit* e = list->lineEdit();
  QString text = e->text();
  if (e->hasSelectedText()) text.replace(e->selectionStart(), e->selectedText().size(), typed);
  else text.insert(e->cursorPosition(), typed);
  return ListTakesText(list, text);
}

// Whether the widget with the focus takes `typed` as the user types it: a
// box the user may type in (a drop-down list's own box as far as the start
// of one of its items), or a list one of whose items it picks.
bool TakesTyped(const QWidget* w, const QString& typed) {
  if (TypedList(w)) return ListTakesTyped(w, typed);
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
  if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
  if (const auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
  if (qobject_cast<const QComboBox*>(w)) return true;
  if (const auto* l = qobject_cast<const QListWidget*>(w)) return !l->findItems(typed, Qt::MatchStartsWith).isEmpty();
  return false;
}

std::function<void(Control&, const QString&)>& strayFigureNotice() {
  static std::function<void(Control&, const QString&)> notice;
  return notice;
}

}  // namespace

void SetStrayFigureNotice(std::function<void(Control&, const QString&)> notice) {
  strayFigureNotice() = std::move(notice);
}

void TellEntryNotTaken(Control& control, const QString& entry) {
  if (strayFigureNotice()) strayFigureNotice()(control, entry);
  else QApplication::beep();
}

Form* FormOf(QWidget* w) {
  while (w) {
    if (auto* f = qobject_cast<Form*>(w)) return f;
    w = w->parentWidget();
  }
  return nullptr;
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void WaitProcessingEvents(int ms) {
  if (ms <= 0) {
    DoEvents();
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::AllEvents);
}

namespace {
std::function<void(int)>& exitHook() {
  static std::function<void(int)> h;
  return h;
}
}  // namespace

void SetExitHook(std::function<void(int)> hook) { exitHook() = std::move(hook); }

namespace {
std::function<void(Control&)>& amountBoxRule() {
  static std::function<void(Control&)> rule;
  return rule;
}
}  // namespace

void SetAmountBoxRule(std::function<void(Control&)> rule) { amountBoxRule() = std::move(rule); }

void ExitProgram(int code) {
  if (exitHook()) exitHook()(code);
  else QCoreApplication::exit(code);
}

Form::Form(const QString& name, const QString& caption, float widthTwips, float heightTwips,
           std::span<const CtlSpec> design)
    : QWidget(nullptr), name_(name), width_(widthTwips), height_(heightTwips) {
  setObjectName(name);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  const bool hasMenu = std::any_of(design.begin(), design.end(),
                                   [](const CtlSpec& s) { return s.kind == CtlKind::Menu; });
  if (hasMenu) {
    menuBar_ = new QMenuBar(this);
    lay->setMenuBar(menuBar_);
    menuBar_->installEventFilter(this);
  }
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  lay->addWidget(client_, 1);
  client_->setMouseTracking(true);
  client_->installEventFilter(this);
  strayPause_ = new QTimer(this);
  strayPause_->setSingleShot(true);
  strayPause_->setInterval(kTypingPauseMs);
  connect(strayPause_, &QTimer::timeout, this, [this] { TellStrayFigure(); });
  Build(design);
  ReplaceCommandMenus();
  SetBackColor(backColor_);
  ApplyGeometry();
}

// A menu bar item that holds no items is a command ("Exit"): it runs when
// chosen, by mouse or by keyboard, and opens no empty popup that would take
// the user's next click. Every item of the bar gets an access key, Alt with
// its underlined letter: the first letter of a word of its caption that no
// item before it took, else any letter of it that is free.
void Form::ReplaceCommandMenus() {
  if (!menuBar_) return;
  QString taken;
  for (const auto& cp : controls_) {
    Control* c = cp.get();
    if (c->kind() != CtlKind::Menu || !c->menu_ || c->container_) continue;
    const QString caption = c->caption_;
    QChar key;
    auto pick = [&](bool wordStartsOnly) {
      for (qsizetype i = 0; i < caption.size() && key.isNull(); ++i) {
        const QChar ch = caption[i];
        if (!ch.isLetterOrNumber() || taken.contains(ch.toUpper())) continue;
        if (wordStartsOnly && i > 0 && caption[i - 1].isLetterOrNumber()) continue;
        key = ch;
      }
    };
    pick(true);
    if (key.isNull()) pick(false);
    if (!key.isNull()) taken += key.toUpper();
    c->accessKey_ = key;
    QMenu* menu = c->menu_;
    if (!menu->actions().isEmpty()) {
      menu->setTitle(MenuText(caption, key));
      continue;
    }
    auto* a = new QAction(MenuText(caption, key), menuBar_);
    a->setVisible(menu->menuAction()->isVisible());
    a->setEnabled(menu->isEnabled());
    menuBar_->insertAction(menu->menuAction(), a);
    menuBar_->removeAction(menu->menuAction());
    QObject::connect(a, &QAction::triggered, a, [c] { c->RunClick(); });
    c->menu_ = nullptr;
    c->action_ = a;
    delete menu;
  }
}

// The keyboard lent to a window opened from a box: the box with its caret
// and selection, the window it went to, and the view as it was.
struct Form::KeysLent {
  QPointer<QWidget> box;
  CaretLeft caret;
  QPointer<Form> to;
  std::vector<std::pair<QPointer<QScrollBar>, int>> bars;
  QPoint hostAt;
};

namespace {
// The window the program hid with the keyboard, lending it to the window
// shown next.
QPointer<Form>& pendingLender() {
  static QPointer<Form> f;
  return f;
}
}  // namespace

Form::~Form() {
  if (modalLoop_) modalLoop_->quit();
  Forms::Forget(this);
}

Form::HandlerSuspension::HandlerSuspension(Form& form) : form_(&form) { ++form.handlersSuspended_; }

Form::HandlerSuspension::~HandlerSuspension() {
  if (form_) --form_->handlersSuspended_;
}

void Form::Build(std::span<const CtlSpec> design) {
  controls_.reserve(design.size());
  for (const CtlSpec& s : design) {
    auto ctl = std::make_unique<Control>(this, s);
    Control* c = ctl.get();
    Control* container = nullptr;
    if (s.container) container = Find(QString::fromLatin1(s.container), s.containerIndex);
    if (s.kind == CtlKind::Picture) c->canvas_ = std::make_unique<Canvas>();
    if (s.kind == CtlKind::Menu) {
      const QString cap = s.caption ? QString::fromUtf8(s.caption) : QString();
      // A menu item becomes a submenu once something names it as its container;
      // until then it is an action.
      QMenu* parentMenu = container ? container->menu_ : nullptr;
      if (container && !parentMenu && container->action_) {
        // Turn the parent item into a submenu.
        QAction* old = container->action_;
        auto* m = new QMenu(old->text(), this);
        if (auto* pm = qobject_cast<QMenu*>(old->parent())) pm->insertMenu(old, m);
        m->menuAction()->setVisible(old->isVisible());
        delete old;
        container->action_ = nullptr;
        container->menu_ = m;
        parentMenu = m;
      }
      if (!container) {
        auto* m = menuBar_->addMenu(MenuText(cap, QChar()));
        c->menu_ = m;
        m->menuAction()->setVisible(s.visible);
        QObject::connect(m, &QMenu::aboutToShow, this, [this] { NoteKeysLeftForMenuBar(); });
        QObject::connect(m, &QMenu::aboutToShow, m, [c] { c->RunClick(); });
        // Once the menu has gone (Escape leaves the bar holding the keyboard
        // only after the menu is hidden), and unless another menu of the bar
        // opened in its place.
        QObject::connect(m, &QMenu::aboutToHide, this,
                         [this] { QTimer::singleShot(0, this, [this] { GiveKeysBackFromMenuBar(); }); });
      } else if (cap == QLatin1String("-")) {
        c->action_ = parentMenu->addSeparator();
        c->action_->setVisible(s.visible);
      } else {
        QAction* a = parentMenu->addAction(MenuText(cap, QChar()));
        a->setCheckable(s.checked);
        a->setChecked(s.checked);
        a->setVisible(s.visible);
        a->setEnabled(s.enabled);
        // A check mark changes only by assignment (SetChecked), never by
        // choosing the item: the toolkit's own toggle is undone before the
        // handler runs, so the handler sees the mark as it was.
        QObject::connect(a, &QAction::triggered, a, [c, a](bool checked) {
          if (a->isCheckable()) a->setChecked(!checked);
          c->RunClick();
        });
        c->action_ = a;
      }
    } else if (s.kind == CtlKind::Timer) {
      c->timer_ = new QTimer(this);
      QObject::connect(c->timer_, &QTimer::timeout, c->timer_, [c] {
        if (c->Timer) c->Timer();
      });
    } else {
      QWidget* parent = container && container->widget_ ? container->widget_.data() : client_;
      QWidget* w = CreateControlWidget(c, s, parent);
      c->widget_ = w;
      if (w) {
        w->setObjectName(s.index >= 0 ? QStringLiteral("%1(%2)").arg(QLatin1String(s.name)).arg(s.index)
                                      : QString::fromLatin1(s.name));
        w->installEventFilter(this);
        w->setMouseTracking(true);
        for (QObject* child : w->children())
          if (auto* cw = qobject_cast<QWidget*>(child)) cw->installEventFilter(this);
        c->ApplyFont();
        c->ApplyColours();
        c->ApplyGeometry();
        c->SetEnabled(s.enabled);
        c->SetLocked(s.locked);
        c->widget_->setVisible(s.visible);
      }
    }
    if (container) container->AttachChild(c);
    byName_.emplace(c->Name().toUpper(), c);
    if (c->widget_) byWidget_.emplace(c->widget_.data(), c);
    controls_.push_back(std::move(ctl));
  }
  // Every amount box takes the entry rule before the window's own code can
  // fill it or the user can reach it.
  for (const auto& cp : controls_) {
    if (!cp->IsAmountBox()) continue;
    if (!amountBoxRule()) qFatal("Window %s: an amount box was built before the amount entry rule was installed",
                                 qPrintable(name_));
    amountBoxRule()(*cp);
  }
}

Control* Form::Find(const QString& name, int index) {
  auto [lo, hi] = byName_.equal_range(name.toUpper());
  for (auto it = lo; it != hi; ++it)
    if (it->second->Index() == index) return it->second;
  return nullptr;
}

Control* Form::FindListed(const char* n) {
  const QString name = QLatin1String(n);
  const qsizetype open = name.indexOf(QLatin1Char('('));
  return open < 0 ? Find(name) : Find(name.left(open), name.mid(open + 1, name.size() - open - 2).toInt());
}

void Form::SetTabOrder(std::span<const char* const> names) {
  QWidget* previous = nullptr;
  for (const char* n : names) {
    Control* c = FindListed(n);
    if (!c || !c->widget()) continue;
    if (previous) QWidget::setTabOrder(previous, c->widget());
    previous = c->widget();
  }
}

Control& Form::C(const QString& name, int index) {
  if (Control* c = Find(name, index)) return *c;
  qFatal("window %s has no control %s(%d)", qPrintable(name_), qPrintable(name), index);
}

void Form::ApplyGeometry() {
  // A menu bar lent to another window (a host's frame window) takes no room here.
  const int menuH = menuBar_ && menuBar_->parentWidget() == this ? menuBar_->sizeHint().height() : 0;
  const QSize size(std::max(1, px(width_)), std::max(1, py(height_) + menuH));
  if (host_) {
    resize(size);
    host_->move(px(left_), py(top_));
    host_->resize(size.grownBy(host_->contentsMargins()));
    return;
  }
  move(px(left_), py(top_));
  resize(size);
}

void Form::SetHost(QWidget* host) {
  host_ = host;
  ApplyGeometry();
}

void Form::SetLeft(float v) {
  left_ = v;
  (host_ ? static_cast<QWidget*>(host_) : this)->move(px(left_), py(top_));
}
void Form::SetTop(float v) {
  top_ = v;
  (host_ ? static_cast<QWidget*>(host_) : this)->move(px(left_), py(top_));
}
void Form::SetWidth(float v) { width_ = v; ApplyGeometry(); }
void Form::SetHeight(float v) { height_ = v; ApplyGeometry(); }

void Form::SetBackColor(OleColor c) {
  backColor_ = c;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(c));
  setPalette(pal);
  setAutoFillBackground(true);
}

void Form::SetFontName(const QString& n) {
  font_.name = n;
  QWidget::setFont(font_.ToQFont());
}

void Form::SetFontSize(double pt) {
  font_.size = pt;
  QWidget::setFont(font_.ToQFont());
}

void Form::SetWindowState(int s) {
  windowState_ = s;
  const Qt::WindowStates st = s == 2 ? Qt::WindowMaximized : s == 1 ? Qt::WindowMinimized : Qt::WindowNoState;
  setWindowState(st);
}

namespace {
QPointer<Form>& activeForm() {
  static QPointer<Form> f;
  return f;
}
}  // namespace

Form* Form::ActiveForm() { return activeForm(); }

void Form::NoteActivated() {
  if (!TakesActivation || unloaded_) return;
  QPointer<Form>& active = activeForm();
  if (active == this) return;
  const QPointer<Form> previous = active;
  // The frame of the main window becoming active keeps the child window it
  // hosts active.
  if (previous && previous->host_ && isAncestorOf(previous)) return;
  active = this;
  if (previous) previous->Form_Deactivate();
  Form_Activate();
}

void Form::HandBackActivation() {
  if (!TakesActivation || activeForm() != this) return;
  Form* opener = opener_;
  opener_ = nullptr;
  if (!opener || opener == this || opener->unloaded_ || !opener->isVisible()) return;
  opener->activateWindow();
  opener->NoteActivated();
}

Form* Form::KeysWindow() {
  QWidget* w = QApplication::focusWidget();
  if (w && !qobject_cast<QMenuBar*>(w))
    if (Form* f = FormOf(w)) return f;
  return activeForm();
}

QWidget* Form::KeysBox() const {
  const auto inside = [this](QWidget* w) { return w && isAncestorOf(w) && !qobject_cast<QMenuBar*>(w); };
  if (QWidget* w = QApplication::focusWidget(); inside(w)) return w;
  // A menu or the bar holds it: the box the window keeps its focus in, or
  // the one the bar took it from.
  if (QWidget* w = focusWidget(); inside(w)) return w;
  for (const QWidget* p = this; p; p = p->parentWidget())
    if (const auto* f = qobject_cast<const Form*>(p); f && inside(f->keysBeforeMenu_)) return f->keysBeforeMenu_;
  return nullptr;
}

void Form::LendKeys(Form* to) {
  auto lent = std::make_unique<KeysLent>();
  lent->box = KeysBox();
  if (lent->box) lent->caret = CaretOf(lent->box);
  lent->to = to;
  // The view: every area the box (or the window) is scrolled in, the main
  // window's client area among them, and the window's place there.
  for (QWidget* w = lent->box ? lent->box.data() : this; w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
      for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        lent->bars.emplace_back(bar, bar->value());
    if (w->isWindow()) break;
  }
  if (host_) lent->hostAt = host_->pos();
  keysLent_ = std::move(lent);
}

void Form::LendKeysTo(Form* opened) {
  if (!opened->TakesActivation) return;
  if (Form* lender = std::exchange(pendingLender(), nullptr);
      lender && lender != opened && lender->keysLent_ && !lender->keysLent_->to) {
    lender->keysLent_->to = opened;
    return;
  }
  Form* from = KeysWindow();
  if (!from || from == opened || !from->isVisible() || opened->isAncestorOf(from)) return;
  from->LendKeys(opened);
}

void Form::KeysBackFrom(Form* gone) {
  for (Form* f : Forms::All()) {
    if (f == gone || !f->keysLent_ || f->keysLent_->to != gone) continue;
    if (f->isVisible()) f->GiveKeysBack();
    else f->keysLent_.reset();
  }
}

void Form::GiveWayToNextShown() {
  if (!isVisible() || KeysWindow() != this) return;
  LendKeys(nullptr);
  pendingLender() = this;
}

void Form::GiveKeysBack() {
  const std::unique_ptr<KeysLent> lent = std::move(keysLent_);
  // The view first (scrolling the main window's client area moves the
  // window in it), then the window's place there.
  for (const auto& [bar, value] : lent->bars)
    if (bar) bar->setValue(value);
  if (host_ && host_->pos() != lent->hostAt) {
    host_->move(lent->hostAt);
    for (const auto& [bar, value] : lent->bars)
      if (bar) bar->setValue(value);
  }
  QWidget* box = lent->box;
  if (!box || !isAncestorOf(box) || !box->isVisible() || !box->isEnabled()) return;
  // A window that still keeps its focus in the box gives it back itself as
  // it is active again, caret and selection as left (NoteFocusIn).
  if (focusWidget() == box) return;
  // The window comes back to where it was: no first box takes the keyboard.
  openedAnew_ = false;
  GiveFocusBack(box, lent->caret);
}

void Form::Show(bool modal) {
  if (!isVisible()) LendKeysTo(this);
  if (windowState_ == 2) setWindowState(Qt::WindowMaximized);
  if (TakesActivation && activeForm() != this) opener_ = activeForm();
  if (!modal) {
    show();
    raise();
    activateWindow();
    NoteActivated();
    return;
  }
  if (modalLoop_) return;  // already shown modally
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  NoteActivated();
  QEventLoop loop;
  modalLoop_ = &loop;
  QPointer<Form> self(this);
  loop.exec(QEventLoop::DialogExec);
  if (self) {
    self->modalLoop_ = nullptr;
    self->setWindowModality(Qt::NonModal);
  }
}

void Form::FocusFirstEntryBox() { FocusFirstBox(true); }

void Form::FocusFirstBox(bool keepTyped) {
  // A box the user types in keeps the focus; a tab bar, button or locked box
  // that the desktop gave it to on opening does not.
  if (auto* f = qobject_cast<QLineEdit*>(focusWidget());
      keepTyped && f && isAncestorOf(f) && f->isVisible() && f->isEnabled() && !f->isReadOnly())
    return;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit || !isAncestorOf(edit) || qobject_cast<QComboBox*>(edit->parentWidget())) continue;
    if (edit->isReadOnly() || !edit->isVisible() || !edit->isEnabled()) continue;
    if ((edit->focusPolicy() & Qt::TabFocus) == 0) continue;
    edit->setFocus(Qt::OtherFocusReason);
    return;
  }
}

void Form::FocusFirstEntryBoxOnOpening() {
  if (!openedAnew_) return;
  openedAnew_ = false;
  // The box left at the last showing is where the window keeps its focus
  // while hidden: what the user types now belongs in the first box.
  FocusFirstBox(focusWidget() != focusAtShow_.data());
}

void Form::showEvent(QShowEvent* e) {
  if (!e->spontaneous()) {
    // Shown again before any window took the keyboard it lent: nothing was
    // opened from it.
    if (keysLent_ && !keysLent_->to) {
      keysLent_.reset();
      if (pendingLender() == this) pendingLender() = nullptr;
    }
    openedAnew_ = true;
    focusAtShow_ = focusWidget();
    ForgetFocusLeftWithWindow(focusWidget());
  }
  QWidget::showEvent(e);
}

void Form::Hide() {
  TellStrayFigure();
  hide();
  if (modalLoop_) modalLoop_->quit();
  HandBackActivation();
  KeysBackFrom(this);
}

bool Form::RequestUnload(int unloadMode) {
  if (unloaded_) return true;
  if (inUnload_) return false;
  TellStrayFigure();
  inUnload_ = true;
  int cancel = 0;
  Form_QueryUnload(cancel, unloadMode);
  if (!cancel) Form_Unload(cancel);
  inUnload_ = false;
  if (cancel) return false;
  unloaded_ = true;
  Forms::Forget(this);
  hide();
  if (modalLoop_) modalLoop_->quit();
  HandBackActivation();
  KeysBackFrom(this);
  deleteLater();
  return true;
}

void Form::closeEvent(QCloseEvent* e) {
  if (unloaded_) { e->accept(); return; }
  if (RequestUnload(0)) e->accept();
  else e->ignore();
}

void Form::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) {
    // Losing the activation to another application is no deactivation; the
    // next of the program's windows to become active deactivates this one.
    if (isActiveWindow()) NoteActivated();
    // Keys let go while another window had the keyboard went up there.
    else keysDown_.clear();
  } else if (e->type() == QEvent::WindowStateChange) {
    windowState_ = (windowState() & Qt::WindowMaximized) ? 2 : (windowState() & Qt::WindowMinimized) ? 1 : 0;
  }
  QWidget::changeEvent(e);
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

void Form::mouseMoveEvent(QMouseEvent* e) {
  const double k = 1440.0 / (logicalDpiX() > 0 ? logicalDpiX() : 96);
  Form_MouseMove(int(e->buttons()), shiftState(e->modifiers()), float(e->position().x() * k),
                 float(e->position().y() * k));
}

bool Form::MenuBarKey(const QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (e->type() == QEvent::KeyPress) {
    const bool altOnly = e->key() == Qt::Key_Alt && (mods & ~Qt::AltModifier) == Qt::NoModifier;
    altAlone_ = altOnly && !e->isAutoRepeat() ? true : (altOnly && altAlone_);
    if (e->key() == Qt::Key_F10 && mods == Qt::NoModifier) {
      OpenMenuBar();
      return menuBar_ != nullptr;
    }
    return false;
  }
  if (e->type() == QEvent::KeyRelease && e->key() == Qt::Key_Alt) {
    const bool open = altAlone_;
    altAlone_ = false;
    if (open) OpenMenuBar();
    return open && menuBar_ != nullptr;
  }
  return false;
}

void Form::OpenMenuBar() {
  if (!menuBar_ || !menuBar_->isVisible()) return;
  for (QAction* a : menuBar_->actions()) {
    if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
    // A menu opens; a command item is only marked until it is chosen.
    NoteKeysLeftForMenuBar();
    menuBar_->setFocus(Qt::MenuBarFocusReason);
    menuBar_->setActiveAction(a);
    return;
  }
}

// The menus give the keyboard back to the box it came from. The toolkit
// keeps it in the bar once a menu is closed by Escape (or Alt), and, for a
// bar the program gave the keyboard to (Alt, F10), once an item is chosen
// too: every digit and Tab typed next went nowhere without a word, and
// nothing showed where the keyboard was. The box gets it back as from any
// menu, its caret and selection as the user left them (FocusNotes.h).
// (The bar may stand in the window that hosts this one: the keyboard is the
// whole window's.)
void Form::NoteKeysLeftForMenuBar() {
  QWidget* f = menuBar_->window()->focusWidget();
  if (f && f != menuBar_) keysBeforeMenu_ = f;
}

void Form::GiveKeysBackFromMenuBar() {
  if (!menuBar_ || menuBar_->window()->focusWidget() != menuBar_ || QApplication::activePopupWidget()) return;
  QWidget* box = keysBeforeMenu_.data();
  keysBeforeMenu_ = nullptr;
  if (box && menuBar_->window()->isAncestorOf(box) && box->isVisible() && box->isEnabled())
    box->setFocus(Qt::MenuBarFocusReason);
  else FocusFirstBox(false);
  // A window without a box to take it: the bar lets the keyboard go, and
  // shows no item marked.
  if (menuBar_->window()->focusWidget() == menuBar_) menuBar_->clearFocus();
}

bool Form::MenuBarKeyWithoutMenu(QKeyEvent* e) {
  if (QApplication::activePopupWidget()) return false;
  switch (e->key()) {
    case Qt::Key_Escape:
      GiveKeysBackFromMenuBar();
      return true;
    // The bar's own keys: moving along it and opening or choosing its
    // items; Alt and F10 go on to the window (MenuBarKey).
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Return:
    case Qt::Key_Enter: case Qt::Key_Space: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_F10:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Meta: case Qt::Key_CapsLock: case Qt::Key_NumLock:
      return false;
    default: break;
  }
  if (e->modifiers() & Qt::AltModifier) return false;
  // An item's underlined letter chooses it, as with Alt: its menu opens, or
  // its command runs and the box has the keyboard again. (The bar marking
  // an item takes no letter of its own.)
  const QKeySequence letter(QKeyCombination(Qt::AltModifier, Qt::Key(e->key())));
  for (QAction* a : menuBar_->actions()) {
    if (!a->isVisible() || !a->isEnabled() || QKeySequence::mnemonic(a->text()) != letter) continue;
    if (a->menu()) {
      menuBar_->setActiveAction(a);
      return true;
    }
    const QPointer<Form> self(this);
    a->trigger();
    if (self) GiveKeysBackFromMenuBar();
    return true;
  }
  // Any other key (a digit, Tab) is the box's: it goes there with the
  // keyboard, never nowhere.
  GiveKeysBackFromMenuBar();
  QWidget* box = menuBar_->window()->focusWidget();
  if (!box || box == menuBar_) return true;
  QKeyEvent again(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), ushort(e->count()));
  QCoreApplication::sendEvent(box, &again);
  return true;
}

void Form::keyPressEvent(QKeyEvent* e) {
  if (MenuBarKey(e)) return;
  QWidget::keyPressEvent(e);
}

void Form::keyReleaseEvent(QKeyEvent* e) {
  if (MenuBarKey(e)) return;
  QWidget::keyReleaseEvent(e);
}

bool Form::StrayFigureKey(QWidget* w, Control* ctl, const QKeyEvent* e, bool first) {
  if (!NamesStrayFigures || IsKeyboardsOwnKey(e)) return false;
  if (first) {
    // Only on the widget with the focus: a key its control left unused goes
    // on to the frame around it, which takes no figure either.
    if (w->window()->focusWidget() != w || !IsFigureKey(e) || TakesTyped(w, e->text())) return false;
    strayFigure_ = e->text();
    strayControl_ = ctl;
    strayAt_ = w;
    strayPause_->start();
    return true;
  }
  if (strayFigure_.isEmpty() || strayAt_ != w) return false;
  if (IsFigureKey(e)) {
    strayFigure_ += e->text();
    strayPause_->start();
    return true;
  }
  TellStrayFigure();
  return true;
}

void Form::TellStrayFigure() {
  if (strayFigure_.isEmpty()) return;
  strayPause_->stop();
  const QString figure = strayFigure_;
  Control* control = strayControl_;
  strayFigure_.clear();
  strayControl_ = nullptr;
  strayAt_ = nullptr;
  if (strayFigureNotice()) strayFigureNotice()(*control, figure);
  else QApplication::beep();
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w) return false;
  if (w == menuBar_) return e->type() == QEvent::KeyPress && MenuBarKeyWithoutMenu(static_cast<QKeyEvent*>(e));
  if (w == client_) {
    if (e->type() == QEvent::MouseMove) {
      auto* me = static_cast<QMouseEvent*>(e);
      const double k = 1440.0 / (logicalDpiX() > 0 ? logicalDpiX() : 96);
      Form_MouseMove(int(me->buttons()), shiftState(me->modifiers()), float(me->position().x() * k),
                     float(me->position().y() * k));
    }
    return false;
  }
  // Find the control that owns this widget (the widget itself or its parent,
  // for the inner editor of a combo box).
  Control* ctl = nullptr;
  for (QWidget* p = w; p && !ctl && p != client_; p = p->parentWidget()) {
    const auto it = byWidget_.find(p);
    if (it != byWidget_.end()) ctl = it->second;
  }
  if (!ctl) return false;
  switch (e->type()) {
    case QEvent::ShortcutOverride:
      // A key that may be a shortcut (Alt with a menu's letter) comes here
      // first and may never arrive as a key press: Alt is then not alone.
      if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Alt) altAlone_ = false;
      return false;
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (StrayFigureKey(w, ctl, ke, false)) return true;
      int code = keyCodeOf(ke);
      const int shift = shiftState(ke->modifiers());
      // Where this key went down, and what the box held before it. A press
      // the box left unused goes on to the controls around it: the key is
      // then already held down in a box inside this control, and still
      // belongs to that box.
      const auto held = keysDown_.find(keyIdentity(ke));
      const bool passedOn = held != keysDown_.end() && held->second.widget && ctl->widget() &&
                            ctl->widget() != held->second.widget &&
                            ctl->widget()->isAncestorOf(held->second.widget.data());
      if (!passedOn) keysDown_[keyIdentity(ke)] = KeyDownAt{QPointer<QWidget>(ctl->widget()), ctl->Text()};
      if (KeyPreview) Form_KeyDown(code, shift);
      if (ctl->KeyDown) ctl->KeyDown(code, shift);
      if (MenuBarKey(ke)) return true;
      // Alt with a key is a command to the menus, never a character for the
      // box (Ctrl with Alt is how some keyboards type their third letters).
      if ((ke->modifiers() & Qt::AltModifier) && !(ke->modifiers() & Qt::ControlModifier)) return true;
      const QString text = ke->text();
      if (text.size() == 1 && (text[0].unicode() >= 32 || text[0].unicode() == 13 ||
                               text[0].unicode() == 8 || text[0].unicode() == 27)) {
        int ascii = text[0].unicode();
        const int original = ascii;
        if (KeyPreview) Form_KeyPress(ascii);
        if (ascii && ctl->KeyPress) ctl->KeyPress(ascii);
        if (ascii == 0) return true;  // the key was swallowed
        if (ascii != original && ascii >= 32) {
          if (ListTakesTyped(w, QString(QChar(ascii)))) insertText(w, QString(QChar(ascii)));
          return true;
        }
        if (StrayFigureKey(w, ctl, ke, true)) return true;
        // Any other character that starts none of a list's items goes in
        // nowhere, as a drop-down list passes over a letter none of its
        // items begins with. A key with Ctrl is a command to the box
        // (Ctrl+V pastes, Ctrl+A selects), never a letter typed: the paste
        // passes the list's rule as any edit does.
        const bool command = ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        if (text[0].isPrint() && !command && !ListTakesTyped(w, text)) return true;
      }
      // Enter presses the command button that has the focus, as Space does.
      if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && ctl->kind() == CtlKind::Button) {
        auto* button = qobject_cast<QAbstractButton*>(ctl->widget());
        if (button && button->isEnabled() && button->hasFocus()) {
          button->click();
          return true;
        }
      }
      return false;
    }
    case QEvent::KeyRelease: {
      auto* ke = static_cast<QKeyEvent*>(e);
      // A key's release belongs to the box where the key went down, not to
      // the box the key moved the focus to (Tab), nor to a box of this
      // window when the key went down in another one (Enter closing a
      // message): those boxes' key-up handlers would rework an entry the user
      // never touched.
      const auto down = keysDown_.find(keyIdentity(ke));
      if (down == keysDown_.end()) return MenuBarKey(ke);
      const KeyDownAt at = down->second;
      keysDown_.erase(down);
      const auto owner = at.widget ? byWidget_.find(at.widget.data()) : byWidget_.end();
      if (owner == byWidget_.end()) return MenuBarKey(ke);
      Control* keyCtl = owner->second;
      const bool changed = keyCtl->Text() != at.text;
      int code = keyCodeOf(ke);
      const int shift = shiftState(ke->modifiers());
      if (KeyPreview) Form_KeyUp(code, shift);
      if (keyCtl->KeyUp) keyCtl->KeyUp(code, shift);
      if (changed && keyCtl->KeyChange) keyCtl->KeyChange();
      return MenuBarKey(ke);
    }
    case QEvent::FocusIn:
      NoteFocusIn(w, static_cast<QFocusEvent*>(e)->reason());
      if (ctl->GotFocus) ctl->GotFocus();
      return false;
    case QEvent::FocusOut: {
      // Leaving for another window or a menu is no leaving of the entry:
      // nothing checks or rewrites the box the user comes back to.
      const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
      NoteFocusOut(w, why);
      // The bar that took the keyboard is this window's, or the bar of the
      // window hosting it.
      if (why == Qt::MenuBarFocusReason)
        for (QWidget* p = this; p; p = p->parentWidget())
          if (auto* form = qobject_cast<Form*>(p); form && form->menuBar_) form->keysBeforeMenu_ = w;
      // A figure typed here is named as the user leaves (for a box, a menu
      // or another window).
      if (strayAt_ == w) TellStrayFigure();
      if (FocusPauses(why)) return false;
      if (ctl->LeaveRefused && ctl->LeaveRefused()) return false;
      if (ctl->LostFocus) ctl->LostFocus();
      return false;
    }
    case QEvent::Wheel:
      // The wheel changes a drop-down list's choice only while the list has
      // the focus; over any other list it goes on to the window, which may
      // scroll. A turn passing over a list must not change the case.
      if (ctl->kind() == CtlKind::Combo && ctl->widget() && !ctl->widget()->hasFocus()) {
        e->ignore();
        return true;
      }
      return false;
    case QEvent::MouseButtonDblClick:
      if (ctl->DblClick) ctl->DblClick();
      return false;
    case QEvent::MouseMove:
      if (ctl->MouseMove) {
        auto* me = static_cast<QMouseEvent*>(e);
        const double k = 1440.0 / (logicalDpiX() > 0 ? logicalDpiX() : 96);
        ctl->MouseMove(int(me->buttons()), shiftState(me->modifiers()), float(me->position().x() * k),
                       float(me->position().y() * k));
      }
      return false;
    case QEvent::MouseButtonPress:
      NoteMousePress(w);
      if (ctl->MouseDown) {
        auto* me = static_cast<QMouseEvent*>(e);
        const double k = 1440.0 / (logicalDpiX() > 0 ? logicalDpiX() : 96);
        ctl->MouseDown(int(me->button()), shiftState(me->modifiers()), float(me->position().x() * k),
                       float(me->position().y() * k));
      }
      return false;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------

Form*& Forms::Slot(const char* type) { return registry().byType[type]; }

void Forms::Register(Form* f) { registry().order.push_back(f); }

void Forms::Forget(Form* f) {
  Registry& r = registry();
  for (auto& [k, v] : r.byType)
    if (v == f) v = nullptr;
  r.order.erase(std::remove(r.order.begin(), r.order.end(), f), r.order.end());
}

bool Forms::UnloadForm(Form* f, int unloadMode) { return f->RequestUnload(unloadMode); }

std::vector<Form*> Forms::All() { return registry().order; }

Form* Forms::ByName(const QString& name) {
  const QString up = name.toUpper();
  for (Form* f : registry().order)
    if (f->Name().toUpper() == up) return f;
  return nullptr;
}

void Forms::Reset() {
  const std::vector<Form*> all = registry().order;
  for (Form* f : all) {
    f->unloaded_ = true;
    Forget(f);
    delete f;
  }
  registry().byType.clear();
}
