// The program `mira2` run headless on the test disc as a person runs it.
// With no input it keeps presenting the attract for a minute's budget and
// ends cleanly without leaving for another program: the opening, the title,
// the demonstrations and the high scores in their order, the same game state
// frame by frame in two runs, no menu opened. In a game START opens the
// shell's pause menu: its end of play (answered yes) ends the game, the
// shell's automatic save runs, and the attract comes back; its quit saves and
// leaves for the front end with the hand-over block, which the next program
// reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/host/headless/screenshot.h"
#include "console/input/pad.h"
#include "console/kernel/run.h"
#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/tests/program_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

using Ran = harness::ProgramRun;
using mira2::game_state;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::module_program, args); }

std::vector<std::string> options(const std::string& out, int frames, int every) {
    return {"--disc",   harness::test_disc_dir(), "--memstick", out + "/ms", "--state", out + "/state",
            "--frames", std::to_string(frames),   "--screenshot-every", std::to_string(every), "--out", out};
}

uint64_t picture_hash(const std::string& out, int vblank) {
    console::Rgba f;
    if (!harness::read_frame(out, vblank, &f)) {
        ADD_FAILURE() << "no frame " << vblank;
        return 0;
    }
    return console::rgba_hash(f);
}

bool scene_open() { return scene_manager() != nullptr && scene_manager()->Top() >= 0; }

// The opening runs 3465 frames of our title data; the title comes after it.
constexpr int kTitleFrames = 662;

TEST(Mira2Program, RunsAMinuteHeadlessAndEndsCleanly) {
    const std::string out = harness::temp_dir("mira2_run");
    const Ran r = run_program(options(out, 3600, 300));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran 3600 frames"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("refused"), std::string::npos) << "every data file is taken: " << r.output;
    for (int v = 300; v <= 3600; v += 300)
        EXPECT_TRUE(std::filesystem::exists(out + "/frame_" + std::to_string(v) + ".png")) << "frame " << v;
    // The opening scrolls (its pictures differ), then the title stands.
    EXPECT_NE(picture_hash(out, 600), picture_hash(out, 1200));
    EXPECT_NE(picture_hash(out, 1200), picture_hash(out, 1800));
    EXPECT_NE(picture_hash(out, 3300), picture_hash(out, 3600)) << "the opening gave way to the title";
    console::ProgramStartRecord start;
    EXPECT_FALSE(console::read_program_start(out + "/state", &start)) << "the module left for " << start.path;
}

// The work block past the scheduler's slots (whose context ids differ from
// run to run), as a hash.
uint64_t work_block_hash() {
    const auto* b = reinterpret_cast<const uint8_t*>(&game_state) + offsetof(mira2::GameState, players);
    const size_t n = sizeof game_state - offsetof(mira2::GameState, players);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

struct AttractRun {
    std::vector<std::string> steps;  // "opening", "title", "demo N", "scores"
    std::vector<uint32_t> at;        // the vertical blank each began
    std::vector<uint64_t> hashes;    // the work block each frame until the second opening
    bool scene_opened = false;
};

AttractRun attract_run() {
    AttractRun run;
    mira2_test::ProgramConfig config;
    config.out = harness::temp_dir("mira2_attract");
    config.frames = 9000;
    mira2_test::run_program_in_process(config, [&run] {
        int last = -1;
        for (;;) {
            console::display::WaitVblankStart();
            if (scene_manager() == nullptr || game_state.slots[0].entry == nullptr) continue;  // still loading
            run.scene_opened = run.scene_opened || scene_open();
            const int step = game_state.flow.attract_step;
            const bool done = run.steps.size() >= 9;
            if (!done) run.hashes.push_back(work_block_hash());
            if (step == last || done) continue;
            last = step;
            std::string name = step == 0 ? "opening" : step == 4 || step == 7 ? "scores" : "title";
            if (step == 2 || step == 5) name = "demo " + std::to_string(game_state.flow.demo_index);
            run.steps.push_back(name);
            run.at.push_back(console::display::GetVcount());
        }
    });
    return run;
}

TEST(Mira2Program, TheAttractShowsItsScreensInOrderTheSameInTwoRuns) {
    const AttractRun first = attract_run();
    const std::vector<std::string> expected = {"opening", "title", "demo 0", "title", "scores",
                                               "demo 1",  "title", "scores", "opening"};
    EXPECT_EQ(first.steps, expected);
    ASSERT_GE(first.at.size(), 3u);
    EXPECT_EQ(first.at[2] - first.at[1], static_cast<uint32_t>(kTitleFrames)) << "the title's frames";
    EXPECT_FALSE(first.scene_opened) << "nothing opens without the pad";

    const AttractRun second = attract_run();
    EXPECT_EQ(second.steps, expected);
    ASSERT_EQ(second.at.size(), first.at.size());
    for (size_t i = 1; i < first.at.size(); ++i)
        EXPECT_EQ(second.at[i] - second.at[0], first.at[i] - first.at[0]) << "step " << i;
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    for (size_t i = 0; i < first.hashes.size(); ++i)
        if (second.hashes[i] != first.hashes[i]) {
            ADD_FAILURE() << "the game state differs at frame " << i << " of the attract";
            break;
        }
    EXPECT_NE(first.hashes.front(), first.hashes.back()) << "the block changes as the attract goes on";
}

// The pixels of line y from x0 to x1 that are not black: a stage cell is
// opaque, however dark its colours.
int drawn_pixels(const console::Rgba& f, int x0, int y, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        const uint8_t* p = &f.pixels[static_cast<size_t>((y * f.width + x) * 4)];
        n += (p[0] | p[1] | p[2]) != 0 ? 1 : 0;
    }
    return n;
}

// Demonstration 0 plays stage 1 in the default display mode 1: the stage
// fills the picture's column (screen x 77 to 280, every line) from the
// stage's start on (after the opening's 3465 frames and the title's 662,
// whose black under its backdrop and emblem is no stage), and keeps filling
// it after the stage's palette swap
// (about frame 4470 of a run from power-on), which turns plane A's first
// three palettes to their dusk colours. No display switch happens without
// the pad: the column stays where it is.
TEST(Mira2Program, TheDemonstrationsStageFillsItsColumnThroughThePaletteSwap) {
    const std::string out = harness::temp_dir("mira2_demo_column");
    const Ran r = run_program(options(out, 5000, 100));
    ASSERT_EQ(r.exit_code, 0) << r.output;
    constexpr int kLeft = 90, kRight = 270;  // inside the column, clear of the panels
    for (int v = 4200; v <= 5000; v += 100) {
        console::Rgba f;
        ASSERT_TRUE(harness::read_frame(out, v, &f)) << "frame " << v;
        // A column of plane cells is 12 of the picture's lines in this mode
        // (13 or 14 on the screen): no run of 10 lines may lack the stage (a
        // sprite's dark row may).
        int run = 0, longest = 0, longest_end = 0;
        for (int y = 0; y < f.height; ++y) {
            run = drawn_pixels(f, kLeft, y, kRight) < (kRight - kLeft) / 2 ? run + 1 : 0;
            if (run > longest) longest = run, longest_end = y;
        }
        EXPECT_LT(longest, 10) << "frame " << v << ": lines " << longest_end - longest + 1 << " to " << longest_end
                               << " of the column show no stage";
        EXPECT_EQ(harness::lit_pixels(f, 0, 0, 59, f.height), 0) << "frame " << v << ": the column moved";
    }
}

// START on the title and the play-mode menu's new game (CROSS): the game
// runs from frame 3600 on.
constexpr uint32_t kTitleStart = 3500, kMenuDecide = 3540, kPauseStart = 3700;

// The pause menu over the game, then the end of play (its fifth item,
// four DOWNs) answered yes (LEFT, CROSS): the game ends, the shell's
// automatic save runs (every prompt answered yes: LEFT, CROSS), and the
// attract comes back with the opening; the module does not leave.
TEST(Mira2Program, ThePauseMenusEndOfPlayEndsTheGameAndTheAttractComesBack) {
    struct Seen {
        bool running = false, paused = false, ended = false;
        std::vector<int> scenes;  // the scenes that opened after the end of play
        uint32_t opening_at = 0;
    } seen;
    mira2_test::ProgramConfig config;
    config.out = harness::temp_dir("mira2_end_of_play");
    config.frames = 6000;
    const console::RunResult r = mira2_test::run_program_in_process(config, [&seen] {
        namespace t = console::test;
        using namespace console::ctrl;
        const struct {
            uint32_t at, button;
        } presses[] = {{kTitleStart, kStart}, {kMenuDecide, kCross}, {kPauseStart, kStart},
                       {kPauseStart + 20, kDown}, {kPauseStart + 24, kDown}, {kPauseStart + 28, kDown},
                       {kPauseStart + 32, kDown}, {kPauseStart + 38, kCross}, {kPauseStart + 68, kLeft},
                       {kPauseStart + 74, kCross}};
        for (const auto& p : presses) t::pad_press(p.button, p.at, 2);
        for (uint32_t answer = kPauseStart + 120;;) {
            console::display::WaitVblankStart();
            const uint32_t v = console::display::GetVcount();
            if (v == kPauseStart - 5) seen.running = game_state.flow.play_state == mira2::kPlayRunning;
            if (v == kPauseStart + 30) seen.paused = scene_open();
            if (v > kPauseStart + 80 && v < kPauseStart + 200 && game_state.flow.play_state == mira2::kPlayNone)
                seen.ended = true;
            if (v > kPauseStart + 80 && scene_open()) {
                const int id = scene_manager()->Stack(scene_manager()->Top()).id;
                if (seen.scenes.empty() || seen.scenes.back() != id) seen.scenes.push_back(id);
            }
            if (v >= answer && scene_open()) {
                t::pad_press(kLeft, v + 1, 2);
                t::pad_press(kCross, v + 7, 2);
                answer = v + 40;
            }
            if (seen.ended && seen.opening_at == 0 && !scene_open() && game_state.flow.attract_step == 0 &&
                game_state.slots[0].entry != nullptr && game_state.frame_counter > 10)
                seen.opening_at = v;
        }
    });
    EXPECT_EQ(r.end, console::RunEnd::FramesDone) << "the module did not leave: " << r.message;
    EXPECT_TRUE(seen.running) << "the game ran";
    EXPECT_TRUE(seen.paused) << "START opened the pause menu";
    EXPECT_TRUE(seen.ended) << "the end of play ended the game";
    std::string ids;
    for (int id : seen.scenes) ids += std::to_string(id) + " ";
    EXPECT_NE(std::find(seen.scenes.begin(), seen.scenes.end(), kSceneSaveFirst), seen.scenes.end())
        << "the shell's automatic save ran; scenes " << ids;
    EXPECT_NE(seen.opening_at, 0u) << "the attract came back";
}

// The pause menu's quit (its last item, five DOWNs, answered yes) leaves
// through the shell's own road: the automatic save (every prompt answered
// yes) writes the system data on the stick, then the front end is started
// with the hand-over block, which the next program accepts.
TEST(Mira2Program, ThePauseMenusQuitSavesAndLeavesForTheFrontEnd) {
    const std::string out = harness::temp_dir("mira2_quit_save");
    std::string script = std::to_string(kTitleStart) + " press START\n" + std::to_string(kMenuDecide) +
                         " press CROSS\n" + std::to_string(kPauseStart) +
                         " press START\n+20 press DOWN\n+4 press DOWN\n+4 press DOWN\n+4 press DOWN\n+4 press DOWN\n"
                         "+6 press CROSS\n+30 press LEFT\n+6 press CROSS\n";
    for (int i = 0; i < 60; ++i) script += "+40 press LEFT\n+6 press CROSS\n";
    script += "9000 end\n";
    harness::write_file(out + "/pad.txt", script.data(), script.size());
    std::vector<std::string> args = options(out, 9000, 10);
    args.insert(args.end(), {"--pad-script", out + "/pad.txt"});
    const Ran r = run_program(args);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_FALSE(harness::shell_menu_open([&] {
        console::Rgba f;
        harness::read_frame(out, kPauseStart - 10, &f);
        return f;
    }())) << "nothing is open before the press";
    console::Rgba menu;
    ASSERT_TRUE(harness::read_frame(out, kPauseStart + 30, &menu));
    EXPECT_TRUE(harness::shell_menu_open(menu)) << "START opened the pause menu";
    EXPECT_NE(r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Return'"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("ran 9000 frames"), std::string::npos) << "the module left before its budget";
    EXPECT_TRUE(std::filesystem::exists(out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"))
        << "the automatic save wrote the system data";

    console::ProgramStartRecord start;
    ASSERT_TRUE(console::read_program_start(out + "/state", &start));
    EXPECT_EQ(start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    ASSERT_EQ(start.arguments.size(), 10u);
    EXPECT_EQ(std::memcmp(start.arguments.data(), "Return", 7), 0);

    // The next program, started as the front end starts a module with the
    // block, accepts it and runs its frames.
    std::vector<std::string> next = options(out + "/next", 120, 60);
    next[5] = out + "/state";
    const std::vector<std::string> words = harness::start_words(start);
    next.push_back("--");
    next.insert(next.end(), words.begin(), words.end());
    const Ran again = run_program(next);
    EXPECT_EQ(again.exit_code, 0) << again.output;
    EXPECT_EQ(again.output.find("program start"), std::string::npos) << "the block was accepted: " << again.output;
    EXPECT_NE(again.output.find("ran 120 frames"), std::string::npos) << again.output;
}

}  // namespace
