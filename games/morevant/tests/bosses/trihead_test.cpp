// The three-headed boss through the object pass: the assembler waits for 27
// free slots and makes the twenty parts in one frame (the body lowest, head
// 0 highest); the body's attack marks a head, which opens and fires a head
// shot; with the three heads down the body bursts (type 112), and 95 frames
// later the goal token comes, the defeated count rises and the parts' 20
// slots are back; at a side switch the living heads send their copies
// (type 88) across, the body waiting on the copies in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/trihead/trihead.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct TriLook {
    int frame = 0;
    int made_on = 0;
    std::vector<uint8_t> kinds;  // of the parts by ascending slot, the frame they were made
    int free_after_made = -1;
    int shot_on = 0;
    int down_on = 0;  // the frame the heads are hit to 0
    int all_down_on = 0, burst_on = 0, token_on = 0;
    int announce_on = 0;
    int copies_max = 0, copies_done_on = 0, switch_over_on = 0, copies_seen = 0;
    bool heads_hidden = false;
    std::vector<uint8_t> root_classes;
    uint8_t palette_changes = 0;
};
TriLook& tl() {
    static TriLook l;
    return l;
}

int count_of(const std::string& entry) {
    const auto& log = task_log();
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

uint32_t& assembler_slot() {
    static uint32_t s = 0;
    return s;
}

std::vector<uint32_t> parts() {
    std::vector<uint32_t> v;
    for (uint32_t s : slots_of_type(kTriheadType))
        if (s != assembler_slot()) v.push_back(s);
    return v;
}

void look() {
    TriLook& l = tl();
    ++l.frame;
    const auto p = parts();
    if (l.made_on == 0 && !p.empty()) {
        l.made_on = l.frame;
        for (uint32_t s : p) l.kinds.push_back(obj::at(s, obj::kParameter));
        l.free_after_made = free_entries();
    }
    if (l.made_on != 0 && l.frame == l.made_on + 2)
        for (uint32_t s : p)
            if (obj::at(s, obj::kParameter) == kArmRootKind) l.root_classes.push_back(obj::at(s, 0x3C));
    if (l.shot_on == 0 && count_of("shot") != 0) l.shot_on = l.frame;
    if (l.down_on != 0 && l.frame == l.down_on)
        for (uint32_t n = 0; n < 3; ++n) {
            const uint32_t h = cells::w(kHeadSlots + 2 * n);
            obj::at(h, obj::kHitPoints) = 0;
            obj::at(h, obj::kState) = 0x8C;
        }
    if (l.all_down_on == 0 && l.made_on != 0 && cells::b(kHeadsDown) == kAllHeadsDown) l.all_down_on = l.frame;
    if (l.burst_on == 0 && count_of("burst") != 0) l.burst_on = l.frame;
    if (l.token_on == 0 && count_of("token") != 0) l.token_on = l.frame;
    if (l.announce_on != 0 && l.frame == l.announce_on) cells::b(kSwitchPhase) = 1;
    if (l.announce_on != 0 && l.frame > l.announce_on) {
        l.copies_max = std::max<int>(l.copies_max, cells::b(kCopiesInFlight));
        l.copies_seen = std::max<int>(l.copies_seen, static_cast<int>(slots_of_type(kHeadCopyType).size()));
        if (!slots_of_type(kHeadCopyType).empty()) {
            bool hidden = true;
            for (uint32_t n = 0; n < 3; ++n) hidden &= (obj::at(cells::w(kHeadSlots + 2 * n), obj::kRunFlags) & 0x40) == 0;
            l.heads_hidden |= hidden;
        }
        if (l.copies_max != 0 && l.copies_done_on == 0 && cells::b(kCopiesInFlight) == 0) l.copies_done_on = l.frame;
        if (l.copies_done_on != 0 && l.switch_over_on == 0 && cells::b(kSwitchPhase) == 0) l.switch_over_on = l.frame;
        l.palette_changes = cells::b(kPaletteChanges);
    }
}

class TriheadRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        tl() = TriLook{};
        each_frame() = look;
        auto noted = [](uint8_t type, void (*start)()) { test_program().types[type].start = start; };
        noted(kTriheadShotType, [] {
            note("shot");
            xr_obj_delete_and_exit();
        });
        noted(kExplosionBurstType, [] {
            note("burst");
            xr_obj_delete_and_exit();
        });
        noted(kGoalTokenType, [] {
            note("token");
            xr_obj_delete_and_exit();
        });
        noted(70, [] { xr_obj_delete_and_exit(); });
    }
    // The assembler with exactly 27 entries on the list; head 0 marked by
    // every pick, pauses of 5 frames after a mark, moving times of 10,
    // swings and rests of 4; ground under the boss for the copies' hops.
    static void arm_trihead() { arm_trihead_with(kTriheadReserved); }
    static void arm_trihead_with(int free) {
        stage_start();
        boss::clear_work_block();
        ground_from_y(0x0080);
        rom_byte(3, 0xF126 + 4 * kTriheadType, 3);
        pick_list(kMarkPicks, {0});
        pick_list(kMarkPauses, {5});
        pick_list(kSwitchPicks, {0});
        pick_list(kNextMoves, {10});
        for (uint8_t list : {kAnchorTargets, kAnchorSwings, kAnchorRests, kRootPicks}) pick_list(list, {4});
        rom_bytes(0, kHeadBits, {1, 2, 4});
        for (uint8_t low = 0xA0; low <= 0xEE; low = static_cast<uint8_t>(low + 2))
            step_script(0x21, low, static_cast<uint32_t>(0x2400 + 0x10 * (low - 0xA0) / 2), {0x20});
        // A class left in the slots by their last objects.
        for (int k = 19; k <= 49; ++k) obj::at(obj::slot(k), 0x3C) = 9;
        assembler_slot() = place(kTriheadType, kTriheadAssembler, 0x0100, 0x0080);
        while (free_entries() > free) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
        }
    }
};

TEST_F(TriheadRunTest, TheAssemblerMakesTheTwentyPartsInOneFrameInSlotOrder) {
    test_program().arm = arm_trihead;
    run_fresh(6);
    EXPECT_EQ(tl().made_on, 2) << "its first try, the pass after its start";
    const std::vector<uint8_t> by_slot = {7, 5, 5, 5, 6, 3, 3, 3, 4, 9, 9, 2, 2, 8, 8, 8, 0, 0, 0, 1};
    EXPECT_EQ(tl().kinds, by_slot) << "the body lowest, head 0 highest";
    EXPECT_EQ(tl().free_after_made, 0) << "27 fewer";
    EXPECT_EQ(tl().root_classes, (std::vector<uint8_t>{5, 5})) << "the arm's class for the root and the fixed piece";
    EXPECT_EQ(slots_of_type(kTriheadType).size(), 20u) << "the assembler gone";
}

TEST_F(TriheadRunTest, WithFewerThan27FreeNothingIsMade) {
    test_program().arm = [] {
        arm_trihead();
        uint16_t s = 0;
        xr_alloc_object_slot(s);
    };
    run_fresh(20);
    EXPECT_EQ(tl().made_on, 0);
    EXPECT_TRUE(parts().empty());
    EXPECT_EQ(free_entries(), 26);
}

TEST_F(TriheadRunTest, TheBodysAttackMarksAHeadThatFiresAHeadShot) {
    test_program().arm = arm_trihead;
    run_fresh(2 + 256 + 95 + 10);
    // 255 moving frames, the 95-frame pause, the first mark a frame later
    // and the head's open in the next pass.
    EXPECT_NEAR(tl().shot_on, 2 + 255 + 95 + 2, 3);
}

TEST_F(TriheadRunTest, WithTheThreeHeadsDownTheBodyBurstsAndTheGoalTokenComes95FramesLater) {
    tl().down_on = 20;
    test_program().arm = arm_trihead;
    run_fresh(20 + 16 + 2 + 95 + 110);
    EXPECT_NEAR(tl().all_down_on - 20, 16 + 1, 1) << "16 frames after the hits";
    ASSERT_NE(tl().burst_on, 0);
    EXPECT_NEAR(tl().burst_on - tl().all_down_on, 2, 1);
    EXPECT_NEAR(tl().token_on - tl().burst_on, 95, 1);
    EXPECT_EQ(cells::b(boss::kBossesDefeated), 1);
    EXPECT_TRUE(parts().empty());
    EXPECT_EQ(free_entries(), 20 + 1) << "the parts' slots and the assembler's back, the other seven kept off";
}

TEST_F(TriheadRunTest, ASideSwitchSendsTheHeadCopiesAcrossAndTheBodyWaitsForThem) {
    tl().announce_on = 20;
    test_program().arm = [] { arm_trihead_with(kTriheadReserved + 3); };
    run_fresh(520);
    EXPECT_EQ(tl().copies_seen, 3);
    EXPECT_EQ(tl().copies_max, 3) << "three in flight";
    EXPECT_TRUE(tl().heads_hidden) << "the heads hidden while their copies fly";
    EXPECT_EQ(cells::b(kCopiesToArrive), 0);
    ASSERT_NE(tl().copies_done_on, 0);
    EXPECT_NEAR(tl().switch_over_on - tl().copies_done_on, 98, 2) << "a second period after the copies";
    EXPECT_EQ(cells::b(kSide), 1);
    EXPECT_EQ(tl().palette_changes, 3 * 5 * 2) << "five flashes of each copy";
    EXPECT_TRUE(slots_of_type(kHeadCopyType).empty());
}

}  // namespace
}  // namespace morevant::test
