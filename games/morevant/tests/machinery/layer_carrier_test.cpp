// The layer-drawn carrier: its grab by the player's distance (-192 taken,
// 192 not, not while falling or in the air), the held player's task sent
// to the held routine; the layer parked at 512 outside its window and
// placed inside it; one carrier at a time; one finding no ground in 32
// frames ends with the shadows at 0x15 and the layer untouched.
#include <gtest/gtest.h>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/layer_carrier.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0400, kY = 0x0300;

class CarrierRoutineTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        use_slot(25);
        obj::set_w(obj::kX, kX);
        obj::set_w(obj::kY, kY);
    }
};

TEST_F(CarrierRoutineTest, TheGrabByDistanceAndState) {
    const struct {
        int dx, dy;
        uint8_t airborne, falling;
        bool grabbed;
    } cases[] = {
        {-192, 0, 0, 0, true}, {191, 63, 0, 0, true}, {192, 0, 0, 0, false}, {0, 64, 0, 0, false},
        {0, -64, 0, 0, true},  {0, 0, 1, 0, false},   {0, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        cells::b(kHoldFlag) = 0;
        cells::b(kPlayerAirborne) = c.airborne;
        obj::f(kCarrierFalling) = c.falling;
        cells::set_l(0x043E, 0);
        cells::set_w(kPlayerX, static_cast<uint16_t>(kX + c.dx));
        cells::set_w(kPlayerY, static_cast<uint16_t>(kY + c.dy));
        xr_obj_carrier_grab_player();
        EXPECT_EQ(cells::b(kHoldFlag), c.grabbed ? 1 : 0);
        EXPECT_EQ(cells::l(0x043E) & 0xFFFFFF, c.grabbed ? code_address_of(xr_player_held) : 0u);
        if (c.grabbed) { EXPECT_EQ(obj::w(kCarrierGrabDx), static_cast<uint16_t>(c.dx)); }
    }
}

TEST_F(CarrierRoutineTest, OutsideItsWindowTheLayerIsParked) {
    cells::set_w(0x15DD, kX - 128 + 384);  // the window's edge: outside
    cells::set_w(0x15E1, kY - 128);
    cells::set_w(kLayer2X, 0x1234);
    cells::set_w(kLayer2Y, 0x5678);
    obj::set_w(kCarrierInWindow, 9);
    xr_obj_carrier_hook();
    EXPECT_EQ(cells::w(kLayer2X), 512);
    EXPECT_EQ(cells::w(kLayer2Y), 0);
    EXPECT_EQ(obj::w(kCarrierInWindow), 0);
    // Inside: placed by its distance from the scroll, and counted.
    cells::set_w(0x15DD, kX - 100);
    cells::set_w(0x15E1, kY - 20);
    cells::b(kHoldFlag) = 1;
    xr_obj_carrier_hook();
    EXPECT_EQ(cells::w(kLayer2X), (256 - 100) & 0x3FF);
    EXPECT_EQ(cells::w(kLayer2Y), 127 - 20);
    EXPECT_EQ(obj::f(kCarrierInWindow), 1);
}

struct LockSeen {
    int frame = 0;
    uint32_t first = 0, second = 0;
    int first_gone = 0, second_gone = 0;
};
LockSeen& lk() {
    static LockSeen s;
    return s;
}

class CarrierRunTest2 : public EnemyRunTest {};

// No ground anywhere: each rises 32 frames and ends; the second starts
// only after the first has ended.
TEST_F(CarrierRunTest2, OneAtATimeAndNoGroundEndsIt) {
    lk() = LockSeen{};
    each_frame() = [] {
        LockSeen& s = lk();
        ++s.frame;
        if (s.first_gone == 0 && obj::at(s.first, obj::kState) == 0) s.first_gone = s.frame;
        if (s.second_gone == 0 && obj::at(s.second, obj::kState) == 0) s.second_gone = s.frame;
    };
    test_program().arm = [] {
        stage_start();
        cells::b(kCarrierLock) = 0;
        cells::set_w(kLayer2X, 0x1234);
        for (uint32_t c = 0x4E; c <= 0x51; ++c) *direct_cell(c) = 0x17;
        lk().first = place(kLayerCarrierType, 0, 0, kY);
        lk().second = place(kLayerCarrierType, 0, 0, kY);
    };
    run_fresh(80);
    const LockSeen& s = lk();
    EXPECT_EQ(s.first_gone, 33);
    // Served after the first in the pass, the second sees the lock free in
    // the first's last frame and rises from there.
    EXPECT_EQ(s.second_gone, 33 + 32);
    EXPECT_EQ(cells::w(kLayer2X), 0x1234);
    for (uint32_t c = 0x4E; c <= 0x51; ++c) EXPECT_EQ(*direct_cell(c), kLayersOff);
    EXPECT_EQ(cells::b(kCarrierLock), 0);
}

}  // namespace
}  // namespace morevant::test
