/*
 * Draws effects that take their position from another object: the overlay copies the player's, and
 * the attached effect stays at an offset from its creator. The overlay's parameter picks one of
 * three routines, and two of those end in the same endless follow loop. Each loop places the
 * object and steps its script before waiting. The blinking overlay leaves when its hold byte
 * clears, and the attached effect when its frame count runs out or its creator's script index
 * changes from zero.
 */
#include "games/morevant/program/prizes/player_overlays.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/prizes/attached_guard.h"
#include "games/morevant/program/prizes/prize_cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

constexpr uint32_t kBlinkFrames = 0x35, kCreator = 0x2D, kVariant = 0x2F, kFramesLeft = 0x30;

}  // namespace

void xr_obj_snap_to_player() {
    obj::set_w(obj::kX, cells::w(kPlayerX));
    obj::set_w(obj::kY, cells::w(kPlayerY));
}

void xr_obj_blink_follow_step() {
    xr_obj_tick_timer();
    xr_obj_snap_to_player();
    const uint8_t phase = obj::f(kBlinkFrames) & 7;
    // Bit 3 is cleared in phases 2 and 3 and set in the other six, so the pattern repeats every
    // eight frames. The byte counter wraps at 256, a multiple of eight, without a jump in the
    // rhythm.
    obj::f(obj::kDrawFlags) = static_cast<uint8_t>((obj::f(obj::kDrawFlags) & 0xF7) | (phase == 2 || phase == 3 ? 0 : 8));
    ++obj::f(kBlinkFrames);
}

void xr_obj_player_overlay_start() {
    // The cases need no break, since none of the routines returns.
    switch (obj::f(obj::kParameter)) {
        case 0: xr_obj_player_overlay_blink_run();
        case 1: xr_obj_player_overlay_delayed();
        case 2: xr_obj_player_overlay_plain();
        // No variant of that number: the overlay leaves at once.
        default: leave_fixed_slot(false);
    }
}

void xr_obj_player_overlay_blink_run() {
    obj::f(kBlinkFrames) = 0;
    obj::set_w(obj::kTileSlot, 0);
    obj::f(obj::kFacing) = cells::b(kPlayerFacing);
    prize_script(0x21, 0x44);
    // The hold byte is tested after the wait, so the overlay is shown for at least one round even
    // if the byte is already zero.
    do {
        xr_obj_blink_follow_step();
        object_task_wait(0, 0);
    } while (cells::b(kOverlayHold) != 0);
    leave_fixed_slot(false);
}

void xr_obj_player_overlay_delayed() {
    object_task_wait(1, kOverlayDelay);
    prize_script(0x21, 0x16);
    xr_obj_player_overlay_follow_run();
}

void xr_obj_player_overlay_plain() {
    prize_script(0x21, 0x18);
    xr_obj_player_overlay_follow_run();
}

void xr_obj_player_overlay_follow_run() {
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kOverlayFollowFrames));
    obj::set_w(obj::kTileSlot, 0x0050);
    obj::f(obj::kGfxLoaded) = 0xFF;
    for (;;) {
        xr_obj_snap_to_player();
        xr_obj_tick_timer();
        xr_obj_update_animation();
        object_task_wait(0, 0);
    }
}

void xr_obj_parent_glint_init() {
    prize_script(0x21, obj::f(kVariant) == 0 ? 0xB8 : 0xAE);
    obj::f(kFramesLeft) = cells::rom_b(0, kEffectLives + obj::f(kVariant));
}

void xr_obj_parent_glint_start() {
    xr_obj_parent_glint_init();
    const uint16_t creator = obj::w(kCreator);
    do {
        // Tested before placing, so a creator that has moved on is not followed for another frame.
        // This exit also skips the closing script.
        if (obj::at(creator, obj::kScriptIndex) != 0) xr_obj_delete_and_exit();
        *reg_a.w = 2;
        *reg_x.w = creator;
        *reg_y.w = kEffectOffset;
        xr_obj_place_at_offset_from();
        xr_obj_tick_timer();
        object_task_wait(0, 0);
    } while (--obj::f(kFramesLeft) != 0);
    // The count is lowered before the test: a table value of 5 gives five rounds, and 0 would wrap
    // to 255 and give 256.
    if (obj::f(kVariant) == 0) {
        prize_script(0x21, 0xA8);
        object_task_wait(1, kEffectCloseFrames);
    }
    xr_obj_delete_and_exit();
}

}  // namespace morevant
