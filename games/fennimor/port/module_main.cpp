// FENNIMOR's program: the start-up and the frame loop (frame_loop.h), which
// the module leaves only through the shell's exits; a program image that
// cannot be read ends it with a message naming the file.
#include "console/host/module_entry.h"
#include "games/fennimor/port/frame_loop.h"

const char kModuleName[] = SHELF_MODULE_NAME;

int module_main(int argc, char** argv) { return fennimor::fennimor_main(argc, argv); }
