// Stand-in for the sound layer, the pads and the card until they land (their
// files replace this one whole): the cells main sets, the pad buffers handed
// to the platform layer's pad update, and nothing else.
#include "games/morevant/port/machine/port_calls.h"
#include "shell/platform/psx/pad.h"

namespace morevant {

int32_t music_stream_state = 2;
int32_t pending_music = 255;
int32_t resident_bank = 0, stage_bank = 0, extra_bank = 0, ending_bank = 0;

void sound_driver_init() {}
int32_t reserve_voices(int32_t mode, int32_t first, int32_t last) {
    return mode == 1 && 0 <= first && first <= last && last <= 23 ? 0 : -1;
}
void select_stage_sound_bank(int32_t) {}
void release_loaded_sound_banks() { resident_bank = stage_bank = extra_bank = ending_bank = 0; }

void card_system_start() {}
void pads_start(void* pad_buffer1, void* pad_buffer2, void*, void*) { psx_pad_init_buffers(pad_buffer1, pad_buffer2); }
void pad_edge_clear(int32_t) {}

}  // namespace morevant
