// The README's hand-over example is what a run prints: its first line run in
// a fresh folder prints the program start of its second line, and its third
// line, the next program started with those start arguments over the same
// state folder, takes the block (no "Reboot").
#include <gtest/gtest.h>

#include <cstdio>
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

}  // namespace
