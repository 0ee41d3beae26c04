// The attacks a power-up orb starts: the bolt's place beside the player and
// its fall, the weak version's power, the power tables' rows held at their
// last, the burst column's four bursts and its end, the falling rock's two
// powers, and the target mark released by the end step (also of a fountain
// whose power a hit used up).
#include "games/tallowmere/tests/attacks/attacks_fixture.h"

namespace tallowmere_test {
namespace {

// The spawners take their arguments in the machine's registers and return the new slot in A1. The
// helpers hide this and turn a failed spawn into 0. List-E effects are read from memory, so a test
// can check where each one appeared.
class OrbAttacks : public AttacksTest {
protected:
    // A list-G slot standing for the orb, with its weak word +72.
    uint32_t orb(uint16_t weak = 0) {
        obj_alloc_g();
        // A1 has to be read straight after the allocation, because the next spawn puts its own
        // slot there.
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, 72, weak);
        return o;
    }
    uint32_t spawn_on(M68kRoutine spawner, uint32_t p, uint32_t orb_slot, uint32_t target) {
        M68kRegs.A2 = p;
        M68kRegs.A0 = orb_slot;
        M68kRegs.A3 = target;
        spawner();
        // The carry flag tells that no slot was given, and A1 then names no new attack. The flag
        // must be read directly after the spawner, before another routine changes it.
        return m68k_cs() ? 0 : M68kRegs.A1;
    }
    // Y words of the list-E objects of a type, in slot order.
    static std::vector<int> effect_heights(uint16_t type) {
        std::vector<int> out;
        // Walking down from slot 31 gives the effects in the order they were made, as long as the
        // pool was full at the start and no slot was reused. The burst test depends on that order.
        for (int i = 31; i >= 0; --i) {  // the pool hands out its highest slot first
            const uint32_t e = a5_address(static_cast<uint16_t>(kListESlots + 128 * i));
            if (obj_b(e, obj::active) != 0 && obj_w(e, obj::type) == type) out.push_back(obj_ws(e, obj::y_pixel));
        }
        return out;
    }
};

TEST_F(OrbAttacks, ABoltWithoutATargetLandsBesideThePlayerAtItsDepth) {
    struct Case {
        uint16_t r0, r1;
        int dx;
    };
    // The low five bits of the first word give 0 to 31 pixels, added to -80, and an odd second
    // word adds 128 to move the bolt to the other side. For 0x1235 and 3 that is 21 - 80 + 128 =
    // 69. The second word 3 acts like 1, so only its lowest bit counts here.
    const Case kCases[] = {{0, 0, -80}, {31, 0, -49}, {0, 1, 48}, {31, 1, 79}, {0x1235, 3, 21 - 80 + 128}};
    for (const Case& k : kCases) {
        attacks_clear();
        const uint32_t p = player_at(1, 2, 300, 120);
        a5_ww(kRandom16, k.r0);
        a5_ww(kRandomWords + 2, k.r1);
        const uint32_t a = spawn_on(spawn_attack_type12, p, orb(), 0);
        ASSERT_NE(a, 0u);
        EXPECT_EQ(obj_ws(a, obj::x_pixel), 300 + k.dx) << k.r0 << " " << k.r1;
        EXPECT_EQ(obj_ws(a, obj::z_pixel), 120);
        EXPECT_EQ(obj_w(a, 102), 0);
        EXPECT_EQ(obj_b(a, 54), 1);
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 0) << "the orbs' attacks are not counted";
    }
}

TEST_F(OrbAttacks, ABoltFallsSixteenPixelsAFrameAndLandsWithThreeSparks) {
    a5_ww(kCameraY, 20);
    const uint32_t p = player_at(0, 2, 300, 100);
    const uint32_t enemy = enemy_at(340, 0, 100, 500);
    const uint32_t a = spawn_on(spawn_attack_type12, p, orb(), enemy);
    // The mark is set by the spawn itself, before the attack has run a frame.
    EXPECT_EQ(obj_b(enemy, obj::hit_marker), 1);
    EXPECT_EQ(obj_ws(a, obj::x_pixel), 340);
    sounds();
    // Start: camera Y 20 + 256 - depth 99 = 177; each run falls 16.
    for (int run = 1; run <= 11; ++run) {
        attack_frame();
        EXPECT_EQ(obj_ws(a, obj::y_pixel), 177 - 16 * run) << "run " << run;
        EXPECT_TRUE(effect_heights(16).empty());
    }
    attack_frame();  // 177 - 192 < 0: the landing
    EXPECT_EQ(obj_ws(a, obj::y_pixel), 0);
    EXPECT_EQ(obj_w(a, obj::vy), 0);
    EXPECT_EQ(effect_heights(16), std::vector<int>(3, 0));
    EXPECT_EQ(sounds(), std::vector<int>{56});
    // The limit of 40 frames keeps a bolt that never ends from hanging the test; the check after
    // the loop then reports it.
    for (int i = 0; i < 40 && obj_b(a, obj::active) != 0; ++i) attack_frame();
    EXPECT_EQ(obj_b(a, obj::active), 0);
    EXPECT_EQ(obj_b(enemy, obj::hit_marker), 0) << "the end step releases the mark";
}

TEST_F(OrbAttacks, PowersByLevelAndClassTheWeakQuarterAndRowsPastTheTables) {
    struct Case {
        M68kRoutine spawner;
        int player_class;
        uint8_t level;
        uint16_t weak;
        int power;
    };
    // The quarter is rounded down: 70 / 4 gives 17. Levels past a table's end keep its last row:
    // level 40 gives the 170 of level 9, and for type 16 level 30 gives the 126 of level 7.
    const Case kCases[] = {
        {spawn_attack_type12, 2, 0, 0, 60},   {spawn_attack_type12, 1, 7, 0, 150}, {spawn_attack_type12, 1, 9, 0, 170},
        {spawn_attack_type12, 1, 40, 0, 170},  // past row 9: the last row
        {spawn_attack_type12, 0, 0, 1, 17},    // 70 / 4
        {spawn_attack_type16, 4, 3, 0, 62},   {spawn_attack_type16, 1, 7, 0, 126}, {spawn_attack_type16, 1, 30, 0, 126},
        {spawn_attack_type16, 3, 5, 1, 20},    // 80 / 4
    };
    for (const Case& k : kCases) {
        attacks_clear();
        const uint32_t p = player_at(0, k.player_class, 300);
        set_pb(p, pl::kLevel, k.level);
        const uint32_t a = spawn_on(k.spawner, p, orb(k.weak), 0);
        // The power is checked after one run of the attack list, not straight after the spawn.
        attack_frame();
        EXPECT_EQ(obj_ws(a, obj::attack), k.power) << "class " << k.player_class << " level " << int{k.level};
    }
}

TEST_F(OrbAttacks, ABurstColumnRaisesFourBurstsFiveFramesApartAndEndsThirtyFramesLater) {
    for (uint8_t variant : {0, 1}) {
        attacks_clear();
        // The pool of list E is set up afresh for each variant, since both the number of bursts
        // and their slot order are checked below.
        obj_pool_init_e();
        const uint32_t p = player_at(0, 2, 300);
        const uint32_t enemy = enemy_at(360, 10, 100, 500);
        M68kRegs.A2 = p;
        M68kRegs.A3 = enemy;
        // This spawner takes its variant in D0 and no orb in A0, so the registers are loaded here
        // instead of through spawn_on. Both variants must behave alike in all that is checked.
        M68kRegs.D0 = variant;
        spawn_attack_type24();
        const uint32_t a = M68kRegs.A1;
        std::vector<int> burst_runs;
        size_t seen = 0;
        int gone = -1;
        for (int run = 1; run <= 60 && gone < 0; ++run) {
            attack_frame();
            if (run == 1) { EXPECT_EQ(obj_w(a, obj::hitbox), 348); }
            // A run is noted whenever the number of bursts changes, so an effect that went early
            // would add an entry too and fail the comparison.
            if (effect_heights(20).size() != seen) burst_runs.push_back(run), seen = effect_heights(20).size();
            if (obj_b(a, obj::active) == 0) gone = run;
        }
        EXPECT_EQ(burst_runs, (std::vector<int>{1, 6, 11, 16}));
        // The heights are the enemy's Y of 10 plus 12, 28, 44 and 64, lowest burst first.
        EXPECT_EQ(effect_heights(20), (std::vector<int>{10 + 12, 10 + 28, 10 + 44, 10 + 64}));
        // The last burst comes in run 16 and the column ends 30 runs later, in run 46.
        EXPECT_EQ(gone, 16 + 30);
        EXPECT_EQ(obj_b(enemy, obj::hit_marker), 0);
    }
}

TEST_F(OrbAttacks, AFallingRockHitsWithFourTimesItsBaseThenWithTheBase) {
    struct Case {
        int player_class;
        uint8_t variant, level;
        int base;
    };
    // The second term is the level's share, 2 a level and held at 22: level 3 adds 6, level 11
    // adds 22 and level 50 still adds 22. In the second case the base is 86, so the rock carries
    // 344 while falling and 86 once landed.
    const Case kCases[] = {{0, 0, 0, 36}, {1, 2, 3, 80 + 6}, {4, 1, 11, 44 + 22}, {3, 2, 50, 84 + 22}};
    for (const Case& k : kCases) {
        attacks_clear();
        obj_pool_init_e();
        const uint32_t p = player_at(0, k.player_class, 300);
        set_pb(p, pl::kLevel, k.level);
        M68kRegs.A2 = p;
        M68kRegs.D0 = 320, M68kRegs.D1 = 40, M68kRegs.D2 = 100, M68kRegs.D3 = k.variant;
        spawn_attack_type20();
        const uint32_t a = M68kRegs.A1;
        std::vector<int> falling;
        int landed = 0;
        for (int run = 1; run <= 60 && obj_b(a, obj::active) != 0; ++run) {
            attack_frame();
            // A rock that has ended is not sampled, as its slot no longer describes an attack.
            if (obj_b(a, obj::active) == 0) break;
            // Sub-state 0 is the fall. The power of every falling frame is kept, while only the
            // first one after the landing is.
            if (obj_b(a, obj::sub_state) == 0) falling.push_back(obj_ws(a, obj::attack));
            else if (landed == 0) landed = obj_ws(a, obj::attack);
        }
        // Without this check a rock that never fell would pass, because the next line would
        // compare two empty lists.
        ASSERT_FALSE(falling.empty());
        EXPECT_EQ(falling, std::vector<int>(falling.size(), 4 * k.base)) << "class " << k.player_class;
        EXPECT_EQ(landed, k.base);
        EXPECT_EQ(effect_heights(16).size(), 4u);
        EXPECT_EQ(obj_b(a, obj::active), 0);
        EXPECT_EQ(pool_count(0), 10);
    }
}

TEST_F(OrbAttacks, AnEndStepReleasesTheMarkOnlyWhileTheTargetKeepsItsType) {
    struct Case {
        M68kRoutine spawner;
        bool retyped;
    };
    // The retyped case keeps its mark at 1: the slot has passed to another object, and clearing
    // the byte would change something that isn't the target.
    for (const Case k : {Case{spawn_attack_type16, false}, Case{spawn_attack_type16, true},
                         Case{spawn_attack_type12, false}}) {
        attacks_clear();
        const uint32_t p = player_at(0, 2, 300);
        const uint32_t enemy = enemy_at(360, 0, 100, 500);
        const uint32_t a = spawn_on(k.spawner, p, orb(), enemy);
        // The attack gets one ordinary frame with its target intact, so the change of type comes
        // between two of its steps.
        attack_frame();
        if (k.retyped) obj_set_w(enemy, obj::type, 8);  // the slot now holds another object
        obj_set_b(a, obj::routine, 4);                  // a hit reaction used the power up
        attack_frame();
        EXPECT_EQ(obj_b(a, obj::active), 0) << "it ends, and its slot is back";
        EXPECT_EQ(pool_count(0), 10);
        EXPECT_EQ(obj_b(enemy, obj::hit_marker), k.retyped ? 1 : 0);
    }
    // A target long outside the image (a damaged slot) is not followed.
    attacks_clear();
    const uint32_t p = player_at(0, 2, 300);
    const uint32_t a = spawn_on(spawn_attack_type16, p, orb(), 0);
    // The long at +104 holds the target. It is overwritten after the spawn, so the end step meets
    // the bad value when it looks for a mark to release, and must still give the slot back.
    obj_set_l(a, 104, 0x00000010u);
    obj_set_b(a, obj::routine, 6);
    attack_frame();
    EXPECT_EQ(obj_b(a, obj::active), 0);
    EXPECT_EQ(pool_count(0), 10);
}

}  // namespace
}  // namespace tallowmere_test
