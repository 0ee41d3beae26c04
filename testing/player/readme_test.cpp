// The README's hand-over example is what a run prints: its first line run in
// a fresh folder prints the program start of its second line, and its third
// line, the next program started with those start arguments over the same
// state folder, takes the block (no "Reboot"). And every command of the
// READMEs that a person can paste ends by itself, on a machine without a
// display, and names what it wrote.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "testing/player/programs.h"

namespace {

using namespace player;

// Runs one of the README's command lines with /bin/sh in `dir`, the program's
// path put in for "build/default/bin/<program>"; what it printed.
std::string run_line(const std::string& line, const std::string& dir) {
    std::string cmd = line;
    for (const Program& p : kPrograms) {
        const std::string name = std::string("build/default/bin/") + p.name;
        if (cmd.compare(0, name.size(), name) == 0) cmd = harness::shell_quote(p.path) + cmd.substr(name.size());
    }
    FILE* f = popen(("cd " + harness::shell_quote(dir) + " && " + cmd + " 2>&1").c_str(), "r");
    std::string out;
    char buf[512];
    while (f != nullptr && std::fgets(buf, sizeof buf, f) != nullptr) out += buf;
    if (f != nullptr) pclose(f);
    return out;
}

TEST(PlayerReadme, TheHandOverExampleIsWhatARunPrints) {
    const std::string readme = read_text(source("README.md"));
    std::istringstream in(readme);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    size_t at = 0;
    while (at + 2 < lines.size() && lines[at] != "    build/default/bin/fakegame --state out/console") ++at;
    ASSERT_LT(at + 2, lines.size()) << "the README shows the example";
    const std::string first = lines[at].substr(4), said = lines[at + 1].substr(4), next = lines[at + 2].substr(4);
    ASSERT_EQ(said.compare(0, 2, "# "), 0);
    const std::string printed = said.substr(2);

    const std::string dir = harness::temp_dir("readme");
    const std::string one = run_line(first + " --headless", dir);
    EXPECT_NE(one.find(printed + "\n"), std::string::npos) << "README: " << printed << "\nrun: " << one;
    const std::string two = run_line(next.substr(0, next.find(" -- ")) + " --headless" + next.substr(next.find(" -- ")), dir);
    EXPECT_EQ(two.find("'Reboot'"), std::string::npos) << two;
    EXPECT_NE(two.find(printed + "\n"), std::string::npos) << "the block was taken and the module went on: " << two;
}

// The commands of a README a person can paste: the indented lines and the
// code spans (a span may run over lines) that start a program of the build,
// "tools/run-module <module>" or "build/default/bin/<module>", with options.
// Those of two programs at once (--rendezvous) are the two-console tests'.
std::vector<std::string> commands_of(const std::string& text) {
    const auto is_command = [](const std::string& c) {
        return (c.rfind("tools/run-module ", 0) == 0 || c.rfind("build/default/bin/", 0) == 0) &&
               c.find(" --") != std::string::npos && c.find("--rendezvous") == std::string::npos &&
               c.back() != '\\';
    };
    std::vector<std::string> found;
    std::istringstream in(text);
    bool fenced = false;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("```", 0) == 0) fenced = !fenced;
        if (!fenced && l.rfind("    ", 0) == 0 && is_command(l.substr(4))) found.push_back(l.substr(4));
    }
    for (size_t at = text.find('`'); at != std::string::npos; at = text.find('`', at + 1)) {
        const size_t end = text.find('`', at + 1);
        if (end == std::string::npos) break;
        std::string span = text.substr(at + 1, end - at - 1);
        for (char& c : span) c = c == '\n' ? ' ' : c;
        if (is_command(span)) found.push_back(span);
        at = end;
    }
    return found;
}

// A README command as this test runs it, in its own folder: the build's
// programs and test disc for the checkout's paths, the tree's files for its
// own relative ones (pad scripts), a folder of the test's for /tmp.
std::string as_run(const std::string& command) {
    std::vector<std::string> words;
    std::istringstream in(command);
    for (std::string w; in >> w;) words.push_back(w);
    std::string program;
    size_t first = 1;
    if (words[0] == "tools/run-module") {
        program = words[1];
        first = 2;
    } else {
        program = words[0].substr(std::string("build/default/bin/").size());
    }
    std::string path;
    for (const Program& p : kAllPrograms)
        if (program == p.name) path = p.path;
    if (path.empty()) return "";
    std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY timeout -s KILL 600 " +
                       harness::shell_quote(std::filesystem::absolute(path).string());
    for (size_t i = first; i < words.size(); ++i) {
        std::string w = words[i];
        if (w == "build/default/testdisc") w = std::filesystem::absolute(harness::test_disc_dir()).string();
        else if (w.rfind("games/", 0) == 0 || w.rfind("testing/", 0) == 0) w = source(w);
        else if (w.rfind("/tmp/", 0) == 0) w = "tmp/" + w.substr(5);
        line += " " + (w.front() == '\'' ? w : harness::shell_quote(w));
    }
    return line;
}

// The value after `option` in a command, empty when there is none.
std::string option_value(const std::string& command, const std::string& option) {
    const size_t at = command.find(" " + option + " ");
    if (at == std::string::npos) return "";
    const size_t from = at + option.size() + 2;
    return command.substr(from, command.find(' ', from) - from);
}

TEST(PlayerReadme, EveryCommandEndsByItselfAndNamesWhatItWrote) {
    std::vector<std::string> readmes = {"README.md"};
    for (const auto& e : std::filesystem::directory_iterator(source("games")))
        if (std::filesystem::exists(e.path() / "README.md"))
            readmes.push_back("games/" + e.path().filename().string() + "/README.md");
    std::sort(readmes.begin(), readmes.end());
    int ran = 0;
    for (const std::string& readme : readmes) {
        const std::string dir = harness::temp_dir("readme_commands");
        for (const std::string& command : commands_of(read_text(source(readme)))) {
            SCOPED_TRACE(readme + ": " + command);
            const std::string line = as_run(command);
            ASSERT_FALSE(line.empty()) << "a program of the build";
            std::filesystem::create_directories(dir + "/tmp");
            FILE* f = popen(("cd " + harness::shell_quote(dir) + " && " + line + " 2>&1").c_str(), "r");
            ASSERT_NE(f, nullptr);
            std::string out;
            char buf[512];
            while (std::fgets(buf, sizeof buf, f) != nullptr) out += buf;
            const int status = pclose(f);
            ++ran;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it ended by itself: " << out;
            EXPECT_TRUE(out.find(" frames\n") != std::string::npos || out.find("program start: ") != std::string::npos ||
                        out.find("game exit\n") != std::string::npos)
                << "its last word says how it ended: " << out;
            const std::string frames = option_value(command, "--out"), wav = option_value(command, "--wav");
            if (!frames.empty() && command.find("--screenshot-every") != std::string::npos)
                EXPECT_NE(out.find(" frames into " + frames + " (frame_"), std::string::npos) << out;
            if (!wav.empty()) {
                EXPECT_NE(out.find("wrote the sound of the run into " + wav + " ("), std::string::npos) << out;
                EXPECT_TRUE(std::filesystem::exists(dir + "/" + wav)) << wav;
            }
        }
        std::filesystem::remove_all(dir);
    }
    EXPECT_GE(ran, 12) << "the READMEs' commands were found";
}

}  // namespace
