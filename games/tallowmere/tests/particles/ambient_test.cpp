// The ambient creatures: a flock of N birds shows N birds one after the
// other, a perched bird takes off for a player within 48 by 32 (remembered
// players too), a variant-2 ground creature starts with three walk steps
// toward the far side, a rising creature rises half a pixel a frame.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/particles/ambient.h"
#include "games/tallowmere/tests/particles/particles_fixture.h"

namespace tallowmere {
namespace {

using Ambient = ParticlesTest;

std::vector<uint32_t> flock_flying() {
    std::vector<uint32_t> birds;
    for (int i = 0; i < 50; ++i) {
        const uint32_t o = a5_address(kListFSlots) + 128u * i;
        if (obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == 228 && obj_b(o, obj::routine) == 2) birds.push_back(o);
    }
    return birds;
}

// Each bird waits (A5+0x8F16 & 15) frames after the frame it starts in and
// the next, then appears and calls the next bird, which starts the frame
// after: appearances (wait + 2) frames apart, N of them for +72 = N. A flock
// placed on the far half comes in from camera X + 384 flying left.
TEST_F(Ambient, FlockOfNShowsNBirdsOneAfterTheOther) {
    for (uint16_t n : {1, 3, 5}) {
        SCOPED_TRACE(testing::Message() << n << " birds");
        pools_init();
        a5_ww(kCameraX, 1000);
        const uint16_t r0 = 0x0123;
        a5_ww(kRandom(0), r0);
        const uint32_t first = make(228, 0, 1000 + 300, 0, 0);
        obj_set_w(first, ambient::flock_left, n);
        std::vector<int> want;
        int at = 0;
        for (int k = 0; k < n; ++k) {
            at += ((r0 + 5109 * k) & 15) + 2;
            want.push_back(at);
        }
        std::vector<int> seen;
        size_t flying = 0;
        for (int f = 1; f <= at + 20; ++f) {
            frame();
            const std::vector<uint32_t> birds = flock_flying();
            if (birds.size() > flying) {
                seen.push_back(f);
                for (uint32_t b : birds) {
                    EXPECT_EQ(obj_b(b, obj::flip), 0);
                    EXPECT_LT(obj_ws(b, obj::vx), 0) << "flying left";
                }
            }
            flying = birds.size();
        }
        EXPECT_EQ(seen, want);
        EXPECT_EQ(flock_flying().size(), n);
    }
}

// The bird takes off when any of the three player records (active or not)
// is within 48 in X and 32 in depth, inclusive.
TEST_F(Ambient, PerchedBirdTakesOffForANearPlayer) {
    struct Case {
        int player, dx, dz;
        uint8_t active;
        bool takes_off;
    } cases[] = {{0, 48, 32, 1, true},   {1, -48, -32, 0, true}, {2, 0, 0, 0, true},
                 {0, 49, 0, 1, false},   {1, 0, 33, 1, false},   {2, -49, -33, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << " at " << c.dx << ", " << c.dz);
        pools_init();
        for (int p = 0; p < kPlayerCount; ++p) {
            const uint32_t r = a5_address(kPlayerRecord1 + kPlayerRecordBytes * p);
            obj_set_b(r, obj::active, 0);
            obj_set_w(r, obj::x_pixel, static_cast<uint16_t>(-500));
            obj_set_w(r, obj::z_pixel, 0);
        }
        const uint32_t r = a5_address(kPlayerRecord1 + kPlayerRecordBytes * c.player);
        obj_set_b(r, obj::active, c.active);
        obj_set_w(r, obj::x_pixel, static_cast<uint16_t>(200 + c.dx));
        obj_set_w(r, obj::z_pixel, static_cast<uint16_t>(100 + c.dz));
        const uint32_t o = make(232, 0, 200, 30, 100);
        frames(3);  // set-up, the first perched animation, the test
        EXPECT_EQ(obj_b(o, obj::sub_state), c.takes_off ? 2 : 0);
        if (!c.takes_off) continue;
        frames(2);
        EXPECT_EQ(obj_b(o, obj::sub_state3), 2);
        EXPECT_EQ(std::abs(obj_ws(o, obj::vx)), 256);
        EXPECT_EQ(obj_b(o, obj::flip), obj_ws(o, obj::vx) > 0 ? 0x20 : 0);
        EXPECT_GT(obj_ws(o, obj::y_pixel), 30) << "rising";
    }
}

// Variant 2 starts with three walk steps toward the far side of the screen
// (right from the left half, left from the right half), moving only while
// its animation's signal word is 0; after the third step it idles (or walks
// again, by a random bit).
TEST_F(Ambient, VariantTwoGroundCreatureStartsWithThreeStepsToTheFarSide) {
    for (int16_t x : {100, 300}) {
        SCOPED_TRACE(testing::Message() << "X " << x);
        pools_init();
        const uint32_t o = make(172, 4, x, 0, 100);
        frame();
        const int vx = x > 192 ? -768 : 768;
        EXPECT_EQ(obj_ws(o, obj::vx), vx);
        EXPECT_EQ(obj_b(o, obj::flip), x > 192 ? 0 : 0x20);
        EXPECT_EQ(obj_b(o, obj::sub_state), 6);
        int steps = 0, moves = 0;
        for (int f = 0; f < 200 && obj_b(o, obj::sub_state) == 6; ++f) {
            const uint32_t before = obj_l(o, obj::x);
            const bool still = obj_w(o, obj::anim_signal) != 0;
            const uint32_t record = obj_l(o, obj::anim_pos);
            frame();
            if (still) {
                EXPECT_EQ(obj_l(o, obj::x), before);
            }
            if (!still) {
                EXPECT_EQ(obj_l(o, obj::x), before + static_cast<uint32_t>(vx * 256));
                ++moves;
            }
            steps += obj_l(o, obj::anim_pos) != record && m68k_read_b(obj_l(o, obj::anim_pos) - 8 + 7) != 0;
        }
        EXPECT_EQ(steps, 3);
        EXPECT_GT(moves, 0);
        EXPECT_TRUE(obj_b(o, obj::sub_state) == 0 || obj_b(o, obj::sub_state) == 4);
    }
}

// Variant 0 of the rising creature rises at 128 (half a pixel a frame) until
// it leaves the widened screen, and is freed.
TEST_F(Ambient, RisingCreatureRisesHalfAPixelAFrameUntilOffScreen) {
    const uint32_t o = make(180, 0, 100, 0, 200);
    frame();
    for (int f = 1; f <= 240; ++f) {
        frame();
        ASSERT_TRUE(alive(o)) << f;
        EXPECT_EQ(obj_l(o, obj::y), static_cast<uint32_t>(f * 128 * 256));
    }
    // Off the screen once Y + Z + 64 is above 384: Y above 120.
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 2) << "at 120.5";
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 6) << "at 121";
    frame();
    EXPECT_FALSE(alive(o));
}

}  // namespace
}  // namespace tallowmere
