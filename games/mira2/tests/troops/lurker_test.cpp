// The lurker: making with its shadow and the refusal, the two watches and
// their reach, the ambush point, player 1 first, the leap's 37 frames, the
// chase's turn rates, the bite, leaving the terrain, and the deaths.
#include <gtest/gtest.h>

#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/lurker/lurker.h"
#include "games/mira2/objects/lurker/lurker_scripts.h"
#include "games/mira2/tests/troops/troops_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Lurker = TroopsTest;

// Second-bank terrain (shape 1, full) over the screen rectangle.
void bank1(int x0, int y0, int x1, int y1) {
    // Steps by the 16-pixel cell; x1 and y1 are exclusive. 0, 0, 384, 256 fills 24 by 16 cells.
    for (int x = x0; x < x1; x += 16)
        for (int y = y0; y < y1; y += 16) put_cell(x, y, 1, 1);
}

// Goes through troop_spawn and then searches pool A by param, so it returns the first lurker
// there; the pool should hold no other.
GameObject& lurker(TroopSpawner s, int x, int y) {
    troop_spawn(s, x, y);
    GameObject* o = find_param(game_state.objects.pool_a, kPoolASlots, kParamLurker);
    EXPECT_NE(o, nullptr);
    return *o;
}

// The lurker `o` leapt: its victim chosen and the leap's sound (60) the last asked for.
bool leaping(GameObject& o) {
    // The sounds asked for stay in the request ring until it is reset, so a test that goes through
    // several cases must reset it between them. The empty check has to come before back().
    return lurker_work(o).victim.get() != nullptr && !sounds().empty() && sounds().back() == 60;
}

TEST_F(Mira2Lurker, ALurkerIsMadeWithItsShadowOrNotAtAll) {
    troop_spawn(kTroopSpawnLurkerWide, 200, 100, 40);
    GameObject& o = pool_a_slot(0);
    ASSERT_EQ(o.head.param, 960);
    EXPECT_EQ(o.attack, 10);
    EXPECT_EQ(o.score_kind, 3);
    EXPECT_EQ(o.speed_class, 8);
    EXPECT_EQ(o.touch_w, 6);
    EXPECT_EQ(o.touch_h, 8);
    EXPECT_EQ(o.touch_dx, -8);
    EXPECT_EQ(o.shot_w, 16);
    EXPECT_EQ(o.flags, 0x1d);
    EXPECT_EQ(lurker_work(o).victim.get(), nullptr);
    EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamThrownShadow), 1);
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    // With pool C full there is no room for the shadow, so the lurker itself must not appear
    // either, and record 40 stays open for another try.
    fill_pool(pool_c(game_state.objects), kPoolCSlots);
    troop_spawn(kTroopSpawnLurkerNear, 200, 100, 40);
    EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamLurker), 0);
    EXPECT_EQ(game_state.objects.spawn_table[40][1], 0);
}

TEST_F(Mira2Lurker, APlayer50AcrossAnd40DownWakesAWideWatchButNotANearOne) {
    struct Case {
        TroopSpawner s;
        int dx, dy;
        bool wakes;
    };
    // The wide limits are exclusive, 56 across and 48 down, and count in both directions: 55 and
    // 47 wake it, 56 or -48 does not. The near watch wakes at 23 but not at 50.
    const Case cases[] = {{kTroopSpawnLurkerWide, 50, 40, true},  {kTroopSpawnLurkerNear, 50, 40, false},
                          {kTroopSpawnLurkerWide, 55, 47, true},  {kTroopSpawnLurkerWide, 56, 0, false},
                          {kTroopSpawnLurkerWide, -20, -48, false}, {kTroopSpawnLurkerNear, 23, -23, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx * 1000 + c.dy);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The terrain window is separate from the objects block and needs its own clearing.
        // Terrain then covers the whole screen, so only the distance decides.
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        request_rings_reset();
        bank1(0, 0, 384, 256);
        lurker(c.s, 200, 120);
        place_player(0, 200 + c.dx, 120 + c.dy).direction = 0;
        run_frames(3);  // the first check comes when the watch frame has run its 2 frames
        EXPECT_EQ(leaping(pool_a_slot(0)), c.wakes);
    }
}

TEST_F(Mira2Lurker, ANearWatchLeapsOnlyFromSecondBankTerrainAtItsAmbushPoint) {
    place_player(0, 210, 120).direction = 8;  // facing 8: the ambush offset (0, -32)
    GameObject& o = lurker(kTroopSpawnLurkerNear, 200, 120);
    run_frames(3);
    EXPECT_FALSE(leaping(o));
    EXPECT_EQ(pixels(o.head.x), 210);
    // The watch moved the lurker to the player's place plus the offset: 120 - 32 = 88. Without
    // terrain there it stays and does not leap.
    EXPECT_EQ(pixels(o.head.y), 88);
    // Checked again 2 frames later, now over the terrain.
    bank1(0, 0, 384, 256);
    place_player(0, 210, 100);  // near the lurker where it now lies
    // The watch tests only every second frame, so the first frame over terrain still shows no
    // leap.
    run_frame();
    EXPECT_FALSE(leaping(o));
    run_frame();
    EXPECT_TRUE(leaping(o));
}

TEST_F(Mira2Lurker, WithAllThreePlayersNearPlayerOneIsChosen) {
    bank1(0, 0, 384, 256);
    // Player 1 is placed last and stands farthest away, 15 across against 5 for the others, so
    // neither the placing order nor the distance can explain the choice.
    place_player(2, 205, 120);
    place_player(1, 195, 120);
    place_player(0, 215, 125);
    GameObject& o = lurker(kTroopSpawnLurkerWide, 200, 120);
    run_frames(3);
    EXPECT_EQ(lurker_work(o).victim.get(), &game_state.players[0]);
}

TEST_F(Mira2Lurker, TheLeapTakes37FramesThenTheChaseTurnsTestsOn) {
    bank1(0, 0, 384, 256);
    place_player(0, 160, 120);  // straight left: direction 16
    GameObject& o = lurker(kTroopSpawnLurkerWide, 200, 120);
    run_frames(3);  // the leap's first frame
    ASSERT_TRUE(leaping(o));
    EXPECT_EQ(lurker_work(o).heading, 16);
    EXPECT_EQ(o.direction, 16);
    // Moved only once the victim is chosen. The player is still straight to the left, so the
    // direction of 16 stays right.
    game_state.players[0].head.x = fixed(60);  // out of the bite's reach
    // These 7 and the leap's first frame make 8, the two records of 4. The shift right comes on
    // frame 9, the shift back on frame 20, and 17 more frames make 37.
    run_frames(7);
    EXPECT_EQ(pixels(o.head.x), 200);
    run_frame();  // the 1-frame record after 4 + 4: 8 pixels right
    EXPECT_EQ(pixels(o.head.x), 208);
    run_frames(10);
    run_frame();  // and back
    EXPECT_EQ(pixels(o.head.x), 200);
    run_frames(5 + 12);  // the last two records: 37 frames in all
    EXPECT_EQ(o.handler_active, kHandlerAnimStep);
    EXPECT_EQ(o.flags, 0x1d);
    run_frame();
    EXPECT_EQ(o.handler_active, troop_id(kTroopLurkerChase));
    // The leap kept flags 0x1d; the chase clears the 0x1c bits, so the lurker can be hit and
    // touched only from here on.
    EXPECT_EQ(o.flags, 0x01);
}

TEST_F(Mira2Lurker, TheChaseTurnsDirectionAndHeadingOneStepEveryThirdFrame) {
    bank1(0, 0, 384, 256);
    place_player(0, 200, 20);  // straight up: direction 24
    GameObject& o = pool_a_slot(0);
    // lurker_init gets no position, so spawn_point must come before it. Setting the victim and the
    // handler by hand then skips the watch and the leap.
    spawn_point(200, 200);
    lurker_init(o, lurker_wide_kind);
    lurker_work(o).victim = &game_state.players[0];
    lurker_work(o).heading = 16;
    o.direction = 16;
    o.handler_active = troop_id(kTroopLurkerChase);
    std::vector<int> dirs, headings;
    for (int f = 0; f < 9; ++f) {
        run_frame();
        dirs.push_back(o.direction);
        headings.push_back(lurker_work(o).heading);
    }
    // The first turn comes on the first frame, the next on frames 4 and 7. The direction moves by
    // 1 and the heading by 2 each time: 16, 17, 18, 19 against 16, 18, 20, 22.
    EXPECT_EQ(dirs, (std::vector<int>{17, 17, 17, 18, 18, 18, 19, 19, 19}));
    EXPECT_EQ(headings, (std::vector<int>{18, 18, 18, 20, 20, 20, 22, 22, 22}));
}

TEST_F(Mira2Lurker, ABiteWithin20By16SoundsGrowsTheBoxAndSinksAfterwards) {
    bank1(0, 0, 384, 256);
    // The player is 15 to the left and 10 above, inside the bite's 20 by 16.
    place_player(0, 185, 110);
    GameObject& o = pool_a_slot(0);
    spawn_point(200, 120);
    lurker_init(o, lurker_wide_kind);
    lurker_work(o).victim = &game_state.players[0];
    o.handler_active = troop_id(kTroopLurkerChase);
    run_frame();
    EXPECT_EQ(sounds(), std::vector<int>{63});
    EXPECT_EQ(o.handler_active, kHandlerAnimStep);
    // The box grows from 6 by 8 to 24 by 22, and its shift of -8 goes back to 0.
    EXPECT_EQ(o.touch_w, 24);
    EXPECT_EQ(o.touch_h, 22);
    EXPECT_EQ(o.touch_dx, 0);
    // The player is to the left, yet the lunge goes right: it follows the heading, which is still
    // 0 here, and not the victim.
    EXPECT_EQ(pixels(o.head.x), 208);  // heading 0: the lunge goes right
    run_frames(15);
    EXPECT_EQ(pixels(o.head.x), 200);
    // The bite lasts 16 frames, and the sinking sound 39 comes on the 17th.
    run_frame();
    EXPECT_EQ(sounds(), (std::vector<int>{63, 39}));
}

TEST_F(Mira2Lurker, LeavingTheTerrainSinksAtOnceAndFreesItFortyTwoFramesLater) {
    // The lurker at 200 stands in the cell that starts at 192; 16 to its left is 184, in the bare
    // cell before it.
    bank1(192, 0, 384, 256);  // the lurker's own cell but not 16 to its left
    place_player(0, 100, 120);
    GameObject& o = pool_a_slot(0);
    spawn_point(200, 120);
    lurker_init(o, lurker_wide_kind);
    lurker_work(o).victim = &game_state.players[0];
    o.handler_active = troop_id(kTroopLurkerChase);
    // The making leaves the 0x1c bits set. They are cleared here so that finding them set
    // afterwards can only be the work of the sinking.
    o.flags = 0x01;
    run_frame();
    EXPECT_EQ(sounds(), std::vector<int>{39});
    EXPECT_EQ(o.flags & 0x1c, 0x1c);
    EXPECT_EQ(o.handler_active, kHandlerAnimStep);
    run_frames(41);
    EXPECT_EQ(o.head.param, kParamLurker);
    EXPECT_NE(o.head.state, kObjFree);
    run_frame();
    EXPECT_EQ(o.head.state, kObjFree);
}

TEST_F(Mira2Lurker, DeathsGoByKillerAndTheSideOfTheShot) {
    struct Case {
        uint8_t killer;
        int hit_dx, hit_dy;
        uint8_t direction;
        int side;  // -1 common, -2 by heading
    };
    // The hit came from below when hit_y < y and from the right when hit_x < x.
    const Case cases[] = {{1, 5, 5, 0, 0},    {1, -5, 5, 1, 1},  {1, 5, -5, 3, 3}, {1, -5, -5, 2, 2},
                          {2, 0, 0, 99, -1},  {0, 0, 0, 99, -2}, {3, 0, 0, 99, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killer * 100 + c.hit_dx * 10 + c.hit_dy);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = pool_a_slot(0);
        spawn_point(200, 120);
        lurker_init(o, lurker_wide_kind);
        lurker_work(o).heading = 12;
        // 99 is no real direction, so finding it afterwards shows that the handler left the field
        // alone.
        o.direction = 99;
        o.killer = c.killer;
        o.hit_x = static_cast<int16_t>(200 + c.hit_dx);
        o.hit_y = static_cast<int16_t>(120 + c.hit_dy);
        o.head.state = kObjDestroyed;
        lurker_hit(o);
        EXPECT_EQ(o.handler_active, kHandlerAnimStep);
        EXPECT_EQ(o.handler_other, kHandlerAnimStep);
        EXPECT_EQ(o.direction, c.direction);
        // The heading deaths are stored by even heading, so heading 12 is entry 12 / 2 = 6.
        const ScriptPos want = c.side == -1   ? lurker_scripts.common_death
                               : c.side == -2 ? lurker_scripts.heading_death[6]
                                              : lurker_scripts.side_death[c.side];
        EXPECT_EQ(o.script, want + kScriptFrameBytes);
        if (c.killer == 1) { EXPECT_EQ(o.layer, 2); }
    }
}

TEST_F(Mira2Lurker, AThrownBodySubmergesOverTheTerrainAndLandsElsewhere) {
    for (int over = 0; over < 2; ++over) {
        SCOPED_TRACE(over);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        if (over) bank1(0, 0, 384, 256);
        GameObject& o = pool_a_slot(0);
        spawn_point(200, 120);
        lurker_init(o, lurker_wide_kind);
        o.direction = 2;
        // Layer 2 is what a side death sets; coming down must change it to 4 on either ground.
        o.layer = 2;
        lurker_surface(o, 0);
        EXPECT_EQ(o.layer, 4);
        // Over terrain the direction plays no part, while elsewhere direction 2 picks landing[2].
        EXPECT_EQ(o.script, (over ? lurker_scripts.submerge : lurker_scripts.landing[2]) + kScriptFrameBytes);
    }
}

TEST_F(Mira2Lurker, BoxNearTakesUnsigned16BitDistances) {
    struct Case {
        int ax, ay, bx, by;
        bool near;
    };
    // The limits are exclusive and the sign does not matter. In the last row the distance is
    // 60000, which as a signed 16-bit value would be -5536 and pass as less than 20.
    const Case cases[] = {{0, 0, 19, 15, true}, {0, 0, 20, 0, false}, {0, 0, -19, -15, true},
                          {0, 0, 0, 16, false}, {30000, 0, -30000, 0, false}};
    for (const Case& c : cases) {
        ObjectHead a{}, b{};
        a.x = fixed(c.ax);
        a.y = fixed(c.ay);
        b.x = fixed(c.bx);
        b.y = fixed(c.by);
        EXPECT_EQ(box_near(20, 16, a, b), c.near) << c.bx << " " << c.by;
    }
}

}  // namespace
