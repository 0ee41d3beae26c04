// The title as a person meets it again after a play or a demonstration: the
// pause menu's End game leads to the title screen, which comes up in its
// colours with its prompt (not a black screen for its 1500 frames); and a
// title after a demonstration, like the title screen, shows one start line,
// the blinking prompt, never a second start text over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/program/picture_boxes.h"
#include "games/galvo/tests/program/watched_run.h"
#include "games/galvo/tests/screen_text/drawn_text.h"

namespace {

// The title's text lines: the prompt ("PUSH START" from x 124 on the
// script's y 80) and the caption ("GALVO", "(C) 1999"), each line's top at
// 256 - its y, cells 8 pixels apart and 12 high.
struct Line {
    int x, y, cells;
};
constexpr Line kPrompt{124, 80, 10};
constexpr Line kCaption[] = {{148, 176, 5}, {132, 48, 8}};
constexpr int kCellHeight = 12;

bool on_line(const Line& l, int x, int y) {
    const int top = 256 - l.y;
    return y >= top && y < top + 16 && x >= l.x && x < l.x + 8 * l.cells + 8;
}

// What the text layer shows: the prompt's line read with our letters, and
// the lit pixels off the title's lines (a second start line, or any other
// text a person would see over the title).
struct TextSeen {
    std::string prompt;
    int off_the_lines = 0;
};

TextSeen text_seen() {
    const console::Rgba f = galvo::drawn_text::text_layer_picture();
    TextSeen t;
    t.prompt = galvo::drawn_text::read(f, kPrompt.x, 256 - kPrompt.y, kPrompt.cells, 8, 8, kCellHeight,
                                       galvo::drawn_text::text_letters(8, kCellHeight));
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            if (f.pixels[(size_t(y) * f.width + x) * 4] == 0) continue;
            if (on_line(kPrompt, x, y) || on_line(kCaption[0], x, y) || on_line(kCaption[1], x, y)) continue;
            ++t.off_the_lines;
        }
    return t;
}

// The whole picture on the screen.
constexpr galvo_test::Box kPicture{0, 12, 384, 232};

// The pause menu's End game in the first fight of an arcade game, "End the
// game?" answered yes (LEFT, CROSS), and the save's "Create new data?" on
// the new stick answered yes.
constexpr const char* kEndGame =
    "600  press START\n"
    "660  press CROSS\n"
    "1200 press SQUARE\n"
    "2300 press START\n"
    "+20  press DOWN\n"
    "+4   press DOWN\n"
    "+4   press DOWN\n"
    "+4   press DOWN\n"
    "+6   press CROSS\n"
    "+40  press LEFT\n"
    "+6   press CROSS\n"
    "2600 press LEFT\n"
    "2606 press CROSS\n";

struct TitleAfterEndGame {
    int title_frames = 0;  // frames of the title screen after the play
    int dark_frames = 0;   // of them, after its fade-in, frames a person sees black
    int prompt_frames = 0;  // frames whose prompt reads PUSH START
    int most_off_the_lines = 0;
};
TitleAfterEndGame* g_end = nullptr;

void look_after_end_game() {
    using namespace galvo;
    TitleAfterEndGame& s = *g_end;
    // The title screen of a cycle's mode 0, with the exit request set (the
    // cold start's first cycle shows the title sequence instead).
    if (game_thread_slots[0].entry != game_task || game_flow.mode != 0 || exit_request == 0) return;
    ++s.title_frames;
    if (s.title_frames > 30 && galvo_test::lit_pixels(console::capture_shown(), kPicture) < 20000) ++s.dark_frames;
    const TextSeen t = text_seen();
    if (t.prompt == "PUSH START") ++s.prompt_frames;
    s.most_off_the_lines = std::max(s.most_off_the_lines, t.off_the_lines);
}

TEST(GalvoTitleAfterPlay, EndGameBringsTheTitleUpInItsColoursWithOnePrompt) {
    TitleAfterEndGame seen;
    g_end = &seen;
    const console::RunResult r = galvo_test::watched_run("galvo_end_game", 4300, look_after_end_game, kEndGame);
    g_end = nullptr;
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_GT(seen.title_frames, 1000) << "the title screen follows the end of the play";
    EXPECT_EQ(seen.dark_frames, 0) << "the title screen stands in its colours, not black";
    EXPECT_GT(seen.prompt_frames, seen.title_frames / 2) << "its prompt blinks: shown 60 frames, hidden 30";
    EXPECT_EQ(seen.most_off_the_lines, 0) << "no second start line over the prompt";
}

// Nobody at the pad: the attract's title sequence after its demonstration,
// whose fight leaves the title pieces' signal set, so that they make their
// start texts as soon as the sequence begins.
struct TitleAfterDemo {
    bool demo_seen = false;
    int standing_frames = 0;
    int prompt_frames = 0;
    int most_off_the_lines = 0;
};
TitleAfterDemo* g_demo = nullptr;

void look_after_demo() {
    using namespace galvo;
    TitleAfterDemo& s = *g_demo;
    if (game_thread_slots[0].entry != game_task) return;
    if (game_flow.mode == 5) s.demo_seen = true;
    if (!s.demo_seen || game_flow.mode != 1 || game_flow.phase != 4) return;
    ++s.standing_frames;
    const TextSeen t = text_seen();
    if (t.prompt == "PUSH START") ++s.prompt_frames;
    s.most_off_the_lines = std::max(s.most_off_the_lines, t.off_the_lines);
}

TEST(GalvoTitleAfterPlay, TheTitleAfterTheDemonstrationShowsOneStartLine) {
    TitleAfterDemo seen;
    g_demo = &seen;
    const console::RunResult r = galvo_test::watched_run("galvo_title_after_demo", 5100, look_after_demo);
    g_demo = nullptr;
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << r.message;
    ASSERT_GT(seen.standing_frames, 300) << "the second title stands";
    EXPECT_GT(seen.prompt_frames, seen.standing_frames / 2) << "its prompt blinks: shown 60 frames, hidden 30";
    EXPECT_EQ(seen.most_off_the_lines, 0) << "no start text over the prompt";
}

}  // namespace
