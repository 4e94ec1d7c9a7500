// The one amount rule in the windows that came to it last: a number no amount
// can be, typed into an amount box, is refused with the "Entry Error", the box
// goes back to its earlier text and keeps the focus, and what the window
// computes afterwards works from that text.
#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "CalculatorFixture.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormBonusCS.h"
#include "calculators/FormBonusVez.h"
#include "calculators/FormDepends.h"
#include "calculators/FormFin.h"
#include "calculators/FormOnight.h"
#include "income/Form11.h"
#include "worksheet/Form9.h"

namespace {

class AmountRuleTest : public CalculatorFixture {
 protected:
  // Puts `earlier` in the box as the program does, then types `typed` over it
  // key by key; returns the box.
  QLineEdit* TypeOver(Form& form, const char* box, const QString& earlier, const QString& typed) {
    form.Show();
    Control& c = form.C(QLatin1String(box));
    c.SetText(earlier);
    auto* edit = qobject_cast<QLineEdit*>(c.widget());
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    return edit;
  }
  // The message names the box (`named`, as its window shows it) and the
  // refused entry; a box of a count or of nights is told of numbers.
  void ExpectRefused(Form& form, QLineEdit* edit, const QString& earlier, const char* named, const QString& refused,
                     bool number = false) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Entry Error");
    EXPECT_EQ(messages[0].text.toStdString(),
              QStringLiteral("%1 Takes No %2, So \"%3\" Was Not Entered. Please ReEnter It.")
                  .arg(QString::fromUtf8(named),
                       number ? QStringLiteral("Number Beyond 9,999,999") : QStringLiteral("Amount Beyond $9,999,999"),
                       refused)
                  .toStdString());
    EXPECT_EQ(edit->text(), earlier);
    EXPECT_EQ(form.focusWidget(), edit);
  }
};

// One amount box of each window. The financial calculator lets only digits
// and the point through, so its entry is eight nines (beyond the largest
// amount, 9,999,999, at the last of them).
TEST_F(AmountRuleTest, AnAmountNoAmountCanBeIsRefusedInEveryWindow) {
  const QString e39 = QStringLiteral("1e39");
  struct Case {
    const char* window;
    std::function<Form&()> open;
    const char* box;
    QString typed;
    const char* named;             // the box as the message names it
    const char* choice = nullptr;  // the option that opens the box to entry
    bool number = false;           // a count or nights, not money
  };
  const Case cases[] = {
      {"worksheet", [] () -> Form& { return Forms::Get<Form9>(); }, "b1f", e39, "The \"b. Interest and Dividend Income\" Box (Column 1) Of The Worksheet"},
      {"results", [] () -> Form& { return Forms::Get<Form5>(); }, "NewOtherNet", e39, "The \"New Net Per Month\" Box 2 Of The \"Child Support\" Window"},
      {"imputation", [] () -> Form& { return Forms::Get<Form11>(); }, "Hourly", e39, "The \"Minimum Hourly Wage Rate\" Box Of The \"IMPUTE INCOME\" Window", "WageImpute"},
      {"bonus (results)", [] () -> Form& { return Forms::Get<FormBonusCS>(); }, "Text2", e39, "The \"Other Party's Average Yearly Bonus\" Box Of The \"Bonus Calculator\" Window"},
      {"bonus (maintenance)", [] () -> Form& { return Forms::Get<FormBonusVez>(); }, "Text2", e39, "The \"Other Party's Average Yearly Bonus\" Box Of The \"Bonus Calculator\" Window"},
      {"change in dependency", [] () -> Form& { return Forms::Get<FormDepends>(); }, "ClaimDepend17", e39, "The \"Claimant's Children Under Age 17\" Box Of The \"Change In Dependency And/Or Overnights Calculator\" Window", nullptr, true},
      {"pension", [] () -> Form& { return Forms::Get<Form7>(); }, "PensionAmount", e39, "The \"Gross Amount Per Month\" Box Of The \"Defined Benefit Plans\" Window"},
      {"72(t)", [] () -> Form& { return Forms::Get<Form72t>(); }, "IRAAmount", e39, "The \"Current Balance in IRA Account\" Box Of The \"72(t) IRA Withdrawals\" Window"},
      {"financial", [] () -> Form& { return Forms::Get<FormFin>(); }, "Text1", QString(8, QLatin1Char('9')), "The \"Mortgage Amount ($)\" Box Of The \"Financial Calculations\" Window", "Option1"},
      {"practice valuation", [] () -> Form& { return Forms::Get<Form21>(); }, "HardAssets", e39, "The \"Value of Hard Business Assets\" Box Of The \"Professional Practice/Sole Proprietorship Business Valuation Model\" Window"},
      {"overnight estimator", [] () -> Form& { return Forms::Get<FormOnight>(); }, "OtherNights", e39, "The \"Number of Other Overnights Not Indicated Above\" Box Of The \"Overnight Count Organizer/Estimator\" Window", nullptr, true},
  };
  const QString earlier = QStringLiteral("12");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    messages.clear();
    Form& form = c.open();
    form.Show();
    if (c.choice) form.C(QLatin1String(c.choice)).RunClick();
    QLineEdit* edit = TypeOver(form, c.box, earlier, c.typed);
    ExpectRefused(form, edit, earlier, c.named, c.typed, c.number);
    form.Hide();
  }
}

// The other party's overnights follow the claimant's as they are typed: a
// refused count leaves them at 365 - 100 again, not at what "1e3" gave.
TEST_F(AmountRuleTest, ARefusedCountLeavesTheDerivedOvernightsAtTheEarlierCount) {
  FormDepends& form = Forms::Get<FormDepends>();
  QLineEdit* edit = TypeOver(form, "ClaimNights", QStringLiteral("100"), QStringLiteral("1e39"));
  ExpectRefused(form, edit, QStringLiteral("100"),
                "The \"Claimant's Av. Overnights\" Box Of The \"Change In Dependency And/Or Overnights Calculator\" Window",
                QStringLiteral("1e39"), true);
  EXPECT_EQ(form.C(QStringLiteral("PayerNights")).Text(), "265");
}

// A refused new net income never reaches the child support run: the box is
// empty again, so the change asks for the income instead of using 1e39.
TEST_F(AmountRuleTest, ARefusedNewNetIncomeIsNotRun) {
  EnterCase();
  Request();
  ASSERT_TRUE(messages.empty());
  const float transfer = CSResults.ChildSupportAmount;
  Form5& results = Results();
  QLineEdit* edit = TypeOver(results, "NewClaimNet", QString(), QStringLiteral("1e39"));
  ExpectRefused(results, edit, QString(), "The \"New Net Per Month\" Box 1 Of The \"Child Support\" Window",
                QStringLiteral("1e39"));
  messages.clear();
  results.C(QStringLiteral("ChangeClaimant")).RunClick();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Please Enter The Claimant's New Monthly Net Income");
  EXPECT_EQ(CSResults.ChildSupportAmount, transfer);
}

}  // namespace
