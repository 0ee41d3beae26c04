/*
 * Copies the camera's scroll positions into the background scroll words, with per-stage detours
 * through other planes' words, and zeroes row-record words by the state of two auxiliary scrolls.
 */
#include "games/morevant/program/scroll/scroll_words.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/scroll/map_layers.h"

namespace morevant {

namespace {

using cells::set_w;
using cells::w;

constexpr uint8_t kBgModeShadow = 0x52;

void clear_row_word() { set_w(kRowRecords + *reg_x.w, 0); }

}  // namespace

void xr_compose_bg_scroll() {
    if (cells::b(kStage) != 4 && (*direct_cell(kBgModeShadow) & 7) == 7) return;
    if ((cells::b(kBg1HHeld) & 0x80) == 0) set_w(kBg1H, w(kScroll1X));
    set_w(kBg1V, w(kScroll1Y));
    const uint16_t h2 = w(kBg2HSource);
    // The source is added to the address, not to the value: 0x276 reads 0x19A9, the first
    // auxiliary word, instead of layer 2's x.
    if ((h2 & 0x8000) == 0) set_w(kBg2H, w(kScroll2X + h2));
    const uint16_t v2 = w(kBg2VSource);
    if ((v2 & 0x8000) == 0) set_w(kBg2V, w(kScroll2Y + v2));
    // Layer 3 has no held state, so its offset is used whatever its sign.
    const uint16_t h3 = w(kScroll3X + w(kBg3HSource));
    set_w(kBg3H, h3);
    for (uint32_t m : kBg3HMirrors) set_w(m, h3);
    const uint16_t v3 = w(kScroll3Y + w(kBg3VSource));
    set_w(kBg3V, v3);
    for (uint32_t m : kBg3VMirrors) set_w(m, v3);
}

void xr_compose_bg_scroll_entry() { xr_compose_bg_scroll(); }

void xr_scroll_limit_test_a32() {
    // As a signed number 0xFFE0 is -32: only -32 to -1 keep the row word, and 0 clears it.
    if (w(kAuxScrollA) < 0xFFE0) clear_row_word();
}
void xr_scroll_limit_test_a0() {
    if (w(kAuxScrollA) == 0) clear_row_word();
}
void xr_scroll_limit_test_b16() {
    if (w(kAuxScrollB) < 0xFFF0) clear_row_word();
}
void xr_scroll_limit_test_b0() {
    if (w(kAuxScrollB) == 0) clear_row_word();
}

}  // namespace morevant
