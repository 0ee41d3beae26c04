// The stage sprites' tile bank: every group of the stage objects' images
// shows a picture of its own (each group unlike the others), an animation's
// frames differ, standing things have their feet on the position, every
// tile lies on the bank's pages, and the battle screen's set-up puts the
// bank in as tile bank 2 with its pages in video memory.
#include "games/galvo/engine/battle/props/prop_bank.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/battle/tile_bank_fixture.h"

namespace {

using namespace galvo;
using PropBankTest = galvo_test::TileBankTest;
using galvo_test::ink;
using galvo_test::picture;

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
        if (k.frames > 1) { EXPECT_NE(picture(bank, k.first + 1), p) << k.name << ": its frames differ"; }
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
