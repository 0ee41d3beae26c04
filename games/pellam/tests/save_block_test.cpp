// The checkpoint block: the payload's layout, store then restore as the
// identity, the options a checkpoint puts in force and takes back, its cheat
// switches, and a damaged payload's options kept in range.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/pellam/interfaces/save_block.h"
#include "games/pellam/tests/interfaces_fixture.h"
#include "shell/save/play_recorder.h"

namespace {

using pellam::mem;

class SaveBlock : public pellam_test::InterfacesTest {
protected:
    // The base fixture is set up first and taken down last, so the block lives entirely inside it.
    // The cells are zeroed here because some tests store without calling play_to_a_checkpoint, and
    // their payload must not depend on an earlier test.
    void SetUp() override {
        InterfacesTest::SetUp();
        // The cast is unchecked and relies on the factory making a CSaveBlockImpl. The pointer is
        // plain, so TearDown has to hand the block back through Release.
        block = static_cast<pellam::CSaveBlockImpl*>(game_save_block_create());
        ASSERT_NE(block, nullptr);
        block->Init();
        mem.stage_number = 0;
        mem.loop_count = 0;
        mem.special_level = mem.ground_taken = mem.ground_tally = 0;
        mem.items_since_special = mem.release_count = mem.kind10_level = mem.stage_level = 0;
    }
    void TearDown() override {
        block->Release();
        InterfacesTest::TearDown();
    }
    // A game in its ninth stage, one value per cell.
    void play_to_a_checkpoint() {
        mem.stage_number = 9;
        pellam::lives_p1() = 2;
        // Bytes 0 to 3 are the score and 4 to 6 come out in the payload behind it. The markers
        // 0xAA and 0xBB appear nowhere among the 24 bytes that the offset test expects.
        const uint8_t score[10] = {0x00, 0x12, 0x34, 0x50, 0x00, 0x15, 0x00, 0xAA, 2, 0xBB};
        std::memcpy(mem.score_p1, score, 10);
        mem.score_p1[8] = 2;
        // The extend steps are set after the copy, so the ten copied bytes cannot overwrite them.
        pellam::extend_step_p1() = 1;
        pellam::extend_step_p2() = 2;
        mem.special_level = 3;
        mem.ground_taken = 4;
        mem.ground_tally = 17;
        mem.items_since_special = 6;
        mem.release_count = 5;
        mem.kind10_level = 7;
        mem.loop_count = 1;
        mem.stage_level = 28;
        mem.lives_option = 3;
        mem.difficulty_option = 2;
        sd->cheatSwitches[50] = 1;
        sd->cheatSwitches[52] = 1;
    }
    // Both score records are taken whole, including bytes the payload does not carry, so a restore
    // that spilled into a neighbouring byte would show up in the comparison.
    std::vector<uint8_t> cells() {
        std::vector<uint8_t> v;
        for (uint8_t c : mem.score_p1) v.push_back(c);
        for (uint8_t c : mem.score_p2) v.push_back(c);
        for (uint8_t c : {mem.stage_number, mem.special_level, mem.ground_taken, mem.ground_tally,
                          mem.items_since_special, mem.release_count, mem.kind10_level,
                          mem.loop_count, mem.stage_level, mem.lives_option, mem.difficulty_option,
                          sd->cheatSwitches[50], sd->cheatSwitches[51], sd->cheatSwitches[52]})
            v.push_back(c);
        return v;
    }

    pellam::CSaveBlockImpl* block = nullptr;
};

TEST_F(SaveBlock, InitSizesThePayloadOnce) {
    EXPECT_EQ(block->Size(), 96);
    uint8_t* first = block->Bytes();
    ASSERT_NE(first, nullptr);
    // SetUp has already called Init, so this is the second call. It must keep the same buffer, or
    // a pointer taken from Bytes() earlier would go stale.
    block->Init();
    EXPECT_EQ(block->Bytes(), first);
    EXPECT_EQ(block->Size(), 96);
}

TEST_F(SaveBlock, StoreWritesTheCellsAtTheirOffsets) {
    play_to_a_checkpoint();
    EXPECT_EQ(block->Store(), 96);
    const uint8_t* b = block->Bytes();
    // The first 72 bytes are the play record and the 24 after them the game's cells, 96 in all.
    // Offset 72 is the stage, 73 the lives, 84 ground_taken, 86 items_since_special, 91 and 92 the
    // two options, and 93 to 95 the cheat switches.
    const std::vector<uint8_t> game(b + 72, b + 96);
    EXPECT_EQ(game, (std::vector<uint8_t>{9, 2, 0x00, 0x12, 0x34, 0x50, 0x00, 0x15, 0x00, 1, 2, 3, 4, 17, 6, 5, 7, 1,
                                          28, 3, 2, 1, 0, 1}));
}

TEST_F(SaveBlock, StoreThenRestoreIsTheIdentity) {
    play_to_a_checkpoint();
    const std::vector<uint8_t> before = cells();
    block->Store();
    block->Restore();
    EXPECT_EQ(cells(), before);
    // And after the game went on, a restore brings the checkpoint back.
    mem.stage_number = 12;
    mem.score_p1[3] = 0x90;
    sd->cheatSwitches[50] = 0;
    block->Restore();
    EXPECT_EQ(cells(), before);
}

TEST_F(SaveBlock, ThePlayRecordTravelsWithThePayload) {
    PlayRecorderRef recorder;
    block->Store();
    uint8_t stored[72];
    std::memcpy(stored, block->Bytes(), 72);
    block->Restore();
    uint8_t again[72];
    // SaveState gets a bare pointer with no length, so the array must have room for the full 72
    // bytes.
    recorder->SaveState(again);
    EXPECT_EQ(std::memcmp(stored, again, 72), 0);
}

TEST_F(SaveBlock, ZeroCheatBytesSwitchTheCheatsOff) {
    block->Store();  // all three off in the payload
    for (int i : {50, 51, 52}) sd->cheatSwitches[i] = 1;
    // The unlocks are set as well, so a locked cheat cannot be the reason why a switch ends at 0.
    for (int i : {50, 51, 52}) sd->cheatUnlocks[i] = 1;
    block->Restore();
    for (int i : {50, 51, 52}) EXPECT_EQ(sd->cheatSwitches[i], 0) << "switch " << i;
}

TEST_F(SaveBlock, ApplyThenRevertKeepsTheOptionsButNotTheCheats) {
    play_to_a_checkpoint();
    block->Store();  // lives 3, difficulty 2, cheats 1 0 1
    mem.lives_option = 0;
    mem.difficulty_option = 1;
    sd->cheatSwitches[50] = 0;
    sd->cheatSwitches[52] = 0;
    block->Apply();
    EXPECT_EQ(mem.lives_option, 3);
    EXPECT_EQ(mem.difficulty_option, 2);
    // Revert returns the options to what they were just before Apply, 0 and 1. The switches were 0
    // then and are 1 afterwards, so Apply turned them on and Revert left them alone.
    block->Revert();
    EXPECT_EQ(mem.lives_option, 0);
    EXPECT_EQ(mem.difficulty_option, 1);
    EXPECT_EQ(sd->cheatSwitches[50], 1);
    EXPECT_EQ(sd->cheatSwitches[52], 1);
}

TEST_F(SaveBlock, ADamagedPayloadsOptionsStayInRange) {
    struct Case {
        uint8_t lives, difficulty, want_lives, want_difficulty;
    };
    // The highest valid options are 4 and 3. The first case sits on the limits and passes
    // unchanged, the second is one above each, and the third is the largest byte.
    for (const Case& c : {Case{4, 3, 4, 3}, Case{5, 4, 4, 3}, Case{255, 255, 4, 3}}) {
        block->Bytes()[91] = c.lives;
        block->Bytes()[92] = c.difficulty;
        block->Restore();
        EXPECT_EQ(mem.lives_option, c.want_lives) << "restore, lives " << int(c.lives);
        EXPECT_EQ(mem.difficulty_option, c.want_difficulty) << "restore, difficulty " << int(c.difficulty);
        // Restore has just written the expected values, so they are wiped to make Apply produce
        // them itself.
        mem.lives_option = mem.difficulty_option = 0;
        block->Apply();
        EXPECT_EQ(mem.lives_option, c.want_lives) << "apply, lives " << int(c.lives);
        EXPECT_EQ(mem.difficulty_option, c.want_difficulty) << "apply, difficulty " << int(c.difficulty);
    }
}

// The tally count must still reach its sixth bonus and the item count its
// eighth item after a damaged payload: both are held to their ranges.
TEST_F(SaveBlock, ADamagedPayloadsItemCountersStayInRange) {
    struct Case {
        uint8_t stored, want_taken, want_items;
    };
    // One byte goes into both counters, whose limits differ: 6 is cut to 5 for ground_taken but
    // stays 6 for items_since_special, and 8 becomes 5 and 7. A value too large is held at the
    // limit, not set back to 0.
    for (const Case& c : {Case{3, 3, 3}, Case{5, 5, 5}, Case{6, 5, 6}, Case{8, 5, 7}, Case{255, 5, 7}}) {
        block->Bytes()[84] = c.stored;  // ground_taken
        block->Bytes()[86] = c.stored;  // items_since_special
        block->Restore();
        EXPECT_EQ(mem.ground_taken, c.want_taken) << int(c.stored);
        EXPECT_EQ(mem.items_since_special, c.want_items) << int(c.stored);
    }
}

}  // namespace
