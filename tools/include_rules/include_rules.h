// The include rules of the tree (ARCHITECTURE.md, "Include rules"), checked
// over every quoted include of console/, shell/, games/, testing/, tools/ and
// bench/ under a root folder.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace include_rules {

struct Violation {
    std::string file;  // from the root
    int line;
    std::string rule;  // "console", "shell", "games", "private header", "test hooks",
                       // "console harness", "shell layers", "layer table"
    std::string message;
};

// Where the shell's layer table lies under the root.
inline constexpr const char* kLayerTablePath = "tools/include_rules/layers.txt";

// Every violation under `root`, ordered by file and line.
std::vector<Violation> check_tree(const std::filesystem::path& root);

// "file:line: [rule] message"
std::string format(const Violation& v);

}  // namespace include_rules
