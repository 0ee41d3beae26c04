// The hurling brute's six attacks (hurling_brute116.h): the two swings, the
// close attack, the rush with its seize, carry, hold and throw, the leap
// with its crash-down and bounce, the backward hop.
#include <algorithm>
#include <cstdlib>

#include "games/tallowmere/program/bosses/hurling_brute116_run.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/players/player_hits.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace brute116 {

namespace {

constexpr uint16_t kSwingSound = 36, kRushSound = 93, kCrashSound = 69;
// Named because brute_release_held has to recognise these two steps, the ones in which a player
// hangs on the boss, as well as the switch in brute_rush.
constexpr uint8_t kRushCarry = 10, kRushHold = 12;

// The swings' and the close attack's frames: hit flags 3 and the ordinary
// class, or on an active frame (+49) hit flags 7, class 4 and the attack.
void active_frames(const ObjectRun& me, uint16_t attack) {
    // The flags go back to plain on each frame first, so the attack flags last no longer than the
    // animation's signal byte stays non-zero.
    plain_body(me);
    if (me.b(obj::anim_signal + 1) == 0) return;
    me.set_b(obj::hit_flags, 7);
    me.set_b(obj::hit_reaction, 4);
    me.call_d0(obj_set_attack, attack);
}

// Leaves step at 2, so the next frame takes the step after the wind-up. Clearing the flinch count
// here means an attack that starts puts off the counter-attack to a third flinch.
void attack_start(const ObjectRun& me) {
    plain_body(me);
    me.set_b(flinches, 0);
    me.set_b(step, 2);
}

void spark_offsets(const ObjectRun& me, int16_t dx, int16_t dy) {
    me.set_w(spark_dx, static_cast<uint16_t>(facing_right(me) ? dx : -dx));
    me.set_w(spark_dy, static_cast<uint16_t>(dy));
}

// The swings' and the leap's first step: +79, the countdown, the glancing
// spark's offsets and the first sequence.
void attack_begin(const ObjectRun& me, uint8_t contact, uint8_t frames, int16_t dx, int16_t dy, LateBossAnimSet set) {
    attack_start(me);
    me.set_b(obj::contact_effect, contact);
    me.set_b(timer, frames);
    spark_offsets(me, dx, dy);
    anim(me, set, 0);
}

// The class of a player record as the carry and hold heights index it:
// classes past 4 take the last row.
size_t class_row(uint32_t p) { return std::min<size_t>(m68k_read_b(p + 54) & 15, 4); }

// The spawn routine takes its arguments in registers: the position in D0-D2 and two parameters in
// the low words of D3 and D4. They must all be loaded before the call.
void debris(int16_t x, int16_t y, int16_t z, uint16_t d3, uint16_t d4) {
    kit::position_d0_d2(x, y, z);
    m68k_set_low_w(M68kRegs.D3, d3);
    m68k_set_low_w(M68kRegs.D4, d4);
    spawn_f_type24();
}

void crash_debris(const ObjectRun& me) {
    for (int k = 2; k >= 0; --k) {
        // Both draws use kRandom1C, so their order decides which value becomes the parameter and
        // which the spread.
        const uint16_t d4 = random_draw(kRandom1C, 18033) & 1;
        const int16_t spread = static_cast<int16_t>(random_draw(kRandom1C, 17273) & 15);
        // The spread of 0 to 15 is added to 16, 0 and -16 in turn, so the three pieces fall in
        // separate 16-pixel bands, from x - 16 to x + 31 together.
        debris(static_cast<int16_t>(me.x() + kCrashSpread[static_cast<size_t>(k)] + spread),
               static_cast<int16_t>(me.y() + 8), static_cast<int16_t>(me.z() - 1), 15, d4);
    }
    // debris calls its spawn routine directly, so A0 is pointed at the boss's slot again once the
    // loop is done.
    M68kRegs.A0 = me.o;
}

void landing_debris(const ObjectRun& me) {
    for (int k = 3; k >= 0; --k) {
        int16_t spread = static_cast<int16_t>(random_draw(kRandom1C, 17273) & 15);
        // Only the random part is mirrored, not kLandingSpread: the pieces lie from x - 63 to x +
        // 24 when the boss faces right, and from x - 48 to x + 39 otherwise.
        if (facing_right(me)) spread = static_cast<int16_t>(-spread);
        debris(static_cast<int16_t>(me.x() + kLandingSpread[static_cast<size_t>(k)] + spread),
               static_cast<int16_t>(me.y() + 8), static_cast<int16_t>(me.z() - 1), 31, random_draw(kRandom1A, 30265) & 3);
    }
    M68kRegs.A0 = me.o;
}

// ---- The rush -----------------------------------------------------------------------

bool at_view_edge(const ObjectRun& me) {
    // The side is chosen by the speed, not by the flip, with 48 pixels kept clear ahead. With the
    // camera at 1000, a run to the right meets the edge at x 1337 and a run to the left at x 1048.
    return me.ws(obj::vx) >= 0 ? me.x() + 48 > cam_x() + 384 : me.x() - 48 <= cam_x();
}

// Runs off the shared frame counter and not the boss's own timer: the sound comes on every 8th
// count, a puff on every 4th, 16 pixels behind the boss. Bit 7 of the parameter tells the puff
// that the boss faces right.
void rush_dust(const ObjectRun& me) {
    const uint16_t f = a5_rw(kModeFrames);
    if ((f & 7) == 0) me.sound(kRushSound);
    if ((f & 3) != 0) return;
    uint16_t parameter = random_draw(kRandom16, 5527) & 1;
    if (facing_right(me)) parameter |= 0x80;
    kit::position_d0_d2(static_cast<int16_t>(me.x() + (facing_right(me) ? -16 : 16)), me.y(), me.z());
    m68k_set_low_w(M68kRegs.D3, parameter);
    me.call(spawn_f_type20);
}

// The target can be seized only while active, with its kAttackPass byte and word +92 at zero and
// its routine at 2. He must also be close to a point 80 pixels ahead: for a boss at x 200 facing
// right, his x must lie from 272 to 288.
bool seize_test(const ObjectRun& me) {
    const uint32_t p = target_record(me);
    me.set_b(seized, 0);
    if (obj_b(p, obj::active) == 0 || obj_b(p, prh::kAttackPass) != 0 || obj_w(p, 92) != 0 ||
        obj_b(p, obj::routine) != 2)
        return false;
    const int point = me.x() + (facing_right(me) ? 80 : -80);
    if (std::abs(point - obj_ws(p, obj::x_pixel)) > 8 || std::abs(me.z() - obj_ws(p, obj::z_pixel)) > 10 ||
        std::abs(me.y() - obj_ws(p, obj::y_pixel)) > 8)
        return false;
    // The blow comes before the routine bytes are written, so the held state (routine 4, sub-state
    // 4) is what stands in the record afterwards.
    kit::player_blow(p, me.ws(obj::attack));
    obj_set_b(p, obj::routine, 4);
    obj_set_b(p, obj::sub_state, 4);
    obj_set_b(p, obj::sub_state2, 2);
    obj_set_b(p, obj::sub_state3, 0);
    // Long +88 names the holder. brute_release_held compares it with the boss before it lets a
    // player go.
    obj_set_l(p, 88, me.o);
    obj_set_b(p, obj::flip, me.x() < obj_ws(p, obj::x_pixel) ? kFacingRight : 0);
    me.set_b(seized, 1);
    return true;
}

// The player the rush carries (dx ahead of the boss) or holds.
void place_held(const ObjectRun& me, int16_t dx, const std::array<int16_t, 5>& heights) {
    // Runs on each frame of the carry and the hold, so the player follows the boss without moving
    // himself. With the boss at x 200 and height 0 facing right, a carried player of class 4 is
    // put at x 280, height 36.
    const uint32_t p = target_record(me);
    obj_set_l(p, 88, me.o);
    obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(me.x() + (facing_right(me) ? dx : -dx)));
    obj_set_w(p, obj::z_pixel, static_cast<uint16_t>(me.z() - 1));
    obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(me.y() + heights[class_row(p)]));
}

// Joins the rush's common ending, step 8, but with 48 frames on the timer where a run that met the
// view's edge has 16. The player's sub-state changes from 4 to 12, so he no longer counts as held.
void throw_held(const ObjectRun& me) {
    const uint32_t p = target_record(me);
    me.set_b(step, 8);
    me.set_b(timer, 48);
    obj_set_b(p, obj::routine, 4);
    obj_set_b(p, obj::sub_state, 12);
    obj_set_b(p, obj::sub_state2, 0);
    obj_set_b(p, obj::sub_state3, 0);
    obj_set_b(p, prh::kEffects, 1);
    const bool right = facing_right(me);
    obj_set_b(p, obj::flip, right ? 0 : kFacingRight);
    // He is thrown behind the boss: a boss facing right sends him off to the left, rising at
    // first, with a negative acceleration to bring him down.
    obj_set_w(p, obj::vx, static_cast<uint16_t>(right ? -768 : 768));
    obj_set_w(p, obj::vy, 0x0800);
    obj_set_w(p, obj::ay, 0xFFC0);
    anim(me, kBruteCarry, 1);
}

}  // namespace

void brute_release_held(const ObjectRun& me) {
    // The action and step show whether the boss holds anyone at all. The record is then checked
    // too, because the player may have left the held state or belong to another holder by now.
    if (me.b(action) != kRush || (me.b(step) != kRushCarry && me.b(step) != kRushHold)) return;
    const uint32_t p = target_record(me);
    if (obj_l(p, 88) == me.o && obj_b(p, obj::routine) == 4 && obj_b(p, obj::sub_state) == 4) player_hold_release(p);
}

void brute_first_swing(const ObjectRun& me) {
    switch (me.b(step)) {
    case 0: return attack_begin(me, 0, 4, 128, 30, kBruteFirstSwing);
    case 2:
        // count_out takes one off before it tests for 0, so a timer must be set to at least 1: a
        // byte of 0 would wrap to 255 and the step would last 256 frames.
        if (!count_out(me)) return;
        me.set_b(step, 4);
        me.set_b(timer, 54);
        // Made with part_make and not link_make: the boss keeps no field for this object and so
        // cannot end it through link_end.
        part_make(me, obj_alloc_b, kSwingType);
        anim(me, kBruteFirstSwing, 1);
        return;
    default:
        active_frames(me, kFirstSwingAttack);
        // The timer is read before it is counted down. It starts at 54, so the sound comes on the
        // 37th frame of this step.
        if (me.b(timer) == 18) me.sound(kSwingSound);
        if (count_out(me)) return brute_attack_end(me);
        me.anim_step();
        return;
    }
}

void brute_second_swing(const ObjectRun& me) {
    // There is no separate wind-up step: the 36 frames cover the whole swing, and the animation's
    // signal byte alone decides which of them strike.
    if (me.b(step) == 0) return attack_begin(me, 0, 36, 128, 30, kBruteSecondSwing);
    active_frames(me, kSecondSwingAttack);
    if (me.b(timer) == 17) me.sound(kSwingSound);
    if (count_out(me)) return brute_attack_end(me);
    me.anim_step();
}

void brute_close_attack(const ObjectRun& me) {
    if (me.b(step) == 0) {
        const int16_t x = me.x(), left = static_cast<int16_t>(cam_x() + 40), right = static_cast<int16_t>(cam_x() + 344);
        const bool inside = x >= left && x <= right;
        // Outside the band from camera + 40 to camera + 344, the close attack goes ahead only if
        // the boss faces away from the view. With the camera at 0, a boss at x 30 facing left
        // attacks, but facing right it rushes back across the view.
        const bool outward = facing_right(me) ? x > right : x < left;
        if (!inside && !outward) {
            // The step is still 0 here, so the rush begins with its own first step in this same
            // frame.
            me.set_b(action, kRush);
            return brute_rush(me);
        }
        attack_start(me);
        me.set_b(timer, 0);
        me.set_b(obj::contact_effect, 0);
        me.set_w(spark_dy, 30);
        anim(me, kBruteCloseAttack, 0);
    }
    // The first frame runs on into this part, unlike the swings, which return after their set-up.
    active_frames(me, kCloseAttack);
    if (me.anim_step()) return brute_attack_end(me);
    // The timer counts up here and only places the sound, on the 28th frame; the end of the
    // animation ends the attack.
    me.set_b(timer, me.b(timer) + 1u);
    if (me.b(timer) == 28) me.sound(kSwingSound);
}

// The steps do not run in number order. Wind-up 0, 2 and 4 lead to the run, 6; a seizure goes on
// through 10, 12 and 14 to the throw, while the view's edge goes straight to 8. Both ways end in
// 8, where the overlay is ended.
void brute_rush(const ObjectRun& me) {
    switch (me.b(step)) {
    case 0:
        me.set_b(step, 2);
        me.set_b(action, kRush);
        me.set_b(flinches, 0);
        me.set_b(obj::hit_flags, 3);
        me.set_b(obj::hit_reaction, 8);
        me.set_b(obj::contact_effect, 0);
        // Needed before the run starts, since seize_test takes the damage for its blow from the
        // boss's attack word.
        me.call_d0(obj_set_attack, kRushAttack);
        me.set_b(timer, 8);
        me.set_b(seized, 0);
        anim(me, kBruteWindUp, 0);
        return;
    case 2:
        if (!count_out(me)) return;
        me.set_b(step, 4);
        me.set_b(timer, 24);
        link_make(me, overlay, obj_alloc_b, kOverlayType);
        anim(me, kBruteWindUp, 1);
        return;
    case 4:
        if (!count_out(me)) return;
        me.set_b(step, 6);
        me.set_w(obj::ax, 0);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? 0x0700 : 0xF900));
        anim(me, kBruteRun, 0);
        return;
    case 6:
        me.anim_step();
        me.call(obj_move_x);
        rush_dust(me);
        // The test follows the move, so it sees this frame's position. It also comes before the
        // edge test, so a target caught right at the edge is still seized.
        if (seize_test(me)) {
            me.set_b(step, kRushCarry);
            me.set_b(timer, 16);
        } else if (at_view_edge(me)) {
            me.set_b(step, 8);
            plain_body(me);
            me.set_b(timer, 16);
            anim(me, kBruteWindUp, 0);
        }
        return;
    case 8:
        if (!count_out(me)) return;
        link_end(me, overlay, kOverlayType);
        return brute_attack_end(me);
    case kRushCarry:
        me.anim_step();
        place_held(me, 80, kCarryHeights);
        // The run goes on with the player in front, but stops at the view's edge while the
        // countdown continues, so the carry takes 16 frames either way.
        if (!at_view_edge(me)) me.call(obj_move_x);
        if (!count_out(me)) return;
        me.set_b(step, kRushHold);
        me.set_b(timer, 24);
        anim(me, kBruteCarry, 0);
        return;
    case kRushHold:
        place_held(me, 64, kHoldHeights);
        // Step 14 has no case of its own: the default case throws the player on the next frame.
        if (count_out(me)) me.set_b(step, 14);
        return;
    default: return throw_held(me);
    }
}

void brute_leap(const ObjectRun& me) {
    switch (me.b(step)) {
    case 0: return attack_begin(me, 1, 8, 40, 8, kBruteLeap);
    case 2: {
        if (!count_out(me)) return;
        me.set_b(step, 4);
        me.set_b(obj::shadow, 6);
        me.set_w(obj::vy, 256);
        me.set_w(obj::ay, 16);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? -256 : 256));
        // link_make gives 0 when list B is full. The leap then goes on without the effect, and
        // nothing is written through the null slot.
        if (const uint32_t e = link_make(me, effect, obj_alloc_b, kEffectType); e != 0) obj_set_b(e, 96, 1);
        anim(me, kBruteLeap, 1);
        return;
    }
    case 4: {
        me.call(obj_move_xy);
        if (me.y() + me.z() <= 272) return;
        me.set_b(step, 6);
        link_end(me, effect, kEffectType);
        me.call(target_player_random);
        // The new target must be stored before target_record reads it back. From here on the boss
        // aims at this player, whoever it was fighting before.
        me.set_l(target, M68kRegs.A1);
        const uint32_t t = target_record(me);
        const int16_t z = obj_ws(t, obj::z_pixel) != 0 ? obj_ws(t, obj::z_pixel) : static_cast<int16_t>(cam_y() + 80);
        me.set_l(obj::z, static_cast<uint32_t>(static_cast<int32_t>(z) << 16));
        // Height and depth again add up to 272, the limit that ended the rise: at depth 80 the
        // fall starts from height 192.
        set_y_word(me, static_cast<int16_t>(272 - z));
        // It enters 16 pixels outside the 384-pixel view, behind its own facing: from the left
        // when facing right, else from the right.
        me.set_l(obj::x, static_cast<uint32_t>(static_cast<int32_t>(facing_right(me) ? cam_x() - 16 : cam_x() + 400) << 16));
        me.set_b(obj::shadow, 6);
        me.set_w(obj::vy, 0xFA00);
        me.set_w(obj::ay, 0);
        // A target outside the view takes the speed of the view's edge on
        // its side: the first or the last of the 24.
        const int k = (obj_ws(t, obj::x_pixel) - cam_x()) / 16;
        const auto index = static_cast<size_t>(std::clamp(k, 0, 23));
        // The farther the target, the faster the fall goes sideways. For a target 200 pixels into
        // the view the index is 12, which gives 1664 from the left or -1536 from the right.
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? kFallFromLeft[index] : kFallFromRight[index]));
        me.set_w(obj::ax, 0);
        anim(me, kBruteCrashDown, 0);
        return;
    }
    case 6:
        me.set_b(obj::hit_flags, 7);
        me.set_b(obj::hit_reaction, 4);
        me.call_d0(obj_set_attack, kLeapAttack);
        me.anim_step();
        me.call(obj_move_xy);
        if (me.y() >= 0) return;
        me.set_b(step, 8);
        plain_body(me);
        me.call_d0(countdown_set_min_kind3, 4);
        me.sound(kCrashSound);
        me.set_l(obj::y, 0);
        me.set_b(timer, 8);
        anim(me, kBruteCrashLanding, 0);
        return;
    case 8: {
        me.anim_step();
        // Counted once and kept, because the debris test needs the new timer value: from 8 it
        // reads 6 on the second frame, which throws up the debris.
        const bool out = count_out(me);
        if (me.b(timer) == 6) crash_debris(me);
        if (!out) return;
        me.set_b(step, 10);
        me.set_b(obj::draw_flags, 0);
        me.set_b(obj::hit_flags, 3);
        me.set_b(obj::hit_reaction, 8);
        // The bounce starts 48 above the ground and rising, clear of the limit of 40 that ends it
        // in step 10.
        me.set_w(obj::y_pixel, static_cast<uint16_t>(me.y() + 48));
        me.set_w(obj::vy, 0x0700);
        me.set_w(obj::ay, 0xFFC0);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? 0x0200 : 0xFE00));
        const int middle = cam_x() + 176, d = middle - me.x();
        // Far from the middle, the bounce heads back towards it instead of going forward. With the
        // camera at 0, a boss at x 320 has d = -144 and takes -1152, while one at x 100 has d = 76
        // and keeps its 512 forward.
        if (d < -112 || d > 111) me.set_w(obj::vx, static_cast<uint16_t>(middle <= me.x() ? -1152 : 1152));
        anim(me, kBruteFinalLanding, 0);
        return;
    }
    case 10:
        me.anim_step();
        me.call(obj_move_xy);
        if (me.y() >= 40) return;
        me.set_b(step, 12);
        plain_body(me);
        me.set_l(obj::y, 0);
        me.set_b(obj::shadow, 0);
        me.set_b(obj::draw_flags, 2);
        me.set_b(timer, 18);
        landing_debris(me);
        me.set_b(obj::flip, obj_ws(target_record(me), obj::x_pixel) <= me.x() ? 0 : kFacingRight);
        anim(me, kBruteFinalLanding, 5);
        return;
    default: {
        // Read before the countdown, so the second crash comes on the third frame. The debris test
        // below reads the timer after it, and fires at 16, 8 and 0.
        if (me.b(timer) == 16) {
            me.call_d0(countdown_set_min_kind3, 4);
            me.sound(kCrashSound);
        }
        const bool out = count_out(me);
        if ((me.b(timer) & 7) == 0) landing_debris(me);
        me.anim_step();
        if (out) brute_attack_end(me);
        return;
    }
    }
}

void brute_hop(const ObjectRun& me) {
    switch (me.b(step)) {
    case 0:
        attack_start(me);
        me.set_b(timer, 20);
        anim(me, kBruteFinalLanding, 0);
        return;
    case 2:
        me.anim_step();
        if (!count_out(me)) return;
        me.set_b(step, 4);
        me.set_b(obj::shadow, 6);
        if (const uint32_t e = link_make(me, effect, obj_alloc_b, kEffectType); e != 0) obj_set_b(e, 96, 0);
        // With both accelerations at zero the boss rises and drifts backward at a steady speed for
        // 32 frames. Step 6 then brings it down, and the small positive ay eases the fall.
        me.set_w(obj::ax, 0);
        me.set_w(obj::ay, 0);
        me.set_b(timer, 32);
        me.set_w(obj::vy, 512);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? 0xFD00 : 768));
        anim(me, kBruteFinalLanding, 2);
        return;
    case 4:
        me.call(obj_move_xy);
        if (!count_out(me)) return;
        me.set_b(step, 6);
        me.set_w(obj::vy, 0xFE00);
        me.set_w(obj::ay, 4);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? -256 : 256));
        anim(me, kBruteFinalLanding, 3);
        return;
    case 6:
        me.anim_step();
        me.call(obj_move_xy);
        if (me.y() <= 32)
            if (const uint32_t e = link(me, effect, kEffectType); e != 0) obj_set_b(e, 96, 1);
        if (me.y() >= 0) return;
        me.set_b(step, 8);
        link_end(me, effect, kEffectType);
        me.set_b(obj::shadow, 0);
        // The long is cleared, not just the pixel word, so no fraction of the height is left over
        // for the next move.
        me.set_l(obj::y, 0);
        me.set_b(timer, 20);
        anim(me, kBruteFinalLanding, 5);
        return;
    default:
        me.anim_step();
        if (count_out(me)) brute_attack_end(me);
        return;
    }
}

}  // namespace brute116

}  // namespace tallowmere
