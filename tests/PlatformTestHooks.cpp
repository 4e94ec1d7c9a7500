// The platform's own window tests build no window of the program: nothing
// to install, and no globals of a case to put back.
void InstallWindowTestHooks() {}

void ResetProgramGlobalsForTest() {}
