// What the hurling brute's two sources share (hurling_brute116.cpp: the
// frame routine, the choice, the walk, pause and no-player actions, the hit,
// flinch and defeat; hurling_brute116_attacks.cpp: actions 1-6).
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/late_boss_animations.h"
#include "games/tallowmere/program/bosses/hurling_brute116.h"
#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

namespace brute116 {

constexpr uint8_t kFacingRight = 0x20;

inline bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
inline int16_t cam_x() { return a5_rw_s(kCameraX); }
inline int16_t cam_y() { return a5_rw_s(kCameraY); }
inline void anim(const ObjectRun& me, LateBossAnimSet set, int sequence) {
    me.anim_set(late_boss_anim_table(set), sequence);
}
inline void set_y_word(const ObjectRun& me, int16_t y) {
    me.set_l(obj::y, static_cast<uint32_t>(static_cast<int32_t>(y) << 16));
}
// The step countdown +96 taken down by one: true when it reaches 0.
inline bool count_out(const ObjectRun& me) {
    me.set_b(timer, me.b(timer) - 1u);
    return me.b(timer) == 0;
}
// Hit flags 3 and the ordinary blow class, as every action's first step sets them.
inline void plain_body(const ObjectRun& me) {
    me.set_b(obj::hit_flags, 3);
    me.set_b(obj::hit_reaction, 0);
}

// The object a link field names while it is still the one the boss made: a
// live slot of that type whose long +112 names the boss; 0 otherwise.
uint32_t link(const ObjectRun& me, uint32_t field, uint16_t type);
// A slot from `alloc` made active with the type and +112 = the boss: the
// slot, or 0 when the list is full. A0 kept.
uint32_t part_make(const ObjectRun& me, M68kRoutine alloc, uint16_t type);
// The same, kept in the field (0 when the list is full).
uint32_t link_make(const ObjectRun& me, uint32_t field, M68kRoutine alloc, uint16_t type);
// The linked object's routine byte 6 (it ends), when it is still the boss's.
void link_end(const ObjectRun& me, uint32_t field, uint16_t type);
// The target player record (+104), as a record of the three.
uint32_t target_record(const ObjectRun& me);

void brute_choose(const ObjectRun& me);
void brute_attack_end(const ObjectRun& me);
// The actions 1-6, one step a frame.
void brute_first_swing(const ObjectRun& me);
void brute_second_swing(const ObjectRun& me);
void brute_close_attack(const ObjectRun& me);
void brute_rush(const ObjectRun& me);
void brute_leap(const ObjectRun& me);
void brute_hop(const ObjectRun& me);
// A player the rush carries or holds is let go when it ends otherwise.
void brute_release_held(const ObjectRun& me);

}  // namespace brute116

}  // namespace tallowmere
