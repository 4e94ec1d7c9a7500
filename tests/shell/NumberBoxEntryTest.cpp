// Every box that takes a number, on every window, read from the windows
// themselves: each slip a practitioner makes is either taken as the number it
// plainly means or refused naming the box by the words its window shows,
// quoting what it holds, the text kept and the rest of the case as it was.
// A slip put in by code (as a case file opens it) is named the same way by
// the computations. A box added later is swept by itself.
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <optional>
#include <set>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "case/CaseGlobals.h"
#include "case/CaseState.h"
#include "findec/FinDecGlobals.h"
#include "maintenance/MaintenanceGlobals.h"
#include "shell/Helpers.h"
#include "shell/NumberPrompt.h"
#include "support/WorksheetVars.h"

namespace {

class NumberBoxEntryTest : public WindowTest {};

// What each slip plainly means in a box of each kind, worked from the entry
// rules: nullopt where it means no number such a box takes.
std::optional<double> Meant(const QString& slip, NumberKind kind) {
  using K = NumberKind;
  const bool money = kind == K::Amount || kind == K::SignedAmount || kind == K::WholeAmount;
  if (slip == QLatin1String("-5")) return kind == K::SignedAmount ? std::optional<double>(-5) : std::nullopt;
  if (slip == QLatin1String("1,000"))
    return kind == K::Age || kind == K::Nights || kind == K::Percent ? std::nullopt : std::optional<double>(1000);
  if (slip == QLatin1String("$500")) return money ? std::optional<double>(500) : std::nullopt;
  if (slip == QLatin1String(" 7 ") || slip == QLatin1String("7."))
    return kind == K::Percent ? std::nullopt : std::optional<double>(7);
  if (slip == QLatin1String(".5"))
    return kind == K::Count || kind == K::WholeAmount ? std::nullopt : std::optional<double>(0.5);
  return std::nullopt;  // letters, other notations, a line break, beyond any number
}

const QStringList& Slips() {
  static const QStringList slips = {"379o", "abc", "0x10", "1e309", "-5", "1,000", "$500", " 7 ", "7.", ".5",
                                    QStringLiteral("123456789012345678901234567890"), "7\n8", "1,00"};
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

// Every box that takes a number, on every window, read from the windows: a
// box a later change adds is swept by itself. Each slip is typed as a user
// types it (pasted over the box, then the box is left) and put in as a case
// file opens it (then a computation reads it).
TEST_F(NumberBoxEntryTest, EverySlipInEveryNumberBoxIsTakenAsMeantOrRefusedNamingTheBox) {
  LayoutStartupForms();
  int swept = 0, typed = 0;
  std::set<QString> windows;
  for (const WindowRow& row : EveryWindow()) {
    Form& f = row.open();
    f.Show();
    for (const auto& cp : f.Controls()) {
      Control& c = *cp;
      auto* edit = qobject_cast<QLineEdit*>(c.widget());
      if (c.Number() == NumberKind::None || c.Locked() || !edit) continue;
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
        const std::optional<double> meant = Meant(slip, c.Number());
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
          EXPECT_TRUE(messages[0].text.startsWith(box + QStringLiteral(" Holds \"") + shown + QLatin1Char('"')))
              << messages[0].text.toStdString();
        }
      }
      const Form::HandlerSuspension quiet(f);
      c.SetText(QString());
    }
    f.Hide();
  }
  // Every window the issue of typed numbers lists has its boxes swept.
  for (const char* name : {"Form1", "Form13", "Form14", "Form26", "Form27", "Form11", "Form9", "Form16", "Form3",
                           "Form12", "FormOnight", "FormBonusCS", "FormBonusVez", "FormDepends", "Form7", "Form21",
                           "Form72t", "FormFin"})
    EXPECT_TRUE(windows.count(QString::fromLatin1(name))) << name;
  EXPECT_GT(typed, 50);
  EXPECT_GT(swept, 100);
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
    Form* f = nullptr;
    for (const WindowRow& row : EveryWindow())
      if (QLatin1String(p.window) == QLatin1String(row.name)) f = &row.open();
    ASSERT_NE(f, nullptr) << p.window;
    f->Show();
    Control* command = f->Find(QLatin1String(p.command));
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
