// The palette flash: a group of 16-colour rows of the palette buffer ($F400,
// 32 bytes a row) saved to $AE00 (the save restarts the cycle), then whitened
// and restored as many times as the count $1F18 says, by a six-state machine
// stepped once a frame: idle, white (colour 0 black, 15 colours 0xFFFF), a
// frame, restore, a frame, back to idle. One flash exists at a time. The
// rows come from the header table ROM 00:$B938 (source offset word, row
// count, a fourth byte kept in $1F17).
//
// Rows that would pass the palette buffer's end are not whitened, saved or
// restored (a damaged header reaches no further than $F5FF).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kFlashSource = 0x1F14, kFlashRows = 0x1F16, kFlashExtra = 0x1F17, kFlashCount = 0x1F18,
                   kFlashState = 0x1F19, kFlashCopy = 0xAE00, kFlashHeaders = 0xB938;

// A = header offset: the rows saved, state 0.
void xr_palette_rows_save();
void xr_palette_rows_save_entry();
// A: byte $1F18 = A.
void xr_palette_flash_set_count();
// One step of the machine (the play frame, once a frame).
void xr_palette_flash_step();

}  // namespace morevant
