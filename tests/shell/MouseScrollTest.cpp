// Wheel scrolling of the main window's client area from the worksheet, the
// financial declaration and the order summary.
#include "shell/MouseScroll.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <new>

#include "WindowTest.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"
#include "reports/Form15.h"
#include "worksheet/Form9.h"

namespace {

// Sends one wheel event to the window; true when something took it (a hooked
// window swallows it, an unhooked one lets it go by).
bool wheel(Form& f, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase) {
  const QPointF local(40, 40);
  QWheelEvent e(local, f.mapToGlobal(local), QPoint(), angle, Qt::NoButton, Qt::NoModifier, phase, false);
  QCoreApplication::sendEvent(&f, &e);
  return e.isAccepted();
}

void mouseMove(Form& f) {
  QMouseEvent e(QEvent::MouseMove, QPointF(30, 30), f.mapToGlobal(QPointF(30, 30)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(&f, &e);
}

// A window that no test ever hooks. It lives in static storage for the whole
// run, so no window deleted by an earlier test can have had its address and
// left a record for it in the table.
Form& neverHooked() {
  alignas(Form) static unsigned char storage[sizeof(Form)];
  static Form* f = new (storage) Form(QStringLiteral("Probe"), QStringLiteral("Probe"), 3000, 2000, {});
  return *f;
}

class MouseScrollTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    MDIForm1& main = Forms::Get<MDIForm1>();
    // A child taller than the client area, so the area has something to scroll.
    // As tall as the worksheet, whose height makes the area's own single step
    // (a twentieth of it) a whole screen.
    auto* tall = new QWidget;
    tall->setMinimumSize(300, 20000);
    QMdiSubWindow* sub = main.ClientArea()->addSubWindow(tall);
    sub->setGeometry(0, 0, 320, 20000);
    main.resize(640, 480);
    main.Show();
    sub->show();
    DoEvents();
    bar = main.ClientArea()->verticalScrollBar();
    // A line is a line of text; a notch is as many lines as the desktop's
    // setting says.
    line = QFontMetrics(main.ClientArea()->font()).lineSpacing();
    ASSERT_GT(line, 5);
    ASSERT_LT(line, 40);
    desktopLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(3);
    step = 3 * line;
    ASSERT_GT(bar->maximum(), 10 * step);
    bar->setValue(bar->maximum() / 2);
    start = bar->value();
  }
  void TearDown() override {
    QApplication::setWheelScrollLines(desktopLines);
    WindowTest::TearDown();
  }
  // Notches scrolled down since the start (negative: up); a scroll of
  // anything but whole notches shows as a fraction the comparisons catch.
  double scrolled() const { return double(bar->value() - start) / step; }

  QScrollBar* bar = nullptr;
  int start = 0, step = 1, line = 1, desktopLines = 3;
};

TEST_F(MouseScrollTest, EachNotchScrollsTheClientAreaTheDesktopsLines) {
  Form9& f9 = Forms::Get<Form9>();
  Form12& f12 = Forms::Get<Form12>();
  Form15& f15 = Forms::Get<Form15>();
  for (Form* f : {static_cast<Form*>(&f9), static_cast<Form*>(&f12), static_cast<Form*>(&f15)}) {
    SCOPED_TRACE(f->Name().toStdString());
    bar->setValue(start);
    f->Form_Activate();

    struct Case {
      QPoint angle;
      int lines;
    };
    // Forward (away from the user) is up; back, and a turn without a delta, is
    // down; a message of several notches at once counts one.
    const Case cases[] = {{{0, 120}, -1}, {{0, -120}, 1}, {{0, 0}, 1}, {{0, -360}, 1}};
    for (const Case& c : cases) {
      bar->setValue(start);
      EXPECT_TRUE(wheel(*f, c.angle));
      EXPECT_EQ(scrolled(), c.lines) << c.angle.y();
      EXPECT_EQ(TakeWheelDirection(f), 0);  // the window's handler took it
    }

    // A fine-grained wheel's small steps add up to a notch; turning back
    // starts the count again.
    bar->setValue(start);
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(wheel(*f, {0, 15}));
    EXPECT_EQ(scrolled(), 0);
    EXPECT_TRUE(wheel(*f, {0, 15}));
    EXPECT_EQ(scrolled(), -1);
    for (int k = 0; k < 4; ++k) wheel(*f, {0, 15});
    for (int k = 0; k < 7; ++k) wheel(*f, {0, -15});
    EXPECT_EQ(scrolled(), -1);
    wheel(*f, {0, -15});
    EXPECT_EQ(scrolled(), 0);

    bar->setValue(start);
    mouseMove(*f);
    EXPECT_EQ(scrolled(), 0);
    wheel(*f, {0, -120});
    wheel(*f, {0, -120});
    EXPECT_EQ(scrolled(), 2);
    mouseMove(*f);
    EXPECT_EQ(scrolled(), 2);

    f->Form_Deactivate();
    bar->setValue(start);
    EXPECT_FALSE(wheel(*f, {0, -120}));
    EXPECT_EQ(scrolled(), 0);
  }
}

// Fault mended: a notch scrolled one line (14 pixels), some 330 notches
// across the worksheet, whatever the desktop's setting.
TEST_F(MouseScrollTest, ANotchFollowsTheDesktopsSetting) {
  Form9& f9 = Forms::Get<Form9>();
  f9.Form_Activate();
  for (int lines : {1, 3, 5}) {
    QApplication::setWheelScrollLines(lines);
    bar->setValue(start);
    wheel(f9, {0, -120});
    EXPECT_EQ(bar->value() - start, lines * line) << lines;
  }
}

TEST_F(MouseScrollTest, SidewaysTiltsAndGestureMarkersScrollNothing) {
  Form9& f9 = Forms::Get<Form9>();
  f9.Form_Activate();
  EXPECT_FALSE(wheel(f9, {120, 0}));
  EXPECT_TRUE(wheel(f9, {0, 0}, Qt::ScrollBegin));
  EXPECT_TRUE(wheel(f9, {0, 0}, Qt::ScrollEnd));
  EXPECT_EQ(scrolled(), 0);
  EXPECT_EQ(TakeWheelDirection(&f9), 0);
  EXPECT_TRUE(wheel(f9, {0, 120}, Qt::ScrollUpdate));
  EXPECT_EQ(scrolled(), -1);
}

TEST_F(MouseScrollTest, TheTableGrowsPerActivationAndTheFirstRecordServes) {
  Form9& f9 = Forms::Get<Form9>();
  Form12& f12 = Forms::Get<Form12>();
  const int32_t count0 = WheelHookCount;

  f9.Form_Activate();
  const int32_t first9 = FindHookedWindow(&f9);
  ASSERT_GT(first9, 0);
  f9.Form_Deactivate();
  f12.Form_Activate();
  const int32_t first12 = FindHookedWindow(&f12);
  ASSERT_GT(first12, 0);
  for (int round = 0; round < 2; ++round) {
    f12.Form_Deactivate();
    f9.Form_Activate();
    f9.Form_Deactivate();
    f12.Form_Activate();
  }
  EXPECT_EQ(WheelHookCount, count0 + 6);
  EXPECT_EQ(WheelHooks.size(), static_cast<size_t>(WheelHookCount));
  EXPECT_EQ(FindHookedWindow(&f9), first9);
  EXPECT_EQ(FindHookedWindow(&f12), first12);
  EXPECT_EQ(WheelHooks[WheelHookCount - 1].window, &f12);

  // The direction goes into the first record, never into a later one.
  f12.Form_MouseMove(0, 0, 0, 0);  // nothing pending: nothing scrolls
  EXPECT_EQ(scrolled(), 0);
  EXPECT_TRUE(wheel(f12, {0, 120}));
  EXPECT_EQ(scrolled(), -1);
  for (int32_t i = first12 + 1; i <= WheelHookCount; ++i) EXPECT_EQ(WheelHooks[i - 1].direction, 0);

  // Unhooking gives the window its own handling back.
  f12.Form_Deactivate();
  EXPECT_FALSE(wheel(f12, {0, 120}));
  EXPECT_EQ(scrolled(), -1);
  EXPECT_EQ(WheelHookCount, count0 + 6);
}

// Hooked again while hooked: the later record is never used, and one unhook
// still gives the window its own handling back.
TEST_F(MouseScrollTest, ActivatedTwiceStillUnhooksToItsOwnHandling) {
  Form9& f9 = Forms::Get<Form9>();
  const int32_t count0 = WheelHookCount;
  f9.Form_Activate();
  f9.Form_Activate();
  EXPECT_EQ(WheelHookCount, count0 + 2);
  EXPECT_TRUE(wheel(f9, {0, -120}));
  EXPECT_EQ(scrolled(), 1);
  EXPECT_EQ(WheelHooks[WheelHookCount - 1].direction, 0);

  f9.Form_Deactivate();
  EXPECT_FALSE(wheel(f9, {0, -120}));
  EXPECT_EQ(scrolled(), 1);
}

// Unloading unhooks first, so a window that stays open after its close
// handling scrolls nothing until it is activated again.
TEST_F(MouseScrollTest, UnloadUnhooksUntilTheNextActivation) {
  Form15& f15 = Forms::Get<Form15>();
  f15.Form_Activate();
  answerYes = false;  // the close asks whether to quit: No keeps the window
  int cancel = 1;
  f15.Form_Unload(cancel);
  EXPECT_FALSE(wheel(f15, {0, 120}));
  EXPECT_EQ(scrolled(), 0);
  f15.Form_Activate();
  EXPECT_TRUE(wheel(f15, {0, 120}));
  EXPECT_EQ(scrolled(), -1);
}

TEST_F(MouseScrollTest, AWindowNeverHookedIsUnknown) {
  Form& probe = neverHooked();
  Form9& f9 = Forms::Get<Form9>();
  f9.Form_Activate();
  const int32_t count = WheelHookCount;
  EXPECT_EQ(FindHookedWindow(&probe), 0);
  EXPECT_EQ(TakeWheelDirection(&probe), 0);
  UnhookMouseWheel(&probe);
  EXPECT_EQ(WheelHookCount, count);
  EXPECT_FALSE(wheel(probe, {0, 120}));
  // The hooked window is not disturbed.
  EXPECT_TRUE(wheel(f9, {0, 120}));
  EXPECT_EQ(scrolled(), -1);
}

TEST_F(MouseScrollTest, ClientAreaScrollsOneStepPerCode) {
  MDIForm1& main = Forms::Get<MDIForm1>();
  const struct {
    int code, lines;
  } cases[] = {{0, -1}, {1, 1}, {2, 0}, {-1, 0}};
  for (const auto& c : cases) {
    bar->setValue(start);
    main.ClientVScroll(c.code);
    EXPECT_EQ(scrolled(), c.lines) << c.code;
  }
  // The area lies below the shown toolbar.
  const QWidget* toolbar = main.C(QStringLiteral("Picture1")).widget();
  EXPECT_EQ(main.ClientArea()->geometry().top(), toolbar->geometry().bottom() + 1);
  EXPECT_EQ(main.ClientArea()->geometry().bottom(), main.client()->height() - 1);
}

}  // namespace
