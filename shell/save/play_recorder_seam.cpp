#include "shell/save/play_recorder.h"

// The play recorder is built with the records and results; until then the
// system data keeps the title-relay record alone.
void play_recorder_startup() {}
