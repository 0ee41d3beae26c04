// The system modules of the configuration with the lobby: the whole table,
// the font library (record 3) for the system-font text included, and the
// system's common and ad hoc network modules.
#include "shell/platform/startup/system_modules.h"

int system_module_count() { return kSystemModuleRecords; }
bool system_modules_load_network() { return true; }
