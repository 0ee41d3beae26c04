// The burrowing creature through the object pass: the spawner makes the four
// segments at once (the head lowest with its parameter, the body 4, 5, 6) or,
// with fewer than four free slots, nothing, deleting itself; the head comes
// out for 72 frames, circles carrying a thrown shot it lets go at radius 104
// and is vulnerable only while circling; on the hold flag it draws back and
// hides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/burrower/burrower.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct BurrowLook {
    int frame = 0;
    std::vector<uint8_t> parameters;  // of the segments by slot, when made
    uint32_t head = 0;
    int out_on = 0, vulnerable_on = 0, thrown_on = 0, safe_again_on = 0, hidden_on = 0;
    uint32_t carried = 0;
    int hold_on = 0;
};
BurrowLook& bl() {
    static BurrowLook l;
    return l;
}

void look() {
    BurrowLook& l = bl();
    ++l.frame;
    const auto segs = slots_of_type(kBurrowerType);
    if (l.parameters.empty() && !segs.empty()) {
        for (uint32_t s : segs) l.parameters.push_back(obj::at(s, obj::kParameter));
        l.head = segs.front();
    }
    const uint32_t h = l.head;
    if (h == 0) return;
    obj::at(h, obj::kRunFlags) |= 0x40;  // in view
    if (l.out_on == 0 && obj::at(h, 0x34) != 0) l.out_on = l.frame;
    if (l.vulnerable_on == 0 && obj::at(h, 0x0F) != 0) l.vulnerable_on = l.frame;
    if (obj::at_w(h, 0x35) != 0) l.carried = obj::at_w(h, 0x35);
    if (l.carried != 0 && l.thrown_on == 0 && obj::at(l.carried, 0x31) == 1) l.thrown_on = l.frame;
    if (l.vulnerable_on != 0 && l.safe_again_on == 0 && obj::at(h, 0x0F) == 0) l.safe_again_on = l.frame;
    if (l.hold_on != 0 && l.frame == l.hold_on) cells::b(kHoldFlag) = 1;
    if (l.safe_again_on != 0 && l.hidden_on == 0 && obj::at(h, 0x31) != 0) l.hidden_on = l.frame;
}

class BurrowerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        bl() = BurrowLook{};
        each_frame() = look;
        // The carried shot stays, idle, so that the head's throw can be seen.
        test_program().types[kBurrowerShotType].start = [] { enemy::wait_forever(); };
    }
    static void arm_burrower(int free) {
        stage_start();
        boss::clear_work_block();
        cells::b(kHoldFlag) = 0;
        obj::set_at_w(obj::slot(0), obj::kX, 0x0300);
        rom_byte(3, 0xF126 + 4 * kBurrowerType, 2);
        const uint32_t spawner = place(kBurrowerSpawnerType, 2, 0x0100, 0x0100);
        obj::at(spawner, obj::kRunFlags) |= 0x40;
        while (free_entries() > free) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
        }
    }
};

TEST_F(BurrowerRunTest, TheSpawnerMakesTheFourSegmentsAtOnceOrNothing) {
    struct Case {
        int free;
        std::vector<uint8_t> parameters;
    };
    for (const Case& c : {Case{4, {2, 4, 5, 6}}, Case{3, {}}}) {
        static int g_free;
        g_free = c.free;
        bl() = BurrowLook{};
        test_program().arm = [] { arm_burrower(g_free); };
        run_fresh(6);
        EXPECT_EQ(bl().parameters, c.parameters) << c.free;
        EXPECT_TRUE(slots_of_type(kBurrowerSpawnerType).empty()) << "the spawner gone, " << c.free;
    }
}

TEST_F(BurrowerRunTest, TheHeadComesOutCirclesAndThrowsAtTheWidestTurnVulnerableOnlyWhileCircling) {
    bl().hold_on = 400;
    test_program().arm = [] { arm_burrower(30); };
    run_fresh(400 + 80 + 10);
    const BurrowLook& l = bl();
    ASSERT_NE(l.out_on, 0);
    EXPECT_EQ(l.vulnerable_on - l.out_on, 72) << "72 frames coming out";
    EXPECT_EQ(l.thrown_on - l.vulnerable_on, 104) << "the outward spiral to radius 104";
    EXPECT_NEAR(l.safe_again_on, 400, 2) << "the hold flag ends the circling";
    EXPECT_EQ(l.hidden_on - l.safe_again_on, 72) << "72 frames drawing back";
}

}  // namespace
}  // namespace morevant::test
