#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char3/char3_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/cpu/characters/char3_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr int kChainRows = 3;

// Set by a special that hands over to another in the same frame.
bool redispatch = false;

// The chain attack (special 2): a row's attack; when it connects, the
// row's follow-up f starts special f / 2 in the same frame. A row past the
// table is row 0.
void chain_attack(FighterRecord& f) {
    const int8_t(&r)[8] = char3_chain_table[f.cpu_attack_row < kChainRows ? f.cpu_attack_row : 0];
    const CpuTableRow row = {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
    Char3CpuWork& w = char3_cpu_work(f);
    ChainFields c = chain_fields(w);
    const bool follows = cpu_table_attack(f, row, 0, c);
    chain_fields_put(w, c);
    if (!follows) return;
    f.attack_button = uint8_t(c.cpu_follow_special / 2);
    f.substep() = 0;
    redispatch = true;
}

}  // namespace

void char3_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char3_cpu_init, char3_cpu_data());
        c.common.special_move = char3_cpu_special;
        c.common.normal_attack = char3_cpu_normal_attack;
        c.common.victory = char3_victory;
        c.cpu_attack_start = char3_cpu_attack_start;
        return c;
    }();
    descriptor_install(kCpu);
    cpu_block_enter_checked(fighter_table(char3_fighter().side), 3, char3_cpu_data_enter);
    character_projectiles_enter(3);
}

void char3_cpu_special() {
    FighterRecord& f = char3_fighter();
    // A bound on the hand-overs of one frame (a chain hands over once).
    for (int n = 0; n < 4; ++n) {
        redispatch = false;
        switch (f.attack_button) {
        case 0: char3_projectile_body(f, f.strength); break;
        case 1: char3_leap_body(f, f.strength); break;
        default: chain_attack(f); break;
        }
        if (!redispatch) return;
    }
    redispatch = false;
}

void char3_cpu_normal_attack() {
    FighterRecord& f = char3_fighter();
    if (cpu_hit_stop_count(f, char3_cpu_work(f))) return;
    if (f.cpu_special_request) {
        char3_cpu_special();
        return;
    }
    char3_attack_body(f);
}

int8_t char3_cpu_attack_start() {
    FighterRecord& f = char3_fighter();
    const bool kick = (f.attack_button & 1) != 0;
    if (f.cpu_throw_request && f.strength != 0 && char3_air_throw_height(f) && throw_try_air(kick ? 3 : 2)) {
        f.attack_variant = kick ? 1 : 0;
        f.action() = 5;
        f.step = 0;
        f.substep() = 0;
        return -1;
    }
    const Char3Choice c = char3_jump_choice(f);
    f.attack_variant = c.variant;
    attack_swing_sound(c.swing);
    player_anim_set(kick ? 37 : 36, f.attack_variant);
    return 0;
}

}  // namespace galvo
