// Falling rocks (list-F type 28), embers (144) and bouncing debris (200):
// the rock's lifetime and its dust, the falling ember's invisible start
// delay, the rising ember turning into two falling ones, the debris' spray,
// bounce rule, landings, rest and its count.
#include <gtest/gtest.h>

#include "games/tallowmere/data/animations/drop_boss_animations.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/tests/bosses/drop_boss_fixture.h"

namespace tallowmere_test {
namespace {

using FallingDebris = DropBossTest;
using namespace falling;

uint32_t f_object(uint16_t type, int16_t x, int16_t y, int16_t z) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(y));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
    if (type == 28) {
        spawn_f_type28();
    } else {
        spawn_f_type144();
    }
    return m68k_cs() ? 0 : M68kRegs.A1;
}

void f_frame() {
    draw_lists_reset_all();
    objects_f_run();
}

TEST_F(FallingDebris, ARockLivesItsAnimationsSignalWordAndIsFreedAtItsEnd) {
    struct Case {
        uint16_t life;  // the signal word after the set-up
        int frames_alive;
    } cases[] = {{0, 0}, {1, 0}, {5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lifetime " << c.life);
        obj_pools_init_all();
        const uint32_t o = f_object(28, 100, 40, 60);
        ASSERT_NE(o, 0u);
        f_frame();  // the set-up
        ASSERT_EQ(obj_b(o, obj::routine), 2);
        const uint16_t life = obj_w(o, obj::anim_signal);
        EXPECT_TRUE(life == kRockLifetimes[0] || life == kRockLifetimes[1] || life == kRockLifetimes[2]);
        EXPECT_LE(obj_ws(o, obj::ay), -16);
        EXPECT_GE(obj_ws(o, obj::ay), -31);
        obj_set_w(o, obj::anim_signal, c.life);
        int alive = 0;
        for (int i = 0; i < 20 && obj_b(o, obj::active) != 0; ++i) {
            f_frame();
            alive += obj_b(o, obj::active) != 0;
        }
        EXPECT_EQ(alive, c.frames_alive);
    }
}

// Dust only while the rock is above 64 and slower than 4 pixels a frame;
// the trail piece takes the rock's Y speed and a Y acceleration of 8.
TEST_F(FallingDebris, ARockTrailsDustOnlyWhileHighAndBelowTheSpeedLimit) {
    struct Case {
        int16_t y, vy;
        bool dust;
    } cases[] = {{200, 0, true}, {64, 0, false}, {40, -200, false}, {200, -1024, false}, {200, -1023, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.y << " speed " << c.vy);
        obj_pools_init_all();
        const uint32_t o = f_object(28, 100, c.y, 60);
        f_frame();
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(c.y));
        obj_set_w(o, obj::vy, static_cast<uint16_t>(c.vy));
        obj_set_w(o, obj::anim_signal, 50);
        f_frame();
        const auto dust = list_f_of_type(24);
        ASSERT_EQ(dust.size(), c.dust ? 1u : 0u);
        if (c.dust) {
            EXPECT_EQ(obj_ws(dust[0], obj::ay), 8);
        }
        if (c.vy <= -1024) {
            EXPECT_EQ(obj_ws(o, obj::vy), -1024) << "held at the limit";
            EXPECT_EQ(obj_ws(o, obj::ay), 0);
        }
    }
}

TEST_F(FallingDebris, AFallingEmberIsInvisibleAndStillThroughItsStartDelay) {
    camera(500, 0);
    const uint32_t o = f_object(144, 0, 0, 0);
    obj_set_b(o, parameter, 1);
    a5_ww(kRandom24, 20);  // the delay draw: 20 & 0x7F
    f_frame();
    ASSERT_EQ(obj_b(o, timer), 19) << "the flight runs in the set-up frame";
    EXPECT_GE(obj_ws(o, obj::x_pixel), 500);
    EXPECT_LE(obj_ws(o, obj::x_pixel), 500 + 255 + 127);
    EXPECT_GE(obj_ws(o, obj::y_pixel), 256);
    EXPECT_LE(obj_ws(o, obj::y_pixel), 511);
    EXPECT_LE(obj_ws(o, obj::vy), -512);
    EXPECT_GE(obj_ws(o, obj::vy), -1023);
    const int16_t y = obj_ws(o, obj::y_pixel);
    for (int i = 0; i < 19; ++i) {
        f_frame();
        EXPECT_EQ(draw_list3_count(), 0);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), y);
    }
    f_frame();
    EXPECT_LT(obj_ws(o, obj::y_pixel), y) << "it falls once the delay is over";
}

// A rising ember leaving the top becomes a falling ember and makes one more,
// as long as list F has room.
TEST_F(FallingDebris, ARisingEmberLeavingTheTopBecomesTwoFallingEmbers) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "list F full" : "list F free");
        obj_pools_init_all();
        const uint32_t o = f_object(144, 100, 250, 0);
        obj_set_b(o, parameter, 0);
        f_frame();
        ASSERT_GT(obj_ws(o, obj::vy), 0) << "rising";
        const auto taken = full ? fill(obj_alloc_f, 132) : std::vector<uint32_t>{};
        for (int i = 0; i < 10 && obj_b(o, parameter) == 0; ++i) f_frame();
        EXPECT_EQ(obj_b(o, parameter), 1);
        EXPECT_EQ(obj_b(o, obj::routine), 0) << "set up anew as a falling ember";
        EXPECT_EQ(list_f_of_type(144).size(), full ? 1u : 2u);
        for (uint32_t s : taken) EXPECT_EQ(obj_w(s, obj::type), 132);
    }
}

// The rebound is the landing speed less 384; at 128 or less the debris rests.
TEST_F(FallingDebris, DebrisBouncesWhileTheReboundStaysAbove128) {
    struct Case {
        int16_t landing;
        bool rests;
        int16_t vy_after;
    } cases[] = {{-600, false, 216}, {-512, true, 0}, {-513, false, 129}, {-1024, false, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "landing speed " << c.landing);
        obj_pools_init_all();
        sound_ring_reset();
        a5_ww(kCountdown, 0);
        drop_debris_count_set(1);
        const uint32_t o = spawn_f(200);
        obj_set_b(o, obj::routine, 2);
        obj_set_b(o, obj::sub_state, 4);
        obj_set_l(o, obj::y, 0x8000);  // half a pixel up
        obj_set_w(o, obj::vy, static_cast<uint16_t>(c.landing));
        obj_set_w(o, obj::ay, 0);
        f_frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), c.rests ? 6 : 4);
        if (c.rests) {
            EXPECT_EQ(obj_w(o, rest), 60);
            EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
        } else {
            EXPECT_EQ(obj_ws(o, obj::vy), c.vy_after);
        }
        EXPECT_EQ(a5_rw(kCountdown), 4) << "the landing shakes the screen";
        EXPECT_EQ(list_f_of_type(24).size(), 5u) << "five fragments";
        EXPECT_EQ(count_of(ring(kSoundRing), 56), 1);
    }
}

// The wait ends in a spray of three pieces; the fall lands at 768 up; the
// rest flashes 60 frames, drawn while bit 1 of its timer is set; the end
// takes one off the debris counter and frees the slot.
TEST_F(FallingDebris, DebrisWaitsSpraysFallsRestsFlashingAndCountsItselfOff) {
    camera(0, 0);
    drop_debris_count_set(4);
    const uint32_t o = spawn_f(200);
    obj_set_w(o, obj::x_pixel, 150);
    obj_set_w(o, obj::z_pixel, 80);
    obj_set_w(o, obj::y_pixel, 176);
    obj_set_w(o, start_delay, 3);
    f_frame();
    f_frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), 0);
    EXPECT_TRUE(list_f_of_type(72).empty());
    f_frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), 2);
    EXPECT_EQ(list_f_of_type(72).size(), 3u) << "the spray with D6 = 2";
    int frames_run = 0;
    while (obj_b(o, obj::sub_state) == 2 && frames_run < 400) f_frame(), ++frames_run;
    ASSERT_EQ(obj_b(o, obj::sub_state), 4);
    EXPECT_EQ(obj_ws(o, obj::vy), 768);
    EXPECT_EQ(obj_ws(o, obj::ay), -40);
    while (obj_b(o, obj::sub_state) == 4 && frames_run < 800) f_frame(), ++frames_run;
    ASSERT_EQ(obj_b(o, obj::sub_state), 6);
    for (int left = 59; left >= 1; --left) {
        f_frame();
        EXPECT_EQ(drawn(o), (left & 2) != 0) << "timer " << left;
    }
    EXPECT_EQ(drop_debris_count(), 4);
    f_frame();
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(drop_debris_count(), 3);
    f_frame();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

}  // namespace
}  // namespace tallowmere_test
