// The attract's title on the screen: while the title sequence rises, the
// title file's backdrop block shows on layer 2 in the backdrop's colours;
// once the title stands, the fade of the background's palette sets (2 to 5)
// leaves it black behind the prompt.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/tests/program/backdrop_pixels.h"
#include "games/galvo/tests/program/watched_run.h"

namespace {

constexpr int kFrames = 1200;  // the rise, the stand's fade and some of the standing title

struct Seen {
    int rising_backdrop = 0;    // most backdrop-coloured pixels in a frame of the rise
    int standing_backdrop = -1;  // backdrop-coloured pixels of a standing frame
    int standing_frames = 0;
};
Seen* g_seen = nullptr;

// The shown frame's backdrop pixels, within one 5-bit step.
int backdrop_pixels() { return galvo_test::backdrop_pixels(console::capture_shown(), 8); }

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
