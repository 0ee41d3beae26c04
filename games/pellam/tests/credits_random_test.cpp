// Credits, the start of a game and the random numbers.
#include <gtest/gtest.h>

#include "games/pellam/program/core/credits.h"
#include "games/pellam/program/core/flow.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/random.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;
using pellam_test::queue_entry;

TEST(PellamRandom, SequenceFromTheAttractSeed) {
    machine_after_reset();
    mem.game_mode = 1;
    tr_attract_seed();
    EXPECT_EQ(mem.game_phase, 1);
    const struct {
        uint8_t out;
        uint16_t state;
    } expected[] = {{0x9A, 0x0F9A}, {0x35, 0x1F35}, {0x6B, 0x3E6B}, {0xD6, 0x7CD6}};
    for (const auto& e : expected) {
        tr_random();
        EXPECT_EQ(cpu.b, e.out);
        EXPECT_EQ(mem.random_out, e.out);
        EXPECT_EQ(be16(mem.random_state), e.state);
    }
}

TEST(PellamRandom, FeedbackBitIsTheInverseOfBits14And6) {
    struct Case {
        uint16_t before, after;
    };
    const Case cases[] = {
        {0x0000, 0x0001},  // both clear: 1 shifted in
        {0x4000, 0x8000},  // bit 14 only: 0
        {0x0040, 0x0080},  // bit 6 only: 0
        {0x4040, 0x8081},  // both: 1
        {0x8000, 0x0001},  // bit 15 leaves the register
    };
    for (const Case& c : cases) {
        machine_after_reset();
        set_be16(mem.random_state, c.before);
        tr_random();
        EXPECT_EQ(be16(mem.random_state), c.after) << std::hex << c.before;
    }
}

// The start check from the attract mode, by credits, free play and the start
// bits of the first input latch byte.
TEST(PellamStart, StartCheck) {
    struct Case {
        uint16_t credits;
        uint8_t free_play;
        uint8_t start_bits;
        bool starts;
        uint8_t two_players;
        uint16_t credits_after;
    };
    const Case cases[] = {
        {0, 0, 0x03, false, 0, 0},  // no credits, no free play
        {1, 0, 0x02, false, 0, 1},  // one credit cannot start two players
        {1, 0, 0x03, true, 0, 0},   // ... but both buttons give one player
        {1, 0, 0x01, true, 0, 0},
        {2, 0, 0x02, true, 1, 0},
        {3, 0, 0x03, true, 1, 1},
        {5, 0, 0x04, false, 0, 5},  // a start bit other than the two starts nothing
        {0, 1, 0x03, true, 1, 0},   // free play: both buttons, two players
        {0, 1, 0x01, true, 0, 0},
        {4, 1, 0x02, true, 1, 4},   // free play leaves the credits alone
        {0, 1, 0x00, false, 0, 0},
        {0, 1, 0x10, false, 0, 0},  // only the low four bits count
    };
    for (const Case& c : cases) {
        machine_after_reset();
        set_be16(mem.credits, c.credits);
        set_be16(mem.credits_shown, c.credits);
        mem.free_play = c.free_play;
        mem.input_latch[0] = c.start_bits;
        mem.game_mode = 1;
        mem.game_phase = 1;
        mem.game_state = 4;
        mem.two_players = 7;
        mem.text_variant_flag = 7;
        set_be16(mem.timers.demo_play_timer, 12);
        mem.timers.game_over_timer = 3;
        mem.timers.more[1] = 3;
        mem.timers.more[2] = 3;
        tr_start_check();
        SCOPED_TRACE(testing::Message() << "credits " << c.credits << " free " << int(c.free_play) << " bits "
                                        << int(c.start_bits));
        EXPECT_EQ(be16(mem.credits), c.credits_after);
        if (!c.starts) {
            EXPECT_EQ(mem.game_mode, 1);
            EXPECT_EQ(mem.in_play, 0);
            EXPECT_EQ(mem.two_players, 7);
            continue;
        }
        EXPECT_EQ(mem.game_mode, 2);
        EXPECT_EQ(mem.game_phase, 0);
        EXPECT_EQ(mem.game_state, 0);
        EXPECT_EQ(mem.in_play, 1);
        EXPECT_EQ(mem.two_players, c.two_players);
        EXPECT_EQ(mem.text_variant_flag, 0);
        EXPECT_EQ(be16(mem.credits_shown), c.credits_after);
        EXPECT_EQ(be16(mem.timers.demo_play_timer), 0);
        EXPECT_EQ(mem.timers.game_over_timer, 0);
        EXPECT_EQ(mem.timers.more[1], 0);
        EXPECT_EQ(mem.timers.more[2], 3);  // beyond the four bytes behind the demo timer
    }
}

TEST(PellamStart, ChangedCreditsShowTheCreditScreen) {
    machine_after_reset();
    mem.game_mode = 1;
    mem.game_phase = 1;
    mem.game_state = 3;
    set_be16(mem.credits, 2);
    tr_credit_change_check();
    EXPECT_EQ(be16(mem.credits_shown), 2);
    EXPECT_EQ(mem.game_phase, 5);
    EXPECT_EQ(mem.game_state, 0);
    EXPECT_EQ(queue_entry(0), 0x0338u);
    EXPECT_EQ(queue_entry(1), 0x0700u);

    tr_credit_change_check();  // unchanged now: nothing more queued
    EXPECT_EQ(queue_entry(2), kCommandFree);
}

}  // namespace
