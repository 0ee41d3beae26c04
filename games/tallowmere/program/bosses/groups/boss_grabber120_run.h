// What the boss grabbers' two sources share (boss_grabber120.cpp: the life
// cycle, the positioning sub-states, the choice, the hits and the removal;
// boss_grabber120_attacks.cpp: the lunge, the sweep and the grab).
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/late_boss_animations.h"
#include "games/tallowmere/program/bosses/groups/boss_grabber120.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

namespace grabber120 {

inline int16_t cam_x() { return a5_rw_s(kCameraX); }
inline int16_t cam_y() { return a5_rw_s(kCameraY); }
inline bool facing_set(const ObjectRun& me) { return me.b(obj::flip) != 0; }
inline bool ending() { return a5_b(kEndingFlag) != 0; }
inline uint32_t body_of(const ObjectRun& me) { return me.l(body); }
inline bool body_busy_now(const ObjectRun& me) { return obj_w(body_of(me), body_busy) != 0; }
inline void anim(const ObjectRun& me, LateBossAnimSet set, int sequence) {
    me.anim_set(late_boss_anim_table(set), sequence);
}
inline void stop(const ObjectRun& me) {
    me.set_l(obj::vx, 0);
    me.set_l(obj::vy, 0);
    me.set_l(obj::vz, 0);
}
// The sub-state and its step set, the three motion longs cleared.
inline void to_sub_state(const ObjectRun& me, uint8_t s) {
    me.set_b(obj::sub_state, s);
    me.set_b(step, 0);
    stop(me);
}
// The timer +100 counted down when it runs: true once it is 0.
inline bool timer_out(const ObjectRun& me) {
    if (me.w(timer) != 0) me.set_w(timer, me.w(timer) - 1u);
    return me.w(timer) == 0;
}

// The boss-fight word (`boss_fight_flag`): the message-ended word the title
// banner sets when it has finished.
bool fight_on();
void fight_set();
// A player beyond the reach line (players 1-3 in turn: active, in routine 2,
// nobody holding him): the record, or 0.
uint32_t player_to_grab(const ObjectRun& me);
// Side 0's hover step 1: the vertical course toward the nearest player.
void hover_course(const ObjectRun& me);
void edge_watch(const ObjectRun& me);
// The hover's and the lunge's end of a frame: when the timer runs out the
// choice comes next (x and z motion cleared); then the edge watch.
void timer_and_edge_watch(const ObjectRun& me);
// The player the grab program holds let go (back in play) while he is
// still held by this grabber.
void held_release(const ObjectRun& me);
// The depth course toward a player's depth, turning `margin` short of it.
void depth_course(const ObjectRun& me, uint32_t player, int16_t margin);

void lunge(const ObjectRun& me);
void sweep(const ObjectRun& me);
void grab(const ObjectRun& me);

}  // namespace grabber120

}  // namespace tallowmere
