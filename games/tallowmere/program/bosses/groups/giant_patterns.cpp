// The giant's ten patterns (giant.h), each a run of steps in sub-state +5
// that ends with the choice of the next.
#include <algorithm>

#include "games/tallowmere/program/bosses/groups/giant.h"
#include "games/tallowmere/program/bosses/groups/giant_run.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/services/object_services.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

using namespace giant;

namespace {

// Plays the giant's current pattern one frame at a time: giant_pattern_step() dispatches on the
// pattern byte, and the pattern finds its place in sub_state, which must be 0 at its start. Most
// steps load the shared count, wait for it to run out and set the next step and animation. The
// last step calls giant_end_pattern(), which chooses the pattern for the next frame. The three
// jumps share their opening step, and a jump that lands off the target's depth goes over to the
// lunge steps of pattern 1.
constexpr uint8_t kFacingRight = 0x20, kAirborne = 5;
constexpr uint16_t kFootfallSound = 69, kThrowSound = 85, kSlamSound = 48, kThrowPlayerSound = 50, kRushSound = 112;
constexpr uint16_t kBlowEntry = 33, kStrongBlowEntry = 42, kGripEntry = 32, kStrongGripEntry = 41,
                   kSlamEntry = 35, kStrongSlamEntry = 74;
constexpr int kLevelGap = 16;

uint8_t step(const ObjectRun& me) { return me.b(obj::sub_state); }
void to_step(const ObjectRun& me, uint8_t s) { me.set_b(obj::sub_state, s); }
bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
int level() { return difficulty_level_0_7(); }
// The countdown with the animation stepped while it runs; true when it ran out.
bool counted_out_animating(const ObjectRun& me) {
    // On the last frame the animation is not stepped, because the caller then sets a new one or
    // ends the pattern.
    if (giant_counted_out(me)) return true;
    me.anim_step();
    return false;
}
void take_off(const ObjectRun& me, int16_t vy, int16_t ay) {
    me.set_b(obj::shadow, kAirborne);
    me.set_w(obj::vy, static_cast<uint16_t>(vy));
    me.set_w(obj::ay, static_cast<uint16_t>(ay));
}
// Height + depth above camera Y + 168: out of the view at the top.
bool out_of_view_above(const ObjectRun& me) { return me.y() + me.z() > a5_rw_s(kCameraY) + 168; }

// ---- Pattern 0: walk ----------------------------------------------------------------

void walk(const ObjectRun& me) {
    if (step(me) == 0) {
        to_step(me, 2);
        giant_blow_off(me);
        // The count is not loaded here: the choice has already put the walk's duration in it.
        if (me.b(walking) == 0) giant_anim(me, kGiantWalk, 0);
    }
    if (me.b(mark) != 0) {
        m68k_set_low_w(M68kRegs.D0, 4);
        m68k_set_low_w(M68kRegs.D1, 1);
        me.call(countdown_set_min);
        me.sound(kFootfallSound);
    }
    // The countdown comes before the move, so the frame that runs out does not move: a duration of
    // 20 gives 19 moves.
    if (giant_counted_out(me)) return giant_end_pattern(me, 1);
    me.anim_step();
    me.call(obj_move_xz);
}

// ---- Patterns 1, 7 and 9: the jumps and the lunge -----------------------------------------

void jump_start(const ObjectRun& me) {
    to_step(me, 2);
    giant_blow_off(me);
    me.set_b(landings, 0);
    me.set_b(count, 24);
    giant_anim(me, kGiantJump, 0);
}

void jump_up(const ObjectRun& me) {
    if (!counted_out_animating(me)) return;
    to_step(me, 4);
    take_off(me, 2048, -56);
    giant_anim(me, kGiantJump, 2);
}

void rise(const ObjectRun& me, uint16_t throw_word) {
    me.call(obj_move_y);
    // The jump goes straight up until it leaves the view: with camera Y 200 and Z 60, Y has to
    // pass 308. The object is thrown on that one frame.
    if (!out_of_view_above(me)) return;
    to_step(me, 6);
    me.set_b(count, 16);
    giant_anim(me, kGiantJump, 3);
    giant_throw_object(me, throw_word);
    me.sound(kThrowSound);
}

void hang(const ObjectRun& me) {
    if (!giant_counted_out(me)) return;
    to_step(me, 8);
    // The fall starts from rest rather than with the speed left from the rise. The countdown has
    // just left count at 0, which the falling objects need as their start.
    me.set_w(obj::vy, 0);
    me.set_w(obj::ay, static_cast<uint16_t>(-48));
}

// True on the landing of the descent.
bool descend(const ObjectRun& me) {
    // The first call raises count and the second reads it, so the objects fall on the 8th and 12th
    // frames of the descent.
    giant_fall_objects_a(me);
    giant_fall_objects_b(me);
    me.call(obj_move_y);
    if (!giant_landed(me)) return false;
    giant_landing_effects(me);
    giant_faces_target(me);
    return true;
}

void lunge_start(const ObjectRun& me) {
    to_step(me, 14);
    me.set_b(count, 16);
    giant_anim(me, kGiantLunge, 0);
}

// Level in depth with the target the landing poses follow; else the lunge.
void after_landing(const ObjectRun& me, uint8_t level_step) {
    // The caller passes the step in which its own pattern plays the landing poses, 10 or 6.
    // Otherwise the pattern byte must become 1, because the lunge steps exist only there and the
    // caller may be pattern 7.
    if (giant_depth_gap(me) <= kLevelGap) {
        to_step(me, level_step);
        me.set_b(count, 48);
        giant_anim(me, kGiantJump, 4);
        return;
    }
    me.set_b(pattern, 1);
    lunge_start(me);
}

void lunge_take_off(const ObjectRun& me) {
    if (!giant_counted_out(me)) return;
    to_step(me, 16);
    take_off(me, 768, -80);
    me.set_w(obj::az, 0);
    const int gap = giant_depth_gap(me);
    // The depth speed grows with the gap: at Z 100 with the target at 130 the gap is 30, so the
    // speed is 448, positive because the target's Z is greater.
    const int16_t speed = gap <= 24 ? 256 : gap <= 36 ? 448 : 672;
    const bool at_or_beyond = me.z() >= obj_ws(giant_target_of(me), obj::z_pixel);
    me.set_w(obj::vz, static_cast<uint16_t>(at_or_beyond ? -speed : speed));
    giant_anim(me, kGiantLunge, 3);
}

void lunge_flight(const ObjectRun& me) {
    me.call(obj_move_y);
    me.set_w(obj::vz, static_cast<uint16_t>(me.ws(obj::vz) + me.ws(obj::az)));
    // The factor 256 brings the speed to the scale of the long position, whose whole pixels are in
    // the upper word: 256 * 256 = 65536 is one pixel a frame.
    me.set_l(obj::z, me.l(obj::z) + static_cast<uint32_t>(me.ws(obj::vz) * 256));
    if (!giant_landed(me)) return;
    giant_landing_effects(me);
    me.set_b(landings, me.b(landings) + 1u);
    // Landings 1 to 3 may each start another lunge while the gap is above 16, and the fourth ends
    // the series, so a series has at most four lunges.
    if (me.b(landings) <= 3 && giant_depth_gap(me) > kLevelGap) return lunge_start(me);
    to_step(me, 18);
    me.set_b(count, 40);
    giant_anim(me, kGiantLunge, 4);
}

void poses_then_end(const ObjectRun& me) {
    if (counted_out_animating(me)) giant_end_pattern(me, 0);
}

void jump_and_crash(const ObjectRun& me) {
    switch (step(me)) {
    case 0: return jump_start(me);
    case 2: return jump_up(me);
    case 4: return rise(me, 0);
    case 6: return hang(me);
    case 8:
        if (descend(me)) after_landing(me, 10);
        return;
    case 12: return lunge_start(me);
    case 14: return lunge_take_off(me);
    case 16: return lunge_flight(me);
    default: return poses_then_end(me);  // steps 10 and 18
    }
}

void jump_back(const ObjectRun& me) {
    switch (step(me)) {
    case 0: return jump_start(me);
    case 2: {
        if (!counted_out_animating(me)) return;
        to_step(me, 4);
        me.set_b(landings, 0);
        me.set_l(obj::y, 0);
        take_off(me, 1536, -48);
        // The jump heads for the middle of the view: with camera X 1000, a giant at 1450 is past
        // 1192 and flies left.
        const bool left = a5_rw_s(kCameraX) + 192 <= me.x();
        me.set_b(obj::flip, left ? 0 : kFacingRight);
        me.set_w(obj::vx, static_cast<uint16_t>(left ? -1152 : 1152));
        me.set_b(count, 0);
        giant_anim(me, kGiantJump, 3);
        return;
    }
    case 4:
        me.call(obj_move_xy);
        if (giant_landed(me)) {
            to_step(me, 6);
            giant_landing_effects(me);
            giant_faces_target(me);
            after_landing(me, 6);
            return;
        }
        me.set_b(count, me.b(count) + 1u);
        // Here count runs upward from 0, so the throw comes on the 24th frame, before the peak at
        // 1536 / 48 = 32.
        if (me.b(count) == 24) giant_throw_object(me, 0);
        return;
    default: return poses_then_end(me);
    }
}

void jump_and_throw(const ObjectRun& me) {
    switch (step(me)) {
    case 0: return jump_start(me);
    case 2: return jump_up(me);
    case 4: return rise(me, 1);
    case 6: return hang(me);
    case 8:
        if (descend(me)) {
            to_step(me, 10);
            giant_anim(me, kGiantCrash, 0);
        }
        return;
    default:
        if (me.anim_step()) giant_end_pattern(me, 0);
        return;
    }
}

// ---- Pattern 2: the guarded blow -------------------------------------------------------

void guarded_blow(const ObjectRun& me) {
    switch (step(me)) {
    case 0:
        to_step(me, 2);
        giant_blow_off(me);
        me.set_b(impact, 0);
        me.set_b(count, kGiantBlowFirstWait[static_cast<size_t>(level())]);
        giant_anim(me, kGiantBlow, 0);
        return;
    case 2:
        if (!giant_counted_out(me)) return;
        to_step(me, 4);
        me.set_b(count, kGiantBlowSecondWait[static_cast<size_t>(level())]);
        giant_anim(me, kGiantBlow, 1);
        return;
    case 4:
        if (!giant_counted_out(me)) return;
        to_step(me, 6);
        giant_anim(me, kGiantBlow, 2);
        return;
    case 6:
        giant_blow_off(me);
        // The blow is switched off each frame and on again only where the low four bits of the
        // mark are 2, so marks 2 and 18 are its live frames.
        if ((me.b(mark) & 15) == 2) giant_blow_on(me, kBlowEntry, kStrongBlowEntry);
        if (me.anim_step()) return giant_end_pattern(me, 0);
        if (me.b(impact) != 0) {
            // The hit test runs after the pattern step, so a strike is seen here one frame later.
            // Step 8 then holds the pose for 30 frames by not stepping the animation.
            to_step(me, 8);
            giant_blow_off(me);
            me.set_b(count, 30);
        }
        return;
    default:
        if (!giant_counted_out(me)) return;
        // Mark 18 is the second blow, so a strike there ends the pattern; after the first, step 6
        // takes the animation up again with impact cleared for the next blow.
        if (me.b(mark) == 18) return giant_end_pattern(me, 0);
        to_step(me, 6);
        me.set_b(impact, 0);
        return;
    }
}

// ---- Pattern 3: the grab and the slams ----------------------------------------------------

void release(const ObjectRun& me) {
    to_step(me, 6);
    me.set_b(count, 16);
    giant_anim(me, kGiantRelease, 0);
}

void slam(const ObjectRun& me, uint32_t p) {
    giant_slam_spark(me);
    // A slam takes at least 1: attack 10 against 12 in the player's word 68 still costs 1.
    // Vitality stops at 0.
    const int damage = std::max(1, me.ws(obj::attack) - obj_ws(p, 68));
    recorder_note_miss();
    const int vitality = std::max(0, obj_ws(p, obj::vitality) - damage);
    obj_set_w(p, obj::vitality, static_cast<uint16_t>(vitality));
    // The first slam that leaves vitality switches to the slam's attack entry and keeps the hold.
    // The second, or one that brings vitality to 0, throws the player and releases.
    if (vitality != 0 && me.b(slams) == 0) {
        me.set_b(slams, 1);
        me.call_d0(obj_set_attack, giant_entry(kSlamEntry, kStrongSlamEntry));
        me.sound(kSlamSound);
        return;
    }
    obj_set_l(p, obj::routine, 0x00000C04);  // thrown: routine 4, sub-state 12, steps 0
    me.sound(kThrowPlayerSound);
    release(me);
}

void hold(const ObjectRun& me) {
    const uint32_t p = giant_target_of(me);
    obj_set_l(p, 88, me.o);
    // The animation is stepped before the player is placed, so that he follows this frame's pose.
    me.anim_step();
    giant_hold_place(me, p);
    if (obj_b(p, 87) > 15) return release(me);
    if (giant_counted_out(me)) return release(me);
    if (me.b(mark) == 16) slam(me, p);
}

void grab(const ObjectRun& me) {
    switch (step(me)) {
    case 0:
        to_step(me, 2);
        giant_blow_off(me);
        me.set_b(grabbed, 0);
        me.set_b(slams, 0);
        me.call_d0(obj_set_attack, giant_entry(kGripEntry, kStrongGripEntry));
        me.set_b(count, 36);
        giant_anim(me, kGiantGrab, 0);
        return;
    case 2:
        // The grab test runs only on mark 2. The player it takes stays the target throughout,
        // since nothing retargets before the pattern ends.
        if (me.b(mark) == 2 && giant_grab_test(me)) {
            to_step(me, 4);
            me.set_b(count, 116);
            giant_anim(me, kGiantHold, 0);
            return;
        }
        if (me.b(mark) == 1) {
            m68k_set_low_w(M68kRegs.D0, 4);
            m68k_set_low_w(M68kRegs.D1, 1);
            me.call(countdown_set_min);
        }
        if (!counted_out_animating(me)) return;
        return giant_end_pattern(me, 0);
    case 4: return hold(me);
    default: return poses_then_end(me);
    }
}

// ---- Pattern 4: the hop back ---------------------------------------------------------------

void hop_back(const ObjectRun& me) {
    switch (step(me)) {
    case 0:
        to_step(me, 2);
        giant_blow_off(me);
        me.set_b(count, 24);
        giant_anim(me, kGiantHop, 0);
        return;
    case 2:
        if (!counted_out_animating(me)) return;
        to_step(me, 4);
        me.set_l(obj::y, 0);
        take_off(me, 544, -24);
        // The hop goes against the facing, so the giant backs away without turning.
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? -768 : 768));
        giant_anim(me, kGiantHop, 2);
        return;
    case 4:
        me.call(obj_move_xy);
        if (!giant_landed(me)) return;
        to_step(me, 6);
        me.set_b(count, 24);
        giant_landing_effects(me);
        giant_anim(me, kGiantHop, 3);
        return;
    default: return poses_then_end(me);
    }
}

// ---- Patterns 5 and 6: the pause and the wait for a player ------------------------------------

void pause(const ObjectRun& me) {
    if (step(me) == 0) {
        to_step(me, 2);
        giant_blow_off(me);
        me.set_b(count, 30);
        giant_anim(me, kGiantWalk, 0);
    }
    // The first frame counts too, so the pause lasts 30 frames in all.
    if (giant_counted_out(me)) giant_end_pattern(me, 1);
}

// With nobody active the giant walks in place: the targeting's pattern-6
// setting leaves this step as it is.
void wait_for_a_player(const ObjectRun& me) {
    if (step(me) == 0) {
        giant_blow_off(me);
        giant_anim(me, kGiantWalk, 0);
    }
    if (giant_face_target(me)) return giant_end_pattern(me, 1);
    // The targeting has just reset the step to 0; without this line the walk animation would
    // restart on each frame.
    to_step(me, 2);
    me.anim_step();
}

// ---- Pattern 8: the rush -------------------------------------------------------------------

void rush(const ObjectRun& me) {
    switch (step(me)) {
    case 0:
        to_step(me, 2);
        giant_blow_off(me);
        me.sound(kRushSound);
        me.set_b(count, kGiantRushWindUp[static_cast<size_t>(level())]);
        giant_anim(me, kGiantRush, 0);
        return;
    case 2:
        if (!counted_out_animating(me)) return;
        to_step(me, 4);
        // The rush direction is fixed here, after the wind-up, so a target that crossed over
        // meanwhile is still faced.
        giant_faces_target(me);
        me.set_b(count, 3);
        giant_anim(me, kGiantRush, 2);
        return;
    case 4: {
        if (!giant_counted_out(me)) return;
        to_step(me, 6);
        me.set_b(count, 24);
        const bool right = facing_right(me);
        me.set_w(obj::vx, static_cast<uint16_t>(right ? 1792 : -1792));
        me.set_w(obj::ax, static_cast<uint16_t>(right ? -40 : 40));
        giant_anim(me, kGiantRush, 3);
        return;
    }
    case 6: {
        if (giant_counted_out(me)) {
            to_step(me, 8);
            giant_blow_off(me);
            me.set_w(obj::ax, 0);
            me.set_b(count, 8);
            giant_anim(me, kGiantRush, 4);
            return;
        }
        giant_blow_on(me, kBlowEntry, kStrongBlowEntry);
        me.call(obj_move_x);
        const int16_t vx = me.ws(obj::vx);
        // The speed is held at 512 in the rush direction, so the braking cannot stop or reverse
        // it.
        if (facing_right(me) ? vx <= 512 : vx >= -512) {
            me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? 512 : -512));
            me.set_w(obj::ax, 0);
        }
        // With 24 loaded, dust comes at counts 20, 16, 12, 8 and 4.
        if ((me.b(count) & 3) == 0) giant_rush_dust(me);
        return;
    }
    default:
        if (giant_counted_out(me)) giant_end_pattern(me, 0);
        return;
    }
}

}  // namespace

void giant_pattern_step(const ObjectRun& me) {
    // The byte is read once a frame, so a pattern chosen during this call takes its first step on
    // the next one.
    switch (me.b(pattern)) {
    case 0: return walk(me);
    case 1: return jump_and_crash(me);
    case 2: return guarded_blow(me);
    case 3: return grab(me);
    case 4: return hop_back(me);
    case 5: return pause(me);
    case 6: return wait_for_a_player(me);
    case 7: return jump_back(me);
    case 8: return rush(me);
    case 9: return jump_and_throw(me);
    default: return giant_end_pattern(me, 0);  // a pattern byte past the ten (damaged): choose again
    }
}

}  // namespace tallowmere
