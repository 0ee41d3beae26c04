// Walking: the pad's direction bits to a direction, the speeds of land and
// water, the wall probes that make a player slide, the bodies that block, and
// the screen edges with their push on the scroll.
#include <gtest/gtest.h>

#include "games/mira2/tests/players/players_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::pixels;
using mira2_test::PlayersTest;

// Directions are 32nds of a circle: 0 is right, 8 down, 16 left and 24 up. Pad bits 1, 2, 4 and 8
// are down, up, left and right. Right alone gives 0, the same as no direction, so a caller can't
// tell standing from walking right by this result.
TEST(PlayerPad, DirectionBitsGiveTheirDirections) {
    // Index 0 (standing), 3 (down and up together), 7 and 11-15 give 0.
    const uint8_t expected[16] = {0, 8, 24, 0, 16, 12, 20, 0, 0, 4, 28, 0, 0, 0, 0, 0};
    // The extra 0x30 sets two button bits above the direction bits, which must not change the
    // result.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pad_direction(static_cast<uint8_t>(i | 0x30)), expected[i]) << i;
}

// One walk from (200, 120): class, ground and pad in, velocity out. A velocity of 256 is one pixel
// a frame.
struct SpeedCase {
    uint8_t speed_class;
    bool water;
    uint8_t buttons;
    int16_t vx, vy;
};

// Straight / diagonal, land 256/180, 307/217, 358/253, 409/289; water
// 153/108, 184/130, 215/152, 245/173.
const SpeedCase kSpeeds[] = {
    {0, false, 0x08, 256, 0},     {0, false, 0x01, 0, 256}, {1, false, 0x09, 217, 217},
    {2, false, 0x05, -253, 253},  {3, false, 0x02, 0, -409},    {3, false, 0x06, -289, -289},
    {0, true, 0x04, -153, 0},     {1, true, 0x0A, 130, -130},   {2, true, 0x01, 0, 215},
    {3, true, 0x09, 173, 173},    {0, false, 0x03, 256, 0},
};

// Each case makes a single player_walk call, which both sets the velocity and moves the player by
// it. The last case is on land after four in water, so it also checks that in_water is cleared
// again.
TEST_F(PlayersTest, WalkingTakesTheSpeedOfItsClassOnLandAndInWater) {
    for (const SpeedCase& c : kSpeeds) {
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        PlayerState& p = put_player(0, 200, 120);
        p.speed_class = c.speed_class;
        p.buttons = c.buttons;
        // A direction unlike the default, so that last_direction is seen to take the value from
        // before this walk.
        p.direction = 16;
        // The ground is sampled 18 pixels left of the player's position: (182, 120) lies in the
        // cell x 176-191, y 112-127. Water there slows the player but doesn't block it.
        if (c.water) water(200 - 18, 120);
        player_walk(p, nullptr);
        EXPECT_EQ(p.vx, c.vx) << int(c.speed_class) << " " << int(c.buttons);
        EXPECT_EQ(p.vy, c.vy) << int(c.speed_class) << " " << int(c.buttons);
        // Positions have 16 fraction bits and velocities 8, hence the factor 256: 180 * 256 =
        // 46080, about 0.7 of a pixel.
        EXPECT_EQ(p.head.x, fixed(200) + c.vx * 256);
        EXPECT_EQ(p.head.y, fixed(120) + c.vy * 256);
        EXPECT_EQ(p.standing, 0);
        EXPECT_EQ(p.last_direction, 16);
        EXPECT_EQ(p.in_water, c.water ? kGameTrue : 0);
    }
}

// With the four direction bits clear, the old facing must survive, since the pad's direction of 0
// would turn the player right. The old velocity and animation step are cleared.
TEST_F(PlayersTest, AStandingPlayerKeepsItsDirectionAndStops) {
    PlayerState& p = put_player(1, 150, 100);
    p.direction = 12;
    p.vx = 300;
    p.anim_step = 96;
    p.buttons = 0x10;  // fire only
    player_walk(p, nullptr);
    EXPECT_EQ(p.standing, kGameTrue);
    EXPECT_EQ(p.direction, 12);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.vy, 0);
    EXPECT_EQ(p.anim_step, 0);
    EXPECT_EQ(p.head.x, fixed(150));
}

// A nonzero crash_pose overrides the pad: right is pressed and an old speed is set, yet the
// velocity becomes 0 and the position stays.
TEST_F(PlayersTest, TheMegaCrashPoseHoldsThePlayerStill) {
    PlayerState& p = put_player(0, 150, 100);
    p.crash_pose = 65;
    p.buttons = 0x08;
    p.vx = 256;
    player_walk(p, nullptr);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.head.x, fixed(150));
    EXPECT_EQ(p.direction, 0);
}

TEST_F(PlayersTest, WadingSwitchesTheSplashOnAndLeavingSwitchesItOff) {
    PlayerState& p = put_player(0, 200, 120);
    water(182, 120);
    p.buttons = 0x08;
    player_walk(p, nullptr);
    EXPECT_EQ(p.in_water, kGameTrue);
    EXPECT_EQ(p.splash.state, 128);
    EXPECT_EQ(p.splash.layer, 4);
    EXPECT_EQ(p.splash.frame_countdown, 1);
    // 7 is a marker: if the splash were started again while the player is still wading, the
    // countdown would go back to 1.
    p.splash.frame_countdown = 7;  // already on: left alone
    player_walk(p, nullptr);
    EXPECT_EQ(p.splash.frame_countdown, 7);
    // Clearing the map takes the water away from under a player who is still walking, so the next
    // step finds land.
    std::memset(plane_a_window, 0, kPlaneWindowBytes);
    player_walk(p, nullptr);
    EXPECT_EQ(p.in_water, 0);
    EXPECT_EQ(p.splash.state, 0);
}

// One wall cell and the velocity left after it. A diagonal has one probe for each axis; a straight
// direction has two side by side, and either one stops the player.
struct SlideCase {
    const char* name;
    int x, y;            // the player, speed class 0
    uint8_t buttons;
    int wall_x, wall_y;  // a wall cell under this pixel
    int16_t vx, vy;
};

// Each wall lies under one probe of the direction's group and not under the
// others (the player placed so that they fall in other cells), so the player
// slides along the axis that probe does not clear.
const SlideCase kSlides[] = {
    {"down-right, wall at (-8, 0)", 200, 120, 0x09, 192, 120, 0, 180},
    {"down-right, wall at (-14, 6)", 200, 120, 0x09, 186, 126, 180, 0},
    {"down-left, wall at (-20, 0)", 200, 124, 0x05, 180, 124, 0, 180},
    {"down-left, wall at (-14, 6)", 200, 124, 0x05, 186, 130, -180, 0},
    {"up-left, wall at (-20, 0)", 200, 116, 0x06, 180, 116, 0, -180},
    {"up-left, wall at (-14, -6)", 200, 116, 0x06, 186, 110, -180, 0},
    {"up-right, wall at (-14, -6)", 200, 120, 0x0A, 186, 114, 180, 0},
    {"up-right, wall at (-8, 0)", 200, 120, 0x0A, 192, 120, 0, -180},
    {"right, wall at (-8, -4) behind a free (-8, 4)", 200, 128, 0x08, 192, 124, 0, 0},
    {"right, wall at (-8, 4)", 200, 128, 0x08, 192, 132, 0, 0},
    {"left, wall at (-20, -4)", 200, 128, 0x04, 180, 124, 0, 0},
    {"up, wall at (-18, -6) behind a free (-10, -6)", 204, 120, 0x02, 186, 114, 0, 0},
    {"down, wall at (-10, 6)", 204, 120, 0x01, 194, 126, 0, 0},
    {"right, a wall behind does not block", 200, 120, 0x08, 176, 120, 256, 0},
};

// Example: down-right from (200, 120) with a wall under (192, 120). That probe stops x, while
// (186, 126) is in the next cell to the left and free, so y goes on. The speed left is still the
// diagonal 180, not the straight 256.
TEST_F(PlayersTest, AWallInOneAxisLetsThePlayerSlideAlongTheOther) {
    for (const SlideCase& c : kSlides) {
        // The map outlives put_player, so the wall of the case before must be cleared here.
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        PlayerState& p = put_player(0, c.x, c.y);
        wall(c.wall_x, c.wall_y);
        p.buttons = c.buttons;
        player_walk(p, nullptr);
        EXPECT_EQ(p.vx, c.vx) << c.name;
        EXPECT_EQ(p.vy, c.vy) << c.name;
        EXPECT_EQ(p.head.x, fixed(c.x) + c.vx * 256) << c.name;
        EXPECT_EQ(p.head.y, fixed(c.y) + c.vy * 256) << c.name;
    }
}

TEST_F(PlayersTest, PlayersWalkingIntoEachOtherBlockEachOther) {
    // Player 1's right probes (-8, +-4) lie in player 2's body box (centre
    // 14 px left of it, half size 6), and player 2's left probes in player 1's.
    PlayerState& a = put_player(0, 100, 120);
    PlayerState& b = put_player(1, 106, 120);
    // player_update takes the buttons from these pad words, unlike the player_walk tests, which
    // set p.buttons themselves.
    game_state.sound_pads.control_current[0] = 0x08;
    game_state.sound_pads.control_current[1] = 0x04;
    game_state.flow.chain_stop = kGameTrue;  // the players' steps only
    EXPECT_EQ(player_update().next, nullptr);
    EXPECT_EQ(a.vx, 0);
    EXPECT_EQ(b.vx, 0);
    EXPECT_EQ(a.head.x, fixed(100));
    EXPECT_EQ(b.head.x, fixed(106));
    // Apart, both walk.
    b.head.x = fixed(160);
    player_update();
    EXPECT_EQ(a.vx, 256);
    EXPECT_EQ(b.vx, -256);
}

// A running invuln_timer lets the player walk through an object's block box, but another player
// blocks it either way.
TEST_F(PlayersTest, ProtectionPassesThroughObjectsButNotThroughPlayers) {
    struct Case {
        bool other_player, protection, blocked;
    };
    const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        // Both clears are needed: a player or object left from the case before would block this
        // one too.
        std::memset(&game_state.players, 0, sizeof game_state.players);
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        PlayerState& p = put_player(0, 100, 120);
        p.invuln_timer = c.protection ? 5 : 0;
        if (c.other_player) {
            put_player(1, 106, 120);
        } else {
            GameObject& o = game_state.objects.pool_a[7];
            o.head.state = kObjActive;
            // An object's box is centred on its own position, so x 92 puts it where the body box
            // of a player at 106 would be, right on the walker's probes.
            o.head.x = fixed(92);
            o.head.y = fixed(120);
            o.block_w = o.block_h = 6;
        }
        game_state.sound_pads.control_current[0] = 0x08;
        game_state.flow.chain_stop = kGameTrue;
        player_update();
        EXPECT_EQ(p.vx, c.blocked ? 0 : 256) << c.other_player << c.protection;
        // The timer counts down in the same update, 5 to 4, and stays at 0 once there.
        EXPECT_EQ(p.invuln_timer, c.protection ? 4 : 0);
    }
}

// One move against the screen limits, x 40 to 352 and y 36 to 220, with the scroll's velocity
// before and after.
struct EdgeCase {
    const char* name;
    int x, y;           // start, whole pixels
    int16_t vx, vy;     // the player's velocity
    int16_t svx, svy;   // the scroll's before
    int end_x, end_y;   // whole pixels after
    // The scroll directions forbidden by this move: a player held at one edge forbids the scroll
    // that would carry it further out.
    uint8_t limits;
    int16_t svx_after, svy_after;
};

const EdgeCase kEdges[] = {
    {"right edge drags the scroll at the player's speed", 352, 120, 256, 0, 100, 0, 352, 120, kScrollNoLeft, 256, 0},
    {"right edge never slows a faster scroll", 352, 120, 256, 0, 400, 0, 352, 120, kScrollNoLeft, 400, 0},
    {"right edge leaves a leftward scroll", 352, 120, 256, 0, -50, 0, 352, 120, kScrollNoLeft, -50, 0},
    {"left edge starts a still scroll", 40, 120, -256, 0, 0, 0, 40, 120, kScrollNoRight, -256, 0},
    {"left edge keeps a faster leftward scroll", 40, 120, -256, 0, -300, 0, 40, 120, kScrollNoRight, -300, 0},
    {"left edge leaves a rightward scroll", 40, 120, -256, 0, 50, 0, 40, 120, kScrollNoRight, 50, 0},
    {"top edge starts a still scroll", 200, 36, 0, -256, 0, 0, 200, 36, kScrollNoDown, 0, -256},
    {"just above the bottom edge nothing is pushed", 200, 220, 0, -100, 0, -300, 200, 219, 0, 0, -300},
    {"bottom edge, walking up slower than the scroll", 220, 221, 0, -100, 0, -300, 220, 220, kScrollNoUp, 0, -100},
    {"bottom edge never pushes down", 200, 220, 0, 256, 0, 0, 200, 220, kScrollNoUp, 0, 0},
    {"past the right edge is the edge", 360, 120, 0, 0, 0, 0, 352, 120, kScrollNoLeft, 0, 0},
    {"inside moves freely", 200, 120, 256, -256, 0, 0, 201, 119, 0, 0, 0},
};

// The move comes first, then the clamp. At the bottom, 221 - 100/256 is about 220.6, so y is held
// at 220 and the upward scroll of -300 is cut to the player's -100. From 220 the same move ends at
// about 219.6, inside, and the scroll keeps -300.
TEST_F(PlayersTest, TheScreenEdgesHoldThePlayerAndPushTheScroll) {
    for (const EdgeCase& c : kEdges) {
        // Clears the limits and velocities, so that no case sees what the one before it left.
        game_state.world = {};
        PlayerState& p = put_player(0, c.x, c.y);
        p.vx = c.vx;
        p.vy = c.vy;
        game_state.world.scroll_vel_x = c.svx;
        game_state.world.scroll_vel_y = c.svy;
        player_move_clamp(p, nullptr);
        EXPECT_EQ(pixels(p.head.x), c.end_x) << c.name;
        EXPECT_EQ(pixels(p.head.y), c.end_y) << c.name;
        EXPECT_EQ(game_state.world.scroll_limits, c.limits) << c.name;
        EXPECT_EQ(game_state.world.scroll_vel_x, c.svx_after) << c.name;
        EXPECT_EQ(game_state.world.scroll_vel_y, c.svy_after) << c.name;
    }
}

// The top edge takes in the whole pixel 36: 36.5 drops its fraction and sets the limit, while
// exactly 37 is free.
TEST_F(PlayersTest, YBelow37BecomesTheTopEdge) {
    PlayerState& p = put_player(0, 200, 36);
    p.head.y = fixed(36) + 0x8000;  // 36.5
    player_move_clamp(p, nullptr);
    EXPECT_EQ(p.head.y, fixed(36));
    EXPECT_EQ(game_state.world.scroll_limits, kScrollNoDown);
    p.head.y = fixed(37);
    game_state.world.scroll_limits = 0;
    player_move_clamp(p, nullptr);
    EXPECT_EQ(p.head.y, fixed(37));
    EXPECT_EQ(game_state.world.scroll_limits, 0);
}

// With bg_scroll_hold set, the player's 300 goes to the background's velocity and the main scroll
// stays still.
TEST_F(PlayersTest, WithTheBackgroundHeldTheEdgesPushTheBackgroundPlane) {
    PlayerState& p = put_player(0, 352, 120);
    p.vx = 300;
    game_state.world.bg_scroll_hold = 1;
    player_move_clamp(p, nullptr);
    EXPECT_EQ(game_state.world.bg_vel_x, 300);
    EXPECT_EQ(game_state.world.scroll_vel_x, 0);
}

// Once dying has begun (state_timer nonzero), the clamp works on death_x and death_y: 30 becomes
// 40 and 230 becomes 220. The limits are still set, but the leftward velocity doesn't start the
// scroll as it does for a living player.
TEST_F(PlayersTest, ADyingPlayersDeathPositionIsHeldWithoutPushingTheScroll) {
    PlayerState& p = put_player(0, 200, 120);
    p.head.state = kPlayerDying;
    p.state_timer = 66;
    p.death_x = fixed(30);
    p.death_y = fixed(230);
    p.vx = -256;
    player_move_clamp(p, nullptr);
    EXPECT_EQ(p.death_x, fixed(40));
    EXPECT_EQ(p.death_y, fixed(220));
    EXPECT_EQ(p.head.x, fixed(199));  // the position itself still moves
    EXPECT_EQ(game_state.world.scroll_limits, kScrollNoRight | kScrollNoUp);
    EXPECT_EQ(game_state.world.scroll_vel_x, 0);
}

// Aim and direction share the circle of 32 steps. after_step and hold_after are the results of a
// turn; after_fire is that of a fire from the same starting aim.
struct AimCase {
    uint8_t aim, direction, hold;
    uint8_t after_step, hold_after, after_fire;
};

TEST(PlayerAim, TurnsOneStepTheShorterWayAndJumpsWhenFarOff) {
    const AimCase cases[] = {
        {0, 8, 0, 1, 0, 0},     // 8 steps away: the turn, no jump
        {0, 24, 0, 31, 0, 0},   // the shorter way is down through 31
        {0, 16, 0, 31, 0, 16},  // half a turn: bit 4 turns it down; more than 8 jumps
        {30, 4, 0, 31, 0, 30},  // across 0, 6 steps
        {0, 12, 0, 1, 0, 12},   // 12 steps: the fire jumps to the direction
        {5, 5, 0, 5, 0, 5},
        {0, 8, 3, 0, 2, 0},     // held: no turn, the hold counts down
    };
    for (const AimCase& c : cases) {
        PlayerState p{};
        p.aim = c.aim;
        p.direction = c.direction;
        p.aim_hold = c.hold;
        player_aim_turn(p);
        EXPECT_EQ(p.aim, c.after_step) << int(c.aim) << "->" << int(c.direction);
        EXPECT_EQ(p.aim_hold, c.hold_after);
        // The turn has changed the aim, so it is put back: the fire's jump depends on the distance
        // from the case's own start.
        p.aim = c.aim;
        player_aim_fire(p);
        EXPECT_EQ(p.aim, c.after_fire) << int(c.aim) << "->" << int(c.direction);
    }
}

}  // namespace
