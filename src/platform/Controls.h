#pragma once
// Window controls with the semantics the program's windows rely on.
//
// Every control keeps its design geometry in twips (as 4-byte floats) and its
// colours as OLE colour values; the widget is placed from those. Handlers are
// plain callables named after the event. Assignment semantics:
//  - assigning a different text runs the Change handler before the caller goes on;
//  - selecting an option (or changing a check box) by assignment runs Click;
//  - clearing an option by assignment runs nothing;
//  - locked boxes still receive key events;
//  - a text box's maximum length bounds what the user types, pastes or drops,
//    never text assigned by code;
//  - an amount box takes what the user types or pastes wherever the caret
//    stands: an entry put into the empty amount it shows ("$ .00") takes
//    that amount's place (digits put after its point are its cents), and an
//    entry with its own "$" the place of the box's "$" and blanks around it;
//  - an amount box the focus comes to by the keyboard or the program has
//    its figure selected, so that what is typed replaces it.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/Canvas.h"
#include "platform/Convert.h"
#include "platform/OleColor.h"

class QWidget;
class QAction;
class QMenu;
class QTimer;
class QValidator;
class Form;

enum class CtlKind {
  Label, TextBox, Button, Option, Check, Frame, Picture, Combo, List,
  Line, Shape, Image, Timer, Menu, Tab, RichText, VScroll, HScroll
};

constexpr OleColor kDefaultColor = 0xFFFFFFFFu;  // "use the kind's default"

// One row of a window's control table.
struct CtlSpec {
  CtlKind kind = CtlKind::Label;
  const char* name = "";
  int index = -1;                    // control-array index, -1 when not an array
  const char* container = nullptr;   // frame, picture box, tab control or parent menu
  int containerIndex = -1;
  int tabPage = -1;                  // page of the tab control holding it
  float left = 0, top = 0, width = 0, height = 0;  // twips (lines: x1, y1, x2, y2)
  const char* caption = nullptr;     // caption, text, or menu caption
  float fontSize = 8.25f;
  bool bold = false;
  bool italic = false;
  OleColor foreColor = kDefaultColor;
  OleColor backColor = kDefaultColor;
  const char* tag = nullptr;
  bool visible = true;
  bool enabled = true;
  bool locked = false;
  // An amount box: the program's one entry rule for amounts watches it from
  // the moment its window builds it (see SetAmountBoxRule).
  bool amount = false;
  // What a box that takes a number takes (see ReadTypedNumber). A box marked
  // so is an amount box too; an amount box not marked otherwise takes a
  // signed amount.
  NumberKind number = NumberKind::None;
  // The largest number such a box reads (0: kLargestAmount), for a box that
  // also shows what the program works out from what was typed.
  double numberLargest = 0;
  int maxLength = 0;
  bool multiLine = false;
  int alignment = 0;                 // 0 left, 1 right, 2 centre
  int value = 0;                     // option / check box
  bool transparent = false;          // label without a background
  bool border = false;               // label or picture box with a border
  bool checked = false;              // menu items
  int tabs = 0;                      // tab control: number of pages
  const char* tabCaptions = nullptr; // tab control: captions separated by '|'
  const char* fontName = "Tahoma";
};

// Design rows shared by the windows laid out as one tall sheet (worksheet,
// financial declaration, order summary): a menu, and a caption without a
// background.
inline CtlSpec MenuRow(const char* name, const char* caption, const char* parent = nullptr) {
  CtlSpec s;
  s.kind = CtlKind::Menu;
  s.name = name;
  s.container = parent;
  s.caption = caption;
  return s;
}
inline CtlSpec SheetLabelRow(const char* name, int index, float left, float top, float width, float height,
                             const char* caption, bool bold) {
  CtlSpec s;
  s.kind = CtlKind::Label;
  s.name = name;
  s.index = index;
  s.left = left;
  s.top = top;
  s.width = width;
  s.height = height;
  s.caption = caption;
  s.bold = bold;
  s.transparent = true;
  return s;
}

enum class Prop { Position, Font, ForeColor, BackColor, Theme, Caption, Text, Value, LineEnds };

class Control {
 public:
  Control(Form* form, const CtlSpec& spec);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form* form() const { return form_; }
  CtlKind kind() const { return kind_; }
  const QString& Name() const { return name_; }
  int Index() const { return index_; }
  QWidget* widget() const { return widget_; }
  QAction* action() const { return action_; }
  QMenu* menu() const { return menu_; }
  Canvas* canvas() const { return canvas_.get(); }
  bool Has(Prop p) const;

  // Geometry in twips.
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float v);
  void SetTop(float v);
  void SetWidth(float v);
  void SetHeight(float v);
  void Move(float left, float top, float width, float height);
  // Lines.
  float X1() const { return left_; }
  float Y1() const { return top_; }
  float X2() const { return width_; }
  float Y2() const { return height_; }
  void SetLine(float x1, float y1, float x2, float y2);
  // Where the window's design places the control, in twips, before any
  // fitting to the screen or move by code: what names a box to the user,
  // whatever the screen's size.
  float DesignLeft() const { return designLeft_; }
  float DesignTop() const { return designTop_; }
  float DesignWidth() const { return designWidth_; }
  float DesignHeight() const { return designHeight_; }

  QString Caption() const;
  void SetCaption(const QString& c);
  QString Text() const;
  void SetText(const QString& t);  // runs Change when the text differs
  int Value() const;
  void SetValue(int v);            // option/check semantics above
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool Locked() const { return locked_; }
  void SetLocked(bool l);
  int MaxLength() const { return maxLength_; }
  // Whether the design marks the control as an amount box.
  bool IsAmountBox() const { return amount_; }
  // Whether the user typed more than two digits after the point of the
  // figure the box held, empty or filled ("1500" just after the "." of
  // "$ .00" or of "$ 1,500.00"): cents go there, so the digits past two are
  // a slip to name, never zeros past the cents read as $0.15 or $1,500.15.
  bool CentsTypedPastTwo() const;
  // What the box takes when it takes a number (None for words and figures).
  NumberKind Number() const { return number_; }
  // The kind the box is read by now: its design's (Number()), unless its
  // window says that the box holds another kind for the while (a state tax
  // box that holds a rate or a yearly amount as the list beside it says). A
  // plain field, so that a read asks the widget for nothing.
  NumberKind NumberInForce() const { return numberInForce_; }
  void SetNumberInForce(NumberKind kind) { numberInForce_ = kind; }
  // The largest number the box reads (kLargestAmount unless its design says).
  double NumberLargest() const { return numberLargest_; }
  bool Checked() const;            // menu item
  void SetChecked(bool c);
  QString Tag() const { return tag_; }
  void SetTag(const QString& t) { tag_ = t; }

  OleColor ForeColor() const { return foreColor_; }
  OleColor BackColor() const { return backColor_; }
  void SetForeColor(OleColor c);
  void SetBackColor(OleColor c);

  const CanvasFont& Font() const { return font_; }
  void SetFontSize(double pt);
  void SetFontName(const QString& n);
  void SetFontBold(bool b);
  void SetFontItalic(bool i);

  // Themed buttons.
  OleColor ThemeColor() const { return themeColor_; }
  void SetThemeColor(OleColor c);
  bool UseVisualStyles() const { return useVisualStyles_; }
  void SetUseVisualStyles(bool b);
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s);

  // Text boxes and lists.
  int SelStart() const;
  void SetSelStart(int s);
  int SelLength() const;
  void SetSelLength(int n);
  // For a GotFocus handler of a one-line box: puts the caret at `position`
  // (after the box's "$"), now and again once the box's own focus handling
  // (which selects the whole text when the focus comes by Tab) is done, and
  // selects the text after it, so that what the user types replaces the
  // figure: "5" makes "$5" of "$ 1,500.00" and "$1,234.56" of "$ .00" when
  // "1,234.56" is typed. Where the text before `position` is no "$" or
  // blank (a figure typed without its "$", "1862.12") the caret goes to the
  // start and the whole figure is selected: a caret between its digits would
  // merge the entry with it. A box whose text was selected by
  // SelectForReentry keeps that selection. Only
  // a focus that comes by the keyboard, the program or the window places
  // it: a click leaves the caret where the user clicked, a context menu
  // closing leaves the box as it was (platform/FocusNotes.h).
  void PlaceCaretOnFocus(int position);
  // After a refusal: the whole text is selected, so that the entry the user
  // types again replaces it; the selection stays when the focus comes back
  // to the box with its window (a message closed), until the box is edited
  // or left.
  void SelectForReentry();
  void SetFocus();
  void AddItem(const QString& item);
  void Clear();
  int ListCount() const;
  QString List(int i) const;
  int ListIndex() const;
  void SetListIndex(int i);

  // Tab control.
  int Tab() const { return currentTab_; }
  void SetTab(int page);          // runs Click (the page-change handler)
  int TabPage() const { return tabPage_; }
  // The frame, picture or tab control the control lies in; nullptr on the window.
  Control* Container() const { return container_; }
  float TabMaxWidth = 0;
  float TabHeight = 0;

  // Events.
  std::function<void()> Change, Click, DblClick, GotFocus, LostFocus, Timer;
  std::function<void(int& keyAscii)> KeyPress;
  std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
  // Runs after KeyUp, on the control where the key went down, when the text
  // changed between the key going down and coming up: never for Tab, arrows,
  // Shift or a key in a locked box. Boxes that derive others from their own
  // text react here, so that moving through them derives nothing.
  std::function<void()> KeyChange;
  std::function<void(int button, int shift, float x, float y)> MouseMove, MouseDown, MouseUp;
  // Amount boxes: AmountEdit runs after every edit of the user that the
  // amount rule keeps; AmountRestored (AmountEdit when unset) runs after a
  // refused one, once the accepted text is back, so that what the window
  // derived from the refused digits follows the accepted text again.
  std::function<void()> AmountEdit, AmountRestored;
  // Number boxes: run as the user leaves the box for another box of the
  // program, before its LostFocus; true when the box refused what it holds
  // (its LostFocus then does not run: nothing is derived from the entry).
  std::function<bool()> LeaveRefused;

  // Internal: the control's children get their parent widget from here.
  QWidget* ChildParent() const;
  void AttachChild(Control* child);
  void RunClick();
  void RunChange();
  void ApplyGeometry();

 private:
  void ApplyColours();
  void ApplyFont();
  void ApplyTheme();
  void UpdateTabVisibility();
  void UpdateVisibility();

  Form* form_;
  CtlKind kind_;
  QString name_;
  int index_;
  QPointer<QWidget> widget_;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
  QTimer* timer_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  float designLeft_ = 0, designTop_ = 0, designWidth_ = 0, designHeight_ = 0;
  QString caption_;
  bool visible_ = true, enabled_ = true, locked_ = false, hiddenByTab_ = false, amount_ = false;
  NumberKind number_ = NumberKind::None, numberInForce_ = NumberKind::None;
  double numberLargest_ = kLargestAmount;
  int maxLength_ = 0;
  int value_ = 0;
  QString tag_;
  OleColor foreColor_ = 0, backColor_ = 0;
  bool transparent_ = false;
  CanvasFont font_;
  OleColor themeColor_ = 0x808080;
  bool useVisualStyles_ = false;
  int borderStyle_ = 5;
  int currentTab_ = 0;
  int tabPage_ = -1;
  QChar accessKey_;  // menu bar items: the underlined letter, if any
  Control* container_ = nullptr;
  std::vector<Control*> children_;
  bool inSetText_ = false;
  // The entry rule of a one-line box with a length limit or an amount,
  // kept here because every read of an amount box asks it.
  QPointer<QValidator> entryRule_;
  friend class Form;
  friend QWidget* CreateControlWidget(Control* c, const CtlSpec& s, QWidget* parent);
};

// The pause in the user's typing that ends an entry typed where it cannot
// go: what was typed until then is told as one.
inline constexpr int kTypingPauseMs = 700;

// Told when an edit of the user (a key, a paste, a drop) does not fit a text
// box's maximum length: the edit is refused whole, never cut, and this runs
// once it is over with the box, the text the edit would have made and the
// limit. Without a notice the refusal only beeps. The program installs its
// message once at its start.
void SetLengthLimitNotice(std::function<void(Control&, const QString&, int)> notice);

// The one rule of a drop-down list the user may type in, for every road
// into it (a typed key, a paste by key or menu, a drop): it takes a text
// only as the start of one of its items, in any letter case (the first
// letters of "As Amount"); a list without items takes any text. An edit
// the rule refuses goes in nowhere and, when it did not come by a key (the
// window's keys name a refused figure themselves), is told once it is over
// by the notice of a figure typed where none goes (SetStrayFigureNotice):
// "1500" pasted on the state tax list never makes "As Rate1500".
bool ListTakesText(const class QComboBox* list, const QString& text);

// Draws the widget, and the scroll bars of a scroll area, in the style the
// controls use: scroll bars and drop-down lists drawn in a palette shared by
// every widget of the same colours, so that their drawn parts are found again
// in the toolkit's pixmap cache instead of adding new entries on every
// window opened anew. For the widgets a window makes itself.
void UseControlStyle(QWidget* w);

// The text a menu shows for a caption: a "&" of the caption shows as itself,
// and the access key, when there is one, is underlined at its first
// occurrence in the caption (any letter case).
QString MenuText(const QString& caption, QChar accessKey);

// Key codes as the windows' key handlers see them.
namespace Key {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27,
              Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37,
              Up = 38, Right = 39, Down = 40, Delete = 46, F1 = 112;
}
