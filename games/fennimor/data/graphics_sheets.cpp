// The graphics sheets, the colour table and the tile map, drawn at the first
// call.
#include "games/fennimor/data/graphics_sheets.h"

#include <array>
#include <cstring>
#include <vector>

#include "games/fennimor/data/glyphs.h"

namespace fennimor {
namespace {

// Draws seven 4-bit TIM images in code on the first request and serves them from one static array.
// draw_all builds each picture in a temporary Sheet and copies the finished bytes into g_storage;
// sheet_tim runs it before handing out a pointer, and sheet_texel reads through sheet_tim, so it
// also sees what a caller has since written there. The colour table and the two map tables are
// separate statics, each built by its own first call.
constexpr int kSprites = 128;

void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

class Sheet {
public:
    explicit Sheet(const SheetPlace& p) : place_(p), bytes_(kTimPixelsAt + p.width * p.height / 2, 0) {
        put32(bytes_, 0, 0x10);
        put32(bytes_, 4, 8);
        // The 16 colours of this block are never written and stay 0 from the constructor's fill.
        put32(bytes_, 8, kTimClutBlockBytes);
        put16(bytes_, 12, 0);
        put16(bytes_, 14, 480);
        put16(bytes_, 16, 16);
        put16(bytes_, 18, 1);
        put32(bytes_, kTimImageHeaderAt, 12 + p.width * p.height / 2);
        put16(bytes_, kTimImageHeaderAt + 4, static_cast<uint32_t>(p.x));
        put16(bytes_, kTimImageHeaderAt + 6, static_cast<uint32_t>(p.y));
        // Four texels share a 16-bit unit, so 256 texels give 64 units and the 224-texel panel 56.
        put16(bytes_, kTimImageHeaderAt + 8, static_cast<uint32_t>(p.width / 4));
        put16(bytes_, kTimImageHeaderAt + 10, static_cast<uint32_t>(p.height));
    }
    // Texels outside the sheet are dropped. Halving the running index finds the byte, which needs
    // an even width: texel (3, 1) of a 256-wide sheet is index 259, byte 129, high nibble. The
    // colour must be 0-15, or an even texel would spill into its neighbour's nibble.
    void set(int u, int v, int colour) {
        if (u < 0 || v < 0 || u >= place_.width || v >= place_.height) return;
        uint8_t& b = bytes_[kTimPixelsAt + (v * place_.width + u) / 2];
        b = (u & 1) ? static_cast<uint8_t>((b & 0x0F) | colour << 4) : static_cast<uint8_t>((b & 0xF0) | colour);
    }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    SheetPlace place_;
    std::vector<uint8_t> bytes_;
};

void draw_glyph(Sheet& s, int u, int v, int code, int colour, uint8_t (*rows)(int, int) = glyph_row) {
    for (int y = 0; y < 8; ++y) {
        const uint8_t row = rows(code, y);
        for (int x = 0; x < 8; ++x)
            if (row & (0x80 >> x)) s.set(u + x, v + y, colour);
    }
}

void draw_block(Sheet& s, int u, int v, int code, int bank) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The marker is tested first so that it covers the frame's corner. Inside, colours run
            // from 5 to 12 or are 1: code 0x80 has only bit 7 set, so just the texels with (x +
            // 2y) & 7 equal to 7, such as (1, 3), get colour 5.
            int c;
            if (x < 2 && y < 2) c = 15;
            else if (x == 0 || y == 0 || x == 7 || y == 7) c = 3 + bank;
            else c = ((code >> ((x + 2 * y) & 7)) & 1) ? 5 + (code & 7) : 1;
            s.set(u + x, v + y, c);
        }
}

void draw_tiles(Sheet& s) {
    for (int t = 0; t < 512; ++t) {
        // Tile 0x141 is code 0x41 in bank 1, drawn at (8, 160) in colour 2.
        const int code = t & 0xFF, bank = t >> 8;
        const int u = (t & 15) * 8, v = (t >> 4) * 8;
        if (code == 0x20) continue;
        if (code > kGlyphFirst && code <= kGlyphLast) draw_glyph(s, u, v, code, 1 + bank);
        else draw_block(s, u, v, code, bank);
    }
}

void draw_sprites(Sheet& s) {
    for (int n = 0; n < kSprites; ++n) {
        int u0 = 0, v0 = 0;
        sprite_sheet_place(n, &u0, &v0);
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x) {
                // The body stays within 2-13, so the marker (15) and the dots (14) stand out on
                // every sprite.
                int c = (x == 1 || y == 1 || x == 14 || y == 14) ? 1 : 2 + n % 12;
                if (x >= 2 && x <= 4 && y >= 2 && y <= 4) c = 15;
                // Dots sit at x = 3, 5, 7 and 9 for the number's low four bits; sprite 5 has them
                // at 3 and 7.
                if (y == 12 && x >= 3 && x <= 9 && (x & 1) && ((n >> ((x - 3) / 2)) & 1)) c = 14;
                s.set(u0 + x, v0 + y, c);
            }
    }
}

void draw_font(Sheet& s) {
    for (int n = kGlyphFirst; n <= kGlyphLast; ++n) draw_glyph(s, (n & 15) * 8, (n >> 4) * 8, n, 1, font_glyph_row);
}

void draw_pattern(Sheet& s, const SheetPlace& p, int shift) {
    for (int v = 0; v < p.height; ++v)
        for (int u = 0; u < p.width; ++u) s.set(u, v, ((u >> 3) + (v >> 3) + shift) & 15);
}

constexpr uint32_t tim_bytes(const SheetPlace& p) { return kTimPixelsAt + static_cast<uint32_t>(p.width * p.height / 2); }

// Evaluated at compile time to size g_storage: six sheets of 32832 bytes and the panel's 9024 make
// 206016.
constexpr uint32_t all_tim_bytes() {
    uint32_t n = 0;
    for (const SheetPlace& p : kSheetPlaces) n += tim_bytes(p);
    return n;
}

// The images lie in the module's image (not on the heap): the platform
// layer's image calls take them by their console address.
alignas(4) uint8_t g_storage[all_tim_bytes()];

// Images lie back to back in enum order, so sheet 2 starts at byte 65664. Each size is a multiple
// of 4, which keeps every image word-aligned.
uint8_t* storage_of(int sheet) {
    uint32_t at = 0;
    for (int i = 0; i < sheet; ++i) at += tim_bytes(kSheetPlaces[i]);
    return g_storage + at;
}

void draw_all() {
    static const bool drawn = [] {
        // Sheet has no default constructor, so a sheet added to the enum without an entry here
        // does not compile.
        std::array<Sheet, kGraphicsSheets> a = {Sheet(kSheetPlaces[0]), Sheet(kSheetPlaces[1]), Sheet(kSheetPlaces[2]),
                                                Sheet(kSheetPlaces[3]), Sheet(kSheetPlaces[4]), Sheet(kSheetPlaces[5]),
                                                Sheet(kSheetPlaces[6])};
        draw_tiles(a[kSheetTiles]);
        draw_sprites(a[kSheetSprites]);
        draw_font(a[kSheetFont]);
        for (int i = kSheetExtraA; i <= kSheetPanel; ++i) draw_pattern(a[i], kSheetPlaces[i], i);
        // The copy fits because the Sheet constructor and tim_bytes compute the same size; change
        // them together.
        for (int i = 0; i < kGraphicsSheets; ++i) std::memcpy(storage_of(i), a[i].bytes().data(), a[i].bytes().size());
        return true;
    }();
    (void)drawn;
}

}  // namespace

// The pointer leads to the shared storage, not a copy, and the sheets are drawn only once, so a
// caller's changes persist.
uint8_t* sheet_tim(GraphicsSheet sheet, uint32_t* size) {
    draw_all();
    if (size != nullptr) *size = tim_bytes(kSheetPlaces[sheet]);
    return storage_of(sheet);
}

int sheet_texel(GraphicsSheet sheet, int u, int v) {
    const SheetPlace& p = kSheetPlaces[sheet];
    if (u < 0 || v < 0 || u >= p.width || v >= p.height) return 0;
    const uint8_t b = sheet_tim(sheet)[kTimPixelsAt + (v * p.width + u) / 2];
    return (u & 1) ? b >> 4 : b & 0x0F;
}

void sprite_sheet_place(int number, int* u, int* v) {
    // Numbers 0x70-0x7F would need rows 14 and 15, and row 15 would start at texel 256, past the
    // sheet. They go in four columns to the right of the others instead: 0x75 lies at (160, 32).
    if ((number & 0x70) == 0x70) {
        *u = (number & 3) * 16 + 144;
        *v = ((number >> 2) & 3) * 16 + 16;
    } else {
        *u = (number & 7) * 16 + 16;
        *v = ((number >> 3) & 15) * 16 + 16;
    }
}

const uint16_t* colour_table() {
    static const std::array<uint16_t, kColourTableColours> table = [] {
        std::array<uint16_t, kColourTableColours> t{};
        for (int p = 0; p < kPalettes; ++p) {
            if (p == kBlankPaletteA || p == kBlankPaletteB) continue;
            for (int i = 1; i < 16; ++i) {
                // Each channel falls in 8-31, which fits five bits and is never 0. Palette 1,
                // colour 1 gives r 24, g 28, b 28, stored as 0x7398.
                const int r = 8 + (p * 5 + i * 11) % 24;
                const int g = 8 + (p * 13 + i * 7) % 24;
                const int b = 8 + (p * 3 + i * 17) % 24;
                t[static_cast<size_t>(p * 16 + i)] = static_cast<uint16_t>(r | g << 5 | b << 10);
            }
        }
        return t;
    }();
    return table.data();
}

const uint8_t* tile_map_data() {
    static const std::vector<uint8_t> map = [] {
        std::vector<uint8_t> m(8 + 2 * kMapCells, 0);
        m[4] = 48;
        m[5] = 48;
        m[6] = 8;
        m[7] = 8;
        // The largest number, 2303, fits 16 bits; cell 300 is stored at byte 608 as 0x2C, 0x01.
        for (int n = 0; n < kMapCells; ++n) put16(m, 8 + 2 * static_cast<size_t>(n), static_cast<uint32_t>(n));
        return m;
    }();
    return map.data();
}

const uint8_t* tile_cell_data() {
    static const std::vector<uint8_t> cells = [] {
        std::vector<uint8_t> c(8 + 8 * kMapCells, 0);
        for (int n = 0; n < kMapCells; ++n) {
            // Cell 1 starts at byte 16, with its palette word at 18 and its page word at 22; the
            // bytes not written here stay 0.
            const size_t at = 8 + 8 * static_cast<size_t>(n);
            put16(c, at + 2, 0x7800);
            put16(c, at + 6, 0x008C);
        }
        return c;
    }();
    return cells.data();
}

}  // namespace fennimor
