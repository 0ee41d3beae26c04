// The camera: the dead zones and the 3-pixel step toward the players (the
// leftmost player or the midpoint), the players it follows, the frame's
// limits, scripted scroll, the background plane held or following by its
// mode, the planes' advance and the main plane's vertical stops.
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/objects/camera/camera.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::ObjectsTest;

using Mira2Camera = ObjectsTest;

struct At {
    int x, y;
};

// Players 1.. in play at the positions; the others out.
void players_at(const std::vector<At>& at) {
    for (int n = 0; n < 3; ++n) {
        PlayerState& p = game_state.players[n];
        p = PlayerState{};
        if (n >= static_cast<int>(at.size())) continue;
        p.head.state = kPlayerNormal;
        p.head.x = fixed(at[n].x), p.head.y = fixed(at[n].y);
    }
}

TEST_F(Mira2Camera, TheLeftmostPlayerOrTheMidpointIsFollowedPastTheDeadZoneAtMostThreePixelsAFrame) {
    struct Case {
        const char* what;
        uint8_t centre;
        std::vector<At> players;
        int16_t vx0, vy0;
        int16_t vx, vy;
    };
    const Case cases[] = {
        {"leftmost 32 right of 96: not yet", 0, {{128, 128}}, 0, 0, 0, 0},
        {"not yet, and a scroll the other way stays", 0, {{128, 128}}, -100, 0, -100, 0},
        {"33 right: one pixel", 0, {{129, 128}}, 0, 0, 256, 0},
        {"44 right: three pixels at most", 0, {{140, 128}, {300, 128}}, 0, 0, 768, 0},
        {"the leftmost of three counts", 0, {{300, 128}, {131, 128}, {250, 128}}, 0, 0, 768, 0},
        {"a faster scroll is kept", 0, {{200, 128}}, 1000, 0, 1000, 0},
        {"a scroll the other way is replaced", 0, {{200, 128}}, -500, 0, 768, 0},
        {"46 left of 96", 0, {{50, 128}}, 0, 0, -768, 0},
        {"34 left, faster left kept", 0, {{62, 128}}, -1000, 0, -1000, 0},
        {"16 left: inside the dead zone", 0, {{80, 128}}, 100, 0, 100, 0},
        {"midpoint 225: 33 right of 192", 1, {{150, 128}, {300, 128}}, 0, 0, 256, 0},
        {"midpoint 150: 42 left of 192", 1, {{100, 128}, {200, 128}}, 0, 0, -768, 0},
        {"y midpoint 130 within 40 of 128", 0, {{100, 60}, {100, 200}}, 0, 0, 0, 0},
        {"y midpoint 170: 42 below", 0, {{100, 150}, {100, 190}}, 0, 0, 0, 512},
        {"y 10: far above", 0, {{100, 10}}, 0, 0, 0, -768},
        {"y 87: 41 above", 0, {{100, 87}}, 0, 300, 0, -256},
    };
    for (const Case& c : cases) {
        players_at(c.players);
        WorldWords& w = game_state.world;
        w = WorldWords{};
        w.camera_centre = c.centre;
        w.bg_mode = 4;
        w.scroll_vel_x = c.vx0, w.scroll_vel_y = c.vy0;
        w.plane_a.y = fixed(200);
        camera_step();
        EXPECT_EQ(w.scroll_vel_x, c.vx) << c.what;
        EXPECT_EQ(w.scroll_vel_y, c.vy) << c.what;
    }
}

TEST_F(Mira2Camera, OnlyPlayersInPlayAndNotInAPassengerSeatAreFollowed) {
    WorldWords& w = game_state.world;
    w.bg_mode = 4;
    w.plane_a.y = fixed(200);
    players_at({{50, 128}, {250, 128}, {20, 128}});
    // Player 1 dying: its death position (300) counts, not its position.
    PlayerState& p1 = game_state.players[0];
    p1.head.state = kPlayerDying;
    p1.death_x = fixed(300), p1.death_y = fixed(128);
    // Player 3 rides in a passenger seat.
    game_state.players[2].riding = kPlayerRiding;
    game_state.players[2].seat = 1;
    camera_step();
    EXPECT_EQ(w.scroll_vel_x, 768) << "the leftmost is player 2 at 250";

    // A driver counts.
    w.scroll_vel_x = 0;
    game_state.players[2].seat = 0;
    camera_step();
    EXPECT_EQ(w.scroll_vel_x, -768) << "the driver at 20";

    // A player in play whose only reference is a passenger seat: nothing to follow.
    players_at({{20, 20}});
    game_state.players[0].riding = kPlayerRiding;
    game_state.players[0].seat = 2;
    w.scroll_vel_x = 5, w.scroll_vel_y = 7;
    camera_step();
    EXPECT_EQ(w.scroll_vel_x, 5);
    EXPECT_EQ(w.scroll_vel_y, 7);

    // With no player above state 32 nothing is followed.
    players_at({{20, 20}});
    game_state.players[0].head.state = kPlayerDying;
    game_state.players[0].death_x = fixed(20);
    w.scroll_vel_x = 5, w.scroll_vel_y = 7;
    camera_step();
    EXPECT_EQ(w.scroll_vel_x, 5);
    EXPECT_EQ(w.scroll_vel_y, 7);
}

TEST_F(Mira2Camera, TheLimitsClearTheVelocitiesTheyForbidUnlessTheScrollIsScripted) {
    struct Case {
        uint8_t limits;
        int16_t vx0, vy0, vx, vy;
    };
    const Case cases[] = {
        {kScrollNoDown, 3, 5, 3, 0},    {kScrollNoDown, 3, 0, 3, 0},   {kScrollNoDown, 3, -5, 3, -5},
        {kScrollNoUp, 3, -5, 3, 0},     {kScrollNoUp, 3, 5, 3, 5},     {kScrollNoRight, 5, 3, 0, 3},
        {kScrollNoRight, 0, 3, 0, 3},   {kScrollNoRight, -5, 3, -5, 3}, {kScrollNoLeft, -5, 3, 0, 3},
        {kScrollNoLeft, 5, 3, 5, 3},    {0x0F, 5, -5, 0, 0},           {0x0F, -5, 5, 0, 0},
    };
    WorldWords& w = game_state.world;
    for (bool scripted : {false, true})
        for (const Case& c : cases) {
            players_at({});
            w = WorldWords{};
            w.bg_mode = 4;
            w.plane_a.y = fixed(200);
            w.scroll_enabled = scripted ? kGameTrue : 0;
            w.scroll_limits = c.limits;
            w.scroll_vel_x = c.vx0, w.scroll_vel_y = c.vy0;
            camera_step();
            EXPECT_EQ(w.scroll_vel_x, scripted ? c.vx0 : c.vx) << int{c.limits} << (scripted ? " scripted" : "");
            EXPECT_EQ(w.scroll_vel_y, scripted ? c.vy0 : c.vy) << int{c.limits} << (scripted ? " scripted" : "");
            EXPECT_EQ(w.plane_a.x, (scripted ? c.vx0 : c.vx) * 256) << "the plane moved by what was left";
        }

    // A player at the left edge (its limit) stops the rightward scroll whatever
    // the others do; the stage's bit 3 stops the leftward one.
    w = WorldWords{};
    w.bg_mode = 4;
    w.plane_a.y = fixed(200);
    players_at({{40, 128}, {380, 128}});
    w.camera_centre = 1;  // the midpoint 210 asks for nothing
    w.scroll_vel_x = 1000;
    w.scroll_limits = kScrollNoLeft;
    camera_step();
    EXPECT_EQ(w.scroll_vel_x, 1000);
    w.scroll_limits = kScrollNoLeft | kScrollNoRight;
    camera_step();
    EXPECT_EQ(w.scroll_vel_x, 0);
    w.scroll_vel_x = -1000;
    camera_step();
    EXPECT_EQ(w.scroll_vel_x, 0);
}

TEST_F(Mira2Camera, TheBackgroundFollowsByItsModeOrIsDrivenWhileHeld) {
    struct Case {
        uint8_t mode;
        int16_t bvx, bvy;
    };
    // From the main plane's velocity (-3, 5); the background had (7, 9).
    const Case cases[] = {{0, -3, 5}, {1, -1, 5}, {2, -3, 2}, {3, -1, 2}, {4, 7, 9},
                          {5, 0, 5},  {6, -3, 0}, {7, 0, 0},  {8, 7, 9},  {255, 7, 9}};
    WorldWords& w = game_state.world;
    players_at({});
    for (const Case& c : cases) {
        w = WorldWords{};
        w.scroll_enabled = kGameTrue;
        w.plane_a.y = w.plane_b.y = fixed(200);
        w.bg_mode = c.mode;
        w.scroll_vel_x = -3, w.scroll_vel_y = 5;
        w.bg_vel_x = 7, w.bg_vel_y = 9;
        camera_step();
        EXPECT_EQ(w.bg_vel_x, c.bvx) << "mode " << int{c.mode};
        EXPECT_EQ(w.bg_vel_y, c.bvy) << "mode " << int{c.mode};
        EXPECT_EQ(w.plane_b.x, c.bvx * 256) << "mode " << int{c.mode};
        EXPECT_EQ(w.plane_b.prev_x, 0);
    }

    // Held: the camera drives the background and leaves the main plane's
    // velocity, its mode unused and neither plane held to 0..512.
    w = WorldWords{};
    w.bg_scroll_hold = kGameTrue;
    w.scroll_enabled = kGameTrue;
    w.bg_mode = 7;
    w.scroll_vel_x = 11, w.scroll_vel_y = 600;
    w.plane_a.y = fixed(600), w.plane_b.y = fixed(600);
    players_at({{150, 128}});
    w.scroll_limits = kScrollNoLeft;
    camera_step();
    EXPECT_EQ(w.bg_vel_x, 768);
    EXPECT_EQ(w.bg_vel_y, 0);
    EXPECT_EQ(w.scroll_vel_x, 11);
    EXPECT_EQ(w.scroll_vel_y, 600);
    EXPECT_EQ(w.plane_a.y, fixed(600) + 600 * 256);
    EXPECT_EQ(w.plane_b.x, 768 * 256);
}

TEST_F(Mira2Camera, BothPlanesAdvanceAndTheMainPlaneStopsAtZeroAndFiveHundredTwelve) {
    WorldWords& w = game_state.world;
    players_at({});
    w.scroll_enabled = kGameTrue;
    w.bg_mode = 4;
    w.plane_a = {fixed(10), fixed(300), 0, 0};
    w.plane_b = {fixed(20), fixed(30), 0, 0};
    w.scroll_vel_x = -300, w.scroll_vel_y = 128;
    w.bg_vel_x = 64, w.bg_vel_y = -32;
    camera_step();
    EXPECT_EQ(w.plane_a.prev_x, fixed(10));
    EXPECT_EQ(w.plane_a.prev_y, fixed(300));
    EXPECT_EQ(w.plane_a.x, fixed(10) - 300 * 256);
    EXPECT_EQ(w.plane_a.y, fixed(300) + 128 * 256);
    EXPECT_EQ(w.plane_b.prev_x, fixed(20));
    EXPECT_EQ(w.plane_b.x, fixed(20) + 64 * 256);
    EXPECT_EQ(w.plane_b.y, fixed(30) - 32 * 256);

    struct Case {
        uint8_t mode;
        int32_t a_y;
        int16_t vy;
        int32_t held_y;
        bool bg_vel_cleared;
    };
    const Case cases[] = {
        {1, fixed(511) + 0xC000, 256, fixed(512), true},   // past 512: held at 512
        {3, fixed(512), 0, fixed(512), true},              // at 512: held there too
        {5, fixed(511) + 0xC000, 256, fixed(512), false},  // the background keeps its velocity
        {2, 0x8000, -256, 0, true},                        // above 0: held at 0
        {0, fixed(100), 256, fixed(101), false},           // inside: nothing held
    };
    for (const Case& c : cases) {
        w = WorldWords{};
        w.scroll_enabled = kGameTrue;
        w.bg_mode = c.mode;
        w.plane_a.y = c.a_y;
        w.plane_b.y = fixed(100);
        w.scroll_vel_y = c.vy;
        w.bg_vel_y = 0;
        w.bg_vel_x = 1;
        // Mode 5 copies the main plane's y velocity, mode 0 both.
        camera_step();
        EXPECT_EQ(w.plane_a.y, c.held_y) << "mode " << int{c.mode};
        if (c.held_y != c.a_y + c.vy * 256) {
            EXPECT_EQ(w.scroll_vel_y, 0) << "mode " << int{c.mode};
            EXPECT_EQ(w.bg_vel_y == 0, c.bg_vel_cleared) << "mode " << int{c.mode};
        }
    }

    // Mode 0 holds the background plane's y within 0..512 the same way.
    w = WorldWords{};
    w.scroll_enabled = kGameTrue;
    w.plane_a.y = fixed(100);
    w.plane_b.y = fixed(511);
    w.scroll_vel_y = 512;
    camera_step();
    EXPECT_EQ(w.plane_a.y, fixed(102));
    EXPECT_EQ(w.plane_b.y, fixed(512));
    EXPECT_EQ(w.bg_vel_y, 0);
    EXPECT_EQ(w.scroll_vel_y, 512);
}

}  // namespace
