// The stage's displays in the game flow on the task kernel: the panel task
// (slot 0xE0) beside the game-mode task through a game's start and play: the
// panels set up, the stage time ticking down from its start, the GO prompt
// over a still camera; the players' exit ending the play into the route map
// and on to the next stage's play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_end.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage/status_panels.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/stage/stage_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"

namespace tallowmere_test {
namespace {

// The frame at which the driver task raises the stage-end signal; 0: never.
int g_exit_frame = 0;
// Camera 1's X while the route map holds on the next stage (its state 8).
uint32_t g_map_camera_x = 0;

void create(uint8_t slot, M68kRoutine entry) {
    M68kRegs.D0 = slot;
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(entry));
    task_create();
}

// Walks player 1 out of the stage at the frame asked: its stage exit state
// (mode 0, sub-mode 12) and the signal.
[[noreturn]] void exit_driver_task() {
    m68k_load_a5();
    for (;;) {
        if (g_exit_frame != 0 && a5_rw(kFrameCounter) == g_exit_frame) {
            a5_wb(player_record(0) + obj::routine, 0);
            a5_wb(player_record(0) + obj::sub_state, 12);
            a5_wb(kStageEndSignal, 1);
        }
        if (a5_b(kGameMode) == kStageEndMode && stage_end_record()[stage_end::state] == 8)
            g_map_camera_x = obj_l(a5_address(kCamera1), obj::x);
        sleep_frames(1);
    }
}

// Player 1 in the game, the panel task and the driver, then the game-mode task.
void game_boot() {
    m68k_load_a5();
    a5_wb(player_record(0) + pr::kActive, 1);
    a5_wb(player_record(0) + pr::kClass, 0xF2);  // class 2, already chosen
    a5_wb(kActivePlayerMask, 1);                            // player 1 in the game
    a5_ww(player_record(0) + pr::kVitality, 40);
    a5_ww(player_record(0) + pr::kMaxVitality, 48);
    a5_wl(player_record(0) + pr::kNextLevelAt, kBcdNever);
    a5_wl(player_record(0) + pr::kNextExtendIn, 0x99999999);
    panels_init();
    create(0xE0, panels_task);
    create(0x90, exit_driver_task);
    game_mode_task();
}

class StageFlow : public ::testing::Test {
protected:
    void SetUp() override { g_exit_frame = 0, g_map_camera_x = 0; }
    void TearDown() override { g_exit_frame = 0, g_map_camera_x = 0; }
    ProgramState kept_;
    StageRecordsKept records_;
};

TEST_F(StageFlow, InPlayThePanelsShowTheTimeTicksAndTheGoPromptComes) {
    // The game starts in frame 2 (mode 0), where the timer starts too: its
    // ticks in frames 338 and 488; the play (mode 12) from frame 5, the
    // prompt after its 300 frames and 240 still ones.
    run_kernel(game_boot, 600);
    EXPECT_EQ(a5_b(kGameMode), 12);
    EXPECT_EQ(a5_b(kPanels), 2);
    EXPECT_EQ(m68k_read_b(stage_timer_record() + stage_timer::count), 50 - 2);
    EXPECT_EQ(code_at(cell_at(0x22C0C)), 0xC004);
    EXPECT_EQ(code_at(cell_at(0x22C0C, 1)), 0xC008);
    EXPECT_EQ(code_at(cell_at(0x22308, 7)), 0xC000);  // player 1's score 0
    EXPECT_NE(go_prompt_record()[go_prompt::shown], 0);
    EXPECT_EQ(a5_rw_s(kPanels + panels::vitality), 40);  // the gauge counted up
}

TEST_F(StageFlow, ThePlayersExitLeadsThroughTheRouteMapToTheNextStage) {
    const struct RoutineLogKept {
        RoutineLogKept() { routine_log_keep(true); }
        ~RoutineLogKept() { routine_log_keep(false); }
    } kept;
    g_exit_frame = 100;
    run_kernel(game_boot, 1000);
    EXPECT_EQ(a5_b(kStageNumber), 1);
    EXPECT_EQ(a5_b(kGameMode), 12);
    std::vector<std::string> names;
    for (const RoutineCall& c : routine_log()) names.push_back(c.name);
    // The next stage's set-up ran again (mode 4): twice in all.
    EXPECT_EQ(std::count(names.begin(), names.end(), "stage_tables_setup"), 2);
    // The view scrolled from stage 0's place by 47 frames of stage 0's velocities.
    EXPECT_EQ(g_map_camera_x, static_cast<uint32_t>(96 * 65536 + 47 * 218 * 256));
    // The next stage's cameras started anew from their set-up, not from the map's place.
    EXPECT_LT(obj_l(a5_address(kCamera1), obj::x), 96u * 65536);
}

}  // namespace
}  // namespace tallowmere_test
