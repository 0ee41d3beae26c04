// The acrobat pair (list-A type 68): the twin column's pair blinking in
// place, role 1's gauge and the leap into play; the roles' swap every 961
// frames and the leap after it; the action choice by the role's tables; the
// idle without players; the strike's decision by the screen centre; the
// leap; the triple throw; the charge's strike, its turn at the screen's edge
// and at a wall; the dodge with its back-step and strike; the blow that
// empties the vitality always defeating; the reaction's three frames without
// hit tests and the knock-back; the blow that lands and throws the attacker
// back; the freeze; the defeats, the burst, and the crate of the last to
// end, owed while list D is full; list F full.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/data/animations/trio_acrobat_animations.h"
#include "games/tallowmere/program/bosses/groups/acrobat_pair68.h"
#include "games/tallowmere/program/bosses/boss_entry.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/tests/bosses/late_boss_fixture.h"

namespace tallowmere_test {
namespace {

using namespace acro68;

constexpr int16_t kCamera = 1000, kCentre = kCamera + 192;

class AcrobatPair : public LateBossTest {
protected:
    AcrobatPair() : LateBossTest(kCamera) {}
    void SetUp() override {
        LateBossTest::SetUp();
        a5_wb(kBossMembersPresent, 0);
        a5_wb(kBossMembersStanding, 0);
    }

public:
    // A member of `role` through its start's first frame, then put straight
    // into play in `act` at step `s`; alone unless paired later.
    static uint32_t member_in_play(uint8_t role, int16_t x, int16_t z, uint8_t act, uint8_t s = 0) {
        obj_alloc_a_low();
        const uint32_t m = M68kRegs.A1;
        obj_set_b(m, obj::active, 1);
        obj_set_w(m, obj::type, kType);
        obj_set_b(m, acro68::role, role);
        obj_set_b(m, appearance, role);
        obj_set_l(m, other, 0);
        place(m, x, 0, z);
        frame();
        obj_set_b(m, obj::routine, 2);
        obj_set_b(m, action, act);
        obj_set_b(m, obj::sub_state, s);
        obj_set_b(m, obj::sub_state2, 0);
        obj_set_b(m, timer, 200);
        obj_set_b(m, obj::hit_flags, 3);  // as its leap in left them
        return m;
    }
    static void pair(uint32_t a, uint32_t b) {
        obj_set_l(a, other, b);
        obj_set_l(b, other, a);
    }
    static bool in_draw_list3(uint32_t o) {
        const uint32_t top = a5_rl(kDrawListTops + 4 * 3), end = a5_address(kDrawLists[3].stack_end);
        for (uint32_t at = top; at < end; at += 4)
            if (m68k_read_l(at) == o) return true;
        return false;
    }
    static uint8_t act(uint32_t m) { return obj_b(m, action); }
    static uint8_t step(uint32_t m) { return obj_b(m, obj::sub_state); }
};

TEST_F(AcrobatPair, TheTwinColumnsPairBlinksRoleOneSetsTheGaugeAndBothLeapIn) {
    obj_alloc_f();
    const uint32_t column = M68kRegs.A1;
    obj_set_b(column, obj::active, 1);
    obj_set_w(column, obj::type, boss_entry::kTwinColumn);
    int f = 0;
    while (list_a_of_type(kType).size() < 2 && f < 400) frame_all(), ++f;
    const uint32_t m0 = obj_l(column, boss_entry::first_boss), m1 = obj_l(column, boss_entry::second_boss);
    ASSERT_NE(m1, 0u);
    g_vitality_bar_step = 0;
    frame_all();  // their start
    EXPECT_EQ(a5_b(kBossMembersPresent), 2);
    EXPECT_EQ(a5_b(kBossMembersStanding), 2);
    EXPECT_FALSE(in_draw_list3(m0)) << "not drawn on its first frame";
    const int16_t v = obj_ws(m0, obj::vitality);
    EXPECT_EQ(v, kVitalityTable[5 * 24]);
    for (int n = 1; n < 120; ++n) {
        frame_all();
        const bool even = ((a5_rw(kModeFrames) - 1) & 1) == 0;
        EXPECT_EQ(in_draw_list3(m0), even) << n;
        EXPECT_EQ(obj_b(m0, obj::routine), 0);
        if (n == 21) {
            EXPECT_EQ(g_vitality_bar_step, (v + obj_ws(m1, obj::vitality)) / 8) << "role 1's gauge, both";
        }
    }
    frame_all();
    struct Want {
        uint32_t m;
        uint8_t flip;
        int16_t vx;
    } wants[] = {{m0, 0, -960}, {m1, 32, 960}};
    for (const Want& w : wants) {
        EXPECT_EQ(obj_b(w.m, obj::routine), 2);
        EXPECT_EQ(act(w.m), kLeap);
        EXPECT_EQ(obj_b(w.m, obj::flip), w.flip);
        EXPECT_EQ(obj_ws(w.m, obj::vx), w.vx);
        EXPECT_EQ(obj_ws(w.m, obj::vy), 1856);
        EXPECT_EQ(obj_ws(w.m, obj::attack), kAttackTable[11 * 24 + 8]) << "two members in play";
        EXPECT_TRUE(in_draw_list3(w.m));
    }
}

// While both are in play the roles swap every 961 frames (even frozen) and
// the first choice after a swap is a leap; a member alone takes role 0.
TEST_F(AcrobatPair, TheRolesSwapEvery961FramesAndTheNextChoiceIsALeap) {
    player_in_play(0, kCentre, 100);
    const uint32_t a = member_in_play(0, kCentre, 100, acro68::kWalk, 2), b = member_in_play(1, kCentre + 100, 100, acro68::kWalk, 2);
    pair(a, b);
    obj_set_w(a, role_timer, kRoleFrames);
    obj_set_w(b, role_timer, kRoleFrames);
    a5_wb(kFreezeByte, 1);
    frames(960);
    EXPECT_EQ(obj_b(a, role), 0);
    frame();
    EXPECT_EQ(obj_b(a, role), 1);
    EXPECT_EQ(obj_b(b, role), 0);
    EXPECT_EQ(obj_b(a, swapped), 1);
    EXPECT_EQ(obj_ws(a, role_timer), kRoleFrames);
    a5_wb(kFreezeByte, 0);
    obj_set_b(a, timer, 0);
    frame();
    EXPECT_EQ(act(a), kLeap);
    EXPECT_EQ(obj_b(a, swapped), 0);
    a5_wb(kBossMembersPresent, 1);
    frame();
    EXPECT_EQ(obj_b(a, role), 0) << "alone: role 0";
}

// The choice: the role's table by the X band (72 / 120, role 1 128 / 176)
// and the depth band (above 8, -8 to 8, below -8), the entry by four random
// bits; a walk's X velocity is negated while it faces +X, and then it faces
// its new target.
TEST_F(AcrobatPair, TheChoiceReadsTheRolesTableByDistanceAndDepth) {
    struct Case {
        const char* name;
        uint8_t role;
        int16_t dx, dz;
        uint8_t facing, entry;
        uint8_t action_after, timer_after, direction;
        int16_t vx;
    } cases[] = {
        {"role 0 table 0: walk 2", 0, 0, 9, 0, 0, acro68::kWalk, 16, 2, 460},
        {"role 0 table 1 (dz 8): hop", 0, 0, 8, 0, 15, kHopStrike, 0, 11, 0},
        {"role 0 table 1 (dx 72, dz -8)", 0, 72, -8, 0, 0, acro68::kWalk, 8, 1, 325},
        {"role 0 table 5 (dx 73, dz -9): wait", 0, 73, -9, 0, 14, kWait, 0, 12, 0},
        {"role 0 table 7 (dx -121): charge", 0, -121, 0, 0, 15, kCharge, 0, 15, 0},
        {"role 1 table 0 (dx 128), facing +X", 1, 128, 9, 32, 10, acro68::kWalk, 8, 3, -217},
        {"role 1 table 4 (dx 176): leap", 1, 176, 0, 0, 12, kLeap, 0, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        players_out();
        const uint32_t p = player_in_play(0, static_cast<int16_t>(kCentre - c.dx), static_cast<int16_t>(100 - c.dz));
        const uint32_t m = member_in_play(c.role, kCentre, 100, acro68::kWalk, 2);
        obj_set_b(m, timer, 0);
        obj_set_b(m, obj::flip, c.facing);
        obj_set_l(m, target, p);
        a5_wb(kBossMembersPresent, 2);  // keeps its role
        a5_ww(kRandom16, c.entry);
        frame();
        EXPECT_EQ(act(m), c.action_after);
        EXPECT_EQ(obj_b(m, timer), c.timer_after);
        EXPECT_EQ(obj_b(m, obj::direction), c.direction);
        if (c.action_after == acro68::kWalk) {
            EXPECT_EQ(obj_ws(m, obj::vx), c.vx);
        }
        EXPECT_EQ(obj_b(m, obj::flip), c.dx < 0 ? 32 : 0) << "it faces the target";
        EXPECT_EQ(obj_l(m, target), p);
        a5_wb(kBossMembersPresent, 0);
    }
}

TEST_F(AcrobatPair, WithNoPlayerActiveItIdlesUntilOneComes) {
    const uint32_t m = member_in_play(0, kCentre, 100, acro68::kWalk, 2);
    obj_set_b(m, timer, 0);
    frame();
    EXPECT_EQ(act(m), kIdle);
    frames(10);
    EXPECT_EQ(act(m), kIdle);
    player_in_play(1, kCentre + 50, 100);
    frame();
    EXPECT_NE(act(m), kIdle);
    EXPECT_EQ(obj_l(m, target), a5_address(player_record(1)));
}

// The strike's decision: at once after a back-step; far from the screen
// centre a member facing the centre leaps toward it; near it it strikes;
// between 64 and 136 the draw may turn it into a leap toward the centre.
TEST_F(AcrobatPair, TheStrikeDecidesByTheScreenCentre) {
    struct Case {
        const char* name;
        int d;  // centre less X
        uint8_t facing, strike_at_once;
        uint16_t draw;
        uint8_t action_after;
    } cases[] = {
        {"at once", 300, 32, 1, 0, kStrike},
        {"right of centre, facing it", -137, 0, 0, 0, kLeap},
        {"right of centre, facing away", -137, 32, 0, 0, kStrike},
        {"left of centre, facing it", 137, 32, 0, 0, kLeap},
        {"left of centre, facing away", 137, 0, 0, 0, kStrike},
        {"near the centre", 64, 32, 0, 0, kStrike},
        {"between, bit clear", 100, 32, 0, 5, kStrike},
        {"between, bit set, facing the centre", 100, 32, 0, 2, kLeap},
        {"between, bit set, facing away", 100, 0, 0, 2, kStrike},
        {"between on the right, bit set, facing it", -100, 0, 0, 3, kLeap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        players_out();
        player_in_play(0, kCamera, 20);
        const uint32_t m = member_in_play(0, static_cast<int16_t>(kCentre - c.d), 100, kStrike, 0);
        obj_set_b(m, obj::flip, c.facing);
        obj_set_b(m, strike_now, c.strike_at_once);
        a5_ww(kRandom1A, c.draw);
        frame();
        EXPECT_EQ(act(m), c.action_after);
        EXPECT_EQ(step(m), 2);
        if (c.action_after == kLeap) {
            EXPECT_EQ(obj_b(m, obj::flip), c.d >= 0 ? 32 : 0) << "toward the centre";
            EXPECT_EQ(obj_ws(m, obj::vx), c.d >= 0 ? 1248 : -1248);
        }
    }
}

// The leap: 24 frames crouched, then up and across toward the screen centre
// with its sound and its live frames in the air, down to the floor, 24
// frames there, and the next choice.
TEST_F(AcrobatPair, TheLeapRisesStrikesInTheAirLandsAndChoosesAgain) {
    player_in_play(0, kCentre - 100, 200);
    const uint32_t m = member_in_play(0, kCentre + 50, 100, kLeap, 0);
    sound_ring_reset();
    frame();
    EXPECT_EQ(step(m), 2);
    EXPECT_EQ(obj_b(m, obj::flip), 0) << "toward the centre";
    EXPECT_EQ(obj_ws(m, obj::vx), -1248);
    EXPECT_EQ(obj_ws(m, obj::vy), 1856);
    EXPECT_EQ(obj_b(m, obj::shadow), 3);
    int f = 0;
    while (step(m) == 2 && f < 100) frame(), ++f;
    EXPECT_EQ(f, 24);
    bool live = false;
    for (f = 0; step(m) == 4 && f < 400; ++f) {
        frame();
        live = live || (obj_b(m, obj::hit_flags) == 7 && obj_b(m, obj::hit_reaction) == 4);
    }
    EXPECT_TRUE(live) << "its live frames strike";
    EXPECT_EQ(count_of(ring(kSoundRing), 108), 1);
    EXPECT_EQ(step(m), 6);
    EXPECT_EQ(obj_l(m, obj::y), 0u);
    EXPECT_EQ(obj_b(m, obj::shadow), 0);
    f = 0;
    while (act(m) == kLeap && f < 100) frame(), ++f;
    EXPECT_EQ(f, 24);
}

// The throw: far from the centre it is a leap at once; near it, each marked
// frame starts three shots of type 72; a full list C starts none.
TEST_F(AcrobatPair, TheTripleThrowLeapsFarOutAndThrowsThreeOnItsMarkedFrame) {
    player_in_play(0, kCamera, 20);
    const uint32_t far = member_in_play(0, kCentre - 177, 100, kThrow, 0);
    frame();
    EXPECT_EQ(act(far), kLeap);
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        obj_pools_init_all();
        const uint32_t m = member_in_play(1, kCentre - 176, 100, kThrow, 0);
        obj_set_b(m, obj::flip, 32);
        if (full) pool_fill(obj_alloc_c_low);
        int f = 0;
        while (act(m) == kThrow && f < 100) frame(), ++f;
        const std::vector<uint32_t> shots = list_c_of_type(72);
        if (full) {
            EXPECT_TRUE(shots.empty());
            continue;
        }
        ASSERT_EQ(shots.size(), 3u);
        for (uint16_t k = 0; k < 3; ++k) {
            const uint32_t s = shots[2 - k];  // made from the top of the stack down
            EXPECT_EQ(obj_b(s, 54), 2 * k);
            EXPECT_EQ(obj_w(s, 72), k);
            EXPECT_EQ(obj_ws(s, obj::x_pixel), kCentre - 176 + 32);
            EXPECT_EQ(obj_ws(s, obj::y_pixel), 48);
            EXPECT_EQ(obj_b(s, obj::flip), 32);
        }
    }
}

// The charge: a strike at once with the target within 80 in X and 4 in
// depth; at more than 192 from the centre it is put back inside the edge and
// its X turned, at motion table 15.
TEST_F(AcrobatPair, TheChargeStrikesNearTheTargetAndTurnsAtTheScreensEdge) {
    const uint32_t p = player_in_play(0, kCentre + 80, 104);
    const uint32_t m = member_in_play(0, kCentre, 100, kCharge, 0);
    obj_set_l(m, target, p);
    frame();
    EXPECT_EQ(act(m), kCharge);
    frame();
    EXPECT_EQ(act(m), kStrike) << "within 80 and 4";
    EXPECT_EQ(step(m), 2);
    EXPECT_EQ(obj_b(m, obj::flip), 32);
    obj_set_w(p, obj::z_pixel, 200);
    const uint32_t n = member_in_play(0, kCentre + 190, 100, kCharge, 2);
    obj_set_l(n, target, p);
    obj_set_b(n, obj::direction, 8);
    on_object(n, [] {
        m68k_set_low_w(M68kRegs.D0, 15);
        obj_set_motion_table_a();
    });
    frame();
    EXPECT_EQ(obj_ws(n, obj::x_pixel), kCamera + 383);
    EXPECT_EQ(obj_b(n, obj::direction), 24);
    EXPECT_EQ(obj_ws(n, obj::vx), -2048);
}

// A charge that meets a wall of the stage map (attribute 4) turns its depth
// component (direction 16 - d) at motion table 15, and the screen's edge is
// not looked at on that frame.
TEST_F(AcrobatPair, AChargeThatMeetsAWallTurnsItsDepth) {
    const uint32_t p = player_in_play(0, kCentre - 300, 100);
    const uint32_t m = member_in_play(0, kCentre, 100, kCharge, 2);
    obj_set_l(m, target, p);
    obj_set_b(m, obj::direction, 4);
    on_object(m, [] {
        m68k_set_low_w(M68kRegs.D0, 15);
        obj_set_motion_table_a();
    });
    EXPECT_EQ(obj_ws(m, obj::vz), 1448);
    map_attr_at(kCentre, 100, 4);
    frame();
    EXPECT_EQ(obj_b(m, obj::direction), 12);
    EXPECT_EQ(obj_ws(m, obj::vx), 1448);
    EXPECT_EQ(obj_ws(m, obj::vz), -1448);
    EXPECT_EQ(act(m), kCharge);
}

// With list F full the blow that lands makes no spark and the defeat no
// burst or item group; no slot of list F is written, and the member still
// ends and drops its crate.
TEST_F(AcrobatPair, WithListFFullNoSparkOrBurstIsMadeAndTheFightStillEnds) {
    const std::vector<uint32_t> taken = pool_fill(obj_alloc_f);
    for (uint32_t t : taken) obj_set_w(t, obj::type, 0x4444);
    const uint32_t p = player_in_play(0, kCentre + 64, 100);
    const uint32_t m = member_in_play(0, kCentre, 100, kHopStrike, 8);
    obj_set_b(m, obj::flip, 32);
    anim_start(m, acrobat_pair_anim_table(kAcrobatStrike), 2);  // the live frame
    frame();
    EXPECT_EQ(obj_w(m, obj::hit_result) & 0x40, 0x40);
    EXPECT_EQ(obj_w(p, obj::routine), 0x0C04) << "the attacker is still thrown";
    obj_set_w(p, obj::routine, 2);  // back on his feet
    obj_set_w(m, obj::vitality, 1);
    obj_set_b(m, action, kWait);
    obj_set_b(m, obj::sub_state, 0);
    attack_at(obj_ws(m, obj::x_pixel), 100, 1, 5, 0);
    frame_all();
    attack_clear();
    int f = 0;
    while (obj_b(m, obj::active) != 0 && f < 800) frame_all(), ++f;
    EXPECT_EQ(obj_b(m, obj::active), 0);
    for (uint32_t t : taken) EXPECT_EQ(obj_w(t, obj::type), 0x4444) << "no slot of list F is written";
    EXPECT_EQ(list_d_of_type(crate::kType).size(), 1u);
}

// A dodged blow: the vitality before the test is back, no flash, a back-step
// away from the attacker (6 frames, then 20 at difficulty 0) and the strike
// at once.
TEST_F(AcrobatPair, ADodgedBlowIsUndoneAndAnsweredWithABackStepAndAStrike) {
    player_in_play(0, kCentre - 60, 100);
    const uint32_t m = member_in_play(0, kCentre, 100, kWait, 2);
    obj_set_w(m, obj::vitality, 100);
    a5_ww(kRandom16, 0);  // bit 0 of the dodge mask is set
    attack_at(kCentre, 100, 1, 5, 0);
    frame();
    attack_clear();
    EXPECT_EQ(obj_ws(m, obj::vitality), 100);
    EXPECT_EQ(obj_b(m, flash), 0) << "no flash";
    EXPECT_EQ(act(m), kBackStep);
    frame();
    EXPECT_EQ(obj_b(m, obj::hit_reaction), 8);
    EXPECT_EQ(obj_b(m, obj::flip), 0) << "facing the attacker";
    EXPECT_GT(obj_ws(m, obj::x_pixel), kCentre) << "stepping away";
    attack_at(obj_ws(m, obj::x_pixel), 100, 1, 5, 0);
    frame();
    attack_clear();
    EXPECT_NE(obj_w(m, obj::hit_result), 0) << "tested for hits again";
    EXPECT_EQ(obj_ws(m, obj::vitality), 100) << "back-step frames take no vitality";
    int f = 0;
    while (act(m) == kBackStep && f < 100) frame(), ++f;
    EXPECT_EQ(f, 6 - 2 + 20) << "6 frames stepping away (2 above), 20 still";
    EXPECT_EQ(act(m), kStrike);
    EXPECT_EQ(obj_b(m, strike_now), 1);
    frame();
    EXPECT_EQ(step(m), 2) << "the strike starts at once";
}

// A blow that empties the vitality defeats whatever the member is doing: on
// a strike's live frame, in the back-step, on the throw's wind-up, or where
// the draw would dodge it.
TEST_F(AcrobatPair, ABlowThatEmptiesTheVitalityAlwaysDefeats) {
    struct Case {
        const char* name;
        uint8_t act, s;
        AcrobatAnimSet anim;
        int sequence;
        uint16_t draw;
        int16_t reach;  // where the frame's box lies: the blow's ahead of it
    } cases[] = {
        {"a strike's live frame", kStrike, 2, kAcrobatStrike, 2, 1, -64},
        {"the back-step", kBackStep, 4, kAcrobatBackStep, 0, 1, 0},
        {"the throw's wind-up", kThrow, 2, kAcrobatThrow, 0, 1, 0},
        {"a draw that dodges", kWait, 2, kAcrobatWalk, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        players_out();
        player_in_play(0, kCentre - 200, 30);
        const uint32_t m = member_in_play(0, kCentre, 100, c.act, c.s);
        if (c.act == kBackStep) obj_set_b(m, obj::hit_reaction, 8);
        obj_set_b(m, obj::flip, 0);
        anim_start(m, acrobat_pair_anim_table(c.anim), c.sequence);
        obj_set_w(m, obj::vitality, 1);
        a5_ww(kRandom16, c.draw);
        attack_at(static_cast<int16_t>(kCentre + c.reach), 100, 6, 5, 0);  // a kind that hurts on its blow
        frame();
        attack_clear();
        EXPECT_EQ(obj_ws(m, obj::vitality), 0);
        EXPECT_EQ(obj_b(m, obj::routine), 4);
        EXPECT_EQ(obj_b(m, obj::sub_state), 2) << "the defeat";
        a5_wb(kBossMembersPresent, 0);
        a5_wb(kBossMembersStanding, 0);
    }
}

// A blow on the throw's wind-up is taken without a dodge: the reaction only,
// then three frames without hit tests. Elsewhere a blow not dodged knocks
// the member back and it comes back to choose.
TEST_F(AcrobatPair, AReactionHoldsHitTestsThreeFramesAndAKnockBackReturnsToPlay) {
    player_in_play(0, kCentre - 60, 100);
    const uint32_t m = member_in_play(0, kCentre, 100, kThrow, 2);
    obj_set_w(m, obj::vitality, 100);
    anim_start(m, acrobat_pair_anim_table(kAcrobatThrow), 0);
    sound_ring_reset();
    attack_at(kCentre, 100, 1, 5, 0);
    frame();
    EXPECT_EQ(obj_ws(m, obj::vitality), 95);
    EXPECT_EQ(obj_b(m, obj::routine), 2);
    EXPECT_EQ(count_of(ring(kSoundRing), 99), 1);
    for (int f = 0; f < 3; ++f) {
        attack_at(kCentre, 100, 1, 5, 0);
        frame();
        EXPECT_EQ(obj_ws(m, obj::vitality), 95) << f;
        EXPECT_EQ(obj_b(m, obj::draw_flags) & 1, 0);
    }
    obj_set_b(m, action, kWait);
    obj_set_b(m, timer, 200);
    anim_start(m, acrobat_pair_anim_table(kAcrobatWalk), 0);
    a5_ww(kRandom16, 1);  // bit 1 of the dodge mask is clear
    attack_at(kCentre, 100, 1, 5, 0);
    frame();
    attack_clear();
    EXPECT_EQ(obj_ws(m, obj::vitality), 90);
    ASSERT_EQ(obj_b(m, obj::routine), 4);
    frame();
    EXPECT_GT(obj_ws(m, obj::vx), 0) << "thrown away from the attacker on its left";
    int f = 0;
    while (obj_b(m, obj::routine) == 4 && f < 200) frame(), ++f;
    EXPECT_EQ(obj_b(m, obj::routine), 2);
    EXPECT_EQ(obj_ws(m, obj::y_pixel), 0);
}

// The member's blow landing on the player who struck it throws him back, a
// spark at the strike point.
TEST_F(AcrobatPair, ABlowThatLandsThrowsTheAttackerBack) {
    const uint32_t p = player_in_play(0, kCentre + 64, 100);
    const uint32_t m = member_in_play(0, kCentre, 100, kHopStrike, 8);
    obj_set_b(m, obj::flip, 32);
    obj_set_w(m, strike_dx, 92);
    obj_set_w(m, strike_dy, 20);
    anim_start(m, acrobat_pair_anim_table(kAcrobatStrike), 2);  // the live frame
    frame();
    EXPECT_EQ(obj_w(m, obj::hit_result) & 0x40, 0x40);
    EXPECT_EQ(obj_b(p, obj::flip), 32);
    EXPECT_EQ(obj_b(p, obj::contact_effect), 1);
    EXPECT_EQ(obj_ws(p, obj::vy), 1024);
    EXPECT_EQ(obj_ws(p, obj::ay), -40);
    EXPECT_EQ(obj_ws(p, obj::vx), 640);
    EXPECT_EQ(obj_l(p, obj::vz), 0u);
    EXPECT_EQ(obj_w(p, obj::routine), 0x0C04);
    const std::vector<uint32_t> sparks = list_f_of_type(148);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(obj_ws(sparks[0], obj::x_pixel), kCentre + 92);
    EXPECT_EQ(obj_ws(sparks[0], obj::y_pixel), 20);
    EXPECT_EQ(obj_ws(sparks[0], obj::z_pixel), 99);
}

// Frozen, a member takes no action but is drawn, tested for hits and
// counted for the swap.
TEST_F(AcrobatPair, FrozenItIsDrawnTestedAndCountedButDoesNotAct) {
    player_in_play(0, kCentre - 60, 100);
    const uint32_t m = member_in_play(0, kCentre, 100, acro68::kWalk, 2);
    obj_set_b(m, timer, 50);
    obj_set_w(m, obj::vx, 400);
    obj_set_w(m, obj::vitality, 100);
    a5_wb(kBossMembersPresent, 2);
    a5_wb(kFreezeByte, 1);
    const int16_t swap = obj_ws(m, role_timer);
    a5_ww(kRandom16, 1);
    attack_at(kCentre, 100, 1, 5, 0);
    frame();
    attack_clear();
    EXPECT_EQ(obj_ws(m, obj::x_pixel), kCentre);
    EXPECT_EQ(obj_b(m, timer), 50);
    EXPECT_TRUE(in_draw_list3(m));
    EXPECT_EQ(obj_ws(m, obj::vitality), 95);
    EXPECT_EQ(obj_ws(m, role_timer), swap - 1);
    a5_wb(kFreezeByte, 0);
    a5_wb(kBossMembersPresent, 0);
}

// The defeats: each flies to beyond 176 of the centre, falls back and bursts
// into six debris and an item group, blinks and ends; the second (the last
// standing) stops the timer and shows the message; the last to end drops the
// reward crate, waiting while list D is full.
TEST_F(AcrobatPair, TheDefeatsFlyOffBurstAndTheLastToEndDropsTheCrate) {
    player_in_play(0, kCentre - 100, 100);
    const uint32_t a = member_in_play(0, kCentre - 20, 100, kWait, 2);
    const uint32_t b = member_in_play(1, kCentre + 20, 100, kWait, 2);
    pair(a, b);
    ASSERT_EQ(a5_b(kBossMembersPresent), 2);
    const auto defeat = [](uint32_t m) {
        obj_set_w(m, obj::vitality, 1);
        obj_set_b(m, action, kWait);
        obj_set_b(m, obj::sub_state, 2);
        obj_set_b(m, timer, 200);
        attack_at(obj_ws(m, obj::x_pixel), 100, 1, 5, 0);
        frame_all();
        attack_clear();
        EXPECT_EQ(obj_b(m, obj::routine), 4);
        EXPECT_EQ(obj_b(m, obj::sub_state), 2);
    };
    defeat(a);
    EXPECT_EQ(a5_b(kBossMembersStanding), 1);
    EXPECT_EQ(obj_b(a, last_defeated), 0);
    int f = 0;
    while (obj_b(a, obj::sub_state2) < 4 && f < 200) frame_all(), ++f;
    const int d = kCentre - obj_ws(a, obj::x_pixel);
    EXPECT_TRUE(d < -176 || d > 176);
    EXPECT_EQ(a5_b(kTimerFreeze), 0);
    EXPECT_FALSE(panel_shown());
    while (obj_b(a, obj::sub_state2) < 8 && f < 400) frame_all(), ++f;
    EXPECT_EQ(list_f_of_type(24).size(), 6u) << "the landing burst";
    defeat(b);
    EXPECT_EQ(obj_b(b, last_defeated), 1);
    frame_all();
    EXPECT_EQ(a5_b(kTimerFreeze), 1);
    f = 0;
    while (obj_b(a, obj::active) != 0 && f < 400) frame_all(), ++f;
    EXPECT_EQ(a5_b(kBossMembersPresent), 1);
    EXPECT_TRUE(list_d_of_type(crate::kType).empty());
    const std::vector<uint32_t> d_slots = pool_fill(obj_alloc_d_high), d_low = pool_fill(obj_alloc_d_low);
    f = 0;
    while (obj_b(b, obj::routine) != 6 && f < 600) frame_all(), ++f;
    EXPECT_TRUE(panel_shown());
    frames_all(5);
    EXPECT_EQ(obj_b(b, obj::active), 1) << "the crate is owed";
    EXPECT_EQ(a5_b(kBossMembersPresent), 1);
    M68kRegs.A0 = d_low.back();
    obj_free_d_low();
    frame_all();
    EXPECT_EQ(obj_b(b, obj::active), 0);
    EXPECT_EQ(a5_b(kBossMembersPresent), 0);
    const std::vector<uint32_t> crates = list_d_of_type(crate::kType);
    ASSERT_EQ(crates.size(), 1u);
    EXPECT_EQ(obj_w(crates[0], crate::content), 6);
}

}  // namespace
}  // namespace tallowmere_test
