// The screen between matches: the special stage's match skips the set-up
// for the closing step; otherwise the portraits stand while the message is
// typed, then 300 more frames, the fade and the closing step back to round
// step 0, the select file's backdrop on layer 2 of the select and this
// screen, in the select file's colours. And the select task's stage step: the fixed stage, 60 frames.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/selects/selects.h"
#include "games/galvo/engine/select/select_data.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

int layer2_cells_built() {
    int n = 0;
    for (uint16_t c : bg2_lists.codes) n += c != 0;
    return n;
}

class BetweenMatchTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        kept_.keep(run_state), kept_.keep(message_state), kept_.keep(flow_signal), kept_.keep(screen_character);
        kept_.keep(screen_character_alt), kept_.keep(palette_fade_running), kept_.keep(side_mode);
        kept_.keep(bg2_lists);
        game_flow = GameFlowState{};
        game_flow.step = 4;
    }
    void TearDown() override {
        kept_.restore();
        FlowTest::TearDown();
    }
    Kept kept_;
};

TEST_F(BetweenMatchTest, TheSpecialStagesMatchGoesStraightToTheClosingStep) {
    run_flow([&] {
        run_state.special_stage = 1;
        winner_screen_steps();
        EXPECT_EQ(game_flow.detail, 4);
        EXPECT_EQ(game_flow.timers[3], 5);
        for (int i = 0; i < 4; ++i) winner_screen_steps();
        EXPECT_EQ(game_flow.detail, 4);
        winner_screen_steps();
        EXPECT_EQ(game_flow.step, 0) << "the fifth frame closes the screen";
        EXPECT_EQ(game_flow.detail, 0);
    });
}

TEST_F(BetweenMatchTest, TheMessageIsTypedOutAndThenHeldThreeHundredFrames) {
    run_flow([&] {
        run_state.special_stage = 0;
        side_mode = 0;
        next_select.winner_character = 3, next_select.loser_character = 7;
        winner_screen_steps();
        ASSERT_EQ(game_flow.detail, 1);
        EXPECT_EQ(screen_character, 3);
        EXPECT_EQ(effect_free, 86 - 8) << "two pictures and six poses";
        EXPECT_TRUE(plane_enable_mask & 1 << kLayer2) << "the select file's backdrop on layer 2";
        EXPECT_GT(layer2_cells_built(), 0);
        int typed = -1, held = -1;
        for (int frame = 1; frame < 3000 && game_flow.detail < 3; ++frame) {
            palette_fade_running = 0;
            const int before = game_flow.detail;
            winner_screen_steps();
            if (before == 1 && game_flow.detail == 2) {
                EXPECT_EQ(message_state.done, 1);
                typed = frame;
            }
            if (before == 2 && game_flow.detail == 3) held = frame;
        }
        ASSERT_GT(typed, 1) << "the message takes frames to type";
        EXPECT_EQ(held - typed, 300);
    });
}

TEST_F(BetweenMatchTest, TheSelectScreenShowsTheSelectFilesBackdropOnLayerTwo) {
    run_flow([&] {
        side_mode = 0;
        plane_enable_mask = 8;
        for (uint16_t& c : bg2_lists.codes) c = 0;
        select_screen_setup();
        EXPECT_TRUE(plane_enable_mask & 1 << kLayer2);
        EXPECT_EQ(layer2_cells_built(), kLayer2Cells) << "every cell of the backdrop";
    });
}

// The select file's 512 + 512 colours: the first into the cell plane's rows
// (sets 0 and 1), the second into layer 2's (sets 4 and 5), where its
// backdrop takes its colours; layer 1's rows (sets 2 and 3) are not the
// select's.
TEST_F(BetweenMatchTest, TheSelectTakesItsFilesColoursIntoTheCellPlanesAndLayerTwosRows) {
    kept_.keep(source_palettes);
    run_flow([&] {
        side_mode = 1;
        for (uint16_t& c : source_palettes) c = 0x1234;
        select_screen_setup();
        const auto* file = reinterpret_cast<const uint16_t*>(select_file() + kSelectFilePalettes);
        int cell_plane = 0, layer2 = 0, layer1_kept = 0;
        for (int i = 0; i < 512; ++i) {
            cell_plane += source_palettes[i] == file[i];
            layer2 += source_palettes[4 * kPaletteSetColours + i] == file[512 + i];
            layer1_kept += source_palettes[2 * kPaletteSetColours + i] == 0x1234;
        }
        EXPECT_EQ(cell_plane, 512);
        EXPECT_EQ(layer2, 512);
        EXPECT_EQ(layer1_kept, 512);
        // Our file's layer-2 rows: lit colours past each row's clear first.
        EXPECT_EQ(source_palettes[4 * kPaletteSetColours + 16], 0);
        EXPECT_NE(source_palettes[4 * kPaletteSetColours + 17] & 0x7FFF, 0);
    });
}

TEST_F(BetweenMatchTest, TheTitleAndTheHighScoresShowTheirFilesBackdropOnLayerTwo) {
    run_flow([&] {
        for (int kind : {0, 2}) {
            plane_enable_mask = 8;
            for (uint16_t& c : bg2_lists.codes) c = 0;
            flow_screen_files_load(kind);
            EXPECT_TRUE(plane_enable_mask & 1 << kLayer2) << "kind " << kind;
            EXPECT_EQ(layer2_cells_built(), kLayer2Cells) << "every cell of the backdrop, kind " << kind;
        }
    });
}

TEST_F(BetweenMatchTest, TheSelectsStageStepTakesTheFixedStageAndWaitsSixtyFrames) {
    run_flow([&] {
        select_state.step = 2, select_state.sub_step = 0;
        run_state.stage_fixed = 1, run_state.forced_stage = 9, run_state.stage = 2;
        flow_signal = 0;
        select_task_stage_step();
        EXPECT_EQ(run_state.stage, 9);
        EXPECT_EQ(flow_signal, 1);
        for (int i = 0; i < 59; ++i) select_task_stage_step();
        EXPECT_EQ(select_state.step, 2);
        select_task_stage_step();
        EXPECT_EQ(select_state.step, 3);
        EXPECT_EQ(select_state.sub_step, 0);
    });
}

}  // namespace
}  // namespace galvo
