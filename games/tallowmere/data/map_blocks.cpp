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

}  // namespace

const uint32_t* scroll2_block(int32_t n) { return n >= 0 && n < kScroll2Blocks ? kScroll2.cells[n].data() : nullptr; }
const uint32_t* scroll3_block(int32_t n) { return n >= 0 && n < kScroll3Blocks ? kScroll3.cells[n].data() : nullptr; }

}  // namespace tallowmere
