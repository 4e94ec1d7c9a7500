// Every box that takes a number, on every window, read from the windows
// themselves: each slip a practitioner makes is either taken as the number it
// plainly means or refused naming the box by the words its window shows,
// quoting what it holds, the text kept and the rest of the case as it was.
// A slip put in by code (as a case file opens it) is named the same way by
// the computations. A box added later is swept by itself.
#include <QLineEdit>
#include <optional>
#include <set>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "case/CaseGlobals.h"
#include "case/CaseState.h"
#include "shell/Helpers.h"
#include "support/WorksheetVars.h"

namespace {

class NumberBoxEntryTest : public WindowTest {};

// Windows whose boxes another change brings to the reader; swept once it has.
const std::set<QString> kConvertedElsewhere = {"Form3", "Form12", "FormOnight", "FormBonusCS", "FormBonusVez",
                                               "FormDepends", "Form7", "Form21", "Form72t", "FormFin"};

const QString kRuleText =
    QStringLiteral("This Amount Is Larger Than Any Amount The Program Can Carry. Please ReEnter It.");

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
                                    QStringLiteral("123456789012345678901234567890"), "7\n8"};
  return slips;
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

TEST_F(NumberBoxEntryTest, EverySlipInEveryNumberBoxIsTakenAsMeantOrRefusedNamingTheBox) {
  LayoutStartupForms();
  int swept = 0;
  for (const WindowRow& row : EveryWindow()) {
    if (kConvertedElsewhere.count(QString::fromLatin1(row.name))) continue;
    Form& f = row.open();
    for (const auto& cp : f.Controls()) {
      Control& c = *cp;
      auto* edit = qobject_cast<QLineEdit*>(c.widget());
      if (c.Number() == NumberKind::None || c.Locked() || !edit) continue;
      ++swept;
      const QString box = BoxCalled(c, WindowCalled(f));
      for (const QString& slip : Slips()) {
        SCOPED_TRACE((Where(f, c) + QStringLiteral(" holding \"") + slip + QLatin1Char('"')).toStdString());
        const std::optional<double> meant = Meant(slip, c.Number());
        // As the user types it: pasted over an empty box, then the box is left.
        c.SetText(QString());
        const CaseState before = CaseState::Capture();
        messages.clear();
        edit->selectAll();
        edit->insert(slip);
        const bool ruleRefused = !messages.empty() && messages.front().text == kRuleText;
        if (ruleRefused) {
          // Beyond any amount: refused at once, the box as it was.
          EXPECT_FALSE(meant.has_value());
          EXPECT_EQ(c.Text(), QString());
        } else if (meant && !messages.empty()) {
          // A number the reader takes may still be one the window's own
          // check refuses (more minors than children): never as a slip.
          for (const ShownMessage& m : messages) EXPECT_FALSE(m.text.contains(QLatin1String(" Holds \"")));
        } else if (!slip.contains(QLatin1Char('\n'))) {  // a line edit keeps no line break typed
          EXPECT_TRUE(messages.empty());
          EXPECT_EQ(c.Text(), slip);
          if (!meant) {
            // Typing a slip derives nothing from it.
            EXPECT_TRUE(OtherChanges(before, f, c).isEmpty()) << OtherChanges(before, f, c).join(' ').toStdString();
            ASSERT_TRUE(c.LeaveRefused);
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
      c.SetText(QString());
    }
  }
  EXPECT_GT(swept, 50);
}

// Leaving a box the user typed a slip in names it at once, keeps the text and
// brings the focus back; a mended entry is then taken and left quietly.
TEST_F(NumberBoxEntryTest, LeavingABoxWithASlipNamesItAndKeepsTheText) {
  LayoutStartupForms();
  Form1& express = Forms::Get<Form1>();
  express.Show();
  Control& age = express.C(QStringLiteral("ClaimAge"));
  auto* edit = qobject_cast<QLineEdit*>(age.widget());
  ASSERT_TRUE(edit);
  age.SetFocus();
  edit->selectAll();
  edit->insert(QStringLiteral("4o"));
  messages.clear();
  ASSERT_TRUE(age.LeaveRefused);
  EXPECT_TRUE(age.LeaveRefused());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The \"Age of Claimant\" Box Of The Express Screen Holds \"4o\", Which Is "
                                             "No Number. Please ReEnter It."));
  EXPECT_EQ(age.Text(), QStringLiteral("4o"));
  edit->selectAll();
  edit->insert(QStringLiteral("40"));
  messages.clear();
  EXPECT_FALSE(age.LeaveRefused());
  EXPECT_TRUE(messages.empty());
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
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box);
    Form* f = r.window == QLatin1String("Form1") ? static_cast<Form*>(&express)
              : r.window == QLatin1String("Form13") ? static_cast<Form*>(&Forms::Get<Form13>())
                                                    : static_cast<Form*>(&Forms::Get<Form14>());
    Control& c = f->C(QLatin1String(r.box), r.index);
    c.SetVisible(true);
    c.SetText(QString::fromLatin1(r.text));
    const CaseState before = CaseState::Capture();
    messages.clear();
    EXPECT_EQ(express.CheckDataEntry1(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(r.named))) << messages[0].text.toStdString();
    EXPECT_TRUE(CaseState::Differences(before, CaseState::Capture()).isEmpty());
    c.SetText(QString());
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

}  // namespace
