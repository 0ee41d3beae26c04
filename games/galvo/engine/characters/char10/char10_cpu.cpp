// Character 10's computer-driven module: its init (the descriptor, then the
// character's computer block, checked), the attacks with their repeats by
// chance and the holding throw on a throw request, the specials by index
// with the chain attack, the jump attack.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char10/char10_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/cpu/characters/char10_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint8_t kRushSets[2] = {37, 38};

struct Start {
    uint8_t variant;
    int8_t swing;
};

Start crouching_start(const FighterRecord& f) {
    switch (f.strength) {
    case 0: return {0, 0};
    case 1: return {uint8_t(f.attack_button != 0 ? 4 : 1), 1};
    default: return {uint8_t(f.attack_button != 0 ? 3 : 2), 2};
    }
}

// A standing (`crouch` 0) or crouching attack: its start, its repeat by
// chance on the event frames of a light attack, its end.
void ground_attack(FighterRecord& f, bool crouch) {
    if (f.step == 0) {
        f.step = 1;
        f.substep() = 0;
        if (crouch) {
            const Start s = crouching_start(f);
            f.attack_variant = s.variant;
            attack_swing_sound(s.swing);
        } else {
            char10_stand_start(f, char10_cpu_stand[f.attack_button & 1][move_strength(f)], f.cpu_throw_request != 0);
            if (f.attack_variant >= 5) return char10_hold_body(f, f.substep());
        }
        player_anim_set(crouch ? 34 : f.attack_button != 0 ? 33 : 32, f.attack_variant);
        return;
    }
    if (!crouch && f.attack_variant >= 5) return char10_hold_body(f, f.substep());
    if (f.frame_flags() < 0) {
        if (crouch) {
            player_move_end_crouch();
        } else {
            player_move_end_stand();
        }
        return;
    }
    if (f.strength == 0 && (f.frame_flags() & 0xFF) != 0 && attack_rehit_roll()) {
        if (cpu_recovery_choose()) {
            cpu_recovery_run();
        } else {
            f.step = 0;
        }
        return;
    }
    player_anim_step();
}

// The chain attack on row `cpu_attack_row` (a row the table does not hold
// is row 0): on a hit the next special starts in the same frame; a chain
// goes on into a rush or the burst, never into itself.
void chain_attack(FighterRecord& f) {
    const CpuTableRow& row = char10_chain_table[f.cpu_attack_row < 2 ? f.cpu_attack_row : 0];
    Char10Work& w = char10_work(f);
    ChainFields c = chain_fields(w);
    if (c.cpu_follow_special >= 3) c.cpu_follow_special = -1;
    const bool follows = cpu_table_attack(f, row, row[6], c);
    chain_fields_put(w, c);
    if (follows) char10_cpu_special();
}

}  // namespace

void char10_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char10_cpu_init, char10_cpu_data());
        c.common.special_move = char10_cpu_special, c.common.normal_attack = char10_cpu_normal_attack;
        c.common.victory = char10_victory;
        c.cpu_attack_start = char10_cpu_attack_start, c.word19 = char10_cpu_rush, c.word20 = char10_cpu_rush;
        return c;
    }();
    descriptor_install(kCpu);
    FighterTable& table = fighter_table(char10_fighter().side);
    // Word 17 is a filler in this descriptor.
    table.words[fighter_table_word::extra] = routine_word(char10_cpu_init);
    cpu_block_enter_checked(table, 10, char10_cpu_data_enter);
}

void char10_cpu_normal_attack() {
    FighterRecord& f = char10_fighter();
    if (cpu_hit_stop_count(f, char10_work(f))) return;
    if (f.cpu_special_request) {
        char10_cpu_special();
        return;
    }
    switch (f.attack_kind) {
    case 0: ground_attack(f, false); break;
    case 1: ground_attack(f, true); break;
    case 2: char10_cpu_attack_start(); break;
    default: break;
    }
}

void char10_cpu_special() {
    FighterRecord& f = char10_fighter();
    switch (f.attack_button) {
    case 0: char10_burst_body(f, uint8_t(f.cpu_drift)); break;
    case 1:
    case 2: char10_cpu_rush(); break;
    case 3: chain_attack(f); break;
    default: break;
    }
}

void char10_cpu_rush() {
    FighterRecord& f = char10_fighter();
    char10_rush_body(f, kRushSets[f.attack_button == 2 ? 1 : 0], f.strength);
}

int8_t char10_cpu_attack_start() {
    FighterRecord& f = char10_fighter();
    const uint8_t s = move_strength(f);
    f.attack_variant = uint8_t(s + (f.vx != 0 ? 3 : 0));
    attack_swing_sound(s == 0 ? 0 : 1);
    player_anim_set(35, f.attack_variant);
    // The routine gives no result of its own; 0 lets the jump attack go on.
    return 0;
}

}  // namespace galvo
