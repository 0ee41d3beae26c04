// Stand-ins for the sound back end, the sound requests and the pads, which
// are being written on their own branch; the real routines replace these
// files.
#pragma once
#include <cstdint>

namespace mira2 {

void sound_effect_command(int32_t command);
void music_command(int32_t request);
void xa_step();
void input_map_update();
void vibration_update();
void sound_request(int32_t code);

// The sound ring's 64 slots and its read index.
uint8_t* pending_sound_ring();
uint8_t* pending_sound_read();

}  // namespace mira2
