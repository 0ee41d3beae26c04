// The roll call's bank 2: each kind of its objects' images (the caption's
// pieces, the fixed backdrop, a character's two backdrops, the portraits)
// shows a picture of its own, every position's pieces and every character's
// and portrait's pictures differ, and the bank stays within the roll call's
// three pages. The actor's cells of our two packs (as the data writer makes
// them, in the side buffers where the roll call's load puts them) unpack into
// our figure standing on the actor's position, each frame another picture.
#include "games/galvo/engine/ending/roll_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/galvo/data/writer/ending_files.h"
#include "games/galvo/engine/assets/cell_unpack.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/loaders/loaders.h"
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
    for (const Case& k : cases) galvo_test::expect_picture_of_its_own(picture(bank, k.image), seen, k.name);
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

// The figure's pixel (x, y) of a cell of 4 columns, unpacked (tile k at
// 16 (k % 16), 16 (k / 16) of a 256-pixel-wide image of 4-bit pixels).
int figure_pixel(const std::vector<uint8_t>& image, int x, int y) {
    const int k = (y / 16) * 4 + x / 16, u = 16 * (k % 16) + x % 16, v = 16 * (k / 16) + y % 16;
    const uint8_t b = image[size_t(v) * 128 + size_t(u) / 2];
    return u % 2 == 0 ? b & 15 : b >> 4;
}

TEST_F(RollBankTest, TheActorsCellsOfBothPacksAreOurFigureOnItsPosition) {
    std::vector<uint8_t> kept[2] = {{side_graphics[0], side_graphics[0] + kSideBufferBytes},
                                    {side_graphics[1], side_graphics[1] + kSideBufferBytes}};
    SpriteBank banks[kSpriteBanks];
    std::copy(std::begin(sprite_banks), std::end(sprite_banks), banks);
    for (const writer::DiscFile& d : writer::ending_files()) {
        const int n = d.path.find("GLEN.PAC") != std::string::npos ? 0
                      : d.path.find("GLE2.PAC") != std::string::npos ? 1 : -1;
        if (n >= 0) std::copy(d.bytes.begin(), d.bytes.end(), side_graphics[n]);
    }
    for (int n = 0; n < 2; ++n) {
        roll_actor_bank_set(n);
        const SpriteBank& bank = sprite_banks[kBodyBankSide0];
        std::vector<std::vector<uint8_t>> frames;
        for (uint32_t image = 0; image < 15; ++image) {
            const SpriteCell* cell = sprite_cell(bank, image);
            ASSERT_NE(cell, nullptr) << "pack " << n << " image " << image;
            EXPECT_EQ(cell->cols, 4);
            EXPECT_EQ(cell->rows, 6);
            EXPECT_EQ(cell->x_offset, -32) << "centred";
            EXPECT_EQ(cell->y_offset, -96) << "feet on the position";
            size_t available = 0;
            const uint8_t* packed = sprite_cell_image(bank, *cell, &available);
            ASSERT_NE(packed, nullptr);
            std::vector<uint8_t> bytes(size_t(cell->size) * 128);
            EXPECT_GE(cell_image_unpack_flip(packed, available, bytes.data(), bytes.size(), 0), 0);
            EXPECT_NE(figure_pixel(bytes, 32, 13), 0) << "the head";
            EXPECT_NE(figure_pixel(bytes, 28, 80), 0) << "a leg";
            EXPECT_EQ(figure_pixel(bytes, 1, 1), 0) << "clear around it";
            for (const auto& other : frames) EXPECT_NE(bytes, other) << "image " << image << " is a picture of its own";
            frames.push_back(bytes);
        }
    }
    std::copy(std::begin(banks), std::end(banks), sprite_banks);
    for (int n = 0; n < 2; ++n) std::copy(kept[n].begin(), kept[n].end(), side_graphics[n]);
}

}  // namespace
