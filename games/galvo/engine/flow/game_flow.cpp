/*
 * Defines the shared flow words and bytes, zero at start, which other code reads and sets
 * directly.
 */
#include "games/galvo/engine/flow/game_flow.h"

namespace galvo {

GameFlowState game_flow{};

uint8_t scripted_scene = 0;
uint8_t run_complete = 0;
uint8_t fighters_frozen = 0;
uint8_t screen_character = 0;
uint8_t screen_character_alt = 0;
int8_t flow_signal = 0;
uint8_t select_screen_mode = 0;
int8_t flow_extra = 0;

}  // namespace galvo
