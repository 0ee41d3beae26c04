// The collision pass takes one player a frame, and the difficulty counter.
#include <gtest/gtest.h>

#include "games/pellam/program/core/collision.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;

// The pass marks the player it examines in pass_player_bit (0x00 player 1,
// 0x80 player 2) before it runs that player's scans; a frame whose player is
// out leaves it alone.
TEST(PellamCollision, PlayersOnAlternatingFrames) {
    constexpr uint8_t kUntouched = 0x55;
    struct Case {
        uint16_t frame;
        uint8_t out_p1, out_p2;
        uint8_t bit;
    };
    const Case cases[] = {
        {0x0000, 0, 0, 0x00}, {0x0001, 0, 0, 0x80}, {0x0102, 0, 0, 0x00}, {0x01FF, 0, 0, 0x80},
        {0x0100, 0, 0, 0x00},                      // only the low byte's bit 0 counts
        {0x0004, 1, 0, kUntouched},                 // player 1 out: even frames examine nothing
        {0x0005, 1, 0, 0x80},                       // ... and odd frames still take player 2
        {0x0007, 0, 1, kUntouched},                 // player 2 out
        {0x0006, 0, 1, 0x00},
    };
    for (const Case& c : cases) {
        machine_after_reset();
        set_be16(mem.frame_count, c.frame);
        mem.player_out[0] = c.out_p1;
        mem.player_out[1] = c.out_p2;
        mem.pass_player_bit = kUntouched;
        tr_collide_pass();
        EXPECT_EQ(mem.pass_player_bit, c.bit) << std::hex << "frame " << c.frame << " out " << int(c.out_p1)
                                              << int(c.out_p2);
    }
}

TEST(PellamCollision, ShotEntriesLeaveTheRegisterOnTheSecondShot) {
    machine_after_reset();
    tr_shots_wave_a_p1();
    EXPECT_EQ(cpu.y, mem.shots_p1 + kObjectRecordSize);
    tr_shots_ground_p2();
    EXPECT_EQ(cpu.y, mem.shots_p2 + kObjectRecordSize);
    tr_shots_large_shots_p2();
    EXPECT_EQ(cpu.x, mem.shots_p2 + kObjectRecordSize);
}

TEST(PellamCollision, AggressionStopsBelow0x3F00) {
    struct Case {
        uint16_t before, add, after;
    };
    const Case cases[] = {
        {0x0000, 25, 0x0019},
        {0x3E00, 192, 0x3EC0},
        {0x3EC0, 64, 0x3EC0},   // 0x3F00 is dropped, not clamped
        {0x3EFE, 1, 0x3EFF},
        {0x3EFF, 1, 0x3EFF},
        {0x3DF0, 51, 0x3E23},   // the carry into the high byte
        {0x4000, 25, 0x4000},   // above the limit (a stage's start value): kept
    };
    for (const Case& c : cases) {
        machine_after_reset();
        set_be16(mem.aggression, c.before);
        cpu.d = c.add;
        tr_aggression_add();
        EXPECT_EQ(be16(mem.aggression), c.after) << std::hex << c.before << " + " << c.add;
    }
}

TEST(PellamCollision, HitStopSetsTheCarry) {
    machine_after_reset();
    cpu.carry = 0;
    tr_hit_stop();
    EXPECT_NE(cpu.carry, 0);
}

}  // namespace
