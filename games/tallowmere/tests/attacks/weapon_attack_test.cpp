// The weapon attack (type 8) of class 1: the wait, the blades' launch from
// the weapon table on either side, the trail of kinds 2 and 3, the volley
// emitter's four shots of falling power and the owner's count, and the swing
// that ends at once when its power is used up.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/attacks/attacks_fixture.h"

namespace tallowmere_test {
namespace {

using WeaponAttack = AttacksTest;

TEST_F(WeaponAttack, BladesLeaveAfterTheirWaitAtTheTablesPlaceSpeedAndSound) {
    struct Case {
        uint8_t kind, facing;
        int16_t height;
        int run;  // the launch: 9 frames of wait, 4 in the air
        int dx, dy, speed, sound;
    };
    const Case kCases[] = {
        {0, 0, 0, 10, 28, 34, 896, 38},       {1, 0x20, 0, 10, -28, 34, -1152, 38},
        {2, 0, 0, 10, 22, 28, 1536, 37},      {3, 0x20, 0, 10, -22, 28, -1792, 37},
        {2, 0, 30, 5, 22 + 18, 28 + 8, 1536, 37},
    };
    for (const Case& k : kCases) {
        attacks_clear();
        const uint32_t p = player_at(0, 1, 200);
        set_pb(p, pl::kWeapon, k.kind);
        set_pb(p, pl::kFacing, k.facing);
        set_pw(p, pl::kYPixel, static_cast<uint16_t>(k.height));
        const uint32_t a = spawn(spawn_attack_type8, p);
        ASSERT_NE(a, 0u);
        EXPECT_EQ(obj_b(a, 100), k.kind);
        sounds();
        int run = 0;
        while (obj_b(a, obj::routine) != 2 && run < 20) attack_frame(), ++run;
        EXPECT_EQ(run, k.run) << "kind " << int{k.kind};
        EXPECT_EQ(sounds(), std::vector<int>{k.sound});
        EXPECT_EQ(obj_ws(a, obj::vx), k.speed);
        // The launch frame moves the blade once.
        const int32_t x = (200 + k.dx) * 65536 + k.speed * 256;
        EXPECT_EQ(static_cast<int32_t>(obj_l(a, obj::x)), x) << "kind " << int{k.kind};
        EXPECT_EQ(obj_ws(a, obj::y_pixel), k.height + k.dy);
        EXPECT_EQ(obj_b(a, obj::hit_flags), 6);
        EXPECT_EQ(obj_ws(a, 64), 30) << "the base power is the player's";
        EXPECT_EQ((obj_b(a, obj::flip) & 0x20) != 0, k.facing != 0);
        EXPECT_EQ((obj_b(a, obj::draw_flags) & 2) != 0, k.facing != 0 || k.kind % 2 == 1);
        EXPECT_EQ(obj_b(a, obj::hit_mirror), k.facing);
    }
}

TEST_F(WeaponAttack, OnlyTheSecondClassOfBladesLeavesATrailEveryFourthFrame) {
    for (uint8_t kind : {0, 2}) {
        attacks_clear();
        obj_pool_init_e();
        const uint32_t p = player_at(0, 1, 200);
        set_pb(p, pl::kWeapon, kind);
        spawn(spawn_attack_type8, p);
        a5_ww(kModeFrames, 0);
        attack_frames(10 + 8);  // the launch in frame 10, then frames 11 to 18
        // Frames 12 and 16 have the low two bits of the frame count clear.
        EXPECT_EQ(effects_of_type(36).size(), kind == 2 ? 2u : 0u) << "kind " << int{kind};
    }
}

TEST_F(WeaponAttack, TheVolleyFiresFourShotsOfFallingPowerAndCountsThem) {
    struct Case {
        uint8_t kind;
        int every;
        std::vector<int> powers;
    };
    const Case kCases[] = {{4, 4, {32, 16, 8, 4}}, {5, 5, {40, 20, 10, 5}}, {6, 5, {48, 24, 12, 6}}};
    for (const Case& k : kCases) {
        attacks_clear();
        const uint32_t p = player_at(0, 1, 200);
        set_pb(p, pl::kWeapon, k.kind);
        set_pb(p, pl::kAttacksAlive, 0);
        const uint32_t emitter = spawn(spawn_attack_type8, p);
        attack_frames(9);
        std::vector<int> fired_runs, powers;
        std::vector<uint32_t> seen;
        for (int run = 10; run <= 10 + 4 * k.every; ++run) {
            attack_frame();
            for (int i = 0; i < 30; ++i) {
                const uint32_t s = a5_address(static_cast<uint16_t>(kPlayerAttackSlots + 128 * i));
                if (s == emitter || obj_b(s, obj::active) == 0 || obj_b(s, obj::sub_state) != 6) continue;
                if (std::find(seen.begin(), seen.end(), s) != seen.end()) continue;
                seen.push_back(s);
                fired_runs.push_back(run);
                EXPECT_EQ(obj_b(s, 6), 2) << "set up in its firing frame";
                powers.push_back(obj_ws(s, obj::attack));
            }
        }
        const int e = k.every;
        EXPECT_EQ(fired_runs, (std::vector<int>{10, 10 + e, 10 + 2 * e, 10 + 3 * e})) << "kind " << int{k.kind};
        EXPECT_EQ(powers, k.powers);
        EXPECT_EQ(obj_b(emitter, obj::active), 0) << "the emitter ends with its fourth shot";
        // The emitter's own count has gone; the shots still count while they fly.
        int flying = 0;
        for (uint32_t s : seen) flying += obj_b(s, obj::active);
        EXPECT_EQ(pb(p, pl::kAttacksAlive), flying);
        attack_frames(80);
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 0);
        EXPECT_EQ(pool_count(0), 10);
    }
}

TEST_F(WeaponAttack, AVolleyWithItsPoolEmptyEndsWithFewerShots) {
    const uint32_t p = player_at(0, 1, 200);
    set_pb(p, pl::kWeapon, 4);
    const uint32_t emitter = spawn(spawn_attack_type8, p);
    std::vector<uint32_t> taken;
    for (int i = 0; i < 8; ++i) taken.push_back(spawn(spawn_attack_type28, p));  // 8 more slots, one left
    EXPECT_EQ(pool_count(0), 1);
    set_pb(p, pl::kAttacksAlive, 1);
    for (uint32_t t : taken) obj_set_b(t, obj::active, 0);  // held, not run
    attack_frames(9 + 1 + 4);  // the launch fires the last free slot's shot, the next finds none
    EXPECT_EQ(obj_b(emitter, obj::active), 0);
    EXPECT_EQ(pb(p, pl::kAttacksAlive), 1) << "the one shot fired";
}

TEST_F(WeaponAttack, AVolleyShotAboveItsEmitterIsSetUpWhenTheWalkReachesIt) {
    const uint32_t p = player_at(0, 1, 200);
    set_pb(p, pl::kWeapon, 4);
    std::vector<uint32_t> held;
    for (int i = 0; i < 9; ++i) held.push_back(spawn(spawn_attack_type28, p));
    const uint32_t emitter = spawn(spawn_attack_type8, p);  // the pool's lowest slot
    ASSERT_EQ(emitter, a5_address(kPlayerAttackSlots));
    for (uint32_t h : held) {
        M68kRegs.A0 = h;
        obj_free_pa1();
    }
    attack_frames(9);
    attack_frame();  // the launch fires the first shot into a slot above the emitter
    const uint32_t shot = held.back();
    ASSERT_GT(shot, emitter);
    EXPECT_EQ(obj_b(shot, obj::sub_state), 6);
    EXPECT_EQ(obj_b(shot, 6), 2) << "set up in the same walk";
    EXPECT_EQ(obj_ws(shot, obj::attack), 32);
}

TEST_F(WeaponAttack, ASwingWhosePowerIsUsedUpEndsAtOnce) {
    const uint32_t p = player_at(0, 1, 200);
    set_pb(p, pl::kWeapon, 7);
    set_pb(p, pl::kAttacksAlive, 0);
    const uint32_t a = spawn(spawn_attack_type8, p);
    sounds();
    attack_frames(10);
    ASSERT_EQ(obj_b(a, obj::sub_state), 2);
    EXPECT_EQ(sounds(), std::vector<int>{39});
    EXPECT_EQ(obj_b(a, obj::hit_flags), 10);
    obj_set_b(a, obj::routine, 4);
    attack_frame();
    EXPECT_EQ(obj_b(a, obj::active), 0);
    EXPECT_EQ(pb(p, pl::kAttacksAlive), 0);
}

}  // namespace
}  // namespace tallowmere_test
