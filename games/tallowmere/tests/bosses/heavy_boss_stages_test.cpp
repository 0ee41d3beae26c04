// Our stages 12, 13 and 14 in play: each stage's spawn script brings its boss
// (the giants by the boss pair, the stomping boss with its limbs, the
// floating arena boss once the camera stands at X 1536), a player striking it
// beats it, the stage-clear panel runs and the stage ends (the giants' last
// removal, the reward crate of the others).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/bosses/arena_boss92.h"
#include "games/tallowmere/program/bosses/groups/giant.h"
#include "games/tallowmere/program/bosses/stomping_boss104.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/bosses/heavy_boss_fixture.h"

namespace tallowmere_test {
namespace {

// The heavy bosses' fixture with the task kernel kept and put back: the
// stage banner's and the title banner's typewriter start tasks (never run
// here, so the arena boss's banner wait runs out its bound).
class HeavyBossStages : public HeavyBossTest {
protected:
    void SetUp() override {
        HeavyBossTest::SetUp();
        kernel_.reset(new TaskKernel(g_task_kernel));
        task_free_list_rebuild();
    }
    void TearDown() override {
        std::memcpy(static_cast<void*>(&g_task_kernel), kernel_.get(), sizeof(TaskKernel));
        HeavyBossTest::TearDown();
    }

private:
    std::unique_ptr<TaskKernel> kernel_;
};

TEST_F(HeavyBossStages, EachStagesBossComesIsBeatenAndTheStageEnds) {
    struct Case {
        uint8_t stage;
        int16_t camera;
        uint16_t type;
        size_t bosses;
    } cases[] = {
        {12, 0, giant::kWalkInType, 2},
        {13, 0, stomper::kType, 1},
        {14, 1536, arena::kType, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stage));
        lists_clear();
        task_free_list_rebuild();
        players_out();
        panel_reset();
        a5_wb(kStageNumber, c.stage);
        a5_wb(kStageEndSignal, 0);
        a5_wb(kTimerFreeze, 0);
        a5_wb(kBossFight, 0);
        a5_ww(kCameraX, static_cast<uint16_t>(c.camera));
        a5_ww(kCameraY, 0);
        player_in_play(0, static_cast<int16_t>(c.camera + 120), 96);
        a5_wb(kSpawnHalt, 0);
        a5_wb(kSpawnState, 2);
        a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(c.stage)));
        size_t most = 0;
        bool limbs = false;
        int f = 0;
        for (; f < 8000 && a5_b(kStageEndSignal) == 0; ++f) {
            spawn_script_run();
            const std::vector<uint32_t> bosses = list_a_of_type(c.type);
            most = std::max(most, bosses.size());
            limbs = limbs || list_b_of_type(stomper::kLimbType).size() == 2;
            attack_clear();
            for (uint32_t b : bosses)
                if (obj_b(b, obj::routine) == 2 && (f & 3) == 0)
                    attack_at(obj_ws(b, obj::x_pixel), obj_ws(b, obj::z_pixel), 1, 60, 0);
            draw_lists_reset_all();
            objects_run_d();
            objects_run();
            objects_run_b();
            objects_f_run();
            a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
        }
        attack_clear();
        EXPECT_EQ(most, c.bosses);
        EXPECT_EQ(limbs, c.type == stomper::kType);
        EXPECT_EQ(a5_b(kStageEndSignal), 1) << "after " << f << " frames";
        EXPECT_EQ(a5_b(kTimerFreeze), 1);
        EXPECT_GE(panel_runs(), 1);
    }
}

}  // namespace
}  // namespace tallowmere_test
