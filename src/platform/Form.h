#pragma once
// A window of the program: built from its control table, kept in twips, with
// the load / unload / show / hide protocol the windows rely on.
//
// One instance per window class, created on first use (`Forms::Get<F>()`,
// which loads it) and destroyed only by `Unload`. Windows that hold case data
// cancel their own unload and hide instead.
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/Controls.h"

class QKeyEvent;
class QMenuBar;
class QEventLoop;
class QTimer;

class Form : public QWidget {
  Q_OBJECT
 public:
  Form(const QString& name, const QString& caption, float widthTwips, float heightTwips,
       std::span<const CtlSpec> design);
  ~Form() override;

  const QString& Name() const { return name_; }

  // Controls in control order.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  Control& C(const QString& name, int index = -1);
  Control* Find(const QString& name, int index = -1);
  bool Exists(const QString& name, int index = -1) { return Find(name, index) != nullptr; }
  // A control by its name as a list gives it: an element of a control array
  // with its index, "Child(0)".
  Control* FindListed(const char* name);
  // The Tab key goes through the controls listed, in turn; the window's
  // other controls keep their places in its chain.
  void SetTabOrder(std::span<const char* const> names);

  // Window geometry in twips.
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float v);
  void SetTop(float v);
  void SetWidth(float v);
  void SetHeight(float v);

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& c) { setWindowTitle(c); }
  OleColor BackColor() const { return backColor_; }
  void SetBackColor(OleColor c);
  // 0 normal, 1 minimised, 2 maximised.
  int WindowState() const { return windowState_; }
  void SetWindowState(int s);

  // The window's own font (controls keep theirs).
  const CanvasFont& Font() const { return font_; }
  void SetFontName(const QString& n);
  void SetFontSize(double pt);

  bool KeyPreview = false;
  // Modal show blocks until the window is hidden or unloaded.
  //
  // A window opened from a box borrows the keyboard, and gives it back as
  // it goes. Shown anew (a calculator, a preview, any tool window), it
  // takes note of the box the keyboard is in, with its caret and selection,
  // and of the view around it (the scroll bars of the areas it lies in, and
  // its window's place in the main window's client area); a window hidden
  // to show another in its place lends it to the window shown next
  // (GiveWayToNextShown). When the window opened goes (hidden or unloaded)
  // while the window it was opened from is shown, the box has the keyboard
  // back, caret and selection as left, and the view is scrolled where it
  // was, whatever the coming back moved meanwhile (a return to the screen's
  // top, the desktop's focus on another box).
  void Show(bool modal = false);
  void Hide();
  // This window is about to be hidden to show another in its place (the
  // data screens giving way to a preview): the keyboard it has is lent to
  // the window shown next, as to a window opened from it.
  void GiveWayToNextShown();
  bool IsShownModal() const { return modalLoop_ != nullptr; }

  // Activation is a window becoming the active one among the program's
  // windows: it is shown, the user moves to it from another of the program's
  // windows, or a window opened from it closes (which hands the activation
  // back to its opener). Returning to the program from another application
  // activates nothing. Form_Deactivate runs on the window that was active
  // when another one of the program takes over.
  // A window that takes no part (the message box) leaves the active window
  // as it is while it is up.
  bool TakesActivation = true;
  // What each window says of itself in its constructor. A main window is
  // where a message goes when no window is active: the shown one of lowest
  // rank (-1: not a main window). A window hosted in the main window's client
  // area scrolls there: the fitting never presses it to the screen's height.
  int MainWindowRank = -1;
  bool HostedInMainWindow = false;
  // The window that the program counts as active now, if any.
  static Form* ActiveForm();

  // A figure typed on a control of this window that takes none (a check
  // box, an option, a command button, a tab, a locked box, a note) is named,
  // never lost without a word: the Tab before it may have stopped there
  // while the user typed on from box to box. Its keys (digits, a sign, a
  // point, "$", commas) go in nowhere and belong to one figure until the
  // user pauses, leaves the control, presses another key (Tab, Enter,
  // Space: it does nothing more, so the focus stays where the figure went),
  // or the window hides or closes; then the notice (SetStrayFigureNotice)
  // names the control and the whole figure. A figure's first key that a
  // key handler of the window takes, or that picks an item of a list, is no
  // such figure; a check box's Space, an option's arrows and a button's
  // Enter keep their work when no figure was typed before them. A window
  // whose keys typed on are answers, not entries (the message box, which
  // the notice itself shows), takes no part.
  bool NamesStrayFigures = true;

  // Puts the focus on the first box the user can type in, in the window's
  // Tab order, unless a shown entry box of the window holds it already, so
  // that what is typed at once into a window just opened is not lost.
  void FocusFirstEntryBox();
  // The same, once per showing of the window (for its activation handler,
  // which also runs when the user comes back from another window). The box
  // the user left at an earlier showing does not keep the focus: every
  // showing starts on the first box, as a new copy's does; only a box the
  // user went to since this showing began keeps it.
  void FocusFirstEntryBoxOnOpening();
  // Whether the window is being shown anew (from its showing until
  // FocusFirstEntryBoxOnOpening), not come back to from another window.
  bool ShownAnew() const { return openedAnew_; }

  // Form events, overridden by windows that handle them.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_MouseMove(int /*button*/, int /*shift*/, float /*x*/, float /*y*/) {}

  // A window shown inside another window's client area sits in a host, its
  // frame there: the window's position and size then apply to the host.
  void SetHost(QWidget* host);
  QWidget* Host() const { return host_; }

  // The area that holds the controls (below the menu bar).
  QWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }

  // Runs the unload protocol; true when the window was unloaded.
  bool RequestUnload(int unloadMode);
  bool IsLoaded() const { return !unloaded_; }

  // Holds the window's Change and Click handlers back while it lives: text
  // assignments and option or check box selections made meanwhile run no
  // handler of this window. For code that fills many controls at once and
  // lays the window out itself afterwards. Guards nest.
  class HandlerSuspension {
   public:
    explicit HandlerSuspension(Form& form);
    ~HandlerSuspension();
    HandlerSuspension(const HandlerSuspension&) = delete;
    HandlerSuspension& operator=(const HandlerSuspension&) = delete;

   private:
    QPointer<Form> form_;
  };
  bool HandlersSuspended() const { return handlersSuspended_ > 0; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  void Build(std::span<const CtlSpec> design);
  // FocusFirstEntryBox; `keepTyped`: an entry box that holds the focus keeps it.
  void FocusFirstBox(bool keepTyped);
  void ApplyGeometry();
  // Makes this window the active one, running the activation events.
  void NoteActivated();
  // This window goes away: its opener, when it is still shown, is active again.
  void HandBackActivation();
  void ReplaceCommandMenus();
  // Alt pressed and let go alone, or F10, opens the menu bar; true when the
  // key was taken for that.
  bool MenuBarKey(const QKeyEvent* e);
  // A key pressed on `w`, the control `ctl` or inside it, that goes to a
  // figure typed where no figure goes or ends one; true when the key was
  // taken for that. `first`: whether the key may begin a figure (after the
  // key handlers let it through), else whether it goes on with or ends one.
  bool StrayFigureKey(QWidget* w, Control* ctl, const QKeyEvent* e, bool first);
  // Names the stray figure, if any, and forgets it.
  void TellStrayFigure();
  void OpenMenuBar();
  // The box the keyboard was in as a menu of the bar opened, by any way.
  void NoteKeysLeftForMenuBar();
  // The bar holds the keyboard with no menu open (a menu closed by Escape,
  // or by choosing its item): the keyboard goes back to that box.
  void GiveKeysBackFromMenuBar();
  // A key that reaches the bar while no menu is open; true when taken.
  bool MenuBarKeyWithoutMenu(QKeyEvent* e);
  // The keyboard lent to a window opened from this one (see Show).
  struct KeysLent;
  // The window the keyboard is in: the one holding the focus, else (a menu
  // open, the bar holding it) the active one.
  static Form* KeysWindow();
  // The box of this window the keyboard is in, or came from for a menu.
  QWidget* KeysBox() const;
  // Notes the box and the view, lent to `to` (null: the window shown next).
  void LendKeys(Form* to);
  // `opened` is shown anew: the window the keyboard is in lends it.
  static void LendKeysTo(Form* opened);
  // `gone` is hidden or unloaded: each window that lent it the keyboard
  // and is shown has it back; one not shown forgets it.
  static void KeysBackFrom(Form* gone);
  void GiveKeysBack();
  friend class Forms;
  friend class Control;

  QString name_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::multimap<QString, Control*> byName_;
  std::map<const QWidget*, Control*> byWidget_;  // each control's own widget
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  OleColor backColor_ = SysColor::ButtonFace;
  CanvasFont font_;
  int windowState_ = 0;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QPointer<QWidget> host_;
  QPointer<Form> opener_;
  QEventLoop* modalLoop_ = nullptr;
  bool unloaded_ = false;
  bool inUnload_ = false;
  bool altAlone_ = false;
  bool openedAnew_ = false;  // shown since the last FocusFirstEntryBoxOnOpening
  QPointer<QWidget> focusAtShow_;  // the box that held the focus as the window was shown
  QPointer<QWidget> keysBeforeMenu_;  // the box the menu bar took the keyboard from
  std::unique_ptr<KeysLent> keysLent_;  // the keyboard lent to a window opened from this one
  int handlersSuspended_ = 0;
  // The keys held down in this window: the control each went down in, and
  // that control's text before the key.
  struct KeyDownAt {
    QPointer<QWidget> widget;
    QString text;
  };
  std::map<quint32, KeyDownAt> keysDown_;
  // The figure typed where no figure goes, the control it went to and the
  // widget with the focus there; the pause after its last key names it.
  QString strayFigure_;
  Control* strayControl_ = nullptr;
  QPointer<QWidget> strayAt_;
  QTimer* strayPause_ = nullptr;
};

// The loaded windows, by class; a window is loaded by its first use.
class Forms {
 public:
  template <class F>
  static F& Get() {
    Form*& slot = Slot(typeid(F).name());
    if (!slot) {
      auto* f = new F();
      slot = f;
      Register(f);
      f->Form_Load();
    }
    return *static_cast<F*>(slot);
  }
  template <class F>
  static bool Loaded() {
    return Slot(typeid(F).name()) != nullptr;
  }
  template <class F>
  static bool Unload() {
    Form* f = Slot(typeid(F).name());
    return f ? UnloadForm(f) : true;
  }
  // Unload protocol: query and unload handlers may cancel; true when gone.
  static bool UnloadForm(Form* f, int unloadMode = 1);
  // The loaded windows in load order.
  static std::vector<Form*> All();
  static Form* ByName(const QString& name);  // case-insensitive
  // Tests: forget every window (deleting them).
  static void Reset();

 private:
  static Form*& Slot(const char* type);
  static void Register(Form* f);
  static void Forget(Form* f);
  friend class Form;
};

// Lets pending window events run (painting, input) once and returns.
void DoEvents();
// Waits `ms` milliseconds while the windows go on painting and taking events:
// the wait sleeps in a local event loop until its timer ends it, so it takes
// no processor time of its own.
void WaitProcessingEvents(int ms);
// Ends the program's event loop. Tests replace the ending with a hook, since
// a real end would stop every later event loop of the test run.
void ExitProgram(int code = 0);
void SetExitHook(std::function<void(int)> hook);
// The entry rule of amount boxes: every window applies it to each control its
// design marks as an amount box (`CtlSpec::amount`) as it builds its
// controls. The program installs it once, before any window is built; a
// window with amount boxes built before then stops the program, since its
// boxes would take any number.
void SetAmountBoxRule(std::function<void(Control&)> rule);
// The notice of a figure typed on a control that takes none (see
// Form::NamesStrayFigures): the control and the figure as typed. Without a
// notice the figure only beeps. The program installs its message once at
// its start.
void SetStrayFigureNotice(std::function<void(Control&, const QString&)> notice);
// Tells the notice of a figure typed where none goes, for a control and an
// entry it did not take (a paste or a drop a list refused); a beep without
// a notice.
void TellEntryNotTaken(Control& control, const QString& entry);
// The window holding a control's widget, if any.
Form* FormOf(QWidget* w);
