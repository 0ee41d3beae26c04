// Our program image's burst tables read through the burst's set-up: every
// stage's count is at least one and its puffs' offsets stay inside the two
// lists and within 64 pixels; the ring's ten offsets lie on a circle of about
// 32 pixels; the scatter's entries 0-7 lie nearer than entries 8-23 reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "games/morevant/program/bursts/explosion_burst.h"
#include "games/morevant/program/bursts/explosion_clusters.h"
#include "games/morevant/tests/objects/runtime_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

class OurBurstDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        load_our_program_image();
        use_slot(19);
    }
};

int signed_word(uint32_t address) { return static_cast<int16_t>(cells::rom_w(0, address)); }

TEST_F(OurBurstDataTest, EveryStagesPuffsStayInsideTheLists) {
    for (uint8_t stage = 0; stage < 10; ++stage) {
        SCOPED_TRACE(int{stage});
        cells::set_w(0x028D, stage);
        xr_explosion_burst_init();
        const int count = obj::f(kBurstLeft);
        EXPECT_GE(count, 1);
        const uint32_t last_x = obj::w(kBurstNextX) + 2u * (count - 1), last_y = obj::w(kBurstNextY) + 2u * (count - 1);
        EXPECT_LT(kBurstOffsetsX + last_x, kBurstOffsetsY) << "the x list ends where the y list starts";
        EXPECT_LT(last_y, 200u) << "the y list's 100 words";
        for (int i = 0; i < count; ++i) {
            EXPECT_LE(std::abs(signed_word(kBurstOffsetsX + obj::w(kBurstNextX) + 2 * i)), 64);
            EXPECT_LE(std::abs(signed_word(kBurstOffsetsY + obj::w(kBurstNextY) + 2 * i)), 64);
        }
    }
}

TEST_F(OurBurstDataTest, TheRingAndTheScatterReachAsFarAsTheirRolesAsk) {
    for (uint32_t i = 0; i < 10; ++i) {
        const int x = signed_word(kRingOffsetsX + 4 * i), y = signed_word(kRingOffsetsY + 4 * i);
        EXPECT_NEAR(x * x + y * y, 32 * 32, 120) << i;
    }
    int near = 0, far = 0;
    for (uint32_t i = 0; i < 24; ++i) {
        const int reach = std::max(std::abs(signed_word(kScatterOffsetsX + 2 * i)), std::abs(signed_word(kScatterOffsetsY + 2 * i)));
        (i < 8 ? near : far) = std::max(i < 8 ? near : far, reach);
    }
    EXPECT_LE(near, 24);
    EXPECT_GT(far, near);
}

}  // namespace
}  // namespace morevant::test
