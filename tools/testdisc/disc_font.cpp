#include "tools/testdisc/disc_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "shell/graphics/text/font_metrics.h"
#include "tools/testdisc/aim_writer.h"

namespace testdisc {

namespace {

// The font the test disc's glyphs are drawn from (the one the console's
// system font uses too), at a size whose capitals fill the cells' 15 rows.
constexpr const char* kLetterFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kLetterPixels = 14;
constexpr int kSmallestPixels = 6;
constexpr int kBaseline = 12;  // rows above the baseline in a cell

// Where one glyph goes: the page's pixels and the cell's box.
struct Cell {
    std::vector<uint32_t>& pixels;
    int width;   // row length of the page
    int u, v;    // the cell's corner
    int box_w;   // columns that may take ink (the metric width less the gap)
    int box_h;   // rows that may take ink
};

// How a glyph sits in its box.
enum class Placing {
    kAscii,     // on the baseline at the letter size, clipped to the box
    kBaseline,  // on the baseline, smaller when too wide, lowered when too tall
    kCentred,   // centred both ways, as large as fits
};

bool fits(const FT_Bitmap& b, const Cell& c, Placing placing) {
    if (static_cast<int>(b.width) > c.box_w) return false;
    return placing != Placing::kCentred || static_cast<int>(b.rows) <= c.box_h;
}

// Renders code point `code` into the cell; false when the font has no glyph
// for it or the glyph leaves no ink in the box.
bool draw_glyph(FT_Face face, uint32_t code, const Cell& c, Placing placing) {
    if (c.box_w <= 0 || c.box_h <= 0 || FT_Get_Char_Index(face, code) == 0) return false;
    int size = placing == Placing::kCentred ? kFontCellSize : kLetterPixels;
    for (;; --size) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0 ||
            FT_Load_Char(face, code, FT_LOAD_RENDER) != 0)
            return false;
        if (placing == Placing::kAscii || size == kSmallestPixels || fits(face->glyph->bitmap, c, placing)) break;
    }
    const FT_Bitmap& b = face->glyph->bitmap;
    const int bw = static_cast<int>(b.width), bh = static_cast<int>(b.rows);
    const int x0 = std::max(0, (c.box_w - bw) / 2);
    int y0 = placing == Placing::kCentred ? (c.box_h - bh) / 2 : kBaseline - face->glyph->bitmap_top;
    if (placing != Placing::kAscii) y0 = std::max(0, std::min(y0, c.box_h - bh));
    bool ink = false;
    for (int y = 0; y < bh; ++y) {
        const int py = y0 + y;
        if (py < 0 || py >= c.box_h) continue;
        for (int x = 0; x < bw; ++x) {
            const int px = x0 + x;
            if (px >= c.box_w) continue;
            const uint8_t level = b.buffer[static_cast<size_t>(y) * static_cast<size_t>(b.pitch) + size_t(x)];
            const uint32_t index = (level * 15u + 127u) / 255u;
            c.pixels[size_t(c.v + py) * size_t(c.width) + size_t(c.u + px)] = index;
            ink = ink || index != 0;
        }
    }
    return ink;
}

// The shape of our own for a cell without a glyph: the box's outline.
void draw_frame(const Cell& c) {
    for (int y = 0; y < c.box_h; ++y)
        for (int x = 0; x < c.box_w; ++x) {
            const bool edge = x == 0 || y == 0 || x == c.box_w - 1 || y == c.box_h - 1;
            c.pixels[size_t(c.v + y) * size_t(c.width) + size_t(c.u + x)] = edge ? 15 : 0;
        }
}

void fill_box(const Cell& c) {
    for (int y = 0; y < c.box_h; ++y)
        for (int x = 0; x < c.box_w; ++x) c.pixels[size_t(c.v + y) * size_t(c.width) + size_t(c.u + x)] = 15;
}

// What cell `cell` of `page` shows and how; false for the frame.
bool draw_cell(FT_Face face, int page, int cell, const Cell& c) {
    if (page == 1) return cell < 13 && draw_glyph(face, kFontSymbols[cell], c, Placing::kCentred);
    if (cell == 0) return false;
    const uint32_t code = static_cast<uint32_t>(cell) + 31u;
    return draw_glyph(face, code, c, code <= static_cast<uint32_t>(kFontLastChar) ? Placing::kAscii : Placing::kBaseline);
}

}  // namespace

std::vector<uint32_t> font_pixels(int page, bool with_letters) {
    const auto& metrics = page == 0 ? kFontPage0 : kFontPage1;
    const int width = 256, height = page == 0 ? 256 : 16;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0);
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (with_letters && FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, kLetterFont, 0, &face) != 0) face = nullptr;
    for (int cell = 0; cell < kFontCells; ++cell) {
        const int u = (cell % kFontCellsPerRow) * kFontCellSize, v = (cell / kFontCellsPerRow) * kFontCellSize;
        if (v >= height) break;
        if (page == 0 && cell == ' ' - 31) continue;  // space is never drawn
        const GlyphMetric& g = metrics[static_cast<size_t>(cell)];
        const Cell c{pixels, width, u, v, std::min<int>(g.width - 1, kFontCellSize), std::min<int>(g.height, kFontCellSize)};
        if (face == nullptr)
            fill_box(c);
        else if (!draw_cell(face, page, cell, c))
            draw_frame(c);
    }
    if (face != nullptr) FT_Done_Face(face);
    if (lib != nullptr) FT_Done_FreeType(lib);
    return pixels;
}

std::vector<uint8_t> text_coverage(const std::string& text, int width, int height, int pixels) {
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0) return out;
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return out;
    if (FT_New_Face(lib, kLetterFont, 0, &face) != 0) {
        FT_Done_FreeType(lib);
        return out;
    }
    out.assign(size_t(width) * size_t(height), 0);
    // The largest size whose line fits the box with a pixel to spare each side.
    int size = pixels, line = 0, cap = 0;
    for (;; --size) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        line = 0;
        for (unsigned char ch : text)
            if (FT_Load_Char(face, ch, FT_LOAD_DEFAULT) == 0) line += static_cast<int>(face->glyph->advance.x >> 6);
        cap = FT_Load_Char(face, 'H', FT_LOAD_RENDER) == 0 ? face->glyph->bitmap_top : size * 3 / 4;
        if (size <= kSmallestPixels || (line <= width - 2 && cap <= height)) break;
    }
    const int baseline = (height + cap) / 2;
    int pen = (width - line) / 2;
    for (unsigned char ch : text) {
        if (FT_Load_Char(face, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& b = g->bitmap;
        for (int y = 0; y < static_cast<int>(b.rows); ++y)
            for (int x = 0; x < static_cast<int>(b.width); ++x) {
                const int px = pen + g->bitmap_left + x, py = baseline - g->bitmap_top + y;
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                uint8_t& o = out[size_t(py) * size_t(width) + size_t(px)];
                o = std::max(o, b.buffer[size_t(y) * size_t(b.pitch) + size_t(x)]);
            }
        pen += static_cast<int>(g->advance.x >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return out;
}

std::vector<uint8_t> font_aim(int page, bool letters) {
    const std::vector<uint32_t> pixels = font_pixels(page, letters);
    AimDesc desc;
    desc.format = AimFormat::kIndex4;
    desc.width = 256;
    desc.height = page == 0 ? 256 : 16;
    desc.data = pack_pixels(desc.format, pixels);
    // Index i: the ink at i / 15 coverage.
    desc.palette.assign(16, 0);
    for (uint32_t i = 1; i < 16; ++i) desc.palette[i] = (kFontInk & 0x00FFFFFFu) | (i * 17u) << 24;
    return build_aim(desc);
}

}  // namespace testdisc
