// The system modules of the configurations without the lobby: the first three
// records of the table (no font library) and no network modules.
#include "shell/platform/startup/system_modules.h"

int system_module_count() { return 3; }
bool system_modules_load_network() { return false; }
