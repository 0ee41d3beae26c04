// The large bomber: the kind-1 object without the giant bit. It rises from
// below the bottom edge, weaves and swings across the playfield for about six
// seconds while firing bursts, then climbs away off the top. It is drawn with
// four sprites: its own (the body) and three parts.
//
// Its fields: counter 21 the mode 0-7 (while it is shot down, first the
// explosion's delay), 22 and 25 the frames of the x and y speed steps, 23 the
// weave (bit 0 the side of the turn test, bit 1 x decreases, bit 2 y
// decreases), 24 a timer, 29 the stop height, 30 the explosion step; b36 and
// b37 the swing count and its reload; `path` and `script` the x and y speed
// scripts; path_id the swing pattern 0-2; timer16 the swing time.
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// The three parts beside the body: part 0 16 lines above it, part 1 (the
// wings) at 32 and 16 to the left, part 2 at 48 and 8 to the right.
extern SpriteSlot large_bomber_parts[3];
// The sprite phase: 0 in flight; while it is not 0 the bomber can be neither
// hit nor ram.
extern uint8_t large_bomber_phase;
// Large bombers shot down in the game (at most 14): the next one's score.
extern uint8_t large_bombers_shot;

// The kind-1 entry of the object task (the giant bomber's too).
void large_bomber_step(int row);
void large_bomber_start(EnemyObject& o);
void large_bomber_rise(EnemyObject& o);
void large_bomber_mode(EnemyObject& o);
void large_bomber_set_phase(EnemyObject& o);
void large_bomber_set_x(EnemyObject& o, uint8_t x);
void large_bomber_set_y(EnemyObject& o, unsigned y9);
void large_bomber_draw(EnemyObject& o);
void large_bomber_move(EnemyObject& o);
void large_bomber_free(EnemyObject& o);
// Its destruction: the start, and each frame after it.
void large_bomber_destroy_start(EnemyObject& o);
void large_bomber_destroy_run(EnemyObject& o);
// The points of the n-th large bomber shot down in a game (from 0).
uint32_t large_bomber_points(int shot_before);

}  // namespace vantrel
