// The 23 display commands, run through the ring as the program queues them.
#include <gtest/gtest.h>

#include "games/fennimor/program/display_commands.h"
#include "games/fennimor/tests/program_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorDisplayCommands = ProgramTest;

// Queues display commands with their arguments and compares the video memory they leave with
// hand-worked cells. Characters are read from 0xD000 on and the colour of a cell 0x400 above it,
// at 32 cells a row. Each command goes through this helper, which drains the ring before it
// returns, so a test can read the results at once. Tests that loop over cases call program_start
// before each one and put their own values into memory after it, so a case does not build on the
// cells of the one before.
void run(uint8_t code, uint8_t argument) {
    z80_queue_command(code, argument);
    z80_command_drain();
}

// A 2 x 2 block of tiles T, T+1 over T+16, T+17 at `cell`, all in `colour`.
void expect_block(uint16_t cell, uint8_t tile, uint8_t colour, const std::string& label) {
    // With `cell` 0xD0A1 and tile 0xCC, 0xCC and 0xCD are wanted at 0xD0A1 and 0xD0A2, 0xDC and
    // 0xDD one screen row down at 0xD0C1 and 0xD0C2.
    const uint16_t at[4] = {cell, static_cast<uint16_t>(cell + 1), static_cast<uint16_t>(cell + 0x20),
                            static_cast<uint16_t>(cell + 0x21)};
    const uint8_t want[4] = {tile, static_cast<uint8_t>(tile + 1), static_cast<uint8_t>(tile + 16),
                             static_cast<uint8_t>(tile + 17)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Z80Memory[at[i]], want[i]) << label << " cell " << i;
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(at[i] + 0x400)], colour) << label << " cell " << i;
    }
}

TEST_F(FennimorDisplayCommands, BlocksOfCommandsFifteenToTwentyOne) {
    struct Case {
        uint8_t code;
        uint8_t position;
        uint16_t cell;  // row table 0xD0A1 + 0x40 row, plus two cells a column pair
        uint8_t tile;
        uint8_t colour;
    };
    // The position's high nibble is the row, its low nibble the column pair: 0x25 gives 0xD0A1 + 2
    // * 0x40 + 5 * 2 = 0xD12B.
    const Case cases[] = {
        {15, 0x00, 0xD0A1, 0xCC, 0x14}, {15, 0x01, 0xD0A3, 0xAC, 0x14}, {15, 0x03, 0xD0A7, 0xCE, 0x14},
        {16, 0x25, 0xD12B, 0xB0, 0x33}, {17, 0xB0, 0xD361, 0xD0, 0x33}, {18, 0x1E, 0xD0FD, 0xA8, 0x16},
        {19, 0x4F, 0xD1BF, 0xD2, 0x12}, {20, 0x00, 0xD0A1, 0xEE, 0x1E}, {21, 0x57, 0xD1EF, 0xD9, 0x0F},
    };
    for (const Case& c : cases) {
        program_start();
        // Only commands 16 and 17 take their colour from this cell, hence 0x33 in their cases; the
        // others must show their own colour in spite of it.
        Z80Memory[kBlockAttribute] = 0x33;
        run(c.code, c.position);
        expect_block(c.cell, c.tile, c.colour, "command " + std::to_string(c.code));
    }
}

TEST_F(FennimorDisplayCommands, BlockColumnAddsToTheLowByteOnly) {
    // A row starting at 0xD0F0 with column pair 8: 0xF0 + 16 wraps to 0x00
    // and stays in the row's page.
    Z80Memory.write16(0x03ED + 2 * 2, 0xD0F0);
    // Argument 0x28 is row 2, column pair 8, so the command reads the row word just written at
    // 0x03F1. A full 16-bit addition would put the block at 0xD100 instead of 0xD000.
    run(18, 0x28);
    expect_block(0xD000, 0xA8, 0x16, "low byte wraps");
}

TEST_F(FennimorDisplayCommands, BlankingCommands) {
    struct Case {
        uint8_t code;
        // Both ends of each range belong to the blanked area.
        int first_row, last_row, first_col, last_col;
        bool colours_too;
    };
    const Case cases[] = {
        {7, 0, 31, 2, 29, true},
        {10, 5, 28, 1, 30, false},
        {11, 5, 28, 1, 30, false},
    };
    for (const Case& c : cases) {
        program_start();
        // The 0x800 bytes cover characters and colours. '#' is neither the blank character nor
        // colour 0, so a cell missed inside the area and a cell touched outside it both count as
        // wrong.
        for (int i = 0; i < 0x800; ++i) Z80Memory[static_cast<uint16_t>(0xD000 + i)] = '#';
        run(c.code, 0);
        int wrong = 0;
        for (int row = 0; row < 32; ++row) {
            for (int col = 0; col < 32; ++col) {
                const uint16_t cell = static_cast<uint16_t>(0xD000 + 32 * row + col);
                const bool in = row >= c.first_row && row <= c.last_row && col >= c.first_col && col <= c.last_col;
                wrong += Z80Memory[cell] != (in ? ' ' : '#');
                // The condition groups as (in && colours_too): commands 10 and 11 must leave the
                // '#' in the colours even where they blank the characters.
                wrong += Z80Memory[static_cast<uint16_t>(cell + 0x400)] != (in && c.colours_too ? 0 : '#');
            }
        }
        EXPECT_EQ(wrong, 0) << "command " << int(c.code);
    }
}

TEST_F(FennimorDisplayCommands, PictureOfCommandTwelve) {
    run(12, 0);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 28; ++col) {
            const uint16_t cell = static_cast<uint16_t>(0xD0C2 + 32 * row + col);
            // The wanted picture is read from the program's own data: 9 * 28 = 252 characters from
            // 0x0B34, followed directly by as many colours from 0x0C30.
            ASSERT_EQ(Z80Memory[cell], Z80Memory[static_cast<uint16_t>(0x0B34 + 28 * row + col)]) << row << "," << col;
            ASSERT_EQ(Z80Memory[static_cast<uint16_t>(cell + 0x400)], Z80Memory[static_cast<uint16_t>(0x0C30 + 28 * row + col)]);
        }
    }
    // The cells just left of the picture, just right of its first row (0xD0C2 + 28) and below its
    // last row (0xD0C2 + 9 * 32) must stay blank, which catches a wrong width or height.
    EXPECT_EQ(Z80Memory[0xD0C1], 0x20);
    EXPECT_EQ(Z80Memory[0xD0DE], 0x20);
    EXPECT_EQ(Z80Memory[0xD1E2], 0x20);
}

TEST_F(FennimorDisplayCommands, ScoresAndSpriteCommands) {
    set_score(kScoreP1, 0x012345);
    set_score(kScoreP2, 0x000777);
    set_score(kTopScore, 0x098765);
    run(2, 0);
    run(3, 0);
    // The six BCD digits are drawn with leading zeros blanked and a fixed 0 after them, so
    // 0x012345 shows as 123450.
    EXPECT_EQ(cells(0xD043, 7), " 123450");
    EXPECT_EQ(cells(0xD04E, 7), " 987650");
    Z80Memory[kCurrentPlayer] = 1;
    // Command 2 draws the current player's score in that player's own place, so player one's cells
    // must survive this second run.
    run(2, 0);
    EXPECT_EQ(cells(0xD059, 7), "   7770");
    EXPECT_EQ(cells(0xD043, 7), " 123450");

    for (int i = 0; i < 96; ++i) Z80Memory[static_cast<uint16_t>(0xEEB0 + i)] = 0x44;
    run(14, 0);
    // Only the third byte of each of the 24 four-byte sprite entries is cleared; the 0x44 checked
    // at 0xEEB1 shows that a neighbouring byte is kept.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xEEB2 + 4 * i)], 0) << i;
    EXPECT_EQ(Z80Memory[0xEEB1], 0x44);

    Z80Memory[kPlayerRecord + kRecordLives] = 3;
    run(9, 0);
    // Three lives show as two marks, one fewer than the record holds, and the rest of the six
    // cells is blank.
    EXPECT_EQ(cells(0xD061, 6), "\x9D\x9D    ");

    // Command 8 scores: index 3 is 300 shown, 24 is index 3 twice.
    Z80Memory[kCurrentPlayer] = 0;
    Z80Memory[kGameMode] = 3;
    set_score(kScoreP1, 0);
    run(8, 3);
    EXPECT_EQ(score_at(kScoreP1), 0x000030u);
    run(8, 24);
    // 0x30 from the first run plus twice 0x30 makes 0x90 in BCD.
    EXPECT_EQ(score_at(kScoreP1), 0x000090u);
    // No command 2 is queued by the test here, so the new score on the screen is the work of
    // command 8.
    EXPECT_EQ(cells(0xD043, 7), "    900");
}

TEST_F(FennimorDisplayCommands, HighScoreScreens) {
    // The two parts are screens of their own: entries 1-3 from 0xD249, entries
    // 4-10 from 0xD149, each with the places' labels.
    struct Part {
        uint8_t command;
        int first, count;
        uint16_t first_cell;
        std::vector<std::pair<uint16_t, const char*>> labels;
    };
    const Part parts[] = {
        {4, 0, 3, 0xD249, {{0xD245, "TOP"}, {0xD285, "2ND"}, {0xD2C5, "3RD"}, {0xD206, "FENNIMOR BEST PLAYERS"}}},
        {22, 3, 7, 0xD149, {{0xD145, "4TH"}, {0xD205, "7TH"}, {0xD2C4, "10TH"}, {0xD0E6, "FENNIMOR GOOD PLAYERS"}}},
    };
    // Indexed by the row within the screen, not by the place: the fourth place opens the second
    // screen in colour 0x00, just as the first place opens the other.
    const uint8_t row_colours[7] = {0x00, 0x02, 0x01, 0x03, 0x04, 0x05, 0x0F};
    for (const Part& part : parts) {
        program_start();
        // Entry i: score 0x0i0i00 (0x101000 for the tenth) and a name of one
        // letter, its last two codes 0x5B and 0x5C, which show in colour 1.
        for (int i = 0; i < 10; ++i) {
            const uint16_t entry = static_cast<uint16_t>(0xEE00 + 13 * i);
            // Scores are BCD, so the tenth place has to be 0x10 and not 0x0A.
            const uint32_t place = static_cast<uint32_t>(i == 9 ? 0x10 : i + 1);
            set_score(entry, place << 16 | place << 8);
            for (int k = 0; k < 8; ++k) Z80Memory[static_cast<uint16_t>(entry + 3 + k)] = static_cast<uint8_t>('A' + i);
            Z80Memory[static_cast<uint16_t>(entry + 11)] = 0x5B;
            Z80Memory[static_cast<uint16_t>(entry + 12)] = 0x5C;
        }
        run(part.command, 0);
        for (int row = 0; row < part.count; ++row) {
            const int i = part.first + row;
            const uint16_t cell = static_cast<uint16_t>(part.first_cell + 0x40 * row);
            const std::string label = "entry " + std::to_string(i + 1);
            // Entry 4 holds 0x040400 and shows as " 404000": the leading zero blank, the fixed 0
            // at the end. The tenth fills all seven cells.
            const std::string score =
                i == 9 ? "1010000" : " " + std::to_string(i + 1) + "0" + std::to_string(i + 1) + "000";
            EXPECT_EQ(cells(cell, 7), score) << label;
            EXPECT_EQ(cells(static_cast<uint16_t>(cell + 8), 8), std::string(8, static_cast<char>('A' + i))) << label;
            EXPECT_EQ(Z80Memory[static_cast<uint16_t>(cell + 16)], 0x5B) << label;
            std::vector<uint8_t> want(7, row_colours[row]);
            EXPECT_EQ(colours(cell, 7), want) << label;
            want.assign(8, row_colours[row]);
            want.push_back(1);
            want.push_back(1);
            EXPECT_EQ(colours(static_cast<uint16_t>(cell + 8), 10), want) << label;
        }
        // The row after the last is not drawn.
        EXPECT_EQ(Z80Memory[static_cast<uint16_t>(part.first_cell + 0x40 * part.count)], 0x20);
        for (const auto& [at, text] : part.labels) EXPECT_EQ(cells(at, static_cast<int>(std::string(text).size())), text);
    }
}

TEST_F(FennimorDisplayCommands, BonusSettingsOnlyWithAFirstExtraLife) {
    run(13, 0);  // the reset's DIP values: 1 and 5
    EXPECT_EQ(cells(0xD247, 19), "1ST BONUS 10000PTS.");
    EXPECT_EQ(cells(0xD287, 19), "2ND BONUS 50000PTS.");
    program_start();
    Z80Memory[kBonusFirst] = 3;
    Z80Memory[kBonusRepeat] = 7;
    run(13, 0);
    EXPECT_EQ(cells(0xD247, 19), "1ST BONUS 30000PTS.");
    EXPECT_EQ(cells(0xD287, 19), "2ND BONUS 70000PTS.");
    program_start();
    Z80Memory[kBonusFirst] = 0;
    const Machine before = Machine::capture();
    z80_run_command(13, 0);
    // The command is called directly, not queued, so the ring adds no changes of its own. With the
    // registers put back, an empty difference means that a first bonus of 0 makes the command
    // leave the rest of the captured machine as it was.
    Z80Regs = before.regs;
    EXPECT_EQ(machine_diff(before), "");
}

}  // namespace
