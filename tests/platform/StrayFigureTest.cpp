// A figure typed on a control that takes none: its keys go in nowhere, it
// is told once, whole, naming the control, and the focus stays there; the
// control's own keys keep their work when no figure came before them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <vector>

#include "platform/Form.h"

namespace {

const CtlSpec kStrayDesign[] = {
    {.kind = CtlKind::TextBox, .name = "Box", .left = 100, .top = 100, .width = 1500, .height = 300},
    {.kind = CtlKind::Check, .name = "Trade", .left = 100, .top = 500, .width = 1500, .height = 255,
     .caption = "Service Trade"},
    {.kind = CtlKind::Option, .name = "Yearly", .left = 100, .top = 900, .width = 1500, .height = 255,
     .caption = "Yearly"},
    {.kind = CtlKind::Button, .name = "Go", .left = 100, .top = 1300, .width = 1500, .height = 400,
     .caption = "Calculate"},
    {.kind = CtlKind::TextBox, .name = "Total", .left = 100, .top = 1800, .width = 1500, .height = 300,
     .locked = true},
    {.kind = CtlKind::Tab, .name = "Pages", .left = 1800, .top = 100, .width = 3000, .height = 1200, .tabs = 2,
     .tabCaptions = "Income|Deductions"},
    {.kind = CtlKind::List, .name = "Words", .left = 1800, .top = 1400, .width = 1500, .height = 600},
    {.kind = CtlKind::List, .name = "Counts", .left = 3400, .top = 1400, .width = 1500, .height = 600},
    {.kind = CtlKind::Check, .name = "Taken", .left = 100, .top = 2200, .width = 1500, .height = 255,
     .caption = "Takes Its Own Digits"},
    // Drop-down lists the user may type in: one of words, one of bands of
    // ages that figures begin.
    {.kind = CtlKind::Combo, .name = "Mode", .left = 1800, .top = 2100, .width = 1500, .height = 315,
     .caption = "As Rate"},
    {.kind = CtlKind::Combo, .name = "Band", .left = 3400, .top = 2100, .width = 1500, .height = 315,
     .caption = "15-24"},
};

class StrayForm : public Form {
 public:
  StrayForm() : Form("StrayForm", "Stray Figures", 5200, 3000, kStrayDesign) {}
};

struct Told {
  QString control, figure;
  bool operator==(const Told&) const = default;
};

class StrayFigure : public ::testing::Test {
 protected:
  void SetUp() override {
    // As the program's notice: said, and the focus back on the control.
    SetStrayFigureNotice([this](Control& c, const QString& figure) {
      told.push_back({c.Name(), figure});
      c.SetFocus();
    });
    for (const char* item : {"Yearly", "Monthly"}) f.C("Words").AddItem(QLatin1String(item));
    for (const char* item : {"1", "2", "3"}) f.C("Counts").AddItem(QLatin1String(item));
    for (const char* item : {"As Rate", "As Amount"}) f.C("Mode").AddItem(QLatin1String(item));
    for (const char* item : {"15-24", "25-34", "35-44"}) f.C("Band").AddItem(QLatin1String(item));
    f.C("Go").Click = [this] { ++pressed; };
    // A window's key handler that takes the digits typed on its control.
    f.C("Taken").KeyPress = [this](int& key) {
      if (key >= '0' && key <= '9') {
        ownDigits += QChar(key);
        key = 0;
      }
    };
    f.Show();
    f.activateWindow();
    QApplication::processEvents();
  }
  void TearDown() override { SetStrayFigureNotice(nullptr); }

  // The keys as a person types them on the control with the focus: "\t" Tab,
  // "\n" Enter, " " Space, "\b" Backspace, "^" Shift alone, "<" Left;
  // anything else is typed as the character it is.
  void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) {
      QWidget* at = f.focusWidget();
      switch (*k) {
        case '\t': QTest::keyClick(at, Qt::Key_Tab); break;
        case '\n': QTest::keyClick(at, Qt::Key_Return); break;
        case ' ': QTest::keyClick(at, Qt::Key_Space); break;
        case '\b': QTest::keyClick(at, Qt::Key_Backspace); break;
        case '^': QTest::keyClick(at, Qt::Key_Shift, Qt::ShiftModifier); break;
        case '<': QTest::keyClick(at, Qt::Key_Left); break;
        default: QTest::keyClick(at, *k); break;
      }
    }
  }

  StrayForm f;
  std::vector<Told> told;
  int pressed = 0;
  QString ownDigits;
};

// Each row starts on one control with nothing typed and types its keys: what
// is told (nothing, or the control and the whole figure once), where the
// focus is afterwards, and what the control itself did.
TEST_F(StrayFigure, AFigureTypedWhereNoneGoesIsToldWholeAndTheControlsOwnKeysStay) {
  struct Row {
    const char* start;
    const char* keys;
    const char* figure;  // told on `start`, or null: nothing told
    const char* focusAfter;
    int trade, pressed;  // the check box's value, the button's presses
    const char* words;   // the list's choice afterwards ("" none)
    const char* mode = "As Rate";  // what the drop-down list of words shows afterwards
    const char* modeBefore = "As Rate";  // what it shows before the keys
  };
  const Row rows[] = {
      // The loss and the Tab after it: told, the focus stays for it.
      {"Trade", "-2590.30\t", "-2590.30", "Trade", 0, 0, ""},
      {"Trade", "$1,234.56\t", "$1,234.56", "Trade", 0, 0, ""},
      {"Trade", "+5\n", "+5", "Trade", 0, 0, ""},
      // Shift alone (for "$") is part of no key; Space after a figure ends
      // it and toggles nothing.
      {"Trade", "1^2 ", "12", "Trade", 0, 0, ""},
      // Space alone still toggles the check box; Tab alone moves on.
      {"Trade", " ", nullptr, "Trade", 1, 0, ""},
      {"Trade", "  \t", nullptr, "Yearly", 0, 0, ""},
      // A letter is no figure: the check box's own business.
      {"Trade", "x\t", nullptr, "Yearly", 0, 0, ""},
      // Enter after a figure on a button presses nothing; alone it presses.
      {"Go", "7\n", "7", "Go", 0, 0, ""},
      {"Go", "\n", nullptr, "Go", 0, 1, ""},
      {"Yearly", "40<", "40", "Yearly", 0, 0, ""},
      {"Pages", "12\b", "12", "Pages", 0, 0, ""},
      {"Total", "300\t", "300", "Total", 0, 0, ""},
      // A box takes its figure; a list whose item it picks takes it; a list
      // of words does not.
      {"Box", "300\t", nullptr, "Trade", 0, 0, ""},
      {"Counts", "2\t", nullptr, "Taken", 0, 0, ""},
      // (The focus alone makes its first item current.)
      {"Words", "2\t", "2", "Words", 0, 0, "Yearly"},
      {"Words", "m\t", nullptr, "Counts", 0, 0, "Monthly"},
      // A figure the window's own key handler takes is no stray one.
      {"Taken", "12\t", nullptr, "Mode", 0, 0, ""},
      // A drop-down list the user may type in takes only its items: a
      // figure none of them begins with is named and goes in nowhere, a
      // letter none begins with is passed over; a figure that begins an
      // item is the list's.
      {"Mode", "1500\t", "1500", "Mode", 0, 0, "", "As Rate"},
      {"Mode", "x\t", nullptr, "Band", 0, 0, "", "As Rate"},
      // Come to by Tab (its text selected) and left in any letter case, or
      // the start of one item alone, it is that item.
      {"Taken", "\tas amount\t", nullptr, "Band", 0, 0, "", "As Amount"},
      {"Taken", "\tas a\t", nullptr, "Band", 0, 0, "", "As Amount"},
      {"Mode", "\t2\t", nullptr, "Box", 0, 0, ""},
      // Text none of its items begins with (a case file's) stays as it is
      // when the list is Tabbed through, for its reader to name.
      {"Taken", "\t\t", nullptr, "Band", 0, 0, "", "Rate 5%", "Rate 5%"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.start) + " <- " + r.keys);
    f.C("Trade").SetValue(0);
    f.C("Words").SetListIndex(-1);
    f.C("Mode").SetText(QLatin1String(r.modeBefore));
    pressed = 0;
    told.clear();
    f.C(QLatin1String(r.start)).SetFocus();
    ASSERT_EQ(f.C(QLatin1String(r.start)).widget()->isAncestorOf(f.focusWidget()) ||
                  f.C(QLatin1String(r.start)).widget() == f.focusWidget(),
              true);
    Type(r.keys);
    if (r.figure) {
      EXPECT_EQ(told, (std::vector<Told>{{QLatin1String(r.start), QLatin1String(r.figure)}}));
    } else {
      EXPECT_TRUE(told.empty()) << told.front().figure.toStdString();
    }
    const Control& focus = f.C(QLatin1String(r.focusAfter));
    EXPECT_TRUE(focus.widget() == f.focusWidget() || focus.widget()->isAncestorOf(f.focusWidget()))
        << f.focusWidget()->objectName().toStdString();
    EXPECT_EQ(f.C("Trade").Value(), r.trade);
    EXPECT_EQ(pressed, r.pressed);
    EXPECT_EQ(f.C("Words").Text(), QLatin1String(r.words));
    EXPECT_EQ(f.C("Mode").Text(), QLatin1String(r.mode));
  }
  EXPECT_EQ(ownDigits, "12");
  EXPECT_EQ(f.C("Band").Text(), "25-34");
  EXPECT_EQ(f.C("Box").Text(), "300");
  EXPECT_EQ(f.C("Counts").Text(), "2");
}

// The figure is told when the user pauses after it, leaves the control by
// the mouse, or the window goes; every one once, whole.
TEST_F(StrayFigure, AFigureIsToldWhenTheUserPausesLeavesOrTheWindowGoes) {
  f.C("Trade").SetFocus();
  Type("6,800");
  EXPECT_TRUE(told.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000)) << "no word after the pause";
  EXPECT_EQ(told, (std::vector<Told>{{"Trade", "6,800"}}));

  // A click on a box: told, and the focus back where the figure went.
  told.clear();
  Type("6,800");
  QTest::mouseClick(f.C("Box").widget(), Qt::LeftButton);
  EXPECT_EQ(told, (std::vector<Told>{{"Trade", "6,800"}}));
  EXPECT_EQ(f.focusWidget(), f.C("Trade").widget());

  // The window hidden (a command of its menu closing it).
  told.clear();
  f.C("Go").SetFocus();
  Type("99");
  f.Hide();
  EXPECT_EQ(told, (std::vector<Told>{{"Go", "99"}}));
  // Closed by its close box: told before it goes.
  auto* other = new StrayForm;
  other->Show();
  other->activateWindow();
  QApplication::processEvents();
  other->C("Trade").SetFocus();
  told.clear();
  QTest::keyClicks(other->focusWidget(), "15");
  other->close();
  EXPECT_EQ(told, (std::vector<Told>{{"Trade", "15"}}));
  // Told once: nothing is left to tell later.
  told.clear();
  QTest::qWait(kTypingPauseMs + 100);
  EXPECT_TRUE(told.empty());
}

// A window whose keys typed on are answers (the message box) takes no part:
// the keys reach its controls as they are.
TEST_F(StrayFigure, AWindowMayTakeNoPart) {
  f.NamesStrayFigures = false;
  f.C("Go").SetFocus();
  Type("12\n");
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(pressed, 1);
}

}  // namespace
