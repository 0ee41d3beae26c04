#include "shell/save/play_recorder.h"

// The play recorder is built with the records and results; until then the
// system data keeps the title-relay record alone.
void play_recorder_startup() {}

// No play is recorded yet: nothing is being timed.
int32_t play_recorder_recording() { return 0; }
void play_recorder_pause_clock() {}
void play_recorder_resume_clock() {}
