// The layer table: its form, its errors, the units of files and what each may
// include.
#include "tools/include_rules/layer_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using include_rules::LayerTable;
using include_rules::TableError;

// The group `{x,y.h}` is a unit of its own, listed below the directory that holds it. The bare
// name x takes x.h and x.cpp, while y.h takes only the header, so y.cpp falls to shell/a.
// Subdirectories do not inherit a unit.
TEST(LayerTable, UnitsOfFilesAndTheirReach) {
    std::vector<TableError> errors;
    const LayerTable t = LayerTable::parse(
        "# bottom first\n"
        "shell/a/{x,y.h}:\n"
        "shell/a: shell/a/{x,y.h}\n"
        "shell/b: shell/a   # beside a comment\n"
        "shell/c: shell/b\n"
        "shell/d: shell/a\n",
        &errors);
    EXPECT_TRUE(errors.empty());
    const struct {
        const char* file;
        const char* unit;  // "" none
    } units[] = {
        {"shell/a/x.h", "shell/a/{x,y.h}"}, {"shell/a/x.cpp", "shell/a/{x,y.h}"},
        {"shell/a/y.h", "shell/a/{x,y.h}"}, {"shell/a/y.cpp", "shell/a"},
        {"shell/a/z.cpp", "shell/a"},       {"shell/b/q.h", "shell/b"},
        {"shell/a/sub/z.cpp", ""},          {"shell/e/z.cpp", ""},
    };
    for (const auto& u : units) EXPECT_EQ(t.unit_of(u.file).value_or(""), u.unit) << u.file;

    // A unit may include itself without being listed; the parser even rejects a unit that names
    // itself.
    EXPECT_TRUE(t.allows("shell/c", "shell/c"));
    EXPECT_TRUE(t.allows("shell/c", "shell/b"));
    EXPECT_TRUE(t.allows("shell/c", "shell/a/{x,y.h}")) << "through the units it names";
    EXPECT_FALSE(t.allows("shell/b", "shell/c"));
    EXPECT_FALSE(t.allows("shell/d", "shell/b")) << "side by side";
    EXPECT_FALSE(t.allows("shell/a/{x,y.h}", "shell/a"));
}

TEST(LayerTable, MistakesAreReportedOnTheirLines) {
    const struct {
        const char* name;
        const char* text;
        // For the cycle this is the line of shell/b, whose reference to shell/a closes the chain.
        int line;
        const char* says;
    } cases[] = {
        {"no colon", "shell/a:\nshell/b shell/a\n", 2, "expected"},
        {"unknown unit", "shell/a: shell/z\n", 1, "no unit"},
        {"twice", "shell/a:\nshell/a:\n", 2, "twice"},
        {"bad group", "shell/a{x}:\n", 1, "group"},
        {"empty group", "shell/a/{}:\n", 1, "names no file"},
        {"cycle", "shell/a: shell/c\nshell/b: shell/a\nshell/c: shell/b\n", 2, "cycle: shell/a -> shell/c -> shell/b -> shell/a"},
        {"unit on itself", "shell/a: shell/a\n", 1, "cycle"},
    };
    for (const auto& c : cases) {
        std::vector<TableError> errors;
        LayerTable::parse(c.text, &errors);
        // Exactly one error also shows that a mistake causes no follow-up reports. ASSERT is
        // needed because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(errors[0].line, c.line) << c.name;
        // Only a fragment is compared, so the rest of the wording may change.
        EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << c.name << ": " << errors[0].message;
    }
}

}  // namespace
