// The text and VRAM block set-ups of the scene screens: a text entry by its
// index (7 bytes an entry) and a VRAM block by its index, over the stage's
// text drawer and the VRAM upload table's uploads.
#pragma once

namespace morevant {

// X, Y = the entry's index: scratch $20 = Y, then xr_text_draw with Y = 7 Y.
void xr_text_setup();
// A = the block's index: the VRAM upload table's record A
// (xr_vram_upload_by_index: $2115 = 0x80, $20/$21 = A, offset 7 A).
void xr_vram_block_setup();

}  // namespace morevant
