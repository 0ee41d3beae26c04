// The test card the attract task's stand-in shows (in place of the attract
// sequence while the test asks for it), run from the reset with
// the program's own boot task on our tile pages, at the three screen sizes:
// the picture lit once the banks have faded in and black inside the picture
// after the fade out; the four sprites built into the sprite table in a row,
// mirrored none, across, up and both; the layer 2 band in its priority group;
// layer 3 under all of it; the text lines on layer 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "games/tallowmere/data/graphics_files.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/port/texture_pages.h"
#include "games/tallowmere/tests/support/routine_log.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/support/test_card.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "testing/harness/frames.h"

namespace tallowmere_test {
namespace {

// The texture pages, the empty-tile codes and the settings as the test found them.
class TestCard : public ::testing::Test {
protected:
    void SetUp() override {
        attract_stand_in(AttractStandIn::test_card);
        pages_ = std::make_unique<uint8_t[]>(sizeof TexturePages);
        std::memcpy(pages_.get(), TexturePages, sizeof TexturePages);
        for (int layer = 1; layer <= 3; ++layer) empty_[layer - 1] = empty_tile_code(layer);
        settings_.assign(SettingsStoreBlock, SettingsStoreBlock + kSettingsStoreSize);
        const std::vector<uint8_t> first = graphics_file_tiles(0), second = graphics_file_tiles(1);
        tile_pages_convert(first.data(), 0, 64, kFirstBigTilePage, kBigTilePages);
        tile_pages_convert(second.data(), 64, 128, kFirstBigTilePage, kBigTilePages);
    }
    void TearDown() override {
        attract_stand_in(AttractStandIn::none);
        std::memcpy(SettingsStoreBlock, settings_.data(), kSettingsStoreSize);
        empty_tiles_set(empty_[0], empty_[1], empty_[2]);
        std::memcpy(TexturePages, pages_.get(), sizeof TexturePages);
        // The engine's set-up as the program loads it (the kernel is put back by ProgramState).
        startup_reset();
    }
    const ProgramState kept_;

private:
    std::unique_ptr<uint8_t[]> pages_;
    uint16_t empty_[3] = {};
    std::vector<uint8_t> settings_;
};

constexpr int kFrames = 225;
constexpr int kEvery = 25;
constexpr int kBrightFrame = 100;  // the first fade in long over
constexpr int kDarkFrame = 225;    // the fade out at 200 over, the next fade in not begun

// The program from the reset at screen size `size`, the engine set up as the
// start-up leaves it; the shown frame kept every kEvery frames in `out`.
console::RunResult run_card(int size, const std::string& out) {
    console::RunConfig config = harness::test_config();
    config.frames = kFrames;
    config.screenshot_every = kEvery;
    config.out_dir = out;
    return harness::run_console(config, [size] {
        startup_reset();
        video_init();
        empty_tiles_set(0xC020, 0x4800, 0x1B00);
        game_interface_attach();
        settings_set_screen_size(size);
        ProgramState::clear();
        switches_for_frames();
        task_kernel_set_boot_entry(nullptr);
        game_reset();
    });
}

TEST_F(TestCard, FadesInAndOutInThePictureAtEachScreenSize) {
    for (int size = 0; size <= 2; ++size) {
        SCOPED_TRACE("screen size " + std::to_string(size));
        const std::string out = harness::temp_dir("tallowmere-card");
        const console::RunResult r = run_card(size, out);
        game_interface_detach();
        DestroyGameInterface();
        ASSERT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
        const ScreenRect rect = screen_rect(size);
        const int area = (rect.right - rect.left) * (rect.bottom - rect.top);
        console::Rgba bright, dark;
        ASSERT_TRUE(harness::read_frame(out, kBrightFrame, &bright));
        ASSERT_TRUE(harness::read_frame(out, kDarkFrame, &dark));
        // Layer 3 covers the picture; only the tiles' transparent digits show black.
        EXPECT_GT(harness::lit_pixels(bright, rect.left, rect.top, rect.right, rect.bottom), area * 7 / 10);
        EXPECT_EQ(harness::lit_pixels(dark, rect.left, rect.top, rect.right, rect.bottom), 0);
    }
}

TEST_F(TestCard, SpritesBandAndTextThroughTheWriters) {
    const std::string out = harness::temp_dir("tallowmere-card-state");
    const console::RunResult r = run_card(1, out);
    game_interface_detach();
    DestroyGameInterface();
    ASSERT_EQ(r.end, console::RunEnd::FramesDone) << r.message;

    // The sprite table finished last: the card's four entries, 80 pixels apart
    // in a row whose tops are on picture line 88 (entry y 88 + 16), each
    // swung the same 0-24 pixels right of its left edge 40 + 80 i (entry x
    // + 64); code 0x100, 4 x 4 cells, the mirror bits and palette i.
    struct Entry {
        uint16_t x, y, code, attribute;
    };
    std::vector<Entry> entries;
    const uint32_t table = a5_rl(kSpriteTableDone);
    for (uint32_t e = 0; e < kSpriteTableBytes / 8; ++e) {
        Entry en;
        std::memcpy(&en, m68k_host(table + 8 * e), 8);
        if (en.code != 0 || en.attribute != 0) entries.push_back(en);
    }
    ASSERT_EQ(entries.size(), 4u);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.x < b.x; });
    const int swing = entries[0].x - 64 - 40;
    EXPECT_GE(swing, 0);
    EXPECT_LE(swing, 24);
    constexpr uint16_t kMirror[4] = {0x00, 0x20, 0x40, 0x60};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("sprite " + std::to_string(i));
        EXPECT_EQ(entries[i].x, 64 + 40 + 80 * i + swing);
        EXPECT_EQ(entries[i].y, 16 + 88);
        EXPECT_EQ(entries[i].code, 0x100);
        EXPECT_EQ(entries[i].attribute, 0x3300 | kMirror[i] | i);
    }

    // Layer 2: the picture's first line shows map row 49 (scroll 0x300, board
    // top 16); the band is picture rows 5-9 of columns 4-19, in group 1, and
    // every other cell of those columns is empty.
    for (int c = 0; c < 24; ++c)
        for (int shown = 0; shown < 14; ++shown) {
            const int row = 49 + shown;
            const uint32_t cell = kImageScroll2Map + 0x1000 * (row / 16) + 64 * c + 4 * (row % 16);
            uint16_t code, attribute;
            std::memcpy(&code, image_ptr(cell), 2);
            std::memcpy(&attribute, image_ptr(cell + 2), 2);
            const bool band = c >= 4 && c < 20 && shown >= 5 && shown < 10;
            EXPECT_EQ(code != 0x4800, band) << "column " << c << ", picture row " << shown;
            if (band) {
                EXPECT_EQ((attribute >> 7) & 3, 1) << "column " << c << ", picture row " << shown;
            }
        }
    EXPECT_EQ(M68kIo.priority_masks[1], 0x5DFD);  // pen 2 of the band in front of the sprites, pen 1 behind
    // Layer 3: no empty cell in the picture (map rows 56-63, scroll 0x700).
    for (int c = 0; c < 13; ++c)
        for (int row = 56; row < 64; ++row) {
            uint16_t code;
            std::memcpy(&code, image_ptr(kImageScroll3Map + 0x800 * (row / 8) + 32 * c + 4 * (row % 8)), 2);
            EXPECT_NE(code, 0x1B00) << "column " << c << ", row " << row;
        }
    // Layer 1: the two lines at rows 2 and 26 of the second page, column 2 on,
    // in the byte font (0xC000 + the character).
    const auto text_code = [](int column, int row) {
        uint16_t code;
        std::memcpy(&code, image_ptr(kImageScroll1Map + 0x2000 + 128 * column + 4 * row), 2);
        return code;
    };
    EXPECT_EQ(text_code(2, 2), 0xC000 + 'T');
    EXPECT_EQ(text_code(11, 2), 0xC000 + 'E');
    EXPECT_EQ(text_code(2, 26), 0xC000 + 'L');
    EXPECT_EQ(text_code(1, 2), 0xC020);  // blank before the line
    // Every bank dark at the end (the fade out over), the fade task gone.
    for (int k = 0; k < 4; ++k) {
        uint16_t w;
        std::memcpy(&w, image_ptr(kImagePalette + 0x400 * k), 2);
        EXPECT_EQ(w >> 12, 0) << "bank " << k;
    }
    EXPECT_EQ(task_slot(kTestCardFadeSlot).state, kTaskFree);
    EXPECT_EQ(a5_b(kFadeMask), 0);
}

}  // namespace
}  // namespace tallowmere_test
