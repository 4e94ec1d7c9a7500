// The platform's own window tests build no window of the program: nothing
// to install.
void InstallWindowTestHooks() {}
