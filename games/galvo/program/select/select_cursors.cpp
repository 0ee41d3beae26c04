// GALVO's select cursors over the twelve characters: the 2 x 6 grid of the
// arcade and grid selects and the list select's 12 positions.
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"

namespace galvo {

namespace {

constexpr int32_t kMoveSound = 33;
// Row 0: 0, 1, 2, 3, 10, 11; row 1: 4, 5, 6, 7, 9, 8.
constexpr uint8_t kGrid[2][6] = {{0, 1, 2, 3, 10, 11}, {4, 5, 6, 7, 9, 8}};
struct Cell {
    uint8_t row, column;
};
constexpr Cell kCellOf[12] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1},
                              {1, 2}, {1, 3}, {1, 5}, {1, 4}, {0, 4}, {0, 5}};
constexpr uint8_t kListPosition[12] = {0, 2, 4, 6, 1, 3, 5, 7, 11, 10, 8, 9};
constexpr uint8_t kListCharacter[12] = {0, 4, 1, 5, 2, 6, 3, 7, 10, 11, 9, 8};

// A character past the roster stands on the first cell.
uint8_t roster(uint8_t character) { return character < 12 ? character : 0; }

void announce(FighterRecord& side, uint8_t character) {
    if (character == side.character) return;
    side.character = character;
    sound_request(kMoveSound, 0, 0);
    side.colour = 0;
}

}  // namespace

void select_grid_cursor(FighterRecord& side) {
    Cell c = kCellOf[roster(side.character)];
    const uint16_t n = side.buttons_new;
    if (n & kPadRight) c.column = c.column == 5 ? 0 : uint8_t(c.column + 1);
    if (n & kPadLeft) c.column = c.column == 0 ? 5 : uint8_t(c.column - 1);
    if (n & kPadDown) c.row = 1;
    if (n & kPadUp) c.row = 0;
    announce(side, kGrid[c.row][c.column]);
}

void select_list_cursor(FighterRecord& side) {
    uint8_t p = kListPosition[roster(side.character)];
    const uint16_t n = side.buttons_new;
    if (n & kPadUp) p = p == 0 ? 11 : uint8_t(p - 1);
    if (n & kPadDown) p = p == 11 ? 0 : uint8_t(p + 1);
    announce(side, kListCharacter[p]);
}

}  // namespace galvo
