/*
 * Keeps a riding player inside a shaft and shows a screen window over it. Setup copies one of two
 * records into the object and builds a line table there; each frame the task refreshes the
 * window's edges and, while the matching lift is ridden, clamps the player and frees shots that
 * have left the shaft. The line table lives in the object's own fields, so it is reached through
 * the direct page register.
 */
#include "games/morevant/program/machinery/lift_cage.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/machinery/lift.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"

namespace morevant {

namespace {

constexpr uint32_t kCameraX = 0x15DD;
constexpr uint8_t kChannel2 = 0x04;

// Whether v lies in (left, left + width]: left - v borrows, and the sum
// with the width carries.
bool in_band(uint16_t v, uint16_t left, uint16_t width) {
    // With left 100 and width 50, v 101 to 150 pass: 150 gives 65486 + 50 = 65536, which carries,
    // while 151 gives 65535 and does not.
    if (v <= left) return false;
    const uint32_t d = static_cast<uint16_t>(left - v);
    return d + width > 0xFFFF;
}

void window_off() {
    // The channel bit is cleared just when this cage has set it.
    if (obj::f(kCageWindowOn) == 0) return;
    *direct_cell(0x69) &= static_cast<uint8_t>(~kChannel2);
    obj::f(kCageWindowOn) = 0;
}

void confine_player() {
    const uint16_t left = obj::w(kCageBandLeft), width = obj::w(kCageBandWidth);
    const uint16_t px = cells::w(kPlayerX);
    if (px <= left) {
        cells::set_w(kPlayerX, left);
    } else if (!in_band(px, left, width)) {
        // Past the right edge: with left 100 and width 50, x 160 becomes 150.
        cells::set_w(kPlayerX, left + width);
    }
    if (obj::f(kCageCeiling) >= cells::b(kPlayerY)) {
        cells::b(kPlayerY) = obj::f(kCageCeiling);
        // All the speed bytes are cleared, or the player would go on pushing against the ceiling.
        cells::b(kPlayerVelY) = 0;
        cells::b(kPlayerVelY + 1) = 0;
        cells::b(kPlayerVelYHigh) = 0;
    }
}

void remove_stray_shots() {
    for (int k = 1; k <= 10; ++k) {
        const uint32_t shot = obj::slot(k);
        // State 0 marks an empty slot, which must not be freed again.
        if (obj::at(shot, obj::kState) == 0) continue;
        const bool stays = in_band(obj::at_w(shot, obj::kX), obj::w(kCageShotLeft), obj::w(kCageShotWidth)) &&
                           obj::at(shot, obj::kY) > obj::f(kCageCeiling);
        if (stays) continue;
        *reg_a.w = static_cast<uint16_t>(shot);
        xr_free_slot_to_group_a_list();
    }
}

}  // namespace

void xr_cage_init() {
    const bool second = obj::f(obj::kParameter) != 0;
    // Matches the value the lift stores in kLiftRiding, so each cage answers to its own lift.
    obj::f(kCageLift) = second ? 2 : 1;
    const uint32_t record = kCageRecords + (second ? 9u : 0u);
    const uint16_t band_left = cells::rom_w(0, record), band_width = cells::rom_w(0, record + 2);
    obj::set_w(kCageBandLeft, band_left);
    // Shots get 4 pixels more than the player on either side, hence 8 more in width.
    obj::set_w(kCageShotLeft, band_left - 4);
    obj::set_w(kCageBandWidth, band_width);
    obj::set_w(kCageShotWidth, band_width + 8);
    obj::f(kCageCeiling) = cells::rom_b(0, record + 4);
    obj::set_w(kCageWindowLeft, cells::rom_w(0, record + 5));
    obj::set_w(kCageWindowRight, cells::rom_w(0, record + 7));
    obj::set_w(kCageTable, *reg_d + kCageLines);
    *direct_cell(0x5F) = 0;
    *direct_cell(0x60) = 2;
    *direct_cell(0x61) = 0;
    static constexpr uint8_t kLines[10] = {0x48, 0, 0, 0x50, 0, 0, 1, 0, 0, 0};
    for (uint32_t i = 0; i < 10; ++i)
        if (i < 3 || i > 5) obj::f(kCageLines + i) = kLines[i];
    obj::f(kCageWindowOn) = 0;
}

void xr_cage_entry() {
    xr_cage_init();
    for (;;) {
        enemy::next_frame();
        xr_cage_update_window();
        // The window is updated before this test, and the second cage also clears cell 0x60 as it
        // goes.
        if (obj::w(kCageWindowRight) < cells::w(kBorderLeft)) {
            if (obj::f(obj::kParameter) != 0) *direct_cell(0x60) = 0;
            xr_obj_delete_and_exit();
        }
        if (cells::b(kLiftRiding) != obj::f(kCageLift)) continue;
        confine_player();
        remove_stray_shots();
    }
}

void xr_cage_update_window() {
    const uint16_t camera = cells::w(kCameraX);
    auto l = static_cast<uint16_t>(obj::w(kCageWindowLeft) - camera);
    if (l >= 0xFF) {
        // Tells a left edge beyond the screen's right from one off its left. Edge 1000 with camera
        // 700 gives 300 - 255 = 45, so the window is off; with camera 1100 it gives 0xFE9D, bit 15
        // set, and the edge becomes 0.
        if ((static_cast<uint16_t>(l - 0xFF) & 0x8000) == 0) return window_off();
        l = 0;
    }
    const uint16_t right = obj::w(kCageWindowRight);
    if (right < camera) return window_off();
    uint16_t r = static_cast<uint16_t>(right - camera);
    if (r >= 0xFF) r = 0xFF;
    obj::f(kCageLines + 3) = 0x50;
    obj::f(kCageLines + 4) = static_cast<uint8_t>(l);
    obj::f(kCageLines + 5) = static_cast<uint8_t>(r);
    const uint16_t table = obj::w(kCageTable);
    *dma_reg(0x4322) = static_cast<uint8_t>(table);
    *dma_reg(0x4323) = static_cast<uint8_t>(table >> 8);
    *dma_reg(0x4324) = 0;
    *dma_reg(0x4320) = 1;
    *dma_reg(0x4321) = 0x26;
    *direct_cell(0x69) |= kChannel2;
    // Non-zero for certain, as the channel bit was just set; window_off tests it.
    obj::f(kCageWindowOn) = *direct_cell(0x69);
}

}  // namespace morevant
