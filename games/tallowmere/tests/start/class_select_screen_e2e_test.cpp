// The class select as a player sees it, the program `tallowmere` run headless
// through the pad: START over the attract, "New game"; a second and a half
// into the screen's count the picture shows the five class panels side by
// side, each in colours of its own, the heading's banner over them, and
// player 1's cursor, dark, over the class the list offers first (class 2);
// before that the picture slides in from the right, its bottom first, on
// layer 2's line scroll.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

// The run state begins about vblank 520 (the new game at 460, the slide's 44
// frames); the count runs to about vblank 1140.
constexpr int kLook = 700;

// The average colour and the share of dark pixels of a box of the board's
// 384 x 224 picture, which the default screen size (full screen) stretches
// over the whole 480 x 272 screen.
struct Box {
    int r = 0, g = 0, b = 0;
    double dark = 0;
};
Box board_box(const console::Rgba& f, int x0, int y0, int x1, int y1) {
    const int sx0 = x0 * 480 / 384, sx1 = x1 * 480 / 384, sy0 = y0 * 272 / 224, sy1 = y1 * 272 / 224;
    long r = 0, g = 0, b = 0, dark = 0, n = 0;
    for (int y = sy0; y < sy1; ++y)
        for (int x = sx0; x < sx1; ++x) {
            const uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + x) * 4];
            r += p[0], g += p[1], b += p[2], ++n;
            dark += p[0] + p[1] + p[2] <= 60;
        }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n),
            static_cast<double>(dark) / static_cast<double>(n)};
}

TEST(TallowmereClassSelectScreen, ThePanelsTheHeadingAndTheCursorAreDrawn) {
    const std::string out = harness::temp_dir("tallowmere-class-select");
    const std::string script = out + "/pad.txt";
    std::ofstream(script) << "400  press START\n"  // the play-mode menu
                             "+60  press CROSS\n"; // new game
    const harness::ProgramRun r = harness::run_program(
        build_paths::module_program, {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--frames",
                                      std::to_string(kLook), "--screenshot-every", "50", "--out", out,
                                      "--pad-script", script});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    console::Rgba f;
    ASSERT_TRUE(harness::read_frame(out, kLook, &f));

    // Class c's cursor stands at board x 48 + 64c, y 80 to 96 (its sprite
    // words 112 + 64c and 96 to 112, less the board's 64 and 16): the strip
    // left of it, x 34 + 64c to 46 + 64c, y 68 to 110, is its panel alone.
    Box panel[5];
    for (int c = 0; c < 5; ++c) {
        panel[c] = board_box(f, 34 + 64 * c, 68, 46 + 64 * c, 110);
        EXPECT_LT(panel[c].dark, 0.5) << "class " << c << "'s panel is lit";
    }
    for (int c = 0; c < 5; ++c)
        for (int d = c + 1; d < 5; ++d) {
            const int diff = std::abs(panel[c].r - panel[d].r) + std::abs(panel[c].g - panel[d].g) +
                             std::abs(panel[c].b - panel[d].b);
            EXPECT_GT(diff, 40) << "classes " << c << " and " << d << " have colours of their own";
        }
    // The heading's row (board y 8 to 16, x 112 to 248): its dark cells on a
    // lit banner.
    const Box heading = board_box(f, 112, 8, 248, 16);
    EXPECT_GT(heading.dark, 0.3);
    EXPECT_LT(heading.dark, 0.95);
    // Player 1's cursor over class 2 (sprite words 240, 112: board x 176 to
    // 208, y 96 to 128) is dark; class 1's place beside it is not.
    EXPECT_GT(board_box(f, 180, 100, 204, 124).dark, 0.6);
    EXPECT_LT(board_box(f, 116, 92, 140, 116).dark, 0.5);
}

// The slide: the screen's first 44 frames move layer 2's lines in from the
// right, each line the further right the higher it lies, until the picture
// stands. Some frame of the slide shows the panels' lower band (board y 100
// to 110) lit at the left (x 34 to 110) while their upper band there (y 62
// to 72) is still dark; at the look both are lit.
TEST(TallowmereClassSelectScreen, ThePictureSlidesInFromTheRightItsBottomFirst) {
    const std::string out = harness::temp_dir("tallowmere-class-slide");
    const std::string script = out + "/pad.txt";
    std::ofstream(script) << "400  press START\n"  // the play-mode menu
                             "+60  press CROSS\n"; // new game
    constexpr int kFirst = 470, kLast = 540;
    const harness::ProgramRun r = harness::run_program(
        build_paths::module_program, {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--frames",
                                      std::to_string(kLook), "--screenshot-every", "2", "--out", out,
                                      "--pad-script", script});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    int sliding = 0;
    for (int v = kFirst; v <= kLast; v += 2) {
        console::Rgba f;
        if (!harness::read_frame(out, v, &f)) continue;
        const Box upper = board_box(f, 34, 62, 110, 72), lower = board_box(f, 34, 100, 110, 110);
        sliding += lower.dark < 0.5 && upper.dark > 0.9;
    }
    EXPECT_GE(sliding, 2) << "frames of the slide with the bottom in place and the top still to come";
    console::Rgba f;
    ASSERT_TRUE(harness::read_frame(out, kLook, &f));
    EXPECT_LT(board_box(f, 34, 62, 110, 72).dark, 0.5) << "the picture stands whole";
    EXPECT_LT(board_box(f, 34, 100, 110, 110).dark, 0.5);
}

}  // namespace
