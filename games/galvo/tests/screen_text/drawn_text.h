// The text layer as a person sees it: every shown entry's 16 x 16 cell of
// our font pages (the page at (768, 256) or at (832, 256)) drawn where the
// entry lies, its ink (colour 15) white on black, neighbours over each other
// as the screen shows them; and the forms of our letters to read it with
// (testing/harness/screen_text.h).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/scores/text_writers.h"
#include "games/galvo/engine/text/font_pages.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/video/vram.h"
#include "testing/disc_text/disc_shapes.h"

namespace galvo::drawn_text {

// The text layer's entries drawn into a 512 x 256 picture in the entries'
// own coordinates (x, and y as stored: the cell's top row).
inline console::Rgba text_layer_picture() {
    struct Pages {
        uint16_t text[kFontPageLines * 64], tile[kFontPageLines * 64];
    };
    auto pages = std::make_unique<Pages>();
    font_pages_make(pages->text, pages->tile);
    const int8_t tile_page = int8_t(text_font_page_id() & 0xFF);
    const int8_t text_page = int8_t(tpage_id(0, 0, kTextPageX, kFontPagesY) & 0xFF);
    console::Rgba f{512, 256, std::vector<uint8_t>(512 * 256 * 4, 0)};
    for (const TextEntry& e : text_entries) {
        if (e.page == 0 || (e.attribute & 0x80) != 0 || e.code >= 256) continue;
        const uint16_t* page = e.page == tile_page ? pages->tile : e.page == text_page ? pages->text : nullptr;
        if (page == nullptr) continue;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int px = (e.code % 16) * 16 + x, py = (e.code / 16) * 16 + y;
                if (py >= kFontPageLines || (page[py * 64 + px / 4] >> 4 * (px % 4) & 0xF) != 15) continue;
                const int sx = e.x + x, sy = e.y + y;
                if (sx < 0 || sy < 0 || sx >= 512 || sy >= 256) continue;
                uint8_t* p = &f.pixels[(size_t(sy) * 512 + size_t(sx)) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    }
    return f;
}

// The text layer's entries as the screen draws them, in colour: each shown
// entry's texels (plain entries 16 x 16, sized ones their width and height
// in cells of 16) read from its texture page in video memory, in the source
// colours of its palette (palette p of the text layer: source set 6 + p / 16,
// colours from 16 (p % 16); colour 0 clear), the later entries over the
// earlier, into a 512 x 256 picture in the entries' own coordinates.
inline console::Rgba text_layer_colour_picture() {
    console::Rgba f{512, 256, std::vector<uint8_t>(512 * 256 * 4, 0)};
    for (const TextEntry& e : text_entries) {
        if (e.page == 0) continue;
        const uint16_t* page = vram_page(e.page & 0x1F);  // the entry's page byte is its slot
        if (page == nullptr) continue;
        const bool sized = (e.attribute & 0x80) != 0;
        const int w = sized ? 16 * e.extra1 : 16, h = sized ? 16 * e.extra2 : 16;
        const int u0 = (e.code & 15) * 16, v0 = e.code & 0xF0, palette = e.attribute & 63;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int u = u0 + x, v = v0 + y;
                if (u > 255 || v > 255) continue;
                const int texel = page[vram_swizzle_index(uint32_t(u / 4), uint32_t(v))] >> 4 * (u % 4) & 15;
                if (texel == 0) continue;
                const uint16_t c = source_palettes[(6 + palette / 16) * kPaletteSetColours + 16 * (palette % 16) + texel];
                const int sx = e.x + x, sy = e.y + y;
                if (sx < 0 || sy < 0 || sx >= 512 || sy >= 256) continue;
                uint8_t* p = &f.pixels[(size_t(sy) * 512 + size_t(sx)) * 4];
                p[0] = uint8_t((c & 31) * 255 / 31), p[1] = uint8_t((c >> 5 & 31) * 255 / 31);
                p[2] = uint8_t((c >> 10 & 31) * 255 / 31), p[3] = 255;
            }
    }
    return f;
}

// Our letters as the texts draw them: from (1, 1), ten rows (their first,
// fourth and last rows doubled), in cells of width x height.
inline std::vector<harness::Shape> text_letters(int width, int height) {
    testdisc::GlyphPlacing p;
    p.x0 = 1, p.y0 = 1;
    const int rows[7] = {2, 1, 1, 2, 1, 1, 2};
    for (int i = 0; i < 7; ++i) p.row_heights[i] = rows[i];
    return disc_text::pixel_font_shapes(disc_text::pixel_font_characters(), width, height, p);
}

// The score bar's forms, from (1, 1), seven rows high: its letters, and its
// digits doubled in width.
inline std::vector<harness::Shape> status_letters(int width, int height) {
    testdisc::GlyphPlacing p;
    p.x0 = 1, p.y0 = 1;
    return disc_text::pixel_font_shapes("ABCDEFGHIJKLMNOPQRSTUVWXYZ", width, height, p);
}
inline std::vector<harness::Shape> status_digits(int width, int height) {
    testdisc::GlyphPlacing p;
    p.x0 = 1, p.y0 = 1, p.scale_x = 2;
    return disc_text::pixel_font_shapes("0123456789", width, height, p);
}

// `count` cells `pitch` apart from (x, y), each width x height, read.
inline std::string read(const console::Rgba& f, int x, int y, int count, int pitch, int width, int height,
                        const std::vector<harness::Shape>& shapes) {
    return harness::read_cells(f, x, y, count, pitch, width, height, shapes, harness::brighter_than(128), 1);
}

}  // namespace galvo::drawn_text
