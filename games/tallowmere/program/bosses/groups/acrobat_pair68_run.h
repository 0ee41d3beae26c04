// What the acrobat pair's sources share (acrobat_pair68.h): the other member
// and the players as it may reach them, the screen centre, the action
// choice, the attacks' steps (acrobat_pair68_attacks.cpp) and the hits,
// knock-back, defeat and end (acrobat_pair68_hits.cpp).
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/trio_acrobat_animations.h"
#include "games/tallowmere/program/bosses/groups/acrobat_pair68.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/objects/draw_lists.h"

namespace tallowmere {

namespace acro68 {

constexpr uint8_t kFacingPlus = 32;
constexpr uint8_t kAttackable = 3, kStriking = 7, kStrikeClass = 4, kBackStepClass = 8;

// The other member while its slot still holds a member of the pair that
// names this one back; 0 otherwise.
inline uint32_t other_of(const ObjectRun& me) {
    const uint32_t p = object_at(me.l(other));
    if (p == 0 || p == me.o || obj_b(p, obj::active) == 0 || obj_w(p, obj::type) != kType) return 0;
    return obj_l(p, other) == me.o ? p : 0;
}
// A kept player record, or player 1's when it names none.
inline uint32_t record_of(const ObjectRun& me, uint32_t field) { return kit::record_or_first(me.l(field)); }
inline bool facing_plus(const ObjectRun& me) { return me.b(obj::flip) == kFacingPlus; }
inline void face(const ObjectRun& me, bool plus) { me.set_b(obj::flip, plus ? kFacingPlus : 0); }
// d: the screen centre (camera X + 192) less the member's X.
inline int centre_d(const ObjectRun& me) { return a5_rw_s(kCameraX) + 192 - me.x(); }
inline uint8_t step_of(const ObjectRun& me) { return me.b(obj::sub_state); }
inline void step_set(const ObjectRun& me, uint8_t s) { me.set_b(obj::sub_state, s); }
inline void action_set(const ObjectRun& me, uint8_t a) {
    me.set_b(action, a);
    me.states(me.b(obj::routine), 0, 0, 0);
}
inline void plain_flags(const ObjectRun& me, uint8_t reaction = 0) {
    me.set_b(obj::hit_flags, kAttackable);
    me.set_b(obj::hit_reaction, reaction);
}
// Into the air: plain hit flags, the airborne shadow, the rise and its
// pull, no X acceleration.
inline void take_off(const ObjectRun& me, int16_t vy, int16_t ay) {
    plain_flags(me);
    me.set_b(obj::shadow, 3);
    me.set_w(obj::vy, static_cast<uint16_t>(vy));
    me.set_w(obj::ay, static_cast<uint16_t>(ay));
    me.set_w(obj::ax, 0);
}
inline void anim(const ObjectRun& me, AcrobatAnimSet set, int sequence = 0) {
    me.anim_set(acrobat_pair_anim_table(set), sequence);
}
inline AcrobatAnimSet leap_table(const ObjectRun& me) {
    return me.b(appearance) == 0 ? kAcrobatLeapB : kAcrobatLeapA;
}
inline void draw(const ObjectRun& me) { me.call(draw_list3_add); }
// The byte counted down; its new value.
inline uint8_t count_down(const ObjectRun& me, uint32_t field) {
    const auto v = static_cast<uint8_t>(me.b(field) - 1u);
    me.set_b(field, v);
    return v;
}

// The next action (acrobat_pair68.cpp): the role's tables, or a leap after a
// swap; the target and the facing toward it; the drawing.
void choose(const ObjectRun& me);
// Steps +5 to +7 cleared and the choice.
void choose_afresh(const ObjectRun& me);

// The attacks (acrobat_pair68_attacks.cpp), each from its step +5.
void strike(const ObjectRun& me);
void strike_start(const ObjectRun& me);
void leap(const ObjectRun& me);
void triple_throw(const ObjectRun& me);
void hop_strike(const ObjectRun& me);
void back_step(const ObjectRun& me);
void charge(const ObjectRun& me);
// The dust at the member's feet.
void dust(const ObjectRun& me);

// The hits (acrobat_pair68_hits.cpp): the active state's hit handling, the
// down state, the end; the shared gauge.
void hit_handling(const ObjectRun& me);
void down_state(const ObjectRun& me);
void end_state(const ObjectRun& me);
void gauge_draw(const ObjectRun& me);
// The role timer: the swap every 961 frames while both are in play.
void roles(const ObjectRun& me);

}  // namespace acro68

}  // namespace tallowmere
