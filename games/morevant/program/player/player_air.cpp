// Jump, fall, ladder and stun (player_air.h).
#include "games/morevant/program/player/player_air.h"

#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_motion.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/video/palettes.h"

namespace morevant {

using namespace player;

namespace {

// Runs the player's airborne, ladder and stun states as loops that give up each frame with
// player_wait. The loops share the object's fields, the countdown at +0x2F among them, and read
// the answers of the probe and landing routines from the C and Z flags. A state that has begun
// does not hand control back: it leaves through xr_player_land or player_restart. A stun requested
// in mid-jump therefore takes over from inside the jump loop.
constexpr uint8_t kFallMotion = 0x0C;
constexpr uint8_t kClimbing = 0x0B, kTopPose = 0x0C, kTopEntry = 0x0D;

bool held(uint8_t bits) { return (b(kPadHeld) & bits) != 0; }

void sequence(uint8_t s) { obj::f(obj::kScriptWanted) = s; }

// The count lives in the object's field +0x2F, which the second jump's hover also uses, so the two
// must not overlap. With n = 0 no frame is waited.
void wait_frames(uint8_t n) {
    for (obj::f(kCountdown2F) = n; obj::f(kCountdown2F) != 0; --obj::f(kCountdown2F)) player_wait();
}

void set_motion(uint8_t entry) {
    *reg_a.w = entry;
    xr_obj_set_motion_from_table();
}

// The flag has to be read straight after the test, before another call changes it. With the ladder
// probes, true means the point is off the ladder.
bool probe(void (*test)(), uint8_t point) {
    *reg_a.w = point;
    test();
    return carry();
}

// Falls frame by frame (gravity, the landing test) until it lands.
void fall_until_landed() {
    for (;;) {
        xr_player_gravity();
        xr_player_landing_test();
        // Returns inside the landing frame, before the wait, so the caller decides how that frame
        // ends.
        if (!zero()) return;
        player_wait();
    }
}

enum class Ladder { kTopEntry, kTopPose, kClimbing };

// Each phase loops until the pad picks the next one. The exits are a restart of the main loop, at
// the top or at the foot, and xr_player_fall.
[[noreturn]] void ladder_from(Ladder phase) {
    for (;;) {
        switch (phase) {
            case Ladder::kTopEntry:
                sequence(kTopEntry);
                wait_frames(7);
                for (;;) {
                    player_wait();
                    if (held(kUp)) {
                        // Y grows downward, so this lifts the player 16 pixels in one step, off
                        // the top of the ladder.
                        obj::set_w(obj::kY, obj::w(obj::kY) - 16u);
                        xr_player_view_catch_up();
                        player_restart(player_main_loop_body);
                    }
                    if (held(kDown)) break;
                }
                phase = Ladder::kTopPose;
                break;
            case Ladder::kTopPose:
                sequence(kTopPose);
                wait_frames(7);
                for (;;) {
                    player_wait();
                    if (held(kUp)) {
                        phase = Ladder::kTopEntry;
                        break;
                    }
                    if (held(kDown)) {
                        phase = Ladder::kClimbing;
                        break;
                    }
                }
                break;
            case Ladder::kClimbing:
                sequence(kClimbing);
                for (;;) {
                    player_wait();
                    if (held(kUp)) {
                        xr_obj_tick_timer();
                        obj::set_w(obj::kY, obj::w(obj::kY) - 1u);
                        // Climbing up ends only when the head point and then the object's own
                        // position are both off the ladder. While either is still on it, the climb
                        // goes on.
                        if (!probe(xr_player_ladder_probe_mark, kPointHead)) continue;
                        xr_obj_map_probe_position();
                        xr_player_ladder_cell_test();
                        if (!carry()) continue;
                        phase = Ladder::kTopPose;
                        break;
                    }
                    if (held(kDown)) {
                        xr_obj_tick_timer();
                        obj::set_w(obj::kY, obj::w(obj::kY) + 1u);
                        // The feet are probed only once the head is off the ladder. The fall
                        // starts when both are off and does not return, so the feet probe below
                        // runs with the player still on the ladder.
                        if (probe(xr_player_ladder_probe, kPointHead) && probe(xr_player_ladder_probe, kPointFeet))
                            xr_player_fall();
                        *reg_x.w = kPointFeet;
                        xr_obj_map_probe_facing();
                        if (carry()) player_restart(player_main_loop_body);
                        continue;
                    }
                    sequence(kClimbing);
                }
                break;
        }
    }
}

}  // namespace

void xr_player_jump() {
    for (;;) {
        xr_player_jump_start();
        if (b(kAirJump) != 0) {
            // No gravity runs in this loop, so the player hangs in the air until jump is let go or
            // the countdown reaches 0.
            while (b(kJumpHeld) != 0) {
                player_wait();
                if (--obj::f(kCountdown2F) == 0) break;
            }
        }
        for (;;) {
            if (b(kAirShot) == 0) xr_player_face_by_pad();
            xr_player_stun_check();
            xr_player_gravity();
            xr_player_ceiling_check();
            xr_player_wall_check();
            xr_player_landing_check();
            if (!zero()) {
                player_wait();
                xr_player_land();
            }
            // kAirJump works as a latch: once it is 1 this test fails, so a further press in the
            // same flight does nothing. The break goes back to xr_player_jump_start for the new
            // rise.
            if (b(kAirJump) == 0 && b(kJumpPressed) != 0) {
                b(kAirJump) = 1;
                obj::f(kCountdown2F) = 5;
                player_wait();
                break;
            }
            player_wait();
        }
    }
}

void xr_player_fall() {
    set_motion(kFallMotion);
    sequence(3);
    ++b(kAirborne);
    fall_until_landed();
    // Lets the landing frame finish before xr_player_land takes over.
    player_wait();
    xr_player_land();
}

void xr_player_ladder() {
    xr_player_ladder_decide();
    // The answer is copied because the probe below loads its point into A.
    const uint8_t answer = *reg_a.b;
    if (answer == 0) return;
    if (answer == 1) {
        if (probe(xr_player_ladder_probe_mark, kPointLadder)) return;
        xr_player_ground_probe();
        ++b(kLadderCount);
        ladder_from(Ladder::kClimbing);
    }
    ladder_from(Ladder::kTopEntry);
}

void xr_player_ladder_probe() {
    const uint8_t latch = b(kDamageLatch);
    *reg_x.w = *reg_a.b;
    xr_obj_map_probe_facing();
    // Puts the latch back, so that asking about a ladder leaves no mark in it. The cell test must
    // come after the map probe, whose cell it reads.
    b(kDamageLatch) = latch;
    xr_player_ladder_cell_test();
}

void xr_player_ladder_probe_mark() {
    xr_player_ladder_probe();
    if (carry()) return;
    obj::f(obj::kHitCode) = 0xFF;
    // Changes the low byte alone: 0x57 and 0x5F both become 0x58.
    obj::f(obj::kX) = static_cast<uint8_t>((obj::f(obj::kX) & 0xF0) | 8);
}

void xr_player_ladder_cell_test() {
    // The byte subtraction wraps, so one compare covers both ends. With start 0x40 and count 4,
    // cell 0x43 gives 3 (C clear), while 0x3F gives 0xFF and 0x44 gives 4 (C set).
    const uint8_t a = static_cast<uint8_t>(cells::scratch_b(kProbeCell) - b(kLadderRange));
    *reg_a.w = a;
    cells::set_carry(a >= b(kLadderRange + 1));
}

void xr_player_view_catch_up() {
    b(kWindowHalf) = 0x20;
    b(kWindowWidth) = 0x40;
    ++b(kWindowNarrowing);
}

void xr_player_stun_check() {
    if (b(kStunRequest) == 0) return;
    xr_player_stun_start();
    if (b(kAirborne) != 0) {
        set_motion(kFallMotion);
        fall_until_landed();
    }
    for (;;) {
        while (b(kShotPressed) == 0) player_wait();
        // One press shakes the player for eight frames, and each step right is undone, so x ends
        // where it began.
        for (int i = 0; i < 4; ++i) {
            obj::set_w(obj::kX, obj::w(obj::kX) + 1u);
            player_wait();
            obj::set_w(obj::kX, obj::w(obj::kX) - 1u);
            player_wait();
        }
        b(kStunShakes) = static_cast<uint8_t>(b(kStunShakes) - 1);
        // The count ends on going below zero, not at zero: starting from 2 it runs 1, 0, 0xFF,
        // which takes three presses.
        if ((b(kStunShakes) & 0x80) != 0) break;
    }
    *reg_a.w = 0x40;
    *reg_x.w = 0x1E;
    *reg_y.w = 0x100;
    xr_load_palette_entries();
    *reg_a.w = 0;
    xr_player_load_palette(0);
    // Must be cleared before the restart, or the next xr_player_stun_check would start the stun
    // again.
    b(kStunRequest) = 0;
    obj::f(obj::kHitCode) = 0;
    player_restart(player_main_loop_body);
}

}  // namespace morevant
