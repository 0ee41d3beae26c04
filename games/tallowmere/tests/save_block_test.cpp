// The checkpoint block: the 120-byte record's layout, its round trip and the
// restore of a damaged record.
#include "games/tallowmere/interfaces/save_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

// Moves one set of play state through a checkpoint block and checks both ends. put_play_state
// fills the work RAM, switch byte, options and cheat switches; Store packs them into the block's
// bytes, and Restore writes them back, limiting values that are out of range. Apply and Revert
// handle the settings alone. The tests reach into the block through Bytes, so a changed offset
// there breaks them as well as old records.
class SaveBlockTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The unique_ptr takes over the created block, which TearDown frees before the base
        // fixture is torn down.
        block.reset(static_cast<CSaveBlockImpl*>(game_save_block_create()));
        block->Init();
    }
    void TearDown() override {
        block.reset();
        RecordsTest::TearDown();
    }
    void put_play_state() {
        M68kIo.dip_b = 0xEC;
        a5_wb(kStageNumber, 9);
        a5_wb(kStartParameter1, 2);
        a5_wb(kStartParameter2, 1);
        for (int c = 0; c < 5; ++c) a5_wb(class_record(c), static_cast<uint8_t>(10 + c));
        const uint16_t p = kPlayerRecord1;
        a5_wb(p + 72, 12);
        a5_wb(p + 73, 5);
        a5_wb(p + 74, 6);
        a5_wb(p + 0, 1);
        a5_wb(p + 54, 0xF3);
        a5_wb(p + 3, 4);
        a5_ww(p + 64, 70);
        a5_ww(p + 70, 88);
        a5_wl(p + 104, 0x00123456);
        a5_wl(p + 116, 0x00130000);
        a5_wl(p + 120, 0x00045000);
        game_options.difficulty = 6;
        game_options.option1 = 1;
        game_options.bonus_lives = 0;
        // Arguments are the switch, its unlocked mark and its value, so 27 is unlocked but off
        // while 26 and 28 are on.
        set_cheat(26, 1, 1);
        set_cheat(27, 1, 0);
        set_cheat(28, 1, 1);
    }

    std::unique_ptr<CSaveBlockImpl> block;
};

TEST_F(SaveBlockTest, StoreWritesTheRecordByteForByte) {
    EXPECT_EQ(block->Size(), 120);
    put_play_state();
    EXPECT_EQ(block->Store(), 120);
    const uint8_t* b = block->Bytes();
    // Byte order differs by field: the score goes high byte first, but the words and the other
    // longs go low byte first, so 70 is stored as 70, 0 and 0x00130000 as 00 00 13 00.
    const uint8_t want[48] = {
        0xEC, 9, 2, 1, 10, 11, 12, 13, 14,              // 72..80
        12, 5, 6, 1, 0xF3, 4, 0,                        // 81..87
        70, 0, 88, 0,                                   // 88..91
        0x00, 0x12, 0x34, 0x56,                         // 92: the score in 68000 order
        0x00, 0x00, 0x13, 0x00, 0x00, 0x50, 0x04, 0x00, // 96, 100
        6, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,             // 104..115
        1, 0, 1, 0};                                    // 116..119
    EXPECT_EQ(0, std::memcmp(b + 72, want, 48));
}

TEST_F(SaveBlockTest, RestoreGivesBackPlayerOnesRecordTheOptionsAndTheSwitches) {
    put_play_state();
    block->Store();
    // The block keeps its own bytes, so clearing the live state leaves the record whole and proves
    // that the values read below come from Restore.
    std::memset(M68kWorkRam, 0, kM68kImageBytes);
    M68kIo = {};
    game_options = kDefaultGameOptions;
    // Both stay unlocked, since Restore would otherwise hold them off.
    set_cheat(26, 1, 0);
    set_cheat(28, 1, 0);

    EXPECT_EQ(block->Restore(), 0);
    const uint16_t p = kPlayerRecord1;
    EXPECT_EQ(a5_rl(p + 104), 0x00123456u);
    EXPECT_EQ(a5_rw(p + 64), 70);
    EXPECT_EQ(a5_rw(p + 70), 88);
    EXPECT_EQ(a5_b(p + 54), 0xF3);
    EXPECT_EQ(a5_b(p + 72), 12);
    EXPECT_EQ(a5_b(kStageNumber), 9);
    EXPECT_EQ(a5_b(class_record(4)), 14);
    EXPECT_EQ(M68kIo.dip_b, 0xEC);
    EXPECT_EQ(game_options.difficulty, 6);
    EXPECT_EQ(game_options.option1, 1);
    EXPECT_EQ(game_options.bonus_lives, 0);
    EXPECT_EQ(cheat_switch(26), 1);
    EXPECT_EQ(cheat_switch(27), 0);
    EXPECT_EQ(cheat_switch(28), 1);
}

TEST_F(SaveBlockTest, ADamagedRecordIsHeldToTheTablesRanges) {
    uint8_t* b = block->Bytes();
    std::memset(b + 72, 0xFF, 48);
    // The pair is low byte first: 200, 0 reads as 200. The maximum in the next two bytes is 0xFFFF
    // and must be compared unsigned.
    b[88] = 200, b[89] = 0;  // vitality 200 over a maximum of 0xFFFF is kept
    set_cheat(26, 0, 0);
    set_cheat(27, 1, 0);
    set_cheat(28, 0, 0);
    block->Restore();
    const uint16_t p = kPlayerRecord1;
    EXPECT_EQ(a5_b(kStageNumber), 15);
    EXPECT_EQ(a5_b(kStartParameter1), 3);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(a5_b(class_record(c)), 23);
    EXPECT_EQ(a5_b(p + 72), 23);
    EXPECT_EQ(a5_b(p + 73), 7);
    EXPECT_EQ(a5_b(p + 74), 7);
    EXPECT_EQ(a5_b(p + 54), 0xF0) << "class 15 is no class: class 0, the decided mark kept";
    EXPECT_EQ(a5_b(p + 3), 7);
    // All ones is not eight decimal digits, so the score falls to the highest number that is.
    EXPECT_EQ(a5_rl(p + 104), 0x99999999u);
    EXPECT_EQ(a5_rl(p + 116), 0xFFFFFFFFu) << "never, as at the top level";
    EXPECT_EQ(a5_rl(p + 120), 0x99999999u);
    EXPECT_EQ(game_options.difficulty, 7);
    EXPECT_EQ(game_options.option1, 7);
    EXPECT_EQ(game_options.bonus_lives, 2);
    EXPECT_EQ(cheat_switch(26), 0) << "a switch the system data has not unlocked stays off";
    EXPECT_EQ(cheat_switch(27), 0xFF);
    EXPECT_EQ(cheat_switch(28), 0);

    // Vitality 90 with maximum 60 comes back as 60.
    b[88] = 90, b[89] = 0, b[90] = 60, b[91] = 0;
    block->Restore();
    EXPECT_EQ(a5_rw(p + 64), 60) << "the vitality at most the maximum";
}

TEST_F(SaveBlockTest, ApplyPutsTheRecordsSettingsInForceAndRevertTheSwitchByte) {
    put_play_state();
    block->Store();
    M68kIo.dip_b = 0x11;
    game_options = kDefaultGameOptions;
    block->Apply();
    EXPECT_EQ(game_options.difficulty, 6);
    M68kIo.dip_b = 0x22;
    block->Revert();
    // Revert writes back the byte that stood when Apply ran, 0x11, not the later 0x22 or the
    // record's 0xEC.
    EXPECT_EQ(M68kIo.dip_b, 0x11);
}

}  // namespace
}  // namespace tallowmere_test
