// Type 106 in runs of the program: the pickups (small and large, off the
// lift and on it), their score, sound, taken script for 96 frames and the
// decimal pickup counter with its wrap at the difficulty's limit and the
// full-count counter stopping at 9; the sound trigger's two camera places;
// the lightning's flash script, white palette and port flag for 4 frames
// and its end test after a whole cycle.
#include <gtest/gtest.h>

#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/prizes/stage_pickups.h"
#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/tests/prizes/prize_fixture.h"

namespace morevant::test {
namespace {

// The counter holds two decimal digits in a byte, so 0x20 stands for 20 pickups.
constexpr uint8_t kLimit = 0x20;

// Limits 0x20 at every level; score entries 0x27 (100) and 0x4F (1000);
// the pause row 0x1A gives 3 (6 frames).
void pickup_rom() {
    prize_rom();
    rom_bytes(0, kPickupLimits, {kLimit, kLimit, kLimit, kLimit});
    // A score entry is eight bytes of one digit each, and its number is the offset of the last
    // digit: 0x20 + 7 = 0x27. The 1 in the sixth byte makes 100.
    rom_bytes(0, 0xA783 + 0x20, {0, 0, 0, 0, 0, 1, 0, 0});
    rom_bytes(0, 0xA783 + 0x48, {0, 0, 0, 0, 1, 0, 0, 0});
    // All 16 columns of the row hold 3, so the pause is the same whichever column is read.
    for (uint32_t i = 0; i < 16; ++i) rom_bytes(0, 0xA90A + 16 * 0x1A + i, {3});
}

struct Arm {
    uint8_t count = 0, full = 0, riding = 0;
    uint16_t camera_x = 0, camera_y = 0;
};
Arm& arm_of_run() {
    static Arm a;
    return a;
}

struct Seen {
    uint8_t state, palette;
    uint32_t flash;
};
std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}

// This fixture keeps the PrizeRunTest hook and adds to it, so at() and seen() both work. at(f) and
// seen()[f - 1] are the same frame.
class StagePickupTest : public PrizeRunTest {
protected:
    void SetUp() override {
        PrizeRunTest::SetUp();
        arm_of_run() = {};
        seen().clear();
        first_object().type = kStagePickupType;
        arm_more() = [] {
            const Arm& a = arm_of_run();
            cells::b(kPickupCount) = a.count;
            cells::b(kFullCounts) = a.full;
            cells::b(kLiftRiding) = a.riding;
            cells::set_w(kScroll1X, a.camera_x);
            cells::set_w(kScroll1Y, a.camera_y);
        };
        const TranslatedRoutine base = test_program().frame_work;
        static TranslatedRoutine g_base;
        // The old hook is kept in a static because the new lambda can't capture it. It has to be
        // fetched before frame_work is overwritten, or the new hook would call itself without end.
        g_base = base;
        test_program().frame_work = [] {
            g_base();
            seen().push_back({obj::at(obj::slot(19), obj::kState), cells::b(kPaletteShown), video.flash_flag});
        };
    }
    void TearDown() override {
        // `video` outlives the test, so a flag still set when a run stops in the middle of a flash
        // would carry over into later tests.
        video.flash_flag = 0;
        PrizeRunTest::TearDown();
    }
    void again() {
        frames_run() = 0;
        watch() = {};
        prize_run() = {};
        seen().clear();
    }
};

TEST_F(StagePickupTest, ATakenPickupScoresCountsDecimallyAndWrapsAtTheLimit) {
    // Adding to 0x09 gives 0x10, not 0x0A. One more than 0x1F is 0x20, the limit, so the count
    // returns to 0 and the full count goes from 3 to 4; a full count of 9 stays at 9.
    struct Case {
        uint8_t variant, count, full;
        uint8_t count_after, full_after;
        uint32_t score;
    } const cases[] = {
        {0, 0x09, 0, 0x10, 0, 100},   {1, 0x00, 0, 0x01, 0, 100},  {6, 0x1F, 3, 0x00, 4, 1000},
        {17, 0x1F, 9, 0x00, 9, 1000}, {8, 0x15, 2, 0x16, 2, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.variant} * 1000 + c.count);
        again();
        first_object().parameter = c.variant;
        arm_of_run().count = c.count;
        arm_of_run().full = c.full;
        prize_run().touch_from = 5;
        run(110, pickup_rom);
        EXPECT_EQ(watch().frames_of(0x30), std::vector<int>{5}) << "taken in the pass after the touch";
        EXPECT_EQ(cells::b(kPickupCount), c.count_after);
        EXPECT_EQ(cells::b(kFullCounts), c.full_after);
        EXPECT_EQ(score_value(), c.score);
        EXPECT_EQ(at(6).script, c.variant < 6 ? 0x2034 : 0x2072) << "the taken script";
        // The taken script starts at index 5, so 96 frames of it run through index 100.
        EXPECT_NE(seen()[100].state, 0) << "96 frames of it";
        EXPECT_EQ(seen()[102].state, 0);
    }
}

TEST_F(StagePickupTest, ACountOf99BecomesA0WithAHighLimit) {
    static const auto rom = [] {
        pickup_rom();
        // This must follow pickup_rom(), which writes the limit of 0x20. With 0xF0 no wrap comes
        // in, and the carry shows alone: the high digit goes on from 9 to A instead of returning
        // to 0.
        rom_bytes(0, kPickupLimits, {0xF0, 0xF0, 0xF0, 0xF0});
    };
    arm_of_run().count = 0x99;
    prize_run().touch_from = 3;
    run(8, rom);
    EXPECT_EQ(cells::b(kPickupCount), 0xA0);
}

TEST_F(StagePickupTest, PickupsAreTakenOnlyFromTheirSideOfTheLiftAndNotWhileThePlayerIsHit) {
    struct Case {
        // Variants 4, 5 and 10 can be taken only while riding the lift, variants 0 and 2 only off
        // it. The last case is on the right side but has bit 7 set in slot 0's hit points.
        uint8_t variant, riding, hit;
        bool taken;
    } const cases[] = {{0, 0, 0, true},  {0, 1, 0, false}, {4, 1, 0, true}, {5, 0, 0, false},
                       {10, 1, 0, true}, {2, 0, 0x80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.variant} * 100 + c.riding * 10 + (c.hit != 0));
        again();
        first_object().parameter = c.variant;
        arm_of_run().riding = c.riding;
        static uint8_t hit;
        hit = c.hit;
        prize_run().touch_from = 3;
        // The hit points are written every frame from the first, so they are in place before slot
        // 0 arrives at the end of frame 3.
        prize_run().each_frame = [](int) { cells::b(kSlot0HitPoints) = hit; };
        run(10, pickup_rom);
        EXPECT_EQ(watch().frames_of(0x30).size(), c.taken ? 1u : 0u);
    }
}

TEST_F(StagePickupTest, TheSoundTriggerPlaysAsTheCameraPassesItsTwoPlaces) {
    first_object().parameter = 12;
    arm_of_run().camera_y = 0x0100;
    prize_run().each_frame = [](int f) {
        // The x alone is not enough: nothing sounds until the camera's y reaches 0x0200 at the end
        // of frame 10. The second place needs only the later move in x, and the trigger ends in
        // the pass that plays its sound.
        if (f == 5) cells::set_w(kScroll1X, 0x0950);  // camera y high byte still 1
        if (f == 10) cells::set_w(kScroll1Y, 0x0200);
        if (f == 15) cells::set_w(kScroll1X, 0x0B00);
    };
    run(20, pickup_rom);
    EXPECT_EQ(watch().frames_of(kTriggerSoundA), std::vector<int>{10});
    EXPECT_EQ(watch().frames_of(kTriggerSoundB), std::vector<int>{15});
    EXPECT_EQ(seen()[15].state, 0);
}

TEST_F(StagePickupTest, TheLightningFlashesAtLeastOnceEvenWithTheCameraPastItsEnd) {
    first_object().parameter = 14;
    arm_of_run().camera_x = 0x1400;
    prize_run().each_frame = [](int f) {
        // Setting the timer spares the run the wait before the flash, which then starts in the
        // next pass, index 5.
        if (f == 5) obj::at(obj::slot(19), obj::kTimer) = 0x71;
    };
    run(30, pickup_rom);
    EXPECT_EQ(watch().frames_of(kFlashSound), std::vector<int>{5});
    // Palette and port flag change together: both are on for indices 5 to 8 and off from 9.
    for (int f = 5; f < 9; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(seen()[static_cast<size_t>(f)].palette, kPaletteWhite);
        EXPECT_EQ(seen()[static_cast<size_t>(f)].flash, 1u);
    }
    EXPECT_EQ(seen()[9].palette, kPaletteNormal);
    EXPECT_EQ(seen()[9].flash, 0u);
    // The pause fills indices 9 to 14. The camera has been past the end since the start, but it is
    // tested only after the pause, so the slot is freed at 15 and not before the flash.
    EXPECT_NE(seen()[14].state, 0) << "the pause: 3 x 2 frames";
    EXPECT_EQ(seen()[15].state, 0) << "then the camera test ends it";
}

}  // namespace
}  // namespace morevant::test
