#include "shell/MsgBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/MemorySeams.h"
#include "platform/TextFit.h"
#include "platform/WindowPlace.h"

#include "platform/Screen.h"

#include "platform/Canvas.h"
#include "shell/Display.h"

int16_t MsgBoxAnswer = 0;
float MsgBoxLines = 0;

namespace {

const CtlSpec kBoxDesign[] = {
    {.kind = CtlKind::TextBox, .name = "Text1", .left = 210, .top = 180, .width = 4965, .height = 675,
     .multiLine = true},
    {.kind = CtlKind::Picture, .name = "Picture1", .left = 240, .top = 270, .width = 4935, .height = 525,
     .visible = false},
    {.kind = CtlKind::Button, .name = "Command1", .left = 1500, .top = 1710, .width = 1050, .height = 420,
     .caption = "OK", .bold = true, .tag = "1000"},
    {.kind = CtlKind::Button, .name = "Command2", .left = 2790, .top = 1710, .width = 1050, .height = 420,
     .caption = "No", .bold = true, .tag = "1000"},
};

std::function<void(Box&)> g_autoAnswer;

// The HeldMessages alive, and the messages they held.
struct Held {
  int depth = 0;
  int told = 0;
} g_held;

struct MsgBoxRoom {
  float width, height;  // twips, client area
};

MsgBoxRoom MsgBoxRoomOnScreen() {
  const ScreenMetrics m = CurrentScreen();
  const float pxW = m.widthTwips / m.twipsPerPixelX, pxH = m.heightTwips / m.twipsPerPixelY;
  return {(pxW - kFrameAllowanceX) * TwipsPerPixelOnScreenX(), (pxH - kFrameAllowanceY) * TwipsPerPixelOnScreenY()};
}

// The width the title bar needs to show the whole title.
float TitleWidthTwips(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const int px = QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtonsPx;
  return static_cast<float>(px) * TwipsPerPixelOnScreenX();
}

// The height the text box needs to show the whole text, wrapped at its
// width, and a blank line under it.
float TextBoxHeightTwips(const Control& text1, const QString& text) {
  const auto* edit = qobject_cast<const QPlainTextEdit*>(text1.widget());
  if (!edit) return 0;
  const QFontMetrics fm(edit->font());
  const int margins = 2 * edit->frameWidth() + 2 * int(std::ceil(edit->document()->documentMargin()));
  // Counted at the width left beside a scroll bar: a box that shows one for
  // a moment while it is laid out wraps there, and must not keep it.
  const int scrollBar = edit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, edit);
  const int wrapWidth = std::max(1, edit->width() - margins - scrollBar - 2);
  const QString lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
  const double height = std::max(WrappedTextHeightPx(edit->font(), lines, wrapWidth), double(fm.lineSpacing()));
  return static_cast<float>((height + fm.lineSpacing() + margins) * TwipsPerPixelOnScreenY());
}

}  // namespace

void SetMsgBoxAutoAnswer(std::function<void(Box&)> answer) { g_autoAnswer = std::move(answer); }

Box::Box() : Form(QStringLiteral("Box"), QString(), 5340, 3090, kBoxDesign) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  C("Text1").SetLocked(true);
  C("Command1").Click = [this] { Command1_Click(); };
  C("Command2").Click = [this] { Command2_Click(); };
  KeyPreview = true;
  // A message leaves the window that asked active: its answer is part of
  // what that window is doing, not a move to another window.
  TakesActivation = false;
  // Keys typed on after a message comes up (the rest of a figure, the next
  // one) reach its buttons, which answer it: no message of their own.
  NamesStrayFigures = false;
}

void Box::Form_KeyDown(int& keyCode, int shift) {
  if (shift != 0) return;
  Control& no = C("Command2");
  const bool question = no.Visible() && no.Caption() == QLatin1String("No");
  if (keyCode == Key::Return) {
    keyCode = 0;
    if (question && no.widget() && focusWidget() == no.widget()) Command2_Click();
    else Command1_Click();
  } else if (keyCode == Key::Escape) {
    keyCode = 0;
    if (question) Command2_Click();
    else Command1_Click();
  }
}

void Box::Form_QueryUnload(int&, int unloadMode) {
  // Closed by the title bar's button (not by a button of the box): a
  // question answers No, a notice OK.
  if (unloadMode != 0 || MsgBoxAnswer != 0) return;
  const Control& no = C("Command2");
  if (no.Visible() && no.Caption() == QLatin1String("No")) MsgBoxAnswer = kMsgNo;
}

void Box::Command1_Click() {
  if (C("Command1").Caption() == QLatin1String("Yes")) {
    MsgBoxAnswer = kMsgYes;
    Forms::UnloadForm(this);
  } else {
    MsgBoxAnswer = 0;
    if (C("Command1").Caption() == QLatin1String("OK")) Forms::UnloadForm(this);
  }
}

void Box::Command2_Click() {
  if (C("Command2").Caption() == QLatin1String("No")) {
    MsgBoxAnswer = kMsgNo;
    Forms::UnloadForm(this);
  } else {
    MsgBoxAnswer = 0;
    if (C("Command2").Caption() == QLatin1String("OK")) Forms::UnloadForm(this);
  }
}

namespace {

// A box whose making or showing ran out of memory goes with the message it
// could not show: the next message is built anew.
class BoxGoesIfStopped {
 public:
  ~BoxGoesIfStopped() {
    if (std::uncaught_exceptions() == exceptionsAtStart_ || !Forms::Loaded<Box>()) return;
    try {
      Forms::Unload<Box>();
    } catch (...) {
      // On its way out already: the next message tries again.
    }
  }

 private:
  int exceptionsAtStart_ = std::uncaught_exceptions();
};

int16_t ShowBox(const QString& text, int16_t buttons, const QString& title, bool fitted) {
  if (g_held.depth > 0) {
    ++g_held.told;
    MsgBoxAnswer = buttons == 4 ? kMsgNo : 0;
    return MsgBoxAnswer;
  }
  const BoxGoesIfStopped goesIfStopped;
  // The window that asked, to have the keyboard again once the box is gone.
  const QPointer<QWidget> asking = QApplication::activeWindow();
  Box& box = Forms::Get<Box>();
  ScaleForm(box);
  memory_seams::Reached(memory_seams::Step::MessageWindow);
  box.SetCaption(title);
  Control& yes = box.C("Command1");
  Control& no = box.C("Command2");
  Control& text1 = box.C("Text1");
  if (buttons == 4) {
    yes.SetCaption(QStringLiteral("Yes"));
    no.SetCaption(QStringLiteral("No"));
    yes.SetVisible(true);
    no.SetVisible(true);
  } else {
    yes.SetCaption(QStringLiteral("OK"));
    no.SetCaption(QStringLiteral("OK"));
    yes.SetVisible(true);
    no.SetVisible(false);
  }
  // Measure in the hidden picture box's font, as scaled.
  const Control& pic = box.C("Picture1");
  const QFont f = pic.Font().ToQFont();
  const float w = static_cast<float>(MeasureTextWidthTwips(f, text));
  const float h = static_cast<float>(MeasureTextHeightTwips(f, text));
  const float p = pic.Width();
  // The text box's margin on the right, as designed, is kept when the box narrows.
  const float rightMargin = std::max(0.0f, box.Width() - (text1.Left() + text1.Width()));
  float width = box.Width();
  if (w < p) {
    MsgBoxLines = 2;
    width = w + 750.0f;
  } else {
    MsgBoxLines = static_cast<float>(std::floor(w / p)) + 2.0f;
  }
  // Never narrower than its title (with the title bar's buttons) or its
  // buttons, never wider than the screen.
  const MsgBoxRoom room = MsgBoxRoomOnScreen();
  const float buttonsWidth = buttons == 4 ? yes.Width() + no.Width() + 750.0f : yes.Width();
  width = std::max({width, TitleWidthTwips(title), buttonsWidth + 2.0f * text1.Left()});
  width = std::min(width, room.width);
  box.SetWidth(width);
  text1.SetWidth(std::max(1.0f, width - text1.Left() - rightMargin));
  text1.SetText(text);
  // The text box holds every line of the text as it wraps, with a blank line
  // under it, as far as the screen allows; a longer text scrolls.
  const float gap = text1.Top();
  const float fixed = text1.Top() + yes.Height() + gap;
  const float most = std::max(static_cast<float>(MeasureTextHeightTwips(f, QStringLiteral("X"))), room.height - fixed);
  const float classic = fitted ? 0.0f : h * MsgBoxLines + 100.0f;
  text1.SetHeight(std::min(most, std::max(classic, TextBoxHeightTwips(text1, text))));
  yes.SetTop(text1.Top() + text1.Height());
  no.SetTop(text1.Top() + text1.Height());
  box.SetHeight(yes.Top() + yes.Height() + gap);
  if (buttons == 4) {
    yes.SetLeft((box.Width() - (yes.Width() + no.Width() + 750.0f)) / 2.0f);
    no.SetLeft(yes.Left() + yes.Width() + 750.0f);
  } else {
    yes.SetLeft((box.Width() - yes.Width()) / 2.0f);
  }
  CentreOnAskingWindow(box);
  if (QWidget* first = yes.widget()) first->setFocus();
  QApplication::beep();
  if (g_autoAnswer) {
    QPointer<Box> guard(&box);
    QTimer::singleShot(0, &box, [guard] {
      if (guard && g_autoAnswer) g_autoAnswer(*guard);
    });
  }
  box.Show(true);
  const int16_t answer = MsgBoxAnswer;
  MsgBoxAnswer = 0;
  // A window closed without a button is gone already; make sure no box lingers.
  if (Forms::Loaded<Box>()) Forms::Unload<Box>();
  // The message took the keyboard from the window that asked, which still
  // is the program's active window (the box takes no part in that): it has
  // the keyboard again where the box left it, on the control the asking
  // code put it on, whether or not the window manager gives it back. Left
  // with no window of its own, every key typed next went nowhere, and a
  // box left by Tab was never read.
  if (asking && asking != &box && asking->isVisible() && QApplication::activeWindow() != asking) asking->activateWindow();
  return answer;
}

}  // namespace

HeldMessages::HeldMessages() : toldBefore_(g_held.told) { ++g_held.depth; }
HeldMessages::~HeldMessages() { --g_held.depth; }
bool HeldMessages::Told() const { return g_held.told != toldBefore_; }
bool MessagesHeld() { return g_held.depth > 0; }

int16_t ShowMsgBox(const QString& text, int16_t buttons, const QString& title) {
  return ShowBox(text, buttons, title, false);
}

int16_t ShowMsgBoxFitted(const QString& text, int16_t buttons, const QString& title) {
  return ShowBox(text, buttons, title, true);
}
