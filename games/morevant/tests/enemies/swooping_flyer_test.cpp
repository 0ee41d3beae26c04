// The swooping flyer: its placer spawns seven flyers from its list of eight
// positions; a swoop's plan rises from level with or below the player, caps
// the dive's x speed at 3 pixels a frame, and has none for a player straight
// below.
#include <gtest/gtest.h>

#include "games/morevant/program/enemies/flyers/swooping_flyer.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

class SwoopPlanTest : public RuntimeTest {};

TEST_F(SwoopPlanTest, RiseCapAndStraightBelow) {
    struct Case {
        uint16_t y, player_x, player_y;
        uint32_t want_vel_y_sign;  // 1: rising
        uint16_t want_x_speed;     // integer part, +0x17 word
    } const cases[] = {{0x0100, 0x0400, 0x0100, 1, 0}, {0x0100, 0x0900, 0x0140, 0, 3}, {0x0100, 0x0200, 0x0180, 0, 0}};
    for (const Case& c : cases) {
        use_slot(30);
        for (uint32_t f = 0x16; f <= 0x1C; ++f) obj::f(f) = 0;
        obj::set_w(obj::kX, 0x0200);
        obj::set_w(obj::kY, c.y);
        obj::set_at_w(obj::slot(0), obj::kX, c.player_x);
        obj::set_at_w(obj::slot(0), obj::kY, c.player_y);
        xr_obj_swooper_plan_swoop();
        EXPECT_EQ((obj::f(0x1B) & 0x80) != 0, c.want_vel_y_sign == 1) << c.player_x << " " << c.player_y;
        EXPECT_EQ(obj::w(0x17), c.want_x_speed) << c.player_x << " " << c.player_y;
        if (c.want_vel_y_sign == 1) {
            EXPECT_EQ(obj::l(obj::kVelY), 0xFFFE80u);
            EXPECT_EQ(obj::f(0x2F), 0x30);
        }
    }
}

class SwoopPlacerRunTest : public EnemyRunTest {};

TEST_F(SwoopPlacerRunTest, ThePlacerSpawnsSevenFlyers) {
    test_program().arm = [] {
        stage_start();
        for (uint32_t i = 0; i < 8; ++i) rom_words(0, kSwoopPositions + 4 * i, {static_cast<uint16_t>(0x20 * i), 0x0040});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0F00);
        place(kSwoopingFlyerType, 0, 0, 0);
    };
    run_fresh(12);
    int flyers = 0, placers = 0;
    for (uint32_t s : slots_of_type(kSwoopingFlyerType)) (obj::at(s, obj::kParameter) != 0 ? flyers : placers) += 1;
    EXPECT_EQ(flyers, 7);
    EXPECT_EQ(placers, 0) << "ended once it read entry 7";
}

}  // namespace
}  // namespace morevant::test
