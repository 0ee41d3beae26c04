// The bastion boss: its stage event with a slot too few and with enough, the
// phases' hit points and the gauge's steps by players under scripted shots,
// the end of the last phase (turrets off, collisions off, slot 5's task),
// the core's flash, the parts hidden past x 440, a turret off screen at its
// volley, the armour zone's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "console/kernel/memory.h"

#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/bastion.h"
#include "games/mira2/objects/bosses/bastion_data.h"
#include "games/mira2/objects/bosses/bastion_scripts.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/bosses/waves_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Bastion = BossesTest;

GameObject& core() { return *bastion_slot(kBastionCore); }

// Pool-A slots in use from slot 0, so that `free` are left.
void leave_free(int free) {
    for (int i = 0; i < kPoolASlots - free; ++i) {
        GameObject& o = game_state.objects.pool_a[i];
        o.head.state = kObjActive;
        o.handler_active = o.handler_other = kHandlerAnimStep;
        o.flags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
        o.anim_timer = 255;
        o.layer = kLayerHidden;
    }
}

void hit(GameObject& o, uint8_t damage) {
    PlayerShot shot{};
    shot.damage = damage;
    shot.x = o.head.x;
    shot.y = o.head.y;
    obj_shot_hit(o, shot, 0);
}

int gauge_steps(GameObject& c) { return static_cast<int>(boss_gauge_work(c).gauge_texts & 0xFFFF); }

TEST_F(Mira2Bastion, TheEventWaitsForNineteenFreeSlotsThenBuildsTheBoss) {
    game_state.flow.players_in_game = 2;
    leave_free(18);
    EXPECT_EQ(bastion_spawn(nullptr), 0);
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), kPoolASlots - 18);
    EXPECT_TRUE(sounds().empty());
    game_state.objects.pool_a[0].head.state = kObjFree;
    EXPECT_EQ(bastion_spawn(nullptr), 1);
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), kPoolASlots);
    EXPECT_EQ(sounds(), std::vector<int>{15});
    // The slots in order of the pool, the core first at (464, 304).
    const int16_t params[kBastionSlots] = {780, 781, 781, 781, 781, 781, 781, 781, 781, 781,
                                           781, 781, 782, 783, 784, 785, 786, 787, 788};
    EXPECT_EQ(bastion_slot(0), &game_state.objects.pool_a[0]);
    for (int e = 0; e < kBastionSlots; ++e) EXPECT_EQ(bastion_slot(e)->head.param, params[e]) << e;
    EXPECT_EQ(bastion_slot(1), &game_state.objects.pool_a[22]);
    EXPECT_EQ(pixels(core().head.x), 464);
    EXPECT_EQ(pixels(core().head.y), 304);
    // Plane B follows the core: (3568 - x, 144 - y).
    EXPECT_EQ(pixels(game_state.world.plane_b.x), 3568 - 464);
    EXPECT_EQ(static_cast<int16_t>(pixels(game_state.world.plane_b.y)), 144 - 304);
    // The initial poses of the turrets and who aims.
    const uint16_t poses[5] = {5, 9, 1, 5, 5};
    for (int t = 0; t < 5; ++t) {
        const BastionPartWork& w = bastion_part_work(*bastion_slot(kBastionFirstTurret + t));
        EXPECT_EQ(w.pose, poses[t]);
        EXPECT_EQ(w.fire_enable, t == 2 ? 1 : 0);
        EXPECT_EQ(w.enabled, t == 2 ? 0 : 1);
    }
    EXPECT_EQ(gauge_steps(core()), 1);  // the first gauge pair is shown
}

// Hits of one point at a time, a frame apart from the hit timer: the damage
// totals at which each phase ended and the gauge stepped.
struct PhaseRun {
    std::vector<int> phase_ends;   // cumulative damage
    std::vector<int> gauge_steps;  // cumulative damage
    int first_hp = 0;
};

PhaseRun run_phases(int players) {
    PhaseRun out;
    game_state.flow.players_in_game = static_cast<uint8_t>(players);
    EXPECT_EQ(bastion_spawn(nullptr), 1);
    GameObject& c = core();
    run_frame();  // the entry script arms the first phase
    out.first_hp = c.hp;
    int damage = 0, steps = gauge_steps(c);
    uint32_t phase = bastion_core_work(c).phase_end;
    while (damage < 2000 && game_state.flow.collisions_off == 0) {
        hit(c, 1);
        ++damage;
        run_frames(4);
        if (gauge_steps(c) != steps) {
            out.gauge_steps.push_back(damage);
            steps = gauge_steps(c);
        }
        if (bastion_core_work(c).phase_end != phase || game_state.flow.collisions_off != 0) {
            out.phase_ends.push_back(damage);
            phase = bastion_core_work(c).phase_end;
        }
    }
    return out;
}

TEST_F(Mira2Bastion, WithTwoPlayersThePhasesNeed240_320_320AndTheGaugeStepsAfter176_352_528_704) {
    const PhaseRun r = run_phases(2);
    EXPECT_EQ(r.first_hp, 240);
    EXPECT_EQ(r.phase_ends, (std::vector<int>{240, 560, 880}));
    EXPECT_EQ(r.gauge_steps, (std::vector<int>{177, 353, 529, 705}));
    // The end: the turrets stop, collisions are off, slot 5 runs the
    // boss-destroyed task centred on the core.
    EXPECT_EQ(game_state.flow.collisions_off, 0x88);
    EXPECT_EQ(game_state.slots[5].state, kTaskNew);
    EXPECT_EQ(game_state.slots[5].entry, &boss_destroyed_task);
    EXPECT_EQ(game_state.bosses.boss_focus.get(), &core());
    EXPECT_EQ(game_state.bosses.boss_spread_x, 64);
    EXPECT_EQ(game_state.bosses.boss_spread_y, 128);
    for (int t = 0; t < 5; ++t) {
        GameObject& turret = *bastion_slot(kBastionFirstTurret + t);
        EXPECT_EQ(bastion_part_work(turret).enabled, 0);
        EXPECT_EQ(turret.handler_active, kHandlerAnimStep);
    }
    EXPECT_EQ(core().touch_w, 0);
    EXPECT_EQ(core().score_kind, 17);  // from the second phase's end
}

TEST_F(Mira2Bastion, ThePhasesAndGaugeFollowThePlayerCount) {
    struct Case {
        int players;
        std::vector<int> ends, steps;
    };
    // Players 0 reads the one-player row (the count is kept to 1-3).
    const Case cases[] = {
        {1, {240, 480, 800}, {161, 321, 481, 641}},
        {3, {320, 640, 960}, {193, 385, 577, 769}},
        {0, {240, 480, 800}, {161, 321, 481, 641}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.players);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        const PhaseRun r = run_phases(k.players);
        EXPECT_EQ(r.phase_ends, k.ends);
        EXPECT_EQ(r.gauge_steps, k.steps);
    }
}

TEST_F(Mira2Bastion, AHitFlashesThePalettesForOneFrameAfterThreeAndLaterHitsDoNotRestartIt) {
    game_state.flow.players_in_game = 1;
    ASSERT_EQ(bastion_spawn(nullptr), 1);
    GameObject& c = core();
    run_frame();
    const uint32_t run = waves_bosses_id(kWbBastionCoreRun), on = waves_bosses_id(kWbBastionFlashOn),
                   off = waves_bosses_id(kWbBastionFlashOff);
    hit(c, 1);
    run_frame();  // the hit: sound 47, the delay set to 3
    EXPECT_EQ(sounds().back(), 47);
    EXPECT_EQ(bastion_core_work(c).flash_delay, 3);
    std::vector<uint32_t> handlers;
    for (int f = 0; f < 6; ++f) {
        if (f == 1) {
            c.hit_timer = 0;
            hit(c, 1);  // a hit frame: the delay neither counts nor starts again
        }
        handlers.push_back(c.handler_active);
        run_frame();
    }
    // Frames with the delay at 3, the second hit, 2, 1 -> the flash-on frame,
    // the flash-off frame, then the plain frame again.
    EXPECT_EQ(handlers, (std::vector<uint32_t>{run, run, run, run, on, off}));
    EXPECT_EQ(c.handler_active, run);
    EXPECT_EQ(palette_changed[3], 1);
}

TEST_F(Mira2Bastion, APartPastX440IsHiddenButKeepsItsBoxes) {
    game_state.flow.players_in_game = 1;
    ASSERT_EQ(bastion_spawn(nullptr), 1);
    GameObject& turret1 = *bastion_slot(kBastionFirstTurret + 1);
    GameObject& c = core();
    struct Case {
        int core_x;
        bool hidden;
    };
    const int dx = bastion_part_work(turret1).offset_x;
    const Case cases[] = {{439 - dx, false}, {440 - dx, true}, {200, false}};
    for (const Case& k : cases) {
        c.head.x = fixed(k.core_x);
        bastion_place_parts(c);
        EXPECT_EQ(pixels(turret1.head.x), k.core_x + dx);
        EXPECT_EQ(turret1.layer, k.hidden ? 255 : 3) << k.core_x;
        EXPECT_EQ(turret1.touch_w, 24);
        EXPECT_EQ(turret1.shot_w, 24);
    }
}

TEST_F(Mira2Bastion, ATurretOffScreenAtItsVolleyFiresNothingAndAimsAgain) {
    game_state.flow.players_in_game = 1;
    ASSERT_EQ(bastion_spawn(nullptr), 1);
    GameObject& t0 = *bastion_slot(kBastionFirstTurret);
    BastionPartWork& w = bastion_part_work(t0);
    struct Case {
        int core_y;  // the turret's y is the core's
        int shells;
    };
    const Case cases[] = {{600, 0}, {120, 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.core_y);
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        request_rings_reset();
        t0.handler_active = waves_bosses_id(kWbT0Fire);
        w.enabled = 1;
        w.fire_enable = 1;
        w.fire_state = 0;
        w.shots_left = 8;
        w.fire_tick = 1;
        w.fire_range = 0;
        core().head.x = fixed(300);
        core().head.y = fixed(k.core_y);
        core().handler_active = kHandlerAnimStep;  // the core stands still
        core().anim_timer = 255;
        bastion_place_parts(core());
        for (int f = 0; f < 40 && t0.handler_active == waves_bosses_id(kWbT0Fire); ++f) run_frame();
        EXPECT_EQ(t0.handler_active, waves_bosses_id(kWbBastionAimA));
        EXPECT_EQ(w.fire_state, 2);
        int shells = 0;
        for (const GameObject& s : game_state.objects.pool_b_run) shells += s.head.param == kParamBastionHeavyShell;
        EXPECT_EQ(shells, k.shells);
        const auto heard = sounds();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 59), k.shells);
    }
}

TEST_F(Mira2Bastion, AnAimingTurretStepsOnePoseEveryTenFramesTowardItsTable) {
    game_state.flow.players_in_game = 1;
    ASSERT_EQ(bastion_spawn(nullptr), 1);
    GameObject& c = core();
    c.handler_active = kHandlerAnimStep;  // the core stands still at (300, 128)
    c.anim_timer = 255;
    c.head.x = fixed(300);
    c.head.y = fixed(128);
    bastion_place_parts(c);
    GameObject& t0 = *bastion_slot(kBastionFirstTurret);
    bastion_turret_command(kT0AimOn, c, bastion_scripts.moves[0]);  // aiming; firing stays off
    c.vx = c.vy = 0;  // the command went on with the entry script: the core is held again
    c.anim_timer = 255;
    BastionPartWork& w = bastion_part_work(t0);
    PlayerState& p = place_player(0, 0, 0);
    struct Case {
        int x, y;     // the target
        uint16_t want;  // table A's pose for its direction
    };
    // From the turret at (244, 128): straight left is direction 16 (pose 5),
    // nearly straight up (24) pose 9, nearly straight down (8) pose 1.
    const Case cases[] = {{44, 128, 5}, {236, 0, 9}, {236, 255, 1}, {44, 128, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
        p.head.x = fixed(k.x);
        p.head.y = fixed(k.y);
        w.turret_target = &p.head;
        const uint16_t from = w.pose;
        const int steps = from > k.want ? from - k.want : k.want - from;
        run_frames(10 * steps + 10);
        EXPECT_EQ(w.pose, k.want);
    }
    EXPECT_EQ(t0.handler_active, waves_bosses_id(kWbBastionAimA));
}

TEST_F(Mira2Bastion, TheHatchSoldierClearsItsFlagOnlyInsideTheWorkBlock) {
    GameObject& o = game_state.objects.pool_a[5];
    o.head.x = fixed(100);
    o.head.y = fixed(100);
    uint8_t& flag = game_state.stage.stage_switch_1;
    flag = 0x88;
    const uint32_t ref = console::Ref32<uint8_t>(&flag).raw();
    std::memcpy(o.area, &ref, sizeof ref);
    bastion_hatch_soldier(o);
    EXPECT_EQ(flag, 0);
    // A word naming nothing of the work block writes nothing.
    GameObject& other = game_state.objects.pool_a[6];
    const uint32_t outside = 0x1000;
    std::memcpy(other.area, &outside, sizeof outside);
    flag = 0x88;
    bastion_hatch_soldier(other);
    EXPECT_EQ(flag, 0x88);
}

TEST_F(Mira2Bastion, TheArmourZoneWhenDestroyedSwitchesOffTurrets3And4) {
    game_state.flow.players_in_game = 1;
    ASSERT_EQ(bastion_spawn(nullptr), 1);
    GameObject& zone = *bastion_slot(kBastionArmour);
    EXPECT_EQ(zone.hp, 500);
    hit(zone, 100);
    run_frame();
    EXPECT_EQ(zone.head.state, kObjActive);
    EXPECT_EQ(bastion_part_work(*bastion_slot(kBastionFirstTurret + 3)).enabled, 1);
    zone.hit_timer = 0;
    hit(zone, 255);
    zone.hit_timer = 0;
    hit(zone, 255);
    EXPECT_EQ(zone.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(zone.head.state, kObjActive);
    EXPECT_EQ(game_state.world.map_b_lock, 0x88);
    for (int t : {3, 4}) {
        const BastionPartWork& w = bastion_part_work(*bastion_slot(kBastionFirstTurret + t));
        EXPECT_EQ(w.enabled, 0);
        EXPECT_EQ(w.pose, 0);
    }
    // Hit again, it only takes 9999 hit points back.
    zone.hit_timer = 0;
    hit(zone, 10);
    run_frame();
    EXPECT_EQ(zone.hp, 9999);
    EXPECT_EQ(zone.head.state, kObjActive);
}

}  // namespace
