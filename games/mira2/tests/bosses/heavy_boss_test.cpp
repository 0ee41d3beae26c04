// The heavy tank boss: its stage event a slot short and with enough, the
// entrance and plane B following the hull, the phases' hit points and the
// gauge's steps by players under scripted shots, the end in slot 5 and the
// stage clear, the flash, the holds, the hatches' missile pairs, the flame
// turrets, plates and wreck once the front falls, the tracks and the rear
// gun's target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/objects/bosses/heavy_boss.h"
#include "games/mira2/objects/bosses/heavy_boss_scripts.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/launchers/flame_jet.h"
#include "games/mira2/objects/launchers/homing_missile.h"
#include "games/mira2/objects/launchers/projectiles.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/segments/stage_bosses_ids.h"
#include "games/mira2/objects/streaming/map_stamps.h"
#include "games/mira2/tests/bosses/stage_boss_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2HeavyBoss = BossesTest;

constexpr int kEntranceFrames = 62 + 420 + 7 * 4;  // until the first phase's hit points

int boss1_event(const uint8_t* record) { return event_lookup(stage_bosses_id(kSbEventBoss1Start))(record); }

GameObject* main_object() {
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamBoss1Main) return &o;
    return nullptr;
}

GameObject& part(int k) { return main_object()[k]; }

// The boss started with plane B standing at 2688 (the hull at x 480).
GameObject& start(int players) {
    game_state.flow.players_in_game = static_cast<uint8_t>(players);
    game_state.world.plane_b.x = fixed(2688);
    EXPECT_EQ(boss1_event(nullptr), 1);
    return *main_object();
}

TEST_F(Mira2HeavyBoss, TheEventWaitsForElevenFreeSlotsAmongTheFirst30ThenBuildsTheBoss) {
    struct Case {
        std::vector<int> free;  // pool A's free slots; every other one is held
        int first;              // the main object's slot, -1 none
        int freed_then;         // the slot freed for the retry, and the main's slot then
        int first_then;
    };
    auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {range(19, 39), 19, -1, -1},                      // 19-29: eleven within the first 30
        {range(20, 39), -1, 19, 19},                      // 20-29: ten; 30-39 lie past the limit
        {join(range(5, 14), range(16, 24)), -1, 15, 5},   // two runs of ten and nine
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        request_rings_reset();
        for (int i = 0; i < kPoolASlots; ++i) hold_slot(i);
        for (int i : k.free) game_state.objects.pool_a[i].head.state = kObjFree;
        game_state.world.plane_b.x = fixed(2688);
        game_state.flow.players_in_game = 1;
        int first = k.first;
        int held = kPoolASlots - static_cast<int>(k.free.size());
        if (first < 0) {
            // One slot too few: nothing made, nothing asked for, the event to be tried again.
            EXPECT_EQ(boss1_event(nullptr), 0);
            EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), held);
            EXPECT_TRUE(sounds().empty());
            EXPECT_EQ(game_state.world.bg_mode, 0);
            game_state.objects.pool_a[k.freed_then].head.state = kObjFree;
            first = k.first_then;
            --held;
        }
        ASSERT_EQ(boss1_event(nullptr), 1);
        EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), held + 11);
        EXPECT_EQ(sounds(), std::vector<int>{9});
        EXPECT_EQ(game_state.world.bg_mode, 7);
        EXPECT_EQ(frame_state.plane_b_redraw, 1);
        EXPECT_EQ(static_cast<int16_t>(pixels(game_state.world.plane_b.y)), -80);
        // Exactly the group, in slot order, at its offsets from the main at (480, 128).
        const int offsets[11][2] = {{0, 0},    {24, 0},  {-38, 40}, {-38, -40}, {-24, 32}, {-24, -32},
                                    {64, 24},  {64, -24}, {90, 0},  {-42, 32},  {-42, -32}};
        for (int p = 0; p < 11; ++p) {
            const GameObject& o = game_state.objects.pool_a[first + p];
            EXPECT_EQ(o.head.param, 480 + p) << p;
            EXPECT_EQ(pixels(o.head.x), 480 + offsets[p][0]) << p;
            EXPECT_EQ(pixels(o.head.y), 128 + offsets[p][1]) << p;
        }
        const GameObject& m = game_state.objects.pool_a[first];
        EXPECT_EQ(m.hp, 10000);
        EXPECT_EQ(m.touch_w, 72);
        EXPECT_EQ(m.touch_h, 32);
        EXPECT_EQ(m.attack, 20);
        EXPECT_EQ(gauge_steps(game_state.objects.pool_a[first]), 1);  // the full gauge shown
    }
}

TEST_F(Mira2HeavyBoss, TheHullStartsWherePlaneBShowedItsPicture) {
    // 480 + (2688 - plane B's x): the picture does not jump when the hull
    // takes plane B over.
    struct Case {
        int plane_x, hull_x;
    };
    const Case cases[] = {{2688, 480}, {2600, 568}, {2750, 418}};
    for (const Case& k : cases) {
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        game_state.flow.players_in_game = 1;
        game_state.world.plane_b.x = fixed(k.plane_x);
        ASSERT_EQ(boss1_event(nullptr), 1);
        EXPECT_EQ(pixels(main_object()->head.x), k.hull_x);
        run_frame();
        EXPECT_EQ(pixels(game_state.world.plane_b.x), k.plane_x);
    }
}

TEST_F(Mira2HeavyBoss, TheHullDrivesInWhilePlaneBFollowsItAndThePhaseStartsAfterTheEntrance) {
    GameObject& m = start(1);
    for (int f = 0; f < kEntranceFrames - 1; ++f) {
        run_frame();
        ASSERT_EQ(pixels(game_state.world.plane_b.x), 3168 - pixels(m.head.x)) << f;
    }
    EXPECT_EQ(m.hp, 10000);
    run_frames(2);
    EXPECT_EQ(m.hp, 200);
    // 420 frames at 1/2 px and seven 4-frame steps of 112 .. 16 (1/256 px): 217 px.
    EXPECT_EQ(pixels(m.head.x), 480 - 217);
    EXPECT_EQ(static_cast<int16_t>(pixels(game_state.world.plane_b.y)), -80);
}

// Hits of one point at a time, four frames apart: the damage totals at which
// each phase fell and the gauge stepped, and what each fall left.
struct PhaseRun {
    int first_hp = 0;
    std::vector<int> phase_ends, gauge_steps;
    std::vector<int> homes_x;  // the main's map x at each of the first two falls
    uint8_t front = 0, rear = 0;
};

PhaseRun run_phases(int players) {
    PhaseRun out;
    GameObject& m = start(players);
    run_frames(kEntranceFrames + 1);
    out.first_hp = m.hp;
    int damage = 0, steps = gauge_steps(m);
    uint8_t phase = boss1_main_work(m).phase;
    while (damage < 2000 && game_state.flow.collisions_off == 0) {
        shoot(m, 1);
        ++damage;
        run_frames(4);
        if (gauge_steps(m) != steps) {
            out.gauge_steps.push_back(damage);
            steps = gauge_steps(m);
        }
        if (boss1_main_work(m).phase != phase) {
            out.phase_ends.push_back(damage);
            phase = boss1_main_work(m).phase;
            if (phase <= 3) out.homes_x.push_back(obj_home_x(m));
            if (phase == 2) out.front = boss1_main_work(m).front_destroyed;
            if (phase == 3) out.rear = boss1_main_work(m).rear_destroyed;
        }
    }
    return out;
}

TEST_F(Mira2HeavyBoss, ThePhasesAndGaugeFollowThePlayerCountAndTheEndStartsTheBossDestroyedTask) {
    struct Case {
        int players;
        std::vector<int> ends, steps;
    };
    // Phases 200, 250 and 250/300/350; the gauge steps once the damage passes
    // 140/280/420/560 (one or two players) or 160/320/480/640 (three). The
    // count is kept to 1-3.
    const Case cases[] = {
        {1, {200, 450, 700}, {141, 281, 421, 561}},
        {2, {200, 450, 750}, {141, 281, 421, 561}},
        {3, {200, 450, 800}, {161, 321, 481, 641}},
        {0, {200, 450, 700}, {141, 281, 421, 561}},
        {4, {200, 450, 800}, {161, 321, 481, 641}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.players);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        request_rings_reset();
        const PhaseRun r = run_phases(k.players);
        EXPECT_EQ(r.first_hp, 200);
        EXPECT_EQ(r.phase_ends, k.ends);
        EXPECT_EQ(r.gauge_steps, k.steps);
        EXPECT_EQ(r.front, 'F');
        EXPECT_EQ(r.rear, 'B');
        EXPECT_EQ(r.homes_x, (std::vector<int>{3232, 3168}));
        GameObject& m = *main_object();
        EXPECT_EQ(game_state.flow.collisions_off, 0x88);
        EXPECT_EQ(game_state.slots[5].entry, &boss_destroyed_task);
        EXPECT_EQ(game_state.bosses.boss_focus.get(), &m);
        EXPECT_EQ(game_state.bosses.boss_spread_x, 64);
        EXPECT_EQ(game_state.bosses.boss_spread_y, 64);
        EXPECT_EQ(boss1_main_work(m).guns_hold, 'S');
        EXPECT_EQ(m.touch_w, 0);
        EXPECT_EQ(m.handler_active, kHandlerAnimStep);
        EXPECT_EQ(m.handler_other, kHandlerAnimStep);
        EXPECT_EQ(m.score_kind, 16);
    }
}

TEST_F(Mira2HeavyBoss, ShotDownInACycleOfPlayItsEndHandsTheStageClearToSlot0) {
    const StageClearSeen seen = shoot_down_in_a_cycle(
        4000,
        [] {
            game_state.players[0].head.state = kPlayerNormal;
            game_state.players[0].head.x = fixed(60);
            game_state.players[0].head.y = fixed(128);
            start(2);
        },
        []() -> GameObject* {
            GameObject* m = main_object();
            return m && boss1_main_work(*m).phase >= 1 && boss1_main_work(*m).phase <= 3 ? m : nullptr;
        });
    EXPECT_TRUE(seen.clear_in_slot_0);
    EXPECT_TRUE(seen.request_byte);
    EXPECT_GE(seen.bursts, 1);
    EXPECT_GT(seen.task_5_entry_seen, 20 * 6 - 2);  // twenty bursts six frames apart
}

TEST_F(Mira2HeavyBoss, AHitFlashesTheHullForOneFrame) {
    GameObject& m = start(1);
    run_frames(kEntranceFrames + 1);
    const uint16_t* hull = &palette_memory[3][12 * 16];
    const uint16_t* sprites = &palette_memory[0][28 * 16];
    std::vector<uint16_t> stage_hull(hull, hull + 32), stage_sprites(sprites, sprites + 16);
    // The flash table put over the slots (they keep their top four bits).
    uint16_t flash[48];
    std::copy(stage_hull.begin(), stage_hull.end(), flash);
    std::copy(stage_sprites.begin(), stage_sprites.end(), flash + 32);
    for (int p = 0; p < 3; ++p) palette_colours_put(boss1_flash_table + 16 * p, flash + 16 * p);
    shoot(m, 1);
    run_frame();
    EXPECT_EQ(sounds().back(), 47);
    EXPECT_EQ(std::vector<uint16_t>(hull, hull + 32), std::vector<uint16_t>(flash, flash + 32));
    EXPECT_EQ(std::vector<uint16_t>(sprites, sprites + 16),
              std::vector<uint16_t>(flash + 32, flash + 48));
    run_frame();
    EXPECT_EQ(std::vector<uint16_t>(hull, hull + 32), stage_hull);
    EXPECT_EQ(std::vector<uint16_t>(sprites, sprites + 16), stage_sprites);
}

TEST_F(Mira2HeavyBoss, WhileTheGunsHoldNothingFiresAndEachLaunchSendsTwoMissiles) {
    PlayerState& p = place_player(0, 100, 150);
    (void)p;
    GameObject& m = start(1);
    NewObjects made;
    int held_frames = 0, missiles_in_hold = 0, gun_shots_in_hold = 0, flames = 0, launch_frames = 0, gun_shots = 0;
    // The entrance, then pattern 3 (the sequence's first): three launches.
    for (int f = 0; f < kEntranceFrames + 60 + 280; ++f) {
        const bool held = boss1_main_work(m).guns_hold != 0;
        run_frame();
        // Held through the frame: the hull runs first and may clear it.
        const bool held_through = held && boss1_main_work(m).guns_hold != 0;
        auto n = made.since_last();
        flames += n[kParamFlameSegment];
        gun_shots += n[kParamProjectilePart] + n[kParamPellet];
        if (held) {
            ++held_frames;
            missiles_in_hold += n[kParamHomingMissile];
            if (held_through) gun_shots_in_hold += n[kParamProjectilePart] + n[kParamPellet];
            if (n[kParamHomingMissile] != 0) {
                ++launch_frames;
                EXPECT_EQ(n[kParamHomingMissile], 2) << f;
                EXPECT_EQ(n[kParamBoss1HatchFlash], 2) << f;
            }
        }
    }
    EXPECT_EQ(held_frames, 3 * 40 + 40);
    EXPECT_EQ(launch_frames, 3);
    EXPECT_EQ(missiles_in_hold, 6);
    EXPECT_EQ(gun_shots_in_hold, 0);
    EXPECT_GT(gun_shots, 0);  // the front gun fires at the player outside the holds
    EXPECT_EQ(flames, 0);     // the flame turrets wait for the front to fall
    EXPECT_EQ(boss1_main_work(m).hatch_launch, 0);
}

TEST_F(Mira2HeavyBoss, OnceTheFrontFallsTheTurretsFireOutsideTheHoldsThePlatesSlideAndTheGunIsAWreck) {
    place_player(0, 140, 200);
    GameObject& m = start(1);
    run_frames(kEntranceFrames + 1);
    shoot(m, 200);
    run_frame();
    ASSERT_EQ(boss1_main_work(m).front_destroyed, 'F');
    NewObjects made;
    int firings = 0, firings_in_hold = 0;
    for (int f = 0; f < 700; ++f) {
        const Boss1MainWork& w = boss1_main_work(m);
        // Held through the frame (the hull runs first and may set or clear it).
        bool hold = w.guns_hold != 0 || w.side_hold != 0;
        run_frame();
        hold = hold && (w.guns_hold != 0 || w.side_hold != 0);
        made.since_last();
        // A firing begins with a short jet's first segment.
        for (const GameObject* o : made.made()) {
            if (o->head.param != kParamFlameSegment) continue;
            const FlameSegmentWork& fw = flame_segment_work(const_cast<GameObject&>(*o));
            if (fw.segment != 0 || fw.segments != kFlameShortSegments) continue;
            ++firings;
            firings_in_hold += hold;
        }
    }
    EXPECT_GT(firings, 0);
    EXPECT_EQ(firings_in_hold, 0);
    // The plates took their 15 steps and the fifth draw list.
    for (int k : {kBoss1PlateA, kBoss1PlateB}) {
        EXPECT_EQ(boss1_part_work(part(k)).step, 15);
        EXPECT_EQ(part(k).layer, 5);
    }
    GameObject& gun = part(kBoss1FrontGun);
    EXPECT_EQ(boss1_part_work(gun).dx, 16);
    EXPECT_EQ(pixels(gun.head.x), pixels(m.head.x) + 16);
    EXPECT_EQ(gun.handler_active, stage_bosses_id(kSbBoss1PartFollow));
}

TEST_F(Mira2HeavyBoss, TheTracksPlayTheLoopOfTheHullsMotion) {
    GameObject& m = start(1);
    GameObject& a = part(kBoss1TrackA);
    GameObject& b = part(kBoss1TrackB);
    struct Case {
        int frames;  // run before looking
        int vx;      // then held for a frame (0 leaves the script's)
        uint8_t loop;
    };
    // Still for 62 frames, then 210-frame records at -128: the one pushed
    // to +256 keeps it until the next record (frame 317) sets -128 again.
    const Case cases[] = {{30, 0, 'S'}, {100, 0, 'F'}, {10, 256, 'B'}, {200, 0, 'F'}};
    for (const Case& k : cases) {
        run_frames(k.frames);
        if (k.vx != 0) {
            m.vx = static_cast<int16_t>(k.vx);
            run_frame();
        }
        EXPECT_EQ(boss1_part_work(a).track_loop, k.loop) << k.frames;
        EXPECT_EQ(boss1_part_work(b).track_loop, k.loop) << k.frames;
    }
}

TEST_F(Mira2HeavyBoss, TheRearGunTakesTheRightmostLivePlayerAndNeverFiresLeft) {
    place_player(0, 100, 100);
    place_player(2, 200, 60);
    GameObject& m = start(2);
    GameObject& gun = part(kBoss1RearGun);
    run_frames(91);  // its first countdown of 90
    EXPECT_EQ(boss1_part_work(gun).target.get(), &game_state.players[2].head);
    // Both players lie left of the gun: however long it aims, no pellet.
    NewObjects made;
    int pellets = 0;
    for (int f = 0; f < 400; ++f) {
        run_frame();
        pellets += made.since_last()[kParamPellet];
    }
    EXPECT_EQ(pellets, 0);
    // No player alive: the default target.
    game_state.players[0].head.state = game_state.players[2].head.state = 0;
    EXPECT_NE(boss1_rightmost_player(), nullptr);
    (void)m;
}

// With no player alive (none in play, or only dying ones) the rear gun's
// target is one fixed record, the same every time, and taking it draws no
// random number: a dying player is never its target.
TEST_F(Mira2HeavyBoss, WithNoPlayerAliveTheRearGunTakesAFixedRecordAndDrawsNoRandomNumber) {
    const uint8_t states[][3] = {{0, 0, 0}, {16, 0, 0}, {0, 32, 1}, {63, 63, 63}};
    const ObjectHead* first = nullptr;
    for (const auto& row : states) {
        SCOPED_TRACE(::testing::Message() << int{row[0]} << " " << int{row[1]} << " " << int{row[2]});
        for (int p = 0; p < 3; ++p) {
            game_state.players[p] = PlayerState{};
            game_state.players[p].head.state = row[p];
            game_state.players[p].head.x = (300 + 10 * p) << 16;
        }
        for (const uint16_t random : {0x0000, 0x1234, 0xFFFF}) {
            game_state.random = random;
            const ObjectHead* t = boss1_rightmost_player();
            EXPECT_EQ(game_state.random, random);
            for (const PlayerState& p : game_state.players) EXPECT_NE(t, &p.head);
            ASSERT_NE(t, nullptr);
            if (first == nullptr) first = t;
            EXPECT_EQ(t, first);
            EXPECT_EQ(t->state, kObjActive);
        }
    }
    // The gun itself, at the end of its first countdown.
    GameObject& m = start(1);
    GameObject& gun = part(kBoss1RearGun);
    for (PlayerState& p : game_state.players) p.head.state = 16;
    run_frames(91);
    EXPECT_EQ(boss1_part_work(gun).target.get(), first);
    (void)m;
}

TEST_F(Mira2HeavyBoss, TheFrontGunAimsInsideItsArcAndFiresItsMountShotOneTimeInTwo) {
    struct Case {
        int dx, dy;          // the target from the gun
        int direction;       // the gun's direction before the call
        uint8_t cooldown;
        int random_bit;      // bit 0 of the random word's high byte
        uint8_t hold;
        int shots;           // four-part shots made
        int direction_after, fired_direction;
        uint8_t cooldown_after;
    };
    const Case cases[] = {
        {-100, 0, 16, 0, 0, 0, 1, 16, 16, 52},    // aimed: fired straight left
        {-100, 0, 16, 0, 1, 0, 0, 16, -1, 0},     // the random word says no
        {-100, 0, 16, 0, 0, 'S', 0, 16, -1, 0},   // the hull's guns hold
        {-100, 0, 16, 45, 0, 0, 0, 16, -1, 45},   // cooling down: no aim at all
        {0, 100, 16, 0, 0, 0, 0, 16, -1, 1},      // straight down, outside 10-22: a new target
        {-55, 83, 16, 0, 0, 0, 0, 15, -1, 0},     // direction 11: one step toward it
        {-55, 83, 11, 0, 0, 0, 1, 11, 12, 52},    // aimed at 11: fired at 12, the arc's edge
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy << " dir " << k.direction);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        GameObject& m = start(1);
        GameObject& gun = part(kBoss1FrontGun);
        PlayerState& p = place_player(0, pixels(gun.head.x) + k.dx, pixels(gun.head.y) + k.dy);
        Boss1PartWork& w = boss1_part_work(gun);
        w.target = &p.head;
        w.cooldown = k.cooldown;
        gun.direction = static_cast<uint8_t>(k.direction);
        boss1_main_work(m).guns_hold = k.hold;
        game_state.random = static_cast<uint16_t>(k.random_bit << 8);
        boss1_front_gun_aim(gun, boss1_scripts.front_gun[k.direction] + kScriptFrameBytes);
        int parts = 0, dir = -1;
        for (const GameObject& o : game_state.objects.pool_b_run)
            if (o.head.state != 0 && o.head.param == kParamProjectilePart) {
                ++parts;
                dir = o.direction;
            }
        EXPECT_EQ(parts, k.shots);
        EXPECT_EQ(dir, k.fired_direction);
        EXPECT_EQ(gun.direction, k.direction_after);
        EXPECT_EQ(w.cooldown, k.cooldown_after);
        EXPECT_EQ(game_state.random, k.random_bit << 8);  // read, never advanced
    }
}

TEST_F(Mira2HeavyBoss, ThePatternChooserFollowsItsSequenceAndOnlyPattern5OnceTheFrontIsGone) {
    GameObject& m = start(1);
    Boss1MainWork& w = boss1_main_work(m);
    // The chooser's pattern is the script that starts: a hold for 3, a
    // 30-frame halt for 1, the side hold for 5.
    auto chosen = [&] {
        boss1_next_pattern(m, 0);
        if (w.side_hold != 0) return 5;
        return w.guns_hold != 0 ? 3 : 1;
    };
    const int first_half[16] = {3, 3, 1, 1, 3, 1, 3, 1, 3, 3, 1, 1, 3, 1, 3, 1};
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 16; ++i) {
            w.guns_hold = w.side_hold = 0;
            EXPECT_EQ(chosen(), first_half[i]) << round << " " << i;
            EXPECT_EQ(w.pattern_index, (i + 1) & 15);
        }
    w.front_destroyed = 'F';
    w.pattern_index = 7;
    for (int i = 0; i < 20; ++i) {
        w.guns_hold = w.side_hold = 0;
        EXPECT_EQ(chosen(), 5) << i;
    }
}

TEST_F(Mira2HeavyBoss, TheFlameTurretsAimInsideTheirArcsAndFireOnlyWithNoHoldAndNoCooldown) {
    struct Case {
        int turret;        // kBoss1TurretA or B
        int dx, dy;        // the target from the turret
        int direction;     // the turret's before the call
        uint8_t cooldown, guns_hold, side_hold;
        bool fires;        // the short jet starts
        int direction_after;
        uint8_t pause_after;
    };
    const Case cases[] = {
        {kBoss1TurretA, -100, 0, 16, 0, 0, 0, true, 16, 0},
        {kBoss1TurretA, -100, 0, 16, 0, 'S', 0, false, 16, 0},
        {kBoss1TurretA, -100, 0, 16, 0, 0, 'F', false, 16, 0},
        {kBoss1TurretA, -100, 0, 16, 5, 0, 0, false, 16, 0},
        {kBoss1TurretA, 0, -100, 16, 0, 0, 0, false, 16, 16},  // direction 24: outside A's arc (below 19)
        {kBoss1TurretB, 0, -100, 16, 0, 0, 0, false, 17, 0},   // inside B's (14-31): a step toward it
        {kBoss1TurretB, 0, 100, 16, 0, 0, 0, false, 16, 16},   // direction 8: outside B's
        {kBoss1TurretA, 0, 100, 16, 0, 0, 0, false, 15, 0},    // inside A's
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.turret << " " << k.dx << "," << k.dy);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        GameObject& m = start(1);
        GameObject& t = part(k.turret);
        PlayerState& p = place_player(0, pixels(t.head.x) + k.dx, pixels(t.head.y) + k.dy);
        Boss1PartWork& w = boss1_part_work(t);
        w.target = &p.head;
        w.cooldown = k.cooldown;
        w.armed = 1;
        t.direction = static_cast<uint8_t>(k.direction);
        boss1_main_work(m).guns_hold = k.guns_hold;
        boss1_main_work(m).side_hold = k.side_hold;
        const int side = k.turret == kBoss1TurretA ? 0 : 1;
        (side == 0 ? boss1_turret_a_aim : boss1_turret_b_aim)(t, boss1_scripts.turret_aim[side][k.direction] +
                                                                    kScriptFrameBytes);
        int flames = 0;
        for (const GameObject& o : game_state.objects.pool_b_run)
            flames += o.head.state != 0 && o.head.param == kParamFlameSegment;
        EXPECT_EQ(flames != 0, k.fires);
        EXPECT_EQ(t.direction, k.direction_after);
        EXPECT_EQ(w.pause, k.pause_after);
    }
}

TEST_F(Mira2HeavyBoss, TheRearGunFiresAPelletOneTimeInEightButNeverLeftward) {
    struct Case {
        int dx, dy;       // the target from the gun
        int direction;    // aimed there already
        int low_bits;     // the low three bits of the high byte after the advance
        uint8_t hold;
        bool fires;
    };
    const Case cases[] = {
        {100, 0, 0, 0, 0, true},       // right
        {100, 0, 0, 1, 0, false},      // 7 times in 8 no shot
        {100, 0, 0, 0, 'S', false},    // the guns hold
        {0, 100, 8, 0, 0, true},       // down (below 13)
        {-100, 0, 16, 0, 0, false},    // left: dropped
        {-55, 83, 11, 0, 0, true},     // 11
        {-55, -83, 21, 0, 0, true},    // 21 (20 or more)
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        game_state.objects.bullet_limit_a = game_state.objects.bullet_limit_b = 20;
        request_rings_reset();
        GameObject& m = start(1);
        GameObject& g = part(kBoss1RearGun);
        PlayerState& p = place_player(0, pixels(g.head.x) + k.dx, pixels(g.head.y) + k.dy);
        ASSERT_EQ(direction_to(&g.head, &p.head), k.direction);
        Boss1PartWork& w = boss1_part_work(g);
        w.target = &p.head;
        w.cooldown = 0;
        g.direction = static_cast<uint8_t>(k.direction);
        boss1_main_work(m).guns_hold = k.hold;
        random_for(k.low_bits, 1);
        request_rings_reset();
        boss1_rear_gun_aim(g, boss1_scripts.rear_gun[k.direction] + kScriptFrameBytes);
        int pellets = 0;
        for (const GameObject& o : game_state.objects.pool_b_run)
            pellets += o.head.state != 0 && o.head.param == kParamPellet;
        EXPECT_EQ(pellets, k.fires ? 1 : 0);
        EXPECT_EQ(w.cooldown, k.fires ? 30 : 0);
        EXPECT_EQ(!sounds().empty() && sounds().back() == 38, k.fires);
    }
}

}  // namespace
