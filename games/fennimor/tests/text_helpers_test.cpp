// Blanking, the caption groups, flashing rows, digits, BCD numbers and the
// score lines.
#include <gtest/gtest.h>

#include "games/fennimor/program/text_helpers.h"
#include "games/fennimor/tests/program_fixture.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

using FennimorTextHelpers = ProgramTest;

TEST_F(FennimorTextHelpers, ClearingTouchesColumnsOneToThirtyOfItsRowsOnly) {
    struct Case {
        void (*clear)();
        int last_row;
    };
    // Both clears start at row 5 and differ only in their last row, so one loop serves for the
    // two.
    for (const Case& c : {Case{z80_clear_text_area, 28}, Case{z80_clear_top_rows, 15}}) {
        program_start();
        // 0x800 bytes take in the characters from 0xD000 and their colours from 0xD400.
        for (int i = 0; i < 0x800; ++i) Z80Memory[static_cast<uint16_t>(0xD000 + i)] = '#';
        c.clear();
        for (int row = 0; row < 32; ++row) {
            for (int col = 0; col < 32; ++col) {
                // Rows are 32 cells wide, so the first cell cleared, row 5 column 1, is 0xD000 +
                // 160 + 1 = 0xD0A1.
                const uint16_t cell = static_cast<uint16_t>(0xD000 + 32 * row + col);
                const bool cleared = row >= 5 && row <= c.last_row && col >= 1 && col <= 30;
                ASSERT_EQ(Z80Memory[cell], cleared ? ' ' : '#') << "row " << row << " col " << col;
                // The colour cell lies 0x400 above its character and must survive: the clear
                // blanks characters only.
                ASSERT_EQ(Z80Memory[static_cast<uint16_t>(cell + 0x400)], '#');
            }
        }
    }
}

TEST_F(FennimorTextHelpers, HideSpritesClearsTheThirdByteOfEach) {
    // These 96 bytes are 24 sprites of four bytes. 0xEF10 is the first byte after them and guards
    // against one sprite too many.
    for (int i = 0; i < 96; ++i) Z80Memory[static_cast<uint16_t>(0xEEB0 + i)] = 0x55;
    Z80Memory[0xEF10] = 0x55;
    z80_hide_sprites();
    for (int i = 0; i < 96; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xEEB0 + i)], i % 4 == 2 ? 0 : 0x55) << i;
    EXPECT_EQ(Z80Memory[0xEF10], 0x55);
}

TEST_F(FennimorTextHelpers, BonusTextsFollowDipPortB) {
    struct Case {
        uint8_t dip_b;
        std::vector<std::pair<int, int>> queued;
    };
    // The switches read inverted. 0xF9 has the complement 0x06, whose bits 1 to 3 give 3; 0xFF
    // gives 0 and the first set of texts.
    const Case cases[] = {
        {0xFF, {{0, 10}, {0, 11}, {0, 12}}},
        {0xFD, {{0, 10}, {0, 69}, {0, 70}}},  // complement bits 1-3 = 1
        {0xF9, {{0, 68}, {0, 72}, {0, 73}}},  // 3
        {0xF3, {{0, 74}, {0, 75}, {0, 76}}},  // 6
        {0xF1, {}},                           // 7: nothing
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kDipPortB] = c.dip_b;
        z80_bonus_texts();
        EXPECT_EQ(pending_commands(), c.queued) << std::hex << int(c.dip_b);
    }
}

TEST_F(FennimorTextHelpers, CaptionsQueueTheirRecordsAndDrawTheStageNumber) {
    using Queue = std::vector<std::pair<int, int>>;
    const Queue deck = {{0, 48}, {0, 49}, {0, 51}, {0, 52}, {0, 53}};
    // `base` is taken by value, so each case extends its own copy and `deck` stays as it is for
    // the next.
    auto with = [&](Queue base, std::initializer_list<std::pair<int, int>> more) {
        base.insert(base.end(), more);
        return base;
    };
    struct Case {
        const char* name;
        void (*caption)();
        uint8_t bonus_stage;
        uint8_t current_player;
        uint8_t stage;
        Queue queued;
        const char* number;  // at 0xD1F2, empty when none is drawn
        uint8_t colour;
    };
    // The bonus stage changes the deck caption's last record from 57 to 58 and its number's colour
    // from 1 to 0, but the ready caption ignores it. The second player changes record 39 to 40
    // there.
    const Case cases[] = {
        {"deck", z80_deck_caption, 0, 0, 0x05, with(deck, {{0, 57}}), "5", 1},
        {"deck 12", z80_deck_caption, 0, 0, 0x12, with(deck, {{0, 57}}), "12", 1},
        {"bonus deck", z80_deck_caption, 3, 0, 0x04, with(deck, {{0, 58}}), "4", 0},
        {"game over", z80_game_over_caption, 0, 0, 0x05, with(deck, {{0, 27}}), "", 0},
        {"lesson", z80_lesson_caption, 0, 0, 0x05, with(deck, {{0, 59}}), "", 0},
        {"ready 1", z80_ready_caption, 0, 0, 0x07,
         {{0, 37}, {0, 38}, {0, 39}, {0, 41}, {0, 42}, {0, 43}, {0, 45}, {0, 46}, {0, 47}, {0, 56}, {0, 57}}, "7", 1},
        {"ready 2", z80_ready_caption, 3, 1, 0x10,
         {{0, 37}, {0, 38}, {0, 40}, {0, 41}, {0, 42}, {0, 43}, {0, 45}, {0, 46}, {0, 47}, {0, 56}, {0, 57}}, "10", 1},
    };
    for (const Case& c : cases) {
        program_start();
        Z80Memory[kBonusStage] = c.bonus_stage;
        Z80Memory[kCurrentPlayer] = c.current_player;
        // The stage number is BCD, so 0x12 is drawn as 12, and a leading zero is dropped.
        Z80Memory[kPlayerRecord + kRecordStageNumber] = c.stage;
        Z80Memory[0xD1F2] = '#';
        Z80Memory[0xD1F3] = '#';
        Z80Memory[0xD1F4] = '#';
        c.caption();
        EXPECT_EQ(pending_commands(), c.queued) << c.name;
        const std::string number = c.number;
        // Cells that were not drawn keep their mark: stage 5 must read "5##", and a caption
        // without a number "###".
        EXPECT_EQ(cells(0xD1F2, 3), number + std::string(3 - number.size(), '#')) << c.name;
        for (size_t i = 0; i < number.size(); ++i) {
            EXPECT_EQ(Z80Memory[static_cast<uint16_t>(0xD5F2 + i)], c.colour) << c.name;
        }
    }
}

TEST_F(FennimorTextHelpers, FlashingRowsCycleEveryTwoFrames) {
    // One colour per frame of an eight-frame cycle, each held for two frames. At frame 5 the logo
    // rows have 10 and the points row 3.
    const uint8_t logo[8] = {1, 1, 6, 6, 10, 10, 6, 6};
    const uint8_t points[8] = {0, 0, 2, 2, 3, 3, 5, 5};
    for (int frame = 0; frame < 16; ++frame) {
        // 0x40 is a multiple of 8, so it leaves the place in the cycle unchanged while showing
        // that only the low three bits of the count matter.
        Z80Memory[kFrameCount] = static_cast<uint8_t>(frame + 0x40);
        z80_flash_logo_rows();
        z80_flash_points_row();
        EXPECT_EQ(colours(0xD30C, 8), std::vector<uint8_t>(8, logo[frame % 8])) << frame;
        EXPECT_EQ(colours(0xD32C, 8), std::vector<uint8_t>(8, logo[frame % 8])) << frame;
        EXPECT_EQ(colours(0xD169, 14), std::vector<uint8_t>(14, points[frame % 8])) << frame;
    }
    // Nothing beside the rows.
    EXPECT_EQ(Z80Memory[0xD70B], 0x0F);
    EXPECT_EQ(Z80Memory[0xD714], 0x0F);
    // The points row's colours start at 0xD169 + 0x400 = 0xD569 and run for 14 cells, so 0xD577 is
    // the first cell after them.
    EXPECT_EQ(Z80Memory[0xD577], 0x0F);
}

TEST_F(FennimorTextHelpers, DigitsAndBcdNumbers) {
    struct Case {
        const char* name;
        void (*draw)();
        uint8_t a;
        const char* shown;
    };
    // A half-byte above 9 is drawn as a letter, not refused. The short form drops a leading zero
    // only: 0x10 keeps its 0, and 0x00 still shows one digit.
    const Case cases[] = {
        {"digit 0", z80_draw_digit, 0x00, "0"},     {"digit 9", z80_draw_digit, 0x09, "9"},
        {"digit A", z80_draw_digit, 0x0A, "A"},     {"digit F", z80_draw_digit, 0x0F, "F"},
        {"bcd 05", z80_draw_bcd, 0x05, "05"},       {"bcd 99", z80_draw_bcd, 0x99, "99"},
        {"bcd 3A", z80_draw_bcd, 0x3A, "3A"},       {"short 5", bcd_draw_short, 0x05, "5"},
        {"short 12", bcd_draw_short, 0x12, "12"},   {"short 10", bcd_draw_short, 0x10, "10"},
        {"short 0", bcd_draw_short, 0x00, "0"},
    };
    for (const Case& c : cases) {
        program_start();
        std::memset(&Z80Memory.bytes[0xD100], '#', 4);
        // The drawing routines take the value in A, the cell in HL and the colour in C.
        Z80Regs.A = c.a;
        Z80Regs.HL = 0xD100;
        Z80Regs.C = 0x2B;
        c.draw();
        const std::string shown = c.shown;
        EXPECT_EQ(cells(0xD100, 3), shown + std::string(3 - shown.size(), '#')) << c.name;
        EXPECT_EQ(colours(0xD100, static_cast<int>(shown.size())), std::vector<uint8_t>(shown.size(), 0x2B)) << c.name;
        // HL is left on the cell after the last digit drawn, so the short form moves it by one or
        // two.
        EXPECT_EQ(Z80Regs.HL, 0xD100 + shown.size()) << c.name;
    }
}

TEST_F(FennimorTextHelpers, ScoreLinesBlankTheLeadingZeros) {
    struct Case {
        uint32_t score;
        const char* shown;  // six digits and the fixed last 0
        uint8_t first;      // the first non-zero digit, kept at 0xE02B
    };
    // For 0x000340 the three leading zeros become spaces, then 3, 4, 0 and the fixed 0 follow.
    // Zeros after the first non-zero digit stay, as in 0x010203. A score of zero shows the fixed 0
    // alone.
    const Case cases[] = {
        {0x000000, "      0", 0}, {0x000005, "     50", 5}, {0x001000, "  10000", 1},
        {0x010203, " 102030", 1}, {0x999999, "9999990", 9}, {0x100000, "1000000", 1},
        {0x070203, " 702030", 7}, {0x000340, "   3400", 3},
    };
    struct Line {
        const char* name;
        void (*draw)();
        uint16_t score;
        uint16_t cell;
    };
    const Line lines[] = {
        {"player 1", z80_draw_score_p1, kScoreP1, 0xD043},
        {"player 2", z80_draw_score_p2, kScoreP2, 0xD059},
        {"top", z80_draw_top_score, kTopScore, 0xD04E},
    };
    for (const Line& line : lines) {
        for (const Case& c : cases) {
            program_start();
            // The marks show that leading zeros are overwritten with spaces. Skipping those cells
            // would leave an older, longer score showing through.
            std::memset(&Z80Memory.bytes[line.cell], '#', 7);
            set_score(line.score, c.score);
            line.draw();
            EXPECT_EQ(cells(line.cell, 7), c.shown) << line.name << std::hex << " " << c.score;
            // All seven cells take colour 7, the blanked ones included.
            EXPECT_EQ(colours(line.cell, 7), std::vector<uint8_t>(7, 7)) << line.name;
            // This byte stays 0 while only zeros have been met, which is how a leading zero is
            // told from a later one.
            EXPECT_EQ(Z80Memory[kDigitSeen], c.first) << line.name << std::hex << " " << c.score;
            EXPECT_EQ(Z80Memory[kDigitsLeft], 0) << line.name;
        }
    }
}

}  // namespace
