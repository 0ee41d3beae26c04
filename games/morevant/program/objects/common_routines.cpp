/*
 * Ends, checks and ticks the current object for attacks and small effects, and builds the flash
 * palettes. A wall or view check either ends the object on the spot or, for a wall met in a
 * per-frame handler, marks it with a state and hit code that xr_obj_end_by_hit_code can turn into
 * an ending. Burst endings pass their animation in X and Y, wait frame by frame and leave through
 * xr_obj_free_and_exit without returning.
 */
#include "games/morevant/program/objects/common_routines.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

namespace {

constexpr uint8_t kViewFlag = 0x40, kHookFlag = 0x80, kCyclingFlag = 0x20;
constexpr uint32_t kEndCounter = 0x2D;

void animation(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
}

// The background test at the object's own place found a solid cell (walls on).
bool in_solid_cell() {
    if (cells::b(kWallsOff) != 0) return false;
    xr_obj_map_probe_position();
    return cells::flag(kFlagC) && cells::scratch_b(kProbeRangeCell) == 0;
}

bool in_view() { return (obj::f(obj::kRunFlags) & kViewFlag) != 0; }

void select_palette(uint8_t shown) {
    cells::b(kPaletteShown) = shown;
    // The selection is written before the count rises, so a reader that sees the count change
    // finds the new value.
    ++cells::b(kPaletteChanges);
    *reg_a.w = 4;
}

}  // namespace

void xr_obj_end_by_hit_code() {
    // Codes 0 and 1 give the first burst, 2 and 3 the second. The cases need no break because none
    // of the calls returns.
    switch (obj::f(obj::kHitCode) >> 1) {
        case 0: xr_obj_end_burst();
        case 1: xr_obj_end_burst_alt();
        default: xr_obj_free_and_exit();  // 2; 3 and up have no ending of their own
    }
}

void xr_obj_end_burst() {
    sound_command(kBurstSound);
    animation(0x20, 0x44);
    xr_obj_end_animation();
}

void xr_obj_end_burst_alt() {
    sound_command(kBurstAltSound);
    animation(0x20, 0x46);
    xr_obj_end_animation();
}

void xr_obj_end_animation() {
    xr_obj_set_params();
    obj::f(obj::kDrawFlags) &= static_cast<uint8_t>(~kCyclingFlag);
    // This counter shares +0x2D with the chain link of end_sequences.h, so an ending overwrites
    // the link.
    obj::f(kEndCounter) = kBurstFrames;
    do {
        object_task_wait(0, 0);
        xr_obj_tick_timer();
    } while (--obj::f(kEndCounter) != 0);
    xr_obj_free_and_exit();
}

void xr_obj_check_wall_or_hidden() {
    // The wall test comes first, so an object in a wall and out of view still bursts.
    if (in_solid_cell()) xr_obj_end_burst_alt();
    if (!in_view()) xr_obj_free_and_exit();
}

void xr_obj_mark_wall_or_free_hidden() {
    if (in_solid_cell()) {
        obj::f(obj::kState) = kEndState;
        obj::f(obj::kRunFlags) &= static_cast<uint8_t>(~kHookFlag);
        obj::f(obj::kHitCode) = kHitWall;
        // Returning here skips the view check, so the marked object is not freed before its
        // ending; code 2 >> 1 selects the second burst.
        return;
    }
    if (!in_view()) xr_obj_free_and_exit();
}

void xr_pf_tick() { xr_obj_tick_timer(); }

void xr_pf_move_x_and_tick() {
    xr_obj_move_x_signed();
    xr_obj_tick_timer();
}

void xr_pf_wall_check_and_tick() {
    xr_obj_mark_wall_or_free_hidden();
    xr_obj_tick_timer();
}

void xr_pf_wall_check() { xr_obj_mark_wall_or_free_hidden(); }

void xr_pf_none() {}

void xr_flash_palettes_build() {
    uint8_t* white = wram7f(kWhitePalette);
    for (uint32_t offset = 0; offset < 0x200; offset += 2) wr16(white + offset, offset % 32 == 0 ? 0x0000 : 0xFFFF);
    // Must follow the loop, which writes 0 to this colour.
    wr16(white, 0xFFFF);  // the backdrop
    uint8_t* flash = wram7f(kFlashPalette);
    for (uint32_t p = 0; p < 8; ++p) {
        const uint32_t colours = p == 0 ? kFlashColoursFirst : kFlashColours;
        wr16(flash + 32 * p, 0);
        // The ROM list starts at colour 1: colour 5 of palette 3 goes to byte 106 and comes from
        // 0xA0DF.
        for (uint32_t c = 1; c < 16; ++c) wr16(flash + 32 * p + 2 * c, cells::rom_w(4, colours + 2 * (c - 1)));
    }
}

void xr_palette_select_white() { select_palette(kPaletteWhite); }
void xr_palette_select_normal() { select_palette(kPaletteNormal); }
void xr_palette_select_alt() { select_palette(kPaletteFlash); }

TranslatedRoutine common_type_routine(int type, TypeRole role) {
    // Tested before the role filter below, which would reject a start role.
    if (type == kBurstType && role == kRoleStart) return xr_obj_end_burst;
    if (role != kRoleFrame) return nullptr;
    switch (type) {
        case 20: return xr_pf_none;
        case 22:
        case 25:
        case 170: return xr_pf_tick;
        default: return nullptr;
    }
}

}  // namespace morevant
