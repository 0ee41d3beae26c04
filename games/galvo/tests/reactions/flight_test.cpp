// A knock-down's and a throw's flight, frame by frame: lift-off, hit stop,
// fly, landing, bounce and slide; one wall contact with its freeze; the
// thrown form's pending damage.
#include <gtest/gtest.h>

#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

class FlightTest : public ThrowsGuard {
protected:
    void SetUp() override {
        ThrowsGuard::SetUp();
        hot_state().current_fighter = &fighters[1];
        f().set_x_px(200);
        f().set_y_px(40);  // the ground line
        f().hit_dir = 1;
        for (int i = 0; i < kEffectCount; ++i) used_[i] = effect_pool[i].in_use != 0;
    }
    FighterRecord& f() { return fighters[1]; }
    int new_effects(uint8_t type) const {
        int n = 0;
        for (int i = 0; i < kEffectCount; ++i) n += !used_[i] && effect_pool[i].in_use && effect_pool[i].type == type;
        return n;
    }
    // Frames until `substep` becomes `to`, at most `limit`.
    int run_until(void (*step)(), uint8_t to, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            step();
            if (f().substep() == to) return n;
        }
        return -1;
    }
    bool used_[kEffectCount];
};

TEST_F(FlightTest, KnockdownFliesLandsBouncesAndSlides) {
    knockdown_setup(1);
    f().substep() = 0;
    f().hit_stop = 2;
    knockdown_flight_step();
    EXPECT_EQ(f().y_px(), 56);
    EXPECT_EQ(f().airborne, -1);
    EXPECT_EQ(f().flying, 1);
    knockdown_flight_step();
    knockdown_flight_step();
    EXPECT_EQ(f().substep(), 1);  // the hit stop holds it
    knockdown_flight_step();
    EXPECT_EQ(f().substep(), 2);
    EXPECT_EQ(f().vx, 512);
    EXPECT_EQ(f().vy, 1280);
    EXPECT_EQ(f().ay, 72);
    EXPECT_EQ(f().saved_vx, 512);

    ASSERT_GT(run_until(knockdown_flight_step, 3), 0);
    EXPECT_EQ(f().y_px(), 40);
    EXPECT_EQ(f().airborne, 0);
    EXPECT_GT(f().x_px(), 200);  // away from the attacker
    EXPECT_EQ(new_effects(53), 1);
    EXPECT_EQ(run_until(knockdown_flight_step, 4), 4);  // four frames down
    EXPECT_EQ(f().vx, 640);
    EXPECT_EQ(f().vy, 640);
    EXPECT_EQ(f().airborne, 1);

    ASSERT_GT(run_until(knockdown_flight_step, 5), 0);
    EXPECT_EQ(f().vx, 256);
    EXPECT_EQ(f().ax, 20);
    EXPECT_EQ(f().airborne, 0);
    // 256 slows by 20 a frame: 12 frames still moving, the 13th stops.
    for (int n = 0; n < 12; ++n) {
        knockdown_flight_step();
        EXPECT_EQ(f().flying, 1) << n;
    }
    knockdown_flight_step();
    EXPECT_EQ(f().flying, 0);
    EXPECT_EQ(f().substep(), 0);
}

TEST_F(FlightTest, TheFlightTurnsWithTheBlowsDirection) {
    f().hit_dir = 0;
    knockdown_setup(1);
    f().substep() = 1;
    knockdown_flight_step();
    EXPECT_EQ(f().vx, -512);
    knockdown_setup(8);
    f().hit_dir = 1;
    f().substep() = 1;
    knockdown_flight_step();
    EXPECT_EQ(f().vx, -512);
}

TEST_F(FlightTest, OneWallContactWithATwelveFrameFreeze) {
    knockdown_setup(1);
    f().substep() = 0;
    knockdown_flight_step();
    knockdown_flight_step();
    f().edge_contact = 2;
    knockdown_flight_step();
    EXPECT_EQ(f().vx, 0);
    EXPECT_EQ(f().vy, 0);  // it was rising
    EXPECT_EQ(f().wall_hit, 1);
    EXPECT_EQ(f().wall_hit_freeze, 12);
    const int32_t y = f().y;
    for (int n = 0; n < 12; ++n) knockdown_flight_step();
    EXPECT_EQ(f().y, y);  // frozen
    EXPECT_EQ(f().wall_hit_freeze, 0);
    f().vx = 100;
    knockdown_flight_step();  // still at the wall: no second contact
    EXPECT_EQ(f().vx, 100);
    EXPECT_EQ(f().wall_hit_freeze, 0);
}

TEST_F(FlightTest, AThrowsLandingTakesThePendingDamage) {
    thrown_setup(0);
    f().pending_damage = 30;
    f().vitality = f().vitality_seen = 100;
    f().substep() = 0;
    thrown_flight_step();
    EXPECT_EQ(f().airborne, -2);
    ASSERT_GT(run_until(thrown_flight_step, 3), 0);
    EXPECT_EQ(f().vitality, 70);
    EXPECT_EQ(f().vitality_seen, 70);
    EXPECT_EQ(f().pending_damage, 0);
}

}  // namespace
}  // namespace galvo
