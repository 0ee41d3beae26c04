// A computer fighter's aggression from vitality and clock, and its delays
// from the side's delay table.
#include "games/galvo/engine/fighters/cpu_values.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/tests/fighters/fighters_guard.h"

namespace galvo {
namespace {

using CpuValuesTest = FightersGuard;

TEST_F(CpuValuesTest, VitalityClassesByTheTable) {
    const struct {
        int16_t vitality;
        uint8_t cls;
    } cases[] = {{-1, 0},  {0, 0},   {2, 0},   {3, 1},   {36, 1},  {37, 2},  {53, 2},   {54, 3},  {70, 3},  {71, 4},
                 {87, 4},  {88, 5},  {104, 5}, {105, 6}, {121, 6}, {122, 7}, {144, 7},  {145, 7}, {900, 7}, {-900, 0}};
    for (const auto& c : cases) EXPECT_EQ(vitality_class(c.vitality), c.cls) << c.vitality;
}

TEST_F(CpuValuesTest, AggressionIsTheSmallerOfVitalityClassAndClockTens) {
    const struct {
        int16_t vitality;
        uint8_t clock, scripted;
        int16_t aggression;
    } cases[] = {
        {144, 99, 0, 7}, {144, 70, 0, 7}, {144, 69, 0, 6}, {144, 10, 0, 1}, {144, 9, 0, 0},
        {144, 0, 0, 0},   // clock 0: 0 whatever the vitality
        {40, 99, 0, 2},   {-1, 99, 0, 0},  {145, 55, 0, 5}, {60, 35, 0, 3},
        {0, 0, 1, 7},     // a scripted scene
    };
    FighterRecord& f = fighters[1];
    hot_state().current_fighter = &f;
    for (const auto& c : cases) {
        f.vitality = c.vitality, round_work.round_clock = c.clock, scripted_scene = c.scripted;
        cpu_aggression_update();
        EXPECT_EQ(f.cpu_aggression, c.aggression) << c.vitality << " at clock " << int(c.clock);
    }
}

TEST_F(CpuValuesTest, DelaysAreBasePlusAdderAndAtLeastOne) {
    // Adder rows hold one value in every column, so the draw picks no
    // particular entry; the base rows hold the wanted value in the level's
    // column only.
    struct Case {
        int8_t base, adder, delay;
    } const rows[8] = {
        {10, 5, 15}, {0, 0, 1}, {-3, 2, 1}, {1, -1, 1}, {100, 100, 1} /* 200 is -56 in 8 bits */,
        {120, 7, 127}, {-128, 127, 1}, {3, -1, 2},
    };
    static int8_t table[16 * 32];
    const struct {
        int16_t level;
        int column;
    } levels[] = {{5, 5}, {0, 0}, {31, 31}, {40, 31}, {-2, 0}};
    FighterRecord& f = fighters[0];
    hot_state().current_fighter = &f;
    hot_state().fighter_table[0].words[kCpuDelaysWord] = console::Ref32<int8_t>(table).raw();
    for (const auto& l : levels) {
        for (int i = 0; i < 8; ++i) {
            for (int col = 0; col < 32; ++col) {
                table[i * 32 + col] = col == l.column ? rows[i].base : 99;
                table[(8 + i) * 32 + col] = rows[i].adder;
            }
        }
        f.cpu_level = l.level;
        random_state = 451;
        cpu_delays_roll();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.cpu_delays[i], rows[i].delay) << "level " << l.level << " delay " << i;
        const uint16_t after = random_state;
        random_state = 451;
        for (int i = 0; i < 8; ++i) random_byte();
        EXPECT_EQ(after, random_state) << "one draw per delay";
    }
}

TEST_F(CpuValuesTest, TheAdderComesFromTheDrawsColumn) {
    // Every adder column holds its own number, so delay i is base 1 plus
    // draw i AND 31, in the order of the delays.
    static int8_t table[16 * 32];
    for (int i = 0; i < 8; ++i)
        for (int col = 0; col < 32; ++col) table[i * 32 + col] = 1, table[(8 + i) * 32 + col] = int8_t(col);
    FighterRecord& f = fighters[1];
    hot_state().current_fighter = &f;
    hot_state().fighter_table[1].words[kCpuDelaysWord] = console::Ref32<int8_t>(table).raw();
    random_state = 451;
    cpu_delays_roll();
    // The same draws, taken again from the same state.
    random_state = 451;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.cpu_delays[i], 1 + (random_byte() & 31)) << i;
    EXPECT_EQ(f.cpu_delays[0], 1 + (200 & 31)) << "451 draws 200 first";
}

TEST_F(CpuValuesTest, NoDelayTableLeavesTheDelaysAndDrawsNothing) {
    FighterRecord& f = fighters[1];
    hot_state().current_fighter = &f;
    hot_state().fighter_table[1].words[kCpuDelaysWord] = 0;
    f.cpu_delays[3] = 9;
    random_state = 451;
    cpu_delays_roll();
    EXPECT_EQ(f.cpu_delays[3], 9);
    EXPECT_EQ(random_state, 451);
}

}  // namespace
}  // namespace galvo
