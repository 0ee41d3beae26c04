// The text layer's cells as the writers see them: 4-byte cells (code word,
// attribute word), 32 to a column of 128 bytes, in text plane 0 (A5+0x20000,
// rows 0-31 of layer 1's map) and text plane 1 (A5+0x22000, rows 32-63).
// The texts: byte texts end with 64 and start a new line with 47, word texts
// end with 0x4040 and start one with 0x2F2F; 255 / 0xFFFF and a count write
// blank cells. One body writes every form; the immediate writers and the
// typewriter task differ only in their record and the sleep after a character.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr uint32_t kTextPlane0 = 0x20000;  // A5+
constexpr uint32_t kTextPlane1 = 0x22000;  // A5+
constexpr uint32_t kColumnBytes = 128;

// Writes one cell at a host address; a cell outside layer 1's map (a text
// run past its last column) is not written.
void text_cell_put(uint32_t at, uint16_t code, uint16_t attribute);

struct TextForm {
    uint32_t plane;   // A5 displacement of the map: kTextPlane0 or kTextPlane1
    bool words;       // word texts (tile numbers) rather than byte texts
    int32_t columns;  // cells a character takes across (1 or 2)
    int32_t rows;     // and down (1 or 2)
    uint16_t d4;      // added to every code: 0, or 128 for the font's second half
    bool erase;       // every character written as the blank, attribute 0
};

// Writes the text at A4 (A4 ends behind its end mark) from A1 on with the
// attribute; `after_character` (may be null) runs after each character
// written, not after blank runs or new lines.
void text_form_write(const TextForm& form, uint16_t attribute, void (*after_character)());

}  // namespace tallowmere
