// The staff roll: the script's commands written as glyphs into text entries
// 31-399, which rise one line every 3 frames and are freed above row 8; a
// command every 8 lines.
#include <cstring>

#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

StaffRoll staff_roll;
uint8_t text_roll_done = 0;

namespace {

constexpr uint8_t kHeaderEmpty = 255, kHeaderNextRow = 254;
constexpr uint8_t kHeaderAttribute = 44, kSpecialAttribute = 32, kAttributeBase = 32;
constexpr int16_t kLineX = 72, kBlockX = 128, kHeaderRow = 248;
constexpr uint16_t kSpecialGlyphs[8] = {192, 193, 194, 195, 196, 197, 198, 94};

int8_t page_of(int32_t x, int32_t y) { return int8_t(tpage_id(0, 0, x, y) & 0xFF); }

// Reading past the end gives the end mark, so a script without an "@" still finishes, as does an
// empty one.
uint8_t byte_at(size_t at) { return at < staff_roll.size ? staff_roll.script[at] : uint8_t('@'); }

// Codes are the character less 48, so "A" (65) becomes 17. The three marks below 48 need their own
// cases, since the subtraction would wrap to a large code.
uint16_t line_glyph(uint8_t c) {
    switch (c) {
    case '!': return 124;
    case '-': return 130;
    case '.': return 94;
    default: return uint16_t(c - 48) & 0xFFFF;
    }
}

// Stops at the script's size, so a command cut short by the end cannot push the position beyond
// it.
void advance(size_t bytes) { staff_roll.at = staff_roll.at + bytes > staff_roll.size ? staff_roll.size : staff_roll.at + bytes; }

// Code 254 starts a new row and uses no column, while 255 leaves its column blank. The third cell
// of the second row therefore lands at (144, 256).
void header_block() {
    const int8_t page = page_of(640, 256);
    int column = 0, row = 0;
    const StaffRollMessage message = staff_roll_message();
    for (size_t i = 0; message.codes != nullptr && i < message.cells; ++i) {
        const uint8_t cell = message.codes[i];
        if (cell == kHeaderNextRow) {
            column = 0, ++row;
            continue;
        }
        if (cell != kHeaderEmpty)
            staff_roll_glyph(int16_t(kBlockX + 8 * column), int16_t(kHeaderRow + 8 * row), cell, kHeaderAttribute, page);
        ++column;
    }
}

// A space moves one column on without using a text entry. The loop also stops at the end of the
// script, where the advance past the "/" has no effect.
void text_line() {
    const int8_t page = page_of(768, 256);
    int n = 0;
    while (staff_roll.at < staff_roll.size && staff_roll.script[staff_roll.at] != '/') {
        const uint8_t c = staff_roll.script[staff_roll.at++];
        if (c != ' ') staff_roll_glyph(int16_t(kLineX + 8 * n), kRollLineRow, line_glyph(c), staff_roll.attribute, page);
        ++n;
    }
    advance(1);  // the "/"
}

// With sub_state set, staff_roll_step returns early from the next call on, so entries still on
// screen stay where they are.
void roll_end() {
    staff_roll.sub_state = 1;
    text_roll_done = 1;
}

// Moves just the entries marked as the roll's. A glyph written at row 256 is freed on its 249th
// rise, when its row becomes 7.
void entries_rise() {
    for (int i = kRollFirstEntry; i < kTextEntries; ++i) {
        if (!staff_roll.used[i]) continue;
        TextEntry& e = text_entries[i];
        if (--e.y < kRollHideRow) {
            e.page = 0;
            staff_roll.used[i] = 0;
        }
    }
}

}  // namespace

// A null script is stored with size 0, and staff_roll_step puts the default script in its place at
// the next set-up.
void staff_roll_script_set(const uint8_t* script, size_t size) {
    staff_roll.script = script;
    staff_roll.size = script ? size : 0;
    staff_roll.at = 0;
}

// An entry is free when its page is 0, so the page passed in must not be 0: the next glyph would
// take the same entry again.
bool staff_roll_glyph(int16_t x, int16_t row, uint16_t code, uint8_t attribute, int8_t page) {
    // The first free entry of the roll's; none past the layer's last.
    for (int i = kRollFirstEntry; i < kTextEntries; ++i) {
        TextEntry& e = text_entries[i];
        if (e.page != 0) continue;
        e.x = x, e.y = row, e.code = code, e.attribute = attribute, e.page = page;
        e.extra1 = e.extra2 = 0;
        staff_roll.used[i] = 1;
        return true;
    }
    return false;
}

void staff_roll_command() {
    StaffRoll& r = staff_roll;
    const uint8_t first = byte_at(r.at);
    switch (first) {
    case '*':
        // "*12" gives 10 + 2 + 32 = 44, which stays in force for the text lines until the next
        // "*".
        r.attribute = uint8_t(10 * (byte_at(r.at + 1) - '0') + (byte_at(r.at + 2) - '0') + kAttributeBase);
        advance(kRollCommandBytes);
        break;
    case '$':
        header_block();
        advance(kRollCommandBytes);
        break;
    case '^': {
        const int8_t page = page_of(768, 256);
        for (int i = 0; i < 8; ++i)
            staff_roll_glyph(int16_t(kBlockX + 16 * i), kHeaderRow, kSpecialGlyphs[i], kSpecialAttribute, page);
        advance(kRollCommandBytes);
        break;
    }
    case '/': advance(1); break;
    case '@': roll_end(); break;
    default: text_line(); break;
    }
}

// The first call only sets up. With a divider of 3 and 8 lines, the first command runs on the 24th
// call after it, and then one every 24 calls.
void staff_roll_step() {
    StaffRoll& r = staff_roll;
    if (r.state == 0) {
        r.state = 1, r.sub_state = 0;
        r.scroll = 0;
        cell_origin_x = cell_origin_y = 0;
        r.attribute = 0;
        r.divider = r.reload = kRollDivider;
        r.lines = kRollLines;
        if (!r.script) staff_roll_script_set(staff_roll_script(), staff_roll_script_bytes());
        r.at = 0;
        return;
    }
    if (r.sub_state != 0) return;
    r.moved = 0;
    if (--r.divider != 0) return;
    r.divider = r.reload;
    --r.scroll;
    r.moved = 1;
    if (--r.lines == 0) {
        r.lines = kRollLines;
        staff_roll_command();
    }
    // Runs after the command, so new glyphs rise one row in the same call and first show one row
    // above where they were written.
    entries_rise();
}

}  // namespace galvo
