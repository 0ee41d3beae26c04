// The players' shadows: placed 16 pixels left of the player at its entry,
// then by their scripts: moving and standing 16 pixels left, hidden while the
// player wades, gone once the player leaves play, and the death drift.
#include <gtest/gtest.h>

#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/players/player_frames.h"
#include "games/mira2/objects/players/shadows.h"
#include "games/mira2/tests/players/players_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::PlayersTest;

GameObject& shadow_of(int i) { return game_state.player_words.shadows[i]; }

// Runs the shadow's frames (its handler plays its script).
void run_frames(GameObject& shadow, int frames) {
    for (int f = 0; f < frames; ++f) obj_run(shadow);
}

TEST_F(PlayersTest, AShadowStartsSixteenPixelsLeftOfItsPlayer) {
    void (*const inits[3])(PlayerState&) = {player_shadow_init_1, player_shadow_init_2, player_shadow_init_3};
    for (int i = 0; i < 3; ++i) {
        PlayerState& p = put_player(i, 100 + 50 * i, 90 + i);
        game_state.objects.spawn_tag = 9;
        inits[i](p);
        const GameObject& s = shadow_of(i);
        EXPECT_EQ(s.head.state, kObjActive);
        EXPECT_EQ(s.head.param, 690);
        EXPECT_EQ(s.head.x, fixed(84 + 50 * i));
        EXPECT_EQ(s.head.y, fixed(90 + i));
        EXPECT_EQ(s.layer, 5);
        EXPECT_EQ(s.flags, 0x1e);
        EXPECT_EQ(s.touch_w, 0);
        EXPECT_EQ(s.shot_w, 0);
        EXPECT_EQ(s.spawn_tag, 0);
        EXPECT_EQ(game_state.objects.spawn_table[9][1], 0);  // no spawn record marked
        EXPECT_EQ(s.script, shadow_hidden_script());
    }
}

TEST_F(PlayersTest, MovingAndStandingShadowsSitSixteenPixelsLeftAndFlicker) {
    PlayerState& p = put_player(0, 200, 120);
    player_shadow_init_1(p);
    GameObject& s = shadow_of(0);
    run_frames(s, 1);  // the hidden script's empty frame of 2 frames
    run_frames(s, 2);  // then the step: standing
    EXPECT_EQ(s.head.x, fixed(184));
    const int16_t standing_sprite = s.sprite;
    run_frames(s, 1);
    EXPECT_NE(s.sprite, standing_sprite);  // the empty frame
    // The player walks on: the shadow follows at (-16, 0) on its next step.
    p.vx = 256;
    p.direction = 4;
    p.head.x = fixed(230);
    p.head.y = fixed(140);
    run_frames(s, 1);
    EXPECT_EQ(s.head.x, fixed(214));
    EXPECT_EQ(s.head.y, fixed(140));
    EXPECT_NE(s.sprite, standing_sprite);
    const int16_t moving_sprite = s.sprite;
    run_frames(s, 1);
    EXPECT_NE(s.sprite, moving_sprite);
    // It is drawn in list 5 every frame.
    EXPECT_GT(game_state.objects.draw_counts[5], 0);
}

TEST_F(PlayersTest, AWadingPlayersShadowIsHiddenAndAnOutPlayersShadowEnds) {
    PlayerState& p = put_player(1, 200, 120);
    player_shadow_init_2(p);
    GameObject& s = shadow_of(1);
    p.in_water = kGameTrue;
    run_frames(s, 3);  // the first frame, the hidden frame of 2, then the step: hidden again
    EXPECT_EQ(s.script, shadow_hidden_script() + 10);
    EXPECT_EQ(s.anim_timer, 2);
    run_frames(s, 2);
    EXPECT_EQ(s.script, shadow_hidden_script() + 10);
    EXPECT_EQ(s.anim_timer, 2);
    // The player leaves play: the shadow ends at its next step.
    p.head.state = kPlayerOut;
    run_frames(s, 2);
    EXPECT_EQ(s.head.state, kObjFree);
}

TEST_F(PlayersTest, ADeathDriftShadowDriftsOnAfterItsPlayerIsOut) {
    struct Case {
        uint8_t direction;
        int sx, sy;
    };
    const Case cases[] = {{4, 1, 1}, {12, -1, 1}, {20, -1, -1}, {28, 1, -1}};
    for (const Case& c : cases) {
        PlayerState& p = put_player(2, 200, 120);
        player_shadow_init_3(p);
        GameObject& s = shadow_of(2);
        p.head.state = kPlayerDying;
        p.state_timer = 66;
        p.hurt_kind = 2;
        p.direction = c.direction;
        p.head.x = fixed(190) + 0x4000;
        run_frames(s, 3);  // the step: the exact position, the drift's first frame
        EXPECT_EQ(s.head.x, fixed(190) + 0x4000 + c.sx * 90 * 256) << int(c.direction);
        EXPECT_EQ(s.head.y, fixed(120) + c.sy * 90 * 256);
        p.head.state = kPlayerOut;
        run_frames(s, 100);
        EXPECT_EQ(s.head.state, kObjActive);
        EXPECT_EQ(s.head.x, fixed(190) + 0x4000 + c.sx * 101 * 90 * 256) << int(c.direction);
        EXPECT_EQ(s.head.y, fixed(120) + c.sy * 101 * 90 * 256);
    }
}

TEST_F(PlayersTest, TheShadowsRunWithThePlayersDisplayStep) {
    PlayerState& p = put_player(0, 200, 120);
    p.standing = kGameTrue;
    player_shadow_init_1(p);
    for (int f = 0; f < 3; ++f) players_display();
    EXPECT_EQ(shadow_of(0).head.x, fixed(184));
    EXPECT_EQ(shadow_of(0).script, shadow_standing_script() + 10);
}

}  // namespace
