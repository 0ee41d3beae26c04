// program_links <build folder> <source folder>: the test-only units each
// program of the build links (program_links.h), one a line as
// "bin/<name>: <unit>"; exit code 0 when no program links one, 1 when some
// do, 2 for a bad argument or a build folder without build.ninja.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/build_checks/program_links.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3 || !fs::is_directory(argv[2])) {
        std::fprintf(stderr, "usage: program_links <build folder> <source folder>\n");
        return 2;
    }
    std::ifstream in(fs::path(argv[1]) / "build.ninja");
    if (!in) {
        std::fprintf(stderr, "program_links: no build.ninja in %s\n", argv[1]);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto build = program_links::read_ninja(text.str());
    const std::string source = fs::canonical(argv[2]).string();
    const std::string binary = fs::canonical(argv[1]).string();
    size_t count = 0;
    for (const std::string& program : program_links::programs(build)) {
        for (const std::string& unit : program_links::test_only_units(build, program, source, binary)) {
            std::printf("%s: %s\n", program.c_str(), unit.c_str());
            ++count;
        }
    }
    if (count != 0) std::fprintf(stderr, "program_links: %zu test-only unit(s) in the programs\n", count);
    return count == 0 ? 0 : 1;
}
