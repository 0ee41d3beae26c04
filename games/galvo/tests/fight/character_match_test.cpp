// Computer against computer, one row a character: a match of rounds with the
// clock running, from a fixed seed, against a fixed opponent, through the
// fight task's round step with the real modules. Each match reaches a
// result (a side with two rounds, or the fourth round drawn) without a
// fighter frozen in a move (a watchdog on `action` and `step`), and a second
// run from the same seed gives the same records and draws in every frame.
// A character's row goes into kMatches when its modules are in the tree.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/tests/fight/bout_fixture.h"

namespace galvo {
namespace {

struct MatchRow {
    uint8_t character;  // side 0
    uint8_t opponent;   // side 1
    uint16_t seed;
};
const MatchRow kMatches[] = {
    {1, 0, 0x2D5},
    {2, 0, 0x2D5},
    {3, 0, 0x2D5},
    {4, 0, 0x2D5},
    {7, 0, 0x2D5},
    {6, 0, 0x1234},
    {5, 0, 0x2D5},
    {9, 0, 0x2D5},
    {10, 0, 0x2D5},
};
const MatchRow kMatches8[] = {
    {8, 0, 0x2D5},
};
const MatchRow kMatches11[] = {
    {11, 0, 0x2D5},
};

constexpr int kRoundFrames = 99 * 40 + 900;  // the clock's 99 units and the round's end
constexpr int kFrozenFrames = 600;           // one action and step held this long in a move is frozen
constexpr int kMatchRounds = 4;

struct Match {
    std::vector<uint32_t> hashes;  // every frame: the records and the draws made
    int rounds = 0;
    int winner = -1;               // side, or -1 for a drawn match
    int frozen_side = -1;          // a fighter held in a move
    uint8_t frozen_action = 0, frozen_step = 0;
    bool settled = true;           // every round ended within its frames
    int knock_outs = 0;
};

Match play_match(const MatchRow& row) {
    Match m;
    uint8_t won[2] = {0, 0};
    MatchState kept{};
    for (int round = 0; round < kMatchRounds && m.winner < 0; ++round) {
        BoutTest::round_begin(0, 0, round == 0 ? row.seed : random_state, row.character, row.opponent);
        if (round > 0) match_state = kept;
        fighters[0].rounds_won = won[0], fighters[1].rounds_won = won[1];
        engine_records.current_options.bytes[kOptionTimeLimit] = 1;
        round_clock_start();
        MoveWatch watch[2] = {MoveWatch(kFrozenFrames), MoveWatch(kFrozenFrames)};
        int n = 0;
        for (; n < kRoundFrames && game_flow.step == 5; ++n) {
            const uint16_t before = random_state;
            fight_frame();
            m.hashes.push_back(BoutTest::records_hash() ^ uint32_t(BoutTest::draws_since(before)) << 24);
            for (int s = 0; s < 2; ++s) {
                if (m.frozen_side < 0 && watch[s].frozen(fighters[s])) {
                    m.frozen_side = s, m.frozen_action = fighters[s].action(), m.frozen_step = fighters[s].step;
                }
            }
        }
        if (game_flow.step == 5) m.settled = false;
        for (const FighterRecord& f : fighters) m.knock_outs += f.vitality < 0;
        ++m.rounds;
        kept = match_state;
        won[0] = fighters[0].rounds_won, won[1] = fighters[1].rounds_won;
        for (int s = 0; s < 2; ++s)
            if (won[s] >= 2) m.winner = s;
        if (m.frozen_side >= 0 || !m.settled) break;
    }
    return m;
}

class CharacterMatchTest : public BoutTest, public testing::WithParamInterface<MatchRow> {};

TEST_P(CharacterMatchTest, ReachesAResultUnfrozenAndAlikeFromOneSeed) {
    const MatchRow& row = GetParam();
    play_kind = 2;  // computer fighters at level 31
    const Match first = play_match(row);
    EXPECT_EQ(first.frozen_side, -1) << "side " << first.frozen_side << " held action " << int(first.frozen_action)
                                      << " step " << int(first.frozen_step);
    EXPECT_TRUE(first.settled) << "every round ended";
    EXPECT_TRUE(first.winner >= 0 || first.rounds == kMatchRounds) << "a result after " << first.rounds << " rounds";
    EXPECT_GE(first.rounds, 2);
    EXPECT_EQ(ai_last_data_error, AiDataError::none);
    const Match second = play_match(row);
    EXPECT_EQ(second.rounds, first.rounds);
    EXPECT_EQ(second.winner, first.winner);
    EXPECT_TRUE(second.hashes == first.hashes) << "the same records and draws in every frame";
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterMatchTest, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<MatchRow>& i) {
                             return "Character" + std::to_string(i.param.character) + "Against" +
                                    std::to_string(i.param.opponent);
                         });
INSTANTIATE_TEST_SUITE_P(Character11, CharacterMatchTest, testing::ValuesIn(kMatches11),
                         [](const testing::TestParamInfo<MatchRow>& i) {
                             return "Against" + std::to_string(i.param.opponent);
                         });
INSTANTIATE_TEST_SUITE_P(Character8, CharacterMatchTest, testing::ValuesIn(kMatches8),
                         [](const testing::TestParamInfo<MatchRow>& i) {
                             return "Against" + std::to_string(i.param.opponent);
                         });

}  // namespace
}  // namespace galvo
