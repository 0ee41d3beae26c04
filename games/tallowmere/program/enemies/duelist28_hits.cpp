// The duelist's hits (duelist28.h): the hit test with the clash and the
// dodge, the hit flash, and the reactions of routine 4: the hurt with its
// hop or knock-back, the death in a launch and a bounce, the item left for
// the special kinds of hit, the clash slide.
#include "games/tallowmere/program/enemies/duelist28_run.h"

#include "games/tallowmere/data/animations/brute_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/enemies/enemy_slot.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere::duelist_steps {

// ---- Hits -----------------------------------------------------------------------

void clash_spark() {
    const uint32_t o = me.address();
    obj_alloc_f();
    // The allocation may change A0, so it is restored before the early return as well. With carry
    // set no slot was free and the clash simply has no spark.
    M68kRegs.A0 = o;
    if (!m68k_cc()) return;
    const uint32_t s = M68kRegs.A1;
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, kSparkType);
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(me.x() + (facing() ? 50 : -50)));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(me.y() + 24));
    obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(me.z() - 1));
}

void hurt_start() {
    me.set_b(flash, 3);
    me.sound(kSoundHit);
    me.enter(4, kDuelHurt);
    // Follows enter so that the choice of sub-state stands. At half vitality or more the hurt
    // starts at 8, the short hop; below half it starts at 0, the full knock-back. With a half of
    // 20, 25 left gives the hop and 19 the knock-back.
    if (me.w(obj::vitality) >= me.w(half_vitality)) me.set_b(obj::sub_state2, 8);
}

void death_start() {
    me.enter(4, kDuelDeath);
    me.sound(kSoundHit);
}

void hit_test() {
    // Kept from before the check so that a dodge can give back what the hit took.
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    const uint16_t result = me.w(obj::hit_result);
    if (result == 0) return;
    // Bits 8 and 9 of the result are used directly as an offset between player records, so 0x100
    // selects the record 256 bytes after the first.
    me.set_l(hitter, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (result & 0x300))));
    if ((result & kHitDamageMark) != 0) {
        const uint16_t kind = result & 15;
        // These two kinds lead to the item whatever vitality is left, and award no points.
        if (kind == 4 || kind == 5) {
            me.set_b(item_kind, kind == 4 ? 0 : 3);
            return me.enter(4, kDuelItem);
        }
        return me.w(obj::vitality) != 0 ? hurt_start() : death_start();
    }
    // Comes before the clash and the dodge, so a hit that empties the vitality can be neither
    // parried nor dodged.
    if (me.w(obj::vitality) == 0) return death_start();
    if ((result & kHitTouched) != 0) return clash_spark();
    if (me.b(obj::hit_reaction) == 8) return;
    if (me.b(obj::hit_reaction) == 4) return me.enter(4, kDuelClash);
    const uint8_t a = me.b(action);
    const uint16_t mask = variant_row().dodge_mask;
    // The random nibble picks one bit of the mask, so the number of set bits is the chance in
    // sixteenths: a mask with four bits set would dodge 4 times in 16. Variant 0, the airborne
    // actions and a barred duelist do not dodge.
    if (me.b(variant) != 0 && a != kDuelHop && a != kDuelJump && a != kDuelHighJump && me.b(dodge_barred) == 0 &&
        ((mask >> (random_draw(kRandom16, 14161) & 15)) & 1) != 0) {
        me.set_w(obj::vitality, me.w(vitality_before));
        me.set_b(action, kDuelDodge);
        me.restart(0);
        return;
    }
    hurt_start();
}

// The flag outlasts the counter by one call: from 180, the 180th call brings the counter to 0 and
// the next one lifts the bar. It runs in play and in reactions alike.
void dodge_bar_countdown() {
    if (me.b(dodge_barred) == 0) return;
    if (me.b(barred_frames) != 0) me.set_b(barred_frames, me.b(barred_frames) - 1u);
    else me.set_b(dodge_barred, 0);
}

// The hit flash: +44 bit 0 cleared while it runs; true while it runs.
bool flash_countdown() {
    if (me.b(flash) == 0) return false;
    me.set_b(flash, me.b(flash) - 1u);
    // Only bit 1 survives the mask. The callers set bit 0 again before each call, so normal
    // drawing returns once the flash has run out.
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2u);
    return true;
}

// ---- Routine 4 ------------------------------------------------------------------

uint8_t sub2() { return me.b(obj::sub_state2); }
void sub2_set(uint8_t s) { me.set_b(obj::sub_state2, s); }

void back_to_play() {
    // The reaction has loaded its own animation, so the next walk must load the walk again.
    me.set_b(walking, 0);
    me.enter(2, 0);
    decide();
}

// The knock-back's move, stopped in X at the edges of the view; true on
// touching the ground.
bool knock_move() {
    me.call(obj_move_xy);
    const uint16_t camera = a5_rw(kCameraX);
    // The unsigned difference catches both edges. With the camera at 100, X = 90 gives 394 and X =
    // 490 wraps to 65530; both exceed 384. Height keeps changing, so the fall still ends on the
    // ground.
    if (static_cast<uint16_t>(camera + 384 - me.w(obj::x_pixel)) > 384) {
        me.set_w(obj::vx, 0);
        me.set_w(obj::ax, 0);
    }
    if (me.y() >= 0) return false;
    me.ground();
    return true;
}

// The X velocity is given for a hitter on the left and negated for one on the right, so the
// duelist always flies away from the blow while facing it.
void knock_start(int16_t vy, int16_t ay, int16_t vx) {
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_b(obj::shadow, 2);
    me.set_w(obj::vy, static_cast<uint16_t>(vy));
    me.set_w(obj::ay, static_cast<uint16_t>(ay));
    me.set_w(obj::vx, static_cast<uint16_t>(vx));
    me.set_w(obj::ax, 0);
    me.set_b(obj::flip, 0);
    if (hitter_right()) {
        me.set_b(obj::flip, kFacingRight);
        me.set_w(obj::vx, static_cast<uint16_t>(-vx));
    }
    anim(kDuelistHurt, 0);
}

void hurt_branch() {
    // Two paths share this switch: 0, 2, 4, 6 is the knock-back with a bounce and a time lying
    // down, and 8, 10, 12 is the short hop. Both end in the default case, which waits out the
    // timer and returns to play.
    switch (sub2()) {
    case 0:
        sub2_set(2);
        knock_start(768, -72, 768);
        break;
    case 2:
        if (knock_move()) {
            sub2_set(4);
            me.set_w(obj::vy, 256);
            me.set_w(obj::ay, static_cast<uint16_t>(-24));
            // The bounce keeps the direction of the flight at a low fixed speed.
            me.set_w(obj::vx, static_cast<uint16_t>(me.ws(obj::vx) < 0 ? -128 : 128));
            anim(kDuelistHurt, 1);
            dust_settle();
        }
        break;
    case 4:
        if (knock_move()) {
            sub2_set(6);
            me.set_b(obj::shadow, 0);
            me.set_b(timer, 18);
            anim(kDuelistHurt, 2);
            dust_settle();
        }
        break;
    case 8:
        sub2_set(10);
        knock_start(512, -48, 128);
        break;
    case 10:
        if (knock_move()) {
            sub2_set(12);
            me.set_b(timer, 4);
            anim(kDuelistWalk, 0);
        }
        break;
    default:  // 6 and 12: lying or landed
        if (timer_down() == 0) return back_to_play();
        break;
    }
    me.draw();
}

void death_branch() {
    switch (sub2()) {
    case 0: {
        sub2_set(2);
        me.set_b(bounce_frames, 0);
        me.set_b(obj::shadow, 2);
        // The choice table holds byte offsets into 8-byte records, so dividing by 8 gives the
        // index: 16 selects the third launch.
        const DuelistLaunch& r = kDuelistLaunches[kDuelistLaunchChoice[random_draw(kRandom18, 30874) & 15] / 8];
        me.set_w(obj::vy, static_cast<uint16_t>(r.vy));
        me.set_w(obj::ay, static_cast<uint16_t>(r.ay));
        me.set_w(obj::vx, static_cast<uint16_t>(r.vx));
        me.set_w(obj::ax, static_cast<uint16_t>(r.ax));
        me.set_b(obj::flip, 0);
        if (hitter_right()) {
            me.set_b(obj::flip, kFacingRight);
            me.set_w(obj::vx, static_cast<uint16_t>(-r.vx));
        }
        // The companion's change and the random drop belong to this first step, which runs once
        // per death.
        companion_routine(4);
        m68k_set_low_w(M68kRegs.D3, me.b(drop_table));
        me.call(obj_drop_random);
        anim(kDuelistHurt, 0);
        me.draw();
        return;
    }
    case 2: {
        me.call(obj_move_xy);
        if (me.y() < 0) {
            sub2_set(4);
            me.ground();
            me.set_w(obj::vy, 256);
            me.set_w(obj::ay, static_cast<uint16_t>(-24));
            anim(kDuelistHurt, 1);
            dust_settle();
        }
        // Counts the frames of the first flight only, to place the cry on its eighth frame.
        const uint8_t n = static_cast<uint8_t>(me.b(bounce_frames) + 1);
        me.set_b(bounce_frames, n);
        if (n == 8) me.sound(kSoundGrowl);
        break;
    }
    case 4:
        // The bounce moves in height alone; the launch's X velocity no longer applies.
        me.call(obj_move_y);
        if (me.y() < 0) {
            sub2_set(6);
            me.set_b(obj::shadow, 0);
            me.set_b(timer, 30);
            anim(kDuelistDeathRest, 0);
        }
        break;
    default:
        if (timer_down() == 0) {
            // Removal runs on the next frame, so the slot is still valid for the award and the
            // last draw.
            me.set_b(obj::routine, 6);
            me.award(me.w(points));
        }
        break;
    }
    // Drawing only on odd frame counts makes the dying duelist flicker.
    if ((a5_rw(kModeFrames) & 1) != 0) me.draw();
}

void item_branch() {
    if (sub2() == 0) {
        sub2_set(2);
        me.set_b(timer, 32);
        // A duelist struck during a hop keeps its facing and picture; otherwise it turns to the
        // hitter and shows the hurt pose for the 32 frames before the item appears.
        if (me.b(action) != kDuelHop) {
            me.set_b(obj::flip, static_cast<int16_t>(me.x() - px(hitter_of())) >= 0 ? 0 : kFacingRight);
            anim(kDuelistHurt, 0);
        }
    } else if (timer_down() == 0) {
        kit::item_at(me.address(), me.x(), me.y() + 32, me.z(), me.b(item_kind));
        me.set_b(obj::routine, 6);
    }
    me.draw();
}

void clash_branch() {
    if (sub2() == 0) {
        sub2_set(2);
        // Pushes the duelist backwards from its facing. The timer already counts on this first
        // frame, so a value of 5 gives four frames of movement.
        me.set_w(obj::vx, static_cast<uint16_t>(facing() ? -1536 : 1536));
        me.set_b(timer, 5);
        dust_front();
    }
    if (timer_down() == 0) {
        back_to_play();
    } else {
        me.x_add_velocity();
    }
    me.anim_step();
    me.draw();
}

void reaction() {
    switch (me.b(obj::sub_state)) {
    case kDuelHurt: hurt_branch(); break;
    case kDuelDeath: death_branch(); break;
    case kDuelItem: item_branch(); break;
    case kDuelClash: clash_branch(); break;
    // An unknown branch leads to removal, so the slot cannot stay stuck in routine 4.
    default: me.set_b(obj::routine, 6); break;
    }
    me.probe();
    // There is no hit test in this routine, so a reaction runs to its end without a new hit. Bit 0
    // is set before the flash may clear it, as in active.
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    flash_countdown();
    dodge_bar_countdown();
}

}  // namespace tallowmere::duelist_steps
