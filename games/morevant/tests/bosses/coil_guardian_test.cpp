// The coil guardian through the object pass: its generator waits for
// thirteen free slots, holding the player back, and then makes the head
// and the twelve segments at once in ascending slots; the head wakes at
// scroll x 0x1440, rises to y 0x0280 and cycles through its four phases,
// firing in the vertical sweep; hurt it pauses 8 frames and goes on in its
// phase; destroyed, its segments burst and go, and 200 frames after its end
// animation the goal token comes (later, when no slot is free).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/coil/coil_guardian.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGeneratorX = 0x1500;
constexpr uint8_t kHeadHitPoints = 5;
constexpr uint32_t kPhase = 0x3A, kPhaseLeft = 0x3B;

struct CoilLook {
    int frame = 0;
    uint32_t head = 0;
    std::vector<std::pair<int, int>> phases;  // (frame, phase) at each change
    std::vector<int> shots;                   // frames whose pass started a shot
    int risen_on = 0;
    int hurt_on = 0, destroy_on = 0;
    uint8_t hurt_phase_left = 0;
    int scroll_on = 0;
    int token_on = 0;
    int block_list_on = 0, free_list_on = 0;
    std::vector<uint16_t> held;
    int snapshot_on = 0;
    size_t segments_then = 0;
    uint16_t player_x_then = 0;
    int free_then = 0;
    int segments_gone_on = 0;
    uint32_t shot = 0;
    int hide_on = 0, shot_x_on = 0;
    uint16_t shot_x = 0;
};
CoilLook& cl() {
    static CoilLook l;
    return l;
}

int count_of(const std::string& entry) {
    const auto& log = task_log();
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// The head's slot once it is made.
uint32_t find_head() {
    const auto heads = slots_of_type(kCoilHeadType);
    for (uint32_t s : heads)
        if (obj::at(s, obj::kParameter) == 12) return s;
    return 0;
}

void look() {
    CoilLook& l = cl();
    ++l.frame;
    if (l.scroll_on != 0 && l.frame == l.scroll_on) cells::set_w(boss::kScrollX, 0x1480);
    if (l.head == 0) l.head = find_head();
    const uint32_t h = l.head;
    if (h != 0 && obj::at(h, obj::kState) != 0) {
        obj::at(h, obj::kRunFlags) |= 0x40;
        const int phase = obj::at(h, kPhase);
        if (l.phases.empty() || l.phases.back().second != phase) l.phases.emplace_back(l.frame, phase);
        if (l.risen_on == 0 && cells::b(kCoilRisen) != 0) l.risen_on = l.frame;
        if (l.hurt_on != 0 && l.frame == l.hurt_on) {
            l.hurt_phase_left = obj::at(h, kPhaseLeft);
            obj::at(h, obj::kHitPoints) = 2;
            obj::at(h, obj::kState) = 0x8C;
        }
        if (l.destroy_on != 0 && l.frame == l.destroy_on) {
            obj::at(h, obj::kHitPoints) = 0;
            obj::at(h, obj::kState) = 0x8C;
        }
    }
    while (static_cast<int>(l.shots.size()) < count_of("shot")) l.shots.push_back(l.frame);
    if (l.token_on == 0 && count_of("token") != 0) l.token_on = l.frame;
    if (l.snapshot_on != 0 && l.frame == l.snapshot_on) {
        l.segments_then = slots_of_type(kCoilSegmentType).size();
        l.player_x_then = cells::w(kPlayerX);
        l.free_then = free_entries();
    }
    if (l.destroy_on != 0 && l.segments_gone_on == 0 && l.frame > l.destroy_on && slots_of_type(kCoilSegmentType).empty())
        l.segments_gone_on = l.frame;
    if (l.hide_on != 0 && l.frame == l.hide_on) {
        obj::at(l.shot, obj::kRunFlags) &= static_cast<uint8_t>(~0x40);
        obj::set_at_w(l.shot, obj::kX, 0x3000);
    }
    if (l.shot_x_on != 0 && l.frame == l.shot_x_on) l.shot_x = obj::at_w(l.shot, obj::kX);
    if (l.block_list_on != 0 && l.frame == l.block_list_on) {
        while (free_entries() > 0) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
            l.held.push_back(s);
        }
    }
    if (l.free_list_on != 0 && l.frame == l.free_list_on) {
        for (uint16_t s : l.held) {
            const uint8_t top = static_cast<uint8_t>(cells::b(kFreeSlotsTop) + 2);
            cells::b(kFreeSlotsTop) = top;
            cells::set_w(kFreeSlots + top, s);
        }
        l.held.clear();
    }
}

class CoilRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        cl() = CoilLook{};
        each_frame() = look;
        test_program().types[kCoilShotType].start = [] {
            note("shot");
            xr_obj_delete_and_exit();
        };
        test_program().types[kGoalTokenType].start = [] {
            note("token");
            xr_obj_delete_and_exit();
        };
    }
    // Five hit points, a rise of a pixel a frame, sweeps of a pixel a frame,
    // vertical sweeps of 20 frames and horizontal ones of 30, a shot every 5
    // frames; segment n 8 (n + 1) pixels right of the head.
    static void arm_coil_tables() {
        stage_start();
        boss::clear_work_block();
        rom_byte(3, 0xF126 + 4 * kCoilHeadType, kHeadHitPoints);
        rom_bytes(0, 0xA5FD + 0x27, {0x00, 0xFF, 0xFF});
        rom_bytes(0, 0xA5FD + 0x39, {0x00, 0x01, 0x00});
        rom_bytes(0, 0xA561 + 0x2D, {0x00, 0x01, 0x00});
        for (uint32_t r = 0; r < 16; ++r) {
            rom_byte(0, kCoilVerticalLengths + r, 20);
            rom_byte(0, kCoilHorizontalLengths + r, 30);
            rom_byte(0, kCoilShotGaps + r, 5);
        }
        rom_byte(0, kCoilShotGapByLevel, 0);
        for (uint32_t n = 0; n < kCoilSegments; ++n) {
            rom_words(0, kCoilOffsets + 4 * n, {static_cast<uint16_t>(8 * (n + 1)), 0});
            rom_byte(0, kCoilBurstDelays + n, 2);
        }
        rom_bytes(0, kCoilScripts, {0xE0, 0x21});
        step_script(0x21, 0xEE, 0x2400, {0x20});
        step_script(0x21, 0xE0, 0x2410, {0x20});
        step_script(0x21, 0xEC, 0x2420, {3, 0x70});
        step_script(0x21, 0xE6, 0x2430, {3, 0x70});
        obj::set_at_w(obj::slot(0), obj::kX, 0x1700);
    }
};

TEST_F(CoilRunTest, TheGeneratorWaitsForThirteenSlotsHoldingThePlayerBackAndMakesAllAtOnce) {
    test_program().arm = [] {
        arm_coil_tables();
        cells::set_w(boss::kScrollX, 0x1000);
        place(kCoilHeadType, kCoilGenerator, kGeneratorX, 0x0300);
        // 12 entries left: one short.
        while (free_entries() > 12) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
            cl().held.push_back(s);
        }
        // The last one held goes back at frame 10.
        cl().held.erase(cl().held.begin(), cl().held.end() - 1);
    };
    cl().free_list_on = 10;
    cl().snapshot_on = 9;
    run_fresh(13);
    EXPECT_EQ(cl().segments_then, 0u) << "nothing made partially";
    EXPECT_EQ(cl().player_x_then, kGeneratorX) << "the player held at the generator's x";
    EXPECT_EQ(cl().free_then, 12);
    const auto segments = slots_of_type(kCoilSegmentType);
    ASSERT_EQ(segments.size(), 12u);
    const uint32_t head = find_head();
    ASSERT_NE(head, 0u);
    EXPECT_LT(head, segments.front()) << "the head lowest";
    for (size_t i = 0; i < segments.size(); ++i)
        EXPECT_EQ(obj::at(segments[i], obj::kParameter), 11 - i) << "segments 11 down to 0 in ascending slots";
    EXPECT_EQ(slots_of_type(kCoilHeadType).size(), 1u) << "the generator gone";
    EXPECT_EQ(free_entries(), 13 - 13 + 1) << "thirteen taken, the generator's slot back";
}

TEST_F(CoilRunTest, TheHeadWakesAtTheScrollRisesAndCyclesThroughItsPhasesFiringInTheVerticalSweep) {
    test_program().arm = [] {
        arm_coil_tables();
        cells::set_w(boss::kScrollX, 0x1400);
        place(kCoilHeadType, 12, 0, 0);
    };
    cl().scroll_on = 20;
    run_fresh(20 + 0xC0 + 0x40 + 20 + 0x40 + 30 + 0x20 + 10);
    const uint32_t h = cl().head;
    ASSERT_NE(h, 0u);
    EXPECT_EQ(cells::w(kPlayerX), obj::at_w(h, obj::kX)) << "the player held at the head's x";
    // The rise: 0xC0 frames from 0x0340 to 0x0280, starting the pass after
    // the scroll reached 0x1440.
    EXPECT_NEAR(cl().risen_on, 20 + 0xC0, 2);
    const auto& p = cl().phases;
    ASSERT_GE(p.size(), 6u);
    std::vector<int> order;
    for (const auto& [f, ph] : p) order.push_back(ph);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 6), (std::vector<int>{0, 1, 2, 3, 4, 1}));
    EXPECT_EQ(p[2].first - p[1].first, 0x40) << "the first pause";
    EXPECT_EQ(p[3].first - p[2].first, 20) << "the vertical sweep";
    EXPECT_EQ(p[4].first - p[3].first, 0x40) << "the middle pause";
    EXPECT_EQ(p[5].first - p[4].first, 30) << "the horizontal sweep";
    // A shot every 5 frames of the 20-frame sweep, none elsewhere.
    ASSERT_GE(cl().shots.size(), 4u);
    EXPECT_GT(cl().shots[4 % cl().shots.size()], p[5].first) << "the next shots in the next vertical sweep";
    cl().shots.resize(4);
    for (int f : cl().shots) {
        EXPECT_GT(f, p[2].first);
        EXPECT_LE(f, p[3].first + 1);
    }
    EXPECT_EQ(cl().shots[1] - cl().shots[0], 5);
    EXPECT_EQ(cells::b(kCoilHitPoints), 1) << "the segments' copy: 1 until a hit";
}

TEST_F(CoilRunTest, AHurtHeadPausesEightFramesAndGoesOnInItsPhase) {
    test_program().arm = [] {
        arm_coil_tables();
        cells::set_w(boss::kScrollX, 0x1480);
        place(kCoilHeadType, 12, 0, 0);
    };
    // In the middle pause (phase 3) of the first cycle.
    const int pause_at = 1 + 0xC0 + 0x40 + 20 + 10;
    cl().hurt_on = pause_at;
    run_fresh(pause_at + 0x40 + 30);
    EXPECT_EQ(cells::b(kCoilHitPoints), 2) << "the segments' copy of the hit points";
    const auto& p = cl().phases;
    ASSERT_GE(p.size(), 5u);
    EXPECT_EQ(p[3].second, 3);
    EXPECT_EQ(p[4].second, 4);
    // The phase's count as it was, after the hurt pause of 8 frames (and the
    // pass that starts the end routine).
    EXPECT_NEAR(p[4].first - pause_at, 8 + cl().hurt_phase_left, 2);
}

TEST_F(CoilRunTest, AHeadHurtBeforeItsRiseStillRisesAtTheScroll) {
    test_program().arm = [] {
        arm_coil_tables();
        cells::set_w(boss::kScrollX, 0x1400);
        place(kCoilHeadType, 12, 0, 0);
    };
    cl().hurt_on = 5;
    cl().scroll_on = 30;
    run_fresh(30 + 0xC0 + 10);
    EXPECT_NEAR(cl().risen_on, 30 + 0xC0, 2) << "it waited for the scroll and rose";
    EXPECT_EQ(obj::at_w(cl().head, obj::kY), kCoilTopY);
}

TEST_F(CoilRunTest, DestroyedTheSegmentsGoAndTheGoalTokenComesAfter200Frames) {
    test_program().arm = [] {
        arm_coil_tables();
        cells::set_w(boss::kScrollX, 0x1480);
        place(kCoilHeadType, kCoilGenerator, kGeneratorX, 0x0300);
    };
    const int destroy_at = 0xC0 + 0x20;
    cl().destroy_on = destroy_at;
    run_fresh(destroy_at + 230);
    // Segments 0-5 burst twice and then once more, 2 + 4 frames a burst.
    EXPECT_NEAR(cl().segments_gone_on - destroy_at, 3 * 6, 3) << "every segment burst and deleted";
    EXPECT_NEAR(cl().token_on - destroy_at, 200 + 4 + 2, 3);
    EXPECT_EQ(cells::b(boss::kBossesDefeated), 1);
    EXPECT_EQ(free_entries(), 31) << "every slot back";
}

TEST_F(CoilRunTest, WithNoSlotFreeTheGoalTokenWaitsForOne) {
    test_program().arm = [] {
        arm_coil_tables();
        cells::set_w(boss::kScrollX, 0x1480);
        place(kCoilHeadType, 12, 0, 0);
    };
    const int destroy_at = 0xC0 + 0x20;
    cl().destroy_on = destroy_at;
    cl().block_list_on = destroy_at + 100;
    cl().free_list_on = destroy_at + 300;
    run_fresh(destroy_at + 320);
    EXPECT_EQ(cells::b(boss::kBossesDefeated), 1);
    EXPECT_NEAR(cl().token_on, destroy_at + 300, 2) << "made once a slot came free";
}

TEST_F(CoilRunTest, TheShotFliesAtItsLevelsSpeedAndGoesOnceOutOfView) {
    test_program().types[kCoilShotType].start = nullptr;
    test_program().arm = [] {
        arm_coil_tables();
        cells::b(enemy::kDifficultyLevel) = 1;
        rom_bytes(0, 0xA561 + 0x42, {0x00, 0x02, 0x00});
        rom_words(0, kCoilShotSpeedByLevel + 2, {0x0100});
        step_script(0x21, 0xF2, 0x2440, {0x20});
        cl().shot = place(kCoilShotType, 3, 0x0200, 0x0100);
        obj::at(cl().shot, obj::kRunFlags) = 0x40;
    };
    cl().shot_x_on = 11;
    cl().hide_on = 12;
    run_fresh(15);
    // Two pixels from the table and one of level 1, a move a frame from the
    // pass after its start.
    EXPECT_EQ(cl().shot_x, 0x0200 + 10 * 3);
    EXPECT_EQ(obj::at(cl().shot, obj::kState), 0) << "deleted out of view";
}

}  // namespace
}  // namespace morevant::test
