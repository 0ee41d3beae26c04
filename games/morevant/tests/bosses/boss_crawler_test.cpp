// The boss crawler through the object pass: it falls from 16 pixels left of
// and below its spawn point to the ground and takes its hit points there (4
// a difficulty level), whatever state its slot's last object left; it walks
// and pauses, turns toward the player, turns back at the arena's first edge
// and leaps away at the second, counted down only once out of view; hurt
// to 0 it lowers the count of crawlers, and every crawler goes when the arm
// tip has been destroyed (without lowering it); a crawler that cannot have
// its tiles is not counted.
#include <gtest/gtest.h>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/crawler/boss_crawler.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGroundY = 0x0180, kSpawnY = 0x0100;

struct CrawlerLook {
    int frame = 0;
    uint32_t slot = 0;
    int landed_on = 0;
    uint16_t first_x = 0, first_y = 0;
    uint8_t landed_hit_points = 0xEE;
    int max_state = 0;
    int edge_on = 0, second_edge_on = 0;
    uint16_t edge_x = 0;
    int leap_state_on = 0;
    int hide_after_leap = 0;
    int gone_on = 0;
    uint8_t alive_when_gone = 0xEE;
    int destroy_on = 0, arm_tip_on = 0;
};
CrawlerLook& wl() {
    static CrawlerLook l;
    return l;
}

void look() {
    CrawlerLook& l = wl();
    ++l.frame;
    const uint32_t s = l.slot;
    const uint8_t state = obj::at(s, obj::kHitCode);
    if (obj::at(s, obj::kState) == 0) {
        if (l.gone_on == 0) {
            l.gone_on = l.frame;
            l.alive_when_gone = cells::b(kCrawlersAlive);
        }
        return;
    }
    if (l.frame == 1) {
        l.first_x = obj::at_w(s, obj::kX);
        l.first_y = obj::at_w(s, obj::kY);
    }
    if (l.landed_on == 0 && obj::at_w(s, obj::kY) >= kGroundY && l.frame > 1) l.landed_on = l.frame;
    if (l.landed_on != 0 && l.frame == l.landed_on + 2) l.landed_hit_points = obj::at(s, obj::kHitPoints);
    if (state < 16 && state > l.max_state) l.max_state = state;
    if (state == 10 && l.edge_on == 0) {
        l.edge_on = l.frame;
        l.edge_x = obj::at_w(s, obj::kX);
    } else if (state == 10 && l.edge_on != 0 && l.frame > l.edge_on + 2 && l.second_edge_on == 0) {
        l.second_edge_on = l.frame;
    }
    if (state == 11 && l.leap_state_on == 0) l.leap_state_on = l.frame;
    const bool hidden = l.leap_state_on != 0 && l.frame >= l.leap_state_on + l.hide_after_leap;
    if (hidden) {
        obj::at(s, obj::kRunFlags) &= static_cast<uint8_t>(~0x40);
    } else {
        obj::at(s, obj::kRunFlags) |= 0x40;
    }
    if (l.destroy_on != 0 && l.frame == l.destroy_on) {
        obj::at(s, obj::kHitPoints) = 0;
        obj::at(s, obj::kState) = 0x8C;
    }
    if (l.arm_tip_on != 0 && l.frame == l.arm_tip_on) cells::b(kArmTipDestroyed) = 1;
}

class CrawlerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        wl() = CrawlerLook{};
        each_frame() = look;
    }
    // Ground from y 0x0180; a fall of a pixel a frame; on the ground a walk
    // of half a pixel (1 pixel toward the player); decisions and walk
    // lengths from the test's lists; the player far to the left; two
    // crawlers counted; `stale` in the slot's +0x0F.
    static void arm_crawler(uint16_t x, uint8_t decision, uint8_t stale) {
        stage_start();
        boss::clear_work_block();
        ground_from_y(kGroundY);
        cells::b(enemy::kDifficultyLevel) = 2;
        cells::b(kCrawlersAlive) = 2;
        rom_byte(0, 0xB362 + 0x10, 1);
        rom_byte(0, 0xB284 + 0x12, 0x80);
        rom_byte(0, 0xB362 + 0x20, 0xFF);
        rom_byte(0, 0xB318 + 0x20, 0xFF);
        pick_list(kCrawlerDecisions, {decision});
        pick_list(kCrawlerWalkLengths, {5});
        for (uint8_t low : {0xEE, 0xF0, 0xF2, 0xF4, 0xF6, 0xF8}) step_script(0x21, low, 0x2400 + 0x10 * (low - 0xEE), {0x20});
        step_script(0x22, 0x0C, 0x2480, {0x20});
        step_script(0x20, 0x78, 0x2490, {3, 0x70});  // the pop
        obj::set_at_w(obj::slot(0), obj::kX, 0x0100);
        cells::set_w(boss::kScrollX, 0x1200);
        wl().slot = place(kCrawlerType, 0, x, kSpawnY);
        obj::at(wl().slot, obj::kHitCode) = stale;
    }
};

TEST_F(CrawlerRunTest, ItFallsFromItsOffsetStartAndLandsWithFourHitPointsALevelWhateverTheSlotHeld) {
    // State 13 left in the slot would end the crawler at its first step.
    test_program().arm = [] { arm_crawler(0x1300, 1, 13); };
    run_fresh(0x80);
    EXPECT_EQ(wl().first_x, 0x1300 - 16);
    EXPECT_EQ(wl().first_y, kSpawnY + 16) << "16 below (the look after its start)";
    EXPECT_NE(wl().landed_on, 0);
    EXPECT_EQ(wl().landed_hit_points, 4 * 2);
    EXPECT_EQ(wl().gone_on, 0) << "it goes on from state 0";
    EXPECT_EQ(cells::b(kCrawlersAlive), 2);
}

TEST_F(CrawlerRunTest, ItTurnsBackAtTheFirstEdgeAndLeapsAwayAtTheSecondCountedDownOnlyOutOfView) {
    wl().hide_after_leap = 10;
    test_program().arm = [] { arm_crawler(0x1270, 1, 0); };
    run_fresh(700);
    ASSERT_NE(wl().edge_on, 0);
    EXPECT_EQ(wl().edge_x, kArenaLeft) << "clamped at the left edge";
    ASSERT_NE(wl().leap_state_on, 0) << "the second edge";
    EXPECT_NEAR(wl().leap_state_on - wl().edge_on, kArenaRight - kArenaLeft, 4) << "a pixel a frame across";
    EXPECT_EQ(wl().gone_on - wl().leap_state_on, 10 + 1) << "gone once out of view";
    EXPECT_EQ(wl().alive_when_gone, 1);
}

TEST_F(CrawlerRunTest, DestroyedItIsCountedDownAndTheArmTipsEndTakesEveryCrawlerWithoutCounting) {
    struct Case {
        int destroy_on, arm_tip_on;
        uint8_t alive_after;
    };
    for (const Case c : {Case{0x90, 0, 1}, Case{0, 0x90, 2}}) {
        wl() = CrawlerLook{};
        wl().destroy_on = c.destroy_on;
        wl().arm_tip_on = c.arm_tip_on;
        test_program().arm = [] { arm_crawler(0x1300, 1, 0); };
        run_fresh(0x90 + 60);
        EXPECT_NE(wl().gone_on, 0) << c.destroy_on;
        EXPECT_EQ(wl().alive_when_gone, c.alive_after) << c.destroy_on;
    }
}

TEST_F(CrawlerRunTest, ACrawlerWithoutTilesIsDeletedAndNotCounted) {
    test_program().arm = [] {
        arm_crawler(0x1300, 1, 0);
        cells::b(kPoolTops + kCrawlerPoolKind) = 0xFE;
    };
    run_fresh(4);
    EXPECT_NE(wl().gone_on, 0);
    EXPECT_EQ(cells::b(kCrawlersAlive), 1);
    EXPECT_EQ(free_entries(), 31);
}

}  // namespace
}  // namespace morevant::test
