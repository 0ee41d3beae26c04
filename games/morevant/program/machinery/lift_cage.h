// The lift cage (type 59): an unseen controller of one of the two lifts
// (+0x07 0: lift 1, else lift 2; its bounds from the record at ROM 00:$C7E6
// + 9 r). Every frame it keeps a window of 80 lines from screen line 72
// between two world x positions (HDMA channel 2 writing window 1's edges
// from a table in its own slot, background 3 inside window 1), off while
// wholly off screen; while its lift is ridden ($14C4 = its number) it holds
// the player's x in its band and below its ceiling line and removes the
// player's shots outside a slightly wider band or above the line. Behind the
// play area's left edge it ends (the second lift's cage turning the
// background-3 window select off).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kCageType = 59;
constexpr uint32_t kCageRecords = 0xC7E6;  // ROM bank 00, 9 bytes each
// Fields (the cage has no sprite: common fields serve as plain words).
constexpr uint32_t kCageLift = 0x11, kCageWindowOn = 0x12, kCageWindowLeft = 0x16, kCageTable = 0x18;
constexpr uint32_t kCageBandLeft = 0x1A, kCageWindowRight = 0x1F, kCageBandWidth = 0x21;
constexpr uint32_t kCageShotLeft = 0x2D, kCageShotWidth = 0x2F, kCageCeiling = 0x31, kCageLines = 0x33;

[[noreturn]] void xr_cage_entry();
void xr_cage_init();
void xr_cage_update_window();

}  // namespace morevant
