// The fake module's program and PELLAM's with the window back end, run as a
// person runs them: `--window` opens a window of 480 x 272 times the scale,
// closing it takes the home menu's road out (the exit callback, a game exit),
// a second close ends the program at once; a bad --keys file is refused with its line
// number, and --help lists the key map.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"
#include "xvfb.h"

namespace {

using Ran = harness::ProgramRun;

// Starts the program with its output into a file; a program that must still
// run when the test acts on it gets a session longer than any test.
pid_t start_program(const std::vector<std::string>& args, const std::string& output, bool long_session = false,
                    const char* program = build_paths::fakegame, const char* audio_driver = nullptr) {
    const std::string suppressions = output + ".lsan";
    harness::write_file(suppressions, wintest::leak_suppressions(), std::strlen(wintest::leak_suppressions()));
    std::vector<std::string> env = {"LSAN_OPTIONS=suppressions=" + suppressions};
    if (long_session) env.push_back("FAKEGAME_SESSION_FRAMES=1000000");
    if (audio_driver != nullptr) env.push_back(std::string("SDL_AUDIODRIVER=") + audio_driver);
    return harness::start_program(program, args, output, env);
}

using harness::finish_program;

Ran run_program(const std::vector<std::string>& args) {
    const std::string out = harness::temp_dir("winprog") + "/output.txt";
    return finish_program(start_program(args, out), out);
}

std::vector<std::string> with_folders(std::vector<std::string> args) {
    const std::string dir = harness::temp_dir("winprog");
    args.insert(args.end(), {"--memstick", dir + "/ms", "--out", dir + "/out"});
    return args;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The program's window of that title once it stands at its size (0 when none
// came within 30 s). A window may be listed under its title before it stands
// at its size, or be made again by the back end while the program starts (a
// slow host, as under the sanitizers, shows it): it is looked up again until
// it has its size, so that what the test does goes to the window that takes it.
unsigned long window_at_its_size(wintest::CXvfb* xvfb, const char* title, int* w, int* h) {
    unsigned long win = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((win == 0 || *w == 0 || *h == 0) && std::chrono::steady_clock::now() < until) {
        win = xvfb->find_window(title, 1000);
        *w = *h = 0;
        if (win != 0) xvfb->window_size(win, w, h);
        if (*w == 0 || *h == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return win;
}

TEST(WindowProgram, ClosingTheWindowTakesTheHomeMenuRoadAndASecondCloseEndsAtOnce) {
    std::string why;
    wintest::CXvfb* xvfb = wintest::CXvfb::shared(&why);
    if (xvfb == nullptr) GTEST_SKIP() << "no X display for the window tests: " << why;
    struct Case {
        const char* program;
        const char* name;     // the module's name: the window's title
        const char* scale;
        int closes;
        const char* says;     // the program's last word
        const char* not_says;
    };
    // PELLAM's attract cycle runs until the player leaves, so it is still
    // running when the test closes its window.
    const Case cases[] = {
        {build_paths::fakegame, "fakegame", "1", 1, "fakegame: game exit", "program start"},  // the exit callback ran
        {build_paths::fakegame, "fakegame", "1", 2, "closed again: ending at once", "fakegame: game exit"},
        {build_paths::pellam, "pellam", "2", 1, "pellam: game exit", "program start"},
        {build_paths::pellam, "pellam", "1", 2, "closed again: ending at once", "pellam: game exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " closed " + std::to_string(c.closes) + " times");
        const std::string out = harness::temp_dir("winprog") + "/output.txt";
        const pid_t pid = start_program(with_folders({"--window", "--scale", c.scale}), out, true, c.program);
        int w = 0, h = 0;
        const unsigned long win = window_at_its_size(xvfb, c.name, &w, &h);
        ASSERT_NE(win, 0u);
        EXPECT_EQ(w, 480 * std::atoi(c.scale));
        EXPECT_EQ(h, 272 * std::atoi(c.scale));
        for (int i = 0; i < c.closes; ++i) xvfb->close_window(win);
        const Ran r = finish_program(pid, out);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find(c.not_says), std::string::npos) << r.output;
    }
}

// A --scale whose window would run off the screen (the test display is
// 1280 x 800) is brought down to the largest whole multiple that fits, with
// one line saying so; one that fits is taken as it is, without a word.
TEST(WindowProgram, AScaleLargerThanTheScreenIsBroughtDownToTheLargestThatFits) {
    std::string why;
    wintest::CXvfb* xvfb = wintest::CXvfb::shared(&why);
    if (xvfb == nullptr) GTEST_SKIP() << "no X display for the window tests: " << why;
    const struct Case {
        const char* scale;
        int width, height;
        const char* says;
    } cases[] = {
        {"16", 960, 544, "console: --scale 16 is larger than the screen (1280 x 800): the window is 480 x 272 times 2\n"},
        {"3", 960, 544, "console: --scale 3 is larger than the screen (1280 x 800): the window is 480 x 272 times 2\n"},
        {"2", 960, 544, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const std::string out = harness::temp_dir("winscale") + "/output.txt";
        const pid_t pid = start_program(with_folders({"--window", "--scale", c.scale}), out, true);
        int w = 0, h = 0;
        const unsigned long win = window_at_its_size(xvfb, "fakegame", &w, &h);
        ASSERT_NE(win, 0u);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        xvfb->close_window(win);
        const Ran r = finish_program(pid, out);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        if (c.says != nullptr) EXPECT_EQ(count(r.output, c.says), 1u) << r.output;
        else EXPECT_EQ(r.output.find("--scale"), std::string::npos) << r.output;
    }
}

TEST(WindowProgram, LeftAloneItEndsAsHeadlessWithTheHandOver) {
    // Without a close the module plays its session and returns to the front
    // end, as it does headless.
    std::string why;
    wintest::CXvfb* xvfb = wintest::CXvfb::shared(&why);
    if (xvfb == nullptr) GTEST_SKIP() << "no X display for the window tests: " << why;
    const Ran window = run_program(with_folders({"--window", "--scale", "1"}));
    const Ran headless = run_program(with_folders({"--headless"}));
    EXPECT_EQ(window.exit_code, 0) << window.output;
    EXPECT_EQ(headless.exit_code, 0) << headless.output;
    const std::string start = "fakegame: program start: ";
    const size_t at = headless.output.find(start);
    ASSERT_NE(at, std::string::npos) << headless.output;
    EXPECT_NE(window.output.find(headless.output.substr(at)), std::string::npos) << window.output;
}

TEST(WindowProgram, WavInAWindowIsWrittenAndAMissingSoundDeviceIsOneLine) {
    std::string why;
    wintest::CXvfb* xvfb = wintest::CXvfb::shared(&why);
    if (xvfb == nullptr) GTEST_SKIP() << "no X display for the window tests: " << why;
    // The real sound library of this machine: where it finds no device, it
    // complains in its own words, which must not reach the terminal.
    const std::string dir = harness::temp_dir("winwav");
    const std::string out = dir + "/output.txt";
    const pid_t pid = start_program(with_folders({"--window", "--scale", "1", "--wav", dir + "/sound.wav"}), out,
                                    false, build_paths::fakegame, "alsa");
    const Ran r = finish_program(pid, out);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::ifstream wav(dir + "/sound.wav", std::ios::binary);
    std::string head(4, '\0');
    wav.read(head.data(), 4);
    EXPECT_EQ(head, "RIFF") << "the run's sound is kept as in a headless run";
    EXPECT_GT(std::filesystem::file_size(dir + "/sound.wav"), 44u + 44100u) << "a second of sound at least";
    EXPECT_LE(count(r.output, "no sound device"), 1u) << r.output;
    EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
}

TEST(WindowProgram, BadKeysFileIsRefusedWithItsLineNumber) {
    const std::string dir = harness::temp_dir("winkeys");
    const std::string path = dir + "/keys.txt";
    const std::string text = "# mine\nCROSS Space\nJUMP K\n";
    harness::write_file(path, text.data(), text.size());
    const Ran r = run_program({"--headless", "--keys", path, "--frames", "1"});
    EXPECT_EQ(r.exit_code, 2) << r.output;
    EXPECT_NE(r.output.find(path + ": line 3: unknown button or action 'JUMP'"), std::string::npos) << r.output;
}

TEST(WindowProgram, HelpListsTheKeyMapTheKeysFileMade) {
    const Ran plain = run_program({"--help"});
    EXPECT_EQ(plain.exit_code, 0);
    for (const char* line : {"--window", "--headless", "--scale N", "--keys FILE", "CROSS      Z\n",
                             "START      Return\n", "fullscreen F11\n", "screenshot F12\n", "quit       Escape\n"})
        EXPECT_NE(plain.output.find(line), std::string::npos) << line << "\n" << plain.output;
    const std::string dir = harness::temp_dir("winkeys");
    const std::string path = dir + "/keys.txt";
    const std::string text = "CROSS Space\n";
    harness::write_file(path, text.data(), text.size());
    const Ran changed = run_program({"--keys", path, "--help"});
    EXPECT_NE(changed.output.find("CROSS      Space\n"), std::string::npos) << changed.output;
    EXPECT_EQ(changed.output.find("CROSS      Z\n"), std::string::npos) << changed.output;
}

}  // namespace
