// The 2x2 block writer.
#include "games/pellam/program/stage/ground_blocks.h"

#include "games/pellam/program/core/machine.h"

namespace pellam {

void tr_ground_put_block() {
    static constexpr int kOffsets[4] = {0, -kTileColumns, 1, 1 - kTileColumns};
    uint8_t* const codes = tile_codes();
    const long at = cpu.y - codes;
    for (int k = 0; k < 4; ++k) {
        const long cell = at + kOffsets[k];
        // A block at the top or bottom edge keeps its cells inside tile RAM.
        if (cell < 0 || cell >= kTileCells) continue;
        codes[cell] = cpu.u[k];
        codes[cell + kTileCells] = cpu.u[4 + k];
    }
}

}  // namespace pellam
