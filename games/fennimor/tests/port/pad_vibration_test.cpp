// The pads' motor values from the countdown timers, pad by pad and sub-pad
// by sub-pad, the vibration option and absent pads, and the timers' countdown
// with the throw's endless cycle.
#include <gtest/gtest.h>

#include <string>

#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/tests/program_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

class FennimorPadVibration : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        std::fill(std::begin(vibration_work), std::end(vibration_work), 0);
        vib_phase = 0;
        vibration_on = 1;
        for (auto& b : pad_buffers) {
            std::fill(std::begin(b), std::end(b), 0xFF);
            b[0] = 0;
            b[1] = 0x41;
        }
    }
    // Small and large motor values of the (sub-)pad whose work bytes start at `at`.
    std::string motors(int at) const {
        return std::to_string(vibration_work[at + 2]) + "/" + std::to_string(vibration_work[at + 3]);
    }
};

TEST_F(FennimorPadVibration, EachTimerDrivesTheMotorsOfItsPad) {
    struct Case {
        const char* name;
        int a, b, c, d;
        int phase;
        const char* want;
    };
    const Case cases[] = {
        {"idle", 0, 0, 0, 0, 0, "0/0"},
        {"the jump", 30, 0, 0, 0, 0, "0/80"},
        {"the jump's end", 11, 0, 0, 0, 0, "1/176"},
        {"the throw", 0, 24, 0, 0, 0, "0/176"},
        {"caught, first", 0, 0, 160, 0, 0, "1/176"},
        {"caught, second", 0, 0, 150, 0, 0, "0/76"},
        {"caught, 100: its step reads 4", 0, 0, 100, 0, 0, "0/64"},
        {"caught, 40: its step reads 16", 0, 0, 40, 0, 0, "1/128"},
        {"caught, 20", 0, 0, 20, 0, 0, "1/96"},
        {"the long pattern, phase 3", 0, 0, 0, 900, 3, "0/120"},
        {"the long pattern, phase 45", 0, 0, 0, 900, 45, "0/100"},
        {"the long pattern, phase 30", 0, 0, 0, 900, 30, "0/60"},
        {"the throw over the jump", 30, 24, 0, 0, 0, "0/176"},
        {"caught over the long pattern", 0, 0, 160, 900, 3, "1/176"},
    };
    for (const Case& c : cases) {
        SetUp();
        // Pad 1's timers: pad 2 stays still.
        vib_timer_a[0] = c.a, vib_timer_b[0] = c.b, vib_timer_c[0] = c.c, vib_timer_d[0] = c.d;
        vib_phase = c.phase;
        read_pads();
        EXPECT_EQ(motors(0), c.want) << c.name;
        EXPECT_EQ(motors(64), "0/0") << c.name;
        EXPECT_EQ(vibration_work[4], 1) << c.name << ": the actuators set up";
    }
    // The long pattern steps the shared phase down once in each pad's pass
    // that plays it; a pass without it sets the phase back to 0.
    SetUp();
    vib_timer_d[0] = vib_timer_d[1] = 10;
    vib_phase = 8;
    read_pads();
    EXPECT_EQ(motors(0) + " " + motors(64), "0/100 0/120");
    EXPECT_EQ(vib_phase, 6);
    vib_timer_d[1] = 0;
    read_pads();
    EXPECT_EQ(vib_phase, 0);
}

TEST_F(FennimorPadVibration, NoVibrationWithoutThePadOrTheOption) {
    for (const bool option : {false, true}) {
        SetUp();
        vibration_on = option ? 1 : 0;
        pad_buffers[0][0] = option ? 0xFF : 0;  // with the option: no pad 1
        vib_timer_b[0] = 24;
        vibration_work[2] = vibration_work[3] = 9;
        read_pads();
        EXPECT_EQ(motors(0), "0/0") << option;
    }
}

TEST_F(FennimorPadVibration, AMultitapsSubPadsVibrateInTurn) {
    pad_buffers[0][1] = 0x80;  // a multitap in port 1
    for (int sub = 0; sub < 4; ++sub) pad_buffers[0][2 + 8 * sub] = sub == 2 ? 0xFF : 0;  // sub-pad 3 absent
    vib_timer_b[0] = 24;
    read_pads();
    EXPECT_EQ(motors(0), "0/176");
    EXPECT_EQ(motors(16), "0/176");
    EXPECT_EQ(motors(32), "0/0");
    EXPECT_EQ(motors(48), "0/176");
}

TEST_F(FennimorPadVibration, TimersCountDownAndTheThrowCycles) {
    vib_timer_a[0] = 2;
    vib_timer_c[1] = 1;
    vib_timer_d[0] = 3;
    vib_timer_b[1] = 2;
    std::string b;
    for (int f = 0; f < 3; ++f) {
        read_pads();
        b += std::to_string(vib_timer_b[1]) + " ";
    }
    EXPECT_EQ(vib_timer_a[0], 0);
    EXPECT_EQ(vib_timer_c[1], 0);
    EXPECT_EQ(vib_timer_d[0], 0);
    EXPECT_EQ(b, "1 24 23 ");  // at 1 it goes on with 24
    timers_clear();
    for (int* t : {vib_timer_a, vib_timer_b, vib_timer_c, vib_timer_d, vib_timer_e}) EXPECT_EQ(t[0] + t[1], 0);
}

}  // namespace
