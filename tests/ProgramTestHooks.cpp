// The window tests of the whole program install what its start installs.
#include "shell/Helpers.h"

void InstallWindowTestHooks() { InstallAmountEntryRule(); }
