// The surface lurker on our program image, at the raft stage's water (the
// surface line our event driver's record gives), with layer 3's scroll
// ($188D) where its hidden wait ends and kept in view while it rises from
// 0x0320: it stands on the line, leaps as the player comes within its range
// (a splash at the take-off and at the landing), lands on the line, and
// fires a fan of three shots (type 100) of our fans' directions, which fly
// upwards, apart; its lethal hit awards its score, and once its shots have
// left the view its slot, its pool entry, its type's count and the free
// list are back where they were.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/morevant/data/writer/objects/enemy_tables.h"
#include "games/morevant/data/writer/objects/machinery_tables.h"
#include "games/morevant/program/enemies/ground/surface_lurker.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPhase = 0x38, kShotDirection = 0x3C, kLurkerCount = 0x1A9A + kLurkerType;
constexpr uint16_t kLurkerX = 0x0200, kLine = writer::kRaftSurfaceLine - 8;

struct Watch {
    int frame = 0;
    uint32_t slot = 0;
    std::vector<int> phases;  // +0x38 as it changes
    std::set<uint32_t> splash_slots_now;
    int splashes = 0;
    std::vector<uint32_t> shots;
    std::vector<int> shots_made_on;
    std::vector<uint8_t> directions;
    std::vector<uint16_t> shot_x0, shot_y0, shot_dx, shot_dy;
    int killed_on = 0, free_at_start = 0;
    uint16_t y_on_landing = 0;
    bool landed = false;
    int score_steps = 0;
};
Watch& watch() {
    static Watch w;
    return w;
}

uint32_t score_digits() {
    uint32_t v = 0;
    for (uint32_t a = 0x0293; a <= 0x029A; ++a) v = v * 16 + cells::b(a);
    return v;
}

void look() {
    Watch& w = watch();
    ++w.frame;
    std::set<uint32_t> splashes;
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kState) == 0) continue;
        const uint8_t type = obj::at(s, obj::kType);
        if (type == kLurkerSplashType) splashes.insert(s);
        if (type != kLurkerShotType) continue;
        size_t i = 0;
        while (i < w.shots.size() && w.shots[i] != s) ++i;
        if (i == w.shots.size()) {
            w.shots.push_back(s);
            w.shots_made_on.push_back(w.frame);
            w.directions.push_back(obj::at(s, kShotDirection));
            w.shot_x0.push_back(obj::at_w(s, obj::kX));
            w.shot_y0.push_back(obj::at_w(s, obj::kY));
            w.shot_dx.push_back(0);
            w.shot_dy.push_back(0);
        }
        const int age = w.frame - w.shots_made_on[i];
        if (age == 20) {
            w.shot_dx[i] = static_cast<uint16_t>(obj::at_w(s, obj::kX) - w.shot_x0[i]);
            w.shot_dy[i] = static_cast<uint16_t>(obj::at_w(s, obj::kY) - w.shot_y0[i]);
        }
        if (age >= 40) obj::at(s, obj::kRunFlags) &= 0xBF;  // out of the view
    }
    for (uint32_t s : splashes)
        if (w.splash_slots_now.count(s) == 0) ++w.splashes;
    w.splash_slots_now = splashes;
    const uint32_t s = w.slot;
    if (w.killed_on != 0 || obj::at(s, obj::kState) == 0) return;
    obj::at(s, obj::kRunFlags) |= 0x40;
    const uint8_t phase = obj::at(s, kPhase);
    if (w.phases.empty() || w.phases.back() != phase) {
        w.phases.push_back(phase);
        if (w.phases.size() == 4) w.y_on_landing = obj::at_w(s, obj::kY);
    }
    // Once the fan has flown a while: the lethal hit.
    if (w.shots.size() == 3 && w.frame == w.shots_made_on[0] + 30) {
        w.killed_on = w.frame;
        w.score_steps = static_cast<int>(score_digits());
        obj::at(s, obj::kHitPoints) = 0;
        obj::at(s, obj::kState) = 0x8C;
        obj::at(s, obj::kRunFlags) &= 0x7F;
    }
}

class OurLurkerTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        watch() = Watch{};
        each_frame() = look;
    }
};

TEST_F(OurLurkerTest, AtTheRaftStagesLineItSurfacesLeapsAndFiresOurFanThenItsEndGivesAllBack) {
    test_program().arm = [] {
        load_our_program_image();
        stage_start();
        cells::b(0x028D) = writer::kRaftStage;
        cells::set_w(kSurfaceLine, writer::kRaftSurfaceLine);
        // 0xA0 - 0xBC + 8 = 0xEC: at or below the line's byte 0xA8.
        cells::b(kHiddenHeight) = 0xBC;
        obj::set_at_w(obj::slot(0), obj::kX, kLurkerX + 0x30);
        obj::set_at_w(obj::slot(0), obj::kY, 0x00C0);
        cells::set_w(0x003D, cells::rom_w(0, 0xDFE5));  // level 0's pick lists, as a stage's start names them
        watch().free_at_start = free_entries();
        watch().slot = place_listed(kLurkerType, 0, kLurkerX, 0x00D8);
    };
    run_fresh(1400);
    const Watch& w = watch();
    // Rising, on the line, leaping, on the line again.
    ASSERT_GE(w.phases.size(), 4u);
    EXPECT_EQ(std::vector<int>(w.phases.begin(), w.phases.begin() + 4), (std::vector<int>{0, 2, 4, 2}));
    EXPECT_EQ(w.y_on_landing, kLine);
    EXPECT_EQ(w.splashes, 2) << "the take-off's and the landing's";
    // One fan of three, made at once, in the directions of one of our fans.
    ASSERT_EQ(w.shots.size(), 3u);
    EXPECT_EQ(w.shots_made_on[0], w.shots_made_on[2]);
    bool ours = false;
    for (uint32_t f = 0; f < writer::kLurkerFans; ++f)
        ours = ours || std::vector<uint8_t>(writer::kLurkerFanDirections + 3 * f, writer::kLurkerFanDirections + 3 * f + 3) == w.directions;
    EXPECT_TRUE(ours) << int{w.directions[0]} << " " << int{w.directions[1]} << " " << int{w.directions[2]};
    // Upwards, the outer two to either side of the middle one.
    for (int i = 0; i < 3; ++i) EXPECT_LT(static_cast<int16_t>(w.shot_dy[i]), -10) << i;
    EXPECT_LT(static_cast<int16_t>(w.shot_dx[0]), static_cast<int16_t>(w.shot_dx[1]));
    EXPECT_LT(static_cast<int16_t>(w.shot_dx[1]), static_cast<int16_t>(w.shot_dx[2]));
    // The end: its score once, and everything back.
    ASSERT_NE(w.killed_on, 0);
    EXPECT_GT(score_digits(), static_cast<uint32_t>(w.score_steps));
    EXPECT_EQ(obj::at(w.slot, obj::kState), 0);
    for (uint32_t s : w.shots) EXPECT_EQ(obj::at(s, obj::kState), 0);
    EXPECT_EQ(cells::b(kLurkerCount), 0);
    EXPECT_EQ(cells::b(kPoolTops + 2), 4) << "its pool entry back";
    EXPECT_EQ(free_entries(), w.free_at_start);
}

}  // namespace
}  // namespace morevant::test
