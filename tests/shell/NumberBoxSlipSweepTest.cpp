// The number boxes of the maintenance window, the financial declaration and
// the valuation and financial calculators, read from the windows themselves: every box that
// takes a number reads an entry the way its kind says, a slip is refused
// naming the box by its window's words and quoting the text, and the
// command that reads the box stops with the case and the window as they
// were.
#include <QLineEdit>
#include <set>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "case/CaseGlobals.h"
#include "findec/FinDecGlobals.h"
#include "maintenance/MaintenanceGlobals.h"
#include "shell/Helpers.h"

namespace slip_sweep {

class NumberBoxSlipSweepTest : public WindowTest {};

// Converted so far; the overnight, bonus, dependency, pension and 72(t)
// calculators still read their boxes their own way.
const std::set<QString> kSweptWindows = {"Form3", "Form12", "Form21", "FormFin"};

QString BoxName(const Form& f, const Control& c) {
  return f.Name() + QLatin1Char('.') + c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString());
}

// A paste over the whole text, as the user makes it.
void PasteOver(Control& box, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(box.widget());
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  edit->insert(text);
}

const QString kRuleText =
    QStringLiteral("This Amount Is Larger Than Any Amount The Program Can Carry. Please ReEnter It.");

bool Signed(NumberKind k) { return k == NumberKind::SignedAmount; }
bool Dollars(NumberKind k) { return k == NumberKind::Amount || Signed(k) || k == NumberKind::WholeAmount; }
bool Fractions(NumberKind k) { return k != NumberKind::WholeAmount && k != NumberKind::Count; }
bool Thousands(NumberKind k) { return k != NumberKind::Age && k != NumberKind::Nights && k != NumberKind::Percent; }

struct Slip {
  const char* text;
  double value;                   // what it plainly means where taken
  bool (*takenBy)(NumberKind);    // the kinds that take it; none when null
};

// Worked from the entry rule: what an entry plainly means in each kind.
const Slip kSlips[] = {
    {"379o", 0, nullptr},
    {"abc", 0, nullptr},
    {"0x10", 0, nullptr},
    {"1e309", 0, nullptr},
    {"123456789012345678901234567890", 0, nullptr},
    {"7\n8", 0, nullptr},
    {"1,00", 0, nullptr},
    {"-5", -5, Signed},
    {"$500", 500, Dollars},
    {"1,000", 1000, Thousands},
    {" 1 ", 1, [](NumberKind) { return true; }},
    {"1.", 1, [](NumberKind) { return true; }},
    {".5", 0.5, Fractions},
};

TEST_F(NumberBoxSlipSweepTest, EveryNumberBoxTakesWhatAnEntryPlainlyMeansAndNamesASlip) {
  LayoutStartupForms();
  int swept = 0;
  for (const WindowRow& row : EveryWindow()) {
    if (!kSweptWindows.count(QString::fromLatin1(row.name))) continue;
    Form& f = row.open();
    for (const auto& cp : f.Controls()) {
      Control& c = *cp;
      if (c.kind() != CtlKind::TextBox || c.Locked() || !c.Enabled() || !c.Visible() || c.Number() == NumberKind::None) continue;
      SCOPED_TRACE(BoxName(f, c).toStdString());
      ++swept;
      for (const Slip& s : kSlips) {
        SCOPED_TRACE(s.text);
        const QString text = QString::fromLatin1(s.text);
        // A box that takes fewer characters cannot hold the entry.
        if (c.MaxLength() > 0 && text.size() > c.MaxLength()) continue;
        // What every other box of the window holds, to see the refusal
        // leave them alone.
        QStringList others;
        for (const auto& o : f.Controls())
          if (o.get() != &c && o->kind() == CtlKind::TextBox) others << o->Text();
        messages.clear();
        c.SetText(QString());
        PasteOver(c, text);
        // An entry past the largest amount is refused by the amount rule as
        // it is pasted: the box holds what it held.
        if (!messages.empty() && messages[0].text == kRuleText) {
          EXPECT_TRUE(c.Text().isEmpty());
          EXPECT_EQ(messages.size(), 1u);
          continue;
        }
        const bool taken = s.takenBy && s.takenBy(c.Number());
        const bool refused = RefuseUnreadNumberBoxes({&c});
        EXPECT_EQ(refused, !taken);
        if (taken) {
          EXPECT_TRUE(messages.empty());
          EXPECT_EQ(NumberBoxValue(c), s.value);
        } else {
          ASSERT_EQ(messages.size(), 1u);
          const QString shown = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
          EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Holds \"%1\", Which ").arg(shown)))
              << messages[0].text.toStdString();
          // Named by the words the window shows beside it, not as a box.
          EXPECT_FALSE(messages[0].text.startsWith(QLatin1String("A Box Of"))) << messages[0].text.toStdString();
          EXPECT_EQ(messages[0].title, QStringLiteral("Entry Error"));
          EXPECT_EQ(c.Text(), text);  // kept for mending
        }
        QStringList after;
        for (const auto& o : f.Controls())
          if (o.get() != &c && o->kind() == CtlKind::TextBox) after << o->Text();
        EXPECT_EQ(after, others);
      }
      c.SetText(QString());
    }
  }
  EXPECT_GT(swept, 40);
}

// The command that reads a box holding a slip names it and stops: what the
// old readers made of these never reaches a figure.
TEST_F(NumberBoxSlipSweepTest, ACommandReadingASlipNamesItAndChangesNothing) {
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
TEST_F(NumberBoxSlipSweepTest, TheDeclarationNamesASlipBeforeAnyCommandReadsIt) {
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
}

}  // namespace slip_sweep
