// The acrobat pair's attacks (acrobat_pair68.h): the strike and its
// decision by the screen centre, the leap, the triple throw, the hop and
// strike, the back-step and the charge, with their dust, trails and
// after-images.
#include <cstdlib>

#include "games/tallowmere/program/bosses/groups/acrobat_pair68_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace acro68 {

namespace {

// The leap's index 11 is defined again in acrobat_pair68.cpp for the leap into play, so a change
// here needs the same change there.
constexpr uint16_t kStrikeAttackIndex = 10, kLeapAttackIndex = 11;
constexpr uint16_t kStrikeSound = 36, kLeapSound = 108, kLandingSound = 33, kBackStepSound = 35;
constexpr uint16_t kShotType = 72, kAfterImageType = 224;

uint8_t marker_high(const ObjectRun& me) { return me.b(obj::anim_signal + 1); }

void strike_point(const ObjectRun& me) {
    me.set_w(strike_dx, static_cast<uint16_t>(facing_plus(me) ? 92 : -92));
    me.set_w(strike_dy, 20);
}

// The live and sounding frames of a blow (marker 1 and 2 in +49): the
// strike's, or the leap's with its own attack and sound.
void strike_frame(const ObjectRun& me, uint16_t attack = kStrikeAttackIndex, uint16_t sound = kStrikeSound) {
    // The flags are reset on each call before the marker is read, so a blow is live just for the
    // frames marked 1.
    plain_flags(me);
    if (marker_high(me) == 1) {
        me.set_b(obj::hit_flags, kStriking);
        me.set_b(obj::hit_reaction, kStrikeClass);
        me.call_d0(obj_set_attack, attack);
    } else if (marker_high(me) == 2) {
        me.sound(sound);
    }
}

// Every action's end: the choice from step 0 with the animation not kept.
void action_over(const ObjectRun& me) {
    step_set(me, 0);
    me.set_b(keep_anim, 0);
    choose(me);
}

void trail(const ObjectRun& me) {
    // One puff at most every fourth mode frame, at 24 above the member.
    if ((a5_rw(kModeFrames) & 3) != 0) return;
    kit::position_d0_d2(me.x(), static_cast<int16_t>(me.y() + 24), me.z());
    m68k_set_low_w(M68kRegs.D3, 15);
    m68k_set_low_w(M68kRegs.D4, 0);
    me.call(spawn_f_type160);
}

// Puts the member exactly on the ground, fraction included, since the landing test fires once it
// is already below 0. The step is left to the caller.
void landed(const ObjectRun& me, uint8_t frames, AcrobatAnimSet set, int sequence) {
    me.set_b(obj::shadow, 0);
    me.set_l(obj::y, 0);
    me.set_b(timer, frames);
    anim(me, set, sequence);
}

// The strike and the throw also turn into a leap through here, so the action byte is set as well
// as the step. The leap heads for the screen centre, and toward +X when exactly on it.
void leap_start(const ObjectRun& me) {
    me.set_b(action, kLeap);
    step_set(me, 2);
    take_off(me, 1856, -80);
    const bool plus = centre_d(me) >= 0;
    face(me, plus);
    me.set_w(obj::vx, static_cast<uint16_t>(plus ? 1248 : -1248));
    me.set_b(timer, 24);
    anim(me, leap_table(me));
}

uint32_t target_record(const ObjectRun& me) { return record_of(me, target); }

}  // namespace

void dust(const ObjectRun& me) {
    const bool plus = facing_plus(me);
    kit::position_d0_d2(static_cast<int16_t>(me.x() + (plus ? 16 : -16)), me.y(), static_cast<int16_t>(me.z() - 1));
    m68k_set_low_w(M68kRegs.D3, plus ? 1 : 129);
    me.call(spawn_f_type20);
}

void strike_start(const ObjectRun& me) {
    // The step has to be set before strike is called below; that call then plays the first frame
    // at once instead of making the decision again.
    step_set(me, 2);
    plain_flags(me);
    strike_point(me);
    anim(me, kAcrobatStrike);
    strike(me);
}

// At step 0 this decides between striking on the spot and leaping toward the centre. Later steps
// play the blow, and its end clears strike_now so that the next strike decides afresh.
void strike(const ObjectRun& me) {
    if (step_of(me) != 0) {
        strike_frame(me);
        if (me.anim_step()) {
            me.set_b(strike_now, 0);
            action_over(me);
        }
        return;
    }
    // Set by the back-step, whose answering blow must not turn into a leap.
    if (me.b(strike_now) != 0) return strike_start(me);
    const int d = centre_d(me);
    // Far from the centre and facing it: a leap toward it.
    if (d < -136 || d > 136) {
        // The comparison is true when the member faces the centre: d = -150 facing -X, or d = 150
        // facing +X, leaps. Facing away, it strikes.
        if ((d < -136) != facing_plus(me)) return leap_start(me);
        return strike_start(me);
    }
    if (d >= -64 && d <= 64) return strike_start(me);
    const uint16_t draw = random_draw(kRandom1A, 0x3549);
    // From 65 to 136 off the centre, draws 0 to 3 hit a set bit of the mask and allow the leap, if
    // the member faces the centre; draws 4 to 15 strike.
    if ((kStrikeMask >> (draw & 15) & 1) == 0) return strike_start(me);
    if ((d < -64) != facing_plus(me)) return leap_start(me);
    strike_start(me);
}

void leap(const ObjectRun& me) {
    switch (step_of(me)) {
    case 0: return leap_start(me);
    // The leap's speeds are already set, but nothing moves until step 4.
    case 2:
        if (count_down(me, timer) == 0) {
            step_set(me, 4);
            anim(me, leap_table(me), 1);
        }
        return;
    case 4:
        strike_frame(me, kLeapAttackIndex, kLeapSound);
        me.call(obj_move_xy);
        // Height grows upward, so the leap is over once the move has taken Y below 0.
        if (me.y() >= 0) {
            trail(me);
            me.anim_step();
            return;
        }
        step_set(me, 6);
        return landed(me, 24, leap_table(me), 10);
    default:
        if (count_down(me, timer) == 0) action_over(me);
        return;
    }
}

void triple_throw(const ObjectRun& me) {
    if (step_of(me) == 0) {
        const int d = centre_d(me);
        // More than 176 from the centre, the throw is given up for a leap back toward it.
        if (d < -176 || d > 176) return leap_start(me);
        step_set(me, 2);
        plain_flags(me);
        anim(me, kAcrobatThrow);
        return;
    }
    if (marker_high(me) != 0) {
        const bool plus = facing_plus(me);
        for (uint16_t k = 0; k < 3; ++k) {
            me.call(obj_alloc_c_low);
            // Carry set means no slot was free, so a full pool gives fewer than three shots. The
            // three start at the same point and differ in byte 54 (0, 2, 4) and word 72 (0, 1, 2).
            if (m68k_cs()) break;
            const uint32_t s = M68kRegs.A1;
            obj_set_b(s, obj::active, 1);
            obj_set_w(s, obj::type, kShotType);
            obj_set_b(s, obj::flip, me.b(obj::flip));
            obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(me.x() + (plus ? 32 : -32)));
            obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(me.y() + 48));
            obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(me.z()));
            obj_set_b(s, 54, static_cast<uint8_t>(2 * k));
            obj_set_w(s, 72, k);
        }
    }
    if (me.anim_step()) action_over(me);
}

// The target's side sets just the direction of the hop; the speed is fixed, so the landing place
// does not depend on the distance. The blow is played within this action and so skips the strike's
// centre decision.
void hop_strike(const ObjectRun& me) {
    switch (step_of(me)) {
    case 0: {
        step_set(me, 2);
        take_off(me, 1728, -72);
        const bool minus = obj_ws(target_record(me), obj::x_pixel) < me.x();
        face(me, !minus);
        me.set_w(obj::vx, static_cast<uint16_t>(minus ? -768 : 768));
        me.set_b(timer, 8);
        return anim(me, kAcrobatHop);
    }
    case 2:
        if (count_down(me, timer) == 0) {
            step_set(me, 4);
            anim(me, kAcrobatHop, 1);
            dust(me);
        }
        return;
    case 4:
        me.call(obj_move_xy);
        if (me.y() < 0) {
            step_set(me, 6);
            landed(me, 8, kAcrobatHop, 6);
            me.sound(kLandingSound);
            return dust(me);
        }
        trail(me);
        me.anim_step();
        return;
    case 6:
        if (count_down(me, timer) == 0) {
            step_set(me, 8);
            // The target may have moved or been passed over during the hop, so the side is taken
            // again, before the strike point, which depends on the facing.
            face(me, !(obj_ws(target_record(me), obj::x_pixel) < me.x()));
            strike_point(me);
            anim(me, kAcrobatStrike);
        }
        return;
    default:
        strike_frame(me);
        if (me.anim_step()) action_over(me);
        return;
    }
}

void back_step(const ObjectRun& me) {
    switch (step_of(me)) {
    case 0: {
        step_set(me, 2);
        plain_flags(me, kBackStepClass);
        // The member faces the player who attacked it while moving the other way.
        const bool left_of = me.x() < obj_ws(record_of(me, attacker), obj::x_pixel);
        face(me, left_of);
        me.set_w(obj::vx, static_cast<uint16_t>(left_of ? -1024 : 1024));
        me.set_b(timer, 6);
        me.sound(kBackStepSound);
        anim(me, kAcrobatBackStep);
        // The step is now 2, so this call makes the first move in the same frame.
        return back_step(me);
    }
    case 2:
        if (count_down(me, timer) == 0) {
            step_set(me, 4);
            const uint8_t mask = kBackStepPauseMasks[static_cast<size_t>(difficulty_level_0_7())];
            // A set mask bit gives the short pause of 8 frames, a clear one 20. Both are even, so
            // the dust test below also passes on this frame.
            me.set_b(timer, (mask >> (random_draw(kRandom16, 0x3751) & 15) & 1) != 0 ? 8 : 20);
        }
        // 1024 * 256 is 0x40000, which changes the upper word of X by 4 each frame.
        me.x_add_long(me.ws(obj::vx) * 256);
        if ((me.b(timer) & 1) == 0) dust(me);
        return;
    default:
        if (count_down(me, timer) != 0) return;
        me.set_b(keep_anim, 0);
        me.set_b(action, kStrike);
        // Step 0 with strike_now set makes the next frame begin the blow directly.
        me.states(me.b(obj::routine), 0, 0, 0);
        me.set_b(strike_now, 1);
        return;
    }
}

void charge(const ObjectRun& me) {
    if (step_of(me) == 0) {
        step_set(me, 2);
        plain_flags(me);
        me.set_b(timer, 80);
        const size_t side = facing_plus(me) ? 8 : 0;
        // The second eight entries serve a member facing +X, so the three random bits pick within
        // its own side.
        me.set_b(obj::direction, kChargeDirections[(random_draw(kRandom1A, 0x28BC) & 7) + side]);
        const size_t row = static_cast<size_t>(difficulty_level_0_3());
        me.call_d0(obj_set_motion_table_a, kChargeSpeeds[row][random_draw(kRandom18, 0x3751) & 15]);
        return anim(me, kAcrobatCharge);
    }
    if ((a5_rw(kModeFrames) & 3) == 0) {
        me.call(obj_alloc_f);
        // With no free slot the after-image is left out and the charge goes on. The image keeps
        // the member's record address in its long at 92.
        if (!m68k_cs()) {
            const uint32_t s = M68kRegs.A1;
            obj_set_b(s, obj::active, 1);
            obj_set_w(s, obj::type, kAfterImageType);
            obj_set_b(s, obj::flip, me.b(obj::flip));
            obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(me.x()));
            obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(me.y()));
            obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(me.z()));
            obj_set_l(s, 92, me.o);
        }
    }
    const uint32_t t = target_record(me);
    const int dx = obj_ws(t, obj::x_pixel) - me.x(), dz = obj_ws(t, obj::z_pixel) - me.z();
    // Tested before the countdown, so a target in reach is struck even on the last frame. Calling
    // strike_start directly avoids the centre decision, which could have made it a leap.
    if (std::abs(dx) <= 80 && std::abs(dz) <= 4) {
        face(me, dx > 0);
        me.set_b(action, kStrike);
        me.states(me.b(obj::routine), 0, 0, 0);
        return strike_start(me);
    }
    if (count_down(me, timer) == 0) return action_over(me);
    face(me, me.b(obj::direction) < 16);
    me.anim_step();
    me.call(obj_move_xz);
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(me.x()));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(me.z()));
    me.call(stage_map_attr);
    // Tested at the position after the move. Direction 4 becomes 12 and 20 becomes 28, so the
    // facing half is kept while the depth movement turns back; the speed is then loaded again for
    // the new direction.
    if (m68k_low_w(M68kRegs.D2) >= 4) {
        me.set_b(obj::direction, (16u - me.b(obj::direction)) & 31);
        return me.call_d0(obj_set_motion_table_a, 15);
    }
    const int off = me.x() - (a5_rw_s(kCameraX) + 192);
    // With the camera at 1000 and X at 1390 the offset is 198, so X becomes 1383 and direction 8
    // becomes 24. The new offset, 191, lies inside the limit, so the turn is not repeated on the
    // spot.
    if (off > 192 || off < -192) {
        me.set_w(obj::x_pixel, static_cast<uint16_t>(a5_rw_s(kCameraX) + (off > 0 ? 383 : 1)));
        me.set_b(obj::direction, (32u - me.b(obj::direction)) & 31);
        me.call_d0(obj_set_motion_table_a, 15);
    }
}

}  // namespace acro68

}  // namespace tallowmere
