// The player shots' engine: the shot pass of the frame chain and the small
// interpreter that animates, moves, culls and draws the shot records.
//
// A step list is a run of 10-byte records in a script block (the objects'
// frame records without their velocity commands):
//
//   call   0, id low, id high        the shot call table's routine gets
//                                    (record, position of the call) and
//                                    decides itself where the list goes on
//   jump   -1, pos low, pos high     the list goes on there in the same call
//   end    -2                        the record is freed
//   frame  countdown, sprite, attr, vx, vy
//          countdown, sprite, attr, 255   the velocity is kept
//
// A position outside its block, an id outside its table, or a walk of more
// than kShotWalkLimit commands without a frame (a cycle of jumps and calls)
// frees the record as the end does.
#pragma once

#include "games/mira2/objects/frame_chain.h"
#include "games/mira2/objects/tanks/missile_count.h"
#include "games/mira2/objects/shots/player_shot.h"

namespace mira2 {

constexpr int16_t kShotKeepVelocity = 255;
constexpr int kShotWalkLimit = 64;

// Runs the 63 records whose state is non-zero, in order; gives the object
// pass, or none while chain_stop is set.
ChainStep shot_run_all();
// The active handler in state 128, the other handler in any other state; a
// handler id outside the tables frees the record.
void shot_run(PlayerShot& s);
// Counts the frame countdown down: at 0 the step list goes on, otherwise the
// record moves.
void shot_anim_step(PlayerShot& s);
// Walks the step list from `pos`; a frame ends with shot_move_cull.
void shot_script_exec(PlayerShot& s, ScriptPos pos);
// The scroll step (not for a record fixed to the screen), the velocity, the
// removal at the edges and the draw-list entry.
void shot_move_cull(PlayerShot& s);
void shot_free(PlayerShot& s);
// All 63 records (the players' shots and the mega crash's) set to 0.
void shot_records_clear();

// The record seen as an object, for the routines that read only the fields
// both share (position, frame, velocity, box, probe): the scroll step, the
// map probe and the draw lists. Shots enter the draw lists through
// draw_entry_add (their layer byte lies elsewhere); their byte 41, which the
// sprite list reads as an object's flash timer, stays 0.
inline GameObject& shot_as_object(PlayerShot& s) { return reinterpret_cast<GameObject&>(s); }
inline const GameObject& shot_as_object(const PlayerShot& s) { return reinterpret_cast<const GameObject&>(s); }

}  // namespace mira2
