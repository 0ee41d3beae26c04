// Display set-up helpers of the screen and stage set-ups: the display shadow
// cells reset, a stage's background modes and tile-map bases, the expansion
// of 48 two-plane tiles into four-plane ones, a fixed block of tile-map words
// painted into the tile map at $7E:D000, the two words of the current
// area, and the layers a stage shows.
#pragma once
#include <cstdint>

namespace morevant {

// Direct-page cells $40-$69 = 0; the images $2126-$2129 and $2133 = 0; the
// I/O image $420C (HDMA enable) = 0.
void xr_clear_display_shadows();
// Image $2101 = 3; $64 = 0x30, $52 = 1, $55 = 3, $56 = 0x10 on stage 2 (else
// 0x11), $57 = 0x19, $59 = 0x22, $5A = 4; $5F, $60, $62, $66, $67 = 0; image
// $2133 = 0.
void xr_set_stage_display_modes();
// 48 tiles of 16 bytes from $7F:9800 on, each followed by 16 zero bytes, into
// $7F:9200-$7F:97FF (the long pointer in scratch $20-$22, the count in $24);
// D = 0 afterwards.
void xr_expand_2bpp_tiles();
// A = a byte offset into the tile-block table at ROM 00:$ABC0: the block's
// rows of eight words, each row written at $D000 + d and $D010 + d, rows 64
// bytes apart.
void xr_paint_tile_block();
// $1F25 = the word at ROM 00:$B984 + 2 x $14D3, $1F27 = the word at $B9A4 +
// the same (the doubling an 8-bit shift).
void xr_load_area_params();
// A = the layers shown (bit 0 layer 1, bit 1 layer 2, bit 4 the sprites): the
// main-screen shadow $4E and the stage's layer shadow $50 (what a stage's
// picture shows) both = A's low byte.
void xr_set_screen_layers();

}  // namespace morevant
