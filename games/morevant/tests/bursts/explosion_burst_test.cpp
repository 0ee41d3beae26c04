// The explosion burst (type 112) and its puffs (type 113) in runs of the
// program: the stage's count of puffs eight frames apart with sound 0x34
// after each wait (a burst of n lasting 8n frames), each puff at the burst's
// place plus the next offsets of the two lists from the stage's start
// offsets, 34 frames of script $2218; a skipped puff's offsets taken by the
// next; a puff spawned on its own adding what its offset fields hold; a count
// of 0 making 256 puffs over 2048 frames; our bounds: the stage index is the
// byte $028D and stages past the tables take entry 7's.
#include <gtest/gtest.h>

#include "games/morevant/program/bursts/explosion_burst.h"
#include "games/morevant/tests/bursts/burst_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kStage = 0x028D;

// Stage s: s + 2 puffs (stage 5: 0), from list entry 3 s (x) and 2 s (y);
// stage 7: 4 puffs from entries 1 and 0. List entry i: x offset 0x10 + i,
// y offset -(0x20 + i).
void burst_rom() {
    for (uint32_t s = 0; s < kBurstStages; ++s) {
        rom_byte(0, kBurstCounts + s, static_cast<uint8_t>(s == 5 ? 0 : s + 2));
        rom_word(0, kBurstStartX + 2 * s, 6 * s);
        rom_word(0, kBurstStartY + 2 * s, 4 * s);
    }
    rom_byte(0, kBurstCounts + 7, 4);
    rom_word(0, kBurstStartX + 14, 2);
    rom_word(0, kBurstStartY + 14, 0);
    for (uint32_t i = 0; i < 100; ++i) {
        rom_word(0, kBurstOffsetsX + 2 * i, 0x10 + i);
        rom_word(0, kBurstOffsetsY + 2 * i, static_cast<uint16_t>(-static_cast<int>(0x20 + i)));
    }
}

uint16_t& stage_word() {
    static uint16_t w;
    return w;
}

class ExplosionBurstRunTest : public BurstRunTest {
protected:
    void SetUp() override {
        BurstRunTest::SetUp();
        first_object().type = kExplosionBurstType;
        first_object().parameter = 0x33;
        arm_more() = [] { cells::set_w(kStage, stage_word()); };
    }
    void check_burst(uint16_t stage, int count, uint32_t first_x, uint32_t first_y) {
        SCOPED_TRACE("stage word " + std::to_string(stage));
        frames_run() = 0;
        watch() = {};
        stage_word() = stage;
        run(8 * count + 50, burst_rom);
        const std::vector<Life> burst = watch().of_type(kExplosionBurstType);
        const std::vector<Life> puffs = watch().of_type(kExplosionPuffType);
        ASSERT_EQ(burst.size(), 1u);
        const int start = burst[0].started;
        EXPECT_EQ(burst[0].ended - start, 8 * count);
        ASSERT_EQ(puffs.size(), static_cast<size_t>(count));
        std::vector<int> sounds;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            sounds.push_back(start + 8 * (i + 1));
            EXPECT_EQ(puffs[i].started - start, 8 * i);
            EXPECT_EQ(puffs[i].x, 0x0400 + 0x10 + first_x + i);
            EXPECT_EQ(puffs[i].y, 0x0100 - (0x20 + first_y + i));
            EXPECT_EQ(puffs[i].parameter, 0x33);
            EXPECT_EQ(puffs[i].script, 0x2218);
            EXPECT_EQ(puffs[i].ended - puffs[i].started, 34);
        }
        EXPECT_EQ(watch().frames_of(kBurstSound), sounds);
    }
};

TEST_F(ExplosionBurstRunTest, TheStagesCountOfPuffsComesEightFramesApartFromItsStartOffsets) {
    check_burst(0, 2, 0, 0);
    check_burst(3, 5, 9, 6);
    check_burst(7, 4, 1, 0);
}

TEST_F(ExplosionBurstRunTest, TheStageIndexIsBoundedToTheTablesEightEntries) {
    check_burst(0x0103, 5, 9, 6);  // $028E set: stage 3's entries, not past the tables
    check_burst(9, 4, 1, 0);       // past the tables: entry 7's
}

// Stage 5's count is 0: counted down before it is tested, it makes 256
// puffs, one every eight frames, each with its sound, over 2048 frames; the
// first ones from stage 5's start entries (15 and 10) of the lists.
TEST_F(ExplosionBurstRunTest, ACountOfZeroMakes256PuffsOver2048Frames) {
    stage_word() = 5;
    run(8 * 256 + 50, burst_rom);
    const std::vector<Life> burst = watch().of_type(kExplosionBurstType);
    const std::vector<Life> puffs = watch().of_type(kExplosionPuffType);
    ASSERT_EQ(burst.size(), 1u);
    const int start = burst[0].started;
    EXPECT_EQ(burst[0].ended - start, 2048);
    ASSERT_EQ(puffs.size(), 256u);
    const std::vector<int> sounds = watch().frames_of(kBurstSound);
    ASSERT_EQ(sounds.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(puffs[i].started - start, 8 * i);
        EXPECT_EQ(sounds[i], start + 8 * (i + 1));
        EXPECT_EQ(puffs[i].ended - puffs[i].started, 34);
    }
    for (int i = 0; i < 80; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(puffs[i].x, 0x0400 + 0x10 + 15 + i);
        EXPECT_EQ(puffs[i].y, 0x0100 - (0x20 + 10 + i));
    }
}

// Stage 4: six puffs from entries 12 and 8. Only one slot is free besides
// the burst's: the first puff takes it; the next three find none (skipped,
// their offsets unused); the first puff's end (34 frames) frees it for the
// fifth, which takes the second offsets.
TEST_F(ExplosionBurstRunTest, ASkippedPuffLeavesItsOffsetsToTheNext) {
    stage_word() = 4;
    arm_more() = [] {
        cells::set_w(kStage, stage_word());
        take_free_slots(1);
    };
    run(100, burst_rom);
    const std::vector<Life> burst = watch().of_type(kExplosionBurstType);
    const std::vector<Life> puffs = watch().of_type(kExplosionPuffType);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0].ended - burst[0].started, 48) << "the count goes down for skipped puffs too";
    EXPECT_EQ(watch().frames_of(kBurstSound).size(), 6u);
    ASSERT_EQ(puffs.size(), 2u);
    EXPECT_EQ(puffs[0].started - burst[0].started, 0);
    EXPECT_EQ(puffs[1].started - burst[0].started, 40);
    EXPECT_EQ(puffs[0].x, 0x0400 + 0x10 + 12);
    EXPECT_EQ(puffs[1].x, 0x0400 + 0x10 + 13);
    EXPECT_EQ(puffs[1].y, 0x0100 - (0x20 + 9));
}

TEST_F(ExplosionBurstRunTest, APuffOnItsOwnAddsWhatItsOffsetFieldsHold) {
    first_object().type = kExplosionPuffType;
    arm_more() = [] {
        obj::set_at_w(obj::slot(19), kPuffOffsetX, 0xFFF0);
        obj::set_at_w(obj::slot(19), kPuffOffsetY, 0x0024);
    };
    run(50, burst_rom);
    const std::vector<Life> puffs = watch().of_type(kExplosionPuffType);
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_EQ(puffs[0].x, 0x03F0);
    EXPECT_EQ(puffs[0].y, 0x0124);
    EXPECT_EQ(puffs[0].ended - puffs[0].started, 34);
}

}  // namespace
}  // namespace morevant::test
