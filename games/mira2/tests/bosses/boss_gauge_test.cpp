// The shared boss gauge: damage counted from the last hit points, one step
// when a threshold lies below the total, the pictures printed and erased,
// references past their tables doing nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/tests/bosses/waves_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2BossGauge = BossesTest;

bool planes_blank() {
    for (const auto& plane : text_planes)
        for (uint16_t w : plane)
            if (w != 0) return false;
    return true;
}

// The words of the text planes that are not 0.
std::set<uint16_t> shown() {
    std::set<uint16_t> out;
    for (const auto& plane : text_planes)
        for (uint16_t w : plane)
            if (w != 0) out.insert(w);
    return out;
}

TEST_F(Mira2BossGauge, TheTotalGrowsByTheHitPointsLostAndStepsPastEachThreshold) {
    std::memset(text_planes, 0, sizeof text_planes);
    GameObject boss{};
    boss_gauge_init(boss, kGaugeSetBastion, 2);  // 176 352 528 704 9999
    BossGaugeWork& g = boss_gauge_work(boss);
    EXPECT_EQ(g.gauge_last_hp, -1);
    boss.hp = 300;
    boss_gauge_update(boss);  // no last hit points yet: nothing counted
    EXPECT_EQ(g.gauge_total, 0);
    g.gauge_last_hp = 300;
    struct Step {
        uint16_t hp;
        uint16_t total;
        uint32_t steps;  // gauge pairs printed so far
    };
    const Step steps[] = {{200, 100, 0}, {124, 176, 0}, {123, 177, 1}, {0, 300, 1}};
    for (const Step& s : steps) {
        boss.hp = s.hp;
        boss_gauge_update(boss);
        EXPECT_EQ(g.gauge_total, s.total);
        EXPECT_EQ(g.gauge_texts & 0xFFFF, s.steps) << s.hp;
    }
    EXPECT_FALSE(planes_blank());  // the pair is shown
    // A jump to 600 passes 352 and 528: one step now, one at the next look.
    g.gauge_last_hp = 300;
    boss.hp = 0;
    boss_gauge_update(boss);
    EXPECT_EQ(g.gauge_total, 600);
    EXPECT_EQ(g.gauge_texts & 0xFFFF, 2u);
    boss_gauge_update(boss);
    EXPECT_EQ(g.gauge_texts & 0xFFFF, 3u);
    boss_gauge_update(boss);
    EXPECT_EQ(g.gauge_texts & 0xFFFF, 3u);
    const std::set<uint16_t> gauge = shown();
    boss_gauge_erase(boss);  // blank glyphs over the pair: none of its words is left
    for (uint16_t w : shown()) EXPECT_EQ(gauge.count(w), 0u) << w;
}

TEST_F(Mira2BossGauge, ReferencesPastTheTablesPrintNothingAndNeverStep) {
    std::memset(text_planes, 0, sizeof text_planes);
    GameObject boss{};
    boss_gauge_init(boss, kGaugeSets, 2);  // no such set
    BossGaugeWork& g = boss_gauge_work(boss);
    g.gauge_last_hp = 1000;
    boss.hp = 0;
    boss_gauge_update(boss);
    boss_gauge_step(boss);
    EXPECT_EQ(g.gauge_total, 1000);
    EXPECT_EQ(g.gauge_texts & 0xFFFF, 0u);
    EXPECT_TRUE(planes_blank());
    // The bastion's set, its texts run out after five steps.
    boss_gauge_init(boss, kGaugeSetBastion, 7);  // kept to three players
    for (int i = 0; i < 8; ++i) boss_gauge_step(boss);
    EXPECT_EQ(g.gauge_texts & 0xFFFF, 5u);
    EXPECT_EQ(g.gauge_limits >> 8 & 0xFF, 2u);
}

}  // namespace
