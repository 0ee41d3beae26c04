// The include rules over the real tree, and over a small fixture tree: clean,
// then with one planted violation of each rule, each reported alone with its
// file and line.
#include "tools/include_rules/include_rules.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "testing/harness/build_paths.h"

namespace {

namespace fs = std::filesystem;
using include_rules::Violation;

using Files = std::vector<std::pair<std::string, std::string>>;

// A tree in a fresh temporary folder, removed at the end.
class Tree {
public:
    explicit Tree(const Files& files) {
        // `mkdtemp` replaces the X characters in place, so the path has to be a writable string,
        // which then holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "include-rules-XXXXXX").string();
        // Without a folder no test here can run, and a constructor cannot use the ASSERT macros,
        // which return from the function.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        for (const auto& [path, text] : files) write(path, text);
    }
    ~Tree() { fs::remove_all(root_); }
    // Creates the parent folders, so a planted file may lie in a folder the clean tree lacks. It
    // is const because only the disk changes, which lets tests add files to a const tree. Binary
    // mode keeps the line ends as given.
    void write(const std::string& path, const std::string& text) const {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

// One file of each kind the rules look at, every include allowed.
const Files kClean = {
    {"tools/include_rules/layers.txt", "shell/low:\nshell/high: shell/low\nshell/top/{a}: shell/high\n"},
    {"console/audio/mixer.h", "#pragma once\n"},
    {"console/audio/mixer_internal.h", "#pragma once\n"},
    {"console/audio/mixer_testhooks.h", "#pragma once\n#include \"console/audio/mixer.h\"\n"},
    {"console/audio/mixer.cpp", "#include \"console/audio/mixer.h\"\n#include \"console/audio/mixer_internal.h\"\n"},
    {"console/audio/mixer_testhooks.cpp",
     "#include \"console/audio/mixer_testhooks.h\"\n#include \"console/audio/mixer_internal.h\"\n"},
    {"console/audio/tests/mixer_test.cpp",
     "#include \"console/audio/mixer_internal.h\"\n#include \"console/audio/mixer_testhooks.h\"\n"
     "#include \"testing/harness/run.h\"\n#include \"tools/testdisc/writer.h\"\n"},
    {"shell/low/low.h", "#pragma once\n#include \"console/audio/mixer.h\"\n"},
    // Includes that are no code: in comments and in a raw string.
    {"shell/low/low.cpp", "#include \"shell/low/low.h\"\n// #include \"shell/high/high.h\"\n/*\n"
                          "#include \"games/qv2/port/port.h\"\n*/\nconst char* kText = R\"(\n"
                          "#include \"testing/harness/run.h\"\n)\";\n"},
    {"shell/high/high.h", "#pragma once\n#include \"low.h\"\n"},
    {"shell/high/low.h", "#pragma once\n"},
    {"shell/high/high.cpp", "#include \"shell/high/high.h\"\n#include \"shell/low/low.h\"\n"},
    {"shell/high/tests/high_test.cpp",
     "#include \"shell/top/a.h\"\n#include \"testing/fake_game/fake.h\"\n#include \"tools/testdisc/writer.h\"\n"
     "#include \"console/audio/mixer_testhooks.h\"\n"},
    {"shell/top/a.h", "#pragma once\n#include \"shell/high/high.h\"\n#include \"shell/low/low.h\"\n"},
    {"games/galvo/engine/engine.h", "#pragma once\n#include \"shell/low/low.h\"\n"},
    {"games/galvo/program/galvo.cpp", "#include \"games/galvo/engine/engine.h\"\n"},
    {"games/qv2/port/port.cpp", "#include \"games/galvo/engine/engine.h\"\n#include \"games/qv2/port/port.h\"\n"},
    {"games/qv2/tests/port_test.cpp", "#include \"console/audio/mixer_testhooks.h\"\n"},
    {"games/galvo/tests/fixture.h", "#pragma once\n#include \"games/galvo/engine/engine.h\"\n"},
    {"games/qv2/tests/fixture_test.cpp", "#include \"games/galvo/tests/fixture.h\"\n"},
    {"games/galvo/data/writer/files.h", "#pragma once\n"},
    {"games/qv2/data/writer/files.cpp", "#include \"games/galvo/data/writer/files.h\"\n"},
    {"games/mira2/platform/ot_draw.h", "#pragma once\n#include \"shell/low/low.h\"\n"},
    {"games/mira2/framework/frame.cpp", "#include \"games/mira2/platform/ot_draw.h\"\n"},
    {"games/galvo/engine/draw.cpp", "#include \"games/mira2/platform/ot_draw.h\"\n"},
    {"games/qv2/port/draw.cpp", "#include \"games/mira2/platform/ot_draw.h\"\n"},
    {"games/morevant/port/draw.cpp", "#include \"games/mira2/platform/ot_draw.h\"\n"},
    {"testing/harness/run.cpp", "#include \"console/audio/mixer.h\"\n"},
    {"testing/fake_game/fake.cpp", "#include \"shell/top/a.h\"\n#include \"console/audio/mixer_testhooks.h\"\n"},
    {"bench/mixer_bench.cpp", "#include \"console/audio/mixer_testhooks.h\"\n"},
    {"tools/testdisc/writer.cpp", "#include \"shell/low/low.h\"\n"},
};

// One file added to the clean tree, and the single violation it must cause.
struct Planted {
    std::string rule;
    std::string file;
    std::string text;
    int line;  // of the violation
};

// Each entry must break exactly one rule, since the test expects one finding. A new shell file
// therefore has to lie in a unit of the fixture's table, or it would be reported for that as well.
// The last entry uses just this: the table has `shell/top/{a}` but no unit for the whole folder,
// so b.cpp belongs to none, and with no unit its include of shell/low is not judged by layer.
// Several entries sit next to an allowed case in the clean tree, such as qv2's program code using
// a galvo fixture that qv2's tests may use.
const Planted kPlanted[] = {
    {"console", "console/io/io.cpp", "#include <cstdio>\n#include \"shell/low/low.h\"\n", 2},
    {"console", "console/io/games.cpp", "#include \"games/qv2/port/port.h\"\n", 1},
    {"console", "console/io/tests/io_test.cpp", "#include \"testing/fake_game/fake.h\"\n", 1},
    {"shell", "shell/low/run.cpp", "#include \"shell/low/low.h\"\n#include \"testing/harness/run.h\"\n", 2},
    {"shell", "shell/low/writer.cpp", "#include \"tools/testdisc/writer.h\"\n", 1},
    {"shell", "shell/low/tests/low_test.cpp", "#include \"games/qv2/port/port.h\"\n", 1},
    {"games", "games/mira2/port/port.cpp", "#include \"games/galvo/engine/engine.h\"\n", 1},
    {"games", "games/qv2/port/galvo.cpp", "#include \"games/galvo/program/galvo.h\"\n", 1},
    {"games", "games/qv2/port/fixture.cpp", "#include \"games/galvo/tests/fixture.h\"\n", 1},
    {"games", "games/qv2/tests/galvo_test.cpp", "#include \"games/galvo/program/galvo.h\"\n", 1},
    {"games", "games/qv2/port/files.cpp", "#include \"games/galvo/data/writer/files.h\"\n", 1},
    {"games", "games/pellam/port/draw.cpp", "#include \"games/mira2/platform/ot_draw.h\"\n", 1},
    {"games", "games/morevant/port/tasks.cpp", "#include \"games/mira2/framework/tasks.h\"\n", 1},
    {"private header", "console/io/read.cpp", "#include \"console/audio/mixer_internal.h\"\n", 1},
    {"private header", "console/audio/host/out.cpp", "\n#include \"console/audio/mixer_internal.h\"\n", 2},
    {"private header", "shell/low/peek.cpp", "#include \"console/audio/mixer_internal.h\"\n", 1},
    {"test hooks", "console/audio/voices.cpp", "#include \"console/audio/mixer_testhooks.h\"\n", 1},
    {"test hooks", "console/audio/mixer_state.h", "#include \"console/audio/mixer_testhooks.h\"\n", 1},
    {"test hooks", "shell/low/log.cpp", "#include \"console/audio/mixer_testhooks.h\"\n", 1},
    {"test hooks", "games/qv2/port/log.cpp", "#include \"console/audio/mixer_testhooks.h\"\n", 1},
    {"console harness", "testing/harness/pack.h", "#pragma once\n#include \"shell/low/low.h\"\n", 2},
    {"shell layers", "shell/low/up.cpp", "#include \"shell/high/high.h\"\n", 1},
    {"shell layers", "shell/high/grab.cpp", "#include \"shell/top/a.h\"\n", 1},
    {"shell layers", "shell/top/b.cpp", "#include \"shell/low/low.h\"\n", 1},
};

// Puts the findings into failure messages in the program's own format, so a failing run shows
// which file and line to look at.
std::string listing(const std::vector<Violation>& found) {
    std::string s;
    for (const Violation& v : found) s += include_rules::format(v) + "\n";
    return s;
}

// Runs on the real sources, so an include that breaks a rule anywhere in the scanned folders fails
// this test, as does an error in the layer table itself.
TEST(IncludeRules, TheTreeKeepsEveryRule) {
    const std::vector<Violation> found = include_rules::check_tree(build_paths::source_dir);
    EXPECT_TRUE(found.empty()) << found.size() << " violation(s):\n" << listing(found);
}

// The baseline for the planted cases: a finding in the clean tree would be added to each of theirs
// and break their count of one. It also proves the allowed cases, among them "low.h" in
// shell/high/high.h, which is found beside the including file because the root has no such file,
// and the forbidden includes in shell/low/low.cpp that stand in comments or a raw string.
TEST(IncludeRules, ACleanFixturePasses) {
    const Tree tree(kClean);
    const std::vector<Violation> found = include_rules::check_tree(tree.root());
    EXPECT_TRUE(found.empty()) << listing(found);
}

TEST(IncludeRules, EachPlantedViolationIsReportedWithItsFileAndLine) {
    for (const Planted& p : kPlanted) {
        SCOPED_TRACE(p.file);
        // A new tree for each entry, so that earlier planted files do not add their violations to
        // later ones.
        const Tree tree(kClean);
        tree.write(p.file, p.text);
        const std::vector<Violation> found = include_rules::check_tree(tree.root());
        // ASSERT rather than EXPECT, because the lines below read `found[0]`, which does not exist
        // in an empty list. A failure here ends the test, so the entries after it are not tried.
        ASSERT_EQ(found.size(), 1u) << listing(found);
        EXPECT_EQ(found[0].file, p.file);
        EXPECT_EQ(found[0].line, p.line);
        EXPECT_EQ(found[0].rule, p.rule) << found[0].message;
    }
}

TEST(IncludeRules, AShellWithoutALayerTableIsReported) {
    Files files = kClean;
    // Depends on the layer table being the first entry of `kClean`; keep it there when adding
    // files.
    files.erase(files.begin());
    const Tree tree(files);
    const std::vector<Violation> found = include_rules::check_tree(tree.root());
    // One finding, not one for each shell file: with no table the unit and layer checks are
    // skipped.
    ASSERT_EQ(found.size(), 1u) << listing(found);
    EXPECT_EQ(found[0].file, include_rules::kLayerTablePath);
    EXPECT_EQ(found[0].rule, "layer table");
}

// The program: its exit code and its lines.
TEST(IncludeRules, TheProgramNamesFileAndLineAndFailsOnAViolation) {
    const Tree tree(kClean);
    // Runs the built program through the shell and returns its exit code. Output is appended to
    // `out`, so a caller that reuses the string has to clear it when it wants only the next run's
    // lines.
    const auto run = [](const std::string& args, std::string* out) {
        // Standard error is dropped, which keeps the usage text and the violation count out of
        // what is compared.
        const std::string command = std::string(build_paths::include_rules) + " " + args + " 2>/dev/null";
        FILE* p = popen(command.c_str(), "r");
        char buffer[512];
        while (fgets(buffer, sizeof buffer, p) != nullptr) *out += buffer;
        const int status = pclose(p);
        // `pclose` returns a wait status, not the exit code, and the code can be read from it only
        // when the program ended normally. -1 stands for any other end and equals none of the
        // expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string out;
    EXPECT_EQ(run(tree.root().string(), &out), 0);
    EXPECT_EQ(out, "");
    tree.write("shell/low/up.cpp", "\n\n#include \"shell/high/high.h\"\n");
    EXPECT_EQ(run(tree.root().string(), &out), 1);
    // `rfind` with position 0 can match only at the start, so this tests a prefix; the message
    // goes on with the path of the target.
    EXPECT_EQ(out.rfind("shell/low/up.cpp:3: [shell layers] shell/low may not include shell/high", 0), 0u) << out;
    out.clear();
    // With no argument the count check fails; in the next call the count is right but the path is
    // no folder. Both end in exit code 2.
    EXPECT_EQ(run("", &out), 2);
    EXPECT_EQ(run((tree.root() / "no-such-folder").string(), &out), 2);
}

}  // namespace
