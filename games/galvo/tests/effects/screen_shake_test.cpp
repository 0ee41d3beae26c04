// Type 54, the screen shake: 64 frames of 3 pixels on and off, the records
// each stage moves, everything back at the end, and the flag cleared.
#include <gtest/gtest.h>

#include "games/galvo/tests/effects/effects_guard.h"

namespace galvo {
namespace {

using ScreenShakeTest = EffectsGuard;

constexpr uint8_t kShake = 54;
constexpr int32_t kPixel = 1 << 16;

void place_records() {
    fg_scroll.y = 10 * kPixel + 0x1234;
    camera.y = -20 * kPixel;
    bg2_scroll.y = 30 * kPixel + 7;
}

TEST_F(ScreenShakeTest, EachStageMovesItsRecordsThreePixelsOnAndOffForSixtyFourFrames) {
    struct Case {
        uint16_t stage;
        bool fg, cam, bg2;
    } const kCases[] = {
        {0, true, true, true},    {3, true, true, true},    {12, true, true, true}, {15, true, true, true},
        {2, false, true, true},   {10, false, true, true},  {13, false, true, true}, {14, false, true, true},
        {6, true, true, false},
    };
    for (const Case& c : kCases) {
        obj_pools_reset();
        run_state.stage = c.stage;
        place_records();
        const ScrollRecord f0 = fg_scroll, c0 = camera, b0 = bg2_scroll;
        shake_active = 1;  // its spawner raises it
        EffectObject& o = *spawn(kShake);
        frame();  // the start saves the positions
        int on = 0, frames = 0;
        bool alternates = true, last_on = true;
        while (o.state == 1 && frames < 200) {
            frame();
            ++frames;
            const bool now_on = quake_offset == 3;
            if (now_on) {
                ++on;
                EXPECT_EQ(fg_scroll.y, f0.y + (c.fg ? 3 * kPixel : 0)) << "stage " << c.stage;
                EXPECT_EQ(camera.y, c0.y + (c.cam ? 3 * kPixel : 0)) << "stage " << c.stage;
                EXPECT_EQ(bg2_scroll.y, b0.y + (c.bg2 ? 3 * kPixel : 0)) << "stage " << c.stage;
            } else {
                EXPECT_EQ(quake_offset, 0);
                EXPECT_EQ(fg_scroll.y, f0.y);
                EXPECT_EQ(camera.y, c0.y);
                EXPECT_EQ(bg2_scroll.y, b0.y);
            }
            if (frames > 1 && frames < 64 && now_on == last_on) alternates = false;
            last_on = now_on;
        }
        EXPECT_EQ(frames, 64) << "stage " << c.stage;
        EXPECT_TRUE(alternates) << "on and off every frame, stage " << c.stage;
        // The timer byte runs 6, 5, ... 0, then reloads 7: the first frame is off,
        // frames 1-63 alternate and the 64th ends the shake.
        EXPECT_EQ(on, 31) << "stage " << c.stage;
        EXPECT_EQ(fg_scroll.y, f0.y);
        EXPECT_EQ(camera.y, c0.y);
        EXPECT_EQ(bg2_scroll.y, b0.y);
        EXPECT_EQ(quake_offset, 0);
        EXPECT_EQ(shake_active, 1) << "the end state clears it";
        frame();
        EXPECT_EQ(shake_active, 0);
        EXPECT_EQ(o.in_use, 0);
    }
}

}  // namespace
}  // namespace galvo
