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
#include <algorithm>
#include <functional>
#include <map>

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

// Whether the widget takes `figure` as the user types it: a box open to
// typing, or a list the user may type in one of whose items it begins.
bool TakesTyping(const QWidget* w, const QString& figure) {
  const auto* list = qobject_cast<const QComboBox*>(w);
  if (!list && qobject_cast<const QLineEdit*>(w)) list = qobject_cast<const QComboBox*>(w->parentWidget());
  if (list) {
    if (!list->isEditable()) return false;
    for (int i = 0; i < list->count(); ++i)
      if (list->itemText(i).startsWith(figure)) return true;
    return list->count() == 0;
  }
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
  if (const auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
  if (const auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
  return false;
}

// Where a control stands in its window's design, its containers' places
// added: the window as the user sees it, whatever the screen.
QRectF DrawnAt(const Control& c) {
  QPointF at(c.DesignLeft(), c.DesignTop());
  for (const Control* k = c.Container(); k; k = k->Container()) at += QPointF(k->DesignLeft(), k->DesignTop());
  return {at, QSizeF(c.DesignWidth(), c.DesignHeight())};
}

// The controls the Tab key stops on, in turn from the window's first stop,
// each once (a list's own box is the list).
std::vector<Control*> TabStops(Form& f) {
  std::vector<Control*> stops;
  std::vector<QWidget*> seen;
  for (QWidget* w = f.nextInFocusChain(); w && w != &f; w = w->nextInFocusChain()) {
    if (std::find(seen.begin(), seen.end(), w) != seen.end()) break;
    seen.push_back(w);
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() || !f.isAncestorOf(w)) continue;
    Control* c = ControlOf(f, w);
    if (c && std::find(stops.begin(), stops.end(), c) == stops.end()) stops.push_back(c);
  }
  return stops;
}

// Shows the window as the user sees it, the main window around the windows
// it holds.
void ShowAsTheUserSeesIt(Form& f) {
  if (f.Host()) Forms::Get<MDIForm1>().Show();
  f.Show();
  f.activateWindow();
  QApplication::processEvents();
}

// Runs `walk` on every window shown as the user sees it, then on the
// express window with five minor children in each custody layout.
void WalkEveryWindow(const std::function<void(Form&, const QString&)>& walk) {
  for (const WindowRow& row : EveryWindow()) {
    Form& f = row.open();
    ShowAsTheUserSeesIt(f);
    walk(f, QLatin1String(row.name));
    f.Hide();
    if (f.Host()) Forms::Get<MDIForm1>().Hide();
  }
  Form1& express = Forms::Get<Form1>();
  ShowAsTheUserSeesIt(express);
  express.C("NumChild").SetText(QStringLiteral("5"));
  express.C("MinChild").SetText(QStringLiteral("5"));
  for (const char* layout : {"CustodialOption", "SharedOption", "SplitOption", "NoMinorOption"}) {
    if (QLatin1String(layout) == QLatin1String("NoMinorOption")) express.C("MinChild").SetText(QStringLiteral("0"));
    else express.C(QLatin1String(layout)).SetValue(1);
    QApplication::processEvents();
    walk(express, QLatin1String(layout));
  }
}

// Every stop of every window's Tab chain, walked by the Tab key from the
// first stop: at each stop that takes no figure (a list the user may type
// in among them, whose items no figure begins), a loss typed there and the
// Tab after it give one "Entry Error" naming the control (as every message
// names it) and the whole figure; the focus stays there, nothing of the case
// changes (a check box stays as it was), and the next Tab goes on. A stop
// that takes typing is only passed by. Each control is named as no other of
// its window is: which business, party or line it is (the business windows'
// eight "Service Trade" check boxes were all one name).
TEST_F(TabChainTest, AFigureTypedOnEveryStopThatTakesNoneIsNamed) {
  SetScreenOverride(ScreenOf(1366, 768, 15));
  LayoutStartupForms();
  int named = 0, lists = 0;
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
    std::map<QString, const Control*> names;
    for (QWidget* at = f.focusWidget(); at && f.isAncestorOf(at); at = f.focusWidget()) {
      if (std::find(walked.begin(), walked.end(), at) != walked.end()) break;  // round the chain
      walked.push_back(at);
      Control* c = ControlOf(f, at);
      ASSERT_NE(c, nullptr) << at->objectName().toStdString();
      if (!TakesTyping(at, QStringLiteral("-2590.30"))) {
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
        if (c->kind() == CtlKind::Combo) ++lists;
        const auto [was, first] = names.emplace(BoxOfItsWindow(*c), c);
        EXPECT_TRUE(first || was->second == c) << was->first.toStdString() << " names two controls";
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
  EXPECT_EQ(lists, 2);  // the express window's state tax lists
  // Check boxes, options, buttons, tabs and locked boxes among them.
  for (CtlKind k : {CtlKind::Check, CtlKind::Option, CtlKind::Button, CtlKind::Tab, CtlKind::TextBox})
    EXPECT_TRUE(kinds.contains(QString::number(int(k)))) << int(k);
}

// Fault mended: each business window's "Service Trade" check box is drawn
// under its business's row but came before that row by Tab (after Business
// A's last box, Tab went to Business B's check box), and other windows had
// such stops too (the express window's worksheet column after every entry,
// the declaration's lines added late at its end). The Tab key goes through
// every window as the window is drawn: no stop comes before a control it is
// drawn under. The express window is walked in each custody layout.
TEST_F(TabChainTest, NoStopComesBeforeAControlItIsDrawnUnder) {
  SetScreenOverride(ScreenOf(1366, 768, 15));
  LayoutStartupForms();
  QStringList breaks;
  int walked = 0;
  const auto walk = [&](Form& f, const QString& as) {
    const std::vector<Control*> stops = TabStops(f);
    for (size_t i = 0; i < stops.size(); ++i)
      for (size_t j = i + 1; j < stops.size(); ++j) {
        const Control& early = *stops[i];
        const Control& late = *stops[j];
        const QRectF e = DrawnAt(early), l = DrawnAt(late);
        if (early.TabPage() == late.TabPage() && e.top() >= l.bottom() && e.left() < l.right() &&
            l.left() < e.right())
          breaks << QStringLiteral("%1: %2(%3) before %4(%5), drawn under it")
                        .arg(as, early.Name()).arg(early.Index()).arg(late.Name()).arg(late.Index());
      }
    walked += int(stops.size());
  };
  WalkEveryWindow(walk);
  EXPECT_GT(walked, 700);
  EXPECT_TRUE(breaks.isEmpty()) << breaks.join(QLatin1Char('\n')).toStdString();
}

// Where a control's widget stands in its window as fitted to the screen.
QRect ShownAt(Form& f, const Control& c) { return {c.widget()->mapTo(&f, QPoint()), c.widget()->size()}; }

// Every window's Tab chain reads as the window is drawn: frame by frame, and
// within a frame row by row, left to right. Of two stops of one frame that
// follow each other by Tab (whatever stops of other frames come between),
// the later is on the same row to the right of the earlier, or on a lower
// row: a row is the controls whose rectangles, as fitted, overlap from top to
// bottom. The express window is walked in each custody layout. Fault mended:
// its day care frame went by party ("400" in the claimant's day care, Tab,
// "300" put the other party's day care in the claimant's count of children
// for the credit, the box under the first), and the results window, the
// overnight counter and the design tables of other windows had such stops.
TEST_F(TabChainTest, EachFrameIsTabbedRowByRowLeftToRight) {
  SetScreenOverride(ScreenOf(1366, 768, 15));
  LayoutStartupForms();
  // The departures the user's guide gives with their reasons: the
  // worksheet's "Proposed by" choices stand beside the children and their
  // ages, a block of their own read after them.
  const std::pair<QString, QString> kDepartures[] = {{"Form9: Age(4)", "ProposedOption(0)"}};
  QStringList breaks;
  int pairs = 0;
  const auto walk = [&](Form& f, const QString& as) {
    std::map<std::pair<const Control*, int>, const Control*> lastOfFrame;
    for (Control* c : TabStops(f)) {
      const Control*& last = lastOfFrame[{c->Container(), c->TabPage()}];
      if (last) {
        const QRect e = ShownAt(f, *last), l = ShownAt(f, *c);
        // Rectangles that share a pixel or two only where their edges were
        // rounded to the screen stand one over the other.
        const int overlap = std::min(e.bottom(), l.bottom()) - std::max(e.top(), l.top()) + 1;
        const bool sameRow = overlap > 2;
        const bool readOn = sameRow ? l.left() > e.left() : l.top() > e.top();
        const std::pair<QString, QString> pair{
            QStringLiteral("%1: %2(%3)").arg(as, last->Name()).arg(last->Index()),
            QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index())};
        if (!readOn && std::find(std::begin(kDepartures), std::end(kDepartures), pair) == std::end(kDepartures))
          breaks << QStringLiteral("%1: %2(%3) then %4(%5)")
                        .arg(as, last->Name()).arg(last->Index()).arg(c->Name()).arg(c->Index());
        ++pairs;
      }
      last = c;
    }
  };
  WalkEveryWindow(walk);
  EXPECT_GT(pairs, 700);
  EXPECT_TRUE(breaks.isEmpty()) << breaks.join(QLatin1Char('\n')).toStdString();
}

// The program's own notice puts the keyboard back on the control it names,
// and the window that asked has the keyboard again once the message is
// gone, whether or not the window manager gives it back: a loss typed on
// Business A's "Service Trade" check box and the box after it clicked, the
// figure is named and the keyboard is on the check box, where Space marks
// Business A and Tab goes on to Business B; and a loss typed in a box that
// takes none and left by Tab is named, as it is in the next such box (the
// express window's expense boxes: only the first of them named it when the
// window was not made active again after the first message).
TEST_F(TabChainTest, AfterANoticeTheKeyboardIsOnTheControlNamed) {
  SetScreenOverride(ScreenOf(1024, 768, 15));
  LayoutStartupForms();
  Form26& business = Forms::Get<Form26>();
  ShowAsTheUserSeesIt(business);
  Control& trade = business.C(QStringLiteral("ATrade"), 0);
  trade.SetFocus();
  QApplication::processEvents();
  messages.clear();
  QTest::keyClicks(trade.widget(), QStringLiteral("-2590.30"));
  QTest::mouseClick(business.C(QStringLiteral("BWages"), 0).widget(), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.toStdString(),
            "The \"Service Trade\" Check Box (Business A) Of The Claimant's Business Income Takes No Figure, So "
            "\"-2590.30\" Was Not Entered.");
  EXPECT_EQ(QApplication::focusWidget(), trade.widget());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(trade.Value(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), business.C(QStringLiteral("BWages"), 0).widget());
  business.Hide();

  Form1& express = Forms::Get<Form1>();
  express.C(QStringLiteral("NumChild")).SetText(QStringLiteral("2"));
  express.C(QStringLiteral("MinChild")).SetText(QStringLiteral("2"));
  ShowAsTheUserSeesIt(express);
  for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimHealthCare", "OtherHealthCare", "ClaimSpecial",
                          "OtherSpecial"}) {
    SCOPED_TRACE(box);
    Control& c = express.C(QLatin1String(box));
    c.SetFocus();
    QApplication::processEvents();
    messages.clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-9,999,999.00"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, BoxOfItsWindow(c) + QStringLiteral(" Holds \"-9,999,999.00\", Which Is Below Zero. "
                                                                    "Please ReEnter It."));
    EXPECT_EQ(QApplication::focusWidget(), c.widget());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("125"));  // the selected slip typed over
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(c.Text(), QStringLiteral("125"));
  }
}

}  // namespace
