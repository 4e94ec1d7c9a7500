// The window tests of the whole program install what its start installs,
// and keep the case globals as the program began, which the reset before
// each test puts back.
#include "CaseGlobalsReset.h"
#include "case/CaseState.h"
#include "shell/Display.h"
#include "shell/Helpers.h"

void InstallWindowTestHooks() {
  CaseState::RecordProgramStart();
  InstallAmountEntryRule();
  InstallOutOfMemoryNotice();
}

void ResetProgramGlobalsForTest() {
  ResetCaseGlobals();
  // A test that ran the program's Quit leaves the program quitting; the next
  // test starts as a new copy does.
  Quitting = 0;
}
