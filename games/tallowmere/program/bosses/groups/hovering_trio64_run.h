// What the hovering trio's sources share (hovering_trio64.h): its owner and
// partners as it may reach them, phase changes, and the steering of
// hovering_trio64_steering.cpp.
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/trio_acrobat_animations.h"
#include "games/tallowmere/program/bosses/groups/arena_event80.h"
#include "games/tallowmere/program/bosses/groups/hovering_trio64.h"
#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

namespace trio64 {

// The arena event that placed the trio, while it is live; 0 otherwise.
inline uint32_t owner_of(const ObjectRun& me) { return arena_event_at(me.l(owner)); }
// The partner in `field` (+100 or +104) while its slot still holds a member
// of this trio (active, type 64, the same owner); 0 otherwise, which reads as
// a partner gone (no vitality, not active).
inline uint32_t partner(const ObjectRun& me, uint32_t field) {
    const uint32_t p = object_at(me.l(field));
    if (p == 0 || p == me.o || obj_b(p, obj::active) == 0 || obj_w(p, obj::type) != kType) return 0;
    return obj_l(p, owner) == me.l(owner) ? p : 0;
}
inline int16_t partner_vitality(const ObjectRun& me, uint32_t field) {
    const uint32_t p = partner(me, field);
    return p != 0 ? obj_ws(p, obj::vitality) : 0;
}
// The owner's count of knocked-out members (0 without an owner).
inline uint8_t losses_of(const ObjectRun& me) {
    const uint32_t o = owner_of(me);
    return o != 0 ? obj_b(o, arena80::losses) : 0;
}

inline void to_phase(const ObjectRun& me, uint8_t phase) {
    me.set_b(obj::sub_state, phase);
    me.set_b(obj::sub_state2, 0);
}
inline uint8_t phase_step(const ObjectRun& me) { return me.b(obj::sub_state2); }
inline void anim(const ObjectRun& me, TrioAnimSet set) { me.anim_set(trio_anim_table(set), 0); }
// Height word and the height long's fraction 0 together.
inline void height_set(const ObjectRun& me, int16_t y) { me.set_l(obj::y, static_cast<uint32_t>(y) << 16); }

// The steering (hover phase, step 2). Each returns true when it sent the
// member to its dive and the frame ends there.
bool hover_steer(const ObjectRun& me);
bool last_member_steer(const ObjectRun& me);
// The lunge's own motion, every frame of the lunge.
void lunge_motion(const ObjectRun& me);
// The hover height's bob: vy += ay, height by vy, ay toward hover height.
void height_bob(const ObjectRun& me);

}  // namespace trio64

}  // namespace tallowmere
