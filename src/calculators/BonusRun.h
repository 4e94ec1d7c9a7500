#pragma once
// The what-if run of the child support bonus calculator, apart from the
// windows: the baseline on the unchanged case, the case with the bonus, and
// the case put back, through one WhatIfRun. How the case is computed and
// changed is handed in: the calculator window uses its windows, the
// benchmark the bare computation.
#include <functional>
#include <optional>

struct BonusCaseSteps {
  // Runs the child support computation on the case as it stands and returns
  // the monthly transfer (positive when the other party pays); nothing when
  // the computation refused the case (told by it, nothing changed).
  std::function<std::optional<float>()> computeSupport;
  // Puts a yearly bonus on the other party's wages, with everything that
  // follows from them; and takes it off again.
  std::function<void(float bonus)> addBonus;
  std::function<void()> removeBonus;
  // Puts back what the caller changed before the run (may be empty); runs
  // after the bonus is taken off and before the last computation.
  std::function<void()> putBackSettings;
};

struct ChildSupportBonusRun {
  // The computation refused the case without or with the bonus: the run
  // stopped there, the case put back, and nothing below is valid.
  bool refused = false;
  float withoutBonus = 0;  // monthly transfer, baseline
  float withBonus = 0;     // monthly transfer with the bonus
};

// The baseline and the bonus case are computed with the same settings, so
// the difference is the bonus's alone; the case is then put back and
// computed once more, also when a step throws.
[[nodiscard]] ChildSupportBonusRun RunChildSupportBonus(float bonus, const BonusCaseSteps& steps);
