// MIRA2's program: the console's start-up calls the module's entry on
// "user_main", which runs the game's main for the module's life.
#include "console/host/module_entry.h"
#include "games/mira2/framework/startup.h"

const char kModuleName[] = SHELF_MODULE_NAME;

int module_main(int argc, char** argv) { return mira2::main(argc, argv); }
