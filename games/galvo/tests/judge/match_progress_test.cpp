// What follows a round: the final-round rule, a match's end in arcade and
// versus play, the continue screen, the beaten characters and the records.
#include <gtest/gtest.h>

#include <memory>

#include <cstring>

#include <string>
#include <vector>

#include "console/kernel/kernel_testhooks.h"
#include "console/io/io_testhooks.h"

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/tests/judge/judge_fixture.h"

namespace galvo {
namespace {

// Plays rounds to their end, raises the round index, and calls match_progress at flow step 7 to
// see where the flow goes and what is counted. Step 8 leads to another round, step 9 is the match
// end, and phase 4 is the continue screen. A lost arcade match fades over many frames, so those
// tests run inside a game task and count its scheduler passes. Two tests call beaten_update or
// versus_progress directly to check one rule alone. Sides are counted from 0, but the round's
// winner is the side plus one, with -1 for a draw.
TEST_F(JudgeTest, ThreeDrawsMakeTheFourthRoundFinalAtOneWinEach) {
    // One bit for each side in play: 1 is side 0 alone, 3 is both.
    players_byte = 1;
    fighters[0].pad_driven = 1, fighters[0].panel_active = 1;
    for (int round = 1; round <= 3; ++round) {
        drawn_round_and_progress();
        EXPECT_EQ(round_work.round_winner, -1);
        EXPECT_EQ(round_work.draw_kind, 1);
        EXPECT_EQ(game_flow.step, 8) << "round " << round;  // the fade to the next round
        EXPECT_EQ(match_state.final_round, round == 3 ? 1 : 0) << "round " << round;
    }
    // A drawn round by itself gives nobody a win; the one win each comes with the final round
    // being set.
    EXPECT_EQ(fighters[0].rounds_won, 1);
    EXPECT_EQ(fighters[1].rounds_won, 1);
}

TEST_F(JudgeTest, AFourthDrawSendsTheSinglePlayerToTheContinueScreen) {
    players_byte = 1;
    FighterRecord& p = fighters[0];
    p.pad_driven = 1, p.panel_active = 1, p.character = 5, p.colour = 1;
    fighters[1].character = 2;
    // Three rounds are already counted, so the one drawn below is the fourth and no further round
    // follows it.
    match_state.round_index = 3;
    // Emptied first, so a buffer found afterwards must have been made during the fade.
    draw_state().draw_buffer = nullptr;
    // Static storage lets the captureless task body write to it and keeps the list available after
    // the console run has ended.
    static std::vector<std::string> opened;
    const int passes = in_task([] {
        // The log is kept just around the step, so the list holds the files opened by this match
        // end and nothing from the console's start.
        console::test::keep_logs(true);
        drawn_round_and_progress();
        opened = console::test::open_log();
        console::test::keep_logs(false);
    });
    EXPECT_EQ(passes, 33);  // 32 frames of the fade, then the end
    EXPECT_NE(draw_state().draw_buffer.get(), nullptr) << "each frame of the fade draws the scene";
    EXPECT_EQ(match_state.draw_timeout, 1);
    EXPECT_EQ(match_state.continue_side, 0);
    EXPECT_EQ(match_state.continue_character, 5);
    EXPECT_EQ(match_state.continue_colour, 1);
    // A draw has no winner, yet the lone player on side 0 is treated as the loser and side 1 as
    // the winner.
    EXPECT_EQ(next_select.winner_side, 1);
    EXPECT_EQ(next_select.loser_side, 0);
    EXPECT_EQ(game_flow.phase, 4);
    EXPECT_EQ(game_flow.step, 0);
    // Screen style 0: the continue screen's file is read from the disc.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].substr(opened[0].rfind('/') + 1), "CNG.BIN");
    opened.clear();
    // The character is saved here before the record is cleared to 0; the continue values in
    // match_state likewise still hold 5 and colour 1 after the fighter's own fields are gone.
    EXPECT_EQ(p.last_character, 5);
    EXPECT_EQ(p.character, 0);
    EXPECT_EQ(p.pad_driven, 0);
    EXPECT_EQ(p.colour, 0);
}

TEST_F(JudgeTest, VersusDrawsGoToAFourthRoundAndThenEndDrawn) {
    play_kind = 1;
    // The final-round rule compares twice this number with the rounds played plus one, so with 2
    // the third draw leads to the final round.
    rounds_to_win = 2;
    fighters[0].pad_driven = fighters[1].pad_driven = 1;
    fighters[0].panel_active = fighters[1].panel_active = 1;
    // Different characters on the two sides, so the per-character draw counts checked below land
    // at different places.
    fighters[0].character = 4, fighters[1].character = 9;
    for (int round = 1; round <= 3; ++round) drawn_round_and_progress();
    EXPECT_EQ(match_state.final_round, 1);  // 2 x 2 = 3 + 1
    EXPECT_EQ(fighters[0].rounds_won, 1);
    EXPECT_EQ(fighters[1].rounds_won, 1);
    EXPECT_EQ(game_flow.step, 8);
    drawn_round_and_progress();
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(versus_record16(side, kRecordDrawn), 1) << side;
        // The count is indexed by the side's own character: 4 for side 0 and 9 for side 1.
        EXPECT_EQ(versus_record8(side, kRecordDrawnBy + (side ? 9 : 4)), 1) << side;
        EXPECT_EQ(versus_record16(side, kRecordRounds), 1) << side;
        EXPECT_EQ(versus_record16(side, kRecordWon), 0) << side;
    }
    // Side 1 is the loser of the drawn match: it leaves, the match ends.
    EXPECT_EQ(game_flow.step, 9);
    EXPECT_EQ(fighters[1].panel_active, 0);
    EXPECT_EQ(fighters[1].last_character, 9);
    EXPECT_EQ(fighters[0].panel_active, 1);
}

TEST_F(JudgeTest, AnArcadeMatchWonOverAPadDrivenSideCountsTheWinAndTheStreak) {
    // The middle row of numbers is the state before the match end and the last row the state after
    // it.
    struct Case {
        const char* what;
        int winner;
        uint8_t loser_pad_driven, loser_joined;
        uint8_t won, streak, loser_streak;  // before
        uint8_t won_after, streak_after, loser_streak_after;
    };
    // The win and the streak move only when the loser was driven by a pad. Against the computer,
    // or a side that has merely joined, all three numbers stay, including the loser's streak of 5.
    // At 99 the counts stop, but the loser's streak is still cleared.
    const Case cases[] = {
        {"side 0 over a pad-driven side 1", 0, 1, 0, 3, 4, 5, 4, 5, 0},
        {"side 1 over a pad-driven side 0", 1, 1, 0, 3, 4, 5, 4, 5, 0},
        {"over the computer", 0, 0, 0, 3, 4, 5, 3, 4, 5},
        {"over a side only joined", 1, 0, 1, 3, 4, 5, 3, 4, 5},
        {"at the caps", 1, 1, 0, 99, 99, 5, 99, 99, 0},
    };
    for (const Case& c : cases) {
        const int loser = 1 - c.winner;
        FighterRecord& w = fighters[c.winner];
        FighterRecord& l = fighters[loser];
        // Both records start empty in each case, because the previous match end has changed them;
        // the side numbers must then be written again, as a cleared record says side 0.
        w = FighterRecord{}, l = FighterRecord{};
        w.side = static_cast<uint8_t>(c.winner), l.side = static_cast<uint8_t>(loser);
        w.pad_driven = 1, w.panel_active = l.panel_active = 1;
        l.pad_driven = c.loser_pad_driven, l.joined = c.loser_joined;
        // Sets the winner's bit and adds the loser's if it is driven or joined. Side 1 beating a
        // pad-driven side 0 gives 2 | 1 = 3, and side 0 beating the computer gives 1.
        players_byte = static_cast<uint8_t>(1 << c.winner | (c.loser_pad_driven || c.loser_joined ? 1 << loser : 0));
        match_state = {};
        match_state.matches_won[c.winner] = c.won;
        match_state.win_streak[c.winner] = c.streak;
        match_state.win_streak[loser] = c.loser_streak;
        // Two rounds won and the winner's code stand in for played rounds, so match_progress finds
        // the match already decided without a call to round_judge.
        w.rounds_won = 2;
        round_work.round_winner = static_cast<int8_t>(c.winner + 1);
        match_state.round_index = 2;
        game_flow.step = 7;
        match_progress();
        EXPECT_EQ(match_state.matches_won[c.winner], c.won_after) << c.what;
        EXPECT_EQ(match_state.win_streak[c.winner], c.streak_after) << c.what;
        EXPECT_EQ(match_state.win_streak[loser], c.loser_streak_after) << c.what;
        EXPECT_EQ(match_state.matches_won[loser], 0) << c.what;
        EXPECT_EQ(game_flow.step, 9) << c.what;  // the loser leaves: the match end
        EXPECT_EQ(l.panel_active, 0) << c.what;
    }
}

TEST_F(JudgeTest, AVersusWinWritesBothSidesRecordsWithinTheirCaps) {
    play_kind = 1;
    rounds_to_win = 2;
    fighters[0].pad_driven = fighters[1].pad_driven = 1;
    // The first and the last character, so the tables of wins and losses by character are touched
    // at both ends.
    fighters[0].character = 0, fighters[1].character = 11;
    // The select fields are non-zero so that their clearing can be seen; the colour is set because
    // it must survive.
    fighters[0].colour = 1, fighters[0].select_done = 1, fighters[0].select_locked = 45;
    // The record block has one half for each side, and side 1's begins at kRecordHalf.
    uint8_t* half1 = engine_records.running_wireless.bytes + kRecordHalf;
    // The count is two bytes, low byte first: 998 is 0x03E6, stored as E6 then 03, one below the
    // cap of 999.
    half1[kRecordWon] = 998 & 0xFF, half1[kRecordWon + 1] = 998 >> 8;
    half1[kRecordStreak] = 98;
    half1[kRecordWonBy + 11] = 99;
    // The losing side starts with a streak of 7, so the 0 expected below shows that the loss ended
    // it.
    engine_records.running_wireless.bytes[kRecordStreak] = 7;
    // Side 0 is knocked out twice, which gives side 1 the two rounds the match needs; round_start
    // refills both fighters each time, so the vitality is set after it.
    for (int round = 0; round < 2; ++round) {
        round_start(99);
        fighters[0].vitality = -1;
        round_judge();
        ++match_state.round_index;
        game_flow.step = 7;
        match_progress();
    }
    EXPECT_EQ(versus_record16(1, kRecordWon), 999);
    EXPECT_EQ(versus_record8(1, kRecordStreak), 99);
    EXPECT_EQ(versus_record8(1, kRecordWonBy + 11), 99);
    EXPECT_EQ(versus_record16(1, kRecordKnockOuts), 2);
    EXPECT_EQ(versus_record16(0, kRecordRounds), 2);
    EXPECT_EQ(versus_record16(1, kRecordRounds), 2);
    EXPECT_EQ(versus_record8(0, kRecordStreak), 0);
    EXPECT_EQ(versus_record16(0, kRecordLost), 1);
    EXPECT_EQ(versus_record8(0, kRecordLostBy + 0), 1);
    // One more win stays at the caps.
    versus_record_add16(1, kRecordWon);
    versus_record_add8(1, kRecordStreak);
    EXPECT_EQ(versus_record16(1, kRecordWon), 999);
    EXPECT_EQ(versus_record8(1, kRecordStreak), 99);
    // Side 0 lost: it leaves; the match ends.
    EXPECT_EQ(game_flow.step, 9);
    EXPECT_EQ(fighters[0].pad_driven, 0);
    EXPECT_EQ(fighters[0].select_done, 0);
    EXPECT_EQ(fighters[0].select_locked, 0);
    EXPECT_EQ(fighters[0].colour, 1);  // restored outside arcade play
    EXPECT_EQ(match_state.loser_colour, 1);
    EXPECT_EQ(run_state.matches_won, 1);
}

TEST_F(JudgeTest, AVersusWinWithoutARoundLostIsAStraightWinForTheLocalPlayer) {
    play_kind = 1;
    rounds_to_win = 1;
    fighters[0].pad_driven = fighters[1].pad_driven = 1;
    struct Case {
        int local;
        uint8_t loser_rounds;
        int straight;
    };
    // Side 1 wins every case. Only the first counts: in the second the local player is the loser,
    // and in the third the loser took a round.
    const Case cases[] = {{1, 0, 1}, {0, 0, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        wireless_game_set(c.local);
        fighters[0].pad_driven = fighters[1].pad_driven = 1;
        fighters[0].rounds_won = c.loser_rounds;
        fighters[1].rounds_won = 1;
        round_work.round_winner = 2;
        // The recorder's count carries on from case to case, so each case measures the difference.
        const int32_t straight = recorder()->noDownCount;
        versus_progress();
        EXPECT_EQ(recorder()->noDownCount - straight, c.straight) << c.local << " " << int(c.loser_rounds);
    }
}

TEST_F(JudgeTest, APlayerWinningTheMatchMarksTheLoserBeaten) {
    players_byte = 1;
    FighterRecord& p = fighters[0];
    p.pad_driven = 1, p.panel_active = 1, p.character = 2;
    fighters[1].character = 6, fighters[1].panel_active = 1, fighters[1].colour = 1;
    // One more defeat makes 16, which wraps to 0.
    run_state.defeat_count = 15;
    // Character 6 appears twice before the end mark 16, so the test can tell that one win strikes
    // out a single entry.
    const int16_t order[] = {3, 6, 6, 16};
    for (int i = 0; i < 4; ++i) run_state.order_area.work[i] = order[i];
    // With one round already won, the knock-out below gives the second and ends the match.
    p.rounds_won = 1;
    fighters[1].vitality = -1;
    round_judge();
    ++match_state.round_index;
    game_flow.step = 7;
    match_progress();
    EXPECT_EQ(run_state.wins, 1);
    EXPECT_EQ(run_state.defeat_count, 0);  // modulo 16
    EXPECT_EQ(run_state.beaten[6], 1);
    EXPECT_EQ(run_state.order_area.work[1], -1) << "the beaten opponent's first entry";
    EXPECT_EQ(run_state.order_area.work[2], 6);
    EXPECT_EQ(run_state.matches_won, 1);
    EXPECT_EQ(game_flow.step, 9);
    EXPECT_EQ(fighters[1].panel_active, 0);
    EXPECT_EQ(next_select.winner_character, 2);
    EXPECT_EQ(next_select.loser_character, 6);
    EXPECT_EQ(next_select.winner_is_player, 1);
    EXPECT_EQ(next_select.loser_side, 1);
    EXPECT_NE(palette_fade_channels[0].mask, 0);  // the fade-out started
    EXPECT_EQ(p.pad_driven, 1);                   // the winner stays
    EXPECT_EQ(fighters[1].colour, 0);             // cleared in arcade play
    EXPECT_EQ(fighters[1].character, 0);
    EXPECT_EQ(fighters[1].last_character, 0);  // a computer side keeps no last character
    EXPECT_EQ(match_state.loser_colour, 1);
}

TEST_F(JudgeTest, TheOnlyPlayerLosingGoesToTheContinueScreen) {
    // The background planes' tables, kept: the continue's fade clears them.
    const auto kept1 = std::make_unique<Layer1Lists>(bg1_lists);
    const auto kept2 = std::make_unique<Layer2Lists>(bg2_lists);
    bg_lists_clear();
    // A picture of the cleared tables, taken before they are soiled, to compare with after the
    // fade.
    const auto cleared = std::make_unique<Layer2Lists>(bg2_lists);
    // One link in each of the two ordering tables, so a fade that cleared just one of them would
    // fail the comparison.
    bg2_lists.a.ot[0][3] = bg2_lists.a.ot[1][5] = 0x00ABCDEF;  // a plane's chains linked
    players_byte = 1;
    FighterRecord& p = fighters[0];
    p.pad_driven = 1, p.panel_active = 1, p.character = 10;
    // The computer already has one round, so this knock-out ends the match.
    fighters[1].character = 3, fighters[1].rounds_won = 1;
    const int passes = in_task([] {
        fighters[0].vitality = -1;
        round_judge();
        ++match_state.round_index;
        game_flow.step = 7;
        match_progress();
    });
    EXPECT_EQ(passes, 33);
    EXPECT_EQ(match_state.continue_character, 10);
    EXPECT_EQ(game_flow.phase, 4);
    EXPECT_EQ(p.panel_active, 1);  // still in play: it may continue
    EXPECT_EQ(p.last_character, 10);
    EXPECT_EQ(run_state.beaten[10], 0);  // a computer win marks nothing
    EXPECT_EQ(run_state.wins, 0);
    EXPECT_EQ(std::memcmp(bg2_lists.a.ot, cleared->a.ot, sizeof bg2_lists.a.ot), 0)
        << "the background's ordering tables cleared during the fade";
    bg1_lists = *kept1;
    bg2_lists = *kept2;
}

TEST_F(JudgeTest, TwoPlayersMarkEachCharacterOnceAndCharacterEightOncePerGame) {
    players_byte = 3;
    fighters[0].pad_driven = fighters[1].pad_driven = 1;
    struct Case {
        uint8_t character;
        uint8_t wins;
    };
    // 8 beaten, 8 again after its beaten byte was cleared, 4, 4 again.
    const Case cases[] = {{8, 1}, {8, 1}, {4, 2}, {4, 2}};
    for (const Case& c : cases) {
        // Character 8's beaten byte is cleared before every call, so its second defeat can stay
        // uncounted only through something kept elsewhere. Character 4 keeps its byte, and the
        // repeat is held back all the same: the wins run 1, 1, 2, 2.
        run_state.beaten[8] = 0;
        fighters[1].character = c.character;
        beaten_update(1, 0);
        EXPECT_EQ(run_state.wins, c.wins) << int(c.character);
    }
}

TEST_F(JudgeTest, ASpecialStageGoesStraightToTheMatchEnd) {
    // Both arcade and versus play take this way. The index is set back to 0 each time, so each
    // pass must raise it to 1 by itself.
    for (uint8_t kind : {0, 1}) {
        play_kind = kind;
        run_state.special_stage = 1;
        run_state.special_index = 0;
        game_flow.step = 7;
        match_progress();
        EXPECT_EQ(game_flow.step, 9) << int(kind);
        EXPECT_EQ(run_state.special_index, 1) << int(kind);
    }
}

}  // namespace
}  // namespace galvo
