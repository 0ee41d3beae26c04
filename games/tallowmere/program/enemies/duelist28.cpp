// The duelist, list-A type 28 (duelist28.h): the set-up, the decisions and
// the actions, the removal; the hits and the reactions are in
// duelist28_hits.cpp.
#include "games/tallowmere/program/enemies/duelist28.h"

#include "games/tallowmere/data/animations/brute_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/duelist28_run.h"
#include "games/tallowmere/program/enemies/enemy_slot.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace duelist_steps {

// ---- Decisions ------------------------------------------------------------------

void retarget() {
    // The call leaves the chosen player's record in A1, which has to be stored before anything
    // else uses the register. A target at the same X counts as left.
    me.call(target_player_nearest);
    me.set_l(target, M68kRegs.A1);
    me.set_b(obj::flip, obj_w(target_of(), obj::x_pixel) > me.w(obj::x_pixel) ? kFacingRight : 0);
}

// Turns the current action into a swing when the target is within 2 in depth, 25 to 68 away in X
// and on the side the duelist faces. It never turns the duelist, so a target behind it is ignored.
void reach_check() {
    const uint32_t t = target_of();
    const uint16_t dz = static_cast<uint16_t>(me.z() - obj_ws(t, obj::z_pixel));
    const uint16_t dx = static_cast<uint16_t>(me.x() - px(t));
    // The unsigned sums test a range with one comparison. For dz = -3 the sum wraps to 65535 and
    // fails, while -2 to 2 give 0 to 4 and pass.
    if (static_cast<uint16_t>(dz + 2) > 4) return;
    // The first test rejects -24 to 24 and the second rejects anything beyond 68 on either side.
    // With dx = -30 the sums are 65530 and 38, so the target is in reach.
    if (static_cast<uint16_t>(dx + 24) <= 48 || static_cast<uint16_t>(dx + 68) > 136) return;
    const uint8_t wanted = me.w(obj::x_pixel) <= obj_w(t, obj::x_pixel) ? kFacingRight : 0;
    if (wanted != me.b(obj::flip)) return;
    me.set_b(action, kDuelSwing);
    me.restart(0);
}

// Needs a valid target, so retarget has to have run at least once before. Every path that ends an
// action comes through here, and the action it writes starts from sub-state 0.
void decide() {
    const uint32_t t = target_of();
    const int16_t dx = static_cast<int16_t>(me.x() - px(t));
    const int16_t dz = static_cast<int16_t>(me.z() - obj_ws(t, obj::z_pixel));
    const int adx = dx < 0 ? -dx : dx;
    const int x_band = adx <= 32 ? 0 : adx <= 68 ? 1 : 2;
    const int z_band = dz > 8 ? 0 : dz < -8 ? 2 : 1;
    // With dx = -50 and dz = 3 both bands are 1, which gives row 3 x 1 + 1 = 4; the low nibble of
    // the draw then picks one of its 16 entries.
    const DuelistDecision d =
        kDuelistDecisions[variant_index()][static_cast<size_t>(3 * x_band + z_band)][random_draw(kRandom16, 9041) & 15];
    me.set_b(timer, d.timer);
    me.set_b(obj::direction, d.code);
    // Codes 0 to 7 are walking directions. From 8 up the code less 7 is the action: 8 gives the
    // swing (1), 10 the stand (3), 14 the high jump (7).
    if (static_cast<int8_t>(d.code - 8) < 0) {
        const DuelistVariant& v = variant_row();
        m68k_set_low_w(M68kRegs.D0, v.walk_motion);
        me.call(v.motion_set_a ? obj_set_motion_table_a : obj_set_motion_table_b);
        // The motion tables hold one side only, so X is mirrored for a duelist facing right. This
        // must follow the table call that loads the velocity.
        if (facing()) me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
        me.set_b(action, kDuelWalk);
    } else {
        me.set_b(action, d.code - 7u);
    }
    // May replace the action just drawn with a swing. It still judges by the old target and
    // facing; retarget refreshes both afterwards.
    reach_check();
    retarget();
}

// Counts down to the next growl, reloads a random period and then plays the sound on only half of
// the expiries. Routine 4 does not call it, so the countdown stands still during a reaction.
void growl_step() {
    const uint16_t left = static_cast<uint16_t>(me.w(growl) - 1);
    me.set_w(growl, left);
    if (left != 0) return;
    me.set_w(growl, kDuelistGrowlPeriods[random_draw(kRandom1E, 29372) & 7]);
    if ((random_draw(kRandom20, 10289) & 1) != 0) me.sound(kSoundGrowl);
}

// An action is over: the next is chosen.
void next(uint8_t walking_now) {
    // Rewinding the sub-state makes the chosen action run its own set-up on the next frame. The
    // flag tells walk whether the walk animation is already loaded.
    step(0);
    me.set_b(walking, walking_now);
    decide();
}

// ---- Actions (routine 2) --------------------------------------------------------

void walk() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_b(obj::shadow, 0);
        me.ground();
        // A walk that follows a walk, a stand or a lunge carries the animation on instead of
        // restarting it, which would show as a jerk in the steps.
        if (me.b(walking) == 0) anim(kDuelistWalk, 0);
    }
    me.anim_step();
    me.call(obj_move_xz);
    // The return skips the reach check because decide has already made one for the new action.
    if (timer_down() == 0) return next(1);
    reach_check();
}

void swing() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_attack(variant_row().attack_index);
        anim(kDuelistSwing, 0);
        return;
    }
    flags_by_frame();
    // The swing lasts as long as its animation; the timer stored by decide plays no part.
    if (me.anim_step()) next(0);
}

// The landing of the hop and the forward jump.
void hop_flight() {
    // Both jumps arrive here in sub-state 2 and on the same frame as their set-up. A height below
    // zero marks the landing, after which a 16-frame rest runs in sub-state 4.
    if (me.b(obj::sub_state) == 2) {
        me.call(obj_move_xy);
        if (me.y() >= 0) {
            me.anim_step();
            return;
        }
        step(4);
        me.set_b(timer, 16);
        anim(kDuelistAir, 3);
        return;
    }
    if (timer_down() != 0) {
        me.anim_step();
        return;
    }
    me.set_b(obj::shadow, 0);
    next(0);
}

void hop() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_w(obj::vy, 448);
        me.set_w(obj::ay, static_cast<uint16_t>(-24));
        me.set_b(obj::shadow, 2);
        // The direction is chosen by facing before the table is read, so the velocity needs no
        // mirroring afterwards as it does in decide.
        me.set_b(obj::direction, facing() ? 6 : 2);
        m68k_set_low_w(M68kRegs.D0, 27);
        me.call(obj_set_motion_table_a);
        anim(kDuelistAir, 0);
    }
    hop_flight();
}

void forward_jump() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_b(obj::shadow, 2);
        me.set_w(obj::vy, 384);
        me.set_w(obj::ay, static_cast<uint16_t>(-18));
        me.set_w(obj::ax, 0);
        // The X velocity is fixed at take-off from the facing, so the jump does not follow a
        // target that moves.
        me.set_w(obj::vx, static_cast<uint16_t>(facing() ? 1088 : -1088));
        anim(kDuelistAir, 0);
    }
    hop_flight();
}

void stand() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        // Replaces the timer that came with the decision: a stand lasts 30 frames unless the
        // target comes into reach and a swing cuts it short.
        me.set_b(timer, 30);
        anim(kDuelistWalk, 0);
    }
    if (timer_down() != 0) return reach_check();
    me.set_b(walking, 1);
    step(0);
    decide();
}

// Slides away from the player who struck while facing that player. With hit reaction 8 set,
// hit_test returns before its dodge roll and the hurt, so an ordinary hit does not interrupt the
// slide.
void dodge() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        me.set_b(obj::hit_flags, 3);
        me.set_b(obj::hit_reaction, 8);
        me.set_w(obj::vx, 1024);
        me.set_b(obj::flip, 0);
        if (hitter_right()) {
            me.set_b(obj::flip, kFacingRight);
            me.set_w(obj::vx, static_cast<uint16_t>(-1024));
        }
        me.set_b(timer, 7);
        dust_front();
        me.sound(kSoundDodge);
        anim(kDuelistDodge, 0);
        // Falling through makes the set-up frame the first frame of the slide.
        [[fallthrough]];
    case 2:
        if (timer_down() == 0) {
            step(4);
            me.set_b(timer, 10);
        }
        me.x_add_velocity();
        return;
    default:
        if (timer_down() != 0) return;
        // Bars another dodge for about 180 frames; hit_test reads the flag and dodge_bar_countdown
        // clears it.
        me.set_b(dodge_barred, 1);
        me.set_b(barred_frames, 180);
        // The counterattack, lunge or swing at even odds, is set without decide, so target and
        // facing stay as they are and the duelist strikes towards its hitter.
        me.set_b(action, (random_draw(kRandom1C, 31148) & 1) != 0 ? kDuelLunge : kDuelSwing);
        step(0);
        return;
    }
}

// Runs through a wind-up of 28 frames, a dash timed at 11 and a recovery of 16. The velocity is
// set only when the wind-up ends.
void lunge() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        flags_plain();
        me.set_attack(variant_row().attack_index);
        me.set_b(timer, 28);
        anim(kDuelistLunge, 0);
        return;
    case 2:
        if (timer_down() == 0) {
            step(4);
            me.set_b(timer, 11);
            me.set_w(obj::ax, 0);
            me.set_w(obj::vx, static_cast<uint16_t>(facing() ? 1024 : -1024));
        }
        me.anim_step();
        return;
    case 4:
        flags_by_frame();
        if (timer_down() == 0) {
            step(6);
            me.set_b(timer, 16);
            anim(kDuelistWalk, 0);
            return;
        }
        me.x_add_velocity();
        // Dust rises when the remaining count is a multiple of 4, so at 8 and 4 within the dash.
        if ((me.b(timer) & 3) == 0) dust_back();
        me.anim_step();
        return;
    default:
        if (timer_down() == 0) next(1);
        return;
    }
}

// Sub-states follow the arc: crouch, rise to height 48, on to the top, fall back to 48, landing,
// rest. The picture changes at 48 on the way up and on the way down.
void high_jump() {
    const auto toward = [] {
        me.set_b(obj::flip, static_cast<int16_t>(px(target_of()) - me.x()) < 0 ? 0 : kFacingRight);
    };
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        flags_plain();
        me.set_b(timer, 4);
        me.set_b(obj::shadow, 2);
        me.set_w(obj::vy, 1728);
        me.set_w(obj::ay, static_cast<uint16_t>(-72));
        me.set_w(obj::ax, 0);
        toward();
        me.set_w(obj::vx, static_cast<uint16_t>(facing() ? 864 : -864));
        anim(kDuelistAir, 0);
        return;
    case 2:
        if (timer_down() == 0) {
            step(4);
            anim(kDuelistAir, 1);
        }
        return;
    case 4:
        me.call(obj_move_xy);
        if (me.w(obj::y_pixel) > 48) {
            step(6);
            anim(kDuelistAir, 2);
        }
        return;
    case 6:
        me.call(obj_move_xy);
        if (me.ws(obj::vy) < 0) {
            step(8);
            // Turns the duelist at the top of the arc without touching its velocity, so after
            // flying over the target it comes down facing it.
            toward();
        }
        return;
    case 8:
        me.call(obj_move_xy);
        if (me.w(obj::y_pixel) <= 48) {
            step(10);
            anim(kDuelistAir, 1);
        }
        return;
    case 10:
        me.call(obj_move_xy);
        if (me.y() < 0) {
            step(12);
            me.ground();
            me.set_b(timer, 8);
            anim(kDuelistAir, 0);
        }
        return;
    default:
        if (timer_down() != 0) return;
        me.set_b(obj::shadow, 0);
        next(0);
        return;
    }
}

void active() {
    // The freeze byte halts only the actions. Hit tests, countdowns, the growl and drawing carry
    // on.
    if (a5_b(kFreezeByte) == 0) {
        switch (me.b(action)) {
        case kDuelWalk: walk(); break;
        case kDuelSwing: swing(); break;
        case kDuelHop: hop(); break;
        case kDuelStand: stand(); break;
        case kDuelDodge: dodge(); break;
        case kDuelJump: forward_jump(); break;
        case kDuelLunge: lunge(); break;
        case kDuelHighJump: high_jump(); break;
        default: next(0); break;  // an action byte no table names
        }
    }
    me.probe();
    me.set_b(obj::hit_marker, 0);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    // Bit 0 has to be set first, because flash_countdown clears it again while the flash runs. No
    // hit is tested during those frames.
    if (!flash_countdown()) hit_test();
    dodge_bar_countdown();
    growl_step();
    me.call(obj_offscreen_check);
    me.draw();
}


// ---- Routines 0 and 6 -----------------------------------------------------------

void common_setup(bool companion_now) {
    me.set_b(obj::draw_flags, 3);
    for (uint32_t f : {item_kind, walking, flash, dodge_barred, barred_frames}) me.set_b(f, 0);
    me.set_w(obj::anim_signal, 0);
    const DuelistVariant& v = variant_row();
    me.set_b(drop_table, v.drop_table);
    me.set_b(obj::palette, v.palette);
    me.set_w(points, v.points);
    me.set_w(growl, v.growl);
    me.set_vitality(v.vitality_index);
    // Both values are read back from the slot, so they must come after set_vitality. Half the
    // starting vitality later decides between the hop and the knock-back in hurt_start.
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_w(half_vitality, me.w(obj::vitality) >> 1);
    if (me.b(variant) != 0 && companion_now) companion_make();
    // decide measures the distance to the target, so one must be chosen first.
    retarget();
    decide();
}

void drop_in() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        common_setup(false);
        return;
    case 2:
        step(4);
        me.set_b(obj::shadow, 2);
        // The height goes in the upper word, with the fraction zero. With the camera at 32 and a
        // depth of 100 the duelist starts at 32 + 256 - 100 = 188.
        me.set_l(obj::y, static_cast<uint32_t>(static_cast<int16_t>(a5_rw(kCameraY)) + 256 - me.z()) << 16);
        me.set_w(obj::vy, static_cast<uint16_t>(-256));
        me.set_w(obj::ay, static_cast<uint16_t>(-4));
        if (me.b(variant) != 0) companion_make();
        anim(kDuelistDropIn, 0);
        me.draw();
        return;
    case 4:
        me.call(obj_move_y);
        // Caps the fall at 1280 and removes the acceleration so that the speed stays there.
        if (me.ws(obj::vy) <= -1280) {
            me.set_w(obj::vy, static_cast<uint16_t>(-1280));
            me.set_w(obj::ay, 0);
        }
        if (me.y() < 0) {
            step(6);
            me.set_b(timer, 8);
            me.set_b(obj::shadow, 0);
            me.ground();
            anim(kDuelistDropIn, 1);
        }
        me.probe();
        growl_step();
        me.draw();
        return;
    default:
        if (timer_down() == 0) {
            me.enter(2, 0);
            // The players may have moved during the fall, so target and action are chosen again on
            // entering play.
            retarget();
            decide();
        }
        me.draw();
        return;
    }
}

void setup() {
    const uint16_t mode = me.w(entrance);
    // Leaves the routine at 0, so this function is entered every frame and drop_in can work
    // through its sub-states until it enters routine 2 itself.
    if (mode == 2) return drop_in();
    me.set_b(obj::routine, 2);
    common_setup(true);
    // Has to follow common_setup, whose decide would otherwise overwrite the forward jump.
    if (mode == 4) me.set_b(action, kDuelJump);
}

void removal() {
    me.release_spawner(kAmbushSpawnerType);
    // The spawner and the companion are dealt with while the slot is still held; freeing it comes
    // last.
    companion_routine(6);
    me.call(obj_free_a);
}

}  // namespace duelist_steps

using namespace duelist_steps;


void duelist_run() {
    // The steps share this one slot object, so it must be bound again on each call before any of
    // them runs.
    me = EnemySlot(M68kRegs.A0);
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: setup(); break;
    case 2: active(); break;
    case 4: reaction(); break;
    default: removal(); break;
    }
    // The services called on the way may change A0 and D7, and the caller relies on finding both
    // as they were.
    M68kRegs.A0 = me.address();
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
