// The program `qv2` run headless on the test disc as a person runs it: a
// minute of frames (3600) with nothing at the pad, after which it ends
// cleanly with a picture on the screen and without having left for another
// program, having found every file of the first edition it looked for.
#include <gtest/gtest.h>

#include <string>

#include "console/host/headless/screenshot.h"
#include "console/kernel/run.h"
#include "games/galvo/tests/program/headless_run.h"
#include "testing/harness/frames.h"

namespace {

constexpr int kFrames = 3600;
constexpr int kEvery = 600;

TEST(Qv2Program, RunsAMinuteOfFramesHeadlessAndEndsCleanly) {
    const galvo::RunFolder folder("qv2_run");
    const std::string& out = folder.path;
    const harness::ProgramRun r = galvo::run_headless(out, kFrames, kEvery);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos) << r.output;
    // Every file of the first edition the program looked for is on the disc,
    // whole: the console names a missing one, the engine a refused one.
    galvo::for_each_line(r.output, [](const std::string& line) {
        if (line.find("/QZ3/") == std::string::npos) return;
        EXPECT_EQ(line.find("not on the disc"), std::string::npos) << line;
        EXPECT_EQ(line.find("too short"), std::string::npos) << line;
        EXPECT_EQ(line.find("longer than its buffer"), std::string::npos) << line;
    });
    // The last frame is not black (where the cycle stands then, the standing
    // title shows its prompt at the least), and the minute shows whole
    // pictures (the demonstration's select and fight).
    int whole = 0;
    for (int v = kEvery; v <= kFrames; v += kEvery) {
        console::Rgba f;
        ASSERT_TRUE(harness::read_frame(out, v, &f)) << "frame " << v;
        const int lit = harness::lit_pixels(f, 0, 0, 480, 272);
        if (lit > 100000) ++whole;
        if (v == kFrames) EXPECT_GT(lit, 500) << "a picture stands on the last frame";
    }
    EXPECT_GE(whole, 1) << "whole pictures in the minute";
    console::ProgramStartRecord start;
    EXPECT_FALSE(console::read_program_start(out + "/state", &start)) << "the module left for " << start.path;
}

}  // namespace
