// A window the user opens from a box gives the keyboard back to that box as
// it goes, the view where it was: every calculator of the express window's
// Tools menu left by its Return or its close box, and the previews of the
// screens the main window hosts left by Exit Preview. Each is chosen on the
// menu bar by the mouse, as the user does, with the caret after a figure
// being corrected; the digit typed next goes on with that figure.
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>

#include "CaseEntry.h"
#include "CaseGlobalsReset.h"
#include "WindowTest.h"
#include "case/Form1.h"
#include "findec/Form12.h"
#include "mainwindow/MDIForm1.h"
#include "printing/FormVS.h"
#include "shell/Display.h"
#include "shell/Startup.h"
#include "worksheet/Form9.h"

class KeyboardBackTest : public WindowTest, protected CaseEntry {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartupPaintPauseMs = 0;
    ASSERT_TRUE(Main());
    Forms::Get<frmSplash>().Command3_Click();
    OpenCaseWindows();
  }
  void TearDown() override {
    Forms::Reset();
    ResetCaseGlobals();
    WindowTest::TearDown();
  }
};

namespace {

// Chooses an item of a menu of the bar by the mouse: the menu opened by a
// click on its title, the item clicked.
void ChooseOnMenuBar(Form& f, Control& top, Control& item) {
  ASSERT_TRUE(top.menu());
  // The bar that shows the menu: the window's own, or the main window's
  // for the screen it hosts.
  QMenuBar* bar = nullptr;
  for (QMenuBar* b : f.window()->findChildren<QMenuBar*>())
    if (b->isVisible() && b->actions().contains(top.menu()->menuAction())) bar = b;
  ASSERT_TRUE(bar);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top.menu()->menuAction()).center());
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_EQ(menu, top.menu());
  QAction* a = item.action() ? item.action() : item.menu() ? item.menu()->menuAction() : nullptr;
  ASSERT_TRUE(a);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
  QCoreApplication::processEvents();
}

// The box being corrected: the figure typed, the caret after it.
void Correcting(Form& f, Control& box, const char* typed) {
  QApplication::setActiveWindow(f.window());
  box.SetFocus();
  QCoreApplication::processEvents();
  auto* edit = qobject_cast<QLineEdit*>(box.widget());
  ASSERT_TRUE(edit && edit->hasFocus());
  edit->selectAll();
  QTest::keyClicks(edit, QLatin1String(typed));
  ASSERT_EQ(edit->cursorPosition(), int(edit->text().size()));
}

}  // namespace

// Every item of the express window's Tools menu, with "1862.1" typed in the
// claimant's day care. While the window opened is up, the desktop moves the
// hidden express window's focus on to the next box (as a window manager
// activating it late does); closing the window gives the keyboard back all
// the same, and "7" makes "1862.17" there, nothing in the next box.
TEST_F(KeyboardBackTest, EveryCalculatorOfTheToolsMenuGivesTheKeyboardBackToTheBoxItWasOpenedFrom) {
  Form1& f1 = Forms::Get<Form1>();
  f1.Show();
  Control& tools = f1.C(QStringLiteral("Tools"));
  std::vector<Control*> items;
  for (const auto& c : f1.Controls())
    if (c->Container() == &tools && c->Caption() != QLatin1String("-")) items.push_back(c.get());
  ASSERT_GE(items.size(), 5u);
  QStringList opened;
  for (Control* item : items) {
    SCOPED_TRACE(item->Caption().toStdString());
    Control& dayCare = f1.C(QStringLiteral("ClaimDayCare"));
    Control& next = f1.C(QStringLiteral("ClaimNumCare"));
    next.SetText(QString());
    ASSERT_NO_FATAL_FAILURE(Correcting(f1, dayCare, "1862.1"));
    // The window opened is closed as the user closes it: a calculator by
    // its Return, a window shown modally by its close box.
    Form* shown = nullptr;
    const auto leave = [&] {
      QWidget* w = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : nullptr;
      if (!w)
        for (Form* f : Forms::All())
          if (f != &f1 && f->isVisible() && !f->HostedInMainWindow && f->Name() != QLatin1String("MDIForm1")) w = f;
      shown = qobject_cast<Form*>(w);
      if (!shown) return;
      QApplication::setActiveWindow(shown);
      QCoreApplication::processEvents();
      if (!f1.isVisible()) next.widget()->setFocus(Qt::ActiveWindowFocusReason);
      Control* back = nullptr;
      for (const auto& c : shown->Controls())
        if (c->kind() == CtlKind::Button && c->Caption() == QLatin1String("Return") && c->Visible()) back = c.get();
      if (back) QTest::mouseClick(back->widget(), Qt::LeftButton);
      else shown->close();
    };
    QTimer::singleShot(0, leave);  // a window shown modally is left while it waits
    ChooseOnMenuBar(f1, tools, *item);
    if (!shown) leave();
    ASSERT_TRUE(shown);
    opened << shown->Name();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f1.isVisible());
    QApplication::setActiveWindow(&f1);  // as the window manager gives it back
    QCoreApplication::processEvents();
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(dayCare.Text(), QStringLiteral("1862.17"));
    EXPECT_EQ(next.Text(), QString());
    QTest::keyClick(dayCare.widget(), Qt::Key_Backspace);
  }
  for (const char* name : {"Form7", "Form72t", "FormFin", "FormOnight", "Form21"})
    EXPECT_TRUE(opened.contains(QLatin1String(name))) << name;
}

// The worksheet and the financial declaration, scrolled down in the main
// window, a figure being typed low on the sheet: Print > Preview, then Exit
// Preview. The sheet is where it was (not at its top), and "7" goes on with
// the figure.
TEST_F(KeyboardBackTest, APreviewGivesTheKeyboardBackToTheBoxItWasOpenedFromTheSheetScrolledAsItWas) {
  TwoChildrenInCustody("MParentOption");
  NoChildExpenses();
  struct Row {
    const char* window;
    const char* box;
    int index;
    const char* menu;
    const char* item;
  };
  const Row rows[] = {{"Form9", "a1f", 1, "PrintMenu", "PreviewPrintWS"},
                      {"Form12", "a31p", -1, "Print", "PreviewFinDec"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.window);
    Form1& f1 = Forms::Get<Form1>();
    MDIForm1& main = Forms::Get<MDIForm1>();
    Form* sheet = nullptr;
    if (QLatin1String(row.window) == QLatin1String("Form9")) {
      f1.RunWaWs_Click();
      main.GetDataFromCommand_Click();
      sheet = &Forms::Get<Form9>();
    } else {
      f1.FinDec_Click();
      sheet = &Forms::Get<Form12>();
    }
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    Control& box = sheet->C(QLatin1String(row.box), row.index);
    QScrollBar* bar = main.ClientArea()->verticalScrollBar();
    // Scrolled down by the wheel until the box is in the upper half.
    QWidget* viewport = main.ClientArea()->viewport();
    for (int i = 0; i < 200 && box.widget()->mapTo(viewport, QPoint()).y() > viewport->height() / 2; ++i)
      main.ClientVScroll(1);
    QCoreApplication::processEvents();
    ASSERT_GT(box.widget()->mapTo(viewport, QPoint()).y(), 0);
    const int scrolled = bar->value();
    ASSERT_GT(scrolled, 0);
    ASSERT_NO_FATAL_FAILURE(Correcting(*sheet, box, "120"));
    const QString typed = box.Text();
    const QPoint boxAt = box.widget()->mapTo(main.ClientArea(), QPoint());
    messages.clear();
    ChooseOnMenuBar(*sheet, sheet->C(QLatin1String(row.menu)), sheet->C(QLatin1String(row.item)));
    ASSERT_TRUE(messages.empty()) << messages.front().text.toStdString();
    ASSERT_TRUE(Forms::Loaded<FormVS>() && Forms::Get<FormVS>().isVisible());
    QApplication::setActiveWindow(&Forms::Get<FormVS>());
    QCoreApplication::processEvents();
    Control& exit = Forms::Get<FormVS>().C(QStringLiteral("Exit"));
    QMenuBar* vsBar = Forms::Get<FormVS>().menuBar();
    QTest::mouseClick(vsBar, Qt::LeftButton, {}, vsBar->actionGeometry(exit.action() ? exit.action() : exit.menu()->menuAction()).center());
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_FALSE(Forms::Loaded<FormVS>());
    ASSERT_TRUE(sheet->isVisible());
    QApplication::setActiveWindow(&main);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(box.widget()->mapTo(main.ClientArea(), QPoint()), boxAt);
    ASSERT_TRUE(QApplication::focusWidget());
    // The preview read the sheet, so the box may show the figure it counts
    // ("$ 120"); the digit goes on with that figure.
    const QString shown = box.Text();
    EXPECT_TRUE(shown.endsWith(typed)) << shown.toStdString();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(box.Text(), shown + QLatin1Char('7'));
    main.Return_Click();
    main.ReturnToExpress_Click();
  }
}
