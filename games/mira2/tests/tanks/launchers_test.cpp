// The rocket launcher pit (opened at 63 pixels, shut at 64; a closed hatch
// that shots never wear down; salvos of three rockets at their offsets and
// the cooldown; the stage switch's self-destruction), the homing missile
// (six one-step turns 5 frames apart after 16 straight frames, the burst after
// 120), the four-part projectile (four consecutive pool-B slots or nothing,
// the parts' offsets and releases), the back-blast puff and the flame jets
// (their segments, lives, pools and owners).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/launchers/flame_jet.h"
#include "games/mira2/objects/launchers/homing_missile.h"
#include "games/mira2/objects/launchers/launcher_pit.h"
#include "games/mira2/objects/launchers/projectiles.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace {

using namespace mira2;
using mira2_test::EnemiesTest;
using mira2_test::fixed;
using mira2_test::pixels;
using mira2_test::place_player;
using mira2_test::run_frame;
using mira2_test::run_frames;
using mira2_test::sounds;
using mira2_test::spawn_point;

using mira2_test::used;
using Mira2Launchers = EnemiesTest;

constexpr int kOpeningFrames = 5 * 6;  // five pictures of 6 frames

// A weapon in pool A's last slot (the work areas' references need a slot at
// a console address), placed afresh by each test: it stands still, playing
// one long frame, outside every hit test.
GameObject& owner_at(int x, int y) {
    GameObject& o = game_state.objects.pool_a[kPoolASlots - 1];
    o = GameObject{};
    o.head.state = kObjActive;
    o.head.x = fixed(x);
    o.head.y = fixed(y);
    o.anim_timer = 255;
    o.layer = 2;
    o.flags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
    o.handler_active = o.handler_other = kHandlerAnimStep;
    return o;
}

GameObject* pool_a() { return game_state.objects.pool_a; }
GameObject* pool_b_slots() { return pool_b(game_state.objects); }
GameObject* pool_c_slots() { return pool_c(game_state.objects); }

GameObject* find_param(GameObject* pool, int slots, int param, int nth = 0) {
    for (int i = 0; i < slots; ++i)
        if (pool[i].head.state != kObjFree && pool[i].head.param == param && nth-- == 0) return &pool[i];
    return nullptr;
}
int count_param(GameObject* pool, int slots, int param) {
    int n = 0;
    for (int i = 0; i < slots; ++i) n += pool[i].head.state != kObjFree && pool[i].head.param == param;
    return n;
}
int count_all(int param) {
    return count_param(pool_a(), kPoolASlots, param) +
           count_param(game_state.objects.pool_b_run, kPoolBRunSlots, param);
}

GameObject& pit_at(int x, int y) {
    spawn_point(x, y);
    launcher_spawn(nullptr);
    GameObject* o = find_param(pool_a(), kPoolASlots, kParamLauncherPit);
    EXPECT_NE(o, nullptr);
    return *o;
}

// An armed pit: opened by a player beside it, the player then gone.
GameObject& armed_pit(int x, int y) {
    GameObject& pit = pit_at(x, y);
    place_player(0, x, y + 40);
    run_frames(kOpeningFrames + 1);
    EXPECT_EQ(launcher_work(pit).armed, kLauncherArmed);
    return pit;
}

TEST_F(Mira2Launchers, APlayerNearerThan64PixelsOnXOpensThePit) {
    const std::pair<int, bool> cases[] = {{63, true}, {-63, true}, {64, false}, {-64, false}, {0, true}};
    for (const auto& [dx, opens] : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& pit = pit_at(200, 100);
        place_player(0, 200 + dx, 160);
        EXPECT_EQ(players_away(pit), opens ? 0 : 1) << dx;
        // Five pictures of 6 frames, then the open hatch and its watch.
        run_frames(kOpeningFrames);
        EXPECT_EQ(launcher_work(pit).armed, 0) << dx;
        run_frame();
        EXPECT_EQ(launcher_work(pit).armed, opens ? kLauncherArmed : 0) << dx;
        EXPECT_EQ(pit.handler_active, missiles_tanks_id(opens ? kMtLauncherWatch : kMtLauncherStep)) << dx;
    }
}

TEST_F(Mira2Launchers, APlayerOutOfPlayDoesNotOpenThePit) {
    GameObject& pit = pit_at(200, 100);
    place_player(0, 200, 160).head.state = 32;  // dying: below 64
    run_frames(40);
    EXPECT_EQ(launcher_work(pit).armed, 0);
}

TEST_F(Mira2Launchers, ShotsAtTheClosedHatchNeverDestroyIt) {
    GameObject& pit = pit_at(200, 100);
    PlayerShot shot{};
    shot.damage = 60;
    for (int i = 0; i < 10; ++i) {
        obj_shot_hit(pit, shot, 0);
        ASSERT_EQ(pit.head.state, kObjHit) << i;
        run_frames(4);  // the hit handler, then the hit timer runs out
        EXPECT_EQ(pit.head.state, kObjActive);
        EXPECT_EQ(pit.hp, kLauncherHp);
    }
    EXPECT_EQ(sounds(), std::vector<int>(10, kSoundArmourHit));
}

TEST_F(Mira2Launchers, AnOpenPitIsWornDownAndExplodes) {
    GameObject& pit = armed_pit(200, 100);
    PlayerShot shot{};
    shot.damage = 60;
    obj_shot_hit(pit, shot, 0);
    run_frames(4);
    EXPECT_EQ(pit.hp, kLauncherHp - 60);
    obj_shot_hit(pit, shot, 0);
    EXPECT_EQ(pit.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(pit.handler_active, kHandlerAnimStep);
    EXPECT_EQ(pit.handler_other, kHandlerAnimStep);
}

TEST_F(Mira2Launchers, ASalvoIsThreeRocketsSixFramesApartThenAnEightyFrameCooldown) {
    GameObject& pit = armed_pit(200, 120);
    request_rings_reset();
    place_player(0, 230, 200);
    std::vector<int> salvo_starts, rockets_made;
    int rockets_before = 0;
    for (int f = 0; f < 200; ++f) {
        const uint8_t before = launcher_work(pit).salvo;
        run_frame();
        if (before == 0 && launcher_work(pit).salvo == kLauncherSalvo) salvo_starts.push_back(f);
        const int rockets = count_param(pool_a(), kPoolASlots, kParamPitRocket);
        if (f < 30 && rockets > rockets_before) rockets_made.push_back(f);
        rockets_before = rockets;
    }
    // The cooldown ran out while the hatch was closed: the first salvo starts
    // on the first watch frame, rockets at frames 0, 6 and 12; two more
    // pictures of 6 frames end the salvo at frame 24, and the cooldown of 80
    // counts while no salvo runs, from frame 25: the next salvo at frame 104.
    EXPECT_EQ(rockets_made, (std::vector<int>{0, 6, 12}));
    EXPECT_EQ(salvo_starts, (std::vector<int>{0, 104}));
    const std::vector<int> s = sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), kSoundRocket), 6);
}

TEST_F(Mira2Launchers, RocketsStartAtTheirOffsetsAndFlyStraightUpFivePixelsAFrame) {
    GameObject& pit = armed_pit(200, 200);
    place_player(0, 230, 260);
    run_frame();  // the first rocket, made and moved in its first frame
    const int pit_x = pixels(pit.head.x), pit_y = pixels(pit.head.y);
    run_frames(12);
    const int expected[3][2] = {{8, -14}, {3, -14}, {-4, -14}};
    for (int k = 0; k < 3; ++k) {
        GameObject* r = find_param(pool_a(), kPoolASlots, kParamPitRocket, k);
        ASSERT_NE(r, nullptr) << k;
        const int frames_flown = 13 - 6 * k;
        EXPECT_EQ(pixels(r->head.x), pit_x + expected[k][0]) << k;
        EXPECT_EQ(pixels(r->head.y), pit_y + expected[k][1] - 5 * frames_flown) << k;
        EXPECT_EQ(r->attack, 10);
    }
}

TEST_F(Mira2Launchers, TheFirstStageSwitchBlowsUpAPitFrom64PixelsIn) {
    for (const auto& [x, blows] : {std::pair{63, false}, std::pair{64, true}}) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.stage.stage_switch_1 = 0x88;
        GameObject& pit = pit_at(x, 100);
        run_frame();
        EXPECT_EQ(pit.head.state, blows ? kObjDestroyed : kObjActive) << x;
        EXPECT_EQ(pit.hp, blows ? 0 : kLauncherHp) << x;
    }
}

// The homing missile's direction, frame by frame, with its target straight
// below its start.
TEST_F(Mira2Launchers, AHomingMissileTurnsSixTimesFiveFramesApartAfterSixteenAndBurstsAfter120) {
    game_state.random = 0x1234;
    place_player(0, 300, 300);
    spawn_point(300, 60);
    GameObject* m = homing_missile_spawn();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(sounds(), std::vector<int>{kSoundRocket});
    EXPECT_EQ(m->direction, 16);
    std::vector<int> turns;
    int burst_frame = -1;
    for (int f = 1; f <= 130 && burst_frame < 0; ++f) {
        const int before = m->direction;
        run_frame();
        if (m->direction != before) {
            turns.push_back(f);
            EXPECT_EQ(m->direction, before - 1) << f;  // one step toward the target below
        }
        if (m->handler_active == kHandlerAnimStep) burst_frame = f;
    }
    EXPECT_EQ(turns, (std::vector<int>{17, 22, 27, 32, 37, 42}));
    EXPECT_EQ(m->direction, 10);
    EXPECT_EQ(burst_frame, 121);
    EXPECT_EQ(m->touch_w, 20);
    EXPECT_EQ(m->touch_h, 16);
}

TEST_F(Mira2Launchers, AHomingMissileLinedUpWithItsTargetSpendsItsTurnsFlyingStraight) {
    place_player(0, 60, 100);  // straight to the left: direction 16
    spawn_point(300, 100);
    GameObject* m = homing_missile_spawn();
    ASSERT_NE(m, nullptr);
    run_frames(60);
    EXPECT_EQ(homing_missile_work(*m).turns_left, 0);
    EXPECT_EQ(m->direction, 16);
    EXPECT_EQ(pixels(m->head.y), 100);
}

TEST_F(Mira2Launchers, AShotHomingMissileBursts) {
    place_player(0, 100, 100);
    spawn_point(300, 60);
    GameObject* m = homing_missile_spawn();
    ASSERT_NE(m, nullptr);
    run_frame();
    PlayerShot shot{};
    shot.damage = 1;
    obj_shot_hit(*m, shot, 0);
    ASSERT_EQ(m->head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(m->handler_other, kHandlerAnimStep);
    EXPECT_EQ(m->shot_w, 20);
}

TEST_F(Mira2Launchers, TheFourPartProjectileNeedsFourConsecutivePoolBSlots) {
    GameObject& owner = owner_at(100, 80);
    // Free runs of 3 only: nothing is made.
    for (int i = 3; i < kPoolBSlots; i += 4) pool_b_slots()[i].head.state = kObjActive;
    gun_turret4_spawn(8, owner);
    EXPECT_EQ(count_all(kParamProjectilePart), 0);
    // One run of four: exactly the four parts, in order, at the muzzle.
    pool_b_slots()[7].head.state = kObjFree;
    gun_turret4_spawn(8, owner);
    for (int k = 0; k < 4; ++k) {
        const GameObject& p = pool_b_slots()[4 + k];
        EXPECT_EQ(p.head.param, kParamProjectilePart + k);
        EXPECT_EQ(p.attack, k == 0 ? 10 : 8);
        EXPECT_EQ(p.direction, 8);
        EXPECT_EQ(pixels(p.head.x), 100);
        EXPECT_EQ(pixels(p.head.y), 80 + kProjectileMuzzleReach);  // direction 8: straight down
    }
    EXPECT_EQ(used(pool_b_slots(), kPoolBSlots), 4 + 4);
}

TEST_F(Mira2Launchers, TheProjectilesPartsFollowTheirOwnerThenLeaveOneAfterTheOther) {
    GameObject& owner = pool_a()[0];
    owner.head.state = kObjActive;
    owner.handler_active = owner.handler_other = 999;  // never run: the test moves it
    owner.head.x = fixed(100);
    owner.head.y = fixed(80);
    gun_turret4_spawn(0, owner);
    owner.head.state = kObjFree;  // out of the pass; the parts still read its place
    GameObject* parts = pool_b_slots();
    std::vector<int> released(4, -1);
    for (int f = 1; f <= 20; ++f) {
        owner.head.y = fixed(80 + f);
        run_frame();
        for (int k = 0; k < 4; ++k)
            if (released[k] < 0 && parts[k].handler_active == kHandlerAnimStep) released[k] = f;
    }
    // The first frame shows the first picture; released after 2, 5, 8 and 11
    // frames more at the muzzle.
    EXPECT_EQ(released, (std::vector<int>{3, 6, 9, 12}));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(parts[k].vx, 256) << k;  // speed class 8: a pixel a frame to the right
        EXPECT_EQ(parts[k].vy, 0) << k;
    }
}

TEST_F(Mira2Launchers, TheBackBlastPuffsBehindHeadingAwayAndFallsBackOnPoolA) {
    GameObject shooter{};
    shooter.head.x = fixed(200);
    shooter.head.y = fixed(100);
    GameObject* p = backblast_spawn(0, shooter);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, &pool_b_slots()[0]);
    EXPECT_EQ(p->head.param, kParamBackblast);
    EXPECT_EQ(pixels(p->head.x), 200 - kBackblastReach);
    EXPECT_EQ(p->direction, 16);
    EXPECT_EQ(p->vx, -speed_class_speeds[1]);
    for (int i = 0; i < kPoolBSlots; ++i) pool_b_slots()[i].head.state = kObjActive;
    GameObject* q = backblast_spawn(24, shooter);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q, &pool_a()[0]);
    EXPECT_EQ(q->direction, 8);
    EXPECT_EQ(pixels(q->head.y), 100 + kBackblastReach);
}

struct JetCase {
    bool long_jet;
    int segments, life;
    uint8_t extra_flags;
};

TEST_F(Mira2Launchers, AFlameJetGrowsItsSegmentsOneAPassAndBurnsOutAfterItsLife) {
    for (const JetCase& c : {JetCase{false, 3, 14, kObjNoContact}, JetCase{true, 9, 60, 0}}) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        request_rings_reset();
        GameObject& owner = pool_a()[0];
        owner.head.state = kObjActive;
        owner.handler_active = owner.handler_other = kHandlerAnimStep;
        owner.flags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest;
        owner.head.x = fixed(100);
        owner.head.y = fixed(100);
        owner.anim_timer = 200;
        if (c.long_jet) flame_burst_long(0, 0, owner);
        else flame_burst_short(0, 0, owner);
        EXPECT_EQ(sounds(), c.long_jet ? std::vector<int>{kSoundFlameLong} : std::vector<int>{});
        ASSERT_EQ(count_param(pool_c_slots(), kPoolCSlots, kParamFlameSegment), 1);
        run_frames(c.segments + 2);
        ASSERT_EQ(count_param(pool_c_slots(), kPoolCSlots, kParamFlameSegment), c.segments);
        for (int k = 0; k < c.segments; ++k) {
            const GameObject& s = pool_c_slots()[k];
            EXPECT_EQ(flame_segment_work(const_cast<GameObject&>(s)).segment, k);
            EXPECT_EQ(s.flags & kObjNoContact, c.extra_flags) << k;
            EXPECT_EQ(s.attack, 16);
            EXPECT_EQ(pixels(s.head.x), 100 + kFlameSegmentReach * (k + 1)) << k;
        }
        // The first segment's life runs out on its frame life + 1.
        GameObject& first = pool_c_slots()[0];
        run_frames(c.life - (c.segments + 2));
        EXPECT_EQ(first.head.state, kObjActive);
        request_rings_reset();
        run_frame();
        EXPECT_EQ(first.head.state, kObjDestroyed);
        EXPECT_EQ(first.touch_w, 0);
        EXPECT_EQ(sounds().front(), 246);
    }
}

TEST_F(Mira2Launchers, ALongJetTakesItsLaterSegmentsFromPoolAButItsFirstNeedsPoolC) {
    GameObject& owner = owner_at(100, 100);
    for (int i = 0; i < kPoolCSlots; ++i) pool_c_slots()[i].head.state = kObjActive;
    flame_burst_long(0, 0, owner);
    EXPECT_EQ(count_all(kParamFlameSegment), 0);
    pool_c_slots()[5].head.state = kObjFree;
    flame_burst_long(0, 0, owner);
    ASSERT_EQ(pool_c_slots()[5].head.param, kParamFlameSegment);
    run_frames(12);
    EXPECT_EQ(count_param(pool_c_slots(), kPoolCSlots, kParamFlameSegment), 1);
    EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamFlameSegment), 8);
}

TEST_F(Mira2Launchers, SegmentsFollowTheirWeaponAndStayWhereTheyAreOnceItIsGone) {
    GameObject& owner = owner_at(100, 100);
    flame_burst_short(8, 0, owner);
    GameObject& s = pool_c_slots()[0];
    owner.head.x = fixed(120);
    run_frame();
    EXPECT_EQ(pixels(s.head.x), 120);
    EXPECT_EQ(pixels(s.head.y), 100 + kFlameSegmentReach);
    owner.head.state = kObjFree;
    owner.head.x = fixed(150);
    run_frames(3);
    EXPECT_EQ(pixels(s.head.x), 120);
    EXPECT_EQ(s.handler_active, missiles_tanks_id(kMtFlameSegmentOrphanStep));
    // Shots never hurt a segment: the hit puts it back to work.
    s.head.state = kObjHit;
    run_frame();
    EXPECT_EQ(s.head.state, kObjActive);
}

}  // namespace
