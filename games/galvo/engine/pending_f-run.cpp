// Minimal stand-ins for what pending_f-run.h declares.
#include "games/galvo/engine/pending_f-run.h"

namespace galvo {

uint8_t players_byte = 0;
uint8_t run_last_stage = 0;
uint8_t no_damage = 0;
uint8_t run_counter = 0;
uint8_t round_bytes[3] = {};
uint8_t game_start_byte = 0;
uint8_t mode_block_second = 0;

namespace pending {
int scroll_starts = 0;
}  // namespace pending

void stage_scroll_start() { ++pending::scroll_starts; }

}  // namespace galvo
