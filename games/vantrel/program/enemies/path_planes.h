// Path planes: the small one-sprite enemies of family 0. Each follows an
// entry script whose type bytes (0-5) pick its start, on-screen and flight
// handlers; squadron members fly a step script of their own; formation
// flyers start here and fly by their own rules (formation.h).
//
// Their counters: 21 entry frames, 22 the entry step (a squadron member's
// start delay), 23 turn steps, 24 frames left in the script step, 25 the
// drift parity; byte 29 the target heading; `script` the turn script (a
// squadron member's group record).
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// States 0, 1 and 2-3.
void path_plane_start(int row);
void path_plane_enter(int row);
void path_plane_fly(int row);

// The on-screen handler of the plane's path type: sets up its flight, state 2.
void path_on_screen(EnemyObject& o);
// One frame of a path plane's flight by its path type.
void path_flight(EnemyObject& o);

// The entry script of path_id: its type, and `path` at its next segment.
void path_lookup(EnemyObject& o);
// The next segment's type: 1 when it was started (its on-screen handler ran).
int path_next_segment(EnemyObject& o);
// A squadron member's heading, mirrored when motion bit 5 is set.
uint8_t heading_mirror(const EnemyObject& o, uint8_t heading);

// The side and top starts that path type 3 and 4 planes and swooping planes
// take (A-H).
enum class SideStart { kA, kB, kC, kD, kE, kF, kG, kH };
void side_start(EnemyObject& o, int row, SideStart start);

// The turn scripts that steer a type 3 or 4 plane or a swooping plane:
// picks the script of the pair for the plane's quadrant and starts it (moves
// by its first step and draws); one step of it, with `on_target` the end rule
// (heading 8 for swooping planes, the target heading for path planes).
void turn_pair_begin(EnemyObject& o, const uint8_t* const* pair);
void turn_pair_step(EnemyObject& o, bool heading_down_ends);
// The heading a script gives, for the plane's quadrant and mirror.
uint8_t script_heading(const EnemyObject& o, uint8_t heading);
// 1 when the plane's run points toward the player.
bool flies_toward_player(const EnemyObject& o);
// The move of a run by motion bits 0-1 (right, left, down, up).
void run_step(const EnemyObject& o, int8_t* dx, int8_t* dy);

// Squadron members in state 1 and 2, and their next script step.
void group_member_step(EnemyObject& o);
void group_member_path_next(EnemyObject& o);

}  // namespace vantrel
