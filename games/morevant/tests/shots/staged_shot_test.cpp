// The staged shot and its satellites: stages cut short by the stage
// counter, a satellite dropped at each change, the end at a wall, at a hit,
// and with too few slots.
#include "games/morevant/program/shots/staged_shot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

// Form 0: velocity entry 0x4B (a pixel a frame), stages of 10 frames; the
// satellites 16 above, level with and 16 below the shot.
void staged_tables() {
    rom_byte(0, kStagedSpeeds, 0x4B);
    rom_byte(0, kStagedLengths, 10);
    rom_bytes(0, 0xA561 + 0x4B, {0x00, 0x01, 0x00});
    for (uint32_t i = 0; i < 3; ++i) {
        rom_word(0, 0xEA5F + 0xD4 + 2 * i, 0);
        rom_word(0, 0xEB3F + 0xD4 + 2 * i, static_cast<uint16_t>(16 * i - 16));
    }
}

class StagedShotTest : public ShotRunTest {
protected:
    struct Trace {
        int freed[5] = {};           // by slot 1-4: the frame each became free
        std::vector<int> damage;     // the shot's +0x0E after each frame
        std::vector<int> counter;    // $14F4 after each frame
    };
    static Trace& trace() {
        static Trace t;
        return t;
    }
    void SetUp() override {
        ShotRunTest::SetUp();
        trace() = Trace{};
        shot_run().after_frame = [](int frame) {
            Trace& t = trace();
            for (int k = 1; k <= 4; ++k)
                if (t.freed[k] == 0 && state_of(obj::slot(k)) == 0) t.freed[k] = frame;
            if (state_of(obj::slot(1)) != 0) t.damage.push_back(obj::at(obj::slot(1), obj::kHitPoints));
            t.counter.push_back(cells::b(kStageCounter));
        };
    }
    static void staged_shot(int slots_left_after = 9) {
        staged_tables();
        start_in_second_list(15, 0x40, 0x80);
        while ((second_list_top() & 0x80) == 0 && second_list_top() / 2 + 1 > slots_left_after) {
            // Taken from the bottom of the list, so the satellites still get
            // the next slots up: put sleeping objects in the highest slots.
            const uint8_t bottom = 0;
            const uint32_t s = cells::w(kReservedSlots + bottom);
            for (uint8_t i = bottom; i < second_list_top(); i += 2)
                cells::set_w(kReservedSlots + i, cells::w(kReservedSlots + i + 2));
            cells::b(kReservedSlotsTop) = static_cast<uint8_t>(second_list_top() - 2);
            obj::at(s, obj::kState) = 1;
            obj::at(s, kObjSleepCount) = 0xFF;
            obj::at(s, obj::kType) = 37;
            ++cells::b(kTypeLiveCounts + 37);
        }
    }
};

TEST_F(StagedShotTest, EachChangeOfTheCounterEndsAStageAndDropsTheLastSatellite) {
    shot_run().setup = [] { staged_shot(); };
    shot_run().before_pass = [](int frame) {
        if (frame == 4 || frame == 6 || frame == 8) ++cells::b(kStageCounter);  // the hit routines' tests
    };
    run(24);
    const Trace& t = trace();
    EXPECT_EQ(t.freed[4], 4) << "satellite 2 at the first change";
    EXPECT_EQ(t.freed[3], 6) << "satellite 1 at the second";
    EXPECT_EQ(t.freed[2], 8) << "satellite 0 at the third";
    ASSERT_GE(t.damage.size(), 9u);
    EXPECT_EQ(t.damage[2], 18);
    EXPECT_EQ(t.damage[3], 12);
    EXPECT_EQ(t.damage[5], 6);
    EXPECT_EQ(t.damage[7], 3);
    EXPECT_EQ(t.freed[1], 8 + 10) << "the last stage is not cut short";
    EXPECT_EQ(t.counter.back(), kStagesOver);
    EXPECT_EQ(heard(0x3A), (std::vector<int>{1}));
    EXPECT_EQ(second_list_top(), 18);
}

TEST_F(StagedShotTest, WithoutHitsTheStagesRunTheirLengthAndStillDropTheSatellites) {
    shot_run().setup = [] { staged_shot(); };
    run(44);
    const Trace& t = trace();
    EXPECT_EQ(t.freed[4], 11);
    EXPECT_EQ(t.freed[3], 21);
    EXPECT_EQ(t.freed[2], 31);
    EXPECT_EQ(t.freed[1], 41);
}

TEST_F(StagedShotTest, AtAWallTheSatellitesPlayOutWhileTheShotBursts) {
    shot_run().setup = [] {
        staged_shot();
        rom_byte(0, kStagedLengths, 40);
        solid_from_x(0x50);
    };
    run(40);
    // The shot's x reaches 0x50 in frame 16 (a pixel a frame from frame 1 on,
    // by its handler): 0xFF there; its end routine writes 0xE0 in frame 17.
    const Trace& t = trace();
    ASSERT_GE(t.counter.size(), 17u);
    EXPECT_EQ(t.counter[14], 0);
    EXPECT_EQ(t.counter[15], kStagesOver);
    EXPECT_EQ(t.counter[16], kStagedShotGone);
    EXPECT_EQ(heard(0x69), (std::vector<int>{17}));
    EXPECT_EQ(t.freed[1], 17 + 9);
    // Satellite n shows its remaining 3 - n animations, 7 frames each, the
    // 0xE0 coming too late for them.
    EXPECT_EQ(t.freed[4], 16 + 7);
    EXPECT_EQ(t.freed[3], 16 + 14);
    EXPECT_EQ(t.freed[2], 16 + 21);
}

TEST_F(StagedShotTest, AHitShotsEndSendsTheSatellitesAtOnce) {
    shot_run().setup = [] { staged_shot(); };
    shot_run().before_pass = [](int frame) {
        if (frame == 5) obj::at(obj::slot(1), obj::kState) = kEndState;  // hit code 0
    };
    run(20);
    const Trace& t = trace();
    EXPECT_EQ(t.freed[2], 5);
    EXPECT_EQ(t.freed[3], 5);
    EXPECT_EQ(t.freed[4], 5);
    EXPECT_EQ(heard(0x38), (std::vector<int>{5}));
    EXPECT_EQ(t.freed[1], 5 + 9);
}

TEST_F(StagedShotTest, WithOneSlotLeftOnlyTheFirstSatelliteIsMade) {
    shot_run().setup = [] { staged_shot(1); };
    run(3);
    EXPECT_EQ(cells::b(kTypeLiveCounts + kSatelliteType), 1);
    EXPECT_EQ(obj::at(obj::slot(2), obj::kType), kSatelliteType);
    EXPECT_EQ(obj::at(obj::slot(2), obj::kParameter), 0);
    EXPECT_EQ(obj::at_w(obj::slot(2), obj::kY), 0x80 - 16);
}

}  // namespace
}  // namespace morevant::test
