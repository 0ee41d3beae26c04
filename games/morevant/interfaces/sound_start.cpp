#include "games/morevant/interfaces/sound_start.h"

#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

int psx_sound_start() { return sound_api_init(); }

int psx_voice_key_off(int32_t, uint32_t) { return 0; }

// The sequence and disc-audio entries: empty (nothing in the module calls
// them; its music goes through the sound commands).
int psx_seq_play(int, int, int) { return 0; }
void psx_seq_pause() {}
void psx_seq_resume(int) {}
void psx_seq_stop(int) {}
void psx_seq_volume(int, int, int) {}
void psx_cd_audio_volume(int, int, int) {}
int psx_seq_pair_call(int, int) { return 0; }
