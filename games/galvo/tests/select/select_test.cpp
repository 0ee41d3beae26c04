// The character selects: the grid and list cursors, the arcade select's
// input delay, colour rules and joins, the clear marks and their events,
// the beaten opponents' marks, and a whole arcade select to its end.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

using SelectTest = FlowTest;

// The grid: row 0 holds 0, 1, 2, 3, 10, 11; row 1 holds 4, 5, 6, 7, 9, 8.
TEST_F(SelectTest, TheGridCursorWrapsItsColumnsAndKeepsItsRows) {
    // Neighbours are places in the row, not numbers: Right from 3 (row 0, column 3) gives 10, and
    // Down from 10 (column 4) gives 9, the character in column 4 of row 1. Left and Right wrap
    // inside their row, so 8 goes to 4, while Down in row 1 and Up in row 0 leave the character as
    // it is.
    struct Case {
        uint8_t from;
        uint16_t press;
        uint8_t to;
    } const cases[] = {
        {11, kPadRight, 0}, {8, kPadRight, 4},  {0, kPadLeft, 11}, {4, kPadLeft, 8},   {3, kPadRight, 10},
        {9, kPadLeft, 7},   {9, kPadRight, 8},  {8, kPadDown, 8},  {10, kPadUp, 10},   {10, kPadDown, 9},
        {5, kPadUp, 1},     {2, 0, 2},
    };
    for (const Case& c : cases) {
        FighterRecord& f = fighters[0];
        // The colour starts at 1 in each case, so a press that moves is told from one that
        // doesn't: Down on 10 has to clear it, while Down on 8 has to leave it at 1.
        f.character = c.from, f.colour = 1;
        f.buttons_new = c.press;
        select_grid_cursor(f);
        EXPECT_EQ(f.character, c.to) << int(c.from) << " with " << c.press;
        EXPECT_EQ(f.colour, c.from == c.to ? 1 : 0) << "a new character clears the alternate colour";
    }
}

// The list: positions 0-11 hold 0, 4, 1, 5, 2, 6, 3, 7, 10, 11, 9, 8.
TEST_F(SelectTest, TheListCursorWrapsOverTheTwelvePositions) {
    // The list steps by position and wraps at both ends: Up from 0 (position 0) gives 8 (position
    // 11), and Down from 7 (position 7) gives 10 (position 8).
    struct Case {
        uint8_t from;
        uint16_t press;
        uint8_t to;
    } const cases[] = {{0, kPadUp, 8}, {8, kPadDown, 0}, {0, kPadDown, 4}, {4, kPadUp, 0}, {7, kPadDown, 10}};
    for (const Case& c : cases) {
        fighters[1].character = c.from;
        fighters[1].buttons_new = c.press;
        select_list_cursor(fighters[1]);
        EXPECT_EQ(fighters[1].character, c.to) << int(c.from);
    }
}

// Both sides hold character 5 and side 0 chooses first, so its button settles its colour. Side 1
// then takes the colour left over whichever button it used: the first two cases give it 1 after
// side 0's 0, the last two give it 0 after side 0's 1.
TEST_F(SelectTest, TheSecondChooserOfOneCharacterTakesTheOtherColour) {
    struct Case {
        const char* what;
        uint16_t first_press, second_press;
        uint8_t first_colour, second_colour;
    } const cases[] = {
        {"both choose", 0x40, 0x40, 0, 1},
        {"the second with the alternate choose", 0x40, kPadAltChoose, 0, 1},
        {"the first with the alternate choose", kPadAltChoose, 0x40, 1, 0},
        {"both with the alternate choose", kPadAltChoose, kPadAltChoose, 1, 0},
    };
    for (const Case& c : cases) {
        for (FighterRecord& f : fighters) {
            f.pad_driven = 1, f.joined = 0, f.character = 5, f.colour = 0, f.chosen = 0, f.select_done = 0;
        }
        // With the stage order already taken, the chooses in this loop don't count as the game's
        // first, which would pick an order.
        stage_order_taken = 1;
        side_choose(fighters[0], c.first_press == kPadAltChoose);
        side_choose(fighters[1], c.second_press == kPadAltChoose);
        EXPECT_EQ(fighters[0].colour, c.first_colour) << c.what;
        EXPECT_EQ(fighters[1].colour, c.second_colour) << c.what;
    }
    // Different characters: each keeps the normal colour.
    fighters[0].character = 1, fighters[0].colour = 0, fighters[1].character = 2, fighters[1].colour = 0;
    // Only characters and colours were set again, so side 1 is still marked as chosen from the
    // loop's last case when side 0 chooses. With characters 1 and 2 that must not push side 0 to
    // the alternate colour.
    side_choose(fighters[0], false);
    side_choose(fighters[1], false);
    EXPECT_EQ(fighters[0].colour, 0);
    EXPECT_EQ(fighters[1].colour, 0);
}

TEST_F(SelectTest, AChooseConfirmsAndTheGamesFirstPicksTheStageOrder) {
    for (FighterRecord& f : fighters) f.pad_driven = 1, f.character = 3, f.chosen = 0;
    stage_order_taken = 0, opponent_marks = 0;
    // Bit s stands for side s, so 2 means that side 1 alone joined in this select. Only a joined
    // side's choice goes into last_choice: side 1's 3 is stored, and side 0's later 7 leaves it
    // alone.
    select_state.joined_mask = 2;
    demo_flag = 0;
    side_choose(fighters[1], false);
    EXPECT_EQ(fighters[1].chosen, 1);
    EXPECT_EQ(fighters[1].select_confirm_wait, kConfirmFrames);
    EXPECT_EQ(select_state.last_choice, 3) << "side 1 joined in this select";
    EXPECT_EQ(select_state.game_pick, 3);
    EXPECT_EQ(stage_order_taken, 1);
    EXPECT_EQ(opponent_marks, 1);
    EXPECT_NE(run_state.order.get(), nullptr) << "the stage order was picked";
    // A character other than 3, so that either field taking this second choice would show.
    fighters[0].character = 7;
    side_choose(fighters[0], false);
    EXPECT_EQ(select_state.game_pick, 3) << "only the game's first choice";
    EXPECT_EQ(select_state.last_choice, 3) << "side 0 did not join";
}

TEST_F(SelectTest, JoinsPlaceTheSidesOnTheirStartCharacters) {
    // Request and mask hold one bit per side. A side that joins without a continue starts on 0
    // (side 0) or 4 (side 1), one that continued on its last character. Only a late join avoids
    // the other side's character, by moving one on: 4 becomes 5, but 7 becomes 0 and not 8. When
    // both join, the mask isn't simply the request: it is 1 with both continued and 0 with only
    // side 0 continued.
    struct Case {
        const char* what;
        uint8_t request;
        bool late;
        uint8_t continued[2], last[2], characters_before[2];
        uint8_t characters[2];
        uint8_t mask;
    } const cases[] = {
        {"no request", 0, false, {0, 0}, {255, 255}, {9, 9}, {0, 4}, 0},
        {"side 1 joins, no continue", 2, false, {0, 0}, {255, 7}, {0, 9}, {0, 4}, 2},
        {"side 1 joins on its last character", 2, false, {0, 1}, {255, 7}, {0, 9}, {0, 7}, 2},
        {"side 0 joins on its default, equal to side 1's", 1, false, {0, 0}, {255, 255}, {9, 0}, {0, 0}, 1},
        {"a late join moves on past the other's character", 1, true, {0, 0}, {255, 255}, {9, 0}, {1, 0}, 1},
        {"a late join of side 1 on 4 moves to 5", 2, true, {0, 0}, {255, 255}, {4, 9}, {4, 5}, 2},
        {"a late join on 7 wraps to 0", 2, true, {0, 1}, {255, 7}, {7, 9}, {7, 0}, 2},
        {"both join, both continued", 3, false, {1, 1}, {6, 2}, {9, 9}, {6, 2}, 1},
        {"both join, side 0 continued", 3, false, {1, 0}, {6, 2}, {9, 9}, {6, 4}, 0},
    };
    for (const Case& c : cases) {
        for (int s = 0; s < 2; ++s) {
            FighterRecord& f = fighters[s];
            f.continued = c.continued[s], f.last_character = c.last[s], f.character = c.characters_before[s];
            // The requested sides start without a pad and the others with one: request 2 gives
            // side 0 a 1 and side 1 a 0. The later check for 1 therefore shows that the join
            // itself turned the side on. Without a request both are on already.
            f.pad_driven = c.request == 0 ? 1 : uint8_t((c.request & (1 << s)) == 0);
            f.colour = 1;
        }
        // Cleared for each case, so that a bit left by the case before can't pass for this one's.
        select_state.joined_mask = 0;
        active_sides = 1;
        select_join(c.request, c.late);
        for (int s = 0; s < 2; ++s) {
            // With a request, a side that didn't join isn't checked, so its expected character is
            // only a filler. Without one, both sides are checked, since both are put back on their
            // start characters: 9 and 9 become 0 and 4.
            if (c.request != 0 && !(c.request & (1 << s))) continue;
            EXPECT_EQ(fighters[s].character, c.characters[s]) << c.what << ", side " << s;
            EXPECT_EQ(fighters[s].colour, 0) << c.what << ", side " << s;
            EXPECT_EQ(fighters[s].pad_driven, 1) << c.what << ", side " << s;
        }
        EXPECT_EQ(select_state.joined_mask, c.mask) << c.what;
        // Request minus one is the side only for a single bit: 1 gives side 0 and 2 gives side 1,
        // but 3 would index past the two records.
        if (c.request == 1 || c.request == 2) {
            EXPECT_EQ(fighters[c.request - 1].continued, 0) << c.what;
        }
    }
}

TEST_F(SelectTest, BothEnabledSidesScoreAPointWithoutARequest) {
    for (FighterRecord& f : fighters) f.pad_driven = 1, f.score = 0;
    attract_flag = 0;
    // A bit per side again: 3 enables both, and the 1 further down leaves side 0 alone. The size
    // of the award isn't fixed here, only that it is above zero and equal for both.
    active_sides = 3;
    select_join(0, false);
    EXPECT_GT(fighters[0].score, 0u);
    EXPECT_EQ(fighters[0].score, fighters[1].score);
    for (FighterRecord& f : fighters) f.score = 0;
    active_sides = 1;
    select_join(0, false);
    EXPECT_EQ(fighters[0].score, 0u) << "one side alone scores nothing";
}

// The hook is a free function and can't capture the test's local vector, so it goes through this
// pointer, which must be set before the first event is reported.
std::vector<int32_t>* g_events = nullptr;
void note_event(int32_t event, int32_t) { g_events->push_back(event); }

TEST_F(SelectTest, TheSixthAndTwelfthClearedCharactersReportTheirEvents) {
    std::vector<int32_t> events;
    g_events = &events;
    score_event_hook = note_event;
    cleared_character_mask = 0;
    demo_flag = 1;
    character_clear_mark(4);
    EXPECT_EQ(cleared_character_mask, 0) << "the demonstration never marks";
    demo_flag = 0;
    std::vector<size_t> events_after;
    // Thirteen calls for twelve characters, as 4 comes twice. The total after each call is kept,
    // so index 4 is the state after five different characters, index 5 the repeated 4, and index 6
    // the sixth character with the first event.
    for (int c : {0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11}) {
        character_clear_mark(c);
        events_after.push_back(events.size());
    }
    EXPECT_EQ(cleared_character_mask, 0x0FFF);
    // Marked counts 1..5 report nothing; 6..11 event 2 each; 12 event 3.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events_after[4], 0u) << "five characters, no event";
    EXPECT_EQ(events_after[5], 0u) << "a character marked again counts once";
    EXPECT_EQ(events[0], 2);
    EXPECT_EQ(events.back(), 3);
    g_events = nullptr;
}

TEST_F(SelectTest, ABeatenOpponentsFirstEntryBeforeTheEndBecomesMinusOne) {
    const int16_t order[] = {4, 2, 4, 16, 2};
    for (int i = 0; i < 5; ++i) run_state.order_area.work[i] = order[i];
    play_kind = kPlayVersus;
    opponent_mark_beaten(4);
    EXPECT_EQ(run_state.order_area.work[0], 4) << "only in arcade";
    play_kind = kPlayArcade;
    opponent_mark_beaten(4);
    EXPECT_EQ(run_state.order_area.work[0], -1);
    EXPECT_EQ(run_state.order_area.work[2], 4) << "the first entry only";
    opponent_mark_beaten(4);
    EXPECT_EQ(run_state.order_area.work[2], -1);
    // The list is now -1, 2, -1, 16, 2. Overwriting index 1 leaves a single 2, behind the 16 that
    // ends the search. A -1 doesn't end it: the second search for 4 went past index 0 to reach
    // index 2.
    run_state.order_area.work[1] = -1;
    opponent_mark_beaten(2);
    EXPECT_EQ(run_state.order_area.work[4], 2) << "nothing past the end mark";
}

// A whole arcade select on the disc's select file: side 0 plays; presses in
// the first 30 frames do nothing; Right moves the cursor; a choose, the
// 45-frame confirm, the stage intro's signal and 120 frames, then done.
TEST_F(SelectTest, AnArcadeSelectIgnoresItsFirstThirtyFramesAndEndsAfterTheIntro) {
    struct Seen {
        int moved_at = -1, chosen_at = -1, done_at = -1, finished_at = -1, arrived_at = -1;
        int stage = -1, character = -1;
        bool marked = false;
    };
    // The task below is a lambda without captures, so it can reach only static locals. Statics
    // outlive the test body, hence the explicit resets of this record and of the frame counter.
    static Seen seen;
    seen = Seen{};
    run_flow([&] {
        static int frame;
        frame = 0;
        run_slot0_task(
            [] {
                scene_reset();
                attract_flag = 0, demo_flag = 0, play_kind = kPlayArcade, active_sides = 1;
                join_request = 0, stage_order_taken = 0;
                for (FighterRecord& f : fighters) f.select_done = 0, f.chosen = 0, f.joined = 0;
                fighters[0].pad_driven = 1, fighters[1].pad_driven = 0;
                for (;;) {
                    ++frame;
                    // Each frame from 5 to 33 carries a fresh press, so the first one obeyed shows
                    // when the delay ended. Stopping at 33 leaves room for one move only.
                    pad_states[0].pressed = frame >= 5 && frame <= 33 ? kPadRight : 0;
                    if (frame == 45) pad_states[0].pressed = 0x40;
                    const uint8_t before = fighters[0].character;
                    select_step();
                    if (fighters[0].character != before && seen.moved_at < 0) seen.moved_at = frame;
                    if (fighters[0].chosen && seen.chosen_at < 0) seen.chosen_at = frame;
                    if (fighters[0].select_done && seen.done_at < 0) seen.done_at = frame;
                    // The signal is looked at only once the choice is done, so a negative value
                    // from earlier isn't taken for the arrival.
                    if (seen.done_at >= 0 && seen.arrived_at < 0 && flow_signal < 0) seen.arrived_at = frame;
                    if (select_finished) {
                        seen.character = fighters[0].character;
                        // The stage is compared with 12 before it is used as an index.
                        seen.marked = run_state.stage < 12 && location_arrived[run_state.stage];
                        seen.finished_at = frame;
                        seen.stage = run_state.stage;
                        task_end();
                    }
                    // One pass per frame, which makes the counter a frame number. The loop has no
                    // other way out than task_end.
                    task_sleep(1);
                }
            },
            600, nullptr, slot_after_);
    });
    // Set-up frames 1-3 (set-up, sides, fade-in); choosing from frame 4 with
    // the delay counted down from 30: it is 0 in frame 33, the first whose
    // press moves the cursor.
    EXPECT_EQ(seen.moved_at, 33) << "no side reacts before the delay has run out";
    EXPECT_EQ(seen.chosen_at, 45);
    EXPECT_EQ(seen.done_at, 45 + kConfirmFrames);
    EXPECT_GT(seen.finished_at, seen.done_at + 120) << "the stage intro's signal, then 120 frames";
    // The stage intro is the map marker's flight from the chosen character's
    // place to the stage's: its 50-frame wait first, its arrival the signal.
    ASSERT_GT(seen.arrived_at, 0) << "the travelling marker arrived";
    // The wait is asked for only when the marker has somewhere to fly, that is when the
    // character's number and the stage's differ.
    if (seen.character != seen.stage) { EXPECT_GT(seen.arrived_at, seen.done_at + 50); }
    EXPECT_NEAR(seen.finished_at, seen.arrived_at + 120, 2) << "120 frames after the arrival";
    EXPECT_TRUE(seen.marked) << "the stage's place is marked arrived";
    // The record starts at -1, so this also fails if the select never finished.
    EXPECT_GE(seen.stage, 0);
    EXPECT_LT(seen.stage, 12) << "the first stage of the order";
}

}  // namespace
}  // namespace galvo
