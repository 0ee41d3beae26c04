/*
 * Defines the single shared instances of the run, round and side state and the engine's global
 * bytes, all starting at zero.
 */
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

RunState run_state{};
RoundWork round_work{};
RunWork run_work{};
SideRunBytes side_run[2]{};

uint8_t players_byte = 0;
uint8_t run_last_stage = 0;
uint8_t no_damage = 0;
uint8_t run_counter = 0;
uint8_t round_bytes[3] = {};
uint8_t game_start_byte = 0;
uint8_t no_cpu_throw = 0;
uint8_t alt_stun_set = 0;
uint8_t stage_work_flag = 0;
uint8_t game_task_latch = 0;
uint8_t fighter_order = 0;
uint8_t score_off = 0;

}  // namespace galvo
