// The program `morevant` run headless on the test disc as a person runs it:
// a minute of frames (3600) with nothing at the pad, after which it ends
// cleanly with exit 0, having found every file it looked for and without
// having left for another program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/kernel/run.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

TEST(MorevantProgram, Runs3600FramesOnTheTestDiscAndExits0) {
    const std::string out = harness::temp_dir("morevant-run");
    const harness::ProgramRun r =
        harness::run_program(build_paths::module_program, {"--disc", harness::test_disc_dir(), "--memstick", out + "/ms",
                                                           "--state", out + "/state", "--frames", "3600",
                                                           "--screenshot-every", "1200", "--out", out});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran 3600 frames"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("not on the disc"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("too short"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(out + "/frame_3600.png")) << "the last frame was kept";
    console::ProgramStartRecord start;
    EXPECT_FALSE(console::read_program_start(out + "/state", &start)) << "the module left for " << start.path;
}

// Without its data file the program stops at once, naming the file (exit 3).
TEST(MorevantProgram, WithoutItsDataFileStopsNamingIt) {
    const std::string disc = harness::temp_dir("morevant-no-data");
    std::filesystem::copy(harness::test_disc_dir(), disc, std::filesystem::copy_options::recursive);
    std::filesystem::remove(disc + "/MOREVANT/PSX_DATA/MOREVA_P.BIN");
    const std::string out = harness::temp_dir("morevant-no-data-out");
    const harness::ProgramRun r = harness::run_program(build_paths::module_program,
                                                       {"--disc", disc, "--memstick", out + "/ms", "--frames", "600"});
    EXPECT_EQ(r.exit_code, 3) << r.output;
    EXPECT_NE(r.output.find("MOREVA_P.BIN"), std::string::npos) << r.output;
}

}  // namespace
