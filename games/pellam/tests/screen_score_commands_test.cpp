// The screen and score commands: the game's texts (first characters at
// their cells, text 6 into row 31), erasing, the clear-rows cases with the
// counts that would run past the tile memory, the eight-digit and credit
// printers, the life icons, the bonus lines by extend setting, the colour
// bars; the game's score value table, the BCD cap on the player's and the
// pair score, the top score on equal, the demonstration changing nothing,
// the score groups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/stage/score_commands.h"
#include "games/pellam/program/stage/screen_commands.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;

// The characters of `n` cells from (row, column) in the program's form.
std::string read_text(int row, int column, int n) {
    // A tile code is the character minus 0x30, so code 0 is '0', 0x11 is 'A', and '@' (0x10)
    // stands where a space would. Cells are numbered row * 32 + column, so a read past column 31
    // goes on in the next row.
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(tile_codes()[row * 32 + column + i] + 0x30));
    return s;
}

class Commands : public ::testing::Test {
protected:
    // The reset leaves the machine outside play, where the score and life commands do nothing. A
    // test that resets again in its loop must therefore set in_play again if it needs it.
    void SetUp() override {
        pellam_test::machine_after_reset();
        mem.in_play = 1;
    }
    // The tr_ routines take their arguments in the cpu fields, here the text number in b.
    void print(uint8_t text) {
        cpu.b = text;
        tr_print_text();
    }
};

TEST_F(Commands, TextsAsGiven) {
    // One text can consist of several segments with their own place and colour, so a number may
    // occur more than once: text 8 has rows at 14, 16 and 24.
    struct Case {
        int text, row, column;
        const char* chars;
        uint8_t colour;
    };
    const Case cases[] = {
        {0, 1, 14, "HIGH", 0x28},
        {1, 3, 11, "TOTAL@SCORE", 0x28},
        {2, 1, 1, "PELLAM", 0x0C},
        {4, 1, 2, "PELLAM", 0x0C},
        {6, 30, 1, "@CREDIT@@", 0x38},
        {8, 14, 9, "SCORE@@RANKING", 0x2C},
        {8, 16, 6, "1ST", 0x10},
        {8, 24, 23, "PTS", 0x0C},
        {9, 16, 1, "COLOR@F", 0x2C},
        {11, 13, 7, "PRESS@START@BUTTON", 0x10},
        {12, 13, 7, "PRESS@START@BUTTON", 0x0C},
        {13, 14, 6, "TOTAL@SCORE@RANKING", 0x2C},
        {13, 22, 3, "4TH", 0x1C},
        {13, 18, 25, "PTS", 0x28},
        {15, 4, 22, "GAME@OVER", 0x04},
        {16, 24, 6, "AND@EVERY", 0x04},
        {17, 21, 23, "PTS", 0x04},
        {20, 16, 9, "1@OR@2@PLAYERS", 0x28},
        {23, 18, 7, "ENTER@YOUR@INITIALS", 0x0C},
        {24, 21, 8, "PELLAM", 0x10},
        {26, 7, 9, "CONGRATULATION", 0x2C},
        {28, 21, 10, "RAM@NO@GOOD", 0x2C},
        {29, 14, 4, "COIN@@SWITCH", 0x2C},
        {30, 10, 4, "P1@START@@@@SCREEN@REVERSE", 0x2C},
        {31, 8, 4, "SOUND@CODE@", 0x2C},
        {33, 15, 16, "30000@PTS", 0x2C},
        {35, 21, 14, "AND", 0x2C},
        {37, 20, 10, "ROM@NO@GOOD", 0x2C},
        {38, 19, 10, "ROM@TESTING", 0x2C},
    };
    for (const Case& c : cases) {
        // Without a reset for every case, characters left by an earlier text could satisfy the
        // check.
        pellam_test::machine_after_reset();
        print(static_cast<uint8_t>(c.text));
        const int n = static_cast<int>(std::strlen(c.chars));
        EXPECT_EQ(read_text(c.row, c.column, n), c.chars) << "text " << c.text;
        // The colour is read at the last character, which shows that it was carried through the
        // whole string. For HIGH that is cell 32 + 14 + 3 = 49.
        EXPECT_EQ(tile_colours()[c.row * 32 + c.column + n - 1], c.colour) << "text " << c.text;
    }
    // Player 2's name has six letters, at (1, 25).
    print(3);
    // Code 17 is 'A', so this accepts letters and rejects digits and blanks.
    for (int i = 0; i < 6; ++i) EXPECT_GE(tile_codes()[32 + 25 + i], 17) << i;
    // Text 6 runs 32 characters, the last one into row 31, column 0.
    pellam_test::machine_after_reset();
    // The text starts at (30, 1), so 31 characters fill the row and the 32nd wraps round. The
    // planted 0x22 proves that the blank found there was written by the text, and the untouched
    // colour one cell on shows that it stops.
    tile_codes()[31 * 32] = 0x22;
    print(6);
    EXPECT_EQ(tile_codes()[31 * 32], kBlankTile);
    EXPECT_EQ(tile_colours()[31 * 32], 0x38);
    EXPECT_EQ(tile_colours()[31 * 32 + 1], 0);
    // Erasing blanks every character in the segment's colour.
    print(8);
    // Bit 7 asks for erasing: 0x88 is text 8 with the bit set.
    print(0x88);
    EXPECT_EQ(tile_codes()[14 * 32 + 9], kBlankTile);
    EXPECT_EQ(tile_codes()[16 * 32 + 6], kBlankTile);
    EXPECT_EQ(tile_colours()[16 * 32 + 6], 0x10);
    // A text number past the table writes nothing.
    std::vector<uint8_t> before(tile_codes(), tile_codes() + 2 * kTileCells);
    // The table ends at 38, so 39 is the first number past it, and 0x7F is the largest without the
    // erase bit. The snapshot covers 2 * kTileCells bytes, so a stray write behind the codes is
    // noticed too.
    print(39);
    print(0x7F);
    EXPECT_EQ(std::vector<uint8_t>(tile_codes(), tile_codes() + 2 * kTileCells), before);
}

TEST_F(Commands, ClearRows) {
    struct Case {
        uint8_t b;
        int first_cleared, last_cleared;  // rows, -1 none
        uint8_t busy_after;
    };
    // With bit 7 set, the low bits give the first row and everything down to row 31 is cleared:
    // 0x90 starts at 16, and 0xA0 means row 32, which does not exist. Without it, b is a count
    // from row 5: 26 clears 5 to 30, while 28 would reach row 32 and is held at 31. Only this
    // second form resets screen_busy, even for a count of 0.
    const Case cases[] = {
        {0x9F, 31, 31, 1}, {0xA0, -1, -1, 1}, {0x90, 16, 31, 1}, {26, 5, 30, 0},
        {25, 5, 29, 0},    {27, 5, 31, 0},   {0, -1, -1, 0},    {28, 5, 31, 0}, {0x7F, 5, 31, 0},
    };
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        // Fillers that differ from the cleared values make both a missed row and a row too many
        // visible. Looking at columns 0 and 31 checks that a row is cleared from edge to edge.
        std::memset(tile_codes(), 0x22, kTileCells);
        std::memset(tile_colours(), 0x33, kTileCells);
        mem.screen_busy = 1;
        cpu.b = c.b;
        tr_cmd_clear_rows();
        for (int r = 0; r < 32; ++r) {
            const bool cleared = c.first_cleared >= 0 && r >= c.first_cleared && r <= c.last_cleared;
            for (int col : {0, 31}) {
                EXPECT_EQ(tile_codes()[r * 32 + col], cleared ? kBlankTile : 0x22) << int(c.b) << " row " << r;
                EXPECT_EQ(tile_colours()[r * 32 + col], cleared ? 0 : 0x33) << int(c.b) << " row " << r;
            }
        }
        EXPECT_EQ(mem.screen_busy, c.busy_after) << int(c.b);
    }
}

TEST_F(Commands, ScoreAndCreditPrinters) {
    struct Case {
        uint8_t bcd[4];
        const char* shown;
    };
    // Leading zeros turn into blanks, but the last digit is always printed, so a score of nothing
    // shows one 0. Zeros behind the first digit stay, as in 100005.
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x00}, "@@@@@@@0"},
        {{0x00, 0x00, 0x01, 0x00}, "@@@@@100"},
        {{0x12, 0x34, 0x56, 0x78}, "12345678"},
        {{0x00, 0x10, 0x00, 0x05}, "@@100005"},
    };
    for (const Case& c : cases) {
        // x is the target cell, y the BCD source and b the colour. Cell 100 is row 3, column 4.
        // Afterwards y stands behind the four bytes, ready for a next number, while x is back at
        // its start.
        cpu.x = tile_codes() + 100;
        cpu.y = const_cast<uint8_t*>(c.bcd);
        cpu.b = 0x2C;
        tr_print_score8();
        EXPECT_EQ(read_text(3, 4, 8), c.shown);
        EXPECT_EQ(cpu.y, c.bcd + 4);
        EXPECT_EQ(cpu.x, tile_codes() + 100);
    }
    mem.free_play = 0;
    // Credits are a plain binary word, unlike the BCD scores: 12 is stored as 0x000C and printed
    // as 12.
    set_be16(mem.credits, 12);
    mem.text_colour = 0x38;
    tr_cmd_credit_line();
    EXPECT_EQ(read_text(30, 1, 11), "@CREDIT@12@");
    // The machine is not reset here, so free play has to wipe the line printed just before, not
    // merely skip it.
    mem.free_play = 1;
    tr_cmd_credit_line();
    EXPECT_EQ(read_text(30, 1, 11), "@@@@@@@@@@@");
}

TEST_F(Commands, LifeIcons) {
    struct Case {
        uint8_t b, lives_p1, lives_p2, out2;
        int icons_p1, icons_p2;
    };
    // With b = 0 only player 1's icons are drawn, with 1 both players' and with 2 none. Lives of 5
    // and 9 show as four icons, and a player marked in player_out gets none even with lives left.
    const Case cases[] = {
        {0, 2, 3, 0, 2, 0}, {1, 2, 3, 0, 2, 3}, {1, 5, 9, 0, 4, 4}, {1, 1, 3, 1, 1, 0}, {2, 3, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        mem.in_play = 1;
        // Both players' lives sit in player 1's record, at bytes 8 and 9.
        mem.score_p1[8] = c.lives_p1;
        mem.score_p1[9] = c.lives_p2;
        mem.player_out[1] = c.out2;
        cpu.b = c.b;
        tr_cmd_lives();
        int p1 = 0, p2 = 0;
        // An icon takes two columns and two rows. Counting its lower left tile in row 4, in steps
        // of two columns, gives one hit per icon: columns 2, 4, 6, 8 for player 1 and 23, 25, 27,
        // 29 for player 2.
        for (int i = 0; i < 4; ++i) {
            if (tile_codes()[4 * 32 + 2 + 2 * i] == 0xF4) ++p1;
            if (tile_codes()[4 * 32 + 23 + 2 * i] == 0x7C) ++p2;
        }
        EXPECT_EQ(p1, c.icons_p1) << int(c.b);
        EXPECT_EQ(p2, c.icons_p2) << int(c.b);
        if (c.icons_p1 > 0) {
            EXPECT_EQ(tile_codes()[3 * 32 + 2], 0xE4);
            EXPECT_EQ(tile_colours()[4 * 32 + 2], 0x99);
            EXPECT_EQ(tile_colours()[3 * 32 + 3], 0x95);
        }
    }
    // Outside play nothing is drawn.
    pellam_test::machine_after_reset();
    mem.score_p1[8] = 3;
    cpu.b = 0;
    tr_cmd_lives();
    EXPECT_EQ(tile_codes()[4 * 32 + 2], kBlankTile);
}

TEST_F(Commands, BonusLinesByExtendSetting) {
    // An entry is three BCD bytes and one filler, in hundreds of points: 00 02 00 reads 200 and
    // prints as 20000. The array is static because mem.extend_table still points at it after the
    // test returns.
    static const uint8_t table[12] = {0x00, 0x02, 0x00, 0, 0x00, 0x05, 0x50, 0, 0x00, 0x10, 0x00, 0};
    struct Case {
        uint8_t mode;
        bool first, second, every;
    };
    // Mode 0 prints the first line, mode 1 adds the second, bit 7 on top of that adds the
    // repeating bonus, and mode 2 prints nothing.
    const Case cases[] = {
        {0, true, false, false}, {1, true, true, false}, {0x81, true, true, true}, {2, false, false, false},
    };
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        mem.extend_table = const_cast<uint8_t*>(table);
        mem.extend_mode = c.mode;
        tr_cmd_bonus_lines();
        EXPECT_EQ(read_text(18, 6, 9) == "1ST@BONUS", c.first) << int(c.mode);
        EXPECT_EQ(read_text(21, 6, 9) == "2ND@BONUS", c.second) << int(c.mode);
        EXPECT_EQ(read_text(24, 6, 9) == "AND@EVERY", c.every) << int(c.mode);
        if (c.first) {
            EXPECT_EQ(read_text(18, 15, 8), "@@@20000");
        }
        if (c.second) {
            // The second line shows a total, not the table entry: 20000 + 55000 = 75000.
            EXPECT_EQ(read_text(21, 15, 8), "@@@75000") << "the BCD sum of the first two";
        }
        if (c.every) {
            EXPECT_EQ(read_text(24, 15, 8), "@@100000");
        }
    }
}

TEST_F(Commands, ColourBarsAndFill) {
    tr_cmd_colour_bars();
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(tile_codes()[row * 32 + 31], 0x35);
        // The colour rises by 4 per row, from 2 in row 1 to 2 + 4 x 15 = 62 in row 16.
        EXPECT_EQ(tile_colours()[row * 32], 2 + 4 * (row - 1));
    }
    EXPECT_EQ(tile_codes()[17 * 32], kBlankTile);
    cpu.b = 0x44;
    tr_cmd_fill_colours();
    EXPECT_EQ(tile_colours()[0], 0x44);
    EXPECT_EQ(tile_colours()[1023], 0x44);
}

// ---------------------------------------------------------------------------
// Score commands.

uint32_t bcd32(const uint8_t* p) { return static_cast<uint32_t>(be16(p)) << 16 | be16(p + 2); }
// Scores are stored high byte first, so the hex digits of v read as the decimal score: 0x00015000
// is 15000 points. The second cast keeps just the low half.
void set_bcd32(uint8_t* p, uint32_t v) {
    set_be16(p, static_cast<uint16_t>(v >> 16));
    set_be16(p + 2, static_cast<uint16_t>(v));
}

TEST_F(Commands, ScoreValueTableAsGiven) {
    const uint32_t given[105] = {
        0,     10,    20,    30,    40,    50,    60,    70,    80,    1000,  2000,  3000,  4000,  5000,  6000,
        7000,  8000,  9000,  10000, 500,   1000,  100,   50,    50,    50,    50,    200,   3000,  4000,  5000,
        6000,  7000,  8000,  150,   150,   50,    1000,  9000,  10000, 500,   500,   1000,  20000, 500,   1000,
        1500,  2000,  1000,  30,    5000,  90,    100,   30000, 20,    40,    60,    80,    100,   120,   140,
        160,   2000,  4000,  6000,  8000,  10000, 12000, 14000, 16000, 18000, 20000, 1000,  2000,  200,   100,
        100,   100,   100,   400,   6000,  8000,  10000, 12000, 14000, 16000, 300,   300,   100,   2000,  18000,
        20000, 1000,  1000,  2000,  40000, 1000,  2000,  3000,  4000,  2000,  60,    10000, 180,   200,   60000};
    // Index 0 has no fixed value: score_value hands out the loop_bonus cells for it, as checked
    // below. The last table entry is 104, and 105 gives a null pointer.
    for (int n = 1; n < 105; ++n) {
        const uint8_t* v = score_value(n);
        ASSERT_NE(v, nullptr);
        uint32_t points = 0;
        for (int i = 0; i < 4; ++i) points = points * 100 + (v[i] >> 4) * 10 + (v[i] & 0xF);
        EXPECT_EQ(points, given[n]) << n;
    }
    EXPECT_EQ(score_value(0), mem.loop_bonus);
    EXPECT_EQ(score_value(105), nullptr);
}

TEST_F(Commands, AddScoreCapsAndKeepsTheTop) {
    struct Case {
        const char* what;
        uint8_t arg;
        uint32_t p1, p2, pair, top;        // before
        uint32_t p1_after, p2_after, pair_after, top_after;
        uint8_t owner_after;
    };
    // Points are added before the cap, so 99999995 + 10 ends at 99999990, lower than it began. The
    // pair score caps separately. Value 18 is 10000: player 2 reaches 15000, short of the top
    // 20000, and the owner stays. Value 19 is 500, which brings 19500 level with the top.
    const Case cases[] = {
        {"10 to 99999995 caps at 99999990", 1, 0x99999995, 0, 0x00000100, 0, 0x99999990, 0, 0x00000110, 0x99999990, 0},
        {"the pair score caps on its own", 1, 0x00000100, 0, 0x99999995, 0, 0x00000110, 0, 0x99999990, 0x00000110, 0},
        {"player 2 with bit 7", 0x80 | 18, 0, 0x00005000, 0, 0x00020000, 0, 0x00015000, 0x00010000, 0x00020000,
         0xFF},
        {"equal to the top takes it", 19, 0x00019500, 0, 0, 0x00020000, 0x00020000, 0, 0x00000500, 0x00020000, 0},
        {"an index past the table adds nothing", 105, 0x100, 0, 0, 0, 0x100, 0, 0, 0, 0xFF},
    };
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        mem.in_play = 1;
        // Player 1 is owner 0, so 0xFF marks a top score nobody has taken. In the last case it
        // stays although 100 exceeds the top of 0: a bad index skips the comparison as well.
        mem.top_owner = 0xFF;
        set_bcd32(mem.score_p1, c.p1);
        set_bcd32(mem.score_p2 + 2, c.p2);
        set_bcd32(mem.pair_score, c.pair);
        set_bcd32(mem.top_score, c.top);
        cpu.b = c.arg;
        tr_cmd_add_score();
        EXPECT_EQ(bcd32(mem.score_p1), c.p1_after) << c.what;
        EXPECT_EQ(bcd32(mem.score_p2 + 2), c.p2_after) << c.what;
        EXPECT_EQ(bcd32(mem.pair_score), c.pair_after) << c.what;
        EXPECT_EQ(bcd32(mem.top_score), c.top_after) << c.what;
        EXPECT_EQ(mem.top_owner, c.owner_after) << c.what;
        // Both stack pointers must be back at kStackDepth on every path, including the one for a
        // bad index.
        EXPECT_EQ(cpu.sp, kStackDepth) << c.what;
        EXPECT_EQ(cpu.bsp, kStackDepth) << c.what;
    }
    // Index 0 adds what loop_bonus holds; the lines are printed.
    pellam_test::machine_after_reset();
    mem.in_play = 1;
    set_bcd32(mem.loop_bonus, 0x00030000);
    cpu.b = 0;
    tr_cmd_add_score();
    EXPECT_EQ(bcd32(mem.score_p1), 0x00030000u);
    // Player 1's line begins at (2, 2) and the top score's at (2, 13). Both show 30000 because the
    // new score also beats the top.
    EXPECT_EQ(read_text(2, 2, 8), "@@@30000");
    EXPECT_EQ(read_text(2, 13, 8), "@@@30000");
    // The demonstration changes and prints nothing.
    pellam_test::machine_after_reset();
    mem.in_play = 0;
    cpu.b = 18;
    tr_cmd_add_score();
    EXPECT_EQ(bcd32(mem.score_p1), 0u);
    // Column 9 holds the last digit of player 1's line. Even a score of 0 would print a character
    // there, so a blank means that nothing was printed.
    EXPECT_EQ(tile_codes()[2 * 32 + 9], kBlankTile);
}

TEST_F(Commands, ScoreGroups) {
    set_bcd32(mem.score_p1, 0x1234);
    set_bcd32(mem.score_p2 + 2, 0x5678);
    set_bcd32(mem.pair_score, 0x9999);
    set_bcd32(mem.top_score, 0x4242);
    set_bcd32(mem.score_spare_a, 0x11);
    // b is a mask of score groups: 0x01 and 0x02 are the players, 0x04 the pair score and 0x40 the
    // top score. Each cell starts nonzero, so a group cleared by mistake is noticed.
    cpu.b = 0x18;
    tr_cmd_clear_scores();
    EXPECT_EQ(bcd32(mem.score_spare_a), 0u);
    EXPECT_EQ(bcd32(mem.score_p1), 0x1234u) << "no visible score touched";
    cpu.b = 0x40;
    tr_cmd_clear_scores();
    EXPECT_EQ(bcd32(mem.top_score), 0u);
    // Column 20 is the last digit of the top score's line and would show a 0 after a reprint.
    EXPECT_EQ(tile_codes()[2 * 32 + 20], kBlankTile) << "not reprinted";
    cpu.b = 0x03;
    tr_cmd_clear_scores();
    EXPECT_EQ(bcd32(mem.score_p1), 0u);
    EXPECT_EQ(bcd32(mem.score_p2 + 2), 0u);
    EXPECT_EQ(bcd32(mem.pair_score), 0x9999u);
    // Printing works in the demonstration too; clearing does not.
    mem.in_play = 0;
    cpu.b = 0x04;
    tr_cmd_clear_scores();
    EXPECT_EQ(bcd32(mem.pair_score), 0x9999u);
    // The printer takes its colour from text_colour, because b already carries the mask. Player
    // 2's score was cleared above and shows as a single 0, while the pair score kept its 9999.
    mem.text_colour = 0x2C;
    cpu.b = 0x0F;
    tr_cmd_print_scores();
    EXPECT_EQ(read_text(4, 13, 8), "@@@@9999");
    EXPECT_EQ(read_text(2, 23, 8), "@@@@@@@0");
    EXPECT_EQ(tile_colours()[4 * 32 + 20], 0x2C);
}

}  // namespace
