#include "games/morevant/interfaces/sound_start.h"

#include "shell/platform/sound/sound_api.h"

int psx_sound_start() { return sound_api_init(); }

int psx_voice_key_off(int32_t, uint32_t) { return 0; }
