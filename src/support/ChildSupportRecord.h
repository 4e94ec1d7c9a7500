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

#include "case/CaseFacts.h"
#include "income/PartyIncomeBlock.h"
#include "support/ChildSupport.h"
#include "support/ChildSupportResults.h"
#include "tax/PartyTaxes.h"

// The case as the run took it: its facts and the express window's
// calculation menus (the bases), and the maintenance and tiers of the run.
struct ChildSupportRecord : CaseFacts, CalculationMenus {
  ChildSupportResults results;
  PartyTaxResults taxes;
  PartyIncomeBlock income;

  double maintenanceMonthly = 0;
  std::array<float, 7> claimNightsByTier{}, otherNightsByTier{};
  std::array<float, 7> claimSplitByTier{}, otherSplitByTier{};
  std::array<std::array<float, 7>, 7> childAgesByTier{};

  // The switches of the run.
  int16_t applyDevFlag = 0, applyLimitsFlag = 0, netOverrideState = 0;

  // The income windows' "children of other relationships" boxes, as the run
  // read them.
  bool claimSecondFamily = false, otherSecondFamily = false;

  // The name the results window shows.
  QString claimantName;

  bool operator==(const ChildSupportRecord&) const = default;
};

// The record of the run that has just ended, from the globals and the
// windows as they stand.
ChildSupportRecord CaptureChildSupportRecord();
