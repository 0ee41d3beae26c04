// The fortress of stage index 3: its start a slot short and with enough,
// the phases' hit points and the gauge's steps by players under scripted
// shots, the end in slot 5, a phase's fall waiting for its blasts, the
// pattern sequence, the steering, the guns' targets, the shells' refusals
// and run-up, the beam's growth and retraction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/boss_gauge.h"
#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/bosses/fortress_data.h"
#include "games/mira2/objects/bosses/fortress_scripts.h"
#include "games/mira2/objects/bosses/stage_gauges.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/bosses/waves_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Fortress = BossesTest;

// Pool-A slots in use but for `free_slots`.
void fill_pool_a_but(const std::set<int>& free_slots) {
    for (int i = 0; i < kPoolASlots; ++i) {
        GameObject& o = game_state.objects.pool_a[i];
        if (free_slots.count(i)) {
            o.head.state = kObjFree;
            continue;
        }
        o.head.state = kObjActive;
        o.handler_active = o.handler_other = kHandlerAnimStep;
        o.flags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
        o.anim_timer = 255;
        o.layer = kLayerHidden;
        o.head.param = 1;
    }
}

std::set<int> run_of(int first, int count) {
    std::set<int> s;
    for (int i = first; i < first + count; ++i) s.insert(i);
    return s;
}

void hit(GameObject& o, uint8_t damage) {
    PlayerShot shot{};
    shot.damage = damage;
    shot.x = o.head.x;
    shot.y = o.head.y;
    obj_shot_hit(o, shot, 0);
}

int gauge_steps(GameObject& main) { return static_cast<int>(boss_gauge_work(main).gauge_texts & 0xFFFF); }

// The gauge's first cell in plane 0 (column 39, row 4 of our pictures).
uint16_t gauge_cell(int column, int row) { return text_cell_glyph(text_cell_address(column, row, 0)); }

GameObject* start_boss(int players) {
    game_state.flow.players_in_game = static_cast<uint8_t>(players);
    if (boss3_start(nullptr) != 1) return nullptr;
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamFortressMain) return &o;
    return nullptr;
}

// The intro's frames: until the first phase's hit points are in place.
void run_intro(GameObject& main) {
    for (int f = 0; f < 1000 && main.hp == kFortressIdleHp; ++f) run_frame();
}

TEST_F(Mira2Fortress, TheStartWaitsForFiveConsecutiveFreeSlotsAmongTheFirst36) {
    struct Case {
        int first, count;  // the free run
        int placed;        // the main object's slot, -1 none
    };
    const Case cases[] = {
        {0, 4, -1},   // one slot too few
        {32, 5, -1},  // five, but the last is slot 36
        {35, 5, -1},
        {31, 5, 31},  // five among the first 36
        {10, 8, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.first << "+" << k.count);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        request_rings_reset();
        game_state.world.bg_mode = 0;
        fill_pool_a_but(run_of(k.first, k.count));
        game_state.flow.players_in_game = 1;
        const int result = boss3_start(nullptr);
        if (k.placed < 0) {
            // Not placed: the event is tried again next frame, nothing changed.
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(sounds().empty());
            EXPECT_EQ(game_state.world.bg_mode, 0);
            EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), kPoolASlots - k.count);
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(sounds(), std::vector<int>{9});
        EXPECT_EQ(game_state.world.bg_mode, 7);
        for (int p = 0; p < kFortressSlots; ++p)
            EXPECT_EQ(game_state.objects.pool_a[k.placed + p].head.param, 510 + p) << p;
        GameObject& main = game_state.objects.pool_a[k.placed];
        EXPECT_EQ(pixels(main.head.x), 288);
        EXPECT_EQ(pixels(main.head.y), 384);
        EXPECT_EQ(main.hp, 9999);
        EXPECT_EQ(main.touch_w, 56);
        EXPECT_EQ(main.touch_h, 112);
        EXPECT_EQ(main.attack, 20);
        // Plane B shows the picture at map (2976, 632): scroll = map - screen.
        EXPECT_EQ(pixels(game_state.world.plane_b.x), 2976 - 288);
        EXPECT_EQ(pixels(game_state.world.plane_b.y), 632 - 384);
        EXPECT_EQ(gauge_steps(main), 1);  // the full picture shown
        EXPECT_EQ(gauge_cell(39, 4), 0x70);
        EXPECT_EQ(gauge_cell(39, 4 + kStageGaugeCells - 1), 0x70);
        EXPECT_EQ(boss_gauge_work(main).gauge_last_hp, -1);
        // The parts stand on the main object by their frame indexes.
        const uint8_t frames[4] = {1, 1, 3, 0};
        for (int p = 1; p < kFortressSlots; ++p) {
            GameObject& part = fortress_part(main, p);
            EXPECT_EQ(fortress_part_work(part).main.get(), &main);
            EXPECT_EQ(fortress_part_work(part).frame_index, frames[p - 1]);
            EXPECT_EQ(part.hp, 9999);
            EXPECT_EQ(part.shot_w, 0);
        }
    }
}

// Hits of one point a few frames apart: the damage totals at which each phase
// fell and the gauge stepped.
struct PhaseRun {
    std::vector<int> phase_hp;     // each phase's hit points as it began
    std::vector<int> phase_ends;   // cumulative damage
    std::vector<int> gauge_steps;  // cumulative damage
};

PhaseRun run_phases(int players) {
    PhaseRun out;
    GameObject* m = start_boss(players);
    EXPECT_NE(m, nullptr);
    if (!m) return out;
    GameObject& main = *m;
    run_intro(main);
    out.phase_hp.push_back(main.hp);
    int damage = 0, steps = gauge_steps(main);
    uint32_t phase = main.handler_other;
    while (damage < 3000 && game_state.flow.collisions_off == 0) {
        if (main.head.state == kObjActive) {
            hit(main, 1);
            ++damage;
        }
        run_frames(4);
        if (gauge_steps(main) != steps) {
            out.gauge_steps.push_back(damage);
            steps = gauge_steps(main);
        }
        if (main.handler_other != phase) {
            out.phase_ends.push_back(damage);
            phase = main.handler_other;
            if (game_state.flow.collisions_off == 0) out.phase_hp.push_back(main.hp);
        }
    }
    return out;
}

TEST_F(Mira2Fortress, WithThreePlayersThePhasesTake760_260_260AndTheGaugeStepsAfter256To1024) {
    const PhaseRun r = run_phases(3);
    EXPECT_EQ(r.phase_hp, (std::vector<int>{760, 260, 260}));
    EXPECT_EQ(r.phase_ends, (std::vector<int>{760, 1020, 1280}));
    // Each step once the total passes its threshold.
    EXPECT_EQ(r.gauge_steps, (std::vector<int>{257, 513, 769, 1025}));
    GameObject& main = *std::find_if(std::begin(game_state.objects.pool_a), std::end(game_state.objects.pool_a),
                                     [](const GameObject& o) { return o.head.param == kParamFortressMain; });
    // The end: collisions off, slot 5 runs the boss-destroyed task on the main
    // object, the gauge erased, everything still.
    EXPECT_EQ(game_state.flow.collisions_off, 0x88);
    EXPECT_EQ(game_state.slots[5].state, kTaskNew);
    EXPECT_EQ(game_state.slots[5].entry, &boss_destroyed_task);
    EXPECT_EQ(game_state.bosses.boss_focus.get(), &main);
    EXPECT_EQ(game_state.bosses.boss_spread_x, 64);
    EXPECT_EQ(game_state.bosses.boss_spread_y, 128);
    EXPECT_EQ(gauge_cell(39, 4), kBlankGlyph);
    EXPECT_EQ(gauge_cell(38, 4), kBlankGlyph);
    EXPECT_NE(fortress_work(main).dead, 0);
    EXPECT_EQ(main.touch_w, 0);
    EXPECT_EQ(main.score_kind, 0);
    for (int p = 0; p < kFortressSlots; ++p) EXPECT_EQ(fortress_part(main, p).handler_active, kHandlerAnimStep) << p;
    EXPECT_EQ(beam_work(fortress_part(main, kFortressBase)).length, 0);
}

TEST_F(Mira2Fortress, ThePhasesAndGaugeFollowThePlayerCount) {
    struct Case {
        int players;
        std::vector<int> hp, ends, steps;
    };
    // Players 0 reads the one-player row (the count is kept to 1-3).
    const Case cases[] = {
        {1, {700, 200, 200}, {700, 900, 1100}, {221, 441, 661, 881}},
        {2, {730, 230, 230}, {730, 960, 1190}, {239, 477, 715, 953}},
        {0, {700, 200, 200}, {700, 900, 1100}, {221, 441, 661, 881}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.players);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        const PhaseRun r = run_phases(k.players);
        EXPECT_EQ(r.phase_hp, k.hp);
        EXPECT_EQ(r.phase_ends, k.ends);
        EXPECT_EQ(r.gauge_steps, k.steps);
    }
}

TEST_F(Mira2Fortress, AFallenPhaseWaitsInState32UntilItsBlastsArePlacedAndSkipsNothing) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    run_intro(main);
    // Pool A full around the boss: no emitter can be placed.
    std::set<int> none;
    std::vector<int> filled;
    for (int i = 0; i < kPoolASlots; ++i)
        if (game_state.objects.pool_a[i].head.state == kObjFree) {
            filled.push_back(i);
            GameObject& o = game_state.objects.pool_a[i];
            o.head.state = kObjActive;
            o.handler_active = o.handler_other = kHandlerAnimStep;
            o.flags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
            o.anim_timer = 255;
            o.layer = kLayerHidden;
        }
    hit(main, 255);
    main.hit_timer = 0;
    hit(main, 255);
    main.hit_timer = 0;
    hit(main, 255);  // 700 taken: the first phase falls
    ASSERT_EQ(main.head.state, kObjDestroyed);
    for (int f = 0; f < 10; ++f) {
        run_frame();
        EXPECT_EQ(main.head.state, kObjDestroyed);
        EXPECT_EQ(main.handler_other, fortress_id(kFtBoss3Phase1Hit));
    }
    for (int i : filled) game_state.objects.pool_a[i].head.state = kObjFree;
    run_frames(2);
    // Both explosion sets done, the second phase armed with its own hit points.
    EXPECT_EQ(main.head.state, kObjActive);
    EXPECT_EQ(main.handler_other, fortress_id(kFtBoss3Phase2Hit));
    EXPECT_EQ(main.hp, 200);
    EXPECT_EQ(fortress_work(main).pattern, 32);
    // The turret has taken its beam: its start ran and it now charges.
    EXPECT_EQ(fortress_part(main, kFortressTurret).handler_active, fortress_id(kFtBoss3BeamWait));
    for (int g : {kFortressGun1, kFortressGun2}) {
        EXPECT_EQ(fortress_part_work(fortress_part(main, g)).frame_index, 0);
        EXPECT_EQ(fortress_part(main, g).handler_active, kHandlerAnimStep);
    }
    EXPECT_EQ(game_state.world.map_b_lock, 0x88);
}

TEST_F(Mira2Fortress, TheIntroClimbs258PxAndArmsTheFirstPhase100FramesAfterItsBrake) {
    GameObject* m = start_boss(2);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    int armed = -1, stopped = -1;
    for (int f = 1; f <= 600 && armed < 0; ++f) {
        run_frame();
        if (stopped < 0 && f > 60 + 258 && main.vy == 0) stopped = f;
        if (main.hp != kFortressIdleHp) armed = f;
        if (f <= 60) { ASSERT_EQ(pixels(main.head.y), 384) << f; }
        if (f == 60 + 258) { EXPECT_EQ(pixels(main.head.y), 384 - 258); }
    }
    // 60 frames still, 258 up at 1 px a frame, then the brake takes the
    // velocity to 0 in four steps of the 10-frame steering; 100 frames after
    // the brake the first phase begins.
    EXPECT_EQ(armed, 60 + 258 + 100 + 1);
    EXPECT_GT(stopped, 60 + 258);
    EXPECT_LE(stopped, 60 + 258 + 40);
    EXPECT_EQ(main.hp, 730);
    EXPECT_EQ(fortress_part(main, kFortressTurret).handler_active, fortress_id(kFtBoss3GunTimer));
}

TEST_F(Mira2Fortress, AHitFlashesPlaneBsPaletteThreeFramesLaterForOneFrameAndThePartsFlashToo) {
    game_state.flow.stage_number = 3;
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    run_intro(main);
    // Bank 3 (plane B), palette 14; the colour words' low 12 bits are written.
    const uint16_t* own = fortress_flash_colours;
    const uint16_t* stage = stage_palette_table[14 + 3] + 14 * 16;
    const uint16_t* slot = &palette_memory[3][14 * 16];
    auto shows = [slot](const uint16_t* colours) {
        for (int i = 0; i < 16; ++i)
            if ((slot[i] & 0x0FFF) != (colours[i] & 0x0FFF)) return false;
        return true;
    };
    hit(main, 1);
    std::vector<int> own_frames;
    for (int f = 1; f <= 8; ++f) {
        if (f == 2) {
            main.hit_timer = 0;
            hit(main, 1);  // a hit while the flash is under way does not start it again
        }
        run_frame();
        if (shows(own)) own_frames.push_back(f);
    }
    // The hit's frame starts the countdown at 3; its third frame shows the
    // boss's colours, the next the stage's again.
    EXPECT_EQ(own_frames, std::vector<int>{3});
    EXPECT_TRUE(shows(stage));
    EXPECT_EQ(sounds().back(), 47);
    // The parts take the main object's flash timer as they are placed.
    main.flash_timer = 2;
    boss3_move(main);
    for (int p = 1; p < kFortressSlots; ++p) EXPECT_EQ(fortress_part(main, p).flash_timer, 2) << p;
}

TEST_F(Mira2Fortress, ThePaletteCycleStepsEvery13FramesThroughItsFourRows) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    const uint16_t* colours = &palette_memory[3][13 * 16 + 1];
    std::vector<int> frames, rows;
    for (int f = 1; f <= 60; ++f) {
        const std::vector<uint16_t> before(colours, colours + 5);
        run_frame();
        if (!std::equal(before.begin(), before.end(), colours)) {
            frames.push_back(f);
            for (int r = 0; r < 4; ++r)
                if (std::equal(fortress_cycle_colours[r], fortress_cycle_colours[r] + 5, colours)) rows.push_back(r);
        }
    }
    // The countdown runs 12 down to 0: a step each 13th frame, rows 1, 2, 3, 0.
    EXPECT_EQ(frames, (std::vector<int>{13, 26, 39, 52}));
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(Mira2Fortress, TheNextPatternFollowsTheSequenceAndStepsBackBy16AtEachHalfsEnd) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    struct Case {
        uint8_t from;
        uint8_t index;  // where the sequence stops (the 7s pass at once)
        int pattern;
    };
    const Case cases[] = {
        {0, 16, 1},   // the intro, then the 7s up to index 16
        {16, 17, 2},
        {17, 16, 1},  // 18-31 pass, 32 steps back to 16
        {32, 48, 5},  // the second half: pattern 4, then 5 for good
        {47, 48, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.from));
        fortress_work(main).pattern = k.from;
        boss3_next_pattern(main, 0);
        EXPECT_EQ(fortress_work(main).pattern, k.index);
        EXPECT_EQ(main.script, fortress_scripts.patterns[k.pattern] + kScriptFrameBytes);
    }
}

TEST_F(Mira2Fortress, SteeringMovesTheYVelocityBy64EveryTenFramesWithinItsLimits) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    struct Case {
        FortressSteer mode;
        int16_t from;
        std::vector<int> after;  // after each 10 frames
    };
    const Case cases[] = {
        {kSteerSink, 0, {64, 128, 192, 256, 256}},
        {kSteerClimb, 100, {36, -28, -92, -156, -220, -256}},
        {kSteerBrake, -200, {-136, -72, -8, 0, 0}},
        {kSteerBrake, 130, {66, 2, 0}},
        {kSteerNone, 77, {77, 77}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        obj_script_exec(main, fortress_scripts.patterns[3]);  // 100 frames, the velocity kept
        main.head.y = fixed(128);
        main.vy = k.from;
        FortressWork& w = fortress_work(main);
        w.steer_mode = k.mode;
        w.steer_count = 10;
        std::vector<int> seen;
        for (size_t s = 0; s < k.after.size(); ++s) {
            run_frames(10);
            seen.push_back(main.vy);
        }
        EXPECT_EQ(seen, k.after);
    }
}

TEST_F(Mira2Fortress, SteeringToTheTargetBrakesWithin24PxElseSinksOrClimbsTowardIt) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    GameObject& turret = fortress_part(main, kFortressTurret);
    PlayerState& p = place_player(0, 100, 0);
    fortress_part_work(turret).target = &p.head;
    struct Case {
        int dy;  // target y - turret y
        FortressSteer mode;
    };
    const Case cases[] = {{0, kSteerBrake}, {24, kSteerBrake}, {-24, kSteerBrake},
                          {25, kSteerSink}, {-25, kSteerClimb}, {200, kSteerSink}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dy);
        p.head.y = turret.head.y + k.dy * 65536;
        boss3_steer_to_target(main, fortress_scripts.patterns[5] + kScriptFrameBytes);
        EXPECT_EQ(fortress_work(main).steer_mode, k.mode);
    }
}

TEST_F(Mira2Fortress, TheSecondGunTakesAnotherTargetWhileTwoOrMorePlayersAreInPlay) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    GameObject& turret = fortress_part(main, kFortressTurret);
    struct Case {
        int players_in_game;
        std::vector<int> in_play;
        bool differ;
    };
    const Case cases[] = {
        {1, {0}, false},
        {2, {0, 1}, true},
        {3, {0, 1, 2}, true},
        {3, {1, 2}, true},
        {2, {1}, false},  // one of two out: both guns on the one left, no endless choosing
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.players_in_game);
        for (PlayerState& p : game_state.players) p.head.state = 0;
        for (int i : k.in_play) place_player(i, 100 + 20 * i, 100);
        game_state.flow.players_in_game = static_cast<uint8_t>(k.players_in_game);
        for (uint16_t seed = 0; seed < 40; ++seed) {
            game_state.random = static_cast<uint16_t>(seed * 1637);
            fortress_part_work(turret).countdown = 1;
            boss3_gun_timer(turret);
            const FortressPartWork& g1 = fortress_part_work(fortress_part(main, kFortressGun1));
            const FortressPartWork& g2 = fortress_part_work(fortress_part(main, kFortressGun2));
            EXPECT_EQ(g1.target.get() != g2.target.get(), k.differ) << seed;
            EXPECT_EQ(g1.countdown, 4);
            EXPECT_EQ(g2.countdown, 8);
            EXPECT_EQ(fortress_part_work(turret).countdown, 90);
        }
    }
}

// The boss held still at (288, 128): its script and moves stopped, the parts
// placed once.
GameObject& held_boss() {
    GameObject& main = *start_boss(1);
    main.head.y = fixed(128);
    boss3_move(main);
    main.handler_active = main.handler_other = kHandlerAnimStep;
    main.anim_timer = 255;
    main.vx = main.vy = 0;
    return main;
}

TEST_F(Mira2Fortress, TheGunsFireThreeShellsEachTwelveFramesApartTheSecondFourFramesAfterTheFirst) {
    GameObject& main = held_boss();
    GameObject& turret = fortress_part(main, kFortressTurret);
    GameObject& gun1 = fortress_part(main, kFortressGun1);
    GameObject& gun2 = fortress_part(main, kFortressGun2);
    place_player(0, 150, 128);  // left of both guns, within range
    turret.handler_active = fortress_id(kFtBoss3GunTimer);
    fortress_part_work(turret).countdown = 1;
    std::vector<int> from_gun1, from_gun2;
    std::vector<int> gun1_frames;
    bool seen[kPoolBRunSlots] = {};
    for (int f = 1; f <= 140; ++f) {
        run_frame();
        gun1_frames.push_back(fortress_part_work(gun1).frame_index);
        for (int i = 0; i < kPoolBSlots; ++i) {
            const GameObject& o = game_state.objects.pool_b_run[i];
            const bool shell = o.head.state != 0 && o.head.param == kParamFortressShell;
            if (shell && !seen[i]) {
                const int dy1 = std::abs(pixels(o.head.y) - pixels(gun1.head.y));
                const int dy2 = std::abs(pixels(o.head.y) - pixels(gun2.head.y));
                (dy1 < dy2 ? from_gun1 : from_gun2).push_back(f);
            }
            seen[i] = shell;
        }
    }
    // The timer's first count ends on frame 1; gun 1 starts 4 frames later and
    // gun 2 8; each steps every 4 frames through 3, 2, 1 and fires on 1, nine
    // steps; the timer comes round again 90 frames later.
    EXPECT_EQ(from_gun1, (std::vector<int>{13, 25, 37, 103, 115, 127}));
    EXPECT_EQ(from_gun2, (std::vector<int>{17, 29, 41, 107, 119, 131}));
    EXPECT_EQ(gun1_frames[5 - 1], 3);
    EXPECT_EQ(gun1_frames[9 - 1], 2);
    EXPECT_EQ(gun1_frames[13 - 1], 1);
    EXPECT_EQ(gun1_frames[17 - 1], 3);
}

TEST_F(Mira2Fortress, TheBeamTurretCharges100FramesFires30CoolsFor40ThenTakesANewTarget) {
    GameObject& main = held_boss();
    GameObject& turret = fortress_part(main, kFortressTurret);
    GameObject& base = fortress_part(main, kFortressBase);
    place_player(0, 100, 128);
    turret.handler_active = fortress_id(kFtBoss3BeamStart);
    request_rings_reset();
    std::vector<int> on, off, sounds_86, sounds_246;
    uint8_t length = 0;
    for (int f = 1; f <= 300; ++f) {
        run_frame();
        const uint8_t now = beam_work(base).length;
        if (now != length) (now != 0 ? on : off).push_back(f);
        length = now;
        for (int code : sounds()) (code == 86 ? sounds_86 : sounds_246).push_back(code == 86 || code == 246 ? f : -1);
        request_rings_reset();
    }
    sounds_246.erase(std::remove(sounds_246.begin(), sounds_246.end(), -1), sounds_246.end());
    EXPECT_EQ(on, (std::vector<int>{101, 272}));
    EXPECT_EQ(off, (std::vector<int>{131}));
    EXPECT_EQ(sounds_86, on);
    EXPECT_EQ(sounds_246, (std::vector<int>{171}));
}

TEST_F(Mira2Fortress, TheTurretTurnsOneFrameIndexEveryTenFramesTowardItsAimEntry) {
    GameObject& main = held_boss();
    GameObject& turret = fortress_part(main, kFortressTurret);
    PlayerState& p = place_player(0, 0, 0);
    turret.handler_active = fortress_id(kFtBoss3BeamStart);
    run_frame();
    FortressPartWork& tw = fortress_part_work(turret);
    tw.target = &p.head;
    struct Case {
        int dx, dy;   // target - turret
        uint8_t want; // 1 for directions 0-14, 2, 3, 4 for 15-17, 5 for 18-31
    };
    const Case cases[] = {{-150, 0, 3}, {-100, -100, 5}, {-100, 100, 1}, {-150, 0, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
        p.head.x = turret.head.x + k.dx * 65536;
        p.head.y = turret.head.y + k.dy * 65536;
        tw.countdown = 250;  // charging all along
        tw.aim_count = 10;
        const int from = tw.frame_index;
        const int steps = std::abs(from - k.want);
        for (int s = 1; s <= steps; ++s) {
            run_frames(9);
            EXPECT_EQ(tw.frame_index, from + (k.want > from ? s - 1 : 1 - s));
            run_frame();
            EXPECT_EQ(tw.frame_index, from + (k.want > from ? s : -s));
        }
        run_frames(10);
        EXPECT_EQ(tw.frame_index, k.want);
    }
}

TEST_F(Mira2Fortress, AGunFiresNoShellWhereItsRangeTableHasNoEntry) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    GameObject& gun = fortress_part(main, kFortressGun1);
    gun.head.x = fixed(300);
    gun.head.y = fixed(200);
    PlayerState& p = place_player(0, 0, 0);
    fortress_part_work(gun).target = &p.head;
    struct Case {
        int dx, dy;  // target - gun
        bool shell;
    };
    const Case cases[] = {
        {-100, 40, true},   {-255, 0, true},   {-255, 255, true}, {-40, -255, true},
        {-256, 0, false},   // 256 px or more to the left
        {10, 0, false},     // right of the gun
        {-100, 256, false}, {-100, -256, false},  // more than 255 px above or below
        {-10, 10, false},   // the table's 255: too near
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy);
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        request_rings_reset();
        p.head.x = gun.head.x + k.dx * 65536;
        p.head.y = gun.head.y + k.dy * 65536;
        GameObject* shell = boss3_gun_fire(gun);
        EXPECT_EQ(shell != nullptr, k.shell);
        const auto heard = sounds();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 35), k.shell ? 1 : 0);
        if (!shell) continue;
        EXPECT_EQ(shell->head.param, kParamFortressShell);
        EXPECT_EQ(shell->attack, 15);
        // Made at (gun x + 25, gun y); its arc's first frame has moved it once.
        EXPECT_EQ(shell->head.x, fixed(325) + shell->vx * 256);
        EXPECT_EQ(shell->head.y, fixed(200) + shell->vy * 256);
        GameObject* shadow = fortress_shell_work(*shell).shadow.get();
        ASSERT_NE(shadow, nullptr);
        EXPECT_NE(shadow->head.state, kObjFree);
    }
}

TEST_F(Mira2Fortress, AFarShellRunsUpOnePixelAFrameBeforeItsArc) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& gun = fortress_part(*m, kFortressGun1);
    gun.head.x = fixed(300);
    gun.head.y = fixed(60);
    PlayerState& p = place_player(0, 300 - 250, 60 + 250);
    fortress_part_work(gun).target = &p.head;
    GameObject* s = boss3_gun_fire(gun);
    ASSERT_NE(s, nullptr);
    GameObject& shell = *s;
    // (250, 250) is row 7, column 7 of the table: about ten cells away, a
    // run-up of six 32-frame stretches before the class 3 arc.
    const uint8_t range = fortress_range_table[7][7];
    ASSERT_GE(range, 200);
    const int run_up = (range & 7) * 32;
    EXPECT_EQ(run_up, 6 * 32);
    EXPECT_EQ(fortress_shell_work(shell).run_up, run_up);
    EXPECT_EQ(shell.handler_active, fortress_id(kFtBoss3ShellRunUp));
    for (int f = 1; f <= run_up; ++f) {
        run_frame();
        ASSERT_EQ(pixels(shell.head.x), 325 - f);
        ASSERT_EQ(pixels(shell.head.y), 60);
    }
    run_frame();
    EXPECT_EQ(shell.handler_active, kHandlerAnimStep);
    EXPECT_NE(shell.vy, 0);  // on its arc
}

TEST_F(Mira2Fortress, AShellLandsInTheBlastAndFreesOnlyItsOwnShadow) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    m->handler_active = m->handler_other = kHandlerAnimStep;  // the boss stands: the gun stays put
    m->anim_timer = 255;
    m->vx = m->vy = 0;
    GameObject& gun = fortress_part(*m, kFortressGun1);
    gun.head.x = fixed(300);
    gun.head.y = fixed(100);
    PlayerState& p = place_player(0, 200, 140);  // row 1, column 3: an arc of class 2
    fortress_part_work(gun).target = &p.head;
    for (bool shadow_still_its_own : {true, false}) {
        SCOPED_TRACE(shadow_still_its_own);
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        GameObject* s = boss3_gun_fire(gun);
        ASSERT_NE(s, nullptr);
        GameObject& shell = *s;
        GameObject* shadow = fortress_shell_work(shell).shadow.get();
        ASSERT_NE(shadow, nullptr);
        if (!shadow_still_its_own) {
            // The shadow's slot freed and taken by something else.
            shadow->head.param = 1;
            shadow->handler_active = shadow->handler_other = kHandlerAnimStep;
            shadow->anim_timer = 255;
        }
        for (int f = 0; f < shell_arc_frames(2) + 1 && shell.layer != 4; ++f) run_frame();
        EXPECT_EQ(shell.layer, 4);
        EXPECT_EQ(shell.flags, 0x5b);
        EXPECT_EQ(shadow->head.state == kObjFree, shadow_still_its_own);
    }
}

TEST_F(Mira2Fortress, TheBeamGrowsASegmentEveryFiveFramesToSixteenAndRetractsFromItsTip) {
    GameObject* m = start_boss(1);
    ASSERT_NE(m, nullptr);
    GameObject& main = *m;
    main.handler_active = main.handler_other = kHandlerAnimStep;  // stands where it is
    main.anim_timer = 255;
    main.vx = main.vy = 0;
    GameObject& base = fortress_part(main, kFortressBase);
    auto segments = [] {
        std::vector<int> numbers;
        for (const GameObject& o : game_state.objects.pool_a)
            if (o.head.state != 0 && o.head.param == kParamBeamSegment) numbers.push_back(beam_work(const_cast<GameObject&>(o)).number);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    beam_work(base).length = kBeamSegments;
    std::vector<int> counts;
    for (int f = 0; f < 120; ++f) {
        run_frame();
        counts.push_back(static_cast<int>(segments().size()));
    }
    // One more every 5 frames, never past 16.
    for (size_t f = 1; f < counts.size(); ++f) EXPECT_LE(counts[f] - counts[f - 1], 1) << f;
    EXPECT_EQ(counts.back(), 16);
    int grown_at = 0;
    while (counts[grown_at] < 16) ++grown_at;
    int one_at = 0;
    while (counts[one_at] < 1) ++one_at;
    EXPECT_EQ(grown_at - one_at, 15 * 5);
    std::vector<int> all;
    for (int n = 1; n <= 16; ++n) all.push_back(n);
    EXPECT_EQ(segments(), all);
    // Each segment's parent is the one before it; the first's is the base.
    for (GameObject& o : game_state.objects.pool_a) {
        if (o.head.state == 0 || o.head.param != kParamBeamSegment) continue;
        GameObject* parent = beam_work(o).parent.get();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(beam_work(*parent).number, beam_work(o).number - 1);
        EXPECT_EQ(beam_work(*parent).child.get(), &o);
        EXPECT_EQ(o.layer, 4);
        EXPECT_EQ(o.attack, 20);
        EXPECT_EQ(o.shot_w, 0);
    }
    // The length back to 0: the tip goes first, one at a time.
    beam_work(base).length = 0;
    std::vector<int> before = segments();
    for (int f = 0; f < 400 && !before.empty(); ++f) {
        run_frame();
        const std::vector<int> now = segments();
        if (now.size() < before.size()) {
            ASSERT_EQ(now.size() + 1, before.size());
            EXPECT_EQ(std::vector<int>(before.begin(), before.end() - 1), now);
        }
        before = now;
    }
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(beam_work(base).child.get(), nullptr);
}

}  // namespace
