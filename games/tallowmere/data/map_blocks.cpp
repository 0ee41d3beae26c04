#include "games/tallowmere/data/map_blocks.h"

#include <array>

namespace tallowmere {

namespace {

// Cell i of block n: tiles running across the block, palettes by block.
template <int Cells>
struct Blocks {
    std::array<uint32_t, Cells> cells[8];
    constexpr Blocks() : cells{} {
        for (int n = 0; n < 8; ++n)
            for (int i = 0; i < Cells; ++i)
                cells[n][i] = static_cast<uint32_t>((16 * n + i) & 0xFF) | static_cast<uint32_t>(n & 31) << 16;
    }
};
constexpr Blocks<256> kScroll2;
constexpr Blocks<64> kScroll3;

// The layer boss's blocks: tiles of its own run across each block, in
// palette 4 of bank 3 (palette line 100, which the boss colours).
struct LayerBossBlocks {
    std::array<uint32_t, 64> cells[kLayerBossBlocks];
    constexpr LayerBossBlocks() : cells{} {
        for (int n = 0; n < kLayerBossBlocks; ++n)
            for (int i = 0; i < 64; ++i)
                cells[n][i] = static_cast<uint32_t>(0x400 + 64 * n + i) | static_cast<uint32_t>(100 & 31) << 16;
    }
};
constexpr LayerBossBlocks kLayerBoss;

}  // namespace

const uint32_t* scroll2_block(int32_t n) { return n >= 0 && n < kScroll2Blocks ? kScroll2.cells[n].data() : nullptr; }
const uint32_t* scroll3_block(int32_t n) {
    if (n >= kLayerBossFirstBlock && n < kLayerBossFirstBlock + kLayerBossBlocks)
        return kLayerBoss.cells[n - kLayerBossFirstBlock].data();
    return n >= 0 && n < kScroll3Blocks ? kScroll3.cells[n].data() : nullptr;
}

const uint16_t kLayerBossColours[2][16] = {
    {0xF000, 0xF222, 0xF433, 0xF644, 0xF855, 0xFA66, 0xFC77, 0xFE88, 0xF520, 0xF740, 0xF960, 0xFB80, 0xFDA0, 0xF246,
     0xF468, 0xF000},
    {0xF000, 0xFFFF, 0xFFEE, 0xFFDD, 0xFFCC, 0xFFBB, 0xFFAA, 0xFF99, 0xFFF8, 0xFFF6, 0xFFF4, 0xFFF2, 0xFFF0, 0xFEEF,
     0xFDDF, 0xF000},
};

}  // namespace tallowmere
