// What counts as an include: directives in code, not in comments or literals.
#include "tools/include_rules/include_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using include_rules::scan_includes;

// Joins line and path into one string, so a failed comparison prints both and the order of the
// results counts too.
std::vector<std::string> lines_and_paths(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& inc : scan_includes(text)) out.push_back(std::to_string(inc.line) + " " + inc.path);
    return out;
}

TEST(IncludeScan, DirectivesInCodeWithTheirLines) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    } cases[] = {
        {"plain and spaced", "#include \"a.h\"\n  #  include   \"b/c.h\" // note\n", {"1 a.h", "2 b/c.h"}},
        {"angle brackets are the system's", "#include <vector>\n#include \"a.h\"\n", {"2 a.h"}},
        {"line comment", "// #include \"a.h\"\n", {}},
        {"block comment over lines", "/* start\n#include \"a.h\"\n end */\n#include \"b.h\"\n", {"4 b.h"}},
        {"a comment opened after a directive", "#include \"a.h\" /* from here\n#include \"b.h\"\n*/\n", {"1 a.h"}},
        {"a string holding a comment opener", "const char* p = \"ms0:/*\";\n#include \"a.h\"\n", {"2 a.h"}},
        {"raw string", "auto t = R\"(\n#include \"a.h\"\n)\";\n#include \"b.h\"\n", {"4 b.h"}},
        {"raw string with a delimiter", "auto t = R\"x(\n)\"\n#include \"a.h\"\n)x\";\n#include \"b.h\"\n", {"5 b.h"}},
        {"carriage returns", "#include \"a.h\"\r\n#include \"b.h\"\r\n", {"1 a.h", "2 b.h"}},
        {"no include at all", "int main() { return 0; }", {}},
    };
    // EXPECT lets the remaining cases run after a failure, and the name tells which one failed.
    for (const auto& c : cases) EXPECT_EQ(lines_and_paths(c.text), c.expected) << c.name;
}

}  // namespace
