// The stage sprites' bank: every group of the stage objects' images shows a
// picture of its own (not the effects' ball, each group unlike the others),
// an animation's frames differ, standing things have their feet on the
// position, and the battle screen's set-up puts the bank in as bank 2.
#include "games/galvo/engine/battle/props/prop_bank.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/assets/cell_unpack.h"
#include "games/galvo/engine/battle/fighter_banks_seam.h"
#include "games/galvo/engine/battle/props/prop_images.h"
#include "games/galvo/tests/battle/battle_seams_guard.h"

namespace {

using namespace galvo;
using PropBankTest = galvo_test::BattleSeamsGuard;

// The picture of a cell: its pixels, row by row, through the tile layout.
std::vector<uint8_t> picture(const SpriteBank& bank, uint32_t index) {
    const SpriteCell* cell = sprite_cell(bank, index);
    EXPECT_NE(cell, nullptr) << index;
    if (cell == nullptr) return {};
    size_t available = 0;
    const uint8_t* packed = sprite_cell_image(bank, *cell, &available);
    std::vector<uint8_t> bytes(size_t(cell->size) * 128);
    EXPECT_NE(packed, nullptr) << index;
    if (packed == nullptr || cell_image_unpack_flip(packed, available, bytes.data(), bytes.size(), 0) < 0) return {};
    std::vector<uint8_t> out;
    const int w = cell->cols * 16, h = cell->rows * 16;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = (y / 16) * cell->cols + x / 16;
            const int u = 16 * (k % 16) + x % 16, v = 16 * (k / 16) + y % 16;
            const uint8_t b = bytes[size_t(v) * 128 + u / 2];
            out.push_back(uint8_t(u % 2 == 0 ? b & 15 : b >> 4));
        }
    return out;
}

int ink(const std::vector<uint8_t>& p) {
    int n = 0;
    for (uint8_t c : p) n += c != 0;
    return n;
}

TEST_F(PropBankTest, EachGroupOfTheStageObjectsShowsAPictureOfItsOwn) {
    const SpriteBank& bank = prop_bank();
    const std::vector<uint8_t> ball = picture(bank, kPropImages);  // past the groups
    ASSERT_GT(ink(ball), 0);
    EXPECT_EQ(picture(bank, 4000), ball) << "every cell past the groups is the ball";
    struct Case {
        const char* name;
        uint16_t first;
        int frames;    // an animation of this many frames: its pictures differ
        bool standing;
    };
    const Case cases[] = {
        {"target", kImgTarget, 2, false},     {"target piece", kImgTargetPiece, 1, false},
        {"creature", kImgCreature, 2, true},  {"crate", kImgCrate, 2, true},
        {"item", kImgItem, 2, false},         {"debris", kImgDebris, 2, false},
        {"digit", kImgDigit, 2, false},       {"token", kImgToken, 2, false},
        {"figure", kImgFigure, 2, true},      {"critter", kImgCritter, 2, false},
        {"light", kImgLight, 2, false},       {"decoration", kImgDecor, 2, true},
        {"static", kImgStatic, 1, true},      {"spark", kImgSpark, 2, false},
        {"rising", kImgRising, 1, false},     {"thrower", kImgThrower, 2, true},
        {"breakable", kImgBreakable, 2, true}, {"vase", kImgGroupDecor, 1, true},
    };
    std::vector<std::vector<uint8_t>> seen;
    for (const Case& k : cases) {
        const std::vector<uint8_t> p = picture(bank, k.first);
        EXPECT_GT(ink(p), 8) << k.name;
        EXPECT_NE(p, ball) << k.name << ": not the ball";
        for (const auto& other : seen) EXPECT_NE(p, other) << k.name << ": unlike the groups before";
        seen.push_back(p);
        if (k.frames > 1) EXPECT_NE(picture(bank, k.first + 1), p) << k.name << ": its frames differ";
        const SpriteCell* cell = sprite_cell(bank, k.first);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->x_offset, -cell->cols * 8) << k.name << ": centred";
        EXPECT_EQ(cell->y_offset, k.standing ? -cell->rows * 16 : -cell->rows * 8) << k.name;
    }
}

TEST_F(PropBankTest, ItGoesInAsBankTwoAndABankACallerSetIsKept) {
    for (SpriteBank& b : sprite_banks) b = SpriteBank{};
    prop_bank_install();
    fighter_banks_install();
    EXPECT_EQ(sprite_banks[2].cells.get(), prop_bank().cells.get());
    EXPECT_NE(sprite_banks[1].cells.get(), prop_bank().cells.get()) << "the effects' banks stay the ball's";
    static const SpriteCell mine[1] = {};
    sprite_banks[2] = SpriteBank{reinterpret_cast<const uint8_t*>(mine), mine, reinterpret_cast<const uint8_t*>(mine + 1)};
    prop_bank_install();
    EXPECT_EQ(sprite_banks[2].cells.get(), mine);
}

}  // namespace
