#pragma once
// A finished child support run as its printouts show it: the results, the
// taxes and incomes they were worked from, and every piece of the case and
// of the switches that the printed report reads. Other commands compute
// over the shared results afterwards (the worksheet's recalculation, the
// maintenance request, the what-if calculators); a record taken when the
// run ended keeps the figures of that run, so its report never mixes them
// with another computation's.
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "income/PartyIncomeBlock.h"
#include "support/ChildSupportResults.h"
#include "tax/PartyTaxes.h"

struct ChildSupportRecord {
  ChildSupportResults results;
  PartyTaxResults taxes;
  PartyIncomeBlock income;

  // The case as the run took it.
  std::string custodyType, claimFilingStatus, otherFilingStatus;
  int16_t numChildren = 0, numMinors = 0;
  int16_t claimSplitCount = 0, otherSplitCount = 0;
  int16_t claimUnder17Children = 0, otherUnder17Children = 0;
  float claimYearNights = 0, otherYearNights = 0;
  float maintenanceMonthly = 0;
  std::array<float, 7> claimNightsByTier{}, otherNightsByTier{};
  std::array<float, 7> claimSplitByTier{}, otherSplitByTier{};
  std::array<std::array<float, 7>, 7> childAgesByTier{};

  // The switches of the run.
  int16_t applyDevFlag = 0, applyLimitsFlag = 0, netOverrideState = 0;

  // The express window's calculation menus and the income windows' "children
  // of other relationships" boxes, as the run read them.
  bool dont = false, curve = false, linear = false, oldTable = false;
  bool arvey = false, dualWS = false;
  bool sumDays = false, squaredDays = false, sumDaysColorado = false;
  bool wholeMethod = false, incomeMethod = false;
  bool claimSecondFamily = false, otherSecondFamily = false;

  // The name the results window shows.
  QString claimantName;
};

// The record of the run that has just ended, from the globals and the
// windows as they stand.
ChildSupportRecord CaptureChildSupportRecord();
