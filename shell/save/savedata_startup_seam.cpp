#include "shell/save/savedata_startup.h"

// The save-data utility is built with the save flows; until then there is no
// utility state to initialise and no stick to probe.
void savedata_startup() {}
