// Reads the quoted includes of a C++ source: every `#include "..."` that
// stands in code, with its line. Includes inside comments and string literals
// (raw strings too) are not code and are skipped.
#pragma once
#include <string>
#include <vector>

namespace include_rules {

struct Include {
    int line;          // 1-based
    std::string path;  // as written between the quotes
};

std::vector<Include> scan_includes(const std::string& text);

}  // namespace include_rules
