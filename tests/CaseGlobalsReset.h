#pragma once
// The globals a case leaves behind, put back to the values the program began
// with, so a test does not see the case of the test before it. The globals
// are CaseState's list of the case, so a piece added there is reset here.
// The headers of the globals a test then sets come with it.
#include "calculators/ParentingTimeGlobals.h"
#include "case/CaseGlobals.h"
#include "case/CaseState.h"
#include "case/CheckFlags.h"
#include "case/SwitchGlobals.h"
#include "income/BusinessItems.h"
#include "income/PartyIncomeBlock.h"
#include "support/ChildSupportResults.h"
#include "tax/PartyTaxes.h"
#include "worksheet/WorksheetGlobals.h"

inline void ResetCaseGlobals() {
  CaseState::ResetGlobalsToProgramStart();
  // No part of a case, but a test begins with no preview on the screen.
  PreviewKind.clear();
}
