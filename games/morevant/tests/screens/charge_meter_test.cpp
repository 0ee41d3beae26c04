// The charge meter on a fresh machine: our tile and colour tables in place,
// the player in form 4 with the meter on, frames of xr_charge_meter_run with
// the shot button held or let go.
#include "games/morevant/program/screens/charge_meter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/support/routine_log.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

// Low bytes of the sound commands in the order they were sent; global because the observer lambda
// captures nothing.
std::vector<int> g_sounds;

class ChargeMeterTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        g_sounds.clear();
        sound_command_observer = [](int32_t c) { g_sounds.push_back(c & 0xFF); };
        routine_log_clear();
        routine_log_keep(true);
        video.fire_suppress_flag = 0;
        // Each table gets its own range and the column in the last digit, so a map word tells
        // where it came from: 0x0135 is column 5 of the second stage.
        for (uint32_t i = 0; i < 6; ++i) {
            rom_word(0, kMeterEmptyLeft + 2 * i, 0x0100 + i);
            rom_word(0, kMeterEmptyRight + 2 * i, 0x0110 + i);
            rom_word(0, kMeterFirstStage + 2 * i, 0x0120 + i);
            rom_word(0, kMeterSecondStageTiles + 2 * i, 0x0130 + i);
        }
        // Each colour word holds its own index in the table. An entry is three words, so entry 13
        // starts at byte 78 and reads 0x1027.
        for (uint32_t k = 0; k < 6 * 40; k += 2) rom_word(4, kIconColours + k, 0x1000 + k / 2);
        cells::b(kMeterActive) = 1;
        cells::b(0x14BA) = 4;
        cells::b(0x1447) = 8;
        cells::b(0x14D3) = 2;
    }
    void TearDown() override {
        // The observer is global and would go on recording into g_sounds during later tests.
        sound_command_observer = nullptr;
        routine_log_keep(false);
        routine_log_clear();
        video.fire_suppress_flag = 0;
        RuntimeTest::TearDown();
    }
    // One frame of play: the button cell, then the frame counter, then the meter. The counter has
    // to move here because the icon's flash follows its lowest bit.
    static void frame(bool held) {
        cells::b(0x02BF) = held ? 1 : 0;
        ++cells::b(0x02C3);
        xr_charge_meter_run();
    }
    static uint16_t word(uint32_t address) { return rd16(wram7f(address)); }
    // Frames of holding until the level changes; -1 after `limit`.
    static int frames_to_next_segment(int limit = 64) {
        // A change in either cell counts as a new segment. The returned number includes the frame
        // in which the change came.
        const uint8_t level = cells::b(kMeterLevel), second = cells::b(kMeterSecondStage);
        for (int n = 1; n <= limit; ++n) {
            frame(true);
            if (cells::b(kMeterLevel) != level || cells::b(kMeterSecondStage) != second) return n;
        }
        return -1;
    }
};

TEST_F(ChargeMeterTest, TheFirstFrameDrawsTheEmptyMeterWithItsFlipsAndTheIcon) {
    frame(false);
    // The flips are the top two bits of the map word: 0x8000 vertical, 0x4000 horizontal, and
    // 0xC000 for both in the right half's lower row.
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(word(kMeterLeftRow2 + 2 * i), 0x0100 + i);
        EXPECT_EQ(word(kMeterLeftRow3 + 2 * i), 0x8100 + i) << "row 3 flipped vertically";
        EXPECT_EQ(word(kMeterRightRow2 + 2 * i), 0x4110 + i) << "the right half flipped horizontally";
        EXPECT_EQ(word(kMeterRightRow3 + 2 * i), 0xC110 + i);
    }
    // The icon is two tiles by two; its lower row lies 0x40 bytes, one map row of 32 words,
    // further on.
    EXPECT_EQ(word(0x909E), 0x2DC7);
    EXPECT_EQ(word(0x90A0), 0x2DC8);
    EXPECT_EQ(word(0x90DE), 0x2DC9);
    EXPECT_EQ(word(0x90E0), 0x2DCA);
    EXPECT_EQ(cells::b(kMeterState), 2);
    EXPECT_EQ(cells::b(kMeterPeriod), 127);
    // Weapon code 2: the colour entry at $A035 + 12, words 0x1006..0x1008.
    EXPECT_EQ(cells::w(0xF41A), 0x1006);
    EXPECT_EQ(cells::w(0xF41E), 0x1008);
}

TEST_F(ChargeMeterTest, SegmentsComeFasterEachTimeAndTheLevelOneEffectStartsOnce) {
    frame(false);
    // Period 127, 119, 111, ...: 16, 15, 14 frames of holding.
    EXPECT_EQ(frames_to_next_segment(), 16);
    EXPECT_EQ(word(kMeterLeftRow2), 0x0120) << "segment 0, first stage";
    EXPECT_EQ(word(kMeterRightRow2 + 2 * 5), 0x4120) << "mirrored at column 5";
    EXPECT_TRUE(g_sounds.empty());
    EXPECT_EQ(frames_to_next_segment(), 15);
    EXPECT_EQ(cells::b(0x1170), 12) << "the level-1 charge effect in slot 52";
    EXPECT_EQ(cells::b(0x1176), kChargeEffectType);
    EXPECT_EQ(cells::b(0x1177), 1);
    EXPECT_EQ(g_sounds, std::vector<int>{82});
    EXPECT_EQ(video.fire_suppress_flag, 1u);
    EXPECT_EQ(frames_to_next_segment(), 14);
    EXPECT_EQ(g_sounds, std::vector<int>{82}) << "once a charge";
    EXPECT_EQ(cells::b(kWeaponHalf), 1);
}

TEST_F(ChargeMeterTest, ACompanionChargesFaster) {
    struct Case {
        uint8_t state, parameter;
        int frames;
    } const cases[] = {{0, 0, 16}, {8, 0, 10}, {8, 1, 8}};
    for (const Case& c : cases) {
        // State 0 makes the next frame set the meter up again; otherwise a case would begin with
        // the period already shortened by the one before.
        cells::b(kMeterState) = 0;
        cells::b(0x112F) = c.state;
        cells::b(0x1136) = c.parameter;
        frame(false);
        EXPECT_EQ(frames_to_next_segment(), c.frames) << int{c.state} << "/" << int{c.parameter};
    }
}

TEST_F(ChargeMeterTest, AFullChargeFiresTheChargedShotAndAReleaseDrains) {
    frame(false);
    // A marker that the copy replaces with 1, so that firing can be seen. It is put back below to
    // catch the second firing at the release.
    cells::b(0x033F) = 0xEE;  // the charged shot's kind, copied when it is fired
    int frames = 0;
    while (cells::b(kChargedShot) == 0 && frames < 400) frame(true), ++frames;
    ASSERT_EQ(cells::b(kChargedShot), 1);
    EXPECT_EQ(cells::b(kMeterSecondStage), 1);
    EXPECT_EQ(word(kMeterLeftRow2 + 2 * 5), 0x0135) << "the second stage's last segment";
    EXPECT_EQ(word(0x909E), 0x2DCE) << "the charged icon";
    EXPECT_EQ(cells::b(0x1177), 2) << "the full charge's effect";
    EXPECT_EQ(cells::b(0x033F), 1) << "fired with the weapon's kind (code 2 / 2)";
    cells::b(0x033F) = 0xEE;
    // While it is out the icon flashes: white on odd frames.
    frame(true);
    // Two frames in a row are checked so that both the odd and the even count occur, white in one
    // and the first colour of entry 13 in the other.
    EXPECT_EQ(cells::w(0xF41A), (cells::b(0x02C3) & 1) != 0 ? 0xFFFF : 0x1000 + 3 * 13);
    frame(true);
    EXPECT_EQ(cells::w(0xF41A), (cells::b(0x02C3) & 1) != 0 ? 0xFFFF : 0x1000 + 3 * 13);
    // Let go: the release fires again and the drain starts at level 5.
    frame(false);
    EXPECT_EQ(cells::b(0x033F), 1) << "fired again";
    EXPECT_EQ(cells::b(kMeterState), 4);
    EXPECT_EQ(cells::b(kChargedShots), 1);
    // The drain: the effect runs out first, then a segment a frame, the second
    // stage's segments back to first-stage ones, then the first stage empty.
    for (int i = 0; i < 40 && cells::b(kMeterState) == 4; ++i) frame(false);
    // The drain must end by itself within the 40 frames allowed, back in the state the meter had
    // before charging.
    EXPECT_EQ(cells::b(kMeterState), 2);
    EXPECT_EQ(cells::b(kMeterSecondStage), 0);
    for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(word(kMeterLeftRow2 + 2 * i), 0x0100 + i) << i;
    EXPECT_EQ(video.fire_suppress_flag, 0u);
}

TEST_F(ChargeMeterTest, LettingGoWithNothingChargedLeavesTheMeter) {
    frame(false);
    // Ten frames are fewer than the 16 the first segment needs, so the release finds nothing to
    // drain and state 4 is not entered.
    for (int i = 0; i < 10; ++i) frame(true);  // not yet a segment
    frame(false);
    EXPECT_EQ(cells::b(kMeterState), 2);
    EXPECT_EQ(cells::b(kMeterLevel), 0);
}

TEST_F(ChargeMeterTest, ADeadPlayerFreezesTheMeterAndLeavingForm4ShutsItDown) {
    frame(false);
    // With a charged shot out the icon would normally flash, so an unchanged colour shows that the
    // freeze covers the flash too.
    cells::b(kChargedShot) = 1;
    cells::b(0x044A) = 0x80;
    const uint16_t colour = cells::w(0xF41A);
    // More than the 16 frames a segment takes, so a running meter would have reached level 1.
    for (int i = 0; i < 20; ++i) frame(true);
    EXPECT_EQ(cells::b(kMeterLevel), 0);
    EXPECT_EQ(cells::w(0xF41A), colour) << "no flash either";
    // Both conditions are lifted first, so that the change of form alone accounts for the
    // shutdown.
    cells::b(0x044A) = 0;
    cells::b(kChargedShot) = 0;
    cells::b(0x14BA) = 3;
    frame(false);
    EXPECT_EQ(cells::b(kMeterActive), 0);
    EXPECT_EQ(word(kMeterLeftRow2), kMeterBlank);
    EXPECT_EQ(word(0x909C), 0x21AE);
    // The upper row's border tile 0x21AE again, with the vertical flip bit 0x8000 set.
    EXPECT_EQ(word(0x90DC), 0xA1AE);
    EXPECT_EQ(word(0x90E2), 0xA1AE);
}

TEST_F(ChargeMeterTest, AWeaponWithBits1To3SetParksTheMeter) {
    cells::b(0x14D3) = 0x0E;
    frame(false);
    EXPECT_EQ(cells::b(kMeterState), 6);
    frame(true);
    EXPECT_EQ(cells::b(kMeterState), 6);
    // Bit 1 is now clear, so the meter leaves its parked state. It goes to 0, not straight to 2:
    // the setup is left to the next frame.
    cells::b(0x14D3) = 0x0C;
    frame(false);
    EXPECT_EQ(cells::b(kMeterState), 0);
}

}  // namespace
}  // namespace morevant::test
