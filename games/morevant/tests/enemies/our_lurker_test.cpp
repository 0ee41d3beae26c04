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
#include "games/morevant/tests/enemies/lurker_fan_watch.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPhase = 0x38, kLurkerCount = 0x1A9A + kLurkerType;
constexpr uint16_t kLurkerX = 0x0200, kLine = writer::kRaftSurfaceLine - 8;

struct Watch : LurkerFanWatch {
    int frame = 0;
    uint32_t slot = 0;
    std::vector<int> phases;  // +0x38 as it changes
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
    w.look(w.frame, 19, 49, [](uint32_t s, int age) {
        if (age >= 40) obj::at(s, obj::kRunFlags) &= 0xBF;  // out of the view
    });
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
    expect_one_of_our_fans(w);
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
