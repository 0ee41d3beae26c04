// Stage 6 of our data, where every enemy family and generator meets, in a
// run on our program image: the stage start-up, then play frames with the
// player walking right on the stage's ground (right held on the pad's
// cells): every entry of the stage's list is made as its column comes in
// (the log of the families met), the general free list and the live objects
// of slots 19-49 always make 31, and the flyers' counts are the flyers alive;
// at the map's end the generators' counts, the placed types' counts and the
// free lists are back at their values at the stage's start
// (families_counts.h), but for the objects that have no end of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/enemies/families_counts.h"
#include "games/morevant/tests/enemies/family_entries.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

struct Met {
    std::set<int> entries;
    int slot_faults = 0;
    int count_faults = 0;  // frames whose generator counts were not the objects they count
    FamilyCounts at_start;
};

// The objects of a type that have started (one made this frame starts in
// the next pass, where it counts itself).
int live_of(uint8_t type) {
    int n = 0;
    for (int k = 19; k <= 49; ++k) {
        const uint8_t state = obj::at(obj::slot(k), obj::kState);
        n += state != 0 && state != kObjFirstStart && obj::at(obj::slot(k), obj::kType) == type;
    }
    return n;
}
Met& met() {
    static Met m;
    return m;
}

void play_families_stage() {
    cells::b(0x028D) = writer::kFamiliesStage;
    cells::b(0x028F) = 0;
    xr_stage_start();
    met().at_start = read_family_counts([](uint32_t a) { return cells::b(a); });
    for (;;) {
        cells::b(0x02B8) = 0x01;  // right held
        xr_play_frame();
    }
}

void watch_frame() {
    // The script: the player out of the contact tests and carried on 2
    // pixels a frame whatever its own routine does (a hit would stop it).
    cells::b(0x0444) |= 0x80;
    const uint16_t x = cells::w(0x045B);
    if (x < 0x0FE0) cells::set_w(0x045B, x + 2);
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) == 12) met().entries.insert(family_of_entry(obj::at(s, obj::kRegistration)));
    }
    if (free_entries() + live_in_19_to_49() != 31) ++met().slot_faults;
    // The segmented flyers ($1AD7), flapping flyers ($1B12) and edge flyers
    // ($1EBE) counted as they live.
    if (cells::b(0x1AD7) != live_of(61) || cells::b(0x1B12) != live_of(120) || cells::b(0x1EBE) != live_of(122))
        ++met().count_faults;
}

class FamiliesStageTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        met() = Met{};
    }
};

TEST_F(FamiliesStageTest, WalkingThroughTheStageMeetsEveryFamily) {
    test_program().bodies[0] = play_families_stage;
    test_program().frame_work = watch_frame;
    run(2400, load_our_program_image);
    std::string missing;
    for (uint32_t e = 0; e < writer::kEnemyFamilies; ++e)
        if (met().entries.count(static_cast<int>(e)) == 0)
            missing += std::to_string(writer::kEnemyFamilyList[e].type) + "/" +
                       std::to_string(writer::kEnemyFamilyList[e].parameter) + " ";
    EXPECT_EQ(frames_run(), 2400);
    EXPECT_EQ(missing, "") << "families not met";
    EXPECT_EQ(met().slot_faults, 0);
    EXPECT_EQ(met().count_faults, 0);
    // What stays is what has no end of its own: the timed flyer generator
    // and the formation generator (type 36), the sentry (109), the patrol
    // gunner (0x80) and a swooping flyer still hovering (0x93).
    std::multiset<int> left;
    for (int k = 19; k <= 49; ++k)
        if (obj::at(obj::slot(k), obj::kState) != 0) left.insert(obj::at(obj::slot(k), obj::kType));
    EXPECT_EQ(left, (std::multiset<int>{36, 36, 109, 0x80, 0x93}));
    // Every count and free list back at its value at the stage's start but
    // for those.
    EXPECT_EQ(family_count_faults(met().at_start, read_family_counts([](uint32_t a) { return cells::b(a); })), "");
}

// Past the families: from x 0x1100 the ground lies two block rows lower (y
// 0x2C0), where the carry sets the player down; the view follows it down
// and on to the map's right limit (24 blocks less a screen: 0x1700). While the view crosses x 0x1200-0x12EF
// and 0x1540-0x16FF the hopper spawner brings hoppers in, each at y 0x208,
// above the view (which reaches down to the lower limit), never more than
// two alive, $1B2E counting them; they drop into the view, land on the low
// ground, hop and walk (one hit while it walks stands through its hurt
// animation and walks on); the spawner ends once the view is at 0x1700.
struct Hoppers {
    std::set<uint32_t> live;          // slots of hoppers alive last frame
    std::vector<uint16_t> made_at;    // the view's x as each one came
    std::vector<uint16_t> first_y;    // and its y
    int most_alive = 0, count_faults = 0;
    bool in_view = false, walked_on_low_ground = false;
    uint16_t right_limit = 0, furthest_view = 0;
    int spawners_at_the_end = -1;
    // The first hopper walking on the low ground is hit (one hit point
    // left): the frames it stands before it walks on.
    uint32_t hurt = 0;
    uint16_t x_at_hurt = 0;
    int hurt_frames = 0, stood_for = -1;
};
Hoppers& hoppers() {
    static Hoppers h;
    return h;
}

constexpr uint16_t kWalkEnd = writer::kFamiliesStageColumns * 256 - 0x40;

void carry_past_the_drop() {
    Hoppers& h = hoppers();
    cells::b(0x0444) |= 0x80;
    const uint16_t x = cells::w(0x045B);
    if (x < kWalkEnd) cells::set_w(0x045B, x + 2);
    // Out of the contact tests the player stays at its height: past the
    // drop the carry sets it down on the low ground.
    if (x >= writer::kFamiliesLowGroundX) cells::set_w(0x045E, writer::kFamiliesLowGroundY);
    h.right_limit = cells::w(kBorderRight);
    h.furthest_view = std::max(h.furthest_view, cells::w(0x15DD));
    std::set<uint32_t> live;
    int spawners = 0;
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) == 0) continue;
        if (obj::at(s, obj::kType) == 36 && obj::at(s, obj::kParameter) == 7) ++spawners;
        if (obj::at(s, obj::kType) != 0x94) continue;
        live.insert(s);
        if (h.live.count(s) == 0) {
            h.made_at.push_back(cells::w(0x15DD));
            h.first_y.push_back(obj::at_w(s, obj::kY));
        }
        if ((obj::at(s, obj::kRunFlags) & 0x40) != 0) h.in_view = true;
        if (obj::at(s, 0x2D) == 8 && obj::at_w(s, obj::kY) == writer::kFamiliesLowGroundY) {
            h.walked_on_low_ground = true;
            if (h.hurt == 0) {
                h.hurt = s;
                h.x_at_hurt = obj::at_w(s, obj::kX);
                obj::at(s, obj::kHitPoints) = 1;
                obj::at(s, obj::kState) = 0x8C;
            }
        }
    }
    if (h.hurt != 0 && h.stood_for < 0) {
        ++h.hurt_frames;
        if (obj::at(h.hurt, obj::kType) != 0x94 || obj::at(h.hurt, obj::kState) == 0) h.stood_for = 1000;
        else if (obj::at_w(h.hurt, obj::kX) != h.x_at_hurt) h.stood_for = h.hurt_frames;
    }
    h.live = live;
    h.most_alive = std::max(h.most_alive, static_cast<int>(live.size()));
    if (cells::b(0x1B2E) != live.size()) ++h.count_faults;
    if (x >= kWalkEnd) h.spawners_at_the_end = spawners;
}

TEST_F(FamiliesStageTest, PastTheDropHoppersComeWhileTheViewCrossesTheSpawnersStretches) {
    hoppers() = Hoppers{};
    test_program().bodies[0] = play_families_stage;
    test_program().frame_work = carry_past_the_drop;
    run(3400, load_our_program_image);
    const Hoppers& h = hoppers();
    EXPECT_EQ(h.right_limit, 0x1700);
    EXPECT_EQ(h.furthest_view, 0x1700);
    ASSERT_GE(h.made_at.size(), 2u) << "hoppers on both stretches";
    bool first_stretch = false, second_stretch = false;
    for (size_t i = 0; i < h.made_at.size(); ++i) {
        // The spawner looks at the view's x in the pass before its hopper
        // starts; the view moves up to 2 pixels a frame.
        const uint16_t v = static_cast<uint16_t>(h.made_at[i] - 2);
        const bool first = v >= 0x1200 - 2 && v < 0x12F0, second = v >= 0x1540 - 2 && v < 0x1700;
        EXPECT_TRUE(first || second) << std::hex << h.made_at[i];
        first_stretch |= first;
        second_stretch |= second;
        EXPECT_EQ(h.first_y[i], 0x0208);
    }
    EXPECT_TRUE(first_stretch);
    EXPECT_TRUE(second_stretch);
    EXPECT_LE(h.most_alive, 2);
    EXPECT_EQ(h.count_faults, 0);
    EXPECT_TRUE(h.in_view);
    EXPECT_TRUE(h.walked_on_low_ground);
    EXPECT_EQ(h.spawners_at_the_end, 0) << "the spawner ends at 0x1700";
    // Its hurt animation: two frames of 4, then the one held at 0x70, at
    // which it walks on.
    EXPECT_GE(h.stood_for, 8) << "it stands through its hurt animation";
    EXPECT_LE(h.stood_for, 12) << "and walks on";
}

// On our image the sentry and the patrol gunner fire as the player comes:
// the sentry's firing animation lets its count pass 0x0C (its shot, type
// 151, goes then) and 1 (it goes on); the gunner wakes with the player in
// its box (96 pixels across, 32 up or down), and its aim's animation
// reaches 0x70, so it fires its burst of 11 shots (type 0x86), each made
// while it is in its firing phase (6).
struct Shooters {
    std::set<uint32_t> shots;  // the slots of the shots alive last frame
    int sentry_shots = 0, gunner_shots = 0, shots_outside_firing = 0;
    bool woke = false;
    int woke_dx = 0, woke_dy = 0;
};
Shooters& shooters() {
    static Shooters s;
    return s;
}

void watch_the_shooters() {
    Shooters& sh = shooters();
    cells::b(0x0444) |= 0x80;
    const uint16_t x = cells::w(0x045B);
    if (x < 0x0FE0) cells::set_w(0x045B, x + 2);
    uint8_t gunner_phase = 0xFF;
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        const uint8_t state = obj::at(s, obj::kState);
        if (state == 0 || state == kObjFirstStart || obj::at(s, obj::kType) != 0x80) continue;
        gunner_phase = obj::at(s, 0x2D);
        if (!sh.woke && gunner_phase != 0) {
            sh.woke = true;
            sh.woke_dx = static_cast<int16_t>(cells::w(0x045B) - obj::at_w(s, obj::kX));
            sh.woke_dy = static_cast<int16_t>(cells::w(0x045E) - obj::at_w(s, obj::kY));
        }
    }
    std::set<uint32_t> shots;
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        const uint8_t type = obj::at(s, obj::kType);
        if (obj::at(s, obj::kState) == 0 || (type != 151 && type != 0x86)) continue;
        shots.insert(s);
        if (sh.shots.count(s) != 0) continue;
        if (type == 151) ++sh.sentry_shots;
        if (type == 0x86) {
            ++sh.gunner_shots;
            if (gunner_phase != 6) ++sh.shots_outside_firing;
        }
    }
    sh.shots = shots;
}

TEST_F(FamiliesStageTest, OnOurImageTheSentryAndThePatrolGunnerFireAsThePlayerComes) {
    shooters() = Shooters{};
    test_program().bodies[0] = play_families_stage;
    test_program().frame_work = watch_the_shooters;
    run(2400, load_our_program_image);
    const Shooters& sh = shooters();
    EXPECT_GE(sh.sentry_shots, 2) << "it fires, and again";
    ASSERT_TRUE(sh.woke);
    EXPECT_LT(std::abs(sh.woke_dx), 96);
    EXPECT_LT(std::abs(sh.woke_dy), 32);
    EXPECT_GE(sh.gunner_shots, 11) << "a whole burst";
    EXPECT_EQ(sh.shots_outside_firing, 0);
}

// An object that awards its score (as a shot-down edge flyer or swooper
// does) ends in the pop, which waits until its animation's frame timer reads
// 0x70: on our image's animation at $7E:2078 the held last frame gives it
// after two frames of 4, and the slot goes back on the general list. (A
// looping animation there kept every such object in its slot for good.)
// The object is of type 193, which no subject has built.
constexpr uint8_t kAwardingType = 193;
struct Pop {
    uint32_t slot = 0;
    int frames = 0, gone_after = -1;
    bool held = false;
};
Pop& pop() {
    static Pop p;
    return p;
}

TEST_F(FamiliesStageTest, AnObjectAwardingItsScoreEndsInItsPopAndGivesItsSlotBack) {
    pop() = Pop{};
    test_program().types[kAwardingType].start = [] {
        enemy::next_frame();
        xr_obj_award_score();
    };
    test_program().bodies[0] = play_families_stage;
    // Started once the stage's start has let the objects run again (its
    // hold of all but slots 0, 1, 50 and 51, $1F96, set and cleared).
    test_program().frame_work = [] {
        Pop& p = pop();
        if (p.slot == 0) {
            if (cells::b(0x1F96) != 0) p.held = true;
            else if (p.held) p.slot = start_object(kAwardingType, 0, 0x00C0, 0x00A0);
            return;
        }
        ++p.frames;
        if (p.gone_after < 0 && obj::at(p.slot, obj::kState) == 0) p.gone_after = p.frames;
        if (free_entries() + live_in_19_to_49() != 31) ++met().slot_faults;
    };
    run(160, load_our_program_image);
    EXPECT_GE(pop().gone_after, 9) << "the pop's two frames of 4 first";
    EXPECT_LE(pop().gone_after, 12);
    EXPECT_EQ(met().slot_faults, 0);
}

}  // namespace
}  // namespace morevant::test
