// The patrol gunner through the object pass on a ground row, the player in
// its box: it walks, aims and fires eleven shots, parameter 0 then 2 ten
// times, 24 frames after the first and 10 between the others; a hit that
// leaves hit points resumes the burst with the shots left; the lethal hit
// scores entry 0x1F and leaves an explosion cluster.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "games/morevant/program/enemies/ground/patrol_gunner.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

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

// The flights of the real shots: where each began to move and where it was
// last, and where the gunner stood as it fired.
struct Flight {
    double x0 = 0, y0 = 0, x = 0, y = 0;
    bool moved = false;
};
struct FlightLook {
    std::vector<Flight> flights;
    std::map<uint32_t, size_t> live;  // slot -> its flight
    double gunner_x = 0, gunner_y = 0;
};
FlightLook& fl() {
    static FlightLook l;
    return l;
}
double px(uint32_t slot, uint32_t field) { return obj::at_l(slot, field) / 256.0; }
void look_at_flights() {
    FlightLook& l = fl();
    for (auto it = l.live.begin(); it != l.live.end();) {
        if (obj::at(it->first, obj::kState) == 0 || obj::at(it->first, obj::kType) != kGunnerShotType) {
            it = l.live.erase(it);
        } else {
            ++it;
        }
    }
    for (uint32_t s : slots_of_type(kGunnerShotType)) {
        obj::at(s, obj::kRunFlags) |= 0x40;  // in view
        const double x = px(s, obj::kPosX), y = px(s, obj::kPosY);
        auto found = l.live.find(s);
        if (found == l.live.end()) {
            l.live[s] = l.flights.size();
            l.flights.push_back({x, y, x, y, false});
            l.gunner_x = px(gl().slot, obj::kPosX);
            l.gunner_y = px(gl().slot, obj::kPosY);
            continue;
        }
        Flight& f = l.flights[found->second];
        if (!f.moved && (x != f.x || y != f.y)) {
            f.moved = true;
            f.x0 = f.x;
            f.y0 = f.y;
        }
        f.x = x;
        f.y = y;
    }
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

// On our image, the player at each side of the gunner and above it: the
// gunner halves its 32-direction aim to one of 16 directions, and every
// shot of the burst flies straight along it, towards the player, within a
// sixteenth of a turn of his bearing from the gunner, coming nearer him.
TEST_F(GunnerRunTest, OnOurImageEveryShotFliesAtThePlayerItAimedAt) {
    const double pi = 3.14159265358979323846;
    struct Case {
        int dx, dy;
    } const cases[] = {{0x60, 0}, {-0x60, 0}, {0x40, -0x40}, {-0x20, -0x60}, {0x70, -0x20}, {-0x50, -0x30}, {0x08, -0x70}};
    for (const Case& c : cases) {
        static Case g_case;
        g_case = c;
        gl() = GunLook{};
        fl() = FlightLook{};
        test_program().types[kGunnerShotType] = {};
        each_frame() = [] {
            look();
            look_at_flights();
        };
        test_program().arm = [] {
            gunner_tables();
            // The shot's scripts, one long frame each.
            step_script(0x21, 0xF8, 0x2430, {0x40});
            step_script(0x21, 0xFA, 0x2440, {0x40});
            step_script(0x21, 0xC6, 0x2450, {0x40});
            obj::set_at_w(obj::slot(0), obj::kX, static_cast<uint16_t>(0x0200 + g_case.dx));
            obj::set_at_w(obj::slot(0), obj::kY, static_cast<uint16_t>(kGroundY + g_case.dy));
        };
        frames_run() = 0;
        run(200, load_our_program_image);
        const double player_x = 0x0200 + c.dx, player_y = kGroundY + c.dy;
        const FlightLook& l = fl();
        ASSERT_GE(l.flights.size(), 3u) << c.dx << "," << c.dy;
        const double bearing = std::atan2(player_y - l.gunner_y, player_x - l.gunner_x);
        int flown = 0;
        for (const Flight& f : l.flights) {
            if (!f.moved) continue;
            const double dx = f.x - f.x0, dy = f.y - f.y0;
            if (std::hypot(dx, dy) < 8) continue;
            ++flown;
            double error = std::fabs(std::atan2(dy, dx) - bearing);
            error = std::fmin(error, 2 * pi - error) * 180 / pi;
            EXPECT_LE(error, 360.0 / 16) << "player at " << c.dx << "," << c.dy;
            EXPECT_LT(std::hypot(player_x - f.x, player_y - f.y), std::hypot(player_x - f.x0, player_y - f.y0) - 6)
                << "player at " << c.dx << "," << c.dy;
        }
        EXPECT_GE(flown, 3) << "player at " << c.dx << "," << c.dy;
    }
}

}  // namespace
}  // namespace morevant::test
