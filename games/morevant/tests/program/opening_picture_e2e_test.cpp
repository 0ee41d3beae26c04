// The opening's first two screens as a person sees them: the program run on
// the test disc, a frame of each kept by the headless back end once the
// screen has faded in. The opening's blocks take our scene actors' sprite
// graphics (one figure a 16 x 16 sprite) to the sprite pages, so the group
// leader's figures and the story's two figures are drawn: each frame is not
// black, and its lit pixels are at least one whole figure's set pixels (each
// game pixel is one display pixel or more).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "console/host/headless/headless_testhooks.h"
#include "games/morevant/data/writer/scene_sprite_tiles.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scenes/opening_title.h"
#include "games/morevant/tests/program/program_fixture.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/run_console.h"

namespace {

using namespace morevant::test;

int lit_pixels(const console::Rgba& picture) {
    int n = 0;
    for (size_t i = 0; i + 2 < picture.pixels.size(); i += 4)
        if (picture.pixels[i] != 0 || picture.pixels[i + 1] != 0 || picture.pixels[i + 2] != 0) ++n;
    return n;
}

console::Rgba keep_the_next_frame() {
    const uint32_t at = vcount() + 2;
    console::test::capture_at_vblank(at);
    frames(4);
    return console::test::shown_at(at);
}

TEST(MorevantOpeningPicture, TheFirstTwoScreensShowTheirFigures) {
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-opening-picture");
    p.frames = 1200;
    console::Rgba first, second;
    bool scrolled = false, counted = false;
    run_program_in_process(p, [&] {
        // The first screen: the group leader's scroll has begun; its fade-in
        // (62 frames) is over 70 frames later.
        scrolled = until([] { return (wram(0x15DD) | wram(0x15DE)) != 0; }, 300);
        if (!scrolled) return;
        frames(70);
        first = keep_the_next_frame();
        // The second screen: its 160-frame count runs after its fade-in;
        // 100 frames into it both figures are in.
        counted = until(
            [] {
                const uint32_t left = morevant::cells::w(morevant::kOpeningCountdown);
                return left != 0 && left <= morevant::kStoryFrames - 100;
            },
            700);
        if (!counted) return;
        second = keep_the_next_frame();
        for (;;) frame();
    });
    ASSERT_TRUE(scrolled) << "the first screen's scroll began";
    ASSERT_TRUE(counted) << "the second screen counted its frames";
    ASSERT_GT(first.width, 0) << "the first screen's frame was kept";
    ASSERT_GT(second.width, 0) << "the second screen's frame was kept";
    const int figure = static_cast<int>(morevant::writer::scene_figure_pixels());
    EXPECT_GE(lit_pixels(first), figure) << "the first screen shows the group leader's figures";
    EXPECT_GE(lit_pixels(second), figure) << "the second screen shows its two figures";
}

}  // namespace
