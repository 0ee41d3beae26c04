// The states after a hurt: the light hurt of 9 frames, the knock-back away
// from what hurt the player (ended by a wall at once, then out of the wall),
// and dying, whose script takes the player out of play.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/players/player_frames.h"
#include "games/mira2/tests/players/players_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::pixels;
using mira2_test::PlayersTest;

bool queued(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

TEST_F(PlayersTest, ALightHurtLasts9FramesThenProtects90) {
    PlayerState& p = put_player(0, 200, 120);
    p.head.state = kPlayerHurt;
    p.hurt_kind = 1;
    p.buttons = 0x18;
    p.vx = 256;
    p.crash_pose = 65;
    player_hurt_step(p, nullptr);
    EXPECT_EQ(p.state_timer, 8);  // 9, counted in the first frame too
    EXPECT_EQ(p.buttons, 0);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.crash_pose, 0);
    EXPECT_TRUE(queued(sounds(), 53));
    for (int f = 2; f <= 8; ++f) player_hurt_step(p, nullptr);
    EXPECT_EQ(p.head.state, kPlayerHurt);
    EXPECT_EQ(p.state_timer, 1);
    player_hurt_step(p, nullptr);  // the 9th frame
    EXPECT_EQ(p.head.state, kPlayerNormal);
    EXPECT_EQ(p.invuln_timer, 90);
    EXPECT_EQ(p.head.x, fixed(200));
}

struct KnockCase {
    int from_x, from_y;  // the source, whole pixels; the player stands at (200, 120)
    int16_t vx, vy;
    uint8_t direction;
};

TEST_F(PlayersTest, AKnockBackThrowsThePlayerAwayFromTheSourceFor25Frames) {
    const KnockCase cases[] = {
        {210, 130, -542, -542, 20},  // source below right: up-left
        {210, 110, -542, 542, 12},   // source above right: down-left
        {190, 130, 542, -542, 28},   // source below left: up-right
        {190, 110, 542, 542, 4},     // source above left: down-right
    };
    for (const KnockCase& c : cases) {
        std::memset(&game_state.players, 0, sizeof game_state.players);
        request_rings_reset();
        PlayerState& p = put_player(0, 200, 120);
        p.head.state = kPlayerHurt;
        p.hurt_kind = 2;
        p.hurt_from_x = static_cast<int16_t>(c.from_x);
        p.hurt_from_y = static_cast<int16_t>(c.from_y);
        p.splash.state = 128;
        player_hurt_step(p, nullptr);
        EXPECT_EQ(p.vx, c.vx) << c.from_x << "," << c.from_y;
        EXPECT_EQ(p.vy, c.vy);
        EXPECT_EQ(p.direction, c.direction);
        EXPECT_EQ(p.splash.state, 0);
        EXPECT_TRUE(queued(sounds(), 61));
        EXPECT_EQ(p.head.x, fixed(200) + c.vx * 256);
        for (int f = 1; f < 24; ++f) player_hurt_step(p, nullptr);
        EXPECT_EQ(p.head.state, kPlayerHurt);
        player_hurt_step(p, nullptr);  // the 25th frame
        EXPECT_EQ(p.head.state, kPlayerNormal);
        EXPECT_EQ(p.invuln_timer, 90);
        EXPECT_EQ(p.direction, 0);
        EXPECT_EQ(p.vx, 0);
        EXPECT_EQ(p.vy, 0);
        EXPECT_EQ(p.head.x, fixed(200) + 25 * c.vx * 256);
    }
}

TEST_F(PlayersTest, AKnockBackIntoAWallEndsAtOnceAndThePlayerIsMovedOutOfIt) {
    // Thrown up-left into a wall over x 176-191, y 80-111: the probes (-20, 0)
    // and (-14, -6) both meet it, so the knock-back ends in its first frame;
    // the last probe point (-14, -6) lies in the wall, and the first free
    // place for it is 6 pixels to the right.
    walls(176, 80, 191, 111);
    walls(176, 112, 191, 127);
    PlayerState& p = put_player(0, 200, 120);
    p.head.state = kPlayerHurt;
    p.hurt_kind = 2;
    p.hurt_from_x = 210;
    p.hurt_from_y = 130;
    player_hurt_step(p, nullptr);
    EXPECT_EQ(p.head.state, kPlayerNormal);
    EXPECT_EQ(p.invuln_timer, 90);
    EXPECT_EQ(p.vx, 0);
    EXPECT_EQ(p.vy, 0);
    EXPECT_EQ(p.head.x, fixed(206));
    EXPECT_EQ(p.head.y, fixed(120));
}

TEST_F(PlayersTest, UnstickLeavesAFreePlayerAndAPlayerWithNoFreePlaceWhereTheyAre) {
    PlayerState& p = put_player(0, 200, 120);
    p.probe_dx = -14;
    player_unstick(p);
    EXPECT_EQ(p.head.x, fixed(200));
    walls(96, 32, 288, 208);  // every place within 31 pixels is a wall
    player_unstick(p);
    EXPECT_EQ(p.head.x, fixed(200));
    EXPECT_EQ(p.head.y, fixed(120));
}

struct DeathCase {
    const char* name;
    uint8_t hurt_kind, in_water, direction;
    int from_x, from_y;
    uint8_t direction_after, layer_after;
    int sound;
    ScriptPos script;
};

TEST_F(PlayersTest, DyingTakesThePlayerOutAfterItsDeathScript) {
    const PlayerFrameSet& set = player_frame_sets[1];
    const DeathCase cases[] = {
        {"a light hit on land", 1, 0, 8, 0, 0, 8, 4, 51, set.death_light[0][2]},
        {"a light hit in water", 1, kGameTrue, 28, 0, 0, 28, 4, 51, set.death_light[1][7]},
        {"a hit from below right", 2, 0, 8, 250, 200, 20, 2, 54, set.death_side[0]},
        {"a hit from above left", 5, 0, 8, 150, 50, 4, 2, 54, set.death_side[3]},
    };
    for (const DeathCase& c : cases) {
        std::memset(&game_state.players, 0, sizeof game_state.players);
        std::memset(game_state.flow.continue_state, 0, 3);
        request_rings_reset();
        PlayerState& p = put_player(1, 200, 120);
        p.head.state = kPlayerDying;
        p.health = 0;
        p.hurt_kind = c.hurt_kind;
        p.in_water = c.in_water;
        p.direction = c.direction;
        p.hurt_from_x = static_cast<int16_t>(c.from_x);
        p.hurt_from_y = static_cast<int16_t>(c.from_y);
        p.buttons = 0x10;
        p.vx = 100;
        game_state.flow.chain_stop = 0;
        player_update();  // the first frame of dying
        EXPECT_EQ(game_state.player_words.entry_x, 200) << c.name;
        EXPECT_EQ(game_state.player_words.entry_y, 120);
        EXPECT_EQ(p.death_x, fixed(200));
        EXPECT_EQ(p.state_timer, 66);
        EXPECT_EQ(p.touch_w, 0);
        EXPECT_EQ(p.shot_w, 0);
        EXPECT_EQ(p.buttons, 0);
        EXPECT_EQ(p.direction, c.direction_after) << c.name;
        EXPECT_EQ(p.layer, c.layer_after) << c.name;
        EXPECT_TRUE(queued(sounds(), c.sound)) << c.name;
        EXPECT_EQ(p.anim_set[2], c.script + kScriptFrameBytes) << c.name;  // its first frame shown
        for (int f = 2; f <= 65; ++f) player_update();
        EXPECT_EQ(p.head.state, kPlayerDying) << c.name;
        EXPECT_EQ(game_state.flow.continue_state[1], 0);
        player_update();  // frame 66: the script's last call
        EXPECT_EQ(p.head.state, kPlayerOut) << c.name;
        EXPECT_EQ(game_state.flow.continue_state[1], 32);
        EXPECT_EQ(game_state.flow.continue_state[0], 0);
    }
}

TEST_F(PlayersTest, TheDeathScriptChosenPlaysItsFrames) {
    // The script's first frame record is what the player shows on the first
    // frame of dying.
    PlayerState& p = put_player(2, 200, 120);
    p.head.state = kPlayerDying;
    p.hurt_kind = 1;
    p.direction = 12;
    player_update();
    const ScriptPos script = player_frame_sets[2].death_light[0][3];
    const ScriptBlock* block = script_block_lookup(script >> 16);
    ASSERT_NE(block, nullptr);
    const int16_t* record = block->words + (script & 0xFFFF) / 2;
    EXPECT_EQ(p.sprite, record[1]);
    EXPECT_EQ(p.frame_attr, static_cast<uint16_t>(record[2] | 2));
    EXPECT_EQ(p.anim_timer, record[0]);
}

TEST_F(PlayersTest, ADamagedDeathScriptStillTakesThePlayerOut) {
    PlayerState& p = put_player(0, 200, 120);
    p.head.state = kPlayerDying;
    p.state_timer = 66;             // dying already began
    p.anim_set[2] = 0xFFFF0000u;    // no such script block
    p.anim_timer = 1;
    player_update();
    EXPECT_EQ(p.head.state, kPlayerOut);
    EXPECT_EQ(game_state.flow.continue_state[0], 32);
}

}  // namespace
