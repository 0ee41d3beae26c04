// The ambush spawner (list-D type 16): the camera lock at the trigger, one
// object more than the limit released before it waits, the 30-frame release
// after the last defeat, the give-up after 18000 frames, a record kept when
// its list is full.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage_objects/stage_scripts.h"
#include "games/tallowmere/tests/stage_objects/stage_objects_fixture.h"

namespace tallowmere_test {
namespace {

using Ambush = StageObjectsTest;

constexpr uint16_t kAmbushType = 16, kGrappler = 12;
constexpr int16_t kTrigger = 512;  // ambush 0 of our tables

// One run of the grappler's own handler on its slot (list A's other objects
// and list D's frames are left alone, so the spawner's timing is the test's).
void grappler_run(uint32_t grappler) {
    M68kRegs.A0 = grappler;
    M68kRegs.D7 = 0;
    type_handler(ObjectList::a, kGrappler)();
}

// A grappler's defeat ends in its removal (routine 6), which lowers its
// spawner's count while the long +88 names the spawner it noted at its set-up
// and frees the slot.
void grappler_defeat(uint32_t grappler) {
    obj_set_b(grappler, obj::routine, 6);
    obj_set_b(grappler, obj::sub_state, 0);
    grappler_run(grappler);
}

// An ambush of two grapplers with limit 1, both out: the spawner and them.
struct Released {
    uint32_t spawner, first, second;
};
Released two_grapplers_out() {
    const uint32_t s = StageObjectsTest::spawn_d(kAmbushType, 0);
    StageObjectsTest::frames_d(2);
    const Released r{s, StageObjectsTest::find_type(kListASlots, 32, kGrappler, 0),
                     StageObjectsTest::find_type(kListASlots, 32, kGrappler, 1)};
    for (uint32_t g : {r.first, r.second})
        if (g != 0) grappler_run(g);  // their set-up: each notes its spawner
    return r;
}

TEST_F(Ambush, LocksTheCameraAtItsTriggerAndReleasesOneMoreThanItsLimit) {
    player_in_play(0, 100, 80);
    camera_at(kTrigger - 40, 16);
    const uint32_t s = spawn_d(kAmbushType, 0);
    frame_d();
    // Spawning starts in the first frame; the camera is not locked yet.
    EXPECT_EQ(count_type(kListASlots, 32, kGrappler), 1);
    EXPECT_EQ(obj_w(s, ambush::alive), 1);
    EXPECT_EQ(obj_w(s, ambush::limit), 1);
    EXPECT_EQ(a5_b(kCameraMode), 0);
    const uint32_t g = find_type(kListASlots, 32, kGrappler);
    EXPECT_EQ(obj_l(g, 88), s);
    EXPECT_EQ(obj_ws(g, obj::x_pixel), kTrigger - 40 + 400);
    EXPECT_EQ(obj_ws(g, obj::z_pixel), 16 + 80);
    EXPECT_EQ(obj_b(g, 54), 4);
    EXPECT_EQ(obj_w(g, 72), 1);

    // The alive count equal to the limit still spawns: the second comes out
    // and the script's end puts the spawner to waiting.
    camera_at(kTrigger, 16);
    frame_d();
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(count_type(kListASlots, 32, kGrappler), 2);
    EXPECT_EQ(obj_w(s, ambush::alive), 2);
    EXPECT_EQ(obj_b(s, obj::routine), 4);
    frames_d(100);
    EXPECT_EQ(count_type(kListASlots, 32, kGrappler), 2);
}

TEST_F(Ambush, ReleasesTheCamera30FramesAfterTheLastDefeat) {
    player_in_play(0, 100, 80);
    camera_at(kTrigger);
    const Released r = two_grapplers_out();
    ASSERT_NE(r.second, 0u);
    grappler_defeat(r.first);
    frames_d(200);
    EXPECT_EQ(a5_b(kCameraMode), 1);  // one is still alive
    EXPECT_EQ(obj_b(r.spawner, obj::active), 1);
    grappler_defeat(r.second);
    frames_d(29);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(obj_b(r.spawner, obj::active), 1);
    frame_d();
    EXPECT_EQ(a5_b(kCameraMode), 0);
    EXPECT_EQ(obj_b(r.spawner, obj::active), 0);
}

TEST_F(Ambush, GivesUpAfter18000FramesAndReleasesAtOnce) {
    player_in_play(0, 100, 80);
    camera_at(kTrigger);
    const Released r = two_grapplers_out();
    frames_d(17999);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(obj_w(r.spawner, ambush::give_up), 1);
    frame_d();
    EXPECT_EQ(a5_b(kCameraMode), 0);
    EXPECT_EQ(obj_b(r.spawner, obj::active), 0);
    EXPECT_EQ(count_type(kListASlots, 32, kGrappler), 2);  // they stay
}

TEST_F(Ambush, WaitsForAPlayerAndForTheFreezeByte) {
    camera_at(kTrigger);
    const uint32_t s = spawn_d(kAmbushType, 0);
    frames_d(3);
    EXPECT_EQ(obj_b(s, obj::routine), 0);  // no player: the set-up waits
    EXPECT_EQ(count_type(kListASlots, 32, kGrappler), 0);
    player_in_play(0, 100, 80);
    a5_wb(kFreezeByte, 1);
    frames_d(3);
    EXPECT_EQ(obj_b(s, obj::routine), 2);
    EXPECT_EQ(a5_b(kCameraMode), 1);  // the lock is set before the freeze test
    EXPECT_EQ(count_type(kListASlots, 32, kGrappler), 0);
    a5_wb(kFreezeByte, 0);
    frame_d();
    EXPECT_EQ(count_type(kListASlots, 32, kGrappler), 1);
}

TEST_F(Ambush, AFullListKeepsTheRecordAndWritesNothing) {
    player_in_play(0, 100, 80);
    camera_at(kTrigger);
    const std::vector<uint32_t> low = fill(obj_alloc_a_low, 200), high = fill(obj_alloc_a_high, 200);
    ASSERT_EQ(low.size() + high.size(), 32u);
    const uint32_t s = spawn_d(kAmbushType, 0);
    frames_d(20);
    EXPECT_EQ(obj_w(s, ambush::alive), 0);
    EXPECT_EQ(count_type(kListASlots, 32, 200), 32);
    for (uint32_t o : low) EXPECT_EQ(obj_l(o, 88), 0u);
    // A slot freed: the record comes out when the retry delay has run.
    M68kRegs.A0 = high.back();
    obj_free_a();
    frames_d(16);
    EXPECT_EQ(obj_w(s, ambush::alive), 1);
    EXPECT_EQ(count_type(kListASlots, 32, kGrappler), 1);
}

}  // namespace
}  // namespace tallowmere_test
