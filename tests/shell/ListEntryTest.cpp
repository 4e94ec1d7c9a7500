// Every drop-down list the user may type in, on every window, takes what is
// pasted on it by Ctrl+V or by its context menu, or dropped on it, by the
// one rule its typing follows: the start of one of its items, in any letter
// case, goes in, and left whole it is that item, chosen; a figure or words
// that begin none go in nowhere and are named once, the list as it was
// ("1500" pasted after "As Rate" once made "As Rate1500", saved so without a
// word).
//
// The lists come from the table of every window: a list that lands later is
// swept by itself.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <functional>
#include <memory>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "case/CaseState.h"
#include "shell/BoxNames.h"

namespace {

class ListEntryTest : public WindowTest {};

// The ways an entry reaches a list's own box other than a typed key, each
// over the box as it stands (its selection or caret).
struct Road {
  const char* name;
  std::function<void(QLineEdit*, const QString&)> put;
};

const Road kRoads[] = {
    {"Ctrl+V",
     [](QLineEdit* e, const QString& t) {
       QApplication::clipboard()->setText(t);
       QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
     }},
    {"the context menu's Paste",
     [](QLineEdit* e, const QString& t) {
       QApplication::clipboard()->setText(t);
       const std::unique_ptr<QMenu> menu(e->createStandardContextMenu());
       QAction* paste = nullptr;
       for (QAction* a : menu->actions())
         if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste"))) paste = a;
       ASSERT_NE(paste, nullptr);
       ASSERT_TRUE(paste->isEnabled());
       paste->trigger();
     }},
    {"a drop",
     [](QLineEdit* e, const QString& t) {
       QMimeData data;
       data.setText(t);
       // Dropped after the list's text, where a figure once went in.
       const QPointF at(e->width() - 3, e->height() / 2);
       QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QApplication::sendEvent(e, &enter);
       QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QApplication::sendEvent(e, &move);
       QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QApplication::sendEvent(e, &drop);
     }},
};

TEST_F(ListEntryTest, EveryRoadIntoEveryListFollowsTheOneRule) {
  int lists = 0;
  for (const WindowRow& row : EveryWindow()) {
    Form& f = row.open();
    for (const auto& cp : f.Controls()) {
      Control& c = *cp;
      auto* list = qobject_cast<QComboBox*>(c.widget());
      if (!list || !list->isEditable() || list->count() == 0) continue;
      ++lists;
      SCOPED_TRACE(BoxOfItsWindow(c).toStdString());
      if (f.Host()) Forms::Get<MDIForm1>().Show();
      f.Show();
      // A list its window opens by a choice (the imputation's) is opened.
      const bool wasEnabled = c.Enabled();
      c.SetEnabled(true);
      const CaseState before = CaseState::Capture();
      const QString was = c.Text();
      const QString item = list->itemText(list->count() - 1);
      QLineEdit* e = list->lineEdit();
      for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        struct Refused {
          const char* what;
          QString entry;
          bool atEnd;  // put after the list's text, else over all of it
          const char* takes;
        };
        const Refused refused[] = {
            {"a figure over the text", QStringLiteral("1500"), false, "No Figure"},
            {"a figure after the text", QStringLiteral("1500"), true, "No Figure"},
            {"one digit after the text", QStringLiteral("5"), true, "No Figure"},
            {"words no item begins", QStringLiteral("Qz9"), false, "Only One Of Its Items"},
        };
        for (const Refused& r : refused) {
          SCOPED_TRACE(r.what);
          c.SetText(was);
          f.activateWindow();
          c.SetFocus();
          QApplication::processEvents();
          if (r.atEnd) e->end(false);
          else e->selectAll();
          messages.clear();
          road.put(e, r.entry);
          QApplication::processEvents();
          EXPECT_EQ(c.Text(), was);
          ASSERT_EQ(messages.size(), 1u);
          EXPECT_EQ(messages[0].title, QStringLiteral("Entry Error"));
          EXPECT_EQ(messages[0].text, BoxOfItsWindow(c) + QStringLiteral(" Takes %1, So \"%2\" Was Not Entered.")
                                                             .arg(QLatin1String(r.takes), r.entry));
          EXPECT_EQ(f.focusWidget(), list) << "the keyboard back on the list, not on "
                                           << (f.focusWidget() ? f.focusWidget()->metaObject()->className() : "none");
        }
        // An item in another letter case goes in, and left whole is the item.
        c.SetText(QString());
        f.activateWindow();
        c.SetFocus();
        QApplication::processEvents();
        messages.clear();
        road.put(e, item.toLower());
        QApplication::processEvents();
        EXPECT_EQ(c.Text(), item.toLower());
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(c.Text(), item);
        EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
        before.Restore();
      }
      EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty())
          << CaseState::Differences(before, CaseState::Capture()).join(' ').toStdString();
      c.SetEnabled(wasEnabled);
      f.Hide();
      if (f.Host()) Forms::Get<MDIForm1>().Hide();
    }
  }
  // The express window's two state tax lists and the imputation window's
  // state and age lists.
  EXPECT_EQ(lists, 4);
}

}  // namespace
