// What the run's parts (engine/run/) call and read of parts not in the tree
// yet, with the names those parts give them, and minimal stand-ins
// (pending_f-run.cpp). Each goes when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/modes/mode_state.h"  // demo_flag

namespace galvo {

// Bytes of the engine's global block.
extern uint8_t players_byte;     // bit 0 side 0 plays, bit 1 side 1 plays; 3 two players
extern uint8_t run_last_stage;   // the run is at its last stage
extern uint8_t no_damage;        // exhibition fights (attract, credits, training)
extern uint8_t run_counter;      // runs started, counting 0-15
extern uint8_t round_bytes[3];   // the three bytes every round start clears
extern uint8_t game_start_byte;  // the byte every game start clears
// The second byte of the engine's mode block: while set, the difficulty is
// recomputed in exhibition fights too.
extern uint8_t mode_block_second;

// Battle engine: the starting scroll of the three background layers for
// the current stage.
void stage_scroll_start();

namespace pending {
extern int scroll_starts;  // calls of stage_scroll_start
}  // namespace pending

}  // namespace galvo
