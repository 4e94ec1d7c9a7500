#pragma once
// The case state and its guard now live with the case (case/CaseState.h);
// this name is kept for the code that includes it.
#include "case/CaseState.h"
