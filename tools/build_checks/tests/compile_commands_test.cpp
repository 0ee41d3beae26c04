// The compiler cache serves a clone in another folder only if no compile command
// names a path of the checkout or the build: ccache makes the include folders
// and the sources relative to the checkout's root, and the root is mapped away in
// debug information, but a path in a definition or any other option would be
// part of the object's key. The build's own compile commands
// (compile_commands.json) are read and every option is checked.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/harness/build_paths.h"

namespace {

struct Command {
    std::string file;
    std::vector<std::string> words;
};

// The value of `"key": "..."` on a line of compile_commands.json, its escapes undone.
bool json_value(const std::string& line, const std::string& key, std::string& value) {
    const std::string head = "\"" + key + "\": \"";
    const std::size_t at = line.find(head);
    if (at == std::string::npos) return false;
    value.clear();
    for (std::size_t i = at + head.size(); i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        value += line[i];
    }
    return true;
}

std::vector<Command> read_commands(const std::string& path) {
    std::ifstream in(path);
    std::vector<Command> commands;
    std::string line, value;
    while (std::getline(in, line)) {
        if (json_value(line, "command", value)) {
            Command c;
            std::istringstream words(value);
            for (std::string w; words >> w;) c.words.push_back(w);
            commands.push_back(c);
        } else if (json_value(line, "file", value) && !commands.empty()) {
            commands.back().file = value;
        }
    }
    return commands;
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The options that may name a path of the checkout: ccache rewrites them, or
// leaves them out of the key.
bool rewritten_or_unhashed(const std::vector<std::string>& words, std::size_t i) {
    const std::string& w = words[i];
    if (starts_with(w, "-I") || starts_with(w, "-ffile-prefix-map=")) return true;
    if (i == 0) return false;
    const std::string& before = words[i - 1];
    return before == "-o" || before == "-c" || before == "-isystem" || before == "-MF" || before == "-MT";
}

std::vector<std::string> paths_named(const Command& c) {
    const std::string build = build_paths::build_dir;
    const std::string source = build_paths::source_dir;
    std::vector<std::string> found;
    for (std::size_t i = 1; i < c.words.size(); ++i) {
        const std::string& w = c.words[i];
        if ((w.find(source) != std::string::npos || w.find(build) != std::string::npos) &&
            !rewritten_or_unhashed(c.words, i))
            found.push_back(w);
    }
    return found;
}

TEST(CompileCommands, NoneNamesAPathOfTheCheckoutButTheBuildsOwnPathSources) {
    const std::vector<Command> commands = read_commands(std::string(build_paths::build_dir) + "/compile_commands.json");
    ASSERT_GT(commands.size(), 100u) << "no compile commands in " << build_paths::build_dir;
    int path_sources = 0;
    for (const Command& c : commands) {
        if (c.file.size() > 16 && c.file.compare(c.file.size() - 16, 16, "_build_paths.cpp") == 0) {
            ++path_sources;
            continue;
        }
        for (const std::string& w : paths_named(c)) ADD_FAILURE() << c.file << " is compiled with " << w;
    }
    EXPECT_GT(path_sources, 0);  // this program's own, at least
}

// The check itself: a definition naming the checkout is caught, the options
// ccache rewrites are not.
TEST(CompileCommands, ADefinitionNamingTheCheckoutIsCaught) {
    const std::string root = build_paths::source_dir;
    Command c;
    c.file = root + "/a.cpp";
    c.words = {"/usr/bin/c++", "-I" + root, "-isystem", root + "/x", "-ffile-prefix-map=" + root + "/=",
               "-o", "a.o", "-c", root + "/a.cpp"};
    EXPECT_TRUE(paths_named(c).empty());
    c.words.push_back("-DDATA=\"" + root + "/data\"");
    c.words.push_back("-DOUT=\"" + std::string(build_paths::build_dir) + "/out\"");
    EXPECT_EQ(paths_named(c).size(), 2u);
}

}  // namespace
