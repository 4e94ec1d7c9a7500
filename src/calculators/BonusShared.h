#pragma once
// What the two bonus calculators share: the help window, the bonus entry,
// the refresh of the other party's income after its wages box changes, and
// the one-page report printed straight on the system printer.
#include <QString>
#include <optional>
#include <vector>

#include "platform/Form.h"

// "About Bonus Calculator": how a share of a variable bonus is worked out.
class Form18 : public Form {
  Q_OBJECT
 public:
  Form18();
};

// Fits the help window, sets its text at 12 points times ScaleMin and shows
// it modal in front of the calculator.
void OpenBonusHelp();

// The bonus typed in `box`, read as every amount box is read: a text that is
// no amount is named (NumberBoxRefusal); an empty box or a bonus of 0 gets
// the focus and the calculator's own entry error. Either way there is no
// value.
std::optional<float> ReadBonusEntry(Control& box);

// The other party's wages box on its income window.
Control& PayerEarnedBox();

// Carries a changed text of the other party's wages box into the income
// globals: the box read, the gross income totals, the deductions and the
// business-income splits of both parties.
void IncomeRefresh();

// "$####0": a dollar sign and whole dollars, no separators.
QString BonusAmount(double v);

// Draws a bonus report on the system printer: the title, the case and
// preparer header, the body lines at 10 points (an empty text is an empty
// line) and the closing note. Draws only; the caller's print job ends it.
void DrawBonusReport(const QString& title, const std::vector<QString>& body);

// The printer dialog, then the report on the printer chosen; Cancel or a
// failure prints nothing and says nothing.
void PrintBonusReport(QWidget* owner, const QString& title, const std::vector<QString>& body);
