/*
 * A lobber and its shots share one type and one entry routine, which splits them by kParameter.
 * The lobber runs an endless cycle of waiting for the player, trembling, three throws and a rest,
 * with its position fixed as an anchor beforehand. Its random times and patterns come from ROM
 * tables, partly indexed by the difficulty. The per-frame routine does the timer, hits and contact
 * apart from that cycle.
 */
#include "games/morevant/program/enemies/stationary/lobber.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;

constexpr uint32_t kFirstPattern = 0x2D, kOrder = 0x2E, kFrames = 0x3B;

// n frames of trembling (0: 256).
void tremble(uint8_t n) {
    obj::f(kFrames) = n;
    do {
        next_frame();
        xr_obj_jitter();
    } while (--obj::f(kFrames) != 0);
}

void throw_pattern(uint8_t pattern) {
    *reg_a.w = pattern;
    xr_lobber_throw();
}

}  // namespace

void xr_lobber_entry() {
    // Does not return for a shot, so the code below runs for lobbers.
    if (obj::f(obj::kParameter) >= kLobbedShotVariant) xr_lobbed_shot();
    while (cells::b(kStageByte) < cells::rom_b(0, kLobberThresholds + obj::f(obj::kParameter))) next_frame();
    obj::f(obj::kDrawFlags) = 5;
    // From here on kParameter is no longer the threshold index, so the stage wait has to come
    // first.
    obj::f(obj::kParameter) = kLobbedShotVariant;
    obj::f(obj::kRunFlags) = 0x10;
    enemy::set_params(0x21, 0xAA);
    // The anchor for the trembling: each jitter is an offset from it and not from the last
    // position, so the lobber does not drift.
    obj::set_w(0x17, obj::w(obj::kX));
    obj::set_w(0x1A, obj::w(obj::kY));
    for (;;) {
        for (;;) {
            next_frame();
            xr_obj_delete_if_behind_scroll();
            *reg_a.w = 0x10;
            xr_obj_near_target_x();
            if (!cells::flag(kFlagC)) break;
        }
        // The sum is cut to a byte, and a sum of 0 or 256 trembles for 256 frames. The level table
        // has four bytes before the next table, so the difficulty must stay below 4.
        tremble(static_cast<uint8_t>(cells::rom_b(0, kLobberShakes + enemy::random16()) +
                                     cells::rom_b(0, kLobberShakeByLevel + enemy::difficulty())));
        *reg_x.w = 0x68;
        xr_random_list_pick();
        obj::f(kFirstPattern) = *reg_a.b;
        throw_pattern(obj::f(kFirstPattern));
        tremble(16);
        obj::f(kOrder) = enemy::random_byte() & 1;
        // The table holds a pair of follow-up patterns at the first pattern's index. With first
        // pattern 2 and order 1, entry 3 is thrown now and entry 2 after it.
        throw_pattern(cells::rom_b(0, kLobberPatterns + static_cast<uint8_t>(obj::f(kFirstPattern) + obj::f(kOrder))));
        tremble(16);
        throw_pattern(cells::rom_b(
            0, kLobberPatterns + static_cast<uint8_t>(obj::f(kFirstPattern) + ((obj::f(kOrder) + 1) & 1))));
        tremble(16);
        enemy::wait_frames(static_cast<uint8_t>(cells::rom_b(0, kLobberRests + enemy::random16()) +
                                                cells::rom_b(0, kLobberRestByLevel + enemy::difficulty())));
    }
}

void xr_lobber_throw() {
    // Pattern 3 gives 3 * 2 + 18 = 24.
    obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(*reg_a.b * 2 + 18);
    *reg_a.w = kLobberType;
    xr_spawn_object();
    // A shot is of the lobber's own type, and its release lowers that type's
    // count: counted up here, the count stays the lobbers and shots alive
    // (the placement counts the lobber).
    if (!cells::flag(kFlagN)) ++enemy::live_count(kLobberType);
}

void xr_lobbed_shot() {
    enemy::set_params(0x21, 0xAC);
    *reg_a.w = 0x1E;
    xr_obj_set_motion_from_table();
    xr_obj_activate_collidable();
    sound_command(0x4D);
    // The loop has no exit of its own; the shot ends through the deletion test in xr_lobber_frame.
    for (;;) {
        next_frame();
        xr_obj_accel_y_and_move();
    }
}

void xr_obj_jitter() {
    obj::f(obj::kDirection) = enemy::random_byte() & 7;
    *reg_a.w = 1;
    *reg_x.w = 0x30;
    xr_obj_step_by_table_scaled();
}

void xr_obj_jitter_entry() { xr_obj_jitter(); }

void xr_lobber_frame() {
    xr_obj_tick_timer();
    xr_obj_hit_test_kill_other();
    xr_obj_update_and_collide();
    *reg_x.w = 1;
    xr_obj_touch_player();
    xr_obj_delete_unless_flag();
}

}  // namespace morevant
