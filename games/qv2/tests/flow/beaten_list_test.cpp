// The first edition's beaten bookkeeping: a player's win beats the loser,
// unless the winner is not the run's pick and still stands ahead in the
// order; a computer's win beats nobody; with both sides played each
// character once.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

using Qv2BeatenList = FlowTest;

// Character 2's order row 8 (2 made 0): 0, 3, 1, 4, 6, 5, 7, then the bosses.
constexpr int16_t kOrder[kOrderEntries] = {0, 3, 1, 4, 6, 5, 7, 10, 11, 9, 8, 16, 16, 16, 16, 16};

void one_player_run(int16_t position) {
    play_kind = 0;
    players_byte = 1;
    fighters[0].pad_driven = 1, fighters[0].joined = 0;
    fighters[1].pad_driven = 0, fighters[1].joined = 0;
    std::memcpy(run_state.order_area.work, kOrder, sizeof kOrder);
    std::memset(run_state.beaten, 0, sizeof run_state.beaten);
    run_state.order_position = position;
    run_state.wins = 0;
    select_state.game_pick = 2;
}

TEST_F(Qv2BeatenList, APlayersWinBeatsTheLoserUnlessTheWinnerStillStandsAhead) {
    struct Case {
        uint8_t winner_character;
        int16_t position;
        uint8_t loser_character;
        bool beaten;
    } const cases[] = {
        {2, 1, 3, true},   // the run's pick beats his opponent
        {4, 1, 3, false},  // a challenger's character 4 still ahead (position 3)
        {0, 1, 3, true},   // character 0 lies behind the position
        {4, 4, 6, true},   // character 4 passed: the loser is beaten
        {7, 6, 5, false},  // the scan starts at the position: 7 stands there
    };
    for (const Case& c : cases) {
        one_player_run(c.position);
        fighters[0].character = c.winner_character;
        fighters[1].character = c.loser_character;
        beaten_update(1, 0);
        EXPECT_EQ(run_state.beaten[c.loser_character], c.beaten ? 1 : 0)
            << int(c.winner_character) << " at " << c.position;
        EXPECT_EQ(run_state.wins, c.beaten ? 1 : 0);
    }
}

TEST_F(Qv2BeatenList, AComputersWinBeatsNobodyAndTwoPlayersMarkEachCharacterOnce) {
    one_player_run(0);
    fighters[0].character = 2, fighters[1].character = 0;
    beaten_update(0, 1);
    EXPECT_EQ(run_state.beaten[2], 0);
    EXPECT_EQ(run_state.wins, 0);

    players_byte = 3;
    fighters[1].pad_driven = 1;
    match_state.beaten8_mark = 0;
    const struct {
        uint8_t character;
        uint8_t wins;
    } cases[] = {{8, 1}, {8, 1}, {4, 2}, {4, 2}};
    for (const auto& c : cases) {
        run_state.beaten[8] = 0;
        fighters[1].character = c.character;
        beaten_update(1, 0);
        EXPECT_EQ(run_state.wins, c.wins) << int(c.character);
    }
    match_state.beaten8_mark = 0;
}

// With two players the loser's character comes off the order and the
// winner's is marked too; a joined or chosen loser has both marked once more
// (a character the order holds twice loses both entries).
TEST_F(Qv2BeatenList, TwoPlayersMarkTheWinnersCharacterAndAJoinedLoserMarksAgain) {
    struct Case {
        const char* what;
        uint8_t loser_joined, loser_chosen;
        int16_t want[6];
    } const cases[] = {
        {"a joined loser", 1, 0, {0, -1, -1, 1, -1, -1}},
        {"a chosen loser", 0, 1, {0, -1, -1, 1, -1, -1}},
        {"neither", 0, 0, {0, -1, -1, 1, 3, 4}},
    };
    // The order holds the loser's 3 and the winner's 4 twice each.
    constexpr int16_t kTwice[kOrderEntries] = {0, 3, 4, 1, 3, 4, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_kind = 0;
        players_byte = 3;
        std::memcpy(run_state.order_area.work, kTwice, sizeof kTwice);
        std::memset(run_state.beaten, 0, sizeof run_state.beaten);
        run_state.wins = 0;
        match_state.beaten8_mark = 0;
        fighters[0].pad_driven = fighters[1].pad_driven = 1;
        fighters[0].character = 4;  // the winner
        fighters[1].character = 3;  // the loser
        fighters[1].joined = c.loser_joined;
        fighters[1].select_done = c.loser_chosen;
        beaten_update(1, 0);
        EXPECT_EQ(run_state.beaten[3], 1);
        EXPECT_EQ(run_state.wins, 1) << "the loser beaten once";
        for (int i = 0; i < 6; ++i) EXPECT_EQ(run_state.order_area.work[i], c.want[i]) << "entry " << i;
    }
    fighters[1].joined = fighters[1].select_done = 0;
}

}  // namespace
}  // namespace qv2
