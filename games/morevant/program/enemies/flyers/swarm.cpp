/*
 * The spawner and the flyer are separate objects, each in an endless loop of one pass a frame. The
 * spawner hands a flyer its kind through +7, and the flyer turns that into an offset into its
 * course table. Outside stage 1 the spawner's last act is to raise the shared swarm-over counter,
 * which flyers poll each frame to remove themselves.
 */
#include "games/morevant/program/enemies/flyers/swarm.h"

#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_behaviours.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/rules/random_picks.h"

namespace morevant {

namespace {

using enemy::next_frame;

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;
// Spawner fields.
constexpr uint32_t kSpawnCount = 0x2D, kSide = 0x2E, kPeriod = 0x2F, kWentHigh = 0x30;
// Flyer fields.
constexpr uint32_t kCourseLeft = 0x2D, kConvertIn = 0x2E;

bool stage1() { return cells::b(enemy::kStageNumber) == 1; }

uint8_t table_pick() {
    xr_random_table_pick();
    return *reg_a.b;
}

}  // namespace

void xr_swarm_spawner_run() {
    obj::f(kSpawnCount) = obj::f(kSide) = obj::f(kWentHigh) = 0;
    obj::f(obj::kParameter) = table_pick();
    for (;;) {
        obj::f(kPeriod) = 0x40;
        do {
            next_frame();
            xr_swarm_spawner_check_end();
        } while (--obj::f(kPeriod) != 0);
        // The top is the byte offset of the last two-byte entry, so 0x0A means six free slots. The
        // cast wraps a negative top such as 0xFE to 0, which fails the test. A refused spawn is
        // not retried until another 64 frames have passed.
        if (static_cast<uint8_t>(cells::b(enemy::kFreeListTop) + 2) >= 0x0C) xr_swarm_spawn_flyer();
    }
}

void xr_swarm_spawner_check_end() {
    if (stage1()) {
        if (cells::w(kScrollX) >= 0x0900) xr_obj_delete_and_exit();
        return;
    }
    // This is a latch: after y has once been below 0x80, only the x test counts, even if the
    // scroll moves back down.
    if (obj::f(kWentHigh) == 0) {
        if (cells::w(kScrollY) >= 0x80) return;
        obj::set_w(kWentHigh, obj::w(kWentHigh) + 1);
    }
    if (cells::w(kScrollX) < 0x02A0) return;
    cells::set_w(kSwarmOver, cells::w(kSwarmOver) + 1);
    xr_obj_delete_and_exit();
}

void xr_swarm_spawn_flyer() {
    const uint8_t p = table_pick();
    // The bit lost when the pick is doubled to a byte offset is added to x as a carry; picks below
    // 0x80 add nothing.
    const uint32_t carry_x = p >> 7;
    obj::set_w(obj::kX, cells::rom_w(0, kSwarmSpawnX + static_cast<uint8_t>(p << 1)) + cells::w(kScrollX) + carry_x);
    xr_random_next();
    const uint8_t r = *reg_a.b & 0x0F;
    obj::set_w(obj::kY, cells::rom_w(0, kSwarmSpawnY + r) + cells::w(kScrollY));
    uint8_t kind = obj::f(kSide);
    // Bit 0 of the kind is the side and bit 1 marks every second flyer, giving kinds 0 to 3: side
    // 1 on a second flyer is kind 3.
    if (++obj::f(kSpawnCount) == 2) {
        kind |= 2;
        obj::f(kSpawnCount) = 0;
    }
    obj::f(obj::kParameter) = kind;
    obj::f(obj::kSpawnPoint) = 4;
    *reg_a.w = kSwarmFlyerType;
    xr_spawn_object();
    *reg_a.w = 9;
    xr_random_scaled();
    // An odd random number switches the side for the next flyer, an even one keeps it.
    obj::f(kSide) = static_cast<uint8_t>((*reg_a.b + obj::f(kSide)) & 1);
}

void xr_swarm_flyer_init() {
    const uint8_t k = obj::f(obj::kParameter);
    // Six course bytes belong to each kind, so kind 2 starts at offset 12. The lookups below need
    // the plain kind and use k.
    obj::f(obj::kParameter) = static_cast<uint8_t>(6 * k);
    obj::f(obj::kDrawFlags) = cells::rom_b(0, kSwarmDrawFlags + k);
    obj::f(obj::kRunFlags) = cells::rom_b(0, kSwarmRunFlags + k + (stage1() ? 2 : 0));
    *reg_a.w = cells::rom_b(0, kSwarmVelocities + k);
    xr_obj_set_vel_x_from_table();
    obj::f(kCourseLeft) = 0;
    xr_obj_side_of_target();
    obj::f(obj::kDirection) = obj::f(obj::kFacing) = *reg_a.b;
    enemy::set_params(0x21, 0xC8);
    xr_swarm_set_pool_word();
    // A count of 1 runs out on the first pass, so a course is loaded at once.
    obj::f(kCourseLeft) = 1;
    *reg_x.w = 0x88;
    xr_random_list_pick();
    obj::f(kConvertIn) = static_cast<uint8_t>(*reg_a.b + 0x78);
}

void xr_swarm_set_pool_word() { obj::set_w(obj::kTileSlot, stage1() ? 0x0170 : 0x0120); }

void xr_swarm_leave_if_over() {
    if (!stage1() && cells::b(kSwarmOver) != 0) xr_obj_delete_and_exit();
}

void xr_swarm_flyer_run() {
    xr_swarm_flyer_init();
    for (;;) {
        next_frame();
        xr_swarm_leave_if_over();
        xr_obj_tick_timer();
        xr_obj_move();
        if (--obj::f(kConvertIn) == 0) {
            const uint16_t scroll = cells::w(kScrollX);
            // Between 0x0500 and 0x06FF the limit is 0 and no flyer can convert; from 0x0700 on,
            // one swooper may exist at a time.
            const uint8_t limit = scroll >= 0x0700   ? 1
                                  : scroll >= 0x0500 ? 0
                                                     : cells::rom_b(0, kSwooperLimits + cells::b(enemy::kDifficultyLevel));
            // At least two free slots (an empty list's negative index is no room).
            const uint8_t top = cells::b(enemy::kFreeListTop);
            // When this is refused, the delay has already reached 0 and wraps, so the next try
            // comes 256 frames later.
            if (limit > cells::b(kSwooperCount) && (top & 0x80) == 0 && top >= 2) {
                obj::f(obj::kSpawnPoint) = 4;
                *reg_a.w = kSwooperType;
                xr_spawn_object();
                // The flyer gives up its place only if the spawn worked; otherwise it flies on and
                // the count stays as it was.
                if (!cells::flag(kFlagN)) {
                    ++cells::b(kSwooperCount);
                    xr_obj_delete_and_exit();
                }
            }
        }
        if (--obj::f(kCourseLeft) == 0) xr_swarm_flyer_next_course();
        xr_obj_delete_if_flag_clear();
    }
}

void xr_swarm_flyer_next_course() {
    const uint8_t x = static_cast<uint8_t>(obj::f(kCourseLeft) + obj::f(obj::kParameter));
    obj::f(kCourseLeft) = cells::rom_b(0, kSwarmCourses + x);
    *reg_a.w = cells::rom_b(0, kSwarmCourses + 1 + x);
    xr_obj_set_vel_y_from_table();
    uint8_t a = static_cast<uint8_t>(obj::f(kCourseLeft) + 2);
    if (a >= 5) a = 0;
    obj::f(kCourseLeft) = a;
}

void xr_placed_behaviour_9() { xr_swarm_spawner_run(); }

}  // namespace morevant
