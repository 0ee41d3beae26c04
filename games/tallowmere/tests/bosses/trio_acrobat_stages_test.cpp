// Stages 4 and 7 through their spawn scripts, fought to the end by a player
// who steps up to a boss body in play and strikes it every 12 frames: stage
// 4's twin column sets the acrobat pair down, and the pair's fight ends with
// the stage-clear panel once and the reward crate, whose reward ends the
// stage; stage 7's arena event places the hovering trio once the camera
// stands at X 1920, and the trio's fight ends with the panel once, the gauge
// cleared, the arena's fade and the closing actor, whose message ends the
// stage. The same fights with lists A, C and F nearly full of other objects
// still end so.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/bosses/groups/acrobat_pair68.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/tests/bosses/trio_fixture.h"

namespace tallowmere_test {
namespace {

// The lists free, or nearly full of other objects (the parameter).
// The task kernel is kept and put back: the banners and message windows
// start typewriter tasks (never run here; their end word is set for them).
class StageBosses : public TrioTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        TrioTest::SetUp();
        kernel_.reset(new TaskKernel(g_task_kernel));
        task_free_list_rebuild();
        a5_wb(kStageEndSignal, 0);
        if (GetParam()) lists_nearly_full();
    }
    void TearDown() override {
        std::memcpy(static_cast<void*>(&g_task_kernel), kernel_.get(), sizeof(TaskKernel));
        a5_wb(kStageEndSignal, 0);
        TrioTest::TearDown();
    }
    // Lists A (all but four slots of each half), C (all but one of the lower
    // half) and F (all but four) taken by idle objects.
    static void lists_nearly_full() {
        const auto keep = [](M68kRoutine alloc, M68kRoutine release, size_t left) {
            std::vector<uint32_t> got = pool_fill(alloc);
            for (size_t k = 0; k < left && !got.empty(); ++k) {
                M68kRegs.A0 = got.back();
                release();
                got.pop_back();
            }
        };
        keep(obj_alloc_a_low, obj_free_a, 4);
        keep(obj_alloc_a_high, obj_free_a, 4);
        keep(obj_alloc_c_low, obj_free_c, 1);
        keep(obj_alloc_f, obj_free_f, 4);
    }

private:
    std::unique_ptr<TaskKernel> kernel_;
};

constexpr int kPeriod = 12, kBlowFrames = 6;
constexpr int16_t kPower = 30;

struct FightLog {
    int frames = 0, panels = 0, strikes = 0;
    bool closing_actor = false, crate = false;
};

// The stage's script started; each frame the player steps beside the first
// body of `type` in its active routine and strikes it every 12 frames, his
// own state put back after the frame; the frames run until `done`.
template <typename Done>
FightLog fight(int stage, uint16_t type, Done done, int limit) {
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(stage)));
    const uint32_t player = EnemiesTest::player_in_play(0, static_cast<int16_t>(a5_rw_s(kCameraX) + 100), 280);
    FightLog log;
    bool shown = false;
    int blow = 0;
    for (; log.frames < limit && !done(); ++log.frames) {
        spawn_script_run();
        if (blow > 0 && --blow == 0) EnemiesTest::attack_clear();
        for (uint32_t m : list_a_of_type(type)) {
            if (obj_b(m, obj::routine) != 2 || log.frames % kPeriod != 0) continue;
            EnemiesTest::place(player, static_cast<int16_t>(obj_ws(m, obj::x_pixel) - 40), 0, obj_ws(m, obj::z_pixel));
            EnemiesTest::attack_at(obj_ws(m, obj::x_pixel), obj_ws(m, obj::z_pixel), 1, kPower, 0);
            blow = kBlowFrames;
            ++log.strikes;
            break;
        }
        a5_ww(kTypewriterDone, 1);  // the typewriter tasks, not run here, have typed
        LateBossTest::frame_all();
        log.closing_actor = log.closing_actor || !list_f_of_type(68).empty();
        for (uint32_t c : list_d_of_type(crate::kType)) log.crate = log.crate || obj_w(c, crate::content) == 6;
        if (LateBossTest::panel_shown() && !shown) ++log.panels;
        shown = LateBossTest::panel_shown();
        obj_set_w(player, obj::vitality, 100);
        obj_set_b(player, obj::routine, 2);
        obj_set_b(player, obj::sub_state, 0);
        obj_set_b(player, 52, 0);
        obj_set_w(player, 92, 0);
    }
    EnemiesTest::attack_clear();
    return log;
}

TEST_P(StageBosses, StageFoursPairComesDownFightsAndItsCrateEndsTheStage) {
    a5_ww(kCameraX, 0);
    a5_ww(kCameraY, 0);
    bool pair_seen = false;
    const FightLog log = fight(
        4, acro68::kType,
        [&pair_seen] {
            pair_seen = pair_seen || list_a_of_type(acro68::kType).size() == 2;
            return pair_seen && a5_b(kStageEndSignal) != 0;
        },
        40000);
    EXPECT_TRUE(pair_seen) << "the twin column sets both down";
    EXPECT_LT(log.frames, 40000);
    EXPECT_EQ(log.panels, 1) << "the second defeat's panel, once";
    EXPECT_EQ(a5_b(kTimerFreeze), 1);
    EXPECT_EQ(a5_b(kBossMembersPresent), 0);
    EXPECT_EQ(a5_b(kBossMembersStanding), 0);
    EXPECT_TRUE(log.crate) << "the reward crate (content 6)";
    EXPECT_TRUE(list_a_of_type(acro68::kType).empty());
    EXPECT_EQ(a5_b(kStageEndSignal), 1) << "the crate's reward ends the stage";
}

TEST_P(StageBosses, StageSevensArenaPlacesTheTrioAndItsClosingActorEndsTheStage) {
    bool trio_seen = false;
    const FightLog log = fight(
        7, trio64::kType,
        [&trio_seen] {
            trio_seen = trio_seen || list_a_of_type(trio64::kType).size() == 3;
            return trio_seen && a5_b(kStageEndSignal) != 0;
        },
        40000);
    EXPECT_TRUE(trio_seen) << "the three members in play";
    EXPECT_LT(log.frames, 40000);
    EXPECT_EQ(log.panels, 1) << "the last member's fall, once";
    EXPECT_EQ(a5_b(kTimerFreeze), 1);
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_TRUE(log.closing_actor) << "list-F type 68";
    EXPECT_EQ(g_vitality_bar_cells, 0) << "the gauge cleared";
    EXPECT_TRUE(list_a_of_type(trio64::kType).empty());
    EXPECT_TRUE(list_d_of_type(arena80::kType).empty()) << "the arena faded and went";
    EXPECT_EQ(a5_b(kStageEndSignal), 1) << "the closing actor's message ends the stage";
}

INSTANTIATE_TEST_SUITE_P(Lists, StageBosses, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "NearlyFull" : "Free"; });

}  // namespace
}  // namespace tallowmere_test
