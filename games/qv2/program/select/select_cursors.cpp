// The first edition's select cursors: the 2 x 4 grids, the 2 x 6 grid with
// the bosses and the eight- and twelve-slot lists.
#include "games/qv2/program/select/select_cursors.h"

#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

constexpr int32_t kMoveSound = 33;
constexpr int kPlayable = 8, kRoster = 12;
constexpr int kColumns = 4, kBossColumns = 6;

// This table and kBossCell are inverses and must change together: character 9 lies at row 1,
// column 4, and kBossCell[9] is {1, 4}.
constexpr uint8_t kBossGrid[2][kBossColumns] = {{0, 1, 2, 3, 10, 11}, {4, 5, 6, 7, 9, 8}};
struct Cell {
    int row, column;
};
constexpr Cell kBossCell[kRoster] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1},
                                     {1, 2}, {1, 3}, {1, 5}, {1, 4}, {0, 4}, {0, 5}};
// The inverse of kListCharacter: character 8 has slot 11, and slot 11 holds 8. The playable
// characters fill slots 0-7, so a list limited to eight slots leaves out the bosses.
constexpr uint8_t kListSlot[kRoster] = {0, 2, 4, 6, 1, 3, 5, 7, 11, 10, 8, 9};
constexpr uint8_t kListCharacter[kRoster] = {0, 4, 1, 5, 2, 6, 3, 7, 10, 11, 9, 8};

Cell grid_cell(uint8_t character) {
    const int c = character < kPlayable ? character : 0;
    return {c / kColumns, c % kColumns};
}

// The early return keeps the chosen colour and stays silent when a move ends on the character it
// began with.
void announce(FighterRecord& side, uint8_t character) {
    if (character == side.character) return;
    side.character = character;
    sound_request(kMoveSound, 0, 0);
    side.colour = 0;
}

// The remainder of a negative number is negative in C++, so n is added before the second one:
// wrap(-1, 8) goes through -1 and 7 to 7.
int wrap(int v, int n) { return (v % n + n) % n; }

// Down takes row 1, up row 0; onto a `taken` cell the other row.
template <class Taken>
void rows(Cell& c, uint16_t n, const Taken& taken) {
    // Down is handled before up, so up decides the row when both are pressed. The other side holds
    // one character, so the second row of a column is free whenever the first is taken.
    if (n & kPadDown) {
        c.row = 1;
        if (taken(c)) c.row = 0;
    }
    if (n & kPadUp) {
        c.row = 0;
        if (taken(c)) c.row = 1;
    }
}

// The list cursor over the first `slots` slots; `skip` steps once more over
// the other side's character.
void list_cursor(FighterRecord& side, int slots, bool skip) {
    const uint8_t c = side.character < kRoster ? side.character : 0;
    // A boss's slot lies past an eight-slot list, so its cursor starts from slot 0.
    int p = kListSlot[c] < slots ? kListSlot[c] : 0;
    const uint16_t n = side.buttons_new;
    int step = 0;
    if (n & kPadUp) step = -1;
    if (n & kPadDown) step = 1;
    if (step != 0) {
        p = wrap(p + step, slots);
        // One extra step is enough, as a single character is avoided. From slot 0 with the other
        // side on character 4, down reaches slot 1, then slot 2, which is character 1.
        if (skip && kListCharacter[p] == side.opponent->character) p = wrap(p + step, slots);
    }
    announce(side, kListCharacter[p]);
}

}  // namespace

uint8_t grid_character(int row, int column) { return uint8_t(row * kColumns + column); }

void select_grid_cursor(FighterRecord& side) {
    Cell c = grid_cell(side.character);
    const uint16_t n = side.buttons_new;
    if (n & kPadRight) c.column = wrap(c.column + 1, kColumns);
    if (n & kPadLeft) c.column = wrap(c.column - 1, kColumns);
    if (n & kPadDown) c.row = 1;
    if (n & kPadUp) c.row = 0;
    announce(side, grid_character(c.row, c.column));
}

void select_list_cursor(FighterRecord& side) {
    // After the side's choice neither the cursor nor its icons are touched here.
    if (side.select_done) return;
    list_cursor(side, kPlayable, false);
    select_icons_draw(side);
}

void select_list_cursor_skip(FighterRecord& side) {
    list_cursor(side, kRoster, true);
    select_icons_draw(side);
}

void versus_list_cursor(FighterRecord& side) {
    list_cursor(side, kPlayable, side.opponent->pad_driven != 0);
    select_icons_draw(side);
}

void versus_grid_cursor(FighterRecord& side) {
    Cell c = grid_cell(side.character);
    const FighterRecord& other = *side.opponent;
    const bool skip = other.pad_driven != 0;
    // Both sides may share a character while the other side is not pad-driven, since nothing then
    // counts as taken.
    auto taken = [&](const Cell& at) { return skip && grid_character(at.row, at.column) == other.character; };
    const uint16_t n = side.buttons_new;
    if (n & kPadRight) {
        c.column = c.column < kColumns - 1 ? c.column + 1 : kColumns - 1;
        // At the right edge there is no further cell, so the cursor falls back to column 2.
        if (taken(c)) c.column = c.column < kColumns - 1 ? c.column + 1 : kColumns - 2;
    }
    if (n & kPadLeft) {
        c.column = c.column > 0 ? c.column - 1 : 0;
        if (taken(c)) c.column = c.column > 0 ? c.column - 1 : 1;
    }
    // Runs after the column moves, so a diagonal press tests the rows in the new column.
    rows(c, n, taken);
    announce(side, grid_character(c.row, c.column));
}

void select_grid_cursor_boss(FighterRecord& side) {
    Cell c = kBossCell[side.character < kRoster ? side.character : 0];
    const uint8_t other = side.opponent->character;
    auto taken = [&](const Cell& at) { return kBossGrid[at.row][at.column] == other; };
    const uint16_t n = side.buttons_new;
    if (n & kPadRight) {
        c.column = wrap(c.column + 1, kBossColumns);
        // From character 3 with the other side on 10, right passes column 4 and stops at column 5,
        // character 11.
        if (taken(c)) c.column = wrap(c.column + 1, kBossColumns);
    }
    if (n & kPadLeft) {
        c.column = wrap(c.column - 1, kBossColumns);
        if (taken(c)) c.column = wrap(c.column - 1, kBossColumns);
    }
    rows(c, n, taken);
    announce(side, kBossGrid[c.row][c.column]);
}

}  // namespace galvo
