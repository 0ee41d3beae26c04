// The stage clock (64 calls a second from 5:00, the expiry at 0:00 once, the
// halt) and the play loop's countdown.
#include <gtest/gtest.h>

#include "games/morevant/program/stage/stage_clock.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

using cells::b;

using StageClockTest = RuntimeTest;

// The four bytes in order are minutes, tens of seconds, seconds and the calls left in the current
// second, so {4, 5, 9, 63} reads 4:59 with 63 calls to go.
std::vector<uint8_t> clock() { return ram_bytes(kClockMinutes, 4); }
void set_clock(std::initializer_list<uint8_t> v) {
    uint32_t a = kClockMinutes;
    for (uint8_t x : v) b(a++) = x;
}

TEST_F(StageClockTest, ASecondIsSixtyFourCallsFromFiveMinutes) {
    set_clock({5, 0, 0, 0});
    xr_stage_clock_tick();
    EXPECT_EQ(clock(), (std::vector<uint8_t>{4, 5, 9, 63})) << "the first call shows 4:59";
    EXPECT_EQ(b(kClockSecondsCounted), 1);
    // These 63 calls only lower the last byte from 63 to 0; the digits borrow on the call after
    // that, the 65th in all.
    for (int k = 0; k < 63; ++k) xr_stage_clock_tick();
    EXPECT_EQ(clock(), (std::vector<uint8_t>{4, 5, 9, 0}));
    xr_stage_clock_tick();
    EXPECT_EQ(clock(), (std::vector<uint8_t>{4, 5, 8, 63}));
    EXPECT_EQ(b(kClockSecondsCounted), 2);
}

TEST_F(StageClockTest, AtZeroTheClockExpiresOnce) {
    set_clock({0, 0, 0, 0});
    xr_stage_clock_tick();
    EXPECT_EQ(clock(), (std::vector<uint8_t>{0xFF, 0, 0, 0}));
    EXPECT_EQ(b(kClockSecondsCounted), 1);
    // More than one second's 64 calls, so a clock still running past 0xFF would change the digits
    // or the count.
    for (int k = 0; k < 100; ++k) xr_stage_clock_tick();
    EXPECT_EQ(clock(), (std::vector<uint8_t>{0xFF, 0, 0, 0}));
    EXPECT_EQ(b(kClockSecondsCounted), 1);
}

TEST_F(StageClockTest, AHaltedClockStands) {
    // With the last byte at 0, a running clock would borrow on the very next call, so one call is
    // enough to show the halt.
    set_clock({3, 2, 1, 0});
    b(kClockHalted) = 1;
    xr_stage_clock_tick();
    EXPECT_EQ(clock(), (std::vector<uint8_t>{3, 2, 1, 0}));
    EXPECT_EQ(b(kClockSecondsCounted), 0);
}

TEST_F(StageClockTest, TheCountdownClearsItsByteWhenItRunsOut) {
    b(kCountdown) = 2;
    b(kCountdownCleared) = 7;
    xr_countdown_14c8();
    EXPECT_EQ(b(kCountdownCleared), 7);
    xr_countdown_14c8();
    EXPECT_EQ(b(kCountdown), 0);
    EXPECT_EQ(b(kCountdownCleared), 0);
    // Set again so that a second clearing at count 0 would show.
    b(kCountdownCleared) = 7;
    xr_countdown_14c8();
    EXPECT_EQ(b(kCountdownCleared), 7) << "at 0 nothing";
    *reg_x.w = 48;
    // The offset 48 must match the one put in X.
    b(0x004E + 48) = 8;
    xr_system_task_free();
    EXPECT_EQ(b(0x004E + 48), 0);
}

}  // namespace
}  // namespace morevant::test
