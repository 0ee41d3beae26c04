// The two camera records (camera 1 for scroll layer 2, camera 2 for layer 3):
// their clear at a game's start, their update every play frame after
// keeping camera 1's position of the frame before, and the diagnostic
// switch's erase of the position line.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint16_t kCamera1 = 0x9280;
constexpr uint16_t kCamera2 = 0x9300;
namespace cam {
constexpr uint16_t kState = 0;    // byte: the update routine's state
constexpr uint16_t kX = 8;        // long, 16.16
constexpr uint16_t kY = 12;       // long, 16.16
constexpr uint16_t kWork64 = 64, kWork68 = 68, kWork76 = 76;  // longs of the update routines
constexpr uint16_t kMode = 80;         // byte: the scrolling mode (camera 1: 1 stands, and the GO prompt stays off)
constexpr uint16_t kPreviousX = 88;    // long
constexpr uint16_t kPreviousY = 92;    // long
}  // namespace cam

// The position line's first cell, in text plane 1 (column 1, row 21).
constexpr uint32_t kPositionLine = 0x220D4;  // A5+
constexpr uint8_t kDiagnosticSwitchBit = 0x08;  // of dip_b

void cameras_reset();
void cameras_update();
void scroll_positions_clear();

// Set while the diagnostic switch was seen off (a variable of the port).
extern uint8_t g_diagnostic_switch_was_off;

}  // namespace tallowmere
