#include "calculators/BonusRun.h"

#include "calculators/WhatIfRun.h"

ChildSupportBonusRun RunChildSupportBonus(float bonus, const BonusCaseSteps& steps) {
  ChildSupportBonusRun r;
  WhatIfRun run;
  // The last computation is of the case as found, which the baseline
  // computed (or refused, changing nothing) on the same entries: its
  // outcome is that of the baseline.
  run.OnRestore([&steps] { steps.computeSupport(); });
  if (steps.putBackSettings) run.OnRestore(steps.putBackSettings);
  const std::optional<float> without = steps.computeSupport();
  if (!without) {
    r.refused = true;
    return r;
  }
  r.withoutBonus = *without;
  run.OnRestore(steps.removeBonus);
  steps.addBonus(bonus);
  const std::optional<float> with = steps.computeSupport();
  if (!with) {
    r.refused = true;
    return r;
  }
  r.withBonus = *with;
  return r;
}
