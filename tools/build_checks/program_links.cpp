/*
 * Turns the text of a Ninja file into a map from output to build statement, then answers questions
 * by walking that map. Text passes through logical_lines and words_of into read_ninja; programs
 * picks the outputs to look at, linked_units follows one of them down to sources and outside
 * libraries, and test_only_units sorts those by path. Nothing is kept between calls: the caller
 * holds the map and passes it to each query. The folders given to test_only_units are compared as
 * plain text, so they must be spelled as the Ninja file spells them and carry no trailing slash.
 */
#include "tools/build_checks/program_links.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace program_links {

namespace {

bool starts_with(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

bool ends_with(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction is unsigned and would wrap for a path
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string name_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The logical lines of the file: a line ending in an unescaped `$` goes on
// on the next one (whose leading blanks are dropped).
std::vector<std::string> logical_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line, joined;
    bool continued = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A continuation line of nothing but blanks gives npos here, and erase then empties it.
        if (continued) line.erase(0, line.find_first_not_of(' '));
        size_t dollars = 0;
        while (dollars < line.size() && line[line.size() - 1 - dollars] == '$') ++dollars;
        // Each `$$` pair is an escaped dollar, so only an odd run continues the line: `a$` goes
        // on, `a$$` does not, and `a$$$` goes on after losing one dollar.
        continued = dollars % 2 == 1;
        if (continued) line.pop_back();
        joined += line;
        if (!continued) {
            lines.push_back(joined);
            joined.clear();
        }
    }
    // Text that stops in the middle of a continuation still yields what was joined so far.
    if (!joined.empty()) lines.push_back(joined);
    return lines;
}

// A word of a build line, and whether it ended at an unescaped ':' (the end
// of the outputs).
struct Word {
    std::string text;
    bool colon = false;
};

std::vector<Word> words_of(const std::string& line) {
    std::vector<Word> words;
    std::string word;
    auto close = [&](bool colon) {
        // A colon is recorded even without a word before it: `a : r` gives `a`, then an empty word
        // with the colon set, so the end of the outputs isn't lost. Runs of blanks add nothing.
        if (!word.empty() || colon) words.push_back({word, colon});
        word.clear();
    };
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '$' && i + 1 < line.size()) {
            const char n = line[++i];
            if (n == ' ' || n == ':' || n == '$') {
                word += n;
            } else {  // a variable ($name or ${name}), kept as written
                word += '$';
                word += n;
            }
        } else if (c == ' ') {
            close(false);
        } else if (c == ':') {
            close(true);
        } else {
            word += c;
        }
    }
    close(false);
    return words;
}

}  // namespace

std::map<std::string, BuildStatement> read_ninja(const std::string& text) {
    std::map<std::string, BuildStatement> build;
    for (const std::string& line : logical_lines(text)) {
        if (!starts_with(line, "build ")) continue;
        // The 6 skips `build ` itself. Indented variable lines, such as LINK_LIBRARIES, never get
        // here.
        const std::vector<Word> words = words_of(line.substr(6));
        std::vector<std::string> outputs;
        size_t i = 0;
        for (; i < words.size(); ++i) {
            // Dropping only the `|` makes implicit outputs equal to explicit ones, so either name
            // finds the statement.
            if (!words[i].text.empty() && words[i].text != "|") outputs.push_back(words[i].text);
            if (words[i].colon) break;
        }
        if (i + 1 >= words.size()) continue;  // no rule: not a build line of ours
        BuildStatement statement;
        statement.rule = words[i + 1].text;
        std::vector<std::string>* into = &statement.inputs;
        for (size_t k = i + 2; k < words.size(); ++k) {
            const std::string& w = words[k].text;
            if (w == "|") {
                into = &statement.implicit;
            } else if (w == "||" || w == "|@") {
                break;
            } else {
                into->push_back(w);
            }
        }
        // A later statement for the same output replaces the earlier one.
        for (const std::string& out : outputs) build[out] = statement;
    }
    return build;
}

std::vector<std::string> programs(const std::map<std::string, BuildStatement>& build) {
    std::set<std::string> found;
    for (const auto& [output, statement] : build)
        if (starts_with(output, "bin/") && statement.rule.find("EXECUTABLE_LINKER") != std::string::npos)
            found.insert(output);
    return {found.begin(), found.end()};
}

std::vector<LinkedUnit> linked_units(const std::map<std::string, BuildStatement>& build, const std::string& program) {
    std::vector<LinkedUnit> units;
    // Shared by the whole walk: the first route to an input decides its `via`, and an input met
    // again ends the recursion.
    std::set<std::string> seen;
    auto is_compile = [](const BuildStatement& s) {
        return starts_with(s.rule, "CXX_COMPILER__") || starts_with(s.rule, "C_COMPILER__");
    };
    auto is_archive = [](const BuildStatement& s) { return s.rule.find("STATIC_LIBRARY_LINKER") != std::string::npos; };
    // One link input: an object's sources, an archive's members, or a leaf.
    auto follow = [&](auto&& self, const std::string& input, const std::string& via) -> void {
        if (!seen.insert(input).second) return;
        const auto it = build.find(input);
        if (it == build.end()) {
            units.push_back({input, via});
            return;
        }
        const BuildStatement& s = it->second;
        if (is_compile(s)) {
            for (const std::string& source : s.inputs)
                if (seen.insert(source).second) units.push_back({source, via});
        } else if (is_archive(s)) {
            // The members get this archive as their `via`, in place of whatever led to the
            // archive.
            for (const std::string& member : s.inputs) self(self, member, input);
        }
        // Anything else the build makes (a stamp, a generated file) is no unit.
    };
    const auto it = build.find(program);
    if (it == build.end()) return units;
    // Explicit inputs go first, so an object linked directly keeps an empty `via` even if an
    // archive also holds it.
    for (const std::string& input : it->second.inputs) follow(follow, input, "");
    for (const std::string& input : it->second.implicit) follow(follow, input, "");
    return units;
}

bool is_test_only_source(const std::string& path) {
    std::vector<std::string> parts;
    std::istringstream in(path);
    for (std::string p; std::getline(in, p, '/');) parts.push_back(p);
    if (parts.empty()) return false;
    // Checked before the testing/ rule, so testing/fake_game/tests/x.cpp counts as test code
    // although testing/fake_game/x.cpp does not.
    if (std::find(parts.begin(), parts.end(), "tests") != parts.end()) return true;
    if (parts[0] == "testing") return !(parts.size() > 2 && parts[1] == "fake_game");
    if (parts[0] == "bench" || parts[0] == "fuzz") return true;
    return ends_with(parts.back(), "_testhooks.cpp");
}

bool is_test_library(const std::string& path) {
    const std::string name = name_of(path);
    for (const char* framework : {"libgtest", "libgmock", "libbenchmark"})
        if (starts_with(name, framework)) return true;
    return false;
}

std::vector<std::string> test_only_units(const std::map<std::string, BuildStatement>& build,
                                         const std::string& program, const std::string& source_dir,
                                         const std::string& build_dir) {
    std::vector<std::string> found;
    for (const LinkedUnit& unit : linked_units(build, program)) {
        bool test_only = false;
        std::string shown = unit.path;
        if (is_test_library(unit.path)) {
            test_only = true;
        } else if (!starts_with(unit.path, "/")) {
            // Relative to the build folder: a file the build itself writes.
        } else if (starts_with(unit.path, build_dir + "/")) {
            // The build folder's own sources (the paths a program is given).
        } else if (starts_with(unit.path, source_dir + "/")) {
            // With `/src` as the source folder, `/src/bench/a.cpp` becomes `bench/a.cpp`. The
            // marks are looked for from the first folder on, so an absolute path would miss
            // testing/, bench/ and fuzz/. The build folder is tested earlier because it may lie
            // inside the source folder.
            shown = unit.path.substr(source_dir.size() + 1);
            test_only = is_test_only_source(shown);
        }
        if (test_only) found.push_back(unit.via.empty() ? shown : shown + " (in " + unit.via + ")");
    }
    return found;
}

}  // namespace program_links
