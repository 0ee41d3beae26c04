// The background block animator (type 0x7F): after 50 frames, once the
// player is strictly inside its region (x below 0x1B0, y below 0x412), it
// redraws four columns of the tile-map buffer at $D800 (ROM 00:$D377), each
// in four steps 12 frames apart from the 4 x 4 blocks of ROM 00:$D37D (a
// sound before columns 0-2), asks for the map's upload ($031E = 0x17) after
// each, writes $F7C2 and $F090-$F093 and holds until the player's y is
// below 0x2E0.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kBlockAnimatorType = 0x7F;
constexpr uint32_t kAnimatorColumns = 0xD377, kAnimatorBlocks = 0xD37D;  // ROM bank 00
constexpr uint32_t kTileMapBuffer = 0xD800;
constexpr uint8_t kMapUpload = 0x17;
// Fields.
constexpr uint32_t kAnimatorBlocksLeft = 0x2D, kAnimatorColumn = 0x31, kAnimatorStep = 0x33, kAnimatorRows = 0x35;

[[noreturn]] void xr_obj_block_animator_start();
void xr_obj_block_animator_copy();  // X = the destination offset

}  // namespace morevant
