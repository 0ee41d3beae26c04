/*
 * Writes numbers, large characters and text items into the text planes through cell cursors. walk8
 * and walk16 turn an item's characters into text_cell_put calls and return the address just past
 * the end mark, so a caller can carry on with data stored behind it. The public item functions
 * choose the walk, the position and whether to write or blank; erasing takes the same path as
 * printing, so it reaches the same cells as long as the text scroll has not moved in between.
 */
#include "games/mira2/framework/text/printing.h"

#include <cstring>

#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/framework/tasks/waits.h"

namespace mira2 {

// Splits the byte into its two hex digits, so a packed decimal 0x25 writes glyphs 2 and 5. The
// digit values serve as the glyph codes, and a high digit of 0 is written too.
void put_digit_pair(uint8_t value, uint16_t attribute, TextCursor cell) {
    text_cell_put(cell, value / 16, attribute);
    text_cell_put(text_cell_next(cell), value % 16, attribute);
}

void put_number8(uint16_t attribute, TextCursor cell, const uint8_t* number) {
    bool leading = true;
    for (int i = 0; i < 8; ++i, cell = text_cell_next(cell)) {
        // The skip still runs the loop's step to the next cell, so digits keep their places: 0 0 0
        // 0 1 0 5 0 writes 1, 0, 5, 0 into cells 4 to 7. The i < 7 test lets a plain zero show.
        if (leading && number[i] == 0 && i < 7) continue;
        leading = false;
        text_cell_put(cell, number[i], attribute);
    }
}

TextCursor put_big_char(uint16_t glyph, uint16_t attribute, TextCursor cell) {
    // Lines run toward lower columns, so the lower half goes into the column before. Glyph 200
    // puts 200 and 201 on the upper line, 216 and 217 below.
    const TextCursor below = text_cell_prev_column(cell);
    text_cell_put(cell, glyph, attribute);
    text_cell_put(text_cell_next(cell), static_cast<uint16_t>(glyph + 1), attribute);
    text_cell_put(below, static_cast<uint16_t>(glyph + 16), attribute);
    text_cell_put(text_cell_next(below), static_cast<uint16_t>(glyph + 17), attribute);
    return text_cell_next(text_cell_next(cell));
}

TextCursor put_tall_char(uint16_t glyph, uint16_t attribute, TextCursor cell) {
    text_cell_put(cell, glyph, attribute);
    text_cell_put(text_cell_prev_column(cell), static_cast<uint16_t>(glyph + 16), attribute);
    return text_cell_next(cell);
}

namespace {

struct Head {
    int8_t x, y;
    uint16_t attribute;
};
Head head_of(const void* item) {
    // Reading bytes serves both item kinds; for 16-bit items it relies on a little-endian host,
    // where byte 0 is the low byte of word 0.
    const auto* b = static_cast<const uint8_t*>(item);
    return {static_cast<int8_t>(b[0]), static_cast<int8_t>(b[1]), static_cast<uint16_t>(b[2] | b[3] << 8)};
}

int32_t plane_or_zero(int32_t plane) { return plane == 1 || plane == 2 ? plane : 0; }

// One walk over an 8-bit item's characters in a plane at (x, y): written with
// the attribute, or blanked. Returns the address after the '@'.
const uint8_t* walk8(const uint8_t* item, int32_t plane, int32_t x, int32_t y, uint16_t attribute, bool erase) {
    TextCursor line = text_cell_address(x, y, plane_or_zero(plane));
    TextCursor cell = line;
    const uint8_t* p = item + 4;
    for (int n = 0; n < kTextItemLimit; ++n) {
        const uint8_t c = *p++;
        if (c == '@') break;
        if (c == '/') {
            line = text_cell_prev_column(line);
            cell = line;
            continue;
        }
        text_cell_put(cell, erase ? kBlankGlyph : c, erase ? 0 : attribute);
        cell = text_cell_next(cell);
    }
    return p;
}

// The same for a 16-bit item; cells named in the hidden-cell table read as
// skips in planes 0 and 1.
const uint16_t* walk16(const uint16_t* item, int32_t plane, int32_t x, int32_t y, uint16_t attribute, bool erase) {
    plane = plane_or_zero(plane);
    TextCursor line = text_cell_address(x, y, plane);
    TextCursor cell = line;
    const uint16_t* p = item + 2;
    for (int n = 0; n < kTextItemLimit; ++n) {
        uint16_t w = *p;
        // The table lists addresses, not glyph values, so the test needs p before it moves on. It
        // also comes ahead of the mark tests: a listed cell loses even a line break or an end
        // mark.
        if (text16_is_hidden(p, plane)) w = 0x3B3B;
        ++p;
        if (w == 0x4040) break;
        if (w == 0x3B3B) continue;
        if (w == 0x2F2F) {
            line = text_cell_prev_column(line);
            cell = line;
            continue;
        }
        text_cell_put(cell, erase ? kBlankGlyph : w, erase ? 0 : attribute);
        cell = text_cell_next(cell);
    }
    return p;
}

// One plane at the item's own position, for either kind.
template <typename Item, typename Walk>
const Item* print_at_head(const Item* item, int32_t plane, Walk walk, bool erase) {
    const Head h = head_of(item);
    return walk(item, plane, h.x, h.y, h.attribute, erase);
}

// text_print's steps for either kind: the listed per-plane positions (and the
// gauge attributes) or the item's own position in all three planes; the
// result is plane 0's.
template <typename Item, typename Walk>
const Item* print3(const Item* item, Walk walk, bool erase) {
    const Head h = head_of(item);
    const int8_t* pos = text_pos_lookup(item);
    const Item* result = nullptr;
    for (int32_t plane = 0; plane < 3; ++plane) {
        int32_t x = h.x, y = h.y;
        uint16_t attribute = h.attribute;
        if (pos != nullptr) {
            x = pos[2 * plane], y = pos[2 * plane + 1];
            // The gauges carry attribute 0 in their own head, so their palette comes from here.
            // Both values hold 25 in the low five bits, the part cell_link reads.
            if (is_gauge_item(item)) attribute = plane < 2 ? 0x8019 : 0x4019;
        }
        const Item* r = walk(item, plane, x, y, attribute, erase);
        if (plane == 0) result = r;
    }
    return result;
}

}  // namespace

const uint8_t* text_put_plane(const uint8_t* item, int32_t plane) { return print_at_head(item, plane, walk8, false); }
const uint8_t* text_erase_plane(const uint8_t* item, int32_t plane) { return print_at_head(item, plane, walk8, true); }
const uint8_t* text_print(const uint8_t* item) { return print3(item, walk8, false); }
const uint8_t* text_erase(const uint8_t* item) { return print3(item, walk8, true); }

const uint16_t* text16_put_plane(const uint16_t* item, int32_t plane) {
    return print_at_head(item, plane, walk16, false);
}
const uint16_t* text16_erase_plane(const uint16_t* item, int32_t plane) {
    return print_at_head(item, plane, walk16, true);
}
const uint16_t* text16_print(const uint16_t* item) { return print3(item, walk16, false); }
const uint16_t* text16_erase(const uint16_t* item) { return print3(item, walk16, true); }

void text_type_click(const uint8_t* item) {
    const Head h = head_of(item);
    const int8_t* pos = text_pos_lookup(item);
    // The three cursors move together because a character has to stand in all planes before the
    // wait; print3 finishes one plane before it starts the next.
    TextCursor line[3], cell[3];
    for (int32_t plane = 0; plane < 3; ++plane) {
        const int32_t x = pos != nullptr ? pos[2 * plane] : h.x;
        const int32_t y = pos != nullptr ? pos[2 * plane + 1] : h.y;
        line[plane] = cell[plane] = text_cell_address(x, y, plane);
    }
    const uint8_t wait = item[4];
    for (int n = 0; n < kTextItemLimit; ++n) {
        const uint8_t c = item[6 + n];
        if (c == '@') return;
        if (c == '/') {
            for (int32_t plane = 0; plane < 3; ++plane) cell[plane] = line[plane] = text_cell_prev_column(line[plane]);
            continue;
        }
        for (int32_t plane = 0; plane < 3; ++plane) {
            text_cell_put(cell[plane], c, h.attribute);
            cell[plane] = text_cell_next(cell[plane]);
        }
        sound_request(78);
        // A wait of 0 frames does not wait (wait_frames would take it as 256).
        if (wait != 0) wait_frames(wait);
    }
}

}  // namespace mira2
