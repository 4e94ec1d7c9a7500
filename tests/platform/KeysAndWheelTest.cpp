// Where a key's release goes, what the wheel may change, and where the focus
// is when a window opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <vector>

#include "platform/Form.h"

namespace {

const CtlSpec kKeysDesign[] = {
    {.kind = CtlKind::Label, .name = "Caption", .left = 100, .top = 50, .width = 1500, .height = 255,
     .caption = "Amounts"},
    {.kind = CtlKind::TextBox, .name = "Locked1", .left = 100, .top = 400, .width = 1500, .height = 300,
     .locked = true},
    {.kind = CtlKind::TextBox, .name = "BoxA", .left = 100, .top = 800, .width = 1500, .height = 300},
    {.kind = CtlKind::TextBox, .name = "BoxB", .left = 100, .top = 1200, .width = 1500, .height = 300},
    {.kind = CtlKind::Combo, .name = "List1", .left = 100, .top = 1600, .width = 1500, .height = 315},
    {.kind = CtlKind::Frame, .name = "Frame1", .left = 1800, .top = 400, .width = 2000, .height = 1000},
    {.kind = CtlKind::TextBox, .name = "BoxC", .container = "Frame1", .left = 100, .top = 300, .width = 1500,
     .height = 300},
};

class KeyForm : public Form {
 public:
  KeyForm() : Form("KeyForm", "Keys", 4000, 3000, kKeysDesign) {}
};

struct KeyUpSeen {
  QString box;
  int code;
  bool changed;
};

class KeysAndWheel : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Locked1", "BoxA", "BoxB"}) {
      Control& c = f.C(QLatin1String(name));
      c.KeyUp = [this, &c](int& code, int) {
        if (code != Key::Shift) seen.push_back({c.Name(), code, false});
      };
      // Raised after the key-up, only when the key changed the box.
      c.KeyChange = [this, &c] {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().box, c.Name());
        seen.back().changed = true;
      };
    }
    f.Show();
    f.activateWindow();
    QApplication::processEvents();
  }
  QWidget* W(const char* name) { return f.C(QLatin1String(name)).widget(); }
  // A key as a person presses it: down in the box that has the focus, up in
  // the box that has it after the key's own work.
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyPress(f.focusWidget(), key, mods);
    QTest::keyRelease(f.focusWidget(), key, mods);
  }

  KeyForm f;
  std::vector<KeyUpSeen> seen;
};

// Fault mended: the release of Tab reached the box the Tab had moved to, whose
// key-up handler then reworked an entry the user never touched.
TEST_F(KeysAndWheel, AKeyUpBelongsToTheBoxWhereItsKeyWentDown) {
  f.C("BoxA").SetFocus();
  Press(Qt::Key_5);
  Press(Qt::Key_Tab);
  ASSERT_EQ(f.focusWidget(), W("BoxB"));
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(f.focusWidget(), W("BoxA"));
  ASSERT_EQ(seen.size(), 3u);
  // The digit changed BoxA; the Tab left it unchanged; the Shift+Tab went
  // down and up in BoxB.
  EXPECT_EQ(seen[0].box, "BoxA");
  EXPECT_EQ(seen[0].code, '5');
  EXPECT_TRUE(seen[0].changed);
  EXPECT_EQ(seen[1].box, "BoxA");
  EXPECT_EQ(seen[1].code, Key::Tab);
  EXPECT_FALSE(seen[1].changed);
  EXPECT_EQ(seen[2].box, "BoxB");
  EXPECT_EQ(seen[2].code, Key::Tab);
  EXPECT_FALSE(seen[2].changed);

  // A key that went down in another window (Enter closing a message) comes
  // up in this one without reaching any box.
  seen.clear();
  QTest::keyRelease(W("BoxA"), Qt::Key_Return);
  EXPECT_TRUE(seen.empty());

  // A locked box sees its keys, which change nothing.
  f.C("Locked1").SetText("12");
  f.C("Locked1").SetFocus();
  Press(Qt::Key_7);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].box, "Locked1");
  EXPECT_FALSE(seen[0].changed);
  EXPECT_EQ(f.C("Locked1").Text(), "12");
}

// A key the box leaves unused (an arrow up in a one-line box) goes on to the
// frame around it, and still belongs to the box: its key-up runs there.
TEST_F(KeysAndWheel, AKeyPassedOnToTheFrameAroundStillBelongsToTheBox) {
  std::vector<QString> downs, ups;
  for (const char* name : {"Frame1", "BoxC"}) {
    Control& c = f.C(QLatin1String(name));
    c.KeyDown = [&downs, &c](int&, int) { downs.push_back(c.Name()); };
    c.KeyUp = [&ups, &c](int&, int) { ups.push_back(c.Name()); };
  }
  f.C("BoxC").SetFocus();
  ASSERT_EQ(f.focusWidget(), W("BoxC"));
  Press(Qt::Key_Up);
  EXPECT_EQ(downs, (std::vector<QString>{"BoxC", "Frame1"}));
  EXPECT_EQ(ups, (std::vector<QString>{"BoxC"}));
}

// Fault mended: one notch of the wheel passing over a drop-down list changed
// the list's choice (and with it a case setting) although the list did not
// have the focus.
TEST_F(KeysAndWheel, TheWheelChangesAListOnlyWhileTheListHasTheFocus) {
  Control& list = f.C("List1");
  list.AddItem("As Rate");
  list.AddItem("As Amount");
  list.SetListIndex(0);
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  auto turn = [&](int notches) {
    const QPointF at(5, 5);
    QWheelEvent e(at, list.widget()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.widget(), &e);
    return e.isAccepted();
  };
  // Turning the wheel over a list does not bring the focus to it.
  EXPECT_EQ(list.widget()->focusPolicy(), Qt::StrongFocus);

  f.C("BoxA").SetFocus();
  EXPECT_FALSE(turn(1));  // left to the window under it, which may scroll
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_EQ(clicks, 0);

  list.SetFocus();
  ASSERT_TRUE(list.widget()->hasFocus());
  turn(1);
  EXPECT_EQ(list.ListIndex(), 1);
}

// Fault mended: a window opened with the focus on nothing, so digits typed at
// once were lost.
TEST_F(KeysAndWheel, TheFirstEntryBoxTakesTheFocusWhenNothingHasIt) {
  f.hide();
  KeyForm g;
  g.Show();
  QApplication::processEvents();
  g.FocusFirstEntryBoxOnOpening();
  ASSERT_NE(g.focusWidget(), nullptr);
  EXPECT_EQ(g.focusWidget()->objectName().toStdString(), "BoxA");
  // Not the label, nor the locked box before it: the first box to type in.
  EXPECT_EQ(g.focusWidget(), g.C("BoxA").widget());
  QTest::keyClicks(g.focusWidget(), "42");
  EXPECT_EQ(g.C("BoxA").Text(), "42");
  // A list the user went to keeps the focus until the window is shown again.
  g.C("List1").SetFocus();
  g.FocusFirstEntryBoxOnOpening();
  EXPECT_EQ(g.focusWidget(), g.C("List1").widget());
  g.Hide();
  g.Show();
  g.FocusFirstEntryBoxOnOpening();
  EXPECT_EQ(g.focusWidget(), g.C("BoxA").widget());
  // A box that has the focus keeps it.
  g.C("BoxB").SetFocus();
  g.FocusFirstEntryBox();
  EXPECT_EQ(g.focusWidget(), g.C("BoxB").widget());
}

// Enter presses the command button that has the focus, as Space does and as
// the classic buttons do; in a text box it presses no button.
TEST(Keys, EnterPressesTheFocusedButtonOnly) {
  const CtlSpec design[] = {
      {.kind = CtlKind::TextBox, .name = "Amount", .left = 100, .top = 100, .width = 1500, .height = 300},
      {.kind = CtlKind::Button, .name = "Go", .left = 100, .top = 600, .width = 1500, .height = 400,
       .caption = "Calculate"},
  };
  Form g("EnterForm", "Enter", 3000, 1500, design);
  int clicks = 0;
  g.C("Go").Click = [&clicks] { ++clicks; };
  g.Show();
  g.activateWindow();
  QApplication::processEvents();
  g.C("Go").SetFocus();
  QTest::keyClick(g.C("Go").widget(), Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  QTest::keyClick(g.C("Go").widget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks, 2);
  QTest::keyClick(g.C("Go").widget(), Qt::Key_Space);
  EXPECT_EQ(clicks, 3);
  g.C("Amount").SetFocus();
  QTest::keyClick(g.C("Amount").widget(), Qt::Key_Return);
  EXPECT_EQ(clicks, 3);
}

}  // namespace
