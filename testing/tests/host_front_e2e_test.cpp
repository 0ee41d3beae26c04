// The host front's option edges, run as a person runs the fake module's
// program: an option error is its one line and the way to --help (never the
// whole usage), counts start at 1, a --wav file's folder must be there and an
// --out folder is made, and --window without a display is refused; each
// refusal comes before the module starts (exit 2, no frame, no sound file).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "console/kernel/run.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

using Ran = harness::ProgramRun;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::fakegame, args); }

size_t lines(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// The display variables unset while it stands, put back after.
class NoDisplay {
public:
    NoDisplay() {
        for (int i = 0; i < 2; ++i) {
            const char* v = std::getenv(kNames[i]);
            had_[i] = v != nullptr;
            if (had_[i]) saved_[i] = v;
            unsetenv(kNames[i]);
        }
    }
    ~NoDisplay() {
        for (int i = 0; i < 2; ++i)
            if (had_[i]) setenv(kNames[i], saved_[i].c_str(), 1);
    }

private:
    static constexpr const char* kNames[2] = {"DISPLAY", "WAYLAND_DISPLAY"};
    bool had_[2] = {};
    std::string saved_[2];
};

TEST(HostFrontEdges, RefusalsAreOneLineBeforeTheRun) {
    const std::string dir = harness::temp_dir("front_edges");
    const std::string disc = harness::test_disc_dir();
    const std::string file = dir + "/a_file";
    harness::write_file(file, "x", 1);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--bogus"}, "fakegame: unknown option '--bogus' (see --help)\n"},
        {{"--frames"}, "fakegame: --frames needs a value (see --help)\n"},
        {{"--frames", "0"}, "fakegame: --frames needs a whole number from 1, not '0' (see --help)\n"},
        {{"--frames", "-3"}, "fakegame: --frames needs a whole number from 1, not '-3' (see --help)\n"},
        {{"--screenshot-every", "0"},
         "fakegame: --screenshot-every needs a whole number from 1, not '0' (see --help)\n"},
        {{"--wav", dir + "/missing/sound.wav"},
         "fakegame: the folder of the --wav file '" + dir + "/missing/sound.wav' does not exist (see --help)\n"},
        {{"--out", file + "/frames"},
         "fakegame: the --out folder '" + file + "/frames' cannot be made (see --help)\n"},
        {{"--window"},
         "fakegame: --window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set (see --help)\n"},
    };
    const NoDisplay no_display;
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--disc", disc, "--memstick", dir + "/ms", "--frames", "30"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Ran r = run_program(args);
        SCOPED_TRACE(c.args[0]);
        EXPECT_EQ(r.exit_code, console::kExitBadOptions) << r.output;
        EXPECT_EQ(r.output, c.says) << "one line, the usage left to --help";
        EXPECT_EQ(lines(r.output), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing")) << "nothing was made for the refused --wav";
}

TEST(HostFrontEdges, AMissingOutFolderIsMadeAndTheWavFileWritten) {
    const std::string dir = harness::temp_dir("front_edges");
    const Ran r = run_program({"--disc", harness::test_disc_dir(), "--memstick", dir + "/ms", "--frames", "20",
                               "--screenshot-every", "10", "--out", dir + "/new/frames", "--wav", dir + "/s.wav"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir + "/new/frames/frame_10.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/new/frames/frame_20.png"));
    EXPECT_GT(std::filesystem::file_size(dir + "/s.wav"), 44u);
}

}  // namespace
