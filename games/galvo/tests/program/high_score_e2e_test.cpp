// The attract's high-score screen on the screen: every standing frame starts
// its text frame, so the table's text and the file's backdrop on layer 2 show
// through the whole 180 frames once the fade-in is done (a frame drawn into a
// past frame's buffer left the screen black).
#include <gtest/gtest.h>

#include <algorithm>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/tests/program/backdrop_pixels.h"
#include "games/galvo/tests/program/watched_run.h"
#include "testing/harness/frames.h"

namespace {

constexpr int kFrames = 4300;  // a cold start's title and demonstration, then the high scores

struct Seen {
    int standing = 0;         // frames of the standing screen seen after its fade-in
    int darkest = 1 << 30;    // fewest lit pixels of those frames
    int backdrop = 1 << 30;   // fewest backdrop-coloured pixels of those frames
};
Seen* g_seen = nullptr;

// Within three 5-bit steps: the screen's palette level and its fade-in leave
// the shown colours a step or two short of their sources.
constexpr int kTolerance = 24;

void look() {
    using namespace galvo;
    Seen& s = *g_seen;
    if (game_flow.mode != 7 || game_flow.phase != 1 || palette_fade_running) return;
    ++s.standing;
    const console::Rgba f = console::capture_shown();
    s.darkest = std::min(s.darkest, harness::lit_pixels(f, 0, 0, f.width, f.height));
    s.backdrop = std::min(s.backdrop, galvo_test::backdrop_pixels(f, kTolerance));
}

TEST(GalvoHighScores, TheStandingHighScoreScreenShowsItsBackdropAndTableEveryFrame) {
    Seen seen;
    g_seen = &seen;
    const console::RunResult r = galvo_test::watched_run("galvo_high_scores", kFrames, look);
    g_seen = nullptr;
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_GE(seen.standing, 100) << "the screen stands after its fade-in";
    EXPECT_GT(seen.darkest, 10000) << "no standing frame is black";
    EXPECT_GT(seen.backdrop, 4000) << "the file's backdrop in its colours on every standing frame";
}

}  // namespace
