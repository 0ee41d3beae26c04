// The armoured boss: its spawn a slot short and with enough, the body's hit
// points by players, the wait for the scroll and the lock, the side plates'
// looks and their end, the salvo of eight pairs with and without room, the
// gun's arc, the body's end during a salvo.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/mira2/objects/bosses/armour.h"
#include "games/mira2/objects/bosses/armour_scripts.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/waves/gunners.h"
#include "games/mira2/tests/bosses/waves_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Armour = BossesTest;

// Returns the lowest matching slot. The state test matters because a freed slot can still hold its
// old param.
GameObject* find_param(int16_t param) {
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == param) return &o;
    return nullptr;
}

void hit(GameObject& o, uint8_t damage) {
    PlayerShot shot{};
    shot.damage = damage;
    // Clears the timer so that hits given back to back within one frame all start from the same
    // state.
    o.hit_timer = 0;
    obj_shot_hit(o, shot, 0);
}

GameObject& spawn_boss(int x = 300, int y = 120) {
    spawn_point(x, y);
    armour_spawn(nullptr);
    GameObject* body = find_param(kParamArmourBody);
    EXPECT_NE(body, nullptr);
    return *body;
}

// The main plane at map x, as if it had stood there (no scroll this frame).
void scroll_to(int x) { game_state.world.plane_a.x = game_state.world.plane_a.prev_x = fixed(x); }

// Checks the spawn as all or nothing: a failed try must leave no part and no controller behind,
// and the same setup with one more free slot must then succeed.
TEST_F(Mira2Armour, ItNeedsNineConsecutiveSlotsBesideItsController) {
    // Every second slot of 8..38 used: once the controller takes slot 0 the
    // longest free run is 1-7.
    for (int i = 8; i < kPoolASlots; i += 2) game_state.objects.pool_a[i].head.state = kObjActive;
    game_state.objects.spawn_tag = 5;
    // Marks the record as spawned, so the check for 0 below proves that the failed spawn cleared
    // it.
    game_state.objects.spawn_table[5][1] = 1;
    spawn_point(300, 120);
    armour_spawn(nullptr);
    EXPECT_EQ(find_param(kParamArmourBody), nullptr);
    EXPECT_EQ(find_param(kParamWaveBoss), nullptr);  // the controller freed again
    EXPECT_EQ(game_state.objects.spawn_table[5][1], 0);  // the record may spawn again
    // One more free slot: slots 1-9 are free beside the controller in 0.
    game_state.objects.pool_a[8].head.state = kObjFree;
    game_state.objects.spawn_tag = 5;
    armour_spawn(nullptr);
    GameObject* c = find_param(kParamWaveBoss);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, &game_state.objects.pool_a[0]);
    EXPECT_EQ(pixels(c->head.x), 300);
    // Distances from the spawn point in slot order, so row k belongs to param 820 + k. The last
    // two parts, 827 and 828, share one place.
    const int offsets[9][2] = {{0, 0}, {72, 80}, {72, -80}, {88, 0}, {-24, 88}, {-24, -88}, {-64, 0}, {-48, 0}, {-48, 0}};
    for (int k = 0; k < 9; ++k) {
        const GameObject& p = game_state.objects.pool_a[1 + k];
        EXPECT_EQ(p.head.param, 820 + k);
        EXPECT_EQ(pixels(p.head.x), 300 + offsets[k][0]) << k;
        EXPECT_EQ(static_cast<int16_t>(pixels(p.head.y)), 120 + offsets[k][1]) << k;
    }
    // Slots 8, 10 and so on to 38 made 16 used ones, and freeing slot 8 left 15. The boss adds its
    // controller and nine parts.
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), 15 + 10);
}

TEST_F(Mira2Armour, TheBodysHitPointsFollowThePlayers) {
    const struct {
        uint8_t players;
        // Each player after the first adds 100 points, and a count of 0 is treated as one player.
        uint16_t hp;
    } cases[] = {{1, 250}, {2, 350}, {3, 450}, {0, 250}};
    for (const auto& k : cases) {
        // Without this the previous case's body would still be in a lower slot and find_param
        // would return that one.
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        game_state.flow.players_in_game = k.players;
        EXPECT_EQ(spawn_boss().hp, k.hp) << int{k.players};
    }
}

TEST_F(Mira2Armour, ItWaitsForTheScrollThenStartsItsControllerAndLocksAt1312) {
    GameObject& body = spawn_boss();
    GameObject* c = find_param(kParamWaveBoss);
    // One pixel short of the starting position: three frames here must leave the body without a
    // touch box and the controller idle.
    scroll_to(1231);
    run_frames(3);
    EXPECT_EQ(body.touch_w, 0);
    EXPECT_EQ(wave_work(*c).wave_start, 0);
    EXPECT_EQ(game_state.stage.ambient_off, 0);
    scroll_to(1232);
    run_frame();
    EXPECT_EQ(armour_work(body).active, 0x88);
    EXPECT_EQ(body.touch_w, 56);
    EXPECT_EQ(body.touch_h, 48);
    EXPECT_EQ(wave_work(*c).wave_start, 0x88);
    EXPECT_EQ(game_state.stage.ambient_off, 0x88);
    // A second frame at 1232 shows that starting the fight does not lock the scroll; the lock bit,
    // 4, is due only 80 pixels further on.
    run_frame();
    EXPECT_EQ(game_state.world.scroll_lock & 4, 0);
    scroll_to(1312);
    run_frame();
    EXPECT_EQ(game_state.world.scroll_lock & 4, 4);
}

TEST_F(Mira2Armour, ASidePlateShowsItsDamageBelow150AndGoesAlone) {
    GameObject& body = spawn_boss();
    GameObject& plate = *find_param(821);
    struct Step {
        uint8_t damage;
        ScriptPos look;  // the look it shows after the hit
    };
    // Damage adds up over the steps: after 150 the plate still has its first look, and one more
    // point, 151 in all, brings the second.
    const Step steps[] = {{150, armour_scripts.plates[0][0]}, {1, armour_scripts.plates[0][1]}};
    for (const Step& s : steps) {
        hit(plate, s.damage);
        run_frame();
        EXPECT_EQ(plate.head.state, kObjActive);
        EXPECT_EQ(plate.script >> 16, s.look >> 16);
        // The script has already moved on during the frame, so the position may lie up to one
        // frame entry and one command past the start of the look.
        EXPECT_LE(plate.script - s.look, kScriptFrameBytes + kScriptCommandBytes);
    }
    hit(plate, 200);
    EXPECT_EQ(plate.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(plate.touch_w, 0);
    EXPECT_EQ(plate.shot_w, 0);
    // Destroying the plate must not cost the body any hit points or end it.
    EXPECT_EQ(body.hp, 250);
    EXPECT_EQ(body.head.state, kObjActive);
}

TEST_F(Mira2Armour, ASalvoIsEightPairsOneEveryFifthFrameEvenWithoutRoom) {
    struct Case {
        bool room;
    };
    for (const Case k : {Case{true}, Case{false}}) {
        SCOPED_TRACE(k.room);
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        // The shells are counted by param alone further down, so the pool has to be emptied or the
        // first case's shells would be counted again in the second.
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        game_state.objects.bullet_count_a = 0;
        request_rings_reset();
        if (!k.room)  // every other slot of pool B taken: no two free side by side
            for (int i = 0; i < kPoolBSlots; i += 2) {
                GameObject& o = pool_b(game_state.objects)[i];
                o.head.state = kObjActive;
                o.handler_active = kHandlerAnimStep;
                o.anim_timer = 255;
                o.flags = kObjKeptOffscreen;
            }
        GameObject& body = spawn_boss();
        armour_work(body).active = 0x88;
        GameObject& gun = *find_param(827);
        gun.handler_active = waves_bosses_id(kWbArmourGunSalvo);
        ArmourWork& w = armour_work(gun);
        w.salvo_count = 0;
        w.gun_tick = 0;
        std::vector<int> pair_frames;
        // Sixty calls, 20 more than the eight pairs take, so a ninth pair would show up in the
        // list.
        for (int f = 1; f <= 60; ++f) {
            const uint8_t before = w.salvo_count;
            armour_gun_salvo(gun);
            // A pair is recognised by the counter moving, not by shells appearing, which lets the
            // case without room expect the same frames.
            if (w.salvo_count != before) pair_frames.push_back(f);
        }
        EXPECT_EQ(pair_frames, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40}));
        EXPECT_EQ(gun.handler_active, waves_bosses_id(kWbArmourGunRun));
        EXPECT_EQ(w.gun_armed, 0);
        const auto heard = sounds();
        // Sound 59 is expected once per pair in both cases, even when no shell could be placed.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 59), 8);
        int shells = 0;
        for (const GameObject& s : game_state.objects.pool_b_run)
            shells += s.head.param == kParamArmourShellA || s.head.param == kParamArmourShellB;
        // Eight pairs of two shells make 16. Without room the single free slots between the used
        // ones are no help, since a pair needs two side by side.
        EXPECT_EQ(shells, k.room ? 16 : 0);
    }
}

TEST_F(Mira2Armour, AnArmedGunStartsASalvoEveryFifthLookWhenTheRandomHighByteIsBelow2) {
    struct Case {
        uint16_t random;
        bool salvo;
    };
    // The two values on either side of the limit are 0x01FF and 0x0200. 0xF100 must fire and
    // 0x0F00 must not, so the top four bits of the word do not count in the comparison.
    const Case cases[] = {{0x0000, true}, {0x01FF, true}, {0x0200, false}, {0xF100, true}, {0x0F00, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.random);
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        GameObject& body = spawn_boss(300, 120);
        armour_work(body).active = 0x88;
        GameObject& gun = *find_param(827);
        ArmourWork& w = armour_work(gun);
        w.gun_armed = 0x88;
        w.gun_tick = 0;
        // Set after the spawn and just before the calls, so the draw starts from this case's
        // value.
        game_state.random = k.random;
        for (int look = 0; look < 4; ++look) armour_gun_run(gun);  // ticks 1-4
        EXPECT_EQ(gun.handler_active, waves_bosses_id(kWbArmourGunRun));
        armour_gun_run(gun);  // tick 4: the draw
        // The fifth call sets the tick back to 0 whether or not a salvo starts.
        EXPECT_EQ(w.gun_tick, 0);
        EXPECT_EQ(gun.handler_active, waves_bosses_id(k.salvo ? kWbArmourGunSalvo : kWbArmourGunRun));
        if (k.salvo) { EXPECT_EQ(w.gun_cooldown, 40); }
    }
}

TEST_F(Mira2Armour, TheShellsFusesGrowWithTheSalvo) {
    // Steps of 3 from 15: entry i is 15 + 3 * i, so the last is 15 + 21 = 36.
    const uint8_t want[8] = {15, 18, 21, 24, 27, 30, 33, 36};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(armour_shell_fuses[i], want[i]);
}

TEST_F(Mira2Armour, TheGunNeverPointsOutside12To20) {
    GameObject& body = spawn_boss(300, 128);
    armour_work(body).active = 0x88;
    GameObject& gun = *find_param(827);
    game_state.players[0].head.state = kPlayerNormal;
    armour_work(gun).gun_target = &game_state.players[0].head;
    // Places on both sides of the gun, above and below it. The gun keeps its direction from one
    // place to the next, so it also has to swing between them without leaving the arc.
    const int places[][2] = {{400, 128}, {400, 10}, {400, 250}, {300, 0}, {300, 250}, {0, 128}, {100, 250}};
    for (const auto& at : places) {
        game_state.players[0].head.x = fixed(at[0]);
        game_state.players[0].head.y = fixed(at[1]);
        for (int i = 0; i < 40; ++i) {
            // Cleared before every call so that each of the 40 runs with no cooldown left.
            armour_work(gun).gun_cooldown = 0;
            armour_gun_aim(gun, 0);
            // Checked after each call, not just at the end, to catch a turn that passes outside
            // the arc on its way.
            EXPECT_GE(gun.direction, 12);
            EXPECT_LE(gun.direction, 20);
        }
    }
    // Straight right of it: it stops at an end of the arc.
    game_state.players[0].head.x = fixed(500);
    game_state.players[0].head.y = fixed(128);
    for (int i = 0; i < 40; ++i) {
        armour_work(gun).gun_cooldown = 0;
        armour_gun_aim(gun, 0);
    }
    // The player is level with the gun here, so either end of the arc is accepted.
    EXPECT_TRUE(gun.direction == 12 || gun.direction == 20);
}

TEST_F(Mira2Armour, DestroyingTheBodyMidSalvoFreesTheGunAtOnceAndTheShellsFlyOn) {
    GameObject& body = spawn_boss();
    scroll_to(1232);
    run_frame();
    GameObject& gun = *find_param(827);
    gun.handler_active = waves_bosses_id(kWbArmourGunSalvo);
    armour_work(gun).salvo_count = 0;
    // One short of the fifth tick, so the very next frame fires the first pair.
    armour_work(gun).gun_tick = 4;
    run_frame();  // the first pair
    int shells = 0;
    // Only the A shell is counted, which makes one per pair.
    for (const GameObject& s : game_state.objects.pool_b_run) shells += s.head.param == kParamArmourShellA;
    ASSERT_EQ(shells, 1);
    // Looked up before the body is destroyed, because its work is read again afterwards.
    GameObject* c = find_param(kParamWaveBoss);
    // Set by hand because the scroll is still at 1232, short of the locking position; otherwise
    // the release checked below would prove nothing.
    game_state.world.scroll_lock = 4;
    // The two hits add up to 510, more than the 450 points a body has with three players.
    hit(body, 255);
    hit(body, 255);
    ASSERT_EQ(body.head.state, kObjDestroyed);
    run_frame();
    // Covers all eight other parts, the side plates as well as the gun.
    for (int k = 821; k <= 828; ++k) EXPECT_EQ(find_param(static_cast<int16_t>(k)), nullptr) << k;
    EXPECT_EQ(wave_work(*c).wave_active, 0);  // it stops releasing
    shells = 0;
    // Now the state is tested too, since a freed slot could still carry the param and pass for a
    // flying shell.
    for (const GameObject& s : game_state.objects.pool_b_run) shells += s.head.state != 0 && s.head.param == kParamArmourShellA;
    EXPECT_EQ(shells, 1);
    // The wreck is stamped: the lock and the ambient soldiers released.
    EXPECT_EQ(game_state.world.scroll_lock & 4, 0);
    EXPECT_EQ(game_state.stage.ambient_off, 0);
    // Tracks while the scroll is short of 1312; there the lock is released
    // again and the wreck closes.
    run_frames(40);
    EXPECT_NE(body.head.state, kObjFree);
    // Set once more so that the second release, at 1312, can be told apart from the first.
    game_state.world.scroll_lock = 4;
    scroll_to(1312);
    run_frames(10);
    EXPECT_EQ(game_state.world.scroll_lock & 4, 0);
    run_frames(61);
    EXPECT_EQ(find_param(kParamArmourBody), nullptr);  // ended (its slot may serve the explosions now)
}

}  // namespace
