// The versus mode: the game speed's second engine steps (speed 10 two steps
// every frame, 0 never, the highest setting's stored 11 as 10), the grid
// cursor with its editions at the ends, the confirm test and its colours,
// the colour clash, a confirmed side's undo, the option lines and the shared
// line's rule, the record table's places, the effect objects' rules the mode
// sets, and the select screen run as the task runs it, through the options to
// the fights' mode.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/versus/versus.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/pad_latch.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/versus/versus_select.h"
#include "games/galvo/tests/modes/flow_fixture.h"
#include "games/galvo/tests/support/battle_pass_override.h"

namespace galvo {
namespace {

// These tests drive the versus mode through global engine state: a test writes the fighter
// records, side records and settings, calls one versus function or runs frames, then reads the
// same globals back. Tests that need the engine's task surroundings do their work inside run_flow,
// and some hand a task to run_as_task as well. The fixture keeps copies of the globals it
// overwrites and puts them back afterwards, so the order of the tests does not matter to them. The
// counter here is raised by counting_pass, which stands in for the battle pass while the speed is
// measured.
int g_passes = 0;
void counting_pass() { ++g_passes; }

class VersusTest : public FlowTest {
protected:
    // The base fixture is set up first, and the keeps come before the first write, since a value
    // kept after a change would be restored changed. The mode's function override is among them,
    // so a counting pass cannot stay installed for a later test.
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(versus_flow), kept_.keep(versus_settings), kept_.keep(versus_mode_sides), kept_.keep(versus_mode_records);
        kept_.keep(rules_edition), kept_.keep(versus_battle_pass_override), kept_.keep(round_work), kept_.keep(engine_records);
        // Both sides start unconfirmed and unlocked on edition 2, GALVO. choice_flag starts at 1
        // because a cursor move is expected to take it to 0.
        for (FighterRecord& f : fighters) {
            f.select_done = 0, f.select_locked = 0, f.select_confirm_shown = 0, f.select_hold = 0;
            f.select_confirm_wait = 0, f.alt_colour_blocked = 0, f.choice_flag = 1, f.colour = 0;
            f.rules_edition() = 2;
        }
        versus_flow = VersusFlow{};
        select_state.auto_confirm = 0, select_state.alt_countdown = 0;
    }
    void TearDown() override {
        // Undoes SetUp in reverse: this class's globals go back before the base fixture takes down
        // its own state.
        kept_.restore();
        FlowTest::TearDown();
    }
    // Engine steps of fight passes in `frames` frames at stored speed `speed`.
    static int passes_in(uint8_t speed, int frames) {
        versus_settings.speed = speed;
        // Puts the mode at its fights as already entered, so the frames counted are fight frames.
        // second_step and speed_pos go back to 0 so that each measurement begins at the same place
        // in the speed pattern; a position left by the previous speed could shift the total.
        versus_flow.step = 1, versus_flow.entered = 1, versus_flow.second_step = 0, versus_flow.speed_pos = 0;
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.step = 5;
        round_work.round_settled = 0;
        versus_battle_pass_override = counting_pass;
        g_passes = 0;
        // The total alone could hide an uneven run, such as three steps in one frame and none in
        // the next, so the smallest and largest counts per frame are kept too. 99 is just a start
        // above any expected count.
        int most = 0, fewest = 99;
        for (int i = 0; i < frames; ++i) {
            const int before = g_passes;
            versus_mode_frame();
            most = std::max(most, g_passes - before);
            fewest = std::min(fewest, g_passes - before);
        }
        EXPECT_LE(most, 2) << "at most two steps in a frame";
        EXPECT_GE(fewest, 1) << "at least one step in a frame";
        return g_passes;
    }
    Kept kept_;
};

TEST_F(VersusTest, TheGameSpeedRunsSecondStepsByItsPattern) {
    run_flow([&] {
        struct Case {
            uint8_t stored;
            // One step per frame gives 20, and a stored speed n adds n second steps in ten frames.
            // Speed 3 gives 20 + 2 * 3 = 26 and speed 9 gives 20 + 2 * 9 = 38. Stored 11 and 200
            // are both held to 10, hence 40.
            int passes;  // in 20 frames
        } const cases[] = {{0, 20}, {10, 40}, {3, 26}, {5, 30}, {9, 38}, {1, 22}, {11, 40}, {200, 40}};
        for (const Case& c : cases) EXPECT_EQ(passes_in(c.stored, 20), c.passes) << "stored speed " << int(c.stored);
    });
}

TEST_F(VersusTest, TheSpeedOptionShowsZeroToSevenAndStoresItsValues) {
    struct Case {
        // Shown and stored values part above 4: shown 5, 6 and 7 are stored as 7, 9 and 11. Code
        // that reads the setting has to say which of the two it means.
        uint8_t stored, shown;
    } const cases[] = {{0, 0}, {4, 4}, {7, 5}, {9, 6}, {11, 7}};
    for (const Case& c : cases) EXPECT_EQ(versus_speed_shown(c.stored), c.shown) << int(c.stored);
    EXPECT_EQ(versus_speed_row(11), 10) << "the highest setting runs the last row";
    EXPECT_EQ(versus_speed_row(10), 10);
    EXPECT_EQ(versus_speed_row(4), 4);
}

TEST_F(VersusTest, TheGridCursorChangesEditionAtItsEnds) {
    run_flow([&] {
        struct Case {
            const char* what;
            // Character numbers do not simply follow the columns. QZ3 has four columns, with 4 to
            // 7 in row 1. WEXA and GALVO have six, and there the last two columns hold 10 and 11
            // in row 0 but 9 and 8 in row 1. So up from 10 gives 9, and right from 8 leaves the
            // grid for QZ3's character 4. A change of edition keeps the row. Leftwards the
            // editions follow each other as 0, 2, 1, 0.
            uint8_t edition, character;
            uint16_t press;
            uint8_t to_edition, to_character;
        } const cases[] = {
            {"QZ3 right at column 3: WEXA column 0", 0, 3, 0x2000, 1, 0},
            {"QZ3 left at column 0: GALVO column 5", 0, 0, 0x8000, 2, 11},
            {"WEXA left at column 0, row 1: QZ3 column 3", 1, 4, 0x8000, 0, 7},
            {"GALVO left at column 0: WEXA column 5", 2, 0, 0x8000, 1, 11},
            {"GALVO right at column 5: QZ3 column 0", 2, 8, 0x2000, 0, 4},
            {"WEXA right inside the row", 1, 10, 0x2000, 1, 11},
            {"down", 2, 2, 0x4000, 2, 6},
            {"up from row 0 to row 1", 2, 10, 0x1000, 2, 9},
        };
        for (const Case& c : cases) {
            FighterRecord& f = fighters[0];
            // choice_flag is raised again for each case, so the 0 checked below comes from this
            // move and not from an earlier one.
            f.rules_edition() = c.edition, f.character = c.character, f.buttons_new = c.press, f.choice_flag = 1;
            // The edition is held twice, in the fighter record and in the side's entry of
            // rules_edition. Both start equal here, and the move has to change both together.
            rules_edition[0] = c.edition;
            versus_cursor_move(f);
            EXPECT_EQ(f.rules_edition(), c.to_edition) << c.what;
            EXPECT_EQ(rules_edition[0], c.to_edition) << c.what;
            EXPECT_EQ(f.character, c.to_character) << c.what;
            EXPECT_EQ(f.choice_flag, 0) << c.what;
        }
        FighterRecord& f = fighters[0];
        // The last case left this side on GALVO, where a press to the right from character 2 would
        // stay inside the row and move on, so an unchanged 2 shows the hold at work.
        f.select_hold = 1, f.character = 2, f.buttons_new = 0x2000;
        versus_cursor_move(f);
        EXPECT_EQ(f.character, 2) << "the hold stops the cursor";
    });
}

TEST_F(VersusTest, TheConfirmTestPicksTheColoursByEdition) {
    struct Case {
        const char* what;
        // Button 0x40 asks for the normal colour and 0x20 for the alternate. QZ3 and WEXA use 0
        // and 1. GALVO uses 2 and 0, with the two swapped for character 8. A blocked alternate
        // still confirms but falls back to the normal colour. QZ3 refuses character 10, which its
        // four columns do not hold.
        uint8_t edition, character;
        uint16_t press;
        int32_t blocked;
        bool confirms;
        uint8_t colour;
    } const cases[] = {
        {"QZ3 on character 10", 0, 10, 0x40, 0, false, 0},
        {"QZ3 normal", 0, 3, 0x40, 0, true, 0},
        {"QZ3 alternate", 0, 3, 0x20, 0, true, 1},
        {"WEXA alternate", 1, 9, 0x20, 0, true, 1},
        {"GALVO normal", 2, 3, 0x40, 0, true, 2},
        {"GALVO normal on 8", 2, 8, 0x40, 0, true, 0},
        {"GALVO alternate", 2, 3, 0x20, 0, true, 0},
        {"GALVO alternate on 8", 2, 8, 0x20, 0, true, 2},
        {"alternate blocked: the normal colour", 1, 3, 0x20, 1, true, 0},
        {"no button", 2, 3, 0x1000, 0, false, 5},
    };
    for (const Case& c : cases) {
        FighterRecord& f = fighters[1];
        f.rules_edition() = c.edition, f.character = c.character, f.buttons_new = c.press;
        // Colour 5 is one that no confirming case expects, so finding it again after the "no
        // button" case shows that the test left the colour alone.
        f.alt_colour_blocked = c.blocked, f.colour = 5;
        EXPECT_EQ(versus_confirm_test(f), c.confirms) << c.what;
        // For a refused character the colour is left open: the QZ3 case on character 10 checks the
        // return value and nothing more.
        if (c.confirms || c.colour == 5) {
            EXPECT_EQ(f.colour, c.colour) << c.what;
        }
    }
}

TEST_F(VersusTest, TwoSidesConfirmingOneCharacterAndColourEndApart) {
    run_flow([&] {
        for (FighterRecord& f : fighters) f.character = 5, f.buttons_new = 0x40;
        fighters[0].rules_edition() = 2, fighters[1].rules_edition() = 2;
        // Order decides who gives way. Side 0 takes GALVO's normal colour 2 first; side 1 then
        // asks for the same 2 on the same character and gets 2 XOR 2 = 0.
        versus_side_choose(fighters[0]);
        versus_side_choose(fighters[1]);
        EXPECT_EQ(fighters[0].colour, 2);
        EXPECT_EQ(fighters[1].colour, 0) << "GALVO: XOR 2";
        EXPECT_EQ(fighters[1].select_locked, 90);
        // Second round with WEXA on both sides. Side 1's lock and shown confirm are cleared so
        // that it can confirm again, and its colour starts at 2, which neither outcome gives. Side
        // 0 already holds the normal colour 0, so side 1 ends on 0 XOR 1 = 1.
        fighters[1].rules_edition() = 1, fighters[1].colour = 2;
        fighters[1].select_confirm_shown = 0, fighters[1].select_locked = 0;
        fighters[0].colour = 0, fighters[0].rules_edition() = 1;
        fighters[1].buttons_new = 0x40;
        versus_side_choose(fighters[1]);
        EXPECT_EQ(fighters[1].colour, 1) << "WEXA: XOR 1";
    });
}

TEST_F(VersusTest, ALockedSideIsDoneAfterNinetyFramesAndAnUndoTakesItBack) {
    run_flow([&] {
        FighterRecord& f = fighters[0];
        f.character = 6, f.buttons_new = 0x40;
        // The side's option record names character 2 while the cursor stands on 6, so the undo
        // below has a different character to go back to.
        versus_mode_sides[0].grid_character = 2;
        versus_side_choose(f);
        // The press is taken away after the confirming call; left in place, each later call would
        // see it as a new press.
        f.buttons_new = 0;
        // The confirm sets the lock to 90. After 89 more calls the side is still not done, and the
        // 90th finishes it and starts the 48-frame wait.
        for (int i = 0; i < 89; ++i) versus_side_choose(f);
        EXPECT_EQ(f.select_done, 0);
        versus_side_choose(f);
        EXPECT_EQ(f.select_done, 1);
        EXPECT_EQ(f.select_confirm_wait, 48);
        // An undo is still accepted once the side is done: it clears both select_done and the
        // shown confirm.
        f.buttons_new = 0x20;
        versus_side_choose(f);
        EXPECT_EQ(f.select_done, 0);
        EXPECT_EQ(f.select_confirm_shown, 0);
        EXPECT_EQ(f.character, 2) << "back on the option record's character";
    });
}

TEST_F(VersusTest, TheOptionLinesKeepTheirRanges) {
    run_flow([&] {
        versus_settings = VersusSettings{2, 2, 1, 0, 0, 0};
        versus_mode_sides[0].handicap = 7;
        // The arguments are the side, the option line and the direction. The lines differ at their
        // ends: handicap and speed stop there, while rounds and stage wrap round.
        versus_option_change(0, 0, 1);
        EXPECT_EQ(versus_mode_sides[0].handicap, 7) << "clamped";
        versus_option_change(0, 0, -1);
        EXPECT_EQ(versus_mode_sides[0].handicap, 6);
        // Nine steps are more than the seven from shown 0 to shown 7, so this also checks that the
        // speed stays at the top. One step back goes from 11 to 9, not to 10.
        for (int i = 0; i < 9; ++i) versus_option_change(0, 1, 1);
        EXPECT_EQ(versus_settings.speed, 11) << "shown 7 stores 11";
        versus_option_change(0, 1, -1);
        EXPECT_EQ(versus_settings.speed, 9);
        versus_option_change(0, 2, 1);
        EXPECT_EQ(versus_settings.clock, 0);
        versus_settings.rounds = 3;
        versus_option_change(0, 3, 1);
        EXPECT_EQ(versus_settings.rounds, 1) << "4 wraps to 1";
        versus_option_change(0, 3, -1);
        EXPECT_EQ(versus_settings.rounds, 3) << "0 wraps to 3";
        versus_settings.stage_choice = 0;
        versus_option_change(0, 4, -1);
        EXPECT_EQ(versus_settings.stage_choice, 12) << "the random entry";
        // 255 is no stage number but the mark of the random entry, so it must be replaced by a
        // drawn stage before it is used as one.
        EXPECT_EQ(kVersusStageOrder[12], 255);
        // The shared line: side 1 going the other way is ignored.
        versus_mode_sides[0].option_line = versus_mode_sides[1].option_line = 3;
        versus_settings.rounds = 2;
        // Side 0 presses right and side 1 left on the same line. If both counted, rounds would go
        // from 2 to 3 and back to 2, so the 3 shows that side 1 was ignored.
        fighters[0].buttons_new = 0x2000, fighters[1].buttons_new = 0x8000;
        versus_options_step();
        EXPECT_EQ(versus_settings.rounds, 3);
        fighters[0].buttons_new = 0, fighters[1].buttons_new = 0x8000;
        versus_options_step();
        EXPECT_EQ(versus_settings.rounds, 2) << "alone, side 1 changes it";
    });
}

TEST_F(VersusTest, TheRecordTableIsPlacedByColumnAndRow) {
    // The first index is the row and the second the column, in the records as in
    // versus_record_place. The last row and column, 17 and 11, are used to catch a swap of the
    // two. The cap affects the digits drawn: 150 gives tens 9 and units 9.
    versus_mode_records[0][0] = 7;
    versus_mode_records[17][11] = 150;
    const RecordPlace a = versus_record_place(0, 0);
    EXPECT_EQ(a.x, kRecordColumnX[0] + 107);
    EXPECT_EQ(a.y, 197);
    EXPECT_EQ(a.tens, 0);
    EXPECT_EQ(a.units, 7);
    const RecordPlace b = versus_record_place(17, 11);
    EXPECT_EQ(b.y, 9);
    EXPECT_EQ(b.tens, 9);
    EXPECT_EQ(b.units, 9) << "above 99 shows 99";
    EXPECT_EQ(versus_record_place(18, 0).x, 0) << "outside the table: nothing";
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

// The select screen run as the task runs it: both sides choose, the options
// come up, START fixes the stage and the fade leads to the fights' mode.
// The mode's task gives the sides their stored rules editions and its effect
// objects GALVO's (effects_rules 2), whatever edition set them before.
TEST_F(VersusTest, TheModeSetsTheEffectObjectsRulesToGalvos) {
    run_flow([&] {
        effects_rules() = 0;  // QZ3's, as its edition's set-up leaves it
        // The low four bits hold side 0's edition and the high four bits side 1's, so 0x10 reads
        // as 0 and 1.
        versus_settings.editions = 0x10;  // side 0 QZ3, side 1 WEXA
        run_as_task(versus_mode_task, 3);
        game_threads_kill();
    });
    EXPECT_EQ(rules_edition[0], 0);
    EXPECT_EQ(rules_edition[1], 1);
    EXPECT_EQ(effects_rules(), 2);
}

// The select's stage step with the random stage chosen (the choice's last
// entry) takes the versus selects' random stage (versus_random_stage): it
// ends for a state whose draws never name a stage (12, a fixed point of the
// generator, and 0x404F, which leads to one) as for any other.
TEST_F(VersusTest, TheRandomStageIsDecidedEvenWhereTheDrawsNameNone) {
    // This test also writes the generator and the select state, which SetUp does not keep.
    kept_.keep(random_state), kept_.keep(select_state);
    for (const uint16_t state : {uint16_t(12), uint16_t(0x404F), uint16_t(451)}) {
        SCOPED_TRACE(state);
        random_state = state;
        versus_settings.stage_choice = kVersusStageChoices - 1;
        // Enters the select screen straight at its stage step, before the stage is fixed; sub_step
        // 1 afterwards shows that the step was completed.
        select_state.step = 3, select_state.sub_step = 0;
        versus_select_screen();
        EXPECT_LT(run_state.stage, 12);
        EXPECT_EQ(run_state.stage_fixed, 1);
        EXPECT_EQ(select_state.sub_step, 1);
        const uint16_t after = random_state;
        // Rewinds the generator and draws directly. The same stage and the same final state show
        // that the screen used this function and made no further draws of its own.
        random_state = state;
        EXPECT_EQ(run_state.stage, versus_random_stage());
        EXPECT_EQ(random_state, after);
    }
}

TEST_F(VersusTest, TheSelectScreenLeadsThroughTheOptionsToTheFights) {
    run_flow([&] {
        // The task body is a lambda without captures, so its results leave it through statics.
        // These outlive the test, which is why they are set again on the next line.
        static int mode_at, options_at, frames;
        mode_at = options_at = -1, frames = 0;
        versus_settings.stage_choice = 3;
        // The default button map: the raw buttons are the engine's.
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < kButtonMapEntries; ++i)
                engine_records.current_options.SetMask(side, i, int16_t(kDefaultButtonMap[i]));
        run_as_task(
            [] {
                versus_flow = VersusFlow{};
                versus_flow.step = 0;
                game_flow = GameFlowState{};
                select_state.step = select_state.sub_step = 0;
                // The limit lies below the 700 passes given to the task, so a screen that does not
                // lead on ends the loop with mode_at still -1 and the checks fail instead of
                // hanging.
                for (; frames < 600; ++frames) {
                    const int f = frames;
                    // The buttons are released at the start of each frame, which makes the presses
                    // below last a single frame.
                    pad_states[0].held = pad_states[1].held = 0;
                    if (f == 40) pad_states[0].held = pad_states[1].held = 0x40;
                    // START comes well after the options are due: the confirm at 40, the lock of
                    // 90 and the wait of 48 add up to 178.
                    if (f == 300) pad_states[0].held = 0x0800;
                    // Marks the palette fade as finished before each frame, so that a wait for it
                    // does not hold the screen.
                    palette_fade_running = 0;
                    versus_mode_frame();
                    if (options_at < 0 && select_state.step == 2) options_at = f;
                    if (game_flow.mode == 1) {
                        mode_at = f;
                        break;
                    }
                    // Gives the frame up to the scheduler; without it the whole loop would run
                    // within one pass of the task.
                    task_sleep(1);
                }
                task_end();
            },
            700);
        EXPECT_GT(options_at, 40 + 90) << "the 90-frame lock and the 48-frame wait first";
        EXPECT_GT(mode_at, 300);
        EXPECT_LT(mode_at, 310);
        // The choice is a position in the stage order, not a stage number, so it is looked up
        // before the comparison.
        EXPECT_EQ(run_state.stage, kVersusStageOrder[3]);
        EXPECT_EQ(run_state.stage_fixed, 1);
    });
}

}  // namespace
}  // namespace galvo
