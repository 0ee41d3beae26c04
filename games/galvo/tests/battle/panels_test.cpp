// The sides' panels: joins with credits, the continue countdown, the name
// entry and the ranking table; the battle menu; the vitality bars.
#include "games/galvo/engine/battle/panels/panels.h"

#include "games/galvo/engine/battle/panels/panel_messages.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/tests/battle/battle_flow_guard.h"
#include "games/galvo/tests/loaders/engine_state_kept.h"
#include "testing/harness/run_console.h"

namespace {

using namespace galvo;

constexpr uint16_t kStart = 0x0800, kLeft = 0x8000, kRight = 0x2000, kDown = 0x4000;

class PanelsTest : public galvo_test::BattleFlowGuard {
protected:
    // The fields are kept before the first write below; kept later, the test's own values would be
    // put back instead of the earlier ones.
    void SetUp() override {
        BattleFlowGuard::SetUp();
        kept_.keep(ranking), kept_.keep(ranking_saved), kept_.keep(menu_state), kept_.keep(menu_cursor);
        kept_.keep(menu_confirm), kept_.keep(practice), kept_.keep(menu_resumed), kept_.keep(music_state);
        kept_.keep(sound_state), kept_.keep(round_work), kept_.keep(play_kind), kept_.keep(status_hidden);
        kept_.keep(text_hold), kept_.keep(continues_taken), kept_.keep(credit_checks), kept_.keep(run_state);
        kept_.keep(players_byte), kept_.keep(match_state), kept_.keep(attract_flag);
        game_threads_init();
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 2;
        panels_off = 0, paused_side = 0, menu_state = 0, join_request = 0, continue_sides = 0;
        // Free play is on by default, so joins succeed without credits; the test of the credit
        // rule sets its own values for each case.
        free_play = 1, credits = 0, credit_cost = 0, joins_deferred = 0, attract_flag = 0;
        continue_offered = 0, ranking_allowed = 0, text_hold = 0, play_kind = 0;
        for (int s = 0; s < 2; ++s) {
            fighters[s] = FighterRecord{};
            fighters[s].side = uint8_t(s);
            // The records point at each other because a panel can depend on the other side, as
            // when the opponent's score counts in the ranking place.
            fighters[s].opponent = &fighters[1 - s];
        }
        // Side 0 plays, so that the panels (not the attract start) run.
        active_sides = 1;
        fighters[0].panel_active = 2;
        pad_states[0] = pad_states[1] = PadState{};
    }
    // Undoes the set-up in reverse, this class's fields before the base's.
    void TearDown() override {
        kept_.restore();
        BattleFlowGuard::TearDown();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) player_task_frame();
    }
    // Held and newly pressed buttons are separate fields, and nothing here derives one from the
    // other. The state stays until the next call, so a `pressed` bit counts as new on every frame
    // run in between.
    static void hold(int side, uint16_t held, uint16_t pressed = 0) { pad_states[side] = PadState{held, 0, pressed, 0}; }
    // Side 1 with a score of `score` put into the name entry over an empty
    // ranking, after the entry's first frame.
    static FighterRecord& name_entry_begun(uint32_t score) {
        // SetUp turns the ranking off, so a test of the name entry has to allow it first.
        ranking_allowed = 1;
        for (RankEntry& e : ranking) e = RankEntry{};
        FighterRecord& f = fighters[1];
        f.score = score;
        f.panel_state = 3, f.panel_substep = 0;
        // This frame takes the panel from substep 0 to 1, where the cursor and the timer run.
        frames(1);
        return f;
    }

private:
    galvo::Kept kept_;
};

// With a cost of 2, 2 credits are refused because the credits must exceed the cost; 3 are enough
// and 3 - (2 + 1) leaves 0. Free play skips both the check and the charge.
TEST_F(PanelsTest, AJoinNeedsMoreCreditsThanTheCostAndTakesTheCostAndOneMore) {
    struct Case {
        const char* what;
        uint8_t free, credits, cost;
        bool joins;
        uint8_t left;
    } const cases[] = {
        {"exactly the cost: refused", 0, 2, 2, false, 2},
        {"one more: joins, none left", 0, 3, 2, true, 0},
        {"no cost, one credit", 0, 1, 0, true, 0},
        {"free play", 1, 0, 5, true, 0},
    };
    for (const Case& c : cases) {
        FighterRecord& f = fighters[1];
        // A join changes the panel's state, the active sides and the request, so each case puts
        // them back to a side waiting for START.
        f.panel_active = 0, f.panel_state = 1, f.panel_substep = 1;
        active_sides = 1, join_request = 0;
        free_play = c.free, credits = c.credits, credit_cost = c.cost;
        hold(1, kStart);
        frames(1);
        EXPECT_EQ(f.panel_active, c.joins ? 2 : 0) << c.what;
        EXPECT_EQ(credits, c.left) << c.what;
        // Both `join_request` and `active_sides` are masks with one bit a side: side 1 is bit
        // value 2, and joined to side 0 it makes 3.
        EXPECT_EQ(join_request, c.joins ? 2 : 0) << c.what;
        EXPECT_EQ(active_sides, c.joins ? 3 : 1) << c.what;
        EXPECT_EQ(f.panel_state, c.joins ? 2 : 1) << c.what;
    }
}

TEST_F(PanelsTest, AJoinWaitsWhileJoinsAreDeferred) {
    FighterRecord& f = fighters[1];
    f.panel_state = 1, f.panel_substep = 1;
    joins_deferred = 1;
    hold(1, kStart);
    frames(1);
    // The START is remembered as state 0, substep 2. The button is released below, yet the join
    // still happens on the first frame after the deferral ends.
    EXPECT_EQ(f.panel_state, 0);
    EXPECT_EQ(f.panel_substep, 2);
    hold(1, 0);
    frames(3);
    EXPECT_EQ(f.panel_active, 0);
    joins_deferred = 0;
    frames(1);
    EXPECT_EQ(f.panel_active, 2);
    EXPECT_EQ(join_request, 2);
}

// Frames are counted exactly: the first only sets the count to 9, and from then on each count
// lasts 80 frames, the frame with the button included (1 + 79).
TEST_F(PanelsTest, TheContinueCountsNineTimesEightyFramesAndCannotBeHurriedFromSevenUp) {
    continue_offered = 1;
    FighterRecord& f = fighters[1];
    f.panel_state = 2, f.panel_substep = 0;
    frames(1);
    EXPECT_EQ(f.continue_count, 9);
    EXPECT_EQ(continue_sides, 2);
    // At 9 and 7 a button does not hurry it; at 6 it ends the count at once.
    hold(1, 0, 0x40);
    frames(1);
    EXPECT_EQ(f.continue_count, 9);
    hold(1, 0);
    frames(79);
    EXPECT_EQ(f.continue_count, 8) << "80 frames a count";
    frames(80);
    EXPECT_EQ(f.continue_count, 7);
    // The button stays newly pressed through the next 81 frames. It has no effect during the 80
    // frames at 7, and the first frame that begins at 6 drops the count to 5.
    hold(1, 0, 0x40);
    frames(1);
    EXPECT_EQ(f.continue_count, 7);
    frames(79);
    EXPECT_EQ(f.continue_count, 6);
    frames(1);
    EXPECT_EQ(f.continue_count, 5) << "from 6 down a button skips the rest of the count";
    hold(1, 0);
    // From a fresh 5, 400 frames bring the count to 0 and 79 more leave it there. Zero thus gets
    // its full 80 frames too, and only the next frame ends the continue.
    frames(5 * 80 + 79);
    EXPECT_EQ(f.continue_count, 0);
    frames(1);
    EXPECT_EQ(continue_sides, 0);
    EXPECT_EQ(f.panel_state, 3) << "the ranking next";
}

TEST_F(PanelsTest, StartTakesTheContinue) {
    continue_offered = 1;
    FighterRecord& f = fighters[1];
    f.panel_state = 2, f.panel_substep = 0;
    // After 10 frames the count is still 9, where other buttons can't hurry it; START is accepted
    // all the same.
    frames(10);
    hold(1, kStart);
    frames(2);
    EXPECT_EQ(f.panel_active, 2);
    EXPECT_EQ(f.continued, 1);
    EXPECT_EQ(player_count, 1);
    EXPECT_EQ(continue_sides, 0);
}

// The place is the number of scores strictly greater, so an equal one doesn't count and the newer
// entry goes in above it. The table has five ranks and one more entry at index 5 that catches what
// an insert pushes out.
TEST_F(PanelsTest, AnEqualScoreGoesAboveTheOlderOne) {
    const uint32_t scores[5] = {5000, 4000, 3000, 2000, 1000};
    for (int i = 0; i < 5; ++i) ranking[i] = RankEntry{scores[i], {uint8_t('A' + i), 'X', 'X'}, 0};
    FighterRecord& f = fighters[0];
    f.score = 3000;
    fighters[1].score = 0;
    EXPECT_EQ(ranking_place(f), 2) << "5000 and 4000 above; 3000 is not";
    fighters[1].score = 3500;
    // The opponent's 3500 isn't in the table yet but is counted as if it were: 5000, 4000 and 3500
    // give place 3.
    EXPECT_EQ(ranking_place(f), 3) << "the opponent's greater score takes a place first";
    f.score = 999;
    fighters[1].score = 0;
    // All five ranks are greater than 999, so the result is 5, one past the last rank.
    EXPECT_EQ(ranking_place(f), 5) << "no entry";
    const uint8_t name[3] = {'N', 'E', 'W'};
    ranking_insert(3000, name);
    EXPECT_EQ(ranking[2].score, 3000u);
    EXPECT_EQ(ranking[2].name[0], 'N');
    EXPECT_EQ(ranking[3].name[0], 'C') << "the older 3000 below";
    EXPECT_EQ(ranking[4].score, 2000u);
    EXPECT_EQ(ranking[5].score, 1000u) << "the last one in the scratch entry";
}

// When the timer runs out, the letter under the cursor is added to those entered: Z and two moves
// right from A give Z, C and a blank. With nothing entered and the cursor on the end position, the
// default tiles are the name.
TEST_F(PanelsTest, TheNameEntryEndsOnItsTimerWithTheDefaultTilesOrTheLetterUnderTheCursor) {
    ranking_allowed = 1;
    for (RankEntry& e : ranking) e = RankEntry{};
    struct Case {
        const char* what;
        int rights;  // cursor moves right before the end; -1: none entered, the cursor on the end
        uint8_t name[3];
    } const cases[] = {
        {"nothing entered", -1, {name_default_tiles[0], name_default_tiles[1], name_default_tiles[2]}},
        {"Z entered, ended on C", 2, {'Z', 'C', kNameBlank}},
    };
    for (const Case& c : cases) {
        FighterRecord& f = fighters[1];
        f.score = 700;
        f.panel_state = 3, f.panel_substep = 0;
        frames(1);
        ASSERT_EQ(f.panel_substep, 1) << c.what;
        EXPECT_EQ(f.name_timer, 1250);
        if (c.rights >= 0) {
            // One letter confirmed (the raw button's path), then the cursor.
            f.name[0] = 'Z';
            f.name_length = 1;
        }
        // Each move is a press and a release; a key kept down would wait for the repeat delay
        // instead of moving on the next frame.
        for (int i = 0; i < c.rights; ++i) {
            hold(1, kRight);
            frames(1);
            hold(1, 0);
            frames(1);
        }
        if (c.rights < 0) {
            // One move left from position 0 wraps to the end position, so no letter is under the
            // cursor when the time runs out.
            hold(1, kLeft);
            frames(1);
            hold(1, 0);
        }
        // Cuts the 1250 frames short; two more frames bring the timer to its end.
        f.name_timer = 2;
        frames(2);
        EXPECT_EQ(f.panel_state, 4) << c.what;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ranking[0].name[i], c.name[i]) << c.what << " letter " << i;
        EXPECT_EQ(ranking[0].score, 700u);
        EXPECT_EQ(ranking_saved[0].score, 700u) << "saved";
        // The score is cleared once it is in the ranking.
        EXPECT_EQ(f.score, 0u);
        for (RankEntry& e : ranking) e = RankEntry{};
    }
}

// Counted from the press, the moves come on frames 1, 20 and 26. A frame without the key resets
// the delay, so the next press moves at once.
TEST_F(PanelsTest, TheNameCursorWrapsAndRepeatsAfterTwentyFramesEverySix) {
    FighterRecord& f = name_entry_begun(10);
    hold(1, kLeft);
    frames(1);
    EXPECT_EQ(f.name_cursor, kNameEndPosition) << "left from 0 wraps to 29";
    frames(18);
    EXPECT_EQ(f.name_cursor, kNameEndPosition) << "held: nothing more until the 20th frame";
    frames(1);
    EXPECT_EQ(f.name_cursor, kNameDeletePosition);
    frames(6);
    EXPECT_EQ(f.name_cursor, kNameDeletePosition - 1) << "then one every six";
    hold(1, 0);
    frames(1);
    hold(1, kRight);
    frames(1);
    EXPECT_EQ(f.name_cursor, kNameDeletePosition) << "released, a new press moves at once";
}

TEST_F(PanelsTest, WithNoInputTheLetterUnderTheCursorBlinksEveryFourFrames) {
    const FighterRecord& f = name_entry_begun(10);
    const TextEntry& cursor = text_entries[kNameEntries[1]];
    int shown = 0, hidden = 0;
    for (int i = 0; i < 8; ++i) {
        frames(1);
        EXPECT_EQ(cursor.code, 'A');
        (cursor.page != 0 ? shown : hidden) += 1;
        // Bit 4 of the timer decides, and any eight timer values in a row have it set in four.
        // Counting down from 1250, 1249 and 1248 are hidden, 1247 to 1244 shown, 1243 and 1242
        // hidden. Only the page changes; the letter's code stays.
        EXPECT_EQ(cursor.page != 0, (f.name_timer & 4) != 0) << "frame " << i;
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(hidden, 4);
}

// The side's bit goes on frame 129, and only that bit: 3 becomes 1, so side 0 plays on.
TEST_F(PanelsTest, GameOverWaits128FramesThenTheSideLeaves) {
    active_sides = 3;
    FighterRecord& f = fighters[1];
    f.panel_state = 4, f.panel_substep = 0;
    frames(128);
    EXPECT_EQ(active_sides, 3);
    frames(1);
    EXPECT_EQ(active_sides, 1);
    EXPECT_EQ(f.panel_state, 0);
}

// The bar's target is the vitality scaled from 144 to 128: 144 gives 128 and 72 gives 64. Outside
// play mode 3 the bar only steps down by one; in it the bar moves by two either way and lands on
// the target when within 1.
TEST_F(PanelsTest, OutsidePlayModeThreeABarNeverGrowsInItTheBarMovesByTwo) {
    FighterRecord& f = fighters[0];
    f.vitality = 144;
    f.vitality_bar = 144;
    // Sixteen calls reach 128; the other four show that the bar stops there.
    for (int i = 0; i < 20; ++i) vitality_bar_smooth(f);
    EXPECT_EQ(f.vitality_bar, 128) << "from 144 down to the full bar, one a frame";
    f.vitality = 72;
    vitality_bar_smooth(f);
    EXPECT_EQ(f.vitality_bar, 127);
    f.vitality = 144;
    vitality_bar_smooth(f);
    EXPECT_EQ(f.vitality_bar, 126) << "a higher vitality still lowers it";
    play_kind = 3;
    vitality_bar_smooth(f);
    EXPECT_EQ(f.vitality_bar, 128);
    f.vitality = 72;
    vitality_bar_smooth(f);
    EXPECT_EQ(f.vitality_bar, 126);
    f.vitality_bar = 65;
    vitality_bar_smooth(f);
    EXPECT_EQ(f.vitality_bar, 64) << "within 1: exactly the target";
    // 1 x 128 / 144 is less than 1 and would draw an empty bar for a side that is still alive,
    // hence the minimum of 1.
    f.vitality = 1;
    f.vitality_bar = 1;
    vitality_bar_smooth(f);
    EXPECT_EQ(f.vitality_bar, 1) << "a vitality above 0 keeps at least 1";
    // With the time over, `time_up_vitality` replaces the vitality as the source: 144 sets the
    // target to 128, and the bar climbs from 1 to 3 although the vitality is 0.
    round_work.time_over = 1;
    f.time_up_vitality = 144;
    f.vitality = 0;
    vitality_bar_smooth(f);
    EXPECT_EQ(f.vitality_bar, 3) << "after the time is up the vitality then";
}

// Entry 0 is the segment at the inner end, and the bar fills outward from there: side 0 runs left
// from x 144 to 32, side 1 right from 208 to 320.
TEST_F(PanelsTest, TheBarsAreEightSegmentsOfSixteenFromTheirInnerEnds) {
    status_hidden = 0;
    run_state.special_stage = 0;
    play_kind = 1;
    fighters[0].vitality_bar = 100;
    fighters[1].vitality_bar = 144;
    vitality_bars_draw();
    // Side 0: 100 = six full segments, one of 4, one empty, from x 160 left.
    const int widths[8] = {16, 16, 16, 16, 16, 16, 4, 0};
    for (int k = 0; k < 8; ++k) {
        const TextEntry& e = text_entries[kBarEntries[0] + k];
        EXPECT_EQ(e.x, 160 - 16 * (k + 1)) << k;
        // The codes follow the width, 0xD0 for an empty segment and 0xD4 for one of 4; 0xD0 + 16
        // is the full segment's 0xE0.
        EXPECT_EQ(e.code, widths[k] == 16 ? 0xE0 : 0xD0 + widths[k]) << k;
        EXPECT_EQ(e.y, 36);
        const TextEntry& s1 = text_entries[kBarEntries[1] + k];
        EXPECT_EQ(s1.x, 208 + 16 * k) << k;
        EXPECT_EQ(s1.code, 0xE0) << "144 draws as the full 128";
        EXPECT_NE(s1.attribute & 0x40, 0) << "side 1 mirrored";
    }
    status_hidden = 1;
    // An empty bar would turn the first segment's code into 0xD0, so the old 0xE0 proves that
    // nothing was drawn.
    fighters[0].vitality_bar = 0;
    vitality_bars_draw();
    EXPECT_EQ(text_entries[kBarEntries[0]].code, 0xE0) << "hidden: not drawn";
}

// Each side has two marks in neighbouring entries, and a page of 0 hides one. Every draw sets both
// marks, so a count that falls back to 0 hides what an earlier draw showed.
TEST_F(PanelsTest, ARoundMarkShowsForEachRoundWonAndTheOthersAreHidden) {
    fighters[0].rounds_won = 1;
    fighters[1].rounds_won = 0;
    round_marks_draw();
    EXPECT_NE(text_entries[kMarkEntries[0]].page, 0) << "side 0's first round";
    EXPECT_EQ(text_entries[kMarkEntries[0]].code, 0xE2);
    EXPECT_EQ(text_entries[kMarkEntries[0] + 1].page, 0);
    EXPECT_EQ(text_entries[kMarkEntries[1]].page, 0);
    EXPECT_EQ(text_entries[kMarkEntries[1] + 1].page, 0);
    fighters[1].rounds_won = 2;
    round_marks_draw();
    EXPECT_NE(text_entries[kMarkEntries[1]].page, 0);
    EXPECT_NE(text_entries[kMarkEntries[1] + 1].page, 0);
    fighters[0].rounds_won = 0;
    round_marks_draw();
    EXPECT_EQ(text_entries[kMarkEntries[0]].page, 0) << "a new match hides them again";
}

TEST_F(PanelsTest, TheBattleMenuOpensMovesResumesAndClosesWithItsSounds) {
    const console::RunResult r = harness::run_console([] {
        // `paused_side` is the side plus one, so 1 means side 0 holds the menu and 0 means no
        // pause.
        paused_side = 1;
        FighterRecord& owner = fighters[0];
        EXPECT_EQ(battle_menu_step(), 0) << "state 1 now";
        EXPECT_EQ(menu_state, 1);
        owner.buttons_new = 0x0100;
        EXPECT_EQ(battle_menu_step(), 1);
        owner.buttons_new = kDown;
        battle_menu_step();
        EXPECT_EQ(menu_cursor, 1);
        EXPECT_EQ(practice, 1);
        // Each step clears the new buttons, so the test sets them again before every further
        // press.
        EXPECT_EQ(owner.buttons_new, 0) << "the menu's input does not reach the fighter";
        owner.buttons_new = kDown;
        battle_menu_step();
        owner.buttons_new = kDown;
        // Three presses down run 0, 1, 2 and back to 0.
        battle_menu_step();
        EXPECT_EQ(menu_cursor, 0) << "outside play mode 3 the cursor runs 0-2";
        owner.buttons_new = 0x40;
        battle_menu_step();
        EXPECT_EQ(paused_side, 0) << "resume";
        // Resuming clears `paused_side` but leaves the menu one more step to close, which still
        // returns 1. Only the step after that returns 0, so the stepping has to go on past the
        // resume.
        EXPECT_EQ(battle_menu_step(), 1) << "the closing step";
        EXPECT_EQ(menu_state, 0);
        EXPECT_EQ(battle_menu_step(), 0);
        EXPECT_EQ(pause_step(), 0);
    });
    // A run that stopped partway would skip the checks after that point; requiring a normal return
    // makes that a failure.
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

}  // namespace
