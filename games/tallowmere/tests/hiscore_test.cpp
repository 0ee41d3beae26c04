// The high-score table: places, insertion, the name entry's states and the
// score block's round trip.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/hiscore.h"

#include <gtest/gtest.h>

#include <cstring>

#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

class HiscoreTest : public RecordsTest {
protected:
    // Only the hundreds digit changes from one score to the next, so the plain hex subtraction
    // never borrows and each result stays valid BCD.
    void SetUp() override {
        RecordsTest::SetUp();
        // 700, 600, ..., 100 (BCD), names A.., classes 0-4.
        for (int e = 0; e < 7; ++e)
            put_table_entry(e, static_cast<uint32_t>(0x700 - 0x100 * e), static_cast<uint8_t>(e), 0, 0,
                            static_cast<uint8_t>(e % 5));
        // These inputs are active low: all ones means nothing is pressed, and a later test clears
        // one bit to press start.
        M68kIo.system_port = M68kIo.port_3p = 0xFF;
        M68kRegs.A0 = record_address(0);
        M68kRegs.A1 = 0;
    }
    // This is a reference to a single byte of the record, so tests both set and read fields
    // through it; scores are longs and go through best and score_of.
    uint8_t& f(uint16_t field) { return *m68k_host(record_address(0) + field); }
    void best(uint32_t bcd) { a5_wl(static_cast<uint16_t>(player_record(0) + pr::kBestScore), bcd); }
    uint32_t score_of(int e) { return a5_rl(static_cast<uint16_t>(kHighScoreTable + 8 * e)); }
    // The two latches decide what the routine sees: a bit set now but not before is a fresh press,
    // a bit set in both is a button being held.
    void hold(uint8_t now, uint8_t before) {
        a5_wb(kLatchInputs, now);
        a5_wb(kLatchPrevious, before);
    }
    // The routine takes the player's record in A0, so it is loaded again for each frame instead of
    // relying on what the last call left there.
    void step() {
        M68kRegs.A0 = record_address(0);
        name_entry_step();
    }
};

TEST_F(HiscoreTest, PlacesCountFromTheBottomAndAnEqualScoreRanksBelow) {
    // The place is the number of entries with a score at or above the new one. 0x601 has just
    // 0x700 above it and gets 1; 0x100 ties with the last entry and gets 7, which is off the
    // table. BCD values compare like plain numbers.
    const std::pair<uint32_t, int> rows[] = {{0x800, 0}, {0x700, 1}, {0x601, 1}, {0x200, 6}, {0x101, 6},
                                             {0x100, 7}, {0x50, 7}, {0x99999999, 0}};
    for (auto [score, place] : rows) {
        best(score);
        M68kRegs.A0 = record_address(0);
        hiscore_place();
        EXPECT_EQ(M68kRegs.D0, place) << std::hex << score;
    }
}

TEST_F(HiscoreTest, AnInsertionPushesTheSeventhEntryOut) {
    // 0x450 ranks below 0x700, 0x600 and 0x500, so it becomes entry 3, at byte 24. The insertion
    // finds this place itself; no call to hiscore_place comes first.
    best(0x450);
    f(ne::kEntered) = 1;
    f(ne::kEntered + 1) = 2;
    f(ne::kEntered + 2) = 40;  // not a stored code: a blank
    // The upper four bits must not reach the table: 0xF4 is stored as class 4.
    f(pr::kClass) = 0xF4;
    hiscore_insert();
    const uint32_t want[7] = {0x700, 0x600, 0x500, 0x450, 0x400, 0x300, 0x200};
    for (int e = 0; e < 7; ++e) EXPECT_EQ(score_of(e), want[e]) << e;
    const uint8_t* entry = a5_ptr(kHighScoreTable + 24);
    EXPECT_EQ(entry[4], 1);
    EXPECT_EQ(entry[5], 2);
    EXPECT_EQ(entry[6], kNameBlank);
    EXPECT_EQ(entry[7], 4);
    EXPECT_EQ(f(ne::kState), 6);
    // The insertion also writes the score block, without a separate save. Bytes 24 to 27 hold
    // 0x00000450.
    EXPECT_EQ(ScoreBlock[24], 0x00);
    EXPECT_EQ(ScoreBlock[26], 0x04) << "the block holds the table, scores most significant pair first";
    EXPECT_EQ(ScoreBlock[27], 0x50);
}

TEST_F(HiscoreTest, AScoreForTheSixthPlaceGetsNoNameEntry) {
    // The step first raises the best score to the current score when that is higher, then clears
    // the current one: 0x250 replaces 0x100. Five entries rank above it, so its place is the
    // sixth, and the entry goes straight to its end state, 6.
    a5_wl(static_cast<uint16_t>(player_record(0) + pr::kScore), 0x250);
    best(0x100);
    step();
    EXPECT_EQ(f(ne::kState), 6);
    EXPECT_EQ(score_of(5), 0x200u) << "the table is unchanged";
    EXPECT_EQ(a5_rl(static_cast<uint16_t>(player_record(0) + pr::kBestScore)), 0x250u);
    EXPECT_EQ(a5_rl(static_cast<uint16_t>(player_record(0) + pr::kScore)), 0u);
}

TEST_F(HiscoreTest, NoPressAndNoSecondsFinishesWithThreeBlanksAfterTheDisplay) {
    best(0x650);
    // With no seconds left, the first input frame already closes the entry, so the state is 4
    // after a single step.
    f(ne::kSeconds) = 0;
    hold(0, 0);
    step();  // begin, and one input frame at once
    EXPECT_EQ(f(ne::kState), 4);
    int frames = 0;
    // The limit of 1000 frames turns a display that never ends into a failed count instead of a
    // hung test.
    while (f(ne::kState) != 6 && frames < 1000) {
        step();
        ++frames;
    }
    // Three 64-frame periods of the blink counter, which the entry frame left
    // at 1: 63 + 64 + 64 frames.
    EXPECT_EQ(frames, 191);
    EXPECT_EQ(score_of(1), 0x650u);
    const uint8_t* e = a5_ptr(kHighScoreTable + 8);
    EXPECT_EQ(e[4], kNameBlank);
    EXPECT_EQ(e[5], kNameBlank);
    EXPECT_EQ(e[6], kNameBlank);
}

TEST_F(HiscoreTest, BackIsNotOfferedAtTheFirstPosition) {
    best(0x650);
    f(ne::kSeconds) = 30;
    hold(0, 0);
    step();
    // The checks below mean something only while characters are being entered, so the test stops
    // here in any other state.
    ASSERT_EQ(f(ne::kState), 2);
    hold(0x02, 0x02);  // held: the character moves on the first frame
    step();
    EXPECT_EQ(f(ne::kCharacter), kEndCode) << "left of A at the first position is END";
    // A frame with nothing held ends the repeat, so the next direction moves the character on its
    // first frame again.
    hold(0, 0);
    step();
    hold(0x01, 0x01);
    step();
    EXPECT_EQ(f(ne::kCharacter), 0) << "right of END skips BACK and wraps to A";
    // The move above came on the first held frame. Frames 2 to 16 change nothing, and frame 17
    // moves the character from 0 to 1.
    for (int i = 0; i < 15; ++i) step();
    EXPECT_EQ(f(ne::kCharacter), 0) << "no move for 15 held frames";
    step();
    EXPECT_EQ(f(ne::kCharacter), 1) << "then every 16th";
}

TEST_F(HiscoreTest, EnteringThreeCharactersAndBack) {
    best(0x650);
    f(ne::kSeconds) = 30;
    hold(0, 0);
    step();
    // One press is two frames: button down with nothing before it, then released. The release
    // frame lets the next call count as a new press.
    auto press_button2 = [&] {
        hold(0x20, 0);
        step();
        hold(0, 0);
        step();
    };
    press_button2();  // A at position 0
    EXPECT_EQ(f(ne::kCursor), 1);
    EXPECT_EQ(f(ne::kSeconds), 40) << "the first press adds 10 seconds";
    // BACK returns the cursor from 1 to 0, brings up the character entered there and blanks the
    // position it left.
    hold(0x40, 0);  // button 3: BACK
    step();
    EXPECT_EQ(f(ne::kCursor), 0);
    EXPECT_EQ(f(ne::kCharacter), 0);
    EXPECT_EQ(f(ne::kEntered + 1), kNameBlank);
    hold(0, 0);
    step();
    // The first press enters A again at position 0, and the next two fill positions 1 and 2. The
    // third character ends the entry by itself, without END being chosen.
    press_button2();
    press_button2();
    press_button2();
    EXPECT_EQ(f(ne::kState), 4);
    EXPECT_EQ(f(ne::kEntered), 0);
    // Clearing bit 4 presses start. It skips the blink periods that the display otherwise waits
    // through before the insertion.
    M68kIo.system_port = 0xEF;  // start: inserted at once
    step();
    EXPECT_EQ(f(ne::kState), 6);
    EXPECT_EQ(score_of(1), 0x650u);
}

TEST_F(HiscoreTest, TheScoreBlockGivesTheTableBackUnchanged) {
    uint8_t table[56];
    std::memcpy(table, a5_ptr(kHighScoreTable), 56);
    score_block_save();
    // D7 ends at -1, the value a 68000 DBRA counter holds when its loop has run out.
    EXPECT_EQ(M68kRegs.D7, -1);
    EXPECT_EQ(ScoreBlock[0], 0x00);
    EXPECT_EQ(ScoreBlock[2], 0x07);
    // The working table is wiped so that the compare can succeed only with bytes read back from
    // the score block.
    std::memset(a5_ptr(kHighScoreTable), 0, 56);
    hiscore_table_load();
    EXPECT_EQ(0, std::memcmp(table, a5_ptr(kHighScoreTable), 56));
}

TEST_F(HiscoreTest, TheDisplayClearsBothMapsAndTheCameraLongs) {
    for (uint16_t cell : {0x9208, 0x920C, 0x9288, 0x928C}) a5_wl(cell, 0x12345678);
    // The fill makes each word 0x7777, which differs from both clear values, so a word the display
    // did not write can be recognised.
    std::memset(image_ptr(kImageScroll1Map), 0x77, kTileMapBytes);
    std::memset(image_ptr(kImageScroll2Map), 0x77, kTileMapBytes);
    hiscore_display();
    for (uint16_t cell : {0x9208, 0x920C, 0x9288, 0x928C}) EXPECT_EQ(a5_rl(cell), 0u) << std::hex << cell;
    // Every cell of both maps was written again: cleared (0xC020 / 0x4800 with a zero
    // attribute word), or drawn over by the backdrop blocks and the table's texts.
    int cleared1 = 0, cleared2 = 0;
    // This pass goes word by word, so a skipped attribute word is found too. The assertion stops
    // at the first one instead of reporting a whole map.
    for (uint32_t c = 0; c < kTileMapBytes; c += 2) {
        ASSERT_NE(m68k_read_w(image_address(kImageScroll1Map + c)), 0x7777) << c;
        ASSERT_NE(m68k_read_w(image_address(kImageScroll2Map + c)), 0x7777) << c;
    }
    // A cell is four bytes, the tile word and then the attribute word, so this pass counts cells,
    // not words.
    for (uint32_t c = 0; c < kTileMapBytes; c += 4) {
        cleared1 += m68k_read_w(image_address(kImageScroll1Map + c)) == 0xC020 &&
                    m68k_read_w(image_address(kImageScroll1Map + c + 2)) == 0;
        cleared2 += m68k_read_w(image_address(kImageScroll2Map + c)) == 0x4800;
    }
    // The texts and blocks cover a small part of the maps; the rest is clear.
    EXPECT_GT(cleared1, static_cast<int>(kTileMapBytes / 4) / 2);
    // kTileMapBytes / 4 is the number of cells in a map; more than half of them must be clear,
    // which leaves room for texts and blocks to change without breaking the test.
    EXPECT_GT(cleared2, static_cast<int>(kTileMapBytes / 4) / 2);
}

}  // namespace
}  // namespace tallowmere_test
