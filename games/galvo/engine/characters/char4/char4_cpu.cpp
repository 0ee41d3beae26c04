/*
 * Runs character 4 for the computer. Its init installs the handlers and enters the computer's data
 * and the projectiles. Normal attacks and specials pass into the shared motion moves, except for
 * attack button 3, which runs a table-driven chain that can lead straight into a special.
 */
#include "games/galvo/engine/characters/char4/char4_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/cpu/characters/char4_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"

namespace galvo {

namespace {

constexpr int kChainRows = 5;

// The chain attack (special 3): a row's attack, followed at once by the
// row's special when it connects. A row past the table is row 0.
void chain_attack(FighterRecord& f) {
    Char4Work& w = char4_work(f);
    const int16_t(&row)[8] = char4_chain_table[f.cpu_attack_row < kChainRows ? f.cpu_attack_row : 0];
    ChainFields c = chain_fields(w);
    const bool follows = cpu_table_attack(f, row, row[6], c);
    // The fields must be back in the work area before the follow-up runs, because the special
    // reads its state from there.
    chain_fields_put(w, c);
    if (follows) char4_cpu_special();
}

}  // namespace

void char4_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char4_cpu_init, char4_cpu_data());
        c.common.special_move = char4_cpu_special;
        c.common.normal_attack = char4_cpu_normal_attack;
        c.common.victory = char4_victory;
        c.cpu_attack_start = char4_cpu_attack_start;
        return c;
    }();
    descriptor_install(kCpu);
    cpu_block_enter_checked(fighter_table(char4_fighter().side), 4, char4_cpu_data_enter);
    character_projectiles_enter(4);
    char4_work(char4_fighter()).air_spin = 0;
}

void char4_cpu_special() {
    FighterRecord& f = char4_fighter();
    if (f.attack_button == 3) {
        chain_attack(f);
        return;
    }
    Char4Work& w = char4_work(f);
    // The kind is fixed only at the start of the move and outside hit stop, so a later change of
    // button cannot switch a special midway. The remainder keeps it in 0 to 2.
    if (f.step == 0 && f.hit_stop == 0) w.special_kind = uint8_t(f.attack_button % 3);
    motion_special_body(f, w, char4_profile());
}

void char4_cpu_normal_attack() {
    FighterRecord& f = char4_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        char4_work(f).chain_window = 1;
        return;
    }
    motion_cpu_throw_test(f);
    // A requested special takes the place of the normal attack in this same frame, before the
    // attack kind is looked at.
    if (f.cpu_special_request) {
        char4_cpu_special();
        return;
    }
    switch (f.attack_kind) {
    case 0: motion_cpu_ground_attack(f, false); break;
    case 1: motion_cpu_ground_attack(f, true); break;
    case 3: char4_throw_body(f); break;
    default: break;
    }
}

int8_t char4_cpu_attack_start() {
    motion_jump_attack_start(char4_fighter());
    return 0;
}

}  // namespace galvo
