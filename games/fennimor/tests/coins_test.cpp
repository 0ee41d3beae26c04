// Coins and credits: the meter pulses, a pending start request counted as
// coins by the coinage, the credit cap, free play, and START outside play.
#include <gtest/gtest.h>

#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/program/flow/coins.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/tests/flow_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorCoins = ProgramTest;

TEST_F(FennimorCoins, EachPendingPulseHoldsItsMeterOnThenOff) {
    struct Case {
        const char* slot;
        uint16_t pending;
        uint8_t bit;
        int on, off;
    };
    for (const Case& c : {Case{"A", kMeterPendingA, 0x02, 32, 31}, Case{"B", kMeterPendingB, 0x01, 64, 63}}) {
        program_start();
        Z80Memory[kVideoControl] = 0x40;  // the other bits stay
        Z80Memory[c.pending] = 2;
        std::string meter;
        for (int f = 0; f < 2 * (c.on + c.off) + 3; ++f) {
            z80_coin_meters();
            meter += (Z80Memory[kVideoControl] & c.bit) != 0 ? '1' : '0';
            ASSERT_EQ(Z80Memory[kVideoControl] & ~c.bit, 0x40) << c.slot;
        }
        const std::string pulse = std::string(c.on, '1') + std::string(c.off, '0');
        EXPECT_EQ(meter, pulse + pulse + "000") << c.slot;
        EXPECT_EQ(Z80Memory[c.pending], 0) << c.slot;
    }
}

TEST_F(FennimorCoins, APendingRequestCountsACoinOnEachSlotEveryFrame) {
    struct Case {
        uint8_t coins_a, credits_a, coins_b, credits_b;
        int frames;
        uint8_t credits;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1, 0x02},  // the port's coinage
        {2, 1, 1, 1, 4, 0x06},  // two coins a credit on A: 2 from A, 4 from B
        {1, 3, 3, 1, 3, 0x10},  // three credits a coin on A: 9, and 1 from B
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kGameMode] = 1;
        Z80Memory[kCoinsPerCreditA] = c.coins_a;
        Z80Memory[kCreditsPerCoinA] = c.credits_a;
        Z80Memory[kCoinsPerCreditB] = c.coins_b;
        Z80Memory[kCreditsPerCoinB] = c.credits_b;
        play_mode_request = 0;
        for (int f = 0; f < c.frames; ++f) z80_coin_step();
        EXPECT_EQ(Z80Memory[kCredits], c.credits) << int(c.coins_a) << "/" << int(c.credits_a);
        EXPECT_EQ(Z80Memory[kMeterPendingA] + (Z80Memory[kMeterTimerA] != 0), c.frames);  // one pulse a coin
    }
}

TEST_F(FennimorCoins, CreditsRiseInBcdUpToTheCap) {
    struct Case {
        uint8_t mode, before, n, after;
        bool shown;  // display command 6 queued
    };
    const Case cases[] = {
        {1, 0x09, 1, 0x10, true}, {1, 0x62, 2, 0x64, true}, {1, 0x63, 1, 0x63, false},
        {1, 0x99, 1, 0x99, false}, {3, 0x05, 1, 0x06, false},
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kGameMode] = c.mode;
        Z80Memory[kCredits] = c.before;
        z80_add_credits(c.n);
        EXPECT_EQ(Z80Memory[kCredits], c.after) << std::hex << int(c.before);
        EXPECT_EQ(pending_commands().size(), c.shown ? 1u : 0u) << std::hex << int(c.before);
    }
    // At the cap coins still count towards the next credit.
    program_start();
    Z80Memory[kCredits] = 0x63;
    Z80Memory[kCoinsPerCreditA] = 3;
    z80_coin_a_credit();
    EXPECT_EQ(Z80Memory[kCoinCountA], 1);
    EXPECT_EQ(Z80Memory[kCredits], 0x63);
}

TEST_F(FennimorCoins, FreePlaySkipsTheWholeStep) {
    Z80Memory[kFreePlay] = 0xFF;
    Z80Memory[kGameMode] = 1;
    Z80Memory[kGameSubstate] = 5;
    Z80Memory[kMeterPendingA] = 1;
    play_mode_request = 0;
    pad1_pressed = 0x0800;
    const Machine before = Machine::capture();
    z80_coin_step();
    EXPECT_EQ(machine_diff(before), "");
    EXPECT_EQ(restart_request, 0);
}

TEST(FennimorCoinsStart, StartOutsidePlayAsksForThePlayModeSceneOrRestarts) {
    struct Case {
        uint8_t mode, step;
        uint16_t pad1, pad2;
        int restart;
        std::vector<int32_t> scenes;
    };
    const Case cases[] = {
        {1, 2, 0x0800, 0, 0, {5}},    // the play-mode scene
        {1, 2, 0, 0x0800, 0, {5}},    // from either pad
        {1, 5, 0x0800, 0, 255, {}},   // a demonstration scene ends with a restart
        {1, 4, 0x0800, 0, 255, {}},
        {1, 7, 0x0800, 0, 255, {}},
        {1, 8, 0x0800, 0, 0, {5}},
        {0, 0, 0x0800, 0, 0, {5}},
        {3, 5, 0x0800, 0, 0, {}},     // in play START is not the coin step's
        {1, 2, 0x4000, 0, 0, {}},     // another button
    };
    for (const Case& c : cases) {
        in_console([&] {
            program_start();
            Z80Memory[kGameMode] = c.mode;
            Z80Memory[kGameSubstate] = c.step;
            pad1_pressed = c.pad1;
            pad2_pressed = c.pad2;
            z80_coin_step();
            EXPECT_EQ(restart_request, c.restart) << int(c.mode) << "/" << int(c.step);
            EXPECT_EQ(queued_scenes(), c.scenes) << int(c.mode) << "/" << int(c.step);
            EXPECT_EQ(Z80Memory[kCredits], 0);
        });
    }
}

}  // namespace
