/*
 * Drives character 0 when the computer plays it: the init routine installs a descriptor whose
 * entries point at the routines here, and the special and normal attack bodies then act on the
 * fighter's state one step per call. Normal attacks can pass control to the special body, which
 * either runs a table attack or the special body shared through `char0_moves.h`.
 */
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char0/char0_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/motion_commands.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/characters/char0_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

void table_attack(FighterRecord& f) {
    Char0Work& w = char0_work(f);
    // The mask keeps the index within the table's eight rows: a request of 9 uses row 1.
    const CpuTableRow& row = char0_cpu_attack_table[f.cpu_attack_row & 7];
    if (cpu_table_attack(f, row, row[6], w)) {
        char0_cpu_special();
    }
}

}  // namespace

void char0_cpu_init() {
    // Built once, on the first call; later calls install the same descriptor again.
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char0_cpu_init, char0_data());
        c.common.special_move = char0_cpu_special;
        c.common.normal_attack = char0_cpu_normal_attack;
        c.common.victory = char0_victory;
        c.cpu_attack_start = char0_cpu_attack_start;
        return c;
    }();
    descriptor_install(kCpu);
    cpu_block_enter_checked(fighter_table(char0_fighter().side), 0, char0_cpu_data_enter);
    character_projectiles_enter(0);
    char0_work(char0_fighter()).air_spin = 0;
}

void char0_cpu_special() {
    FighterRecord& f = char0_fighter();
    // Button value 3 selects the attack table instead of one of the three specials.
    if (f.attack_button == 3) {
        table_attack(f);
        return;
    }
    // The kind is taken only at the start of the move, so a later change of `attack_button` among
    // the specials cannot switch it midway.
    if (f.step == 0 && f.hit_stop == 0) char0_work(f).special_kind = uint8_t(f.attack_button % 3);
    char0_special_body(f);
}

void char0_cpu_normal_attack() {
    FighterRecord& f = char0_fighter();
    // While hit stop counts down the attack waits, and the landed hit is noted for the follow-up.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        char0_work(f).cpu_hit_landed = 1;
        return;
    }
    // The throw test comes before the special request and the attack kind are looked at.
    motion_cpu_throw_test(f);
    if (f.cpu_special_request) {
        char0_cpu_special();
        return;
    }
    switch (f.attack_kind) {
    case 0: motion_cpu_ground_attack(f, false); break;
    case 1: motion_cpu_ground_attack(f, true); break;
    case 3: motion_close_throw(f); break;
    default: break;
    }
}

int8_t char0_cpu_attack_start() {
    motion_jump_attack_start(char0_fighter());
    return 0;
}

}  // namespace galvo
