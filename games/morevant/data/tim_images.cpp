/*
 * Draws the menu pictures from small letter shapes and packs them as TIM images in memory. A text
 * goes through the shape lookup, is cut to six rows a letter and painted into a buffer of one byte
 * a texel; the packer then adds the colour table and joins two texels to a byte. The fonts, title
 * pictures and option pictures differ in layout, colours and place in video memory but share this
 * path. The option pictures are also joined into one block behind a table of offsets.
 */
#include "games/morevant/data/tim_images.h"

#include <array>
#include <cstddef>

namespace morevant {
namespace {

void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
// Low half first, so the whole word is little-endian as TIM needs.
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// The shapes: 7 rows of 5 bits.
struct Shape {
    char c;
    uint8_t rows[7];
};
constexpr Shape kShapes[] = {
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}}, {'b', {0x10, 0x10, 0x1E, 0x11, 0x11, 0x11, 0x1E}},
    {'c', {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E}}, {'d', {0x01, 0x01, 0x0F, 0x11, 0x11, 0x11, 0x0F}},
    {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}}, {'f', {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08}},
    {'g', {0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E}}, {'h', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}}, {'j', {0x02, 0x00, 0x06, 0x02, 0x02, 0x12, 0x0C}},
    {'k', {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12}}, {'l', {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'m', {0x00, 0x00, 0x1A, 0x15, 0x15, 0x11, 0x11}}, {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'o', {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}}, {'p', {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10}},
    {'q', {0x00, 0x00, 0x0D, 0x13, 0x0F, 0x01, 0x01}}, {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}},
    {'s', {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E}}, {'t', {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06}},
    {'u', {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D}}, {'v', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'w', {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A}}, {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}},
    {'y', {0x00, 0x00, 0x11, 0x11, 0x0F, 0x01, 0x0E}}, {'z', {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}}, {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}},
};
// Stands in for characters without a shape, such as the space in "game start", which then leave
// their cell untouched.
constexpr uint8_t kBlank[7] = {};

// Texels hold indexes into this table: 0 is the background, which the console leaves transparent
// for the value 0x0000, 1 the white of the words and 4 the yellow of the button glyphs.
constexpr uint16_t kMenuColours[16] = {0x0000, 0x7FFF, 0x4210, 0x2108, 0x03FF, 0x7C1F, 0x03E0, 0x001F,
                                       0x7C00, 0x5294, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000};

// Character c's cell in the letters' image (which starts at v 48): the
// menus' glyph rule, truncated division.
void letter_cell(char c, int* u, int* v) {
    if (c == '.') {
        *u = 56, *v = 80;
        return;
    }
    // The division and remainder truncate toward zero, so digits, whose e is negative, need the
    // wrap to 0-255 below. 'a' gives e = 10 and cell (80, 64); '0' gives e = -39, remainder -7, u
    // = -56 + 256 = 200 and v = 64 - 16 = 48. Flooring instead would move the digits to other
    // cells.
    const int e = static_cast<int8_t>(c - 87);
    *u = ((8 * (e % 16)) % 256 + 256) % 256;
    *v = 64 + 8 * (e / 16);
}

// The width must be a multiple of 4, since four texels share a 16-bit column. It should also cover
// 8 texels a character, as draw_text clips what goes past the right edge.
std::vector<uint8_t> words_picture(int16_t x, int16_t y, int16_t clut_x, int16_t clut_y, int width,
                                   const std::string& text) {
    std::vector<uint8_t> t(static_cast<size_t>(width) * 8, 0);
    draw_text(t, width, 0, 0, text, 1);
    return tim_4bit(x, y, static_cast<uint16_t>(width / 4), 8, clut_x, clut_y, kMenuColours, t);
}

}  // namespace

std::vector<uint8_t> tim_4bit(int16_t x, int16_t y, uint16_t w16, uint16_t h, int16_t clut_x, int16_t clut_y,
                              const uint16_t (&colours)[16], const std::vector<uint8_t>& texels) {
    std::vector<uint8_t> out;
    put32(out, 0x10);
    put32(out, 8);
    // A block's length counts its own 12-byte head: 4 for the length and 8 for position and size,
    // then 16 colours of 2 bytes.
    put32(out, 12 + 32);
    put16(out, static_cast<uint16_t>(clut_x));
    put16(out, static_cast<uint16_t>(clut_y));
    put16(out, 16);
    put16(out, 1);
    for (const uint16_t c : colours) put16(out, c);
    // Same rule for the image: a picture 96 texels wide and 8 high has w16 = 24, so 12 + 2 * 24 *
    // 8 = 396 bytes.
    put32(out, 12 + 2u * w16 * h);
    put16(out, static_cast<uint16_t>(x));
    put16(out, static_cast<uint16_t>(y));
    put16(out, w16);
    put16(out, h);
    const size_t width = 4u * w16;
    for (size_t row = 0; row < h; ++row)
        for (size_t col = 0; col < width; col += 2) {
            // The left texel goes in the low four bits: texels 1 and 4 become 0x41. Texels missing
            // from a short buffer count as 0, and values over 15 lose their upper bits.
            const size_t i = row * width + col;
            const uint8_t lo = i < texels.size() ? texels[i] & 15 : 0;
            const uint8_t hi = i + 1 < texels.size() ? texels[i + 1] & 15 : 0;
            out.push_back(static_cast<uint8_t>(lo | hi << 4));
        }
    return out;
}

// Case matters: 'm' and 'M' have separate shapes, while 'A' has none and comes back blank. The
// pointer is to seven static rows and is never null.
const uint8_t* glyph_shape(char c) {
    for (const Shape& s : kShapes)
        if (s.c == c) return s.rows;
    return kBlank;
}

std::array<uint8_t, 6> picture_rows(char c) {
    const uint8_t* rows = glyph_shape(c);
    // Row 1 goes when no other rule applies, as for '0', where no neighbouring rows from row 1 on
    // are equal.
    int drop = 1;
    if (rows[0] == 0) {
        drop = 0;
    } else if (rows[6] == 0) {
        drop = 6;
    } else {
        // Dropping one of two equal rows shortens a stroke without losing a detail: 'b' has 0x11
        // in rows 3 and 4, so row 3 goes. The search starts at row 1, so the top row is kept even
        // where row 1 repeats it.
        for (int r = 1; r < 6; ++r)
            if (rows[r] == rows[r + 1]) {
                drop = r;
                break;
            }
    }
    std::array<uint8_t, 6> out{};
    // Exactly one row is skipped because drop is always 0 to 6, which keeps o within the six rows.
    for (int r = 0, o = 0; r < 7; ++r)
        if (r != drop) out[static_cast<size_t>(o++)] = rows[r];
    return out;
}

// Paints set bits and leaves the other texels alone, so several calls can share one buffer, as the
// button font does with two inks.
void draw_text(std::vector<uint8_t>& texels, int width, int x, int y, const std::string& text, uint8_t ink) {
    for (size_t n = 0; n < text.size(); ++n) {
        const std::array<uint8_t, 6> rows = picture_rows(text[n]);
        for (int r = 0; r < 6; ++r)
            for (int b = 0; b < 5; ++b) {
                if ((rows[static_cast<size_t>(r)] >> (4 - b) & 1) == 0) continue;
                // The offset of 1 leaves column 0 and row 0 of the cell clear; columns 6 and 7 and
                // row 7 stay clear too. The second character's strokes begin at x + 9.
                const int tx = x + 8 * static_cast<int>(n) + 1 + b, ty = y + 1 + r;
                const size_t i = static_cast<size_t>(ty) * static_cast<size_t>(width) + static_cast<size_t>(tx);
                // The index is used only after these checks. Without the test on tx, a letter past
                // the right edge would run on into the next texel row.
                if (tx >= 0 && tx < width && ty >= 0 && i < texels.size()) texels[i] = ink;
            }
    }
}

std::vector<uint8_t> menu_font_letters() {
    // v 48 to 87 of the page, all 256 texels wide.
    constexpr int kWidth = 256, kTop = 48, kRows = 40;
    std::vector<uint8_t> t(static_cast<size_t>(kWidth) * kRows, 0);
    const std::string chars = "abcdefghijklmnopqrstuvwxyz0123456789.";
    for (const char c : chars) {
        int u = 0, v = 0;
        letter_cell(c, &u, &v);
        // letter_cell counts v from the top of the page while the buffer begins at v 48, so kTop
        // is taken off here and added back to the image's y below.
        draw_text(t, kWidth, u, v - kTop, std::string(1, c), 1);
    }
    return tim_4bit(kMenuFontPageX, kMenuFontPageY + kTop, kWidth / 4, kRows, 784, 481, kMenuColours, t);
}

std::vector<uint8_t> menu_font_buttons() {
    constexpr int kWidth = 56;
    std::vector<uint8_t> t(static_cast<size_t>(kWidth) * 8, 0);
    // The four glyphs fill texels 0 to 31 and the "?" cell 48 to 55, hence the width of 56.
    draw_text(t, kWidth, 0, 0, "MPST", 4);
    draw_text(t, kWidth, 48, 0, "?", 1);
    return tim_4bit(kMenuFontPageX, kMenuFontPageY + 168, kWidth / 4, 8, 704, 432, kMenuColours, t);
}

// The pictures lie under one another, 8 lines apart, and their colour tables sit side by side, 16
// entries apart, so none overwrites another.
std::vector<std::vector<uint8_t>> title_menu_pictures() {
    return {words_picture(640, 0, 640, 496, 96, "game start"), words_picture(640, 8, 656, 496, 96, "option"),
            words_picture(640, 16, 672, 496, 96, "exit")};
}

std::vector<std::vector<uint8_t>> option_pictures() {
    // Each picture: its words (or a pattern) and its width in texels.
    struct Picture {
        const char* words;
        int width, height;
    };
    // The order matters: the index picks the colour table's place and the checker shade, and it is
    // the picture's position in the offset table of option_pictures_part.
    const Picture pictures[28] = {
        {"option", 64, 8},    {"level", 64, 8},     {"sound test", 96, 8}, {"key config", 96, 8},
        {"default", 64, 8},   {"shot", 48, 8},      {"jump", 48, 8},       {"press start", 96, 8},
        {"vibration", 80, 8}, {"off", 32, 8},       {"on", 32, 8},         {"speed", 48, 8},
        {"M", 8, 8},          {"P", 8, 8},          {"S", 8, 8},           {"T", 8, 8},
        {"0123", 32, 8},      {nullptr, 64, 48},    {nullptr, 64, 48},     {"0123456789", 80, 8},
        {"", 4, 8},           {"", 4, 8},           {"", 4, 8},            {"", 4, 8},
        {"", 4, 8},           {"0123456789", 80, 8}, {"music", 48, 8},     {"effects", 64, 8},
    };
    std::vector<std::vector<uint8_t>> out;
    int x = 0, y = 0, row_height = 0;  // texel position in the page at (384, 0)
    for (int p = 0; p < 28; ++p) {
        const Picture& pic = pictures[p];
        // Starts a new row when the picture would pass texel 256; ending exactly there is allowed.
        // The first three fill 64 + 64 + 96 = 224, so the fourth, 96 wide, moves to y = 8. The
        // step down is the tallest picture of the row left behind.
        if (x + pic.width > 256) x = 0, y += row_height, row_height = 0;
        std::vector<uint8_t> t(static_cast<size_t>(pic.width) * pic.height, 0);
        uint16_t colours[16] = {};
        for (int i = 0; i < 16; ++i) colours[i] = kMenuColours[i];
        // A null must be caught here, since draw_text would build a string from it.
        if (pic.words == nullptr) {
            // The backdrop's two checker templates: blocks of 8 in two shades.
            const uint16_t shade = p == 17 ? 0x1084 : 0x18C6;
            // Changes this picture's own copy of the colours. Adding 0x0421 raises each of the
            // three 5-bit channels by one, so 0x1084 is paired with 0x14A5.
            colours[1] = shade, colours[2] = static_cast<uint16_t>(shade + 0x0421);
            for (int ty = 0; ty < pic.height; ++ty)
                for (int tx = 0; tx < pic.width; ++tx)
                    t[static_cast<size_t>(ty * pic.width + tx)] = static_cast<uint8_t>(((tx / 8 + ty / 8) & 1) + 1);
        } else {
            draw_text(t, pic.width, 0, 0, pic.words, 1);
        }
        // Four texels make one 16-bit column, hence x / 4. Colour tables stand 16 to a line:
        // picture 17 has its own at (16, 481).
        out.push_back(tim_4bit(static_cast<int16_t>(384 + x / 4), static_cast<int16_t>(y),
                               static_cast<uint16_t>(pic.width / 4), static_cast<uint16_t>(pic.height),
                               static_cast<int16_t>(16 * (p % 16)), static_cast<int16_t>(480 + p / 16), colours, t));
        x += pic.width;
        if (pic.height > row_height) row_height = pic.height;
    }
    return out;
}

std::vector<uint8_t> option_pictures_part() {
    const std::vector<std::vector<uint8_t>> pictures = option_pictures();
    std::vector<uint8_t> part;
    put32(part, static_cast<uint32_t>(pictures.size()));
    // The images begin behind the count and the offsets: 4 + 4 * 28 = 116 for 28 pictures. The
    // first picture takes 8 + 44 + 12 + 256 = 320 bytes, so the second offset is 436. The images
    // must be appended in the same order.
    uint32_t at = 4 + 4 * static_cast<uint32_t>(pictures.size());
    for (const auto& p : pictures) {
        put32(part, at);
        at += static_cast<uint32_t>(p.size());
    }
    for (const auto& p : pictures) part.insert(part.end(), p.begin(), p.end());
    return part;
}

std::vector<uint8_t> option_vram_part() {
    std::vector<uint8_t> v(0x10000, 0);
    // Mixing in the high byte of the index makes each stretch of 256 bytes differ from the others:
    // byte 1 is 7, byte 0x101 is 7 ^ 1 = 6.
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>((i * 7) ^ (i >> 8));
    return v;
}

}  // namespace morevant
