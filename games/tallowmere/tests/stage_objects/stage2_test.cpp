// Stage 2's spawn script starts the stage objects: as the camera advances,
// the banner, a palette script, a scenery piece, the wave script and its
// crates, the ambush of list-D pieces (a crate, a scenery piece, a palette
// script, an empty type, message window 1) with the enemy with random tactics
// of list F, the side spawner and the timed wave controller all run by their
// own handlers.
#include <gtest/gtest.h>

#include <set>

#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/tests/stage_objects/stage_objects_fixture.h"

namespace tallowmere_test {
namespace {

using StageTwo = StageObjectsTest;

TEST_F(StageTwo, ItsScriptStartsEveryStageObjectWithItsOwnHandler) {
    a5_wb(0x8F31, 2);
    player_in_play(0, 60, 80);
    spawn_script_reset();
    std::set<int> types_d, kinds;
    bool tactics = false;
    for (int f = 0; f < 400; ++f) {
        camera_at(static_cast<int16_t>(f * 3), 0);
        spawn_script_step();
        draw_lists_reset_all();
        objects_run_d();
        objects_run();
        objects_f_run();
        a5_ww(kFrameCount, static_cast<uint16_t>(a5_rw(kFrameCount) + 1));
        for (int i = 0; i < 20; ++i) {
            const uint32_t o = slot_at(kListDSlots, i);
            if (obj_b(o, obj::active) != 0) types_d.insert(obj_w(o, obj::type));
            if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == 32) kinds.insert(obj_b(o, 54));
        }
        tactics = tactics || count_type(kListFSlots, 50, 236) != 0;
    }
    EXPECT_EQ(types_d, (std::set<int>{0, 4, 8, 12, 16, 32, 36, 48, 72, 76}));
    EXPECT_TRUE(tactics);
    for (const TypeStandinNote& n : type_standin_log()) EXPECT_NE(n.list, 'D') << n.type;
    // The crates of the wave script's triggers passed (one player: kinds 0, 2,
    // 5, 8, 0, 1) and the ambush's (kind 3).
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 5, 8}));
}

}  // namespace
}  // namespace tallowmere_test
