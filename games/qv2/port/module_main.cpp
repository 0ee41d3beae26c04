// QV2's program: the console's start-up calls the module's entry on
// "user_main", which runs the engine's main routine for the module's life
// (with QV2's start-up routines linked in, program/startup/).
#include "console/host/module_entry.h"
#include "games/galvo/engine/loop/engine_loop.h"

const char kModuleName[] = SHELF_MODULE_NAME;

int module_main(int argc, char** argv) { galvo::engine_main(argc, argv); }
