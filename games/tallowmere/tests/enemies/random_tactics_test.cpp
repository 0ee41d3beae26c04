// The enemy with random tactics (list-F type 236): the situation classes, the
// choice and the facing, the dodge chance while the target's hold counter
// runs, the answers to a hit, the dodge's drift, the lunge's contact frames,
// the death and the slot's return, a full list F that takes no puff.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/tallowmere/program/enemies/random_tactics.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {
namespace {

using Tactics = EnemiesTest;
using namespace tactics;

constexpr uint16_t kType = 236;

uint32_t tactician(int16_t x, int16_t depth) {
    obj_alloc_f();
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, kType);
    EnemiesTest::place(o, x, 0, depth);
    return o;
}
void frame_f() {
    draw_lists_reset_all();
    objects_f_run();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
}
void frames_f(int n) {
    for (int i = 0; i < n; ++i) frame_f();
}
// The active list-F objects of a type.
int count_type_f(uint16_t type) {
    int n = 0;
    for (uint32_t i = 0; i < 50; ++i) {
        const uint32_t o = image_address(kA5Bias + kListFSlots + kObjectBytes * i);
        n += obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == type;
    }
    return n;
}
void enter(uint32_t o, uint8_t sub_state, uint8_t flip) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, obj::sub_state, sub_state);
    obj_set_b(o, obj::sub_state2, 0);
    obj_set_b(o, obj::flip, flip);
}

TEST_F(Tactics, TheSituationClassesFollowTheDistanceBands) {
    struct Case {
        int dx, dz, expected;
    };
    const Case cases[] = {{72, -8, 16},  {73, -8, 64},  {-72, 8, 16},  {0, 9, 0},      {0, -9, 32},
                          {104, 0, 64},  {105, 0, 112}, {-104, 20, 48}, {200, -20, 128}, {-150, 30, 96}};
    for (const Case& c : cases) EXPECT_EQ(tactics_class(c.dx, c.dz), c.expected) << c.dx << " " << c.dz;
}

TEST_F(Tactics, ADirection3WalkTowardsATargetOnTheRightGoesInDirection5) {
    player_in_play(0, 160, 40);
    const uint32_t o = tactician(100, 60);  // dx -60, dz 20: class 0
    frame_f();                              // set-up and the first decision
    enter(o, 0, 0);
    a5_ww(kRandom16, 5);  // column 5 of class 0: action 5 (walk 16 frames, direction 3)
    frame_f();
    EXPECT_EQ(obj_b(o, obj::sub_state), 2);
    EXPECT_EQ(obj_w(o, timer), 16);
    EXPECT_EQ(obj_b(o, obj::flip), 0);
    EXPECT_EQ(obj_b(o, obj::direction), 5);
    EXPECT_EQ(a5_rw(kRandom16), 5 + 23940);
    frames_f(17);
    EXPECT_EQ(obj_b(o, obj::sub_state), 0);  // the walk's 16 frames, then back to a decision
}

TEST_F(Tactics, WhileTheTargetHoldsOnlyRandomNibbles3_7And10SetTheDodge) {
    const uint32_t p = player_in_play(0, 400, 40);
    const uint32_t o = tactician(100, 40);
    frame_f();
    for (int nibble = 0; nibble < 16; ++nibble) {
        SCOPED_TRACE(nibble);
        enter(o, 4, 0);  // waiting: nothing changes the reaction
        obj_set_b(o, obj::sub_state2, 2);
        obj_set_w(o, timer, 100);
        obj_set_b(o, obj::hit_reaction, 0);
        obj_set_w(p, 82, 1);
        a5_ww(kRandom18, static_cast<uint16_t>(nibble));
        frame_f();
        EXPECT_EQ(obj_b(o, obj::hit_reaction), (nibble == 3 || nibble == 7 || nibble == 10) ? 8 : 0);
    }
    obj_set_w(p, 82, 0);
    obj_set_b(o, obj::hit_reaction, 0);
    a5_ww(kRandom18, 3);
    frame_f();
    EXPECT_EQ(obj_b(o, obj::hit_reaction), 0);
    EXPECT_EQ(a5_rw(kRandom18), 3);  // no draw without the hold counter
}

TEST_F(Tactics, AHitHurtsWithReaction0AndIsDodgedWithReaction8) {
    struct Case {
        uint8_t reaction;
        uint8_t sub_state;
    };
    const Case cases[] = {{0, 10}, {8, 12}, {4, 4}};
    player_in_play(0, 400, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaction);
        const uint32_t o = tactician(200, 40);
        frame_f();
        enter(o, 4, 0);
        obj_set_b(o, obj::sub_state2, 2);
        obj_set_w(o, timer, 100);
        obj_set_w(o, obj::vitality, 50);
        obj_set_w(o, obj::hitbox, kBodyBox);
        obj_set_b(o, obj::hit_reaction, c.reaction);
        attack_at(200, 40, 1, 10, 0);
        frame_f();
        EXPECT_EQ(obj_b(o, obj::sub_state), c.sub_state);
        attack_clear();
        M68kRegs.A0 = o;
        obj_free_f();
    }
}

TEST_F(Tactics, TheDodgeSlowsBy42AFrameAndDriftsForwardAfter19) {
    player_in_play(0, 400, 40);
    const uint32_t o = tactician(200, 40);
    frame_f();
    enter(o, 12, 0);  // facing right: it springs back to the left
    std::vector<int> speeds;
    for (int i = 0; i < 19; ++i) {
        frame_f();
        speeds.push_back(obj_ws(o, obj::vx));
        if (i == 0) { EXPECT_EQ(count_type_f(20), 1); }  // the puff of its spring
    }
    EXPECT_EQ(speeds.front(), -768 + 42);
    EXPECT_EQ(speeds[17], -768 + 18 * 42);  // still backward
    EXPECT_EQ(speeds[18], -768 + 19 * 42);  // forward
    EXPECT_GT(speeds[18], 0);
    EXPECT_LT(obj_ws(o, obj::x_pixel), 200);
}

TEST_F(Tactics, TheLungeHitsOnlyOnItsMarkedFrames) {
    player_in_play(0, 400, 40);
    const uint32_t o = tactician(200, 40);
    frame_f();
    enter(o, 8, 0x20);
    obj_set_w(o, timer, 16);
    std::vector<int> flags;
    for (int i = 0; i < 20 && obj_b(o, obj::sub_state) == 8; ++i) {
        frame_f();
        flags.push_back(obj_b(o, obj::hit_flags));
    }
    EXPECT_EQ(obj_ws(o, obj::vx), -256);
    EXPECT_EQ(obj_w(o, obj::attack), 16);
    EXPECT_EQ(flags.front(), 3);  // the wind-up frame
    EXPECT_NE(std::find(flags.begin(), flags.end(), 7), flags.end());
    EXPECT_EQ(obj_b(o, obj::sub_state), 0);
    EXPECT_EQ(obj_b(o, obj::hit_flags), 3);
}

TEST_F(Tactics, AHitWithoutVitalityHurtsOnceDiesAndReturnsTheSlot) {
    player_in_play(0, 400, 40);
    const uint32_t o = tactician(200, 40);
    frame_f();
    obj_set_w(o, obj::vitality, 0);
    enter(o, 10, 0);
    frame_f();
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::palette), 5);
    EXPECT_EQ(count_of(ring(kSoundRing), kHurtSound), 1);
    int frames = 0;
    while (obj_b(o, obj::active) != 0 && frames < 200) frame_f(), ++frames;
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_LT(frames, 200);
    EXPECT_EQ(a5_rw(0x1100 + 2 * kPoolF), 50);
}

// With every other slot of list F taken, the dodge's spring and the throw's
// marked frames make no puff (list-F type 20): nothing is written into a slot
// of the list, and the enemy goes on with its action.
TEST_F(Tactics, AFullListFMakesNoPuffAndWritesNoSlot) {
    player_in_play(0, 400, 40);
    const uint32_t o = tactician(200, 40);
    frame_f();
    std::vector<uint32_t> taken;
    for (;;) {
        obj_alloc_f();
        if (M68kRegs.C != 0) break;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, 200);
        taken.push_back(M68kRegs.A1);
    }
    ASSERT_EQ(taken.size(), 49u);
    const uint8_t* list = image_ptr(kA5Bias + kListFSlots);
    const std::vector<uint8_t> others_before(list, list + 50 * kObjectBytes);
    // Only its own handler runs: the filling slots' type has none.
    auto own_frame = [o] {
        M68kRegs.A0 = o;
        M68kRegs.D7 = 0;
        type_handler(ObjectList::f, kType)();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    };
    auto others_unchanged = [&] {
        for (uint32_t t : taken) {
            const size_t at = t - (image_address(kA5Bias + kListFSlots));
            if (!std::equal(others_before.begin() + static_cast<long>(at),
                            others_before.begin() + static_cast<long>(at + kObjectBytes), list + at))
                return false;
        }
        return true;
    };
    enter(o, 12, 0);  // the dodge's spring
    own_frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), 12);
    EXPECT_EQ(obj_ws(o, obj::vx), -768 + 42);
    enter(o, 6, 0);  // walking and throwing: every fourth frame of its animation is marked
    obj_set_w(o, timer, 20);
    bool marked = false;
    for (int i = 0; i < 16; ++i) {
        own_frame();
        marked = marked || obj_w(o, obj::anim_signal) != 0;
    }
    EXPECT_TRUE(marked);
    EXPECT_EQ(obj_b(o, obj::sub_state), 6);
    EXPECT_EQ(obj_w(o, timer), 20 - 16);
    EXPECT_EQ(count_type_f(20), 0);
    EXPECT_TRUE(others_unchanged());
    for (uint32_t t : taken) {
        M68kRegs.A0 = t;
        obj_free_f();
    }
}

}  // namespace
}  // namespace tallowmere_test
