// The module's music start: the shell's request for a track of the module's
// table, with the pause flag left as it is, so that a track asked for while
// the music is paused waits for the engine to resume it.
#include "shell/platform/sound/bgm.h"

int bgm_play(int track, const char* path, int repeat, int) { return bgm_request(track, path, repeat, true); }
