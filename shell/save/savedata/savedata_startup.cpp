#include "shell/save/savedata/savedata_startup.h"

#include "shell/save/savedata/savedata_utility.h"

// The shell's start-up initialises the save-data utility and probes the stick.
void savedata_startup() { savedata_init(); }
