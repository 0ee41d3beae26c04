// The checkpoint block and the result evaluator: a game's state stored and
// brought back (scores, lives, stage, escorts, the option bits, the cheats
// where unlocked), a block from a file kept inside the game's ranges, the
// option hooks around a resume, and the score the results read.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/vantrel/interfaces/result_evaluator.h"
#include "games/vantrel/interfaces/save_block.h"
#include "games/vantrel/program/core/helpers.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/tests/interfaces_fixture.h"
#include "shell/save/play_recorder.h"

namespace {

using namespace vantrel;
using Bytes = std::vector<uint8_t>;

// Each test fills the game's globals, lets a save block copy them with Store(), then wipes the
// globals or edits the block's bytes before Restore() copies them back. Init() runs before any of
// this, in SetUp(). Apply() and Revert() are a pair around the live option bytes, and Revert()
// acts only after an Apply(). The result evaluator tests share the fixture for the score digits,
// the local player and the play recorder's best score.
class CheckpointTest : public vantrel_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        block = game_save_block_create();
        ASSERT_NE(block, nullptr);
        block->Init();
        // The size is asserted here because bytes() lays a GameCheckpoint over the block; a fatal
        // failure in SetUp() keeps the test body from running.
        ASSERT_EQ(block->Size(), 144);
    }
    void TearDown() override {
        // The block goes first, in the reverse of the order of SetUp(), while the base fixture's
        // state still stands.
        block->Release();
        InterfacesTest::TearDown();
    }

    // A game in its third stage with both escorts and every counter set.
    void a_game_in_progress() {
        const uint8_t p1[8] = {0, 0, 1, 2, 3, 4, 5, 0}, p2[8] = {0, 0, 0, 0, 9, 8, 7, 0};
        std::memcpy(player_score[0], p1, 8);
        std::memcpy(player_score[1], p2, 8);
        // Bits 1 and 5 are set, but only bit 1, the extra-life bit, is stored, so the test can
        // tell a masked copy from a full one.
        player_flags = 0x22;
        lives = 4;
        stage_index = 2;
        // Each escort gets sixteen different bytes, 0x10-0x1F and 0x40-0x4F, so a shifted copy or
        // swapped escorts would show in the comparison.
        for (int i = 0; i < 16; ++i) {
            reinterpret_cast<uint8_t*>(&escort_left)[i] = static_cast<uint8_t>(0x10 + i);
            reinterpret_cast<uint8_t*>(&escort_right)[i] = static_cast<uint8_t>(0x40 + i);
        }
        // The pattern's own value could be a slot that Restore() changes to fit the sprite table,
        // and the whole-escort comparison would then fail. These two come back unchanged.
        escort_left.sprite_slot = 0x24;
        escort_right.sprite_slot = 0x28;
        powerup_taken = 3;
        options_byte = 0xB8;
        second_option_byte = 0x4F;
        players_in_game = 0x81;
        current_player = 1;
        stage_counter = 3;
        const uint8_t kills[3] = {1, 2, 3}, counted[3] = {4, 5, 6};
        std::memcpy(kills_game, kills, 3);
        std::memcpy(counted_game, counted, 3);
        next_extend[0] = 0, next_extend[1] = 8;
        record[kCardOptions] = 0xB8;
        record[kCardOptions2] = 0x4F;
    }

    void forget_the_game() {
        std::memset(player_score, 0, sizeof player_score);
        player_flags = 0;
        lives = stage_index = powerup_taken = stage_counter = 0;
        std::memset(&escort_left, 0, sizeof escort_left);
        std::memset(&escort_right, 0, sizeof escort_right);
        // Not zero: the bits that Restore() must leave alone are set and those it merges are
        // clear. 0x0F with 0xB0 gives 0xBF, and 0x9F with 0x40 gives 0xDF.
        options_byte = 0x0F;
        second_option_byte = 0x9F;
        players_in_game = current_player = 0;
        std::memset(kills_game, 0, 3);
        std::memset(counted_game, 0, 3);
        next_extend[0] = next_extend[1] = 0;
        record[kCardOptions] = record[kCardOptions2] = 0;
    }

    // A view into the block, not a copy: what a test writes here is what the next Restore() or
    // Apply() reads.
    GameCheckpoint& bytes() { return *reinterpret_cast<GameCheckpoint*>(block->Bytes()); }

    CSaveBlock* block = nullptr;
};

TEST_F(CheckpointTest, StoreAndRestoreBringBackTheGame) {
    const uint8_t unlocked[3] = {1, 1, 1}, on[3] = {1, 0, 1};
    set_cheats(unlocked, on);
    a_game_in_progress();
    const Escort left = escort_left, right = escort_right;
    PlayRecorderRef recorder;
    recorder->bestScore = 4321;
    EXPECT_EQ(block->Store(), 144);
    // The stored bytes are masked: 0xB8 keeps bits 4-7 as 0xB0, and below 0x4F keeps bits 5-6 as
    // 0x40.
    EXPECT_EQ(bytes().options, 0xB0);
    EXPECT_EQ(bytes().level, 0x40);
    EXPECT_EQ(bytes().extra_life_given, 0x02);
    EXPECT_EQ(Bytes(bytes().cheat_switches, bytes().cheat_switches + 3), (Bytes{1, 0, 1}));

    forget_the_game();
    recorder->bestScore = 0;
    const uint8_t off[3] = {0, 0, 0};
    // The cheats are switched off but stay unlocked, because Restore() does not turn on a locked
    // one. Entries 0 to 2 of these arrays are cheats 9 to 11.
    set_cheats(unlocked, off);
    EXPECT_EQ(block->Restore(), 0);
    EXPECT_EQ(recorder->bestScore, 4321) << "the play record's pairs";
    EXPECT_EQ(Bytes(player_score[0], player_score[0] + 8), (Bytes{0, 0, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(Bytes(player_score[1], player_score[1] + 8), (Bytes{0, 0, 0, 0, 9, 8, 7, 0}));
    EXPECT_EQ(player_flags, 0x02) << "only the extra-life bit is ORed in";
    EXPECT_EQ(lives, 4);
    EXPECT_EQ(stage_index, 2);
    EXPECT_EQ(0, std::memcmp(&escort_left, &left, sizeof left));
    EXPECT_EQ(0, std::memcmp(&escort_right, &right, sizeof right));
    EXPECT_EQ(powerup_taken, 3);
    EXPECT_EQ(options_byte, 0xBF) << "bits 4-7 merged into the live byte";
    EXPECT_EQ(second_option_byte, 0xDF) << "bits 5-6 merged";
    EXPECT_EQ(players_in_game, 0x81);
    EXPECT_EQ(current_player, 1);
    EXPECT_EQ(stage_counter, 3);
    EXPECT_EQ(Bytes(kills_game, kills_game + 3), (Bytes{1, 2, 3}));
    EXPECT_EQ(Bytes(counted_game, counted_game + 3), (Bytes{4, 5, 6}));
    EXPECT_EQ(Bytes(next_extend, next_extend + 2), (Bytes{0, 8}));
    // The card's option bytes come back whole, low bits included, unlike the merged live bytes.
    EXPECT_EQ(record[kCardOptions], 0xB8);
    EXPECT_EQ(record[kCardOptions2], 0x4F);
    EXPECT_EQ(cheat_on(9), 1);
    EXPECT_EQ(cheat_on(10), 0);
    EXPECT_EQ(cheat_on(11), 1);
}

TEST_F(CheckpointTest, ABlockFromAFileIsKeptInsideTheGamesRanges) {
    a_game_in_progress();
    block->Store();
    GameCheckpoint& b = bytes();
    b.score[0][0] = 12;
    b.next_extend[1] = 200;
    b.stage = 90;
    // The lower limit: a resumed game has at least one life.
    b.lives = 0;
    b.current_player = 7;
    b.escorts[0].sprite_slot = 0xFF;
    // All three switches ask for on, while only the middle cheat is unlocked.
    std::memset(b.cheat_switches, 1, 3);
    const uint8_t locked[3] = {0, 1, 0}, off[3] = {0, 0, 0};
    set_cheats(locked, off);
    block->Restore();
    EXPECT_EQ(player_score[0][0], 9);
    EXPECT_EQ(next_extend[1], 9);
    EXPECT_EQ(stage_index, kStageCount - 1);
    EXPECT_EQ(lives, 1);
    EXPECT_EQ(current_player, 1);
    EXPECT_EQ(escort_left.sprite_slot, 0x7C) << "an entry of the sprite table";
    EXPECT_EQ(cheat_on(9), 0) << "a cheat not unlocked stays off";
    EXPECT_EQ(cheat_on(10), 1);
    EXPECT_EQ(cheat_on(11), 0);
}

TEST_F(CheckpointTest, TheOptionHooksKeepAndGiveBackTheLiveOptions) {
    a_game_in_progress();
    block->Store();
    // The block's card bytes must differ from the live ones, or Apply() would have no visible
    // effect.
    bytes().card_options = 0x11;
    bytes().card_second_options = 0x22;
    block->Revert();
    EXPECT_EQ(options_byte, 0xB8) << "nothing kept yet: nothing to give back";
    block->Apply();
    EXPECT_EQ(record[kCardOptions], 0x11);
    EXPECT_EQ(record[kCardOptions2], 0x22);
    // Changes made between the two hooks are dropped: Revert() brings back what was live when
    // Apply() ran.
    options_byte = 0;
    second_option_byte = 0;
    block->Revert();
    EXPECT_EQ(options_byte, 0xB8);
    EXPECT_EQ(second_option_byte, 0x4F);
}

TEST_F(CheckpointTest, ParseScoreReadsTheLocalPlayersDigits) {
    // The result stops at 99,999,990: eight nines come down to it, while 99,999,989 lies below and
    // keeps its last digit. A local player other than 0 or 1 scores 0, even with digits in the
    // first row.
    struct Case {
        int32_t player;
        uint8_t digits[8];
        uint32_t score;
    } cases[] = {
        {0, {0, 0, 1, 2, 3, 4, 5, 0}, 123450},
        {0, {9, 9, 9, 9, 9, 9, 9, 9}, 99999990},
        {0, {9, 9, 9, 9, 9, 9, 8, 9}, 99999989},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {1, {0, 1, 0, 0, 0, 0, 0, 0}, 1000000},
        {2, {0, 0, 0, 0, 0, 0, 1, 0}, 0},
        {-1, {0, 0, 0, 0, 0, 0, 1, 0}, 0},
    };
    CResultEvaluator* evaluator = create_result_evaluator();
    ASSERT_NE(evaluator, nullptr);
    for (const Case& c : cases) {
        // The sevens fill the other player's row, so reading the wrong row gives a wrong score
        // instead of a zero that might pass.
        std::memset(player_score, 7, sizeof player_score);
        std::memcpy(player_score[c.player == 1 ? 1 : 0], c.digits, 8);
        sd->localPlayer = c.player;
        EXPECT_EQ(evaluator->parse_score(), c.score) << "player " << c.player;
    }
    // The evaluator belongs to the caller, who must delete it.
    delete evaluator;
}

TEST_F(CheckpointTest, TheScoreCoinsAreTheBestScoreOverTwenty) {
    CResultEvaluator* evaluator = create_result_evaluator();
    PlayRecorderRef recorder;
    // 123,459 / 20 is 6,172.95, and the coins drop the fraction.
    recorder->bestScore = 123459;
    uint32_t coins[kResultCoinEntries] = {};
    evaluator->GetResult(coins);
    EXPECT_EQ(coins[kCoinScore], 6172u);
    delete evaluator;
}

}  // namespace
