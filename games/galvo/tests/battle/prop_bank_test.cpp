// The stage sprites' tile bank: every group of the stage objects' images
// shows a picture of its own (each group unlike the others), an animation's
// frames differ, standing things have their feet on the position, every
// tile lies on the bank's pages, and the battle screen's set-up puts the
// bank in as tile bank 2 with its pages in video memory.
#include "games/galvo/engine/battle/props/prop_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/battle/battle_seams_guard.h"

namespace {

using namespace galvo;
// Keeps the tile banks and video memory's pages as a test found them.
class PropBankTest : public galvo_test::BattleSeamsGuard {
protected:
    void SetUp() override {
        BattleSeamsGuard::SetUp();
        std::copy(std::begin(tile_banks), std::end(tile_banks), banks_);
        const uint16_t* first = vram_page(0);
        vram_.assign(first, first + kPageSlots * kPageBytes / 2);
    }
    void TearDown() override {
        std::copy(vram_.begin(), vram_.end(), vram_page(0));
        std::copy(std::begin(banks_), std::end(banks_), tile_banks);
        BattleSeamsGuard::TearDown();
    }

private:
    TileBank banks_[kTileBanks];
    std::vector<uint16_t> vram_;
};

// The texel at (u, v) of the page with id `page` in video memory.
int texel(uint8_t page, int u, int v) {
    const int slot = (page & 16 ? kPageSlotsPerBand : 0) + (page & 15) - 1;
    const uint16_t w = vram_page(slot)[vram_swizzle_index(uint32_t(u / 4), uint32_t(v))];
    return w >> (4 * (u % 4)) & 15;
}

// An item's picture as video memory holds it: its texels, row by row (0 for
// an absent tile).
std::vector<uint8_t> picture(const TileBank& bank, uint32_t index) {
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

int ink(const std::vector<uint8_t>& p) {
    int n = 0;
    for (uint8_t c : p) n += c != 0;
    return n;
}

TEST_F(PropBankTest, EachGroupOfTheStageObjectsShowsAPictureOfItsOwn) {
    for (TileBank& b : tile_banks) b = TileBank{};
    prop_bank_install();
    const TileBank& bank = tile_banks[2];
    ASSERT_EQ(bank.items.get(), prop_bank().items.get());
    EXPECT_LE(prop_bank_pages(), 3);
    EXPECT_EQ(tile_item(bank, kPropImages), nullptr) << "no item past the images";
    struct Case {
        const char* name;
        uint16_t first;
        int frames;  // an animation of this many frames: its pictures differ
        bool standing;
    };
    const Case cases[] = {
        {"target", kImgTarget, 2, false},      {"target piece", kImgTargetPiece, 1, false},
        {"creature", kImgCreature, 2, true},   {"crate", kImgCrate, 2, true},
        {"item", kImgItem, 2, false},          {"debris", kImgDebris, 2, false},
        {"digit", kImgDigit, 2, false},        {"token", kImgToken, 2, false},
        {"figure", kImgFigure, 2, true},       {"critter", kImgCritter, 2, false},
        {"light", kImgLight, 2, false},        {"decoration", kImgDecor, 2, true},
        {"static", kImgStatic, 1, true},       {"spark", kImgSpark, 2, false},
        {"rising", kImgRising, 1, false},      {"thrower", kImgThrower, 2, true},
        {"breakable", kImgBreakable, 2, true}, {"vase", kImgGroupDecor, 1, true},
    };
    std::vector<std::vector<uint8_t>> seen;
    for (const Case& k : cases) {
        const std::vector<uint8_t> p = picture(bank, k.first);
        EXPECT_GT(ink(p), 8) << k.name;
        for (const auto& other : seen) EXPECT_NE(p, other) << k.name << ": unlike the groups before";
        seen.push_back(p);
        if (k.frames > 1) EXPECT_NE(picture(bank, k.first + 1), p) << k.name << ": its frames differ";
        const TileItem* item = tile_item(bank, k.first);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x_offset, item->cols * 8) << k.name << ": centred";
        EXPECT_EQ(item->y_offset, k.standing ? item->rows * 16 : item->rows * 8) << k.name;
        EXPECT_EQ(item->palette, 0) << k.name << ": the stage's palette row 0";
    }
}

TEST_F(PropBankTest, ABankACallerSetIsKept) {
    static TileItem mine[1] = {};
    tile_banks[2] = TileBank{mine, nullptr, nullptr, reinterpret_cast<const uint8_t*>(mine + 1)};
    prop_bank_install();
    EXPECT_EQ(tile_banks[2].items.get(), mine);
}

}  // namespace
