// The attract's title on the screen: while the title sequence rises, the
// title file's backdrop block shows on layer 2 in the backdrop's colours;
// once the title stands, the fade of the background's palette sets (2 to 5)
// leaves it black behind the prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

constexpr int kFrames = 1200;  // the rise, the stand's fade and some of the standing title

struct Seen {
    int rising_backdrop = 0;    // most backdrop-coloured pixels in a frame of the rise
    int standing_backdrop = -1;  // backdrop-coloured pixels of a standing frame
    int standing_frames = 0;
};
Seen* g_seen = nullptr;

// Whether an RGBA pixel is one of the backdrop's colours (5-bit parts to 8).
bool backdrop_pixel(const uint8_t* p) {
    for (int k = 1; k < 16; ++k) {
        const uint16_t c = galvo::backdrop_colour(k);
        const int r = (c & 31) * 255 / 31, g = (c >> 5 & 31) * 255 / 31, b = (c >> 10 & 31) * 255 / 31;
        if (std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8) return true;
    }
    return false;
}

int backdrop_pixels() {
    const console::Rgba f = console::capture_shown();
    int n = 0;
    for (size_t i = 0; i + 3 < f.pixels.size(); i += 4) n += backdrop_pixel(&f.pixels[i]);
    return n;
}

void look() {
    using galvo::game_flow;
    Seen& s = *g_seen;
    if (game_flow.mode != 1) return;
    if (game_flow.phase == 2) s.rising_backdrop = std::max(s.rising_backdrop, backdrop_pixels());
    if (game_flow.phase == 4 && ++s.standing_frames == 60) s.standing_backdrop = backdrop_pixels();
}

TEST(GalvoTitleBackdrop, TheRisingTitleShowsItsFilesBackdropAndTheStandFadesIt) {
    Seen seen;
    g_seen = &seen;
    const console::RunResult r = galvo_test::watched_run("galvo_title_backdrop", kFrames, look);
    g_seen = nullptr;
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    EXPECT_GT(seen.rising_backdrop, 4000) << "the backdrop's cells lit in its colours while the title rises";
    ASSERT_GE(seen.standing_frames, 60) << "the title stands";
    EXPECT_LT(seen.standing_backdrop, 100) << "the background's sets faded once the title stands";
}

}  // namespace
