// The tile banks' tests: a fixture that keeps the tile banks and video
// memory's pages as a test found them, and an item's picture read back from
// video memory.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/galvo/engine/drawers/tile_banks.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/battle/battle_flow_guard.h"

namespace galvo_test {

using namespace galvo;
// Keeps the tile banks and video memory's pages as a test found them.
class TileBankTest : public galvo_test::BattleFlowGuard {
protected:
    void SetUp() override {
        BattleFlowGuard::SetUp();
        std::copy(std::begin(tile_banks), std::end(tile_banks), banks_);
        const uint16_t* first = vram_page(0);
        vram_.assign(first, first + kPageSlots * kPageBytes / 2);
    }
    void TearDown() override {
        std::copy(vram_.begin(), vram_.end(), vram_page(0));
        std::copy(std::begin(banks_), std::end(banks_), tile_banks);
        BattleFlowGuard::TearDown();
    }

private:
    TileBank banks_[kTileBanks];
    std::vector<uint16_t> vram_;
};

// The texel at (u, v) of the page with id `page` in video memory.
inline int texel(uint8_t page, int u, int v) {
    const int slot = (page & 16 ? kPageSlotsPerBand : 0) + (page & 15) - 1;
    const uint16_t w = vram_page(slot)[vram_swizzle_index(uint32_t(u / 4), uint32_t(v))];
    return w >> (4 * (u % 4)) & 15;
}

// An item's picture as video memory holds it: its texels, row by row (0 for
// an absent tile).
inline std::vector<uint8_t> picture(const TileBank& bank, uint32_t index) {
    const TileItem* item = tile_item(bank, index);
    EXPECT_NE(item, nullptr) << index;
    if (item == nullptr) return {};
    std::vector<uint8_t> out(size_t(item->cols * 16) * size_t(item->rows * 16));
    TileWalk walk(bank, *item);
    for (int r = 0; r < item->rows; ++r)
        for (int c = 0; c < item->cols; ++c) {
            if (walk.present(r * item->cols + c) != 1) continue;
            uint8_t page = 0, tile = 0;
            EXPECT_TRUE(walk.next_pair(&page, &tile));
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    out[size_t((16 * r + y) * item->cols * 16 + 16 * c + x)] =
                        uint8_t(texel(page, (tile & 15) * 16 + x, (tile >> 4) * 16 + y));
        }
    return out;
}

inline int ink(const std::vector<uint8_t>& p) {
    int n = 0;
    for (uint8_t c : p) n += c != 0;
    return n;
}

// A kind's picture `p`: more than 40 pixels drawn and unlike every picture
// `seen` before, which it joins.
inline void expect_picture_of_its_own(const std::vector<uint8_t>& p, std::vector<std::vector<uint8_t>>& seen,
                                      const char* name) {
    EXPECT_GT(ink(p), 40) << name;
    for (const auto& other : seen) EXPECT_NE(p, other) << name << ": unlike the kinds before";
    seen.push_back(p);
}

}  // namespace galvo_test
