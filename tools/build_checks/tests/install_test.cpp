// The install, as a person makes and uses one: `cmake --install <build> --prefix
// DIR` into an empty folder, then the programs of DIR/bin run on the test disc
// in DIR/share/arcade_shelf/testdisc with no --disc, the checkout and the build
// folder hidden from them (mounted over with empty folders in a mount namespace
// of their own, where the machine allows one). No installed file names a path
// of the checkout or the build.
#include <gtest/gtest.h>

#include <string.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "testing/harness/build_paths.h"
#include "testing/harness/program_run.h"
#include "testing/harness/run_console.h"

namespace {

namespace fs = std::filesystem;
using harness::shell_quote;

const std::vector<std::string> kPrograms = {"fakegame", "fennimor", "galvo",      "mira2",  "morevant",
                                            "pellam",   "qv2",      "tallowmere", "vantrel"};
const char kDiscUnderPrefix[] = "share/arcade_shelf/testdisc";

std::string read_all(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

bool holds(const std::string& bytes, const std::string& text) {
    return memmem(bytes.data(), bytes.size(), text.data(), text.size()) != nullptr;
}

// The regular files under `root`, as paths relative to it.
std::set<std::string> files_under(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.insert(fs::relative(e.path(), root).string());
    return files;
}

bool inside(const fs::path& path, const fs::path& folder) {
    const std::string p = fs::weakly_canonical(path).string() + "/";
    const std::string f = fs::weakly_canonical(folder).string() + "/";
    return p.compare(0, f.size(), f) == 0;
}

// An install into a fresh, empty prefix, removed with the object.
class Install {
public:
    Install() : prefix_(harness::temp_dir("install")) {
        result_ = harness::run_command(shell_quote(build_paths::cmake) + " --install " +
                                       shell_quote(build_paths::build_dir) + " --prefix " + shell_quote(prefix_));
    }
    ~Install() {
        std::error_code ignored;
        fs::remove_all(prefix_, ignored);
    }
    Install(const Install&) = delete;
    Install& operator=(const Install&) = delete;

    const harness::ProgramRun& result() const { return result_; }
    fs::path prefix() const { return prefix_; }
    fs::path program(const std::string& name) const { return prefix() / "bin" / name; }
    fs::path disc() const { return prefix() / kDiscUnderPrefix; }

private:
    std::string prefix_;
    harness::ProgramRun result_;
};

// Whether this machine lets a user make a mount namespace of its own.
bool can_hide() {
    static const bool can = harness::run_command("unshare --user --map-root-user --mount true").exit_code == 0;
    return can;
}

// `program --headless args...` run from `cwd`; the build folder and the
// checkout hidden where the machine allows it.
harness::ProgramRun run_hidden(const fs::path& program, const std::vector<std::string>& args, const fs::path& cwd) {
    std::string words = shell_quote(program.string()) + " --headless";
    for (const std::string& a : args) words += " " + shell_quote(a);
    std::string command = "cd " + shell_quote(cwd.string()) + " && ";
    if (can_hide()) {
        // The build folder first: it may lie inside the checkout.
        const std::string mounts = "mount -t tmpfs hidden " + shell_quote(build_paths::build_dir) +
                                   " && mount -t tmpfs hidden " + shell_quote(build_paths::source_dir);
        command += "unshare --user --map-root-user --mount sh -c " + shell_quote(mounts + " && exec \"$@\"") +
                   " sh " + words;
    } else {
        command += words;
    }
    return harness::run_command(command);
}

class InstalledTree : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(install_.result().exit_code, 0) << install_.result().output;
        ASSERT_FALSE(inside(install_.prefix(), build_paths::source_dir) || inside(install_.prefix(), build_paths::build_dir))
            << "the temporary folder " << install_.prefix() << " lies in the checkout or the build";
        if (!can_hide())
            std::cout << "this machine gives no mount namespace: the build folder stays visible to the programs, "
                         "and the check that no installed file names it stands for its hiding\n";
    }

    Install install_;
};

TEST_F(InstalledTree, HoldsTheNineProgramsAndTheTestDisc) {
    std::set<std::string> in_bin;
    for (const auto& e : fs::directory_iterator(install_.prefix() / "bin")) {
        in_bin.insert(e.path().filename().string());
        EXPECT_TRUE((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none) << e.path();
    }
    EXPECT_EQ(in_bin, std::set<std::string>(kPrograms.begin(), kPrograms.end()));

    const fs::path built_disc = fs::path(build_paths::build_dir) / "testdisc";
    const std::set<std::string> disc_files = files_under(install_.disc());
    EXPECT_EQ(disc_files, files_under(built_disc));
    EXPECT_TRUE(disc_files.count("DATA.DPC")) << "the shell's asset pack";
    for (const std::string& f : disc_files) EXPECT_EQ(read_all(install_.disc() / f), read_all(built_disc / f)) << f;
}

TEST_F(InstalledTree, NoInstalledFileNamesTheCheckoutOrTheBuild) {
    const std::string named[] = {build_paths::source_dir, build_paths::build_dir};
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(install_.prefix())) {
        if (!e.is_regular_file()) continue;
        ++files;
        const std::string bytes = read_all(e.path());
        for (const std::string& path : named)
            EXPECT_FALSE(holds(bytes, path)) << e.path() << " names " << path;
    }
    EXPECT_GT(files, static_cast<int>(kPrograms.size()));
}

TEST_F(InstalledTree, EveryProgramRunsOnTheInstalledDiscWithNoDiscGiven) {
    const std::string cwd = harness::temp_dir("install_run");
    for (const std::string& name : kPrograms) {
        SCOPED_TRACE(name);
        const harness::ProgramRun r =
            run_hidden(install_.program(name), {"--frames", "600", "--memstick", cwd + "/ms_" + name}, cwd);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        // The fake module's short session ends by starting the front end before frame 600.
        const std::string ends = name == "fakegame" ? "fakegame: program start: " : name + ": ran 600 frames\n";
        EXPECT_NE(r.output.find(ends), std::string::npos) << r.output;
    }
    fs::remove_all(cwd);
}

TEST_F(InstalledTree, TakesTheUsersDiscAndSaysWhenItsOwnIsGone) {
    const std::string elsewhere = harness::temp_dir("install_disc");
    const fs::path users_disc = fs::path(elsewhere) / "my disc";
    fs::rename(install_.disc(), users_disc);

    const harness::ProgramRun without = run_hidden(install_.program("pellam"), {"--frames", "600"}, elsewhere);
    EXPECT_EQ(without.exit_code, 2) << without.output;
    EXPECT_EQ(without.output, "pellam: the test disc '" + install_.disc().string() +
                                  "' is not beside this program: give --disc (see --help)\n");

    const harness::ProgramRun with = run_hidden(
        install_.program("pellam"), {"--disc", users_disc.string(), "--frames", "600", "--memstick", elsewhere + "/ms"},
        elsewhere);
    EXPECT_EQ(with.exit_code, 0) << with.output;
    EXPECT_EQ(with.output, "pellam: ran 600 frames\n");
    fs::remove_all(elsewhere);
}

// The build folder has the install's shape: its programs find the test disc the
// build writes with no --disc, and --help names where.
TEST(BuildFolder, ProgramsFindTheBuildsTestDisc) {
    const std::string cwd = harness::temp_dir("build_run");
    const fs::path program = fs::path(build_paths::build_dir) / "bin" / "pellam";
    const harness::ProgramRun r = harness::run_program(program, {"--frames", "60", "--memstick", cwd + "/ms"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output, "pellam: ran 60 frames\n");

    const harness::ProgramRun help = harness::run_program(program, {"--help"});
    const fs::path disc = fs::path(build_paths::build_dir) / kDiscUnderPrefix;
    EXPECT_NE(help.output.find("default: the test disc beside this program (" + disc.string() + ")"), std::string::npos)
        << help.output;
    EXPECT_TRUE(fs::equivalent(disc, fs::path(build_paths::build_dir) / "testdisc"));
    fs::remove_all(cwd);
}

}  // namespace
