/*
 * Moves maintenance entered below zero to the same party's opposite box, changing the controls in
 * place. Parties are handled in the order given, and the first pair that can't be converted ends
 * the run with a message, so earlier pairs may already be rewritten and later ones are not looked
 * at.
 */
#include "income/CurrentMaintenanceLines.h"

#include <optional>

#include "income/MonthlyIncome.h"
#include "platform/Convert.h"
#include "platform/Controls.h"
#include "shell/BoxNames.h"
#include "shell/NumberBoxes.h"

void PutMaintenanceAmount(Control& box, double amount) {
  box.SetText(AmountBoxText(amount));
  if (box.Text() == QLatin1String("$ .00")) box.SetText(QStringLiteral("$"));
}

QString PutCurrentMaintenanceAsCourtReads(std::span<const MaintenanceLineBoxes> parties, Control** held) {
  if (held) *held = nullptr;
  for (const MaintenanceLineBoxes& boxes : parties) {
    Control& received = *boxes.received;
    Control& paid = *boxes.paid;
    // No minus sign, nothing below zero: the calculation's usual case reads
    // no number here.
    if (!received.Text().contains(QLatin1Char('-')) && !paid.Text().contains(QLatin1Char('-'))) continue;
    const std::optional<double> r = ReadNumberBox(received).value, p = ReadNumberBox(paid).value;
    // Past this test both boxes hold numbers and at least one is below zero, which the choice of
    // box further down relies on.
    if (!r || !p || (*r >= 0 && *p >= 0)) continue;
    // Received -200 beside paid 0 becomes received 0 and paid 200, keeping the net at -200.
    if (const std::optional<MaintenanceLines> read = CurrentMaintenanceOf(MaintenanceLines{*r, *p})) {
      PutMaintenanceAmount(received, read->received);
      PutMaintenanceAmount(paid, read->paid);
      continue;
    }
    // Received is tested first, so it is the box reported whenever it is negative; otherwise paid
    // must be.
    Control& below = *r < 0 ? received : paid;
    Control& beside = *r < 0 ? paid : received;
    if (held) *held = &below;
    return QStringLiteral("%1 Holds \"%2\", Which Is Below Zero, And %3 Holds \"%4\". The Court's Form States "
                          "Maintenance Received And Maintenance Paid Each As An Amount, Never Below Zero: Please "
                          "Enter What Is Received As Maintenance Received And What Is Paid As Maintenance Paid.")
        .arg(BoxOfItsWindow(below), below.Text().simplified(), BoxOfItsWindow(beside), beside.Text().simplified());
  }
  return QString();
}
