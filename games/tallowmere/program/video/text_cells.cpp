/*
 * Writes a string from A4 into the scroll 1 map at A1, each character as a block of cells, with
 * control units for line breaks, runs of blanks and the end. Both registers move on as it goes and
 * stay there on return, A4 just past the end unit. Bytes and words follow the same path with
 * different control values.
 */
#include "games/tallowmere/program/video/text_cells.h"

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

namespace {

constexpr uint16_t kByteEnd = 0x40, kByteLine = 0x2F, kByteBlanks = 0xFF;
constexpr uint16_t kWordEnd = 0x4040, kWordLine = 0x2F2F, kWordBlanks = 0xFFFF;
constexpr uint16_t kBlankCode = 0xC020;
constexpr uint16_t kEraseByte = 32, kEraseWord2x2 = 612, kEraseWord = 32;

uint16_t next_unit(bool words) {
    uint16_t c;
    if (words) {
        c = m68k_read_w(M68kRegs.A4);
        M68kRegs.A4 += 2;
    } else {
        c = m68k_read_b(M68kRegs.A4);
        M68kRegs.A4 += 1;
    }
    return c;
}

// A block of the form's cells at A1 with tile t (t, t + 16 down, t + 1 the
// next column), then A1 moves on by the block's columns.
void block_put(const TextForm& f, uint16_t code, uint16_t attribute) {
    for (int32_t c = 0; c < f.columns; ++c)
        for (int32_t r = 0; r < f.rows; ++r)
            text_cell_put(M68kRegs.A1 + kColumnBytes * c + 4 * r, static_cast<uint16_t>(code + c + 16 * r), attribute);
    M68kRegs.A1 += kColumnBytes * f.columns;
}

void blank_block_put(const TextForm& f) {
    const uint16_t code = static_cast<uint16_t>(kBlankCode + f.d4);
    for (int32_t c = 0; c < f.columns; ++c)
        for (int32_t r = 0; r < f.rows; ++r) text_cell_put(M68kRegs.A1 + kColumnBytes * c + 4 * r, code, 0);
    M68kRegs.A1 += kColumnBytes * f.columns;
}

}  // namespace

void text_cell_put(uint32_t at, uint16_t code, uint16_t attribute) {
    const uint32_t map = image_address(kImageScroll1Map);
    // Cells outside the map are dropped, but the callers still advance A1, so the rest of the text
    // keeps its place.
    if (at < map || at + 4 > map + kTileMapBytes) return;
    m68k_write_w(at, code);
    m68k_write_w(at + 2, attribute);
}

void text_form_write(const TextForm& f, uint16_t attribute, void (*after_character)()) {
    // A1 moves with each character, so the start of the line is kept apart; a new line begins
    // f.rows cells below it.
    uint32_t line = M68kRegs.A1;
    const uint16_t end = f.words ? kWordEnd : kByteEnd, new_line = f.words ? kWordLine : kByteLine;
    const uint16_t blanks = f.words ? kWordBlanks : kByteBlanks;
    for (;;) {
        uint16_t c = next_unit(f.words);
        if (c == end) return;
        if (c == new_line) {
            line += 4u * f.rows;
            M68kRegs.A1 = line;
            continue;
        }
        if (c == blanks) {
            // A byte count of 0 runs 256 times (the count less one taken as a
            // byte); a word count of 0 writes one blank.
            const uint32_t n = next_unit(f.words);
            const uint32_t count = n != 0 ? n : (f.words ? 1 : 256);
            for (uint32_t i = 0; i < count; ++i) blank_block_put(f);
            continue;
        }
        uint16_t cell_attribute = attribute;
        // Erasing swaps the character only after the control units are handled, so it covers the
        // same cells as the writing did.
        if (f.erase) {
            c = !f.words ? kEraseByte : (f.columns == 2 ? kEraseWord2x2 : kEraseWord);
            cell_attribute = 0;
        }
        // The subtraction wraps in 16 bits: with d4 = 0, 0x41 gives 0xC041, and 32 gives 0xC020,
        // the blank code.
        block_put(f, static_cast<uint16_t>(c - 0x4000 + f.d4), cell_attribute);
        // Runs after characters only, not after blanks or new lines. It must leave A1 and A4 as
        // they are, since the loop goes on from them.
        if (after_character != nullptr) after_character();
    }
}

}  // namespace tallowmere
