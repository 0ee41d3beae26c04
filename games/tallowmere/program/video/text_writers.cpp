/*
 * Draws whole texts, single tiles, rectangles and panel frames at once from records that A4 points
 * to. The text functions differ just in the `TextForm` they pass to `record_write`, which decodes
 * the record's head and leaves the text to `text_form_write`. Rectangles and frames work out their
 * own cells in plane 1, while `tiles_put_at` takes a ready address and writes to the image
 * directly. The working registers are restored on return, but A4 moves on past the record, so
 * records that follow each other can be drawn by repeated calls.
 */
#include "games/tallowmere/program/video/text_writers.h"

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/video/text_cells.h"

namespace tallowmere {

namespace {

// The registers the writers keep.
struct Kept {
    // A4 is left out on purpose: its new value is the result callers get back.
    int32_t d[5];
    uint32_t a1, a2;
    Kept() : d{M68kRegs.D0, M68kRegs.D1, M68kRegs.D2, M68kRegs.D3, M68kRegs.D4}, a1(M68kRegs.A1), a2(M68kRegs.A2) {}
    // Restoring in the destructor covers the whole scope, so a writer may use these registers
    // freely as long as its `Kept` is declared before the first change.
    ~Kept() {
        for (int i = 0; i < 5; ++i) M68kRegs.d(i) = d[i];
        M68kRegs.A1 = a1;
        M68kRegs.A2 = a2;
    }
};

// The record's head is four bytes, without the delay word a typewriter script has, so the text
// starts at +4. Column 2, row 1 puts the first cell 2 * 128 + 4 = 260 bytes into the plane.
void record_write(const TextForm& form) {
    const Kept kept;
    const uint32_t record = M68kRegs.A4;
    const uint8_t column = m68k_read_b(record), row = m68k_read_b(record + 1);
    const uint16_t attribute = m68k_read_w(record + 2);
    M68kRegs.A4 = record + 4;
    M68kRegs.A1 = image_address(kA5Bias + form.plane) + kColumnBytes * column + 4u * row;
    m68k_set_low_w(M68kRegs.D4, form.d4);
    // Without a callback nothing sleeps between characters, so the text is complete when this
    // returns.
    text_form_write(form, attribute, nullptr);
}

constexpr TextForm bytes1x1(uint32_t plane, uint16_t d4, bool erase) { return {plane, false, 1, 1, d4, erase}; }
constexpr TextForm words_form(uint32_t plane, int32_t columns, int32_t rows, uint16_t d4, bool erase) {
    return {plane, true, columns, rows, d4, erase};
}

void rect_fill(uint16_t code) {
    const Kept kept;
    const uint32_t record = M68kRegs.A4;
    const uint32_t column = m68k_read_b(record);
    uint32_t row = m68k_read_b(record + 1);
    // Rows may be counted over the whole map, where plane 1 starts at row 32; the address below
    // needs the row within the plane. Rows 35 and 3 therefore name the same cell.
    if (row >= 32) row -= 32;
    const uint32_t columns = m68k_read_b(record + 2), rows = m68k_read_b(record + 3);
    M68kRegs.A4 = record + 4;
    const uint32_t first = image_address(kA5Bias + kTextPlane1) + kColumnBytes * column + 4 * row;
    // A count of 0 in either direction writes nothing, yet A4 has already passed the record.
    for (uint32_t c = 0; c < columns; ++c)
        for (uint32_t r = 0; r < rows; ++r) text_cell_put(first + kColumnBytes * c + 4 * r, code, 0);
}

}  // namespace

void text_draw() { record_write(bytes1x1(kTextPlane1, 0, false)); }
void text_draw_hi() { record_write(bytes1x1(kTextPlane1, 128, false)); }
// Erasing reads the same record as drawing: the text still decides which cells are blanked, so it
// must be the text that was drawn there.
void text_erase() { record_write(bytes1x1(kTextPlane1, 0, true)); }
void text_erase_hi() { record_write(bytes1x1(kTextPlane1, 128, true)); }
void text_draw_b() { record_write(bytes1x1(kTextPlane0, 0, false)); }
void text_erase_b() { record_write(bytes1x1(kTextPlane0, 0, true)); }
void words_draw() { record_write(words_form(kTextPlane1, 1, 1, 0, false)); }
void words_draw_b() { record_write(words_form(kTextPlane0, 1, 1, 0, false)); }
void words_draw_b_hi() { record_write(words_form(kTextPlane0, 1, 1, 128, false)); }
void words1x2_draw() { record_write(words_form(kTextPlane1, 1, 2, 0, false)); }
void words1x2_draw_hi() { record_write(words_form(kTextPlane1, 1, 2, 128, false)); }
void words2x2_draw() { record_write(words_form(kTextPlane1, 2, 2, 0, false)); }
void words2x2_draw_hi() { record_write(words_form(kTextPlane1, 2, 2, 128, false)); }
void words2x2_erase() { record_write(words_form(kTextPlane1, 2, 2, 0, true)); }
void words2x2_draw_b() { record_write(words_form(kTextPlane0, 2, 2, 0, false)); }

void tiles_put_at() {
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2;
    const uint32_t a1 = M68kRegs.A1, a2 = M68kRegs.A2;
    constexpr uint32_t kCellStep = 64;
    // `line` remembers where the current line began. A new line moves it one cell down and brings
    // `at` back to the first column.
    uint32_t at = m68k_read_l(M68kRegs.A4), line = at;
    M68kRegs.A4 += 4;
    for (;;) {
        const uint16_t t = m68k_read_w(M68kRegs.A4);
        M68kRegs.A4 += 2;
        if (t == 0x4040) break;
        if (t == 0x2F2F) {
            line += 4;
            at = line;
            continue;
        }
        // A skipped cell has no attribute word in the stream. Reading one here would take the next
        // tile for an attribute and shift all that follows.
        if (t != 0x6640) {
            const uint16_t attribute = m68k_read_w(M68kRegs.A4);
            M68kRegs.A4 += 2;
            // The cell lies in the image or is not written.
            if (image_contains(at, 4)) {
                // Tile 0x0010 with attribute 5 becomes the words 0x4810, 5.
                m68k_write_w(at, static_cast<uint16_t>(t + 0x4800));
                m68k_write_w(at + 2, attribute);
            }
        }
        // Skipped cells and cells outside the image advance too, so the tiles after them keep
        // their columns.
        at += kCellStep;
    }
    M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2;
    M68kRegs.A1 = a1, M68kRegs.A2 = a2;
}

// A tile t shows in the text layer as the code 0xC000 + t.
constexpr uint16_t kTileCode = 0xC000;

void panel_frame_draw() {
    const Kept kept;
    const uint32_t record = M68kRegs.A4;
    const uint32_t column = m68k_read_b(record);
    uint32_t row = m68k_read_b(record + 1);
    if (row >= 32) row -= 32;
    const uint16_t attribute = m68k_read_w(record + 2);
    const int32_t width = static_cast<int16_t>(m68k_read_w(record + 4));
    M68kRegs.A4 = record + 6;
    // The width is signed, so negative widths also give no middles and leave the six corner tiles.
    // Width 10 gives three middles, nine cells a row in all.
    const int32_t middles = width > 7 ? width - 7 : 0;
    const uint32_t first = image_address(kA5Bias + kTextPlane1) + kColumnBytes * column + 4 * row;
    for (uint32_t r = 0; r < 4; ++r) {
        // Each row takes its tiles 16 further on: row 1 starts at code 0xCE10, repeats 0xCE13 for
        // the middles and ends with 0xCE14 to 0xCE16.
        const uint16_t base = static_cast<uint16_t>(kTileCode + kPanelFrameTile + 16 * r);
        uint32_t at = first + 4 * r;
        auto put = [&](uint16_t code) {
            text_cell_put(at, code, attribute);
            at += kColumnBytes;
        };
        for (uint16_t k = 0; k < 3; ++k) put(static_cast<uint16_t>(base + k));
        for (int32_t k = 0; k < middles; ++k) put(static_cast<uint16_t>(base + 3));
        for (uint16_t k = 4; k < 7; ++k) put(static_cast<uint16_t>(base + k));
    }
}

void rect_clear() { rect_fill(0xC020); }
void rect_fill_c0a0() { rect_fill(0xC0A0); }

}  // namespace tallowmere
