#include "games/tallowmere/data/text_font.h"

#include <cstddef>
#include <vector>

#include "tools/testdisc/pixel_font.h"

namespace tallowmere {

namespace {

// A letter drawn into `w` x `h` cells (8 x 8 each), each of its pixels
// `scale` square, from (x0, y0), cut into the cells of tile `first` + i + 16 j;
// `six_rows` draws it six rows high (the texts of single cells: from row 1,
// so that two lines on neighbouring rows, as the opening's credit and the
// operator notice are written, keep a clear row and the shadow's between
// their letters).
void letter(std::map<int, FontCell>& out, int first, int w, int h, uint32_t c, int x0, int y0, int scale,
            bool six_rows = false) {
    testdisc::GlyphPlacing p;
    p.x0 = x0, p.y0 = y0, p.scale_x = p.scale_y = scale, p.shadow = true, p.six_rows = six_rows;
    const std::vector<uint8_t> px = testdisc::pixel_glyph_cell(c, 8 * w, 8 * h, p);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            FontCell& cell = out[first + i + 16 * j];
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const uint8_t v = px[size_t((8 * j + y) * 8 * w + 8 * i + x)];
                    cell[size_t(8 * y + x)] = v == testdisc::kCellInk      ? kFontInk
                                              : v == testdisc::kCellShadow ? kFontShadow
                                                                           : kFontClear;
                }
        }
}

std::map<int, FontCell> make_cells() {
    std::map<int, FontCell> out;
    for (int half : {0, 0x80}) {
        for (int d = 0; d < 10; ++d) letter(out, half + d, 1, 1, uint32_t('0' + d), 1, 1, 1, true);
        for (int c = 32; c < 128; ++c) letter(out, half + c, 1, 1, uint32_t(c), 1, 1, 1, true);
    }
    letter(out, 16, 1, 1, ' ', 0, 0, 1);  // the eight-digit writer's blank
    for (int d = 0; d < 10; ++d) letter(out, kLargeDigitTiles[d], 2, 2, uint32_t('0' + d), 3, 1, 2);
    letter(out, kLargeBlankTile, 2, 2, ' ', 0, 0, 2);
    const char* const symbols = " !?.-&><";  // name codes 26-33: blank ... END, BACK
    for (int code = 0; code < kLargeCharacters; ++code) {
        const char c = code < 26 ? char('A' + code) : symbols[code - 26];
        letter(out, kLargeCharacterTiles[code], 2, 2, uint8_t(c), 3, 1, 2);
    }
    return out;
}

}  // namespace

const std::map<int, FontCell>& text_font_cells() {
    static const std::map<int, FontCell> cells = make_cells();
    return cells;
}

}  // namespace tallowmere
