// The attached striker (attached_striker84.h).
#include "games/tallowmere/program/bosses/attached_striker84.h"

#include "games/tallowmere/data/animations/raider_animations.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace striker84 {

namespace {

// Row r holds `ones` 1 entries in its last columns.
constexpr std::array<uint8_t, 16> row(int ones) {
    // row(2) sets columns 14 and 15, so a four-bit draw hits a 1 in 2 cases of 16.
    std::array<uint8_t, 16> r{};
    for (int i = 16 - ones; i < 16; ++i) r[static_cast<size_t>(i)] = 1;
    return r;
}

}  // namespace

// The lowest level never gets an extra strike, levels 2 and 3 share 2 in 16, and the highest gets
// 8 in 16.
const std::array<std::array<uint8_t, 16>, 8> kExtraStrikes = {row(0), row(1), row(2), row(2),
                                                              row(4), row(6), row(7), row(8)};

}  // namespace striker84

namespace {

using namespace striker84;

void anim(const ObjectRun& me, RaiderAnimSet set, int sequence) { me.anim_set(raider_anim_table(set), sequence); }
uint32_t record(int n) { return a5_address(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes)); }

// The window is centred 64 ahead on the facing side, and the player must be 16 to 48 lower than
// the striker. As the striker rides 48 above its parent, that is 0 to 32 above the parent's own
// height.
bool in_reach(const ObjectRun& me, uint32_t p) {
    if (obj_b(p, obj::active) == 0) return false;
    const int32_t point = me.x() + (me.b(obj::flip) != 0 ? kReach : -kReach);
    const int32_t dy = obj_ws(p, obj::y_pixel) - me.y();
    return in_window(obj_ws(p, obj::z_pixel) - me.z(), 8) && in_window(obj_ws(p, obj::x_pixel) - point, 32) &&
           dy >= -48 && dy <= -16;
}

// Used for first and repeated strikes alike: it restores the hit flags and attack value that a
// contact clears, and drops any hold left over from the strike before.
void strike_start(const ObjectRun& me) {
    me.set_b(obj::sub_state, 2);
    me.set_b(obj::sub_state2, 0);
    me.set_b(obj::sub_state3, 0);
    me.set_b(hold, 0);
    me.set_b(obj::hit_flags, hit::kAgainstPlayers);
    me.call_d0(obj_set_attack, kAttackIndex);
    me.sound(kStrikeSound);
}

// The extra strikes for the coming attack, by the random word read before it
// is stepped.
void extra_draw(const ObjectRun& me) {
    me.set_b(extra, kExtraStrikes[static_cast<size_t>(difficulty_level_0_7())][random_draw(kRandom16, -24738) & 0xF]);
}

void waiting(const ObjectRun& me) {
    if (me.b(wait) != 0) {
        me.set_b(wait, me.b(wait) - 1u);
    } else if ((me.phase() & 3) == 0) {
        // Reach is tested on one frame in four once the wait has run out. The first player found
        // in reach is enough, so the loop stops and a single strike starts.
        for (int n = 0; n < kPlayerCount; ++n) {
            if (!in_reach(me, record(n))) continue;
            strike_start(me);
            extra_draw(me);
            break;
        }
    }
    anim(me, kStrikerStrike, 0);
}

void striking(const ObjectRun& me) {
    // Returning before the hit check and the animation step freezes the pose for the whole hold.
    if (me.b(hold) != 0) {
        me.set_b(hold, me.b(hold) - 1u);
        return;
    }
    me.call(obj_hit_check);
    if (m68k_low_w(M68kRegs.D2) != 0) {
        // Clearing both the flags and the attack value keeps the rest of this strike from hurting
        // again.
        me.set_b(obj::hit_flags, 0);
        me.set_w(obj::attack, 0);
        me.set_b(hold, 48);
    }
    if (!me.anim_step()) return;
    // An extra strike follows at once, with no wait and no new reach test.
    if (me.b(extra) != 0) {
        me.set_b(extra, me.b(extra) - 1u);
        strike_start(me);
    } else {
        me.set_b(obj::sub_state, 0);
        // Gives a pause of 8 to 39 frames.
        me.set_b(wait, (random_draw(kRandom18, 14981) & 0x1F) + 8u);
        extra_draw(me);
    }
    anim(me, kStrikerStrike, 0);
}

// Routine 4: the drop-off, then hops of 56 frames with rests of 20 until off
// the screen. From the drop-off on +96 is the landing wait.
void detached(const ObjectRun& me) {
    // A zero sub_state3 marks the first frame after the drop-off, which is why attached clears it
    // before handing over.
    if (me.b(obj::sub_state3) == 0) {
        me.states(4, 0, 0, 2);
        // Until now this word held part of the parent's address, which would otherwise be counted
        // down as a rest.
        me.set_w(landing_wait, 0);
        // Moves away from the side it faces, as a non-zero flip reaches toward higher X.
        me.set_w(obj::vx, static_cast<uint16_t>(me.b(obj::flip) != 0 ? -384 : 384));
        me.set_w(obj::vy, 896);
        me.set_w(obj::ay, static_cast<uint16_t>(-32));
        me.set_b(obj::draw_flags, 2);
    }
    if (me.w(landing_wait) != 0) {
        me.set_w(landing_wait, me.w(landing_wait) - 1u);
        anim(me, kStrikerHop, 1);
    } else {
        me.call(obj_move_xy);
        anim(me, kStrikerHop, 0);
        // Landing puts the height back to 0 and loads the next hop's speed at once; the 20 frames
        // of rest skip obj_move_xy, so that speed waits unused. A hop rises for 896 / 32 = 28
        // frames and falls for as many.
        if (me.y() < 0) {
            me.set_l(obj::y, 0);
            me.set_w(obj::vy, 896);
            me.set_w(landing_wait, 20);
        }
    }
    me.call(obj_offscreen_check);
    me.call(draw_list3_add);
}

void attached(const ObjectRun& me) {
    const uint32_t p = object_at(me.l(parent));
    // The type is compared as well because the parent's slot may have been freed and taken by
    // another kind of object.
    if (p == 0 || obj_b(p, obj::active) == 0 || obj_w(p, obj::type) != me.w(parent_type)) return me.call(obj_free_a);
    me.set_b(obj::flip, obj_b(p, obj::flip));
    if (obj_b(p, obj::routine) >= 4) {
        me.set_b(obj::routine, 4);
        me.set_b(obj::sub_state3, 0);
        return detached(me);
    }
    // The place is copied before waiting or striking runs, so reach and hit tests use the parent's
    // position of this frame.
    me.set_w(obj::x_pixel, obj_w(p, obj::x_pixel));
    me.set_w(obj::y_pixel, static_cast<uint16_t>(obj_ws(p, obj::y_pixel) + kAbove));
    me.set_w(obj::z_pixel, obj_w(p, obj::z_pixel));
    me.set_b(obj::draw_flags, obj_b(p, obj::draw_flags));
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    // The link has the parent bring the striker into its drawing, so this path adds nothing to a
    // draw list, while detached must add itself.
    obj_set_b(p, obj::draw_link, 4);
    obj_set_l(p, obj::linked, me.o);
    me.call(obj_visibility_test);
    if (me.b(obj::sub_state) == 0) waiting(me);
    else striking(me);
}

}  // namespace

void spawn_a_type84() {
    // Taken before the spawn call, since A0 may not survive it.
    const uint32_t caller = M68kRegs.A0;
    const uint32_t slot = list_a_spawn(obj_alloc_a_high, nullptr, kType);
    if (slot == 0) return;
    obj_set_l(slot, parent, caller);
    obj_set_w(slot, parent_type, obj_w(caller, obj::type));
}

void attached_striker84_update() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0:
        me.set_b(obj::routine, 2);
        me.set_b(wait, 0);
        me.set_b(hold, 0);
        // The word covers draw_flags and the byte after it. attached overwrites the first with the
        // parent's flags on this same frame, so only the second byte's 2 lasts.
        me.set_w(obj::draw_flags, 0x0502);
        anim(me, kStrikerStrike, 0);
        attached(me);
        break;
    case 2: attached(me); break;
    case 4: detached(me); break;
    default: me.call(obj_free_a); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
