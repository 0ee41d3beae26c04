// The screens' objects' tile bank: each kind of the screen objects' images
// (counts, portraits, pictures, the ending's pictures, the flow objects'
// markers, cursors, plates, arrows, banners and tokens) shows a picture of
// its own, the characters' portraits and an animation's frames differ, the
// images below the screens' range stay empty, and the screens' set-ups put
// the bank in as tile bank 1 with its pages in video memory.
#include "games/galvo/engine/battle/screen/screen_bank.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/battle/screen/screen_anims.h"
#include "games/galvo/tests/battle/tile_bank_fixture.h"

namespace {

using namespace galvo;
using ScreenBankTest = galvo_test::TileBankTest;
using galvo_test::ink;
using galvo_test::picture;

// The flow objects' image of group `g`, frame `f` (0xF00 + 16 g + f).
constexpr uint16_t flow(int g, int f) { return uint16_t(0xF00 + 16 * g + f); }

TEST_F(ScreenBankTest, EachKindOfTheScreenObjectsShowsAPictureOfItsOwn) {
    for (TileBank& b : tile_banks) b = TileBank{};
    screen_bank_install();
    const TileBank& bank = tile_banks[1];
    ASSERT_EQ(bank.items.get(), screen_bank().items.get());
    EXPECT_LE(screen_bank_pages(), 2);
    EXPECT_EQ(tile_item(bank, kScreenBankImages), nullptr) << "no item past the images";
    const TileItem* below = tile_item(bank, kScreenBankFirst - 1);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->cols, 0) << "images below the screens' range are empty";
    struct Case {
        const char* name;
        uint16_t image;
    };
    const Case cases[] = {
        {"count", kCountImages},          {"portrait", kPortraitImages}, {"picture", kPictureImages},
        {"ending picture", kEndingImages}, {"map marker", flow(0, 4)},   {"flashing marker", flow(3, 0)},
        {"cursor", flow(4, 0)},           {"name plate", flow(6, 0)},    {"travelling marker", flow(7, 0)},
        {"round banner", flow(10, 0)},    {"token", flow(12, 0)},
    };
    std::vector<std::vector<uint8_t>> seen;
    for (const Case& k : cases) {
        const std::vector<uint8_t> p = picture(bank, k.image);
        galvo_test::expect_picture_of_its_own(p, seen, k.name);
        EXPECT_NE(picture(bank, k.image + 1), p) << k.name << ": the next frame or character differs";
        const TileItem* item = tile_item(bank, k.image);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x_offset, item->cols * 8) << k.name << ": centred";
        EXPECT_EQ(item->y_offset, item->rows * 8) << k.name << ": centred";
    }
    // The select's portraits (group 5): one character's unlike another's.
    for (int c = 1; c < 12; ++c) EXPECT_NE(picture(bank, flow(5, c)), picture(bank, flow(5, 0))) << c;
}

TEST_F(ScreenBankTest, ABankACallerSetIsKept) {
    static TileItem mine[1] = {};
    tile_banks[1] = TileBank{mine, nullptr, nullptr, reinterpret_cast<const uint8_t*>(mine + 1)};
    screen_bank_install();
    EXPECT_EQ(tile_banks[1].items.get(), mine);
}

}  // namespace
