// The opening's three screens as a person sees them: the program run on the
// test disc, a frame of each kept by the headless back end once the screen
// has faded in. The opening's blocks take our scene actors' sprite graphics
// (one figure a 16 x 16 sprite) to the sprite pages, so the group leader's
// figures, the story's two figures and the presentation's first figure under
// its flash are drawn: each frame is not black, and its lit pixels are at
// least one whole figure's set pixels (each game pixel is one display pixel
// or more).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "console/host/headless/headless_testhooks.h"
#include "games/morevant/data/writer/scene_sprite_tiles.h"
#include "games/morevant/port/machine/emu_machine.h"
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

// The main-screen layers shadow, the brightness and the scroll word.
uint8_t layers() { return *morevant::direct_cell(0x4E); }
uint8_t brightness() { return wram(0x02F2); }
uint16_t scroll_x() { return static_cast<uint16_t>(wram(0x15DD) | wram(0x15DE) << 8); }

TEST(MorevantOpeningPicture, TheThreeScreensShowTheirFigures) {
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-opening-picture");
    p.frames = 1800;
    console::Rgba first, second, third;
    bool scrolled = false, counted = false, presented = false;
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
        // The third screen: its leader scrolls 256 frames, then shows no
        // layer until the flash (all layers and the sprites) brings in the
        // first figure at full brightness.
        presented = until([] { return scroll_x() >= 256 && layers() == 0; }, 900) &&
                    until([] { return layers() == 0x17 && brightness() == 15; }, 300);
        if (!presented) return;
        frames(4);
        third = keep_the_next_frame();
        for (;;) frame();
    });
    ASSERT_TRUE(scrolled) << "the first screen's scroll began";
    ASSERT_TRUE(counted) << "the second screen counted its frames";
    ASSERT_TRUE(presented) << "the third screen's flash came";
    ASSERT_GT(first.width, 0) << "the first screen's frame was kept";
    ASSERT_GT(second.width, 0) << "the second screen's frame was kept";
    ASSERT_GT(third.width, 0) << "the third screen's frame was kept";
    const int figure = static_cast<int>(morevant::writer::scene_figure_pixels());
    EXPECT_GE(lit_pixels(first), figure) << "the first screen shows the group leader's figures";
    EXPECT_GE(lit_pixels(second), figure) << "the second screen shows its two figures";
    EXPECT_GE(lit_pixels(third), figure) << "the third screen shows its first figure under the flash";
}

}  // namespace
