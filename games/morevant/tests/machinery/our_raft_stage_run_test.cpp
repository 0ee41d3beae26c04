// Our raft stage played, the player walking right on the pad's cells from the
// stage's start: the stage's set-up starts the event driver, whose record
// (system task 3's slot) gives the water its surface line ($009F) from our
// tables, frame after frame of play; nothing but the program writes it. The
// player boards the first raft, which drops with it onto the water, and
// drifts to the stage's surface lurker, which surfaces beside it, leaps,
// lands on the line and fires its fan; its end gives back all it held.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/morevant/data/writer/objects/enemy_placements.h"
#include "games/morevant/data/writer/objects/enemy_tables.h"
#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/enemies/lurker_fan_watch.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/player/start_picture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"

namespace morevant::test {
namespace {

std::vector<uint16_t>& lines() {
    static std::vector<uint16_t> v;
    return v;
}

void note_the_line() { lines().push_back(cells::w(kSurfaceLine)); }

void walk_the_raft_stage() { play_stage_walking_right(writer::kRaftStage, note_the_line); }

// ---- The surface lurker on the water ----

// The lurker's phase, its type's count; the player's y.
constexpr uint32_t kPhase = 0x38, kLurkerCount = 0x1A9A + kLurkerType, kPlayerY = 0x045E;

struct LurkerWatch : LurkerFanWatch {
    int frame = 0, made_on = 0, killed_on = 0;
    uint32_t slot = 0;
    int free_before = -1, pool_before = -1;
    uint16_t player_y_on_leap = 0, view_y_on_rise = 0, y_on_landing = 0;
    std::vector<int> phases;  // +0x38 as it changes
    std::set<uint32_t> slots_before;
};
LurkerWatch& lw() {
    static LurkerWatch w;
    return w;
}

uint32_t live_of_type(uint8_t type) {
    for (int k = 1; k < 64; ++k)
        if (obj::at(obj::slot(k), obj::kState) != 0 && obj::at(obj::slot(k), obj::kType) == type) return obj::slot(k);
    return 0;
}

void watch_the_lurker() {
    LurkerWatch& w = lw();
    ++w.frame;
    const uint32_t lurker = live_of_type(kLurkerType);
    if (w.slot == 0) {
        if (lurker == 0) {
            // What the stage holds the frame before the placement brings it.
            w.free_before = free_entries();
            w.pool_before = cells::b(kPoolTops + 2);
            w.slots_before.clear();
            for (int k = 19; k <= 49; ++k)
                if (obj::at(obj::slot(k), obj::kState) != 0) w.slots_before.insert(obj::slot(k));
            return;
        }
        w.slot = lurker;
        w.made_on = w.frame;
    }
    w.look(w.frame, 1, 63, [](uint32_t, int) {});
    if (w.killed_on != 0 || obj::at(w.slot, obj::kState) == 0) return;
    const uint8_t phase = obj::at(w.slot, kPhase);
    if (w.phases.empty() || w.phases.back() != phase) {
        w.phases.push_back(phase);
        if (w.phases.size() == 2) w.view_y_on_rise = cells::w(0x15E1);
        if (w.phases.size() == 3) w.player_y_on_leap = cells::w(kPlayerY);
        if (w.phases.size() == 4) w.y_on_landing = obj::at_w(w.slot, obj::kY);
    }
    // Once its fan has flown a while: the lethal hit, as a shot's would.
    if (w.shots.size() == 3 && w.frame == w.shots_made_on[0] + 30) {
        w.killed_on = w.frame;
        obj::at(w.slot, obj::kHitPoints) = 0;
        obj::at(w.slot, obj::kState) = 0x8C;
        obj::at(w.slot, obj::kRunFlags) &= 0x7F;
    }
}

void walk_to_the_lurker() { play_stage_walking_right(writer::kRaftStage, watch_the_lurker); }

class OurRaftStageRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        lines().clear();
        lw() = LurkerWatch{};
        test_program().bodies[0] = walk_the_raft_stage;
    }
};

TEST_F(OurRaftStageRunTest, TheWatersLineComesFromOurTablesThroughThePlay) {
    run(300, load_our_program_image);
    const std::vector<uint16_t>& v = lines();
    ASSERT_GT(v.size(), 100u);
    for (size_t f = 0; f < v.size(); ++f) ASSERT_EQ(v[f], writer::kRaftSurfaceLine) << "frame " << f + 1;
}

TEST_F(OurRaftStageRunTest, OnTheWaterTheLurkerSurfacesLeapsLandsAndFiresItsFanAndItsEndGivesAllBack) {
    test_program().bodies[0] = walk_to_the_lurker;
    run(2600, load_our_program_image);
    const LurkerWatch& w = lw();
    ASSERT_NE(w.made_on, 0) << "placed by the stage's list";
    // Rising, on the line, leaping, on the line again; the view held at the
    // map's lower limit, the player on the raft's deck.
    ASSERT_GE(w.phases.size(), 4u);
    EXPECT_EQ(std::vector<int>(w.phases.begin(), w.phases.begin() + 4), (std::vector<int>{0, 2, 4, 2}));
    EXPECT_EQ(w.view_y_on_rise, 0x0200);
    EXPECT_EQ(w.player_y_on_leap, writer::kRaftSurfaceLine - 1 - 24);
    EXPECT_EQ(w.y_on_landing, writer::kRaftSurfaceLine - 8) << "standing on the line";
    expect_one_of_our_fans(w);
    // Its end: it, its shots and its splashes gone, its type's count, its
    // pool entry and the free list back where they were.
    ASSERT_NE(w.killed_on, 0);
    EXPECT_EQ(obj::at(w.slot, obj::kState), 0);
    for (uint32_t s : w.shots) EXPECT_FALSE(obj::at(s, obj::kState) != 0 && obj::at(s, obj::kType) == kLurkerShotType);
    EXPECT_EQ(cells::b(kLurkerCount), 0);
    EXPECT_EQ(cells::b(kPoolTops + 2), w.pool_before);
    // The free list as before, less the slots of what the placement has
    // brought in since (the stage's own objects further on).
    int placed_since = 0;
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        const uint8_t type = obj::at(s, obj::kType);
        if (obj::at(s, obj::kState) != 0 && w.slots_before.count(s) == 0 && type != kLurkerType &&
            type != kLurkerShotType && type != kLurkerSplashType)
            ++placed_since;
    }
    EXPECT_EQ(free_entries() + placed_since, w.free_before);
}

}  // namespace
}  // namespace morevant::test
