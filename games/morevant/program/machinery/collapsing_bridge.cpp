/*
 * Lays a row of blocks on a stage signal and lets them carry the player until they drop in turn.
 * The bridge's task waits, spawns the row and ends; each block then runs a task of its own with
 * its own trigger and delay. The per-frame hooks work beside these tasks and share the object's
 * fields with them.
 */
#include "games/morevant/program/machinery/collapsing_bridge.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"

namespace morevant {

void xr_obj_bridge_start() {
    if (cells::w(kPlayerX) >= obj::w(obj::kX)) xr_obj_delete_and_exit();
    do enemy::next_frame();
    while (cells::b(kBridgeGo) == 0);
    do enemy::next_frame();
    while (cells::b(kBridgeHold) != 0);
    xr_obj_bridge_spawn_blocks();
}

void xr_obj_bridge_spawn_blocks() {
    obj::f(obj::kSpawnPoint) = 0xAE;
    const uint8_t n = (obj::f(obj::kParameter) & 2) != 0 ? 4 : 8;
    obj::f(kBridgeBlocks) = n;
    obj::f(kBridgeLeft) = n;
    do {
        uint16_t block = 0;
        xr_alloc_object_slot(block);
        // With no free slot (flag N) the bridge ends here, and the row keeps the blocks already
        // made.
        if (cells::flag(kFlagN)) xr_obj_delete_and_exit();
        // Counts up as kBridgeLeft counts down: in a row of 8, 8 left gives index 0 and 1 left
        // gives 7.
        obj::at(block, kBlockIndex) = static_cast<uint8_t>(obj::f(kBridgeBlocks) - obj::f(kBridgeLeft));
        *reg_a.w = kBridgeBlockType;
        *reg_x.w = block;
        xr_init_spawned_object();
        obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(obj::f(obj::kSpawnPoint) + 2);
    } while (--obj::f(kBridgeLeft) != 0);
    xr_obj_delete_and_exit();
}

void xr_obj_bridge_hook() {
    xr_obj_tick_timer();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

void xr_obj_falling_block_init() {
    obj::f(obj::kDrawFlags) = 3;
    enemy::set_params(0x21, obj::f(obj::kParameter) == 0 ? 0xB8 : 0xBC);
    obj::f(obj::kRunFlags) |= 0x80;
    obj::set_w(kBlockTrigger, cells::rom_w(0, kBridgeTriggers + static_cast<uint8_t>(2 * obj::f(obj::kParameter))));
}

void xr_obj_falling_block_start() {
    xr_obj_falling_block_init();
    do enemy::next_frame();
    while (cells::w(kPlayerX) < obj::w(kBlockTrigger));
    *reg_a.w = 0x3A;
    xr_obj_set_motion_from_table();
    enemy::wait_frames(16);
    // Block 3 waits 16 + 13 = 29 frames in all, 4 more than block 2.
    enemy::wait_frames(static_cast<uint8_t>(4 * obj::f(kBlockIndex) + 1));
    sound_command(0x43);
    obj::f(obj::kRunFlags) &= 0x7F;
    // In a block this field counts the fall's frames. The hook writes 1 to it on contact, which
    // would end the fall at the next decrement, so carrying is switched off first.
    obj::f(kBridgeLeft) = 0x16;
    do {
        enemy::next_frame();
        xr_obj_tick_timer();
        xr_obj_accel_y_and_move();
    } while (--obj::f(kBridgeLeft) != 0);
    xr_obj_delete_and_exit();
}

void xr_obj_falling_block_hook() {
    if (cells::b(kPlayerAirborne) != 0 && (cells::b(kPlayerVelYHigh) & 0x80) != 0) return;
    xr_obj_player_box_by_type();
    if (cells::flag(kFlagC)) return;
    obj::f(kBridgeLeft) = 1;
    cells::b(kPlayerVelYHigh) = 0;
    cells::set_w(kPlayerY, obj::w(obj::kY) - 0x18);
    ++cells::b(kPlayerSupports);
}

}  // namespace morevant
