// The acrobat (list-A type 16): its spawner and the generator's counts, the
// arrival, the wait tables by stage, the decision (the hop back from the
// edges, the near table by reach class, the leaps by position), the seize and
// throw, the answers to hits, the counter-leap, the death and its award, the
// hand-over and the removal.
#include <gtest/gtest.h>

#include "games/tallowmere/program/enemies/acrobat16.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {
namespace {

using Acrobat = EnemiesTest;
using namespace acrobat;

constexpr uint16_t kAcrobatType = 16;
constexpr uint16_t kGeneratorType = 76;

// A generator in list D's first slot with its counts.
uint32_t generator_slot(uint16_t children, uint16_t wanted) {
    const uint32_t gen = a5_address(0xE900);
    obj_set_b(gen, obj::active, 1);
    obj_set_w(gen, obj::type, kGeneratorType);
    obj_set_w(gen, generator_count, children);
    obj_set_w(gen, generator_wanted, wanted);
    return gen;
}

uint32_t release(uint32_t gen, int16_t x, int16_t y, int16_t z) {
    M68kRegs.A0 = gen;
    M68kRegs.D0 = static_cast<uint16_t>(x);
    M68kRegs.D1 = static_cast<uint16_t>(y);
    M68kRegs.D2 = static_cast<uint16_t>(z);
    spawn_a_type16();
    return M68kRegs.A1;
}

// An acrobat standing in its wait with a long timer and the body box.
uint32_t standing(int16_t x, int16_t z, uint8_t flip) {
    const uint32_t o = EnemiesTest::spawn_a_set_up(kAcrobatType, 0, x, z);
    obj_set_b(o, obj::sub_state, kAcrobatWaits);
    obj_set_b(o, obj::sub_state2, 2);
    obj_set_w(o, timer, 500);
    obj_set_b(o, obj::flip, flip);
    obj_set_w(o, obj::hitbox, kBodyBox);
    obj_set_b(o, obj::hit_flags, 3);
    return o;
}

std::vector<int> state_bytes(uint32_t p) { return {obj_b(p, 4), obj_b(p, 5), obj_b(p, 6), obj_b(p, 7)}; }

TEST_F(Acrobat, TheSpawnerTakesTheUpperHalfFirstAndCountsTheGeneratorsChildren) {
    struct Case {
        const char* name;
        bool upper_full, lower_full;
        uint16_t wanted, wanted_after;
    } cases[] = {
        {"upper half", false, false, 3, 2},
        {"lower half", true, false, 1, 0},
        {"nothing wanted", false, false, 0, 0},
        {"both full", true, true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        if (c.upper_full)
            for (int i = 0; i < 16; ++i) obj_alloc_a_high();
        if (c.lower_full)
            for (int i = 0; i < 16; ++i) obj_alloc_a_low();
        const uint32_t gen = generator_slot(2, c.wanted);
        // A1 names another slot before the call: a failed spawn writes nothing there.
        const uint32_t bystander = a5_address(0xCD00);
        obj_set_w(bystander, obj::type, 0x5A5A);
        M68kRegs.A1 = bystander;
        const uint32_t o = release(gen, 120, 7, 44);
        const bool made = !(c.upper_full && c.lower_full);
        EXPECT_EQ(m68k_cs(), !made);
        EXPECT_EQ(obj_w(gen, generator_count), made ? 3 : 2);
        EXPECT_EQ(obj_w(gen, generator_wanted), c.wanted_after);
        EXPECT_EQ(obj_w(bystander, obj::type), 0x5A5A);
        if (!made) continue;
        EXPECT_EQ(obj_b(o, obj::pool_half), c.upper_full ? 0 : 1);
        EXPECT_EQ(obj_b(o, obj::active), 1);
        EXPECT_EQ(obj_w(o, obj::type), kAcrobatType);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 120);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), 7);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 44);
        EXPECT_EQ(obj_l(o, generator), gen);
        EXPECT_EQ(obj_w(o, generator_type), kGeneratorType);
    }
    obj_set_b(a5_address(0xE900), obj::active, 0);
}

// The set-up and the arrival: vitality by stage, the arrival leap with its
// smoke at the start and at the landing, then the wait.
TEST_F(Acrobat, ItArrivesWithALeapAndTwoBurstsOfSmoke) {
    struct Case {
        uint8_t stage;
        int16_t vitality, vx;
    } cases[] = {{4, 100, -256}, {3, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage));
        obj_pools_init_all();
        sound_ring_reset();
        a5_wb(kStageNumber, c.stage);
        player_in_play(0, 100, 40);
        const uint32_t o = spawn_a(kAcrobatType, 0, 200, 40);
        frame();
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(obj_b(o, obj::sub_state), kAcrobatArrives);
        frame();
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx) << "facing left (+46 = 0)";
        EXPECT_EQ(obj_ws(o, obj::vz), 256);
        int smokes = 0;
        for (int i = 0; i < 50; ++i) {
            const uint32_t s = a5_address(0xF300) + 128u * static_cast<uint32_t>(i);
            if (obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == 120) ++smokes;
        }
        EXPECT_EQ(smokes, 6);
        int n = 0;
        while (obj_b(o, obj::sub_state2) == 2 && n < 200) frame(), ++n;
        EXPECT_EQ(obj_l(o, obj::y), 0u);
        EXPECT_EQ(count_of(ring(kSoundRing), 65), 2) << "the set-up's and the arrival's";
        EXPECT_EQ(count_of(ring(kSoundRing), 75), 1);
        frames(7);
        EXPECT_EQ(obj_b(o, obj::sub_state), kAcrobatWaits);
        a5_wb(kStageNumber, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// With list F full the arrival makes no smoke and marks nothing through the
// last slot pointer; it still lands and waits.
TEST_F(Acrobat, WithListFFullTheArrivalMakesNoSmokeAndWritesNothing) {
    player_in_play(0, 100, 40);
    for (int i = 0; i < 50; ++i) obj_alloc_f();
    const uint32_t bystander = a5_address(0xCD00);
    obj_set_w(bystander, 72, 0x2468);
    const uint32_t o = spawn_a(kAcrobatType, 0, 200, 40);
    int n = 0;
    while (obj_b(o, obj::sub_state) != kAcrobatWaits && n < 200) {
        M68kRegs.A1 = bystander;
        frame(), ++n;
    }
    EXPECT_EQ(obj_b(o, obj::sub_state), kAcrobatWaits);
    EXPECT_EQ(obj_w(bystander, 72), 0x2468);
    EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolF)), 0);
}

// The wait's length: the first table on every stage the game has; the second
// table only for a stage byte of 19.
TEST_F(Acrobat, TheWaitReadsTheFirstTableOnEveryStageAndTheSecondOnlyOnNineteen) {
    struct Case {
        uint8_t stage;
        uint16_t index;
        int16_t wait;
    } cases[] = {{0, 8, 30}, {13, 8, 30}, {15, 15, 100}, {19, 8, 8}, {19, 15, 30}, {4, 0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage) << " index " << c.index);
        obj_pools_init_all();
        a5_wb(kStageNumber, c.stage);
        player_in_play(0, 100, 40);
        const uint32_t o = standing(200, 40, 0);
        obj_set_b(o, obj::sub_state2, 0);
        a5_ww(kRandom16, c.index);
        frame();
        EXPECT_EQ(obj_ws(o, timer), c.wait);
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(c.index + 5409));
        a5_wb(kStageNumber, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// A body outside camera X + 32 .. camera X + 351 hops back toward the middle,
// whatever the players do.
TEST_F(Acrobat, ABodyNearTheScreenEdgeHopsBackTowardTheMiddle) {
    struct Case {
        int16_t x;
        bool hops;
        uint8_t flip;
        int16_t vx;
    } cases[] = {{131, true, 32, 896}, {132, false, 0, 0}, {451, false, 0, 0}, {452, true, 0, -896}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        obj_pools_init_all();
        a5_ww(kCameraX, 100);
        player_in_play(0, 300, 200);  // far in depth: never near
        const uint32_t o = standing(c.x, 40, 0);
        obj_set_w(o, timer, 1);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state) == kAcrobatHops, c.hops);
        if (c.hops) {
            EXPECT_EQ(obj_b(o, obj::flip), c.flip);
            frame();
            EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
            EXPECT_EQ(obj_ws(o, obj::vy), 1280);
        }
        obj_set_b(o, obj::active, 0);
    }
    a5_ww(kCameraX, 0);
}

// Near the target: the reach class by X, the move from the near table (the
// second on stage 13); farther: a leap by position.
TEST_F(Acrobat, TheDecisionTakesTheNearTableOrALeapByPosition) {
    struct Case {
        const char* name;
        int16_t dx, dz;  // target less body
        uint16_t nibble;
        uint8_t stage;
        uint8_t action;
        int16_t vx, vz;  // of a leap
        uint8_t reach_class;
    } cases[] = {
        {"reach 0, strike", 64, 0, 0, 0, kAcrobatStrikes, 0, 0, 0},
        {"reach 0, seize", 10, 8, 2, 0, kAcrobatSeizes, 0, 0, 0},
        {"reach 0, away and deeper", 64, 0, 4, 0, kAcrobatLeaps, -256, 32, 0},
        {"reach 0, away (left target)", -64, -8, 6, 0, kAcrobatLeaps, 512, 0, 0},
        {"reach 1, leaping attack", 65, 0, 8, 0, kAcrobatLeapingAttacks, 0, 0, 1},
        {"reach 1, toward", 128, 0, 13, 0, kAcrobatLeaps, 384, 0, 1},
        {"reach 1, hop", -100, 0, 15, 0, kAcrobatHops, 0, 0, 1},
        {"reach 2, strike", -129, 0, 0, 0, kAcrobatStrikes, 0, 0, 2},
        {"reach 2, stage 13", 192, 0, 0, 13, kAcrobatLeapingAttacks, 0, 0, 2},
        {"reach 2, toward and deeper", 150, 0, 12, 0, kAcrobatLeaps, 256, 32, 2},
        {"far right, toward", 193, 0, 0, 0, kAcrobatLeaps, 384, 0, 9},
        {"close right, deep: away and deeper", 50, 20, 0, 0, kAcrobatLeaps, -256, 32, 9},
        {"middle right, shallow", 100, -9, 0, 0, kAcrobatLeaps, 0, -64, 9},
        {"far left, toward", -300, 0, 0, 0, kAcrobatLeaps, -384, 0, 9},
        {"close left, shallower", -80, -30, 0, 0, kAcrobatLeaps, 256, -32, 9},
        {"middle left, deeper", -127, 9, 0, 0, kAcrobatLeaps, 0, 64, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        a5_wb(kStageNumber, c.stage);
        player_in_play(0, static_cast<int16_t>(240 + c.dx), static_cast<int16_t>(100 + c.dz));
        const uint32_t o = standing(240, 100, 0);
        obj_set_w(o, timer, 1);
        obj_set_b(o, reach, 9);
        a5_ww(kRandom16, c.nibble);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), c.action);
        EXPECT_EQ(obj_b(o, reach), c.reach_class);
        EXPECT_EQ(obj_b(o, obj::flip), c.dx >= 0 ? 32 : 0);
        if (c.action == kAcrobatLeaps) {
            EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
            EXPECT_EQ(obj_ws(o, obj::vz), c.vz);
            EXPECT_EQ(obj_ws(o, obj::vy), 1024);
            EXPECT_EQ(obj_ws(o, obj::ay), -64);
        }
        a5_wb(kStageNumber, 0);
        obj_set_b(o, obj::active, 0);
    }
}

// The hop's top: bit 0 of the byte A5+0x8F17 (the random word's high byte in
// the image) turns the fall into the leaping attack.
TEST_F(Acrobat, TheHopsTopTurnsIntoTheLeapingAttackOnBitZeroOfTheHighByte) {
    struct Case {
        uint16_t word;
        bool attacks;
    } cases[] = {{0x0100, true}, {0x0001, false}, {0xFEFF, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        obj_pools_init_all();
        player_in_play(0, 300, 200);
        const uint32_t o = standing(240, 40, 32);
        obj_set_b(o, obj::sub_state, kAcrobatHops);
        obj_set_b(o, obj::sub_state2, 0);
        int n = 0;
        while (obj_ws(o, obj::vy) >= 0 && n < 100) {
            a5_ww(kRandom16, c.word);
            frame(), ++n;
        }
        EXPECT_EQ(obj_b(o, obj::sub_state), c.attacks ? kAcrobatLeapingAttacks : kAcrobatHops);
        EXPECT_EQ(obj_b(o, obj::sub_state2), c.attacks ? 4 : 6);
        EXPECT_EQ(a5_rw(kRandom16), c.word) << "read, not advanced";
        obj_set_b(o, obj::active, 0);
    }
}

// A player touched on the seize's marked frames is held 20 frames in front of
// the body and thrown four frames later; with his word +92 set only the
// sound plays.
TEST_F(Acrobat, TheSeizeHoldsAndThrowsAPlayerItTouches) {
    struct Case {
        uint16_t heavy;
        uint8_t cls;
        int16_t hold_x, hold_y, throw_x, throw_y;
    } cases[] = {{0, 0, 64, 4, 47, 25}, {0, 4, 68, 12, 56, 36}, {1, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heavy " << c.heavy << " class " << int(c.cls));
        obj_pools_init_all();
        sound_ring_reset();
        const uint32_t p = player_in_play(0, 240, 40);
        obj_set_b(p, 54, c.cls);
        obj_set_w(p, 92, c.heavy);
        obj_set_w(p, prh::kNoGuard, 1);
        const uint32_t o = standing(240, 40, 32);
        obj_set_b(o, obj::sub_state, kAcrobatSeizes);
        obj_set_b(o, obj::sub_state2, 0);
        int n = 0;
        frame();  // the seize's first step
        while (obj_b(o, obj::sub_state2) == 2 && n < 30) frame(), ++n;
        if (c.heavy != 0) {
            EXPECT_EQ(obj_b(o, obj::sub_state), kAcrobatWaits) << "the seize ran out";
            EXPECT_GE(count_of(ring(kSoundRing), 99), 1);
            EXPECT_EQ(obj_l(o, held), 0u) << "nobody held";
            EXPECT_NE(state_bytes(p), (std::vector<int>{4, 4, 2, 0}));
            obj_set_b(o, obj::active, 0);
            continue;
        }
        ASSERT_EQ(obj_b(o, obj::sub_state2), 4) << "caught on a marked frame";
        EXPECT_EQ(state_bytes(p), (std::vector<int>{4, 4, 2, 0}));
        EXPECT_EQ(obj_l(o, held), p);
        EXPECT_EQ(obj_ws(o, obj::attack), 0);
        frames(19);
        EXPECT_EQ(obj_ws(p, obj::x_pixel), 240 + c.hold_x);
        EXPECT_EQ(obj_ws(p, obj::y_pixel), c.hold_y);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state2), 6);
        frames(3);
        EXPECT_EQ(obj_ws(p, obj::x_pixel), 240 + c.throw_x);
        EXPECT_EQ(obj_ws(p, obj::y_pixel), c.throw_y);
        EXPECT_EQ(state_bytes(p), (std::vector<int>{4, 4, 2, 0}));
        const uint8_t flip_before = obj_b(p, obj::flip);
        frame();
        EXPECT_EQ(state_bytes(p), (std::vector<int>{4, 12, 0, 0}));
        EXPECT_EQ(obj_b(p, obj::flip), flip_before ^ 32);
        EXPECT_EQ(obj_ws(p, obj::vx), -640) << "the body faces right";
        EXPECT_EQ(obj_ws(p, obj::vy), 1664);
        EXPECT_EQ(obj_ws(p, obj::ay), -48);
        EXPECT_EQ(obj_b(p, obj::contact_effect), 1);
        EXPECT_EQ(count_of(ring(kSoundRing), 50), 1);
        obj_set_b(o, obj::active, 0);
    }
}

// The answers to a plain hit by the action the body is in.
TEST_F(Acrobat, APlainHitEndsAStrikeOrSeizeAndKnocksTheBodyBackOtherwise) {
    struct Case {
        uint8_t action;
        uint8_t routine, step;  // after
        int sounds;
    } cases[] = {
        {kAcrobatStrikes, 2, 0, 0}, {kAcrobatSeizes, 2, 0, 0}, {kAcrobatWaits, 4, 0, 1},
        {kAcrobatHops, 4, 2, 1},    {kAcrobatLeaps, 4, 2, 1},  {kAcrobatLeapingAttacks, 4, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << int(c.action));
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(1, 100, 40);
        const uint32_t o = standing(200, 40, 0);
        obj_set_b(o, obj::sub_state, c.action);
        obj_set_b(o, obj::sub_state2, 2);
        obj_set_w(o, timer, 50);
        attack_at(200, 40, 1, 10, 1);
        frame();
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::routine), c.routine);
        EXPECT_EQ(obj_ws(o, obj::vitality), 190);
        if (c.routine == 2) {
            EXPECT_EQ(obj_b(o, obj::sub_state), kAcrobatWaits);
            EXPECT_EQ(obj_b(o, obj::sub_state2), 0);
        } else {
            EXPECT_EQ(obj_b(o, obj::sub_state), c.step);
        }
        EXPECT_EQ(count_of(ring(kSoundRing), 99), c.sounds);
        obj_set_b(o, obj::active, 0);
    }
}

// Knocked back from the ground, it lands, waits 42 frames and answers with a
// leap at the nearest player that turns into its falling leaping attack.
TEST_F(Acrobat, AfterAKnockBackItCounterLeapsIntoItsLeapingAttack) {
    sound_ring_reset();
    const uint32_t p = player_in_play(0, 100, 60);
    const uint32_t o = standing(200, 40, 0);
    attack_at(200, 40, 1, 10, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    int n = 0;
    while (obj_b(o, obj::sub_state) != 6 && n < 200) frame(), ++n;
    ASSERT_EQ(obj_b(o, obj::sub_state), 6);
    EXPECT_EQ(obj_l(o, obj::y), 0u);
    frames(41);
    EXPECT_EQ(obj_b(o, obj::sub_state), 6);
    frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), 8);
    EXPECT_EQ(count_of(ring(kSoundRing), 106), 1);
    EXPECT_EQ(obj_ws(o, obj::vz), (60 - 40) * 8);
    const bool right = obj_b(o, obj::flip) == 32;
    const int16_t d = static_cast<int16_t>(right ? obj_ws(p, obj::x_pixel) - obj_ws(o, obj::x_pixel)
                                                 : obj_ws(o, obj::x_pixel) - obj_ws(p, obj::x_pixel));
    EXPECT_EQ(obj_ws(o, obj::vx), d >= 0 ? (right ? 4 * d : -4 * d) : 0);
    n = 0;
    while (obj_b(o, obj::routine) == 4 && n < 100) frame(), ++n;
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, obj::sub_state), kAcrobatLeapingAttacks);
    EXPECT_EQ(obj_b(o, obj::sub_state2), 4);
    EXPECT_EQ(obj_b(o, obj::hit_flags), 7);
    EXPECT_EQ(obj_b(o, obj::flip), obj_ws(o, obj::x_pixel) <= obj_ws(p, obj::x_pixel) ? 32 : 0);
}

// A killing hit on the ground drops from the stage's table (6 up to stage 5,
// 7 from 6); one in the air drops nothing. The award follows the landing,
// and the removal lowers the generator's count while its slot keeps its type.
TEST_F(Acrobat, TheDeathDropsOnlyOnTheGroundAwardsAndTellsItsGenerator) {
    struct Case {
        const char* name;
        uint8_t stage, action;
        uint16_t generator_type_now;
        uint8_t item_kind;  // 255: no drop
        uint16_t award;
        uint16_t count_after;
    } cases[] = {
        {"stage 5, standing", 5, kAcrobatWaits, kGeneratorType, 3, 0x100 + 59, 1},
        {"stage 6, standing", 6, kAcrobatWaits, kGeneratorType, 2, 0x100 + 59, 1},
        {"stage 4, in the air", 4, kAcrobatLeaps, kGeneratorType, 255, 0x100 + 50, 1},
        {"generator slot reused", 6, kAcrobatWaits, 20, 2, 0x100 + 59, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        score_award_queue_reset();
        a5_wb(kStageNumber, c.stage);
        player_in_play(1, 100, 40);
        const uint32_t gen = generator_slot(1, 0);
        const uint32_t o = release(gen, 200, 0, 40);
        frame();
        obj_set_b(o, obj::sub_state, c.action);
        obj_set_b(o, obj::sub_state2, 2);
        obj_set_w(o, timer, 50);
        obj_set_w(o, obj::hitbox, kBodyBox);
        obj_set_b(o, obj::hit_flags, 3);
        obj_set_w(o, obj::vitality, 5);
        attack_at(200, 40, 1, 10, 1);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::routine), 4);
        a5_ww(kRandom18, 0);  // the drop's draw: entry 0
        frame();
        const uint32_t item = a5_address(0x0C00 + 9 * 128);
        EXPECT_EQ(obj_b(item, obj::active) != 0, c.item_kind != 255);
        if (c.item_kind != 255) { EXPECT_EQ(obj_b(item, 54), c.item_kind); }
        obj_set_w(gen, obj::type, c.generator_type_now);
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < 400) frame(), ++n;
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{c.award});
        EXPECT_EQ(obj_w(gen, generator_count), c.count_after);
        obj_set_b(item, obj::active, 0);
        a5_wb(kStageNumber, 0);
    }
    obj_set_b(a5_address(0xE900), obj::active, 0);
}

// A damaging hit with result code 5 shows the hurt pose 16 frames, then
// leaves an item of kind 3 where the body stood, and the body is gone.
TEST_F(Acrobat, AHandOverLeavesTheItemAfterSixteenFrames) {
    player_in_play(0, 100, 40);
    const uint32_t o = standing(200, 40, 0);
    attack_at(200, 40, 7, 10, 0, 5);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state), 14);
    EXPECT_EQ(obj_b(o, item_kind), 3);
    frames(16);
    EXPECT_EQ(obj_b(o, obj::active), 1);
    frame();
    EXPECT_EQ(obj_b(o, obj::active), 0);
    const uint32_t item = a5_address(0x0C00 + 9 * 128);
    EXPECT_EQ(obj_w(item, obj::type), 4);
    EXPECT_EQ(obj_b(item, 54), 3);
    EXPECT_EQ(obj_ws(item, obj::x_pixel), 200);
}

}  // namespace
}  // namespace tallowmere_test
