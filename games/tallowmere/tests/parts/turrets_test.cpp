// The turrets (list-B types 16 and 24): the volley's aim and its limits, the
// volley once per 256 frames of the aiming pose and skipped with list C
// full, the burst, the sparks, the damage handed to the parent, removal.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/parts/parts_fixture.h"

namespace tallowmere_test {
namespace {

using Turrets = PartsTest;
using namespace part;

constexpr uint16_t kListC = 0xD500;

// A parent in phase `ph` whose target is player 1's record at (tx, tz), and
// a turret of the type on it, its set-up run.
struct Rig {
    uint32_t parent, turret, target;
};
Rig rig(uint16_t type, uint8_t ph, uint8_t flip, int16_t tx, int16_t tz) {
    const uint32_t p = PartsTest::parent_at(28, 200, 0, 40);
    obj_set_b(p, phase, ph);
    obj_set_b(p, obj::flip, flip);
    const uint32_t t = PartsTest::player_in_play(0, tx, tz);
    obj_set_l(p, target, t);
    const uint32_t o = PartsTest::part_on(type, p, parent);
    return {p, o, t};
}

// Directions of the volley's three shots, in the order they were made
// (+104 = 1, 8, 16).
std::vector<int> volley_directions(uint16_t shot_type) {
    std::vector<std::pair<uint16_t, int>> shots;
    for (uint32_t s : PartsTest::of_type(kListC, 40, shot_type))
        shots.push_back({obj_w(s, shot_order), obj_b(s, obj::direction)});
    std::sort(shots.begin(), shots.end());
    std::vector<int> d;
    for (auto& s : shots) d.push_back(s.second);
    return d;
}

// Shot source: the turret's X + 20 (flip set) or - 20, height + 56; the aim
// from (X, height + depth) to the target's (X, depth), then limited to 18
// (flip set) or 14 (flip 0), then the fan.
TEST_F(Turrets, TheVolleyFansAroundTheLimitedAim) {
    struct Case {
        const char* name;
        uint16_t type;
        uint8_t flip;
        int16_t dx;  // target X less the shot's X; the target lies 56 + 0 below in the plane
        std::vector<int> directions;
    } cases[] = {
        {"flip set, aim 20 limited to 18", 16, 32, -56, {19, 18, 17}},
        {"flip set, aim 16", 16, 32, 0, {17, 16, 15}},
        {"flip 0, aim 12 limited to 14", 16, 0, 56, {13, 14, 15}},
        {"flip 0, aim 16, type 24", 24, 0, 0, {15, 16, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        const int16_t turret_x = 200;  // on the parent (the attach table's X added below)
        Rig r = rig(c.type, 2, c.flip, 0, 40);
        frame_b();
        const int16_t shot_x = static_cast<int16_t>(obj_ws(r.turret, obj::x_pixel) + (c.flip != 0 ? 20 : -20));
        const int16_t shot_plane = static_cast<int16_t>(obj_ws(r.turret, obj::y_pixel) + 56 + obj_ws(r.turret, obj::z_pixel));
        obj_set_w(r.target, obj::x_pixel, static_cast<uint16_t>(shot_x + c.dx));
        obj_set_w(r.target, obj::z_pixel, static_cast<uint16_t>(shot_plane - 56));
        (void)turret_x;
        frames_b(38);
        EXPECT_TRUE(volley_directions(c.type == 24 ? 80 : 20).empty()) << "not before the 40th frame";
        frame_b();
        const uint16_t shot_type = c.type == 24 ? 80 : 20;
        EXPECT_EQ(volley_directions(shot_type), c.directions);
        EXPECT_EQ(obj_b(r.turret, last_direction), c.directions[0]);
        for (uint32_t s : of_type(kListC, 40, shot_type)) {
            EXPECT_EQ(obj_ws(s, obj::x_pixel), shot_x);
            EXPECT_EQ(obj_ws(s, obj::y_pixel), obj_ws(r.turret, obj::y_pixel) + 56);
            EXPECT_EQ(obj_b(s, 54), 0);
        }
    }
}

// +111 is a byte: the next volley comes 256 frames later while the pose
// lasts; with list C's lower pool empty the volley is skipped, not delayed.
TEST_F(Turrets, AVolleyComesEvery256FramesAndIsSkippedWhenListCIsFull) {
    Rig r = rig(16, 2, 32, 150, 40);
    frames_b(40);
    EXPECT_EQ(of_type(kListC, 40, 20).size(), 3u);
    frames_b(255);
    EXPECT_EQ(of_type(kListC, 40, 20).size(), 3u);
    frame_b();
    EXPECT_EQ(of_type(kListC, 40, 20).size(), 6u);

    obj_pools_init_all();
    Rig full = rig(16, 2, 32, 150, 40);
    for (int i = 0; i < 20; ++i) obj_alloc_c_low();
    frames_b(40);
    EXPECT_TRUE(of_type(kListC, 40, 20).empty());
    M68kRegs.A0 = a5_address(kListC);  // a lower-half slot comes free
    obj_free_c_low();
    frames_b(20);
    EXPECT_TRUE(of_type(kListC, 40, 20).empty()) << "the skipped volley is not made later";
    (void)full;
    (void)r;
}

// The burst: three shots after the parent's target with +54 = 1 and their
// turret at +96, on the 16th frame of the pose.
TEST_F(Turrets, TheBurstSendsThreeSeekingShots) {
    Rig r = rig(24, 4, 0, 150, 40);
    frames_b(15);
    EXPECT_TRUE(of_type(kListC, 40, 80).empty());
    frame_b();
    const auto shots = of_type(kListC, 40, 80);
    ASSERT_EQ(shots.size(), 3u);
    std::vector<int> orders;
    for (uint32_t s : shots) {
        EXPECT_EQ(obj_b(s, 54), 1);
        EXPECT_EQ(obj_l(s, 96), r.turret);
        EXPECT_EQ(obj_l(s, 100), r.target);
        orders.push_back(obj_w(s, shot_order));
    }
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int>{1, 9, 17}));
}

// While aiming, 44 frames of sparks, one on every fourth frame, at the
// parent plus the turret's own pose offset and a spread the random words
// choose without being advanced.
TEST_F(Turrets, AimingThrowsSparksOnEveryFourthFrameFor44Frames) {
    a5_ww(kModeFrames, 0);
    a5_ww(kRandom16, 0x10000 - 14731 + 2);  // spread entry 2: 8
    a5_ww(kRandom18, 0x10000 - 18878 + 1);  // odd: negated
    Rig r = rig(16, 2, 0, 150, 40);
    frame_b();
    const auto first = of_type(0xF300, 50, 208);
    ASSERT_EQ(first.size(), 1u);
    const PartOffset off = offset_at(kOffsetTurretSpark, 4 * obj_b(r.turret, obj::anim_signal + 1));
    EXPECT_EQ(obj_ws(first[0], obj::x_pixel), 200 + off.x - 8);
    EXPECT_EQ(obj_ws(first[0], obj::y_pixel), off.height);
    EXPECT_EQ(obj_ws(first[0], obj::z_pixel), 38);
    EXPECT_EQ(a5_rw(kRandom16), 0x10000 - 14731 + 2);
    EXPECT_EQ(a5_rw(kRandom18), 0x10000 - 18878 + 1);
    frames_b(60);
    EXPECT_EQ(of_type(0xF300, 50, 208).size(), 11u);
}

// A hit by a player's attack, while the parent lets it be hit, hands the
// player's attack power and the result word to the parent's fields.
TEST_F(Turrets, AHitHandsTheDamageToTheParent) {
    struct Case {
        const char* name;
        uint16_t type;
        uint8_t parent_routine, no_hit_byte, parent_reaction;
        bool hit;
    } cases[] = {
        {"type 16", 16, 2, 0, 0, true},          {"type 16, parent hurt", 16, 4, 0, 0, false},
        {"type 24, parent hurt", 24, 4, 0, 0, true}, {"no-hit byte", 16, 2, 1, 0, false},
        {"parent's class 8", 24, 2, 0, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        a5_ww(kModeFrames, 3);  // the first frame of the hit test is a multiple of 4
        Rig r = rig(c.type, 0, 0, 100, 40);
        obj_set_w(r.target, obj::attack, 27);
        obj_set_b(r.parent, no_hit, c.no_hit_byte);
        obj_set_b(r.parent, obj::hit_reaction, c.parent_reaction);
        frame_b();
        obj_set_b(r.parent, obj::routine, c.parent_routine);
        attack_at(obj_ws(r.turret, obj::x_pixel), obj_ws(r.turret, obj::z_pixel), 1, 10, 0);
        frame_b();
        attack_clear();
        EXPECT_EQ(obj_b(r.turret, hit_flag), c.hit ? 1 : 0);
        if (c.hit) {
            EXPECT_EQ(obj_ws(r.turret, handed_damage), 27);
            EXPECT_NE(obj_w(r.turret, handed_result), 0);
            EXPECT_EQ(obj_ws(r.turret, obj::vitality), 0);
        }
    }
}

// While the parent's mode byte +110 is set (phases 0, 2, 4) the turret shows
// the step of its pose table that the parent's signal word names (its high
// byte and 15), none when that word is 255, and fires nothing.
TEST_F(Turrets, WhileTheParentsModeIsSetTheParentsSignalChoosesTheStep) {
    struct Case {
        uint8_t ph;
        uint16_t parent_signal;
        int step;  // -1: the frame stays
    } cases[] = {{0, 0x0500, 5}, {2, 0x1300, 3}, {4, 0x00FF, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << int(c.ph) << " signal " << c.parent_signal);
        obj_pools_init_all();
        Rig r = rig(16, c.ph, 0, 100, 40);
        obj_set_b(r.parent, mode, 1);
        obj_set_w(r.parent, obj::anim_signal, c.parent_signal);
        obj_set_l(r.turret, obj::frame, 0x1234);
        frames_b(45);
        if (c.step < 0)
            EXPECT_EQ(obj_l(r.turret, obj::frame), 0x1234u);
        else
            EXPECT_EQ(obj_l(r.turret, obj::frame), m68k_read_l(part_anim_table(kTurretPose) + 8 * c.step));
        EXPECT_TRUE(of_type(kListC, 40, 20).empty());
    }
}

// Phase 6: beside the parent (X - 64, or + 64 facing left; height + 32), or
// removed when the parent's +110 is 2.
TEST_F(Turrets, PhaseSixPlacesItBesideTheParentOrRemovesIt) {
    struct Case {
        uint8_t flip, mode_byte;
        int16_t x;
    } cases[] = {{0, 0, 200 - 64}, {32, 1, 200 + 64}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        Rig r = rig(16, 6, c.flip, 100, 40);
        obj_set_b(r.parent, mode, c.mode_byte);
        frame_b();
        EXPECT_EQ(obj_ws(r.turret, obj::x_pixel), c.x);
        EXPECT_EQ(obj_ws(r.turret, obj::y_pixel), 32);
    }
    obj_pools_init_all();
    Rig r = rig(24, 6, 0, 100, 40);
    obj_set_b(r.parent, mode, 2);
    frame_b();
    EXPECT_EQ(obj_b(r.turret, obj::routine), 4);
    frame_b();
    EXPECT_EQ(obj_b(r.turret, obj::routine), 6);
    EXPECT_EQ(obj_ws(r.turret, obj::x_pixel), 0);
    frame_b();
    EXPECT_EQ(obj_b(r.turret, obj::active), 0);
}

}  // namespace
}  // namespace tallowmere_test
