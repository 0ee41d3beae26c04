// Small steps the game flow's routines share.
#pragma once
#include <cstdint>

#include "games/mira2/framework/game_state.h"

namespace mira2 {

// Line-offset table n (-1 none) selected and chosen for all three modes.
void line_offsets_all(int32_t n);
// The sprite lists, the text planes and both scroll-plane maps cleared.
void screens_clear();
// The stage counters: a word and 12 bytes.
void stage_counters_clear();
// The three player records and the spawn marks cleared.
void players_and_spawn_marks_clear();
// The object pools cleared.
void object_pools_clear();
// 1 when the player's state byte is 64 or more (alive or hurt).
inline bool player_in_play(const PlayerState& p) { return p.head.state >= 64; }
// The stage number as a table index (0-6).
int32_t stage_index();

}  // namespace mira2
