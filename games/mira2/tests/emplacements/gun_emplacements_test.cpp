// The field gun and the armoured emplacement: the two-slot spawners (one
// slot too few makes nothing and leaves the record to spawn again), the
// kinds' numbers, the emplacement turret's bursts (4 bullets one per 4
// frames, 44 frames between bursts), the fire bands, the turret's
// destruction into a boardable body with its seat markers (also with pool A
// full until a slot frees), the body's blocking until it passes the left
// edge, and the field gun's two variants.
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/emplacements/emplacements.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2GunEmplacements = EmplacementsTest;

// Index into spawn_table: spawn() sets spawn_tag to it, and the tests read spawn_table[7][1] to
// see whether the record was marked.
constexpr uint8_t kTag = 7;
constexpr int kBulletSound = 59;  // a turret bullet made

// One spawner that takes two neighbouring slots. The params tell the two objects apart in the
// pool, and second_dx and second_dy are the second object's pixel offset from the first.
struct PairSpawner {
    const char* name;
    uint32_t spawner;
    int16_t first_param, second_param;
    int second_dx, second_dy;
};
// With the first object at (200, 100), the field guns' second object stands at (176, 100) and the
// armoured emplacement's at (236, 108).
const PairSpawner kPairSpawners[] = {
    {"field gun", kEmFieldGunSpawn, 470, 471, -24, 0},
    {"boardable field gun", kEmFieldGunSpawnBoardable, 470, 471, -24, 0},
    {"armoured emplacement", kEmEmplacementSpawn, 460, 461, 36, 8},
};

// The routine gets a null record here, so the place comes from spawn_point and the mark goes by
// spawn_tag; both must be set before the call. ASSERT_NE leaves just this helper, so after a
// failed lookup the calling test still runs on with nothing spawned.
void spawn(uint32_t spawner, int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    SpawnRoutine s = spawner_lookup(emplacements_id(spawner));
    ASSERT_NE(s, nullptr);
    s(nullptr);
}

TEST_F(Mira2GunEmplacements, APairSpawnerNeedsTwoConsecutiveSlotsAndPlacesItsGroupAtItsOffsets) {
    for (const PairSpawner& c : kPairSpawners) {
        SCOPED_TRACE(c.name);
        // The three cases share one tag, so the mark left by the case before must be cleared, or
        // the check for 0 below would fail from the second case on.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Slot 10 is free between two used neighbours, so there is room for one object but not for
        // the pair. Neither half may be made.
        pool_a_full_but(10, 1);
        spawn(c.spawner, 200, 100);
        EXPECT_EQ(pool_a()[10].head.state, kObjFree);
        EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0) << "the record may spawn again";

        // Filling again also takes slot 10, which leaves 20 and 21 as the one gap. The pair must
        // land there in order, first object in the lower slot.
        pool_a_full_but(20, 2);
        spawn(c.spawner, 200, 100);
        const GameObject& a = pool_a()[20];
        const GameObject& b = pool_a()[21];
        ASSERT_EQ(a.head.state, kObjActive);
        ASSERT_EQ(b.head.state, kObjActive);
        EXPECT_EQ(a.head.param, c.first_param);
        EXPECT_EQ(b.head.param, c.second_param);
        EXPECT_EQ(pixels(a.head.x), 200);
        EXPECT_EQ(pixels(a.head.y), 100);
        EXPECT_EQ(pixels(b.head.x), 200 + c.second_dx);
        EXPECT_EQ(pixels(b.head.y), 100 + c.second_dy);
        EXPECT_TRUE(game_state.objects.spawn_table[kTag][1] & kSpawnFinished) << "marked finished at once";
        // Exactly one slot for each param shows that the failed first try left no half group
        // behind. The fillers carry param 999 and are not counted.
        EXPECT_EQ(slots_of(c.first_param).size(), 1u);
        EXPECT_EQ(slots_of(c.second_param).size(), 1u);
    }
}

TEST_F(Mira2GunEmplacements, TheKindsCarryTheirNumbers) {
    struct Kind {
        const char* name;
        const ObjectDescriptor& d;
        // The numbers follow the order of the rows below, and d is a reference, so the shared
        // descriptor itself is read rather than a copy.
        int attack, layer, score, hp, touch_w, touch_h, touch_dx, shot_w, shot_h, flags, class_b;
    };
    // The field gun's touch box is shifted by -24, the same distance as its plate's offset in
    // kPairSpawners. The emplacement's body has no hit points of its own; the 3 belong to the
    // turret.
    const Kind kinds[] = {
        {"field gun", field_gun_kind, 2, 4, 7, 20, 16, 16, -24, 16, 16, 0x01, 1},
        {"plate", field_gun_plate_kind, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0x1D, 0},
        {"emplacement body", emplacement_body_kind, 0, 4, 0, 0, 58, 34, 0, 0, 0, 0x1B, 1},
        {"emplacement turret", emplacement_turret_kind, 0, 2, 0, 3, 40, 32, 0, 40, 32, 0x06, 1},
        {"board marker", board_marker_kind, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0x1E, 0},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.d.attack, k.attack);
        EXPECT_EQ(k.d.layer, k.layer);
        EXPECT_EQ(k.d.score_kind, k.score);
        EXPECT_EQ(k.d.hp, k.hp);
        EXPECT_EQ(k.d.touch_w, k.touch_w);
        EXPECT_EQ(k.d.touch_h, k.touch_h);
        EXPECT_EQ(k.d.touch_dx, k.touch_dx);
        EXPECT_EQ(k.d.shot_w, k.shot_w);
        EXPECT_EQ(k.d.shot_h, k.shot_h);
        EXPECT_EQ(k.d.flags, k.flags);
        EXPECT_EQ(k.d.class_b, k.class_b);
    }
    // Descriptors hold handlers as ids, not as function pointers, so the expected side goes
    // through emplacements_id too.
    EXPECT_EQ(field_gun_kind.handler_other, emplacements_id(kEmFieldGunHit));
    EXPECT_EQ(emplacement_turret_kind.handler_active, emplacements_id(kEmTurretFollow));
    EXPECT_EQ(emplacement_turret_kind.handler_other, emplacements_id(kEmTurretHit));
    EXPECT_EQ(emplacement_body_kind.handler_active, emplacements_id(kEmBodyStep));
}

// The links run both ways: the body is its own owner and names the turret as its gun, while the
// turret names the body. The block box of 56 by 32 is 2 smaller each way than the kind's touch box
// of 58 by 34.
TEST_F(Mira2GunEmplacements, TheBodyBlocksWithItsOwnBoxAndTheTurretNamesItsBody) {
    spawn(kEmEmplacementSpawn, 200, 100);
    const GameObject& body = pool_a()[0];
    const GameObject& turret = pool_a()[1];
    EXPECT_EQ(body.block_w, 56);
    EXPECT_EQ(body.block_h, 32);
    EXPECT_EQ(part_owner(body), &body);
    EXPECT_EQ(part_gun(body), &turret);
    EXPECT_EQ(part_owner(turret), &body);
}

// The turret lined up on player 1 (straight left of it) from the start.
void emplacement_facing_player(int turret_x, int turret_y) {
    // The player is placed before the spawn, so the turret has its target from its first frame.
    // The spawner takes the body's place, hence the turret's offset (36, 8) is taken off: a turret
    // wanted at (236, 108) needs a body at (200, 100).
    place_player(0, turret_x - 100, turret_y);
    game_state.flow.players_in_game = 1;
    spawn(kEmEmplacementSpawn, turret_x - 36, turret_y - 8);
}

TEST_F(Mira2GunEmplacements, TheTurretFiresFourBulletsOnePerFourFramesAnd44FramesApart) {
    // The frames must be the same whatever the random seed, so neither the first shot nor the
    // pauses may depend on it.
    for (uint16_t seed : {0x0000, 0x1234, 0xBEEF}) {
        SCOPED_TRACE(seed);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        auto& a = game_state.objects;
        // The limits lie in the block just cleared and would stay 0 without this. 20 is more than
        // the 12 bullets the test expects, so the limits cannot cut a burst short.
        a.bullet_limit_a = a.bullet_limit_b = a.enemy_limit = 20;
        game_state.random = seed;
        emplacement_facing_player(236, 108);
        // A decision every 4 frames from frame 5; a burst's last shot, 11
        // decisions, the next burst's first.
        const std::vector<int> expected = {5, 9, 13, 17, 61, 65, 69, 73, 117, 121, 125, 129};
        EXPECT_EQ(frames_with_sound(130, kBulletSound), expected);
    }
}

TEST_F(Mira2GunEmplacements, TheTurretFiresOnlyInsideTheScreenBox) {
    struct Case {
        int x, y;
        bool fires;
    };
    // The coordinates are the turret's, not the body's. Each edge is tested on both sides: the
    // turret fires with x from 17 to 367 and y from 17 to 239, both ends included.
    const Case cases[] = {
        {16, 128, false}, {17, 128, true}, {367, 128, true}, {368, 128, false},
        {192, 16, false}, {192, 17, true}, {192, 239, true}, {192, 240, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        auto& a = game_state.objects;
        a.bullet_limit_a = a.bullet_limit_b = a.enemy_limit = 20;
        emplacement_facing_player(c.x, c.y);
        // A turret that may fire shoots on frames 5, 9, 13 and 17, so 20 silent frames mean that
        // it is held back and not merely late.
        EXPECT_EQ(!frames_with_sound(20, kBulletSound).empty(), c.fires);
    }
}

// Counted from the destruction: the blast on frame 1, the markers and the boardable body on frame
// 3, the markers' layers checked on frame 4, and the turret's slot freed on frame 15, which is 3 +
// 12.
TEST_F(Mira2GunEmplacements, ADestroyedTurretLeavesABoardableBodyWithSeatMarkers) {
    game_state.flow.players_in_game = 2;
    spawn(kEmEmplacementSpawn, 200, 100);
    GameObject& body = pool_a()[0];
    GameObject& turret = pool_a()[1];
    turret.head.state = kObjDestroyed;  // as a shot leaves it
    request_rings_reset();
    run_frame();
    EXPECT_EQ(turret.touch_w, 0);
    EXPECT_EQ(slots_of(kParamEmplacementBlast).size(), 1u);
    EXPECT_EQ(sounds(), std::vector<int>{kSoundBlast});
    run_frame();
    EXPECT_EQ(body.is_item, 0) << "the markers come after 2 blank frames";
    run_frame();
    EXPECT_EQ(body.is_item, kItemEmplacement);
    // The block box shrinks from 56 by 32 to 54 by 30 in the same frame that makes the body
    // boardable.
    EXPECT_EQ(body.block_w, 54);
    EXPECT_EQ(body.block_h, 30);
    const RideableWork& r = rideable_work(body);
    for (int i = 0; i < 3; ++i) {
        const GameObject* m = r.marker[i].get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->head.param, 463 + i);
        EXPECT_EQ(part_owner(*m), &body);
    }
    run_frame();
    EXPECT_EQ(r.marker[0].get()->layer, 1);
    EXPECT_EQ(r.marker[1].get()->layer, 1);
    EXPECT_EQ(r.marker[2].get()->layer, 255) << "two players: the third seat stays hidden";
    run_frames(10);
    EXPECT_EQ(turret.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(turret.head.state, kObjFree) << "12 blank frames after the markers";
    run_frames(30);
    EXPECT_EQ(body.head.state, kObjActive) << "the body stays and keeps blocking";
    EXPECT_EQ(body.block_w, 54);
}

TEST_F(Mira2GunEmplacements, SeatMarkersShowByPlayersInTheGame) {
    struct Case {
        uint8_t players;
        uint8_t layers[3];
    };
    // Layer 1 shows a marker and 255 hides it. A seat shows when its index from 0 is below the
    // number of players, so with two players seats 0 and 1 show and seat 2 is hidden.
    const Case cases[] = {{1, {1, 255, 255}}, {2, {1, 1, 255}}, {3, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.players});
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.flow.players_in_game = c.players;
        spawn(kEmEmplacementSpawn, 200, 100);
        pool_a()[1].head.state = kObjDestroyed;
        // Three frames bring the markers, and the fourth lets them take the layer for the number
        // of players.
        run_frames(4);
        const RideableWork& r = rideable_work(pool_a()[0]);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r.marker[i].get()->layer, c.layers[i]) << "seat " << i + 1;
    }
}

TEST_F(Mira2GunEmplacements, WithPoolAFullTheMarkersWaitForFreeSlotsTriedEveryTwoFrames) {
    // The body and turret take the two free slots, so the pool is full when the turret is
    // destroyed. The tries on frames 3 and 5 both fail, and the body must not become boardable
    // without its markers.
    pool_a_full_but(0, 2);
    spawn(kEmEmplacementSpawn, 200, 100);
    GameObject& body = pool_a()[0];
    GameObject& turret = pool_a()[1];
    turret.head.state = kObjDestroyed;
    run_frames(6);
    EXPECT_EQ(body.is_item, 0);
    EXPECT_TRUE(slots_of(463).empty());
    pool_a_release_fillers();
    run_frame();  // frame 7: the third try
    EXPECT_EQ(body.is_item, kItemEmplacement);
    EXPECT_EQ(slots_of(463).size(), 1u);
    // The 12 blank frames count from the try that succeeded, not from the destruction: 7 + 12 =
    // 19, so the turret still holds its slot on frame 18.
    run_frames(11);
    EXPECT_EQ(turret.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(turret.head.state, kObjFree);
}

TEST_F(Mira2GunEmplacements, TheBodyBlocksUntilItPassesTheLeftEdgeAndLeavesPastMinus56) {
    struct Case {
        int x;
        bool used;
        int block_w, block_h;
        uint8_t is_item;
    };
    // There are two separate edges. Past 0 the body loses its block box and item kind together but
    // keeps its slot; past -56 the slot is freed too.
    const Case cases[] = {{10, true, 54, 30, kItemEmplacement}, {0, true, 54, 30, kItemEmplacement},
                          {-1, true, 0, 0, 0}, {-56, true, 0, 0, 0}, {-57, false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        spawn(kEmEmplacementSpawn, 200, 100);
        GameObject& body = pool_a()[0];
        pool_a()[1].head.state = kObjDestroyed;
        // The turret frees its slot on frame 15, so 20 frames are enough for the change to be over
        // before the body is moved.
        run_frames(20);  // the turret is gone, the body boardable
        ASSERT_EQ(pool_a()[1].head.state, kObjFree);
        body.head.x = fixed(c.x);
        run_frame();
        EXPECT_EQ(body.head.state != kObjFree, c.used);
        // A freed slot's other fields are not promised any value, so they are not checked.
        if (!c.used) continue;
        EXPECT_EQ(body.block_w, c.block_w);
        EXPECT_EQ(body.block_h, c.block_h);
        EXPECT_EQ(body.is_item, c.is_item);
    }
}

TEST_F(Mira2GunEmplacements, AHitThatDoesNotDestroySoundsAndReturnsToActive) {
    spawn(kEmFieldGunSpawn, 200, 100);
    spawn(kEmEmplacementSpawn, 100, 100);
    // The field gun and its plate take slots 0 and 1, the emplacement's body and turret 2 and 3,
    // so these are the two parts that can be shot. The sounds are cleared for each, since exactly
    // one is expected.
    for (int slot : {0, 3}) {
        request_rings_reset();
        pool_a()[slot].head.state = kObjHit;
        run_frame();
        EXPECT_EQ(pool_a()[slot].head.state, kObjActive);
        EXPECT_EQ(sounds(), std::vector<int>{kSoundHit});
    }
}

TEST_F(Mira2GunEmplacements, APlainFieldGunTakesItsPlateAndLeavesNoWreck) {
    spawn(kEmFieldGunSpawn, 200, 100);
    GameObject& gun = pool_a()[0];
    gun.head.state = kObjDestroyed;
    run_frame();
    EXPECT_EQ(pool_a()[1].head.state, kObjFree) << "the plate goes at once";
    EXPECT_EQ(gun.touch_w, 0);
    // The plate is freed in the frame that handles the destruction, but the gun keeps its slot for
    // a while, with no touch box, and is gone by frame 61.
    run_frames(60);
    EXPECT_EQ(gun.head.state, kObjFree);
    EXPECT_TRUE(slots_of(kParamBoardMarker).empty());
    EXPECT_TRUE(slots_of(kParamFieldGunBlast).empty());
}

TEST_F(Mira2GunEmplacements, ABoardableFieldGunStaysBurntUntilASlotFreesThenBecomesAVehicle) {
    // Two free slots hold the gun and its plate and leave none for a marker. The gun then waits in
    // the destroyed state, not yet an item, for as long as the pool is full.
    pool_a_full_but(0, 2);
    spawn(kEmFieldGunSpawnBoardable, 200, 100);
    GameObject& gun = pool_a()[0];
    gun.head.state = kObjDestroyed;
    run_frames(30);
    EXPECT_EQ(gun.head.state, kObjDestroyed);
    EXPECT_EQ(gun.is_item, 0);
    EXPECT_EQ(pool_a()[1].head.param, kParamFieldGunPlate);
    EXPECT_EQ(pool_a()[1].head.state, kObjActive) << "the plate stays";
    pool_a_release_fillers();
    run_frame();
    EXPECT_EQ(gun.head.state, kObjActive);
    EXPECT_EQ(gun.is_item, kItemFieldGun);
    EXPECT_EQ(gun.attack, 0);
    // The gun's kind starts with flags 0x01, so both bits of 0x18 are added by the change. The
    // emplacement's body has them from its kind, 0x1B. The mask leaves the other bits unchecked.
    EXPECT_EQ(gun.flags & 0x18, 0x18);
    EXPECT_EQ(gun.block_w, 12);
    EXPECT_EQ(gun.block_h, 12);
    const std::vector<int> markers = slots_of(kParamBoardMarker);
    ASSERT_EQ(markers.size(), 1u);
    const GameObject& m = pool_a()[markers[0]];
    EXPECT_EQ(rideable_work(gun).marker[0].get(), &m);
    EXPECT_EQ(part_owner(m), &gun);
    EXPECT_EQ(rideable_work(gun).seats_taken, 0) << "the aim fields leave the seat fields alone";
    run_frames(40);
    EXPECT_EQ(m.head.state, kObjActive) << "the marker blinks on while the gun stands";
    // Only the gun's slot is freed by hand. The marker has to find its owner gone and end itself
    // on the next frame.
    gun.head.state = kObjFree;
    run_frame();
    EXPECT_EQ(m.head.state, kObjFree);
}

TEST_F(Mira2GunEmplacements, TheFieldGunFiresInsideItsWiderBand) {
    struct Case {
        int x;
        bool fires;
    };
    // The band runs from -15 to 399, both included, against 17 to 367 for the emplacement's
    // turret, so this gun also fires from a little outside the turret's box.
    for (const Case& c : {Case{-15, true}, Case{-16, false}, Case{399, true}, Case{400, false}}) {
        SCOPED_TRACE(c.x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        auto& a = game_state.objects;
        a.bullet_limit_a = a.bullet_limit_b = a.enemy_limit = 20;
        place_player(0, c.x - 100, 128);
        spawn(kEmFieldGunSpawn, c.x, 128);
        const std::vector<int> shots = frames_with_sound(30, kBulletSound);
        EXPECT_EQ(!shots.empty(), c.fires);
        if (c.fires) {
            // A fifth shot at the same pace would fall on frame 31, past the 30 frames run, so
            // this checks the pace and not the length of a burst.
            EXPECT_EQ(shots, (std::vector<int>{7, 13, 19, 25})) << "one per 6 frames";
        }
    }
}

}  // namespace

namespace {

using namespace mira2;
using namespace mira2_test;

TEST_F(Mira2GunEmplacements, TheFirstSeatMarkerEndsWithTheBoardingAndTheOthersWithTheBody) {
    game_state.flow.players_in_game = 3;
    spawn_point(200, 100);
    spawner_lookup(emplacements_id(kEmEmplacementSpawn))(nullptr);
    GameObject& body = pool_a()[0];
    pool_a()[1].head.state = kObjDestroyed;
    run_frames(20);
    const RideableWork& r = rideable_work(body);
    // The pointers are taken while the body is boardable, so the slots can still be watched
    // whatever later becomes of the body's marker links.
    GameObject* m[3] = {r.marker[0].get(), r.marker[1].get(), r.marker[2].get()};
    for (GameObject* g : m) ASSERT_NE(g, nullptr);
    body.head.x = fixed(-1);  // past the left edge: no longer boardable
    run_frame();
    EXPECT_EQ(body.is_item, 0);
    // The body drops its item kind in the first frame, and the first marker's end is looked for
    // one frame later.
    run_frame();
    // The slot may have been given to another object by now, so a different param also counts as
    // the marker's end.
    EXPECT_TRUE(m[0]->head.state == kObjFree || m[0]->head.param != 463);
    EXPECT_EQ(m[1]->head.param, 464);
    EXPECT_NE(m[1]->head.state, kObjFree);
    EXPECT_NE(m[2]->head.state, kObjFree);
    // The second and third markers outlive the boarding and depend on the body's slot: once it is
    // free, they end on the next frame.
    body.head.state = kObjFree;
    run_frame();
    EXPECT_EQ(m[1]->head.state, kObjFree);
    EXPECT_EQ(m[2]->head.state, kObjFree);
}

}  // namespace
