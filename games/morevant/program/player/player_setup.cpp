// The player's set-up, layers, palettes and redirects (player_setup.h).
#include "games/morevant/program/player/player_setup.h"

#include <initializer_list>

#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

using namespace player;

namespace {

// Sets up the player's slot, screen layers and colours, and sends the player's task elsewhere
// through its resume reference. The colour routines meet in row 8: the stun and the flashing go
// through xr_player_load_palette or xr_player_fill_palette, which write colours 1 to 15 and then
// raise kPaletteUpload. The lock routines share the bits of kUntouchable, and a redirect sets one
// of them along with the resume code.
constexpr uint32_t kRow8 = 0xF500, kRow9 = 0xF520, kRow10 = 0xF540, kRow11 = 0xF560;
constexpr uint32_t kPaletteArea = 0xB440;
constexpr uint32_t kFormGraphicsIndex = 0xBAAA, kFormGraphics = 0xED00;
constexpr uint32_t kMainLayers = 0xBAE6, kSubLayers = 0xBAF0, kAltMainLayers = 0xBAFA, kAltSubLayers = 0xBB04;
constexpr uint32_t kGroupB = 0x0707;
constexpr uint16_t kDark = 0x2529, kLight = 0x739C;

uint8_t& dp(uint32_t cell) { return *direct_cell(cell); }

void set_resume(uint32_t code) { cells::set_l(kResume, code); }

}  // namespace

void xr_player_init() {
    // Drops the three lowest reasons for being untouchable and keeps the other five bits.
    b(kUntouchable) &= 0xF8;
    // Form 0 starts with 0 hit points, every other form with 1.
    obj::f(obj::kHitPoints) = b(kForm) != 0 ? 1 : 0;
    obj::f(obj::kHitCode) = 0xFF;
    for (uint32_t c : {0x0337u, 0x14C8u, 0x14C9u, 0x14CBu, 0x0338u, 0x033Eu}) b(c) = 0;
    b(0x0339) = b(0x033F) = 0xFF;
    *reg_x.w = 0x20;
    *reg_y.w = 0x00;
    xr_obj_set_params();
    set_w(0x14DE, 0);
    obj::set_w(obj::kProbeTable, (*direct_cell(player::kMapMode) != 0 ? kProbeTableBlockMap : kProbeTable) ^ 0x8000u);
    obj::f(obj::kGfxLoaded) = 0xFF;
    b(kFormLoaded) = 0xFF;
    set_w(0x033A, rom_w(0xED04));
    set_w(0x0340, rom_w(0xED34));
    set_w(0x033C, 0x0020);
    set_w(0x0342, 0x0050);
    if (b(kStage) == 4) obj::f(obj::kFacing) = 1;
    xr_obj_set_flags9_mode();
    // Added to the mode bits just set, so the flags gain 0xD0, or 0xF0 when kMapMode is set.
    obj::f(obj::kRunFlags) |= 0xC0;
    obj::f(obj::kScriptWanted) = 3;
    for (uint32_t i = 0; i < 3; ++i) set_w(kRow9 + 2 + 2 * i, cells::rom_w(4, 0x9879 + 2 * i));
    ++b(kPaletteUpload);
}

void xr_player_screen_layers() {
    const uint8_t s = b(kStage);
    // This case returns early, so neither the stage tables nor the segment's swap below touches
    // the six cells.
    if (s == 6 && b(kSection) != 0) {
        for (uint32_t c : {0x4Eu, 0x4Fu, 0x50u, 0x51u, 0x40u, 0x41u}) dp(c) = 0x15;
        return;
    }
    dp(0x4E) = dp(0x40) = rom(kMainLayers + s);
    dp(0x4F) = dp(0x41) = rom(kSubLayers + s);
    dp(0x50) = rom(kAltMainLayers + s);
    dp(0x51) = rom(kAltSubLayers + s);
    // In a nonzero segment the alternate layers also become the main ones, in both cells of each
    // pair.
    if (b(kSegment) != 0) {
        dp(0x4E) = dp(0x40) = dp(0x50);
        dp(0x4F) = dp(0x41) = dp(0x51);
    }
}

void xr_player_load_form_graphics() {
    // k is a byte offset, not an entry number: the value is the two bytes at k and k + 1.
    const uint8_t k = rom(kFormGraphicsIndex + b(kForm));
    obj::f(obj::kGfxTable) = rom(kFormGraphics + k);
    obj::f(obj::kGfxTable + 1) = rom(kFormGraphics + k + 1);
}

void xr_player_save_carry() {
    // Cleared first, so the early returns below leave zeros for whatever is not carried.
    b(0x02B0) = b(0x02B1) = b(0x02AF) = 0;
    b(0x02AE) = b(kForm);
    b(0x02AD) = b(kWeapon);
    if (b(0x10EE) == 0) return;
    b(0x02AF) = b(0x10F4);
    if (b(0x112F) == 0) return;
    b(0x02B0) = b(0x1135);
    b(0x02B1) = b(0x1136);
}

void xr_player_load_palette(uint32_t mode) {
    const uint8_t p = mode == 2 ? *reg_a.b : b(kForm);
    const uint8_t start = rom(kPaletteArea + p);
    // The offset wraps within 256 bytes: with start = 0xF0, colour 9 is at 0xF0 + 16 = 0x100,
    // which reads offset 0. Colour 0 of the row is left alone.
    for (uint32_t k = 1; k <= 15; ++k)
        set_w(kRow8 + 2 * k, rom_w(kPaletteArea + ((start + 2 * (k - 1)) & 0xFF)));
    ++b(kPaletteUpload);
}

void xr_player_stun_start() {
    obj::f(obj::kScriptWanted) = 3;
    *reg_a.w = 9;
    xr_player_load_palette(2);
    // Must follow the load, since it copies the new row 8 into rows 10 and 11, colour 0 included.
    for (int i = 15; i >= 0; --i) {
        const uint16_t c = w(kRow8 + 2 * static_cast<uint32_t>(i));
        set_w(kRow10 + 2 * static_cast<uint32_t>(i), c);
        set_w(kRow11 + 2 * static_cast<uint32_t>(i), c);
    }
    ++b(kPaletteUpload);
    player_sound(0x43);
    obj::f(obj::kHitCode) = 0xFF;
}

void xr_player_flash_step() {
    uint8_t& left = b(0x14EB);
    if (left == 0) return;
    left = static_cast<uint8_t>(left - 1);
    // The last step forces 0, so the flashing ends on the form's own palette. Before that the low
    // three bits of 0x11A5 choose: 0 and 7 normal, 1 and 2 light, 3 to 6 dark.
    const uint8_t c = left == 0 ? 0 : (b(0x11A5) & 7);
    if (c == 0 || c == 7) {
        *reg_a.w = 0;
        xr_player_load_palette(0);
    } else if (c <= 2) {
        xr_player_flash_light();
    } else {
        xr_player_flash_dark();
    }
}

void xr_player_fill_palette() {
    const uint16_t colour = *reg_a.w;
    for (uint32_t k = 1; k <= 15; ++k) set_w(kRow8 + 2 * k, colour);
    ++b(kPaletteUpload);
}

void xr_player_flash_dark() {
    *reg_a.w = kDark;
    xr_player_fill_palette();
}

void xr_player_flash_light() {
    *reg_a.w = kLight;
    xr_player_fill_palette();
}

void xr_player_lock_mask() { b(kUntouchable) |= *reg_a.b; }

void xr_player_lock() {
    *reg_a.w = 1;
    xr_player_lock_mask();
}

void xr_player_lock_bits() {
    xr_player_lock_mask();
    b(kFlags8) |= 0x80;
}

// Clears only the bit xr_player_lock sets; other reasons in the mask still hold.
void xr_player_unlock() { b(kUntouchable) &= 0xFE; }

void xr_player_redirect(uint32_t code) {
    // Bit 7 marks negative hit points; the request is then dropped before the resume reference or
    // a lock changes.
    if ((b(kHitPoints) & 0x80) != 0) return;
    set_resume(code);
    xr_player_lock();
    b(kLock) = 0xFF;
}

void xr_player_begin_stage_clear() {
    set_resume(code_address_of(xr_player_stage_clear_walk));
    b(kLock) = 0;
    // Clears one word in each of eight records 65 bytes apart, from 0x08CE down to 0x0707.
    for (int i = 7; i >= 0; --i) set_w(kGroupB + 65 * static_cast<uint32_t>(i), 0);
}

}  // namespace morevant
