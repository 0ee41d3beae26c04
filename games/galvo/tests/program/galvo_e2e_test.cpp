// The program `galvo` run headless on the test disc as a person runs it: a
// minute of frames (3600) with nothing at the pad, after which it ends
// cleanly with the test card on the screen and without having left for
// another program; ten seconds in which it finds every sound file it loads
// on the disc; and START on the card, from a pad script, which opens the
// shell's play-mode menu over it, where it waits for the player, and whose
// quit, answered yes, leaves for the front end with the hand-over block.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "console/kernel/run.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

// The run's folder, removed when the test ends.
struct RunFolder {
    explicit RunFolder(const std::string& tag) : path(harness::temp_dir(tag)) {}
    ~RunFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    const std::string path;
};

constexpr int kFrames = 3600;
constexpr int kEvery = 600;

// The card's picture is 384 x 240. On a new stick the display mode is 3 and
// the screen size full screen: the picture's lines 12 to 231 (12 cut at the
// top, 8 at the bottom) fill the whole 480 x 272 screen, so a point (x, y)
// of the picture lies at (x * 480 / 384, (y - 12) * 272 / 220).
constexpr int kCutTop = 12, kShownLines = 240 - 12 - 8;
struct Box {
    int x0, y0, x1, y1;  // picture pixels
};
int screen_x(int x) { return x * 480 / 384; }
int screen_y(int y) { return (y - kCutTop) * 272 / kShownLines; }
int lit(const console::Rgba& f, const Box& b) {
    return harness::lit_pixels(f, screen_x(b.x0), screen_y(b.y0), screen_x(b.x1), screen_y(b.y1));
}

// Where the card puts its pieces (engine/modes/game_task_seam.cpp): the title
// "GALVO" in 16-pixel cells from x 152 at y 40, the colour bars along
// y 212-236 (the screen shows them to line 231), each 48 wide (the last one
// near black), the two fighters of
// 32 x 64 from x 120 and x 232 at y 124, and the black band left of the title.
constexpr Box kTitle{152, 40, 232, 56};
constexpr Box kBrightBars{0, 214, 336, 230};
constexpr Box kFighters[] = {{120, 124, 152, 188}, {232, 124, 264, 188}};
constexpr Box kBlankBeside{8, 36, 140, 60};

TEST(GalvoProgram, RunsAMinuteOfFramesHeadlessAndEndsCleanlyOnTheTestCard) {
    const RunFolder folder("galvo_run");
    const std::string& out = folder.path;
    const harness::ProgramRun r = harness::run_program(
        build_paths::module_program,
        {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--state", out + "/state", "--frames",
         std::to_string(kFrames), "--screenshot-every", std::to_string(kEvery), "--out", out});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos) << r.output;
    for (int v = kEvery; v <= kFrames; v += kEvery)
        EXPECT_TRUE(std::filesystem::exists(out + "/frame_" + std::to_string(v) + ".png")) << "frame " << v;

    console::Rgba f;
    ASSERT_TRUE(harness::read_frame(out, kFrames, &f));
    EXPECT_GT(lit(f, kTitle), 200) << "the title's letters";
    EXPECT_EQ(lit(f, kBlankBeside), 0) << "nothing beside the title";
    const int bars = (screen_x(kBrightBars.x1) - screen_x(kBrightBars.x0)) *
                     (screen_y(kBrightBars.y1) - screen_y(kBrightBars.y0));
    EXPECT_GT(lit(f, kBrightBars), bars * 9 / 10) << "the seven bright bars fill their band";
    for (const Box& b : kFighters) EXPECT_GT(lit(f, b), 300) << "a fighter at x " << b.x0;

    console::ProgramStartRecord start;
    EXPECT_FALSE(console::read_program_start(out + "/state", &start)) << "the module left for " << start.path;
}

// The console names every file the program looks for and does not find
// ("<path>: not on the disc"): the sound files the engine and the shell load
// (the bank files under SND/, the music file and the effect bank) are all on
// the test disc.
TEST(GalvoProgram, FindsEverySoundFileItLoadsOnTheTestDisc) {
    const RunFolder folder("galvo_sound_files");
    const std::string& out = folder.path;
    const harness::ProgramRun r = harness::run_program(
        build_paths::module_program, {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--state",
                                      out + "/state", "--frames", "600"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran 600 frames"), std::string::npos) << r.output;
    size_t from = 0;
    while (from < r.output.size()) {
        const size_t end = std::min(r.output.find('\n', from), r.output.size());
        const std::string line = r.output.substr(from, end - from);
        from = end + 1;
        if (line.find("not on the disc") == std::string::npos) continue;
        const std::string path = line.substr(0, line.find(": not on the disc"));
        const char* const kSoundFiles[] = {"/SND/", "BGM.DAT", "SE.DAT", ".S00", ".VB"};
        EXPECT_TRUE(std::none_of(std::begin(kSoundFiles), std::end(kSoundFiles),
                                 [&](const char* s) { return path.find(s) != std::string::npos; }))
            << "a sound file the program looked for: " << line;
    }
}

TEST(GalvoProgram, StartOnTheTestCardOpensThePlayModeMenuOverIt) {
    const RunFolder folder("galvo_start");
    const std::string& out = folder.path;
    const std::string script = "200 press START\n400 end\n";
    harness::write_file(out + "/pad.txt", script.data(), script.size());
    const harness::ProgramRun r = harness::run_program(
        build_paths::module_program,
        {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--state", out + "/state", "--frames", "400",
         "--pad-script", out + "/pad.txt", "--screenshot-every", "10", "--out", out});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran 400 frames"), std::string::npos) << r.output;
    const auto menu_open = [&](int vblank) {
        console::Rgba f;
        if (!harness::read_frame(out, vblank, &f)) {
            ADD_FAILURE() << "no frame " << vblank;
            return false;
        }
        return harness::shell_menu_open(f);
    };
    console::Rgba before;
    ASSERT_TRUE(harness::read_frame(out, 190, &before));
    EXPECT_FALSE(harness::shell_menu_open(before)) << "nothing is open before the press";
    EXPECT_GT(lit(before, kTitle), 200) << "the card stands before the press";
    EXPECT_TRUE(menu_open(250));
    EXPECT_TRUE(menu_open(400)) << "the menu waits for the player";
}

// UP from the menu's first item wraps to its last, the quit; CROSS asks
// "quit the game?", LEFT moves onto yes and CROSS takes it.
TEST(GalvoProgram, ThePlayModeMenusQuitAnsweredYesLeavesForTheFrontEnd) {
    const RunFolder folder("galvo_quit");
    const std::string& out = folder.path;
    const std::string script = "200 press START\n260 press UP\n290 press CROSS\n340 press LEFT\n370 press CROSS\n900 end\n";
    harness::write_file(out + "/pad.txt", script.data(), script.size());
    const harness::ProgramRun r = harness::run_program(
        build_paths::module_program, {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--state",
                                      out + "/state", "--frames", "900", "--pad-script", out + "/pad.txt"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("ran 900 frames"), std::string::npos) << "the module left before its budget";
    console::ProgramStartRecord start;
    ASSERT_TRUE(console::read_program_start(out + "/state", &start)) << r.output;
    EXPECT_EQ(start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    ASSERT_GE(start.arguments.size(), 7u);
    EXPECT_EQ(std::string(start.arguments.begin(), start.arguments.begin() + 7), std::string("Return", 7))
        << "the front end is told to read the hand-over block";
}

}  // namespace
