// A player's life cycle after its last life, run on the kernel with the game
// flow: the continue counts down (ten counts of 90 frames), the name entry
// takes the qualifying score into the table and saves the score block, the
// drop out follows after three blink periods, and with nobody left in play
// the game ends (mode 20) and the attract task returns.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/score_block.h"
#include "games/tallowmere/program/start/credits.h"
#include "games/tallowmere/program/start/player_join.h"
#include "games/tallowmere/tests/kernel_fixture.h"
#include "games/tallowmere/tests/start/start_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"
#include "shell/save/system_update.h"

namespace tallowmere_test {
namespace {

class ContinueFlowTest : public StartTest {
protected:
    void TearDown() override {
        attract_stand_in(AttractStandIn::none);
        routine_log_keep(false);
        system_update_reset();
        StartTest::TearDown();
    }
};

struct Change {
    int frame;
    uint8_t state;
};
std::vector<Change> g_changes;
int g_mode20_frame = -1;

// Slot 0x20 notes player 1's join state and the game mode each frame.
void watcher() {
    uint8_t last = a5_b(player_record(0) + join::kState);
    g_changes.push_back({a5_rw(kFrameCounter), last});
    for (;;) {
        sleep_frames(1);
        const uint8_t s = a5_b(player_record(0) + join::kState);
        if (s != last) g_changes.push_back({a5_rw(kFrameCounter), s});
        last = s;
        if (g_mode20_frame < 0 && a5_b(kGameMode) == kGameOverMode) g_mode20_frame = a5_rw(kFrameCounter);
    }
}

void flow_boot() {
    m68k_load_a5();
    M68kIo.dip_b = 0xFF;
    coin_settings_init();  // the fixture's switches: free play
    // Player 1 out of lives with a score for the table: its record inactive
    // in the continue state, still in the start mask.
    a5_wb(kActivePlayerMask, 1);
    a5_wb(player_record(0) + join::kState, 8);
    a5_wl(player_record(0) + pr::kScore, 0x00123450);
    M68kRegs.D0 = 0x20;
    M68kRegs.A0 = m68k_routine_address(watcher);
    task_create();
    game_mode_task();
}

TEST_F(ContinueFlowTest, ContinueNameEntryDropOutThenGameOverAndTheAttract) {
    attract_stand_in(AttractStandIn::idle);
    routine_log_keep(true);
    g_changes.clear();
    g_mode20_frame = -1;
    run_kernel(flow_boot, 2600);
    ASSERT_GE(g_changes.size(), 4u);
    EXPECT_EQ(g_changes[0].state, 8);
    // The join task's first step comes with mode 0's frame (frame 2); the
    // watcher (slot 0x20, before 0x50 in a scan) sees a change a frame later:
    // 900 steps of the continue, frames 2 to 901, seen in frame 902.
    ASSERT_EQ(g_changes[1].state, 12);
    EXPECT_EQ(g_changes[1].frame, 2 + 10 * 90) << "ten counts of 90 frames";
    ASSERT_EQ(g_changes[2].state, 16);
    ASSERT_EQ(g_changes[3].state, 0);
    EXPECT_EQ(g_changes[3].frame - g_changes[2].frame, 3 * 64) << "three blink periods";
    EXPECT_EQ(g_mode20_frame, g_changes[3].frame) << "nobody in play: mode 20 in the same frame";
    // The name entry put the score in the table's first place and saved it:
    // the score block, which the settings take, holds the new table (the
    // score in 68000 order, the name's codes as entered), and the continue's
    // end asked the shell to save.
    EXPECT_EQ(a5_rl(kHighScoreTable), 0x00123450u);
    EXPECT_EQ(a5_rl(player_record(0) + pr::kBestScore), 0x00123450u);
    const std::vector<uint8_t> block_entry(ScoreBlock, ScoreBlock + kHighScoreEntryBytes);
    std::vector<uint8_t> want = {0x00, 0x12, 0x34, 0x50};
    for (int i = 4; i < kHighScoreEntryBytes; ++i) want.push_back(a5_b(static_cast<uint16_t>(kHighScoreTable + i)));
    EXPECT_EQ(block_entry, want);
    EXPECT_EQ(shell_save_requested(), 1);
    // Game over ran and the attract task came back.
    bool attract = false;
    for (const RoutineCall& c : routine_log())
        if (c.name == "attract_task" && c.frame > g_mode20_frame + 180) attract = true;
    EXPECT_TRUE(attract);
}

}  // namespace
}  // namespace tallowmere_test
