// The checkpoint block: its 96-byte layout, store then restore, the two cheat
// switches taken back only where their cheats are unlocked, and the options
// a resumed checkpoint puts in force.
#include <gtest/gtest.h>

#include <cstring>

#include "games/fennimor/interfaces/save_block.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/tests/interfaces_fixture.h"

namespace {

using fennimor::CheckpointBlock96;
using fennimor::Z80Memory;

// Each test drives one block, made by the factory and sized by Init in SetUp, against the game's
// emulated memory and global settings. Store copies player record, score, lives and switches into
// the block, and Restore copies them back. Apply takes the lives and switches but leaves the score
// alone. Some tests fill the game and then read the block's raw bytes, others write fields through
// Block() and then look at the game.
class SaveBlockTest : public fennimor_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        block = static_cast<fennimor::CSaveBlockImpl*>(game_save_block_create());
        ASSERT_NE(block, nullptr);
        block->Init();
    }
    // The block is released before the base fixture goes down, the reverse of the order in SetUp.
    void TearDown() override {
        block->Release();
        InterfacesTest::TearDown();
    }
    // The twelve record bytes all differ (0x10 to 0x1B), as do the three score bytes, so a copy
    // that is shifted or out of order shows up.
    void play_to_a_checkpoint() {
        for (int i = 0; i < 12; ++i) Z80Memory[static_cast<uint16_t>(fennimor::kPlayerRecord + i)] = static_cast<uint8_t>(0x10 + i);
        Z80Memory[fennimor::kPlayerRecord + 12] = 0xCC;  // past the block's 12 bytes
        Z80Memory[fennimor::kScoreP1] = 0x01;
        Z80Memory[fennimor::kScoreP1 + 1] = 0x23;
        Z80Memory[fennimor::kScoreP1 + 2] = 0x45;
        fennimor::lives_setting = 3;
        // The first two arguments unlock cheats 45 and 46, the last two switch them. One is on and
        // the other off, so exchanged switches would be noticed.
        set_switches(1, 1, 1, 0);
    }
    fennimor::CSaveBlockImpl* block = nullptr;
};

TEST_F(SaveBlockTest, InitSizesTheBlockOnce) {
    EXPECT_EQ(block->Size(), 96);
    uint8_t* first = block->Bytes();
    ASSERT_NE(first, nullptr);
    // A second Init has to keep the same buffer, or a pointer taken earlier from Bytes() would no
    // longer point at the block.
    block->Init();
    EXPECT_EQ(block->Bytes(), first);
}

TEST_F(SaveBlockTest, StoreWritesTheGameAtItsOffsets) {
    play_to_a_checkpoint();
    // The 0xAB fill makes bytes that Store skips recognisable: 87 and 92 to 95 must still hold it.
    std::memset(block->Bytes(), 0xAB, 96);
    EXPECT_EQ(block->Store(), 96);
    const uint8_t* b = block->Bytes();
    for (int i = 0; i < 12; ++i) EXPECT_EQ(b[72 + i], 0x10 + i) << i;
    EXPECT_EQ(b[84], 0x01);
    EXPECT_EQ(b[85], 0x23);
    EXPECT_EQ(b[86], 0x45);
    EXPECT_EQ(b[87], 0xAB);  // not written
    // The lives setting is 16 bits wide, low byte first, so 3 is stored as 3, 0. The two switches
    // follow at 90 and 91.
    EXPECT_EQ(b[88], 3);
    EXPECT_EQ(b[89], 0);
    EXPECT_EQ(b[90], 1);
    EXPECT_EQ(b[91], 0);
    for (int i = 92; i < 96; ++i) EXPECT_EQ(b[i], 0xAB) << i;
}

TEST_F(SaveBlockTest, RestoreGivesTheStoredGameBack) {
    play_to_a_checkpoint();
    block->Store();
    // Thirteen bytes are cleared, one more than the block holds: a copy one byte too long would
    // bring in the score's 0x01 from offset 84.
    std::memset(&Z80Memory.bytes[fennimor::kPlayerRecord], 0, 13);
    std::memset(&Z80Memory.bytes[fennimor::kScoreP1], 0, 3);
    fennimor::lives_setting = 0;
    set_switches(1, 1, 0, 0);
    EXPECT_EQ(block->Restore(), 0);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Z80Memory[static_cast<uint16_t>(fennimor::kPlayerRecord + i)], 0x10 + i) << i;
    EXPECT_EQ(Z80Memory[fennimor::kPlayerRecord + 12], 0);
    EXPECT_EQ(z80(fennimor::kScoreP1, 3), (std::vector<uint8_t>{0x01, 0x23, 0x45}));
    EXPECT_EQ(fennimor::lives_setting, 3);
    EXPECT_EQ(switch_on(45), 1);
    EXPECT_EQ(switch_on(46), 0);
}

TEST_F(SaveBlockTest, AChecksSwitchesAreTakenOnlyWhereTheCheatIsUnlocked) {
    struct Case {
        uint8_t available45, available46;
        uint8_t block45, block46;
        uint8_t want45, want46;
    };
    // The wanted value is the unlocked flag ANDed with the stored switch: in the third case both
    // are stored as 1, but only 45 is unlocked, giving 1 and 0.
    const Case cases[] = {
        {1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 0, 0}, {1, 0, 1, 1, 1, 0},
        {0, 1, 1, 1, 0, 1}, {1, 1, 0, 0, 0, 0},
    };
    for (const bool apply : {false, true}) {
        for (const Case& c : cases) {
            // Both switches start off, so one found on afterwards can only have come from the
            // block.
            set_switches(c.available45, c.available46, 0, 0);
            CheckpointBlock96* b = block->Block();
            b->lives_setting = 1;
            b->switch_45 = c.block45;
            b->switch_46 = c.block46;
            if (apply) block->Apply();
            else block->Restore();
            EXPECT_EQ(switch_on(45), c.want45) << apply << int(c.available45) << int(c.block45);
            EXPECT_EQ(switch_on(46), c.want46) << apply << int(c.available46) << int(c.block46);
        }
    }
}

TEST_F(SaveBlockTest, ApplyPutsTheLivesInForceWithTheRecordAndTouchesNoScore) {
    fennimor::save_record.music_level = 3;
    // The record says 0 and the block says 1: the block's lives must win even though Apply also
    // puts the record in force.
    fennimor::save_record.lives_setting = 0;
    Z80Memory[fennimor::kScoreP1] = 0x77;
    CheckpointBlock96* b = block->Block();
    b->lives_setting = 1;
    b->score[0] = 0x11;
    block->Apply();
    EXPECT_EQ(fennimor::lives_setting, 1);
    EXPECT_EQ(fennimor::music_level, 3);  // the record was applied
    EXPECT_EQ(Z80Memory[fennimor::kScoreP1], 0x77);
    block->Revert();  // does nothing
    EXPECT_EQ(fennimor::lives_setting, 1);
}

TEST_F(SaveBlockTest, ADamagedBlocksLivesSettingStaysInTheTable) {
    // 4 is the first value past the end. 0x8000 and 0xFFFF would be negative as signed 16-bit
    // numbers, so a signed comparison with 3 would let them through.
    for (const uint16_t lives : {uint16_t{4}, uint16_t{0x8000}, uint16_t{0xFFFF}}) {
        block->Block()->lives_setting = lives;
        block->Restore();
        EXPECT_EQ(fennimor::lives_setting, 3) << lives;
        block->Block()->lives_setting = lives;
        block->Apply();
        EXPECT_EQ(fennimor::lives_setting, 3) << lives;
    }
}

}  // namespace
