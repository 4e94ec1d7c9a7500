// Every amount box of every window takes the one entry rule, whatever the
// window: an amount beyond 9,999,999 either way, pasted or typed over
// what the box held, is refused at once with the rule's message naming the box and the entry, and the box
// shows what it held; the largest amount itself is kept. And no unlocked
// entry box is left out of the rule unless it holds words (a name, a date, a
// case number), as the list below says box by box.
#include <QLineEdit>
#include <set>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "shell/Helpers.h"
#include "shell/NumberKindInForce.h"

namespace {

class AmountBoxSweepTest : public WindowTest {};

// The refusal names the box and the refused entry; a box of a count or of
// nights is told of numbers, not of dollars.
QString RuleText(const Form& f, const Control& c, const QString& refused) {
  const NumberKind k = NumberKindOf(c);
  const bool money = k == NumberKind::None || k == NumberKind::Amount || k == NumberKind::SignedAmount ||
                     k == NumberKind::WholeAmount;
  return BoxCalled(c, WindowCalled(f)) +
         QStringLiteral(" Takes No %1, So \"%2\" Was Not Entered. Please ReEnter It.")
             .arg(money ? QStringLiteral("Amount Beyond $9,999,999") : QStringLiteral("Number Beyond 9,999,999"),
                  refused);
}

// The unlocked entry boxes that hold no amount, by window: names, case
// numbers, dates and descriptions; counts, ages and scores, which their
// windows check against their own limits; the worksheet's and the
// declaration's texts; the monitor adjustment (its dialog's own range); the
// financial calculator's answer, which it writes itself.
const std::set<QString>& WordBoxes() {
  static const std::set<QString> boxes = {
      "Form1.ClaimantName", "Form1.ClaimAge", "Form1.YrsMarriage", "Form1.EdSkillScore", "Form1.NumChild",
      "Form1.MinChild", "Form1.Child(0)", "Form1.Child(1)", "Form1.Child(2)", "Form1.Child(3)", "Form1.Child(4)",
      "Form1.ClaimNumCare", "Form1.OtherNumCare", "Form1.ClaimDepend17", "Form1.ClaimDependents",
      "Form1.PayerDepend17", "Form1.PayerDependents",
      "Form13.ClaimItemizedNoLimit",
      "Form14.PayerItemizedNoLimit",
      "Form9.County", "Form9.CaseNumber", "Form9.NameFather", "Form9.NameMother", "Form9.ChildText(0)",
      "Form9.Age(0)", "Form9.ChildText(1)", "Form9.Age(1)", "Form9.ChildText(2)", "Form9.Age(2)",
      "Form9.ChildText(3)", "Form9.Age(3)", "Form9.ChildText(4)", "Form9.Age(4)", "Form9.SText(4)",
      "Form9.ProposedOther", "Form9.SText(1)", "Form9.SText(2)", "Form9.SText(3)", "Form9.OEText", "Form9.OE1Text",
      "Form9.OE2Text", "Form9.OText(1)", "Form9.OText(2)", "Form9.OText(3)", "Form9.OText(4)", "Form9.DText(1)",
      "Form9.DText(2)", "Form9.DText(3)", "Form9.DText(4)", "Form9.DText(5)", "Form9.NText(1)", "Form9.NText(2)",
      "Form9.NText(3)", "Form9.NText(4)", "Form9.NText(0)", "Form9.NText(5)", "Form9.NText(6)", "Form9.NText(7)",
      "Form9.NText(8)", "Form9.NText(9)", "Form9.NText(10)", "Form9.NText(11)", "Form9.NText(12)", "Form9.NText(13)",
      "Form9.NText(14)", "Form9.NAText(0)", "Form9.NAText(1)", "Form9.NAText(2)", "Form9.NAText(3)", "Form9.a21f",
      "Form9.a21m", "Form9.b21f", "Form9.b21m", "Form9.c21f", "Form9.c21m", "Form9.d21f", "Form9.d21m", "Form9.e21f",
      "Form9.e21m",
      "Form12.County", "Form12.No", "Form12.Petit", "Form12.petit2", "Form12.Respond", "Form12.Respond2",
      "Form12.Nameof", "Form12.a21", "Form12.a22", "Form12.b23", "Form12.c23", "Form12.e23", "Form12.f23",
      "Form12.b34o", "Form12.c34o", "Form12.d34o", "Form12.e34o", "Form12.a36", "Form12.b36", "Form12.c36",
      "Form12.x53", "Form12.a58o", "Form12.b58o", "Form12.a510c", "Form12.a510d", "Form12.a510l", "Form12.b510c",
      "Form12.b510d", "Form12.b510l", "Form12.c510c", "Form12.c510d", "Form12.c510l", "Form12.d510c", "Form12.d510d",
      "Form12.d510l", "Form12.a511c", "Form12.a511d", "Form12.a511l", "Form12.b511c", "Form12.b511d", "Form12.b511l",
      "Form12.c511c", "Form12.c511d", "Form12.c511l", "Form12.d511c", "Form12.d511d", "Form12.d511l", "Form12.e511c",
      "Form12.e511d", "Form12.e511l", "Form12.f511c", "Form12.f511d", "Form12.f511l", "Form12.g511c", "Form12.g511d",
      "Form12.g511l", "Form12.a62", "Form12.a64", "Form12.a65", "Form12.Other2", "Form12.Other3", "Form12.Other4",
      "Form12.Other5", "Form12.Other6", "Form12.d31", "Form12.e36", "Form12.d36", "Form12.b35a", "Form12.a35a",
      "Form12.c58o", "Form12.Name1", "Form12.d53o", "Form12.f52o", "Form12.a66",
      "Form15.FatherName", "Form15.MotherName", "Form15.CauseNumber", "Form15.County", "Form15.DateOfOrder",
      "Form15.NumChildren", "Form15.Age1", "Form15.Age2", "Form15.Age3", "Form15.Age4", "Form15.Age5",
      "Form15.sum9dtext", "Form15.sum9etext", "Form15.Sum9ftext", "Form15.ReasonsText", "Form15.ReasonsText2",
      "Form5.ClaimantName",
      "FormScaling.Adjustment",
      "FormNameOffice.PreparerName", "FormNameOffice.PreparerOffice",
      "Form3.ClaimantName",
      "Form7.HolderName",
      "Form72t.HolderName",
      "FormFin.txtAnswer"};
  return boxes;
}

QString BoxName(const Form& f, const Control& c) {
  return f.Name() + QLatin1Char('.') + c.Name() + (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString());
}

// A paste over the whole text, as the user makes it.
void PasteOver(QLineEdit& edit, const QString& text) {
  edit.selectAll();
  edit.insert(text);
}

TEST_F(AmountBoxSweepTest, EveryUnlockedAmountBoxRefusesAnAmountBeyondTheLargestAndKeepsTheLargest) {
  LayoutStartupForms();
  int swept = 0;
  QStringList unmarked;
  for (const WindowRow& row : EveryWindow()) {
    Form& f = row.open();
    for (const auto& cp : f.Controls()) {
      Control& c = *cp;
      auto* edit = qobject_cast<QLineEdit*>(c.widget());
      if (c.kind() != CtlKind::TextBox || !edit || c.Locked()) continue;
      const QString where = BoxName(f, c);
      if (!c.IsAmountBox()) {
        if (!WordBoxes().count(where)) unmarked << where;
        continue;
      }
      SCOPED_TRACE(where.toStdString());
      ++swept;
      struct Entry {
        const char* pasted;
        bool refused;
      };
      // Worked from the bound: a cent past it either way, or far past it,
      // is refused; the bound itself and a plain amount are kept.
      const Entry entries[] = {{"10000000", true},   {"-$ 9,999,999.01", true}, {"9999999.001", true},
                               {"1e12", true},       {"3.4e38", true},          {"$ 9,999,999", false},
                               {"-9999999.00", false}, {"7", false}};
      for (const Entry& e : entries) {
        SCOPED_TRACE(e.pasted);
        // A box that takes fewer characters cannot hold such an amount.
        if (c.MaxLength() > 0 && QString::fromLatin1(e.pasted).size() > c.MaxLength()) continue;
        // An amount every box takes (a share of time too), as the program
        // puts it in and the window shows it.
        c.SetText(QStringLiteral("1"));
        const QString held = c.Text();
        messages.clear();
        PasteOver(*edit, QString::fromLatin1(e.pasted));
        int ruleMessages = 0;
        for (const ShownMessage& m : messages)
          if (m.text == RuleText(f, c, QString::fromLatin1(e.pasted)) && m.title == QLatin1String("Entry Error"))
            ++ruleMessages;
        if (e.refused) {
          EXPECT_EQ(c.Text(), held);
          EXPECT_EQ(ruleMessages, 1);
        } else {
          EXPECT_EQ(ruleMessages, 0);
        }
      }
      c.SetText(QString());
    }
  }
  EXPECT_GT(swept, 0);
  EXPECT_TRUE(unmarked.isEmpty()) << "entry boxes neither amount boxes nor word boxes:\n"
                                  << unmarked.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
