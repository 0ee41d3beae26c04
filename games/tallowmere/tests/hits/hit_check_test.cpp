// The hit check of an object against the player attacks: which objects are
// tested, the box overlap on each axis at its edges and mirrored, the first
// attack in slot order winning, and the damage reactions of the three damage
// classes for each attack kind.
#include <gtest/gtest.h>

#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/tests/hits/hit_fixture.h"

namespace tallowmere {
namespace {

using HitCheck = HitTest;

TEST_F(HitCheck, TheGameRowsOfTheHitBoxTable) {
    const HitBox rows[] = {{0, 0, 0, 0, 0, 0}, {2, 4, 0, 8, 24, 16}, {2, 7, -16, 32, 4, 20}, {2, 4, 48, 16, 32, 8}};
    const uint16_t offsets[] = {0, 12, 36, 48};
    for (int i = 0; i < 4; ++i) {
        const HitBox& b = kHitBoxTable[offsets[i] / 12u];
        EXPECT_EQ(b.depth_offset, rows[i].depth_offset) << offsets[i];
        EXPECT_EQ(b.depth_half, rows[i].depth_half) << offsets[i];
        EXPECT_EQ(b.x_offset, rows[i].x_offset) << offsets[i];
        EXPECT_EQ(b.x_half, rows[i].x_half) << offsets[i];
        EXPECT_EQ(b.height_offset, rows[i].height_offset) << offsets[i];
        EXPECT_EQ(b.height_half, rows[i].height_half) << offsets[i];
    }
    // 156 entries of 12 bytes: the last starts at 1860; past it, no box.
    EXPECT_NE(hit_box_entry(1860), 0u);
    EXPECT_EQ(hit_box_entry(1861), 0u);
    EXPECT_EQ(hit_box_entry(0xFFF0), 0u);
    EXPECT_EQ(hit_box_entry(0), 0u);
}

TEST_F(HitCheck, ObjectsWithoutFlagsOrBoxAreNotTested) {
    struct Case {
        uint8_t flags;
        uint16_t box;
        bool tested;
    } cases[] = {
        {0, kBody, false},     // no flags: +68 = 0 without a test
        {2, 0, false},         // no box
        {2, 1872, false},      // a box word past the table
        {4, kBody, false},     // players only: the attack is not looked at
        {2, kBody, true},
        {3, kBody, true},
    };
    for (const Case& c : cases) {
        victim_set(c.flags, 0, 10);
        obj_set_w(victim(), obj::hitbox, c.box);
        obj_set_w(victim(), obj::hit_result, 0xBEEF);
        const uint32_t a = attack_set(0, 2, 4);
        M68kRegs.A0 = victim();
        M68kRegs.C = -1;
        obj_hit_check();
        EXPECT_EQ(obj_w(victim(), obj::hit_result), c.tested ? 0x20 : 0) << int{c.flags} << " " << c.box;
        EXPECT_EQ(obj_ws(victim(), obj::vitality), c.tested ? 6 : 10);
        EXPECT_EQ(obj_b(a, obj::hit_marker), c.tested ? 1 : 0);
        EXPECT_EQ(m68k_ne(), c.tested);
        EXPECT_EQ(M68kRegs.D2, c.tested ? 0x20 : 0);
        EXPECT_TRUE(m68k_cc());
        EXPECT_EQ(M68kRegs.A0, victim());
    }
}

TEST_F(HitCheck, BoxesOverlapUpToTheSumOfTheHalfSizes) {
    // Attack box (2, 4, 48, 16, 32, 8) at P against the victim's (2, 4, 0, 8,
    // 24, 16) at (100, 0, 50). Depth: r = 8. X: r = 24 around P X + 48 (P X
    // - 48 mirrored). Height: r = 24 around P height + 32 - 24.
    struct Case {
        int16_t x, height, depth;
        bool mirrored;
        bool hits;
    } cases[] = {
        {52, 0, 50, false, true},  {52, 0, 58, false, true},  {52, 0, 59, false, false},
        {52, 0, 42, false, true},  {52, 0, 41, false, false}, {76, 0, 50, false, true},
        {77, 0, 50, false, false}, {28, 0, 50, false, true},  {27, 0, 50, false, false},
        {100, 0, 50, false, false}, {148, 0, 50, true, true}, {52, 0, 50, true, false},
        {172, 0, 50, true, true},  {173, 0, 50, true, false}, {52, 16, 50, false, true},
        {52, 17, 50, false, false}, {52, -32, 50, false, true}, {52, -33, 50, false, false},
    };
    for (const Case& c : cases) {
        victim_set(2, 8, 10);
        const uint32_t a = attack_set(0, 2, 4);
        place(a, static_cast<uint16_t>(c.x), static_cast<uint16_t>(c.height), static_cast<uint16_t>(c.depth));
        obj_set_b(a, obj::hit_mirror, c.mirrored ? 1 : 0);
        M68kRegs.A0 = victim();
        obj_hit_check();
        EXPECT_EQ(obj_w(victim(), obj::hit_result) != 0, c.hits)
            << "x " << c.x << " height " << c.height << " depth " << c.depth << " mirrored " << c.mirrored;
    }
    // A mirrored victim: its own X offset turns; with offset 0 nothing moves,
    // with the reach box (X offset -16, half 32) the centre moves to +16.
    victim_set(2, 8, 10);
    obj_set_w(victim(), obj::hitbox, kReach);
    obj_set_b(victim(), obj::hit_mirror, 1);
    const uint32_t a = attack_set(0, 2, 4);
    place(a, 100 + 16 - 48 + 48, 0, 50);  // P X + 48 = 164: 48 past the centre, r = 48
    M68kRegs.A0 = victim();
    obj_hit_check();
    EXPECT_EQ(obj_w(victim(), obj::hit_result), 0x20);
    place(a, 100 + 16 - 48 + 49, 0, 50);
    obj_set_b(a, obj::hit_flags, 4);
    M68kRegs.A0 = victim();
    obj_hit_check();
    EXPECT_EQ(obj_w(victim(), obj::hit_result), 0);
}

TEST_F(HitCheck, TheLowerSlotOfTwoOverlappingAttacksIsResolved) {
    victim_set(2, 0, 20);
    const uint32_t first = attack_set(3, 4, 5, 1);
    const uint32_t second = attack_set(17, 4, 7, 2);
    M68kRegs.A0 = victim();
    obj_hit_check();
    EXPECT_EQ(obj_w(victim(), obj::hit_result), 0x120);
    EXPECT_EQ(obj_ws(victim(), obj::vitality), 15);
    EXPECT_EQ(obj_b(first, obj::hit_marker), 1);
    EXPECT_EQ(obj_b(second, obj::hit_marker), 0);
    EXPECT_EQ(obj_ws(second, obj::attack), 7);
    // An attack whose reaction does nothing lets the next slot hit.
    victim_set(2, 0, 20);  // not vulnerable: kind 6 does nothing to class 0
    attack_set(3, 6, 5, 1);
    attack_set(17, 4, 7, 2);
    M68kRegs.A0 = victim();
    obj_hit_check();
    EXPECT_EQ(obj_w(victim(), obj::hit_result), 0x220);
    EXPECT_EQ(obj_ws(victim(), obj::vitality), 13);
}

// One reaction: the victim's class and vulnerability, the attack's kind and
// power, against vitality 10 and attack +68 = 0x0100 (player 2's bit).
struct Reaction {
    uint8_t damage_class, kind;
    bool vulnerable;
    int16_t power;
    // What follows.
    bool hit;
    int16_t vitality, power_after;
    bool spent, ended, disarmed, marked, marker_cleared;
    uint8_t attack_class;  // the attack's +70 after
};

TEST_F(HitCheck, ReactionsByDamageClassAndKind) {
    const Reaction table[] = {
        // class 0
        {0, 1, false, 4, true, 6, 0, true, true, false, false, false, 0},
        {0, 1, false, 15, true, 0, 5, false, false, false, false, false, 0},
        {0, 2, false, 4, true, 6, 0, true, false, false, false, false, 0},
        {0, 2, false, 15, true, 0, 5, false, false, false, false, false, 0},
        {0, 3, false, 15, true, 0, 0, true, true, false, false, false, 0},
        {0, 4, false, 4, true, 6, 0, true, false, false, false, false, 0},
        {0, 4, false, 15, true, 0, 0, true, false, false, false, false, 0},
        {0, 6, false, 4, false, 10, 4, false, false, false, false, false, 0},
        {0, 6, true, 4, true, 6, 0, true, false, false, true, true, 0},
        {0, 6, true, 15, true, 0, 5, false, false, false, true, true, 0},
        {0, 7, false, 4, false, 10, 4, false, false, false, false, false, 0},
        {0, 7, true, 15, true, 0, 0, true, true, false, true, false, 0},
        {0, 8, false, 4, false, 10, 4, false, false, false, false, false, 0},
        {0, 8, true, 15, true, 0, 15, false, false, false, true, true, 0},
        {0, 9, false, 4, false, 10, 4, false, false, false, false, false, 0},
        {0, 9, true, 4, true, 6, 0, true, false, false, true, true, 0},
        // class 4
        {4, 1, false, 4, true, 10, 4, false, false, true, false, false, 4},
        {4, 2, false, 4, true, 10, 0, true, false, true, false, false, 4},
        {4, 3, false, 4, true, 10, 0, true, true, true, false, false, 4},
        {4, 4, false, 4, true, 10, 0, true, false, true, false, false, 4},
        {4, 6, false, 4, true, 10, 4, false, false, true, false, true, 4},
        {4, 6, true, 4, true, 6, 0, true, false, false, true, true, 4},
        {4, 7, false, 4, true, 10, 4, false, false, true, false, false, 4},
        {4, 7, true, 4, true, 6, 0, true, true, false, true, false, 4},
        {4, 8, false, 4, true, 10, 4, false, false, true, false, false, 4},
        {4, 8, true, 4, true, 6, 4, false, false, false, true, true, 4},
        {4, 9, false, 4, true, 10, 4, false, false, true, false, false, 4},
        {4, 9, true, 4, true, 6, 0, true, false, false, true, false, 4},
        // class 8
        {8, 1, false, 4, true, 10, 0, true, true, false, false, false, 8},
        {8, 2, false, 4, true, 10, 0, true, false, false, false, false, 8},
        {8, 3, false, 4, true, 10, 0, true, true, false, false, false, 8},
        {8, 4, false, 4, true, 10, 0, true, false, false, false, false, 8},
        {8, 6, false, 4, false, 10, 4, false, false, false, false, false, 8},
        {8, 6, true, 15, true, 0, 5, false, false, false, true, true, 8},
        {8, 7, false, 4, false, 10, 4, false, false, false, false, false, 8},
        {8, 7, true, 4, true, 6, 0, true, true, false, true, false, 8},
        {8, 8, true, 4, true, 6, 4, false, false, false, true, true, 8},
        {8, 9, false, 4, false, 10, 4, false, false, false, false, false, 8},
        {8, 9, true, 4, true, 6, 0, true, false, false, true, true, 8},
    };
    for (const Reaction& r : table) {
        victim_set(static_cast<uint8_t>(2 | (r.vulnerable ? 1 : 0)), r.damage_class, 10);
        obj_set_w(victim(), obj::attack, 30);
        obj_set_b(victim(), obj::hit_marker, 9);
        const uint32_t a = attack_set(0, r.kind, r.power, 1);
        M68kRegs.A0 = victim();
        obj_hit_check();
        const std::string what = "class " + std::to_string(r.damage_class) + " kind " + std::to_string(r.kind) +
                                 (r.vulnerable ? " vulnerable" : "") + " power " + std::to_string(r.power);
        const uint16_t result = obj_w(victim(), obj::hit_result);
        EXPECT_EQ(result != 0, r.hit) << what;
        if (r.hit) {
            EXPECT_EQ(result, r.marked ? 0x130 : 0x120) << what;
        }
        EXPECT_EQ(obj_ws(victim(), obj::vitality), r.vitality) << what;
        EXPECT_EQ(obj_ws(a, obj::attack), r.power_after) << what;
        EXPECT_EQ(obj_b(a, obj::hit_flags) == 0, r.spent) << what;
        EXPECT_EQ(obj_b(a, obj::routine), r.ended ? 4 : 2) << what;
        EXPECT_EQ(obj_b(a, obj::sub_state), r.ended ? 0 : 6) << what;
        EXPECT_EQ(obj_ws(victim(), obj::attack), r.disarmed ? 0 : 30) << what;
        EXPECT_EQ(obj_b(victim(), obj::hit_marker), r.marker_cleared ? 0 : 9) << what;
        // The attack learns its victim's class (class 4's blocks write 4
        // again) and that it struck something.
        EXPECT_EQ(obj_b(a, obj::hit_reaction), r.attack_class) << what;
        EXPECT_EQ(obj_b(a, obj::hit_marker), 1) << what;
        EXPECT_TRUE(list_e_objects().empty()) << what;
    }
}

TEST_F(HitCheck, KindFiveSparksAtTheAttackOrAtTheVictim) {
    // Spent by class 0: the spark at the attack's X + its offset byte (turned
    // by bit 5 of +46), the hold-off cleared first so it always shows; an
    // attack that goes on sparks at the victim's X + its box's X offset.
    struct Case {
        uint8_t damage_class;
        bool vulnerable;
        int16_t power;
        uint8_t flip;
        uint8_t hold;
        bool victim_mirrored;
        bool spark;
        uint16_t spark_x;
        bool ended;
    } cases[] = {
        {0, false, 4, 0, 8, false, true, 52 + 20, true},
        {0, false, 4, 0x20, 8, false, true, 52 - 20, true},
        {0, false, 15, 0, 0, false, true, 100 - 16, false},
        {0, false, 15, 0, 0, true, true, 100 + 16, false},
        {0, false, 15, 0, 3, false, false, 0, false},   // held off: no spark, still marked
        {4, false, 4, 0, 0, false, false, 0, false},    // not vulnerable: disarmed only
        {4, true, 4, 0, 5, false, true, 52 + 20, true},
        {8, false, 4, 0, 0, false, true, 100 - 16, false},  // spark at the victim only
        {8, true, 15, 0, 0, false, true, 100 - 16, false},
    };
    for (const Case& c : cases) {
        std::memset(a5_ptr(kListESlots), 0, 32 * 128);
        obj_pool_init_e();
        routine_log_keep(true);
        victim_set(static_cast<uint8_t>(2 | (c.vulnerable ? 1 : 0)), c.damage_class, 10);
        obj_set_w(victim(), obj::hitbox, kReach);  // X offset -16
        obj_set_b(victim(), obj::hit_mirror, c.victim_mirrored ? 1 : 0);
        obj_set_w(victim(), obj::z_pixel, 47);
        const uint32_t a = attack_set(0, 5, c.power, 2);
        obj_set_w(a, obj::x_pixel, c.victim_mirrored ? 52 + 32 : 52);
        obj_set_w(a, obj::y_pixel, 0xFFF8);  // its box (height + 32, half 8) meets the reach box (4, 20)
        obj_set_b(a, hit::kSparkOffset, 20);
        obj_set_b(a, hit::kAttackFlip, c.flip);
        obj_set_b(a, hit::kAttackParameter, 0x33);
        obj_set_b(a, hit::kSparkHold, c.hold);
        M68kRegs.A0 = victim();
        obj_hit_check();
        const std::string what = "class " + std::to_string(c.damage_class) + " power " + std::to_string(c.power) +
                                 " flip " + std::to_string(c.flip) + " hold " + std::to_string(c.hold);
        const uint16_t result = obj_w(victim(), obj::hit_result);
        const bool marked = c.damage_class != 4 || c.vulnerable;
        EXPECT_EQ(result, marked ? 0x230 : 0x220) << what;
        EXPECT_EQ(obj_b(a, obj::routine), c.ended ? 4 : 2) << what;
        const std::vector<uint32_t> sparks = list_e_objects();
        ASSERT_EQ(sparks.size(), c.spark ? 1u : 0u) << what;
        if (!c.spark) continue;
        EXPECT_EQ(obj_w(sparks[0], obj::type), 12) << what;
        EXPECT_EQ(obj_w(sparks[0], obj::x_pixel), c.spark_x) << what;
        EXPECT_EQ(obj_w(sparks[0], obj::y_pixel), 0xFFF8) << what;
        EXPECT_EQ(obj_w(sparks[0], obj::z_pixel), 46) << what;  // the nearer depth (47 < 50) less 1
        EXPECT_EQ(obj_b(sparks[0], 45), 0x33) << what;
        EXPECT_EQ(obj_b(a, hit::kSparkHold), 8) << what;
    }
}

TEST_F(HitCheck, DamagedClassOrKindDoesNothing) {
    for (uint8_t damage_class : {12, 200}) {
        victim_set(3, damage_class, 10);
        const uint32_t a = attack_set(0, 2, 4);
        M68kRegs.A0 = victim();
        obj_hit_check();
        EXPECT_EQ(obj_w(victim(), obj::hit_result), 0) << int{damage_class};
        EXPECT_EQ(obj_ws(victim(), obj::vitality), 10);
        EXPECT_EQ(obj_ws(a, obj::attack), 4);
    }
    victim_set(3, 0, 10);
    const uint32_t a = attack_set(0, 2, 4);
    obj_set_b(a, obj::hit_flags, 20);  // kind 10
    M68kRegs.A0 = victim();
    obj_hit_check();
    EXPECT_EQ(obj_w(victim(), obj::hit_result), 0);
    EXPECT_EQ(obj_ws(victim(), obj::vitality), 10);
}

}  // namespace
}  // namespace tallowmere
