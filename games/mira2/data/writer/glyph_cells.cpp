#include "games/mira2/data/writer/glyph_cells.h"

#include <cstddef>
#include <string>
#include <vector>

#include "games/mira2/framework/screens/title_art.h"
#include "games/mira2/objects/players/life_bar.h"
#include "tools/testdisc/pixel_font.h"

namespace mira2::writer {

namespace {

// A picture of w x h cells drawn with our letters, cut into the cells of the
// codes `first` + 16 j + i (i across, j down: the text planes' next line is
// 16 codes on).
struct Picture {
    int w, h;  // in cells
    std::vector<uint8_t> px;
    Picture(int cells_w, int cells_h) : w(cells_w), h(cells_h), px(size_t(64 * cells_w * cells_h), 0) {}
    // The letter `c`, each pixel scale x scale, from (x0, y0), with its shadow.
    void letter(uint32_t c, int x0, int y0, int scale_x, int scale_y, uint8_t face = kGlyphFace,
                uint8_t shadow = kGlyphShadow) {
        testdisc::GlyphPlacing p;
        p.x0 = x0, p.y0 = y0, p.scale_x = scale_x, p.scale_y = scale_y, p.shadow = true;
        const std::vector<uint8_t> cell = testdisc::pixel_glyph_cell(c, 8 * w, 8 * h, p);
        for (size_t i = 0; i < cell.size(); ++i) {
            if (cell[i] == testdisc::kCellInk) px[i] = face;
            else if (cell[i] == testdisc::kCellShadow && px[i] == 0) px[i] = shadow;
        }
    }
    void cut(std::map<int, GlyphCell>& out, int first) const {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                GlyphCell& c = out[first + 16 * j + i];
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) c[size_t(8 * y + x)] = px[size_t((8 * j + y) * 8 * w + 8 * i + x)];
            }
    }
};

void small(std::map<int, GlyphCell>& out, int code, uint32_t c) {
    Picture p(1, 1);
    p.letter(c, 1, 0, 1, 1);
    p.cut(out, code);
}
void tall(std::map<int, GlyphCell>& out, int code, uint32_t c) {
    Picture p(1, 2);
    p.letter(c, 1, 1, 1, 2);
    p.cut(out, code);
}
void big(std::map<int, GlyphCell>& out, int code, uint32_t c) {
    Picture p(2, 2);
    p.letter(c, 3, 1, 2, 2);
    p.cut(out, code);
}

// The title's backdrop (title_art.h): the sky's cell in the palette's face
// colour and the same with a star (a light grey); the ridge's cells, dark
// below the ridge's height, with a grey crest.
constexpr uint8_t kStarGrey = 2, kCrestGrey = 6;

void title_backdrop_cells(std::map<int, GlyphCell>& out) {
    GlyphCell sky;
    sky.fill(kGlyphFace);
    out[kSkyGlyph] = sky;
    GlyphCell star = sky;
    for (const int at : {8 * 2 + 3, 8 * 3 + 2, 8 * 3 + 3, 8 * 3 + 4, 8 * 4 + 3}) star[size_t(at)] = kStarGrey;
    out[kStarGlyph] = star;
    for (int line = kRidgeFirstLine; line < kTitleBackdropLines; ++line)
        for (int cell = 0; cell < kTitleBackdropCells; ++cell) {
            GlyphCell c;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const int row = kBackdropLineStep * line + y, top = kBackdropRows - ridge_height(8 * cell + x);
                    c[size_t(8 * y + x)] = row < top ? kGlyphFace : row == top ? kCrestGrey : kGlyphShadow;
                }
            out[title_backdrop_glyph(line, cell)] = c;
        }
}

// The life bar's cells (objects/players/life_bar.h), 8 x 16 each (the upper
// code above, the lower one below): a track between two lines of the face
// colour, its first k of 8 columns filled (a bar cell and the gauge's, in the
// face colour and a light grey; a shielded cell checked), the rest dark; a
// cell past the maximum empty.
enum class BarCell { kBar, kShield, kGauge };

void bar_cell(std::map<int, GlyphCell>& out, int code, int points, BarCell kind) {
    GlyphCell upper{}, lower{};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t v = 0;
            if (kind != BarCell::kGauge && (y == 2 || y == 13)) v = kGlyphFace;
            else if (y >= 4 && y <= 11 && (kind != BarCell::kGauge || (y >= 6 && y <= 9))) {
                const bool full = x < points;
                v = !full ? kGlyphShadow
                    : kind == BarCell::kShield ? ((x + y) % 2 ? kGlyphFace : kStarGrey)
                    : kind == BarCell::kGauge ? kStarGrey : kGlyphFace;
            }
            (y < 8 ? upper : lower)[size_t(8 * (y % 8) + x)] = v;
        }
    out[code] = upper;
    out[code + kLowerCodeOffset] = lower;
}

void life_bar_cells(std::map<int, GlyphCell>& out) {
    for (int frame = 0; frame < 5; ++frame)
        for (int k = 0; k <= kBarCellPoints; ++k) bar_cell(out, kBarGlyphs + frame * kBarFrameCodes + k, k, BarCell::kBar);
    out[kBarOutsideGlyph] = GlyphCell{};
    out[kBarOutsideGlyph + kLowerCodeOffset] = GlyphCell{};
    for (int k = 0; k <= kBarCellPoints; ++k) {
        bar_cell(out, kShieldGlyphs + k, k, BarCell::kShield);
        bar_cell(out, kGaugeGlyphs + k, k, BarCell::kGauge);
    }
}

std::map<int, GlyphCell> make_cells() {
    std::map<int, GlyphCell> out;
    const char* const hex = "0123456789ABCDEF";
    for (int d = 0; d < 16; ++d) small(out, d, uint8_t(hex[d]));
    for (int c = 33; c < 127; ++c) small(out, c, uint32_t(c));
    small(out, 125, testdisc::kTimesSign);
    GlyphCell full;
    full.fill(kGlyphFace);
    out[127] = full;
    for (int d = 0; d < 10; ++d) big(out, big_digit_code(d), uint32_t('0' + d));
    for (int n = 0; n < 26; ++n) big(out, big_letter_code(n), uint32_t('A' + n));
    // Tall 0 and O share a code: the letter.
    for (int d = 0; d < 10; ++d) tall(out, tall_digit_code(d), uint32_t('0' + d));
    for (int n = 0; n < 26; ++n) tall(out, tall_letter_code(n), uint32_t('A' + n));
    tall(out, 743, '.');
    tall(out, 745, '>');  // the initials entry's end mark
    tall(out, 746, '<');  // and its back mark
    out[751] = GlyphCell{};
    out[751 + 16] = GlyphCell{};
    small(out, 671, '.');
    // The logo, under the title's backdrop.
    Picture logo(8, 2);
    const std::string name = "MIRA2";
    for (size_t i = 0; i < name.size(); ++i) logo.letter(uint8_t(name[i]), 3 + 12 * int(i), 1, 2, 2);
    logo.cut(out, 800);
    title_backdrop_cells(out);
    life_bar_cells(out);
    for (int r = 0; r < 7; ++r) {
        Picture n(3, 2);
        n.letter(uint32_t('1' + r), 7, 1, 2, 2);
        n.cut(out, stage_number_code(r));
    }
    return out;
}

}  // namespace

const std::map<int, GlyphCell>& glyph_cells() {
    static const std::map<int, GlyphCell> cells = make_cells();
    return cells;
}

}  // namespace mira2::writer
