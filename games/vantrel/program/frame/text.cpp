/*
 * Turns strings, numbers and blocks of bytes into drawable state in two separate ways. One appends
 * glyphs with a position and colour to text_items, which keeps growing until text_clear sets its
 * count back to 0, so a frame clears first and draws after. The other writes codes and attributes
 * into fixed arrays, which hold them until they are overwritten; text-layer writes go through put
 * and text_cell, while the status helpers clip to area 1 themselves.
 */
#include "games/vantrel/program/frame/text.h"

#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/frame/layers.h"

namespace vantrel {

TextItem text_items[kTextItems];
int32_t text_item_count = 0;
uint8_t text_codes[kTextCells];
uint8_t text_attrs[kTextCells];
uint8_t status1_codes[kStatus1Cells];
uint8_t status1_attrs[kStatus1Cells];
uint8_t status2_codes[kStatus2Cells];
uint8_t status2_attrs[kStatus2Cells];

const uint8_t kItemColourTable[kItemColours][3] = {
    {128, 128, 128}, {80, 80, 80}, {0, 32, 255}, {128, 128, 0}, {0, 16, 160}, {192, 0, 192},
    {128, 0, 128},   {0, 192, 0},  {0, 128, 0},  {192, 0, 0},   {128, 0, 0},
};

namespace {

constexpr int kSmallStep = 8, kLargeStep = 12;
// -1 because 0 is a real glyph in both fonts: '0' in the small one, 'A' in the large one.
constexpr int kNoGlyph = -1;
constexpr uint8_t kStatusEnd = 0xFF;

// The four button glyphs take colours of their own: the first for a normal
// item, the second for any other colour argument.
struct ButtonColour {
    int glyph, normal, other;
};
// The colours are rows of kItemColourTable, the second a darker shade of the first: row 9 is red
// 192, row 10 red 128.
constexpr ButtonColour kButtonColours[] = {{107, 9, 10}, {108, 7, 8}, {109, 5, 6}, {110, 2, 4}};

int small_glyph(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    switch (c) {
        case '.': return 36;
        case '-': return 37;
        case '?': return 39;
        case '[': return 47;
        case ']': return 48;
        case '\\': return 106;
        case 0xB1: return 107;
        case 0xB2: return 108;
        case 0xB3: return 109;
        case 0xB4: return 110;
        default: return 0;
    }
}

// Characters the large font has no glyph for add no item.
int large_glyph(uint8_t c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '0' && c <= '9') return c - '0' + 30;
    switch (c) {
        case '?': return 26;
        case '-': return 27;
        case '.': return 28;
        case '@': case 'k': return 40;
        case 'a': return 41;
        case 'i': return 42;
        default: break;
    }
    // These codes keep a fixed distance, 'b' (98) giving 121 and 0x8A (138) giving 161; 'i' and
    // 'k' are left out because the switch has already returned for them.
    if ((c >= 'b' && c <= 'h') || c == 'j' || (c >= 'l' && c <= 0x8A)) return c + 23;
    return kNoGlyph;
}

bool add_item(int32_t x, int32_t y, int32_t colour, int glyph, int font) {
    if (text_item_count >= kTextItems) return false;
    text_items[text_item_count++] = TextItem{static_cast<int16_t>(x), static_cast<int16_t>(y),
                                             static_cast<uint8_t>(colour), static_cast<uint8_t>(glyph),
                                             static_cast<uint8_t>(font), 0};
    return true;
}

void put(uint16_t address, uint8_t value) {
    if (uint8_t* c = text_cell(address)) *c = value;
}

// Digits with the leading zeros blank; the last digit always shows.
template <typename Put>
void put_digits(const uint8_t* digits, int32_t n, Put&& put_at) {
    bool leading = true;
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t d = digits[i];
        // With n = 3, 0 0 5 gives blank, blank, 5 and 0 0 0 gives blank, blank, 0; zeros after a
        // shown digit stay, as in 1 0 5.
        if (d != 0 || i == n - 1) leading = false;
        put_at(i, leading ? kBlankCode : d);
    }
}

int status_index(int32_t column, int32_t line) { return column + line * kStatusColumns; }

}  // namespace

// Clearing the attribute bit folds both ranges onto one index: 0xD461 becomes 0xD061, 33 past the
// base, so it names attribute cell 33 (column 1, row 1).
uint8_t* text_cell(uint16_t address) {
    const bool attr = (address & kTextAttrBit) != 0;
    const int n = (address & ~kTextAttrBit) - kTextCodeBase;
    if (n < 0 || n >= kTextCells) return nullptr;
    return attr ? &text_attrs[n] : &text_codes[n];
}

void text_clear() { text_item_count = 0; }

void text_draw(int32_t x, int32_t y, int32_t colour, const char* text) {
    const bool turned = display_layout == 2;
    for (const char* p = text; *p != 0; ++p) {
        const auto c = static_cast<uint8_t>(*p);
        if (c != ' ') {
            const int glyph = small_glyph(c);
            int32_t item_colour = colour;
            // For the four button glyphs the caller's colour is not stored; it only chooses
            // between the two rows, 0 meaning the normal one.
            for (const ButtonColour& b : kButtonColours)
                if (b.glyph == glyph) item_colour = colour == 0 ? b.normal : b.other;
            if (!add_item(x, y, item_colour, glyph, 0)) return;
        }
        (turned ? y : x) += kSmallStep;
    }
}

void text_draw_large(int32_t x, int32_t y, int32_t colour, const char* text) {
    const bool turned = display_layout == 2;
    for (const char* p = text; *p != 0; ++p) {
        const auto c = static_cast<uint8_t>(*p);
        const int glyph = c == ' ' ? kNoGlyph : large_glyph(c);
        if (glyph != kNoGlyph && !add_item(x, y, colour, glyph, 1)) return;
        (turned ? y : x) += kLargeStep;
    }
}

// A record takes 3 + count bytes, its address low byte first. When typing, the block is still
// being read after each sleep, so its bytes must stay in place until the call returns.
void text_block_write(const uint8_t* block) {
    const bool typing = block[0] != 0;
    for (const uint8_t* r = block + 1; r[0] != 0; r += 3 + r[0]) {
        const auto address = static_cast<uint16_t>(r[1] | r[2] << 8);
        for (int i = 0; i < r[0]; ++i) {
            if (typing) task_sleep(1);
            put(static_cast<uint16_t>(address + kLineStep * i), r[3 + i]);
        }
    }
}

void text_block_list(const uint8_t* list) {
    for (const uint8_t* r = list; r[0] != 0; r += 5)
        text_fill_rect(static_cast<uint16_t>(r[2] | r[3] << 8), r[0], r[1], r[4]);
}

void text_fill_line(uint16_t address, int32_t count, uint8_t value) {
    for (int32_t i = 0; i < count; ++i) put(static_cast<uint16_t>(address + kLineStep * i), value);
}

// Keep the rectangle within rows 0-31: one line down is address + 1, so from row 31 the second
// line lands in row 0 of the next column.
void text_fill_rect(uint16_t address, int32_t width, int32_t height, uint8_t value) {
    for (int32_t line = 0; line < height; ++line) text_fill_line(static_cast<uint16_t>(address + line), width, value);
}

void text_copy_rect(uint16_t address, const uint8_t* source, int32_t width, int32_t height) {
    for (int32_t line = 0; line < height; ++line)
        for (int32_t i = 0; i < width; ++i)
            put(static_cast<uint16_t>(address + line + kLineStep * i), source[line * width + i]);
}

// The caller guarantees the size: at least 32 x (width - 1) + height bytes, which is 66 for width
// 3 and height 2.
void buffer_fill_rect(uint8_t* buffer, int32_t width, int32_t height, uint8_t value) {
    for (int32_t line = 0; line < height; ++line)
        for (int32_t i = 0; i < width; ++i) buffer[line + kLineStep * i] = value;
}

uint16_t text_put_digits(uint16_t address, const uint8_t* digits, int32_t n) {
    put_digits(digits, n, [&](int32_t i, uint8_t code) { put(static_cast<uint16_t>(address + kLineStep * i), code); });
    return static_cast<uint16_t>(address + kLineStep * n);
}

void status_fill(int32_t column, int32_t line, int32_t count, uint8_t value) {
    for (int32_t i = status_index(column, line), end = i + count; i < end && i < kStatus1Cells; ++i)
        if (i >= 0) status1_attrs[i] = value;
}

// Cells before the area are skipped while the text still moves on, so a negative start cuts off
// the front.
void status_write(int32_t column, int32_t line, const uint8_t* text) {
    for (int32_t i = status_index(column, line); *text != kStatusEnd && i < kStatus1Cells; ++i, ++text)
        if (i >= 0) status1_codes[i] = *text;
}

void status_digits(int32_t column, int32_t line, const uint8_t* digits, int32_t n) {
    const int32_t first = status_index(column, line);
    auto put_status = [](int32_t i, uint8_t code) {
        if (i >= 0 && i < kStatus1Cells) status1_codes[i] = code;
    };
    put_digits(digits, n, [&](int32_t i, uint8_t code) { put_status(first + i, code); });
    // After a number that ends in column 7, this 0 goes to column 0 of the next line; past the
    // area it is dropped.
    put_status(first + n, 0);
}

// bias is the value an entry would hold for the table's own first byte: with bias 0x8000, entry
// 0x8010 gives table + 16. The caller keeps index within the table.
const uint8_t* offset_table_entry(const uint8_t* table, uint16_t bias, int32_t index) {
    const auto entry = static_cast<uint16_t>(table[2 * index] | table[2 * index + 1] << 8);
    return table + (entry - bias);
}

}  // namespace vantrel
