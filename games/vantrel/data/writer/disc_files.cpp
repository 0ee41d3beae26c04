#include "games/vantrel/data/writer/disc_files.h"

#include <cstdlib>

#include "games/vantrel/data/sound_banks.h"
#include "games/vantrel/data/writer/glyphs.h"
#include "tools/testdisc/adpcm_writer.h"

namespace vantrel::writer {
namespace {

// Colour numbers of the text palettes: body, darker shade, outline.
constexpr uint8_t kBody = 1, kOutline = 3;
constexpr uint16_t kOpaque = 0x8000;

constexpr uint16_t rgb(int r, int g, int b) { return static_cast<uint16_t>(kOpaque | r | g << 5 | b << 10); }

// The character a character-sheet code shows; 0 for a blank cell, 1 for a
// mark the game's own cells use (drawn as a small frame).
char sheet_character(int code) {
    if (code <= 9) return static_cast<char>('0' + code);
    if (code <= 35) return static_cast<char>('A' + code - 10);
    switch (code) {
        case 36: return '.';
        case 37: return '-';
        case 39: return '?';
        case 47: return '[';
        case 48: return 0;
        case 106: return '\\';
        case 107: return '\1';
        case 108: return '\2';
        case 109: return '\3';
        case 110: return '\4';
        default: break;
    }
    if (code >= 112 && code <= 121) return static_cast<char>('0' + code - 112);
    if (code >= 122 && code <= 127) return static_cast<char>('A' + code - 122);
    return 1;
}

// The character of a large-font glyph, as the text helpers number them.
char large_character(int glyph) {
    if (glyph <= 25) return static_cast<char>('A' + glyph);
    if (glyph >= 30 && glyph <= 39) return static_cast<char>('0' + glyph - 30);
    switch (glyph) {
        case 26: return '?';
        case 27: return '-';
        case 28: return '.';
        case 40: return '@';
        case 41: return 'A';
        case 42: return 'I';
        default: break;
    }
    const int c = glyph - 23;  // lower-case letters show as capitals
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    return 1;
}

// Draws a shape with `scale_x` x `scale_y` pixels a dot (the rows' heights
// in `heights` when given), then its outline one pixel right and below where
// the body leaves room, inside a w x h cell.
void draw_shape(Picture& p, int x0, int y0, int cell_w, int cell_h, const GlyphShape& shape, int scale_x,
                const int* heights) {
    Picture cell(cell_w, cell_h);
    int y = 0;
    for (int r = 0; r < 7; ++r) {
        const int h = heights != nullptr ? heights[r] : 1;
        for (int c = 0; shape.rows[r][c] != 0; ++c)
            if (shape.rows[r][c] == '#')
                for (int dy = 0; dy < h; ++dy)
                    for (int dx = 0; dx < scale_x; ++dx)
                        if (c * scale_x + dx < cell_w && y + dy < cell_h) cell.at(c * scale_x + dx, y + dy) = kBody;
        y += h;
    }
    for (int cy = 0; cy < cell_h; ++cy)
        for (int cx = 0; cx < cell_w; ++cx) {
            uint8_t v = cell.at(cx, cy);
            if (v == 0 && ((cx > 0 && cell.at(cx - 1, cy) == kBody) || (cy > 0 && cell.at(cx, cy - 1) == kBody)))
                v = kOutline;
            p.at(x0 + cx, y0 + cy) = v;
        }
}

void draw_mark(Picture& p, int x0, int y0, int size) {
    for (int i = 1; i < size - 1; ++i) {
        p.at(x0 + i, y0 + 1) = p.at(x0 + i, y0 + size - 2) = kBody;
        p.at(x0 + 1, y0 + i) = p.at(x0 + size - 2, y0 + i) = kBody;
    }
}

void draw_code(Picture& p, int x0, int y0, char c, int size) {
    if (c == 0) return;
    const GlyphShape* shape = c == 1 ? nullptr : glyph_shape(c);
    if (shape == nullptr) return draw_mark(p, x0, y0, size);
    draw_shape(p, x0, y0, size, size, *shape, 1, nullptr);
}

// One 16x16 sprite: one of four shapes, shaded from colour 15 at its middle
// to 4 at its edge.
void draw_sprite(Picture& p, int x0, int y0, int code) {
    const int kind = code & 3;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = std::abs(2 * x - 15), dy = std::abs(2 * y - 15);  // 1..15 from the middle
            bool in = false;
            switch (kind) {
                case 0: in = dy <= 13 && dx <= (2 * y + 1) / 2; break;   // a ship, nose up
                case 1: in = dx + dy <= 15; break;                       // a diamond
                case 2: in = dx * dx + dy * dy <= 15 * 15; break;        // an orb
                default: in = dx * dx + dy * dy <= 15 * 15 && dx * dx + dy * dy >= 7 * 7; break;  // a ring
            }
            if (!in) continue;
            const int d = (dx > dy ? dx : dy);
            p.at(x0 + x, y0 + y) = static_cast<uint8_t>(15 - d * 11 / 15);
        }
}

// One 16x16 tile: a flat colour of the code with a sparse pattern one step
// brighter and a darker edge.
void draw_tile(Picture& p, int x0, int y0, int code) {
    const int base = 4 + code % 8;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            int v = base;
            if ((x * 7 + y * 3 + code) % 11 == 0) v = base + 3;
            if (x == 15 || y == 15) v = base - 2;
            p.at(x0 + x, y0 + y) = static_cast<uint8_t>(v);
        }
}

// Code of a 16x16 cell of a sprite bank or tile sheet: bit 7 the second
// page, bit 6 the page's second half, bits 5-3 the row, bits 2-0 the column.
void cell_of(int code, int* x, int* y) {
    *x = ((code & 0x80) != 0 ? 256 : 0) + ((code & 0x40) != 0 ? 128 : 0) + (code & 7) * 16;
    *y = ((code >> 3) & 7) * 16;
}

std::vector<uint8_t> se_file() {
    std::vector<uint8_t> file;
    int period = 24;
    for (const SeBankEntry& e : kSeTable) {
        const int samples = e.size / 16 * 28;
        std::vector<uint8_t> adpcm = testdisc::encode_adpcm(testdisc::tone(samples, period, 6000));
        adpcm.resize(static_cast<size_t>(e.size));
        file.resize(static_cast<size_t>(e.offset), 0);  // the sample's header: zeros
        file.insert(file.end(), adpcm.begin(), adpcm.end());
        period += 5;
    }
    return file;
}

void put_word(std::vector<uint8_t>& out, size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

std::vector<uint8_t> bgm_file() {
    std::vector<uint8_t> file;
    int period = 50;
    for (const BgmTrack& t : kBgmTable) {
        std::vector<uint8_t> track(static_cast<size_t>(t.size), 0);
        const auto frames = static_cast<uint32_t>((t.size - kTrackHeaderBytes) / 4);
        track[0] = 'T', track[1] = 'M', track[2] = 'U', track[3] = '1';
        put_word(track, 4, kTrackRate, 4);
        put_word(track, 8, frames, 4);
        put_word(track, 16, t.loop != 0 ? frames : 0, 4);  // the loop's end; it starts at 0
        put_word(track, 20, 2, 2);                          // channels
        const std::vector<int16_t> wave = testdisc::tone(static_cast<int>(frames), period, 2500);
        for (uint32_t f = 0; f < frames; ++f) {
            const auto s = static_cast<uint16_t>(wave[f]);
            put_word(track, kTrackHeaderBytes + 4 * f, s, 2);
            put_word(track, kTrackHeaderBytes + 4 * f + 2, s, 2);
        }
        file.insert(file.end(), track.begin(), track.end());
        period += 6;
    }
    return file;
}

}  // namespace

Picture char_sheet() {
    Picture p(256, 128);
    for (int code = 0; code < 256; ++code)
        for (int half = 0; half < 2; ++half)
            draw_code(p, half * 128 + (code % 16) * 8, (code / 16) * 8, sheet_character(code), 8);
    return p;
}

Picture char7_sheet() {
    Picture p(128, 128);
    for (int code = 0; code < 112; ++code) draw_code(p, (code % 16) * 8, (code / 16) * 8, sheet_character(code), 7);
    return p;
}

Picture large_font() {
    static constexpr int kRowHeights[7] = {1, 2, 1, 2, 1, 2, 1};
    Picture p(256, 160);
    for (int glyph = 0; glyph <= 161; ++glyph) {
        const int x = (glyph % 21) * 12, y = (glyph / 21) * 12;
        const char c = large_character(glyph);
        const GlyphShape* shape = c == 1 ? nullptr : glyph_shape(c);
        if (shape == nullptr) {
            draw_mark(p, x, y, 12);
            continue;
        }
        draw_shape(p, x + 1, y + 1, 11, 11, *shape, 2, kRowHeights);
    }
    return p;
}

Picture sprite_bank(int bank) {
    Picture p(512, 128);
    for (int code = 0; code < 256; ++code) {
        int x = 0, y = 0;
        cell_of(code, &x, &y);
        draw_sprite(p, x, y, code + bank);
    }
    return p;
}

Picture tile_sheet(int sheet) {
    Picture p(512, 128);
    for (int code = 0; code < 256; ++code) {
        int x = 0, y = 0;
        cell_of(code, &x, &y);
        draw_tile(p, x, y, code + 3 * sheet);
    }
    return p;
}

Picture card_picture() {
    Picture p(144, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 144; ++x) {
            const bool edge = x < 3 || y < 3 || x >= 141 || y >= 93;
            p.at(x, y) = edge ? 15 : ((x + y) / 8) % 2 == 0 ? 4 : 6;
        }
    return p;
}

std::vector<uint16_t> unused_colours() {
    std::vector<uint16_t> c(16);
    for (int i = 1; i < 16; ++i) c[static_cast<size_t>(i)] = rgb(2 * i, 2 * i, 2 * i);
    return c;
}

std::vector<uint16_t> font_colours() {
    // Palette 0 white on a dark outline (opaque black would turn transparent
    // on loading), then grey ramps.
    std::vector<uint16_t> c(256);
    for (int k = 0; k < 16; ++k)
        for (int i = 1; i < 16; ++i) c[static_cast<size_t>(16 * k + i)] = rgb(2 * i, 2 * i, 2 * i);
    c[kBody] = rgb(31, 31, 31);
    c[2] = rgb(20, 20, 20);
    c[kOutline] = rgb(2, 2, 2);
    return c;
}

std::vector<uint16_t> card_colours() {
    std::vector<uint16_t> c(256);
    for (int i = 1; i < 16; ++i) c[static_cast<size_t>(i)] = rgb(i, i, 2 * i);
    return c;
}

std::vector<DiscFile> disc_files() {
    const std::vector<uint16_t> none = unused_colours();
    // OBJECT0 carries a full colour table, so that it decompresses to the
    // length its file is always read with.
    std::vector<uint16_t> object0_colours(256, 0);
    return {
        {"CHAR2.DEE", dee_lz(tim_4bit(char_sheet(), 640, 0, none, 0, 480))},
        {"OBJECT0.DEE", dee_lz(tim_4bit(sprite_bank(0), 640, 128, object0_colours, 0, 486))},
        {"OBJECT1.DEE", dee_lz(tim_4bit(sprite_bank(1), 768, 128, none, 0, 486))},
        {"OBJECT2.DEE", dee_lz(tim_4bit(sprite_bank(2), 896, 16, none, 0, 486))},
        {"SCRL8.DEE", dee_lz(tim_4bit(tile_sheet(0), 640, 256, none, 0, 484))},
        {"SCRL9.DEE", dee_lz(tim_4bit(tile_sheet(1), 768, 256, none, 0, 485))},
        {"FONT16.DEE", dee_lz(tim_4bit(large_font(), 896, 272, font_colours(), 0, 487))},
        {"VTCARD.DEE", dee_stored(tim_4bit(card_picture(), 960, 256, card_colours(), 0, 490))},
        {"VTCHAR7.DEE", dee_lz(tim_4bit(char7_sheet(), 960, 368, none, 0, 480))},
        {"SE.DAT", se_file()},
        {"BGM.DAT", bgm_file()},
    };
}

}  // namespace vantrel::writer
