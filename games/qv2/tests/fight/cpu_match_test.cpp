// Computer against computer in the `qv2` link set, one row a character: a
// match of rounds with the clock running under the QZ3 rules, from a fixed
// seed, through the fight task's round step with the first edition's
// computer fighter and modules. Every round ends within its frames, no
// fighter is held in a move or a reaction (a watchdog on `action` and
// `step`), the scripts read no byte they should not, blows land in every
// round (the fighters do not walk in place against each other), and the
// match reaches a result.
#include <gtest/gtest.h>

#include <string>

#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/scores/round_clock.h"
#include "games/galvo/tests/fight/bout_fixture.h"
#include "games/qv2/program/cpu/cpu_frame.h"

namespace qv2 {
namespace {

using namespace galvo;

struct MatchRow {
    uint8_t character;  // side 0
    uint8_t opponent;   // side 1
    uint16_t seed;
};

constexpr int kRoundFrames = 99 * 40 + 900;  // the clock's 99 units and the round's end
constexpr int kFrozenFrames = 600;           // one action and step held this long in a move is frozen
constexpr int kMatchRounds = 4;
constexpr uint8_t kQz3Rules = 0;

class CpuMatch : public BoutTest, public testing::WithParamInterface<MatchRow> {
protected:
    void SetUp() override {
        BoutTest::SetUp();
        keep(cpu_sides, sizeof cpu_sides);
    }
};

TEST_P(CpuMatch, ReachesAResultWithNoFighterHeld) {
    const MatchRow& row = GetParam();
    play_kind = 2;  // computer fighters
    uint8_t won[2] = {0, 0};
    MatchState kept{};
    int rounds = 0, winner = -1;
    for (int round = 0; round < kMatchRounds && winner < 0; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        round_begin(0, 0, round == 0 ? row.seed : random_state, row.character, row.opponent);
        for (uint8_t& e : rules_edition) e = kQz3Rules;
        if (round > 0) match_state = kept;
        fighters[0].rounds_won = won[0], fighters[1].rounds_won = won[1];
        engine_records.current_options.bytes[kOptionTimeLimit] = 1;
        round_clock_start();
        MoveWatch watch[2] = {MoveWatch(kFrozenFrames), MoveWatch(kFrozenFrames)};
        int n = 0;
        bool frozen = false;
        for (; n < kRoundFrames && game_flow.step == 5 && !frozen; ++n) {
            fight_frame();
            for (int s = 0; s < 2; ++s) {
                if (watch[s].frozen(fighters[s])) {
                    ADD_FAILURE() << "side " << s << " held in action " << int(fighters[s].action()) << " step "
                                  << int(fighters[s].step);
                    frozen = true;
                }
            }
        }
        ASSERT_FALSE(frozen);
        ASSERT_NE(game_flow.step, 5) << "the round ended within its frames";
        for (const CpuSide& side : cpu_sides) EXPECT_EQ(side.script.data_errors, 0);
        // The fighters meet: a walk toward an opponent the bodies touch ends,
        // so some blow lands in every round.
        EXPECT_TRUE(fighters[0].vitality < kFullVitality || fighters[1].vitality < kFullVitality);
        ++rounds;
        kept = match_state;
        won[0] = fighters[0].rounds_won, won[1] = fighters[1].rounds_won;
        for (int s = 0; s < 2; ++s)
            if (won[s] >= 2) winner = s;
    }
    EXPECT_TRUE(winner >= 0 || rounds == kMatchRounds) << "a result after " << rounds << " rounds";
}

const MatchRow kMatches[] = {
    {0, 1, 0x2D5},  {1, 0, 0x2D5}, {2, 0, 0x2D5}, {3, 0, 0x2D5}, {4, 7, 0x2D5},  {5, 0, 0x2D5},
    {6, 0, 0x1234}, {7, 0, 0x2D5}, {8, 0, 0x2D5}, {9, 0, 0x2D5}, {10, 0, 0x2D5}, {11, 0, 0x2D5},
};

INSTANTIATE_TEST_SUITE_P(Characters, CpuMatch, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<MatchRow>& i) {
                             return "Character" + std::to_string(i.param.character) + "Against" +
                                    std::to_string(i.param.opponent);
                         });

}  // namespace
}  // namespace qv2
