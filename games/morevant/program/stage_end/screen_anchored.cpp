/*
 * Derives object positions from the scroll words $15DD and $15E1, so that the objects follow the
 * screen. The panel's set-up runs once, raises the display flag and chooses its animation from the
 * variant byte. The sitter's start fills its record and enters an endless loop of one wait and one
 * step; that step tests the same flag before it moves the sitter to a screen edge.
 */
#include "games/morevant/program/stage_end/screen_anchored.h"

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/video/palettes.h"

namespace morevant {

namespace {

constexpr uint32_t kScrollX = 0x15DD, kScrollY = 0x15E1;
constexpr uint32_t kSavedX = 0x2D, kSavedY = 0x2F, kColumn = 0x31;

void script(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_set_params();
}

// Bits 4 and 0 drop out, so both tile slots and both sides share a table entry: 0x12 and 0x13 each
// give index 1.
uint32_t sitter_index() { return static_cast<uint32_t>((obj::f(obj::kParameter) & 0xEF) >> 1); }

}  // namespace

void xr_obj_screen_panel_setup() {
    cells::b(kScreenDisplayFlag) = 1;
    const uint8_t variant = obj::f(obj::kParameter);
    if (variant == 0) {
        xr_load_palette_rows();
        for (uint32_t i = 0; i < 4; ++i)
            cells::set_w(kPanelColourTarget + 2 * i, cells::rom_w(kColourListBank, kPanelColours + 2 * i));
    }
    obj::set_w(obj::kX, cells::w(kScrollX) + 0x80u);
    obj::set_w(obj::kY, cells::w(kScrollY) + 0x60u);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kPanelSprites));
    obj::set_w(obj::kTileSlot, 0x0180);
    *reg_a.w = 0;
    xr_obj_start_animation();
    obj::f(obj::kRunFlags) = 0x80;
    obj::f(obj::kGfxLoaded) = 0xFF;
    if (variant == 0) return script(0x20, 0xF8);
    if (variant == 1) return script(0x20, 0xF6);
    // This byte write replaces the low half of the y word set above and keeps its high half:
    // scroll y 0x0123 gives 0x0183, then 0x0160.
    obj::f(obj::kY) = 0x60;
    script(0x20, 0x64);
}

void xr_obj_edge_sitter_start() {
    // Bit 4 has to be read here, because the next line clears it.
    obj::set_w(obj::kTileSlot, (obj::f(obj::kParameter) & 0x10) != 0 ? 0x01E8 : 0x01E0);
    obj::f(obj::kParameter) &= 0xEF;
    obj::f(obj::kDrawFlags) |= 7;
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::f(obj::kRunFlags) = 0x80;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kEdgeSitterSprites));
    const uint32_t i = sitter_index();
    obj::set_w(obj::kProbeTable, kEdgeSitterProbes ^ 0x8000u);
    obj::f(obj::kProbeEntry) = cells::rom_b(0, kEdgeSitterProbeEntries + i);
    *reg_a.w = cells::rom_b(0, kEdgeSitterScripts + i);
    *reg_x.w = 0x21;
    *reg_y.w = 0xE8;
    xr_obj_set_params3();
    obj::f(obj::kFacing) = obj::f(obj::kParameter) & 1;
    xr_obj_edge_sitter_run();
}

void xr_obj_edge_sitter_run() {
    for (;;) {
        object_task_wait(0, 0);
        xr_obj_edge_sitter_step();
    }
}

void xr_obj_edge_sitter_step() {
    obj::set_w(kSavedX, obj::w(obj::kX));
    obj::set_w(kSavedY, obj::w(obj::kY));
    if (cells::b(kEdgeSitterAnimate) != 0) xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    if (cells::b(kScreenDisplayFlag) == 0) return;
    // The sum wraps at 16 bits; at scroll x 0x0300 the two columns are 0x031E and 0x03E2.
    const auto column =
        static_cast<uint16_t>(cells::w(kScrollX) + ((obj::f(obj::kParameter) & 1) != 0 ? 30u : 226u));
    obj::set_w(obj::kX, column);
    obj::set_w(kColumn, column);
    xr_obj_map_adjust_y();
    // The ground probe answers in the emulated Z flag, so nothing that changes flags may come
    // between. Z set means no ground, and restoring both saved words undoes the jump.
    if ((*reg_p & kFlagZ) != 0) {
        obj::set_w(obj::kX, obj::w(kSavedX));
        obj::set_w(obj::kY, obj::w(kSavedY));
    } else {
        obj::set_w(obj::kX, obj::w(kColumn));
    }
}

void xr_obj_edge_sitter_hook() { xr_obj_delete_if_past_left(); }

}  // namespace morevant
