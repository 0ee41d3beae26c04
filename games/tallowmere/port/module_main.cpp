// TALLOWMERE's program: the start-up (startup.h), then the translated
// program's reset and frame loop, which the module leaves only through the
// shell's exits.
#include "console/host/module_entry.h"
#include "games/tallowmere/port/startup.h"

const char kModuleName[] = SHELF_MODULE_NAME;

int module_main(int argc, char** argv) { return tallowmere::tallowmere_main(argc, argv); }
