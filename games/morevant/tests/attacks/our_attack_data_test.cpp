// Our program image's tables of the attacks' objects read through their
// routines: the three guards' first angles a third of the circle apart,
// their radius between 12 and 20 over the pulse, and the spiral's script of
// fourteen pairs ending in its pair of 0.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/morevant/program/attacks/guards.h"
#include "games/morevant/program/attacks/spirals.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

class OurAttackDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        load_our_program_image();
        use_slot(11);
    }
};

TEST_F(OurAttackDataTest, TheGuardsStartAThirdApartAndPulseBetween12And20) {
    const uint8_t angles[3] = {0, 21, 42};
    for (uint8_t n = 0; n < 3; ++n) {
        obj::f(obj::kParameter) = n;
        xr_guard_init();
        EXPECT_EQ(obj::f(obj::kDirection), angles[n]) << int{n};
    }
    obj::f(kGuardOrbit) = 0;
    uint8_t low = 0xFF, high = 0;
    for (int i = 0; i < 64; ++i) {
        cells::b(0x02C3) = static_cast<uint8_t>(4 * i);  // a pulse step each time
        xr_guard_orbit_step();
        low = std::min(low, obj::f(kGuardRadius));
        high = std::max(high, obj::f(kGuardRadius));
    }
    EXPECT_EQ(low, 12);
    EXPECT_EQ(high, 20);
}

TEST_F(OurAttackDataTest, TheSpiralsScriptTurnsFifteenTimesThenEnds) {
    obj::f(obj::kFacing) = 1;
    xr_spiral_init();
    int frames = 0, turns = 0;
    uint8_t direction = obj::f(obj::kDirection);
    do {
        xr_spiral_step();
        ++frames;
        if (obj::f(obj::kDirection) != direction) ++turns, direction = obj::f(obj::kDirection);
    } while (*reg_a.w != 0 && frames < 1000);
    EXPECT_EQ(turns, 15) << "the first turn, then one a pair";
    EXPECT_EQ(frames, 8 + 3 + 3 + 4 + 4 + 4 + 4 + 4 + 5 + 5 + 5 + 5 + 6 + 6 + 6);
}

}  // namespace
}  // namespace morevant::test
