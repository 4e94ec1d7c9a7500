#include "income/BusinessItems.h"

#include "income/IncomeWindows.h"
#include "platform/Numeric.h"

BusinessColumn ClaimBus, ClaimSpouseBus, OtherBus, OtherSpouseBus;
double BusinessTimeFactor = 0;

void TotalBusinessColumn(BusinessColumn& c) {
  const double wages = c.BWages + c.AWages + c.CWages + c.DWages + c.ANot + c.BNot;
  const double pass = c.DPass + c.CPass + c.REIT;
  c.TotalWages = wages;
  c.TotalPass = pass;
  c.TotalIncome = c.TotalPass + c.TotalWages;
  c.TotalSCorpWages = c.DWages + c.CWages;
}

double BusinessPeriodFactor(BusinessPeriod from, BusinessPeriod to) {
  // Periods in a year; "SemiWeekly" is a period of two weeks.
  constexpr double kPerYear[] = {1.0, 12.0, 365.0 / 14.0, 365.0 / 7.0};
  return kPerYear[static_cast<int>(from)] / kPerYear[static_cast<int>(to)];
}

namespace {

// The income windows' entry period of the same length.
IncomePeriod AsIncomePeriod(BusinessPeriod p) {
  switch (p) {
    case BusinessPeriod::Yearly: return IncomePeriod::Yearly;
    case BusinessPeriod::Monthly: return IncomePeriod::Monthly;
    case BusinessPeriod::SemiWeekly: return IncomePeriod::SemiWeekly;
    case BusinessPeriod::Weekly: return IncomePeriod::Weekly;
  }
  return IncomePeriod::Yearly;
}

}  // namespace

void ScaleBusinessColumn(BusinessColumn& c, double factor, BusinessPeriod to) {
  const IncomePeriod into = AsIncomePeriod(to);
  auto scale = [factor, into](double& item) { item = InPeriod(item, factor, into); };
  for (const BusinessBoxSpec& box : kBusinessBoxes) {
    if (box.perPeriod) scale(c.*box.item);
  }
  scale(c.TotalWages);
  scale(c.TotalPass);
}
