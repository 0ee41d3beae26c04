// The parrying boss (list-A type 44): the appearance and its companions, the
// decision rows and the pull toward the middle, the parry and the counter
// strike, the hits that neither parry nor flash, the blow that throws a
// player back, the death with the bonus panel run once, and the hand-over
// that waits for list F.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/bosses/parry_boss44.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using namespace parry;
using ParryBoss = EnemiesTest;

uint32_t boss_set_up(int16_t x, int16_t depth) {
    const uint32_t o = EnemiesTest::spawn_a(kType, 0, x, depth);
    EnemiesTest::frame();
    return o;
}
// Holds it standing (action 5, a long timer) so that a test meets it in a
// known state.
void hold_standing(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, action, parry::kStand);
    obj_set_b(o, obj::sub_state, 2);
    obj_set_b(o, timer, 200);
    obj_set_w(o, obj::hitbox, kBodyBox);
    obj_set_b(o, obj::hit_flags, 3);
    obj_set_b(o, obj::hit_reaction, 0);
    obj_set_w(o, obj::anim_signal, 0);
    obj_set_b(o, flash, 0);
}
// Both lists the fight fills: A and F.
void frame_af() {
    draw_lists_reset_all();
    objects_run();
    objects_f_run();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
}
std::vector<uint32_t> fill_list_f() {
    std::vector<uint32_t> taken;
    for (;;) {
        obj_alloc_f();
        if (M68kRegs.C != 0) break;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, 100);  // a type the runners are not asked to run here
        taken.push_back(M68kRegs.A1);
    }
    return taken;
}

TEST_F(ParryBoss, ItAppearsFlickeringWithItsGaugeAndThenBringsItsCompanions) {
    struct Case {
        uint16_t difficulty;
        int players;
        int16_t vitality;
    } cases[] = {{0, 1, 800}, {6, 1, 1200}, {15, 1, 1600}, {2, 2, 1400}, {14, 3, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty * 10 + c.players);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        a5_wb(kActivePlayerMask, 0);
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
        for (int n = 0; n < c.players; ++n) player_in_play(n, static_cast<int16_t>(60 + 20 * n), 40);
        a5_ww(kModeFrames, 0);
        const uint32_t o = spawn_a(kType, 0, 200, 40);
        frame();
        EXPECT_EQ(draw_list3_count(), 0) << "the set-up frame is not drawn";
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(g_vitality_bar_step, c.vitality / 8);
        EXPECT_EQ(obj_b(o, obj::palette), 5);
        // 119 flickering frames: drawn on even frame counts only.
        for (int n = 0; n < 119; ++n) {
            const bool even = (a5_rw(kModeFrames) & 1) == 0;
            frame();
            ASSERT_EQ(draw_list3_count(), even ? 1 : 0) << n;
            ASSERT_EQ(obj_b(o, obj::routine), 0);
        }
        // The last frame on its own: the runner would free the companions
        // at once (their type has no handler yet).
        draw_lists_reset_all();
        M68kRegs.A0 = o;
        parry_boss_run();
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(draw_list3_count(), 1);
        const std::vector<uint32_t> companions = list_a_of_type(80);
        ASSERT_EQ(companions.size(), 2u);
        EXPECT_EQ(obj_b(companions[0], 54) + obj_b(companions[1], 54), 1);
        for (uint32_t k : companions) EXPECT_EQ(obj_l(k, 88), o);
        for (uint32_t k : companions) obj_set_b(k, obj::active, 0);
        obj_set_b(o, obj::active, 0);
    }
    a5_ww(kDifficultyWord, 0);
}

// With list A full the companions are not made; the fight goes on.
TEST_F(ParryBoss, AFullListAMakesNoCompanionsAndTheFightGoesOn) {
    player_in_play(0, 100, 40);
    const uint32_t o = boss_set_up(200, 40);
    std::vector<uint32_t> taken;
    for (;;) {
        obj_alloc_a_high();
        if (M68kRegs.C != 0) obj_alloc_a_low();
        if (M68kRegs.C != 0) break;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, 0);
        taken.push_back(M68kRegs.A1);
    }
    obj_set_b(o, timer, 1);
    draw_lists_reset_all();
    M68kRegs.A0 = o;
    parry_boss_run();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_TRUE(list_a_of_type(80).empty());
    for (uint32_t t : taken) EXPECT_EQ(obj_w(t, obj::type), 0) << "no slot in use is written";
    for (uint32_t t : taken) obj_set_b(t, obj::active, 0);
    obj_set_b(o, obj::active, 0);
}

// The decision: the row by distance and depth, the pair by the random
// nibble; beyond 196 pixels from the middle of the view always the jump
// toward it.
TEST_F(ParryBoss, ItChoosesFromItsRowsAndJumpsBackTowardTheMiddleFromFarOut) {
    struct Case {
        const char* name;
        int16_t boss_x, player_x, player_depth;
        uint16_t nibble;
        uint8_t action, timer;
    } cases[] = {
        {"near, level, pair 0: walk code 1", 192, 150, 40, 0, parry::kWalk, 8},
        {"near, level, pair 15: target jump", 192, 150, 40, 15, parry::kTargetJump, 0},
        {"middle, player behind, pair 15: stand", 192, 92, 30, 15, parry::kStand, 0},
        {"middle, level, pair 15: rush", 192, 92, 40, 15, parry::kRush, 0},
        {"far, level, pair 12: missiles", 192, 20, 40, 12, parry::kMissiles, 0},
        {"middle, level, pair 8: strike", 192, 92, 40, 8, parry::kStrike, 0},
        {"far right of the middle: the jump", 389, 360, 40, 15, parry::kCentreJump, 0},
        {"far left of the middle: the jump", -5, 20, 40, 0, parry::kCentreJump, 8},
        {"196 right of the middle: the row's choice", 388, 360, 40, 15, parry::kTargetJump, 0},
    };
    a5_ww(kCameraX, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        player_in_play(0, c.player_x, c.player_depth);
        const uint32_t o = boss_set_up(c.boss_x, 40);
        hold_standing(o);
        obj_set_w(o, obj::hitbox, 0);
        obj_set_b(o, timer, 1);
        a5_ww(kRandom16, c.nibble);
        frame();
        EXPECT_EQ(obj_b(o, action), c.action);
        EXPECT_EQ(obj_b(o, timer), c.timer);
        if (c.action == parry::kWalk) {
            // Walk code 1 is (416, 173), X negated when it faces increasing X.
            EXPECT_EQ(obj_ws(o, obj::vx), obj_b(o, obj::flip) != 0 ? -416 : 416);
            EXPECT_EQ(obj_ws(o, obj::vz), 173);
        }
        obj_set_b(o, obj::active, 0);
    }
}

// Beyond 196 pixels from the middle of the view every pair of every row
// gives way to the jump toward the middle.
TEST_F(ParryBoss, BeyondItsReachOfTheMiddleEveryChoiceIsTheJump) {
    struct Case {
        int16_t camera, boss_x, player_x, player_depth;
    } cases[] = {{0, 389, 360, 40}, {0, 389, 200, 30}, {0, -5, 100, 50}, {1000, 1000 + 192 + 250, 1200, 40}};
    for (const Case& c : cases) {
        a5_ww(kCameraX, static_cast<uint16_t>(c.camera));
        for (uint16_t nibble = 0; nibble < 16; ++nibble) {
            SCOPED_TRACE(c.boss_x * 100 + nibble);
            obj_pools_init_all();
            player_in_play(0, c.player_x, c.player_depth);
            const uint32_t o = boss_set_up(c.boss_x, 40);
            hold_standing(o);
            obj_set_w(o, obj::hitbox, 0);
            obj_set_b(o, timer, 1);
            a5_ww(kRandom16, nibble);
            frame();
            EXPECT_EQ(obj_b(o, action), parry::kCentreJump);
            frame();
            EXPECT_EQ(obj_ws(o, obj::vx), c.boss_x > c.camera + 192 ? -1248 : 1248) << "toward the middle";
            obj_set_b(o, obj::active, 0);
        }
    }
    a5_ww(kCameraX, 0);
}

// With list C full the throw makes no missile and goes on; with list F full
// the rush leaves no afterimage: no slot in use is written.
TEST_F(ParryBoss, FullListsOfItsMissilesAndAfterimagesAreSkipped) {
    a5_ww(kCameraX, 0);
    player_in_play(0, 20, 40);
    const uint32_t o = boss_set_up(192, 40);
    hold_standing(o);
    obj_set_w(o, obj::hitbox, 0);
    std::vector<uint32_t> missiles;
    for (;;) {
        obj_alloc_c_low();
        if (M68kRegs.C != 0) break;
        obj_set_b(M68kRegs.A1, obj::active, 1);
        obj_set_w(M68kRegs.A1, obj::type, 4);
        missiles.push_back(M68kRegs.A1);
    }
    obj_set_b(o, action, parry::kMissiles);
    obj_set_b(o, obj::sub_state, 0);
    int n = 0;
    while (obj_b(o, action) == parry::kMissiles && n < 100) frame(), ++n;
    EXPECT_LT(n, 100) << "the throw ends";
    for (uint32_t m : missiles) EXPECT_EQ(obj_w(m, obj::type), 4);
    for (uint32_t m : missiles) obj_set_b(m, obj::active, 0);

    const std::vector<uint32_t> taken = fill_list_f();
    hold_standing(o);
    obj_set_w(o, obj::hitbox, 0);
    obj_set_b(o, action, parry::kRush);
    obj_set_b(o, obj::sub_state, 0);
    for (int k = 0; k < 12; ++k) frame();
    for (uint32_t t : taken) EXPECT_EQ(obj_w(t, obj::type), 100);
    for (uint32_t t : taken) obj_set_b(t, obj::active, 0);
    obj_set_b(o, obj::active, 0);
}

// A parried hit leaves the vitality; the boss slides away from the hitter
// and strikes 6 + 6 or 6 + 20 frames into the slide, at once even where the
// edge checks would have made it jump.
TEST_F(ParryBoss, AParriedHitIsAnsweredByAStrikeAfterTheDelayOfTheDifficulty) {
    struct Case {
        uint16_t difficulty;
        int delay;  // draw 1 against the mask for difficulty / 2
    } cases[] = {{0, 20}, {2, 20}, {4, 6}, {14, 6}};
    a5_ww(kCameraX, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        player_in_play(0, 290, 40);
        const uint32_t o = boss_set_up(340, 40);
        hold_standing(o);
        const int16_t full = obj_ws(o, obj::vitality);
        // Nibble 0 parries (bit 0 of 0xAF2B); the word then reads 14161,
        // nibble 1, for the delay.
        a5_ww(kRandom16, 0);
        attack_at(340, 40, 1, 50, 0);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, action), parry::kParry);
        EXPECT_EQ(obj_ws(o, obj::vitality), full);
        EXPECT_EQ(obj_b(o, flash), 0);
        frame();
        EXPECT_EQ(obj_ws(o, obj::vx), 1024) << "away from the hitter on its left";
        EXPECT_EQ(obj_b(o, obj::hit_reaction), 8);
        const int16_t start = obj_ws(o, obj::x_pixel);
        int n = 0;
        while (!(obj_b(o, action) == parry::kStrike && obj_b(o, obj::sub_state) == 2) && n < 60) frame(), ++n;
        EXPECT_EQ(n, 6 + c.delay + 1);
        EXPECT_EQ(obj_ws(o, obj::x_pixel) - start, 6 * 4) << "4 pixels a frame for the slide's 6 frames";
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        obj_set_b(o, obj::active, 0);
    }
    a5_ww(kDifficultyWord, 0);
}

// Hits that are not parried: the knock-back with its flash and sound; during
// a live blow or the slide the damage stays and nothing else happens; a
// killing hit always starts the death.
TEST_F(ParryBoss, HitsItDoesNotParry) {
    struct Case {
        const char* name;
        uint8_t reaction;  // +70
        uint16_t nibble;
        int16_t vitality, power;
        int16_t vitality_after;  // -1: as the hit rules of the damage class leave it
        uint8_t routine, sub_state, act, flash;
        int hurt_sounds;
    } cases[] = {
        {"bit 2 clear: knock-back", 0, 2, 100, 10, 90, 4, 0, parry::kStand, 3, 1},
        {"bit 0 set: parried, the damage undone", 0, 0, 100, 10, 100, 2, 2, parry::kParry, 0, 0},
        {"live blow", 4, 2, 100, 10, -1, 2, 2, parry::kStand, 0, 0},
        {"the slide", 8, 2, 100, 10, -1, 2, 2, parry::kStand, 0, 0},
        {"killing hit on a parrying nibble", 0, 0, 10, 10, 0, 4, 2, parry::kStand, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        player_in_play(0, 150, 40);
        const uint32_t o = boss_set_up(200, 40);
        hold_standing(o);
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(c.vitality));
        obj_set_b(o, obj::hit_reaction, c.reaction);
        a5_ww(kRandom16, c.nibble);
        attack_at(200, 40, 1, c.power, 0);
        // One run of the hit test, outside the action (the freeze byte).
        a5_wb(kFreezeByte, 1);
        sound_ring_reset();
        frame();
        a5_wb(kFreezeByte, 0);
        attack_clear();
        if (c.vitality_after >= 0) { EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality_after); }
        EXPECT_EQ(obj_b(o, obj::routine), c.routine);
        if (c.routine == 4) EXPECT_EQ(obj_b(o, obj::sub_state), c.sub_state);
        else EXPECT_EQ(obj_b(o, action), c.act);
        EXPECT_EQ(obj_b(o, flash), c.flash);
        EXPECT_EQ(count_of(ring(kSoundRing), 99), c.hurt_sounds);
        obj_set_b(o, obj::active, 0);
    }
}

// The death: thrown off, the bonus panel once, back down, debris and the
// item group, 120 frames lying, then list-F type 60, which waits for a free
// slot of list F.
TEST_F(ParryBoss, ItDiesOnceAndHandsOverWhenListFHasRoom) {
    a5_ww(kCameraX, 0);
    player_in_play(0, 150, 40);
    const uint32_t o = boss_set_up(200, 40);
    hold_standing(o);
    obj_set_w(o, obj::vitality, 5);
    for (uint32_t k = 0; k < 16; ++k) m68k_write_w(image_address(kBonusCyclePalette + 2 * k), 0);
    // The bonus panel keeps a word on the task's stack (the fixture puts
    // the registers back).
    alignas(16) static uint8_t stack[256];
    M68kRegs.A7 = m68k_address(stack + sizeof stack);
    attack_at(200, 40, 1, 50, 0);
    frame_af();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    ASSERT_EQ(obj_b(o, obj::sub_state), 2);
    frame_af();
    EXPECT_EQ(a5_b(kTimerFreeze), 1);
    EXPECT_EQ(obj_ws(o, obj::vx), 2048) << "thrown away from the hitter on its left";
    int n = 0;
    while (obj_b(o, obj::routine) == 4 && n < 600) frame_af(), ++n;
    ASSERT_EQ(obj_b(o, obj::routine), 6);
    // The panel's palette cycle: 256 rounds of +0x111, so one run leaves
    // 0x100 in the low 12 bits.
    EXPECT_EQ(m68k_read_w(image_address(kBonusCyclePalette)) & 0x0FFF, 0x100) << "the panel runs once";

    const std::vector<uint32_t> taken = fill_list_f();
    for (int k = 0; k < 5; ++k) frame();
    EXPECT_EQ(obj_b(o, obj::active), 1) << "it waits while list F is full";
    EXPECT_EQ(obj_w(o, obj::type), kType);
    for (uint32_t t : taken) EXPECT_EQ(obj_w(t, obj::type), 100) << "no slot in use is written";
    M68kRegs.A0 = taken.back();
    obj_free_f();
    frame();
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(obj_w(taken.back(), obj::type), 60);
    EXPECT_EQ(obj_b(taken.back(), obj::active), 1);
    for (uint32_t t : taken) obj_set_b(t, obj::active, 0);
}

// A blow that lands on a player comes back in the hit word with the touch
// mark (bit 6): the strike that ends the jump at the player throws the
// player back from the boss; the plain strike leaves the player's own knock
// as the hit made it; both show a spark at the blow.
TEST_F(ParryBoss, ABlowThatLandsThrowsThePlayerBackOutsideThePlainStrike) {
    struct Case {
        const char* name;
        uint8_t act, sub_state;
        bool thrown;
    } cases[] = {
        {"the target jump's strike", parry::kTargetJump, 6, true},
        {"the plain strike", parry::kStrike, 0, false},
    };
    a5_ww(kCameraX, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 160, 40);
        const uint32_t o = boss_set_up(200, 40);
        hold_standing(o);
        obj_set_b(o, obj::flip, 0);
        obj_set_b(o, action, c.act);
        obj_set_b(o, obj::sub_state, c.sub_state);
        obj_set_b(o, timer, 1);
        obj_set_b(o, strike_now, 1);
        int n = 0;
        while ((obj_w(o, obj::hit_result) & 0x40) == 0 && n < 40) frame(), ++n;
        ASSERT_LT(n, 40) << "the blow reaches the player";
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        if (c.thrown) {
            EXPECT_EQ(obj_b(p, obj::sub_state), 12);
            EXPECT_EQ(obj_ws(p, obj::vy), 1024);
            EXPECT_EQ(obj_ws(p, obj::ay), -40);
            EXPECT_EQ(obj_ws(p, obj::vx), -640) << "away from the boss on its right";
        } else {
            EXPECT_EQ(obj_b(p, obj::sub_state), 8) << "the knock of the hit itself";
        }
        const std::vector<uint32_t> sparks = list_f_of_type(148);
        ASSERT_EQ(sparks.size(), 1u);
        EXPECT_EQ(obj_ws(sparks[0], obj::x_pixel), 200 - 92);
        EXPECT_EQ(obj_ws(sparks[0], obj::y_pixel), 20);
        EXPECT_EQ(obj_ws(sparks[0], obj::z_pixel), 39);
        obj_set_b(o, obj::active, 0);
        obj_set_b(p, obj::active, 0);
    }
}

}  // namespace
}  // namespace tallowmere_test
