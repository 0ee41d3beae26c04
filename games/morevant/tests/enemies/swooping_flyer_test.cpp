// The swooping flyer: its placer spawns seven flyers from its list of eight
// positions; a swoop's plan rises from level with or below the player, caps
// the dive's x speed at 3 pixels a frame, and has none for a player straight
// below.
#include <gtest/gtest.h>

#include <vector>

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

// A flyer whose swoop masks are 0 rises after each hover: the hover of its
// first length, one frame of the dive (its y velocity 0), a climb of 20 or
// 30 frames moving a pixel a frame toward the player, then a hover of the
// later length; each swoop decision steps +0x2D by 2 (0, 2, 4, 6, 0).
struct SwoopLook {
    uint32_t slot = 0;
    int frame = 0;
    int awake_on = 0;
    std::vector<int> decisions;       // frames where +0x2D changed
    std::vector<uint8_t> masks;       // its values
    bool climbed = false;             // y fell (rose on screen) in some frame
    uint16_t last_y = 0, first_x = 0;
};
SwoopLook& sl() {
    static SwoopLook l;
    return l;
}

TEST_F(SwoopPlacerRunTest, WithNoSwoopChanceItHoversAndRisesInTurn) {
    sl() = SwoopLook{};
    each_frame() = [] {
        SwoopLook& l = sl();
        ++l.frame;
        const uint32_t s = l.slot;
        if (obj::at(s, obj::kState) == 0) return;
        obj::at(s, obj::kRunFlags) |= 0x40;
        if (l.awake_on == 0 && (obj::at(s, obj::kRunFlags) & 0x80) != 0) {
            l.awake_on = l.frame;
            l.first_x = obj::at_w(s, obj::kX);
            l.last_y = obj::at_w(s, obj::kY);
        }
        if (l.awake_on == 0) return;
        const uint8_t mask = obj::at(s, 0x2D);
        if ((l.masks.empty() && mask != 0) || (!l.masks.empty() && l.masks.back() != mask)) {
            l.masks.push_back(mask);
            l.decisions.push_back(l.frame);
        }
        if (obj::at_w(s, obj::kY) < l.last_y) l.climbed = true;
        l.last_y = obj::at_w(s, obj::kY);
    };
    test_program().arm = [] {
        stage_start();
        for (uint32_t r = 0; r < 16; ++r) {
            rom_byte(0, kSwoopFirstHovers + r, 10);
            rom_byte(0, kSwoopHovers + r, 6);
        }
        for (uint32_t i = 0; i < 8; i += 2) rom_word(0, kSwoopMasks + i, 0);
        rom_words(0, 0xA852 + 0x2C, {0x0080, 0x0080});
        for (uint8_t low : {0xA2, 0xA4}) step_script(0x21, low, 0x2400 + low, {0x20});
        step_script(0x21, 0xA0, 0x24A0, {0x72, 0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0240);
        obj::set_at_w(obj::slot(0), obj::kY, 0x0100);
        sl().slot = place(kSwoopingFlyerType, 1, 0x0200, 0x0100);
    };
    run_fresh(200);
    const SwoopLook& l = sl();
    ASSERT_NE(l.awake_on, 0);
    ASSERT_GE(l.decisions.size(), 4u);
    EXPECT_EQ(l.masks[0], 2);
    EXPECT_EQ(l.masks[1], 4);
    EXPECT_EQ(l.masks[2], 6);
    EXPECT_EQ(l.masks[3], 0);
    EXPECT_EQ(l.decisions[0] - l.awake_on, 10) << "the first hover";
    for (size_t i = 1; i < l.decisions.size(); ++i) {
        const int gap = l.decisions[i] - l.decisions[i - 1];
        EXPECT_TRUE(gap == 1 + 20 + 6 || gap == 1 + 30 + 6) << gap;
    }
    EXPECT_TRUE(l.climbed);
    EXPECT_GT(obj::at_w(l.slot, obj::kX), l.first_x) << "toward the player on its right";
}

}  // namespace
}  // namespace morevant::test
