// The segmented boss through the object pass: the spawner reserves
// seventeen free slots and builds the thirteen parts (the body lowest, the
// front guard highest); the arm strikes as a telescope, its segments
// starting 4 frames apart, shaking 64 frames and moving out until the last
// has made its 32 steps; the arm tip's end runs down the chain to the base
// and the body, whose end sends in the goal token 119 frames later.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/crawler/boss_crawler.h"
#include "games/morevant/program/bosses/segmented/segmented_boss.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kOrder = 0x3B, kStateField = 0x0F, kLink = 0x2D;

struct SegLook {
    int frame = 0;
    int built_on = 0;
    std::vector<uint8_t> types;  // by ascending slot, when built
    int free_when_built = -1;
    int strike_on = 0;
    std::array<uint32_t, 8> segments{};  // from the last one toward the base
    std::array<int, 8> shake_on{}, move_on{};
    std::array<uint16_t, 8> x_at_move{}, x_stopped{};
    int home_on = 0;
    int drop_on = 0;
    int tip_down_on = 0, token_on = 0, burst_on = 0, body_ending_on = 0;
};
SegLook& sg() {
    static SegLook l;
    return l;
}

int count_of(const std::string& entry) {
    const auto& log = task_log();
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

bool is_part(uint8_t t) {
    return t == kBossGuardType || t == kBossCoverType || t == kBossArmBaseType || t == kBossSegmentType ||
           t == kBossArmTipType || t == kBossBodyType;
}

void look() {
    SegLook& l = sg();
    ++l.frame;
    if (l.built_on == 0) {
        std::vector<uint8_t> t;
        for (int k = 19; k <= 49; ++k) {
            const uint32_t s = obj::slot(k);
            if (obj::at(s, obj::kState) != 0 && is_part(obj::at(s, obj::kType))) t.push_back(obj::at(s, obj::kType));
        }
        if (!t.empty()) {
            l.built_on = l.frame;
            l.types = t;
            l.free_when_built = free_entries();
            uint32_t s = cells::w(kLastSegmentSlot);
            for (uint32_t& seg : l.segments) {
                seg = s;
                s = obj::at_w(s, kLink);
            }
        }
    }
    if (l.strike_on != 0 && l.frame == l.strike_on) {
        cells::b(kStrikeDirection) = 0;
        cells::b(kArmStrike) = 2;
        obj::at(cells::w(kLastSegmentSlot), kOrder) = 2;
    }
    if (l.strike_on != 0 && l.frame >= l.strike_on)
        for (size_t k = 0; k < l.segments.size(); ++k) {
            const uint32_t s = l.segments[k];
            const uint8_t st = obj::at(s, kStateField);
            if (l.shake_on[k] == 0 && st == 1) l.shake_on[k] = l.frame;
            if (l.move_on[k] == 0 && st == 2) {
                l.move_on[k] = l.frame;
                l.x_at_move[k] = obj::at_w(s, obj::kX);
            }
            if (l.x_stopped[k] == 0 && l.move_on[k] != 0 && st != 2) l.x_stopped[k] = obj::at_w(s, obj::kX);
        }
    if (l.strike_on != 0 && l.home_on == 0 && l.frame > l.strike_on + 1 && cells::b(kArmStrike) == 0)
        l.home_on = l.frame;
    if (l.tip_down_on != 0 && l.frame == l.tip_down_on) {
        const uint32_t tip = cells::w(kArmTipSlot);
        obj::at(tip, obj::kHitPoints) = 0;
        obj::at(tip, obj::kState) = 0x8C;
    }
    if (l.body_ending_on == 0 && l.tip_down_on != 0 && l.frame > l.tip_down_on) {
        for (int k = 19; k <= 49; ++k) {
            const uint32_t s = obj::slot(k);
            if (obj::at(s, obj::kType) == kBossBodyType && obj::at(s, obj::kState) != 0 && obj::at(s, 0x0F) == 12)
                l.body_ending_on = l.frame;
        }
    }
    if (l.drop_on != 0 && l.frame == l.drop_on) {
        for (int k = 19; k <= 49; ++k) {
            const uint32_t s = obj::slot(k);
            if (obj::at(s, obj::kType) != kBossBodyType || obj::at(s, obj::kState) == 0) continue;
            obj::at(s, obj::kRunFlags) |= 0x80;
            obj::at(s, 0x0F) = 10;
            obj::at(s, kOrder) = 3;
            obj::at(s, 0x31) = 1;
        }
        while (free_entries() > 0) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
        }
    }
    if (l.burst_on == 0 && count_of("burst") != 0) l.burst_on = l.frame;
    if (l.token_on == 0 && count_of("token") != 0) l.token_on = l.frame;
}

class SegmentedRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        sg() = SegLook{};
        each_frame() = look;
        test_program().types[112].start = [] {
            note("burst");
            xr_obj_delete_and_exit();
        };
        test_program().types[kGoalTokenType].start = [] {
            note("token");
            xr_obj_delete_and_exit();
        };
        for (uint8_t t : {uint8_t{70}, uint8_t{113}}) test_program().types[t].start = [] { xr_obj_delete_and_exit(); };
    }
    // The player past the approach point (the body comes down at once and
    // falls, no ground under it); strike steps of a pixel right, pull-back
    // steps of a pixel left.
    static void arm_boss(int free) {
        stage_start();
        boss::clear_work_block();
        obj::set_at_w(obj::slot(0), obj::kX, 0x1340);
        cells::b(0x0292) = 1;
        rom_byte(2, 0xE375 + 0, 1);
        rom_bytes(2, 0xE375 + 1, {0xFF});
        rom_bytes(2, 0xE6EA + 1, {0xFF});
        rom_bytes(2, 0xE000 + 1, {0x00});
        rom_byte(0, kPullBackDirections, 1);
        rom_byte(3, 0xF126 + 4 * kBossArmTipType, 3);
        // A strike state left in the spawner's slot, which every part copies.
        obj::at(place(kBossSpawnerType, 0, 0x1300, 0x0040), kStateField) = 6;
        while (free_entries() > free) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
        }
    }
};

TEST_F(SegmentedRunTest, TheSpawnerReservesSeventeenAndBuildsThirteenPartsBodyLowest) {
    test_program().arm = [] { arm_boss(30); };
    run_fresh(8);
    ASSERT_NE(sg().built_on, 0);
    const std::vector<uint8_t> by_slot = {kBossBodyType,    kBossArmTipType,  kBossSegmentType, kBossSegmentType,
                                          kBossSegmentType, kBossSegmentType, kBossSegmentType, kBossSegmentType,
                                          kBossSegmentType, kBossSegmentType, kBossArmBaseType, kBossCoverType,
                                          kBossGuardType};
    EXPECT_EQ(sg().types, by_slot);
    EXPECT_EQ(sg().free_when_built, 30 - 17);
    EXPECT_EQ(free_entries(), 30 - 17 + 1) << "the spawner's slot back, four reserved kept off";
}

TEST_F(SegmentedRunTest, WithFewerThanSeventeenFreeNothingIsBuilt) {
    test_program().arm = [] { arm_boss(16); };
    run_fresh(20);
    EXPECT_EQ(sg().built_on, 0);
    EXPECT_EQ(free_entries(), 16);
}

TEST_F(SegmentedRunTest, TheArmTelescopesSegmentByStartedFourFramesApart) {
    sg().strike_on = 10;
    test_program().arm = [] { arm_boss(30); };
    run_fresh(10 + 4 * 8 + 64 + 32 + 48 + 64 + 20);
    const SegLook& l = sg();
    for (size_t k = 0; k < 8; ++k) {
        ASSERT_NE(l.shake_on[k], 0) << k;
        EXPECT_EQ(l.shake_on[k] - l.shake_on[0], 4 * static_cast<int>(k)) << "segment " << k << " from the last";
        ASSERT_NE(l.move_on[k], 0) << k;
        EXPECT_EQ(l.move_on[k] - l.shake_on[k], 4 + 64) << "the 4 frames before it starts the next, the shake, " << k;
        // The last one moves its 32 steps, a pixel each; the stop it sends
        // with its last step reaches every other one in that same pass,
        // before its own step of the frame.
        const int steps = k == 0 ? 32 : 32 - 4 * static_cast<int>(k) - 1;
        EXPECT_EQ(static_cast<int>(l.x_stopped[k]) - l.x_at_move[k], steps) << k;
    }
    ASSERT_NE(l.home_on, 0) << "the arm came home and cleared the strike flag";
    EXPECT_NEAR(l.home_on - l.move_on[0], 32 + 48 + 64, 3);
}

TEST_F(SegmentedRunTest, TheArmTipsEndRunsDownTheChainToTheBodyWhoseEndSendsTheToken) {
    sg().tip_down_on = 10;
    test_program().arm = [] { arm_boss(30); };
    run_fresh(10 + 12 + 119 + 130);
    const SegLook& l = sg();
    EXPECT_EQ(cells::b(kArmTipDestroyed), 1);
    ASSERT_NE(l.body_ending_on, 0) << "the chain reached the body";
    // The tip's end in the next pass sends the chain down within that pass
    // (each link in a higher slot than the part that ends it); the body,
    // lowest, ends from the pass after.
    EXPECT_EQ(l.body_ending_on - l.tip_down_on, 2);
    EXPECT_NEAR(l.burst_on, l.body_ending_on, 1);
    EXPECT_NEAR(l.token_on - l.body_ending_on, 119, 2);
    EXPECT_EQ(cells::b(boss::kBossesDefeated), 1);
    EXPECT_EQ(free_entries(), 30 - 17 + 1 + 13) << "every part's slot back";
}

TEST_F(SegmentedRunTest, ACrawlerDropWithNoFreeSlotIsNotCounted) {
    sg().drop_on = 10;
    test_program().arm = [] { arm_boss(30); };
    run_fresh(14);
    EXPECT_EQ(cells::b(kCrawlersAlive), 0) << "no crawler made, none counted";
}

}  // namespace
}  // namespace morevant::test
