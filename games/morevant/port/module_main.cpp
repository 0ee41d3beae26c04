// MOREVANT's program: the console's start-up calls the module's entry on
// "user_main", which runs the port layer's main (machine/morevant_main.h) for
// the module's life.
#include "console/host/module_entry.h"
#include "games/morevant/port/machine/morevant_main.h"

const char kModuleName[] = SHELF_MODULE_NAME;

int module_main(int argc, char** argv) { return morevant::morevant_main(argc, argv); }
