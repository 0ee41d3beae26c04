// The grappler (list-A type 12): set-up by variant, the action choice by the
// distance and depth classes, the grab's window, damage, carry and throw, the
// patience and the leave, the answers to hits, the escort rules and the
// removal's count.
#include <gtest/gtest.h>

#include "games/tallowmere/data/animations/grab_enemy_animations.h"
#include "games/tallowmere/program/enemies/grappler12.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {
namespace {

using Grappler = EnemiesTest;
using namespace grappler;

constexpr uint16_t kGrapplerType = 12;

uint32_t grappler_set_up(uint8_t variant, int16_t x, int16_t depth) {
    return EnemiesTest::spawn_a_set_up(kGrapplerType, variant, x, depth);
}

// Puts the body into an action at its first step, facing as given.
void start(uint32_t o, uint8_t a, uint8_t flip, uint8_t step = 0) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, action, a);
    obj_set_b(o, obj::sub_state, step);
    obj_set_b(o, obj::flip, flip);
}

// The player's four state bytes +4..+7.
std::vector<int> state_bytes(uint32_t p) {
    return {obj_b(p, 4), obj_b(p, 5), obj_b(p, 6), obj_b(p, 7)};
}

TEST_F(Grappler, SetUpTakesTheVariantsPaletteAwardVitalityAndAttacks) {
    struct Case {
        uint8_t variant;
        uint16_t difficulty;  // level = difficulty / 2
        uint8_t palette;
        uint16_t points;
        int16_t vitality, punch, grab;
    } cases[] = {
        {0, 0, 25, 37, 60, 34, 36},  {0, 15, 25, 37, 60, 38, 40}, {2, 0, 1, 45, 100, 36, 38},
        {2, 9, 1, 45, 100, 38, 40},  {4, 0, 24, 46, 90, 38, 40},  {4, 15, 24, 46, 90, 44, 46},
        {7, 4, 25, 37, 60, 35, 37},  // a damaged variant byte runs as variant 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " difficulty " << c.difficulty);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        player_in_play(0, 100, 40);
        const uint32_t o = grappler_set_up(c.variant, 300, 40);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_b(o, obj::palette), c.palette);
        EXPECT_EQ(obj_w(o, points), c.points);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(obj_ws(o, patience), 1200);
        EXPECT_EQ(obj_l(o, target), a5_address(player_record(0)));
        EXPECT_EQ(obj_b(o, obj::flip), 32) << "the target stands to its left";
        start(o, kGrapplerPunch1, 32);
        frame();
        EXPECT_EQ(obj_ws(o, patience), 1199) << "a frame of routine 2 takes one";
        EXPECT_EQ(obj_ws(o, obj::attack), c.punch);
        start(o, kGrapplerGrab, 32);
        frame();
        EXPECT_EQ(obj_ws(o, obj::attack), c.grab);
        EXPECT_EQ(obj_ws(o, obj::vx), c.variant == 2 ? -1376 : c.variant == 4 ? -1536 : -1152);
        EXPECT_EQ(obj_b(o, attempts), 1);
        obj_set_b(o, obj::active, 0);
    }
}

// Row 3 x distance class + depth class, the pair by the random nibble; both
// ends of each window belong to it.
TEST_F(Grappler, TheActionChoiceReadsTheRowOfTheDistanceAndDepthClasses) {
    struct Case {
        int16_t dx, dz;  // body less target
        uint16_t nibble;
        uint8_t timer, action, direction;
    } cases[] = {
        {64, 0, 0, 0, kGrapplerPunch1, 8},    // row 1: 0/8
        {-64, 0, 8, 16, kGrapplerWalk, 1},    // row 1 pair 8: 16/1
        {65, 0, 0, 0, kGrapplerPunch1, 8},    // row 4 (65 is the middle class): 0/8
        {112, 0, 13, 24, kGrapplerWalk, 2},   // row 4 pair 13: 24/2
        {113, 0, 6, 0, kGrapplerGrab, 9},     // row 7 pair 6: 0/9
        {-113, 0, 15, 0, kGrapplerStand, 10}, // row 7 pair 15: 0/10
        {0, 8, 0, 0, kGrapplerPunch1, 8},     // row 1: 8 is level
        {0, 9, 0, 32, kGrapplerWalk, 2},      // row 0: above 8
        {0, -8, 9, 16, kGrapplerWalk, 1},     // row 1 pair 9: 16/1 (-8 is level)
        {0, -9, 13, 64, kGrapplerWalk, 6},    // row 2 pair 13: 64/6
        {80, 20, 15, 0, kGrapplerStand, 10},  // row 3 pair 15
        {80, -20, 14, 0, kGrapplerStand, 10}, // row 5 pair 14
        {200, 20, 8, 16, kGrapplerWalk, 5},   // row 6 pair 8
        {200, -20, 10, 16, kGrapplerWalk, 0}, // row 8 pair 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dz " << c.dz << " nibble " << c.nibble);
        obj_pools_init_all();
        player_in_play(0, 300, 40);
        a5_ww(kRandom16, c.nibble);
        const uint32_t o = grappler_set_up(0, static_cast<int16_t>(300 + c.dx), static_cast<int16_t>(40 + c.dz));
        EXPECT_EQ(obj_b(o, timer), c.timer);
        EXPECT_EQ(obj_b(o, action), c.action);
        EXPECT_EQ(obj_b(o, obj::direction), c.direction);
        obj_set_b(o, obj::active, 0);
    }
}

// A walk takes the variant's set-B entry for its direction, X mirrored when
// the body faces right.
TEST_F(Grappler, AWalkTakesItsVariantsSpeedsMirroredByTheFacing) {
    struct Case {
        uint8_t variant;
        int16_t dx;      // body less target; row 7 (far, level)
        uint16_t nibble; // pair 3: 16/4; pair 0: 16/0
        int16_t vx, vz;
    } cases[] = {
        {0, 200, 0, 0, 192},     {0, 200, 3, 0, -192},  {2, 200, 0, 0, 213},
        {4, -200, 0, 0, 245},    {4, -200, 3, 0, -245},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " nibble " << c.nibble);
        obj_pools_init_all();
        player_in_play(0, 300, 40);
        a5_ww(kRandom16, c.nibble);
        const uint32_t o = grappler_set_up(c.variant, static_cast<int16_t>(300 + c.dx), 40);
        ASSERT_EQ(obj_b(o, action), kGrapplerWalk);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::vz), c.vz);
        obj_set_b(o, obj::active, 0);
    }
    // Direction 2 (the X entry): 460 for variant 0, toward -X facing left.
    obj_pools_init_all();
    player_in_play(0, 300, 40);
    a5_ww(kRandom16, 0);
    const uint32_t o = grappler_set_up(0, 300, 31);  // row 0: 32/2
    ASSERT_EQ(obj_b(o, obj::direction), 2);
    EXPECT_EQ(obj_ws(o, obj::vx), 460) << "facing left (+46 = 32) keeps the table's X";
}

// The lunge catches a standing player 12 either side of the point 32 ahead
// and 5 in depth; the player's +52, +92, height, routine and the no-harm
// byte each keep him free.
TEST_F(Grappler, TheGrabCatchesOnlyAStandingPlayerInItsWindow) {
    struct Case {
        const char* name;
        uint8_t flip;
        int16_t off, dz;  // reach point less player X; body Z less player Z
        int16_t height;
        uint8_t routine, flash, no_harm;
        uint16_t heavy;
        bool caught;
    } cases[] = {
        {"left, -12", 32, -12, 0, 0, 2, 0, 0, 0, true},   {"left, 12", 32, 12, 0, 0, 2, 0, 0, 0, true},
        {"left, -13", 32, -13, 0, 0, 2, 0, 0, 0, false},  {"left, 13", 32, 13, 0, 0, 2, 0, 0, 0, false},
        {"right, -12", 0, -12, 0, 0, 2, 0, 0, 0, true},   {"right, 13", 0, 13, 0, 0, 2, 0, 0, 0, false},
        {"depth 5", 32, 0, 5, 0, 2, 0, 0, 0, true},       {"depth -5", 32, 0, -5, 0, 2, 0, 0, 0, true},
        {"depth 6", 32, 0, 6, 0, 2, 0, 0, 0, false},      {"depth -6", 32, 0, -6, 0, 2, 0, 0, 0, false},
        {"in the air", 32, 0, 0, 1, 2, 0, 0, 0, false},   {"hurt", 32, 0, 0, 0, 4, 0, 0, 0, false},
        {"blinking", 32, 0, 0, 0, 2, 5, 0, 0, false},     {"word +92", 32, 0, 0, 0, 2, 0, 0, 1, false},
        {"no-harm byte", 32, 0, 0, 0, 2, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        recorder->noMiss = 1;
        const int16_t body_x = 300;
        const int16_t reach = static_cast<int16_t>(body_x + (c.flip == 32 ? -32 : 32));
        const uint32_t p = player_in_play(0, static_cast<int16_t>(reach - c.off), static_cast<int16_t>(40 - c.dz));
        obj_set_w(p, obj::y_pixel, static_cast<uint16_t>(c.height));
        obj_set_b(p, obj::routine, c.routine);
        obj_set_b(p, 52, c.flash);
        obj_set_w(p, 92, c.heavy);
        a5_wb(kStageEndSignal, c.no_harm);
        const uint32_t o = grappler_set_up(0, body_x, 40);
        obj_set_l(o, target, p);
        start(o, kGrapplerGrab, c.flip, 6);  // the lunge, standing still
        obj_set_w(o, obj::vx, 0);
        obj_set_w(o, obj::ax, 0);
        obj_set_w(o, obj::attack, 36);
        frame();
        a5_wb(kStageEndSignal, 0);
        EXPECT_EQ(obj_b(o, holding), c.caught ? 1 : 0);
        EXPECT_EQ(obj_b(o, obj::sub_state), c.caught ? 8 : 6);
        EXPECT_EQ(obj_ws(p, obj::vitality), c.caught ? 64 : 100);
        EXPECT_EQ(recorder->noMiss, c.caught ? 0 : 1);
        if (c.caught) {
            EXPECT_EQ(state_bytes(p), (std::vector<int>{4, 4, 2, 0}));
            EXPECT_EQ(obj_l(p, 88), o);
            EXPECT_EQ(obj_b(p, obj::flip), body_x < obj_ws(p, obj::x_pixel) ? 32 : 0);
        }
        obj_set_b(o, obj::active, 0);
    }
}

// Damage is the attack less the player's defence, at least 1, and the
// vitality stops at 0.
TEST_F(Grappler, GrabDamageIsAtLeastOneAndVitalityStopsAtZero) {
    struct Case {
        int16_t attack, defence, vitality, after;
    } cases[] = {{36, 10, 100, 74}, {36, 50, 100, 99}, {36, 36, 1, 0}, {36, 0, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attack " << c.attack << " defence " << c.defence);
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 268, 40);
        obj_set_w(p, 68, static_cast<uint16_t>(c.defence));
        obj_set_w(p, obj::vitality, static_cast<uint16_t>(c.vitality));
        const uint32_t o = grappler_set_up(0, 300, 40);
        start(o, kGrapplerGrab, 32, 6);
        obj_set_w(o, obj::vx, 0);
        obj_set_w(o, obj::attack, static_cast<uint16_t>(c.attack));
        frame();
        EXPECT_EQ(obj_ws(p, obj::vitality), c.after);
        obj_set_b(o, obj::active, 0);
    }
}

// The whole grab from its first step: the lunge catches, the miss is noted
// once, the player is carried 16 frames at the body's side at his class's
// height and thrown with vy 512, ay -48 and vx -768 mirrored by his facing.
TEST_F(Grappler, ALungeCatchesCarriesSixteenFramesAndThrows) {
    struct Case {
        int16_t body_x, player_x;
        uint8_t cls;
        int16_t held_height, thrown_vx;
    } cases[] = {{300, 200, 0, 8, -768}, {100, 200, 4, 28, 768}, {300, 200, 1, 16, -768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "body at " << c.body_x << " class " << int(c.cls));
        obj_pools_init_all();
        recorder->noMiss = 1;
        a5_ww(kDifficultyWord, 0);
        const uint32_t p = player_in_play(0, c.player_x, 40);
        obj_set_b(p, 54, c.cls);
        obj_set_w(p, 68, 10);
        const uint32_t o = grappler_set_up(0, c.body_x, 40);
        start(o, kGrapplerGrab, c.body_x > c.player_x ? 32 : 0);
        int n = 0;
        while (obj_b(p, obj::routine) == 2 && n < 80) frame(), ++n;
        ASSERT_EQ(state_bytes(p), (std::vector<int>{4, 4, 2, 0}));
        EXPECT_GE(n, 8 + 16) << "two wind-ups before the lunge";
        EXPECT_EQ(obj_ws(p, obj::vitality), 100 - (36 - 10));
        EXPECT_EQ(recorder->noMiss, 0);
        recorder->noMiss = 1;
        const int16_t side = c.body_x > c.player_x ? -40 : 40;
        for (int f = 1; f <= 15; ++f) {
            // The hold places the player beside the body, then the body moves on.
            const int16_t body_before = obj_ws(o, obj::x_pixel);
            frame();
            ASSERT_EQ(state_bytes(p), (std::vector<int>{4, 4, 2, 0})) << "frame " << f << " of the carry";
            EXPECT_EQ(obj_ws(p, obj::x_pixel), body_before + side);
            EXPECT_EQ(obj_ws(p, obj::z_pixel), 39);
            EXPECT_EQ(obj_ws(p, obj::y_pixel), c.held_height);
            EXPECT_EQ(obj_l(p, 88), o);
        }
        frame();
        EXPECT_EQ(state_bytes(p), (std::vector<int>{4, 12, 0, 0}));
        EXPECT_EQ(obj_ws(p, obj::vy), 512);
        EXPECT_EQ(obj_ws(p, obj::ay), -48);
        EXPECT_EQ(obj_ws(p, obj::vx), c.thrown_vx);
        EXPECT_EQ(obj_ws(p, obj::ax), 0);
        EXPECT_EQ(obj_l(p, obj::vz), 0u);
        EXPECT_EQ(obj_b(p, obj::contact_effect), 1);
        EXPECT_EQ(recorder->noMiss, 1) << "the miss is noted once, at the catch";
        EXPECT_EQ(obj_b(o, obj::sub_state), 10);
        obj_set_b(o, obj::active, 0);
    }
}

// Holds the body standing (its timer long) with the body box, so that a hit
// test meets it in a known state.
void hold_standing(uint32_t o) {
    start(o, kGrapplerStand, 32, 2);
    obj_set_b(o, timer, 200);
    obj_set_w(o, obj::hitbox, kBodyBox);
    obj_set_b(o, obj::hit_flags, 3);
}

// Each kind of hit on a body of variant 0 struck for 10 by player 2.
TEST_F(Grappler, EachKindOfHitHasItsAnswer) {
    struct Case {
        const char* name;
        uint8_t kind, code;
        int16_t vitality;
        uint8_t grab_step;  // 0: not grabbing
        uint8_t branch;
        int16_t vitality_after;
        int sounds;
    } cases[] = {
        {"plain", 1, 0, 60, 0, kGrapplerStagger, 50, 1},
        {"after the throw", 1, 0, 60, 10, kGrapplerKnocked, 50, 1},
        {"during the hold", 1, 0, 60, 8, kGrapplerKnocked, 50, 1},
        {"last vitality", 1, 0, 10, 0, kGrapplerDeath, 0, 1},
        {"item kind 4", 7, 4, 60, 0, kGrapplerHandOver, 50, 0},
        {"item kind 5", 7, 5, 60, 10, kGrapplerHandOver, 50, 0},
        {"marked, other code", 7, 0, 60, 0, kGrapplerStagger, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(1, 100, 40);
        const uint32_t o = grappler_set_up(0, 200, 40);
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(c.vitality));
        hold_standing(o);
        if (c.grab_step != 0) {
            obj_set_b(o, action, kGrapplerGrab);
            obj_set_b(o, obj::sub_state, c.grab_step);
            obj_set_b(o, timer, 100);
        }
        attack_at(200, 40, c.kind, 10, 1, c.code);
        a5_ww(kModeFrames, 0);
        frame();
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(obj_b(o, obj::sub_state), c.branch);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality_after);
        EXPECT_EQ(obj_l(o, striker), a5_address(player_record(1)));
        EXPECT_EQ(count_of(ring(kSoundRing), 99), c.sounds);
        if (c.branch == kGrapplerHandOver) {
            EXPECT_EQ(obj_b(o, item_kind), c.code == 4 ? 0 : 3);
        }
        if (c.branch == kGrapplerStagger || c.branch == kGrapplerKnocked) {
            EXPECT_EQ(obj_b(o, flash), 3);
        }
        obj_set_b(o, obj::active, 0);
    }
}

// A body touching a player makes its hit spark only while list F has a slot;
// with list F full nothing is written through the last slot pointer.
TEST_F(Grappler, ATouchMakesTheSparkOnlyWhileListFHasASlot) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "list F full" : "list F free");
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 100, 40);
        obj_set_w(p, prh::kNoGuard, 1);
        const uint32_t o = grappler_set_up(0, 200, 40);
        hold_standing(o);
        place(p, 200, 0, 40);
        obj_set_b(o, obj::hit_flags, 7);
        obj_set_w(o, obj::attack, 30);
        obj_set_w(o, spark_x, static_cast<uint16_t>(-60));
        obj_set_w(o, spark_y, 30);
        if (full)
            for (int i = 0; i < 50; ++i) obj_alloc_f();
        const uint32_t bystander = a5_address(0xCD00);
        obj_set_w(bystander, obj::type, 0x7777);
        M68kRegs.A1 = bystander;
        a5_ww(kModeFrames, 0);
        frame();
        EXPECT_NE(obj_w(o, obj::hit_result) & 0x40, 0) << "the body touched the player";
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_w(bystander, obj::type), 0x7777);
        const uint32_t spark = a5_address(0xF300) + 49u * 128u;
        EXPECT_EQ(obj_b(spark, obj::active) != 0 && obj_w(spark, obj::type) == 148, !full);
        if (!full) {
            EXPECT_EQ(obj_ws(spark, obj::x_pixel), 140);
            EXPECT_EQ(obj_ws(spark, obj::y_pixel), 30);
            EXPECT_EQ(obj_ws(spark, obj::z_pixel), 39);
        }
        obj_set_b(o, obj::active, 0);
    }
}

// A punch that ends with no vitality left is the death, and the hit test
// does not meet the body again in that frame (a struck item kind would turn
// the dead body into a hand-over).
TEST_F(Grappler, APunchEndingInTheDeathIsNotHitAgainThatFrame) {
    sound_ring_reset();
    player_in_play(0, 100, 40);
    const uint32_t o = grappler_set_up(0, 200, 40);
    start(o, kGrapplerPunch1, 32, 2);
    obj_set_w(o, obj::vitality, 0);
    M68kRegs.A4 = grappler_anim_table(kGrapplerPunch);
    M68kRegs.D0 = 3;  // its last record
    M68kRegs.A0 = o;
    obj_anim_set();
    int n = 0;
    while (obj_b(o, obj::routine) == 2 && n < 20) {
        if (obj_b(o, obj::anim_control) == 0xFE && obj_b(o, obj::anim_timer) == 1) {
            obj_set_w(o, obj::hitbox, kBodyBox);
            attack_at(200, 40, 7, 10, 0, 5);
        }
        a5_ww(kModeFrames, 0);  // every frame a frame of the hit test
        frame(), ++n;
    }
    attack_clear();
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state), kGrapplerDeath);
    EXPECT_EQ(count_of(ring(kSoundRing), 99), 1);
}

// After every stagger (10 + 10 + 10 frames after its first step) the body
// punches.
TEST_F(Grappler, AfterAStaggerTheBodyPunches) {
    player_in_play(0, 100, 40);
    const uint32_t o = grappler_set_up(0, 200, 40);
    hold_standing(o);
    attack_at(200, 40, 1, 10, 0);
    a5_ww(kModeFrames, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::sub_state), kGrapplerStagger);
    frames(30);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, action), kGrapplerPunch1);
    EXPECT_EQ(obj_b(o, obj::sub_state), 0);
}

// Knocked up out of the grab: it falls from 48 to the ground (and stays on
// it), slides at 768 away from its facing, stands 16 frames and chooses again.
TEST_F(Grappler, AKnockedUpBodyLandsOnTheGroundSlidesAndRecovers) {
    player_in_play(0, 100, 40);
    const uint32_t o = grappler_set_up(0, 200, 40);
    hold_standing(o);
    obj_set_b(o, action, kGrapplerGrab);
    obj_set_b(o, obj::sub_state, 10);
    attack_at(200, 40, 1, 10, 0);
    a5_ww(kModeFrames, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::sub_state), kGrapplerKnocked);
    frame();
    EXPECT_EQ(obj_b(o, obj::shadow), 1);
    int n = 1;
    while (obj_b(o, obj::sub_state2) == 2 && n < 100) frame(), ++n;
    ASSERT_EQ(obj_b(o, obj::sub_state2), 4);
    EXPECT_EQ(n, 32) << "48 pixels at ay -24";
    EXPECT_EQ(obj_l(o, obj::y), 0u);
    EXPECT_EQ(obj_ws(o, obj::vx), obj_b(o, obj::flip) == 32 ? -768 : 768);
    frames(10 + 15);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, obj::shadow), 0);
}

// The death: the award is the striker's bits and the variant's points (plus
// 96 with the award cheat) once the fall ends; the slot goes back.
TEST_F(Grappler, TheDeathAwardsTheStrikerAndTheSlotReturns) {
    struct Case {
        uint8_t variant, owner;
        bool cheat;
        uint16_t award;
    } cases[] = {{0, 0, false, 37}, {2, 1, false, 0x100 + 45}, {4, 2, true, 0x200 + 46 + 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant));
        obj_pools_init_all();
        score_award_queue_reset();
        set_cheat(26, 1, c.cheat ? 1 : 0);
        player_in_play(c.owner, 100, 40);
        const uint32_t o = grappler_set_up(c.variant, 200, 40);
        obj_set_w(o, obj::vitality, 5);
        hold_standing(o);
        attack_at(200, 40, 1, 10, c.owner);
        a5_ww(kModeFrames, 0);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::sub_state), kGrapplerDeath);
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < 300) frame(), ++n;
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{c.award});
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolALow)), 16);
    }
    set_cheat(26, 1, 0);
}

TEST_F(Grappler, AHandOverGivesTheItemAfter32FramesAndLeaves) {
    player_in_play(0, 100, 40);
    const uint32_t o = grappler_set_up(0, 200, 40);
    hold_standing(o);
    attack_at(200, 40, 7, 10, 0, 5);
    a5_ww(kModeFrames, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::sub_state), kGrapplerHandOver);
    frames(31);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 6);
    const uint32_t item = a5_address(0x0C00 + 9 * 128);
    EXPECT_EQ(obj_w(item, obj::type), 4);
    EXPECT_EQ(obj_b(item, 54), 3);
    EXPECT_EQ(obj_ws(item, obj::y_pixel), 32);
    frame();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

// After six grab attempts, past its patience or once it gave up, the next
// choice makes a leaver that walks to the nearer side and is removed off the
// screen.
TEST_F(Grappler, ItGivesUpAfterSixGrabsOrItsPatienceAndLeaves) {
    struct Case {
        const char* name;
        uint8_t attempts_made;
        int16_t patience_left;
        int16_t x;
        uint8_t leaves, flip;
        int16_t vx;
    } cases[] = {
        {"six grabs, left half", 6, 500, 100, 1, 0, -768},
        {"five grabs", 5, 500, 100, 0, 0, 0},
        {"patience negative, right half", 0, -1, 300, 1, 32, 768},
        {"patience at 0", 0, 0, 300, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        a5_ww(kCameraX, 0);
        player_in_play(0, 200, 40);
        const uint32_t o = grappler_set_up(0, c.x, 40);
        start(o, kGrapplerStand, 0, 2);
        obj_set_b(o, timer, 1);
        obj_set_b(o, attempts, c.attempts_made);
        obj_set_w(o, patience, static_cast<uint16_t>(c.patience_left));
        frame();  // the choice
        EXPECT_EQ(obj_b(o, gives_up), c.leaves);
        if (c.leaves == 0) {
            EXPECT_NE(obj_b(o, action), kGrapplerLeaves);
            obj_set_b(o, obj::active, 0);
            continue;
        }
        EXPECT_EQ(obj_b(o, action), kGrapplerLeaves);
        frame();
        EXPECT_EQ(obj_b(o, obj::flip), c.flip);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < 200) frame(), ++n;
        EXPECT_EQ(obj_b(o, obj::active), 0) << "removed once off the screen";
    }
}

// An escort dies as soon as the camera mode is 0, whatever it does; while its
// leader blows it is carried 2.5 pixels a frame the leader's way.
TEST_F(Grappler, AnEscortIsCarriedByItsLeadersBlowAndDiesWithTheBoss) {
    player_in_play(0, 100, 40);
    const uint32_t boss = spawn_a(48, 0, 250, 40);
    obj_set_b(boss, obj::routine, 2);
    obj_set_b(boss, obj::active, 0);  // not run: its type is not built here
    obj_set_b(boss, leader_ground, 1);
    obj_set_b(boss, leader_action, 4);
    obj_set_b(boss, obj::sub_state, 2);
    obj_set_b(boss, obj::flip, 32);
    a5_wb(kCameraMode, 1);
    const uint32_t o = grappler_set_up(0, 200, 40);
    obj_set_w(o, escort, 1);
    obj_set_l(o, leader, boss);
    start(o, kGrapplerStand, 0, 2);
    obj_set_b(o, timer, 100);
    frame();
    EXPECT_EQ(obj_b(o, action), kGrapplerCarried);
    frame();  // its first step
    EXPECT_EQ(obj_b(o, obj::flip), 32) << "the leader's facing";
    const uint32_t x0 = obj_l(o, obj::x);
    frames(2);
    EXPECT_EQ(obj_l(o, obj::x) - x0, 2u * 0x28000u);
    obj_set_b(boss, obj::sub_state, 3);  // the blow is over
    frame();
    EXPECT_NE(obj_b(o, action), kGrapplerCarried);
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    a5_wb(kCameraMode, 0);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state), kGrapplerDeath);
}

// The removal lowers the counting spawner's word +92, not below 0, only while
// that slot is live and still holds the type word it had at the set-up.
TEST_F(Grappler, TheRemovalLowersOnlyItsOwnSpawnersCount) {
    struct Case {
        const char* name;
        uint8_t spawner_active;
        uint16_t type_now, count, after;
    } cases[] = {
        {"live", 1, 72, 2, 1}, {"at 0", 1, 72, 0, 0}, {"freed", 0, 72, 2, 2}, {"reused by another type", 1, 20, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        const uint32_t s = a5_address(0xE900);
        obj_set_b(s, obj::active, 1);
        obj_set_w(s, obj::type, 72);
        player_in_play(0, 100, 40);
        const uint32_t o = spawn_a(kGrapplerType, 0, 200, 40);
        obj_set_l(o, spawner, s);
        frame();  // the set-up notes the spawner's type word
        obj_set_b(s, obj::active, c.spawner_active);
        obj_set_w(s, obj::type, c.type_now);
        obj_set_w(s, 92, c.count);
        obj_set_b(o, obj::routine, 6);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(obj_w(s, 92), c.after);
    }
    obj_set_b(a5_address(0xE900), obj::active, 0);
}

}  // namespace
}  // namespace tallowmere_test
