// The versus select of screen style 1: the character ring, START and the
// attack buttons' colours, the colour rule of two sides on one character, a
// confirmed side holding only 0x10 back to choosing, and the options page's
// bounds and conflict rule.
#include <gtest/gtest.h>

#include "games/galvo/tests/versus/versus_fixture.h"

namespace galvo {
namespace {

constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000, kStart = 0x0800;
constexpr uint16_t kLightKick = 0x40;

using VersusRingTest = VersusTest;

TEST_F(VersusRingTest, UpAndDownWalkTheRingWithWrap) {
    struct Case {
        uint8_t from;
        uint16_t press;
        uint8_t to;
    } const cases[] = {{0, kUp, 8}, {8, kDown, 0}, {0, kDown, 4}, {4, kDown, 1}, {7, kDown, 10}};
    // Every pass restores the character, its shown copy and a fresh side record, so a case never
    // depends on the move before it. The pairs show that the ring does not follow character
    // numbers: Down from 8 gives 0, then 4, then 1, while Up from 0 leads back to 8.
    for (const Case& c : cases) {
        fighters[0].character = c.from;
        versus_screen.shown_at_start[0] = c.from;
        versus_sides[0] = VersusSideSelect{};
        versus_sides[0].auto_confirm = 0;
        presses(0, c.press);
        versus_side_select(fighters[0]);
        EXPECT_EQ(fighters[0].character, c.to) << "from " << int(c.from);
        EXPECT_EQ(versus_shown_character(0), c.to);
        EXPECT_EQ(versus_sides[0].chosen, 0) << "a move chooses nothing";
    }
}

TEST_F(VersusRingTest, StartChoosesTheAlternateColourAndAnAttackTheNormalOneFlippedOnAClash) {
    for (int s = 0; s < 2; ++s) fighters[s].character = 3, versus_screen.shown_at_start[s] = 3;
    presses(0, kStart);
    versus_side_select(fighters[0]);
    EXPECT_EQ(fighters[0].colour, 1);
    EXPECT_EQ(versus_sides[0].chosen, 1);
    EXPECT_EQ(versus_sides[0].pose, 68);
    // Both sides stand on character 3 and side 0 already holds colour 1, so START's colour 1 would
    // clash here and side 1 ends on 0.
    presses(1, kStart);
    versus_side_select(fighters[1]);
    EXPECT_EQ(fighters[1].colour, 0) << "the same character and colour: the later flips";
    // A fresh record lets side 1 choose again. On character 5 it no longer matches side 0, so the
    // 0 below comes from the kick itself and not from a flip.
    versus_sides[1] = VersusSideSelect{};
    fighters[1].character = 5, versus_screen.shown_at_start[1] = 5;
    presses(1, kLightKick);
    versus_side_select(fighters[1]);
    EXPECT_EQ(fighters[1].colour, 0);
    EXPECT_EQ(versus_sides[1].confirm_delay, 90);
}

TEST_F(VersusRingTest, AConfirmedSideHoldingOnly0x10ChoosesAgain) {
    versus_sides[0].confirmed = 1;
    versus_sides[0].chosen = 1;
    versus_sides[0].post_confirm = 10;
    // The fighter's own character is left alone here. The 6 checked at the end must therefore have
    // been copied from this value when the side went back to choosing.
    versus_shown_character(0) = 6;
    presses(0, 0x10 | 0x20);
    versus_side_select(fighters[0]);
    EXPECT_EQ(versus_sides[0].confirmed, 1) << "not 0x10 alone";
    EXPECT_EQ(versus_sides[0].post_confirm, 9);
    presses(0, 0x10);
    versus_side_select(fighters[0]);
    EXPECT_EQ(versus_sides[0].confirmed, 0);
    EXPECT_EQ(versus_sides[0].chosen, 0);
    EXPECT_EQ(fighters[0].character, 6) << "back on the side block's character";
}

TEST_F(VersusRingTest, TheHandicapStaysInItsRangeAndSide0WinsAConflictOnTheStageRow) {
    uint8_t* half = versus_half(1);
    half[6] = 0;
    presses(1, kLeft);
    handicap_row(fighters[1], half);
    EXPECT_EQ(half[6], 0);
    half[6] = 7;
    presses(1, kRight);
    handicap_row(fighters[1], half);
    EXPECT_EQ(half[6], 7);
    EXPECT_EQ(text_entries[195 + 7].attribute, 44) << "level 7 lights all eight cells";
    EXPECT_EQ(text_entries[195].y, 256 - 152);
    // With both sides on row 2, side 0 moves 3 to 4 and side 1's Left is ignored. Had both presses
    // counted, the choice would be back at 3.
    versus_screen.row[0] = versus_screen.row[1] = 2;
    versus_stage_choice = 3;
    presses(0, kRight);
    stage_row(fighters[0], versus_half(0));
    presses(1, kLeft);
    stage_row(fighters[1], half);
    EXPECT_EQ(versus_stage_choice, 4) << "moved right only";
    // Side 1 alone on the row moves it.
    versus_screen.row[0] = 0;
    presses(1, kLeft);
    stage_row(fighters[1], half);
    EXPECT_EQ(versus_stage_choice, 3);
}

TEST_F(VersusRingTest, AWholeSelectEndsWithTheFinishedFlag) {
    const int frames = play(
        [] {
            while (!select_finished) {
                versus_select_step();
                task_sleep(1);
            }
            task_end();
        },
        1000, [](int n) {
            // The pads are released on frames without a press, so each press arrives as a new one.
            // Side 0 keeps moving down on multiples of 10 until the kick at a remainder of 5
            // chooses for it.
            uint16_t p0 = 0, p1 = 0;
            if (select_phase() == 1 && !palette_fade_running && n % 10 == 0) {
                if (!versus_sides[0].chosen) p0 = kDown;
                if (!versus_sides[1].chosen) p1 = kStart;
            }
            if (select_phase() == 1 && n % 10 == 5 && !versus_sides[0].chosen) p0 = kLightKick;
            if (select_phase() == 2 && select_step_byte() == 2 && n % 10 == 0) p0 = kStart;
            pads(p0, p1);
        });
    // Reaching the 1000-frame limit would mean the task's loop never saw the finished flag.
    EXPECT_LT(frames, 1000);
    EXPECT_TRUE(select_finished);
    // Side 0 chose with the kick, which gives colour 0, so side 1 keeps 1 even if both stand on
    // one character.
    EXPECT_EQ(fighters[1].colour, 1) << "START's colour";
}

}  // namespace
}  // namespace galvo
