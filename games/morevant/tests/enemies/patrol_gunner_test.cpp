// The patrol gunner through the object pass on a ground row, the player in
// its box: it walks, aims and fires eleven shots, parameter 0 then 2 ten
// times, 24 frames after the first and 10 between the others; a hit that
// leaves hit points resumes the burst with the shots left; the lethal hit
// scores entry 0x1F and leaves an explosion cluster.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/ground/patrol_gunner.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGroundY = 0x0100;

struct Shot {
    int frame;
    uint8_t parameter;
};
struct GunLook {
    int frame = 0;
    uint32_t slot = 0;
    std::vector<Shot> shots;
    int hit_after_shots = 0;  // a hit once this many shots are out
    uint8_t hit_points = 0;   // left by it
    uint8_t shots_left_at_hit = 0;
    size_t shots_at_hit = 0;
    int clusters = 0;
    bool hit_done = false;
};
GunLook& gl() {
    static GunLook l;
    return l;
}

void look() {
    GunLook& l = gl();
    ++l.frame;
    const uint32_t s = l.slot;
    if (obj::at(s, obj::kState) == 0) return;
    obj::at(s, obj::kRunFlags) |= 0x40;
    if (!l.hit_done && l.hit_after_shots != 0 && static_cast<int>(l.shots.size()) == l.hit_after_shots) {
        l.hit_done = true;
        l.shots_at_hit = l.shots.size();
        l.shots_left_at_hit = obj::at(s, 0x2F);
        obj::at(s, obj::kHitPoints) = l.hit_points;
        obj::at(s, obj::kState) = 0x8C;
        obj::at(s, obj::kDrawFlags) |= 0x80;
        obj::at(s, obj::kRunFlags) &= 0x7F;
    }
}

class GunnerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        gl() = GunLook{};
        each_frame() = look;
        test_program().types[kGunnerShotType].start = [] {
            gl().shots.push_back({gl().frame, obj::f(obj::kParameter)});
            xr_obj_delete_and_exit();
        };
        test_program().types[kClusterType].start = [] {
            ++gl().clusters;
            xr_obj_delete_and_exit();
        };
    }
    // Walks of 5 frames; the aim script (stepped by the task and the hook
    // alike) reads 0x70 at the task's test four frames in; the hurt
    // script's frame 1 after 2; score entry 0x1F of 100 points.
    static void gunner_tables() {
        stage_start();
        ground_from_y(kGroundY);
        rom_words(0, 0xA852 + 0x20, {0x0080, 0x0080});
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kGunnerWalks + r, 5);
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kGunnerRests + r, 250);
        rom_byte(3, 0xF126 + 4 * kGunnerType, 3);
        rom_byte(0, 0xA783 + 0x18 + 5, 1);
        step_script(0x21, 0xB6, 0x2400, {0x20});
        step_script(0x21, 0xC4, 0x2410, {3, 0x71, 0x20});
        step_script(0x21, 0xAE, 0x2420, {3, 0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0220);
        obj::set_at_w(obj::slot(0), obj::kY, kGroundY);
        gl().slot = place(kGunnerType, 0, 0x0200, kGroundY);
    }
};

TEST_F(GunnerRunTest, ItFiresElevenShotsParameterZeroThenTwoAt24And10Frames) {
    test_program().arm = gunner_tables;
    run_fresh(200);
    const auto& shots = gl().shots;
    ASSERT_EQ(shots.size(), 11u);
    EXPECT_EQ(shots[0].parameter, 0);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i].parameter, 2) << i;
    EXPECT_EQ(shots[1].frame - shots[0].frame, 24);
    for (size_t i = 2; i < shots.size(); ++i) EXPECT_EQ(shots[i].frame - shots[i - 1].frame, 10) << i;
}

TEST_F(GunnerRunTest, AHitLeavingPointsResumesTheBurstWithTheShotsLeft) {
    gl().hit_after_shots = 4;
    gl().hit_points = 1;
    test_program().arm = gunner_tables;
    run_fresh(250);
    const GunLook& l = gl();
    ASSERT_TRUE(l.hit_done);
    EXPECT_EQ(l.shots.size(), l.shots_at_hit + l.shots_left_at_hit) << "the shots left, no new burst";
    for (size_t i = l.shots_at_hit; i < l.shots.size(); ++i) EXPECT_EQ(l.shots[i].parameter, 2);
    EXPECT_EQ(score_value(), 0u);
}

// Entry 0x1F twice with cheat 0 on outside a demo ($1FB9 = 0), once
// otherwise.
TEST_F(GunnerRunTest, TheLethalHitScoresAndLeavesACluster) {
    struct Case {
        bool cheat;
        uint8_t demo;
        uint32_t score;
    } const cases[] = {{false, 0, 100}, {true, 0, 200}, {true, 1, 100}};
    for (const Case& c : cases) {
        static uint8_t g_demo;
        g_demo = c.demo;
        gl() = GunLook{};
        gl().hit_after_shots = 2;
        gl().hit_points = 0;
        cheat0(c.cheat);
        test_program().arm = [] {
            gunner_tables();
            cells::b(0x1FB9) = g_demo;
        };
        run_fresh(200);
        EXPECT_EQ(score_value(), c.score) << c.cheat << " " << int{c.demo};
        EXPECT_EQ(gl().clusters, 1);
        EXPECT_EQ(obj::at(gl().slot, obj::kState), 0) << "deleted 32 frames later";
        EXPECT_EQ(gl().shots.size(), 2u);
    }
}

}  // namespace
}  // namespace morevant::test
