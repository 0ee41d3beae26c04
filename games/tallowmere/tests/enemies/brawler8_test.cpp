// The brawler (list-A type 8): set-up by variant, the action choice by the
// distance and depth classes, the reach test, the answers to each kind of
// hit, the backstep and its window, the death flight and the award, the
// removal and its spawner's count.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {
namespace {

using Brawler = EnemiesTest;
using namespace brawler;

constexpr uint16_t kBrawlerType = 8;

// A brawler at (x, depth) of the variant, its set-up run.
uint32_t brawler_set_up(uint8_t variant, int16_t x, int16_t depth) {
    return EnemiesTest::spawn_a_set_up(kBrawlerType, variant, x, depth);
}

// Holds the brawler standing (action 3, its timer long), so that a hit test
// meets it in a known state; the frame's extra word as given.
void hold_standing(uint32_t o, uint16_t signal) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, action, kStand);
    obj_set_b(o, obj::sub_state, 2);
    obj_set_b(o, timer, 200);
    obj_set_w(o, obj::anim_signal, signal);
    obj_set_w(o, obj::hitbox, kBodyBox);
    obj_set_b(o, obj::hit_flags, 3);
}

TEST_F(Brawler, SetUpTakesTheVariantsPaletteAwardVitalityAndAttack) {
    struct Case {
        uint8_t variant;
        uint16_t difficulty;
        uint8_t palette;
        uint16_t points;
        int16_t vitality, attack;
    } cases[] = {
        {0, 0, 24, 37, 80, 33}, {0, 13, 24, 37, 80, 39}, {0, 14, 24, 37, 90, 42},
        {2, 0, 0, 45, 120, 36}, {2, 14, 0, 45, 120, 44}, {4, 0, 25, 46, 80, 38},
        {4, 8, 25, 46, 80, 43}, {4, 15, 25, 46, 90, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " difficulty " << c.difficulty);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        player_in_play(0, 100, 40);
        const uint32_t o = brawler_set_up(c.variant, 300, 40);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_b(o, obj::palette), c.palette);
        EXPECT_EQ(obj_w(o, points), c.points);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(obj_l(o, target), a5_address(player_record(0)));
        EXPECT_EQ(obj_b(o, obj::flip), 32) << "the target stands to its left";
        // The rush takes the variant's attack.
        obj_set_b(o, action, kRush);
        obj_set_b(o, obj::sub_state, 0);
        frame();
        EXPECT_EQ(obj_ws(o, obj::attack), c.attack);
        obj_set_b(o, obj::active, 0);
    }
}

// The row is 3 x distance class + depth class; the pair by the random nibble.
TEST_F(Brawler, TheActionChoiceReadsTheRowOfTheDistanceAndDepthClasses) {
    struct Case {
        uint8_t variant;
        int16_t dx, dz;  // brawler less target
        uint16_t nibble;
        uint8_t timer, action, direction;
    } cases[] = {
        // Variant 0, table 1.
        {0, 64, 5, 12, 16, kWalk, 3},     // row 1 (64 is the near class)
        {0, -64, 5, 12, 16, kWalk, 3},    // row 1, the target on the right
        {0, 65, 5, 9, 0, kRush, 9},       // row 4
        {0, 104, 5, 9, 0, kRush, 9},      // row 4 (104 is the middle class)
        {0, 105, 5, 9, 8, kWalk, 7},      // row 7
        {0, 40, 7, 12, 16, kWalk, 3},     // row 1 (7 is level)
        {0, 40, 8, 13, 0, kHop, 8},       // row 0: above 7
        {0, 40, -8, 12, 16, kWalk, 2},    // row 2: below -7
        {0, 80, 10, 9, 16, kWalk, 6},     // row 3
        {0, 200, -20, 15, 0, kStand, 10}, // row 8
        {0, 80, -20, 14, 0, kAdvance, 11},  // row 5
        // Variants 2 and 4, table 2.
        {2, 80, 10, 11, 96, kWalk, 0},    // row 3
        {4, 80, 10, 11, 96, kWalk, 0},
        {2, 200, 0, 15, 0, kStand, 10},   // row 7: one pair of 10
        {2, 200, 0, 14, 6, kWalk, 7},
        {2, 40, 5, 14, 0, kHop, 8},       // row 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " dx " << c.dx << " dz " << c.dz);
        obj_pools_init_all();
        player_in_play(0, 200, 40);
        a5_ww(kRandom16, c.nibble);
        const uint32_t o = brawler_set_up(c.variant, static_cast<int16_t>(200 + c.dx), static_cast<int16_t>(40 + c.dz));
        EXPECT_EQ(obj_b(o, timer), c.timer);
        EXPECT_EQ(obj_b(o, action), c.action);
        EXPECT_EQ(obj_b(o, obj::direction), c.direction);
        obj_set_b(o, obj::active, 0);
    }
}

// The walk's X velocity points by the facing: code 2 away from the target,
// code 6 toward it; variant 0 at set B entry 44, the others at 47.
TEST_F(Brawler, AWalkMovesAwayOnCode2AndTowardOnCode6) {
    struct Case {
        uint8_t variant;
        int16_t dx;
        uint16_t nibble;  // table row 7 (far, level): pair 0 is code 5, pair 6 code 6
        int16_t vx, vz;
    } cases[] = {
        {0, 120, 6, -512, 0}, {0, -120, 6, 512, 0}, {2, 120, 6, -384, 0}, {0, 120, 0, -361, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " dx " << c.dx << " nibble " << c.nibble);
        obj_pools_init_all();
        player_in_play(0, 200, 40);
        a5_ww(kRandom16, c.nibble);
        const uint32_t o = brawler_set_up(c.variant, static_cast<int16_t>(200 + c.dx), 40);
        ASSERT_EQ(obj_b(o, action), kWalk);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(o, obj::vz), c.vz);
        obj_set_b(o, obj::active, 0);
    }
}

TEST_F(Brawler, TheCloseAttackStartsOnlyInReachAndFacingTheTarget) {
    struct Case {
        int16_t dx, dz;
        uint8_t flip;
        bool attacks;
    } cases[] = {
        {28, 0, 32, false}, {29, 0, 32, true}, {70, 0, 32, true},  {71, 0, 32, false},
        {-29, 0, 0, true},  {-70, 0, 0, true}, {-28, 0, 0, false}, {50, 3, 32, true},
        {50, -3, 32, true}, {50, 4, 32, false}, {50, -4, 32, false}, {50, 0, 0, false},
        {-50, 0, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dz " << c.dz << " flip " << int(c.flip));
        obj_pools_init_all();
        player_in_play(0, 200, 40);
        const uint32_t o = brawler_set_up(0, 300, 40);
        place(o, static_cast<int16_t>(200 + c.dx), 0, static_cast<int16_t>(40 + c.dz));
        hold_standing(o, 0);
        obj_set_b(o, obj::flip, c.flip);
        frame();
        EXPECT_EQ(obj_b(o, action), c.attacks ? kCloseAttack : kStand);
        obj_set_b(o, obj::active, 0);
    }
}

// Each kind of hit on a standing brawler of vitality 80 struck for 10 by
// player 1 from its left.
TEST_F(Brawler, EachKindOfHitHasItsAnswer) {
    struct Case {
        const char* name;
        uint8_t kind, code;
        int16_t vitality;
        uint16_t signal;
        uint8_t damage_class, enraged, window, act;
        uint16_t nibble;  // backstep chance: bit 1 of the mask is set, bit 0 clear
        uint8_t routine, branch, action_after;
        int16_t vitality_after;
        uint8_t flash_after;
        bool sound;
    } cases[] = {
        {"backstep offered", 1, 0, 80, 0, 0, 0, 0, kStand, 1, 2, 2, kBackstep, 80, 0, false},
        {"chance missed", 1, 0, 80, 0, 0, 0, 0, kStand, 0, 4, kStagger, kStand, 70, 3, true},
        {"window closed", 1, 0, 80, 0, 0, 0, 1, kStand, 1, 4, kStagger, kStand, 70, 3, true},
        {"kind-1 frame", 1, 0, 80, 1, 0, 0, 0, kStand, 1, 4, kStagger, kStand, 70, 3, true},
        {"advancing", 1, 0, 80, 0, 0, 0, 0, kAdvance, 1, 4, kStagger, kAdvance, 70, 3, true},
        {"guarded frame", 1, 0, 80, 2, 0, 0, 0, kStand, 1, 2, 2, kStand, 70, 3, true},
        {"enraged", 1, 0, 80, 0, 0, 1, 0, kStand, 1, 2, 2, kStand, 70, 3, true},
        {"hitting frame", 1, 0, 80, 0, 4, 0, 0, kStand, 1, 4, kRecoil, kStand, 80, 0, false},
        {"backstepping", 1, 0, 80, 0, 8, 0, 0, kStand, 1, 2, 2, kStand, 80, 0, false},
        {"last vitality", 1, 0, 10, 0, 0, 0, 0, kStand, 1, 4, kDeath, kStand, 0, 0, true},
        {"last vitality, guarded", 1, 0, 10, 2, 0, 0, 0, kStand, 1, 2, 2, kStand, 0, 3, true},
        {"item kind 4", 7, 4, 80, 0, 0, 0, 0, kStand, 1, 4, kHandOver, kStand, 70, 0, false},
        {"item kind 5", 7, 5, 80, 2, 0, 0, 0, kStand, 1, 4, kHandOver, kStand, 70, 0, false},
        {"marked, other code", 7, 0, 80, 0, 0, 0, 0, kStand, 1, 4, kStagger, kStand, 70, 3, true},
        {"marked, guarded", 7, 0, 80, 2, 0, 0, 0, kStand, 1, 2, 2, kStand, 70, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(1, 100, 40);
        const uint32_t o = brawler_set_up(0, 200, 40);
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(c.vitality));
        hold_standing(o, c.signal);
        if (c.act == kAdvance) {
            obj_set_b(o, action, kAdvance);
            obj_set_b(o, timer, 60);
            obj_set_w(o, obj::vx, static_cast<uint16_t>(-768));
        }
        obj_set_b(o, obj::hit_reaction, c.damage_class);
        obj_set_b(o, enraged, c.enraged);
        obj_set_b(o, window_closed, c.window);
        obj_set_b(o, window_timer, 50);
        a5_ww(kRandom16, c.nibble);
        attack_at(obj_ws(o, obj::x_pixel), 40, c.kind, 10, 1, c.code);
        a5_ww(kModeFrames, 0);
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), c.routine);
        if (c.routine == 4) {
            EXPECT_EQ(obj_b(o, obj::sub_state), c.branch);
        } else {
            EXPECT_EQ(obj_b(o, action), c.action_after);
        }
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality_after);
        EXPECT_EQ(obj_l(o, striker), a5_address(player_record(1)));
        if (c.routine == 2) {
            EXPECT_EQ(obj_b(o, flash), c.flash_after);
        }
        EXPECT_EQ(count_of(ring(kSoundRing), 99), c.sound ? 1 : 0);
        if (c.branch == kHandOver && c.routine == 4) {
            EXPECT_EQ(obj_b(o, item_kind), c.code == 4 ? 0 : 3);
        }
        attack_clear();
        obj_set_b(o, obj::active, 0);
    }
}

// With no vitality left on a guarded frame the close attack goes on to its
// end, and the death comes then.
TEST_F(Brawler, NoVitalityOnAGuardedFrameDiesWhenTheActionEnds) {
    player_in_play(0, 150, 60);
    const uint32_t o = brawler_set_up(0, 200, 40);
    obj_set_b(o, action, kCloseAttack);
    obj_set_b(o, obj::sub_state, 0);
    int guarded_hits = 0, frames_run = 0;
    while (obj_b(o, obj::routine) == 2 && frames_run < 60) {
        // A hit on a frame that stays guarded through the step before the test.
        const bool guarded = guarded_hits == 0 && obj_b(o, obj::anim_signal) == 2 &&
                             obj_b(o, obj::anim_timer) >= 2 && (a5_rw(kModeFrames) & 1) == 0;
        if (guarded) {
            attack_at(obj_ws(o, obj::x_pixel), 40, 1, 200, 0);
            ++guarded_hits;
        }
        frame();
        ++frames_run;
        if (guarded) {
            EXPECT_EQ(obj_ws(o, obj::vitality), 0);
            EXPECT_EQ(obj_b(o, obj::routine), 2) << "the guarded frame only flashes";
            EXPECT_EQ(obj_b(o, flash), 3);
        }
        attack_clear();
    }
    EXPECT_GE(guarded_hits, 1);
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state), kDeath);
}

// After the backstep the rush follows, and no backstep is offered until the
// variant's window has run (160 frames, 100 for variants 2 and 4).
TEST_F(Brawler, TheBackstepUndoesTheHitLeadsToTheRushAndClosesItsWindow) {
    struct Case {
        uint8_t variant;
        int window;
    } cases[] = {{0, 160}, {2, 100}, {4, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant));
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t o = brawler_set_up(c.variant, 200, 40);
        const int16_t full = obj_ws(o, obj::vitality);
        hold_standing(o, 0);
        a5_ww(kRandom16, 1);
        attack_at(200, 40, 1, 10, 0);
        a5_ww(kModeFrames, 0);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, action), kBackstep);
        EXPECT_EQ(obj_ws(o, obj::vitality), full);
        // It moves away from the striker on its left, facing it.
        int n = 0;
        while (obj_b(o, window_closed) == 0 && n < 40) frame(), ++n;
        EXPECT_EQ(obj_b(o, obj::flip), 32);
        EXPECT_GT(obj_ws(o, obj::x_pixel), 200);
        EXPECT_EQ(obj_b(o, action), kRush);
        // The frame that closes the window counts as its first.
        EXPECT_EQ(obj_b(o, window_timer), c.window - 1);
        // The window runs with the actions held (the freeze byte).
        a5_wb(kFreezeByte, 1);
        frames(c.window - 2);
        EXPECT_EQ(obj_b(o, window_closed), 1);
        frame();
        EXPECT_EQ(obj_b(o, window_closed), 0);
        a5_wb(kFreezeByte, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// The death flight: legs of 2048 x 6, 1536 x 4 and 1024 x 3 (84 pixels) away
// from the striker, cut short once the body leaves camera X + 16 .. + 368.
TEST_F(Brawler, TheDeathFlightFliesItsLegsOrStopsAtTheBand) {
    struct Case {
        int16_t x, striker_x;
        int frames;  // frames of flight before it lies
        int16_t x_after;
    } cases[] = {
        {150, 100, 13, 234},  // the whole flight to the right
        {250, 300, 13, 166},  // and to the left
        {360, 300, 3, 376},   // out of the band in the first leg (the third frame sees it)
        {30, 100, 3, 14},     // out on the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        obj_pools_init_all();
        player_in_play(0, c.striker_x, 40);
        const uint32_t o = brawler_set_up(0, c.x, 40);
        place(o, c.x, 0, 40);
        obj_set_w(o, obj::vitality, 10);
        hold_standing(o, 0);
        attack_at(c.x, 40, 1, 10, 0);
        a5_ww(kModeFrames, 0);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::sub_state), kDeath);
        place(o, c.x, 0, 40);
        frame();  // the flight's start
        int n = 0;
        while (obj_b(o, obj::sub_state2) == 2 && n < 40) frame(), ++n;
        EXPECT_EQ(n, c.frames);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.x_after);
        EXPECT_EQ(obj_b(o, obj::sub_state2), 4);
        obj_set_b(o, obj::active, 0);
    }
}

// After lying the body is removed with the award of the last striker: the
// variant's points entry plus the player in the high byte (and 96 with the
// award cheat on).
TEST_F(Brawler, TheAwardNamesTheLastStrikerAndTheSlotReturns) {
    struct Case {
        uint8_t variant, owner;
        bool cheat;
        uint16_t award;
    } cases[] = {{0, 0, false, 37}, {2, 1, false, 0x100 + 45}, {4, 2, false, 0x200 + 46}, {0, 1, true, 0x100 + 37 + 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " owner " << int(c.owner));
        obj_pools_init_all();
        score_award_queue_reset();
        set_cheat(26, 1, c.cheat ? 1 : 0);
        player_in_play(c.owner, 100, 40);
        const uint32_t o = brawler_set_up(c.variant, 200, 40);
        obj_set_w(o, obj::vitality, 5);
        hold_standing(o, 0);
        attack_at(200, 40, 1, 10, c.owner);
        a5_ww(kModeFrames, 0);
        frame();
        attack_clear();
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < 200) frame(), ++n;
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{c.award});
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolALow)), 16);
    }
}

// The removal lowers the counting spawner's word +92, not below 0, and
// only while that slot is live.
TEST_F(Brawler, TheRemovalLowersTheSpawnersCount) {
    struct Case {
        uint8_t spawner_active;
        uint16_t count, after;
    } cases[] = {{1, 2, 1}, {1, 0, 0}, {0, 2, 2}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        const uint32_t s = a5_address(0xE900);
        obj_set_b(s, obj::active, c.spawner_active);
        obj_set_w(s, spawner_count, c.count);
        player_in_play(0, 100, 40);
        const uint32_t o = brawler_set_up(0, 200, 40);
        obj_set_l(o, spawner, s);
        obj_set_b(o, obj::routine, 6);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(obj_w(s, spawner_count), c.after);
    }
}

// A hand-over gives its item after 32 frames at the body, 32 higher, and the
// body is gone.
TEST_F(Brawler, AHandOverGivesTheItemAndLeaves) {
    player_in_play(0, 100, 40);
    const uint32_t o = brawler_set_up(0, 200, 40);
    hold_standing(o, 0);
    attack_at(200, 40, 7, 10, 0, 5);
    a5_ww(kModeFrames, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::sub_state), kHandOver);
    frames(32);
    EXPECT_EQ(obj_b(o, obj::routine), 6);
    const uint32_t item = a5_address(0x0C00 + 9 * 128);
    EXPECT_EQ(obj_w(item, obj::type), 4);
    EXPECT_EQ(obj_b(item, 54), 3);
    EXPECT_EQ(obj_ws(item, obj::x_pixel), 200);
    EXPECT_EQ(obj_ws(item, obj::y_pixel), 32);
    frame();
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

// A damaged variant byte runs as variant 0; the handler keeps A0 and D7.
TEST_F(Brawler, AnUnknownVariantRunsAsVariant0AndTheRegistersAreKept) {
    player_in_play(0, 100, 40);
    const uint32_t o = spawn_a(kBrawlerType, 7, 200, 40);
    M68kRegs.A0 = o;
    M68kRegs.D7 = 0x12340010;
    brawler8_update();
    EXPECT_EQ(M68kRegs.A0, o);
    EXPECT_EQ(M68kRegs.D7, 0x12340010);
    EXPECT_EQ(obj_b(o, obj::palette), 24);
    EXPECT_EQ(obj_w(o, points), 37);
}

}  // namespace
}  // namespace tallowmere_test
