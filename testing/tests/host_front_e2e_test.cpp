// The host front's option edges, run as a person runs the fake module's
// program: an option error is its one line and the way to --help (never the
// whole usage), counts start at 1, a --wav file's folder must be there and an
// --out folder is made, --window without a display is refused, and so are
// --window with --headless and a memory stick that is a file; each refusal
// comes before the module starts (exit 2, no frame, no sound file). A run says
// what it wrote; an interrupt or a termination of a headless run ends it at the
// next frame as a window's close does, with its sound file written.
#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "console/kernel/run.h"
#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

using Ran = harness::ProgramRun;

Ran run_program(const std::vector<std::string>& args) { return harness::run_program(build_paths::fakegame, args); }
Ran run_as_given(const std::vector<std::string>& args) {
    return harness::run_program_as_given(build_paths::fakegame, args);
}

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
        {{"--window", "--headless"}, "fakegame: --window and --headless cannot go together (see --help)\n"},
        {{"--headless", "--window"}, "fakegame: --window and --headless cannot go together (see --help)\n"},
        // A memory stick given as a file is refused, not taken for a broken stick.
        {{"--memstick", file}, "fakegame: the memory stick '" + file + "' is not a folder (see --help)\n"},
        {{"--memstick", file + "/ms"},
         "fakegame: the memory-stick folder '" + file + "/ms' cannot be made (see --help)\n"},
    };
    const NoDisplay no_display;
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--disc", disc, "--memstick", dir + "/ms", "--frames", "30"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Ran r = run_as_given(args);
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : std::string()));
        EXPECT_EQ(r.exit_code, console::kExitBadOptions) << r.output;
        EXPECT_EQ(r.output, c.says) << "one line, the usage left to --help";
        EXPECT_EQ(lines(r.output), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/missing")) << "nothing was made for the refused --wav";
    EXPECT_EQ(std::filesystem::file_size(file), 1u) << "the file given as the stick is as it was";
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

// At its end a run names what it wrote: the frames (how many, where, the
// first and last file), the sound file with its length, each save on the
// stick. The quit straight after the start, with the automatic save.
TEST(HostFrontEdges, ARunSaysWhatItWrote) {
    const std::string dir = harness::temp_dir("front_wrote");
    const Ran r = run_program({"--disc", harness::test_disc_dir(), "--memstick", dir + "/ms", "--frames", "2000",
                               "--screenshot-every", "50", "--out", dir + "/frames", "--wav", dir + "/s.wav",
                               "--pad-script", std::string(build_paths::source_dir) +
                                                   "/testing/pad_scripts/quit_and_save.txt"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    const size_t start = r.output.find("fakegame: program start: ");
    ASSERT_NE(start, std::string::npos) << r.output;
    // The quit leaves near frame 300: frames 50 to 300, five seconds of sound.
    const std::string frames = "fakegame: wrote 6 frames into " + dir + "/frames (frame_50.png to frame_300.png)\n";
    const std::string sound = "fakegame: wrote the sound of the run into " + dir + "/s.wav (";
    const std::string save = "fakegame: wrote the save ULUS47206U000 into " + dir + "/ms/PSP/SAVEDATA/ULUS47206U000\n";
    const size_t f = r.output.find(frames), s = r.output.find(sound), v = r.output.find(save);
    EXPECT_NE(f, std::string::npos) << r.output;
    EXPECT_NE(s, std::string::npos) << r.output;
    EXPECT_NE(v, std::string::npos) << r.output;
    EXPECT_TRUE(start < f && f < s && s < v) << "after the end, in that order: " << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir + "/frames/frame_300.png"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/frames/frame_350.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/ms/PSP/SAVEDATA/ULUS47206U000/SAVE.DAT"));

    // A run that writes nothing says nothing of it.
    const Ran quiet = run_program({"--disc", harness::test_disc_dir(), "--memstick", dir + "/ms2", "--frames", "30"});
    EXPECT_EQ(quiet.exit_code, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("wrote"), std::string::npos) << quiet.output;
}

// Ctrl-C (SIGINT) or a termination (SIGTERM) of a headless run: the run ends
// at the next frame by the console's exit request, as a window's close ends
// it (the home menu's road: a game exit, nothing saved), says so, and writes
// the sound it was asked for. The fake module's session made long, so that
// only the signal ends it.
TEST(HostFrontEdges, AnInterruptOrATerminationEndsAHeadlessRunWholeAtTheNextFrame) {
    const struct Case {
        int signal;
        const char* says;
    } cases[] = {{SIGINT, "console: interrupted (SIGINT): the console's exit request is raised"},
                 {SIGTERM, "console: terminated (SIGTERM): the console's exit request is raised"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string dir = harness::temp_dir("front_interrupt");
        const std::string output = dir + "/output.txt";
        const int pid = harness::start_program(
            build_paths::fakegame,
            {"--headless", "--disc", harness::test_disc_dir(), "--memstick", dir + "/ms", "--screenshot-every", "30",
             "--out", dir + "/frames", "--wav", dir + "/s.wav"},
            output, {"FAKEGAME_SESSION_FRAMES=1000000"});
        ASSERT_GT(pid, 0);
        // Once it shows frames, the signal.
        for (int i = 0; i < 3000 && !std::filesystem::exists(dir + "/frames/frame_60.png"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(std::filesystem::exists(dir + "/frames/frame_60.png")) << "the run shows its frames";
        kill(pid, c.signal);
        const Ran r = harness::finish_program(pid, output, 60);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("fakegame: game exit\n"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("fakegame: wrote the sound of the run into " + dir + "/s.wav"), std::string::npos)
            << r.output;
        ASSERT_TRUE(std::filesystem::exists(dir + "/s.wav"));
        EXPECT_GT(std::filesystem::file_size(dir + "/s.wav"), 44u + 44100u * 4u) << "more than a second of sound";
        EXPECT_FALSE(std::filesystem::exists(dir + "/ms/PSP/SAVEDATA")) << "the home menu's road saves nothing";
    }
}

}  // namespace
