// The play recorder's entry that the start-up uses.
#pragma once

// Creates the play recorder if it does not exist and lets it take its state
// from the system data, the title-relay record included.
void play_recorder_startup();
