// The engine's random numbers and the wireless game's count of calls.
#include "games/galvo/engine/core/random.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/core/core_guard.h"

namespace galvo {
namespace {

using RandomTest = CoreGuard;

TEST_F(RandomTest, StartsAt451AndFollowsTheTripleAndCarryRule) {
    EXPECT_EQ(kRandomStart, 451);
    struct Step {
        uint8_t result;
        uint16_t state;
    };
    struct Case {
        uint16_t from;
        Step steps[3];
    } const cases[] = {
        // 451: t = 1353 (0x0549), b = 5, r = 0xC3 + 5 = 200; then from 0x05C8 and 0x11D9.
        {451, {{200, 0x05C8}, {217, 0x11D9}, {14, 0x350E}}},
        // 0 stays 0.
        {0, {{0, 0}, {0, 0}, {0, 0}}},
        // 0xFFFF: t = 0xFFFD, b = 0xFF, r = 0xFF + 0xFF = 0x1FE -> 0xFE.
        {0xFFFF, {{0xFE, 0xFFFE}, {0xFD, 0xFFFD}, {0xFC, 0xFFFC}}},
    };
    for (const Case& c : cases) {
        random_state = c.from;
        for (const Step& s : c.steps) {
            EXPECT_EQ(random_byte(), s.result) << "from " << c.from;
            EXPECT_EQ(random_state, s.state) << "from " << c.from;
        }
    }
}

TEST_F(RandomTest, CountsCallsOnlyInAWirelessGameWithTheFlagAtOne) {
    struct Case {
        int32_t session;
        uint8_t flag;
        uint32_t counted;
    } const cases[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 3}, {1, 2, 0}};
    for (const Case& c : cases) {
        SystemDataRef()->playMode = c.session;  // 1: a wireless game runs
        random_count_flag = c.flag;
        random_call_count = 10;
        random_state = kRandomStart;
        EXPECT_EQ(random_byte(), 200);  // the count does not change the numbers
        random_byte();
        random_byte();
        EXPECT_EQ(random_call_count, 10 + c.counted) << "session " << c.session << " flag " << int(c.flag);
    }
}

}  // namespace
}  // namespace galvo
