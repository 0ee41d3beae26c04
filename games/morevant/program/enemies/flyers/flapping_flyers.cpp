/*
 * The generator task polls the live count and releases a wave when it reads zero. Each flyer then
 * runs its own task, which brings it into view and loops through the wing beat without end, while
 * the per-frame routine places its child, handles hits and contact, and frees it once bit 0x40 of
 * the run flags drops. The beat is timed by two counters that xr_flapper_beat loads and stroke()
 * runs down.
 */
#include "games/morevant/program/enemies/flyers/flapping_flyers.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_behaviours.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;
constexpr uint16_t kGeneratorEnd = 0x0540;
// Flyer fields.
constexpr uint32_t kBeatStart = 0x2F, kBeatPhase = 0x30, kStrokeLeft = 0x31, kStroke = 0x32;
constexpr uint8_t kStrokeLength = 0x1A, kChildOffset = 0x84;

enum class Push { kDecel, kAccel };

// Frames of one stroke: each a wait and a move; the stroke counter and, for
// the beat's first frames, the start counter down; until the test holds.
void stroke(Push push, bool with_start, uint8_t until) {
    // Both counters are tested for equality after the decrement, so they must start above their
    // end value or the byte wraps. The beat's first call takes kBeatStart from 3 to 0 and
    // kStrokeLeft from 26 to 23; the next call then runs the remaining 23 frames.
    for (;;) {
        next_frame();
        if (push == Push::kDecel) {
            xr_obj_decel_y_and_move();
        } else {
            xr_obj_accel_y_and_move();
        }
        --obj::f(kStrokeLeft);
        if (with_start) {
            if (--obj::f(kBeatStart) == 0) return;
        } else if (obj::f(kStrokeLeft) == until) {
            return;
        }
    }
}

// The wave: n flyers (member numbers n - 1 down to 0) while slots are free;
// $1B12 counts those made.
void release_wave() {
    *reg_x.w = kFlapperWaveList;
    xr_random_list_pick();
    const uint8_t n = *reg_a.b;
    // Without this exit n - 1 would wrap to 0xFF and one flyer would still be spawned as member
    // 255.
    if (n == 0) return;
    obj::f(obj::kParameter) = static_cast<uint8_t>(n - 1);
    obj::f(obj::kSpawnPoint) = 4;
    do {
        *reg_a.w = kFlapperType;
        xr_spawn_object();
        // N set after the spawn means no object was made; the rest of the wave is dropped and the
        // failed one is not counted.
        if (cells::flag(kFlagN)) break;
        ++cells::b(kFlappersLive);
    } while ((--obj::f(obj::kParameter) & 0x80) == 0);
}

}  // namespace

void xr_flapper_generator() {
    ++obj::f(obj::kFacing);
    wait_frames(32);
    for (;;) {
        next_frame();
        for (;;) {
            if (cells::w(kScrollX) >= kGeneratorEnd) xr_obj_delete_and_exit();
            if (cells::b(kFlappersLive) != 0) break;
            xr_random_below16();
            // The sum is cut to eight bits, and a result of 0 waits 256 frames.
            wait_frames(static_cast<uint8_t>(cells::rom_b(0, kFlapperWaits + *reg_a.b) +
                                              cells::rom_b(0, kFlapperWaitByLevel + cells::b(enemy::kDifficultyLevel))));
            // The top is a byte position in a list of words: 6 gives 8, four free slots, while an
            // empty list's 0xFE wraps to 0.
            if (static_cast<uint8_t>(cells::b(enemy::kFreeListTop) + 2) >= 8) release_wave();
        }
    }
}

void xr_flapper_entry() {
    xr_obj_spawn_linked_child();
    obj::set_w(obj::kX, cells::rom_w(0, kFlapperStartX + static_cast<uint8_t>(2 * obj::f(obj::kParameter))) +
                            cells::w(kScrollX));
    obj::set_w(obj::kY, cells::w(kScrollY) + 0x00A0);
    *reg_a.w = 0x2B;
    xr_obj_set_motion_from_table();
    do {
        next_frame();
        xr_flapper_out_of_area();
        if (cells::flag(kFlagC)) xr_obj_delete_and_exit();
        xr_obj_move_x_signed();
    } while ((obj::f(obj::kRunFlags) & 0x40) == 0);
    // xr_flapper_frame frees a flyer whose bit 0x40 is clear, so it must not act during the
    // approach above, where the bit is still down.
    xr_obj_activate();
    obj::f(kBeatPhase) = 3;
    set_params(0x21, 0xA2);
    // A cycle is 26 frames of deceleration, 52 of acceleration and 26 of deceleration, so the two
    // pushes get equal time and cancel out.
    for (;;) {
        sound_command(0x46);
        xr_flapper_beat();
        stroke(Push::kDecel, true, 0);
        set_params(0x21, 0xA0);
        stroke(Push::kDecel, false, 0);
        obj::f(kStrokeLeft) = obj::f(kStroke);
        stroke(Push::kAccel, false, 3);
        set_params(0x21, 0xA2);
        stroke(Push::kAccel, false, 0);
        xr_flapper_beat();
        stroke(Push::kAccel, true, 0);
        set_params(0x21, 0xA4);
        stroke(Push::kAccel, false, 0);
        obj::f(kStrokeLeft) = obj::f(kStroke);
        stroke(Push::kDecel, false, 3);
        set_params(0x21, 0xA2);
        stroke(Push::kDecel, false, 0);
    }
}

void xr_flapper_out_of_area() {
    // The added margin lets one unsigned compare test both sides: x may lie from 192 left of the
    // scroll position to 447 right of it, and y below from -48 to 303.
    const uint16_t d = static_cast<uint16_t>(obj::w(obj::kX) + 0x00C0 - cells::w(kScrollX));
    if (d >= 0x0280) return cells::set_carry(true);
    const uint16_t e = static_cast<uint16_t>(obj::w(obj::kY) + 0x0030 - cells::w(kScrollY));
    cells::set_carry(e >= 0x0160);
}

void xr_flapper_beat() {
    obj::f(kBeatStart) = 3;
    obj::f(kBeatPhase) = static_cast<uint8_t>((obj::f(kBeatPhase) + 1) & 3);
    obj::f(kStrokeLeft) = kStrokeLength;
    // A second copy, because kStrokeLeft has run down to 0 when the second half of the beat
    // reloads it.
    obj::f(kStroke) = kStrokeLength;
}

void xr_flapper_frame() {
    if ((obj::f(obj::kRunFlags) & 0x40) == 0) {
        xr_obj_delete_child();
        xr_obj_release();
        return;
    }
    *reg_a.w = kChildOffset;
    xr_obj_place_child();
    xr_obj_tick_timer();
    xr_obj_hit_test_guarded();
    xr_obj_take_damage();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_flapper_end() {
    xr_obj_notify_parent();
    xr_obj_award_score();
}

void xr_placed_behaviour_10() { xr_flapper_generator(); }

}  // namespace morevant
