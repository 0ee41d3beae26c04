// Small steps the game flow's routines share.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

// Line-offset table n (-1 none) selected and chosen for all three modes.
void line_offsets_all(int32_t n);
// The sprite lists, the text planes and both scroll-plane maps cleared.
void screens_clear();
// The stage counters: a word and 12 bytes.
void stage_counters_clear();
// The object area and the spawn marks cleared.
void object_area_and_spawn_marks_clear();
// The whole object area of the work block: the three player records, the
// players' shots and the mega crash's records, the pools with the blocker
// pointers between them and the scene slots. A game and a demonstration
// start with it clear, so nothing of the last play is still there.
void object_area_clear();
// The object pools cleared (the scene slots with them).
void object_pools_clear();
// The game flow's words of a running game (from play_state to
// interlude_busy): the state of the game, the stage and each player's game.
void play_state_clear();
// 1 when the player's state byte is 64 or more (alive or hurt).
inline bool player_in_play(const PlayerState& p) { return p.head.state >= 64; }
// The stage number as a table index (0-6).
int32_t stage_index();

}  // namespace mira2
