// The display-command ring: its state after the reset, the drain's order, an
// entry queued by a running command, the pointers' wrap, and a full ring.
#include <gtest/gtest.h>

#include "games/fennimor/tests/program_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorCommandRing = ProgramTest;

TEST_F(FennimorCommandRing, ResetLeavesAnEmptyRingAndTheDrainReturnsAtOnce) {
    EXPECT_EQ(Z80Memory.read16(kRingReadPointer), 0xED00);
    EXPECT_EQ(Z80Memory.read16(kRingWritePointer), 0xED00);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xED00 + i)], 0xFF) << i;
    const Machine before = Machine::capture();
    z80_command_drain();
    EXPECT_EQ(machine_diff(before), "");
}

TEST_F(FennimorCommandRing, DrainRunsTheEntriesInOrderAndFreesThem) {
    // Three prints at the same place: the last one queued is what shows.
    Z80Memory[0xE602] = 0;
    z80_queue_command(0, 57);  // "DECK" colour 1 at 0xD1ED
    z80_queue_command(0, 59);  // "LESSON 1" colour 1 at 0xD1EC
    z80_queue_command(0, 58);  // "DECK" colour 0 at 0xD1ED
    EXPECT_EQ(pending_commands(), (std::vector<std::pair<int, int>>{{0, 57}, {0, 59}, {0, 58}}));
    z80_command_drain();
    EXPECT_EQ(cells(0xD1EC, 8), "LDECKN 1");
    EXPECT_EQ(colours(0xD1ED, 4), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(colours(0xD1EC, 1), (std::vector<uint8_t>{1}));
    EXPECT_TRUE(pending_commands().empty());
    EXPECT_EQ(Z80Memory.read16(kRingReadPointer), 0xED06);
    EXPECT_EQ(Z80Memory[kCommandCode], 0);
    EXPECT_EQ(Z80Memory[kCommandArg], 58);
}

TEST_F(FennimorCommandRing, EntriesQueuedByARunningCommandRunInTheSameDrain) {
    z80_queue_command(4, 0);  // queues the prints of records 6, 16, 19 and 67
    z80_command_drain();
    EXPECT_TRUE(pending_commands().empty());
    EXPECT_EQ(cells(0xD245, 3), "TOP");
    EXPECT_EQ(cells(0xD285, 3), "2ND");
    EXPECT_EQ(cells(0xD2C5, 3), "3RD");
    EXPECT_EQ(cells(0xD206, 21), "FENNIMOR BEST PLAYERS");
}

TEST_F(FennimorCommandRing, PointersWrapInsideTheRing) {
    // Forty commands, drained every five: the pointers go round more than once
    // and never leave 0xED00-0xED3F.
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 5; ++i) z80_queue_command(5, static_cast<uint8_t>(round * 5 + i));
        for (uint16_t p : {kRingReadPointer, kRingWritePointer}) {
            const uint16_t at = Z80Memory.read16(p);
            EXPECT_GE(at, 0xED00);
            EXPECT_LE(at, 0xED3E);
            EXPECT_EQ(at & 1, 0);
        }
        z80_command_drain();
        EXPECT_EQ(Z80Memory[kCommandArg], round * 5 + 4);
    }
    EXPECT_EQ(Z80Memory.read16(kRingReadPointer), 0xED00 + (40 * 2) % 64);
    EXPECT_EQ(command_ring_overflows, 0u);
}

TEST_F(FennimorCommandRing, AFullRingDropsTheNewCommandAndKeepsThePendingOnes) {
    for (int i = 0; i < 32; ++i) z80_queue_command(5, static_cast<uint8_t>(i));
    EXPECT_EQ(command_ring_overflows, 0u);
    z80_queue_command(0, 27);  // a 33rd: there is no room
    z80_queue_command(0, 50);
    EXPECT_EQ(command_ring_overflows, 2u);
    const auto pending = pending_commands();
    ASSERT_EQ(pending.size(), 32u);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(pending[static_cast<size_t>(i)], std::make_pair(5, i)) << i;
    z80_command_drain();
    EXPECT_EQ(Z80Memory[kCommandArg], 31);  // the last pending one ran last
    EXPECT_EQ(cells(0xD1EB, 10), std::string(10, ' '));  // the dropped print never ran
    // Room again once drained.
    z80_queue_command(0, 27);
    z80_command_drain();
    EXPECT_EQ(cells(0xD1EB, 10), "GAME  OVER");
    // The reset forgets the count.
    z80_reset();
    EXPECT_EQ(command_ring_overflows, 0u);
}

TEST_F(FennimorCommandRing, QueueLeavesCodeAndArgumentInDAndE) {
    Z80Regs.HL = 0x1234;
    z80_queue_command(9, 0x42);
    EXPECT_EQ(Z80Regs.D, 9);
    EXPECT_EQ(Z80Regs.E, 0x42);
    EXPECT_EQ(Z80Regs.HL, 0x1234);
}

}  // namespace
