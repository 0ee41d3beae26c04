// The display set-up of a full start (the video layer's, which main runs and
// the leave-game routine repeats): two buffers drawing where the other
// shows, their 12-line clip, and the screen position setting's moves.
#include <gtest/gtest.h>

#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/video_state.h"

namespace morevant {
namespace {

TEST(DisplaySetup, TheBuffersDrawWhereTheOtherShowsAndTheScreenPositionMovesThePicture) {
    struct Case {
        int16_t x, y;
        int16_t screen_x, screen_y, screen_w, display_x, display_dy;
    } const cases[] = {
        {0, 0, 0, 0, 256, 0, 0},
        {5, 3, 5, 3, 256, 0, 0},
        {-6, 0, 0, 0, 249, 6, 0},   // x < 0: display x -x, width 255 + x
        {0, -4, 0, -4, 256, 0, 4},  // y < 0 also moves the display down by -y
        {-1, -2, 0, -2, 254, 1, 2},
    };
    for (const Case& c : cases) {
        video.screen_x = c.x, video.screen_y = c.y;
        display_environments_set_up();
        for (int i = 0; i < 2; ++i) {
            const int16_t draw_y = i == 0 ? 0 : 256, shown_y = i == 0 ? 256 : 0;
            const PsxDrawEnv& d = video.buffers[i].draw;
            EXPECT_EQ(d.clip.x, 0);
            EXPECT_EQ(d.clip.y, draw_y + 12) << i;
            EXPECT_EQ(d.clip.w, 256);
            EXPECT_EQ(d.clip.h, 220);
            EXPECT_EQ(d.offset_y, draw_y);
            EXPECT_EQ(d.clear_background, 1);
            EXPECT_EQ(d.r0 | d.g0 | d.b0, 0) << "cleared to black";
            const PsxDispEnv& e = video.buffers[i].display;
            EXPECT_EQ(e.display.x, c.display_x) << c.x;
            EXPECT_EQ(e.display.y, shown_y + c.display_dy) << c.y;
            EXPECT_EQ(e.display.w, 256);
            EXPECT_EQ(e.display.h, 240);
            EXPECT_EQ(e.screen.x, c.screen_x) << c.x;
            EXPECT_EQ(e.screen.y, c.screen_y) << c.y;
            EXPECT_EQ(e.screen.w, c.screen_w) << c.x;
        }
    }
    video_state_reset();
}

}  // namespace
}  // namespace morevant
