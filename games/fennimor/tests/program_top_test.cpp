// The reset (RAM, video memory, the ring, the DIP switches decoded) and the
// per-frame work (frame count, picture flip, inputs and their histories, the
// handler of game_mode, the play steps).
#include <gtest/gtest.h>

#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/tests/flow_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorReset = ProgramTest;
using FennimorVblankWork = ProgramTest;

TEST_F(FennimorReset, ClearsRamAndFillsTheVideoMemory) {
    std::memset(&Z80Memory.bytes[0xD000], 0x99, 0x800);
    std::memset(&Z80Memory.bytes[0xE000], 0x99, 0x1000);
    Z80Memory[0xDFFF] = 0x99;
    Z80Memory[0xF000] = 0x99;
    Z80Regs.SP = 0x1234;
    z80_reset();
    EXPECT_EQ(Z80Regs.SP, 0xA000);
    int wrong = 0;
    for (int a = 0xD000; a < 0xD400; ++a) wrong += Z80Memory[static_cast<uint16_t>(a)] != 0x20;
    for (int a = 0xD400; a < 0xD800; ++a) {
        wrong += Z80Memory[static_cast<uint16_t>(a)] != (a >= 0xD440 && a < 0xD480 ? 0x07 : 0x0F);
    }
    EXPECT_EQ(wrong, 0);
    // Work RAM is zero but for what the reset puts there itself.
    for (int a = 0xE000; a < 0xF000; ++a) {
        const uint16_t at = static_cast<uint16_t>(a);
        if ((a >= 0xE010 && a <= 0xE01D) || (a >= 0xEA00 && a <= 0xEAE0) || (a >= 0xED00 && a <= 0xED3F) ||
            a == 0xEDA0 || a == 0xEDA1 || a == 0xEDA2 || a == 0xEDA3 || (a >= 0xEE9A && a < 0xEEA4)) {
            continue;
        }
        ASSERT_EQ(Z80Memory[at], 0) << std::hex << a;
    }
    for (int a = 0xEA00; a <= 0xEAE0; ++a) ASSERT_EQ(Z80Memory[static_cast<uint16_t>(a)], 0xFE);
    EXPECT_EQ(Z80Memory[0xEAE1], 0);
    // The random seed of ROM 0x49B6.
    const uint8_t seed[10] = {0xAF, 0xE1, 0x32, 0x7D, 0x4B, 0x00, 0x96, 0xC8, 0x64, 0x19};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xEE9A + i)], seed[i]) << i;
    EXPECT_EQ(Z80Memory[0xDFFF], 0x99);
    EXPECT_EQ(Z80Memory[0xF000], 0x99);
}

TEST_F(FennimorReset, DecodesTheDipSwitches) {
    struct Case {
        uint8_t dip_a, dip_b;
        uint8_t coins_a, coins_b, credits_a, credits_b, free_play, dip_lives;
        uint8_t flag5, flag4, flag0, bonus_first, bonus_repeat;
    };
    const Case cases[] = {
        // The port's switches: 1 coin 1 credit, 3 lives, bonus 1 and 5.
        {0xFF, 0xFF, 1, 1, 1, 1, 0, 3, 0x20, 0x10, 1, 1, 5},
        // Slot A bits 0-2 = 3 (2 coins), slot B bits 3-5 = 1 (1 coin 2 credits),
        // lives index 2; DIP B complemented bits 1-3 = 6, bits 5, 4, 0 clear.
        {static_cast<uint8_t>(~(3 | 1 << 3 | 2 << 6)), static_cast<uint8_t>(~(6 << 1 | 0x31)), 2, 1, 1, 2, 0, 2,
         0, 0, 0, 4, 10},
        // Slot B at index 7 gives no credits: free play.
        {static_cast<uint8_t>(~(7 << 3 | 1 << 6)), static_cast<uint8_t>(~(7 << 1)), 1, 0, 1, 0, 0xFF, 1,
         0x20, 0x10, 1, 0, 0},
        {static_cast<uint8_t>(~(6 | 3 << 6)), 0xFF, 5, 1, 1, 1, 0, 5, 0x20, 0x10, 1, 1, 5},
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kDipPortA] = c.dip_a;
        Z80Memory[kDipPortB] = c.dip_b;
        z80_reset();
        const std::string label = "DIP A " + std::to_string(c.dip_a) + " B " + std::to_string(c.dip_b);
        EXPECT_EQ(Z80Memory[0xE011], c.coins_a) << label;
        EXPECT_EQ(Z80Memory[0xE012], c.coins_b) << label;
        EXPECT_EQ(Z80Memory[0xE013], c.credits_a) << label;
        EXPECT_EQ(Z80Memory[0xE014], c.credits_b) << label;
        EXPECT_EQ(Z80Memory[0xE010], c.free_play) << label;
        EXPECT_EQ(Z80Memory[0xE01C], c.dip_lives) << label;
        EXPECT_EQ(Z80Memory[0xE018], c.flag5) << label;
        EXPECT_EQ(Z80Memory[0xE019], c.flag4) << label;
        EXPECT_EQ(Z80Memory[0xE01D], c.flag0) << label;
        EXPECT_EQ(Z80Memory[0xE01A], c.bonus_first) << label;
        EXPECT_EQ(Z80Memory[0xE01B], c.bonus_repeat) << label;
    }
}

TEST_F(FennimorVblankWork, RunsTheHandlerOfGameMode) {
    // Each handler's first frame shows in the mode and step it leaves.
    struct Case {
        uint8_t mode;
        uint8_t mode_after, step_after;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{2, 3, 0}, Case{4, 4, 0}, Case{0xFF, 0xFF, 0}}) {
        program_start();
        Z80Memory[kGameMode] = c.mode;
        Z80Memory[kCredits] = 1;  // mode 2 takes it
        restart_mark = 255;       // the attract's first step as after a restart
        z80_vblank_work();
        EXPECT_EQ(Z80Memory[kGameMode], c.mode_after) << "mode " << int(c.mode);
        EXPECT_EQ(Z80Memory[kGameSubstate], c.step_after) << "mode " << int(c.mode);
    }
    // Mode 3: the play steps.
    program_start();
    Z80Memory[kGameMode] = 3;
    z80_vblank_work();
    EXPECT_EQ(Z80Memory[kGameSubstate], 1);  // step 0: new game
    EXPECT_EQ(Z80Memory[kPlayerRecord + kRecordLives], 3);
}

TEST_F(FennimorVblankWork, CountsFramesAndKeepsThePictureUnflipped) {
    Z80Memory[kGameMode] = 4;
    Z80Memory[kVideoControl] = 0x83;
    for (int frame = 1; frame <= 300; ++frame) {
        z80_vblank_work();
        ASSERT_EQ(Z80Memory[kFrameCount], frame & 0xFF);
        ASSERT_EQ(Z80Memory[kVideoControl], 0x03);
    }
    // The flip bits: the player's flip and DIP B bit 6 low cancel each other.
    struct Case {
        uint8_t flip_p2, dip_b;
        uint8_t want;
    };
    for (const Case& c : {Case{1, 0xFF, 0x83}, Case{0, 0xBF, 0x83}, Case{1, 0xBF, 0x03}, Case{2, 0xFF, 0x03}}) {
        Z80Memory[kFlipP2] = c.flip_p2;
        Z80Memory[kDipPortB] = c.dip_b;
        z80_vblank_work();
        EXPECT_EQ(Z80Memory[kVideoControl], c.want) << int(c.flip_p2) << " " << int(c.dip_b);
    }
}

TEST_F(FennimorVblankWork, InputsAndTheirHistories) {
    Z80Memory[kGameMode] = 4;
    // Three frames: port bytes active low.
    const uint8_t p1[3] = {0xFE, 0xF5, 0xFF};    // bit 0; bits 1 and 3; none
    const uint8_t p2[3] = {0xF7, 0xFF, 0xFC};    // bit 3; none; bits 0 and 1
    const uint8_t sys[3] = {0xF7, 0xF9, 0xFD};   // bit 3; bits 1 and 2; bit 1
    for (int f = 0; f < 3; ++f) {
        Z80Memory[kInputPort0] = p1[f];
        Z80Memory[kInputPort1] = p2[f];
        Z80Memory[kInputPort2] = sys[f];
        z80_vblank_work();
        EXPECT_EQ(Z80Memory[kInputP1], static_cast<uint8_t>(~p1[f]));
        EXPECT_EQ(Z80Memory[kInputP2], static_cast<uint8_t>(~p2[f]));
        EXPECT_EQ(Z80Memory[kInputSys], static_cast<uint8_t>(~sys[f]));
    }
    // Oldest frame in bit 2, newest in bit 0.
    const uint8_t want[11] = {
        0b100, 0b010, 0b000, 0b010,  // player 1 bits 0-3
        0b100, 0b010,                // system bits 3 and 2
        0b001, 0b001, 0b000, 0b100,  // player 2 bits 0-3
        0b011,                       // system bit 1
    };
    const uint16_t at[11] = {0xE008, 0xE009, 0xE00A, 0xE00B, 0xE00C, 0xE00D,
                             0xE0A4, 0xE0A5, 0xE0A6, 0xE0A7, 0xE0A8};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Z80Memory[at[i]], want[i]) << std::hex << at[i];
}

TEST_F(FennimorVblankWork, PlayStepsGoToTheirHandlers) {
    in_console([&] {
        // Every step of the table does something on its first frame (even frame,
        // no music wait); a step beyond it runs nothing.
        for (int step = 0; step <= 21; ++step) {
            program_start();
            Z80Memory[kGameMode] = 3;
            Z80Memory[kGameSubstate] = static_cast<uint8_t>(step);
            Z80Memory[kStepTimer] = 9;
            remix_wait = 2;
            const Machine before = Machine::capture();
            z80_play_mode();
            if (step <= 20) {
                EXPECT_NE(machine_diff(before) + (remix_wait != 2 ? "wait" : ""), "") << step;
            } else {
                EXPECT_EQ(machine_diff(before), "");
            }
        }
    });
}

}  // namespace
