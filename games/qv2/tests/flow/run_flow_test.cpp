// The first edition's run: the 32 stage orders (the player's own character
// never in them, the seven others once, then the bosses 10, 11, 9, 8 and
// the end), the order chosen by the pick and a random value 0-3, the ladder
// with bonus stages after the third and sixth win and the third only with
// its flag, the skipped negative entries, the boss and final-stage bytes,
// and the computer's character never the player's.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/tests/modes/flow_fixture.h"
#include "games/qv2/program/flow/run_flow.h"
#include "shell/save/system_data.h"

namespace qv2 {
namespace {

using namespace galvo;

class RunFlow : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(boss_reached), kept_.keep(third_bonus_flag), kept_.keep(stage_next_result);
        kept_.keep(run_last_stage), kept_.keep(players_byte), kept_.keep(random_state);
        boss_reached = third_bonus_flag = 0;
        run_last_stage = 0;
        demo_flag = 0;
        run_state = RunState{};
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }
    // A run's first choice of character `c`.
    void pick(uint8_t c, uint16_t random) {
        select_state.game_pick = c;
        random_state = random;
        stage_order_pick();
    }

private:
    Kept kept_;
};

std::vector<int> row_of(int row) {
    const uint8_t* r = qz3_stage_order(row);
    return std::vector<int>(r, r + kOrderEntries);
}

TEST_F(RunFlow, CharacterZerosFourOrdersAndTheOthersWithTheirOwnStageMadeZero) {
    const std::vector<std::vector<int>> zero = {
        {2, 3, 1, 4, 6, 5, 7, 10, 11, 9, 8, 16, 16, 16, 16, 16},
        {7, 5, 6, 4, 1, 3, 2, 10, 11, 9, 8, 16, 16, 16, 16, 16},
        {4, 1, 7, 3, 6, 2, 5, 10, 11, 9, 8, 16, 16, 16, 16, 16},
        {5, 2, 6, 3, 7, 1, 4, 10, 11, 9, 8, 16, 16, 16, 16, 16},
    };
    for (int k = 0; k < 4; ++k) EXPECT_EQ(row_of(k), zero[k]) << "row " << k;
    EXPECT_EQ(row_of(4), (std::vector<int>{2, 3, 0, 4, 6, 5, 7, 10, 11, 9, 8, 16, 16, 16, 16, 16}));
    for (int c = 0; c < 8; ++c) {
        for (int k = 0; k < 4; ++k) {
            const std::vector<int> r = row_of(4 * c + k);
            std::vector<int> first(r.begin(), r.begin() + 7);
            std::sort(first.begin(), first.end());
            std::vector<int> others;
            for (int o = 0; o < 8; ++o)
                if (o != c) others.push_back(o);
            EXPECT_EQ(first, others) << "character " << c << " order " << k << ": the seven others once";
            EXPECT_EQ(std::vector<int>(r.begin() + 7, r.end()),
                      (std::vector<int>{10, 11, 9, 8, 16, 16, 16, 16, 16}))
                << "character " << c << " order " << k;
        }
    }
}

// In a wireless game the row the peers agreed on is taken as it stands and
// nothing else changes; an index past the 32 rows (a damaged peer's) still
// points inside the table, at the row of its low five bits, on both consoles
// alike.
TEST_F(RunFlow, AWirelessGameTakesTheAgreedRowInsideTheTable) {
    SystemDataRef system;
    const CSystemData saved = *system.get();
    system->playMode = 1;
    struct Case {
        uint8_t index;
        int row;
    } const cases[] = {{0, 0}, {13, 13}, {31, 31}, {32, 0}, {45, 13}, {255, 31}};
    for (const Case& c : cases) {
        run_state = RunState{};
        run_state.stage = 5, run_state.order_position = 3;
        run_state.order_area.work[0] = 9;
        run_state.order_index = c.index;
        pick(2, 77);
        EXPECT_EQ(run_state.order.get(), qz3_stage_order(c.row)) << int(c.index);
        EXPECT_EQ(run_state.stage, 5) << int(c.index);
        EXPECT_EQ(run_state.order_position, 3) << int(c.index);
        EXPECT_EQ(run_state.order_area.work[0], 9) << int(c.index) << ": the run's copy stays";
    }
    *system.get() = saved;
}

TEST_F(RunFlow, ThePickAndARandomValueChooseTheRowCopiedIntoBothOrders) {
    for (uint8_t c = 0; c < 8; ++c) {
        std::set<int> rows;
        for (uint16_t seed = 0; seed < 200; ++seed) {
            run_state.stage = 5, run_state.order_position = 3;
            pick(c, uint16_t(seed * 331 + 7));
            ASSERT_EQ(run_state.order_index >> 2, c);
            rows.insert(run_state.order_index);
            EXPECT_EQ(run_state.stage, 0);
            EXPECT_EQ(run_state.order_position, 0);
            EXPECT_EQ(std::vector<int>(run_state.order_area.work, run_state.order_area.work + kOrderEntries),
                      row_of(run_state.order_index));
            EXPECT_EQ(std::vector<int>(run_state.order_area.kept, run_state.order_area.kept + kOrderEntries),
                      row_of(run_state.order_index));
        }
        EXPECT_EQ(rows.size(), 4u) << "character " << int(c) << " reaches its four orders";
    }
    // The demonstration chooses nothing.
    run_state = RunState{};
    demo_flag = 1;
    pick(3, 99);
    EXPECT_EQ(run_state.order.get(), nullptr);
}

// The ladder as the fight flow walks it: a won fight marks its entry -1 and
// counts a win; a bonus stage's end counts the bonus.
struct Ladder {
    std::vector<int> stages;
    std::vector<int> results;
    int boss_at = -1;  // the first stage after which the boss byte was up
};

Ladder walk(bool third_flag_at_nine) {
    Ladder l;
    run_last_stage = 0;
    for (int fight = 0; fight < 20; ++fight) {
        third_bonus_flag = third_flag_at_nine && run_state.wins == 9 && run_state.special_index == 2;
        stage_next();
        l.stages.push_back(run_state.stage);
        l.results.push_back(stage_next_result);
        if (boss_reached && l.boss_at < 0) l.boss_at = run_state.stage;
        if (run_state.special_stage) {
            ++run_state.special_index;
        } else {
            run_state.order_area.work[run_state.order_position] = -1;
            ++run_state.wins;
        }
        if (run_last_stage) break;
    }
    return l;
}

TEST_F(RunFlow, BonusStagesFollowTheThirdAndSixthWinAndTheThirdOnlyWithItsFlag) {
    pick(0, 0);
    const std::vector<int> order = row_of(run_state.order_index);
    const std::vector<int> expected = {order[0], order[1], order[2], 12, order[3], order[4], order[5], 13,
                                       order[6], 10,       11,       9,  8};
    EXPECT_EQ(walk(false).stages, expected) << "no third bonus without its flag";

    run_state = RunState{};
    pick(0, 0);
    const Ladder with = walk(true);
    const std::vector<int> expected_third = {order[0], order[1], order[2], 12, order[3], order[4], order[5], 13,
                                             order[6], 10,       11,       14, 9,  8};
    EXPECT_EQ(with.stages, expected_third);
    EXPECT_EQ(with.results[3], 3) << "the first bonus reports the win count";
    EXPECT_EQ(with.results[7], 6);
    EXPECT_EQ(with.boss_at, 10) << "the boss byte rises with the first boss";
    EXPECT_EQ(run_state.stage8_reached, 1);
    EXPECT_EQ(run_state.previous_stage, 9) << "stage 8 remembers the stage before it";
    EXPECT_EQ(run_last_stage, 1) << "the last stage before the end mark";
}

// The boss byte rises whenever the next stage is above 7: at a boss's
// stage, and at the end mark 16 when the run steps past its last stage (the
// fight just won marks its entry -1, as the flow does).
TEST_F(RunFlow, TheBossByteRisesAboveStage7TheEndMarkIncluded) {
    pick(0, 0);
    int16_t* w = run_state.order_area.work;
    const struct {
        int16_t position;  // the current position; the next entry is taken
        int16_t stage;     // what it holds
        uint8_t boss;
    } cases[] = {{5, 7, 0}, {6, 10, 1}, {9, 8, 1}, {10, 16, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position);
        ASSERT_EQ(w[c.position + 1], c.stage);
        run_state.order_position = c.position;
        w[c.position] = -1;
        run_state.special_stage = 1;  // no bonus pair taken on the way
        run_state.special_index = 3;
        boss_reached = 0;
        stage_next();
        EXPECT_EQ(run_state.stage, c.stage);
        EXPECT_EQ(boss_reached, c.boss);
    }
}

TEST_F(RunFlow, NegativeEntriesAreSkippedAndThePositionMovesPastThem) {
    pick(2, 0);
    int16_t* w = run_state.order_area.work;
    w[0] = -1, w[1] = -1, w[2] = -5;
    stage_next();
    EXPECT_EQ(run_state.order_position, 3);
    EXPECT_EQ(run_state.stage, w[3]);
    EXPECT_EQ(boss_reached, 0);
    // A forced stage runs as a bonus stage.
    run_state.stage_fixed = 1, run_state.forced_stage = 14;
    stage_next();
    EXPECT_EQ(run_state.stage, 14);
    EXPECT_EQ(run_state.special_stage, 1);
}

TEST_F(RunFlow, TheComputerNeverTakesThePlayersCharacter) {
    struct Case {
        const char* what;
        uint8_t players;          // players_byte: the side that plays
        uint16_t stage;
        uint8_t player_character, player_kept, computer_kept;
        uint8_t expected;
    } const cases[] = {
        {"the stage's character", 1, 5, 2, 255, 255, 5},
        {"the player's own stage: his kept character", 1, 3, 3, 6, 1, 6},
        {"no kept character: the other side's kept one", 1, 3, 3, 255, 1, 1},
        {"neither kept: the next playable one", 1, 7, 7, 255, 255, 0},
        {"kept is his own again: the next one", 1, 4, 4, 4, 255, 5},
        {"side 1 plays", 2, 6, 6, 2, 255, 2},
        {"the final boss", 1, 8, 0, 255, 255, 8},
    };
    for (const Case& c : cases) {
        run_state = RunState{};
        players_byte = c.players;
        run_state.stage = c.stage;
        FighterRecord& player = fighters[c.players == 1 ? 0 : 1];
        FighterRecord& computer = fighters[c.players == 1 ? 1 : 0];
        player.character = c.player_character, player.last_character = c.player_kept;
        computer.character = 11, computer.last_character = c.computer_kept;
        opponent_assign();
        EXPECT_EQ(computer.character, c.expected) << c.what;
        EXPECT_NE(computer.character, player.character) << c.what;
        EXPECT_EQ(player.character, c.player_character) << c.what;
        EXPECT_EQ(run_state.stage8_reached, c.expected == 8) << c.what;
    }
    // Nothing on a bonus stage, in two-player play or in the demonstration.
    for (int what = 0; what < 3; ++what) {
        run_state = RunState{};
        run_state.stage = 5;
        players_byte = what == 1 ? 3 : 1;
        run_state.special_stage = what == 0;
        demo_flag = what == 2;
        fighters[0].character = 2, fighters[1].character = 9;
        opponent_assign();
        EXPECT_EQ(fighters[1].character, 9) << what;
    }
}

}  // namespace
}  // namespace qv2
