// The burrowing creature through the object pass: the spawner makes the four
// segments at once (the head lowest with its parameter, the body 4, 5, 6) or,
// with fewer than four free slots, nothing, deleting itself; the head comes
// out for 72 frames, circles carrying a thrown shot it lets go at radius 104
// and is vulnerable only while circling; on the hold flag it draws back and
// hides; the head's fall takes the chain, counts the boss and sends in the
// goal token, waiting for a free slot when none is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/burrower/burrower.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/stage_end/goal_token.h"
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
    // The head's fall: killed (state 0x8C) on `kill_on`; when `free_from`
    // is set, the general list kept empty from then to that frame, when its
    // slots go back; the frame the goal token starts.
    int kill_on = 0, free_from = 0, token_on = 0;
    std::vector<uint16_t> held;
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
    if (l.frame == l.kill_on) obj::at(h, obj::kState) = 0x8C;
    if (l.kill_on != 0 && l.frame >= l.kill_on && l.frame < l.free_from) {
        // Every slot that comes free (the segments' own ends) kept off too.
        while (free_entries() > 0) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
            l.held.push_back(s);
        }
    }
    if (l.frame == l.free_from)
        for (uint16_t s : l.held) free_list_push(s);
    if (l.token_on == 0 && std::count(task_log().begin(), task_log().end(), std::string("token")) != 0)
        l.token_on = l.frame;
}

class BurrowerRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        bl() = BurrowLook{};
        each_frame() = look;
        // The carried shot stays, idle, so that the head's throw can be seen.
        test_program().types[kBurrowerShotType].start = [] { enemy::wait_forever(); };
        test_program().types[kGoalTokenType].start = [] {
            note("token");
            xr_obj_delete_and_exit();
        };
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

TEST_F(BurrowerRunTest, TheHeadsFallTakesTheChainCountsTheBossAndSendsTheGoalToken) {
    struct Case {
        int free_from;  // 0: slots free at the fall
        const char* name;
    };
    for (const Case c : {Case{0, "a slot free"}, Case{300, "no slot free until frame 300"}}) {
        bl() = BurrowLook{};
        bl().kill_on = 200;  // circling since frame 72 + 2
        bl().free_from = c.free_from;
        task_log().clear();
        test_program().arm = [] {
            arm_burrower(30);
            for (uint32_t i = 0; i < 7; ++i) rom_byte(0, kBurrowerDeathDelays + i, 10);
        };
        // The head's token, its 10 frames' delay and 31 of its burst.
        run_fresh(300 + 2 + 10 + 31 + 10);
        const BurrowLook& l = bl();
        ASSERT_NE(l.vulnerable_on, 0) << c.name;
        ASSERT_LT(l.vulnerable_on, l.kill_on) << c.name;
        EXPECT_EQ(cells::b(boss::kBossesDefeated), 1) << "$1ED7 raised once, " << c.name;
        ASSERT_NE(l.token_on, 0) << "the goal token, " << c.name;
        if (c.free_from == 0) {
            EXPECT_LE(l.token_on - l.kill_on, 2) << c.name;
        } else {
            EXPECT_GT(l.token_on, c.free_from) << "not before a slot is free, " << c.name;
            EXPECT_LE(l.token_on - c.free_from, 2) << "tried again each frame, " << c.name;
        }
        EXPECT_TRUE(slots_of_type(kBurrowerType).empty()) << "the chain exploded, " << c.name;
    }
}

}  // namespace
}  // namespace morevant::test
