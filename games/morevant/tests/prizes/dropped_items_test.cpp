// The carried item (type 0x22), the bonus pickup (type 0x48) and the stage
// exit (type 0x49) in runs of the program: the item placed, let go, shown
// 15 frames where it stopped (no fall in stage 4 nor in stage 1's second
// part) and turned in place into a bonus pickup or a prize; the pickup's
// count, rewards and 126 frames; the exit's switch to the stage start with
// stage 4 or 5 next.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/prizes/dropped_items.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/prizes/prizes.h"
#include "games/morevant/tests/prizes/prize_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kLives = 0x02A4;

struct Arm {
    uint8_t stage = 4, part = 0, lives = 3, hold = 0;
};
Arm& arm_of_run() {
    static Arm a;
    return a;
}

// Score entries 0x0F (50) and 0x27 (100).
void item_rom() {
    prize_rom();
    rom_bytes(0, 0xA783 + 0x08, {0, 0, 0, 0, 0, 0, 5, 0});
    rom_bytes(0, 0xA783 + 0x20, {0, 0, 0, 0, 0, 1, 0, 0});
    fill_prize_sets();
}

class DropRunTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        arm_of_run() = {};
        first_object().type = kCarriedItemType;
        arm_more() = [] {
            const Arm& a = arm_of_run();
            cells::b(kStageIndex) = a.stage;
            cells::b(kStagePart) = a.part;
            cells::b(kLives) = a.lives;
            cells::b(kExitHold) = a.hold;
            cells::b(kLiveBonusPickups) = 0;
            cells::b(0x029B) = 9;  // the next life's score threshold out of reach
        };
    }
    void again() {
        frames_run() = 0;
        watch() = {};
        prize_run() = {};
    }
    // The carrier places the item at frame 3 and lets it go at frame 6.
    static void carrier(int f) {
        if (f == 3) obj::at(obj::slot(19), 0x39) = 1;
        if (f == 6) obj::at(obj::slot(19), 0x3A) = 1;
    }
};

TEST_F(DropRunTest, ALetGoItemShowsFifteenFramesAndBecomesItsPickupWhereItStopped) {
    struct Case {
        uint8_t stage, part, parameter;
        uint8_t becomes, parameter_after;
    } const cases[] = {{4, 0, 3, kBonusPickupType, 3}, {1, 1, 0xFF, kPrizeType, 0xFE}, {4, 0, 1, kBonusPickupType, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.stage} * 1000 + c.parameter);
        again();
        arm_of_run().stage = c.stage;
        arm_of_run().part = c.part;
        first_object().parameter = c.parameter;
        prize_run().each_frame = carrier;
        run(26, item_rom);
        EXPECT_EQ(at(4).script, 0x2036) << "hanging once placed";
        EXPECT_EQ(at(7).script, 0x205C) << "let go: no fall here, the landed script";
        EXPECT_EQ(at(21).type, kCarriedItemType) << "15 frames shown";
        EXPECT_EQ(at(22).type, c.becomes);
        EXPECT_EQ(at(22).parameter, c.parameter_after);
        EXPECT_EQ(at(22).x, 0x0400);
        EXPECT_EQ(at(22).y, 0x0100) << "where it stopped";
    }
}

// In stage 0 the let-go item falls while the probe finds no ground (every
// block's attribute empty), stops when the blocks turn solid and becomes
// its pickup 15 frames later.
TEST_F(DropRunTest, ALetGoItemFallsUntilTheProbeFindsGround) {
    arm_of_run().stage = 0;
    first_object().parameter = 1;
    prize_run().each_frame = [](int f) {
        carrier(f);
        for (uint32_t a = 0; a < 256; ++a) cells::b(0xF000 + a) = f >= 20 ? 1 : 0;
    };
    static const auto rom = [] {
        item_rom();
        // Motion preset 0x11: no x speed, a pixel a frame down, no acceleration.
        for (uint32_t t : {0xB2CEu, 0xB284u, 0xB23Au, 0xB3ACu, 0xB318u, 0xB3F6u}) rom_bytes(0, t + kItemFallMotion, {0});
        rom_bytes(0, 0xB362 + kItemFallMotion, {1});
    };
    run(45, rom);
    EXPECT_EQ(at(7).y, 0x0100) << "let go";
    EXPECT_GT(at(19).y, at(10).y) << "falling";
    const int stop = [] {
        for (int f = 20; f < 45; ++f)
            if (at(f).script == 0x205C) return f;
        return -1;
    }();
    ASSERT_EQ(stop, 21) << "landed in the pass after the ground came";
    EXPECT_EQ(at(stop + 10).y, at(stop).y) << "shown where it landed";
    EXPECT_EQ(at(stop + 15).type, kBonusPickupType);
}

TEST_F(DropRunTest, ABonusPickupGivesItsRewardOnTouchAndCountsItself) {
    struct Case {
        uint8_t parameter;
        uint32_t score;
        uint8_t lives;
        uint16_t script;
    } const cases[] = {{1, 50, 3, 0x2030}, {2, 100, 3, 0x2034}, {3, 0, 4, 0x20C2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.parameter});
        again();
        first_object().type = kBonusPickupType;
        first_object().parameter = c.parameter;
        prize_run().touch_from = 10;
        static int live_at_5;
        prize_run().each_frame = [](int f) {
            if (f == 5) live_at_5 = cells::b(kLiveBonusPickups);
        };
        run(145, item_rom);
        EXPECT_EQ(live_at_5, 1);
        EXPECT_EQ(watch().frames_of(0x30), std::vector<int>{10});
        EXPECT_EQ(score_value(), c.score);
        EXPECT_EQ(cells::b(kLives), c.lives);
        EXPECT_EQ(at(11).script, c.script);
        EXPECT_NE(at(11 + 125).state, 0) << "126 frames of its reward";
        EXPECT_EQ(at(11 + 127).state, 0);
        EXPECT_EQ(cells::b(kLiveBonusPickups), 0);
    }
}

// A carrier (a test type in slot 19) makes its item with the linked-child
// maker (the fourth call gives it), holds it placed, and dies at frame 8,
// its death telling the child: the item in slot 20 is let go, shows 15
// frames where it was (stage 4: no fall) and becomes the bonus pickup of its
// kind, counted in $1FAC.
constexpr uint8_t kCarrierType = 0x20;
struct Carried {
    uint8_t type = 0, parameter = 0;
    uint16_t y = 0;
};
std::vector<Carried>& carried() {
    static std::vector<Carried> v;
    return v;
}
void carrier_entry() {
    for (int i = 0; i < 4; ++i) xr_obj_spawn_linked_child();
    for (int f = 0; f < 6; ++f) {
        *reg_a.w = 0;
        xr_obj_place_child();
        object_task_wait(1, 1);
    }
    // The carrier's death: its dying routine tells the child, then it ends.
    xr_obj_notify_parent();
    for (;;) object_task_wait(1, 1);
}

TEST_F(DropRunTest, ACarrierThatDiesLetsItsItemGoWhichShowsAndBecomesACountedPickup) {
    carried().clear();
    first_object().type = kCarrierType;
    test_program().types[kCarrierType].start = carrier_entry;
    prize_run().each_frame = [](int) {
        const uint32_t s = obj::slot(20);
        carried().push_back({obj::at(s, obj::kType), obj::at(s, obj::kParameter), obj::at_w(s, obj::kY)});
        if (obj::at(s, obj::kState) != 0) obj::at(s, obj::kRunFlags) |= 0x40;
    };
    run(40, item_rom);
    test_program().types[kCarrierType] = {};
    const std::vector<Carried>& c = carried();
    ASSERT_GE(c.size(), 40u);
    int made = -1, became = -1;
    for (size_t f = 0; f < c.size(); ++f) {
        if (made < 0 && c[f].type == kCarriedItemType) made = static_cast<int>(f);
        if (became < 0 && c[f].type == kBonusPickupType) became = static_cast<int>(f);
    }
    ASSERT_GE(made, 0) << "the carrier made its item";
    EXPECT_LE(made, 2);
    ASSERT_GE(became, 0) << "the let-go item became its pickup";
    EXPECT_GE(became - made, 15 + 6) << "held 6 frames, then shown 15";
    EXPECT_LE(became - made, 15 + 6 + 3);
    EXPECT_EQ(c[static_cast<size_t>(became)].parameter, 1) << "the kind the maker gave";
    EXPECT_EQ(c[static_cast<size_t>(became) + 5].y, c[static_cast<size_t>(became) - 1].y) << "no fall in stage 4";
    EXPECT_EQ(cells::b(kLiveBonusPickups), 1) << "the pickup counts itself";
}

TEST_F(DropRunTest, ABonusPickupIsNotTakenWhileThePlayerIsDownAndLeavesAtTheLeft) {
    first_object().type = kBonusPickupType;
    first_object().parameter = 2;
    prize_run().touch_from = 4;
    prize_run().each_frame = [](int f) {
        cells::b(kSlot0HitPoints) = 0x80;
        if (f == 10) cells::set_w(kBorderLeft, 0x0401);
    };
    run(14, item_rom);
    EXPECT_TRUE(watch().frames_of(0x30).empty());
    EXPECT_EQ(at(11).state, 0);
    EXPECT_EQ(cells::b(kLiveBonusPickups), 0);
}

TEST_F(DropRunTest, TouchingTheExitStartsStageFourOrFive) {
    struct Case {
        uint8_t parameter, hold;
        uint8_t mode, next;
    } const cases[] = {{0, 0, kStageStartMode, 4}, {1, 0, kStageStartMode, 5}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.parameter} * 10 + c.hold);
        again();
        first_object().type = kStageExitType;
        first_object().parameter = c.parameter;
        arm_of_run().hold = c.hold;
        prize_run().touch_from = 5;
        prize_run().each_frame = [](int f) {
            if (f == 1) cells::b(kGameMode) = 0, cells::b(kNextStage) = 0;
        };
        run(10, item_rom);
        EXPECT_EQ(cells::b(kGameMode), c.mode);
        EXPECT_EQ(cells::b(kNextStage), c.next);
        EXPECT_EQ(at(6).state == 0, c.hold == 0);
    }
}

}  // namespace
}  // namespace morevant::test
