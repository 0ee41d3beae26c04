// The test card as a person sees it: the program's main run headless on the
// test disc with the card as its root task (tests/program_fixture.h) shows
// stage 1's planes, sprites and texts in display mode 0, then
// mode 1, then mode 2 (each for 240 frames of the card): mode 0's picture
// stands up the screen with the border on its left, mode 1's is narrowed by
// its side mask, mode 2's lies wide across the screen; in each, things move.
// Then the three modes again inside the title's wallpaper (screen size 0),
// their borders inside the picture's rectangle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/screenshot.h"
#include "console/kernel/run.h"
#include "games/mira2/tests/support/test_card.h"
#include "tools/testdisc/disc_graphics.h"
#include "games/mira2/tests/program_fixture.h"
#include "testing/harness/frames.h"
#include "testing/harness/run_console.h"

namespace {

struct Shot {
    int vblank;
    console::Rgba frame;
};

// The share (0-100) of a rectangle's pixels that are lit.
int lit_share(const console::Rgba& f, int x0, int y0, int x1, int y1) {
    return harness::lit_pixels(f, x0, y0, x1, y1) * 100 / ((x1 - x0) * (y1 - y0));
}

// The card for `frames` frames, a picture every 60.
std::string card_run(const char* tag, int frames) {
    mira2_test::ProgramConfig config;
    config.out = harness::temp_dir(tag);
    config.frames = frames;
    config.screenshot_every = 60;
    config.root = mira2::test_card_task;
    testing::internal::CaptureStderr();
    const console::RunResult r = mira2_test::run_program_in_process(config, [] {
        for (;;) console::display::WaitVblankStart();
    });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    EXPECT_EQ(said.find("refused"), std::string::npos) << "every data file is taken: " << said;
    return config.out;
}

TEST(Mira2TestCard, ShowsTheStageInEachDisplayModeAndMoves) {
    const std::string out = card_run("mira2_card", 700);
    std::vector<Shot> shots;
    for (int v : {120, 180, 360, 420, 600, 660}) {
        Shot s{v, {}};
        ASSERT_TRUE(harness::read_frame(out, v, &s.frame)) << v;
        shots.push_back(s);
    }
    const console::Rgba& mode0 = shots[0].frame;
    const console::Rgba& mode1 = shots[2].frame;
    const console::Rgba& mode2 = shots[4].frame;
    // At the reset screen size (0, the picture unscaled, centred):
    // Mode 0: the border on the left, the picture beside it.
    EXPECT_LT(lit_share(mode0, 0, 0, 150, 272), 5);
    EXPECT_GT(lit_share(mode0, 190, 20, 335, 250), 60);
    // Mode 1: the side mask darkens the right of the screen.
    EXPECT_LT(lit_share(mode1, 310, 0, 480, 272), 5);
    EXPECT_GT(lit_share(mode1, 90, 20, 270, 250), 60);
    // Mode 2: the picture lies wide across the middle of the screen.
    EXPECT_GT(lit_share(mode2, 80, 20, 400, 250), 60);
    EXPECT_LT(lit_share(mode2, 0, 0, 60, 272), 5);
    // Within each mode the planes scroll and the sprites move.
    for (size_t i = 0; i < shots.size(); i += 2)
        EXPECT_NE(console::rgba_hash(shots[i].frame), console::rgba_hash(shots[i + 1].frame))
            << "frames " << shots[i].vblank << " and " << shots[i + 1].vblank;
}

// The share (0-100) of a rectangle's pixels in either colour of the title's
// wallpaper (title 11's row of the test disc's wallpapers: a checkerboard of
// the title's own colour and a dark grey), as a 16-bit display shows them;
// with `own_colour_only` in the title's colour alone (the grey may stand in a
// picture too).
int wallpaper_share(const console::Rgba& f, int x0, int y0, int x1, int y1, bool own_colour_only = false) {
    const uint32_t colours[2] = {testdisc::wallpaper_colour_a(11),
                                 own_colour_only ? testdisc::wallpaper_colour_a(11) : testdisc::wallpaper_colour_b(11)};
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + x) * 4];
            for (uint32_t c : colours) {
                bool near = true;
                for (int ch = 0; ch < 3; ++ch) near = near && std::abs(p[ch] - static_cast<int>(c >> (8 * ch) & 0xFF)) <= 8;
                if (near) {
                    ++n;
                    break;
                }
            }
        }
    return n * 100 / ((x1 - x0) * (y1 - y0));
}

TEST(Mira2TestCard, ShowsEachDisplayModeAgainInsideTheWallpaperWithItsBorders) {
    const std::string out = card_run("mira2_card_wallpaper", 1400);
    console::Rgba before, mode0, mode1, mode2;
    ASSERT_TRUE(harness::read_frame(out, 600, &before));
    ASSERT_TRUE(harness::read_frame(out, 840, &mode0));
    ASSERT_TRUE(harness::read_frame(out, 1080, &mode1));
    ASSERT_TRUE(harness::read_frame(out, 1320, &mode2));
    EXPECT_EQ(wallpaper_share(before, 0, 0, 480, 272, true), 0) << "none at the full screen size";
    for (const console::Rgba* f : {&mode0, &mode1, &mode2}) {
        SCOPED_TRACE(f == &mode0 ? "mode 0" : f == &mode1 ? "mode 1" : "mode 2");
        // The wallpaper at both sides, the picture lit in the middle.
        EXPECT_GT(wallpaper_share(*f, 0, 0, 50, 272), 95);
        EXPECT_GT(wallpaper_share(*f, 430, 0, 480, 272), 95);
        EXPECT_EQ(wallpaper_share(*f, 200, 20, 270, 250, true), 0);
        EXPECT_GT(lit_share(*f, 200, 20, 270, 250), 60);
    }
    // Mode 0: the wallpaper up to its narrow picture, the border dark at the
    // picture's left; mode 1: the side mask dark at its right.
    EXPECT_GT(wallpaper_share(mode0, 0, 0, 130, 272), 95);
    EXPECT_GT(wallpaper_share(mode0, 350, 0, 480, 272), 95);
    EXPECT_LT(lit_share(mode0, 142, 0, 180, 272), 5);
    EXPECT_LT(lit_share(mode1, 285, 0, 400, 272), 5);
    EXPECT_GT(wallpaper_share(mode1, 410, 0, 480, 272), 95);
}

}  // namespace
