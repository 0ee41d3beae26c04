// The first edition's step after a round: drawn rounds go on to the tenth
// (after nine played both sides stand at one win, a ninth draw raises the
// final-round flag, where GALVO's rule does both after three), a tenth draw
// sends a single arcade player to the continue screen and ends the match of
// the other play kinds, two rounds win and the winner's tallies count;
// versus play and the special stages keep the engine's rules. The
// round-start banner's jingles take the tenth round for the final one.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/sound/sound_tables.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/tests/judge/judge_fixture.h"
#include "games/galvo/tests/sound/sound_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

class Qv2RoundResult : public JudgeTest {
protected:
    void SetUp() override {
        JudgeTest::SetUp();
        players_byte = 1;
        fighters[0].pad_driven = 1, fighters[0].panel_active = 1;
        fighters[1].panel_active = 1;
    }
    // A round ended with `winner` (-1 a draw, else the side), counted, then
    // the step after it.
    static void round_and_progress(int winner) {
        if (winner < 0) {
            drawn_round_and_progress();
            return;
        }
        round_start(99);
        fighters[1 - winner].vitality = -1;
        round_judge();
        ++match_state.round_index;
        game_flow.step = 7;
        match_progress();
    }
};

TEST_F(Qv2RoundResult, DrawsGoOnToTheTenthRoundWithTheFinalFlagAfterTheNinth) {
    for (int round = 1; round <= 9; ++round) {
        drawn_round_and_progress();
        EXPECT_EQ(game_flow.step, 8) << "round " << round;  // the fade to the next round
        EXPECT_EQ(match_state.final_round, round == 9 ? 1 : 0) << "round " << round;
        const int wins = round == 9 ? 1 : 0;
        EXPECT_EQ(fighters[0].rounds_won, wins) << "round " << round;
        EXPECT_EQ(fighters[1].rounds_won, wins) << "round " << round;
    }
}

// The form that runs is the first edition's: GALVO's would make the fourth
// round final at one win each after three draws.
TEST_F(Qv2RoundResult, ThreeDrawsLeaveTheMatchOpenUnlikeGalvosRule) {
    for (int round = 1; round <= 3; ++round) drawn_round_and_progress();
    EXPECT_EQ(match_state.final_round, 0);
    EXPECT_EQ(fighters[0].rounds_won, 0);
    EXPECT_EQ(fighters[1].rounds_won, 0);
    drawn_round_and_progress();
    EXPECT_EQ(game_flow.step, 8) << "a fourth draw is not the match's end";
    EXPECT_EQ(match_state.draw_timeout, 0);
}

TEST_F(Qv2RoundResult, ADecisiveNinthRoundLeavesBothAtOneWinWithoutTheFlag) {
    // Seven draws, a round each, then the ninth played.
    for (int round = 1; round <= 7; ++round) drawn_round_and_progress();
    round_and_progress(0);
    EXPECT_EQ(fighters[0].rounds_won, 1);
    round_and_progress(1);
    EXPECT_EQ(match_state.round_index, 9);
    EXPECT_EQ(game_flow.step, 8);
    EXPECT_EQ(fighters[0].rounds_won, 1);
    EXPECT_EQ(fighters[1].rounds_won, 1);
    EXPECT_EQ(match_state.final_round, 0) << "only a draw raises the flag";
}

TEST_F(Qv2RoundResult, ATenthDrawEndsTheMatchByPlayKind) {
    // Arcade: the single player to the continue screen.
    FighterRecord& p = fighters[0];
    p.character = 3, p.colour = 1;
    match_state.round_index = 9;
    in_task([] { drawn_round_and_progress(); });
    EXPECT_EQ(match_state.draw_timeout, 1);
    EXPECT_EQ(match_state.continue_side, 0);
    EXPECT_EQ(match_state.continue_character, 3);
    EXPECT_EQ(match_state.continue_colour, 1);
    EXPECT_EQ(game_flow.phase, 4);
    EXPECT_EQ(game_flow.step, 0);
    EXPECT_EQ(p.last_character, 3);
    EXPECT_EQ(p.pad_driven, 0);
}

// The other play kinds have no step of their own at a tenth draw (the step
// would stay on the round's end for good): the match ends with side 1 as the
// loser, as the engine's draws end it.
TEST_F(Qv2RoundResult, ATenthDrawOutsideArcadeEndsTheMatchWithSideOneTheLoser) {
    training_dummy_action = 1;  // training judges its rounds
    for (uint8_t kind : {uint8_t(2), uint8_t(3)}) {
        play_kind = kind;
        match_state = {};
        fighters[1].pad_driven = 0, fighters[1].panel_active = 1, fighters[1].character = 6;
        match_state.round_index = 9;
        drawn_round_and_progress();
        EXPECT_EQ(game_flow.step, 9) << "play kind " << int(kind);  // the match end
        EXPECT_EQ(fighters[1].panel_active, 0) << "play kind " << int(kind);
        EXPECT_EQ(fighters[0].panel_active, 1) << "play kind " << int(kind);
    }
}

// Two rounds win; the winner's tallies count when the loser plays from a
// pad (never for the loser with the winner's streak cleared, which would
// credit the wrong side).
TEST_F(Qv2RoundResult, TwoRoundsWinAndTheWinnersTalliesCount) {
    struct Case {
        int winner;
        uint8_t loser_pad_driven;
        uint8_t won_after, streak_after, loser_streak_after;
    };
    const Case cases[] = {{0, 1, 4, 5, 0}, {1, 1, 4, 5, 0}, {0, 0, 3, 4, 5}};
    for (const Case& c : cases) {
        const int loser = 1 - c.winner;
        fighters[c.winner] = FighterRecord{}, fighters[loser] = FighterRecord{};
        fighters[c.winner].side = uint8_t(c.winner), fighters[loser].side = uint8_t(loser);
        fighters[c.winner].pad_driven = 1, fighters[loser].pad_driven = c.loser_pad_driven;
        fighters[0].panel_active = fighters[1].panel_active = 1;
        players_byte = uint8_t(1 << c.winner | (c.loser_pad_driven ? 1 << loser : 0));
        match_state = {};
        match_state.matches_won[c.winner] = 3, match_state.win_streak[c.winner] = 4;
        match_state.win_streak[loser] = 5;
        fighters[c.winner].rounds_won = 1;
        match_state.round_index = 1;
        round_and_progress(c.winner);
        EXPECT_EQ(match_state.matches_won[c.winner], c.won_after) << c.winner << int(c.loser_pad_driven);
        EXPECT_EQ(match_state.win_streak[c.winner], c.streak_after) << c.winner << int(c.loser_pad_driven);
        EXPECT_EQ(match_state.win_streak[loser], c.loser_streak_after) << c.winner << int(c.loser_pad_driven);
        EXPECT_EQ(match_state.matches_won[loser], 0) << c.winner << int(c.loser_pad_driven);
        EXPECT_EQ(game_flow.step, 9) << c.winner << int(c.loser_pad_driven);
    }
}

TEST_F(Qv2RoundResult, VersusAndTheSpecialStagesKeepTheEnginesRules) {
    // Versus with two rounds to win: the fourth round is final after three
    // draws.
    play_kind = 1;
    rounds_to_win = 2;
    fighters[1].pad_driven = 1;
    for (int round = 1; round <= 3; ++round) drawn_round_and_progress();
    EXPECT_EQ(match_state.final_round, 1);
    EXPECT_EQ(fighters[0].rounds_won, 1);
    EXPECT_EQ(fighters[1].rounds_won, 1);
    // A special stage: straight to the match end, its count up.
    play_kind = 0;
    run_state.special_stage = 1;
    run_state.special_index = 1;
    game_flow.step = 7;
    round_result_next();
    EXPECT_EQ(game_flow.step, 9);
    EXPECT_EQ(run_state.special_index, 2);
}

class Qv2RoundJingles : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        saved_match_ = match_state;
        saved_rounds_ = rounds_to_win;
        load_common_banks();
    }
    void TearDown() override {
        match_state = saved_match_;
        rounds_to_win = saved_rounds_;
        SoundTest::TearDown();
    }

private:
    MatchState saved_match_;
    uint8_t saved_rounds_ = 0;
};

TEST_F(Qv2RoundJingles, TheFinalRoundIsTheTenthOutsideVersus) {
    constexpr int kFinal = 105, kFight = 95, kRound = 96;
    ASSERT_NE(sound_map(kFinal), sound_map(kFight));
    struct Case {
        uint8_t kind, to_win;
        int16_t played;
        int form_0, form_1;  // the game codes of the two jingles
    };
    const Case cases[] = {
        {0, 2, 0, kFight, kRound + 0}, {0, 2, 3, kFight, kRound + 3}, {0, 2, 8, kFight, kRound + 8},
        {0, 2, 9, kFinal, kFight},     {2, 2, 9, kFinal, kFight},     {1, 1, 1, kFinal, kFight},
        {1, 2, 3, kFinal, kFight},     {1, 3, 5, kFinal, kFight},     {1, 2, 9, kFight, kRound + 9},
        {1, 3, 3, kFight, kRound + 3},
    };
    for (const Case& c : cases) {
        play_kind = c.kind;
        rounds_to_win = c.to_win;
        match_state.round_index = c.played;
        for (int form = 0; form < 2; ++form) {
            sound_queue_clear();
            EffectObject banner{};
            result_sound_step(&banner, form);
            const auto q = queued();
            ASSERT_EQ(q.size(), 1u) << int(c.kind) << " " << c.played << " form " << form;
            EXPECT_EQ(q[0].code, sound_map(form == 0 ? c.form_0 : c.form_1))
                << "kind " << int(c.kind) << " to win " << int(c.to_win) << " played " << c.played << " form " << form;
        }
    }
    // The banner's second part (sub-type 1) plays nothing.
    sound_queue_clear();
    EffectObject second{};
    second.sub_type = 1;
    result_sound_step(&second, 0);
    result_sound_step(&second, 1);
    EXPECT_TRUE(queued().empty());
}

}  // namespace
}  // namespace qv2
