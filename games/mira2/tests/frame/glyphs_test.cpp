// The texts of the game read off the drawn picture, as a player reads them:
// the object data's cells of our disc drawn by the frame routine, each
// character cell's bright ink matched against our letters as the cells hold
// them (small, tall and big).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "games/mira2/framework/frame/frame_update.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/screens/screen_texts.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "games/mira2/tests/frame/picture_fixture.h"
#include "testing/disc_text/disc_shapes.h"

namespace {

using namespace mira2;

// The letters' face is bright, their shadow and the picture behind them dark.
const harness::InkTest kFace = harness::brighter_than(100);

struct Box {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
};
Box ink_box(const console::Rgba& p) {
    Box b;
    const harness::InkMask all = harness::ink_of(p, 0, 0, p.width, p.height, kFace);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (all.at(x, y))
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    return b;
}

// The picture as the player reads it in display mode 2, held turned: the
// texts run down the frame image, their next line to the left.
console::Rgba turned(const console::Rgba& p) {
    console::Rgba t;
    t.width = p.height, t.height = p.width;
    t.pixels.resize(p.pixels.size());
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            for (int k = 0; k < 4; ++k)
                t.pixels[size_t((y * t.width + x) * 4 + k)] = p.pixels[size_t((x * p.width + p.width - 1 - y) * 4 + k)];
    return t;
}

// Draws what `print` writes into the text planes (palettes of stage 1, the
// disc's cells in video memory) in a display mode, and reads it as the
// player does: `cell_w` x `cell_h` cells from the ink's top-left corner less
// the letters' offset in their cells.
std::string drawn_text(const std::function<void()>& print, int cell_w, int cell_h, const testdisc::GlyphPlacing& at,
                       int count, int mode = 0) {
    std::string read;
    mira2_test::with_frame(mode, [&] {
        game_state.flow.stage_number = 1;
        stage_palettes_load();
        object_cells_upload();
        print();
        frame_update();
        const console::Rgba drawn = mira2_test::drawn_picture();
        // To look at, with MIRA2_PICTURES.
        mira2_test::picture_hash(drawn, "glyphs" + std::to_string(count) + "_mode" + std::to_string(mode));
        const console::Rgba picture = mode == 2 ? turned(drawn) : drawn;
        const Box b = ink_box(picture);
        ASSERT_GE(b.x1, 0) << "nothing drawn";
        const std::vector<harness::Shape> shapes =
            disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), cell_w, cell_h, at);
        read =
            harness::read_cells(picture, b.x0 - at.x0, b.y0 - at.y0, count, cell_w, cell_w, cell_h, shapes, kFace, 2);
    });
    return read;
}

// The cell the texts start at: on the picture in every display mode.
TextCursor first_cell(int mode) { return text_cell_address(30, 2, mode); }

TEST(Mira2Glyphs, TheGamesTextsReadOffThePictureInEachDisplayMode) {
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        testdisc::GlyphPlacing small;
        small.x0 = 1;
        // Small letters: a line as the 8-bit items write it, and the high-score
        // table's 16-bit heading.
        EXPECT_EQ(drawn_text(
                      [mode] {
                          TextCursor c = first_cell(mode);
                          text_put_string_cells(reinterpret_cast<const uint8_t*>("PUSH START BUTTON@"), c, 18);
                      },
                      8, 8, small, 17, mode),
                  "PUSH START BUTTON");
        EXPECT_EQ(drawn_text(
                      [mode] {
                          TextCursor c = first_cell(mode);
                          for (const uint16_t* w = high_score_heading + 2; *w != 0x4040; ++w, c = text_cell_next(c))
                              text_cell_put(c, *w, 1);
                      },
                      8, 8, small, 8, mode),
                  "BEST TEN");
        // The small digits 0-15 (the numbers' cells): hexadecimal.
        EXPECT_EQ(drawn_text(
                      [mode] {
                          TextCursor c = first_cell(mode);
                          for (int v = 0; v < 8; ++v, c = text_cell_next(text_cell_next(c)))
                              put_digit_pair(uint8_t(0x10 * (2 * v) + 2 * v + 1), 2, c);
                      },
                      8, 8, small, 16, mode),
                  "0123456789ABCDEF");
        // Tall letters and digits (the stage clear's and the interludes') and big
        // ones (the high-score table's place labels).
        testdisc::GlyphPlacing tall = small;
        tall.y0 = 1, tall.scale_y = 2;
        EXPECT_EQ(drawn_text(
                      [mode] {
                          TextCursor c = first_cell(mode);
                          for (char ch : std::string("STAGE 7"))
                              c = ch == ' '
                                      ? text_cell_next(c)
                                      : put_tall_char(ch >= 'A' ? glyph_table[size_t(kGlyphTallLetters + ch - 'A')]
                                                                : glyph_table[size_t(kGlyphTallDigits + ch - '0')],
                                                      2, c);
                      },
                      8, 16, tall, 7, mode),
                  "STAGE 7");
        testdisc::GlyphPlacing big;
        big.x0 = 3, big.y0 = 1, big.scale_x = 2, big.scale_y = 2;
        EXPECT_EQ(drawn_text(
                      [mode] {
                          TextCursor c = first_cell(mode);
                          for (int place : {0, 9})
                              for (int k = 0; k < 4; ++k) c = put_big_char(glyph_table[size_t(4 * place + k)], 2, c);
                      },
                      16, 16, big, 8, mode),
                  "01ST10TH");
    }
}

}  // namespace
