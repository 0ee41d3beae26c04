// The debug text: a character's set pixels in its colour at the place, the
// rest of its cell untouched, in 16- and 32-bit buffers; every printable
// character a glyph of its own inside its cell; clipping at the buffer's edge
// and the scissor; a hollow box for characters the font does not hold; new
// lines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/graphics/tests/ge_test_util.h"

namespace {

using namespace getest;

using Art = std::vector<std::string>;  // 8 rows of 8, '#' set

const Art kH = {".#...#..", ".#...#..", ".#...#..", ".#####..", ".#...#..", ".#...#..", ".#...#..", "........"};
const Art kBox = {".#####..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#####..", "........"};

// Every pixel of the 8 x 8 cell at (x, y) that lies inside [0, w) x [0, h):
// the colour where the art is set, the background elsewhere.
void expect_cell(const Art& art, int x, int y, uint16_t colour, uint16_t background, int w = 480, int h = 272) {
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            const int px = x + gx, py = y + gy;
            if (px < 0 || py < 0 || px >= w || py >= h) continue;
            EXPECT_EQ(pixel(px, py), art[gy][gx] == '#' ? colour : background) << gx << "," << gy;
        }
}

int set_pixels(const Art& art) {
    int n = 0;
    for (const std::string& row : art)
        for (char ch : row) n += ch == '#';
    return n;
}

int count(uint16_t value, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pixel(x, y) == value;
    return n;
}

TEST(DebugText, ACharactersPixelsAppearAtItsPlace) {
    fresh();
    fill(kBlue);
    gu::DebugPrint(16, 8, 0xFFFFFFFF, "H");
    expect_cell(kH, 16, 8, kWhite, kBlue);
    EXPECT_EQ(count(kWhite, 0, 0, 512, 272), set_pixels(kH));  // nothing outside the cell

    // A 32-bit buffer takes the colour as it is, alpha included.
    fresh();
    gu::DrawBuffer(gu::kPsm8888, reinterpret_cast<void*>(0), 512);
    gu::DebugPrint(0, 0, 0x80102030, "H");
    uint32_t set = 0, clear = 1;
    std::memcpy(&set, vram() + 1 * 4, 4);    // row 0, column 1
    std::memcpy(&clear, vram() + 2 * 4, 4);  // row 0, column 2
    EXPECT_EQ(set, 0x80102030u);
    EXPECT_EQ(clear, 0u);
}

TEST(DebugText, EveryPrintableCharacterIsAGlyphOfItsOwnInsideItsCell) {
    std::set<std::vector<uint16_t>> shapes;
    for (int c = 32; c <= 126; ++c) {
        SCOPED_TRACE(c);
        fresh();
        const char text[2] = {static_cast<char>(c), '\0'};
        gu::DebugPrint(8, 8, 0xFFFFFFFF, text);
        std::vector<uint16_t> cell;
        for (int y = 8; y < 16; ++y)
            for (int x = 8; x < 16; ++x) cell.push_back(pixel(x, y));
        const int inside = count(kWhite, 8, 8, 16, 16);
        EXPECT_EQ(count(kWhite, 0, 0, 512, 272), inside);
        EXPECT_EQ(inside > 0, c != ' ');
        EXPECT_TRUE(shapes.insert(cell).second) << "the same shape as another character";
    }
}

TEST(DebugText, ClippedAtTheBufferAndTheScissor) {
    const struct { const char* name; int x, y, w, h; bool scissor; } cases[] = {
        {"right and bottom edges", 476, 268, 480, 272, false},
        {"left and top edges", -3, -2, 480, 272, false},
        {"scissor", 96, 94, 100, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        fill(kBlue);
        fill(kBlue, 0x44000);  // the rows that follow the buffer
        if (c.scissor) gu::Scissor(0, 0, c.w, c.h);
        gu::DebugPrint(c.x, c.y, 0xFFFFFFFF, "H");
        expect_cell(kH, c.x, c.y, kWhite, kBlue, c.w, c.h);
        int drawn = 0;
        for (int gy = 0; gy < 8; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                const int px = c.x + gx, py = c.y + gy;
                drawn += kH[gy][gx] == '#' && px >= 0 && py >= 0 && px < c.w && py < c.h;
            }
        EXPECT_GT(drawn, 0);
        // Nothing wraps into the row's unseen columns or the rows after the buffer.
        EXPECT_EQ(count(kWhite, 0, 0, 512, 280), drawn);
    }
}

TEST(DebugText, UnknownCharactersDrawABoxAndNewLinesGoDown) {
    fresh();
    fill(kBlue);
    gu::DebugPrint(8, 0, 0xFFFFFFFF, "\x01\x7F\n\xC3\xA9H");
    expect_cell(kBox, 8, 0, kWhite, kBlue);
    expect_cell(kBox, 16, 0, kWhite, kBlue);
    expect_cell(kBox, 8, 8, kWhite, kBlue);  // each byte of a character outside 32-126
    expect_cell(kBox, 16, 8, kWhite, kBlue);
    expect_cell(kH, 24, 8, kWhite, kBlue);
    EXPECT_EQ(count(kWhite, 0, 0, 512, 272), 4 * set_pixels(kBox) + set_pixels(kH));
}

}  // namespace
