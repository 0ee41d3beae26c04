// The player's straight, trailing, counted, spread and homing shots and the
// trail puff, written into the second free list's slots as the fire routine
// writes them and run through the object pass.
#include "games/morevant/program/shots/straight_shots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kStartX = 0x40, kStartY = 0x60;

// Our test's tables: velocity entry 0x4B 2 pixels right, 0x99 3 pixels;
// motion entry 10 1.5 pixels (its y velocity 1, unused); step group 0x20
// from entry 0 and 0x24 from entry 32, direction d stepping d + 1 pixels right
// and 1 down.
void shot_tables() {
    rom_bytes(0, 0xA561 + 0x4B, {0x00, 0x02, 0x00});
    rom_bytes(0, 0xA561 + 0x99, {0x00, 0x03, 0x00});
    rom_byte(0, 0xB2CE + 10, 0x80);
    rom_byte(0, 0xB284 + 10, 0x01);
    rom_byte(0, 0xB3AC + 10, 0x00);
    rom_byte(0, 0xB362 + 10, 0x01);
    rom_word(0, 0xA648 + 0x20, 0);
    rom_word(0, 0xA648 + 0x24, 32);
    for (uint32_t e = 0; e < 64; ++e) {
        rom_byte(2, 0xE375 + e, static_cast<uint8_t>(e % 32 + 1));  // x middle byte
        rom_byte(2, 0xEDD4 + e, 1);                                  // y middle byte
    }
}

class StraightShotsTest : public ShotRunTest {
protected:
    static std::vector<uint16_t>& xs() { return shot_run().xs; }
    static int& freed_in() { return shot_run().freed_in; }
    static void track_slot1() { trace_slot(1); }
    // A shot of `type` as the fire routine writes it into slot 1.
    static uint32_t fire(uint8_t type, uint8_t direction = 0, uint8_t parameter = 0) {
        const uint32_t s = start_in_second_list(type, kStartX, kStartY);
        obj::at(s, obj::kDirection) = obj::at(s, obj::kFacing) = direction;
        obj::at(s, obj::kParameter) = parameter;
        obj::at(s, obj::kHitPoints) = 1;
        return s;
    }
};

TEST_F(StraightShotsTest, APlainShotFliesAtItsSpeedBurstsOnAWallAndIsFreeNineFramesLater) {
    track_slot1();
    shot_run().setup = [] {
        shot_tables();
        solid_from_x(0x80);
        fire(1);
    };
    run(45);
    // Frame 1 starts it; from frame 2 it moves 2 pixels a frame; x 0x80
    // (frame 33) lies in the wall.
    ASSERT_GE(xs().size(), 33u);
    for (size_t i = 1; i < 32; ++i) ASSERT_EQ(xs()[i], kStartX + 2 * i) << i;
    EXPECT_EQ(heard(0x20), (std::vector<int>{1}));
    EXPECT_EQ(heard(0x69), (std::vector<int>{33}));
    EXPECT_EQ(freed_in(), 42) << "free in the 9th frame after the burst's";
    EXPECT_EQ(second_list_top(), 18);
    EXPECT_EQ(cells::b(kTypeLiveCounts + 1), 0);
}

TEST_F(StraightShotsTest, AShotFacingLeftFliesLeftAndVanishesOutOfViewWithoutASound) {
    track_slot1();
    shot_run().setup = [] {
        shot_tables();
        fire(1, 1);
    };
    shot_run().view_right = kStartX + 1;  // x from 0x41: out (a wrapped x too)
    run(40);
    ASSERT_GE(xs().size(), 3u);
    EXPECT_EQ(xs()[1], kStartX - 2);
    EXPECT_EQ(xs()[2], kStartX - 4);
    EXPECT_EQ(freed_in(), 35) << "x wraps past 0 in frame 34 and is out of view in the next";
    EXPECT_EQ(shot_run().sounds, (std::vector<Heard>{{1, 0x20}}));
}

TEST_F(StraightShotsTest, AHitShotEndsByItsHitCode) {
    // The hit routines put the shot into the end state; code 0 bursts with
    // sound 0x38, code 4 vanishes.
    struct Case {
        uint8_t code;
        int sound;
        int freed;
    } const cases[] = {{0, 0x38, 5 + 9}, {2, 0x69, 5 + 9}, {4, 0, 5}};
    static uint8_t code;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        next_run();
        track_slot1();
        code = c.code;
        shot_run().setup = [] {
            shot_tables();
            fire(1);
        };
        shot_run().before_pass = [](int frame) {
            if (frame == 5) {
                obj::at(obj::slot(1), obj::kState) = kEndState;  // as the hit routines put it
                obj::at(obj::slot(1), obj::kDrawFlags) |= 0x80;
                obj::at(obj::slot(1), obj::kRunFlags) &= 0x7F;
                obj::at(obj::slot(1), obj::kHitCode) = code;
            }
        };
        run(20);
        EXPECT_EQ(freed_in(), c.freed);
        EXPECT_EQ(xs().size(), static_cast<size_t>(c.freed - 1));
        if (xs().size() > 5) {
            EXPECT_EQ(xs()[5], xs()[4]) << "the flight is abandoned";
        }
        const std::vector<int> expected = c.sound != 0 ? std::vector<int>{5} : std::vector<int>{};
        EXPECT_EQ(heard(c.sound != 0 ? c.sound : 0x38), expected);
        EXPECT_EQ(second_list_top(), 18);
    }
}

TEST_F(StraightShotsTest, ATrailingShotLeavesAPuffEveryThirdFrameWhileSlotsAreFree) {
    struct Case {
        const char* what;
        int taken;                  // slots of the second list taken before
        std::vector<int> puffs_in;  // the frames a new puff appears in
    } const cases[] = {
        {"free slots", 0, {4, 7, 10, 13}},
        // With one slot left after the shot's, the first puff takes it; the
        // tries in frames 7 and 10 find none; the first puff is gone after
        // 20 frames (frame 23), the try in frame 25 finds its slot.
        {"one slot left", 8, {4, 25}},
    };
    static const Case* current;
    static std::vector<int> appeared;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        current = &c;
        appeared.clear();
        frames_run() = 0;
        shot_run().setup = [] {
            shot_tables();
            fire(2);
            take_sleeping(current->taken);
        };
        shot_run().after_frame = [](int frame) {
            static int puffs = 0;
            if (frame == 1) puffs = 0;
            int now = cells::b(kTypeLiveCounts + kTrailPuffType);
            if (now > puffs) appeared.push_back(frame);
            puffs = now;
        };
        run(26);
        std::vector<int> first(appeared.begin(), appeared.begin() + std::min(appeared.size(), c.puffs_in.size()));
        EXPECT_EQ(first, c.puffs_in);
    }
}

TEST_F(StraightShotsTest, ATrailPuffStaysBobsAndGoesAfterTwentyFrames) {
    // A puff made by the test in slot 1 at y 0x60: the bob rows add +1 and -1
    // pixels; its handler runs from the first frame; the row changes in the
    // 2nd, then every 4th frame.
    static std::vector<uint16_t> ys;
    static int gone = 0;
    ys.clear();
    gone = 0;
    shot_run().setup = [] {
        rom_bytes(0, kPuffBobSteps, {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00});
        start_in_second_list(kTrailPuffType, kStartX, kStartY);
    };
    shot_run().after_frame = [](int frame) {
        const uint32_t s = obj::slot(1);
        if (state_of(s) != 0) ys.push_back(obj::at_w(s, obj::kY));
        else if (gone == 0) gone = frame;
    };
    run(24);
    EXPECT_EQ(gone, 21) << "20 frames after its start";
    const std::vector<uint16_t> expected = {0x61, 0x60, 0x5F, 0x5E, 0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x60};
    ASSERT_GE(ys.size(), expected.size());
    EXPECT_EQ(std::vector<uint16_t>(ys.begin(), ys.begin() + 10), expected);
    EXPECT_EQ(ys.size(), 20u);
    EXPECT_EQ(second_list_top(), 18);
}

TEST_F(StraightShotsTest, ACountedShotRaisesTheStaggerAndFliesAtMotionTenAlongX) {
    track_slot1();
    shot_run().setup = [] {
        shot_tables();
        cells::b(kShotStagger) = 2;
        fire(3);
    };
    run(5);
    EXPECT_EQ(cells::b(kShotStaggerTimer), 0x18);
    EXPECT_EQ(cells::b(kShotStagger), 3);
    ASSERT_EQ(xs().size(), 5u);
    EXPECT_EQ(xs()[2], kStartX + 3) << "1.5 pixels a frame";
    EXPECT_EQ(xs()[4], kStartX + 6);
    EXPECT_EQ(obj::at_w(obj::slot(1), obj::kY), kStartY) << "its y velocity is not used";
    EXPECT_EQ(heard(0x22), (std::vector<int>{1}));
}

TEST_F(StraightShotsTest, ASpreadShotStepsAlongItsSelectorAndSelectorsOneAndFourMakeNone) {
    struct Case {
        uint8_t selector;
        bool flies;
    } const cases[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, false}, {5, true}};
    static uint8_t selector;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.selector));
        next_run();
        track_slot1();
        selector = c.selector;
        shot_run().setup = [] {
            shot_tables();
            for (uint8_t s = 0; s < 6; ++s) rom_byte(0, kSpreadFacings + s, static_cast<uint8_t>(0x10 + s));
            fire(5, 0, selector);
        };
        run(4);
        EXPECT_EQ(heard(0x21), (std::vector<int>{1}));
        if (!c.flies) {
            EXPECT_EQ(freed_in(), 1) << "freed before its first frame of flight";
            continue;
        }
        ASSERT_EQ(xs().size(), 4u);
        EXPECT_EQ(xs()[3], kStartX + 3 * (c.selector + 1)) << "three steps of direction " << int(c.selector);
        EXPECT_EQ(obj::at_w(obj::slot(1), obj::kY), kStartY + 3);
        EXPECT_EQ(obj::at(obj::slot(1), obj::kFacing), 0x10 + c.selector);
        EXPECT_EQ(obj::at(obj::slot(1), obj::kDirection), c.selector);
    }
}

// Homing: the search starts at slot 19 for +0x07 = 0; the aim table gives
// direction 10 everywhere; the first direction is 8.
class HomingShotTest : public StraightShotsTest {
protected:
    static std::vector<int>& examined() {
        static std::vector<int> v;
        return v;
    }
    static std::vector<int>& directions() {
        static std::vector<int> v;
        return v;
    }
    void SetUp() override {
        StraightShotsTest::SetUp();
        examined().clear();
        directions().clear();
        shot_run().after_frame = [](int) {
            const uint32_t s = obj::slot(1);
            if (state_of(s) == 0) return;
            examined().push_back(object_slot_of_address(obj::at_w(s, 0x2F)));
            const int d = obj::at(s, obj::kDirection);
            if (directions().empty() || directions().back() != d) directions().push_back(d);
        };
    }
    static void homing_tables() {
        shot_tables();
        rom_word(0, kHomingSearchStarts, obj::slot(19));
        rom_byte(0, kHomingDirections, 8);
        for (uint32_t i = 0; i < 64; ++i) rom_word(0, 0xA812 + i, 10);
        rom_byte(0, kNeverTargets + 0x60, 0x01);  // type 0x60 is never a target
    }
    static void target(int k, uint8_t type) {
        const uint32_t s = obj::slot(k);
        obj::at(s, obj::kState) = 1;
        obj::at(s, kObjSleepCount) = 0xFF;
        obj::at(s, obj::kType) = type;
        obj::at(s, obj::kDrawFlags) = 0x08;
        obj::set_at_w(s, obj::kX, 0x80);
        obj::set_at_w(s, obj::kY, 0x40);
    }
};

TEST_F(HomingShotTest, WithoutATargetItCyclesThroughItsThirdOfTheSlots) {
    shot_run().setup = [] {
        homing_tables();
        fire(6);
        target(20, 0x50);  // another third
        target(22, 0x60);  // never a target
        target(25, 0x50), obj::at(obj::slot(25), obj::kDrawFlags) = 0x88;  // out of play
        target(28, 0x50), obj::at(obj::slot(28), obj::kDrawFlags) = 0x00;  // not drawn
    };
    run(30);
    // It waits +0x07 + 2 frames; from frame 3 on +0x2F holds the candidate
    // the next frame examines, one a frame: 19, 22, ..., 49, and 19 again
    // (never 50 and up).
    std::vector<int> expected;
    for (int k = 19; k <= 49; k += 3) expected.push_back(k);
    for (int k = 19; k <= 49 && expected.size() < 27; k += 3) expected.push_back(k);
    ASSERT_GE(examined().size(), 2u + expected.size());
    EXPECT_EQ(std::vector<int>(examined().begin() + 2, examined().begin() + 2 + expected.size()), expected);
    EXPECT_EQ(directions(), (std::vector<int>{8})) << "no turn without a lock";
    EXPECT_EQ(heard(0x28), (std::vector<int>{1}));
}

TEST_F(HomingShotTest, ItLocksOnATargetAndSwingsOneStepToEachSideOfTheAim) {
    shot_run().setup = [] {
        homing_tables();
        fire(6);
        target(25, 0x50);
    };
    run(40);
    // Examined 19 (frame 4), 22 (5), 25 (6): locked; a steer every second
    // frame from frame 8: 9, 10, then 11 (the aim itself turns by one) and
    // back to 10, 11, ...
    ASSERT_GE(examined().size(), 6u);
    EXPECT_EQ(examined()[5], 25);
    EXPECT_EQ(obj::at_w(obj::slot(1), 0x31), obj::slot(25));
    const std::vector<int> expected = {8, 9, 10, 11, 10, 11, 10, 11};
    ASSERT_GE(directions().size(), expected.size());
    EXPECT_EQ(std::vector<int>(directions().begin(), directions().begin() + 8), expected);
    EXPECT_EQ(obj::at(obj::slot(1), obj::kScriptWanted), obj::at(obj::slot(1), obj::kDirection) / 2);
}

TEST_F(HomingShotTest, AfterAHundredAndTwentyEightStepsItTurnsTowardDirectionZero) {
    shot_run().setup = [] {
        homing_tables();
        fire(6);
        target(25, 0x50);
    };
    // Steps every second frame from frame 8: the 128th (frame 262) turns
    // 11 to 10; the 129th to the 140th (frame 286) toward 0: 9, ..., 0, 1, 0.
    run(287);
    ASSERT_GE(directions().size(), 14u);
    const std::vector<int> tail(directions().end() - 14, directions().end());
    EXPECT_EQ(tail, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 0}));
    EXPECT_EQ(obj::at(obj::slot(1), 0x35), 0);
}

TEST_F(HomingShotTest, AGoneTargetIsExaminedOnceMoreAndTheSearchGoesOn) {
    shot_run().setup = [] {
        homing_tables();
        fire(6);
        target(25, 0x50);
    };
    shot_run().before_pass = [](int frame) {
        if (frame == 11) obj::at(obj::slot(25), obj::kState) = 0;
    };
    run(16);
    // Locked in frame 6, steers in 8 and 10; the steer of frame 12 finds it
    // gone: 25 is examined in frame 13, then 28, 31, 34 (+0x2F names them a
    // frame before).
    ASSERT_GE(examined().size(), 15u);
    EXPECT_EQ(std::vector<int>(examined().begin() + 11, examined().begin() + 15), (std::vector<int>{25, 28, 31, 34}));
}

}  // namespace
}  // namespace morevant::test
