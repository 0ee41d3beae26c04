// The gun emplacement: three consecutive slots among the first 38 or
// nothing (the record left to spawn again), the base's hit points by players
// and stage (stage index 6 takes stage 5's), the machine gun's bursts (4
// shots one per 6 frames, 36 frames between bursts) and its screen box, the
// cannon's shell every 120 frames, the base's hits, its destruction with the
// variant's ruin stamp, the weapons ending with it, and the base's end off
// the screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/gun_emplacement/gun_emplacement.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2GunEmplacement = EmplacementsTest;

constexpr uint8_t kTag = 9;
constexpr int kBulletSound = 59, kShellSound = 34, kHitSound = 47;

// A spawn record at map point (x, y) naming spawner `s`.
std::vector<uint8_t> record_at(int x, int y, uint32_t s) {
    const uint32_t id = emplacements_id(s);
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(y), static_cast<uint8_t>(y >> 8),
            kTag, 0, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id >> 16),
            static_cast<uint8_t>(id >> 24)};
}

void spawn(uint32_t spawner, int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    const std::vector<uint8_t> r = record_at(x + 1000, y + 40, spawner);
    spawner_lookup(emplacements_id(spawner))(r.data());
}

void open_bullets() {
    auto& a = game_state.objects;
    a.bullet_limit_a = a.bullet_limit_b = a.enemy_limit = 20;
}

TEST_F(Mira2GunEmplacement, TheSpawnerNeedsThreeConsecutiveSlotsAmongTheFirst38) {
    struct Case {
        const char* what;
        int free_first, free_count;
        bool made;
    };
    const Case cases[] = {
        {"one slot too few", 10, 2, false},
        {"three free but the last past slot 37", 36, 4, false},  // 36-39: 36-38 reach slot 38
        {"three ending at slot 37", 35, 3, true},
        {"three at the start", 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        pool_a_full_but(c.free_first, c.free_count);
        pool_a()[39].head.state = c.free_first + c.free_count > 39 ? kObjFree : pool_a()[39].head.state;
        spawn(kGeSpawnA, 200, 100);
        const GameObject& base = pool_a()[c.free_first];
        if (!c.made) {
            for (int i = 0; i < c.free_count; ++i) EXPECT_EQ(pool_a()[c.free_first + i].head.state, kObjFree);
            EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0) << "the record may spawn again";
            continue;
        }
        const GameObject& cannon = pool_a()[c.free_first + 1];
        const GameObject& mg = pool_a()[c.free_first + 2];
        EXPECT_EQ(base.head.param, 140);
        EXPECT_EQ(cannon.head.param, 141);
        EXPECT_EQ(mg.head.param, 142);
        for (const GameObject* o : {&base, &cannon, &mg}) EXPECT_EQ(o->direction, 16);
        EXPECT_EQ(part_owner(base), &base);
        EXPECT_EQ(part_owner(cannon), &base);
        EXPECT_EQ(part_owner(mg), &cannon);
        EXPECT_EQ(pixels(base.head.x), 200);
        EXPECT_EQ(pixels(base.head.y), 100);
        EXPECT_EQ(obj_home_x(base), 1200);
        EXPECT_EQ(obj_home_y(base), 140);
        EXPECT_TRUE(game_state.objects.spawn_table[kTag][1] & kSpawnAlive) << "its spawn id is marked present";
        EXPECT_EQ(base.layer, 255);
        EXPECT_EQ(base.flags, 7);
        EXPECT_EQ(base.attack, 10);
        EXPECT_EQ(base.score_kind, 8);
        EXPECT_EQ(base.touch_w, 44);
        EXPECT_EQ(base.touch_h, 36);
        EXPECT_EQ(cannon.layer, 3);
        EXPECT_EQ(mg.layer, 2);
    }
}

TEST_F(Mira2GunEmplacement, TheBaseTakesItsHitPointsByPlayersAndStage) {
    struct Case {
        uint8_t players, stage;
        uint16_t hp;
    };
    const Case cases[] = {
        {1, 0, 40},  {1, 5, 240}, {2, 0, 90},  {2, 3, 210}, {3, 0, 140}, {3, 5, 340},
        {1, 6, 240}, {3, 6, 340},  // stage index 6 takes stage 5's
        {0, 2, 120},               // no player counted yet: the one-player row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.players} << " players, stage " << int{c.stage});
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.flow.players_in_game = c.players;
        game_state.flow.stage_number = c.stage;
        spawn(kGeSpawnB, 200, 100);
        EXPECT_EQ(pool_a()[0].hp, c.hp);
    }
}

// Player 1 straight left of the machine gun, whose place does not depend on
// the cannon's direction.
void facing_mg(int base_x, int base_y) {
    const int mg_x = base_x + cannon_offset[8].x + mg_offset[8].x;
    const int mg_y = base_y + cannon_offset[8].y + mg_offset[8].y;
    place_player(0, mg_x - 100, mg_y);
    game_state.flow.players_in_game = 1;
    spawn(kGeSpawnA, base_x, base_y);
}

TEST_F(Mira2GunEmplacement, TheMachineGunFiresBurstsOfFourAndWaits36FramesAfterEach) {
    for (uint16_t seed : {0x0000, 0x4321}) {
        SCOPED_TRACE(seed);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        open_bullets();
        game_state.random = seed;
        facing_mg(200, 100);
        // A call every 6 frames from frame 7; 6 calls between a burst's last
        // shot and the next burst's first.
        const std::vector<int> expected = {7, 13, 19, 25, 61, 67, 73, 79, 115, 121, 127, 133};
        EXPECT_EQ(frames_with_sound(135, kBulletSound), expected);
    }
}

TEST_F(Mira2GunEmplacement, OutsideTheScreenBoxTheMachineGunHoldsItsBurst) {
    open_bullets();
    facing_mg(200, 100);
    EXPECT_EQ(frames_with_sound(7, kBulletSound), std::vector<int>{7});
    GameObject& base = pool_a()[0];
    GameObject& mg = pool_a()[2];
    // The whole group moved right: the gun at x 368, out of the box.
    base.head.x += fixed(176);
    game_state.players[0].head.x += fixed(176);
    EXPECT_TRUE(frames_with_sound(60, kBulletSound).empty());
    EXPECT_EQ(turret_aim_area(mg).shots_left, 3);
    base.head.x -= fixed(1);
    game_state.players[0].head.x -= fixed(1);
    EXPECT_EQ(frames_with_sound(6, kBulletSound).size(), 1u) << "back inside, the burst goes on";
    EXPECT_EQ(turret_aim_area(mg).shots_left, 2);
}

TEST_F(Mira2GunEmplacement, TheCannonLobsAShellEvery120Frames) {
    open_bullets();
    game_state.flow.players_in_game = 1;
    const int cannon_x = 200 + cannon_offset[8].x, cannon_y = 100 + cannon_offset[8].y;
    place_player(0, cannon_x - 120, cannon_y);
    spawn(kGeSpawnA, 200, 100);
    // Its first call (frame 13) finds a shot pending; the countdown of 120
    // runs from the next frame.
    EXPECT_EQ(frames_with_sound(13, kShellSound), std::vector<int>{13});
    EmplacementCannonWork& w = cannon_work(pool_a()[1]);
    EXPECT_EQ(w.pending, 0);
    EXPECT_EQ(w.countdown, 120);
    run_frame();
    EXPECT_EQ(w.countdown, 119);
    // Frames 133 and 253: the countdown out and a call on the same frame.
    EXPECT_EQ(frames_with_sound(246, kShellSound), (std::vector<int>{119, 239}));
}

TEST_F(Mira2GunEmplacement, AHitSoundsAndTheBaseGoesOn) {
    spawn(kGeSpawnA, 200, 100);
    request_rings_reset();
    pool_a()[0].head.state = kObjHit;
    run_frame();
    EXPECT_EQ(pool_a()[0].head.state, kObjActive);
    EXPECT_EQ(sounds(), std::vector<int>{kHitSound});
}

// Plane A's window offset of a map point (its ring x is map x + 64).
uint32_t cell_offset(int x, int y) {
    const uint32_t rx = static_cast<uint16_t>(x + 64), ry = static_cast<uint16_t>(y);
    return (ry / 256 % 4) * 4096 + (rx / 16 % 64) * 64 + (ry / 16 % 16) * 4;
}
uint16_t halfword(uint32_t at) { return static_cast<uint16_t>(plane_a_window[at] | plane_a_window[at + 1] << 8); }

TEST_F(Mira2GunEmplacement, ADestroyedBaseStampsItsVariantsRuinAndTakesItsWeaponsWithIt) {
    struct Case {
        uint32_t spawner;
        int variant;
    };
    for (const Case& c : {Case{kGeSpawnA, 0}, Case{kGeSpawnB, 1}}) {
        SCOPED_TRACE(c.variant);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        spawn(c.spawner, 200, 100);  // home (1200, 140)
        GameObject& base = pool_a()[0];
        base.head.state = kObjDestroyed;
        run_frame();
        EXPECT_EQ(base.touch_w, 0);
        EXPECT_EQ(base.handler_active, kHandlerAnimStep);
        const uint16_t* ruin = gun_emplacement_ruins[c.variant].entries.data();
        EXPECT_EQ(halfword(cell_offset(1200, 140)), ruin[0]);
        EXPECT_EQ(halfword(cell_offset(1200, 156)), ruin[2]);
        EXPECT_EQ(halfword(cell_offset(1184, 140)), ruin[4]);
        EXPECT_NE(ruin[0], gun_emplacement_ruins[1 - c.variant].entries[0]);
        bool blasts = false;
        for (int i = 3; i < kPoolASlots; ++i) blasts |= pool_a()[i].head.state != kObjFree;
        EXPECT_TRUE(blasts) << "the blast pair's emitter";
        run_frames(39);
        EXPECT_NE(pool_a()[1].head.state, kObjFree);
        EXPECT_NE(pool_a()[2].head.state, kObjFree);
        run_frames(2);
        EXPECT_EQ(base.head.state, kObjFree);
        EXPECT_EQ(pool_a()[1].head.state, kObjFree) << "the cannon ends with the base";
        EXPECT_EQ(pool_a()[2].head.state, kObjFree) << "the machine gun with the cannon";
    }
}

TEST_F(Mira2GunEmplacement, TheBaseEndsOffTheScreenBy16BitArithmetic) {
    struct Case {
        int x;
        bool stays;
    };
    for (const Case& c : {Case{463, true}, Case{464, false}, Case{-64, true}, Case{-65, false}}) {
        SCOPED_TRACE(c.x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        spawn(kGeSpawnA, 200, 100);
        pool_a()[0].head.x = fixed(c.x);
        run_frame();
        EXPECT_EQ(pool_a()[0].head.state != kObjFree, c.stays);
    }
}

}  // namespace
