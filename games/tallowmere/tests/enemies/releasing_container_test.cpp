// The releasing container (list-D type 24) and the hovering hazard (list-A
// type 56): the drop at the trigger distance, the free left of the camera,
// the break with its fragments and hazard, a full list A and the owner's
// count; the hazard's rise, wait and hover, a touch, a player hit and the
// item hits.
#include <gtest/gtest.h>

#include <cstdlib>

#include "games/tallowmere/program/enemies/releasing_container.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/fragments.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using Container = EnemiesTest;

// A container of list D at (x, height, depth) with its trigger distance.
uint32_t container_at(int16_t x, int16_t height, int16_t trigger, uint32_t owner = 0) {
    obj_alloc_d_low();
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, container::kType);
    EnemiesTest::place(o, x, height, 40);
    obj_set_w(o, container::trigger, static_cast<uint16_t>(trigger));
    obj_set_l(o, 88, owner);
    return o;
}
void frame_d() {
    draw_lists_reset_all();
    objects_run_d();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
}

class CameraAt {
public:
    explicit CameraAt(int16_t x) : saved_(a5_rw(kCameraX)) { a5_ww(kCameraX, static_cast<uint16_t>(x)); }
    ~CameraAt() { a5_ww(kCameraX, saved_); }

private:
    uint16_t saved_;
};

// Freed on its first frame when left of the camera; the falling object
// (list-F type 32, pattern 0, 352 above it) once X - camera X <= +72.
TEST_F(Container, ItDropsItsFallingObjectAtTheTriggerDistance) {
    struct Case {
        int16_t x, trigger;
        bool freed, dropped;
    } cases[] = {{99, 500, true, false}, {100, 0, false, true}, {101, 0, false, false},
                 {300, 200, false, true}, {301, 200, false, false}};
    const CameraAt camera(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " trigger " << c.trigger);
        obj_pools_init_all();
        const uint32_t o = container_at(c.x, 16, c.trigger);
        frame_d();
        frame_d();
        EXPECT_EQ(obj_b(o, obj::active) == 0, c.freed);
        const std::vector<uint32_t> drops = list_f_of_type(32);
        ASSERT_EQ(drops.size(), c.dropped ? 1u : 0u);
        if (c.dropped) {
            EXPECT_EQ(obj_ws(drops[0], obj::x_pixel), c.x);
            EXPECT_EQ(obj_ws(drops[0], obj::y_pixel), 16 + 352);
            EXPECT_EQ(obj_b(drops[0], 54), 0);
            EXPECT_EQ(obj_l(drops[0], frag::maker), o);
        }
    }
}

// Broken open: five fragments (pattern 1), sound 56, a hazard 48 above it
// that rises first and carries the owner; then broken until off screen.
TEST_F(Container, ItBreaksIntoFiveFragmentsAndReleasesAHazard) {
    sound_ring_reset();
    const uint32_t owner = a5_address(kListBSlots);  // a slot the list-D runner leaves alone
    obj_set_b(owner, obj::active, 1);
    const uint32_t o = container_at(200, 0, -1000, owner);
    frame_d();
    obj_set_b(o, obj::routine, 4);  // as the falling object does on landing
    int n = 0;
    while (obj_b(o, obj::sub_state3) == 0 && n < 60) frame_d(), ++n;
    ASSERT_EQ(obj_b(o, obj::sub_state3), 2);
    const std::vector<uint32_t> pieces = list_f_of_type(32);
    ASSERT_EQ(pieces.size(), 5u);
    for (uint32_t p : pieces) {
        EXPECT_EQ(obj_b(p, 54), 1);
        EXPECT_LE(std::abs(obj_ws(p, obj::x_pixel) - 200), 8);
        EXPECT_GE(obj_ws(p, obj::y_pixel), 16);
        EXPECT_LE(obj_ws(p, obj::y_pixel), 47);
    }
    EXPECT_EQ(count_of(ring(kSoundRing), 56), 1);
    const std::vector<uint32_t> hazards = list_a_of_type(hazard::kType);
    ASSERT_EQ(hazards.size(), 1u);
    EXPECT_EQ(obj_ws(hazards[0], obj::x_pixel), 200);
    EXPECT_EQ(obj_ws(hazards[0], obj::y_pixel), 48);
    EXPECT_EQ(obj_b(hazards[0], hazard::released), 1);
    EXPECT_EQ(obj_l(hazards[0], 88), owner);
    frame_d();
    EXPECT_EQ(obj_b(o, obj::active), 1);
    const CameraAt camera(1000);
    frame_d();
    frame_d();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

// With list A full it still breaks and makes its fragments; the owner
// counts one fewer (never below 0) and nothing is written into list A.
TEST_F(Container, AFullListAStillBreaksAndLowersTheOwnersCount) {
    struct Case {
        uint8_t owner_active;
        uint16_t count, after;
    } cases[] = {{1, 2, 1}, {1, 0, 0}, {0, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        obj_pools_init_all();
        const uint32_t owner = a5_address(kListBSlots);  // a slot the list-D runner leaves alone
        obj_set_b(owner, obj::active, c.owner_active);
        obj_set_w(owner, 92, c.count);
        const uint32_t o = container_at(200, 0, -1000, owner);
        for (auto alloc : {obj_alloc_a_low, obj_alloc_a_high})
            for (;;) {
                alloc();
                if (M68kRegs.C != 0) break;
            }
        std::vector<uint8_t> before;
        for (uint32_t i = 0; i < 32 * kObjectBytes; ++i) before.push_back(obj_b(a5_address(kListASlots), i));
        frame_d();
        obj_set_b(o, obj::routine, 4);
        int n = 0;
        while (obj_b(o, obj::sub_state3) == 0 && n < 60) frame_d(), ++n;
        EXPECT_EQ(list_f_of_type(32).size(), 5u);
        EXPECT_EQ(obj_w(owner, 92), c.after);
        for (uint32_t i = 0; i < 32 * kObjectBytes; ++i) ASSERT_EQ(obj_b(a5_address(kListASlots), i), before[i]) << i;
    }
}

// Through the real runners of lists D, F and A: the weight falls from 352
// above, breaks the container within 144 of it, and the hazard rises out.
TEST_F(Container, TheWeightBreaksItAndTheHazardRisesOut) {
    player_in_play(0, 100, 40);
    const uint32_t o = container_at(200, 0, 300);
    int n = 0;
    while (list_a_of_type(hazard::kType).empty() && n < 300) {
        draw_lists_reset_all();
        objects_run_d();
        objects_run();
        objects_f_run();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
        ++n;
    }
    ASSERT_EQ(list_a_of_type(hazard::kType).size(), 1u);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state3), 2);
    const uint32_t h = list_a_of_type(hazard::kType)[0];
    frames(10);
    EXPECT_EQ(obj_b(h, obj::sub_state), kHazardRise);
    EXPECT_GT(obj_ws(h, obj::y_pixel), 48);
}

using Hazard = EnemiesTest;

uint32_t hazard_at(int16_t x, int16_t height, int16_t depth, bool released) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(height));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(depth));
    spawn_a_type56();
    const uint32_t h = M68kRegs.A1;
    obj_set_b(h, hazard::released, released ? 1 : 0);
    return h;
}

// Released: rises 1 pixel a frame for 32 + (random & 15) frames, faces the
// nearest player, waits 60 frames, then hovers where it is.
TEST_F(Hazard, ItRisesWaitsAndHovers) {
    struct Case {
        uint16_t random;
        int16_t player_x;
        int rise;
        uint8_t facing;
    } cases[] = {{0, 300, 32, 32}, {5, 200, 37, 32}, {15, 100, 47, 0}, {0x1F3, 199, 35, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        obj_pools_init_all();
        player_in_play(0, c.player_x, 40);
        a5_ww(kRandom1E, c.random);
        const uint32_t h = hazard_at(200, 48, 40, true);
        frames(c.rise);
        EXPECT_EQ(obj_b(h, obj::sub_state), kHazardRise);
        EXPECT_EQ(obj_ws(h, obj::y_pixel), 48 + c.rise);
        EXPECT_EQ(obj_w(h, hazard::lifetime), 1800 - c.rise);
        frames(60);
        EXPECT_EQ(obj_b(h, obj::sub_state), kHazardWait);
        EXPECT_EQ(obj_b(h, obj::flip), c.facing);
        frame();
        EXPECT_EQ(obj_b(h, obj::sub_state), kHazardHover);
        const int16_t y = obj_ws(h, obj::y_pixel);
        frames(20);
        EXPECT_EQ(obj_ws(h, obj::y_pixel), y);
        EXPECT_EQ(obj_ws(h, obj::x_pixel), 200);
        EXPECT_GE(obj_b(h, hazard::turn_delay), 4);
        EXPECT_LE(obj_b(h, hazard::turn_delay), 11);
    }
}

// Placed (+54 = 0) it skips the rise; its wait starts at 0 and ends at once.
TEST_F(Hazard, APlacedHazardHoversAtOnce) {
    player_in_play(0, 300, 40);
    const uint32_t h = hazard_at(200, 20, 40, false);
    frame();
    EXPECT_EQ(obj_b(h, obj::sub_state), kHazardHover);
    EXPECT_EQ(obj_ws(h, obj::y_pixel), 20);
    EXPECT_EQ(obj_ws(h, obj::attack), 18);
    EXPECT_EQ(obj_ws(h, obj::vitality), 1);
    EXPECT_EQ(obj_b(h, obj::hit_flags), 7);
}

// While the freeze byte is set its steps stand still, but its hit test in
// the hover still runs.
TEST_F(Hazard, TheFreezeHoldsItsStepsButNotItsHitTest) {
    player_in_play(0, 100, 40);
    const uint32_t rising = hazard_at(300, 48, 40, true);
    const uint32_t hovering = hazard_at(200, 0, 40, false);
    frame();
    ASSERT_EQ(obj_b(hovering, obj::sub_state), kHazardHover);
    const int16_t y = obj_ws(rising, obj::y_pixel);
    const uint16_t life = obj_w(rising, hazard::lifetime);
    a5_wb(kFreezeByte, 1);
    frames(5);
    EXPECT_EQ(obj_ws(rising, obj::y_pixel), y);
    EXPECT_EQ(obj_w(rising, hazard::lifetime), life);
    attack_at(200, 40, 1, 5, 0);
    int n = 0;
    while (obj_b(hovering, obj::routine) == 2 && n < 8) frame(), ++n;
    attack_clear();
    EXPECT_EQ(obj_b(hovering, obj::routine), 4);
    a5_wb(kFreezeByte, 0);
}

// Touching a player does not harm it: it rises 32 again.
TEST_F(Hazard, TouchingAPlayerSendsItUpAgain) {
    player_in_play(0, 200, 40);
    const uint32_t h = hazard_at(200, 0, 40, false);
    int n = 0;
    while (obj_w(h, obj::hit_result) == 0 && n < 8) frame(), ++n;
    ASSERT_NE(obj_w(h, obj::hit_result) & 0x40, 0);
    EXPECT_EQ(obj_b(h, obj::routine), 2);
    EXPECT_EQ(obj_b(h, obj::sub_state), kHazardRise);
    EXPECT_EQ(obj_b(h, hazard::timer), 32);
    EXPECT_EQ(obj_ws(h, obj::vitality), 1);
    frames(32);
    EXPECT_EQ(obj_ws(h, obj::y_pixel), 32);
}

// Every player hit destroys it, with 18 points to the hitter: plain hits
// flash 16 frames and leave four fragments (pattern 2) and a random drop;
// the item hits flash 32 and leave an item of kind 0 or 3, 16 higher.
TEST_F(Hazard, APlayerHitDestroysIt) {
    struct Case {
        uint8_t kind, code;
        int flash;
        int fragments;
        int item;  // -1 none
    } cases[] = {{1, 0, 16, 4, -1}, {7, 4, 32, 0, 0}, {7, 5, 32, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        obj_pools_init_all();
        sound_ring_reset();
        score_award_queue_reset();
        player_in_play(1, 100, 40);
        const uint32_t h = hazard_at(200, 0, 40, false);
        frame();
        attack_at(200, 40, c.kind, 5, 1, c.code);
        int n = 0;
        while (obj_b(h, obj::routine) == 2 && n < 8) frame(), ++n;
        attack_clear();
        ASSERT_EQ(obj_b(h, obj::routine), 4);
        EXPECT_EQ(obj_b(h, obj::palette), 5);
        EXPECT_EQ(count_of(ring(kSoundRing), 70), 1);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x100 | 0x12});
        frames(c.flash - 1);
        EXPECT_EQ(obj_b(h, obj::active), 1);
        frame();
        EXPECT_EQ(obj_b(h, obj::active), 0);
        const std::vector<uint32_t> pieces = list_f_of_type(32);
        EXPECT_EQ(pieces.size(), static_cast<size_t>(c.fragments));
        for (uint32_t p : pieces) {
            EXPECT_EQ(obj_b(p, 54), 2);
            EXPECT_EQ(obj_b(p, obj::direction), 0) << "the hitter stands to its left";
        }
        const uint32_t item = a5_address(0x0C00 + 9 * 128);
        if (c.item >= 0) {
            EXPECT_EQ(obj_w(item, obj::type), 4);
            EXPECT_EQ(obj_b(item, 54), c.item);
            EXPECT_EQ(obj_ws(item, obj::y_pixel), 16);
        }
    }
}

}  // namespace
}  // namespace tallowmere_test
