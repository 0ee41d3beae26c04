/*
 * Draws one large glyph as four text cells, column by column, and moves the cell address on so
 * that calls can be chained into a number.
 */
#include "games/tallowmere/program/stage/big_glyph.h"

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/video/text_cells.h"

namespace tallowmere {

void big_glyph_put() {
    const uint16_t tile = m68k_low_w(M68kRegs.D2), attribute = m68k_low_w(M68kRegs.D3);
    M68kRegs.A2 = big_glyph_at(M68kRegs.A2, tile, attribute);
}

uint32_t big_glyph_at(uint32_t cell, uint16_t tile, uint16_t attribute) {
    // The subtraction wraps in 16 bits: tile 576 (0x0240) becomes code 0xC240.
    const uint16_t code = static_cast<uint16_t>(tile - 0x4000);
    text_cell_put(cell, code, attribute);
    text_cell_put(cell + 4, static_cast<uint16_t>(code + 16), attribute);
    text_cell_put(cell + kColumnBytes, static_cast<uint16_t>(code + 1), attribute);
    text_cell_put(cell + kColumnBytes + 4, static_cast<uint16_t>(code + 17), attribute);
    return cell + 2 * kColumnBytes;
}

}  // namespace tallowmere
