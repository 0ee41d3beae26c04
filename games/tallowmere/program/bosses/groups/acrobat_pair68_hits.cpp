// The acrobat pair's hits (acrobat_pair68.h): the hit handling with its
// dodge and the blocked blow that throws the attacker back, the knock-back,
// the defeat's flight and landing burst, the end with the reward crate.
#include "games/tallowmere/program/bosses/groups/acrobat_pair68_run.h"
#include "games/tallowmere/program/bosses/boss_kit.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/crates.h"

namespace tallowmere {

namespace acro68 {

namespace {

// Hits on a member enter through hit_handling, which reads the hit word and chooses between a
// blocked blow, a plain reaction, a dodge, the knock-back and the defeat. The last two set routine
// 4, where down_state tells them apart by sub_state (2 is the defeat) and each walks its own steps
// in sub_state2. The defeat leaves routine 6 behind, and end_state gives up the slot. The pair
// shares two counters: kBossMembersStanding falls when a defeat begins, kBossMembersPresent only
// when a slot is freed.
constexpr uint16_t kHurtSound = 99, kFlightSound = 69, kHitText = 5, kSparkType = 148;
constexpr uint16_t kBurstGroup = 4, kRewardContent = 6;
constexpr uint16_t kHitTouched = 0x40, kHitDown = 0x80;
constexpr uint8_t kFlashFrames = 3;
constexpr uint16_t kKnockBackMotion = 32;

// The vitality test keeps the hurt sound off the fatal blow: defeat_begins calls this with
// vitality 0, which leaves the flash and the text.
void reaction(const ObjectRun& me) {
    me.set_b(flash, kFlashFrames);
    if (me.w(obj::vitality) != 0) me.sound(kHurtSound);
    me.call_d0(player_class_text, kHitText);
}

void go_down(const ObjectRun& me, uint8_t kind) { me.states(4, kind, 0, 0); }

void defeat_begins(const ObjectRun& me) {
    me.set_b(last_defeated, 0);
    // The count stops at 0 instead of wrapping. From 2, the first defeat leaves 1 and the second
    // leaves 0 and sets last_defeated, which later decides who freezes the timer and calls the
    // bonus.
    const uint8_t standing = a5_b(kBossMembersStanding) != 0 ? a5_b(kBossMembersStanding) - 1u : 0;
    a5_wb(kBossMembersStanding, standing);
    if (standing == 0) me.set_b(last_defeated, 1);
    // Kept aside because defeat puts this word back into hit_result just before stage_clear_bonus.
    me.set_w(defeat_hit, me.w(obj::hit_result));
    go_down(me, 2);
    reaction(me);
}

// The member's blow landed on the player who struck it: he is turned to it
// and, outside the strike and the leap, thrown back; a spark at the strike
// point outside the leap.
void blocked_blow(const ObjectRun& me, uint16_t hit) {
    const uint32_t a = player_record_at(me.l(attacker));
    const uint8_t act = me.b(action);
    // A record lookup that gives 0 skips the throw but not the spark below.
    if (a != 0 && act != kStrike && (hit & kHitDown) == 0) {
        obj_set_b(a, obj::flip, 0);
        if (me.x() < obj_ws(a, obj::x_pixel)) {
            obj_set_b(a, obj::flip, kFacingPlus);
            obj_set_w(a, obj::vx, static_cast<uint16_t>(-obj_ws(a, obj::vx)));
        }
        if (act != kLeap) {
            obj_set_b(a, obj::contact_effect, 1);
            obj_set_l(a, obj::vz, 0);
            obj_set_w(a, obj::ax, 0);
            obj_set_w(a, obj::vy, 1024);
            obj_set_w(a, obj::ay, static_cast<uint16_t>(-40));
            // The flip set above gives the side: an attacker to the right of the member has 32 and
            // gets 640, one to the left or level has 0 and gets -640, so he flies away from it.
            obj_set_w(a, obj::vx, static_cast<uint16_t>(obj_b(a, obj::flip) != 0 ? 640 : -640));
        }
        // A word write fills two bytes: routine becomes 0x0C and the byte after it 4.
        obj_set_w(a, obj::routine, 0x0C04);
    }
    if (act == kLeap) return;
    me.call(obj_alloc_f);
    if (m68k_cs()) return;
    const uint32_t s = M68kRegs.A1;
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, kSparkType);
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(me.x() + me.ws(strike_dx)));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(me.y() + me.ws(strike_dy)));
    obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(me.z() - 1));
}

// ---- Knock-back --------------------------------------------------------------------

bool left_of_attacker(const ObjectRun& me) { return me.x() < obj_ws(record_of(me, attacker), obj::x_pixel); }

// The steps are launch (0), flight (2) and recovery. Case 2 does not write sub_state2 itself; it
// hands stagger_flight_landed the timer field and 12. In the recovery a timer of 12 raises dust at
// 10, 8, 6, 4 and 2, and at 0 the member returns to routine 2 and chooses again.
void knock_back(const ObjectRun& me) {
    switch (me.b(obj::sub_state2)) {
    case 0: {
        me.set_b(obj::sub_state2, 2);
        stagger_launch(me.o, obj_ws(record_of(me, attacker), obj::x_pixel), kKnockBackMotion);
        me.set_b(obj::shadow, 3);
        anim(me, kAcrobatHurt);
        break;
    }
    case 2:
        if (stagger_flight_landed(me.o, timer, 12)) anim(me, kAcrobatHurt, 1);
        break;
    default:
        if (count_down(me, timer) == 0) {
            me.set_b(keep_anim, 0);
            me.states(2, 0, 0, 0);
            choose(me);
        } else if ((me.b(timer) & 1) == 0) {
            stagger_dust(me.o, 16);
        }
        break;
    }
    draw(me);
}

// ---- Defeat ------------------------------------------------------------------------

bool last(const ObjectRun& me) { return me.b(last_defeated) != 0; }

// The spawn calls take their arguments in D0 to D4, so the position and D3 are loaded again before
// each one. The closing group uses the member's own Z, not the Z less 1 of the six before it.
void burst(const ObjectRun& me) {
    for (int16_t dx : kBurstOffsets) {
        kit::position_d0_d2(static_cast<int16_t>(me.x() + dx), me.y(), static_cast<int16_t>(me.z() - 1));
        m68k_set_low_w(M68kRegs.D3, 31);
        m68k_set_low_w(M68kRegs.D4, random_draw(kRandom1A, 0x7639) & 1);
        me.call(spawn_f_type24);
    }
    kit::position_d0_d2(me.x(), me.y(), me.z());
    m68k_set_low_w(M68kRegs.D3, kBurstGroup);
    me.call(spawn_f212_group);
}

// The steps are launch (0), flight out (2), a wait of 24 frames (4), the fall back in (6) and the
// blinking end (8). Each step prepares the speeds or the timer that the next one relies on.
void defeat(const ObjectRun& me) {
    switch (me.b(obj::sub_state2)) {
    case 0: {
        me.set_b(obj::sub_state2, 2);
        if (last(me)) a5_wb(kTimerFreeze, 1);
        me.set_b(obj::shadow, 3);
        me.set_w(obj::vy, 512);
        me.set_w(obj::ay, 0);
        me.set_w(obj::ax, 0);
        const bool left = left_of_attacker(me);
        face(me, left);
        // Away from the attacker: a member on his left flies to lower X while facing plus. Step 4
        // reads that same facing to send it back the other way at 448.
        me.set_w(obj::vx, static_cast<uint16_t>(left ? -2048 : 2048));
        anim(me, kAcrobatHurt);
        return;  // not drawn on this frame
    }
    case 2: {
        me.call(obj_move_xy);
        const int d = centre_d(me);
        // With the camera at 1000 the centre is 1192, so the flight goes on from X 1016 to 1368
        // and ends at 1015 or 1369.
        if (d < -176 || d > 176) {
            me.set_b(obj::sub_state2, 4);
            me.set_b(timer, 24);
            me.sound(kFlightSound);
            if (last(me)) {
                me.set_w(obj::hit_result, me.w(defeat_hit));
                me.call(stage_clear_bonus);
            }
        }
        break;
    }
    case 4:
        if (count_down(me, timer) == 0) {
            me.set_b(obj::sub_state2, 6);
            me.set_w(obj::vx, static_cast<uint16_t>(facing_plus(me) ? 448 : -448));
            me.set_w(obj::vy, static_cast<uint16_t>(-512));
            me.set_w(obj::ay, static_cast<uint16_t>(-48));
            anim(me, kAcrobatHurt, 2);
        }
        break;
    case 6:
        me.call(obj_move_xy);
        if (me.y() < 0) {
            me.set_b(obj::sub_state2, 8);
            // The long write drops the fraction as well, so the member rests at exactly height 0.
            me.set_l(obj::y, 0);
            me.set_b(timer, 120);
            burst(me);
            anim(me, kAcrobatHurt, 3);
        }
        break;
    default:
        if (count_down(me, timer) == 0) {
            me.set_b(obj::routine, 6);
            return;
        }
        // Solid from 119 down to 91, then two frames on and two off: 90 shows, 89 and 88 do not,
        // 87 and 86 do.
        if (me.b(timer) > 90 || (me.b(timer) & 2) != 0) draw(me);
        return;
    }
    draw(me);
}

}  // namespace

// One bar stands for the pair: 60 and 40 left are drawn as 100. With one member present, or no
// valid partner, it shows this member's vitality alone.
void gauge_draw(const ObjectRun& me) {
    int v = me.ws(obj::vitality);
    if (a5_b(kBossMembersPresent) == 2)
        if (const uint32_t o = other_of(me)) v += obj_ws(o, obj::vitality);
    me.call_d0(vitality_bar_draw, static_cast<uint16_t>(v));
}

// Vitality is saved before obj_hit_check so that a dodge can take the damage back. The order of
// the tests is a ranking: a fatal blow is handled before a blocked one, so a member at 0 cannot
// block or dodge.
void hit_handling(const ObjectRun& me) {
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    const uint16_t hit = m68k_low_w(M68kRegs.D2);
    if (hit == 0) return;
    gauge_draw(me);
    // Bits 8 and 9 pick the striker's record in steps of 0x100: a hit word of 0x0140 names the
    // record 0x100 past the first and also has the touched bit set.
    me.set_l(attacker, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (hit & 0x300))));
    if (me.w(obj::vitality) == 0) return defeat_begins(me);
    if ((hit & kHitTouched) != 0) return blocked_blow(me, hit);
    const uint8_t reaction_class = me.b(obj::hit_reaction);
    // In these two classes the damage stands, but the member carries on without flash, sound or
    // text.
    if (reaction_class == kBackStepClass || reaction_class == kStrikeClass) return;
    if ((me.w(obj::anim_signal) & 0xFF) == 2) return reaction(me);
    const uint16_t draw = random_draw(kRandom16, 0x3751);
    // The draw's low four bits select one of sixteen mask bits, and a set bit means a dodge. The
    // gauge is drawn a second time because the first drawing showed the reduced vitality.
    if ((kDodgeMask >> (draw & 15) & 1) != 0) {
        me.set_w(obj::vitality, me.w(vitality_before));
        gauge_draw(me);
        me.set_b(action, kBackStep);
        me.states(2, 0, 0, 0);
        return;
    }
    go_down(me, 0);
    reaction(me);
}

void down_state(const ObjectRun& me) {
    if (me.b(obj::sub_state) == 2) defeat(me);
    else knock_back(me);
    roles(me);
    kit::probe(me.o);
    // Bit 0 is set by default and cleared while the flash lasts, so a flash of 3 clears it on
    // three frames.
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    if (me.b(flash) != 0) {
        count_down(me, flash);
        me.set_b(obj::draw_flags, me.b(obj::draw_flags) & ~1u);
    }
}

void end_state(const ObjectRun& me) {
    const uint8_t present = a5_b(kBossMembersPresent);
    // With list D full the last member's crate is owed: it waits, unseen.
    if (present <= 1 && !reward_crate_drop(me.o, static_cast<int16_t>(a5_rw(kCameraY) + 112), kRewardContent)) return;
    a5_wb(kBossMembersPresent, present != 0 ? present - 1u : 0);
    me.call(obj_free_a);
}

}  // namespace acro68

}  // namespace tallowmere
