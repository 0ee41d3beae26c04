// Pacing in a window: the message that the host cannot keep up comes once
// when the shown frames fall behind host time, and again only after they
// caught up.
#include "console/host/window/pacing.h"

#include <gtest/gtest.h>

namespace {

using console::host::CPacer;

struct Step {
    uint32_t vblank;
    uint64_t host_us;
    bool message;
    bool behind;
};

TEST(Pacer, ReportsFallingBehindOnceUntilCaughtUp) {
    const Step steps[] = {
        {1, 16667, false, false},
        {2, 50000, false, false},     // 1 frame late
        {3, 283333, false, false},    // 14 frames late: within the margin
        {4, 316667, true, true},      // 15 frames late
        {5, 400000, false, true},     // still late: said once
        {20, 416667, false, true},    // catching up, 5 late
        {25, 433333, false, false},   // 1 late: caught up
        {26, 1000000, true, true},    // a slowed frame: late again, said again
        {60, 1000000, false, false},
        {61, 1000000, false, false},  // ahead of the host counts as in time
    };
    CPacer p;
    for (const Step& s : steps) {
        const std::string m = p.on_frame(s.vblank, s.host_us);
        EXPECT_EQ(!m.empty(), s.message) << "vblank " << s.vblank;
        EXPECT_EQ(p.behind(), s.behind) << "vblank " << s.vblank;
        if (!m.empty()) {
            EXPECT_NE(m.find("cannot keep up"), std::string::npos) << m;
        }
    }
}

}  // namespace
