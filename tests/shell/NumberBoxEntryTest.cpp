// Every box that takes a number, on every window, read from the windows
// themselves: each slip a practitioner makes is either taken as the number it
// plainly means or refused naming the box by the words its window shows,
// quoting what it holds, the text kept and the rest of the case as it was.
// A slip put in by code (as a case file opens it) is named the same way by
// the computations. A box added later is swept by itself.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "case/CaseGlobals.h"
#include "case/CaseState.h"
#include "findec/FinDecGlobals.h"
#include "maintenance/MaintenanceGlobals.h"
#include "platform/Numeric.h"
#include "shell/Helpers.h"
#include "shell/NumberKindInForce.h"
#include "shell/NumberPrompt.h"
#include "support/WorksheetVars.h"
#include "worksheet/WorksheetGlobals.h"

namespace {

class NumberBoxEntryTest : public WindowTest {};

// What each slip plainly means in a box of each kind, worked from the entry
// rules: nullopt where it means no number such a box takes.
std::optional<double> Meant(const QString& slip, NumberKind kind) {
  using K = NumberKind;
  const bool money = kind == K::Amount || kind == K::SignedAmount || kind == K::WholeAmount;
  const bool signedKind = kind == K::SignedAmount || kind == K::SignedRate;
  // Numbers that are no money keep every decimal typed.
  const bool decimals = kind == K::Rate || kind == K::SignedRate || kind == K::Years;
  if (slip == QLatin1String("-5")) return signedKind ? std::optional<double>(-5) : std::nullopt;
  if (slip == QLatin1String("1,000"))
    return kind == K::Age || kind == K::Nights || kind == K::Percent ? std::nullopt : std::optional<double>(1000);
  if (slip == QLatin1String("$500")) return money ? std::optional<double>(500) : std::nullopt;
  // A figure copied from a web page ends in a no-break space: a blank.
  if (slip == QLatin1String(" 7 ") || slip == QLatin1String("7.") || slip == QStringLiteral("7\u00A0"))
    return kind == K::Percent ? std::nullopt : std::optional<double>(7);
  if (slip == QLatin1String("12")) return kind == K::Percent ? std::nullopt : std::optional<double>(12);
  if (slip == QLatin1String(".5"))
    return kind == K::Count || kind == K::WholeAmount ? std::nullopt : std::optional<double>(0.5);
  // Money is kept in cents: a third digit after the point is no amount. A
  // rate keeps it (1.245 %), as do years, ages and nights.
  if (slip == QLatin1String("1,234.567")) return decimals ? std::optional<double>(1234.567) : std::nullopt;
  if (slip == QLatin1String("1.245"))
    return money || kind == K::Count || kind == K::Percent ? std::nullopt : std::optional<double>(1.245);
  return std::nullopt;  // letters, other notations, a line break, beyond any number
}

const QStringList& Slips() {
  static const QStringList slips = {"379o", "abc", "0x10", "1e309", "-5", "1,000", "$500", " 7 ", "7.", ".5",
                                    QStringLiteral("123456789012345678901234567890"), "7\n8", "1,00",
                                    "1,234.567", "1.245", QStringLiteral("7\u00A0")};
  return slips;
}

// The boxes of the case's windows where a negative is an amount, worked out
// from what each line means: a business, rental or capital loss, an
// adjustment to income, a transfer either way, a figure of either sign the
// program writes there (income taxes, the current marriage's maintenance).
// Every other box of these windows takes no negative: "-5" is a slip.
bool LineCanBeNegative(const Form& f, const Control& c) {
  static const std::set<QString> kSigned = {
      "Form1.CurrentMaintTransfer", "Form1.ChildSupport",
      // The income windows' interest and gains, rents, and other adjustments.
      "Form13.ClaimST", "Form13.ClaimST1", "Form13.ClaimLT", "Form13.ClaimLT1", "Form13.ClaimPT", "Form13.ClaimPT1",
      "Form13.ClaimOtherDeduct", "Form14.PayerST", "Form14.PayerST1", "Form14.PayerLT", "Form14.PayerLT1",
      "Form14.PayerPT", "Form14.PayerPT1", "Form14.PayerOtherDeduct",
      // A business's net income and pass-thru distributions; REIT income.
      "Form26.AWages", "Form26.ANot", "Form26.BWages", "Form26.BNot", "Form26.CPass", "Form26.DPass", "Form26.REIT",
      "Form27.AWages", "Form27.ANot", "Form27.BWages", "Form27.BNot", "Form27.CPass", "Form27.DPass", "Form27.REIT",
      // Worksheet lines 1b, 1c, 1e's rents and long-term gains, the current
      // marriage's maintenance both ways, line 2a.
      "Form9.b1f", "Form9.b1m", "Form9.c1f", "Form9.c1m", "Form9.d1fCM", "Form9.d1mCM", "Form9.e1fPT", "Form9.e1mPT",
      "Form9.e1fLT", "Form9.e1mLT", "Form9.a2f", "Form9.a2m", "Form9.f2fCM", "Form9.f2mCM",
      // The declaration's incomes that take a loss, its income taxes and its
      // current maintenance.
      "Form12.b31p", "Form12.b31r", "Form12.c31p", "Form12.c31r", "Form12.e31p", "Form12.e31r", "Form12.g31p",
      "Form12.g31r", "Form12.d31pCurrent", "Form12.d31rCurrent", "Form12.f32pCurrent", "Form12.f32rCurrent",
      "Form12.a32p", "Form12.a32r"};
  return kSigned.count(f.Name() + QLatin1Char('.') + c.Name()) > 0;
}

// The windows whose every box's kind LineCanBeNegative holds to.
bool KindsListed(const Form& f) {
  static const std::set<QString> kWindows = {"Form1", "Form9", "Form12", "Form13", "Form14",
                                             "Form26", "Form27", "Form16", "Form11", "Form3"};
  return kWindows.count(f.Name()) > 0;
}

QString Where(const Form& f, const Control& c) {
  return f.Name() + QLatin1Char('.') + c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString());
}

// The differences between two states but the box's own text.
QStringList OtherChanges(const CaseState& before, const Form& f, const Control& c) {
  QStringList changed = CaseState::Differences(before, CaseState::Capture());
  changed.removeAll(Where(f, c) + QStringLiteral(".Text"));
  return changed;
}

// The box is left for another box of the program, as Tab leaves it: its
// window sees the focus go.
void LeaveBox(Control& c) {
  ASSERT_TRUE(c.LeaveRefused);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(c.widget(), &out);
}

// What a box counts once the user leaves it: the figure as it was put in,
// but the whole dollars of it on the worksheet's lines 1 and 2, whose boxes
// then show the whole dollars they count ("1234.56" shows "$ 1,235").
std::optional<double> CountedOnceLeft(const Control& c, std::optional<double> meant) {
  if (!meant || !c.form() || c.form()->Name() != QLatin1String("Form9")) return meant;
  for (const WorksheetFieldInfo& f : WorksheetFields())
    if (f.rule == WSReadRule::W && f.index == c.Index() && c.Name() == QLatin1String(f.name)) return RoundWhole(*meant);
  return meant;
}

// A box the user can type in: open, shown and enabled.
bool TypedIn(const Control& c, const QLineEdit* edit) { return !c.Locked() && edit->isVisible() && c.Enabled(); }

// Sweeps every box of every window that `takes` picks, its window shown: a
// box a later change adds is swept by itself.
void SweepBoxes(const std::function<bool(const Control&, const QLineEdit*)>& takes,
                const std::function<void(Form&, Control&, QLineEdit*)>& sweep) {
  for (const WindowRow& row : EveryWindow()) {
    Form& f = row.open();
    f.Show();
    for (const auto& cp : f.Controls()) {
      Control& c = *cp;
      auto* edit = qobject_cast<QLineEdit*>(c.widget());
      if (edit && takes(c, edit)) sweep(f, c, edit);
    }
    f.Hide();
  }
}

// Every box that takes a number, on every window, read from the windows: a
// box a later change adds is swept by itself. Each slip is typed as a user
// types it (pasted over the box, then the box is left) and put in as a case
// file opens it (then a computation reads it).
TEST_F(NumberBoxEntryTest, EverySlipInEveryNumberBoxIsTakenAsMeantOrRefusedNamingTheBox) {
  LayoutStartupForms();
  int swept = 0, typed = 0;
  std::set<QString> windows;
  SweepBoxes([](const Control& c, const QLineEdit*) { return c.Number() != NumberKind::None && !c.Locked(); },
             [&](Form& f, Control& c, QLineEdit* edit) {
    ++swept;
    windows.insert(f.Name());
    const QString box = BoxCalled(c, WindowCalled(f));
    // A negative only where the line can be negative.
    if (KindsListed(f)) {
      EXPECT_EQ(c.Number() == NumberKind::SignedAmount, LineCanBeNegative(f, c)) << Where(f, c).toStdString();
    }
    // Named by the words the window shows beside it or over its column,
    // never as a bare "A Box Of".
    EXPECT_FALSE(box.startsWith(QLatin1String("A Box Of"))) << Where(f, c).toStdString() << ": " << box.toStdString();
    for (const QString& slip : Slips()) {
      SCOPED_TRACE((Where(f, c) + QStringLiteral(" holding \"") + slip + QLatin1Char('"')).toStdString());
      const std::optional<double> meant = Meant(slip, NumberKindOf(c));
      if (edit->isVisible() && c.Enabled()) {
        // As the user types it: pasted over an empty box, then the box is left.
        ++typed;
        c.SetText(QString());
        c.SetFocus();
        const CaseState before = CaseState::Capture();
        messages.clear();
        edit->selectAll();
        edit->insert(slip);
        QCoreApplication::processEvents();  // a refusal of the length comes once the paste is over
        const QString held = c.Text();
        if (c.MaxLength() > 0 && slip.size() > c.MaxLength()) {
          // A box too short for the entry says so and takes none of it.
          ASSERT_EQ(messages.size(), 1u);
          EXPECT_TRUE(messages[0].text.startsWith(
              box + QStringLiteral(" Takes At Most %1 Characters, So \"").arg(c.MaxLength())))
              << messages[0].text.toStdString();
          EXPECT_EQ(held, QString());
          EXPECT_TRUE(OtherChanges(before, f, c).isEmpty()) << OtherChanges(before, f, c).join(' ').toStdString();
        } else if (!messages.empty() && messages.front().text.startsWith(box + QStringLiteral(" Takes No ")) &&
                   messages.front().text.endsWith(
                       QStringLiteral("9,999,999, So \"%1\" Was Not Entered. Please ReEnter It.").arg(slip))) {
          // Beyond any amount: refused at once naming the box and the entry,
          // the box as it was.
          EXPECT_FALSE(meant.has_value());
          EXPECT_EQ(held, QString());
        } else if (held != slip && meant) {
          // A number the window's own check refuses in its own words
          // (more minors than children born) may go: never without a word.
          EXPECT_FALSE(messages.empty()) << held.toStdString();
          for (const ShownMessage& m : messages) EXPECT_FALSE(m.text.contains(QLatin1String(" Holds \"")));
        } else if (held != slip) {
          // A line edit keeps no line break: what it holds is read.
          EXPECT_TRUE(slip.contains(QLatin1Char('\n'))) << held.toStdString();
        } else if (meant) {
          // Taken. The window may still check the number with its own
          // words (more minors than children), never as a slip.
          LeaveBox(c);
          for (const ShownMessage& m : messages) EXPECT_FALSE(m.text.contains(QLatin1String(" Holds \"")));
        } else {
          // Typing a slip says nothing and derives nothing from it;
          // leaving the box names it, and the text stays for mending.
          EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
          EXPECT_TRUE(OtherChanges(before, f, c).isEmpty()) << OtherChanges(before, f, c).join(' ').toStdString();
          LeaveBox(c);
          ASSERT_EQ(messages.size(), 1u);
          QString shown = slip;
          shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
          // The message box shows a no-break space as a blank.
          shown.replace(QChar(0xA0), QLatin1Char(' '));
          EXPECT_TRUE(messages[0].text.startsWith(box + QStringLiteral(" Holds \"") + shown + QLatin1Char('"')))
              << messages[0].text.toStdString();
          EXPECT_EQ(c.Text(), slip);
          EXPECT_TRUE(OtherChanges(before, f, c).isEmpty()) << OtherChanges(before, f, c).join(' ').toStdString();
        }
      }
      // As a case file puts it in: the computations' check reads it.
      {
        const Form::HandlerSuspension quiet(f);  // as an open fills the boxes
        c.SetText(slip);
      }
      const CaseState held = CaseState::Capture();
      messages.clear();
      const bool refused = RefuseNumberBox(c);
      EXPECT_EQ(refused, !meant.has_value());
      EXPECT_EQ(c.Text(), slip);
      EXPECT_TRUE(OtherChanges(held, f, c).isEmpty()) << OtherChanges(held, f, c).join(' ').toStdString();
      if (meant) {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(ReadNumberBox(c).value, meant);
      } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, QStringLiteral("Entry Error"));
        QString shown = slip;
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The message box shows a no-break space as a blank.
        shown.replace(QChar(0xA0), QLatin1Char(' '));
        EXPECT_TRUE(messages[0].text.startsWith(box + QStringLiteral(" Holds \"") + shown + QLatin1Char('"')))
            << messages[0].text.toStdString();
      }
    }
    const Form::HandlerSuspension quiet(f);
    c.SetText(QString());
             });
  // Every window the issue of typed numbers lists has its boxes swept.
  for (const char* name : {"Form1", "Form13", "Form14", "Form26", "Form27", "Form11", "Form9", "Form16", "Form3",
                           "Form12", "FormOnight", "FormBonusCS", "FormBonusVez", "FormDepends", "Form7", "Form21",
                           "Form72t", "FormFin"})
    EXPECT_TRUE(windows.count(QString::fromLatin1(name))) << name;
  EXPECT_GT(typed, 50);
  EXPECT_GT(swept, 100);
}

// The boxes that take an amount of money, which the program shows with its
// "$" and, in the income and business windows, as "$ .00" when empty.
bool MoneyBox(const Control& c) {
  const NumberKind k = NumberKindOf(c);
  return k == NumberKind::Amount || k == NumberKind::SignedAmount || k == NumberKind::WholeAmount;
}

// What a figure means in a box of its kind: a fraction is no whole dollars.
std::optional<double> FigureIn(std::optional<double> figure, NumberKind kind) {
  if (figure && kind == NumberKind::WholeAmount && *figure != std::floor(*figure)) return std::nullopt;
  return figure;
}

// What is wrong with a figure that has digits past its cents, in a box of
// its kind.
QString PastTheCents(NumberKind kind) {
  return kind == NumberKind::WholeAmount ? QStringLiteral("Is Not In Whole Dollars")
                                         : QStringLiteral("Has Digits Beyond The Cents");
}

// Where in the box a click puts the caret at `position` of its text: the
// middle of the stretch of the box's width that puts it there.
QPoint ClickPointFor(QLineEdit* edit, int position) {
  const int y = edit->height() / 2;
  int first = -1, last = -1;
  for (int x = 0; x < edit->width(); ++x) {
    if (edit->cursorPositionAt(QPoint(x, y)) != position) continue;
    if (first < 0) first = x;
    last = x;
  }
  return QPoint(first < 0 ? -1 : (first + last) / 2, y);
}

// Pastes the clipboard into the box the way the user chooses: Ctrl+V,
// Shift+Insert, or Paste on the box's own context menu.
enum class PasteBy { CtrlV, ShiftInsert, Menu };
void PasteClipboard(QLineEdit* edit, PasteBy by) {
  switch (by) {
    case PasteBy::CtrlV:
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case PasteBy::ShiftInsert:
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case PasteBy::Menu: {
      const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
      QAction* paste = nullptr;
      for (QAction* a : menu->actions())
        if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste"))) paste = a;
      ASSERT_NE(paste, nullptr);
      ASSERT_TRUE(paste->isEnabled());
      paste->trigger();
      break;
    }
  }
  QCoreApplication::processEvents();
}

// Every amount box of every window takes what the user pastes or types
// wherever the caret stands: the "$", blanks and grouping commas around a
// figure are the figure, the box's own "$ .00" never makes an entry a slip,
// and the text a box of the program shows ("$ 3,000.00"), copied, pastes
// back as itself. A slip is named when the box is left and kept as it went
// in. Each text is pasted by each way the user has (Ctrl+V, Shift+Insert,
// the context menu) in turn, over each state a box is found in, and Ctrl+Z
// takes each paste back. Digits past the cents, pasted, typed or dropped,
// are named. A click places the caret where the user clicked.
TEST_F(NumberBoxEntryTest, EveryAmountBoxTakesAFigurePastedOrTypedWhereverTheCaretStands) {
  LayoutStartupForms();
  // The state the box is in when the paste comes, as the program and the
  // user leave it.
  enum class Before {
    EmptyAllSelected,    // "$ .00", all of it selected
    EmptyRestSelected,   // "$ .00" with " .00" selected, as the focus leaves it
    EmptyCaretAtEnd,     // "$ .00", the caret after ".00", as a click into it leaves it
    EmptyDollarDeleted,  // "$ .00" after Home and Delete: " .00", the caret before it
    FilledAllSelected,   // "$ 3,000.00", all of it selected
    FilledFigureSelected,  // "$ 3,000.00" with "3,000.00" selected
    EmptyCaretAfterPoint,  // "$ .00", the caret just after its ".", as a click there leaves it
    EmptyCentsSelected,    // "$ .00" with its "00" selected
  };
  const std::optional<double> k1234 = 1234.56, k3000 = 3000.0, slip = std::nullopt;
  struct Paste {
    const char* text;
    std::optional<double> figure;
    const char* shown[6];  // what the box holds, by the state before
  };
  const Paste pastes[] = {
      {"$1,234.56", k1234, {"$1,234.56", "$1,234.56", "$1,234.56", "$1,234.56", "$1,234.56", "$1,234.56"}},
      // Copied from the box itself.
      {"$ 3,000.00", k3000, {"$ 3,000.00", "$ 3,000.00", "$ 3,000.00", "$ 3,000.00", "$ 3,000.00", "$ 3,000.00"}},
      {" 1,234.56 ", k1234, {" 1,234.56 ", "$ 1,234.56 ", "$  1,234.56 ", " 1,234.56 ", " 1,234.56 ", "$  1,234.56 "}},
      {"1234.56", k1234, {"1234.56", "$1234.56", "$ 1234.56", "1234.56", "1234.56", "$ 1234.56"}},
      {"12a4", slip, {"12a4", "$12a4", "$ 12a4", "12a4", "12a4", "$ 12a4"}},
      // Digits past the cents are named, never rounded away.
      {"1,234.567", slip, {"1,234.567", "$1,234.567", "$ 1,234.567", "1,234.567", "1,234.567", "$ 1,234.567"}},
  };
  int swept = 0, clicked = 0;
  std::set<QString> windows;
  const auto sweep = [&](Form& f, Control& c, QLineEdit* edit) {
    ++swept;
    windows.insert(f.Name());
    const QString box = BoxCalled(c, WindowCalled(f));
    // Puts the box in its state before the entry, with the focus in it.
    const auto prepare = [&](Before before) {
      const bool filled = before == Before::FilledAllSelected || before == Before::FilledFigureSelected;
      c.SetText(QString());
      c.SetText(filled ? QStringLiteral("$ 3,000.00") : QStringLiteral("$ .00"));
      c.SetFocus();
      QCoreApplication::processEvents();
      switch (before) {
        case Before::EmptyAllSelected: case Before::FilledAllSelected:
          edit->selectAll();
          break;
        case Before::EmptyRestSelected:
          edit->setSelection(5, -4);
          break;
        case Before::EmptyCaretAtEnd:
          edit->deselect();
          edit->setCursorPosition(5);
          break;
        case Before::EmptyDollarDeleted:
          QTest::keyClick(edit, Qt::Key_Home);
          QTest::keyClick(edit, Qt::Key_Delete);
          ASSERT_EQ(c.Text(), QStringLiteral(" .00"));
          break;
        case Before::FilledFigureSelected:
          edit->setSelection(2, 8);
          break;
        case Before::EmptyCaretAfterPoint:
          edit->deselect();
          edit->setCursorPosition(3);
          break;
        case Before::EmptyCentsSelected:
          edit->setSelection(3, 2);
          break;
      }
      messages.clear();
    };
    // The entry is left with the box: taken as the figure, or named once
    // and kept as it went in.
    const auto leave = [&](const QString& shown, std::optional<double> meant, const QString& problem = {}) {
      EXPECT_EQ(c.Text().toStdString(), shown.toStdString());
      EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
      LeaveBox(c);
      if (meant) {
        for (const ShownMessage& m : messages) EXPECT_FALSE(m.text.contains(QLatin1String(" Holds \"")));
        EXPECT_EQ(ReadNumberBox(c).value, CountedOnceLeft(c, meant));
      } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(box + QStringLiteral(" Holds \"") + shown + QLatin1Char('"')))
            << messages[0].text.toStdString();
        if (!problem.isEmpty()) { EXPECT_TRUE(messages[0].text.contains(QStringLiteral(", Which ") + problem + '.')); }
        EXPECT_EQ(c.Text(), shown);
      }
    };
    for (int b = 0; b < 6; ++b) {
      for (size_t p = 0; p < std::size(pastes); ++p) {
        const PasteBy by = static_cast<PasteBy>((b + p) % 3);
        SCOPED_TRACE((Where(f, c) + QStringLiteral(" state %1 pasted \"%2\" by way %3")
                          .arg(b)
                          .arg(QLatin1String(pastes[p].text))
                          .arg(int(by)))
                         .toStdString());
        if (p == 1) {
          // The box's own text, as the program shows it, copied from it.
          prepare(Before::FilledAllSelected);
          QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
          ASSERT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(pastes[p].text));
        } else {
          QGuiApplication::clipboard()->setText(QString::fromLatin1(pastes[p].text));
        }
        prepare(static_cast<Before>(b));
        const QString was = c.Text();
        const QString shown = QString::fromLatin1(pastes[p].shown[b]);
        PasteClipboard(edit, by);
        EXPECT_EQ(c.Text().toStdString(), shown.toStdString());
        // Ctrl+Z takes the paste back whatever form the box gave it, and
        // Ctrl+Shift+Z puts it in again.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(c.Text().toStdString(), was.toStdString());
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        const bool pastTheCents = p == std::size(pastes) - 1;
        leave(shown, FigureIn(pastes[p].figure, NumberKindOf(c)), pastTheCents ? PastTheCents(NumberKindOf(c)) : QString());
      }
    }
    // Typed after the natural click into the focused box, after the "$" is
    // deleted, and over the " .00" the focus selects: "1,862.12" is the
    // figure every way. Digits typed after the point of the empty amount, or
    // over its "00", are its cents: "75" is $0.75, never $75 (named in a box
    // of whole dollars); an entry bringing its own point takes the empty
    // amount's place.
    struct Typed {
      Before before;
      const char* keys;
      const char* shown;
      std::optional<double> figure;
    };
    for (const Typed& t : {Typed{Before::EmptyCaretAtEnd, "1,862.12", "$ 1,862.12", 1862.12},
                           Typed{Before::EmptyDollarDeleted, "1,862.12", "1,862.12", 1862.12},
                           Typed{Before::EmptyRestSelected, "1,862.12", "$1,862.12", 1862.12},
                           Typed{Before::EmptyRestSelected, "1,862.125", "$1,862.125", slip},
                           Typed{Before::EmptyCaretAfterPoint, "75", "$ .75", 0.75},
                           Typed{Before::EmptyCaretAfterPoint, ".5", "$ .5", 0.5},
                           Typed{Before::EmptyCentsSelected, "75", "$ .75", 0.75},
                           // Whole dollars typed there are no cents with the
                           // rest dropped ($0.15): the third digit is named.
                           Typed{Before::EmptyCaretAfterPoint, "1500", "$ .1500", slip},
                           Typed{Before::EmptyCentsSelected, "100", "$ .100", slip},
                           Typed{Before::EmptyCaretAfterPoint, "150\b", "$ .15", 0.15},
                           // The cents stay cents while their point stays: a
                           // figure put before it leaves them three digits; a
                           // new entry over the whole text is read as typed.
                           Typed{Before::EmptyCaretAfterPoint, "150\x01\x02" "2", "$2 .150", slip},
                           Typed{Before::EmptyCaretAfterPoint, "150\x03" "2.150", "2.150", 2.15}}) {
      SCOPED_TRACE((Where(f, c) + QStringLiteral(" typed in state %1").arg(int(t.before))).toStdString());
      prepare(t.before);
      if (t.before == Before::EmptyCaretAtEnd || t.before == Before::EmptyCaretAfterPoint) {
        // The click itself: at the box's right end, where the text ends, or
        // just after the point.
        const int at = t.before == Before::EmptyCaretAtEnd ? 5 : 3;
        edit->setSelection(5, -4);
        QTest::mouseClick(edit, Qt::LeftButton, {},
                          at == 5 ? QPoint(edit->width() - 3, edit->height() / 2) : ClickPointFor(edit, at));
        ASSERT_FALSE(edit->hasSelectedText());
        ASSERT_EQ(edit->cursorPosition(), at);
      }
      // Keys, and among them Home (\x01), Right (\x02) and Ctrl+A (\x03).
      for (const char* k = t.keys; *k; ++k) {
        if (*k == '\x01') QTest::keyClick(edit, Qt::Key_Home);
        else if (*k == '\x02') QTest::keyClick(edit, Qt::Key_Right);
        else if (*k == '\x03') QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        else QTest::keyClicks(edit, QString(QLatin1Char(*k)));
      }
      const std::optional<double> meant = FigureIn(t.figure, NumberKindOf(c));
      leave(QString::fromLatin1(t.shown), meant,
            meant ? QString() : t.figure ? QStringLiteral("Is Not In Whole Dollars") : PastTheCents(NumberKindOf(c)));
    }
    // "12" dropped after the cents of the box's own "$ 3,000.00" is no
    // $3,000.0012 read as $3,000.00: it is named.
    {
      SCOPED_TRACE(Where(f, c).toStdString() + " dropped into");
      prepare(Before::FilledAllSelected);
      edit->deselect();
      QMimeData dragged;
      dragged.setText(QStringLiteral("12"));
      const QPoint end(edit->width() - 3, edit->height() / 2);
      QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
      QCoreApplication::sendEvent(edit, &enter);
      QDragMoveEvent move(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
      QCoreApplication::sendEvent(edit, &move);
      QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, {});
      QCoreApplication::sendEvent(edit, &drop);
      leave(QStringLiteral("$ 3,000.0012"), slip, PastTheCents(NumberKindOf(c)));
    }
    // A filled box the focus comes to by a click: the caret stands where the
    // user clicked, at the right end of the text to mend its cents, or
    // between two of its digits. The keys that follow change what the user
    // meant to change, never the "$" ("$1,862.12" clicked at its end, then
    // Backspace and "5", is $1,862.15, not $51,862.12). Digits typed after
    // the point of the figure are its cents, as in an empty amount, each in
    // the place of the cent it is typed over ("15" just after the "." of
    // "$ 1,500.00" is $1,500.15, "1" is $1,500.10); one typed past the two
    // cents is named with the box, never read as cents with the rest
    // dropped ("1500" there is no $1,500.15), and nothing is derived from
    // it; an entry over the whole text brings its own point, and its zeros
    // past the cents are the figure typed.
    struct Clicked {
      const char* text;
      int at;  // the caret's place the click means; -1: past the end of the text
      const char* keys;  // Backspace (\b), Delete (\x7f), Ctrl+A (\x03) among them
      const char* shown;
      std::optional<double> figure;
    };
    for (const Clicked& k : {Clicked{"$1,862.12", -1, "\b5", "$1,862.15", 1862.15},
                             Clicked{"$ 1,862.12", -1, "\b5", "$ 1,862.15", 1862.15},
                             Clicked{"$ 1,862.12", 9, "\b5", "$ 1,862.52", 1862.52},
                             Clicked{"$ 1,500.00", 8, "15", "$ 1,500.15", 1500.15},
                             Clicked{"$ 1,500.00", 8, "1", "$ 1,500.10", 1500.10},
                             Clicked{"$ 1,500.00", 8, "1500", "$ 1,500.1500", slip},
                             Clicked{"$ 1,500.00", -1, "0", "$ 1,500.000", slip},
                             Clicked{"1500.00", 5, "1500", "1500.1500", slip},
                             Clicked{"$ 1,500.00", 8, "1\x7f" "5", "$ 1,500.15", 1500.15},
                             Clicked{"$ 1,500.00", 8, "\x03" "1,500.000", "1,500.000", 1500.0}}) {
      SCOPED_TRACE((Where(f, c) + QStringLiteral(" clicked in \"%1\" at %2, typed \"%3\"")
                        .arg(QLatin1String(k.text))
                        .arg(k.at)
                        .arg(QLatin1String(k.keys)))
                       .toStdString());
      f.activateWindow();
      QCoreApplication::processEvents();
      c.SetText(QString());
      edit->clearFocus();
      QCoreApplication::processEvents();
      c.SetText(QString::fromLatin1(k.text));
      ASSERT_FALSE(edit->hasFocus());
      // A box too narrow to show the whole figure has no end to click at.
      const int y = edit->height() / 2, size = int(c.Text().size());
      if (edit->cursorPositionAt(QPoint(0, y)) != 0 || edit->cursorPositionAt(QPoint(edit->width() - 1, y)) != size)
        continue;
      ++clicked;
      const int at = k.at < 0 ? size : k.at;
      const QPoint click = ClickPointFor(edit, at);
      ASSERT_GE(click.x(), 0);
      QTest::mouseClick(edit, Qt::LeftButton, {}, click);
      QCoreApplication::processEvents();  // the box's focus handling is over
      ASSERT_TRUE(edit->hasFocus());
      EXPECT_FALSE(edit->hasSelectedText());
      EXPECT_EQ(edit->cursorPosition(), at);
      messages.clear();
      const CaseState clickedIn = CaseState::Capture();
      for (const char* key = k.keys; *key; ++key) {
        if (*key == '\b') QTest::keyClick(edit, Qt::Key_Backspace);
        else if (*key == '\x7f') QTest::keyClick(edit, Qt::Key_Delete);
        else if (*key == '\x03') QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        else QTest::keyClicks(edit, QString(QLatin1Char(*key)));
      }
      const std::optional<double> meant = FigureIn(k.figure, NumberKindOf(c));
      leave(QString::fromLatin1(k.shown), meant,
            meant ? QString() : k.figure ? QStringLiteral("Is Not In Whole Dollars") : PastTheCents(NumberKindOf(c)));
      if (!meant) {
        EXPECT_TRUE(OtherChanges(clickedIn, f, c).isEmpty()) << OtherChanges(clickedIn, f, c).join(' ').toStdString();
      }
    }
    // A context menu closing over the box gives the focus back to it as the
    // user had it: the figure selected for the menu's Paste stays selected.
    {
      SCOPED_TRACE(Where(f, c).toStdString() + " after a context menu");
      prepare(Before::FilledFigureSelected);
      QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
      QCoreApplication::sendEvent(edit, &back);
      QCoreApplication::processEvents();
      EXPECT_EQ(edit->selectedText(), QStringLiteral("3,000.00"));
    }
    // Beyond any amount: refused at once, the box as it was and all of it
    // selected, so the figure typed next replaces it.
    {
      SCOPED_TRACE(Where(f, c).toStdString());
      prepare(Before::FilledAllSelected);
      edit->setSelection(2, 8);
      QGuiApplication::clipboard()->setText(QStringLiteral("$12,000,000"));
      PasteClipboard(edit, PasteBy::CtrlV);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].text.startsWith(box + QStringLiteral(" Takes No Amount Beyond $9,999,999")))
          << messages[0].text.toStdString();
      EXPECT_EQ(c.Text(), QStringLiteral("$ 3,000.00"));
      // The focus coming back to the box as the message closes keeps it so.
      QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
      QCoreApplication::sendEvent(edit, &back);
      QCoreApplication::processEvents();
      EXPECT_EQ(edit->selectedText(), QStringLiteral("$ 3,000.00"));
      messages.clear();
      QTest::keyClicks(edit, QStringLiteral("2,500"));
      leave(QStringLiteral("2,500"), 2500.0);
    }
    const Form::HandlerSuspension quiet(f);
    c.SetText(QString());
  };
  SweepBoxes([](const Control& c, const QLineEdit* edit) { return MoneyBox(c) && TypedIn(c, edit); }, sweep);
  for (const char* name : {"Form1", "Form13", "Form14", "Form26", "Form27", "Form9", "Form12", "Form3"})
    EXPECT_TRUE(windows.count(QString::fromLatin1(name))) << name;
  EXPECT_GT(swept, 100);
  EXPECT_GT(clicked, 9 * 100);
}

// A filled amount box the focus comes to by Tab, Shift+Tab or the program
// has its figure selected, so that the figure typed replaces it: "1" over
// "1862.12" is 1, never "11862.12", and over "$ 1,500.00" it is $1 ("1" or "$1"),
// never "$1 1,500.00". Every amount box of every window (1 is a figure
// every one of them takes, a share of time too).
TEST_F(NumberBoxEntryTest, AFilledAmountBoxEnteredByTheKeyboardTakesTheFigureTypedInPlaceOfItsOwn) {
  LayoutStartupForms();
  // Children born, for a count of minors to be put in; each box is left
  // holding what it held.
  Forms::Get<Form1>().C(QStringLiteral("NumChild")).SetText(QStringLiteral("2"));
  int swept = 0;
  SweepBoxes([](const Control& c, const QLineEdit* edit) { return c.IsAmountBox() && TypedIn(c, edit); },
             [&](Form& f, Control& c, QLineEdit* edit) {
               ++swept;
               const QString held = c.Text();
               f.activateWindow();
               QCoreApplication::processEvents();
               // A count is held as 1 (a window checks a count against others
               // as it is put in); the figure merged with what is typed is 11.
               const QStringList filled =
                   MoneyBox(c) ? QStringList{QStringLiteral("1862.12"), QStringLiteral("$ 1,500.00")}
                               : QStringList{QStringLiteral("1")};
               for (const QString& text : filled) {
                 for (const auto& [by, called] : {std::pair{Qt::TabFocusReason, "Tab"}, std::pair{Qt::BacktabFocusReason, "Shift+Tab"},
                                                  std::pair{Qt::OtherFocusReason, "the program"}}) {
                   SCOPED_TRACE((Where(f, c) + QStringLiteral(" holding \"%1\" entered by %2").arg(text, QLatin1String(called)))
                                    .toStdString());
                   edit->clearFocus();
                   c.SetText(QString());
                   c.SetText(text);
                   if (by == Qt::OtherFocusReason) c.SetFocus();
                   else edit->setFocus(by);
                   QCoreApplication::processEvents();  // the box's focus handling is over
                   ASSERT_TRUE(edit->hasFocus()) << (messages.empty() ? "" : messages[0].text.toStdString());
                   // What the box shows as the focus comes (the income windows put
                   // a figure in their own form then).
                   const bool dollar = c.Text().startsWith(QLatin1Char('$'));
                   messages.clear();
                   QTest::keyClicks(edit, QStringLiteral("1"));
                   const QString shown = c.Text();
                   EXPECT_TRUE(shown == QStringLiteral("1") || (dollar && shown == QStringLiteral("$1")))
                       << shown.toStdString();
                   LeaveBox(c);
                   EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
                   EXPECT_EQ(ReadNumberBox(c).value, std::optional<double>(1.0));
                 }
               }
               const Form::HandlerSuspension quiet(f);
               c.SetText(held);
             });
  EXPECT_GT(swept, 300) << swept;
}

// The window deactivated and activated again as a window manager does it:
// the user looks at another program (Alt+Tab, the taskbar: no window of the
// program is active) or at another window, and comes back; or a window of
// the program comes up over it and is closed, which activates the window
// again as its opener (the income and business windows re-total then, and
// write their figures anew). Or the menus: Alt, F10 or a click on the menu
// bar opens a menu, and one Escape closes it (the toolkit drops the box's
// selection meanwhile, and kept the keyboard in the bar).
enum class Away { OtherProgram, OtherWindow, ProgramWindow, MenuByAlt, MenuByF10, MenuByMouse };
bool ByMenu(Away away) { return away == Away::MenuByAlt || away == Away::MenuByF10 || away == Away::MenuByMouse; }
void AwayAndBack(Form& f, Away away) {
  QWidget* window = f.window();
  if (ByMenu(away)) {
    QWidget* box = QApplication::focusWidget();
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_TRUE(box && bar && bar->isVisible());
    if (away == Away::MenuByAlt) {
      QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
    } else if (away == Away::MenuByF10) {
      QTest::keyClick(box, Qt::Key_F10);
    } else {
      QAction* first = nullptr;
      for (QAction* a : bar->actions())
        if (!first && a->isVisible() && a->isEnabled() && a->menu()) first = a;
      ASSERT_NE(first, nullptr);
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(first).center());
    }
    ASSERT_FALSE(box->hasFocus() && QApplication::activePopupWidget() == nullptr);
    // One Escape, where the keyboard is: the menu open, or the bar with a
    // command item marked.
    QWidget* menu = QApplication::activePopupWidget();
    QTest::keyClick(menu ? menu : bar, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    QCoreApplication::processEvents();
    // The popup gone, the window manager gives the window the keyboard again.
    if (!window->isActiveWindow()) QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    return;
  }
  if (away == Away::ProgramWindow) {
    Form& other = Fitted<FormBus>();
    other.Show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->isActiveWindow());
    // Closed as its close box closes it: its opener is active again.
    Forms::UnloadForm(&other);
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();  // the box's focus handling is over
    ASSERT_TRUE(window->isActiveWindow());
    return;
  }
  QWidget other;
  if (away == Away::OtherWindow) {
    other.setWindowTitle(QStringLiteral("xterm"));
    other.show();
  }
  QApplication::setActiveWindow(away == Away::OtherWindow ? &other : nullptr);
  QCoreApplication::processEvents();
  ASSERT_FALSE(window->isActiveWindow());
  QApplication::setActiveWindow(window);
  QCoreApplication::processEvents();  // the box's focus handling is over
  ASSERT_TRUE(window->isActiveWindow());
}

// A window brought back is not the user moving to a box: every box has the
// caret and the selection the user left it with, in every amount box of
// every window alike, so the digit typed next goes where the user put it.
// A click between the "8" and the "6" of "$ 1,862.12", away and back, "5"
// is "$ 1,8562.12", named, never $5 without a word; the cents mended after
// a click at the end (Backspace, away and back, "5") are $1,862.15, also
// where the window's coming back re-totals and writes its figures anew
// ("$ 1,862.1" is no "$ 1,862.10" with the caret at its end, which "5"
// made "$ 1,862.105"); the cents selected by Shift+Left are replaced; the
// figure Tab selected is still the one replaced. A menu closed by Escape
// gives the keyboard back to the box.
TEST_F(NumberBoxEntryTest, AWindowBroughtBackLeavesEveryBoxsCaretAndSelectionAsTheUserLeftThem) {
  LayoutStartupForms();
  enum class Before { ClickedBetweenDigits, ClickedAtEndThenBackspace, CentsSelectedByShiftLeft, EnteredByTab };
  struct Row {
    Before before;
    int anchor, caret;   // the selection as the user leaves the box ("$ 1,862.12"; Backspace made "$ 1,862.1"); Tab's as its box makes it
    const char* shown;   // after "5" typed once the window is back
    std::optional<double> figure;
  };
  const Row rows[] = {
      {Before::ClickedBetweenDigits, 5, 5, "$ 1,8562.12", std::nullopt},
      {Before::ClickedAtEndThenBackspace, 9, 9, "$ 1,862.15", 1862.15},
      {Before::CentsSelectedByShiftLeft, 10, 8, "$ 1,862.5", 1862.5},
      {Before::EnteredByTab, 10, 1, "$5", 5.0},
  };
  int swept = 0, kept = 0;
  std::set<QString> windows, menus;
  SweepBoxes([](const Control& c, const QLineEdit* edit) { return MoneyBox(c) && TypedIn(c, edit); },
             [&](Form& f, Control& c, QLineEdit* edit) {
               ++swept;
               windows.insert(f.Name());
               const QString box = BoxCalled(c, WindowCalled(f));
               for (const Row& row : rows) {
                 for (Away away : {Away::OtherProgram, Away::OtherWindow, Away::ProgramWindow, Away::MenuByAlt,
                                   Away::MenuByF10, Away::MenuByMouse}) {
                   if (ByMenu(away)) {
                     const auto* bar = f.window()->findChild<QMenuBar*>();
                     if (!bar || !bar->isVisible()) continue;
                     menus.insert(f.Name());
                   }
                   SCOPED_TRACE((Where(f, c) + QStringLiteral(" state %1 away %2").arg(int(row.before)).arg(int(away)))
                                    .toStdString());
                   QApplication::setActiveWindow(f.window());
                   QCoreApplication::processEvents();
                   // The figure is the user's, typed into the box (a window
                   // that keeps its items shows the item it took).
                   c.SetText(QString());
                   c.SetFocus();
                   QCoreApplication::processEvents();
                   edit->selectAll();
                   QTest::keyClicks(edit, QStringLiteral("$ 1,862.12"));
                   ASSERT_EQ(c.Text(), QStringLiteral("$ 1,862.12"));
                   edit->clearFocus();
                   QCoreApplication::processEvents();
                   if (CountedOnceLeft(c, 1862.12) != 1862.12) {
                     // A box that counts whole dollars shows them once left:
                     // no cents are left to place the caret among.
                     EXPECT_EQ(c.Text(), QStringLiteral("$ 1,862"));
                     continue;
                   }
                   const int y = edit->height() / 2;
                   switch (row.before) {
                     case Before::ClickedBetweenDigits:
                     case Before::ClickedAtEndThenBackspace: {
                       const QPoint click = ClickPointFor(edit, row.before == Before::ClickedBetweenDigits ? 5 : 10);
                       // A box too narrow to show the whole figure has no end to click at.
                       if (click.x() < 0 || edit->cursorPositionAt(QPoint(edit->width() - 1, y)) != 10) continue;
                       QTest::mouseClick(edit, Qt::LeftButton, {}, click);
                       QCoreApplication::processEvents();
                       if (row.before == Before::ClickedAtEndThenBackspace) QTest::keyClick(edit, Qt::Key_Backspace);
                       break;
                     }
                     case Before::CentsSelectedByShiftLeft:
                       c.SetFocus();
                       QCoreApplication::processEvents();
                       QTest::keyClick(edit, Qt::Key_End);
                       QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
                       QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
                       break;
                     case Before::EnteredByTab:
                       edit->setFocus(Qt::TabFocusReason);
                       QCoreApplication::processEvents();
                       break;
                   }
                   ASSERT_TRUE(edit->hasFocus());
                   // How the user leaves it: Tab selects what its box selects,
                   // the figure after the "$" (and blank) or the whole text.
                   const QString text = c.Text();
                   const int caret = edit->cursorPosition();
                   const int anchor = !edit->hasSelectedText() ? caret
                                      : caret == edit->selectionStart() ? caret + int(edit->selectedText().size())
                                                                        : edit->selectionStart();
                   const QString selected = edit->selectedText();
                   if (row.before == Before::EnteredByTab) {
                     ASSERT_TRUE(selected == text || selected == text.mid(1) || selected == text.mid(2)) << selected.toStdString();
                   } else {
                     ASSERT_EQ(caret, row.caret);
                     ASSERT_EQ(anchor, row.anchor);
                   }
                   messages.clear();
                   AwayAndBack(f, away);
                   ASSERT_TRUE(edit->hasFocus());
                   ++kept;
                   EXPECT_EQ(c.Text(), text);
                   EXPECT_EQ(edit->cursorPosition(), caret);
                   EXPECT_EQ(edit->selectedText(), selected);
                   QTest::keyClicks(edit, QStringLiteral("5"));
                   const QString shown = selected == text ? QStringLiteral("5") : QString::fromLatin1(row.shown);
                   EXPECT_EQ(c.Text().toStdString(), shown.toStdString());
                   EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
                   LeaveBox(c);
                   if (const std::optional<double> meant = FigureIn(row.figure, NumberKindOf(c))) {
                     EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
                     EXPECT_EQ(ReadNumberBox(c).value, CountedOnceLeft(c, meant));
                   } else {
                     ASSERT_EQ(messages.size(), 1u);
                     EXPECT_TRUE(messages[0].text.startsWith(box + QStringLiteral(" Holds \"") + shown + QLatin1Char('"')))
                         << messages[0].text.toStdString();
                     EXPECT_EQ(c.Text(), shown);
                   }
                 }
               }
               const Form::HandlerSuspension quiet(f);
               c.SetText(QString());
             });
  for (const char* name : {"Form1", "Form13", "Form14", "Form26", "Form27", "Form9", "Form12", "Form3"})
    EXPECT_TRUE(windows.count(QString::fromLatin1(name))) << name;
  EXPECT_GT(swept, 100);
  EXPECT_GT(kept, 12 * 100);
  for (const char* name : {"Form1", "Form13", "Form14", "Form26", "Form27", "Form9", "Form3"})
    EXPECT_TRUE(menus.count(QString::fromLatin1(name))) << name;
}

// The road of a correction in each party's income window: "1862.12" typed
// and left by Tab, a click at the box's end, Backspace ("$ 1,862.1"), then
// Impute Income chosen on the menu bar by the mouse and its window closed by
// its close box. The window comes back re-totalled, the correction as the
// user left it, the caret after its "1": "5" and Tab make $1,862.15, the
// window's total with it, and nothing is named (the window's re-total wrote
// "$ 1,862.10" with the caret at its end, and "5" made "$ 1,862.105").
TEST_F(NumberBoxEntryTest, ACorrectionInProgressStaysAsTheUserLeftItWhenTheImputeWindowCloses) {
  LayoutStartupForms();
  for (const bool claimant : {true, false}) {
    SCOPED_TRACE(claimant ? "claimant" : "other party");
    Form& f = claimant ? static_cast<Form&>(Forms::Get<Form13>()) : static_cast<Form&>(Forms::Get<Form14>());
    f.Show();
    QApplication::setActiveWindow(&f);
    QCoreApplication::processEvents();
    Control& wages = f.C(claimant ? QStringLiteral("ClaimEarned") : QStringLiteral("PayerEarned"));
    auto* edit = qobject_cast<QLineEdit*>(wages.widget());
    ASSERT_TRUE(edit);
    wages.SetFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(edit, QStringLiteral("1862.12"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(wages.Text(), QStringLiteral("$ 1,862.12"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, ClickPointFor(edit, 10));
    QCoreApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(wages.Text(), QStringLiteral("$ 1,862.1"));
    // The impute window, given the keyboard as the window manager gives it,
    // then closed by its close box while it waits.
    QStringList shown;
    QTimer::singleShot(0, [&shown, edit] {
      if (auto* impute = qobject_cast<Form*>(QApplication::activeModalWidget())) {
        shown << impute->Name();
        QApplication::setActiveWindow(impute);
        EXPECT_FALSE(edit->hasFocus());
        impute->close();
      }
    });
    QMenuBar* bar = f.menuBar();
    QAction* impute = f.C(QStringLiteral("Impute")).action();
    ASSERT_TRUE(bar && impute);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(impute).center());
    EXPECT_EQ(shown, QStringList{QStringLiteral("Form11")});
    QApplication::setActiveWindow(&f);  // as the window manager gives it back
    QCoreApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(wages.Text(), QStringLiteral("$ 1,862.1"));
    EXPECT_EQ(edit->cursorPosition(), 9);
    EXPECT_FALSE(edit->hasSelectedText());
    messages.clear();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(wages.Text(), QStringLiteral("$ 1,862.15"));
    EXPECT_EQ(f.C(claimant ? QStringLiteral("ClaimTotal") : QStringLiteral("PayerTotal")).Text(),
              QStringLiteral("$ 1,862.15"));
    f.Hide();
  }
}

// A window's period is changed only by the user. A slip typed in yearly
// figures stays as typed when the income or business window comes back from
// another window of the program, in the yearly figures the user left the
// window in, and "24,000x" mended to "24,000" is $24,000.00 a year once the
// window comes back again, never $2,000.00 a month. Shown anew, a window
// comes up in the period the user last chose; a slip a case file left in
// its yearly figures converts to nothing when that is another period
// (monthly chosen, then Exit): it is named, and the window stays yearly, so
// that the slip once mended is read as the yearly figure it is.
TEST_F(NumberBoxEntryTest, ASlipTypedInAnotherPeriodStaysInThatPeriodAsTheWindowComesBack) {
  LayoutStartupForms();
  struct Row {
    const char* window;
    const char* box;
  };
  for (const Row& row : {Row{"Form13", "ClaimEarned"}, Row{"Form14", "PayerEarned"}, Row{"Form26", "AWages"},
                         Row{"Form27", "AWages"}}) {
    SCOPED_TRACE(row.window);
    Form* f = nullptr;
    for (const WindowRow& w : EveryWindow())
      if (QLatin1String(w.name) == QLatin1String(row.window)) f = &w.open();
    ASSERT_TRUE(f);
    f->Show();
    QApplication::setActiveWindow(f);
    QCoreApplication::processEvents();
    Control& box = f->C(QString::fromLatin1(row.box), QByteArray(row.window).startsWith("Form2") ? 0 : -1);
    auto* edit = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_TRUE(edit);
    f->C(QStringLiteral("Yearly")).action()->trigger();
    ASSERT_TRUE(f->C(QStringLiteral("Yearly")).Checked());
    box.SetFocus();
    QCoreApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("24,000x"));
    messages.clear();
    AwayAndBack(*f, Away::ProgramWindow);
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_TRUE(f->C(QStringLiteral("Yearly")).Checked());
    EXPECT_EQ(box.Text(), QStringLiteral("24,000x"));
    // Mended and left, then the window comes back in the yearly figures.
    box.SetFocus();
    QCoreApplication::processEvents();
    edit->deselect();
    edit->setCursorPosition(int(box.Text().size()));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCoreApplication::processEvents();
    messages.clear();
    AwayAndBack(*f, Away::ProgramWindow);
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_TRUE(f->C(QStringLiteral("Yearly")).Checked());
    EXPECT_EQ(box.Text(), QStringLiteral("$ 24,000.00"));
    // Monthly chosen and the window left by its Exit (yearly again), then
    // holding a slip in yearly figures, as a case file leaves one, and shown
    // anew from the express window.
    f->C(QStringLiteral("Monthly")).action()->trigger();
    f->C(QStringLiteral("ExitOut")).action()->trigger();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f->isVisible());
    ASSERT_TRUE(f->C(QStringLiteral("Yearly")).Checked());
    box.SetText(QStringLiteral("24,000x"));
    Form1& express = Forms::Get<Form1>();
    express.Show();
    QApplication::setActiveWindow(&express);
    QCoreApplication::processEvents();
    messages.clear();
    f->Show();
    QApplication::setActiveWindow(f);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, BoxCalled(box, WindowCalled(*f)) +
                                    QStringLiteral(" Holds \"24,000x\", Which Is No Number. Please ReEnter It."));
    EXPECT_TRUE(f->C(QStringLiteral("Yearly")).Checked());
    EXPECT_EQ(box.Text(), QStringLiteral("24,000x"));
    const Form::HandlerSuspension quiet(*f);
    box.SetText(QString());
    f->Hide();
    express.Hide();
  }
}

// Leaving a box the user typed a slip in names it at once, keeps the text and
// brings the focus back; a mended entry is then taken and left quietly. The
// keys are real: Tab moves the focus as the window manager does.
TEST_F(NumberBoxEntryTest, LeavingABoxWithASlipNamesItAndKeepsTheText) {
  LayoutStartupForms();
  Form1& express = Forms::Get<Form1>();
  express.Show();
  express.activateWindow();
  Control& age = express.C(QStringLiteral("ClaimAge"));
  Control& years = express.C(QStringLiteral("YrsMarriage"));
  ASSERT_TRUE(age.LeaveRefused);
  age.SetText(QString());
  age.SetFocus();
  QCoreApplication::processEvents();
  QTest::keyClicks(age.widget(), QStringLiteral("4o"));
  messages.clear();
  QTest::keyClick(age.widget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The \"Age of Claimant\" Box Of The Express Screen Holds \"4o\", Which Is "
                                             "No Number. Please ReEnter It."));
  EXPECT_EQ(age.Text(), QStringLiteral("4o"));
  // The message took the window's focus; the window gives it back to the box.
  EXPECT_EQ(express.focusWidget(), age.widget());
  express.activateWindow();  // as the window manager does once the message is gone
  QCoreApplication::processEvents();
  // Mended, the box is left quietly and the focus goes on.
  age.SetSelStart(0);
  age.SetSelLength(2);
  QTest::keyClicks(age.widget(), QStringLiteral("40"));
  messages.clear();
  QTest::keyClick(age.widget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(age.Text(), QStringLiteral("40"));
  EXPECT_NE(express.focusWidget(), age.widget());
  // Leaving a box the user did not change reads nothing: text a case file
  // put in is named by the next computation instead.
  years.SetText(QStringLiteral("abc"));
  years.SetFocus();
  QCoreApplication::processEvents();
  messages.clear();
  QTest::keyClick(years.widget(), Qt::Key_Tab);
  QCoreApplication::processEvents();
  EXPECT_TRUE(messages.empty());
  years.SetText(QString());
}

// The window that asks a prompt, shown, and the command that asks it.
std::pair<Form*, Control*> AskingCommand(const NumberPrompt& p) {
  for (const WindowRow& row : EveryWindow()) {
    if (QLatin1String(p.window) != QLatin1String(row.name)) continue;
    Form& f = row.open();
    f.Show();
    return {&f, f.Find(QLatin1String(p.command))};
  }
  return {nullptr, nullptr};
}

// Every prompt that asks for a number, as the program lists them (the
// command table holds every input box a command shows to that list): each
// slip answered is taken as it plainly means, or named with the prompt and
// asked again holding the slip, the case as it was. "1,3290" is no $13,290
// reserve, "12 34" no $1,234, "1e3" no $1,000. A prompt added later is
// swept by itself.
TEST_F(NumberBoxEntryTest, EverySlipInEveryNumberPromptIsTakenAsMeantOrNamedAndAskedAgain) {
  LayoutStartupForms();
  ASSERT_FALSE(NumberPrompts().empty());
  QStringList slips = Slips();
  slips << QStringLiteral("1,3290") << QStringLiteral("12 34") << QStringLiteral("1e3") << QStringLiteral("1,00.50")
        << QStringLiteral("12%");
  for (const NumberPrompt& p : NumberPrompts()) {
    const auto [f, command] = AskingCommand(p);
    ASSERT_NE(f, nullptr) << p.window;
    ASSERT_NE(command, nullptr) << p.command;
    const QString called =
        QStringLiteral("The \"%1\" Prompt Of %2").arg(QLatin1String(p.called), WindowCalled(*f));
    for (const QString& slip : slips) {
      SCOPED_TRACE((QLatin1String(p.window) + QLatin1Char('.') + QLatin1String(p.command) +
                    QStringLiteral(" answered \"") + slip + QLatin1Char('"'))
                       .toStdString());
      const std::optional<double> meant = Meant(slip, p.kind);
      dialogs.clear();
      messages.clear();
      dialogAnswersInTurn = {slip, std::nullopt};
      const CaseState before = CaseState::Capture();
      command->RunClick();
      const qsizetype asked = std::count_if(dialogs.begin(), dialogs.end(),
                                            [](const QString& d) { return d.startsWith(QLatin1String("input:")); });
      if (meant) {
        for (const ShownMessage& m : messages)
          EXPECT_FALSE(m.text.contains(QLatin1String(" Holds \""))) << m.text.toStdString();
        EXPECT_EQ(asked, 1);
        continue;
      }
      // Named with the prompt, asked again, nothing of the case changed.
      EXPECT_EQ(asked, 2);
      ASSERT_FALSE(messages.empty());
      QString shown = slip;
      shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
      EXPECT_TRUE(messages[0].text.startsWith(called + QStringLiteral(" Holds \"") + shown + QLatin1Char('"')))
          << messages[0].text.toStdString();
      EXPECT_EQ(messages[0].title, QStringLiteral("Entry Error"));
      EXPECT_EQ(CaseState::Differences(before, CaseState::Capture()), QStringList());
    }
    f->Hide();
  }
}

// The self-support reserve asked from each window that offers it, answered
// each way: one message at most for one answer. Cancel, or no answer, keeps
// the reserve in force (here one with cents) and says nothing; a figure is
// taken quietly; a slip is named once and asked again, and what answers the
// second asking (Cancel, or a figure) adds no message of its own.
TEST_F(NumberBoxEntryTest, TheReservePromptGivesOneMessageAtMostForOneAnswer) {
  LayoutStartupForms();
  struct Answer {
    std::vector<std::optional<QString>> given;  // to each asking in turn
    const char* kept;                           // the setting afterwards
    size_t named;                               // slips named
  };
  const std::optional<QString> cancel;
  const Answer answers[] = {
      {{cancel}, "1329.5", 0},
      {{QString()}, "1329.5", 0},
      {{QStringLiteral("$1,350.25")}, "1350.25", 0},
      {{QStringLiteral("1,3290"), cancel}, "1329.5", 1},
      {{QStringLiteral("abc"), QString()}, "1329.5", 1},
      {{QStringLiteral("-5"), QStringLiteral("1,400")}, "1400", 1},
  };
  for (const NumberPrompt& p : NumberPrompts()) {
    const auto [f, command] = AskingCommand(p);
    ASSERT_NE(f, nullptr) << p.window;
    ASSERT_NE(command, nullptr) << p.command;
    for (const Answer& a : answers) {
      SCOPED_TRACE((QLatin1String(p.window) + QStringLiteral(" answered \"") + a.given[0].value_or("(Cancel)") +
                    QLatin1Char('"'))
                       .toStdString());
      Set("Paxwold_2020_Wa", "SelfSupport", QStringLiteral("1329.5"));
      dialogs.clear();
      messages.clear();
      dialogAnswersInTurn.assign(a.given.begin(), a.given.end());
      command->RunClick();
      EXPECT_EQ(dialogs.size(), a.given.size());
      ASSERT_EQ(messages.size(), a.named) << (messages.empty() ? std::string() : messages[0].text.toStdString());
      if (a.named) {
        EXPECT_TRUE(messages[0].text.contains(QLatin1String("Self-Support Reserve\" Prompt")));
      }
      EXPECT_EQ(Get("Paxwold_2020_Wa", "SelfSupport"), QString::fromLatin1(a.kept));
      EXPECT_EQ(SelfSupportReserve, QString::fromLatin1(a.kept));
    }
    f->Hide();
  }
}

// A key refused for a box's length leaves the box as it was before the
// typing began, never a part of the refused entry, and the message quotes
// the whole entry once: an age of 1 with "12" typed after it stays 1 (not
// 11, which would move the child between the table's age columns), and
// "$500" typed key by key gives one message quoting "$500".
TEST_F(NumberBoxEntryTest, AKeyRefusedForLengthLeavesTheBoxAsItWasBeforeTheTyping) {
  LayoutStartupForms();
  Form1& express = Forms::Get<Form1>();
  express.Show();
  express.activateWindow();
  express.C(QStringLiteral("NumChild")).SetText(QStringLiteral("2"));
  express.C(QStringLiteral("MinChild")).SetText(QStringLiteral("2"));
  struct Row {
    const char* held;
    const char* typed;
  };
  for (const Row& r : {Row{"1", "12"}, Row{"", "$500"}, Row{"", "7 8"}, Row{"4", "123456789012345678901234567890"}}) {
    SCOPED_TRACE(r.typed);
    Control& age = express.C(QStringLiteral("Child"), 0);
    ASSERT_EQ(age.MaxLength(), 2);
    express.C(QStringLiteral("ClaimAge")).SetFocus();
    age.SetText(QString::fromLatin1(r.held));
    age.SetFocus();
    QCoreApplication::processEvents();
    auto* edit = qobject_cast<QLineEdit*>(age.widget());
    edit->setCursorPosition(int(edit->text().size()));
    messages.clear();
    QTest::keyClicks(age.widget(), QString::fromLatin1(r.typed));
    QCoreApplication::processEvents();
    EXPECT_EQ(age.Text(), QString::fromLatin1(r.held));
    // Tab ends the entry: told once, quoting all that was typed, the focus
    // kept in the box.
    QTest::keyClick(age.widget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, BoxCalled(age, WindowCalled(express)) +
                                    QStringLiteral(" Takes At Most 2 Characters, So \"%1\" Was Not Entered. Please "
                                                   "ReEnter It.")
                                        .arg(QString::fromLatin1(r.held) + QString::fromLatin1(r.typed)));
    EXPECT_EQ(age.Text(), QString::fromLatin1(r.held));
    // The box then takes what it held, and Tab goes on quietly.
    age.SetFocus();
    QCoreApplication::processEvents();
    messages.clear();
    QTest::keyClick(age.widget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(ReadNumberBox(age).value, std::optional<double>(QString::fromLatin1(r.held).toDouble()));
  }
}

// After an entry refused for a box's length the box holds what it held
// before the typing, all of it selected, so the entry typed again at once
// replaces it: "4" with "12" typed after it is refused whole, and "12" typed
// next is 12, never "412" refused again. Every number box with a length
// limit, on every window.
TEST_F(NumberBoxEntryTest, AfterAnEntryRefusedForLengthTheEntryTypedNextReplacesIt) {
  LayoutStartupForms();
  int swept = 0;
  const auto sweep = [&](Form& f, Control& c, QLineEdit* edit) {
    SCOPED_TRACE(Where(f, c).toStdString());
    ++swept;
    // Children enough for any count of minors, which the express window
    // checks in its own words.
    if (Control* born = f.Find(QStringLiteral("NumChild")); born && born != &c) born->SetText(QStringLiteral("99"));
    c.SetText(QStringLiteral("4"));
    c.SetFocus();
    QCoreApplication::processEvents();
    edit->deselect();
    edit->setCursorPosition(1);
    messages.clear();
    // One more character than the box takes after the "4", every number
    // typed on the way one the box takes ("4.0000000000" in a box of 10).
    const QString tooLong =
        c.MaxLength() <= 2 ? QStringLiteral("12") : QLatin1Char('.') + QString(c.MaxLength() - 1, QLatin1Char('0'));
    QTest::keyClicks(edit, tooLong);
    QCoreApplication::processEvents();
    QTest::keyClick(edit, Qt::Key_Tab);  // ends the refused entry
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, BoxCalled(c, WindowCalled(f)) +
                                    QStringLiteral(" Takes At Most %1 Characters, So \"4%2\" Was Not Entered. "
                                                   "Please ReEnter It.")
                                        .arg(c.MaxLength())
                                        .arg(tooLong));
    EXPECT_EQ(c.Text(), QStringLiteral("4"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("4"));
    // The focus coming back to the box as the message closes keeps it so.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(edit, &back);
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->selectedText(), QStringLiteral("4"));
    messages.clear();
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_EQ(c.Text(), QStringLiteral("12"));
    LeaveBox(c);
    for (const ShownMessage& m : messages) EXPECT_FALSE(m.text.contains(QLatin1String(" Characters, So ")));
    EXPECT_EQ(ReadNumberBox(c).value, Meant(QStringLiteral("12"), NumberKindOf(c)));
    const Form::HandlerSuspension quiet(f);
    c.SetText(QString());
  };
  SweepBoxes([](const Control& c, const QLineEdit* edit) {
    return c.Number() != NumberKind::None && c.MaxLength() > 0 && TypedIn(c, edit);
  }, sweep);
  EXPECT_GT(swept, 10);
}

// A case file's slips open as saved and are named by the first computation,
// before anything of the case changes: a party's age on the express window, a
// child's age on the worksheet, a second family's age in an income window.
TEST_F(NumberBoxEntryTest, TheFirstComputationNamesASlipKeptInACaseFile) {
  LayoutStartupForms();
  Form1& express = Forms::Get<Form1>();
  struct Row {
    const char* window;
    const char* box;
    int index;
    const char* text;
    const char* named;
  };
  const Row rows[] = {
      {"Form1", "ClaimAge", -1, "abc", "The \"Age of Claimant\" Box Of The Express Screen Holds \"abc\", Which Is No Number"},
      {"Form1", "Child", 1, "1o", "Of The Express Screen Holds \"1o\", Which Is No Number"},
      {"Form13", "ClaimOtherChildAge", 0, "-5", "Of The Claimant's Income Holds \"-5\", Which Is Below Zero"},
      {"Form14", "PayerEarned", -1, "379o", "Of The Other Party's Income Holds \"379o\", Which Is No Number"},
      // A negative wage kept in a file: no wage is below zero.
      {"Form14", "PayerEarned", -1, "-5", "Of The Other Party's Income Holds \"-5\", Which Is Below Zero"},
      // On a tab page the window does not show (its boxes disabled until it is).
      {"Form13", "ClaimRetire", -1, "12abc", "Of The Claimant's Income Holds \"12abc\", Which Is No Number"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    Form* f = r.window == QLatin1String("Form1") ? static_cast<Form*>(&express)
              : r.window == QLatin1String("Form13") ? static_cast<Form*>(&Forms::Get<Form13>())
                                                    : static_cast<Form*>(&Forms::Get<Form14>());
    Control& c = f->C(QLatin1String(r.box), r.index);
    c.SetVisible(true);
    // A second family's ages count only while its box is ticked.
    if (QLatin1String(r.box) == QLatin1String("ClaimOtherChildAge")) f->C(QStringLiteral("ClaimSecFamCheck")).SetValue(1);
    c.SetText(QString::fromLatin1(r.text));
    if (QLatin1String(r.box) == QLatin1String("ClaimRetire")) {
      // The income page up, as the window was left: a slip on the
      // deductions' page still counts.
      f->C(QStringLiteral("SSTab1")).SetTab(0);
    }
    const CaseState before = CaseState::Capture();
    messages.clear();
    EXPECT_EQ(express.CheckDataEntry1(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(r.named))) << messages[0].text.toStdString();
    EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty())
        << CaseState::Differences(before, CaseState::Capture()).join(' ').toStdString();
    c.SetText(QString());
    if (QLatin1String(r.box) == QLatin1String("ClaimOtherChildAge")) f->C(QStringLiteral("ClaimSecFamCheck")).SetValue(0);
  }

  // The worksheet names its child's age before the sheet changes.
  Form9& ws = Forms::Get<Form9>();
  MDIForm1& main = Forms::Get<MDIForm1>();
  ws.C(QStringLiteral("Age"), 0).SetText(QStringLiteral("1o"));
  ws.C(QStringLiteral("a1f"), 0).SetText(QStringLiteral("3,790"));
  messages.clear();
  main.CalculateWS();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Of The Worksheet Holds \"1o\", Which Is No Number")))
      << messages[0].text.toStdString();
  EXPECT_EQ(ws.C(QStringLiteral("Age"), 0).Text(), QStringLiteral("1o"));
  EXPECT_EQ(ws.C(QStringLiteral("a1f"), 0).Text(), QStringLiteral("3,790"));
}

// A paste over the whole text, as the user makes it.
void PasteOver(Control& box, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(box.widget());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  edit->insert(text);
}

// The command that reads a box holding a slip names it and stops: what the
// old readers made of these never reaches a figure.
TEST_F(NumberBoxEntryTest, ACommandReadingASlipNamesItAndChangesNothing) {
  LayoutStartupForms();
  struct Row {
    const char* window;
    const char* box;
    const char* slip;
    const char* command;  // the button that reads the box
    const char* words;    // what names the box in the message
  };
  const Row rows[] = {
      {"Form3", "NewAward", "379o", "ChangeAward", "New Maintenance Award Per Year"},
      {"Form3", "PresentValueTax", "0x10", "PresentValueButton", "Tax Rate (as a decimal)"},
      {"Form21", "Income", "3OO", "Calculate", "Business Income (Before Taxes and Expenses)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.window) + "." + r.box);
    Form* f = nullptr;
    for (const WindowRow& w : EveryWindow())
      if (QLatin1String(w.name) == QLatin1String(r.window)) f = &w.open();
    ASSERT_NE(f, nullptr);
    // A sound entry in every other box the command reads, so that only the
    // slip can stop it.
    if (QLatin1String(r.window) == QLatin1String("Form3")) {
      f->C(QStringLiteral("PresentValueDuration")).SetText(QStringLiteral("10"));
      f->C(QStringLiteral("PresentValueDiscount")).SetText(QStringLiteral(".05"));
    }
    Control& box = f->C(QLatin1String(r.box));
    PasteOver(box, QString::fromLatin1(r.slip));
    const std::string awardFlag = UseNewAwardFlag;
    const MaintenanceResults maint = MaintResults;
    QStringList before;
    for (const auto& o : f->Controls())
      if (o->kind() == CtlKind::TextBox) before << o->Text();
    messages.clear();
    f->C(QLatin1String(r.command)).RunClick();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Holds \"%1\"").arg(QLatin1String(r.slip))))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(r.words))) << messages[0].text.toStdString();
    EXPECT_EQ(messages.size(), 1u);
    QStringList after;
    for (const auto& o : f->Controls())
      if (o->kind() == CtlKind::TextBox) after << o->Text();
    EXPECT_EQ(after, before);
    EXPECT_EQ(UseNewAwardFlag, awardFlag);
    EXPECT_EQ(MaintResults.PVDurationYears, maint.PVDurationYears);
    EXPECT_EQ(MaintResults.PVTaxRate, maint.PVTaxRate);
    box.SetText(QString());
  }
}

// The declaration: "1,00" is no amount (the old reading dropped the comma
// and counted $100); Calculate, Get Data, Estimate Taxes and the preview
// name it and leave every box and figure as they were.
TEST_F(NumberBoxEntryTest, TheDeclarationNamesASlipBeforeAnyCommandReadsIt) {
  LayoutStartupForms();
  MDIForm1& main = Forms::Get<MDIForm1>();
  Form12& fd = Forms::Get<Form12>();
  PasteOver(fd.C(QStringLiteral("b31p")), QStringLiteral("$1,200"));
  main.CalculateFD_Click();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  EXPECT_EQ(fd.C(QStringLiteral("f31p")).Text(), QStringLiteral("$ 1,200"));

  PasteOver(fd.C(QStringLiteral("a31p")), QStringLiteral("1,00"));
  const FinDecFields kept = FinDecVars;
  QStringList before;
  for (const auto& o : fd.Controls())
    if (o->kind() == CtlKind::TextBox) before << o->Text();
  const std::vector<std::function<void()>> commands = {
      [&] { main.CalculateFD_Click(); }, [&] { main.Testing_Click(); }, [&] { main.EstimateTaxesFD_Click(); },
      [&] { fd.PreviewFinDec_Click(); }};
  for (size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(i);
    messages.clear();
    commands[i]();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QLatin1String("Holds \"1,00\", Which Is No Number")))
        << messages[0].text.toStdString();
    QStringList after;
    for (const auto& o : fd.Controls())
      if (o->kind() == CtlKind::TextBox) after << o->Text();
    EXPECT_EQ(after, before);
    for (const FinDecFields::Ref& ref : FinDecFields::Fields())
      EXPECT_EQ(FinDecVars.*ref.field, kept.*ref.field) << ref.box;
  }

  // No electricity bill is below zero: "-5" kept in a file is named by the
  // first command; a business loss is an amount and counts: 1,200 of
  // interest less 500 of business loss is a gross of 700.
  PasteOver(fd.C(QStringLiteral("a31p")), QStringLiteral("$"));
  {
    const Form::HandlerSuspension quiet(fd);  // as an open fills the boxes
    fd.C(QStringLiteral("a52")).SetText(QStringLiteral("-5"));
  }
  messages.clear();
  main.CalculateFD_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The \"Electricity and heating (gas and oil)\" Box Of The Financial "
                                             "Declaration Holds \"-5\", Which Is Below Zero. Please ReEnter It."));
  PasteOver(fd.C(QStringLiteral("a52")), QStringLiteral("$"));
  PasteOver(fd.C(QStringLiteral("c31p")), QStringLiteral("-500"));
  messages.clear();
  main.CalculateFD_Click();
  EXPECT_TRUE(messages.empty()) << messages[0].text.toStdString();
  EXPECT_EQ(fd.C(QStringLiteral("f31p")).Text(), QStringLiteral("$ 700"));
}

}  // namespace
