// The stomping boss (stomping_boss104.h): the entrance with its limbs, the
// active frame, the target and move choices, the seven modes, the hit test,
// the stagger, the defeat and the removal.
#include "games/tallowmere/program/bosses/stomping_boss104.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "games/tallowmere/data/animations/heavy_boss_animations.h"
#include "games/tallowmere/program/bosses/boss_kit.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/object_run.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/parts/parts.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"

namespace tallowmere {

using namespace stomper;

namespace {

// Drives a boss that fights through two separate limb objects. The update routine branches on the
// routine byte: entrance, active fight, hurt, removal. In the fight move_choice picks a mode from
// the distance to the target, the mode runs by sub-states, and its end calls for the next choice.
// Limbs are commanded through their order flag: the boss sets it, the limb clears it when done,
// and the boss waits for that. A hit moves control to the stagger, which returns to the fight, or
// to the defeat, which ends in removal. The byte timer at +96 is shared by all of these.
constexpr uint8_t kFacingRight = 0x20, kAirborne = 5;
constexpr uint16_t kEntranceSound = 6, kLandingSound = 69, kOrderSound = 78, kHitSound = 99, kFlungSound = 52,
                   kBounceSound = 56;
constexpr uint16_t kVitalityIndex = 17, kHitText = 0, kWalkMotion = 44, kStaggerMotion = 31;
constexpr uint16_t kRewardGroup = 0, kCrateContent = 0;
// The view is 384 pixels wide, so 192 is its middle. A distance of 204 from it lies 12 pixels
// outside an edge and starts a leap; 176 lies 16 pixels inside and stops the defeated boss's
// sideways flight.
constexpr int16_t kScreenCentre = 192, kLeapDistance = 204, kFlungDistance = 176;
// An entrance that finds list B short of its two limbs asks again each frame
// for this many frames, then fights without them.
constexpr uint16_t kLimbWaitBound = 600;
// The order matters: move_start turns codes 8 to 11 into modes 1 to 4 by subtracting 7. kIdle and
// kLeap are set directly, when no player is active and when the boss is too far from the screen's
// middle.
enum Mode : uint8_t { kWalk, kHopBack, kJumpForward, kOrders, kStand, kIdle, kLeap };
// These values are kept in the sub-state byte while the routine is 4; the steps of the stagger and
// the defeat then count in the second sub-state.
enum Branch : uint8_t { kStagger = 0, kDefeat = 2 };

int16_t cam_x() { return a5_rw_s(kCameraX); }
int16_t cam_y() { return a5_rw_s(kCameraY); }
bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
void pose(const ObjectRun& me, HeavyBossAnimSet set, int sequence) {
    me.anim_set(heavy_boss_anim_table(set), sequence);
}
// The move timer +96 counted down; true on the frame it runs out (and at once
// when it is already 0).
bool timed_out(const ObjectRun& me) {
    // A timer of 16 gives true on the 16th call. At 0 it is not lowered, so the byte cannot wrap
    // to 255 and later calls keep returning true, which the crate step of the defeat relies on.
    const uint8_t t = me.b(timer);
    if (t != 0) me.set_b(timer, t - 1u);
    return t <= 1;
}
// True when the height word went negative: the height is then 0.
bool landed(const ObjectRun& me) {
    // A height of exactly 0 still counts as airborne. Clearing the whole long also drops the
    // fraction, so the next jump starts from a clean zero.
    if (me.y() >= 0) return false;
    me.set_l(obj::y, 0);
    return true;
}
uint32_t target_of(const ObjectRun& me) { return player_record_checked(me.l(target)); }
uint32_t striker_of(const ObjectRun& me) { return player_record_checked(me.l(striker)); }
bool striker_right(const ObjectRun& me) { return me.x() < obj_ws(striker_of(me), obj::x_pixel); }
// Makes the boss hittable and clears the old reaction. Every mode calls it in its opening step,
// directly or through take_off.
void ready(const ObjectRun& me) {
    me.set_b(obj::hit_flags, 3);
    me.set_b(obj::hit_reaction, 0);
}
void shake(const ObjectRun& me) { me.call_d0(countdown_set_min_kind3, 4); }

// ---- The limbs ------------------------------------------------------------------------

// The limb a field names while it is still the one the boss made: a live
// list-B slot of the limb's type whose parent is the boss and that has not
// flown off; else 0.
uint32_t limb_at(const ObjectRun& me, uint32_t field) {
    // A stored address alone proves little, since a freed slot can be reused by another object.
    // Type, parent and routine are therefore tested on each use, and a limb sent off with routine
    // 4 no longer counts.
    const uint32_t l = object_at(me.l(field));
    if (l == 0 || obj_b(l, obj::active) == 0 || obj_w(l, obj::type) != kLimbType) return 0;
    if (obj_l(l, part::parent2) != me.o || obj_b(l, obj::routine) > 2) return 0;
    return l;
}

// The write is dropped when the limb is gone, so callers need no test of their own.
void limb_set(const ObjectRun& me, uint32_t field, uint32_t part_field, uint8_t value) {
    if (const uint32_t l = limb_at(me, field)) obj_set_b(l, part_field, value);
}

// Both limbs from list B, or neither while it is short of two slots.
bool limbs_make(const ObjectRun& me) {
    // Both slots are counted before either is taken, so the loop cannot end with a single limb.
    if (pool_free_slots(kPoolB) < 2) return false;
    const uint32_t a1 = M68kRegs.A1;
    for (const auto& [field, side] : {std::pair<uint32_t, uint8_t>{limb1, 0}, {limb2, 2}}) {
        me.call(obj_alloc_b);
        const uint32_t l = M68kRegs.A1;
        obj_set_b(l, obj::active, 1);
        obj_set_w(l, obj::type, kLimbType);
        obj_set_b(l, part::side, side);
        // The limbs start without contact and without an order; entrance_step switches contact on
        // after both have shown their first strike.
        obj_set_b(l, part::no_contact, 1);
        obj_set_b(l, part::armed, 0);
        obj_set_l(l, part::parent2, me.o);
        me.set_l(field, l);
    }
    M68kRegs.A1 = a1;
    return true;
}

// The order flag and sub-state of a limb set for a strike (its word written
// when `strike` is not negative).
void limb_order(const ObjectRun& me, uint32_t field, int strike = -1) {
    const uint32_t l = limb_at(me, field);
    if (l == 0) return;
    // The flag is the boss's half of the handshake, and sub-state 0 makes the limb begin its
    // strike from the first step. A strike of -1 leaves the attack word as it was.
    obj_set_b(l, part::armed, 1);
    obj_set_b(l, obj::sub_state, 0);
    if (strike >= 0) obj_set_w(l, part::attack_number, static_cast<uint16_t>(strike));
}
// True once the limb has cleared its order flag, or when it is gone.
bool limb_done(const ObjectRun& me, uint32_t field) {
    const uint32_t l = limb_at(me, field);
    // A missing limb counts as done; otherwise the modes and the entrance would wait for it
    // without end.
    return l == 0 || obj_b(l, part::armed) == 0;
}
// The limb the both-limbs orders wait for: limb 1, else limb 2.
bool both_done(const ObjectRun& me) { return limb_at(me, limb1) != 0 ? limb_done(me, limb1) : limb_done(me, limb2); }
// Both flags cleared and, where `strike` is not negative, both strike words.
void limbs_clear(const ObjectRun& me, int strike) {
    for (uint32_t field : {limb1, limb2}) {
        const uint32_t l = limb_at(me, field);
        if (l == 0) continue;
        obj_set_b(l, part::armed, 0);
        if (strike >= 0) obj_set_w(l, part::attack_number, static_cast<uint16_t>(strike));
    }
}

// ---- Dust --------------------------------------------------------------------------------

void ground_dust(const ObjectRun& me) {
    constexpr int kOffsets[4] = {-32, -20, 4, 16};  // k = 0 to 3
    for (int k = 3; k >= 0; --k) {
        // A random 0 to 15 is added to each base: the puff for k = 3 lands 16 to 31 pixels right
        // of the boss, the one for k = 0 lands 32 to 17 pixels left.
        const int dx = kOffsets[k] + (a5_rw(kRandom1C) & 0xF);
        const int parameter = a5_rw(kRandom1A) & 3;
        spawn_with_d3_d4(me.o, spawn_f_type24, me.x() + dx, me.y() + 8, me.z() - 1, 31, parameter);
        // Both random words are moved on inside the loop, so the four puffs of one frame do not
        // all read the same values. The sums wrap at 16 bits.
        a5_ww(kRandom1A, static_cast<uint16_t>(a5_rw(kRandom1A) + 30265));
        a5_ww(kRandom1C, static_cast<uint16_t>(a5_rw(kRandom1C) + 17273));
    }
}

// A landing's timer: the dust again whenever its value AND 7 becomes 0; true
// when it runs out.
bool landing_wait(const ObjectRun& me) {
    if (timed_out(me)) return true;
    // The test sees the value after the countdown. A wait of 32 raises dust at 24, 16 and 8, a
    // wait of 16 only at 8; at 0 the function has already returned.
    if ((me.b(timer) & 7) == 0) ground_dust(me);
    return false;
}

// Starts the wait that landing_wait then counts down. A light landing gets the dust and the pose
// but neither the sound nor the screen shake.
void touch_down(const ObjectRun& me, uint8_t frames, bool heavy) {
    if (heavy) {
        me.sound(kLandingSound);
        shake(me);
    }
    ground_dust(me);
    me.set_b(obj::shadow, 0);
    me.set_b(timer, frames);
    pose(me, kStomperLanding, 0);
}

// ---- The choices -------------------------------------------------------------------------

// The nearest active player becomes the target and the boss faces him; with
// nobody active mode 5 is set and false returned.
bool target_choice(const ObjectRun& me) {
    // This test comes first so that no nearest player is looked for when there is none. The idle
    // mode set here then waits until somebody is active again.
    if (active_players() == 0) {
        me.set_b(mode, kIdle);
        me.states(2, 0, 0, 0);
        return false;
    }
    const uint32_t a1 = M68kRegs.A1;
    me.call(target_player_nearest);
    me.set_l(target, player_record_checked(M68kRegs.A1));
    M68kRegs.A1 = a1;
    // At equal X the test is false, so the boss faces left.
    me.set_b(obj::flip, obj_ws(target_of(me), obj::x_pixel) > me.x() ? kFacingRight : 0);
    return true;
}

// A move by its code: a walk in direction 0-7 (X negated while the boss faces
// +X) or modes 1 to 4; far from the screen's centre the leap instead.
void move_start(const ObjectRun& me, uint8_t code) {
    me.set_b(obj::sub_state, 0);
    if (code < 8) {
        me.set_b(obj::direction, code);
        me.call_d0(obj_set_motion_table_b, kWalkMotion);
        // The motion is set for a boss facing -X, so the X speed is negated when it faces +X. One
        // direction code thus means the same relative to its facing on both sides.
        if (facing_right(me)) me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
        me.set_b(mode, kWalk);
    } else {
        me.set_b(obj::direction, code);
        me.set_b(mode, static_cast<uint8_t>(code - 7));
    }
    // This comes after the code was used, so it replaces whatever mode was chosen. With the camera
    // at 1000 the middle is 1192, and an X below 988 or above 1396 gives the leap.
    if (std::abs(me.x() - (cam_x() + kScreenCentre)) > kLeapDistance) me.set_b(mode, kLeap);
    // The target comes last, because without an active player it must overrule the mode just set
    // with kIdle.
    target_choice(me);
}

// Picks one of 15 rows, five depth bands for each of three X bands, with r counting 32 per row. At
// an X distance of 100 and a depth difference of -12, r is 160 + 96 = 256, which is row 8. A
// random value from 0 to 15 then takes one pair of that row.
void move_choice(const ObjectRun& me) {
    const uint32_t t = target_of(me);
    const int dx = std::abs(me.x() - obj_ws(t, obj::x_pixel));
    int r = dx > 112 ? 320 : dx > 72 ? 160 : 0;
    const int dz = me.z() - obj_ws(t, obj::z_pixel);
    if (std::abs(dz) <= 9) r += 64;
    else if (std::abs(dz) <= 17) r += dz > 0 ? 32 : 96;
    else r += dz > 0 ? 0 : 128;
    const kit::DecisionPair e = kStomperMoves[static_cast<size_t>(r / 32)].pairs[random_draw(kRandom16, 9041) & 0xF];
    me.set_b(timer, e.timer);
    // The pair's first number is kept twice because its meaning depends on the mode: a walk counts
    // it down as frames, a jump reads non-zero as small, and the order mode reads it as the order
    // set 0, 2, 4 or 6.
    me.set_b(variant, e.timer);
    move_start(me, e.code);
}

// A move's end: sub-state 0, the standing mark, the next choice.
void move_end(const ObjectRun& me, uint8_t standing_runs) {
    me.set_b(obj::sub_state, 0);
    me.set_b(standing, standing_runs);
    move_choice(me);
}

void stand_pose(const ObjectRun& me) {
    // After a walk, a stand or an idle the mark is 1 and the running animation goes on; after
    // other moves it is 0 and the standing pose has to be started anew.
    if (me.b(standing) == 0) pose(me, kStomperStand, 0);
}

// ---- The modes ---------------------------------------------------------------------------

void walk(const ObjectRun& me) {
    if (me.b(obj::sub_state) == 0) {
        me.set_b(obj::sub_state, 2);
        ready(me);
        me.set_b(obj::shadow, 0);
        stand_pose(me);
    }
    // The timer is tested before the step, so a walk with timer 8 moves seven times and the eighth
    // call chooses the next move. The opening step falls through to here, so the first movement
    // comes in the same frame.
    if (timed_out(me)) return move_end(me, 1);
    me.anim_step();
    me.call(obj_move_xz);
}

// A jump's take-off: timer 16, the airborne shadow, the crouch.
void take_off(const ObjectRun& me, int16_t vy, int16_t ay, int16_t vx) {
    // The speeds are stored now but not used until the 16 crouching frames are over, so nothing
    // may overwrite them in between.
    ready(me);
    me.set_b(timer, 16);
    me.set_b(obj::shadow, kAirborne);
    me.set_w(obj::vy, static_cast<uint16_t>(vy));
    me.set_w(obj::ay, static_cast<uint16_t>(ay));
    me.set_w(obj::vx, static_cast<uint16_t>(vx));
    pose(me, kStomperJump, 0);
}

// The steps a jump shares from sub-state `at`: the crouch, the flight by
// `move`, the landing's wait. True when the wait has run out.
bool jump_steps(const ObjectRun& me, uint8_t at, M68kRoutine move, uint8_t landing_frames, bool heavy) {
    const uint8_t s = me.b(obj::sub_state);
    if (s == at) {
        if (timed_out(me)) {
            me.set_b(obj::sub_state, at + 2u);
            pose(me, kStomperJump, 1);
        }
        return false;
    }
    if (s == at + 2) {
        me.call(move);
        if (landed(me)) {
            me.set_b(obj::sub_state, at + 4u);
            touch_down(me, landing_frames, heavy);
        }
        return false;
    }
    // Any sub-state other than the crouch and the flight is taken as the landing, so a caller with
    // more steps must branch off before calling, as three_strikes does.
    return landing_wait(me);
}

void hop_or_jump(const ObjectRun& me) {
    const bool small = me.b(variant) != 0;
    if (me.b(obj::sub_state) == 0) {
        me.set_b(obj::sub_state, 2);
        // The hop goes against the facing: a boss facing right gets X speed -640. The forward jump
        // below uses the facing's own sign.
        if (me.b(mode) == kHopBack) {
            take_off(me, small ? 560 : 1152, -48, facing_right(me) ? -640 : 640);
        } else {
            bool little = small;
            if (!little) {
                const uint16_t mask = kStomperSmallJumpMasks[(a5_rw(kDifficultyWord) & 0xE) / 2];
                // Each set bit of the mask is one chance in 16 that a big jump becomes a little
                // one. The low bit of the difficulty is dropped, so 6 and 7 both use mask 3.
                little = (mask >> (random_draw(kRandom16, 14161) & 0xF) & 1) != 0;
            }
            const int16_t vx = little ? 640 : 768;
            take_off(me, little ? 560 : 1152, -48, facing_right(me) ? vx : static_cast<int16_t>(-vx));
        }
        return;
    }
    if (jump_steps(me, 2, obj_move_xy, 32, !small)) move_end(me, 0);
}

// Mode 3 with order set 0 or 2: one limb; 4: both.
void one_order(const ObjectRun& me) {
    // Holds a raised pose for 16 frames, gives the order, then waits for the limb to clear its
    // flag. The strike words are set to 0 in the first step, so the later orders leave them alone.
    const uint8_t set = me.b(variant);
    const bool both = set == 4;
    const uint32_t field = set == 2 ? limb2 : limb1;
    const HeavyBossAnimSet anim = both ? kStomperOrderBoth : set == 2 ? kStomperOrderTwo : kStomperOrderOne;
    switch (me.b(obj::sub_state)) {
    case 0:
        me.set_b(obj::sub_state, 2);
        ready(me);
        me.set_b(timer, 16);
        if (both) {
            limbs_clear(me, 0);
        } else {
            limb_set(me, field, part::armed, 0);
            if (const uint32_t l = limb_at(me, field)) obj_set_w(l, part::attack_number, 0);
        }
        pose(me, anim, 0);
        return;
    case 2:
        if (!timed_out(me)) return;
        me.set_b(obj::sub_state, 4);
        if (both) {
            limb_order(me, limb1);
            limb_order(me, limb2);
        } else {
            limb_order(me, field);
        }
        me.sound(kOrderSound);
        pose(me, anim, 1);
        return;
    default:
        if (both ? both_done(me) : limb_done(me, field)) move_end(me, 0);
        return;
    }
}

// Mode 3 with order set 6: a small hop back, then three orders to both limbs
// with strike words 2, 4 and 6, then a walk of 24 frames.
void three_strikes(const ObjectRun& me) {
    const uint8_t s = me.b(obj::sub_state);
    if (s == 0) {
        me.set_b(obj::sub_state, 2);
        take_off(me, 512, -48, facing_right(me) ? -640 : 640);
        return;
    }
    // Sub-states 2 to 6 are the hop and 8 to 12 repeat once per strike. The leap enters directly
    // at 8 and so skips the hop.
    if (s < 8) {
        if (jump_steps(me, 2, obj_move_xy, 16, false)) {
            me.set_b(obj::sub_state, 8);
            me.set_b(orders, 0);
        }
        return;
    }
    switch (s) {
    case 8:
        me.set_b(obj::sub_state, 10);
        ready(me);
        me.set_b(timer, 16);
        limbs_clear(me, -1);
        pose(me, kStomperOrderBoth, 0);
        return;
    case 10:
        if (!timed_out(me)) return;
        me.set_b(obj::sub_state, 12);
        // The strike number grows with the count: 2 x (0 + 1) = 2 first, then 4 and 6. Both limbs
        // receive the same number.
        limb_order(me, limb1, 2 * (me.b(orders) + 1));
        limb_order(me, limb2, 2 * (me.b(orders) + 1));
        me.sound(kOrderSound);
        pose(me, kStomperOrderBoth, 1);
        return;
    default:
        if (!both_done(me)) return;
        me.set_b(orders, me.b(orders) + 1u);
        if (me.b(orders) < 3) {
            me.set_b(obj::sub_state, 8);
            return;
        }
        me.set_b(orders, 0);
        me.set_b(standing, 0);
        me.set_b(timer, 24);
        // A value from 0 to 7 is a walk direction, so the timer of 24 set just before becomes the
        // length of that walk, unless move_start puts the leap in its place.
        move_start(me, static_cast<uint8_t>(a5_rw(kRandom1A) & 7));
        return;
    }
}

void stand(const ObjectRun& me) {
    if (me.b(obj::sub_state) == 0) {
        me.set_b(obj::sub_state, 2);
        ready(me);
        // This replaces the timer taken from the move row, so a stand lasts the same whatever the
        // row says.
        me.set_b(timer, 30);
        stand_pose(me);
    }
    if (timed_out(me)) return move_end(me, 1);
    me.anim_step();
}

void idle(const ObjectRun& me) {
    if (me.b(obj::sub_state) == 0) {
        me.set_b(obj::sub_state, 2);
        ready(me);
        stand_pose(me);
    }
    if (active_players() == 0) {
        me.anim_step();
        return;
    }
    // The target must be renewed before move_end, because move_choice measures its distances from
    // the stored target.
    target_choice(me);
    me.states(2, 0, 0, 0);
    move_end(me, 1);
}

void leap(const ObjectRun& me) {
    if (me.b(obj::sub_state) == 0) {
        me.set_b(obj::sub_state, 2);
        const bool rightward = cam_x() + kScreenCentre > me.x();
        take_off(me, 1280, -40, rightward ? 1408 : -1408);
        me.set_b(variant, 0);
        me.set_b(obj::flip, rightward ? kFacingRight : 0);
        me.set_w(obj::vz, static_cast<uint16_t>(me.z() >= cam_y() + 84 ? -64 : 64));
        me.set_w(obj::az, 0);
        return;
    }
    if (!jump_steps(me, 2, obj_move_xyz, 16, true)) return;
    me.set_b(mode, kOrders);
    me.set_b(variant, 6);
    // Sub-state 8 is the first strike step of three_strikes, so the boss does not hop away from
    // the place it has just reached.
    me.states(2, 8, 0, 0);
    me.set_b(obj::flip, obj_ws(target_of(me), obj::x_pixel) > me.x() ? kFacingRight : 0);
}

void mode_step(const ObjectRun& me) {
    switch (me.b(mode)) {
    case kWalk: return walk(me);
    case kHopBack:
    case kJumpForward: return hop_or_jump(me);
    case kOrders: return me.b(variant) == 6 ? three_strikes(me) : one_order(me);
    case kIdle: return idle(me);
    case kLeap: return leap(me);
    default: return stand(me);
    }
}

// ---- The hits ------------------------------------------------------------------------

void hit_test(const ObjectRun& me) {
    // The hit test needs the current facing, so it is copied just before the call.
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    const uint16_t hit = m68k_low_w(M68kRegs.D2);
    if (hit == 0) return;
    me.call_d0(vitality_bar_draw, me.w(obj::vitality));
    // Bits 8 and 9 of the hit word name the player, and the records lie 256 bytes apart, so the
    // masked bits serve as the offset: 0x200 gives the third record.
    me.set_l(striker, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (hit & 0x300))));
    if (me.w(obj::vitality) == 0) {
        // The killing hit is kept apart because the bonus is called many frames later and must
        // still be told which hit it was.
        me.set_w(defeat_hit, hit);
        me.states(4, kDefeat, 0, 0);
    } else if ((me.w(obj::anim_signal) & 0xFF) != kStomperSteady) {
        me.states(4, kStagger, 0, 0);
    }
    me.set_b(flash, 3);
    if (me.w(obj::vitality) != 0) me.sound(kHitSound);
    me.call_d0(player_class_text, kHitText);
}

// The flash after a blow: bit 0 of +44 set while it is counted down; true
// while it runs.
bool flash_step(const ObjectRun& me) {
    // Bit 1 is kept and bit 0 dropped on every call, so the flash goes out by itself on the first
    // call after the count has reached 0.
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2u);
    if (me.b(flash) == 0) return false;
    me.set_b(flash, me.b(flash) - 1u);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    return true;
}

void active(const ObjectRun& me) {
    // The freeze byte holds back the mode alone; hits are still tested and the boss is still
    // drawn.
    if (a5_b(kFreezeByte) == 0) mode_step(me);
    kit::probe(me.o);
    // No hit test is made while the flash runs, so a value of 3 leaves three frames in which a
    // second blow is not taken.
    if (flash_step(me)) {
        // A hit that did not stagger the boss during its orders pushes it 4 pixels away from the
        // striker on each flash frame, 12 in all, while it turns to face him.
        if (me.b(mode) == kOrders) {
            const bool right = striker_right(me);
            me.set_b(obj::flip, right ? kFacingRight : 0);
            me.set_w(obj::x_pixel, static_cast<uint16_t>(me.x() + (right ? -4 : 4)));
        }
    } else if (me.b(obj::routine) == 2) {
        hit_test(me);
    }
    draw(me);
}

// ---- The stagger and the defeat --------------------------------------------------------

void stagger(const ObjectRun& me) {
    switch (me.b(obj::sub_state2)) {
    case 0: {
        me.set_b(obj::sub_state2, 2);
        me.set_b(timer, 16);
        // The launch needs the striker's X, so hit_test must have stored the striker before
        // routine 4 begins.
        stagger_launch(me.o, obj_ws(striker_of(me), obj::x_pixel), kStaggerMotion);
        pose(me, kStomperStagger, 0);
        break;
    }
    case 2:
        me.call(obj_move_xyz);
        if (landed(me)) {
            me.set_b(obj::sub_state2, 4);
            me.set_b(obj::shadow, 0);
            me.set_b(timer, 12);
            pose(me, kStomperStand, 0);
        }
        break;
    default:
        if (timed_out(me)) {
            me.set_l(obj::y, 0);
            me.set_b(obj::shadow, 0);
            me.states(2, 0, 0, 0);
            move_end(me, 0);
            break;
        }
        // After landing the timer runs from 12, and dust rises at the even values 10, 8, 6, 4 and
        // 2.
        if ((me.b(timer) & 1) == 0) stagger_dust(me.o, 28);
        break;
    }
    draw(me);
}

// Steps 2 to 6 are a leap back into view and are skipped when the boss is already on screen. From
// 8 it is thrown up and away from the striker, bounces once at 12, rests at 14 until the crate is
// made, and flickers at 16 before removal.
void defeat(const ObjectRun& me) {
    switch (me.b(obj::sub_state2)) {
    case 0:
        a5_wb(kTimerFreeze, 1);
        // Step 8 is the normal way on; the test below overwrites it with 2 when the boss is
        // outside the view.
        me.set_b(obj::sub_state2, 8);
        if (me.x() < cam_x() || me.x() > cam_x() + 384) {
            // Outside the view it first leaps back in.
            const bool rightward = cam_x() + kScreenCentre > me.x();
            me.set_b(obj::sub_state2, 2);
            take_off(me, 1024, -24, rightward ? 704 : -704);
            me.set_b(obj::flip, rightward ? kFacingRight : 0);
        }
        break;
    case 2:
        if (timed_out(me)) {
            me.set_b(obj::sub_state2, 4);
            pose(me, kStomperJump, 1);
        }
        break;
    case 4:
        me.call(obj_move_xy);
        if (landed(me)) {
            me.set_b(obj::sub_state2, 6);
            me.set_b(obj::shadow, 0);
            me.set_b(timer, 16);
            pose(me, kStomperJump, 0);
        }
        break;
    case 6:
        if (timed_out(me)) me.set_b(obj::sub_state2, 8);
        break;
    case 8: {
        me.set_b(obj::sub_state2, 10);
        // In the flight this timer counts up from 0 and not down, so timed_out must not be used in
        // step 10.
        me.set_b(timer, 0);
        me.set_b(obj::shadow, kAirborne);
        me.set_w(obj::vy, 1024);
        me.set_w(obj::ay, static_cast<uint16_t>(-24));
        const bool right = striker_right(me);
        me.set_b(obj::flip, right ? kFacingRight : 0);
        me.set_w(obj::vx, static_cast<uint16_t>(right ? -192 : 192));
        me.sound(kFlungSound);
        pose(me, kStomperDefeat, 0);
        break;
    }
    case 10:
        me.call(obj_move_xy);
        me.set_b(timer, me.b(timer) + 1u);
        // The test for equality lets the bonus start once. The hit word is put back first, so that
        // it holds the killing blow when the routine runs.
        if (me.b(timer) == 16) {
            me.set_w(obj::hit_result, me.w(defeat_hit));
            me.call(stage_clear_bonus);
        }
        // Only the sideways speed is stopped, so the boss keeps falling and comes down inside the
        // view.
        if (std::abs(me.x() - (cam_x() + kScreenCentre)) > kFlungDistance) me.set_w(obj::vx, 0);
        if (landed(me)) {
            me.set_b(obj::sub_state2, 12);
            me.set_w(obj::vy, 640);
            me.set_w(obj::ay, static_cast<uint16_t>(-28));
            me.sound(kBounceSound);
            shake(me);
            ground_dust(me);
        }
        break;
    case 12:
        me.call(obj_move_y);
        if (landed(me)) {
            me.set_b(obj::sub_state2, 14);
            me.set_b(obj::shadow, 0);
            me.set_b(timer, 32);
            me.sound(kBounceSound);
            shake(me);
            ground_dust(me);
            pose(me, kStomperDefeat, 1);
            // The group's position goes in D0 to D2 and its number in D3, so all four must be
            // loaded directly before the call.
            kit::position_d0_d2(me.x(), me.y(), me.z());
            m68k_set_low_w(M68kRegs.D3, kRewardGroup);
            me.call(spawn_f212_group);
        }
        break;
    case 14:
        // The crate that ends the fight; with list D full it is asked for
        // again each frame.
        if (timed_out(me) && reward_crate_drop(me.o, static_cast<int16_t>(cam_y() + 96), kCrateContent)) {
            me.set_b(obj::sub_state2, 16);
            me.set_b(timer, 120);
        }
        break;
    default:
        if (timed_out(me)) me.set_b(obj::routine, 6);
        // Bit 1 changes every two frames, so the boss is shown for two and hidden for two. The
        // return skips the common draw call.
        if ((me.b(timer) & 2) == 0) return;
        break;
    }
    draw(me);
}

void hurt(const ObjectRun& me) {
    if (me.b(obj::sub_state) == kDefeat) defeat(me);
    else stagger(me);
    // The hit test is not called in this routine, so a staggered or defeated boss takes no further
    // blows; the flash is still counted down here.
    flash_step(me);
    kit::probe(me.o);
}

// ---- The entrance and the removal ------------------------------------------------------

void entrance_setup(const ObjectRun& me) {
    a5_wb(kBossFight, 1);
    a5_wb(kCameraMode, 1);
    me.set_b(obj::draw_flags, 2);
    me.set_b(obj::palette, 30);
    me.set_w(frames, 0);
    me.set_b(timer, 0);
    me.set_b(standing, 0);
    me.set_b(flash, 0);
    me.set_b(obj::flip, 0);
    // The boss cannot be hit during the entrance. The flags stay 0 until ready() sets them in the
    // first move.
    me.set_b(obj::hit_flags, 0);
    // The links are emptied so that limb_at finds no limb from the slot's earlier use while list B
    // is still short.
    me.set_l(limb1, 0);
    me.set_l(limb2, 0);
    kit::stop(me.o);
    me.sound(kEntranceSound);
    me.call_d0(obj_set_vitality, kVitalityIndex);
    me.call_d0(vitality_bar_set, me.w(obj::vitality));
    me.set_b(limbs_owed, 1);
}

// Shows limb 2 striking, then limb 1, and waits for each. Sub-state 1 exists for retrying the
// limbs, and on success the code falls through into the first pose in the same frame. If they
// never came, the later waits pass at once because a missing limb counts as done.
void entrance_step(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case 0:
        entrance_setup(me);
        me.set_b(obj::sub_state, 1);
        [[fallthrough]];
    case 1:
        // Both limbs, or a wait (bounded) while list B is short of them.
        if (!limbs_make(me) && me.w(frames) < kLimbWaitBound) return pose(me, kStomperStand, 0);
        me.set_b(limbs_owed, 0);
        limbs_clear(me, -1);
        me.set_b(obj::sub_state, 2);
        [[fallthrough]];
    case 2:
        me.set_b(timer, 16);
        limb_set(me, limb2, part::armed, 0);
        pose(me, kStomperOrderTwo, 0);
        me.set_b(obj::sub_state, 4);
        return;
    case 4:
        if (!timed_out(me)) return;
        limb_order(me, limb2);
        pose(me, kStomperOrderTwo, 1);
        me.set_b(obj::sub_state, 6);
        return;
    case 6:
        if (!limb_done(me, limb2)) return;
        me.set_b(timer, 64);
        limb_set(me, limb1, part::armed, 0);
        pose(me, kStomperOrderOne, 0);
        me.set_b(obj::sub_state, 8);
        return;
    case 8:
        if (!timed_out(me)) return;
        limb_order(me, limb1);
        pose(me, kStomperOrderOne, 1);
        me.set_b(obj::sub_state, 10);
        return;
    case 10:
        if (!limb_done(me, limb1)) return;
        // Contact is turned on here and not earlier, so the strikes of the entrance are for show.
        limb_set(me, limb1, part::no_contact, 0);
        limb_set(me, limb2, part::no_contact, 0);
        me.set_b(timer, 60);
        me.set_b(obj::sub_state, 12);
        return;
    default:
        if (!timed_out(me)) return;
        me.states(2, 0, 0, 0);
        me.set_b(standing, 0);
        // The first move is set directly as a leap. The target is chosen afterwards, so that kIdle
        // can still replace it when no player is active.
        me.set_b(mode, kLeap);
        target_choice(me);
        return;
    }
}

void entrance(const ObjectRun& me) {
    entrance_step(me);
    // Frames spent waiting for list B are counted as well. That limits the wait to 600 frames, and
    // it means the marks at 20 and 100 are measured from the start of the entrance, not from the
    // limbs' arrival.
    me.set_w(frames, me.w(frames) + 1u);
    if (me.w(frames) == 20) m68k_write_w(image_address(kImageIntroFlag20), 1);
    if (me.w(frames) == 100) m68k_write_w(image_address(kImageIntroFlag100), 1);
    draw(me);
}

// Limbs still following the boss fly off as it goes.
void removal(const ObjectRun& me) {
    for (uint32_t field : {limb1, limb2}) {
        // A limb that is already flying off fails this test, so it is not started again.
        const uint32_t l = limb_at(me, field);
        if (l == 0) continue;
        obj_set_b(l, obj::routine, 4);
        obj_set_b(l, obj::sub_state, 0);
    }
    me.call(obj_free_a);
}

}  // namespace

void stomping_boss104_update() {
    const ObjectRun me(M68kRegs.A0, m68k_low_w(M68kRegs.D7));
    // The whole of D7 is saved because the object run is given only its low word. Both registers
    // are put back on every path, since the caller's loop expects them unchanged.
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: entrance(me); break;
    case 2: active(me); break;
    case 4: hurt(me); break;
    default: removal(me); break;
    }
    M68kRegs.A0 = me.o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
