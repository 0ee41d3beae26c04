// The stage-end curtain (type 0xA6), started by the goal token on stages 6
// and 7 (and on stage 8's special end): it keeps a line table of four
// entries in its own slot (+0x30-+0x3C: a line count and the two bytes for
// the window registers $2126/$2127 an entry, 0 at the end) that HDMA channel
// 7 sends to the window's edges line by line, and it gives the port its y
// (+0x22) as the window's anchor. Each frame of the rise its y and the
// second count go down by one and the third count up by one, until the
// second count reads 1 (a start count v >= 2 rises v - 1 frames, 1 rises
// 256); then it raises the stage-end signal $1F9F and holds the window for
// good. Every frame the first count follows the vertical scroll: +0x2F -
// the low byte of $15E1 - 40.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kCurtainType = 0xA6;
// ROM bank 00, by k = stage - 6: x and y words at $D551 + 4 k; the script
// word at $D551 + 2 stage; the window record of 8 bytes at $D563 + 8 k (the
// two window selects, the edge line, the second and third counts, the third
// entry's two register bytes, the +0x09 byte).
constexpr uint32_t kCurtainPlaces = 0xD551, kCurtainRecords = 0xD563;
constexpr uint32_t kCurtainTable = 0x30, kCurtainEdge = 0x2F;
constexpr uint8_t kCurtainVibration = 26;

[[noreturn]] void xr_obj_stage_end_curtain();
void xr_obj_curtain_init();
void xr_obj_curtain_refresh();

}  // namespace morevant
