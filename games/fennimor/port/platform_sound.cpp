#include "games/fennimor/port/platform_sound.h"

#include "shell/platform/psx/sound.h"
#include "shell/platform/sound/sound_api.h"

int psx_sound_bank_body(const uint8_t*, int) { return 0; }

void psx_seq_crescendo(int, int, int) { sound_api_nop2(); }

// The tone's pan computed at full volume: the effect-volume arguments are
// ignored (the shell's effect volume still applies).
int psx_voice_key_on(int voice, int bank, int program, int tone, int note, int fine, int, int) {
    return psx_voice_key_on_levels(voice, bank, program, tone, note, fine, 127, 127);
}
