// Stand-ins for what the sound and pad code reads of parts being written on
// other branches: the saved options block, the game-flow and staff-roll
// words and the extra-button table. The real definitions replace this file.
#pragma once
#include <cstdint>

namespace mira2 {

// The saved options block (1664 bytes) main keeps; null until it is set.
extern uint8_t* save_image;
// 0 no game, 128 a game runs, 16 the end of play is under way.
extern uint8_t play_state;
// Non-zero while the staff roll runs.
extern uint8_t roll_running;
// Each player's four extra-button words, ORed in by the stick-direction
// flags 4, 2, 1 and 8.
extern int32_t extra_button_table[3][4];
// The module's voice start: plays the effect of the game's bank on the voice
// at effect volume 127; the level is one of the tone arguments it ignores.
// Returns 0.
int32_t voice_key_on(int32_t voice, int32_t effect, int32_t level);

}  // namespace mira2
