// The burst puff (type 70) and the burst-then-award ending in runs of the
// program: the puff's script, flags and 20 frames; the ending's eight puffs
// at the spawn points 0x66-0x6C (mirrored when the object faces left), ten
// frames apart with sound 0x3B after each wait, the flag byte between the
// waves, 80 frames in all, and score entry 15 once or twice by cheat 0 and
// $1FB9, also with no free slot.
#include <gtest/gtest.h>

#include "games/morevant/program/bursts/burst_puffs.h"
#include "games/morevant/tests/bursts/burst_fixture.h"

namespace morevant::test {
namespace {

constexpr uint8_t kEndingType = 64;  // whose dying routine the ending is
constexpr uint32_t kSpawnX = 0xEA5F, kSpawnY = 0xEB3F;

// Spawn points 0x66-0x6C: x 8, 16, 24, 32 and y -4, -8, -12, -16; score entry
// 15 (entry 1's digits, its last byte at $A783 + 15): 250 points.
void ending_rom() {
    for (uint32_t i = 0; i < 4; ++i) {
        rom_word(0, kSpawnX + 0x66 + 2 * i, 8 * (i + 1));
        rom_word(0, kSpawnY + 0x66 + 2 * i, static_cast<uint16_t>(-4 * static_cast<int>(i + 1)));
    }
    rom_bytes(0, 0xA783 + 8, {0, 0, 0, 0, 0, 2, 5, 0});
}

uint8_t& flags_seen(int frame) {
    static uint8_t f[128];
    return f[static_cast<size_t>(frame) % 128];
}

class BurstPuffRunTest : public BurstRunTest {
protected:
    void SetUp() override {
        BurstRunTest::SetUp();
        test_program().types[kEndingType].start = xr_obj_burst_then_award;
        first_object().type = kEndingType;
        first_object().parameter = 0x5A;
        test_program().frame_work = [] {
            watch().frame();
            if (frames_run() < 128) flags_seen(frames_run()) = obj::at(obj::slot(19), obj::kDrawFlags);
        };
    }
};

TEST_F(BurstPuffRunTest, APuffRunsItsScriptForTwentyFrames) {
    first_object().type = kBurstPuffType;
    arm_more() = [] { obj::at(obj::slot(19), obj::kDrawFlags) = 0xAE; };
    run(40, ending_rom);
    const std::vector<Life> puffs = watch().of_type(kBurstPuffType);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0].script, 0x2076);
    EXPECT_EQ(puffs[0].ended - puffs[0].started, kBurstPuffLife);
    EXPECT_EQ(flags_seen(puffs[0].started) & 0xF7, 0xA1) << "low bits 001, the others kept (bit 3 the script's)";
    EXPECT_TRUE(watch().frames_of(kBurstWaveSound).empty()) << "a puff plays no sound";
}

TEST_F(BurstPuffRunTest, TheEndingMakesEightPuffsTenFramesApartAndAwardsOnceIn80Frames) {
    struct Case {
        uint8_t facing;
        int x_sign;
    } const cases[] = {{0, 1}, {1, -1}};
    for (const Case& c : cases) {
        frames_run() = 0;
        watch() = {};
        first_object().facing = c.facing;
        arm_more() = [] { obj::at(obj::slot(19), obj::kDrawFlags) = 0x0D; };
        run(100, ending_rom);
        const std::vector<Life> ending = watch().of_type(kEndingType);
        const std::vector<Life> puffs = watch().of_type(kBurstPuffType);
        ASSERT_EQ(ending.size(), 1u);
        ASSERT_EQ(puffs.size(), 8u);
        const int start = ending[0].started;
        EXPECT_EQ(ending[0].ended - start, 80);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const int k = i % 4;
            EXPECT_EQ(puffs[i].started - start, 10 * i);
            EXPECT_EQ(puffs[i].x, static_cast<uint16_t>(0x0400 + c.x_sign * 8 * (k + 1)));
            EXPECT_EQ(puffs[i].y, static_cast<uint16_t>(0x0100 - 4 * (k + 1)));
            EXPECT_EQ(puffs[i].parameter, 0x5A) << "the spawner's parameter";
            EXPECT_EQ(puffs[i].ended - puffs[i].started, 20);
        }
        std::vector<int> expected;
        for (int i = 1; i <= 8; ++i) expected.push_back(start + 10 * i);
        EXPECT_EQ(watch().frames_of(kBurstWaveSound), expected);
        EXPECT_EQ(flags_seen(start + 5), 0x1A) << "wave 1: bit 3 of 0x0D kept, 0x12 set";
        EXPECT_EQ(flags_seen(start + 45), 0x12) << "wave 2: bit 3 cleared";
        EXPECT_EQ(score_value(), 250u);
    }
}

TEST_F(BurstPuffRunTest, TheAwardIsDoubledOnlyWithCheatZeroOnOutsideTheBlock) {
    struct Case {
        bool cheat;
        uint8_t block;
        uint32_t score;
    } const cases[] = {{false, 0, 250}, {true, 0, 500}, {true, 1, 250}, {false, 1, 250}};
    static uint8_t block = 0;
    for (const Case& c : cases) {
        frames_run() = 0;
        watch() = {};
        cheat0(c.cheat);
        block = c.block;
        arm_more() = [] { cells::b(kScoreDoubleBlock) = block; };
        run(90, ending_rom);
        EXPECT_EQ(score_value(), c.score) << "cheat " << c.cheat << " block " << int{c.block};
    }
}

TEST_F(BurstPuffRunTest, WithNoFreeSlotTheEndingStillLasts80FramesAndAwards) {
    arm_more() = [] { take_free_slots(0); };
    run(100, ending_rom);
    const std::vector<Life> ending = watch().of_type(kEndingType);
    ASSERT_EQ(ending.size(), 1u);
    EXPECT_EQ(ending[0].ended - ending[0].started, 80);
    EXPECT_TRUE(watch().of_type(kBurstPuffType).empty());
    EXPECT_EQ(watch().frames_of(kBurstWaveSound).size(), 8u);
    EXPECT_EQ(score_value(), 250u);
}

}  // namespace
}  // namespace morevant::test
