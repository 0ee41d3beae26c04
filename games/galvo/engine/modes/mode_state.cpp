/*
 * Gives the shared mode bytes their storage and start values; the one routine here copies the
 * saved game type back over the live one.
 */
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

uint8_t rounds_to_win = 2;
uint8_t mode_block_second = 0;
int16_t game_type = 0;
int16_t game_type_saved = 0;
uint8_t cpu_versus_cpu = 0;

void game_mode_restore() { game_type = game_type_saved; }

}  // namespace galvo
