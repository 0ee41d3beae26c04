// The hovering raider through the object pass: perched out of view it does
// nothing even with the player beside it; in view with the player near it
// takes off, climbs and hovers; past its scroll limit it leaves and is
// deleted once out of view.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/enemy_shots.h"
#include "games/morevant/program/enemies/flyers/hovering_raider.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct RaidLook {
    int frame = 0;
    uint32_t slot = 0;
    bool visible = true;
    int hide_on = 0;
    std::vector<uint8_t> states;
};
RaidLook& rl() {
    static RaidLook l;
    return l;
}

void look() {
    RaidLook& l = rl();
    ++l.frame;
    if (l.hide_on != 0 && l.frame >= l.hide_on) l.visible = false;
    const uint32_t s = l.slot;
    if (obj::at(s, obj::kState) == 0) return;
    if (l.visible) {
        obj::at(s, obj::kRunFlags) |= 0x40;
    } else {
        obj::at(s, obj::kRunFlags) &= 0xBF;
    }
    const uint8_t state = obj::at(s, 0x39);
    if (l.states.empty() || l.states.back() != state) l.states.push_back(state);
}

class RaiderRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        rl() = RaidLook{};
        each_frame() = look;
    }
    static void raider_tables(uint16_t limit) {
        stage_start();
        cells::b(kRaidersAllowed) = 1;
        rom_word(0, kRaiderLimits, limit);
        rom_word(0, 0xA88E + 26, 0x0040);
        for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kRaiderHoverPicks + r, 0);
        rom_byte(0, kRaiderHovers, 200);
        for (uint8_t low : {0xE4, 0xAC}) step_script(0x21, low, 0x2400 + low, {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0210);
        obj::set_at_w(obj::slot(0), obj::kY, 0x0100);
        rl().slot = place(kRaiderType, 0, 0x0200, 0x0100);
    }
};

TEST_F(RaiderRunTest, PerchedOutOfViewItWaits) {
    rl().visible = false;
    test_program().arm = [] { raider_tables(0xFFFF); };
    run_fresh(30);
    EXPECT_EQ(rl().states, (std::vector<uint8_t>{0}));
}

TEST_F(RaiderRunTest, InViewWithThePlayerNearItTakesOffClimbsAndHovers) {
    test_program().arm = [] { raider_tables(0xFFFF); };
    run_fresh(40);
    EXPECT_EQ(rl().states, (std::vector<uint8_t>{0, 2, 4, 8}));
}

TEST_F(RaiderRunTest, PastItsScrollLimitItLeavesAndIsDeletedOutOfView) {
    rl().hide_on = 20;
    test_program().arm = [] {
        raider_tables(0x0100);
        cells::set_w(0x15DD, 0x0100);
    };
    run_fresh(25);
    EXPECT_EQ(obj::at(rl().slot, obj::kState), 0);
    EXPECT_EQ(rl().states.size(), 1u) << "it left from its first check";
}

}  // namespace
}  // namespace morevant::test
