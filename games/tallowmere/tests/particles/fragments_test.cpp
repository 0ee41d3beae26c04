// The thrown fragments: the dropped object's two hops and flashing rest,
// the drops and debris of the three launch patterns and the drop's maker,
// the tumbling fragment's flicker, and the swaying piece's limits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/fragments.h"
#include "games/tallowmere/tests/particles/particles_fixture.h"
#include "games/tallowmere/tests/services/map_fixture.h"

namespace tallowmere {
namespace {

using Fragments = ParticlesTest;

// A dropped object hops twice with the same start speed (768 up, -64 a
// frame), then lies 49 frames drawn on even counts only, then is freed; in
// place it starts 32 pixels to the left and does not move sideways, thrown
// it moves 2 pixels a frame away from its flip.
TEST_F(Fragments, DroppedObjectHopsTwiceThenLiesFlashing) {
    struct Case {
        uint8_t thrown, flip;
        int x0, vx;
    } cases[] = {{0, 0, 200 - 32, 0}, {1, 0, 200, -512}, {1, 0x20, 200, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "thrown " << int{c.thrown} << " flip " << int{c.flip});
        pools_init();
        const uint32_t o = make(96, c.thrown, 200, 20, 100);
        obj_set_b(o, obj::flip, c.flip);
        frame();  // set-up
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.x0);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        const int first = frames_to_land(20 << 16, 768, -64), second = frames_to_land(0, 768, -64);
        frames(first - 1);
        EXPECT_EQ(obj_b(o, obj::sub_state), 0);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), 2) << "the first landing";
        EXPECT_EQ(obj_ws(o, obj::vy), 768);
        EXPECT_EQ(obj_l(o, obj::y), 0u);
        frames(second - 1);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 4) << "the second landing";
        EXPECT_EQ(obj_b(o, obj::flip), 0);
        EXPECT_EQ(obj_l(o, obj::x), static_cast<uint32_t>((c.x0 << 16) + (first + second) * c.vx * 256));
        int lying = 1;
        for (int left = 47; left >= 0; --left, ++lying) {
            frame();
            EXPECT_EQ(drawn_on(3, o), left % 2 == 0) << left;
        }
        EXPECT_EQ(lying, 49);
        EXPECT_TRUE(alive(o));
        frame();
        EXPECT_FALSE(alive(o));
    }
}

// A pattern-0 drop waits (random A5+0x8F16 & 31) frames, then falls; it is
// drawn while more than 144 pixels above its maker, a releasing container of
// list D; at that height the maker goes to routine 4 and the drop is freed.
// A maker that is gone, or of another type, frees it on its first frame
// after the wait.
TEST_F(Fragments, PatternZeroDropAndItsMaker) {
    struct Case {
        uint8_t active;
        uint16_t type;
        bool falls;
    } cases[] = {{1, 24, true}, {0, 24, false}, {1, 28, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maker active " << int{c.active} << " type " << c.type);
        pools_init();
        const uint32_t maker = a5_address(kListDSlots);
        obj_set_b(maker, obj::active, c.active);
        obj_set_w(maker, obj::type, c.type);
        obj_set_b(maker, obj::routine, 2);
        obj_set_l(maker, obj::y, 10u << 16);
        a5_ww(kRandom(0), 0x0025);  // a wait of 5
        M68kRegs.A0 = maker;
        M68kRegs.D0 = 100, M68kRegs.D1 = 200, M68kRegs.D2 = 50, M68kRegs.D3 = 0, M68kRegs.D4 = 0, M68kRegs.D5 = 0;
        spawn_f_type32();
        const uint32_t o = M68kRegs.A1;
        EXPECT_EQ(obj_l(o, frag::maker), maker);
        frames(5);  // the set-up frame counts the wait too
        EXPECT_EQ(obj_w(o, obj::y_pixel), 200) << "nothing moves during the wait";
        EXPECT_TRUE(alive(o));
        frame();
        EXPECT_EQ(alive(o), c.falls);
        if (!c.falls) continue;
        // Falling from 200 at -64 a frame down to 154 (= 10 + 144).
        int y16 = 200 << 16, vy = 0, f = 1;
        for (;; ++f) {
            vy -= 64;
            y16 += vy * 256;
            if ((y16 >> 16) <= 154) break;
        }
        frames(f - 2);  // the first fall was the frame after the wait
        EXPECT_TRUE(alive(o));
        EXPECT_EQ(obj_b(maker, obj::routine), 2);
        frame();
        EXPECT_FALSE(alive(o));
        EXPECT_EQ(obj_b(maker, obj::routine), 4);
    }
}

// Patterns 1 and 2 take their speeds from the random words; pattern 1 throws
// toward negative X when +47 is set, pattern 2 when bit 0 of A5+0x8F20 is.
TEST_F(Fragments, DebrisPatternsTakeTheirSpeedsFromTheRandomWords) {
    struct Case {
        uint8_t pattern, side;
        uint16_t words[8];
        int vx, vy, ay;
        uint8_t shadow;
    } cases[] = {
        {1, 0, {0, 0x0123, 0x0456, 0, 0, 0, 0, 0}, 0x123 + 512, 0x056 + 256, -16, 1},
        {1, 1, {0, 0x01FF, 0x0000, 0, 0, 0, 0, 0}, -(0x1FF + 512), 256, -16, 1},
        {2, 0, {0, 0, 0, 0x0777, 0x0010, 0x0001, 0, 0}, -0x377, 0x210, -24, 0},
        {2, 0, {0, 0, 0, 0x0401, 0x0300, 0x0002, 0, 0}, 0x001, 0x300, -24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << int{c.pattern} << " vx " << c.vx);
        pools_init();
        for (int k = 0; k < 8; ++k) a5_ww(kRandom(k), c.words[k]);
        // Started on the side it flies away from, so that it stays on the screen.
        M68kRegs.D0 = c.vx > 0 ? 50 : 400, M68kRegs.D1 = 100, M68kRegs.D2 = 100, M68kRegs.D3 = c.pattern,
        M68kRegs.D4 = c.side;
        spawn_f_type32();
        const uint32_t o = M68kRegs.A1;
        frame();  // the set-up
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::vy), c.vy);
        EXPECT_EQ(obj_ws(o, obj::ay), c.ay);
        EXPECT_EQ(obj_b(o, obj::shadow), c.shadow);
        const int land = frames_to_land(100 << 16, c.vy, c.ay);
        frames(land - 1);
        EXPECT_TRUE(alive(o));
        frame();
        EXPECT_FALSE(alive(o)) << "freed once below height 0";
    }
}

// The tumbling fragment is drawn on odd frame counts only and thrown by its
// random speeds, toward negative X when +47 is set.
TEST_F(Fragments, TumblingFragmentFlickers) {
    a5_ww(kRandom(0), 0x0100);
    a5_ww(kRandom(1), 0x0003);
    M68kRegs.D0 = 100, M68kRegs.D1 = 100, M68kRegs.D2 = 100, M68kRegs.D3 = 2, M68kRegs.D4 = 1;
    spawn_f_type92();
    const uint32_t o = M68kRegs.A1;
    frame();
    EXPECT_EQ(obj_ws(o, obj::vx), -(0x003 | 512));
    EXPECT_EQ(obj_ws(o, obj::vy), 0x100 + 768 - 32);
    for (int f = 0; f < 20; ++f) {
        const bool odd = (a5_rw(kModeFrames) & 1) != 0;
        frame();
        EXPECT_EQ(drawn_on(3, o), odd) << f;
    }
}

// In a row of wall cells the tumbling fragment's X speed turns on every
// fourth frame ((frame count + D7) & 3 = 0) and on no other, for the wall
// attributes 5 and 7 (9 and 11 push it on through a row of walls to a free
// cell); attribute 4 (a wall in depth) never turns it, nor a free cell.
TEST_F(Fragments, TumblingFragmentTurnsAtWallsOnFourthFramesOnly) {
    struct Case {
        uint8_t attribute;
        bool turns;
    } cases[] = {{5, true}, {7, true}, {4, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attribute " << int{c.attribute});
        pools_init();
        map_clear();
        for (uint16_t x = 0x40; x < 0x1C0; x += 16) map_attribute_put(x, 0x20, c.attribute);
        M68kRegs.D0 = 0x100, M68kRegs.D1 = 100, M68kRegs.D2 = 0x24, M68kRegs.D3 = 0, M68kRegs.D4 = 0;
        spawn_f_type92();
        const uint32_t o = M68kRegs.A1;
        const int32_t d7 = 49 - static_cast<int32_t>((o - a5_address(kListFSlots)) / 128);
        for (int f = 0; f < 12; ++f) {
            const bool fourth = ((a5_rw(kModeFrames) + d7) & 3) == 0;
            const int16_t before = f == 0 ? 0 : obj_ws(o, obj::vx);
            frame();
            if (f == 0) continue;  // the set-up gives the first speed
            EXPECT_EQ(obj_ws(o, obj::vx) == -before, c.turns && fourth) << "frame " << f;
        }
    }
}

// The swaying piece never falls faster than 256 (1 pixel a frame), its side
// speed turns at -256 and +256, its animation is B while it moves toward
// negative X and A otherwise, and it is freed after 120 frames.
TEST_F(Fragments, SwayingPieceKeepsItsLimitsAndLives120Frames) {
    M68kRegs.D0 = 100, M68kRegs.D1 = 200, M68kRegs.D2 = 50, M68kRegs.D3 = 0, M68kRegs.D4 = 0, M68kRegs.D5 = 1;
    spawn_f_type72();
    const uint32_t o = M68kRegs.A1;
    int turns = 0;
    int16_t last_ax = -12;
    for (int f = 1; f <= 120; ++f) {
        frame();
        SCOPED_TRACE(testing::Message() << "frame " << f);
        ASSERT_TRUE(alive(o));
        EXPECT_GE(obj_ws(o, obj::vy), -256);
        EXPECT_LE(std::abs(obj_ws(o, obj::vx)), 256);
        EXPECT_EQ(obj_ws(o, obj::vx) < 0, obj_w(o, obj::anim_signal) != 0);
        if (obj_ws(o, obj::ax) != last_ax) ++turns, last_ax = obj_ws(o, obj::ax);
    }
    EXPECT_EQ(obj_ws(o, obj::vy), -256);
    EXPECT_GE(turns, 2) << "it sways both ways";
    frame();
    EXPECT_FALSE(alive(o));
}

}  // namespace
}  // namespace tallowmere
