/*
 * Writes the bank 00 tables for the goal targets, windows, curtain, fade rows and edge sitters,
 * and four colours in bank 04. The public function runs one helper for each group, then writes the
 * colours and the sprite words itself. The helpers hand nothing to one another but the image.
 */
#include "games/morevant/data/writer/objects/stage_end_tables.h"

#include <initializer_list>

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

void claim16(std::vector<uint8_t>& image, uint32_t bank, uint32_t address, uint32_t value) {
    rom_claim8(image, bank, address, value & 0xFF, "stage end");
    rom_claim8(image, bank, address + 1, (value >> 8) & 0xFF, "stage end");
}
void claim8(std::vector<uint8_t>& image, uint32_t address, uint32_t value) {
    rom_claim8(image, 0, address, value, "stage end");
}

void put_goal_targets(std::vector<uint8_t>& image) {
    for (uint32_t e = 0; e < 10; ++e) {
        claim16(image, 0, kGoalTargetTable + 4 * e, goal_target_x(e));
        claim16(image, 0, kGoalTargetTable + 4 * e + 2, goal_target_y(e));
    }
}

// Line groups: 0x30 lines with both windows shut (left 0xFF, right 0), 0x60
// lines with window 1 at 0x40-0xBF and window 2 at 0x60-0x9F, the rest shut.
void put_stage_end_window(std::vector<uint8_t>& image) {
    for (uint32_t s = 0; s < 2; ++s) {
        claim16(image, 0, 0xC7B2 + 4 * s, kWindowCopy[s][0]);
        claim16(image, 0, 0xC7B4 + 4 * s, kWindowCopy[s][1]);
        claim16(image, 0, 0xC7BA + 6 * s, kWindowPlace[s][0]);
        claim16(image, 0, 0xC7BC + 6 * s, kWindowPlace[s][1]);
        // The third word of the six-byte record is the address of the line table filled below, in
        // bank 00.
        claim16(image, 0, 0xC7BE + 6 * s, kWindowLineTables[s]);
        // The open middle group is 0x60 lines long in the first table and 0x70 in the second.
        const uint8_t inner = static_cast<uint8_t>(0x60 + 0x10 * s);
        const uint8_t lines[16] = {0x30, 0xFF, 0x00, 0xFF, 0x00, inner, 0x40, 0xBF, 0x60, 0x9F, 0x01, 0xFF, 0x00, 0xFF, 0x00, 0x00};
        for (uint32_t i = 0; i < 15; ++i) claim8(image, kWindowLineTables[s] + i, lines[i]);
    }
}

void put_curtain(std::vector<uint8_t>& image) {
    for (uint32_t k = 0; k < 3; ++k) {
        claim16(image, 0, 0xD551 + 4 * k, kCurtainPlace[k][0]);
        claim16(image, 0, 0xD553 + 4 * k, kCurtainPlace[k][1]);
        // Word index 6 + k steps over the three pairs of place words: $D55D, $D55F, $D561, right
        // before the records.
        claim16(image, 0, 0xD551 + 2 * (6 + k), kCurtainScript);
        for (uint32_t i = 0; i < 8; ++i) claim8(image, 0xD563 + 8 * k + i, kCurtainRecord[k][i]);
    }
}

void put_fade_rows(std::vector<uint8_t>& image) {
    for (uint32_t p = 0; p < 5; ++p) {
        // Byte offset of block p from $CDE1: 16 words a block, so block 2 starts at 64.
        claim16(image, 0, 0xCDD7 + 2 * p, 32 * p);
        // Bit n of the mask is row n; a clear bit writes nothing, so that word keeps what the
        // image holds.
        for (uint32_t row = 0; row < 16; ++row)
            if ((kFadeRows[p] >> row & 1) != 0) claim16(image, 0, 0xCDE1 + 32 * p + 2 * row, 1);
    }
}

// Three sitters: script entries 0, 2, 4; probe entry 0 of a list of one
// point at the sitter's feet.
void put_edge_sitter(std::vector<uint8_t>& image) {
    for (uint32_t i = 0; i < 3; ++i) {
        // The byte at $CEEA is left as the image holds it; the next two become 2 and 4.
        if (i != 0) claim8(image, 0xCEEA + i, 2 * i);
        claim8(image, 0xCEED + i, 0);
    }
    claim16(image, 0, 0xCEF2, 0x0004);  // dx 0, dy 4
}

}  // namespace

void put_stage_end_tables(std::vector<uint8_t>& image) {
    put_goal_targets(image);
    put_stage_end_window(image);
    put_curtain(image);
    put_fade_rows(image);
    put_edge_sitter(image);
    const uint16_t colours[4] = {0x7FFF, 0x03FF, 0x7C1F, 0x001F};
    // Five bits a channel with red lowest: white, yellow, magenta, red.
    for (uint32_t i = 0; i < 4; ++i) claim16(image, 4, 0x987F + 2 * i, colours[i]);
    for (uint32_t a : {0xED28u, 0xED2Cu, 0xED2Eu, 0xED48u, 0xED52u, 0xED5Eu}) claim16(image, 0, a, kStageEndSprites);
}

}  // namespace morevant::writer
