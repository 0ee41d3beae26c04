/*
 * Walks the known top folders for source files, takes the quoted includes of each, and judges
 * every pair of including file and target against the rules by path alone. The layer table has to
 * be read before the first file is checked, since the shell rules consult it. Findings gather in
 * one list in the checker and are put in order once at the end. Both sides of a pair are paths
 * from the root with forward slashes, which the prefix and folder tests depend on.
 */
#include "tools/include_rules/include_rules.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "tools/include_rules/include_scan.h"
#include "tools/include_rules/layer_table.h"

namespace include_rules {

namespace fs = std::filesystem;

namespace {

// Only files under these folders are scanned, and one that does not exist is skipped. An include
// may still point anywhere.
const char* const kTops[] = {"console", "shell", "games", "testing", "tools", "bench"};
const char* const kSourceExtensions[] = {".h", ".hpp", ".cpp", ".cc", ".c", ".inc"};

std::vector<std::string> parts_of(const std::string& path) {
    std::vector<std::string> parts;
    std::istringstream in(path);
    for (std::string p; std::getline(in, p, '/');) parts.push_back(p);
    return parts;
}

// With no slash, `find` gives npos and the whole path comes back, so an include such as "foo.h" is
// its own top and matches none of the folder names.
std::string top_of(const std::string& path) { return path.substr(0, path.find('/')); }

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A string shorter than `head` compares unequal, so no length check is needed here.
bool starts_with(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

// Compares whole path parts: "console/audio/tests/a.cpp" is a test,
// "console/audio/tests_util/a.cpp" is not.
bool is_test(const std::string& path) {
    const std::vector<std::string> parts = parts_of(path);
    return std::find(parts.begin(), parts.end(), "tests") != parts.end();
}

// The test-hook headers of console/ and the files that implement them.
bool is_testhook_file(const std::string& path) {
    return ends_with(path, "_testhooks.h") || ends_with(path, "_testhooks.cpp");
}

// Production code: what a module's program or a tool is made of.
bool is_production(const std::string& path) {
    const std::string top = top_of(path);
    if (is_test(path) || top == "testing" || top == "bench") return false;
    return !(top == "console" && is_testhook_file(path));
}

// games/<module>/...: the module's folder name, empty outside a module.
std::string game_of(const std::string& path) {
    const std::vector<std::string> parts = parts_of(path);
    // Three parts are needed because a file directly in games/ has no module: "games/a.h" gives
    // "", "games/qv2/a.h" gives "qv2".
    return parts.size() >= 3 && parts[0] == "games" ? parts[1] : "";
}

// The folders of one module that others link and include: the engine that
// _GALVO and _QV2 share, and MIRA2's platform members, which _GALVO, _QV2 and
// MOREVANT use too. The engine's tests and its disc writer live with _GALVO:
// _QV2's tests use the engine's test helpers, and _QV2's disc writer the
// engine's file writers.
bool shared_with(const std::string& game, const std::string& file, const std::string& target) {
    // The grants run one way: qv2 may reach into galvo, but nothing here lets galvo reach into
    // qv2. A target that matches none of them still gets the platform test below.
    if (game == "qv2") {
        if (starts_with(target, "games/galvo/engine/")) return true;
        if (is_test(file) && starts_with(target, "games/galvo/tests/")) return true;
        if (starts_with(file, "games/qv2/data/writer/") && starts_with(target, "games/galvo/data/writer/"))
            return true;
    }
    return (game == "galvo" || game == "qv2" || game == "morevant") && starts_with(target, "games/mira2/platform/");
}

// An include names a file from the root; a path that is no file there is
// tried beside the including file.
std::string resolve(const fs::path& root, const std::string& file, const std::string& written) {
    // Normalizing folds "..", so "games/qv2/../galvo/x.h" becomes "games/galvo/x.h" and cannot
    // pass as a qv2 path in the prefix tests.
    if (fs::exists(root / written)) return fs::path(written).lexically_normal().generic_string();
    const fs::path beside = fs::path(folder_of(file)) / written;
    if (fs::exists(root / beside)) return beside.lexically_normal().generic_string();
    // A target that exists in neither place is still judged by its written path. The tests rely on
    // this, as many of their includes name files the fixture does not hold.
    return fs::path(written).lexically_normal().generic_string();
}

class Checker {
public:
    explicit Checker(const fs::path& root) : root_(root) {}

    std::vector<Violation> run() {
        // Must come before the files: without `table_` the layer checks are silently skipped.
        read_table();
        std::vector<std::string> files;
        for (const char* top : kTops) {
            const fs::path dir = root_ / top;
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(dir)) {
                if (!entry.is_regular_file()) continue;
                const std::string ext = entry.path().extension().string();
                if (std::find(std::begin(kSourceExtensions), std::end(kSourceExtensions), ext) ==
                    std::end(kSourceExtensions))
                    continue;
                // Paths are made relative to the root here, so reports and rules see the same form
                // as the layer table uses.
                files.push_back(entry.path().lexically_relative(root_).generic_string());
            }
        }
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) check_file(file);
        // The layer table's errors were added before those of any file and have to move to their
        // place by name. The sort is stable so that several findings on one line stay in the order
        // in which the rules ran.
        std::stable_sort(found_.begin(), found_.end(), [](const Violation& a, const Violation& b) {
            return a.file != b.file ? a.file < b.file : a.line < b.line;
        });
        return found_;
    }

private:
    void report(const std::string& file, int line, const std::string& rule, const std::string& message) {
        found_.push_back({file, line, rule, message});
    }

    void read_table() {
        // A tree without shell/ needs no table, so its absence is no violation there.
        if (!fs::is_directory(root_ / "shell")) return;
        std::ifstream in(root_ / kLayerTablePath);
        if (!in) {
            report(kLayerTablePath, 0, "layer table", "missing: the shell's units and what each may include");
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::vector<TableError> errors;
        // The table is kept even when it has errors, so the lines that did parse still govern the
        // shell's includes.
        table_ = LayerTable::parse(text.str(), &errors);
        for (const TableError& e : errors) report(kLayerTablePath, e.line, "layer table", e.message);
    }

    void check_file(const std::string& file) {
        std::ifstream in(root_ / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const bool production = is_production(file);
        const std::string top = top_of(file);
        if (top == "shell" && production && table_ && !table_->unit_of(file))
            report(file, 1, "shell layers", "the file belongs to no unit of " + std::string(kLayerTablePath));
        for (const Include& inc : scan_includes(text.str())) {
            const std::string target = resolve(root_, file, inc.path);
            check_include(file, production, inc.line, target);
        }
    }

    // The rules are independent, so one include can break several: a production shell file that
    // includes "testing/a_testhooks.h" is reported under both "shell" and "test hooks".
    void check_include(const std::string& file, bool production, int line, const std::string& target) {
        const std::string top = top_of(file);
        const std::string to = top_of(target);

        if (top == "console") {
            if (to == "shell" || to == "games")
                report(file, line, "console", "console/ includes nothing of " + to + "/: " + target);
            else if (to == "testing" && !(is_test(file) && starts_with(target, "testing/harness/")))
                report(file, line, "console", "console/ includes nothing of testing/ (its tests may use the "
                                              "console harness, testing/harness/): " + target);
        }

        if (top == "shell") {
            if (production && (to == "games" || to == "testing" || to == "tools"))
                report(file, line, "shell", "the shell includes nothing of " + to + "/: " + target);
            else if (!production && to == "games")
                report(file, line, "shell", "the shell's tests use the fake module (testing/fake_game/), no game: " +
                                                target);
        }

        const std::string game = game_of(file);
        const std::string other = game_of(target);
        // Either name is empty when that side lies outside a module, so this rule only judges
        // module against module.
        if (!game.empty() && !other.empty() && game != other && !shared_with(game, file, target))
            report(file, line, "games", "games/" + game + " includes nothing of games/" + other + ": " + target);

        if (to == "console" && ends_with(target, "_internal.h")) {
            const std::string home = folder_of(target);
            const std::string here = folder_of(file);
            // `here` has no trailing slash, so the tests folder itself needs its own comparison
            // beside the prefix test. Other subfolders are refused: console/audio/host may not use
            // a private header of console/audio.
            if (here != home && here != home + "/tests" && !starts_with(here, home + "/tests/"))
                report(file, line, "private header", target + " is private to " + home + "/");
        }

        if (ends_with(target, "_testhooks.h") && production)
            report(file, line, "test hooks",
                   "production code includes no test-hook header (tests, testing/ and bench/ do): " + target);

        if (starts_with(file, "testing/harness/") && (to == "shell" || to == "games"))
            report(file, line, "console harness",
                   "the console harness includes nothing of " + to + "/ (the shell's side is testing/shell_harness/): " +
                       target);

        if (top == "shell" && production && to == "shell" && table_) {
            const std::optional<std::string> from = table_->unit_of(file);
            const std::optional<std::string> into = table_->unit_of(target);
            // A file without a unit has already been reported by `check_file`, so an empty `from`
            // is not reported again for each include.
            if (from && into && !table_->allows(*from, *into))
                report(file, line, "shell layers", *from + " may not include " + *into + ": " + target);
        }
    }

    fs::path root_;
    // Empty until `read_table` has parsed a table; users test it first.
    std::optional<LayerTable> table_;
    std::vector<Violation> found_;
};

}  // namespace

std::vector<Violation> check_tree(const fs::path& root) { return Checker(root).run(); }

std::string format(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": [" + v.rule + "] " + v.message;
}

}  // namespace include_rules
