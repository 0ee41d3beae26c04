// The restart-vector services, the text records printed and erased through
// display commands 0 and 1 with the port's stand-ins, and the record numbers
// the program has no record for.
#include <gtest/gtest.h>

#include "games/fennimor/tests/program_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorRomServices = ProgramTest;

TEST_F(FennimorRomServices, TableServices) {
    struct Case {
        const char* name;
        void (*service)();
        uint16_t hl;
        uint8_t a;
        uint16_t want_hl;
        uint8_t want_a;
        uint16_t want_de;
    };
    Z80Memory.write16(0xE200, 0x1111);
    Z80Memory.write16(0xE202, 0x2222);
    Z80Memory.write16(0xE300, 0xBEEF);
    Z80Memory[0xE205] = 0x77;
    Z80Memory[0xFFFF] = 0x5A;
    const Case cases[] = {
        {"add HL,A", z80_add_hl_a, 0xE200, 0x05, 0xE205, 0x05, 0x0000},
        {"add HL,A wraps", z80_add_hl_a, 0xFFF0, 0x20, 0x0010, 0x20, 0x0000},
        {"table byte", z80_table_byte, 0xE200, 0x05, 0xE205, 0x77, 0x0000},
        {"table byte wraps", z80_table_byte, 0xFFFE, 0x01, 0xFFFF, 0x5A, 0x0000},
        {"table word 0", z80_table_word, 0xE200, 0x00, 0xE202, 0x00, 0x1111},
        {"table word 1", z80_table_word, 0xE200, 0x01, 0xE204, 0x02, 0x2222},
        {"table word 0x80 doubles to 0", z80_table_word, 0xE200, 0x80, 0xE202, 0x00, 0x1111},
        {"table word 0x81 doubles to 2", z80_table_word, 0xE200, 0x81, 0xE204, 0x02, 0x2222},
    };
    for (const Case& c : cases) {
        Z80Regs.HL = c.hl;
        Z80Regs.A = c.a;
        Z80Regs.DE = 0;
        Z80Regs.BC = 0x4321;
        c.service();
        EXPECT_EQ(Z80Regs.HL, c.want_hl) << c.name;
        EXPECT_EQ(Z80Regs.A, c.want_a) << c.name;
        EXPECT_EQ(Z80Regs.DE, c.want_de) << c.name;
        EXPECT_EQ(Z80Regs.BC, 0x4321) << c.name;
    }
}

TEST_F(FennimorRomServices, PrintAndEraseRecords) {
    struct Case {
        int command;
        uint8_t record;
        uint16_t cell;
        const char* shown;  // what the cells hold after the command
        uint8_t colour;
    };
    const Case cases[] = {
        {0, 27, 0xD1EB, "GAME  OVER", 0x01},
        {0, 10, 0xD247, "1ST BONUS 10000PTS.", 0x0A},
        {0, 78, 0xD2C7, "AND EVERY 80000PTS.", 0x0A},
        {0, 66, 0xD2B5, "FENNIMOR", 0x19},
        // The port's stand-ins for the coin prompt and the two notice lines.
        {0, 63, 0xD207, "PRESS START BUTTON", 0x00},
        {0, 30, 0xD364, "FENNIMOR WORKS 2025-2026.", 0x06},
        {0, 23, 0xD386, "ALL RIGHTS RESERVED.", 0x06},
        {0, 0x80, 0xD207, "PRESS START BUTTON", 0x00},
        {0, 0x82, 0xD386, "ALL RIGHTS RESERVED.", 0x06},
        // Erasing: 63 is the port's record, 30 and 23 stay the ROM's.
        {1, 63, 0xD207, "                  ", 0x00},
        {1, 30, 0xD369, "              ", 0x06},
        {1, 23, 0xD387, "                   ", 0x06},
        {1, 27, 0xD1EB, "          ", 0x01},
    };
    for (const Case& c : cases) {
        program_start();
        const size_t n = std::string(c.shown).size();
        // Something to erase, and a mark on each side that must survive.
        for (size_t i = 0; i < n + 2; ++i) {
            Z80Memory[static_cast<uint16_t>(c.cell - 1 + i)] = '#';
            Z80Memory[static_cast<uint16_t>(c.cell - 1 + i + 0x400)] = 0x3C;
        }
        z80_run_command(static_cast<uint8_t>(c.command), c.record);
        const std::string label = "command " + std::to_string(c.command) + " record " + std::to_string(c.record);
        EXPECT_EQ(cells(c.cell, static_cast<int>(n)), c.shown) << label;
        EXPECT_EQ(colours(c.cell, static_cast<int>(n)), std::vector<uint8_t>(n, c.colour)) << label;
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(c.cell - 1)], '#') << label;
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(c.cell + n)], '#') << label;
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(c.cell + n + 0x400)], 0x3C) << label;
    }
}

TEST_F(FennimorRomServices, ScoreLabelsShowTheRestartsRewrite) {
    // The port's restart rewrites four bytes of records 0 and 1.
    Z80Memory[0x05D6] = 0x50;
    Z80Memory[0x05D7] = 0x40;
    Z80Memory[0x05DD] = 0x50;
    Z80Memory[0x05DE] = 0x40;
    Z80Memory[0xD042] = '#';
    z80_text_command(0);
    z80_text_command(1);
    EXPECT_EQ(cells(0xD040, 3), "1P#");
    EXPECT_EQ(cells(0xD056, 2), "2P");
}

TEST_F(FennimorRomServices, CommandsThatLeaveTheScreenAlone) {
    struct Case {
        uint8_t command;
        uint8_t argument;
    };
    std::vector<Case> cases = {{0, 3}, {1, 3}, {5, 0}, {5, 27}, {6, 0xFF}, {23, 0}, {0xFE, 1}};
    // Numbers with no record: 79-127 (their table words are record text), and
    // the port's unused 0x83 and on.
    for (int r : {79, 80, 100, 126, 127, 0x83, 0x87, 0xC0, 0xFF}) {
        cases.push_back({0, static_cast<uint8_t>(r)});
        cases.push_back({1, static_cast<uint8_t>(r)});
    }
    for (const Case& c : cases) {
        program_start();
        const Machine before = Machine::capture();
        z80_run_command(c.command, c.argument);
        // Only the registers may have moved.
        Z80Regs = before.regs;
        EXPECT_EQ(machine_diff(before), "") << "command " << int(c.command) << " argument " << int(c.argument);
    }
}

TEST_F(FennimorRomServices, ARecordWithoutItsEndMarkStopsAfterOneScreen) {
    // A damaged image: the record runs on without 0x40 through memory of 0x41.
    std::memset(&Z80Memory.bytes[0x2000], 0x41, 0x3000);
    Z80Memory.write16(0x2000, 0xD000);
    Z80Memory[0x2002] = 0x05;
    Z80Memory.write16(kRomTextRecordTable + 2 * 5, 0x2000);
    Z80Memory[0xD3FF] = 0x20;
    const uint8_t beyond = Z80Memory[0xD800];
    z80_text_command(5);
    EXPECT_EQ(Z80Memory[0xD000], 0x41);
    EXPECT_EQ(Z80Memory[0xD3FF], 0x41);
    EXPECT_EQ(Z80Memory[0xD7FF], 0x05);
    EXPECT_EQ(Z80Memory[0xD800], beyond);
}

}  // namespace
