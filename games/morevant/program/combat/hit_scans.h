// The hit scans: an object (the current one, D) looks for a hitter of one of
// the two hitter groups overlapping it, in slot order, the first one found
// winning. Group A is slots 1-10 ($7E:047D up, the player's shots and hit
// sparks), group B slots 11-18 ($0707 up, the player's further attacks; $1447
// counts its free slots). A candidate takes part when its state AND 0x0D is
// non-zero, it is collidable (+9 bit 6) and not out of play (+8 bit 7).
//
// The box: half-width w and half-height h from the size table at ROM
// 00:$DBDE (two bytes an entry: 2 x type, 392 + 2 x class, 416 + 2 x n) with
// the group's addends; the candidate overlaps when (self x - x + w) is below
// 2w and (self y - y + h) below 2h, unsigned 16-bit, so d runs from -w to
// w - 1. The scan's cells are kept as the program keeps them: w at $1F1D, 2w
// at $1F1F and h0 at $1F29 are written as bytes and read as words (their high
// bytes stay as they were), h at $1F21 and 2h at $1F23 as words.
//
// A scan reports in C: clear = a hit, Y the hitter's slot, A the vertical
// sum, X the slots left counting the hit one; set = none, Y past the last
// slot scanned, X = 0.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kGroupAFirstSlot = 0x047D, kGroupASlots = 10;
constexpr uint32_t kGroupBFirstSlot = 0x0707, kGroupBSlots = 8;
constexpr uint32_t kHitSizes = 0xDBDE;  // ROM bank 00
constexpr uint32_t kClassSizes = 392, kChosenSizes = 416;  // offsets into it
constexpr uint32_t kScanHalfWidth = 0x1F1D, kScanWidth = 0x1F1F, kScanHalfHeight = 0x1F21;
constexpr uint32_t kScanHeight = 0x1F23, kScanBaseHalfHeight = 0x1F29;
constexpr uint32_t kGroupAWidthAddend = 0x1F26, kGroupBHeightAddend = 0x1F27, kGroupBWidthAddend = 0x1F28;
constexpr uint32_t kChargeLevelHalf = 0x14CF;  // 6: the group B box is the fixed one
constexpr uint32_t kHitterHeightAddend = 0x2B; // field: added to h for that candidate

// Self +9 |= 0xC0 and +8 bit 7 cleared.
void xr_obj_activate_collidable();
// Self +9 bit 7 set, +8 bit 7 cleared.
void xr_obj_activate();
// Self +9 bit 7 cleared, +8 bit 7 set.
void xr_obj_deactivate();

// X = slots, Y = the first slot, the size cells filled: the scan.
void xr_hit_scan_slots();
// A = a size-table offset: the group A scan (w + $1F26).
void xr_group_a_hit_scan();
// When self is collidable (+9 bit 6, the V of a BIT): the group A scan by 2 x
// type, resp. 392 + 2 x class; otherwise C set at once.
void xr_obj_group_a_scan_by_type();
void xr_obj_group_a_scan_by_class();
// A = a size-table offset: the group B scan (w + $1F28, h0 + $1F27 + the
// doubling's carry; the fixed box 126 x 126 while $14CF is 6).
void xr_group_b_hit_scan();
// The group B scan by 2 x type (self's flags not tested).
void xr_obj_group_b_scan_by_type();

}  // namespace morevant
