#include "games/galvo/engine/modes/mode_state.h"

namespace galvo {

uint8_t play_kind = 0;
uint8_t play_sub_kind = 0;
uint8_t active_sides = 0;
uint8_t attract_flag = 0;
uint8_t demo_flag = 0;
uint8_t title_next_flag = 0;
uint8_t demo_next_flag = 0;
uint8_t title_sequence_flag = 0;
uint8_t start_flags[2] = {};

}  // namespace galvo
