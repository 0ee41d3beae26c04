// Our menus' letters as their pictures and font carry them. The in-game menu
// and the option screen set lines 8 lines apart ("controller" over
// "setting", the sound test over music over effects), so every letter of an
// 8 x 8 cell keeps its cell's top and bottom rows clear and neighbouring
// lines stand apart. The title menu's rows name tiles of the text font that
// hold their letters, in the part of the font's 8 KB no other table takes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/morevant/data/tim_images.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/data/writer/text_font.h"
#include "games/morevant/program/program_entries.h"

namespace {

using namespace morevant;

// A TIM of ours: its image block's place, size and texels (one a byte).
struct Image {
    int x = 0, y = 0, width = 0, height = 0;  // x, width in texels
    std::vector<uint8_t> texels;
    uint8_t at(int tx, int ty) const { return texels[static_cast<size_t>(ty * width + tx)]; }
};
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t u16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
Image image_of(const std::vector<uint8_t>& tim) {
    const size_t block = 8 + u32(tim, 8);  // past the identifier, the flag and the CLUT block
    Image im;
    im.x = 4 * (u16(tim, block + 4) % 64), im.y = u16(tim, block + 6);
    im.width = 4 * u16(tim, block + 8), im.height = u16(tim, block + 10);
    for (int i = 0; i < im.width * im.height / 2; ++i) {
        const uint8_t b = tim[block + 12 + static_cast<size_t>(i)];
        im.texels.push_back(b & 15), im.texels.push_back(b >> 4);
    }
    return im;
}

// The texels set in rows `row` of the cells of an image's 8-row band from
// `top`.
int set_in_row(const Image& im, int top, int row) {
    int n = 0;
    for (int x = 0; x < im.width; ++x) n += im.at(x, top + row) != 0;
    return n;
}

TEST(MorevantMenuLetters, EveryLetterOfThePicturesKeepsItsCellsTopAndBottomRowsClear) {
    // The option screen's pictures of words, each one 8-row band.
    const std::vector<std::vector<uint8_t>> pictures = option_pictures();
    for (size_t p = 0; p < pictures.size(); ++p) {
        const Image im = image_of(pictures[p]);
        if (im.height != 8) continue;  // the backdrop's two checker templates
        int letters = 0;
        for (int r = 1; r < 7; ++r) letters += set_in_row(im, 0, r);
        if (letters == 0) continue;  // the blank pictures
        EXPECT_EQ(set_in_row(im, 0, 0), 0) << "picture " << p << "'s top row";
        EXPECT_EQ(set_in_row(im, 0, 7), 0) << "picture " << p << "'s bottom row";
    }
    // The in-game menu's font: its rows of cells (the image from v 48: the
    // digits, the letters from v 64), and the button letters' row.
    const Image letters = image_of(menu_font_letters());
    for (int band = 0; band < letters.height; band += 8) {
        EXPECT_EQ(set_in_row(letters, band, 0), 0) << "the font's cells from v " << 48 + band;
        EXPECT_EQ(set_in_row(letters, band, 7), 0) << "the font's cells from v " << 48 + band;
    }
    const Image buttons = image_of(menu_font_buttons());
    EXPECT_EQ(set_in_row(buttons, 0, 0), 0);
    EXPECT_EQ(set_in_row(buttons, 0, 7), 0);
}

TEST(MorevantMenuLetters, TheTitleMenusRowsNameTheFontsLettersOfTheirWords) {
    const std::vector<uint8_t> image = writer::program_image();
    const uint8_t* rows = program_startup_data().title_menu_rows;
    ASSERT_NE(rows, nullptr);
    const char* const kWords[3] = {"game start", "option    ", "exit      "};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 10; ++c) {
            const char ch = kWords[r][c];
            const uint8_t tile = rows[10 * r + c];
            if (ch == ' ') {
                EXPECT_EQ(tile, 69) << "the blank tile";
                continue;
            }
            // The tile's 16 bytes in bank 05 (the text font's 8 KB from $8000):
            // the menus' lower-case letter, a blank column on its left, its
            // seven rows from the top, in colour 3 (both planes alike).
            const size_t at = writer::rom_offset(writer::kTextFontBank, writer::kTextFontAt + 16u * tile);
            for (int y = 0; y < 8; ++y) {
                const uint8_t expected = y < 7 ? static_cast<uint8_t>(glyph_shape(ch)[y] << 2) : 0;
                EXPECT_EQ(image[at + 2 * static_cast<size_t>(y)], expected) << ch << " row " << y;
                EXPECT_EQ(image[at + 2 * static_cast<size_t>(y) + 1], expected) << ch << " row " << y;
            }
        }
}

}  // namespace
