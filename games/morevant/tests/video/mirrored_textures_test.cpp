// The mirrored texture copies: rows mirrored left to right with their
// nibbles swapped, rows in reverse order, the both-ways copy as the two in
// turn; w x h / 2 rows and nothing past them; an odd w x h (or a size not
// above 0) refused.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/morevant/program/video/mirrored_textures.h"

namespace morevant::test {
namespace {

std::vector<uint8_t> sheet(size_t rows) {
    std::vector<uint8_t> v(rows * kSheetRowBytes);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 7 + i / 64);
    return v;
}

TEST(TextureMirror, RowsAreMirroredWithTheirNibblesAndReversedInOrder) {
    std::vector<uint8_t> rows = sheet(16), out(17 * 64, 0xEE), back(17 * 64, 0xEE), both(16 * 64);
    rows[0] = 0x12, rows[1] = 0x34;
    texture_mirror_rows(rows.data(), out.data(), 16, 2);
    EXPECT_EQ(out[63], 0x21);
    EXPECT_EQ(out[62], 0x43);
    for (int r = 0; r < 16; ++r)
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(out[r * 64 + 63 - i], kNibbleSwap[rows[r * 64 + i]]) << "row " << r << " byte " << i;
    EXPECT_EQ(out[16 * 64], 0xEE) << "16 rows (1024 bytes), nothing past them";
    texture_reverse_rows(rows.data(), back.data(), 16, 2);
    for (int r = 0; r < 16; ++r) ASSERT_EQ(0, std::memcmp(back.data() + (15 - r) * 64, rows.data() + r * 64, 64)) << r;
    EXPECT_EQ(back[16 * 64], 0xEE);
    texture_reverse_rows(out.data(), both.data(), 16, 2);
    EXPECT_EQ(both[15 * 64 + 63], 0x21) << "mirrored both ways: the first row's first byte ends the last row";
    EXPECT_EQ(kNibbleSwap[0xA5], 0x5A);
    EXPECT_EQ(kNibbleSwap[0x0F], 0xF0);
}

TEST(TextureMirror, AnOddOrEmptySizeIsRefused) {
    const std::vector<uint8_t> rows = sheet(8);
    struct Size {
        int32_t w, h;
    };
    for (const Size s : {Size{3, 3}, Size{1, 5}, Size{0, 4}, Size{-2, 4}, Size{16, 0}}) {
        std::vector<uint8_t> out(8 * 64, 0xEE), back(8 * 64, 0xEE);
        texture_mirror_rows(rows.data(), out.data(), s.w, s.h);
        texture_reverse_rows(rows.data(), back.data(), s.w, s.h);
        EXPECT_EQ(out, std::vector<uint8_t>(8 * 64, 0xEE)) << s.w << " x " << s.h;
        EXPECT_EQ(back, std::vector<uint8_t>(8 * 64, 0xEE)) << s.w << " x " << s.h;
    }
    std::vector<uint8_t> out(8 * 64, 0xEE);
    sheet_mirror_rows(rows.data(), out.data(), 3);
    EXPECT_EQ(out[2 * 64], kNibbleSwap[rows[3 * 64 - 1]]);
    EXPECT_EQ(out[3 * 64], 0xEE) << "a sheet of any count of rows";
}

}  // namespace
}  // namespace morevant::test
