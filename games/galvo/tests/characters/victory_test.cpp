// The characters' victory poses in one table: the round winner's sequence
// (word 8 of the side's table) run until the fighter is finished picks its
// pose by a bit of the mask of the rounds won (or of the special stage),
// the first draw of the random numbers from their start (200) selecting bit
// 8 (bit 0 on character 0's special stage). A character's rows go in with
// its modules.
#include <gtest/gtest.h>

#include <string>

#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/characters/characters_guard.h"

namespace galvo {
namespace {

struct Row {
    uint8_t character, rounds_won, special_stage;
    uint8_t set, variant;
};
const Row kRows[] = {
    {0, 1, 0, 41, 0}, {0, 2, 0, 41, 1},                    // 0x1082, 0xEF7D
    {1, 1, 0, 38, 0}, {1, 2, 0, 38, 1}, {1, 2, 1, 38, 0},  // 0x1083, 0xEFBB, 0xAAAA
    {2, 0, 0, 38, 0}, {2, 1, 0, 38, 1}, {2, 1, 1, 38, 0},  // 0x1044, 0xEFBB, 0xAAAA
    {3, 0, 0, 40, 1}, {3, 1, 0, 40, 1}, {3, 2, 0, 40, 0}, {3, 1, 1, 40, 0},  // 0xEEEF, 0x1110, 0x5555 (set: 0)
    {4, 0, 0, 41, 0}, {4, 1, 0, 41, 0}, {4, 2, 0, 41, 1},  // none, 0x1082, 0xEF7D
    {7, 1, 0, 39, 0}, {7, 2, 0, 39, 1}, {7, 2, 1, 39, 0},  // 0x1088, 0xEF77, none
    {5, 1, 0, 40, 0}, {5, 2, 0, 40, 1}, {5, 2, 1, 40, 0},  // 0x1044, 0xEFBB, 0xAAAA
    {6, 1, 0, 39, 1}, {6, 2, 0, 39, 0}, {6, 2, 1, 39, 0},  // 0x1044, 0xEFBB, 0x5555
    {9, 0, 0, 32, 0}, {9, 1, 0, 32, 1},                    // 0x2210, 0xF77B (draw AND 31)
    {10, 1, 0, 39, 0}, {10, 2, 0, 39, 1},                  // bit set 0x1110: pose 0; clear 0xEEEF: pose 1
};
const Row kRows8[] = {
    {8, 1, 0, 32, 0}, {8, 2, 0, 32, 1}, {8, 0, 0, 32, 1},  // 0x1044, 0xEFBB
};

class VictoryTest : public CharactersGuard, public testing::WithParamInterface<Row> {};

TEST_P(VictoryTest, ThePoseComesFromTheRoundsWonAndTheDraw) {
    const Row& row = GetParam();
    const uint8_t kept_stage = run_state.special_stage, kept_slowmo = slowmo_frames;
    run_state.special_stage = row.special_stage;
    slowmo_frames = 0;
    FighterRecord& f = fighters[0];
    f.character = row.character, f.pad_driven = 1;
    f.set_x_px(100), fighters[1].set_x_px(300);
    start_module(f);
    f.rounds_won = row.rounds_won;
    random_state = kRandomStart;
    win_pose_flag = 0;
    const auto victory = table_routine<CharRoutine>(0, fighter_table_word::victory);
    ASSERT_NE(victory, nullptr);
    for (int n = 0; n < 200 && !f.finished; ++n) hot_state().current_fighter = &f, victory();
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(win_pose_flag, 1);
    EXPECT_EQ(f.image, 16 * row.set + row.variant);
    run_state.special_stage = kept_stage;
    slowmo_frames = kept_slowmo;
}

INSTANTIATE_TEST_SUITE_P(Characters, VictoryTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& i) {
                             return "Character" + std::to_string(i.param.character) + "Rounds" +
                                    std::to_string(i.param.rounds_won) + (i.param.special_stage ? "Special" : "");
                         });
const Row kRows11[] = {
    {11, 1, 0, 32, 0}, {11, 2, 0, 32, 0},  // bit 8 of 0x1084 and of 0xDEFB clear
};
INSTANTIATE_TEST_SUITE_P(Character11, VictoryTest, testing::ValuesIn(kRows11),
                         [](const testing::TestParamInfo<Row>& i) {
                             return "Rounds" + std::to_string(i.param.rounds_won);
                         });
INSTANTIATE_TEST_SUITE_P(Character8, VictoryTest, testing::ValuesIn(kRows8),
                         [](const testing::TestParamInfo<Row>& i) {
                             return "Rounds" + std::to_string(i.param.rounds_won);
                         });

}  // namespace
}  // namespace galvo
