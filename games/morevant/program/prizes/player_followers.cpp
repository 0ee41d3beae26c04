/*
 * Keeps a sprite attached to the player by reading the player's pose, facing and position again
 * each frame inside the follower's own task loop. Both entry routines wait once, set up a script
 * and graphics, then repeat one round: test the form, look up ROM tables by pose, place the
 * sprite, step and animate it, wait. A form outside the follower's range ends the loop, and the
 * task leaves through the fixed-slot exit. The overlay first resolves its pose through a chain of
 * redirects, while the attachment uses the pose directly.
 */
#include "games/morevant/program/prizes/player_followers.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/prizes/attached_guard.h"
#include "games/morevant/program/prizes/pickups.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using cells::b;
using cells::rom_b;

constexpr uint32_t kEntryWanted = 0x3C, kKeptFlags = 0x37;

}  // namespace

void place_beside_player(uint32_t x_table, uint32_t y_table, uint8_t k) {
    const uint8_t facing = b(kPlayerFacing);
    obj::f(obj::kFacing) = facing;
    const uint16_t dx = cells::rom_w(0, x_table + k);
    // The result is cut to 16 bits, so a table word can act as a negative offset: 0xFFF0 gives x -
    // 16 when added and x + 16 when subtracted.
    obj::set_w(obj::kX, static_cast<uint16_t>(facing == 0 ? cells::w(kPlayerX) + dx : cells::w(kPlayerX) - dx));
    obj::set_w(obj::kY, static_cast<uint16_t>(cells::w(kPlayerY) + cells::rom_w(0, y_table + k)));
}

void xr_obj_vacate_and_exit() { leave_fixed_slot(false); }

void pose_chain_follow() {
    uint8_t i = *reg_a.b;
    uint8_t e = rom_b(0, kPoseChain + i);
    for (int redirects = 0; (e & 0x80) != 0; ++redirects) {
        // Bit 7 is stripped at the cut, so the caller still gets a plain entry and not a redirect.
        if (redirects == kPoseChainEntries) {
            e &= 0x7F;
            break;
        }
        // Only the low four bits of a redirect count: entry 0x83 leads to index 0x1E, or to 0x1F
        // while the lock is set and the vertical speed's high byte has bit 7 clear.
        uint8_t n = static_cast<uint8_t>((e & 0x0F) + kPoseRedirectBase);
        if (b(kPlayerStateLock) != 0 && (b(kPlayerVelYHighByte) & 0x80) == 0) ++n;
        xr_obj_tick_timer();
        i = n;
        e = rom_b(0, kPoseChain + i);
    }
    *reg_x.w = i;
    *reg_a.w = e;
}

void xr_pose_overlay_entry() {
    object_task_wait(0, 0);
    prize_script(0x20, 0xC6);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kOverlayFrames));
    obj::set_w(obj::kTileSlot, 0x0010);
    obj::f(0x2D) = 0xFF;
    obj::f(obj::kGfxLoaded) = 0xFF;
    xr_obj_set_flags9_mode();
    while (b(kFormByte) == 4) {
        *reg_a.w = b(kPlayerPose);
        pose_chain_follow();
        const uint8_t i = *reg_x.b;
        obj::f(kEntryWanted) = *reg_a.b;
        obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF8) | rom_b(0, kPoseDrawBits + i));
        if (b(kLiftRiding) != 0) obj::f(obj::kDrawFlags) |= 4;
        // The x and y words lie interleaved, four bytes a pose: index 3 gives k = 12, so x comes
        // from 0xC84E and y from 0xC850.
        place_beside_player(kPoseOffsetX, kPoseOffsetY, static_cast<uint8_t>(i * 4));
        xr_obj_step_param();
        xr_obj_update_animation_if_visible();
        object_task_wait(0, 0);
    }
    xr_obj_vacate_and_exit();
}

void xr_attachment_init() {
    xr_obj_set_flags9_mode();
    prize_script(0x20, 0x66);
    obj::set_w(obj::kProbeTable, kAttachmentProbeTable);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kAttachmentFrames));
    obj::set_w(obj::kTileSlot, 0x0010);
    obj::f(0x2D) = 0xFF;
    obj::f(obj::kGfxLoaded) = 0xFF;
}

int xr_attachment_follow() {
    const uint8_t form = b(kFormByte);
    if (form != 2 && form != 3) return 1;
    const uint8_t i = b(kPlayerPose);
    obj::f(kEntryWanted) = rom_b(0, kAttachmentEntries + i);
    obj::f(kKeptFlags) = obj::f(obj::kDrawFlags) & 0xF8;
    // The lift byte is itself the index into the adjustment table, which has three bytes
    // (0xCA67-0xCA69) before the layer table begins. The sum is meant for the low three bits; a
    // larger one would reach into the kept flags.
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>(
        static_cast<uint8_t>(rom_b(0, kAttachmentLayers + i) + rom_b(0, kAttachmentLayerAdjust + b(kLiftRiding))) |
        obj::f(kKeptFlags));
    place_beside_player(kAttachmentOffsetX, kAttachmentOffsetY, static_cast<uint8_t>(i << 2));
    return 0;
}

void xr_attachment_entry() {
    object_task_wait(0, 0);
    xr_attachment_init();
    while (xr_attachment_follow() == 0) {
        xr_obj_step_param();
        xr_obj_update_animation_if_visible();
        object_task_wait(0, 0);
    }
    xr_obj_vacate_and_exit();
}

}  // namespace morevant
