// A person's play of the fake module, from the pad script
// testing/pad_scripts/play_and_quit.txt: the play-mode menu, a new game that
// plays to its end (its checkpoint saved on the way, the checkpoint data made
// without a question on the fresh stick), the end-of-play save, the results screen, and the quit
// through the pause menu and its question with the automatic save on. The PNG
// frames show each screen; the memory stick keeps the system-data file and
// the checkpoint file; the program starts the front end with "Return", and a
// second program over the same console state takes the hand-over back and
// hands it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/host/headless/screenshot.h"
#include "console/kernel/memory.h"
#include "console/kernel/run.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/handover.h"
#include "shell/platform/static_areas.h"
#include "shell/save/checkpoint_file.h"
#include "shell/save/checksum16.h"
#include "shell/save/system_data.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

using Ran = harness::ProgramRun;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::fakegame, args); }

std::vector<uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string script() {
    return (std::filesystem::path(build_paths::source_dir) / "testing" / "pad_scripts" / "play_and_quit.txt")
        .string();
}

// A pixel as 0xRRGGBB.
uint32_t rgb(const console::Rgba& f, int x, int y) {
    const uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + x) * 4];
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

constexpr uint32_t kBlock = static_cast<uint32_t>(kSystemDataStreamSize) + kHandoverFixedSize;
// Where the checkpoint image lies in the region: after the header, the
// system-data stream, the relay record and the settings store.
constexpr size_t kCheckpointAt = 8 + kSystemDataStreamSize + kRelayRecordSize + kSettingsStoreSize;
constexpr int kFakeTitle = 7;

// The hand-over block as the next program finds it, header included.
std::vector<uint8_t> handover_region(const std::string& state) {
    const std::vector<uint8_t> e = read_all(console::state_edram_path(state));
    if (e.size() != console::kEdramSize) return {};
    return {e.begin() + (kHandoverEnd - kBlock - 8), e.begin() + kHandoverEnd};
}

TEST(PlayToResults, EachScreenShowsAndTheQuitSavesAndReturns) {
    const std::string out = harness::temp_dir("play");
    const std::string ms = out + "/ms", state = out + "/state";
    const std::vector<std::string> common = {"--disc", harness::test_disc_dir(), "--memstick", ms, "--state", state};
    std::vector<std::string> args = common;
    for (const char* a : {"--screenshot-every", "4", "--out"}) args.push_back(a);
    args.push_back(out);
    args.push_back("--pad-script");
    args.push_back(script());
    const Ran one = run_program(args);
    ASSERT_EQ(one.exit_code, 0) << one.output;
    auto frame = [&](int vblank) {
        console::Rgba f;
        std::string error;
        EXPECT_TRUE(console::png_read(out + "/frame_" + std::to_string(vblank) + ".png", &f, &error)) << error;
        return f;
    };

    // Each screen in turn, by a pixel of its own at its place: the game's
    // picture before and during the play; the menus' windows over the game's
    // dimmed picture; the save screens' band and background; the results.
    constexpr uint32_t kGameBackground = 0x102163, kDimmedBackground = 0x000821;
    const struct {
        int vblank;
        const char* what;
        int x, y;
        uint32_t colour;
    } screens[] = {
        {44, "the game before the play", 240, 60, kGameBackground},
        {72, "play-mode menu: the dimmed game", 240, 20, kDimmedBackground},
        {72, "play-mode menu: its window's frame", 140, 70, 0xF7F7F7},
        {100, "the play", 240, 60, kGameBackground},
        {500, "end-of-play save: its band", 240, 135, 0xE76310},
        {500, "end-of-play save: its background", 20, 135, 0xFFFFFF},
        {720, "results: the list's background", 10, 10, 0x526BA5},  // the logo tile's lighter shade
        {720, "results: a panel", 239, 136, 0xC6C6C6},
        {1020, "automatic save: its background", 240, 135, 0xFFFFFF},
        {1188, "pause menu: the dimmed game", 240, 20, kDimmedBackground},
        {1188, "pause menu: its window", 200, 116, 0xFFF7C6},  // an item bar's middle
        {1236, "question 22: its window", 168, 84, 0xCECECE},
    };
    for (const auto& sc : screens) {
        const console::Rgba f = frame(sc.vblank);
        ASSERT_EQ(f.width, 480) << sc.what;
        EXPECT_EQ(rgb(f, sc.x, sc.y), sc.colour) << sc.what << " at frame " << sc.vblank;
    }
    // The play-mode menu has gone once the play runs, and the results are
    // not the save screen's picture.
    EXPECT_NE(rgb(frame(100), 140, 70), 0xF7F7F7u);
    EXPECT_NE(rgb(frame(720), 240, 135), 0xE76310u);

    // The memory stick: the system-data file (the settings store, its
    // checksum verifying, then the system data) and the checkpoint file.
    const std::string saves = ms + "/PSP/SAVEDATA/ULUS47206";
    const std::vector<uint8_t> system_file = read_all(saves + "U000/SAVE.DAT");
    ASSERT_EQ(system_file.size(), kSettingsStoreSize + kSystemDataStreamSize);
    const uint16_t stored = static_cast<uint16_t>(system_file[kSettingsChecksumOffset] |
                                                  system_file[kSettingsChecksumOffset + 1] << 8);
    EXPECT_EQ(stored, checksum16(system_file.data(), kSettingsChecksumOffset));
    // The checkpoint file: the checkpoint image the checkpoint save wrote, its
    // title's record given up again when the play ended.
    EXPECT_EQ(read_all(saves + "U001/SAVE.DAT").size(), 4096u);

    // The program started the front end with the "Return" block, carrying the
    // coins the play earned.
    console::ProgramStartRecord start;
    ASSERT_TRUE(console::read_program_start(state, &start));
    EXPECT_EQ(start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    ASSERT_EQ(start.arguments.size(), 10u);
    EXPECT_EQ(std::memcmp(start.arguments.data(), "Return", 7), 0);
    const std::vector<uint8_t> first = handover_region(state);
    ASSERT_EQ(first.size(), kBlock + 8);
    uint64_t coins = 0;
    std::memcpy(&coins, first.data() + 8, 8);
    EXPECT_GT(coins, 0u);

    // A second program over the same state, started as the front end starts
    // it, takes the block back and hands the same one on.
    std::vector<std::string> again_args = common;
    again_args.push_back("--");
    for (const auto& w : harness::start_words(start)) again_args.push_back(w);
    const Ran two = run_program(again_args);
    ASSERT_EQ(two.exit_code, 0) << two.output;
    console::ProgramStartRecord again;
    ASSERT_TRUE(console::read_program_start(state, &again));
    EXPECT_EQ(again.arguments, start.arguments);
    // The checkpoint the play saved was given up at its end: its record is
    // unused in both blocks, and the bytes in its place (with the checksum
    // over them) are each program's own game block, so they are left out.
    std::vector<uint8_t> second = handover_region(state);
    ASSERT_EQ(second.size(), first.size());
    std::vector<uint8_t> first_kept = first;
    for (std::vector<uint8_t>* b : {&first_kept, &second}) {
        uint8_t* image = b->data() + kCheckpointAt;
        EXPECT_EQ(checkpoint_record(image, kFakeTitle).used, 0);
        std::fill(image + kCheckpointChecksumOffset, image + kCheckpointChecksumOffset + 2, 0);
        std::fill(image + kCheckpointHeaderSize, image + kCheckpointBlockSize, 0);
    }
    EXPECT_EQ(second, first_kept);
}

}  // namespace
