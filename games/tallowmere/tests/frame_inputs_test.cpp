// The play frame's input rows: the latch with the button table's buttons, and
// the demonstration playback.
#include "games/tallowmere/port/frame_inputs.h"

#include <gtest/gtest.h>

#include "games/tallowmere/program/attract/attract.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/records_fixture.h"

namespace tallowmere_test {
namespace {

class FrameInputsTest : public RecordsTest {
protected:
    void TearDown() override {
        input_ports_forget();
        RecordsTest::TearDown();
    }
    // Player n's input word with these controller bits pressed (as swapped back).
    void press(int n, uint16_t bits) { input_words[n] = static_cast<uint16_t>(~bits); }
    uint8_t now(int n) { return a5_b(static_cast<uint16_t>(kFrameInputs + n)); }
    uint8_t before(int n) { return a5_b(static_cast<uint16_t>(kFramePrevious + n)); }
};

TEST_F(FrameInputsTest, TheButtonTableLaysThePadsButtonsOverTheLatch) {
    a5_wb(kPlayByte, 1);
    struct Case {
        uint8_t row[8];
        uint16_t pressed;
        uint8_t want;  // bits 4-6 of the current byte
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 2, 1}, 0x0080, 0x10},  // default: pad bit 7 is button 1
        {{0, 0, 0, 0, 0, 0, 2, 1}, 0x0040, 0x20},  // pad bit 6 is button 2
        {{0, 0, 0, 0, 0, 0, 2, 1}, 0x0020, 0x00},
        {{3, 0, 0, 0, 0, 0, 0, 0}, 0x0001, 0x40},
        {{1, 1, 2, 3, 0, 0, 0, 0}, 0x000E, 0x70},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0x00FF, 0x00},  // a row of 0 never presses a button
        {{9, 4, 0, 0, 0, 0, 0, 0}, 0x0003, 0x00},  // values other than 1-3 map to nothing
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 8; ++i) game_options.button_table[1][i] = c.row[i];
        press(1, c.pressed);
        a5_wb(kLatchInputs + 1, 0x7F);  // the directions come from the latch, its buttons do not
        frame_inputs_update();
        EXPECT_EQ(now(1), 0x0F | c.want) << std::hex << c.pressed;
    }
}

TEST_F(FrameInputsTest, ThePreviousRowKeepsTheButtonsOfTheFrameBefore) {
    a5_wb(kPlayByte, 1);
    press(0, 0x0080);
    a5_wb(kLatchInputs, 0x01);
    a5_wb(kLatchPrevious, 0x72);
    frame_inputs_update();
    EXPECT_EQ(now(0), 0x11);
    EXPECT_EQ(before(0), 0x02) << "the latch's previous directions, the buttons of no earlier frame";
    press(0, 0x0040);
    a5_wb(kLatchInputs, 0x02);
    a5_wb(kLatchPrevious, 0x01);
    frame_inputs_update();
    EXPECT_EQ(now(0), 0x22);
    EXPECT_EQ(before(0), 0x11) << "bit 4 from the frame before";
    EXPECT_EQ(a5_b(kFrameInputs + 3), 0) << "the system byte is copied";
}

TEST_F(FrameInputsTest, DemonstrationStepsPlayForTheirFramesAndStepsOfNoFramesArePassedOver) {
    a5_wb(kPlayByte, 0);
    a5_ww(attract::kDemoNumber, 4);  // script 0
    const DemoScript& s = *kDemoScripts[0];
    const uint8_t first_frames = s[0].player3_frames & 0xFF;
    a5_ww(attract::kDemoStep, 0);
    a5_ww(attract::kDemoFramesLeft, first_frames);
    for (int f = 0; f < first_frames; ++f) {
        frame_inputs_update();
        EXPECT_EQ(now(0), s[0].players12 >> 8);
    }
    EXPECT_EQ(a5_rw(attract::kDemoFramesLeft), 0);
    frame_inputs_update();
    EXPECT_EQ(a5_rw(attract::kDemoStep), 1);
    EXPECT_EQ(before(0), s[0].players12 >> 8) << "the frame before holds the old step";
    EXPECT_EQ(now(0), s[1].players12 >> 8) << "the current row the new step";
    EXPECT_EQ(now(1), s[1].players12 & 0xFF);
    EXPECT_EQ(a5_rw(attract::kDemoFramesLeft), (s[1].player3_frames & 0xFF) - 1);

    // After the script's last step only steps of no frames follow: the index
    // runs to 256 and the inputs stay as they were.
    a5_ww(attract::kDemoStep, 8);
    a5_ww(attract::kDemoFramesLeft, 0);
    a5_wb(kFrameInputs, 0x33);
    frame_inputs_update();
    EXPECT_EQ(a5_rw(attract::kDemoStep), 256);
    EXPECT_EQ(now(0), 0x33);
    frame_inputs_update();
    EXPECT_EQ(a5_rw(attract::kDemoStep), 256);
}

TEST_F(FrameInputsTest, NoPlaybackWhileHeldOrForTheFourthScript) {
    a5_wb(kPlayByte, 0);
    a5_wb(kFrameInputs, 0x44);
    a5_wb(kFreezeByte, 0x80);
    frame_inputs_update();
    EXPECT_EQ(now(0), 0x44);
    a5_wb(kFreezeByte, 0);
    a5_ww(attract::kDemoNumber, 3);
    frame_inputs_update();
    EXPECT_EQ(now(0), 0x44);
    EXPECT_EQ(a5_rw(attract::kDemoStep), 0);
}

}  // namespace
}  // namespace tallowmere_test
