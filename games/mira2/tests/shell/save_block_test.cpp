// The 104-byte checkpoint block: its layout, the round trip of the game's
// fields through it, and a damaged block held to the game's ranges.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/mira2/shell/save_block.h"
#include "games/mira2/tests/shell/interfaces_fixture.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/save_content.h"

namespace {

using mira2::game_state;
using mira2::ModuleSaveBlock;

// Runs the block against the live game state: Store gathers the fields into the block's bytes,
// Restore checks them and writes them back, and Apply and Revert lend the game the stored level
// for a while. The tests edit Bytes() directly to imitate damaged data.
class Mira2SaveBlock : public mira2_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        // The cast is unchecked, so it relies on the factory really making a ModuleSaveBlock.
        block.reset(static_cast<ModuleSaveBlock*>(game_save_block_create()));
        ASSERT_NE(block, nullptr);
        block->Init();
    }
    void TearDown() override {
        // The block goes first, so its destructor runs before the base fixture tears down.
        block.reset();
        InterfacesTest::TearDown();
    }
    uint8_t& player_byte(int offset) { return mira2::player_byte(game_state.players[0], offset); }

    std::unique_ptr<ModuleSaveBlock> block;
};

const uint8_t kScore[8] = {0, 1, 2, 3, 4, 5, 6, 0};
const uint8_t kRank[8] = {0, 0, 9, 8, 7, 6, 5, 0};
// max_health, health, weapon_type, riding work, crash_count, speed_class, weapon_level, player_index
const uint8_t kPlayer[8] = {40, 33, 2, 0x5A, 0x03, 1, 9, 0};

TEST_F(Mira2SaveBlock, TheCheckpointRoundTripsThroughItsHundredAndFourBytes) {
    EXPECT_EQ(block->Size(), 104);
    game_state.flow.stage_number = 4;
    std::memcpy(game_state.scores.score[0], kScore, 8);
    std::memcpy(game_state.scores.rank_score[0], kRank, 8);
    // kCheckpointPlayerBytes gives the player offset for each stored byte in block order, so
    // kPlayer[i] is expected at block byte 89 + i.
    for (int i = 0; i < 8; ++i) player_byte(mira2::kCheckpointPlayerBytes[i]) = kPlayer[i];
    image.game_level = 6;
    // Restore brings a switch back only for an unlocked cheat, so 31 and 33 are unlocked as well
    // as switched on; 32 stays off to show that each switch has its own byte.
    unlock_cheat(31, 1);
    unlock_cheat(33, 1);
    recorder->playTime = 12345;
    // The filler exposes a byte that Store skips: it would still read 0xEE, even among the unused
    // ones.
    std::memset(block->Bytes(), 0xEE, 104);
    EXPECT_EQ(block->Store(), 104);

    const uint8_t* b = block->Bytes();
    EXPECT_EQ(b[72], 4);
    EXPECT_EQ(std::memcmp(b + 73, kScore, 8), 0);
    EXPECT_EQ(std::memcmp(b + 81, kRank, 8), 0);
    EXPECT_EQ(std::memcmp(b + 89, kPlayer, 8), 0);
    EXPECT_EQ(b[97], 6);
    EXPECT_EQ(b[98], 1);
    EXPECT_EQ(b[99], 0);
    EXPECT_EQ(b[100], 1);
    for (int i = 101; i < 104; ++i) EXPECT_EQ(b[i], 0) << "the unused bytes are written as 0";

    // Another game in between, then the block back.
    const std::unique_ptr<uint8_t[]> stored(new uint8_t[104]);
    // b points into the block's own buffer, which the second Store writes again, so the comparison
    // needs a separate copy.
    std::memcpy(stored.get(), b, 104);
    // Wiping the state proves that the values checked below come from Restore. The switches are
    // cleared but the cheats stay unlocked.
    std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
    image.game_level = 1;
    sd->cheatSwitches[31] = 0;
    sd->cheatSwitches[33] = 0;
    recorder->playTime = 0;
    EXPECT_EQ(block->Restore(), 0);
    EXPECT_EQ(game_state.flow.stage_number, 4);
    EXPECT_EQ(std::memcmp(game_state.scores.score[0], kScore, 8), 0);
    EXPECT_EQ(std::memcmp(game_state.scores.rank_score[0], kRank, 8), 0);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(player_byte(mira2::kCheckpointPlayerBytes[i]), kPlayer[i]) << i;
    EXPECT_EQ(image.game_level, 6);
    EXPECT_EQ(sd->cheatSwitches[31], 1);
    EXPECT_EQ(sd->cheatSwitches[33], 1);
    EXPECT_EQ(block->Store(), 104);
    // Bytes 0 to 71 are not checked one by one above; this comparison is what covers them.
    EXPECT_EQ(std::memcmp(block->Bytes(), stored.get(), 104), 0) << "the restored game stores the same block";
}

TEST_F(Mira2SaveBlock, ADamagedCheckpointIsHeldToTheGamesRanges) {
    // Two kinds of repair appear here. Most fields are clamped: max health to 32..48 (20 gives 32,
    // 60 gives 48), the stage to at most 6. The level and the player index fall back instead:
    // level 8 gives 3, not 7, and index 3 gives 0. Byte 93 holds two decimal digits, each limited
    // to 9, so 0xAF gives 0x99 and 0x1C gives 0x19.
    struct Case {
        int at;  // byte of the block
        uint8_t stored;
        int field;  // player byte offset, or -1 stage, -2 level
        uint8_t restored;
    } cases[] = {
        {72, 6, -1, 6},     {72, 7, -1, 6},      {72, 255, -1, 6},   {97, 7, -2, 7},     {97, 8, -2, 3},
        {89, 20, 51, 32},   {89, 60, 51, 48},    {91, 3, 55, 3},     {91, 4, 55, 3},     {91, 200, 55, 3},
        {93, 0x99, 46, 0x99}, {93, 0xAF, 46, 0x99}, {93, 0x1C, 46, 0x19}, {94, 3, 57, 3},  {94, 9, 57, 3},
        {95, 9, 58, 9},     {95, 10, 58, 9},     {96, 2, 79, 2},     {96, 3, 79, 0},
    };
    for (const Case& c : cases) {
        std::memset(block->Bytes(), 0, 104);
        block->Bytes()[89] = 40;  // a sound max_health
        // Written after the default max health, so the cases for byte 89 replace it.
        block->Bytes()[c.at] = c.stored;
        block->Restore();
        const uint8_t got = c.field == -1   ? game_state.flow.stage_number
                            : c.field == -2 ? image.game_level
                                            : player_byte(c.field);
        EXPECT_EQ(got, c.restored) << "byte " << c.at << " = " << int(c.stored);
    }
    // Health never above the bar's length; a score with a non-digit reads as 0.
    std::memset(block->Bytes(), 0, 104);
    // 36 lies within 32..48 and is kept, so the stored health of 200 is cut to 36.
    block->Bytes()[89] = 36;
    block->Bytes()[90] = 200;
    std::memcpy(block->Bytes() + 73, kScore, 8);
    // This is the score's third digit. One bad digit clears all eight, while the rank score beside
    // it is kept.
    block->Bytes()[75] = 10;
    std::memcpy(block->Bytes() + 81, kRank, 8);
    block->Restore();
    EXPECT_EQ(player_byte(mira2::kPlayerHealth), 36);
    const uint8_t zero[8] = {};
    EXPECT_EQ(std::memcmp(game_state.scores.score[0], zero, 8), 0);
    EXPECT_EQ(std::memcmp(game_state.scores.rank_score[0], kRank, 8), 0);
}

TEST_F(Mira2SaveBlock, CheatSwitchesComeBackOnlyWhereTheCheatIsUnlocked) {
    // Unlocked but switched off, so the 1 expected below can only come from the block.
    unlock_cheat(32, 0);
    std::memset(block->Bytes(), 0, 104);
    block->Bytes()[89] = 40;
    block->Bytes()[98] = 1;    // 31, locked
    // Any nonzero byte counts as on: 0x7F comes back as 1.
    block->Bytes()[99] = 0x7F; // 32, unlocked
    block->Bytes()[100] = 1;   // 33, locked
    block->Restore();
    EXPECT_EQ(sd->cheatSwitches[31], 0);
    EXPECT_EQ(sd->cheatSwitches[32], 1);
    EXPECT_EQ(sd->cheatSwitches[33], 0);
}

TEST_F(Mira2SaveBlock, ApplyTakesTheLevelAndRevertPutsItBack) {
    image.game_level = 2;
    std::memset(block->Bytes(), 0, 104);
    block->Bytes()[97] = 7;
    block->Apply();
    EXPECT_EQ(image.game_level, 7);
    // Revert returns the level that was in force before Apply, here 2, not the one in the block.
    block->Revert();
    EXPECT_EQ(image.game_level, 2);
    block->Bytes()[97] = 200;
    block->Apply();
    EXPECT_EQ(image.game_level, 3) << "a level past 7 takes the reset level";
    block->Revert();
    EXPECT_EQ(image.game_level, 2);
}

// A game resumes the checkpoint only when the content is marked changed (the
// start-up's save step, the play-mode menu's continue) and holds this title's
// checkpoint: a cold start over a stick with none, or a new game over a saved
// one (its slot freed), starts afresh.
TEST_F(Mira2SaveBlock, AGameResumesOnlyACheckpointTheContentHolds) {
    CSharedRef<CSaveContent> content;
    const int title = sd->GetTitleIndex();
    // The save content is shared, so the record and the changed flag are kept here and put back at
    // the end.
    const CheckpointRecord kept = checkpoint_record(content->header, title);
    const uint8_t kept_changed = content->changed;
    const struct {
        uint8_t changed, used;
        int32_t resumes;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};
    for (const auto& c : cases) {
        // Starting from the kept record changes only its used mark, so the outcome depends on that
        // and the changed flag alone.
        CheckpointRecord r = kept;
        r.used = c.used;
        checkpoint_set_record(content->header, title, r);
        content->changed = c.changed;
        EXPECT_EQ(mira2::checkpoint_to_resume(), c.resumes) << "changed " << int(c.changed) << ", used " << int(c.used);
    }
    // The loop uses only EXPECT checks, which do not leave the test on a failure, so this is still
    // reached when a case fails.
    checkpoint_set_record(content->header, title, kept);
    content->changed = kept_changed;
}

}  // namespace
