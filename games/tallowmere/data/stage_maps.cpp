#include "games/tallowmere/data/stage_maps.h"

#include <array>

#include "games/tallowmere/data/map_blocks.h"

namespace tallowmere {

namespace {

constexpr int32_t kRows = kBlockRowsAbove + 1 + kBlockRowsBelow;

// Row k of the array is block row kBlockRowsAbove - k: the array runs in the
// lists' index order. Blocks vary by stage, column and row, so that every
// block position of a stage can be told from its neighbours.
template <int32_t PerRow, int32_t Blocks>
struct StageLists {
    std::array<uint8_t, kRows * PerRow> stage[kStageCount];
    constexpr StageLists() : stage{} {
        for (int32_t s = 0; s < kStageCount; ++s)
            for (int32_t k = 0; k < kRows; ++k)
                for (int32_t c = 0; c < PerRow; ++c)
                    stage[s][k * PerRow + c] = static_cast<uint8_t>((s + 3 * k + c) % Blocks);
    }
    int32_t at(int32_t s, int32_t index) const {
        const int32_t i = index + kBlockRowsAbove * PerRow;
        if (s < 0 || s >= kStageCount || i < 0 || i >= kRows * PerRow) return -1;
        return stage[s][i];
    }
};
constexpr StageLists<kPlayfieldBlocksPerRow, kScroll2Blocks> kPlayfield;
constexpr StageLists<kBackgroundBlocksPerRow, kScroll3Blocks> kBackground;

}  // namespace

int32_t playfield_block_at(int32_t stage, int32_t index) { return kPlayfield.at(stage, index); }
int32_t background_block_at(int32_t stage, int32_t index) { return kBackground.at(stage, index); }

}  // namespace tallowmere
