// The debug colour screen's adjuster (steps of 0.1, never below 0).
#include <gtest/gtest.h>

#include "games/tallowmere/port/system_hooks.h"

namespace tallowmere_test {
namespace {

using namespace tallowmere;

TEST(SystemHooks, ColourAdjusterSteps) {
    // Flag 0x1000 enables the adjuster; 0x2000 picks all gains, 0x100 the first, 0x400 the second
    // and 0x200 the third. Pad bit 1 raises and bit 2 lowers, from either pad. So 0x1400 with pad
    // 1 takes only gains[1] from 1 to 1.1, and pad 3 does both and ends at 1.
    const struct {
        const char* name;
        uint32_t flags, pad0, pad1;
        float before[3], after[3];
    } cases[] = {
        {"off without 0x1000", 0x2000, 1, 0, {1, 1, 1}, {1, 1, 1}},
        {"all up", 0x3000, 1, 0, {1, 1, 1}, {1.1f, 1.1f, 1.1f}},
        {"all down from the second pad", 0x3000, 0, 2, {1, 1, 1}, {0.9f, 0.9f, 0.9f}},
        {"first gain", 0x1100, 1, 0, {1, 1, 1}, {1.1f, 1, 1}},
        {"second gain", 0x1400, 1, 0, {1, 1, 1}, {1, 1.1f, 1}},
        {"third gain", 0x1200, 1, 0, {1, 1, 1}, {1, 1, 1.1f}},
        {"up then down", 0x1100, 3, 0, {1, 1, 1}, {1, 1, 1}},
        {"0.05 down becomes 0", 0x3000, 2, 0, {0.05f, 0.05f, 0}, {0, 0, 0}},
        {"no upper bound", 0x1100, 1, 0, {5, 1, 1}, {5.1f, 1, 1}},
        {"no gain chosen", 0x1000, 1, 0, {1, 1, 1}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        DebugColourState s{c.flags, {c.pad0, c.pad1}, {c.before[0], c.before[1], c.before[2]}};
        colour_adjuster(&s);
        // Compared with a tolerance, since 0.1 has no exact float form.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(s.gains[i], c.after[i], 1e-5f) << c.name << " gain " << i;
    }
}

}  // namespace
}  // namespace tallowmere_test
