// The checks of the basic states: the held direction, guarding against an
// attack or a projectile (with the back-turned exception), the jump input
// and standing on a solid object.
#include <gtest/gtest.h>

#include "games/galvo/tests/states/states_guard.h"

namespace galvo {
namespace {

using StateChecksTest = StatesGuard;

// Bit 0 holds the side, 1 for right and 0 for left, and bit 1 says that nothing is held. Releasing
// right therefore gives 1 | 2 = 3, and a further frame without a direction leaves the value as it
// is.
TEST_F(StateChecksTest, TheHeldDirectionRightFirstElseLeftElseNoneKept) {
    struct Case {
        uint16_t buttons;
        uint8_t before, after;
    } const cases[] = {
        {kButtonRight, 0, 1},
        {kButtonLeft, 1, 0},
        {kButtonRight | kButtonLeft, 0, 1},  // both bits: right
        {0, 1, 3},                           // none: bit 1 set on the last direction
        {kButtonUp | kButtonDown, 0, 2},
        {0, 2, 2},
    };
    for (const Case& c : cases) {
        // The update takes no argument; it works on the current fighter, which the fixture sets to
        // side 0.
        f0().buttons = c.buttons, f0().dir_input() = c.before;
        dir_input_update();
        EXPECT_EQ(f0().dir_input(), c.after) << std::hex << c.buttons;
    }
}

// Both conditions must hold: an opponent attacking at a gap of at most 224, and the direction
// opposite to the fighter's own facing. Holding down as well does not spoil the guard, but holding
// right together with left does when facing right.
TEST_F(StateChecksTest, GuardingNeedsAThreatAndTheDirectionAwayFromIt) {
    struct Case {
        const char* what;
        uint8_t rules, facing, opp_attacking;
        int16_t gap;
        uint16_t buttons;
        int32_t guards;
    } const cases[] = {
        {"attacker within 224, facing right, left held", 2, 1, 1, 224, kButtonLeft, 1},
        {"attacker at 225", 2, 1, 1, 225, kButtonLeft, 0},
        {"no attack, no projectile", 2, 1, 0, 10, kButtonLeft, 0},
        {"facing right: right held does not guard", 2, 1, 1, 10, kButtonRight, 0},
        {"facing right: left and right together do not guard", 2, 1, 1, 10, kButtonLeft | kButtonRight, 0},
        {"facing left: right held", 2, 0, 1, 10, kButtonRight, 1},
        {"facing left: left held does not guard", 2, 0, 1, 10, kButtonLeft, 0},
        {"QZ3 alike", 0, 1, 1, 100, kButtonLeft | kButtonDown, 1},
    };
    for (const Case& c : cases) {
        // The fixture gives the opponent no projectile, so the attack flag and the gap alone make
        // the threat here.
        f0().rules_edition() = c.rules, f0().facing = c.facing, f0().gap = c.gap, f0().buttons = c.buttons;
        fighters[1].attacking = c.opp_attacking;
        EXPECT_EQ(guard_check(), c.guards) << c.what;
    }
}

// Editions 1 and 2 need not agree with edition 0: under edition 2 the reach is 224 ahead of the
// projectile but only half, 112, behind it, while edition 0 allows 224 on both sides. Ahead
// depends on the flight: at x 76 the distance is 300 - 76 = 224, ahead when it flies left and
// behind when it flies right.
TEST_F(StateChecksTest, AProjectileThreatensWithinItsReachAheadOrBehind) {
    // The opponent's projectile at x 300; the fighter at `x`.
    static EffectObject projectile;
    struct Case {
        const char* what;
        uint8_t rules, projectile_facing;
        int16_t x;
        int32_t threat;
    } const cases[] = {
        {"224 ahead of a projectile flying right", 2, 1, 524, 1},
        {"225 ahead", 2, 1, 525, 0},
        {"112 behind it", 2, 1, 188, 1},
        {"113 behind it", 2, 1, 187, 0},
        {"flying left: 224 ahead", 2, 0, 76, 1},
        {"flying left: 113 behind", 2, 0, 413, 0},
        {"QZ3: 224 either way", 0, 1, 76, 1},
        {"QZ3: 225 behind", 0, 1, 75, 0},
    };
    // The object is static and keeps its values if the test runs again in the same process, so it
    // is cleared first.
    projectile = EffectObject{};
    projectile.set_x_px(300);
    fighters[1].own_projectile = &projectile;
    for (const Case& c : cases) {
        f0().rules_edition() = c.rules, projectile.facing = c.projectile_facing, f0().set_x_px(c.x);
        EXPECT_EQ(threat_check(), c.threat) << c.what;
        // The threat lets the fighter guard with no attack on (facing right, left held).
        f0().facing = 1, f0().buttons = kButtonLeft, f0().gap = 500;
        // Away is judged by the fighter's facing, not by the side the projectile is on: at x 524
        // the projectile lies to the left, and holding left still guards.
        EXPECT_EQ(guard_check(), c.threat) << c.what;
    }
    // Without a projectile the reference is null, which has to count as no threat.
    fighters[1].own_projectile = nullptr;
    EXPECT_EQ(threat_check(), 0);
}

// For this one frame the guarding direction is reversed if the attacker faces away from the
// fighter, under editions 1 and 2. The fighter at 150 reaches an attacker at 253, 103 away, by
// holding right; at 254 that no longer guards.
TEST_F(StateChecksTest, Character8WithItsBackTurnedIsGuardedTowardItFromCloseBy) {
    // The fighter at x 150 facing right; character 8 attacking on frame event 113.
    struct Case {
        const char* what;
        uint8_t rules, opp_facing;
        int16_t opp_x;
        uint16_t buttons;
        int32_t guards;
    } const cases[] = {
        {"faces right from 103 to the right: toward it is right", 2, 1, 253, kButtonRight, 1},
        {"the usual direction does not guard", 2, 1, 253, kButtonLeft, 0},
        {"104 away: impossible", 2, 1, 254, kButtonRight, 0},
        {"at the same x, facing right", 2, 1, 150, kButtonRight, 1},
        {"faces left from the left: toward it is left", 1, 0, 60, kButtonLeft, 1},
        {"faces left from the left: right does not guard", 1, 0, 60, kButtonRight, 0},
        {"faces this fighter: the usual rule", 2, 0, 250, kButtonLeft, 1},
        {"QZ3: the usual rule", 0, 1, 253, kButtonLeft, 1},
    };
    FighterRecord& o = fighters[1];
    o.character = 8, o.attacking = 1, o.frame_flags() = 113;
    // The gap is set by hand and does not follow the positions, so the general reach of 224 is met
    // in every row and the x distance decides only the exception.
    f0().facing = 1, f0().gap = 20;
    for (const Case& c : cases) {
        f0().rules_edition() = c.rules, o.facing = c.opp_facing, o.set_x_px(c.opp_x), f0().buttons = c.buttons;
        EXPECT_EQ(guard_check(), c.guards) << c.what;
    }
    o.frame_flags() = 112;  // another frame: the usual rule
    // This is the placement of the second row, where left failed; only the frame event differs,
    // and now left guards.
    o.facing = 1, o.set_x_px(253), f0().buttons = kButtonLeft, f0().rules_edition() = 2;
    EXPECT_EQ(guard_check(), 1);
}

TEST_F(StateChecksTest, TheJumpInputAndTheGround) {
    f0().buttons = kButtonUp;
    EXPECT_EQ(up_check(), 1);
    // Up is still held, so the lock alone turns the answer to no.
    f0().jump_lock = 1;
    EXPECT_EQ(up_check(), 0);

    struct Case {
        const char* what;
        int16_t y;
        // The first is the fighter's own memory of having landed on an object, the second whether
        // it is on one now. When the memory is set but the object is gone, the fighter is airborne
        // and the memory is cleared.
        uint8_t landed, on_solid;
        int32_t airborne;
        int16_t y_after;
        uint8_t landed_after;
    } const cases[] = {
        {"above the ground", 41, 0, 0, 1, 41, 0},
        {"on the ground line", 40, 0, 0, 0, 40, 0},
        {"below it: put back on it", 35, 0, 0, 0, 40, 0},
        {"on a solid object", 90, 1, 1, 0, 90, 1},
        {"stepped off the object", 90, 1, 0, 1, 90, 0},
    };
    for (const Case& c : cases) {
        f0().set_y_px(c.y), f0().landed_on_solid = c.landed, f0().on_solid = c.on_solid;
        // The check also writes to the record, so the height and the landing byte are read after
        // it: a fighter at 35 is lifted to 40, while one at 90 on an object keeps its height.
        EXPECT_EQ(player_airborne(), c.airborne) << c.what;
        EXPECT_EQ(f0().y_px(), c.y_after) << c.what;
        EXPECT_EQ(f0().landed_on_solid, c.landed_after) << c.what;
    }
}

}  // namespace
}  // namespace galvo
