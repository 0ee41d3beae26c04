// The vibration entries: which timer of which pad each sets, in play only,
// what each clears first, the miss event of a catch in every mode, the play
// frame's hold of the throw pattern, and the double-points hook.
#include <gtest/gtest.h>

#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/vibration.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/save/play_recorder.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorVibration = ProgramTest;

// The ten timers as "a1 a2 b1 b2 c1 c2 d1 d2 e1 e2".
std::string timers() {
    std::string out;
    for (int* t : {vib_timer_a, vib_timer_b, vib_timer_c, vib_timer_d, vib_timer_e}) {
        out += std::to_string(t[0]) + " " + std::to_string(t[1]) + " ";
    }
    return out;
}

void all_timers(int value) {
    for (int* t : {vib_timer_a, vib_timer_b, vib_timer_c, vib_timer_d, vib_timer_e}) t[0] = t[1] = value;
}

TEST_F(FennimorVibration, EachEntrySetsItsTimerOfThePlayersPad) {
    struct Case {
        const char* name;
        void (*entry)();
        uint8_t mode, player;
        std::string after;  // every timer at 5 before
    };
    const Case cases[] = {
        {"b in play", z80_vib_b_request, 3, 0, "0 0 8 0 0 0 5 5 0 0 "},
        {"b, player 2", z80_vib_b_request, 3, 1, "0 0 0 8 0 0 5 5 0 0 "},
        {"a in play", z80_vib_a_request, 3, 0, "16 0 0 0 0 0 5 5 0 0 "},
        {"caught in play", z80_vib_caught, 3, 0, "0 0 0 0 170 0 5 5 0 0 "},
        {"d in play", z80_vib_d_request, 3, 1, "5 5 5 5 5 5 5 1216 5 5 "},
        {"b in the attract", z80_vib_b_request, 1, 0, "5 5 5 5 5 5 5 5 5 5 "},
        {"a at game over", z80_vib_a_request, 0, 0, "5 5 5 5 5 5 5 5 5 5 "},
        {"caught in the demo", z80_vib_caught, 1, 0, "5 5 5 5 5 5 5 5 5 5 "},
        {"d in the attract", z80_vib_d_request, 1, 0, "5 5 5 5 5 5 5 5 5 5 "},
        {"d stop, any mode", z80_vib_d_stop, 1, 0, "5 5 5 5 5 5 0 0 5 5 "},
        {"clear, any mode", z80_vib_clear, 1, 0, "0 0 0 0 0 0 5 5 0 0 "},
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kGameMode] = c.mode;
        Z80Memory[kCurrentPlayer] = c.player;
        all_timers(5);
        c.entry();
        EXPECT_EQ(timers(), c.after) << c.name;
    }
}

TEST_F(FennimorVibration, ACatchIsAMissInEveryMode) {
    in_play([] {
        for (uint8_t mode : {0, 1, 3}) {
            program_start();
            Z80Memory[kGameMode] = mode;
            PlayRecorderRef recorder;
            recorder->noMiss = 1;
            z80_vib_caught();
            EXPECT_EQ(recorder->noMiss, 0) << int(mode);  // the play's record has a miss
        }
    });
}

TEST_F(FennimorVibration, AThrowAfterAnotherPatternEndsIt) {
    Z80Memory[kGameMode] = 3;
    z80_vib_a_request();
    z80_vib_d_request();
    z80_vib_b_request();
    EXPECT_EQ(timers(), "0 0 8 0 0 0 1216 0 0 0 ");
}

TEST_F(FennimorVibration, ThePlayFrameHoldsTheThrowPatternOnlyWhileRaised) {
    vib_timer_b[0] = 7;
    vib_timer_b[1] = 3;
    vib_hold = 1;
    z80_vib_hold_step();
    EXPECT_EQ(vib_timer_b[0], 7);
    EXPECT_EQ(vib_hold, 0);
    z80_vib_hold_step();
    EXPECT_EQ(vib_timer_b[0], 0);
    EXPECT_EQ(vib_timer_b[1], 0);
}

TEST_F(FennimorVibration, DoublePointsMovesTheIndexPastTheTable) {
    Z80Regs.A = 3;
    Z80Regs.flag_z = Z80Regs.flag_c = 1;
    z80_double_points();
    EXPECT_EQ(Z80Regs.A, 24);
    EXPECT_EQ(Z80Regs.flag_z, 1);  // no flag changes
    EXPECT_EQ(Z80Regs.flag_c, 1);
}

}  // namespace
