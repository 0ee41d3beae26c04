// A person quits the fake module with the automatic save on, onto a memory
// stick that refuses the save: its folder read-only, or its file system full
// while the new file is written. The save's message shows (the stick is
// protected; there is not enough free space, delete the old data? no), the
// player gives saving up and the program starts the front end; the old save
// on the stick is whole, byte for byte, and nothing written aside is left.
// The pad scripts: testing/pad_scripts/quit_and_save.txt (the old save),
// quit_onto_a_bad_stick.txt (the quit onto the bad stick),
// quit_creating_onto_a_full_stick.txt (the quit onto a new stick too full to
// take the system data).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/kernel/memory.h"
#include "console/kernel/run.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/handover.h"
#include "shell/save/system_data.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

namespace fs = std::filesystem;

std::string script(const char* name) {
    return (fs::path(build_paths::source_dir) / "testing" / "pad_scripts" / name).string();
}

std::vector<uint8_t> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under a folder, by its path below it.
std::map<std::string, std::vector<uint8_t>> tree(const std::string& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(e.path(), root).string();
        if (e.is_symlink()) {
            const std::string to = fs::read_symlink(e.path()).string();
            files[name] = std::vector<uint8_t>(to.begin(), to.end());  // never read through
        } else if (e.is_regular_file()) {
            files[name] = read_all(e.path().string());
        }
    }
    return files;
}

// The plain start of the fake module over a stick, playing a pad script.
harness::ProgramRun quit(const std::string& ms, const std::string& state, const char* pad_script) {
    return harness::run_program(build_paths::fakegame, {"--headless", "--disc", harness::test_disc_dir(), "--memstick", ms,
                                                 "--state", state, "--frames", "2000", "--pad-script",
                                                 script(pad_script)});
}

// The auto-save switch of the settings store the program handed over.
int32_t handed_over_auto_save(const std::string& state) {
    const std::vector<uint8_t> e = read_all(console::state_edram_path(state));
    const size_t block = kSystemDataStreamSize + kHandoverFixedSize;
    if (e.size() != console::kEdramSize) return -1;
    const size_t store = kHandoverEnd - block + kSystemDataStreamSize + kRelayRecordSize;
    int32_t word = 0;
    std::memcpy(&word, e.data() + store + 12, 4);
    return word;
}

TEST(BadStick, AProtectedOrFullStickShowsItsMessageThePlayerReachesTheFrontEndAndTheOldSaveStands) {
    const struct Case {
        const char* name;
        std::function<void(const std::string& ms)> fault, mend;
    } cases[] = {
        {"read-only stick folder",
         [](const std::string& ms) {
             fs::permissions(ms, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         [](const std::string& ms) { fs::permissions(ms, fs::perms::owner_write, fs::perm_options::add); }},
        // The new data file, written aside, lands on a device that is always full.
        {"file system full",
         [](const std::string& ms) {
             fs::create_symlink("/dev/full", ms + "/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT.NEW");
         },
         [](const std::string&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
        const std::string out = harness::temp_dir("badstick");
        const std::string ms = out + "/ms";
        const harness::ProgramRun first = quit(ms, out + "/state1", "quit_and_save.txt");
        ASSERT_EQ(first.exit_code, 0) << first.output;
        const auto before = tree(ms);
        ASSERT_EQ(before.count("PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"), 1u);
        ASSERT_EQ(handed_over_auto_save(out + "/state1"), 1);

        c.fault(ms);
        const harness::ProgramRun second = quit(ms, out + "/state2", "quit_onto_a_bad_stick.txt");
        c.mend(ms);
        EXPECT_EQ(second.exit_code, 0) << second.output;
        console::ProgramStartRecord start;
        ASSERT_TRUE(console::read_program_start(out + "/state2", &start));
        EXPECT_EQ(start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
        ASSERT_GE(start.arguments.size(), 7u);
        EXPECT_EQ(std::memcmp(start.arguments.data(), "Return", 7), 0);
        // Giving saving up switched the automatic save off.
        EXPECT_EQ(handed_over_auto_save(out + "/state2"), 0);
        // The old save, whole; nothing else (no ".NEW" file) beside it.
        EXPECT_EQ(tree(ms), before);
    }
}

// A new stick (no system data yet) that cannot take them: the automatic save
// on the quit asks to make them, the player says yes, and the making fails.
// The stick's fault is told (protected; the data cannot be written; not
// enough free space, delete other data? no) instead of the question to make
// the data coming again, the player goes on without saving and the program
// starts the front end with the automatic save off. The stick is as it was:
// nothing written, nothing aside.
TEST(BadStick, ANewStickThatCannotTakeTheSystemDataTellsItsFaultAndThePlayerGoesOnWithoutSaving) {
    const struct Case {
        const char* name;
        std::function<void(const std::string& ms)> fault, mend;
        const char* script;
    } cases[] = {
        // Every question answered yes.
        {"read-only stick folder",
         [](const std::string& ms) {
             fs::create_directories(ms);
             fs::permissions(ms, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
         },
         [](const std::string& ms) { fs::permissions(ms, fs::perms::owner_write, fs::perm_options::add); },
         "quit_and_save.txt"},
        // A broken stick: a file where the save folders go.
        {"a file for the save folders",
         [](const std::string& ms) {
             fs::create_directories(ms + "/PSP");
             std::ofstream(ms + "/PSP/SAVEDATA") << "not a folder";
         },
         [](const std::string&) {}, "quit_and_save.txt"},
        // The system data's folder is there, empty; the new data file, written
        // aside, lands on a device that is always full. "Delete other data?"
        // no.
        {"file system full",
         [](const std::string& ms) {
             fs::create_directories(ms + "/PSP/SAVEDATA/ULUS47206U000");
             fs::create_symlink("/dev/full", ms + "/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT.NEW");
         },
         [](const std::string&) {}, "quit_creating_onto_a_full_stick.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
        const std::string out = harness::temp_dir("newbadstick");
        const std::string ms = out + "/ms";
        c.fault(ms);
        const auto before = tree(ms);
        const harness::ProgramRun r = quit(ms, out + "/state", c.script);
        c.mend(ms);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        console::ProgramStartRecord start;
        EXPECT_TRUE(console::read_program_start(out + "/state", &start)) << "the program never left: " << r.output;
        EXPECT_EQ(start.path, "disc0:/PSP_GAME/USRDIR/FRONTEND/FRONTEND.PRX");
        // Going on without saving switched the automatic save off.
        EXPECT_EQ(handed_over_auto_save(out + "/state"), 0);
        EXPECT_EQ(tree(ms), before);
    }
}

}  // namespace
