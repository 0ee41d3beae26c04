// What the programs of a build link, read from the build's Ninja file, and
// which of it is test-only.
//
// A program is a build statement whose output lies in bin/ (the modules'
// programs and the fake module's). Its link inputs are followed down: an
// archive to its objects, an object to the source it is compiled from; an
// input the build does not make (a system library) is a leaf. A unit is
// test-only when its source carries one of the tree's marks of test code:
//   - a folder named `tests` (a module's test-support library lives in its
//     tests/support/),
//   - testing/ (the harnesses and the end-to-end tests), but for the fake
//     module's own game, testing/fake_game/, which is bin/fakegame's game,
//   - bench/ or fuzz/,
//   - the name of a console test hook, `*_testhooks.cpp`;
// and a library is test-only when it is a test framework's (gtest, gmock,
// Google Benchmark).
#pragma once
#include <map>
#include <string>
#include <vector>

namespace program_links {

struct BuildStatement {
    std::string rule;
    std::vector<std::string> inputs;    // the explicit inputs, in order
    std::vector<std::string> implicit;  // the implicit ones (a link's libraries)
};

// The build statements of a Ninja file's text, by output (every output of a
// statement maps to it). Escapes ($ , $:, $$) are undone and continued lines
// ($ at the end) joined; order-only inputs are left out.
std::map<std::string, BuildStatement> read_ninja(const std::string& text);

// The programs among the outputs: bin/<name>, sorted.
std::vector<std::string> programs(const std::map<std::string, BuildStatement>& build);

struct LinkedUnit {
    std::string path;  // the source, or the library's file
    std::string via;   // the archive it came in, empty when linked directly
};

// The sources and outside libraries a program links, each once.
std::vector<LinkedUnit> linked_units(const std::map<std::string, BuildStatement>& build, const std::string& program);

// `path` relative to the checkout's root (or a library's file name).
bool is_test_only_source(const std::string& path);
bool is_test_library(const std::string& path);

// The test-only units of a program: sources inside `source_dir` that carry a
// mark (the build folder's own generated sources are not the tree's), and
// test frameworks' libraries, as "<path>" or "<path> (in <archive>)".
std::vector<std::string> test_only_units(const std::map<std::string, BuildStatement>& build,
                                         const std::string& program, const std::string& source_dir,
                                         const std::string& build_dir);

}  // namespace program_links
