// The menu bar from the mouse and the keyboard: a bar item without items is a
// command, every bar item has an access key, Alt alone and F10 open the menus,
// and Alt with a letter never types into a box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/Form.h"

namespace {

const CtlSpec kMenuDesign[] = {
    {.kind = CtlKind::TextBox, .name = "Box1", .left = 100, .top = 100, .width = 1500, .height = 300},
    {.kind = CtlKind::TextBox, .name = "Box2", .left = 100, .top = 500, .width = 1500, .height = 300},
    {.kind = CtlKind::Menu, .name = "File", .caption = "      File"},
    {.kind = CtlKind::Menu, .name = "Save", .container = "File", .caption = "Save"},
    {.kind = CtlKind::Menu, .name = "ExitOut", .caption = "  Exit"},
    {.kind = CtlKind::Menu, .name = "Fiscal", .caption = "Fiscal"},
    {.kind = CtlKind::Menu, .name = "Year", .container = "Fiscal", .caption = "Year"},
    {.kind = CtlKind::Menu, .name = "PrintGo", .caption = "Print & Go"},
    {.kind = CtlKind::Menu, .name = "Hidden", .caption = "Hidden Command", .visible = false},
};

class MenuForm : public Form {
 public:
  MenuForm() : Form("MenuForm", "Menus", 5000, 3000, kMenuDesign) {
    C("ExitOut").Click = [this] { ++exits; };
    C("File").Click = [this] { ++fileOpened; };
    C("PrintGo").Click = [this] { ++prints; };
    C("Save").Click = [this] { ++saves; };
  }
  int exits = 0, fileOpened = 0, prints = 0, saves = 0;
};

QStringList BarTexts(const Form& f) {
  QStringList out;
  for (QAction* a : f.menuBar()->actions()) out << a->text();
  return out;
}

class MenuKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Forms::Reset();
    form = &Forms::Get<MenuForm>();
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    box = qobject_cast<QLineEdit*>(form->C("Box1").widget());
    box->setFocus();
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    Forms::Reset();
  }
  // The popup open now, if any.
  static QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  // The keys the user types go where the keyboard is: to the widget with
  // the focus once the window is active again, as the window manager makes
  // it when a popup goes.
  void TypeWhereTheKeyboardIs(const QString& keys, bool tab) {
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != form) QApplication::setActiveWindow(form);
    QCoreApplication::processEvents();
    for (const QChar k : keys) QTest::keyClicks(QApplication::focusWidget(), QString(k));
    if (tab) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }

  MenuForm* form = nullptr;
  QLineEdit* box = nullptr;
};

TEST_F(MenuKeysTest, ABarItemWithoutItemsIsACommandAndEveryItemHasAnAccessKey) {
  // The first free letter starting a word, else any free letter; a "&" of the
  // caption shows as itself.
  EXPECT_EQ(BarTexts(*form), (QStringList{"      &File", "  &Exit", "F&iscal", "&Print && Go", "&Hidden Command"}));
  EXPECT_EQ(form->C("File").Caption(), "      File");
  EXPECT_EQ(form->C("PrintGo").Caption(), "Print & Go");

  Control& exit = form->C("ExitOut");
  EXPECT_EQ(exit.menu(), nullptr);
  ASSERT_NE(exit.action(), nullptr);
  EXPECT_EQ(exit.action()->menu(), nullptr);
  EXPECT_EQ(form->C("Hidden").action()->isVisible(), false);
  exit.action()->trigger();
  EXPECT_EQ(form->exits, 1);
  EXPECT_EQ(OpenPopup(), nullptr);

  // A caption set later keeps the item's access key.
  exit.SetCaption(QStringLiteral("Exit Now"));
  EXPECT_EQ(exit.action()->text(), "&Exit Now");
  EXPECT_EQ(exit.Caption(), "Exit Now");

  // Chosen with the mouse, the command runs at once and no popup is left to
  // take the next click.
  const QRect at = form->menuBar()->actionGeometry(exit.action());
  QTest::mouseClick(form->menuBar(), Qt::LeftButton, Qt::NoModifier, at.center());
  EXPECT_EQ(form->exits, 2);
  EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(MenuKeysTest, AltWithAnUnderlinedLetterChoosesTheItemAndNeverTypesIt) {
  struct Case {
    Qt::Key key;
    int exits, prints;
    const char* opens;  // the menu that opens, if any
  };
  const Case cases[] = {
      {Qt::Key_E, 1, 0, nullptr}, {Qt::Key_P, 0, 1, nullptr}, {Qt::Key_F, 0, 0, "File"}, {Qt::Key_I, 0, 0, "Fiscal"},
      // A letter that is nobody's access key does nothing at all.
      {Qt::Key_Q, 0, 0, nullptr}, {Qt::Key_5, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    SetUp();  // a fresh window for each key
    QTest::keyClick(box, c.key, Qt::AltModifier);
    EXPECT_EQ(form->exits, c.exits);
    EXPECT_EQ(form->prints, c.prints);
    EXPECT_EQ(OpenPopup(), c.opens ? form->C(QLatin1String(c.opens)).menu() : nullptr) << (OpenPopup() ? OpenPopup()->title().toStdString() : std::string("-"));
    EXPECT_EQ(box->text(), "");
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  QTest::keyClick(box, Qt::Key_Q);
  EXPECT_EQ(box->text(), "q");
}

TEST_F(MenuKeysTest, AltAloneAndF10OpenTheFirstMenu) {
  for (const char* way : {"F10", "Alt"}) {
    SCOPED_TRACE(way);
    box->setFocus();
    if (QByteArray(way) == "F10") {
      QTest::keyClick(box, Qt::Key_F10);
    } else {
      QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
    }
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(OpenPopup(), form->C("File").menu());
    EXPECT_EQ(box->text(), "");
    OpenPopup()->close();
  }
  // Alt used with another key is not Alt alone.
  box->setFocus();
  QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
  QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
  EXPECT_EQ(OpenPopup(), nullptr);
}

// A menu closed gives the keyboard back to the box it came from, its
// selection as the user left it: "1862.12" selected by Ctrl+A, a menu opened
// (Alt, F10, Alt with its letter, the mouse) and closed (Escape, Alt, or a
// command chosen), then "2500" and Tab: the box holds "2500" and the focus
// has gone on to the next box. The toolkit kept the keyboard in the bar,
// and every key typed went nowhere without a word.
TEST_F(MenuKeysTest, AMenuClosedGivesTheKeyboardBackToTheBoxItCameFrom) {
  enum class Open { Alt, F10, AltLetter, Mouse };
  enum class Close { Escape, Alt, Chosen };
  for (const Open open : {Open::Alt, Open::F10, Open::AltLetter, Open::Mouse}) {
    for (const Close close : {Close::Escape, Close::Alt, Close::Chosen}) {
      SCOPED_TRACE(testing::Message() << "opened " << int(open) << " closed " << int(close));
      SetUp();
      box->setText(QStringLiteral("1862.12"));
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      switch (open) {
        case Open::Alt:
          QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
          QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
          break;
        case Open::F10:
          QTest::keyClick(box, Qt::Key_F10);
          break;
        case Open::AltLetter:
          QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);
          break;
        case Open::Mouse:
          QTest::mouseClick(form->menuBar(), Qt::LeftButton, Qt::NoModifier,
                            form->menuBar()->actionGeometry(form->C("File").menu()->menuAction()).center());
          break;
      }
      QMenu* menu = OpenPopup();
      ASSERT_EQ(menu, form->C("File").menu());
      switch (close) {
        case Close::Escape:
          QTest::keyClick(menu, Qt::Key_Escape);
          break;
        case Close::Alt:
          QTest::keyClick(menu, Qt::Key_Alt);
          break;
        case Close::Chosen:
          // "Save" chosen by the keyboard: its command runs, then the box has
          // the keyboard again.
          QTest::keyClick(menu, Qt::Key_Down);
          if (!menu->activeAction()) QTest::keyClick(menu, Qt::Key_Down);
          ASSERT_EQ(menu->activeAction(), form->C("Save").action());
          QTest::keyClick(menu, Qt::Key_Return);
          break;
      }
      EXPECT_EQ(OpenPopup(), nullptr);
      TypeWhereTheKeyboardIs(QStringLiteral("2500"), true);
      EXPECT_EQ(box->text(), "2500");
      EXPECT_EQ(QApplication::focusWidget(), form->C("Box2").widget());
      EXPECT_EQ(form->saves, close == Close::Chosen ? 1 : 0);
    }
  }
  // A command that disables the box the keyboard came from: the keyboard
  // goes to the window's first box that takes it.
  SetUp();
  form->C("Save").Click = [this] { form->C("Box1").SetEnabled(false); };
  QTest::keyClick(box, Qt::Key_F10);
  QMenu* menu = OpenPopup();
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_Down);
  if (!menu->activeAction()) QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->focusWidget(), form->C("Box2").widget());
  TypeWhereTheKeyboardIs(QStringLiteral("7"), false);
  EXPECT_EQ(form->C("Box2").Text(), "7");
}

// A bar item without items that Alt marks (the toolkit's bar takes no key
// then but its arrows, Enter and Escape): Escape gives the keyboard back, an
// item's letter chooses the item as Alt with it does, and any other key goes
// into the box with the keyboard. No key typed is lost.
TEST_F(MenuKeysTest, WhileTheBarMarksACommandNoKeyTypedIsLost) {
  for (const char* then : {"Escape", "digit", "Tab", "letter", "disabled item's letter", "the bar's own keys"}) {
    SCOPED_TRACE(then);
    SetUp();
    form->C("File").SetVisible(false);  // the first item is then the Exit command
    box->setText(QStringLiteral("1862.12"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
    ASSERT_EQ(OpenPopup(), nullptr);
    ASSERT_EQ(form->focusWidget(), form->menuBar());
    ASSERT_EQ(form->menuBar()->activeAction(), form->C("ExitOut").action());
    QWidget* bar = form->menuBar();
    if (QByteArray(then) == "Escape") {
      QTest::keyClick(bar, Qt::Key_Escape);
      TypeWhereTheKeyboardIs(QStringLiteral("5"), false);
      EXPECT_EQ(box->text(), "1862.125");
    } else if (QByteArray(then) == "digit") {
      QTest::keyClicks(bar, QStringLiteral("5"));
      TypeWhereTheKeyboardIs(QStringLiteral("0"), false);
      EXPECT_EQ(box->text(), "1862.1250");
    } else if (QByteArray(then) == "disabled item's letter") {
      // The letter of an item that cannot be chosen is no item's: the box's.
      form->C("PrintGo").SetEnabled(false);
      QTest::keyClicks(bar, QStringLiteral("p"));
      EXPECT_EQ(box->text(), "1862.12p");
      EXPECT_EQ(form->focusWidget(), box);
      EXPECT_EQ(form->prints, 0);
    } else if (QByteArray(then) == "the bar's own keys") {
      // The arrows move along the bar and open a menu, Enter chooses the
      // command marked: the bar's own, as in any program.
      QTest::keyClick(bar, Qt::Key_Right);
      EXPECT_EQ(form->menuBar()->activeAction(), form->C("Fiscal").menu()->menuAction());
      QTest::keyClick(bar, Qt::Key_Left);
      EXPECT_EQ(form->menuBar()->activeAction(), form->C("ExitOut").action());
      QTest::keyClick(bar, Qt::Key_Return);
      EXPECT_EQ(form->exits, 1);
      form->exits = 0;
      EXPECT_EQ(box->text(), "1862.12");
    } else if (QByteArray(then) == "Tab") {
      QTest::keyClick(bar, Qt::Key_Tab);
      EXPECT_EQ(box->text(), "1862.12");
      EXPECT_EQ(form->focusWidget(), form->C("Box2").widget());
    } else {
      // "P", the underlined letter of "Print & Go", chooses it, as Alt+P
      // does, and the box has the keyboard again; "I" opens "Fiscal".
      QTest::keyClick(bar, Qt::Key_P);
      EXPECT_EQ(form->prints, 1);
      EXPECT_EQ(OpenPopup(), nullptr);
      EXPECT_EQ(form->focusWidget(), box);
      QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
      ASSERT_EQ(form->focusWidget(), form->menuBar());
      QTest::keyClick(bar, Qt::Key_I);
      EXPECT_EQ(OpenPopup(), form->C("Fiscal").menu());
      EXPECT_EQ(box->text(), "1862.12");
    }
    EXPECT_EQ(form->exits, 0);
  }
}

}  // namespace
