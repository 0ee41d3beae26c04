/*
 * Palette animations run as small records, each stepped once per pass through four states: look up
 * the script, rewind it, load a frame, hold it. Loads write to the palette shadow and bump
 * kPaletteGo to show that it changed. The weapon icon and the charged shot use the same go byte
 * but start object animations in records of their own. Helpers reach their fields through D, so D
 * must point at a record first.
 */
#include "games/morevant/program/events/palette_animators.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/events/scroll_triggers.h"
#include "games/morevant/program/flow/screen_calls.h"
#include "games/morevant/program/objects/hitter_groups.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "games/morevant/program/tasks/display_setup.h"

namespace morevant {

namespace {

using cells::b;

constexpr uint32_t kActive = 0x00, kScript = 0x01, kFrames = 0x02, kColours = 0x03, kHold = 0x05,
                   kScriptOffset = 0x06, kNextFrame = 0x08, kDestination = 0x0A, kState = 0x0C, kLeft = 0x0D;
constexpr uint32_t kPaletteShadow = 0xF400, kPaletteGo = 0x0331, kWeapon = 0x14D3, kChargeKind = 0x14CF;
constexpr uint32_t kIconColours = 0xA035;  // ROM bank 04

uint8_t& f(uint32_t field) { return b(*reg_d + field); }
uint16_t fw(uint32_t field) { return cells::w(*reg_d + field); }
void set_fw(uint32_t field, uint32_t v) { cells::set_w(*reg_d + field, v); }
uint16_t rom_w(uint32_t address) { return cells::rom_w(kAnimScriptBank, address); }
void bump_state() { set_fw(kState, fw(kState) + 1u); }

// D is left on the record, so a caller that needs its own D saves it, as xr_fire_charged_shot
// does.
void start_animation(uint16_t record, uint8_t frame) {
    *reg_d = record;
    *reg_a.w = frame;
    xr_obj_start_animation();
}

}  // namespace

void xr_run_palette_animators() {
    const uint16_t d = *reg_d;
    for (uint32_t r = kPaletteAnimators; r != kAnimatorsEnd; r += kAnimatorBytes) {
        *reg_d = static_cast<uint16_t>(r);
        if (f(kActive) == 0) continue;
        switch (f(kState) & 0x7F) {
            case 0: xr_palette_anim_begin(); break;
            case 1: xr_palette_anim_restart(); break;
            case 2: xr_palette_anim_load_frame(); break;
            case 3: xr_palette_anim_hold(); break;
            default: break;
        }
    }
    *reg_d = d;
}

void xr_run_palette_animators_entry() { xr_run_palette_animators(); }

void xr_palette_anim_begin() {
    set_fw(kScriptOffset, rom_w(kAnimScripts + 2u * f(kScript)));
    // One word fills two fields: the low byte is the frame count and the high byte the number of
    // colours.
    set_fw(kFrames, rom_w(kAnimScripts + fw(kScriptOffset)));
    set_fw(kDestination, rom_w(kAnimScripts + 2u + fw(kScriptOffset)));
    bump_state();
}

void xr_palette_anim_restart() {
    f(kLeft) = f(kFrames);
    set_fw(kNextFrame, fw(kScriptOffset));
    bump_state();
    // The first frame is loaded in the same pass, so going round the script costs no extra frame.
    xr_palette_anim_load_frame();
}

void xr_palette_anim_load_frame() {
    const uint16_t count = f(kColours);
    cells::set_scratch_w(0x20, count);
    uint16_t x = fw(kNextFrame);
    // The 4 skips the script's header. Each frame then takes one hold byte and two bytes a colour,
    // so 3 colours make 7 bytes, and x ends on the next frame.
    f(kHold) = cells::rom_b(kAnimScriptBank, kAnimScripts + 4u + x);
    x = static_cast<uint16_t>(x + 1);
    uint16_t y = fw(kDestination);
    for (uint16_t i = 0; i < count; ++i) {
        cells::set_w(kPaletteShadow + y, rom_w(kAnimScripts + 4u + x));
        x = static_cast<uint16_t>(x + 2);
        y = static_cast<uint16_t>(y + 2);
    }
    set_fw(kNextFrame, x);
    ++f(kState);
    ++b(kPaletteGo);
}

void xr_palette_anim_hold() {
    // The next load comes one pass after the hold runs out, so a hold of 3 shows its colours for 4
    // passes. A hold of 0 wraps and lasts 256 decrements.
    if (--f(kHold) != 0) return;
    --f(kLeft);
    f(kState) = f(kLeft) != 0 ? 2 : 1;
}

void xr_weapon_icon_update() {
    if (b(kWeapon) == b(kShownWeapon)) return;
    b(0x1170) = 0;
    b(0x14B3) = 0;
    xr_clear_player_hitters();
    xr_load_area_params();
    b(kShownWeapon) = b(kWeapon);
    start_animation(kWeaponIconRecord, b(kWeapon));
    // The offset is cut to 8 bits: weapon 5 reads from 0xA035 + 30. The three words go to colours
    // 13 to 15 of the first palette row.
    const uint32_t entry = kIconColours + static_cast<uint8_t>(6 * b(kWeapon));
    for (uint32_t k = 0; k < 3; ++k) cells::set_w(0xF41A + 2 * k, cells::rom_w(0x04, entry + 2 * k));
    ++b(kPaletteGo);
}

void xr_fire_charged_shot() {
    const uint16_t d = *reg_d;
    b(kChargedKind) = b(kChargeKind);
    start_animation(kChargedShotRecord, b(kChargeKind));
    ++b(kPaletteGo);
    *reg_d = d;
}

void xr_fire_charged_shot_entry() { xr_fire_charged_shot(); }

}  // namespace morevant
