// VANTREL's program: the console's start-up calls the module's entry on
// "user_main", which runs the game's main for the module's life.
#include "console/host/module_entry.h"
#include "games/vantrel/program/core/main.h"

const char kModuleName[] = SHELF_MODULE_NAME;

int module_main(int argc, char** argv) { vantrel::main(argc, argv); }
