// The wireless versus select's cursor of the first edition: the eight
// playable characters on the grid's first two rows, edges that hold, a move
// onto the other side's character one cell further, and no boss reached;
// the ring select's eight places, wrapping, the other side's stepped over.
#include <gtest/gtest.h>

#include <set>

#include "games/galvo/engine/versus/versus_grid.h"
#include "games/galvo/engine/versus/versus_ring.h"
#include "games/galvo/tests/versus/versus_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000;

using Qv2NetSelect = VersusTest;

// A cursor move: from a character, a press, against the other side's
// character, to a character.
struct Move {
    uint8_t from;
    uint16_t press;
    uint8_t other;
    uint8_t to;
};

TEST_F(Qv2NetSelect, TheCursorHoldsItsEdgesAndStepsOverTheOtherSide) {
    const Move cases[] = {
        {3, kRight, 7, 3},  // the right edge holds
        {0, kLeft, 7, 0},   // the left edge holds
        {4, kDown, 7, 4},   // the bottom row holds
        {1, kUp, 7, 1},
        {1, kRight, 2, 3},  // onto the other side: one further
        {2, kRight, 3, 2},  // onto him at the edge: stay
        {6, kLeft, 5, 4},
        {1, kDown, 5, 1},   // down onto him: the row back
        {6, kUp, 2, 6},
        {0, kDown, 7, 4},
        {7, kUp, 0, 3},
        {10, kRight, 7, 1},  // a boss's place stands on the first cell
    };
    for (const Move& c : cases) {
        versus_shown_character(0) = c.from;
        versus_screen.shown_at_start[0] = c.from;
        versus_shown_character(1) = c.other;
        presses(0, c.press);
        versus_grid_cursor_move(fighters[0]);
        EXPECT_EQ(versus_shown_character(0), c.to) << "from " << int(c.from) << " against " << int(c.other);
        EXPECT_EQ(fighters[0].character, c.to);
    }
    // Every walk stays on the eight.
    std::set<int> reached;
    versus_shown_character(0) = 0;
    versus_shown_character(1) = 9;
    const uint16_t walk[] = {kRight, kRight, kRight, kDown, kLeft, kLeft, kLeft, kDown, kUp, kRight, kDown, kRight};
    for (uint16_t p : walk) {
        presses(0, p);
        versus_grid_cursor_move(fighters[0]);
        reached.insert(versus_shown_character(0));
    }
    EXPECT_EQ(reached, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The ring's places 0-7 hold characters 0, 4, 1, 5, 2, 6, 3, 7.
TEST_F(Qv2NetSelect, TheRingWrapsOverTheEightAndStepsOverTheOtherSide) {
    const Move cases[] = {
        {0, kUp, 9, 7},    // place 0 up wraps to place 7
        {7, kDown, 9, 0},  // place 7 down wraps to place 0
        {0, kDown, 4, 1},  // onto the other side's place: one further down
        {1, kUp, 4, 0},    // from place 2 up, over place 1
        {0, kUp, 7, 3},    // wrapping onto him: one further, place 6
        {10, kDown, 9, 4}, // a boss's place stands on the first
        {2, 0, 9, 2},      // no press, no move
    };
    for (const Move& c : cases) {
        fighters[0].character = c.from;
        fighters[1].character = c.other;
        versus_screen.shown_at_start[0] = c.from;
        versus_sides[0] = VersusSideSelect{};
        presses(0, c.press);
        versus_side_select(fighters[0]);
        EXPECT_EQ(fighters[0].character, c.to) << "from " << int(c.from) << " against " << int(c.other);
        EXPECT_EQ(versus_sides[0].chosen, 0);
    }
    std::set<int> reached;
    fighters[0].character = 0;
    fighters[1].character = 5;
    for (int i = 0; i < 16; ++i) {
        versus_sides[0] = VersusSideSelect{};
        presses(0, i < 8 ? kDown : kUp);
        versus_side_select(fighters[0]);
        reached.insert(fighters[0].character);
    }
    EXPECT_EQ(reached, (std::set<int>{0, 1, 2, 3, 4, 6, 7})) << "every playable one but the other side's";
}

}  // namespace
}  // namespace qv2
