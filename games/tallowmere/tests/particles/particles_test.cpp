// The particles and thrown debris: the tumbling particle's launch and fall,
// the flicker puff's blink and end, the thrown chip's placements and the
// scattered chip's random speeds, their spawners and their end below height
// 0.
#include <gtest/gtest.h>

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/tests/particles/particles_fixture.h"

namespace tallowmere {
namespace {

using Particles = ParticlesTest;

// The tumbling particle takes its kind's motion table for its direction
// (masked to 0-31): the table's X speed, its second speed as the Y speed, no
// depth speed; it falls under its kind's Y acceleration, flips at random
// every frame and is freed the frame it drops below height 0.
TEST_F(Particles, TumblingParticleFliesUpAndSidewaysAndLands) {
    struct Case {
        uint8_t kind, direction;
        int motion, ay;
    } cases[] = {{0, 5, 10, -16}, {8, 37, 10, -48}, {14, 20, 13, -52}, {41, 0, 8, -50}, {43, 31, 11, -48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind});
        pools_init();
        a5_ww(kRandom(1), 0x1234);
        const int d = c.direction & 31;
        const MotionEntry& e = kMotionSetA[c.motion][d];
        M68kRegs.D0 = 50, M68kRegs.D1 = 30, M68kRegs.D2 = 120, M68kRegs.D3 = c.direction, M68kRegs.D4 = c.kind;
        spawn_f_type4();
        ASSERT_FALSE(M68kRegs.C);
        const uint32_t o = M68kRegs.A1;
        frame();
        EXPECT_EQ(obj_b(o, obj::direction), d);
        EXPECT_EQ(obj_ws(o, obj::vx), e.first);
        EXPECT_EQ(obj_ws(o, obj::vy), static_cast<int16_t>(e.second + c.ay));
        EXPECT_EQ(obj_ws(o, obj::vz), 0);
        EXPECT_EQ(obj_ws(o, obj::ay), c.ay);
        EXPECT_EQ(obj_w(o, obj::z_pixel), 120);
        EXPECT_EQ(obj_b(o, obj::flip), 0x1234 & 0x60);
        EXPECT_EQ(a5_rw(kRandom(1)), static_cast<uint16_t>(0x1234 + 6030));
        const int land = frames_to_land(30 << 16, e.second, c.ay);
        ASSERT_GT(land, 1);
        frames(land - 2);
        EXPECT_TRUE(alive(o));
        frame();
        EXPECT_FALSE(alive(o)) << "freed the frame it drops below 0, at frame " << land;
        EXPECT_EQ(list_f_free(), 50);
    }
}

// The puff plays its sequence once where it was put, drawn only on frames
// with bit 0 of the frame count set, and is freed at the sequence's end.
TEST_F(Particles, FlickerPuffBlinksAndEndsWithItsAnimation) {
    M68kRegs.D0 = 60, M68kRegs.D1 = 20, M68kRegs.D2 = 100;
    spawn_f_type16();
    const uint32_t o = M68kRegs.A1;
    // Set-up, then one step to take the first record and two ticks a record.
    const int steps = 1 + particle_anim_group(ParticleAnim::puff) * particle_anim_ticks(ParticleAnim::puff);
    frame();
    for (int f = 1; f < steps; ++f) {
        const bool odd = (a5_rw(kModeFrames) & 1) != 0;
        frame();
        EXPECT_EQ(drawn_on(3, o), odd) << "step " << f;
    }
    EXPECT_TRUE(alive(o));
    frame();
    EXPECT_FALSE(alive(o));
    EXPECT_EQ(obj_w(o, obj::x_pixel), 0) << "cleared on its free";
}

// The thrown chip is moved by its placement, thrown with its X speed and
// falls under its kind's acceleration; placement 2 falls straight down.
TEST_F(Particles, ThrownChipPlacementsAndKinds) {
    struct Case {
        uint8_t kind, placement;
        int dx, dy, dz, vx, ay;
    } cases[] = {{0, 0, 0, 4, 1, -320, -20}, {1, 1, 0, 2, -1, -192, -26}, {2, 2, 0, 0, -1, 0, -28},
                 {3, 3, 0, 4, -1, 128, -24}, {7, 4, 0, 6, -1, 384, -42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " placement " << int{c.placement});
        pools_init();
        a5_ww(kRandom(7), 0x0001);
        M68kRegs.D0 = 200, M68kRegs.D1 = 40, M68kRegs.D2 = 90, M68kRegs.D3 = c.kind, M68kRegs.D4 = c.placement,
        M68kRegs.D5 = 9;
        spawn_f_type76();
        const uint32_t o = M68kRegs.A1;
        EXPECT_EQ(obj_b(o, obj::flip), 32) << "bit 0 of the random word";
        EXPECT_EQ(a5_rw(kRandom(7)), 1 + 25223);
        EXPECT_EQ(obj_b(o, obj::palette), 9);
        frame();
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::vy), c.ay);
        EXPECT_EQ(obj_b(o, obj::draw_flags), 3);
        EXPECT_EQ(obj_l(o, obj::x), static_cast<uint32_t>(((200 + c.dx) << 16) + c.vx * 256));
        EXPECT_EQ(obj_w(o, obj::z_pixel), 90 + c.dz);
        const int land = frames_to_land((40 + c.dy) << 16, 0, c.ay);
        frames(land - 2);
        EXPECT_TRUE(alive(o));
        if (c.vx == 0) {
            EXPECT_EQ(obj_w(o, obj::x_pixel), 200);
        }
        frame();
        EXPECT_FALSE(alive(o));
    }
}

// The scattered chip takes its X and Y speeds from the tables by bits 1-3 of
// two random words; it flies toward smaller X with flip 0 and larger X with
// flip 32.
TEST_F(Particles, ScatteredChipSpeedsFromRandomWords) {
    struct Case {
        uint8_t flip, kind;
        uint16_t rx, ry;
        int vx, vy, ay;
    } cases[] = {{0, 0, 0x0000, 0x0000, -384, 576, -28}, {32, 1, 0x000E, 0x000E, 1408, 768, -34},
                 {0, 2, 0x0106, 0x0008, -768, 704, -36}, {32, 7, 0xFFF4, 0x0005, 640, 640, -34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << int{c.flip} << " kind " << int{c.kind});
        pools_init();
        a5_ww(kRandom(4), c.rx);
        a5_ww(kRandom(5), c.ry);
        M68kRegs.D0 = 150, M68kRegs.D1 = 10, M68kRegs.D2 = 80, M68kRegs.D3 = c.flip, M68kRegs.D4 = c.kind,
        M68kRegs.D5 = 3;
        spawn_f_type80();
        const uint32_t o = M68kRegs.A1;
        frame();
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::vy), static_cast<int16_t>(c.vy + c.ay));
        EXPECT_EQ(a5_rw(kRandom(4)), static_cast<uint16_t>(c.rx - 31695));
        EXPECT_EQ(a5_rw(kRandom(5)), static_cast<uint16_t>(c.ry + 17176));
        EXPECT_EQ(obj_b(o, obj::flip), c.flip);
        EXPECT_EQ(obj_b(o, obj::palette), 3);
        const int land = frames_to_land(10 << 16, c.vy, c.ay);
        frames(land - 2);
        EXPECT_TRUE(alive(o));
        frame();
        EXPECT_FALSE(alive(o));
    }
}

// A kind, placement or start entry past its table takes the table's last
// entry instead of reading past it: kind 43 of the particles (motion 11, Y
// acceleration -48), kind 7 of both chips (-42 and -34), placement 4 (X speed
// 384, 6 up, 1 nearer), the streak flash's entry 3 (60, -80).
TEST_F(Particles, IndicesPastTheTablesTakeTheLastEntry) {
    M68kRegs.D0 = 100, M68kRegs.D1 = 50, M68kRegs.D2 = 100, M68kRegs.D3 = 8, M68kRegs.D4 = 99;
    spawn_f_type4();
    const uint32_t particle = M68kRegs.A1;
    M68kRegs.D3 = 30, M68kRegs.D4 = 9, M68kRegs.D5 = 0;
    spawn_f_type76();
    const uint32_t thrown = M68kRegs.A1;
    M68kRegs.D3 = 0, M68kRegs.D4 = 200;
    spawn_f_type80();
    const uint32_t scattered = M68kRegs.A1;
    const uint32_t streak = make(12, 77);
    frame();
    EXPECT_EQ(obj_ws(particle, obj::ay), -48);
    EXPECT_EQ(obj_ws(particle, obj::vx), kMotionSetA[11][8].first);
    EXPECT_EQ(obj_ws(thrown, obj::ay), -42);
    EXPECT_EQ(obj_ws(thrown, obj::vx), 384);
    EXPECT_EQ(obj_w(thrown, obj::z_pixel), 99);
    EXPECT_EQ(obj_ws(scattered, obj::ay), -34);
    EXPECT_EQ(obj_ws(streak, obj::x_pixel), 60);
    EXPECT_EQ(obj_ws(streak, obj::z_pixel), -80);
}

// With list F full every spawner sets C and makes nothing.
TEST_F(Particles, SpawnersRefuseWhenListFIsFull) {
    while (list_f_free() > 0) obj_alloc_f();
    for (M68kRoutine spawn : {spawn_f_type4, spawn_f_type16, spawn_f_type76, spawn_f_type80}) {
        M68kRegs.A1 = 0x1234;
        M68kRegs.C = 0;
        spawn();
        EXPECT_TRUE(m68k_cs());
        EXPECT_EQ(M68kRegs.A1, 0x1234u);
    }
}

}  // namespace
}  // namespace tallowmere
