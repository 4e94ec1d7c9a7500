#pragma once
// Run-time flags that soften the express window's entry checks for callers
// that run them without the user at the express window. Each flag is set by
// the window that runs such a recalculation; those windows come with their
// own subsystems and only read or write the flags here.
#include <QMap>
#include <QString>
#include <cstdint>

// 1 while a recalculation on the worksheet's own taxes runs (the main
// window's run and the synopsis recalculation): the checks skip the day care
// credit children and the possession entries, end after the gross incomes,
// and leave the current maintenance alone.
extern int16_t SilentRecalc;
// 1 while an Estimate Taxes command of the worksheet or the financial
// declaration runs the checks: no warnings, no possession entries, and the
// income and filing-status refusals point to the express window.
extern int16_t TaxEstimateRunning;
// 0 outside the results window's recalculations; 1 to 4 while its what-if
// net incomes are in use (1 none, 2 claimant's, 3 other party's, 4 both).
// The filing-status warnings are given only at 0.
extern int16_t NetOverrideState;
// The document being previewed and the window the preview returns to:
// "Syn", "WS", "FD", "SR", "Manual", "Form5" or "Form3". During a synopsis
// preview ("Syn") the warning about ages above 18 is not given.
extern QString PreviewKind;
// The questions to re-enter a figure ("... Do You Want To ReEnter This
// Value?", "... ReEnter This Age? ...") the user answered No, on any road
// that asks one (the express window's request checks, the worksheet's
// calculation, the split attachment, the income windows' close), each with
// the figures it was about then; keyed by the question's text, after whose
// figures they are where the same text asks over each party's own
// ("Claimant: ..."). Kept and asked by WantsToReEnter
// (case/ReEnterQuestions.h): the same question over the same figures is not
// asked again in the case, and is asked again once one of them changes. A
// piece of the case that a command putting the case back keeps: a cleared,
// opened or new case starts without any.
extern QMap<QString, QString> ReEnterAnsweredNo;
