// The computer's chances: one draw, bit (draw AND 31) of the level's mask.
#include <gtest/gtest.h>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/tests/cpu/cpu_guard.h"

namespace galvo {
namespace {

using Chance = CpuGuard;

// With the random state 0x100 + n (n below 86), 3 s is 0x300 + 3 n: the draw
// is n + 3 and the state becomes 0x300 + n + 3. A state for draw d (3 to 88),
// and the state one draw leaves.
constexpr uint16_t draws(int d) { return uint16_t(0x100 + d - 3); }
constexpr uint16_t after_drawing(int d) { return uint16_t(0x300 + d); }

uint32_t masks[32];

TEST_F(Chance, TheDrawPicksABitOfTheLevelsMask) {
    const struct {
        int16_t level;
        int column;  // the mask the level reads
        uint32_t mask;
        int draw;
        bool success;
    } cases[] = {
        {0, 0, 1u << 5, 5, true},
        {0, 0, 1u << 5, 4, false},
        {0, 0, 1u << 5, 37, true},  // 37 AND 31 is 5
        {31, 31, 0x80000000u, 31, true},
        {31, 31, 0x7FFFFFFFu, 63, false},
        {12, 12, 0xFFFFFFFFu, 32, true},
        {12, 12, 0, 17, false},
        {40, 31, 1u << 3, 35, true},  // levels past 31 read level 31's mask
        {-3, 0, 1u << 3, 35, true},
    };
    FighterRecord& f = fighters[0];
    for (const auto& c : cases) {
        for (uint32_t& m : masks) m = ~c.mask;  // every other level says the opposite
        masks[c.column] = c.mask;
        f.cpu_level = c.level;
        random_state = draws(c.draw);
        EXPECT_EQ(ai_chance(masks), c.success) << "level " << c.level << " draw " << c.draw;
        EXPECT_EQ(random_state, after_drawing(c.draw));
    }
}

TEST_F(Chance, TablesComeFromTheSidesWordsAndMissingOnesStillDraw) {
    FighterRecord& f = fighters[1];
    hot_state().current_fighter = &f;
    f.cpu_level = 2;
    static uint32_t grid[5 * 32];
    for (int row = 0; row < 5; ++row) grid[row * 32 + 2] = 1u << (row + 1);
    hot_state().fighter_table[1].words[kCpuChanceGridWord] = console::Ref32<uint32_t>(grid).raw();
    hot_state().fighter_table[1].words[kCpuChanceReactWord] = 0;
    const struct {
        int kind;
        int draw;
        bool success;
        bool drawn;
    } cases[] = {
        {0, 33, true, true}, {0, 34, false, true}, {4, 5, true, true}, {3, 4, true, true},
        {5, 6, false, false},  // no row for kind 5: nothing drawn
        {-1, 32, false, false},
    };
    for (const auto& c : cases) {
        random_state = draws(c.draw);
        EXPECT_EQ(ai_opp_chance(c.kind), c.success) << c.kind;
        EXPECT_EQ(random_state, c.drawn ? after_drawing(c.draw) : draws(c.draw)) << c.kind;
    }
    random_state = draws(32);
    EXPECT_FALSE(ai_chance_word(kCpuChanceReactWord));  // no table: the draw is made
    EXPECT_EQ(random_state, after_drawing(32));
}

TEST(ChanceMask, AMaskOfNBitsHoldsTheMasksOfFewer) {
    for (int n = 0; n <= 32; ++n) {
        EXPECT_EQ(ai_chance_bits(ai_chance_mask(n)), n);
        if (n > 0) {
            EXPECT_EQ(ai_chance_mask(n) & ai_chance_mask(n - 1), ai_chance_mask(n - 1));
        }
    }
    EXPECT_EQ(ai_chance_mask(40), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace galvo
