// The program `fennimor` run headless on the test disc as a person would run
// it: a cold start shows the loading screen, reaches the attract with its
// pictures and keeps presenting frames until the frame budget ends; the pad
// script new_game_and_quit.txt beside this file starts a game from the
// play-mode menu and quits through the pause menu to the front end with the
// automatic save; a disc whose program image is damaged or missing ends the
// program with a message naming the file, and one whose sound bank is damaged
// plays on without effects after saying so.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "console/kernel/run.h"
#include "shell/platform/static_areas.h"
#include "shell/save/system_data.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/frames.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

namespace fs = std::filesystem;
using Ran = harness::ProgramRun;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::module_program, args); }

constexpr int kFrames = 300;
constexpr int kEvery = 2;

std::vector<std::string> options(const std::string& out, const std::string& disc = harness::test_disc_dir()) {
    return {"--disc", disc, "--memstick", out + "/ms", "--state", out + "/state", "--frames", std::to_string(kFrames),
            "--screenshot-every", std::to_string(kEvery), "--out", out};
}

using harness::lit_pixels;
using harness::read_frame;
using harness::shell_menu_open;

// The loading screen's bar and caption (x 285-458, y 244-258).
int bar_pixels(const console::Rgba& f) { return lit_pixels(f, 285, 244, 459, 259); }
// The middle of the screen, where the attract shows its tables and the
// shell's menus open.
int middle_pixels(const console::Rgba& f) { return lit_pixels(f, 130, 60, 350, 176); }
// The score line at the top of the picture.
int score_line_pixels(const console::Rgba& f) { return lit_pixels(f, 0, 0, 480, 12); }

std::vector<uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A copy of the test disc whose module folder holds `name` with `bytes`, or
// lacks it when `bytes` is null (the console follows no link out of a disc).
std::string disc_with(const std::string& out, const std::string& name, const std::vector<uint8_t>* bytes) {
    const fs::path disc = fs::path(out) / "disc";
    fs::copy(harness::test_disc_dir(), disc, fs::copy_options::recursive);
    const fs::path file = disc / "FENNIMOR" / "PSX_DATA" / name;
    fs::remove(file);
    if (bytes != nullptr) harness::write_file(file.string(), bytes->data(), bytes->size());
    return disc.string();
}

TEST(FennimorProgram, StartsColdAndRunsItsFrames) {
    const std::string out = harness::temp_dir("fennimor_cold");
    const Ran r = run_program(options(out));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos) << r.output;
    int loading = 0;
    for (int v = kEvery; v <= 20; v += kEvery) {
        console::Rgba f;
        if (read_frame(out, v, &f) && bar_pixels(f) > 0 && middle_pixels(f) == 0) ++loading;
    }
    EXPECT_GT(loading, 0) << "the loading screen shows while the module starts";
    console::Rgba a, b;
    ASSERT_TRUE(read_frame(out, 200, &a));
    ASSERT_TRUE(read_frame(out, kFrames, &b));
    ASSERT_EQ(a.width, 480);
    ASSERT_EQ(a.height, 272);
    for (const console::Rgba* f : {&a, &b}) {
        EXPECT_GT(score_line_pixels(*f), 200) << "the score line shows";
        EXPECT_GT(middle_pixels(*f), 1000) << "the attract shows its tables";
        EXPECT_FALSE(shell_menu_open(*f)) << "no menu opens by itself";
    }
    for (int v = 40; v <= kFrames; v += kEvery)
        EXPECT_TRUE(fs::exists(out + "/frame_" + std::to_string(v) + ".png")) << v;
}

// Under the best players' table the attract shows three notice lines on the
// picture's rows at y 208, 216 and 224, between the logo rows above and the
// frame below. On the screen (the picture's 223 shown lines over 272) they
// are three bands of writing, two blank lines or more apart, so that they read
// as three lines, not one drawn over the other. Columns 90-170 hold writing
// of all three and nothing of the logo.
TEST(FennimorProgram, TheAttractsThreeNoticeLinesStandApart) {
    const std::string out = harness::temp_dir("fennimor_notice");
    const Ran r = run_program({"--disc", harness::test_disc_dir(), "--memstick", out + "/ms", "--state",
                               out + "/state", "--frames", "200", "--screenshot-every", "200", "--out", out});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    console::Rgba f;
    ASSERT_TRUE(read_frame(out, 200, &f));
    std::vector<std::pair<int, int>> bands;  // first and last line of each band
    for (int y = 222; y < 263; ++y) {
        if (lit_pixels(f, 90, y, 170, y + 1) == 0) continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({y, y});
    }
    ASSERT_EQ(bands.size(), 3u) << "three lines of writing";
    for (size_t i = 1; i < bands.size(); ++i)
        EXPECT_GE(bands[i].first - bands[i - 1].second - 1, 2)
            << "lines " << i << " and " << i + 1 << ": " << bands[i - 1].second << " and " << bands[i].first;
    for (const auto& b : bands) EXPECT_GE(b.second - b.first + 1, 5) << "a line's writing from " << b.first;
}

constexpr int kPlayFrames = 1500;

TEST(FennimorProgram, ANewGameThenTheQuitSavesAndReturnsToTheFrontEnd) {
    const std::string out = harness::temp_dir("fennimor_play");
    const std::string ms = out + "/ms";
    fs::create_directories(ms);
    const std::string script = (fs::path(build_paths::source_dir) / "games" / "fennimor" / "tests" / "port" / "new_game_and_quit.txt").string();
    const Ran r = run_program({"--disc", harness::test_disc_dir(), "--memstick", ms, "--state", out + "/state",
                               "--frames", std::to_string(kPlayFrames), "--pad-script", script,
                               "--screenshot-every", "10", "--out", out});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("ran " + std::to_string(kPlayFrames) + " frames"), std::string::npos)
        << "the program left before the frame budget ended: " << r.output;

    // The play-mode menu opened on START and closed once the new game began;
    // the pause menu opened on START in the game.
    console::Rgba attract, menu, game, pause;
    ASSERT_TRUE(read_frame(out, 140, &attract));
    ASSERT_TRUE(read_frame(out, 190, &menu));
    ASSERT_TRUE(read_frame(out, 400, &game));
    ASSERT_TRUE(read_frame(out, 530, &pause));
    EXPECT_FALSE(shell_menu_open(attract));
    EXPECT_TRUE(shell_menu_open(menu)) << "the play-mode menu shows";
    EXPECT_FALSE(shell_menu_open(game)) << "the menu has closed";
    EXPECT_GT(score_line_pixels(game), 200) << "the game shows its score line";
    EXPECT_GT(lit_pixels(game, 130, 110, 350, 180), 500) << "the game's lesson shows";
    EXPECT_LT(middle_pixels(game), middle_pixels(attract)) << "the attract's tables are gone";
    EXPECT_TRUE(shell_menu_open(pause)) << "the pause menu shows";

    // The automatic save: the system-data file "SAVE.DAT" of slot U000.
    const std::vector<uint8_t> saved = read_all(ms + "/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT");
    EXPECT_EQ(saved.size(), kSettingsStoreSize + kSystemDataStreamSize);
    EXPECT_FALSE(fs::exists(ms + "/PSP/SAVEDATA/ULUS47206U001/SAVE.DAT")) << "the play was not kept as a checkpoint";

    console::ProgramStartRecord front;
    ASSERT_TRUE(console::read_program_start(out + "/state", &front)) << r.output;
    EXPECT_EQ(front.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    ASSERT_GE(front.arguments.size(), 7u);
    EXPECT_EQ(std::memcmp(front.arguments.data(), "Return", 7), 0);
}

TEST(FennimorProgram, ADamagedOrMissingProgramImageEndsTheProgram) {
    const std::vector<uint8_t> short_image(1000, 0xC9);
    for (const std::vector<uint8_t>* bytes : {&short_image, static_cast<const std::vector<uint8_t>*>(nullptr)}) {
        const std::string out = harness::temp_dir("fennimor_image");
        const Ran r = run_program(options(out, disc_with(out, "PROGRAM.ROM", bytes)));
        // Without its program the module cannot run: the README's exit for a
        // data file it cannot do without.
        EXPECT_EQ(r.exit_code, console::kExitMissingFile) << r.output;
        EXPECT_NE(r.output.find("FENNIMOR/PSX_DATA/PROGRAM.ROM"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos)
            << "the program ended: " << r.output;
        console::Rgba f;
        EXPECT_FALSE(read_frame(out, 100, &f)) << "no game frames";
        fs::remove_all(out);
    }
}

TEST(FennimorProgram, ADamagedSoundBankIsReportedAndTheGamePlaysOn) {
    std::vector<uint8_t> bank = read_all(harness::test_disc_dir() + "/FENNIMOR/PSX_DATA/SOUND.VAB");
    ASSERT_GT(bank.size(), 100u);
    bank.resize(bank.size() - 100);
    const std::string out = harness::temp_dir("fennimor_bank");
    const Ran r = run_program(options(out, disc_with(out, "SOUND.VAB", &bank)));
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("FENNIMOR/PSX_DATA/SOUND.VAB: a damaged sound bank"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ran " + std::to_string(kFrames) + " frames"), std::string::npos) << r.output;
    console::Rgba f;
    ASSERT_TRUE(read_frame(out, kFrames, &f));
    EXPECT_GT(middle_pixels(f), 1000) << "the attract shows";
    fs::remove_all(out);
}

}  // namespace
