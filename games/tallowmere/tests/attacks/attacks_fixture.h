// A fixture for the player-attack objects: the players' fixture (image,
// registers, sound ring, routine log, the attack pools full) with list A, E and
// G's pools initialised, list A's type table put back after the test, the
// camera at the map's left edge, and a stand-in for a struck enemy: a list-A
// object that takes hits from the player attacks.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/attacks/attack_common.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/lists/object_lists.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/start/random_words.h"
#include "games/tallowmere/tests/players/players_fixture.h"
#include "games/tallowmere/tests/support/type_standin_log.h"

namespace tallowmere_test {

class AttacksTest : public PlayersTest {
protected:
    void SetUp() override {
        PlayersTest::SetUp();
        const ObjectListInfo& a = object_list(ObjectList::a);
        saved_a_.assign(a.handlers, a.handlers + a.entries);
        obj_pool_init_a();
        obj_pool_init_e();
        obj_pool_init_g();
        type_standin_log_keep(true);
    }
    void TearDown() override {
        type_standin_log_keep(false);
        ObjectListInfo& a = object_list(ObjectList::a);
        std::copy(saved_a_.begin(), saved_a_.end(), a.handlers);
        PlayersTest::TearDown();
    }

    // One frame of the attack list alone (the frame counter moves on first).
    void attack_frame() {
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
        player_attacks_run();
    }
    void attack_frames(int n) {
        for (int i = 0; i < n; ++i) attack_frame();
    }
    // A player in play (mode 2, a sub-mode no handler acts on) at (x, 0, z).
    uint32_t player_at(int n, int c, int16_t x, int16_t z = 100) {
        const uint32_t p = player(n, c);
        mode(p, 2, 16, 0, 0);
        set_pw(p, pl::kXPixel, static_cast<uint16_t>(x));
        set_pw(p, pl::kZPixel, static_cast<uint16_t>(z));
        set_pw(p, 66, 30);  // attack power
        return p;
    }
    // Spawns with A0 = the player: the slot (0 when none was free).
    static uint32_t spawn(M68kRoutine spawner, uint32_t p) {
        M68kRegs.A0 = p;
        spawner();
        return m68k_cs() ? 0 : M68kRegs.A1;
    }
    static uint16_t pool_count(int player) { return a5_rw(static_cast<uint16_t>(0x1100 + 2 * player)); }
    static uint32_t pool_top(int player) { return a5_rl(static_cast<uint16_t>(0x111C + 4 * player)); }
    // The list-E objects of a type word and their parameters (+54).
    static std::vector<int> effects_of_type(uint16_t type) {
        std::vector<int> out;
        for (int i = 0; i < 32; ++i) {
            const uint32_t e = a5_address(static_cast<uint16_t>(kListESlots + 128 * i));
            if (obj_b(e, obj::active) != 0 && obj_w(e, obj::type) == type) out.push_back(obj_b(e, 54));
        }
        return out;
    }

    // The struck-enemy stand-in: list-A type 4 in its lower pool's slot, a
    // body box 56 pixels tall from its feet (hit-box offset 168) that attacks hit, damage class 0 or 4,
    // `vitality`; each run it tests the player attacks and keeps the hits'
    // result words.
    uint32_t enemy_at(int16_t x, int16_t y, int16_t z, int16_t vitality, uint8_t damage_class = 0) {
        object_list(ObjectList::a).handlers[1] = enemy_run;
        obj_alloc_a_low();
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, 4);
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(y));
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(z));
        obj_set_w(o, obj::vitality, static_cast<uint16_t>(vitality));
        obj_set_w(o, obj::hitbox, 168);
        obj_set_b(o, obj::hit_flags, hit::kVulnerable | hit::kAgainstAttacks);
        obj_set_b(o, obj::hit_reaction, damage_class);
        hits().clear();
        return o;
    }
    static std::vector<uint16_t>& hits() {
        static std::vector<uint16_t> h;
        return h;
    }
    static void enemy_run() {
        const uint32_t o = M68kRegs.A0;
        const int32_t d7 = M68kRegs.D7;
        obj_hit_check();
        if (obj_w(o, obj::hit_result) != 0) hits().push_back(obj_w(o, obj::hit_result));
        M68kRegs.A0 = o;
        M68kRegs.D7 = d7;
    }

private:
    std::vector<M68kRoutine> saved_a_;
};

}  // namespace tallowmere_test
