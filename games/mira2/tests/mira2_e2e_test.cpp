// The program `mira2` run headless on the test disc as a person runs it: it
// keeps presenting frames for a minute's budget and ends cleanly without
// leaving for another program; through the pad, START opens the shell's pause
// menu, and its end of play (answered yes) ends the test card's cycle, which
// leaves through game_quit, main's shutdown and the hand-over to the front
// end, which the next program reads back; its quit saves and leaves by the
// shell's own road.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/kernel/run.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

using Ran = harness::ProgramRun;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::module_program, args); }

std::vector<std::string> options(const std::string& out, int frames, int every) {
    return {"--disc",   harness::test_disc_dir(), "--memstick", out + "/ms", "--state", out + "/state",
            "--frames", std::to_string(frames),   "--screenshot-every", std::to_string(every), "--out", out};
}

bool menu_open(const std::string& out, int vblank) {
    console::Rgba f;
    if (!harness::read_frame(out, vblank, &f)) {
        ADD_FAILURE() << "no frame " << vblank;
        return false;
    }
    return harness::shell_menu_open(f);
}

TEST(Mira2Program, RunsAMinuteHeadlessAndEndsCleanly) {
    const std::string out = harness::temp_dir("mira2_run");
    const Ran r = run_program(options(out, 3600, 300));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran 3600 frames"), std::string::npos) << r.output;
    for (int v = 300; v <= 3600; v += 300)
        EXPECT_TRUE(std::filesystem::exists(out + "/frame_" + std::to_string(v) + ".png")) << "frame " << v;
    EXPECT_FALSE(menu_open(out, 3600)) << "nothing opens without the pad";
    console::ProgramStartRecord start;
    EXPECT_FALSE(console::read_program_start(out + "/state", &start)) << "the module left for " << start.path;
}

// START, down to the pause menu's end of play, decide; the question is
// answered yes (left, decide).
const char kEndOfPlayScript[] =
    "100 press START\n"
    "+20 press DOWN\n"
    "+4  press DOWN\n"
    "+4  press DOWN\n"
    "+4  press DOWN\n"
    "+6  press CROSS\n"
    "+30 press LEFT\n"
    "+6  press CROSS\n"
    "900 end\n";

TEST(Mira2Program, ThePauseMenusEndOfPlayLeavesForTheFrontEnd) {
    const std::string out = harness::temp_dir("mira2_quit");
    const std::string script = out + "/pad.txt";
    harness::write_file(script, kEndOfPlayScript, sizeof kEndOfPlayScript - 1);
    std::vector<std::string> args = options(out, 900, 10);
    args.insert(args.end(), {"--pad-script", script});
    const Ran r = run_program(args);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_FALSE(menu_open(out, 90)) << "nothing is open before the press";
    EXPECT_TRUE(menu_open(out, 130)) << "START opened the pause menu";
    EXPECT_NE(r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Return'"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("ran 900 frames"), std::string::npos) << "the module left before its budget";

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

// The pause menu's quit (its last item, answered yes) leaves through the
// shell's own road: the automatic save (every prompt answered yes) writes the
// system data on the stick, then the front end is started.
TEST(Mira2Program, ThePauseMenusQuitSavesAndLeavesForTheFrontEnd) {
    const std::string out = harness::temp_dir("mira2_quit_save");
    std::vector<std::string> args = options(out, 2000, 100);
    args.insert(args.end(), {"--pad-script", std::string(build_paths::source_dir) + "/testing/pad_scripts/quit_and_save.txt"});
    const Ran r = run_program(args);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("program start: disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX -- 'Return'"),
              std::string::npos)
        << r.output;
    EXPECT_TRUE(std::filesystem::exists(out + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"))
        << "the automatic save wrote the system data";
}

}  // namespace
