// The name-list select: the sides' starts and joins (defaults 0 and 4, a
// clashing late join moved on), the 30 frames before input, the colour
// rules, the 45-frame lock, the first confirmation's stage order, the ring
// cursor's wrap and the list's blinking row.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

// Starts each test with both sides out of play and nothing chosen, so a test sets only the fields
// its rule depends on.
class NameSelectTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(select_prev_character), kept_.keep(run_state), kept_.keep(flow_signal);
        for (FighterRecord& f : fighters) {
            f.pad_driven = 0, f.joined = 0, f.continued = 0, f.last_character = 255;
            f.character = 0, f.colour = 0, f.select_done = 0, f.select_locked = 0;
            f.select_confirm_shown = 0, f.select_hold = 0, f.choice_flag = 0;
        }
        // The stage order is marked as taken, so confirmations leave it alone; the test of the
        // first confirmation clears the mark itself.
        active_sides = 0, join_request = 0, stage_order_taken = 1;
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }
    // The select in its choosing step with no delay left.
    static void choosing(uint8_t delay = 0) {
        // Sets the select's state directly, without going through the join step. With the default
        // delay of 0 the very next step takes input; the clock is given a start value too, since
        // the list's blink is drawn from it.
        select_state.step = 1, select_state.sub_step = 0;
        select_state.input_delay = delay, select_state.auto_confirm = 0;
        select_state.clock = int16_t(kNameSelectBlink);
    }
    Kept kept_;
};

TEST_F(NameSelectTest, TheSidesStartOnTheirDefaultsOrTheirLastCharacter) {
    run_flow([&] {
        struct Case {
            const char* what;
            // The request has one bit a side: 1 is side 0, 2 is side 1, 3 both. The continued
            // marks decide between the default and the last character, which is set for both sides
            // in every case.
            uint8_t request, pad_driven0, pad_driven1, continued0, continued1;
            uint8_t character0, character1;
        } const cases[] = {
            {"no join: each pad-driven side on its default", 0, 1, 1, 0, 0, 0, 4},
            {"both join fresh", 3, 0, 0, 0, 0, 0, 4},
            {"both join, side 1 continuing", 3, 0, 0, 0, 1, 0, 7},
            {"side 0 joins continuing", 1, 0, 1, 1, 0, 9, 6},
            {"side 1 joins fresh", 2, 1, 0, 0, 0, 6, 4},
        };
        for (const Case& c : cases) {
            fighters[0].pad_driven = c.pad_driven0, fighters[1].pad_driven = c.pad_driven1;
            fighters[0].continued = c.continued0, fighters[1].continued = c.continued1;
            fighters[0].last_character = 9, fighters[1].last_character = 7;
            // Character 6 is neither side's default nor last character, so a 6 afterwards means
            // the side was left alone, as side 1 is when only side 0 joins. Colour 1 shows in the
            // same way whether the colour was reset.
            fighters[0].character = fighters[1].character = 6;
            fighters[0].colour = fighters[1].colour = 1;
            join_request = c.request;
            select_state.sub_step = 1;
            name_select_join_resolve();
            EXPECT_EQ(fighters[0].character, c.character0) << c.what;
            EXPECT_EQ(fighters[1].character, c.character1) << c.what;
            EXPECT_EQ(join_request, 0) << c.what;
            EXPECT_EQ(select_state.sub_step, 2) << c.what;
            for (int s = 0; s < 2; ++s) {
                const bool joined = c.request & (1 << s);
                // The colour goes back to 0 for a side that joins and, when there is no request at
                // all, for the sides already playing. A side that was playing while the other
                // joined is not checked.
                if (joined || (c.request == 0 && fighters[s].pad_driven)) {
                    EXPECT_EQ(fighters[s].colour, 0) << c.what;
                }
                if (joined) {
                    EXPECT_EQ(fighters[s].pad_driven, 1) << c.what;
                    EXPECT_EQ(fighters[s].continued, 0) << c.what << ": the continue mark is spent";
                }
            }
        }
    });
}

// Here one side is already choosing, so the newcomer must not land on its character. The step on
// is not the ring cursor's: a taken 0 gives 1, 4 gives 5 and 7 gives 0, while down on the ring
// goes from 0 to 4 and from 7 to 10.
TEST_F(NameSelectTest, ALateJoinOnTheOthersCharacterMovesOn) {
    run_flow([&] {
        struct Case {
            const char* what;
            uint8_t request, other_character, continued, last;
            uint8_t placed;
        } const cases[] = {
            {"side 0 fresh, side 1 on 0", 1, 0, 0, 255, 1},
            {"side 1 fresh, side 0 on 4", 2, 4, 0, 255, 5},
            {"side 1 continuing on 7, taken", 2, 7, 1, 7, 0},
            {"side 0 fresh, no clash", 1, 3, 0, 255, 0},
            {"side 1 continuing on 10, free", 2, 2, 1, 10, 10},
        };
        for (const Case& c : cases) {
            const int side = c.request == 1 ? 0 : 1;
            FighterRecord& f = fighters[side];
            // Colour 1 must survive: a late join keeps the colour, unlike
            // name_select_join_resolve, which sets it to 0.
            f.pad_driven = 0, f.continued = c.continued, f.last_character = c.last, f.colour = 1;
            fighters[1 - side].pad_driven = 1, fighters[1 - side].character = c.other_character;
            join_request = c.request;
            // Any value other than 1500 would do; it shows that a late join starts the choosing
            // time again.
            select_state.clock = 77;
            name_select_late_join();
            EXPECT_EQ(f.character, c.placed) << c.what;
            EXPECT_EQ(f.pad_driven, 1) << c.what;
            EXPECT_EQ(f.colour, 1) << c.what << ": the colour is not reset";
            EXPECT_EQ(join_request, 0) << c.what;
            EXPECT_EQ(select_state.clock, 1500) << c.what;
        }
        // Without a request the function must return before it touches a record, as it may be
        // called on frames when nobody joins.
        join_request = 0;
        fighters[0].character = 3;
        name_select_late_join();
        EXPECT_EQ(fighters[0].character, 3) << "no request, nothing";
    });
}

TEST_F(NameSelectTest, InputIsFirstTakenOnTheThirtiethChoosingFrame) {
    run_flow([&] {
        fighters[0].pad_driven = 1;
        // The full delay is loaded here, where the other tests start with none.
        choosing(kNameSelectDelay);
        int frame = 0;
        while (!fighters[0].select_confirm_shown && frame < 40) {
            // The button is pressed anew on every frame, so the first frame that takes input
            // confirms at once: 29 presses are ignored and the thirtieth counts.
            press(0, 0x40);
            name_select_step();
            ++frame;
        }
        EXPECT_EQ(frame, 30);
        EXPECT_EQ(fighters[0].select_locked, kNameSelectLock);
        release();
        // The lock shows the choice 45 frames; then the side is done and the
        // select goes on to its stage step.
        for (int i = 0; i < 44; ++i) name_select_step();
        // After 44 steps one frame of the lock is left, so neither the side nor the select may
        // have moved on; the next step changes both.
        EXPECT_EQ(fighters[0].select_done, 0);
        EXPECT_EQ(select_state.step, 1);
        name_select_step();
        EXPECT_EQ(fighters[0].select_done, 1);
        EXPECT_EQ(select_state.step, 2) << "side 1 takes no part: it counts as done";
    });
}

TEST_F(NameSelectTest, StartAndTheConfirmOrderKeepTwoSidesOnOneCharacterApart) {
    run_flow([&] {
        // Start asks for colour 1 and falls back to 0 when the other side has the same character
        // in 1. An attack button asks for 0 and gives way to 1 only if the other has confirmed in
        // 0. A side out of play never stands in the way.
        struct Case {
            const char* what;
            uint8_t other_colour, other_done, other_in_play;
            uint16_t press;
            uint8_t colour;
        } const cases[] = {
            {"start, the other holds it in the alternate colour", 1, 1, 1, kPadStart, 0},
            {"start, the other holds it in the normal colour", 0, 1, 1, kPadStart, 1},
            {"start, no clash (the other is out of play)", 1, 1, 0, kPadStart, 1},
            {"attack, the other confirmed it in colour 0", 0, 1, 1, 0x40, 1},
            {"attack, the other still choosing on it", 0, 0, 1, 0x40, 0},
            {"attack, the other confirmed it in colour 1", 1, 1, 1, 0x40, 0},
        };
        for (const Case& c : cases) {
            choosing();
            FighterRecord& f = fighters[1];
            FighterRecord& o = fighters[0];
            f.pad_driven = 1, f.character = 2, f.colour = 0, f.select_done = 0, f.select_locked = 0;
            // The confirmation mark is left set by the case before and has to be cleared, or the
            // check below would pass without a new confirmation.
            f.select_confirm_shown = 0;
            o.pad_driven = c.other_in_play, o.character = 2, o.colour = c.other_colour;
            o.select_done = c.other_done, o.select_confirm_shown = 0;
            f.buttons_new = c.press;
            // Made equal to the current character, so that the step sees a confirmation without a
            // cursor move.
            select_prev_character = f.character;
            // Only side 1 is stepped, with its new buttons written straight into the record, so
            // side 0 keeps exactly the marks the case gave it.
            name_select_side_step(f);
            EXPECT_EQ(f.colour, c.colour) << c.what;
            EXPECT_EQ(f.select_confirm_shown, 1) << c.what;
        }
    });
}

// Side 0 has only just confirmed when side 1 is stepped, and its select_done is not set until the
// lock has run out. The colour rule must therefore also count a side that is still locked, or both
// would get colour 0.
TEST_F(NameSelectTest, TwoSidesConfirmingOneCharacterInOneFrameEndInTwoColours) {
    run_flow([&] {
        choosing();
        for (FighterRecord& f : fighters) f.pad_driven = 1, f.character = 5, f.colour = 0;
        press(0, 0x40);
        press(1, 0x40);
        name_select_step();
        EXPECT_EQ(fighters[0].colour, 0) << "side 0 is stepped first";
        EXPECT_EQ(fighters[1].colour, 1);
    });
}

TEST_F(NameSelectTest, OnlyTheFirstConfirmationOfTheRunPicksTheStageOrder) {
    run_flow([&] {
        choosing();
        // SetUp has set this, so it is cleared to let side 0's confirmation be the first of the
        // run.
        stage_order_taken = 0;
        fighters[0].pad_driven = fighters[1].pad_driven = 1;
        fighters[0].character = 6, fighters[1].character = 3;
        press(0, 0x40);
        name_select_step();
        EXPECT_EQ(stage_order_taken, 1);
        // The pick is the character of the side that confirmed, 6; side 1 stands on 3, so a second
        // pick would show.
        EXPECT_EQ(select_state.game_pick, 6);
        release();
        press(1, 0x40);
        name_select_step();
        EXPECT_EQ(fighters[1].select_confirm_shown, 1);
        EXPECT_EQ(select_state.game_pick, 6) << "the second confirmation picks nothing";
    });
}

TEST_F(NameSelectTest, TheAutoConfirmByteConfirmsWithoutAButton) {
    run_flow([&] {
        choosing();
        select_state.auto_confirm = 1;
        fighters[0].pad_driven = 1;
        // No button is pressed. The byte alone confirms on the first step, and the side goes into
        // the same lock as after a press.
        name_select_step();
        EXPECT_EQ(fighters[0].select_confirm_shown, 1);
        EXPECT_EQ(fighters[0].select_locked, kNameSelectLock);
    });
}

TEST_F(NameSelectTest, TheRingWrapsAtItsEnds) {
    run_flow([&] {
        // The ring follows the order of the list, not the character numbers, so a step can jump:
        // down from 0 is 4, down from 7 is 10, and up from 9 is 11.
        struct Case {
            uint8_t from;
            uint16_t press;
            uint8_t to;
            bool sound;
        } const cases[] = {
            {0, kPadUp, 8, true},     // the first slot to the last
            {8, kPadDown, 0, true},   // the last to the first
            {0, kPadDown, 4, true},   {7, kPadDown, 10, true},
            {9, kPadUp, 11, true},    {3, 0, 3, false},
        };
        for (const Case& c : cases) {
            FighterRecord& f = fighters[0];
            // The flag is set beforehand so that clearing it can be seen; with no direction
            // pressed, character 3 stays and so does the flag.
            f.character = c.from, f.buttons_new = c.press, f.choice_flag = 1;
            select_prev_character = c.from;
            select_move(f);
            EXPECT_EQ(f.character, c.to) << int(c.from);
            EXPECT_EQ(f.choice_flag, c.sound ? 0 : 1) << int(c.from) << ": a new character clears the choice flag";
        }
        // The same press took 0 to 8 in the first case, so standing still can only be due to the
        // hold.
        fighters[0].select_hold = 1, fighters[0].character = 0, fighters[0].buttons_new = kPadUp;
        select_move(fighters[0]);
        EXPECT_EQ(fighters[0].character, 0) << "the hold word stops the cursor";
    });
}

TEST_F(NameSelectTest, TheCurrentRowBlinksSixteenFramesAndStandsOnceLocked) {
    run_flow([&] {
        FighterRecord& f = fighters[1];
        f.character = 5;  // row 3
        // Each side has its own run of text entries, side 1's lying kNameSideEntries after side
        // 0's, so the same row needs this offset for side 1.
        const int entry = kNameRowEntry[3] + kNameSideEntries;
        struct Case {
            int16_t clock;
            uint16_t locked;
            uint8_t attribute;
        } const cases[] = {{16, 0, kNameNormal}, {15, 0, kNameShown}, {47, 0, kNameShown}, {16, 3, kNameShown}};
        for (const Case& c : cases) {
            select_state.clock = c.clock;
            f.select_locked = c.locked;
            name_select_list_draw(f);
            EXPECT_EQ(text_entries[entry].attribute, c.attribute) << c.clock;
            EXPECT_EQ(text_entries[entry].x, 240);
            // Row 2 is not the current one, so it keeps the normal attribute in both phases and
            // under the lock.
            EXPECT_EQ(text_entries[kNameRowEntry[2] + kNameSideEntries].attribute, kNameNormal);
        }
        // The entries' y counts upwards from the bottom of 256, hence the subtraction. From 160 to
        // 72 are 88 pixels over 11 steps, 8 for a row.
        EXPECT_EQ(256 - text_entries[kNameRowEntry[0] + kNameSideEntries].y, 160) << "row 0 at the top";
        EXPECT_EQ(256 - text_entries[kNameRowEntry[11] + kNameSideEntries].y, 72) << "row 11 at the bottom";
    });
}

}  // namespace
}  // namespace galvo
