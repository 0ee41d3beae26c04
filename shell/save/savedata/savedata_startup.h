// The save-data utility's entry that the start-up uses.
#pragma once

// Initialises the save-data utility state and probes the memory stick.
void savedata_startup();
