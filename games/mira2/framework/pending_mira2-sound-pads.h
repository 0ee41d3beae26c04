// Stand-ins for what the sound and pad code reads of parts not written yet:
// the extra-button table and the module's voice start.
// The real definitions replace this file.
#pragma once
#include <cstdint>

namespace mira2 {

// Each player's four extra-button words, ORed in by the stick-direction
// flags 4, 2, 1 and 8 (defined with the game interface, shell/game_interface.cpp).
extern int32_t extra_button_table[3][4];
// The module's voice start: plays the effect of the game's bank on the voice
// at effect volume 127; the level is one of the tone arguments it ignores.
// Returns 0.
int32_t voice_key_on(int32_t voice, int32_t effect, int32_t level);

}  // namespace mira2
