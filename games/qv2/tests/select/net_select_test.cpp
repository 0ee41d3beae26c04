// The wireless versus select's cursor of the first edition: the eight
// playable characters on the grid's first two rows, edges that hold, a move
// onto the other side's character one cell further, and no boss reached.
#include <gtest/gtest.h>

#include <set>

#include "games/galvo/engine/versus/versus_grid.h"
#include "games/galvo/tests/versus/versus_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000;

using Qv2NetSelect = VersusTest;

TEST_F(Qv2NetSelect, TheCursorHoldsItsEdgesAndStepsOverTheOtherSide) {
    struct Case {
        uint8_t from;
        uint16_t press;
        uint8_t other;
        uint8_t to;
    } const cases[] = {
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
    for (const Case& c : cases) {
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

}  // namespace
}  // namespace qv2
