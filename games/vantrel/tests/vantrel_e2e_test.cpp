// The program `vantrel` run headless on the test disc as a person runs it: it
// shows the loading screen, keeps presenting frames until its budget ends and
// leaves nothing behind; START on the title opens the shell's play-mode menu,
// START in the attract demo brings the title back; the launcher road leaves
// the hand-over block, which the next program reads back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "console/kernel/run.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/tests/pass_fixture.h"
#include "games/vantrel/tests/task_fixture.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

using Ran = harness::ProgramRun;
using vantrel_test::kProbeSlot;

constexpr int kFrames = 120;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::module_program, args); }

std::vector<std::string> options(const std::string& out, const std::string& state, int frames = kFrames,
                                 int every = 1) {
    return {"--disc",  harness::test_disc_dir(), "--memstick", out + "/ms", "--state", state, "--frames",
            std::to_string(frames), "--screenshot-every", std::to_string(every), "--out", out};
}

// Lit pixels of a rectangle of the frame kept at `vblank`; -1 when there is
// none.
int lit_in_frame(const std::string& out, int vblank, int x0, int y0, int x1, int y1) {
    console::Rgba f;
    return harness::read_frame(out, vblank, &f) ? harness::lit_pixels(f, x0, y0, x1, y1) : -1;
}

// Lit pixels inside the loading screen's bar and caption (x 285-458, y 244-258).
int bar_pixels(const std::string& out, int vblank) { return lit_in_frame(out, vblank, 285, 244, 459, 259); }

// Lit pixels in the middle of the game area (x 150-289, y 60-175), where the
// title and the stages show.
int game_pixels(const std::string& out, int vblank) { return lit_in_frame(out, vblank, 150, 60, 290, 176); }

// The run with a pad script written beside its output, every tenth frame kept.
Ran run_with_pad(const std::string& out, const std::string& script, int frames) {
    const std::string path = out + "/pad.txt";
    harness::write_file(path, script.data(), script.size());
    std::vector<std::string> args = options(out, out + "/state", frames, 10);
    args.insert(args.end(), {"--pad-script", path});
    return run_program(args);
}

// The shell's play-mode menu is open on the frame kept at `vblank`.
bool menu_open(const std::string& out, int vblank) {
    console::Rgba f;
    if (!harness::read_frame(out, vblank, &f)) {
        ADD_FAILURE() << "no frame " << vblank;
        return false;
    }
    return harness::shell_menu_open(f);
}

TEST(VantrelProgram, RunsHeadlessForItsFramesAndEndsCleanly) {
    const std::string out = harness::temp_dir("vantrel_run");
    const Ran r = run_program(options(out, out + "/state"));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos) << r.output;
    int loading = 0;
    for (int v = 1; v <= 30; ++v) loading += bar_pixels(out, v) > 0 && game_pixels(out, v) == 0 ? 1 : 0;
    EXPECT_GT(loading, 0) << "the loading screen shows while the module starts";
    EXPECT_GT(game_pixels(out, kFrames), 5000) << "the title shows in the game area";
    for (int v = 1; v <= kFrames; ++v)
        EXPECT_TRUE(std::filesystem::exists(out + "/frame_" + std::to_string(v) + ".png")) << "frame " << v;
    console::ProgramStartRecord start;
    EXPECT_FALSE(console::read_program_start(out + "/state", &start)) << "the module left for " << start.path;
}

// START on the title opens the shell's play-mode menu; CROSS on its first
// item closes it again and the program keeps its frames to the budget.
TEST(VantrelProgram, StartOnTheTitleOpensThePlayModeMenuAndCrossClosesIt) {
    const std::string out = harness::temp_dir("vantrel_title_start");
    const Ran r = run_with_pad(out, "100 press START\n300 end\n", 300);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_FALSE(menu_open(out, 90)) << "nothing is open before the press";
    EXPECT_TRUE(menu_open(out, 160));
    EXPECT_TRUE(menu_open(out, 300)) << "the menu waits for the player";

    const std::string closed = harness::temp_dir("vantrel_title_cross");
    const Ran c = run_with_pad(closed, "100 press START\n160 press CROSS\n400 end\n", 400);
    EXPECT_EQ(c.exit_code, 0) << c.output;
    EXPECT_NE(c.output.find("ran 400 frames"), std::string::npos) << c.output;
    EXPECT_TRUE(menu_open(closed, 150));
    EXPECT_FALSE(menu_open(closed, 240)) << "the decision closed the menu";
    EXPECT_FALSE(menu_open(closed, 400));
}

// START during the attract demo opens no menu: it ends the demo and brings
// the title back, where the next START opens the menu. Without the first
// press the demo is still on at the second press, which opens nothing.
TEST(VantrelProgram, StartDuringTheDemoReturnsToTheTitle) {
    const std::string out = harness::temp_dir("vantrel_demo_start");
    const Ran r = run_with_pad(out, "800 press START\n1000 press START\n1100 end\n", 1100);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_FALSE(menu_open(out, 850)) << "the press in the demo opens no menu";
    EXPECT_FALSE(menu_open(out, 990));
    EXPECT_TRUE(menu_open(out, 1040)) << "the title is back and takes START";

    const std::string demo = harness::temp_dir("vantrel_demo_only");
    const Ran d = run_with_pad(demo, "1000 press START\n1100 end\n", 1100);
    EXPECT_EQ(d.exit_code, 0) << d.output;
    EXPECT_NE(d.output.find("ran 1100 frames"), std::string::npos) << d.output;
    EXPECT_FALSE(menu_open(demo, 1040)) << "the demo was on at the press";
}

// With no game, no demo and no menu request, a soft reset leaves for the
// launcher: the module as the program starts it, with a task that asks for
// the soft reset a few frames in.
console::ProgramStartRecord leave_for_the_launcher(const std::string& out) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = out + "/ms";
    c.state_dir = out + "/state";
    const console::RunResult r = harness::run_console(c, [] {
        vantrel_test::first_pass_setup();
        vantrel::task_create(kProbeSlot, [] {
            vantrel::task_sleep(5);
            vantrel::play_flags = 0;
            vantrel::demo_running = 0;
            vantrel::menu_reset_request = 0;
            vantrel::soft_reset();
        });
        vantrel::pass_run();
    });
    EXPECT_EQ(r.end, console::RunEnd::ProgramStart) << r.message;
    return r.program_start;
}

TEST(VantrelProgram, TheLauncherRoadLeavesAHandOverBlockTheNextProgramReads) {
    const std::string out = harness::temp_dir("vantrel_launcher");
    const std::string state = out + "/state";
    const console::ProgramStartRecord start = leave_for_the_launcher(out);
    EXPECT_EQ(start.path, "disc0:/PSP_GAME/USRDIR/LAUNCHER/LAUNCHER.PRX");
    ASSERT_EQ(start.arguments.size(), 10u);
    EXPECT_EQ(std::memcmp(start.arguments.data(), "Return", 7), 0);
    EXPECT_EQ(start.arguments[9], 0);
    console::ProgramStartRecord kept;
    ASSERT_TRUE(console::read_program_start(state, &kept));
    EXPECT_EQ(kept.path, start.path);
    EXPECT_EQ(kept.arguments, start.arguments);

    // The next program, started as the launcher would start a module.
    std::vector<std::string> args = options(out, state);
    const std::vector<std::string> words = harness::start_words(start);
    args.push_back("--");
    args.insert(args.end(), words.begin(), words.end());
    const Ran accepted = run_program(args);
    EXPECT_EQ(accepted.exit_code, 0) << accepted.output;
    EXPECT_EQ(accepted.output.find("program start"), std::string::npos) << "the block was accepted: " << accepted.output;
    EXPECT_NE(accepted.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos)
        << accepted.output;

    // The same block with a checksum that does not match it is refused.
    leave_for_the_launcher(out);
    args = options(out, state);
    args.insert(args.end(), {"--", "Return", "\\x00\\x01"});
    const Ran refused = run_program(args);
    EXPECT_EQ(refused.exit_code, 0) << refused.output;
    EXPECT_NE(refused.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Reboot'"),
              std::string::npos)
        << refused.output;
}

}  // namespace
