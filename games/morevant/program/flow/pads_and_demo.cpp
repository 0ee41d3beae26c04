#include "games/morevant/program/flow/pads_and_demo.h"

#include <initializer_list>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/flow/action_masks.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/stage/play_frame.h"

namespace morevant {

uint32_t demo_playback_flag = 0;
uint32_t demo_mask_override_flag = 0;

namespace {

using cells::b;
using cells::set_w;
using cells::w;

constexpr uint32_t kJoypads = 0x4218;
constexpr uint32_t kStage = 0x028D, kSection = 0x028F, kSegmentFlag = 0x0292;
constexpr uint32_t kMode = 0x0278, kSubState = 0x0279;
constexpr uint32_t kCarriedForm = 0x02AE, kCompanion1 = 0x02AF, kCompanion2 = 0x02B0;
constexpr uint8_t kStartBit = 0x10;  // in pad 1's high byte

// A byte of the demo streams at $0B:F100 + offset. The streams end with the
// bank: an index whose stream lies past the fifteen the bank holds reads 0
// (no buttons, a pair of 256 frames), not the bank behind it.
uint8_t stream_byte(uint32_t offset) {
    const uint32_t address = kDemoStreams + offset;
    return address <= 0xFFFF ? cells::rom_b(kDemoStreamBank, address) : 0;
}

// 1 when the held or new word has a button of the mask.
uint8_t any(uint16_t buttons, uint16_t mask) { return (buttons & mask) != 0 ? 1 : 0; }

}  // namespace

void xr_read_input() {
    if (b(kDemoModeCell) == kDemoPlaybackMode) {
        demo_playback_flag = 1;
        xr_demo_input();
        return;
    }
    demo_playback_flag = 0;
    xr_read_pads();
    xr_map_actions();
}

void xr_read_pads() {
    for (int i = 3; i >= 0; --i) {
        const uint8_t now = *io_reg(kJoypads + i);
        b(kNewButtons + i) = static_cast<uint8_t>(~b(kHeldButtons + i) & now);
        b(kHeldButtons + i) = now;
    }
}

void xr_map_actions() {
    if (demo_mask_override_flag == 0) apply_key_config_masks();
    const uint16_t held = w(kHeldButtons), pressed = w(kNewButtons);
    b(kShotHeld) = any(held, w(kShotMask));
    b(kJumpHeld) = any(held, w(kJumpMask));
    b(kShotPressed) = any(pressed, w(kShotMask));
    b(kJumpPressed) = any(pressed, w(kJumpMask));
}

void xr_demo_input() {
    const uint8_t previous_high = b(kHeldButtons + 1);
    xr_read_pads();
    for (uint32_t c : {kHeldButtons, kNewButtons, kHeldButtons + 2, kNewButtons + 2, kHeldButtons + 3, kNewButtons + 3})
        b(c) = 0;
    // Pad 1's high byte: the real START passes, the rest is the stream's.
    b(kHeldButtons + 1) = static_cast<uint8_t>((b(kHeldButtons + 1) & kStartBit) | b(kDemoButtons));
    b(kNewButtons + 1) = static_cast<uint8_t>(~previous_high & b(kHeldButtons + 1));
    if (--b(kDemoFramesLeft) == 0) {
        const uint16_t x = w(kDemoIndex);
        b(kDemoIndex) = static_cast<uint8_t>(b(kDemoIndex) + 2);  // wraps inside the stream
        b(kDemoButtons) = static_cast<uint8_t>(stream_byte(x) & 0xEF);
        b(kDemoFramesLeft) = stream_byte(x + 1u);
    }
    // The demo's masks: shot on bit 6 and jump on bit 7 of the high byte.
    const uint16_t shot = w(kShotMask), jump = w(kJumpMask);
    set_w(kShotMask, 0x4080);
    set_w(kJumpMask, 0x8000);
    demo_mask_override_flag = 1;
    xr_map_actions();
    demo_mask_override_flag = 0;
    set_w(kShotMask, shot);
    set_w(kJumpMask, jump);
}

void xr_new_game_segment() {
    const uint8_t segment = b(kSegmentCell);
    b(kSegmentFlag) = segment == 10 ? 0xFF : 1;
    b(kDemoStream) = static_cast<uint8_t>(segment + 3);
    b(kDemoIndex) = 0;
    b(kDemoModeCell) = kDemoPlaybackMode;
    b(kDemoFramesLeft) = 1;
    const uint32_t entry = kSegmentTable + static_cast<uint8_t>(4 * segment);
    b(kStage) = cells::rom_b(0, entry);
    b(kSection) = cells::rom_b(0, entry + 1);
    set_w(kSegmentFramesLeft, cells::rom_w(0, entry + 2));
    set_w(kSegmentFramesPlayed, 0);
    xr_new_game_init();
    *reg_a.w = 2;
    xr_set_action_masks_preset();
    if (segment == 11) {
        b(kCarriedForm) = 4;
        b(kCompanion1) = 27;
        b(kCompanion2) = 30;
    }
    b(kMode) = 3;
    b(kSubState) = 0;
}

}  // namespace morevant
