// The opening's three screens as a person sees them: the program run on the
// test disc, a frame of each kept by the headless back end once the screen
// has faded in. The opening's blocks take our scene actors' sprite graphics
// (one figure a 16 x 16 sprite) to the sprite pages, so the group leader's
// figures, the story's two figures and the presentation's first figure under
// its flash are drawn: each frame is not black, and its lit pixels are at
// least one whole figure's set pixels (each game pixel is one display pixel
// or more). Behind the figures each screen shows its background picture
// (our night, dusk and wall, data/writer/opening_pictures.h): nearly the
// whole frame is lit in the picture's many colours, and on the first and
// third screens the leaders' scroll carries it sideways, with the far sky
// (background 2) above the third screen's wall.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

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

// The frame's count of colours (other than black) that cover at least
// 1/200 of it.
int broad_colours(const console::Rgba& picture) {
    std::map<std::tuple<uint8_t, uint8_t, uint8_t>, int> counts;
    for (size_t i = 0; i + 2 < picture.pixels.size(); i += 4)
        ++counts[{picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]}];
    const int area = picture.width * picture.height;
    int n = 0;
    for (const auto& [colour, count] : counts)
        if (colour != std::tuple<uint8_t, uint8_t, uint8_t>{0, 0, 0} && count * 200 >= area) ++n;
    return n;
}

// A band of rows (from `top` to `bottom` per cent of the frame's height) as
// a profile: the sum of its pixels' channels in each column.
struct Band {
    int top, bottom;
};
constexpr Band kMiddle{40, 60};  // background 1's picture on every screen
constexpr Band kSky{5, 18};      // above the wall: the far sky on background 2
std::vector<int> band_profile(const console::Rgba& picture, Band band) {
    std::vector<int> profile(static_cast<size_t>(picture.width), 0);
    for (int y = picture.height * band.top / 100; y < picture.height * band.bottom / 100; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const size_t i = 4 * (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x));
            profile[static_cast<size_t>(x)] += picture.pixels[i] + picture.pixels[i + 1] + picture.pixels[i + 2];
        }
    return profile;
}

// How far (in display pixels, 0-`most`) a band moved left from `before` to
// `after`: the shift at which the two profiles differ least (a game pixel
// is one or two display pixels, and the display blends its edges, so the
// profiles and not single pixels are compared), its mean difference and the
// difference unmoved.
struct Shift {
    int by = 0;
    double moved = 0, unmoved = 0;
};
Shift band_shift(const console::Rgba& before, const console::Rgba& after, Band band, int most) {
    const std::vector<int> a = band_profile(before, band), b = band_profile(after, band);
    const int width = static_cast<int>(a.size());
    Shift best{0, -1, 0};
    for (int d = 0; d <= most && d < width; ++d) {
        double sum = 0;
        for (int x = 0; x + d < width; ++x) sum += std::abs(b[static_cast<size_t>(x)] - a[static_cast<size_t>(x + d)]);
        const double mean = sum / (width - d);
        if (d == 0) best.unmoved = mean;
        if (best.moved < 0 || mean < best.moved) best.by = d, best.moved = mean;
    }
    return best;
}

// The second screen: its 160-frame count runs after its fade-in; 100 frames
// into it both figures are in.
bool until_both_figures_are_in() {
    return until(
        [] {
            const uint32_t left = morevant::cells::w(morevant::kOpeningCountdown);
            return left != 0 && left <= morevant::kStoryFrames - 100;
        },
        700);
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
        counted = until_both_figures_are_in();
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

TEST(MorevantOpeningPicture, EachScreenShowsItsBackgroundAndTheLeadersScrollMovesIt) {
    ProgramConfig p;
    p.out = harness::temp_dir("morevant-opening-background");
    p.frames = 1800;
    console::Rgba first[2], second, third[2];
    uint16_t first_scroll[2] = {}, third_scroll[2] = {};
    bool scrolled = false, counted = false, presenting = false;
    run_program_in_process(p, [&] {
        // The first screen, faded in, and 40 frames of its leader's scroll later.
        scrolled = until([] { return scroll_x() != 0; }, 300);
        if (!scrolled) return;
        frames(70);
        first_scroll[0] = scroll_x();
        first[0] = keep_the_next_frame();
        frames(36);
        first_scroll[1] = scroll_x();
        first[1] = keep_the_next_frame();
        counted = until_both_figures_are_in();
        if (!counted) return;
        second = keep_the_next_frame();
        // The third screen at full brightness while its leader scrolls.
        presenting = until([] { return layers() == 0x17 && brightness() == 15 && scroll_x() >= 64; }, 900);
        if (!presenting) return;
        third_scroll[0] = scroll_x();
        third[0] = keep_the_next_frame();
        frames(36);
        third_scroll[1] = scroll_x();
        third[1] = keep_the_next_frame();
        for (;;) frame();
    });
    ASSERT_TRUE(scrolled) << "the first screen's scroll began";
    ASSERT_TRUE(counted) << "the second screen counted its frames";
    ASSERT_TRUE(presenting) << "the third screen scrolled at full brightness";
    const console::Rgba* kept[5] = {&first[0], &first[1], &second, &third[0], &third[1]};
    const char* names[5] = {"the first screen", "the first screen later", "the second screen", "the third screen",
                            "the third screen later"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_GT(kept[i]->width, 0) << "the frame was kept";
        const int area = kept[i]->width * kept[i]->height;
        // The figures alone lit a few hundred pixels in three colours; the
        // picture fills the frame (but a border) in many.
        EXPECT_GE(lit_pixels(*kept[i]) * 4, area * 3) << "the picture fills the frame behind the figures";
        EXPECT_GE(broad_colours(*kept[i]), 6) << "the picture shows its colours";
        EXPECT_GE(lit_pixels(*kept[i]), static_cast<int>(morevant::writer::scene_figure_pixels()));
    }
    // The scroll went on between the two frames of a screen, and the band
    // of the picture across the middle moved left with it (the same picture
    // moved: it fits best at a shift that is not none, far better than in
    // its old place).
    EXPECT_GT(first_scroll[1], first_scroll[0]);
    EXPECT_GT(third_scroll[1], third_scroll[0]);
    const Shift on_first = band_shift(first[0], first[1], kMiddle, first[0].width / 3);
    const Shift on_third = band_shift(third[0], third[1], kMiddle, third[0].width / 3);
    const Shift far_sky = band_shift(third[0], third[1], kSky, third[0].width / 3);
    for (const Shift& s : {on_first, on_third, far_sky}) {
        EXPECT_GT(s.by, 0) << "the picture moved";
        EXPECT_LE(2 * s.moved, s.unmoved) << "moved by " << s.by << " it fits far better than unmoved";
    }
    // Above the wall the far sky on background 2 moves with it (the leader
    // gives the second layer's scroll word its own).
    EXPECT_NEAR(far_sky.by, on_third.by, 4) << "the far sky by " << far_sky.by << ", the wall by " << on_third.by;
}

}  // namespace
