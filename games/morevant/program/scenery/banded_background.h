// The banded background: a tall tile map built in $7F:E000 (112 rows of 32
// tile words) from a short description in ROM bank 03: fourteen bands of
// eight rows, each band repeating one 16-tile row pattern ($03:EF86 + 2b
// names its offset), the first row of every band replaced by one of two
// alternating edge rows ($03:EFA2), the right half of every row tile 132.
// The build raises $031C, which the play frame's tile upload turns into four
// transfers of the source ROM 00:$B769 + 4k to VRAM $1000-$1300.
//
// A request finds the transfer queue with room for its four records or is
// left pending (the queue holds 24).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kBandedMap = 0xE000;  // work RAM bank $7F
constexpr uint32_t kBandPatterns = 0xEF86, kBandEdgeRows = 0xEFA2;  // ROM bank 03
constexpr uint8_t kBandBank = 0x03;
constexpr uint32_t kBandedUploadSources = 0xB769;  // ROM bank 00
constexpr uint32_t kTileUploadRequest = 0x031C;
constexpr int kBands = 14, kBandRows = 8;
constexpr uint16_t kBandRightTile = 0x0084;

void xr_build_banded_bg();
// X = buffer offset, Y = 2 b: one band; X advances by 512.
void xr_build_bg_band();
// A = the buffer offset after the band: its first row becomes edge row $28.
void xr_patch_bg_band_row();
// The play frame's: a pending request becomes four queue records.
void xr_queue_tile_upload();

}  // namespace morevant
