#include "games/tallowmere/data/map_blocks.h"

#include <array>
#include <cstddef>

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

// Blocks of tiles of their own running across each block: block n from
// tile `first` + 64 x (n modulo `period`), in one palette line.
template <int N>
struct TileRunBlocks {
    std::array<uint32_t, 64> cells[N];
    constexpr TileRunBlocks(int first, int period, int line) : cells{} {
        for (int n = 0; n < N; ++n)
            for (int i = 0; i < 64; ++i)
                cells[n][i] = static_cast<uint32_t>(first + 64 * (n % period) + i) |
                              static_cast<uint32_t>(line & 31) << 16;
    }
};
// The layer boss's, in palette 4 of bank 3 (palette line 100, which the boss
// colours); the arena wall's, two blocks of tiles in turn in palette 15 of
// bank 3 (palette line 111, which the arena event colours).
constexpr TileRunBlocks<kLayerBossBlocks> kLayerBoss(0x400, kLayerBossBlocks, 100);
constexpr TileRunBlocks<kArenaBlocks> kArena(0x380, 2, 111);

// The class-select screen's picture on layer 2, the one layer its fade
// lights (the text layer and the sprites stay dark over it). Block 9 holds
// the map's columns 0-15 and block 10 columns 16-31, each column 16 cells
// down from the page's row 48; the screen shows block rows 1-14 from its top
// edge. Row 1 is a banner under the heading (columns 6-15) and the countdown
// (column 22); rows 5-11 are the five class panels of four columns each from
// column 2, class c's in its own colours (palette 4c, the first of its class
// rows), under its cursor, its name and its level. Every other cell is the
// layer's empty tile.
struct ClassSelectBlocks {
    std::array<uint32_t, 256> cells[kClassSelectBlocks];
    constexpr ClassSelectBlocks() : cells{} {
        for (int col = 0; col < 16 * kClassSelectBlocks; ++col)
            for (int row = 0; row < 16; ++row) {
                int palette = -1;
                if (row == 1 && ((col >= 6 && col <= 15) || col == 22)) palette = 20;
                if (row >= 5 && row <= 11 && col >= 2 && col < 22) palette = 4 * ((col - 2) / 4);
                if (palette < 0) continue;
                const uint32_t code = 0x100u + static_cast<uint32_t>((row * 32 + col) & 0xFF);
                cells[col / 16][static_cast<std::size_t>((col % 16) * 16 + row)] = code | static_cast<uint32_t>(palette) << 16;
            }
    }
};
constexpr ClassSelectBlocks kClassSelect;

}  // namespace

const uint32_t* scroll2_block(int32_t n) {
    if (n >= kClassSelectFirstBlock && n < kClassSelectFirstBlock + kClassSelectBlocks)
        return kClassSelect.cells[n - kClassSelectFirstBlock].data();
    return n >= 0 && n < kScroll2Blocks ? kScroll2.cells[n].data() : nullptr;
}
const uint32_t* scroll3_block(int32_t n) {
    if (n >= kLayerBossFirstBlock && n < kLayerBossFirstBlock + kLayerBossBlocks)
        return kLayerBoss.cells[n - kLayerBossFirstBlock].data();
    if (n >= kArenaFirstBlock && n < kArenaFirstBlock + kArenaBlocks) return kArena.cells[n - kArenaFirstBlock].data();
    return n >= 0 && n < kScroll3Blocks ? kScroll3.cells[n].data() : nullptr;
}

const uint16_t kLayerBossColours[2][16] = {
    {0xF000, 0xF222, 0xF433, 0xF644, 0xF855, 0xFA66, 0xFC77, 0xFE88, 0xF520, 0xF740, 0xF960, 0xFB80, 0xFDA0, 0xF246,
     0xF468, 0xF000},
    {0xF000, 0xFFFF, 0xFFEE, 0xFFDD, 0xFFCC, 0xFFBB, 0xFFAA, 0xFF99, 0xFFF8, 0xFFF6, 0xFFF4, 0xFFF2, 0xFFF0, 0xFEEF,
     0xFDDF, 0xF000},
};

}  // namespace tallowmere
