// The stage-end window (type 82), started by the goal token's end on stages
// 0 and 5: in its first frame it stops the camera ($19EC = 0xFF), plays
// sound 0x48, places itself from its record (stage 0's, or the second for
// every other stage), turns on windows 1 and 2 (the window selects $5F =
// 0x80, $60 = 0x08, $61 = 0x02) driven by HDMA channel 7 from the record's
// line table, copies sixteen words inside the palette buffer (forward, word
// by word), raises the palette request and asks for vibration pattern 0x1A.
// Then it moves by its y velocity for 120 frames with its animation playing,
// raises the stage-end signal $1F9F that the player's stage-clear walk waits
// for, and ends. The camera and the windows stay as it left them.
//
// The word copy's offsets come from the data: each word's place is kept
// inside the palette buffer ($F400-$F5FF, offsets taken modulo 0x200).
#pragma once
#include <cstdint>

namespace morevant {

// ROM bank 00, by s (0 on stage 0, else 1): the x, y and line-table words
// at $C7BA + 6 s; the copy's source and destination offsets at $C7B2 + 4 s;
// the sprite set words.
constexpr uint32_t kWindowRecords = 0xC7BA, kWindowCopies = 0xC7B2;
constexpr uint32_t kWindowSprites0 = 0xED48, kWindowSprites1 = 0xED52;
constexpr uint32_t kCameraMode = 0x19EC, kStageEndSignal = 0x1F9F;
constexpr uint8_t kWindowVibration = 0x1A, kWindowFrames = 120, kWindowVelocity = 0x12;

[[noreturn]] void xr_stage_end_window_entry();
// HDMA channel 7 from the line table at the +0x13 word (bank 00): four
// registers a line from $2126; channel 7 enabled in $69.
void xr_hdma7_window_setup();
// The palette buffer's word at offset `offset` (modulo the buffer).
uint16_t palette_word(uint32_t offset);
void set_palette_word(uint32_t offset, uint16_t value);

}  // namespace morevant
