// The fake module's program, run headless as a person would run it: two
// programs in a row over one console state folder hand the state over in video
// memory; a damaged block makes the second program reboot the front end; a
// missing data file and bad options end with their exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/kernel/memory.h"
#include "console/kernel/run.h"
#include "shell/platform/startup/handover.h"
#include "shell/save/system_data.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

using Ran = harness::ProgramRun;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::fakegame, args); }

// A file that cannot be opened yields an empty vector, not an error, because an iterator on a
// failed stream equals the end iterator at once; callers therefore check the size.
std::vector<uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Leaves out the 8-byte header in front of the block, so whoever wants the whole region adds 8.
constexpr uint32_t kBlock = static_cast<uint32_t>(kSystemDataStreamSize) + kHandoverFixedSize;

// The header and the block, as the next program finds them.
std::vector<uint8_t> handover_region(const std::string& state) {
    const std::vector<uint8_t> e = read_all(console::state_edram_path(state));
    // An image of another size would put the iterators below out of range, so it gives an empty
    // region, which the size check in the test then reports.
    if (e.size() != console::kEdramSize) return {};
    return {e.begin() + (kHandoverEnd - kBlock - 8), e.begin() + kHandoverEnd};
}

// Only the state folder comes from the caller, so it is what links two runs; the memory stick
// folder is asked for anew on each call.
std::vector<std::string> common(const std::string& state) {
    return {"--disc", harness::test_disc_dir(), "--memstick", harness::temp_dir("ms"), "--state", state};
}

TEST(HandoverAcrossPrograms, SecondProgramRestoresTheStateByteForByte) {
    const std::string state = harness::temp_dir("state");
    Ran one = run_program(common(state));
    ASSERT_EQ(one.exit_code, 0) << one.output;
    console::ProgramStartRecord start;
    ASSERT_TRUE(console::read_program_start(state, &start));
    EXPECT_EQ(start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    ASSERT_EQ(start.arguments.size(), 10u);
    // Seven bytes take in the terminating zero, so a longer word that merely begins with "Return"
    // fails.
    EXPECT_EQ(std::memcmp(start.arguments.data(), "Return", 7), 0);
    const std::vector<uint8_t> first = handover_region(state);
    // Must stay fatal: the reads below use raw offsets into this vector, and an empty region would
    // send them out of bounds.
    ASSERT_EQ(first.size(), kBlock + 8);

    // What the first program's player changed is in the block, not defaults.
    const uint8_t* block = first.data() + 8;
    uint64_t coins = 0;
    std::memcpy(&coins, block, 8);
    EXPECT_EQ(coins, 123456u);
    const uint8_t* settings = block + kSystemDataStreamSize + kRelayRecordSize;
    int32_t display_mode = 0;
    // Copied rather than read through a cast pointer, as a byte offset promises no alignment; 4904
    // + 66 * 4 is byte 5168 of the settings.
    std::memcpy(&display_mode, settings + 4904 + 66 * 4, 4);
    EXPECT_EQ(display_mode, 2);
    float se_volume = 0;
    std::memcpy(&se_volume, settings + 14208, 4);
    // 0.25 is exact in binary floating point, so plain equality holds without a tolerance.
    EXPECT_EQ(se_volume, 0.25f);

    std::vector<std::string> args = common(state);
    // Options end here; what follows is the recorded start block turned into words, so the second
    // program gets the arguments the first one left.
    args.push_back("--");
    for (const auto& w : harness::start_words(start)) args.push_back(w);
    Ran two = run_program(args);
    ASSERT_EQ(two.exit_code, 0) << two.output;
    console::ProgramStartRecord again;
    ASSERT_TRUE(console::read_program_start(state, &again));
    EXPECT_EQ(again.arguments, start.arguments);
    // The second run has rewritten the image by now, so this compares its own hand-over, header
    // included, with the copy taken before it started.
    EXPECT_EQ(handover_region(state), first);
}

TEST(HandoverAcrossPrograms, FlippedByteMakesTheNextProgramRebootTheFrontEnd) {
    const std::string state = harness::temp_dir("state");
    // This run has to succeed first, since it leaves both the start record and the image that is
    // damaged below.
    ASSERT_EQ(run_program(common(state)).exit_code, 0);
    console::ProgramStartRecord start;
    ASSERT_TRUE(console::read_program_start(state, &start));
    std::vector<uint8_t> e = read_all(console::state_edram_path(state));
    ASSERT_EQ(e.size(), console::kEdramSize);
    // Flipping a bit changes the byte whatever it held, where storing a fixed value might match it
    // and damage nothing.
    e[kHandoverEnd - 3000] ^= 0x01;  // a byte of the checkpoint block
    harness::write_file(console::state_edram_path(state), e.data(), e.size());

    std::vector<std::string> args = common(state);
    args.push_back("--");
    for (const auto& w : harness::start_words(start)) args.push_back(w);
    Ran two = run_program(args);
    // A refused block is still an orderly end with code 0; the start record and the output are
    // what tell the reboot from a return.
    EXPECT_EQ(two.exit_code, 0) << two.output;
    console::ProgramStartRecord reboot;
    ASSERT_TRUE(console::read_program_start(state, &reboot));
    EXPECT_EQ(reboot.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
    EXPECT_EQ(reboot.arguments, (std::vector<uint8_t>{'R', 'e', 'b', 'o', 'o', 't', 0}));
    EXPECT_NE(two.output.find("'Reboot'"), std::string::npos) << two.output;
    // Nothing was held for the front end: the next program finds video memory cleared.
    EXPECT_FALSE(std::filesystem::exists(console::state_edram_path(state)));
}

TEST(HostFront, MissingPackStopsWithItsNameAndBadOptionsAreRefused) {
    // The folder exists but is empty, which gets past the option check and fails on the data file;
    // the "/nowhere" path below does not exist and is refused as an option.
    const std::string empty_disc = harness::temp_dir("disc");
    Ran missing = run_program({"--disc", empty_disc, "--memstick", harness::temp_dir("ms")});
    EXPECT_EQ(missing.exit_code, console::kExitMissingFile);
    EXPECT_NE(missing.output.find("DATA.DPC"), std::string::npos) << missing.output;

    EXPECT_EQ(run_program({"--frames"}).exit_code, console::kExitBadOptions);
    EXPECT_EQ(run_program({"--bogus"}).exit_code, console::kExitBadOptions);
    EXPECT_EQ(run_program({"--disc", empty_disc + "/nowhere"}).exit_code, console::kExitBadOptions);
    // The program receives the six characters bad\x4, an escape with one hex digit, so words after
    // "--" are checked too.
    EXPECT_EQ(run_program({"--", "bad\\x4"}).exit_code, console::kExitBadOptions);
    const Ran help = run_program({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.output.find("--state"), std::string::npos);
}

TEST(HostFront, FrameBudgetEndsTheRun) {
    Ran r = run_program({"--disc", harness::test_disc_dir(), "--memstick", harness::temp_dir("ms"), "--frames",
                         "5"});
    // Running out of frames counts as a normal end, so the printed count is what shows that the
    // budget was kept.
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("ran 5 frames"), std::string::npos) << r.output;
}

}  // namespace
