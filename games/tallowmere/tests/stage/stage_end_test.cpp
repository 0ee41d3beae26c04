// The stage end: the play ends once every active player walks out, and game
// mode 16 runs its states for 1, 1, 49, 48, 97 and 1 frames; the view scrolls
// from the cleared stage's place by the table's velocities for 47 frames;
// the label flashes 2 frames in 33; the next stage is set up, the last stage
// leads to the ending, and a shared or wireless play starts the game over.
// The fades sleep through the kernel, which a call outside a task returns
// from at once, so the mode routine runs here a call a frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/stage_end.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/stage/stage_fixture.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "games/tallowmere/tests/support/type_standin_log.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/save/system_data.h"

namespace tallowmere_test {
namespace {

class StageEnd : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        SystemDataRef sd;
        game_sharing_ = sd->gameSharing;
        reset_word_ = g_task_kernel.reset_word;
        obj_pool_init_d();
        obj_pool_init_f();
        a5_wb(kPlayByte, 1);
        a5_wb(kGameMode, kStageEndMode);
        // The save scene the next stage's set-up asks for stays queued here
        // (no frame work runs it): the test takes it back.
        ASSERT_EQ(queued_scene(), -1);
    }
    void TearDown() override {
        save_scene_take();
        SystemDataRef sd;
        sd->gameSharing = game_sharing_;
        g_task_kernel.reset_word = reset_word_;
        StageTest::TearDown();
    }
    // The scene request waiting first (the shell's manager exists once asked).
    static int32_t queued_scene() { return scene_manager() != nullptr ? scene_manager()->Request(0) : -1; }
    static void save_scene_take() {
        if (queued_scene() == 11) scene_manager()->PopRequest();
    }
    static uint8_t state() { return stage_end_record()[stage_end::state]; }
    static uint32_t camera_long(uint16_t camera, uint32_t field) { return obj_l(a5_address(camera), field); }
    // Runs mode 16 until it leaves the mode (or `limit` frames): the frames each
    // state took.
    static std::vector<int> states_run(int limit = 1000) {
        std::vector<int> frames(6, 0);
        for (int f = 0; f < limit && a5_b(kGameMode) == kStageEndMode; ++f) {
            ++frames[state() / 2];
            stage_end_mode();
        }
        return frames;
    }

private:
    int32_t game_sharing_ = 0;
    uint32_t reset_word_ = 0;
};

TEST_F(StageEnd, ThePlayEndsWhenEveryActivePlayerHasLeft) {
    struct Case {
        const char* what;
        uint8_t signal;
        int active[3];
        uint16_t state_word[3];  // mode << 8 | sub-mode
        bool ends;
    };
    const Case cases[] = {
        {"no signal", 0, {1, 0, 0}, {0x000C, 0, 0}, false},
        {"no active player", 1, {0, 0, 0}, {0, 0, 0}, true},
        {"stage exit", 1, {1, 1, 0}, {0x000C, 0x000C, 0x0204}, true},
        {"last word below 0x020C", 1, {1, 0, 1}, {0x000C, 0, 0x020B}, true},
        {"one still at 0x020C", 1, {1, 1, 0}, {0x000C, 0x020C, 0}, false},
        {"one still entering", 1, {1, 0, 0}, {0x0008, 0, 0}, false},
        {"one in hit reactions", 1, {0, 1, 0}, {0, 0x0400, 0}, false},
    };
    for (const Case& c : cases) {
        fresh();
        a5_wb(kPlayByte, 1);
        a5_wb(kGameMode, 12);
        a5_wb(kStageEndSignal, c.signal);
        for (int n = 0; n < 3; ++n) {
            a5_wb(player_record(n) + obj::active, c.active[n]);
            a5_wb(player_record(n) + obj::routine, c.state_word[n] >> 8);
            a5_wb(player_record(n) + obj::sub_state, c.state_word[n] & 0xFF);
        }
        stage_end_check();
        EXPECT_EQ(a5_b(kGameMode), c.ends ? 16 : 12) << c.what;
        EXPECT_EQ(queued_sounds(), c.ends ? std::vector<uint16_t>{kStageEndSound} : std::vector<uint16_t>{}) << c.what;
    }
}

TEST_F(StageEnd, ModeSixteenRunsItsStatesForTheirFramesThenSetsTheNextStageUp) {
    a5_wb(kStageNumber, 0);
    type_standin_log_keep(true);
    EXPECT_EQ(states_run(), (std::vector<int>{1, 1, 49, 48, 97, 1}));
    EXPECT_EQ(a5_rw(kGameMode), kStageSetupMode);  // the word: mode 4, sub-state 0
    EXPECT_EQ(a5_rw(0x8F28), 0);
    EXPECT_EQ(a5_b(kStageNumber), 1);
    EXPECT_EQ(a5_b(kPlayersHidden), 1);
    EXPECT_EQ(a5_b(kFastForwardEnable), 0);  // fast-forward off
    EXPECT_EQ(a5_b(kTimerOff), 2);
    // The map screen's objects: two palette scripts of list D (type 4, +54 18
    // and 19) and the tile animator of list F (type 0, script 19), each run by
    // its own handler.
    int list_d = 0, list_f = 0;
    for (const TypeStandinNote& n : type_standin_log()) {
        list_d += n.list == 'D' && n.type == 4;
        list_f += n.list == 'F';
    }
    type_standin_log_keep(false);
    EXPECT_EQ(list_d, 0);
    EXPECT_EQ(list_f, 0);
    // The scroll's sound (13) follows the stage end's set-up.
    const std::vector<uint16_t> sounds = queued_sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 13), 1);
}

TEST_F(StageEnd, FromEachStageTheViewMovesByItsVelocitiesFor47Frames) {
    const int16_t positions[16][2] = {{96, 202},  {137, 159}, {234, 165}, {215, 188}, {287, 188}, {347, 204},
                                      {300, 235}, {300, 278}, {270, 293}, {224, 293}, {170, 285}, {151, 312},
                                      {151, 341}, {85, 255},  {46, 255},  {4, 287}};
    const int vx[15] = {218, 517, -101, 384, 320, -250, 0, -160, -197, -288, -101, 0, -352, -208, -224};
    const int vy[15] = {-229, 32, 122, 0, 85, 165, 229, 80, 0, -42, 144, 154, -458, 0, 170};
    for (int s = 0; s < 15; ++s) {
        fresh();
        obj_pool_init_d();
        obj_pool_init_f();
        a5_wb(kPlayByte, 1);
        a5_wb(kGameMode, kStageEndMode);
        a5_wb(kStageNumber, s);
        for (int f = 0; f < 1000 && state() != 8; ++f) stage_end_mode();
        for (uint16_t camera : {kCamera1, kCamera2}) {
            // 16.16 positions: 47 frames of the velocity in 1/256 pixel.
            const uint32_t x = static_cast<uint32_t>(positions[s][0] * 65536 + 47 * vx[s] * 256);
            const uint32_t y = static_cast<uint32_t>(positions[s][1] * 65536 + 47 * vy[s] * 256);
            EXPECT_EQ(camera_long(camera, obj::x), x) << "stage " << s;
            EXPECT_EQ(camera_long(camera, obj::y), y) << "stage " << s;
        }
        save_scene_take();
    }
}

TEST_F(StageEnd, FromStageZeroTheViewMoves40PixelsRightAnd42Up) {
    a5_wb(kStageNumber, 0);
    for (int f = 0; f < 1000 && state() != 8; ++f) stage_end_mode();
    // 218 x 47 / 256 = 40.0234375 right, 229 x 47 / 256 = 42.04296875 up.
    EXPECT_DOUBLE_EQ(camera_long(kCamera1, obj::x) / 65536.0, 96 + 40.0234375);
    EXPECT_DOUBLE_EQ(camera_long(kCamera1, obj::y) / 65536.0, 202 - 42.04296875);
}

TEST_F(StageEnd, TheLabelFlashesTwoFramesInThirtyThree) {
    a5_wb(kStageNumber, 3);
    stage_end_mode();  // set-up
    stage_end_mode();  // the map: the label in attribute 22
    const uint32_t label = cell_at(kTextPlane1, 22, 13);
    EXPECT_EQ(attribute_at(label), 22);
    EXPECT_EQ(code_at(label), kRouteMapLabel[0]);
    EXPECT_EQ(code_at(cell_at(kTextPlane1, 25, 14)), kRouteMapLabel[7]);
    std::vector<int> flashing;
    for (int f = 0; f < 99; ++f) {
        stage_end_mode();
        if (attribute_at(label) == 31) flashing.push_back(f);
    }
    EXPECT_EQ(flashing, (std::vector<int>{1, 2, 34, 35, 67, 68}));
}

TEST_F(StageEnd, TheMapShowsThePictureAndTheCamerasStartAtTheClearedStage) {
    a5_wb(kStageNumber, 5);
    stage_end_mode();
    stage_end_mode();
    EXPECT_EQ(code_at(cell_at(kTextPlane1, 2, 3)), static_cast<uint16_t>(kRouteMapPicture[0][0] - 0x4000));
    EXPECT_EQ(code_at(cell_at(kTextPlane1, 7, 7)), static_cast<uint16_t>(kRouteMapPicture[4][5] - 0x4000));
    EXPECT_EQ(attribute_at(cell_at(kTextPlane1, 7, 7)), 0x15);
    EXPECT_EQ(code_at(cell_at(kTextPlane1, 4, 5)) & 0xC000, 0xC000);  // a text-layer tile code
    for (uint16_t camera : {kCamera1, kCamera2}) {
        EXPECT_EQ(camera_long(camera, obj::x), 347u << 16);
        EXPECT_EQ(camera_long(camera, obj::y), 204u << 16);
    }
    EXPECT_EQ(a5_rw(kLayerControlCopy), 0x12F8);
    EXPECT_EQ(a5_b(kFreezeByte), 0);
}

// After the scroll the map shows the caption of the stage it leads to, in
// 2x2 characters: "STAGE 6" from column 17 of row 20 for stage 5, "STAGE 10"
// from column 16 for stage 9; A4 is kept.
TEST_F(StageEnd, TheMapCaptionsTheStageItLeadsTo) {
    struct Case {
        uint8_t stage;
        int first, columns;
    };
    for (const Case c : {Case{5, 17, 14}, Case{9, 16, 16}}) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage));
        for (int col = 0; col < 48; ++col)
            for (int r = 20; r < 22; ++r) m68k_write_l(cell_at(kTextPlane1, col, r), 0);
        a5_wb(kStageNumber, c.stage);
        M68kRegs.A4 = 0x4321;
        stage_caption_draw();
        EXPECT_EQ(M68kRegs.A4, 0x4321u);
        for (int col = c.first; col < c.first + c.columns; ++col) {
            const bool space = col == c.first + 10 || col == c.first + 11;  // the blank between the words
            for (int r = 20; r < 22; ++r)
                if (!space) { EXPECT_EQ(attribute_at(cell_at(kTextPlane1, col, r)), 6) << col << " " << r; }
        }
        EXPECT_EQ(code_at(cell_at(kTextPlane1, c.first - 1, 20)), 0);
        EXPECT_EQ(code_at(cell_at(kTextPlane1, c.first + c.columns, 20)), 0);
    }
}

TEST_F(StageEnd, TheLastStageLeadsToTheEnding) {
    a5_wb(kStageNumber, 15);
    stage_end_mode();
    stage_end_mode();
    EXPECT_EQ(a5_rw(kGameMode), kEndingMode);
    EXPECT_EQ(a5_rw(0x8F28), 0);
    EXPECT_EQ(a5_b(kTimerOff), 1);
    EXPECT_EQ(objects_of_type(kListDSlots, 20, 4), 0);  // no map
}

TEST_F(StageEnd, ASharedPlayStartsTheGameOverAtTheMap) {
    SystemDataRef sd;
    sd->gameSharing = 1;
    a5_wb(kStageNumber, 2);
    stage_end_mode();
    stage_end_mode();
    EXPECT_EQ(g_task_kernel.reset_word, 1u);
    EXPECT_EQ(a5_b(kGameMode), kStageEndMode);
    EXPECT_EQ(a5_b(kStageNumber), 2);
}

TEST_F(StageEnd, TheResetClearsTheStateAndTheSignal) {
    stage_end_record()[stage_end::state] = 8;
    stage_end_record()[stage_end::cleared] = 1;
    a5_wb(kStageEndSignal, 1);
    stage_end_reset();
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(stage_end_record()[stage_end::cleared], 0);
    EXPECT_EQ(a5_b(kStageEndSignal), 0);
}

}  // namespace
}  // namespace tallowmere_test
