// The hold and escape counters and the mashing of both kinds of side.
#include <gtest/gtest.h>

#include <bit>

#include "games/galvo/engine/throws/throw_tables.h"
#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

using StruggleTest = ThrowsGuard;

// The spread added to the hold counter's base, indexed by the low five bits of a draw. Entries run
// from -9 to 9, so a base of 40 starts between 31 and 49; draw 0 gives 49.
constexpr int8_t kHold[32] = {9, -6, -3, 0, 0, 3, 6, -3, 3, 0, -9, 6, 0, 0, -6, -9,
                              0, 6,  0,  0, 0, -3, 0, 3, -3, 0, -6, 3, 0, 0, 0,  9};
// The escape side has a wider spread, -15 to 15: a base of 30 starts between 15 and 45.
constexpr int8_t kEscape[32] = {0, -12, -6, 9, 6, 9, 6, -6, 9, 0, 12, 0, -9, -6, 0, 9,
                                6, -9,  0, -6, 15, 0, -9, 6, -6, 0, 6, 0, -9, -12, -15, 12};

TEST_F(StruggleTest, CountersTakeTheirSpreads) {
    for (uint16_t seed : {1, 451, 9000, 40000}) {
        random_state = seed;
        // next_draw puts the random state back, so struggle_init meets the same index. It must be
        // called again before the second init, because the first one has moved the state on.
        int r = next_draw();
        struggle_init(40, 3);
        EXPECT_EQ(thrower().struggle, 40 + kHold[r]);
        EXPECT_EQ(thrower().struggle_reload, thrower().struggle);
        EXPECT_EQ(thrower().hold_byte, 3);
        r = next_draw();
        struggle_init_opponent(30);
        EXPECT_EQ(target().struggle, 30 + kEscape[r]);
    }
}

TEST_F(StruggleTest, HumanMashing) {
    const struct {
        uint16_t pressed, previous;
        // A new press in the top four bits is worth 3, but nothing if the previous buttons already
        // had a top bit: 0x4000 after 0x8000 adds 0 and leaves the 1 of 0x0080. A low bit in the
        // previous buttons does not block it.
        int32_t value;
    } cases[] = {{0x1000 | 0x0010, 0, 4}, {0x2000, 0, 3}, {0x0004, 0, 1}, {0x4000 | 0x0080, 0x8000, 1},
                 {0x8000, 0x0010, 3},     {0, 0, 0},      {0x0001, 0, 0}};
    thrower().pad_driven = 1;
    for (const auto& c : cases) {
        thrower().buttons_new = c.pressed;
        thrower().buttons_prev = c.previous;
        EXPECT_EQ(throw_mash_value(thrower(), true), c.value) << std::hex << c.pressed << " " << c.previous;
        EXPECT_EQ(throw_mash_value(thrower(), false), c.value);
    }
}

TEST_F(StruggleTest, ComputerMashingByLevelAndCharacter) {
    FighterRecord& f = thrower();
    f.pad_driven = 0;
    f.character = 8;  // escape strength 6, holding strength 6
    for (int16_t level : {0, 1}) {
        f.cpu_level = level;
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(throw_mash_value(f, true), 0);
            EXPECT_EQ(throw_mash_value(f, false), 0);
        }
    }
    // The 16 even bits and bit 15 are set, so 17 of the 32 draws score.
    EXPECT_EQ(std::popcount(kEscapeMash.mask[29]), 17);
    // Level 29, escape side: the draw's bit of 0x5555d555 decides.
    f.cpu_level = 29;
    for (int i = 0; i < 64; ++i) {
        const int r = next_draw();
        EXPECT_EQ(throw_mash_value(f, true), ((0x5555d555u >> r) & 1) ? 6 : 0) << "draw " << r;
    }
    f.character = 7;  // holding strength 8, escape strength 1
    f.cpu_level = 31;
    for (int i = 0; i < 64; ++i) {
        const int r = next_draw();
        EXPECT_EQ(throw_mash_value(f, false), ((0xedb56957u >> r) & 1) ? 8 : 0) << "draw " << r;
    }
}

TEST_F(StruggleTest, HoldTickReloadsAndTheEscapeNeverDoes) {
    FighterRecord& f = thrower();
    f.pad_driven = 1;
    f.buttons_new = 0x1000;  // 3 a frame
    f.struggle = 5;
    f.struggle_reload = 20;
    EXPECT_EQ(hold_tick(), 0);
    EXPECT_EQ(f.struggle, 2);
    // A counter must pass below zero: 2 - 3 = -1 ends the hold period, and the reload drops the
    // overshoot, giving 20 and not 19.
    EXPECT_EQ(hold_tick(), 1);
    EXPECT_EQ(f.struggle, 20);

    FighterRecord& o = target();
    o.pad_driven = 1;
    o.buttons_new = 0x2000 | 0x0008;  // 4 a frame
    o.struggle = 4;
    o.struggle_reload = 50;
    EXPECT_EQ(throw_escape_check(), 0);
    // Exactly 0 is not yet an escape. Once below zero the counter keeps falling and each further
    // check reports the escape again.
    EXPECT_EQ(o.struggle, 0);
    EXPECT_EQ(throw_escape_check(), 1);
    EXPECT_EQ(o.struggle, -4);
    EXPECT_EQ(throw_escape_check(), 1);
    EXPECT_EQ(o.struggle, -8);
}

TEST_F(StruggleTest, EscapeAtOnceWhenTheRoundIsOver) {
    // Far from running out, so the 1 can come only from the round winner.
    target().struggle = 100;
    round_work.round_winner = 1;
    EXPECT_EQ(throw_escape_check(), 1);
    EXPECT_EQ(target().struggle, 100);
}

}  // namespace
}  // namespace galvo
