// The sounds the character modules ask for from their move routines, the
// stop of every sound and the empty hook of the round set-up.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int32_t kSwingSounds[3] = {37, 38, 39};  // attack swing of strength 0, 1, 2
constexpr int32_t kFighterSound47 = 47;

// For `current_fighter` on its side: the low two bits of `strength` pick the
// swing sound; 3 plays none.
void attack_swing_sound(int32_t strength);
void fighter_sound_47();

// Stops every sound; the second entry point gives the service's result (0).
void sound_stop_all();
int32_t sound_stop_all_result();

// Called by the round set-up between its sound requests; does nothing.
void round_sound_hook();

}  // namespace galvo
