// The program `pellam` run headless on the test disc as a person would run
// it: a cold start and a start with a hand-over block left by a program
// before it both show the loading screen, reach the game's frame loop on the
// attract side with its title picture and keep presenting frames until the
// frame budget ends; a
// damaged hand-over block sends the program back to the front end. The pad
// script new_game_and_quit.txt beside this file plays a new game from the
// play-mode menu and quits through the pause menu to the front end with the
// automatic save.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "console/host/module_entry.h"
#include "console/kernel/run.h"
#include "games/pellam/port/leaving.h"
#include "games/pellam/port/renderer.h"
#include "games/pellam/port/sound_start.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/tests/program_fixture.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/save/system_data.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

using Ran = harness::ProgramRun;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::module_program, args); }

constexpr int kFrames = 240;
constexpr int kEvery = 2;

std::vector<std::string> options(const std::string& out, const std::string& state) {
    return {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--state", state, "--frames",
            std::to_string(kFrames), "--screenshot-every", std::to_string(kEvery), "--out", out};
}

using harness::lit_pixels;
using harness::read_frame;
using harness::shell_menu_open;

// Lit pixels inside the loading screen's bar and caption (x 285-458, y 244-258).
int bar_pixels(const console::Rgba& f) { return lit_pixels(f, 285, 244, 459, 259); }

// Lit pixels in the middle of the screen, where the attract side shows its
// title picture and the shell's menus open.
int middle_pixels(const console::Rgba& f) { return lit_pixels(f, 130, 60, 350, 176); }

// What a person sees of a run: the loading screen early (its bar and caption
// in an otherwise dark screen), then the game's frames, its title picture in
// the middle, presented to the end of the budget.
void expect_loading_then_game(const std::string& out) {
    int loading = 0;
    for (int v = kEvery; v <= 40; v += kEvery) {
        console::Rgba f;
        if (read_frame(out, v, &f) && bar_pixels(f) > 0 && middle_pixels(f) == 0) ++loading;
    }
    EXPECT_GT(loading, 0) << "the loading screen shows while the module starts";
    console::Rgba a, b;
    ASSERT_TRUE(read_frame(out, kFrames - 40, &a));
    ASSERT_TRUE(read_frame(out, kFrames, &b));
    ASSERT_EQ(a.width, 480);
    ASSERT_EQ(a.height, 272);
    EXPECT_GT(middle_pixels(a), 1000) << "the attract side shows its title picture";
    EXPECT_GT(middle_pixels(b), 1000) << "the attract side shows its title picture";
    EXPECT_FALSE(shell_menu_open(b)) << "no menu opens by itself";
    for (int v = 60; v <= kFrames; v += kEvery)
        EXPECT_TRUE(std::filesystem::exists(out + "/frame_" + std::to_string(v) + ".png")) << v;
}

TEST(PellamProgram, StartsColdAndRunsItsFrames) {
    const std::string out = harness::temp_dir("pellam_cold");
    const Ran r = run_program(options(out, out + "/state"));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos) << r.output;
    expect_loading_then_game(out);
}

// START pressed on the attract side (the program's attract demonstration)
// opens the shell's play-mode menu over the game's picture.
TEST(PellamProgram, StartOnTheAttractSideOpensThePlayModeMenu) {
    const std::string out = harness::temp_dir("pellam_start");
    const std::string script = out + "/pad.txt";
    harness::write_file(script, "150 press START\n200 end\n", 24);
    std::vector<std::string> args = options(out, out + "/state");
    args.insert(args.end(), {"--pad-script", script});
    const Ran r = run_program(args);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    console::Rgba before, after;
    ASSERT_TRUE(read_frame(out, 140, &before));
    ASSERT_TRUE(read_frame(out, 200, &after));
    EXPECT_FALSE(shell_menu_open(before)) << "nothing is open before the press";
    EXPECT_TRUE(shell_menu_open(after)) << "the menu shows after it";
    EXPECT_GT(middle_pixels(after), 5000) << "the menu shows after it";
}

// A program before this one (the module itself, here) leaves its hand-over
// block in the console state's video memory and starts the front end.
console::ProgramStartRecord leave_handover(const std::string& state) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.state_dir = state;
    const console::RunResult r = harness::run_console(c, [] {
        load_system_modules();
        char name[] = "pellam";
        char* argv[] = {name, nullptr};
        shell_startup(1, argv);
        psx_gpu_reset(3);
        pellam::video_init();
        pellam::graphics_init();
        pellam::tile_pools_init();
        pellam::sound_start();
        pellam::exit_to_loader();
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    return r.program_start;
}

TEST(PellamProgram, StartsWithAHandOverBlock) {
    const std::string out = harness::temp_dir("pellam_handover");
    const std::string state = out + "/state";
    const console::ProgramStartRecord start = leave_handover(state);
    const std::vector<std::string> words = harness::start_words(start);
    ASSERT_EQ(words.size(), 2u);
    ASSERT_GE(start.arguments.size(), 7u);
    ASSERT_EQ(std::memcmp(start.arguments.data(), "Return", 7), 0);
    std::vector<std::string> args = options(out, state);
    args.push_back("--");
    args.insert(args.end(), words.begin(), words.end());
    const Ran r = run_program(args);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("program start"), std::string::npos) << "the block was accepted: " << r.output;
    EXPECT_NE(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos) << r.output;
    expect_loading_then_game(out);
}

TEST(PellamProgram, ADamagedHandOverGoesBackToTheFrontEnd) {
    const std::string out = harness::temp_dir("pellam_damaged");
    const std::string state = out + "/state";
    leave_handover(state);
    std::vector<std::string> args = options(out, state);
    args.insert(args.end(), {"--", "Return", "\\x00\\x01"});
    const Ran r = run_program(args);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Reboot'"), std::string::npos)
        << r.output;
}

std::string new_game_script() {
    return (std::filesystem::path(build_paths::source_dir) / "games" / "pellam" / "tests" / "new_game_and_quit.txt").string();
}

std::vector<uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

constexpr int kPlayFrames = 1500;

// The play as the program runs it, cold or after a program that left its
// hand-over block: the front end is started with "Return" once the automatic
// save has written the system data to the memory stick.
void expect_new_game_and_quit(const std::string& out, const std::string& state,
                              const std::vector<std::string>& start) {
    const std::string ms = out + "/ms";
    std::filesystem::create_directories(ms);
    std::vector<std::string> args = {"--disc", harness::test_disc_dir(), "--memstick", ms,  "--state", state,
                                     "--frames", std::to_string(kPlayFrames), "--pad-script", new_game_script(),
                                     "--screenshot-every", "10", "--out", out};
    if (!start.empty()) {
        args.push_back("--");
        args.insert(args.end(), start.begin(), start.end());
    }
    const Ran r = run_program(args);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("ran " + std::to_string(kPlayFrames) + " frames"), std::string::npos)
        << "the program left before the frame budget ended: " << r.output;

    // The play-mode menu opened on START and closed once the new game began.
    console::Rgba attract, menu, game;
    ASSERT_TRUE(read_frame(out, 140, &attract));
    ASSERT_TRUE(read_frame(out, 190, &menu));
    ASSERT_TRUE(read_frame(out, 400, &game));
    EXPECT_FALSE(shell_menu_open(attract));
    EXPECT_TRUE(shell_menu_open(menu)) << "the play-mode menu shows";
    EXPECT_FALSE(shell_menu_open(game)) << "the menu has closed";

    // The automatic save: the system-data file "SAVE.DAT" of slot U000.
    const std::vector<uint8_t> saved = read_all(ms + "/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT");
    EXPECT_EQ(saved.size(), kSettingsStoreSize + kSystemDataStreamSize);
    EXPECT_FALSE(std::filesystem::exists(ms + "/PSP/SAVEDATA/ULUS47206U001/SAVE.DAT"))
        << "the play was not kept as a checkpoint";

    console::ProgramStartRecord front;
    ASSERT_TRUE(console::read_program_start(state, &front)) << r.output;
    EXPECT_EQ(front.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    ASSERT_GE(front.arguments.size(), 7u);
    EXPECT_EQ(std::memcmp(front.arguments.data(), "Return", 7), 0);
}

TEST(PellamProgram, ANewGameColdThenTheQuitSavesAndReturnsToTheFrontEnd) {
    const std::string out = harness::temp_dir("pellam_play_cold");
    expect_new_game_and_quit(out, out + "/state", {});
}

TEST(PellamProgram, ANewGameAfterAHandOverThenTheQuitSavesAndReturns) {
    const std::string out = harness::temp_dir("pellam_play_handover");
    const std::string state = out + "/state";
    const std::vector<std::string> words = harness::start_words(leave_handover(state));
    ASSERT_EQ(words.size(), 2u);
    expect_new_game_and_quit(out, state, words);
}

// The same play run in this process, where the program's cells can be read
// once it has started the front end: the new game's start ran (the program
// is in its game mode with a play going on).
TEST(PellamProgram, TheNewGameRunsTheProgramsGameStart) {
    const std::string out = harness::temp_dir("pellam_play_cells");
    std::filesystem::create_directories(out + "/ms");
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.state_dir = out + "/state";
    c.memstick_dir = out + "/ms";
    c.frames = kPlayFrames;
    c.pad_script = new_game_script();
    // The program's cells as a new process loads them.
    pellam_test::machine_from_load();
    const console::RunResult r = harness::run_console(c, [] {
        char name[] = "pellam";
        char* argv[] = {name, nullptr};
        module_main(1, argv);
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    EXPECT_EQ(pellam::mem.game_mode, 2) << "the game mode";
    EXPECT_EQ(pellam::mem.in_play, 1) << "a play goes on";
}

}  // namespace
