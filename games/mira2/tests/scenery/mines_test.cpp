// Mines and scenery pieces: the kinds and their spawns (a full pool makes
// none); the mine's trigger edge (2 pixels beyond the player's box sets it
// off, 3 do not, in x and in y), the states that set it off; the explosion's
// contact damage and boxes while shots still never test it; the blast
// sprite's sound and spawn tag.
#include <gtest/gtest.h>

#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/mines/mine_scripts.h"
#include "games/mira2/objects/mines/mines.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Mines = SceneryTest;

TEST_F(Mira2Mines, SpawnsAtTheSpawnPointOrNotAtAll) {
    record_at(0, 0, 9, 150, 90);
    GameObject* a = mine_a();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->head.param, 600);
    EXPECT_EQ(px(a->head.x), 150);
    EXPECT_EQ(px(a->head.y), 90);
    EXPECT_EQ(a->attack, 200);
    EXPECT_EQ(a->layer, 5);
    EXPECT_EQ(a->flags, 0x1d);
    EXPECT_EQ(a->class_b, 2);
    EXPECT_EQ(a->touch_w, 0);
    EXPECT_EQ(a->shot_w, 0);
    EXPECT_TRUE(record_alive(9));
    GameObject* b = mine_b();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->head.param, 601);
    EXPECT_NE(b->script, a->script);  // its own flashing

    spawn_point(40, 50);
    scenery_2(nullptr);
    const GameObject& piece = pool_a()[2];
    EXPECT_EQ(piece.head.param, 590);
    EXPECT_EQ(piece.layer, 0);
    EXPECT_EQ(piece.flags, 0x1d);
    EXPECT_EQ(piece.script, mine_scripts.piece[1]);
    EXPECT_EQ(px(piece.head.x), 40);

    free_runs({});
    record_at(0, 0, 11, 150, 90);
    EXPECT_EQ(mine_a(), nullptr);
    scenery_1(nullptr);
    blast_sprite_spawn();
    EXPECT_FALSE(record_alive(11));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Mira2Mines, TheBlastSpriteSoundsAndClearsTheSpawnTag) {
    record_at(0, 0, 12, 100, 100);
    blast_sprite_spawn();
    EXPECT_EQ(pool_a()[0].head.param, 625);
    EXPECT_EQ(pool_a()[0].layer, 2);
    EXPECT_EQ(pool_a()[0].flags, 0x1f);
    EXPECT_EQ(pool_a()[0].spawn_tag, 0);
    EXPECT_FALSE(record_alive(12));
    EXPECT_EQ(sounds(), std::vector<int>{37});
    run_frames(4 * 6 + 1);  // four records of 6 frames, then gone
    EXPECT_EQ(pool_a()[0].head.state, kObjFree);
}

TEST_F(Mira2Mines, ThePlayersBoxWithinTwoPixelsSetsItOff) {
    // The player's box is 8 x 6 around a centre 14 pixels left of its position.
    struct Case {
        int dx, dy;
        uint8_t state;
        bool goes_off;
    };
    const Case cases[] = {
        {8 + 2, 0, 128, true},  {8 + 3, 0, 128, false}, {-(8 + 2), 0, 128, true}, {-(8 + 3), 0, 128, false},
        {0, 6 + 2, 128, true},  {0, 6 + 3, 128, false}, {0, -(6 + 2), 128, true}, {0, 0, 32, true},
        {0, 0, 64, true},       {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " state " << int(c.state));
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        spawn_point(100, 100);
        GameObject& m = *mine_a();
        for (int i = 1; i < 3; ++i) game_state.players[i] = PlayerState{};
        PlayerState& p = place_player(0, 100 + 14 + c.dx, 100 + c.dy);
        p.touch_w = 8;
        p.touch_h = 6;
        p.head.state = c.state;
        mine_run(m);
        EXPECT_EQ(m.handler_active == kHandlerAnimStep, c.goes_off);
        EXPECT_EQ(px(m.head.x), c.goes_off ? 116 : 100);
    }
}

TEST_F(Mira2Mines, TheLaterPlayersSetItOffToo) {
    spawn_point(100, 100);
    GameObject& m = *mine_b();
    PlayerState& p3 = place_player(2, 114, 100);
    p3.touch_w = p3.touch_h = 4;
    mine_run(m);
    EXPECT_EQ(m.handler_active, kHandlerAnimStep);
}

TEST_F(Mira2Mines, TheExplosionHurtsButShotsNeverTestIt) {
    spawn_point(100, 100);
    GameObject& m = *mine_a();
    PlayerState& p = place_player(0, 114, 100);
    p.touch_w = p.touch_h = 8;
    mine_run(m);
    EXPECT_EQ(m.layer, 4);
    EXPECT_EQ(m.touch_w, 16);
    EXPECT_EQ(m.touch_h, 20);
    EXPECT_EQ(m.shot_w, 16);
    EXPECT_EQ(m.shot_h, 20);
    EXPECT_EQ(m.attack, 200);
    EXPECT_EQ(m.flags & kObjNoContact, 0);
    EXPECT_EQ(m.flags & (kObjNoShotTest | kObjNoCrashTest), kObjNoShotTest | kObjNoCrashTest);
    EXPECT_EQ(m.sprite, kSpriteExplosion);
    // The explosion ends by itself: twelve frames of 4.
    run_frames(kExplosionFrames * kExplosionFrameLength + 1);
    EXPECT_EQ(m.head.state, kObjFree);
}

}  // namespace
