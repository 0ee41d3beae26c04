// The grappling boss, list-A type 52: its entry at the camera mark, the wall
// break, the pressure counter and the forced rush, the choice frame's second
// pass, the floor collapse's start, and a fight with the pools full.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/data/animations/grapple_boss_animations.h"
#include "games/tallowmere/program/bosses/grapple_boss.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using namespace tallowmere;
using namespace tallowmere::grapple;

constexpr uint16_t kBossType = 52;
constexpr uint16_t kListBCompanion = 12;

class GrappleBoss : public EnemiesTest {
protected:
    // A boss in the acting routine, standing at (x, depth) with a long stand
    // timer, its vitality and collapse threshold given.
    static uint32_t standing(uint8_t instance, int16_t x, int16_t depth, int16_t vitality, uint16_t threshold) {
        const uint32_t o = spawn_a(kBossType, instance, x, depth);
        obj_set_l(o, obj::routine, 0x00000202);  // 2, 2, 0, 0
        obj_set_w(o, timer, 200);
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(vitality));
        obj_set_w(o, collapse_at, threshold);
        obj_set_b(o, obj::hit_flags, 3);
        obj_set_w(o, obj::hitbox, kBodyBox);
        return o;
    }
    // Frames until `done` holds or `limit` frames have run; true when it held.
    template <class F>
    static bool run_until(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
};

// The main instance enters once the camera has reached X 896, also when the
// camera's step has carried it past the mark.
TEST_F(GrappleBoss, TheMainInstanceEntersWhenTheCameraReaches896) {
    struct Case {
        int16_t camera;
        bool enters;
    };
    for (const Case c : {Case{0, false}, Case{895, false}, Case{896, true}, Case{898, true}}) {
        SCOPED_TRACE(c.camera);
        obj_pools_init_all();
        a5_wb(kBossFight, 0);
        a5_ww(kCameraX, static_cast<uint16_t>(c.camera));
        const uint32_t o = spawn_a(kBossType, 0, 1000, 60);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), c.enters ? 2 : 0);
        EXPECT_EQ(a5_b(kBossFight), c.enters ? 1 : 0);
        EXPECT_EQ(list_a_of_type(kBossType).size(), 1u);
        if (c.enters) {
            EXPECT_EQ(obj_ws(o, obj::x_pixel), 1328);
            EXPECT_EQ(obj_ws(o, obj::y_pixel), 96);
            EXPECT_EQ(obj_ws(o, obj::z_pixel), 88);
            EXPECT_EQ(obj_ws(o, obj::vx), -768);
            EXPECT_GT(obj_ws(o, obj::vitality), 0);
            EXPECT_EQ(obj_w(o, collapse_at), obj_w(o, obj::vitality) / 2);
            EXPECT_EQ(obj_b(o, obj::hit_flags), 3);
        }
        obj_set_b(o, obj::active, 0);
    }
}

// Dropped in, the boss breaks the wall column by column outwards from 15 and
// 16: each of the 24 columns gets its five tiles (+0x4800) with attribute 2
// in bits 0-9, then the boss acts.
TEST_F(GrappleBoss, ItBreaksAllTwentyFourColumnsOfTheWallAndThenFights) {
    a5_ww(kCameraX, 896);
    player_in_play(0, 1100, 88);
    // Old attributes with high bits set: they must stay.
    for (uint32_t off = 0x3000 - 64; off < 0x4000; off += 4)
        m68k_write_w(image_address(kImageScroll2Map + off + 2), 0xFC1F);
    const uint32_t o = spawn_a(kBossType, 0, 1000, 60);
    ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) == 2; }, 600));
    for (int c = 0; c < 24; ++c) {
        const uint32_t base = (((static_cast<uint32_t>(c) * 64 + 0x3E20) & 0xFFF) | 0x3000) - 64;
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(testing::Message() << "column " << c << " row " << r);
            const uint32_t at = image_address(kImageScroll2Map + base + 4u * r);
            EXPECT_EQ(m68k_read_w(at), kWallBreakTiles[r][c] + 0x4800);
            EXPECT_EQ(m68k_read_w(at + 2), 0xFC02);
        }
    }
    EXPECT_FALSE(list_f_of_type(24).empty()) << "the broken wall throws debris";
}

// A hit adds 40 to the pressure, which loses 1 a frame; a hit under 80 only
// flashes the boss and leaves it acting.
TEST_F(GrappleBoss, AHitAddsFortyPressureThatLosesOneAFrame) {
    player_in_play(0, 100, 60);
    const uint32_t o = standing(0, 200, 60, 500, 10);
    attack_at(200, 60, 1, 10);
    ASSERT_TRUE(run_until([o] { return obj_ws(o, obj::vitality) < 500; }, 8));
    attack_clear();
    EXPECT_EQ(obj_ws(o, obj::vitality), 490);
    EXPECT_EQ(obj_b(o, pressure), 40);
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, flash), 3);
    frames(10);
    EXPECT_EQ(obj_b(o, pressure), 30);
    frames(40);
    EXPECT_EQ(obj_b(o, pressure), 0);
}

// The pressure the choice sees (after this frame's 1 is taken) forces the rush
// at 80 or more; below it the table's entry runs (entry 0 of row 1: a walk).
TEST_F(GrappleBoss, PressureOfEightyForcesARushAtTheNextChoice) {
    struct Case {
        uint8_t before_frame;
        uint8_t sub_state;
        uint8_t pressure_after;
    };
    for (const Case c : {Case{81, 8, 0}, Case{120, 8, 0}, Case{80, 4, 79}}) {
        SCOPED_TRACE(c.before_frame);
        obj_pools_init_all();
        player_in_play(0, 200, 60);
        const uint32_t o = standing(0, 200, 60, 500, 10);
        obj_set_b(o, obj::sub_state, 0);
        obj_set_b(o, pressure, c.before_frame);
        a5_ww(kRandom18, 0);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), c.sub_state);
        EXPECT_EQ(obj_b(o, pressure), c.pressure_after);
        obj_set_b(o, obj::active, 0);
    }
}

// A choice frame runs the acting routine again from its start: the chosen
// action, the hit test and the drawing come twice; other frames draw once.
TEST_F(GrappleBoss, AChoiceFrameRunsTheActingFrameTwice) {
    struct Case {
        uint8_t sub_state;
        uint16_t draws;
    };
    for (const Case c : {Case{0, 2}, Case{2, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.sub_state));
        obj_pools_init_all();
        player_in_play(0, 200, 60);
        const uint32_t o = standing(0, 200, 60, 500, 10);
        obj_set_b(o, obj::sub_state, c.sub_state);
        a5_ww(kRandom18, 0);
        frame();
        EXPECT_EQ(draw_list3_count(), c.draws);
        obj_set_b(o, obj::active, 0);
    }
}

// At its threshold the main instance goes from the knock-back to the floor
// collapse once (+108 becomes 0); the second instance's -1 never matches,
// and a threshold already used does not start it again.
TEST_F(GrappleBoss, TheCollapseStartsOnceAndOnlyForTheMainInstance) {
    struct Case {
        uint8_t instance;
        uint16_t threshold;
        uint8_t code;  // the attack's result code, handed on by a marking attack: 1 is a strong blow
        uint8_t routine_after;
    };
    for (const Case c : {Case{0, 1000, 0, 8}, Case{1, 0xFFFF, 1, 2}, Case{0, 0, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << "instance " << int{c.instance} << " threshold " << c.threshold);
        obj_pools_init_all();
        player_in_play(0, 100, 60);
        const uint32_t o = standing(c.instance, 200, 60, 500, c.threshold);
        attack_at(200, 60, 6, 10, 0, c.code);
        ASSERT_TRUE(run_until([o] { return obj_ws(o, obj::vitality) < 500; }, 8));
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::routine), 4) << "knocked back";
        ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) != 4; }, 400));
        EXPECT_EQ(obj_b(o, obj::routine), c.routine_after);
        if (c.routine_after == 8) {
            EXPECT_EQ(obj_w(o, collapse_at), 0);
        }
        obj_set_b(o, obj::active, 0);
        a5_wb(kFreezeByte, 0);
    }
}

// The floor falls only when every active player stands idle (routine 2,
// sub-state 0, or still entering after one who does), and never with no
// player in play.
TEST_F(GrappleBoss, TheFloorFallsOnlyWhenEveryActivePlayerStandsIdle) {
    struct PlayerState {
        bool active;
        uint8_t routine, sub_state;
    };
    struct Case {
        const char* what;
        PlayerState p[2];
        bool falls;
    };
    const Case cases[] = {
        {"one idle", {{true, 2, 0}, {false, 0, 0}}, true},
        {"one walking", {{true, 2, 4}, {false, 0, 0}}, false},
        {"one hurt", {{true, 4, 0}, {false, 0, 0}}, false},
        {"none in play", {{false, 0, 0}, {false, 0, 0}}, false},
        {"idle, then entering", {{true, 2, 0}, {true, 0, 0}}, true},
        {"entering, then idle", {{true, 0, 0}, {true, 2, 0}}, false},
        {"idle and busy", {{true, 2, 0}, {true, 2, 8}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        obj_pools_init_all();
        a5_wb(kActivePlayerMask, 0);  // the active-player mask
        for (int n = 0; n < 2; ++n) {
            const uint32_t p = a5_address(player_record(n));
            obj_set_b(p, obj::active, 0);
            if (!c.p[n].active) continue;
            player_in_play(n, static_cast<int16_t>(1000 + 40 * n), 60);
            obj_set_b(p, obj::routine, c.p[n].routine);
            obj_set_b(p, obj::sub_state, c.p[n].sub_state);
        }
        a5_ww(kCameraX, 896);
        const uint32_t o = standing(0, 1100, 60, 200, 0);
        obj_set_l(o, obj::routine, 0x00000008);  // 8, 0, 0, 0
        frames(150);
        EXPECT_EQ(obj_b(o, obj::sub_state), 2) << "the first 180 frames only shake";
        EXPECT_EQ(a5_b(kFreezeByte), 255);
        frames(200);
        EXPECT_EQ(obj_b(o, obj::sub_state), c.falls ? 4 : 2);
        if (c.falls) {
            EXPECT_EQ(a5_rw(kCameraX), 896);
        }
        obj_set_b(o, obj::active, 0);
        a5_wb(kFreezeByte, 0);
        a5_wb(kPlayersHidden, 0);
    }
}

// With lists B, C, D and F full the boss still enters, breaks the wall and
// fights; no spawn it tries writes into a slot it did not get.
TEST_F(GrappleBoss, WithTheListsFullItFightsOnAndWritesNoStraySlot) {
    a5_ww(kCameraX, 896);
    player_in_play(0, 1100, 88);
    const uint32_t o = spawn_a(kBossType, 0, 1000, 60);
    std::vector<uint32_t> taken;
    for (M68kRoutine take : {obj_alloc_b, obj_alloc_c_low, obj_alloc_c_high, obj_alloc_d_low, obj_alloc_d_high,
                             obj_alloc_f}) {
        for (;;) {
            take();
            if (m68k_cs()) break;
            taken.push_back(M68kRegs.A1);
        }
    }
    ASSERT_FALSE(taken.empty());
    ASSERT_TRUE(run_until([o] { return obj_b(o, obj::routine) == 2; }, 600)) << "the arrival waits on no pool";
    frames(600);
    EXPECT_EQ(list_a_of_type(kBossType).size(), 1u);
    for (uint32_t s : taken) {
        EXPECT_EQ(obj_b(s, obj::active), 0);
        EXPECT_EQ(obj_w(s, obj::type), 0);
    }
}

// A knock-back met in a choice frame's nested pass ends the frame there: the
// boss is drawn once, by the knock-back, and hurt once.
TEST_F(GrappleBoss, AKnockBackInAChoiceFrameEndsTheFrame) {
    player_in_play(0, 100, 60);
    const uint32_t o = standing(0, 200, 60, 500, 1000);
    attack_at(200, 60, 6, 10);
    bool hit = false;
    for (int i = 0; i < 4 && !hit; ++i) {
        obj_set_b(o, obj::sub_state, 0);
        a5_ww(kRandom18, 0);
        frame();
        hit = obj_ws(o, obj::vitality) < 500;
    }
    ASSERT_TRUE(hit);
    attack_clear();
    EXPECT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_b(o, obj::sub_state3), 2);
    EXPECT_EQ(obj_b(o, pressure), 40);
    EXPECT_EQ(draw_list3_count(), 1);
}

// The rush catches a standing player in front of it (damage: its attack less
// the player's defence), carries him and throws him over its back.
TEST_F(GrappleBoss, TheRushCatchesCarriesAndThrowsAPlayer) {
    const uint32_t p = player_in_play(0, 264, 58);
    obj_set_w(p, 68, 5);  // defence
    const uint32_t o = standing(0, 200, 60, 500, 10);
    obj_set_l(o, obj::routine, 0x00040802);  // 2, 8, 4: the run
    obj_set_b(o, obj::flip, 32);              // facing right
    obj_set_w(o, obj::vx, 1792);
    obj_set_w(o, timer, 96);
    obj_set_w(o, obj::attack, 20);
    obj_set_b(o, obj::hit_reaction, 8);
    frame();
    EXPECT_EQ(obj_b(o, held), 1);
    EXPECT_EQ(obj_b(p, obj::routine), 4);
    EXPECT_EQ(obj_b(p, obj::sub_state), 4);
    EXPECT_EQ(obj_ws(p, obj::vitality), 85);
    EXPECT_EQ(recorder->noMiss, 0);
    ASSERT_TRUE(run_until([o] { return obj_b(o, obj::sub_state2) == 6; }, 40)) << "the carry ends in the throw";
    EXPECT_EQ(obj_ws(p, obj::x_pixel), obj_ws(o, obj::x_pixel) + 36) << "held in front by the carry table";
    ASSERT_TRUE(run_until([o] { return obj_b(o, held) == 0; }, 60));
    EXPECT_EQ(obj_b(p, obj::routine), 4);
    EXPECT_EQ(obj_b(p, obj::sub_state), 12);
    EXPECT_EQ(obj_ws(p, obj::vx), -768) << "facing right, it throws him over its back to the left";
    EXPECT_EQ(obj_ws(p, obj::vy), 2048);
    EXPECT_EQ(obj_ws(p, obj::ay), -64);
    EXPECT_EQ(obj_b(p, 79), 1);
}

// The main instance's death: the timer freeze byte, one reward crate of
// content 1 at its landing, and the slot freed after the blink; with list D
// full the crate is owed and the slot waits until a slot is free.
TEST_F(GrappleBoss, ItsDeathDropsOneRewardCrateAndWaitsForListD) {
    // The stage-clear panel keeps its digits on the emulated stack, which the
    // game-mode task's stack holds in play: here a scratch area of the image.
    const uint32_t kept_a7 = M68kRegs.A7;
    for (const bool full : {false, true}) {
        M68kRegs.A7 = image_address(0x1F000);
        SCOPED_TRACE(full ? "list D full" : "list D free");
        obj_pools_init_all();
        a5_wb(kTimerFreeze, 0);
        player_in_play(0, 100, 60);
        const uint32_t o = standing(0, 200, 60, 10, 5);
        std::vector<uint32_t> taken;
        for (M68kRoutine take : {obj_alloc_d_low, obj_alloc_d_high}) {
            for (; full;) {
                take();
                if (m68k_cs()) break;
                taken.push_back(M68kRegs.A1);
            }
        }
        attack_at(200, 60, 1, 10);
        ASSERT_TRUE(run_until([o] { return obj_ws(o, obj::vitality) == 0; }, 8));
        attack_clear();
        EXPECT_EQ(a5_b(kTimerFreeze), 1);
        const auto crates = [] {
            int n = 0;
            for (int i = 0; i < 20; ++i) {
                const uint32_t s = a5_address(static_cast<uint16_t>(kListDSlots + i * kObjectBytes));
                if (obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == crate::kType) {
                    EXPECT_EQ(obj_w(s, crate::content), 1);
                    ++n;
                }
            }
            return n;
        };
        frames(600);
        if (full) {
            EXPECT_EQ(crates(), 0);
            EXPECT_NE(obj_b(o, obj::active), 0) << "the boss waits for its crate";
            obj_set_b(taken.back(), obj::active, 0);
            M68kRegs.A0 = taken.back();
            obj_free_d();
            frame();
        }
        EXPECT_EQ(crates(), 1);
        frames(200);
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(crates(), 1);
    }
    M68kRegs.A7 = kept_a7;
}

// The breath's wind-up ends on the script call: with random bit 0 clear a
// target off in depth starts a three-hop jump, one far off in X a rush;
// otherwise (or with the bit set) the script goes on to the flames, which
// make their missile of list C on frame 22.
TEST_F(GrappleBoss, TheBreathsScriptCallChoosesAJumpARushOrTheFlames) {
    struct Case {
        const char* what;
        int16_t dx, dz;
        uint16_t random;
        uint8_t sub_state, hops;
        bool flame;
    };
    const Case cases[] = {
        {"off in depth", 40, 20, 0, 6, 3, false},
        {"far in X", 200, 0, 0, 8, 0, false},
        {"near", 40, 0, 0, 10, 0, true},
        {"off in depth, bit set", 40, 20, 1, 10, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        obj_pools_init_all();
        player_in_play(0, static_cast<int16_t>(200 + c.dx), static_cast<int16_t>(60 + c.dz));
        const uint32_t o = standing(0, 200, 60, 500, 10);
        obj_set_l(o, obj::routine, 0x00000A02);  // 2, 10: the breath
        obj_set_b(o, action, 19);
        obj_set_w(o, timer, 0);
        bool flame = false;
        for (int i = 0; i < 120 && obj_b(o, obj::sub_state) == 10; ++i) {
            a5_ww(kRandom18, c.random);
            frame();
            for (int k = 0; k < 40; ++k) {
                const uint32_t m = a5_address(static_cast<uint16_t>(kListCSlots + k * kObjectBytes));
                flame = flame || (obj_b(m, obj::active) != 0 && obj_w(m, obj::type) == 24);
            }
        }
        EXPECT_EQ(obj_b(o, obj::sub_state), c.sub_state == 10 ? 2 : c.sub_state) << "after the flames it stands";
        if (c.sub_state == 6) {
            EXPECT_EQ(obj_b(o, hops), c.hops);
        }
        EXPECT_EQ(flame, c.flame);
        obj_set_b(o, obj::active, 0);
    }
}

// The second instance starts with the long leap, shows the stage-clear text
// at its death, locks the camera and never reaches a collapse threshold.
TEST_F(GrappleBoss, TheSecondInstanceLeapsInAtOnce) {
    a5_ww(kCameraX, 0);
    player_in_play(0, 100, 60);
    const uint32_t o = spawn_a(kBossType, 1, 100, 60);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, action), 16);
    EXPECT_EQ(obj_b(o, obj::flip), 32) << "left of the screen's middle it faces right";
    EXPECT_EQ(obj_w(o, collapse_at), 0xFFFF);
    EXPECT_EQ(obj_b(o, clear_text), 1);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_GT(obj_ws(o, obj::y_pixel), 0) << "48 above where it was placed";
    EXPECT_EQ(obj_b(o, obj::sub_state), 6);
}

// The scene drops until the background word reaches 32; then the boss falls
// in from a jump's air phase, the freeze ends and 23 pieces of debris fall.
TEST_F(GrappleBoss, AtTheLowerFloorTheBossFallsInWithTwentyThreePieces) {
    player_in_play(0, 1000, 60);
    a5_ww(kCameraX, 896);
    const uint32_t o = standing(0, 1100, 60, 200, 0);
    obj_set_l(o, obj::routine, 0x00000408);  // 8, 4
    a5_wb(kFreezeByte, 255);
    a5_ww(kCamera2Y, 16);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 8) << "the scene still drops";
    EXPECT_TRUE(list_f_of_type(24).empty());
    a5_ww(kCamera2Y, 32);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, obj::sub_state), 6);
    EXPECT_EQ(obj_b(o, obj::sub_state2), 4);
    EXPECT_EQ(obj_ws(o, obj::ay), -16);
    EXPECT_EQ(a5_b(kFreezeByte), 0);
    EXPECT_EQ(list_f_of_type(24).size(), 23u);
}

}  // namespace
}  // namespace tallowmere_test
