// The roamer: its spawn, its step, its direction choice and its poses.
#include "games/fennimor/program/play/roamer.h"

#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/pirate_walk.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

// The countdown runs in the roamer's cell field, which holds no cell until it has ended.
constexpr uint8_t kAppearTime = 120;
constexpr uint8_t kRoamerFlag = 0x80;

uint8_t roamer_bit(int d) { return rom_byte(kRomRoamerDirectionBits, d & 3); }
uint8_t lowest_clear_bit(uint8_t bits) { return rom_byte(kRomRoamerLowestClearBit, bits & 0x0F); }
// Only the low nibble counts here, unlike the hero's test of the whole byte; the border's 0xFE is
// still not empty.
bool empty_cell(uint8_t value) { return (value & 0x0F) == 0; }

// Adding kDeckCells first keeps the sum from going negative on a backward step, so the search
// wraps round the deck.
int next_cell(int cell, int step) { return (cell + step + kDeckCells) % kDeckCells; }

// The first free neighbour of a free cell in the order +1, +16, -1, -16, or -1.
int free_way(uint8_t cell) {
    struct Way {
        int step, direction;
    };
    static constexpr Way kWays[4] = {{1, 0}, {16, 3}, {-1, 2}, {-16, 1}};
    for (const Way& way : kWays) {
        if (empty_cell(deck(cell, way.step))) return way.direction;
    }
    return -1;
}

}  // namespace

// Takes a direction in A and leaves it in B; A becomes its blocked bit, and the zero flag is set
// when the way is free.
void roamer_direction_blocked() {
    Z80Regs.B = Z80Regs.A & 3;
    Z80Regs.A = roamer_bit(Z80Regs.B) & rec(kRoamerBlocked);
    Z80Regs.flag_z = z80_flag(Z80Regs.A == 0);
}

// Turns into the first preference and makes the second the new first. The test of that new first
// is kept in +5 for the next junction.
void roamer_swap_preferred() {
    rec(kRoamerDirection) = rec(kRoamerFirst);
    const uint8_t first = rec(kRoamerFirst);
    rec(kRoamerFirst) = rec(kRoamerSecond);
    rec(kRoamerSecond) = first;
    Z80Regs.A = rec(kRoamerFirst);
    roamer_direction_blocked();
    rec(kRoamerLastTest) = Z80Regs.A;
}

void roamer_take_second() {
    Z80Regs.A = rec(kRoamerSecond);
    roamer_direction_blocked();
    // With the second blocked, the swap puts the old first in its place, so the line below takes
    // whichever of the two can be used.
    if (!z80_is_set(Z80Regs.flag_z)) roamer_swap_preferred();
    rec(kRoamerDirection) = rec(kRoamerSecond);
    Z80Regs.A = rec(kRoamerFirst);
    roamer_direction_blocked();
    rec(kRoamerLastTest) = Z80Regs.A;
}

void roamer_set_first() { rec(kRoamerFirst) = Z80Regs.C; }

// At an outer column the preference on the column axis is turned inwards. The two preferences lie
// on different axes, one even and one odd, so the parity of the first tells which of them to
// replace.
void roamer_edge_columns() {
    const int column = rec(kRoamerCell) & 0x0F;
    if (column == 0) {
        Z80Regs.C = 0;
    } else if (column == 14) {
        Z80Regs.C = 2;
    } else {
        return;
    }
    if ((rec(kRoamerFirst) & 1) != 0) {
        rec(kRoamerSecond) = Z80Regs.C;
    } else {
        roamer_set_first();
    }
}

// Does the same for the rows after the columns, so a corner sets both: cell 0x0E gives 2 from its
// column and 3 from its row.
void roamer_edge_rows() {
    roamer_edge_columns();
    const int row = rec(kRoamerCell) >> 4;
    if (row == 0) {
        Z80Regs.C = 3;
    } else if (row == 11) {
        Z80Regs.C = 1;
    } else {
        return;
    }
    if ((rec(kRoamerFirst) & 1) == 0) {
        rec(kRoamerSecond) = Z80Regs.C;
    } else {
        roamer_set_first();
    }
}

void roamer_choose_direction() {
    roamer_edge_rows();
    const uint8_t open = rec(kRoamerOpen);
    const int back = (rec(kRoamerDirection) + 2) & 3;
    // In a dead end the only way out may lead back. With two ways open the way back is masked,
    // which leaves the other one.
    if (open == 1 || open == 2) {
        const uint8_t blocked = open == 1 ? rec(kRoamerBlocked) : (rec(kRoamerBlocked) | roamer_bit(back));
        rec(kRoamerDirection) = lowest_clear_bit(blocked);
        rec(kRoamerLastTest) = 1;
        return;
    }
    rec(kRoamerBlocked) |= roamer_bit(back);
    const uint8_t direction = rec(kRoamerDirection);
    // Puts the preference that lies across the line of travel first: moving in direction 0 with
    // first 0 and second 3, they become 3 and 0.
    if ((direction & 3) != (rec(kRoamerSecond) & 3) && ((rec(kRoamerFirst) ^ direction) & 1) == 0) {
        const uint8_t first = rec(kRoamerFirst);
        rec(kRoamerFirst) = rec(kRoamerSecond);
        rec(kRoamerSecond) = first;
    }
    Z80Regs.A = rec(kRoamerFirst);
    roamer_direction_blocked();
    if (z80_is_set(Z80Regs.flag_z)) {
        // +5 is zero when the last test found the first preference free. The roamer then holds to
        // the second if it can, and turns aside at once only when the earlier test was blocked.
        if (rec(kRoamerLastTest) == 0) {
            roamer_take_second();
        } else {
            roamer_swap_preferred();
        }
        return;
    }
    const uint8_t first_test = Z80Regs.A;
    Z80Regs.A = rec(kRoamerSecond);
    roamer_direction_blocked();
    // With both blocked the direction stands: moving 0 with first 3 blocked and second 2 the way
    // back, the roamer goes straight on.
    if (z80_is_set(Z80Regs.flag_z)) rec(kRoamerDirection) = rec(kRoamerSecond);
    rec(kRoamerLastTest) = first_test;
}

void roamer_pose() {
    spr(kSpriteCode) = rom_byte(kRomRoamerPoses, (mem(kFrameCount) >> 3) & 3);
    spr(kSpriteAttribute) = 0;
}

void roamer_pose_pairs() {
    const int pair = (mem(kFrameCount) >> 3) & 3;
    spr(kSpriteCode) = rom_byte(kRomRoamerPosePairs, 2 * pair);
    spr(kSpriteAttribute) = rom_byte(kRomRoamerPosePairs, 2 * pair + 1);
}

void roamer_carried_pose() {
    // The pose is written last, so its code and attribute are the ones that stand.
    pirate_other_state();
    roamer_pose_pairs();
}

void roamer_move() {
    const int d = rec(kRoamerDirection) & 3;
    // The sum wraps at 16 bits, so a step towards lower Y or X is stored as its two's complement.
    add_fixed(spr(kSpriteY), rec(kRoamerYFraction), rom_word(kRomRoamerSpeeds, 2 * d));
    add_fixed(spr(kSpriteX), rec(kRoamerXFraction), rom_word(kRomRoamerSpeeds, 2 * d + 1));
    roamer_pose();
}

void roamer_spawn() {
    // A spawn is tried on one frame in 128, and never in a bonus stage.
    if ((mem(kFrameCount) & 0x7F) != 0 || bonus_stage()) return;
    random();
    int corner = Z80Regs.A >> 6;
    for (int start = 0; start < kRoamerSpawnStarts; ++start) {
        // The table holds deck map addresses, so the map's base is taken off to get a cell.
        int cell = next_cell((rom_word(kRomRoamerStarts, corner) - kDeckMap) % kDeckCells, 0);
        for (int looked = 0; looked < kRoamerSpawnCells; ++looked) {
            const uint8_t c = static_cast<uint8_t>(cell);
            if (!empty_cell(deck(c))) {
                cell = next_cell(cell, 1);
                continue;
            }
            const int way = free_way(c);
            if (way < 0) {
                // An empty cell shut in on four sides is no use as a start, so the search jumps
                // instead of trying the next cell.
                cell = next_cell(cell, -13);  // 16 back and 3 on
                continue;
            }
            spr(kSpriteY) = cell_y(c);
            spr(kSpriteX) = cell_x(c);
            rec(kRoamerState) = kRoamerAppearing;
            rec(kRoamerCell) = kAppearTime;
            rec(kRoamerDirection) = static_cast<uint8_t>(way);
            rec(kRoamerMark) = kRoamerFlag;
            return;
        }
        corner = (corner + 1) & 3;
    }
}

void roamer_step() {
    if (bonus_stage()) return;
    Z80Regs.IX = kRoamerRecord;
    Z80Regs.IY = kRoamerSprite;
    const uint8_t state = rec(kRoamerState);
    if (state == 0) {
        roamer_spawn();
    } else if (state == kActive) {
        // Cell centres have 8 in the low nibble of both Y and X, as in Y 0x78, X 0x88. Travel is
        // along one axis, so the nibbles agree only at a centre.
        if (((spr(kSpriteY) - spr(kSpriteX)) & 0x0F) == 0) {
            const uint8_t old_cell = rec(kRoamerCell);
            Z80Regs.D = spr(kSpriteY);
            Z80Regs.E = spr(kSpriteX);
            sprite_to_cell();
            // A slow step can leave the whole pixels unchanged for a frame; comparing cells stops
            // a second choice at the same centre.
            if (rec(kRoamerCell) != old_cell) {
                pirate_neighbours();
                rec(kRoamerBlocked) = Z80Regs.C;
                rec(kRoamerOpen) = Z80Regs.B;
                roamer_choose_direction();
            }
        }
        roamer_move();
    } else if (state == kRoamerAppearing) {
        if (--rec(kRoamerCell) != 0) {
            spr(kSpriteCode) = static_cast<uint8_t>(0xAD + ((mem(kFrameCount) >> 3) & 1));
            spr(kSpriteAttribute) = (mem(kFrameCount) >> 2) & 1;
            return;
        }
        rec(kRoamerState) = kActive;
        // Both preferences point to the farther side of the deck, and the one across the starting
        // direction comes first. From cell 0x2A, Y offset 0xA0 gives 2 and X offset 0x20 gives 3;
        // starting in direction 0, first is 3 and second 2.
        const uint8_t across_y = static_cast<uint8_t>(spr(kSpriteY) - 8) >= 0x80 ? 2 : 0;
        const uint8_t across_x = static_cast<uint8_t>(spr(kSpriteX) - 0x28) >= 0x50 ? 1 : 3;
        const bool odd = (rec(kRoamerDirection) & 1) != 0;
        rec(kRoamerFirst) = odd ? across_y : across_x;
        rec(kRoamerSecond) = odd ? across_x : across_y;
        roamer_move();
    } else {
        roamer_carried_pose();
    }
}

}  // namespace fennimor
