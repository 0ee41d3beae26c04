// The text layer's font on our tile pages, read as a player reads it: each
// code word the writers put into layer 1's map drawn from the texture page
// and cell the renderer takes for it, its ink (the font's ink pen) matched
// against our letters. The codes are the writers': the small font's 0xC080 +
// character (its digits 0xC080 + digit), the byte texts' 0xC000 + character,
// the eight-digit writer's 0xC000 + digit, and the 2 x 2 characters of the
// large digits and of the name entry from their first tiles.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "games/tallowmere/data/graphics_files.h"
#include "games/tallowmere/data/text_font.h"  // the font's ink pen
#include "games/tallowmere/port/texture_pages.h"
#include "testing/disc_text/disc_shapes.h"

namespace tallowmere {
namespace {

class TextFont : public ::testing::Test {
protected:
    void SetUp() override {
        kept_ = std::make_unique<uint8_t[]>(sizeof TexturePages);
        std::memcpy(kept_.get(), TexturePages, sizeof TexturePages);
        const std::vector<uint8_t> first = graphics_file_tiles(0), second = graphics_file_tiles(1);
        tile_pages_convert(first.data(), 0, 64, kFirstBigTilePage, kBigTilePages);
        tile_pages_convert(second.data(), 64, 128, kFirstBigTilePage, kBigTilePages);
    }
    void TearDown() override { std::memcpy(TexturePages, kept_.get(), sizeof TexturePages); }

    // The ink of the 8 x 8 cell layer 1 draws for code word `code`: texture
    // page code / 512, the left 8 columns of 16 x 16 tile (code / 2) & 255,
    // its top or bottom 8 rows by the code's lowest bit.
    static harness::InkMask cell_ink(uint16_t code) {
        const int page = code / 512, u = 16 * ((code >> 1) & 15), v = 16 * ((code >> 5) & 15) + 8 * (code & 1);
        harness::InkMask m{8, 8, std::vector<uint8_t>(64, 0)};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint8_t byte = TexturePages[page][(v + y) * kTexturePageRowBytes + (u + x) / 2];
                m.on[size_t(8 * y + x)] = ((u + x) % 2 ? byte >> 4 : byte & 15) == kFontInk;
            }
        return m;
    }
    // A w x h block of cells from code `first` (+1 across, +16 down) as one
    // mask.
    static harness::InkMask block_ink(uint16_t first, int w, int h) {
        harness::InkMask m{8 * w, 8 * h, std::vector<uint8_t>(size_t(64 * w * h), 0)};
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const harness::InkMask c = cell_ink(uint16_t(first + i + 16 * j));
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) m.on[size_t((8 * j + y) * 8 * w + 8 * i + x)] = c.at(x, y);
            }
        return m;
    }
    static std::string read_codes(const std::vector<uint16_t>& codes) {
        testdisc::GlyphPlacing at;
        at.x0 = 1, at.y0 = 1, at.six_rows = true;
        const std::vector<harness::Shape> shapes =
            disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), 8, 8, at);
        std::string out;
        for (uint16_t code : codes) {
            const harness::InkMask seen = cell_ink(code);
            const std::string c = seen.count() == 0 ? " " : harness::read_shape(seen, shapes, 0, 0);
            out += c.empty() ? "?" : c;
        }
        return out;
    }
    static std::string read_large(const std::vector<uint16_t>& first_tiles) {
        testdisc::GlyphPlacing at;
        at.x0 = 3, at.y0 = 1, at.scale_x = at.scale_y = 2;
        const std::vector<harness::Shape> shapes =
            disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), 16, 16, at);
        std::string out;
        for (uint16_t t : first_tiles) {
            const harness::InkMask seen = block_ink(uint16_t(0xC000 + t), 2, 2);
            const std::string c = seen.count() == 0 ? " " : harness::read_shape(seen, shapes, 0, 0);
            out += c.empty() ? "?" : c;
        }
        return out;
    }

private:
    std::unique_ptr<uint8_t[]> kept_;
};

std::vector<uint16_t> codes_of(uint16_t base, const std::string& text) {
    std::vector<uint16_t> codes;
    for (char c : text) codes.push_back(uint16_t(base + static_cast<unsigned char>(c)));
    return codes;
}

TEST_F(TextFont, TheWritersCodesReadAsTheirCharacters) {
    // The class select's names and messages in the small font.
    EXPECT_EQ(read_codes(codes_of(0xC080, "   WIZARD  L ")), "   WIZARD  L ");
    EXPECT_EQ(read_codes(codes_of(0xC080, " LEVEL UP    ")), " LEVEL UP    ");
    EXPECT_EQ(read_codes(codes_of(0xC080, "PRESS START 0123456789")), "PRESS START 0123456789");
    // The byte texts typed with the font's first half.
    EXPECT_EQ(read_codes(codes_of(0xC000, "THE DARK ONE RETURNED.")), "THE DARK ONE RETURNED.");
    // The small font's digits (0xC080 + digit) and the eight-digit writer's
    // (0xC000 + digit, 0xC010 blank).
    std::vector<uint16_t> small, eight;
    for (uint16_t d = 0; d < 10; ++d) small.push_back(uint16_t(0xC080 + d)), eight.push_back(uint16_t(0xC000 + d));
    eight.push_back(0xC010);
    EXPECT_EQ(read_codes(small), "0123456789");
    EXPECT_EQ(read_codes(eight), "0123456789 ");
}

// A single cell's letter keeps the cell's top row clear and its ink above
// the bottom row (the shadow's), so lines on neighbouring rows of the layer
// stand apart: every character of both halves of the font.
TEST_F(TextFont, ACellsLetterLeavesItsTopAndBottomRowsWithoutInk) {
    for (uint16_t half : {0xC000, 0xC080})
        for (int c = 33; c < 127; ++c) {
            const harness::InkMask m = cell_ink(uint16_t(half + c));
            if (m.count() == 0) continue;
            for (int x = 0; x < 8; ++x) {
                EXPECT_FALSE(m.at(x, 0)) << "code " << std::hex << half + c << ": ink in the top row";
                EXPECT_FALSE(m.at(x, 7)) << "code " << std::hex << half + c << ": ink in the bottom row";
            }
        }
}

TEST_F(TextFont, TheLargeDigitsAndTheNameEntrysCharactersReadAsTheirCharacters) {
    EXPECT_EQ(read_large({576, 578, 580, 582, 584, 586, 588, 590, 608, 610, 612}), "0123456789 ");
    // The 2 x 2 character table's first tiles of name codes 0-25, the
    // letters; 26 blank, 27 "!", 28 "?", 31 "&".
    EXPECT_EQ(read_large({3400, 3402, 3404, 3406, 3432, 3434, 3436, 3438, 3456, 3458, 3460, 3462, 3464,
                          3466, 3468, 3470, 3488, 3492, 3494, 3496, 3498, 3500, 3502, 3520, 3522, 3524}),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(read_large({4238, 4462, 3528, 3526}), " !?&");
}

}  // namespace
}  // namespace tallowmere
