// The ending object (type 192), started by the goal token of stage 8: an
// invisible object whose start routine is a script run once. It switches the
// music, loads the ending's palette (the stage word borrowed as 0x0011),
// clears the scroll words, fills the map buffer, draws the ending's texts,
// darkens colours 0x20-0x7F seven times 10 frames apart, starts the page
// programs (system tasks 0x5C, 0x18 and 0x0C) and waits for each through
// its slot's state byte ($00DE for slot 6, $00C6 for slot 5), shows itself
// as a figure while the colour intensity rises (cell $67 from 0xFD down to
// 0xE1, 7 frames a step), and last sets up the next loop of the game: $1F9D
// (7 on a later loop, else 0), the area-clear mode ($0278 = 7), $028F = 0,
// the loop counter $0291 + 1, the form $14BA at least 1; the carried values
// recorded, the object deleted.
//
// The palette fade task (system task 0x68) darkens the 16-colour rows its
// parameter selects, once every 3 frames, 32 times (so the rows end black),
// raising the palette request after every step but the last.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kEndingObjectType = 192;
// ROM bank 00: the fade task's row lists (the offset of parameter p's list
// at $CDD7 + 2 p; a non-zero word at $CDE1 + offset + 2 row marks the row);
// the ending figure's sprite set word.
constexpr uint32_t kFadeRowListOffsets = 0xCDD7, kFadeRowLists = 0xCDE1, kEndingSprites = 0xED5E;
constexpr uint32_t kEndingFadeFirst = 0xF440;  // colours 0x20-0x7F
constexpr uint32_t kEndingFadeWords = 96;
constexpr uint32_t kPageTaskState = 0x00DE, kFadeOutTaskState = 0x00C6;
constexpr uint8_t kEndingFadeSteps = 7, kFadeTaskSteps = 32;

[[noreturn]] void xr_ending_run();
// Y = the task slot's offset.
void xr_palette_rows_fade_task();

// One darkening step: each 5-bit component lowered by 1 unless it is 0.
constexpr uint16_t darken_colour(uint16_t c) {
    uint16_t out = c & 0x8000;
    for (int shift = 0; shift < 15; shift += 5) {
        const int v = (c >> shift) & 31;
        out = static_cast<uint16_t>(out | (v > 0 ? v - 1 : 0) << shift);
    }
    return out;
}

}  // namespace morevant
