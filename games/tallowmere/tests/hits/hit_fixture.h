// What the hit-check tests share: the machine kept and put back (MachineTest)
// with the pools cleared, the routine log kept, the play recorder's miss mark
// and the play mode kept; a victim object, the player-attack slots and the
// player records set up field by field.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/tests/machine_fixture.h"
#include "games/tallowmere/tests/support/routine_log.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace tallowmere {

// Byte offsets of the hit-box table's game rows.
constexpr uint16_t kBody = 12;     // (2, 4, 0, 8, 24, 16)
constexpr uint16_t kReach = 36;    // (2, 7, -16, 32, 4, 20)
constexpr uint16_t kForward = 48;  // (2, 4, 48, 16, 32, 8)

class HitTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        std::memset(a5_ptr(0x9400), 0, 0x10000 - 0x9400);
        play_mode_ = sd->playMode;
        no_miss_ = recorder->noMiss;
        cleared_ = recorder->cleared;
        sd->playMode = 0;
        recorder->noMiss = 1;
        recorder->cleared = 0;
        routine_log_keep(true);
        obj_pool_init_e();
    }
    void TearDown() override {
        routine_log_keep(false);
        recorder->noMiss = no_miss_;
        recorder->cleared = cleared_;
        sd->playMode = play_mode_;
        MachineTest::TearDown();
    }

    static uint32_t victim() { return a5_address(0xBD00); }
    static uint32_t attack_slot(int i) { return a5_address(static_cast<uint16_t>(kPlayerAttackSlots + 128 * i)); }
    static uint32_t player(int n) { return a5_address(player_record(n)); }

    static void place(uint32_t o, uint16_t x, uint16_t height, uint16_t depth) {
        obj_set_w(o, obj::x_pixel, x);
        obj_set_w(o, obj::y_pixel, height);
        obj_set_w(o, obj::z_pixel, depth);
    }
    // A victim of the class with the body box, at (100, 0, 50).
    static void victim_set(uint8_t flags, uint8_t damage_class, int16_t vitality) {
        const uint32_t v = victim();
        obj_set_b(v, obj::active, 1);
        obj_set_b(v, obj::hit_flags, flags);
        obj_set_b(v, obj::hit_reaction, damage_class);
        obj_set_w(v, obj::hitbox, kBody);
        obj_set_w(v, obj::vitality, static_cast<uint16_t>(vitality));
        place(v, 100, 0, 50);
    }
    // An attack of player `owner` with the forward box, placed so that it
    // overlaps the victim (its box 48 ahead reaches the victim's X).
    static uint32_t attack_set(int slot, uint8_t kind, int16_t power, uint8_t owner = 0) {
        const uint32_t a = attack_slot(slot);
        obj_set_b(a, obj::active, 1);
        obj_set_b(a, obj::hit_flags, static_cast<uint8_t>(kind * 2));
        obj_set_w(a, obj::hitbox, kForward);
        obj_set_w(a, obj::attack, static_cast<uint16_t>(power));
        obj_set_b(a, hit::kAttackOwner, owner);
        obj_set_w(a, obj::hit_result, static_cast<uint16_t>(owner << 8));
        obj_set_b(a, obj::routine, 2);
        obj_set_b(a, obj::sub_state, 6);
        place(a, 52, 0, 50);
        return a;
    }
    // Player n in play (state 2) with the body box at (x, 0, 50).
    static uint32_t player_set(int n, uint16_t x, int16_t vitality, uint8_t player_class = 0) {
        const uint32_t p = player(n);
        obj_set_b(p, obj::active, 1);
        obj_set_b(p, pr::kIndex, static_cast<uint8_t>(n));
        obj_set_b(p, prh::kState, 2);
        obj_set_w(p, obj::hitbox, kBody);
        obj_set_w(p, pr::kVitality, static_cast<uint16_t>(vitality));
        obj_set_b(p, pr::kClass, player_class);
        obj_set_w(p, prh::kGuardTimer, 100);
        place(p, x, 0, 50);
        return p;
    }
    // An enemy at (100, 0, 50) with the body box that checks the players.
    static void enemy_set(int16_t power, uint8_t contact = 0) {
        victim_set(hit::kAgainstPlayers, 0, 100);
        obj_set_w(victim(), obj::attack, static_cast<uint16_t>(power));
        obj_set_b(victim(), obj::contact_target, contact);
    }
    static int routine_count(const char* name) {
        int n = 0;
        for (const RoutineCall& c : routine_log()) n += c.name == name;
        return n;
    }
    static std::vector<uint32_t> list_e_objects() {
        std::vector<uint32_t> out;
        for (int i = 31; i >= 0; --i) {
            const uint32_t o = a5_address(static_cast<uint16_t>(kListESlots + 128 * i));
            if (obj_b(o, obj::active) != 0) out.push_back(o);
        }
        return out;
    }

    SystemDataRef sd;
    PlayRecorderRef recorder;

private:
    int32_t play_mode_ = 0;
    uint8_t no_miss_ = 1, cleared_ = 0;
};

}  // namespace tallowmere
