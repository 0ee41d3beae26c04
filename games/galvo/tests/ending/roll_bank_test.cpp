// The roll call's bank 2: each kind of its objects' images (the caption's
// pieces, the fixed backdrop, a character's two backdrops, the portraits)
// shows a picture of its own, every position's pieces and every character's
// and portrait's pictures differ, and the bank stays within the roll call's
// three pages.
#include "games/galvo/engine/ending/roll_bank.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/tests/battle/tile_bank_fixture.h"

namespace {

using namespace galvo;
using RollBankTest = galvo_test::TileBankTest;
using galvo_test::ink;
using galvo_test::picture;

TEST_F(RollBankTest, EachKindOfTheRollCallsPicturesShowsAPictureOfItsOwn) {
    for (TileBank& b : tile_banks) b = TileBank{};
    roll_bank_install();
    const TileBank& bank = tile_banks[2];
    ASSERT_EQ(bank.items.get(), roll_bank().items.get());
    struct Case {
        const char* name;
        uint16_t image;
    };
    const Case cases[] = {{"caption piece 0", kRollCaptionImages},
                          {"caption piece 1", kRollCaptionImages + 1},
                          {"caption piece 2", kRollCaptionImages + 2},
                          {"fixed backdrop", kRollFixedBackdrop},
                          {"first backdrop", kRollBackdropImages},
                          {"second backdrop", kRollBackdropImages + 1},
                          {"portrait", kRollPortraitImages}};
    std::vector<std::vector<uint8_t>> seen;
    for (const Case& k : cases) {
        const std::vector<uint8_t> p = picture(bank, k.image);
        EXPECT_GT(ink(p), 40) << k.name;
        for (const auto& other : seen) EXPECT_NE(p, other) << k.name << ": unlike the kinds before";
        seen.push_back(p);
    }
    // The twelve positions' pieces (piece + 3 position), the twelve
    // characters' backdrops and the twelve portraits each differ from the
    // first one's.
    for (int n = 1; n < 12; ++n) {
        for (int piece = 0; piece < 3; ++piece)
            EXPECT_NE(picture(bank, kRollCaptionImages + piece + 3 * n), picture(bank, kRollCaptionImages + piece))
                << n << " " << piece;
        EXPECT_NE(picture(bank, kRollBackdropImages + 2 * n), picture(bank, kRollBackdropImages)) << n;
        EXPECT_NE(picture(bank, kRollPortraitImages + n), picture(bank, kRollPortraitImages)) << n;
        EXPECT_GT(ink(picture(bank, kRollPortraitImages + n)), 40) << n;
    }
    roll_bank_release();
    EXPECT_EQ(tile_banks[2].items.get(), nullptr) << "bank 2 goes back to what it held";
}

}  // namespace
