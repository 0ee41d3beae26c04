// The hero's start, the move step and the neighbour test.
#include "games/fennimor/program/play/player_setup.h"

#include "games/fennimor/port/music.h"
#include "games/fennimor/program/flow/demo_play.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

// Any nonzero byte counts as taken, so the 0xFE border bytes close the deck's edges without a
// range test.
uint8_t taken(uint8_t cell, int step, uint8_t bit) { return deck(cell, step) != 0 ? bit : 0; }

uint8_t direction_bits(uint8_t cell) {
    return static_cast<uint8_t>(taken(cell, 1, 0x01) | taken(cell, -1, 0x04) | taken(cell, -16, 0x02) |
                                taken(cell, 16, 0x08));
}

// Off column 0, cell + 15 stays in the same row and lands on column 15: 0x30 + 15 = 0x3F, a border
// byte, so bit 6 comes out set.
uint8_t all_bits(uint8_t cell) {
    uint8_t bits = static_cast<uint8_t>(taken(cell, 1, 0x01) | taken(cell, -1, 0x04) | taken(cell, 17, 0x80) |
                                        taken(cell, 16, 0x08) | taken(cell, 15, 0x40));
    // From cell 0, cell - 17 would be 0xE9FF, one byte before the border row, so bits 1, 4 and 5
    // are set without reading the map.
    if (cell == 0) {
        bits |= 0x32;  // nothing lies above the top-left cell
    } else {
        bits |= taken(cell, -17, 0x20) | taken(cell, -16, 0x02) | taken(cell, -15, 0x10);
    }
    return bits;
}

// One cell off a taken cell, to the first free side in the order +Y, -X, -Y,
// +X; to -Y when all four are taken.
void stand_off(uint8_t bits) {
    struct Side {
        uint8_t bit;
        int field, pixels, cells;
    };
    static constexpr Side kSides[4] = {
        {0x01, kSpriteY, 16, 1}, {0x02, kSpriteX, -16, -16}, {0x04, kSpriteY, -16, -1}, {0x08, kSpriteX, 16, 16}};
    const Side* side = &kSides[2];
    for (const Side& s : kSides) {
        if ((bits & s.bit) == 0) {
            side = &s;
            break;
        }
    }
    // Sprite and cell move together, but the next pass of z80_deck_neighbours works the cell out
    // again from the sprite.
    spr(side->field) = static_cast<uint8_t>(spr(side->field) + side->pixels);
    rec(kHeroCell) = static_cast<uint8_t>(rec(kHeroCell) + side->cells);
}

}  // namespace

void z80_player_setup() {
    music_cue = 0;
    if (mem(kGameMode) == 1) z80_demo_input_setup();
    Z80Regs.IX = kHeroRecord;
    Z80Regs.IY = kHeroSprite;
    spr(kSpriteY) = 0x78;
    spr(kSpriteX) = 0x88;
    // Needs the deck map filled and the sprite placed. The old move still in +1 does no harm: the
    // offsets 0x70 and 0x60 are whole cells, so either rounding gives cell 0x67.
    z80_deck_neighbours();
    rec(kHeroMove) = 2;
    rec(kHeroWanted) = 2;
    rec(kHeroState) = kHeroInPlay;
    rec(kHeroCarrying) = 0;
    rec(kHeroPause) = 0;
    rec(kHeroCorner) = 0;
    spr(kSpriteCode) = 0x80;
    spr(kSpriteAttribute) = 0;
    mem(kPlainBarrelsTaken) = 0;
    mem(kTokenReleased) = 0;
    mem(kHazardsOut) = 0;
}

void z80_clear_pirates() {
    for (int n = 0; n < kPirateCount; ++n) {
        mem(pirate_record(n), kPirateUse) = 0;
        mem(pirate_sprite(n), kSpriteX) = 0;
    }
}

void z80_move_step() {
    uint8_t& pause = rec(kHeroPause);
    if (pause == 0) {
        const int move = rec(kHeroMove) & 7;
        spr(kSpriteY) = static_cast<uint8_t>(spr(kSpriteY) + rom_byte(kRomMoveSteps, 2 * move));
        spr(kSpriteX) = static_cast<uint8_t>(spr(kSpriteX) + rom_byte(kRomMoveSteps, 2 * move + 1));
        return;
    }
    --pause;
    // A pause of 0x83 runs 0x82, 0x81, 0x80 and is then cleared whole, so it lasts three frames
    // like a plain 3.
    if ((pause & 0x7F) == 0) pause = 0;  // bit 7 only marks the throwing pose
}

void z80_deck_neighbours() {
    for (int moves = 0;; ++moves) {
        uint8_t d = static_cast<uint8_t>(spr(kSpriteY) - 8);
        rec(kHeroOffsetY) = d;
        uint8_t e = static_cast<uint8_t>(spr(kSpriteX) - 0x28);
        // Offsets from 0xC0 up lie outside rows 0-11 and are pulled back: 0xC5 becomes 0xB4 in row
        // 11, 0xF8 (8 pixels above row 0) becomes 0x09 in row 0.
        if (e >= 0xC0) e = static_cast<uint8_t>(e < 0xF0 ? e - 0x11 : e + 0x11);
        rec(kHeroOffsetX) = e;
        // Moves towards lower offsets round up, so the cell changes only when the next one is
        // fully reached: going -Y, offset 0x61 still gives column 7 and 0x60 gives column 6.
        // Corner moves round by their low two bits.
        switch (rec(kHeroMove) & 3) {
            case 1: e = static_cast<uint8_t>(e + 0x0F); break;
            case 2: d = static_cast<uint8_t>(d + 0x0F); break;
            default: break;
        }
        const uint8_t cell = static_cast<uint8_t>((e & 0xF0) + (d >> 4));
        rec(kHeroCell) = cell;
        if (deck(cell) == 0) {
            rec(kHeroNeighbours) = all_bits(cell);
            return;
        }
        const uint8_t bits = direction_bits(cell);
        // Only a sprite standing exactly on a cell is shifted; one between cells just gets the
        // four direction bits.
        const bool on_cell = ((spr(kSpriteY) - 8) & 0x0F) == 0 && ((spr(kSpriteX) - 8) & 0x0F) == 0;
        if (!on_cell || moves == kStandOffMoves) {
            rec(kHeroNeighbours) = bits;
            return;
        }
        stand_off(bits);
    }
}

}  // namespace fennimor
