/*
 * Runs a ground enemy that either paces and leaps at the player or rushes along the ground,
 * depending on its parameter. behaviour() waits until the walker is on screen and then hands over
 * to pace() or rush(); these and leap() pass control on and never return. The hook ticks the
 * animation script and picks the contact tests by kPhase, so each routine must set that field
 * along with its motion. A hit enters through xr_obj_leaper_entry() with A nonzero, plays the
 * flinch and starts behaviour() from the top.
 */
#include "games/morevant/program/enemies/ground/leaping_walker.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/group_makers.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

// kCount is used as a byte by count_down() and as a word by pace(), so it also takes up offset
// 0x38.
constexpr uint32_t kPhase = 0x2D, kRange = 0x2E, kCount = 0x37;
constexpr uint8_t kOnGround = 0, kLeaping = 0x0E, kRushing = 0x63, kScriptDone = 0x70;

// The top bit is ignored and values other than 1 and 2 count as 0: 0x81 gives 1, 0x83 gives 0.
uint8_t mode() {
    const uint8_t m = obj::f(obj::kParameter) & 0x7F;
    return m == 1 || m == 2 ? m : 0;
}

bool in_box(uint8_t entry) {
    *reg_a.w = entry;
    xr_obj_in_target_box();
    return !cells::flag(kFlagC);
}

// The count is lowered before it is tested, so 0 would mean 256 frames.
void count_down(uint8_t frames) {
    obj::f(kCount) = frames;
    do next_frame();
    while (--obj::f(kCount) != 0);
}

// Rising while the y velocity is negative, then falling to the ground
// (probed only while on screen).
void rise_and_fall() {
    do {
        next_frame();
        xr_obj_accel_y_and_move();
    } while ((obj::f(0x1B) & 0x80) != 0);
    for (;;) {
        next_frame();
        xr_obj_accel_y_and_move();
        // Off screen the probe is not run at all, so the walker falls on without landing.
        if ((obj::f(obj::kRunFlags) & 0x40) != 0 && enemy::probe_lands()) return;
    }
}

[[noreturn]] void pace();

[[noreturn]] void leap() {
    set_params(0x22, 0x20);
    // Any phase other than kOnGround makes the hook use the contact damage check in place of the
    // normal hit tests.
    obj::f(kPhase) = kLeaping;
    *reg_a.w = (enemy::random_byte() & 0x0F) >= 8 ? 0x0F : 0x0E;
    xr_obj_set_motion_from_table();
    rise_and_fall();
    obj::f(kPhase) = kOnGround;
    set_params(0x22, 0x24);
    wait_frames(10);
    set_params(0x22, 0x1C);
    wait_frames(10);
    // A leap ends in pacing even when it began in a rush, so a mode 2 walker rushes no more unless
    // a hit restarts its behaviour.
    pace();
}

[[noreturn]] void pace() {
    for (;;) {
        set_params(0x22, 0x1C);
        const uint8_t r = enemy::random16();
        // The sum is cut to a byte before doubling: 0x30 + 0x10 gives 0x80 frames. The result can
        // reach 510, which is why the count is a word here.
        obj::set_w(kCount, 2u * static_cast<uint8_t>(cells::rom_b(0, kLeaperPaceA + r) + cells::rom_b(0, kLeaperPaceB + r)));
        for (;;) {
            next_frame();
            if (enemy::player_side() != obj::f(obj::kFacing)) {
                set_params(0x22, 0x1E);
                count_down(44);
                // Flips the old facing without looking at the player again. If the player has
                // crossed back within the 44 frames, the next pass turns the walker once more.
                obj::f(obj::kDirection) = obj::f(obj::kFacing) = obj::f(obj::kFacing) ^ 1;
                break;
            }
            if (in_box(0x14)) {
                const uint8_t q = enemy::random16();
                // The random pause keeps the leap from following at a fixed time after the player
                // enters the box.
                wait_frames(static_cast<uint8_t>(cells::rom_b(0, kLeaperLeapA + q) + cells::rom_b(0, kLeaperLeapB + q)));
                leap();
            }
            obj::set_w(kCount, obj::w(kCount) - 1);
            if (obj::w(kCount) == 0) {
                set_params(0x22, 0x1E);
                count_down(119);
                break;
            }
        }
    }
}

[[noreturn]] void rush() {
    for (;;) {
        set_params(0x22, 0x26);
        obj::f(kPhase) = kRushing;
        *reg_a.w = 0x63;
        xr_obj_set_vel_x_from_table();
        for (;;) {
            next_frame();
            xr_obj_delete_if_flag_clear();
            xr_obj_move_x_signed();
            if (obj::f(obj::kParameter) == 2) {
                *reg_a.w = obj::f(kRange);
                xr_obj_near_target_x();
                // C set means the player is farther away than kRange.
                if (cells::flag(kFlagC)) leap();
            }
            xr_obj_map_adjust_y();
            // Z set means the ground has ended. The walker leaps off the edge and, after landing,
            // the outer loop loads the rush speed again, because the leap's motion has replaced
            // it.
            if (cells::flag(kFlagZ)) break;
        }
        set_params(0x22, 0x20);
        *reg_a.w = 0x0F;
        xr_obj_set_motion_from_table();
        rise_and_fall();
        obj::f(kPhase) = kOnGround;
    }
}

[[noreturn]] void behaviour() {
    set_params(0x22, 0x1C);
    xr_obj_activate();
    do next_frame();
    while ((obj::f(obj::kRunFlags) & 0x40) == 0);
    if (mode() == 0) {
        obj::f(obj::kDirection) = obj::f(obj::kFacing) = enemy::player_side();
        pace();
    }
    // Drawn once per run of behaviour(), so the range stays the same for the whole rush.
    if (mode() == 2) obj::f(kRange) = cells::rom_b(0, kLeaperRanges + enemy::random16());
    // The side is settled before the wait for the player. Neither the wait nor the rush looks at
    // it again, so the charge may go away from a player who has crossed over.
    obj::f(obj::kDirection) = obj::f(obj::kFacing) = enemy::player_side();
    while (!in_box(0x30)) next_frame();
    wait_frames(cells::rom_b(0, kLeaperRushDelays + enemy::random16()));
    rush();
}

}  // namespace

void xr_obj_leaper_init() {
    *reg_a.w = 0;
    xr_obj_take_pool_entry();
    xr_obj_init_hit_points();
    obj::f(obj::kProbeEntry) = 0;
    obj::f(kPhase) = kOnGround;
    ++obj::f(obj::kDrawFlags);
    obj::f(obj::kRunFlags) = 0x10;
    obj::f(obj::kBoxClass) = 0x20;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kLeaperGraphics));
    obj::set_w(obj::kProbeTable, kLeaperProbeList);
    obj::f(obj::kGfxLoaded) = 0xFF;
}

void xr_obj_leaper_entry() {
    if (*reg_a.b != 0) {
        if (obj::f(obj::kHitPoints) == 0) xr_obj_award_score();
        xr_obj_activate();
        set_params(0x22, 0x22);
        // The script is ticked by the hook, so this loop just waits for its end mark.
        do next_frame();
        while (obj::f(obj::kTimer) != kScriptDone);
        behaviour();
    }
    // Runs for a fresh walker only: after a hit it would fill the hit points up again.
    xr_obj_leaper_init();
    behaviour();
}

void xr_obj_leaper_hook() {
    xr_obj_tick_timer();
    *reg_a.w = 2;
    *reg_x.w = *reg_y.w;
    xr_obj_animation_event();
    // On the ground the walker can be hit and destroyed by the normal tests; leaping or rushing,
    // it gets the contact damage check alone.
    if (obj::f(kPhase) == kOnGround) {
        *reg_a.w = 0;
        xr_obj_hit_by_type();
        *reg_a.w = 1;
        xr_obj_collide_class_and_die();
        *reg_x.w = 1;
        xr_obj_touch_player();
    } else {
        xr_obj_contact_damage_check();
    }
    xr_obj_delete_if_hidden_behind();
}

}  // namespace morevant
