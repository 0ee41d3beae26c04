// No program of the build links a test-only unit: the build's own Ninja file
// read for every program in bin/, and small build files with planted
// test-only units, each found wherever it is linked.
#include "tools/build_checks/program_links.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/harness/build_paths.h"

namespace {

namespace fs = std::filesystem;
using program_links::BuildStatement;

std::map<std::string, BuildStatement> the_build() {
    std::ifstream in(fs::path(build_paths::build_dir) / "build.ninja");
    // EXPECT rather than ASSERT, since a function that returns a value can't use gtest's fatal
    // form. After a failed open the text is empty and so is the map, which the callers' own checks
    // then have to notice.
    EXPECT_TRUE(in.good()) << "the build's Ninja file, " << build_paths::build_dir << "/build.ninja";
    std::stringstream text;
    text << in.rdbuf();
    return program_links::read_ninja(text.str());
}

// Resolves symlinks and dots as the command's main does, because test_only_units matches these
// folders as text prefixes.
std::string canonical(const char* path) { return fs::canonical(path).string(); }

// A walk that stopped early would find no test-only unit and look like a pass. The checks on
// program names, unit count and the kernel source are there to rule that out before the absence of
// findings means anything.
TEST(ProgramLinks, NoProgramOfTheBuildLinksATestOnlyUnit) {
    const auto build = the_build();
    const std::vector<std::string> programs = program_links::programs(build);
    // The eight modules' programs and the fake module's, at least.
    for (const char* name : {"fakegame", "fennimor", "galvo", "mira2", "morevant", "pellam", "qv2", "tallowmere",
                             "vantrel"})
        EXPECT_NE(std::find(programs.begin(), programs.end(), std::string("bin/") + name), programs.end()) << name;
    const std::string source = canonical(build_paths::source_dir);
    const std::string binary = canonical(build_paths::build_dir);
    for (const std::string& program : programs) {
        // The walk reaches the program's own entry and the console under it.
        const auto units = program_links::linked_units(build, program);
        // A floor, not an exact count: it catches a walk that no longer gets through the archives,
        // while leaving room for programs to change.
        EXPECT_GT(units.size(), 50u) << program;
        // The non-empty `via` matters as much as the path, as it shows that an archive was opened
        // and its objects traced to their sources.
        EXPECT_TRUE(std::any_of(units.begin(), units.end(), [](const program_links::LinkedUnit& u) {
            return u.path.find("/console/kernel/") != std::string::npos && !u.via.empty();
        })) << program << " links no console kernel through an archive";
        for (const std::string& unit : program_links::test_only_units(build, program, source, binary))
            ADD_FAILURE() << program << " links the test-only unit " << unit;
    }
}

// The command-line form over the same build: no unit found, exit code 0.
TEST(ProgramLinks, TheCommandFindsNothingInTheBuild) {
    const std::string command = std::string(build_paths::program_links) + " " + build_paths::build_dir + " " +
                                build_paths::source_dir;
    // std::system returns a wait status, not the exit code, so WIFEXITED has to hold before
    // WEXITSTATUS means anything.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // `/` is a folder, so the argument check passes and the 2 comes from the failed open of
    // build.ninja.
    const int bad = std::system((std::string(build_paths::program_links) + " /nonexistent-folder /").c_str());
    ASSERT_TRUE(WIFEXITED(bad));
    EXPECT_EQ(WEXITSTATUS(bad), 2);
}

// A build of one program: its own object, a test-support object, an archive
// with a console test hook among its members, a generated source of the build
// folder, and the test framework among its libraries. Written as the build
// tool writes it: escaped blanks and colons, a line continued with `$`,
// implicit and order-only inputs.
const char kBuild[] = R"(# a comment
rule CXX_COMPILER__game_Release
  command = c++ $in -o $out
build game/CMakeFiles/game.dir/program/main.cpp.o: CXX_COMPILER__game_Release /src/games/x/program/main.cpp || order
build game/CMakeFiles/game.dir/odd$ name.cpp.o: CXX_COMPILER__game_Release /src/games/x/program/odd$ name.cpp
build game/CMakeFiles/card.dir/tests/support/card.cpp.o: CXX_COMPILER__card_Release $
    /src/games/x/tests/support/card.cpp
build console/CMakeFiles/console.dir/kernel/kernel.cpp.o: CXX_COMPILER__console_Release /src/console/kernel/kernel.cpp
build console/CMakeFiles/console.dir/kernel/kernel_testhooks.cpp.o: CXX_COMPILER__console_Release /src/console/kernel/kernel_testhooks.cpp
build paths.cpp.o: CXX_COMPILER__game_Release /src/build/x/game_build_paths.cpp
build console/libconsole.a: CXX_STATIC_LIBRARY_LINKER__console_Release console/CMakeFiles/console.dir/kernel/kernel.cpp.o console/CMakeFiles/console.dir/kernel/kernel_testhooks.cpp.o
build bin/game | ${cmake_ninja_workdir}bin/game: CXX_EXECUTABLE_LINKER__game_Release game/CMakeFiles/game.dir/program/main.cpp.o game/CMakeFiles/game.dir/odd$ name.cpp.o game/CMakeFiles/card.dir/tests/support/card.cpp.o paths.cpp.o | console/libconsole.a /usr/lib/libgtest.a /usr/lib/libz.so || testdisc
  LINK_LIBRARIES = console/libconsole.a /usr/lib/libgtest.a /usr/lib/libz.so
build tools/make_disc: CXX_EXECUTABLE_LINKER__make_disc_Release paths.cpp.o
)";

// Follows the planted build from its text to the final report. The expected lists are compared in
// order, so they also fix the order of the walk: explicit inputs, then implicit ones, with an
// archive's members in the archive's place.
TEST(ProgramLinks, EveryTestOnlyUnitIsFoundWhereverItIsLinked) {
    const auto build = program_links::read_ninja(kBuild);
    // tools/make_disc is linked by an executable rule too, but lies outside bin/. The second
    // output of bin/game starts with `${`, so it doesn't count as another program.
    EXPECT_EQ(program_links::programs(build), std::vector<std::string>{"bin/game"});
    const auto units = program_links::linked_units(build, "bin/game");
    std::vector<std::string> paths;
    for (const auto& u : units) paths.push_back(u.path);
    // Eight units: four sources from the explicit objects, two from libconsole.a, and the two
    // libraries no statement makes. The escaped blank in `odd name.cpp` is undone, and the
    // order-only `testdisc` is absent.
    EXPECT_EQ(paths, (std::vector<std::string>{"/src/games/x/program/main.cpp", "/src/games/x/program/odd name.cpp",
                                                "/src/games/x/tests/support/card.cpp", "/src/build/x/game_build_paths.cpp",
                                                "/src/console/kernel/kernel.cpp", "/src/console/kernel/kernel_testhooks.cpp",
                                                "/usr/lib/libgtest.a", "/usr/lib/libz.so"}));
    // The build folder `/src/build/x` lies inside `/src`, so game_build_paths.cpp is passed over
    // only because the build folder is tested first. Only the hook names an archive; the card
    // object is linked directly, and the library keeps its full path.
    EXPECT_EQ(program_links::test_only_units(build, "bin/game", "/src", "/src/build/x"),
              (std::vector<std::string>{"games/x/tests/support/card.cpp",
                                        "console/kernel/kernel_testhooks.cpp (in console/libconsole.a)",
                                        "/usr/lib/libgtest.a"}));
}

// Removes the three plants from the link and archive statements but leaves the statements that
// compile the two objects. The result must be empty, which shows that a test object counts only
// when the program reaches it, not because the build can make it.
TEST(ProgramLinks, ABuildWithoutTestOnlyUnitsIsClean) {
    std::string text = kBuild;
    const struct {
        const char* statement;
        std::string planted;
    } plants[] = {{"build bin/game", " game/CMakeFiles/card.dir/tests/support/card.cpp.o"},
                  {"build console/libconsole.a", " console/CMakeFiles/console.dir/kernel/kernel_testhooks.cpp.o"},
                  {"build bin/game", " /usr/lib/libgtest.a"}};
    for (const auto& p : plants) {
        // The search starts at the statement that links the plant, because an object's name
        // appears earlier, in its own compile statement. A missing statement gives npos as the
        // start, so the search finds nothing and the assertion stops the test.
        const size_t at = text.find(p.planted, text.find(p.statement));
        ASSERT_NE(at, std::string::npos) << p.planted;
        // This takes out one occurrence. libgtest.a stays in the LINK_LIBRARIES line, which
        // read_ninja does not read.
        text.erase(at, p.planted.size());
    }
    const auto build = program_links::read_ninja(text);
    EXPECT_TRUE(program_links::test_only_units(build, "bin/game", "/src", "/src/build/x").empty());
    // Eight units less the three plants: main.cpp, odd name.cpp, game_build_paths.cpp, kernel.cpp
    // and libz.so. The count guards against an empty result that comes from a broken walk.
    EXPECT_EQ(program_links::linked_units(build, "bin/game").size(), 5u);
}

// The table pairs each mark with a near miss, so that loosening a rule fails here. Paths are
// relative to the source folder, the form test_only_units passes on.
TEST(ProgramLinks, TheMarksOfTestCode) {
    const struct {
        const char* path;
        bool test_only;
    } cases[] = {
        {"games/mira2/tests/support/test_card.cpp", true},
        {"games/mira2/tests/flow/attract_test.cpp", true},
        {"console/kernel/kernel_testhooks.cpp", true},
        {"console/host/headless/headless_testhooks.cpp", true},
        {"testing/shell_harness/shell_reset.cpp", true},
        {"testing/harness/run.cpp", true},
        {"testing/fake_game/tests/fake_module_test.cpp", true},
        {"bench/mira2_final_stage.cpp", true},
        {"fuzz/support/fuzz_run.cpp", true},
        {"testing/fake_game/fake_play.cpp", false},  // the fake module's own game (bin/fakegame)
        {"games/mira2/objects/hits/hit_tests.cpp", false},  // "tests" in a name, not a folder
        {"games/mira2/framework/startup.cpp", false},
        {"console/kernel/kernel.cpp", false},
        {"console/kernel/kernel_testhooks.h", false},  // a header is no unit
        {"shell/wireless/net_hooks.cpp", false},
    };
    for (const auto& c : cases) EXPECT_EQ(program_links::is_test_only_source(c.path), c.test_only) << c.path;
    // Only the file name is compared, and only its beginning, so `_main` variants and both `.a`
    // and `.so` files match.
    EXPECT_TRUE(program_links::is_test_library("/usr/lib/x86_64-linux-gnu/libgtest_main.a"));
    EXPECT_TRUE(program_links::is_test_library("/usr/lib/x86_64-linux-gnu/libbenchmark.so"));
    EXPECT_FALSE(program_links::is_test_library("/usr/lib/x86_64-linux-gnu/libSDL2.so"));
}

}  // namespace
