// The Tab key through every window as the user goes through it: a figure
// typed on a stop that takes none (a check box, an option, a command button,
// a tab, a locked box, a note) is named with the control and the figure,
// never lost without a word while the next figure lands a box further on.
//
// Each window comes from the table of every window: a window that lands
// later is walked by itself.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "case/CaseState.h"
#include "shell/BoxNames.h"

namespace {

class TabChainTest : public WindowTest {
 protected:
  QStringList MessageTexts() const {
    QStringList texts;
    for (const ShownMessage& m : messages) texts << m.text;
    return texts;
  }
};

// The control whose widget holds `w` (a tab control's bar, a list's edit).
Control* ControlOf(Form& f, const QWidget* w) {
  for (; w && w != &f; w = w->parentWidget())
    for (const auto& cp : f.Controls())
      if (cp->widget() == w) return cp.get();
  return nullptr;
}

// Whether the widget takes what the user types: a box open to typing (a
// list's own box among them).
bool TakesTyping(const QWidget* w) {
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
  if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
  if (const auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
  return false;
}

// Shows the window as the user sees it, the main window around the windows
// it holds.
void ShowAsTheUserSeesIt(Form& f) {
  if (f.Host()) Forms::Get<MDIForm1>().Show();
  f.Show();
  f.activateWindow();
  QApplication::processEvents();
}

// Every stop of every window's Tab chain, walked by the Tab key from the
// first stop: at each stop that takes no figure, a loss typed there and the
// Tab after it give one "Entry Error" naming the control (as every message
// names it) and the whole figure; the focus stays there, nothing of the case
// changes (a check box stays as it was), and the next Tab goes on. A stop
// that takes typing is only passed by.
TEST_F(TabChainTest, AFigureTypedOnEveryStopThatTakesNoneIsNamed) {
  SetScreenOverride(ScreenOf(1366, 768, 15));
  LayoutStartupForms();
  int named = 0;
  QStringList kinds;
  for (const WindowRow& row : EveryWindow()) {
    SCOPED_TRACE(row.name);
    Form& f = row.open();
    ShowAsTheUserSeesIt(f);
    QWidget* first = f.nextInFocusChain();
    while (first != &f && !((first->focusPolicy() & Qt::TabFocus) && first->isVisible() && first->isEnabled() &&
                            f.isAncestorOf(first)))
      first = first->nextInFocusChain();
    if (first == &f) continue;  // no stop at all (the splash window)
    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    std::vector<QWidget*> walked;
    for (QWidget* at = f.focusWidget(); at && f.isAncestorOf(at); at = f.focusWidget()) {
      if (std::find(walked.begin(), walked.end(), at) != walked.end()) break;  // round the chain
      walked.push_back(at);
      Control* c = ControlOf(f, at);
      ASSERT_NE(c, nullptr) << at->objectName().toStdString();
      if (!TakesTyping(at)) {
        SCOPED_TRACE(c->Name().toStdString());
        const CaseState before = CaseState::Capture();
        messages.clear();
        QTest::keyClicks(at, QStringLiteral("-2590.30"));
        EXPECT_TRUE(messages.empty()) << "told before the figure ends";
        QTest::keyClick(at, Qt::Key_Tab);
        ASSERT_EQ(messages.size(), 1u) << MessageTexts().join(" / ").toStdString();
        EXPECT_EQ(messages[0].text.toStdString(),
                  (BoxOfItsWindow(*c) + QStringLiteral(" Takes No Figure, So \"-2590.30\" Was Not Entered.")).toStdString());
        EXPECT_EQ(messages[0].title, QStringLiteral("Entry Error"));
        EXPECT_FALSE(messages[0].text.contains(QStringLiteral("\"\""))) << "a control or window without words";
        EXPECT_EQ(f.focusWidget(), at) << "the focus stays where the figure went, not on "
                                       << (f.focusWidget() ? f.focusWidget()->objectName().toStdString() : "nothing");
        EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
        ++named;
        kinds << QString::number(int(c->kind()));
      }
      messages.clear();
      f.activateWindow();  // back from the message
      QApplication::processEvents();
      QTest::keyClick(at, Qt::Key_Tab);
      // Leaving a box may check or tidy it; it never says a word on the way.
      EXPECT_TRUE(messages.empty()) << MessageTexts().join(" / ").toStdString();
    }
    f.Hide();
    if (f.Host()) Forms::Get<MDIForm1>().Hide();
  }
  kinds.removeDuplicates();
  EXPECT_GT(named, 100);
  // Check boxes, options, buttons, tabs and locked boxes among them.
  for (CtlKind k : {CtlKind::Check, CtlKind::Option, CtlKind::Button, CtlKind::Tab, CtlKind::TextBox})
    EXPECT_TRUE(kinds.contains(QString::number(int(k)))) << int(k);
}

}  // namespace
