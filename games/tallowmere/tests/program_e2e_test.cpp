// The program `tallowmere` run headless as a person runs it: on the test disc
// it shows the loading screen with its bar, then the test card, runs 3600
// frames and exits 0; with a damaged graphics file it stops at once with exit
// 3 and a message naming the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "games/tallowmere/data/graphics_files.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

harness::ProgramRun run(const std::vector<std::string>& args) {
    return harness::run_program(build_paths::module_program, args);
}

TEST(TallowmereProgram, Runs3600FramesOnTheTestDiscAndExits0) {
    const std::string out = harness::temp_dir("tallowmere-run");
    const harness::ProgramRun r = run({"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--frames",
                                       "3600", "--screenshot-every", "100", "--out", out});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran 3600 frames"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(out + "/frame_3600.png")) << "the last frame was kept";
    // The attract sequence's texts on the text layer: the opening's credit
    // lines and press-start line low on the screen (rows 22-27 of the text
    // layer), the title screen's name high up (row 8), each in some kept frame.
    int low = 0, high = 0;
    for (int vblank = 100; vblank <= 3600; vblank += 100) {
        console::Rgba f;
        if (!harness::read_frame(out, vblank, &f)) continue;
        low = std::max(low, harness::lit_pixels(f, 80, 185, 400, 250));
        high = std::max(high, harness::lit_pixels(f, 80, 50, 400, 75));
    }
    EXPECT_GT(low, 2000) << "the opening's credit text shows";
    EXPECT_GT(high, 800) << "the title screen's name shows";
}

// The opening's credit, two lines on neighbouring rows of the text layer
// (rows 22 and 23, 8 board lines apart), stands apart on the screen: between
// the lines' bands of letters lies at least one screen row darker than half
// their brightest, as a person sees two lines and not one smudge.
TEST(TallowmereProgram, TheOpeningsTwoCreditLinesStandApart) {
    const std::string out = harness::temp_dir("tallowmere-credit");
    const harness::ProgramRun r = run({"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--frames",
                                       "300", "--screenshot-every", "300", "--out", out});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    console::Rgba f;
    ASSERT_TRUE(harness::read_frame(out, 300, &f));
    // The brightest pixel of each screen row over the credit's columns.
    std::vector<int> brightest;
    for (int y = 180; y < 230; ++y) {
        int m = 0;
        for (int x = 80; x < 400; ++x) {
            const uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + x) * 4];
            m = std::max(m, p[0] + p[1] + p[2]);
        }
        brightest.push_back(m);
    }
    const int peak = *std::max_element(brightest.begin(), brightest.end());
    ASSERT_GT(peak, 300) << "the credit shows";
    // The bands: runs of rows at least half the peak.
    int bands = 0;
    bool in_band = false;
    for (int m : brightest) {
        const bool lit = 2 * m >= peak;
        if (lit && !in_band) ++bands;
        in_band = lit;
    }
    EXPECT_EQ(bands, 2) << "two lines of letters with a dark row between them";
}

TEST(TallowmereProgram, LoadingScreenShowsItsBar) {
    const std::string out = harness::temp_dir("tallowmere-loading");
    const harness::ProgramRun r = run({"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--frames",
                                       "12", "--screenshot-every", "1", "--out", out});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // Some frame of the start-up shows the caption and the bar (x 285-458, y 244-258).
    int lit = 0;
    for (int vblank = 1; vblank <= 12; ++vblank) {
        console::Rgba f;
        if (harness::read_frame(out, vblank, &f)) lit = std::max(lit, harness::lit_pixels(f, 285, 244, 459, 259));
    }
    EXPECT_GT(lit, 167 * 2);
}

TEST(TallowmereProgram, DamagedGraphicsFileStopsWithItsName) {
    const std::string disc = harness::temp_dir("tallowmere-damaged");
    std::filesystem::copy(harness::test_disc_dir(), disc, std::filesystem::copy_options::recursive |
                                                             std::filesystem::copy_options::overwrite_existing);
    std::vector<uint8_t> file = tallowmere::gzip_member(tallowmere::graphics_file_tiles(1));
    file[file.size() - 7] ^= 0x01;  // its CRC
    harness::write_file(disc + "/DUSKA/" + tallowmere::kGraphicsFileNames[1], file.data(), file.size());
    const std::string out = harness::temp_dir("tallowmere-damaged-out");
    const harness::ProgramRun r = run({"--disc", disc, "--memstick", out + "/ms", "--frames", "600"});
    EXPECT_EQ(r.exit_code, 3) << r.output;
    EXPECT_NE(r.output.find("QT02_BIN.GZ"), std::string::npos) << r.output;
}

}  // namespace
