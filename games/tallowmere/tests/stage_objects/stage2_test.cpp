// Stage 2's spawn script starts the stage objects: as the camera advances,
// the banner, a palette script, a scenery piece, the wave script and its
// crates, the ambush of list-D pieces (a crate, a scenery piece, a palette
// script, an empty type, message window 1) with the enemy with random tactics
// of list F, the opening ambush with its releasing container, the side
// spawner and the timed wave controller all run by their own handlers; the
// opening ambush locks the camera until the container's hazard and its
// grappler are beaten.
#include <gtest/gtest.h>

#include <set>

#include "games/tallowmere/program/enemies/releasing_container.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"
#include "games/tallowmere/tests/stage_objects/stage_objects_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {
namespace {

using StageTwo = StageObjectsTest;

constexpr uint16_t kAmbushType = 16, kGrappler = 12;

// One frame of stage 2 at camera X: the spawn script, lists D, A and F.
void stage_frame(int16_t camera) {
    StageObjectsTest::camera_at(camera, 0);
    spawn_script_step();
    draw_lists_reset_all();
    objects_run_d();
    objects_run();
    objects_f_run();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
}

// The list-A object of the type that names the spawner (+88).
uint32_t spawned_by(uint16_t type, uint32_t spawner) {
    for (uint32_t o : list_a_of_type(type))
        if (obj_l(o, 88) == spawner) return o;
    return 0;
}

// Its removal (routine 6) through its own handler, as a defeat ends.
void removal(uint32_t o, uint16_t type) {
    obj_set_b(o, obj::routine, 6);
    obj_set_b(o, obj::sub_state, 0);
    M68kRegs.A0 = o;
    M68kRegs.D7 = 0;
    type_handler(ObjectList::a, type)();
}

TEST_F(StageTwo, ItsScriptStartsEveryStageObjectWithItsOwnHandler) {
    a5_wb(kStageNumber, 2);
    player_in_play(0, 60, 80);
    spawn_script_reset();
    std::set<int> types_d, kinds;
    bool tactics = false;
    for (int f = 0; f < 400; ++f) {
        stage_frame(static_cast<int16_t>(f * 3));
        for (int i = 0; i < 20; ++i) {
            const uint32_t o = slot_at(kListDSlots, i);
            if (obj_b(o, obj::active) != 0) types_d.insert(obj_w(o, obj::type));
            if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == 32) kinds.insert(obj_b(o, 54));
        }
        tactics = tactics || count_type(kListFSlots, 50, 236) != 0;
    }
    EXPECT_EQ(types_d, (std::set<int>{0, 4, 8, 12, 16, 24, 32, 36, 48, 72, 76}));
    EXPECT_TRUE(tactics);
    for (const TypeStandinNote& n : type_standin_log()) EXPECT_NE(n.list, 'D') << n.type;
    // The crates of the wave script's triggers passed (one player: kinds 0, 2,
    // 5, 8, 0, 1) and the ambush's (kind 3).
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 5, 8}));
}

TEST_F(StageTwo, ItsOpeningAmbushLocksTheCameraUntilTheContainersHazardAndItsGrapplerAreBeaten) {
    a5_wb(kStageNumber, 2);
    player_in_play(0, 60, 80);
    spawn_script_reset();
    stage_frame(0);  // the script starts
    stage_frame(0);  // its first entries are placed and run
    uint32_t spawner = 0;
    for (int i = 0; i < 20 && spawner == 0; ++i) {
        const uint32_t o = slot_at(kListDSlots, i);
        if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == kAmbushType && obj_b(o, ambush::number) == 3) spawner = o;
    }
    ASSERT_NE(spawner, 0u);
    const uint32_t container = find_type(kListDSlots, 20, container::kType);
    ASSERT_NE(container, 0u);
    EXPECT_EQ(obj_l(container, 88), spawner);
    EXPECT_EQ(obj_w(container, container::trigger), 400);
    EXPECT_EQ(obj_ws(container, obj::x_pixel), 280);

    // The weight falls at once; the grappler follows 30 frames after the
    // container; the hazard the container lets out carries the spawner's count.
    uint32_t hazard = 0;
    for (int f = 0; f < 300 && hazard == 0; ++f) {
        stage_frame(0);
        hazard = spawned_by(hazard::kType, spawner);
    }
    ASSERT_NE(hazard, 0u);
    const uint32_t grappler = spawned_by(kGrappler, spawner);
    ASSERT_NE(grappler, 0u);
    EXPECT_EQ(obj_w(spawner, ambush::alive), 2);
    EXPECT_EQ(obj_b(spawner, obj::routine), 4);
    EXPECT_EQ(a5_b(kCameraMode), 0);  // the camera has not reached X 96

    stage_frame(95);
    EXPECT_EQ(a5_b(kCameraMode), 0);
    stage_frame(96);
    EXPECT_EQ(a5_b(kCameraMode), 1);

    removal(hazard, hazard::kType);
    EXPECT_EQ(obj_w(spawner, ambush::alive), 1);
    for (int f = 0; f < 100; ++f) stage_frame(96);
    EXPECT_EQ(a5_b(kCameraMode), 1);  // the grappler is still in the field
    ASSERT_EQ(obj_l(grappler, 88), spawner);
    EXPECT_EQ(obj_b(grappler, obj::active), 1);
    removal(grappler, kGrappler);
    EXPECT_EQ(obj_w(spawner, ambush::alive), 0);
    for (int f = 0; f < 29; ++f) stage_frame(96);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    stage_frame(96);
    EXPECT_EQ(a5_b(kCameraMode), 0);
    EXPECT_EQ(obj_b(spawner, obj::active), 0);
}

}  // namespace
}  // namespace tallowmere_test
