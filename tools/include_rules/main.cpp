// include_rules <root>: checks the include rules of the tree under <root>
// (ARCHITECTURE.md). Prints each violation as "file:line: [rule] message";
// exit code 0 when there is none, 1 when there are, 2 for a bad argument.
#include <cstdio>
#include <filesystem>

#include "tools/include_rules/include_rules.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: include_rules <root folder of the tree>\n");
        return 2;
    }
    const auto found = include_rules::check_tree(argv[1]);
    for (const auto& v : found) std::printf("%s\n", include_rules::format(v).c_str());
    if (!found.empty()) std::fprintf(stderr, "include_rules: %zu violation(s)\n", found.size());
    return found.empty() ? 0 : 1;
}
