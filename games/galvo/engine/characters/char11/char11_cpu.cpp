// Character 11's computer-driven module: its init (the descriptor, word 17
// a filler, its computer block), the attacks (the throw on a throw
// request), the specials by index (0 hops, 1 the leap into the dive attack,
// 2 the leap into the air throw, 3 the back flip, 4 the chain attack), the
// jump attack with its air throw.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char11/char11_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/cpu/characters/char11_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr int32_t kGrabSound = 70;

// The attack's start: the standing throw on a throw request, the swing
// sounds; then the bodies both modules share.
void attack_start(FighterRecord& f) {
    f.attack_variant = move_strength(f);
    if (f.attack_kind == 0 && f.attack_button == 0 && f.attack_variant != 0 && f.cpu_throw_request &&
        throw_try(0)) {
        f.facing = f.cpu_direction;
        f.facing_wanted = uint8_t(f.cpu_direction ^ 1);
        f.attack_variant = uint8_t(f.attack_variant + 2);
        sound_play(0, kGrabSound, f.side);
    } else if (f.attack_kind <= 1) {
        attack_swing_sound(f.attack_variant);
    }
}

// The chain attack of its one row (a cpu_attack_row past it is row 0): on
// a hit the next special starts in the same frame, never the chain itself.
void chain_attack(FighterRecord& f) {
    const CpuTableRow& row = char11_chain_table[0];
    Char11Work& w = char11_work(f);
    ChainFields c = chain_fields(w);
    if (c.cpu_follow_special >= 4) c.cpu_follow_special = -1;
    const bool follows = cpu_table_attack(f, row, row[6], c);
    chain_fields_put(w, c);
    if (follows) char11_cpu_special();
}

}  // namespace

void char11_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char11_cpu_init, char11_cpu_data());
        c.common.special_move = char11_cpu_special, c.common.normal_attack = char11_cpu_normal_attack;
        c.common.victory = char11_cpu_victory;
        c.cpu_attack_start = char11_cpu_attack_start;
        c.word19 = char11_cpu_normal_attack, c.word20 = char11_cpu_normal_attack;
        return c;
    }();
    descriptor_install(kCpu);
    FighterTable& table = fighter_table(char11_fighter().side);
    table.words[fighter_table_word::extra] = routine_word(char11_cpu_init);
    cpu_block_enter_checked(table, 11, char11_cpu_data_enter);
}

void char11_cpu_normal_attack() {
    FighterRecord& f = char11_fighter();
    if (cpu_hit_stop_count(f, char11_work(f))) return;
    if (f.cpu_special_request) {
        char11_cpu_special();
        return;
    }
    if (f.step == 0 && f.substep() == 0 && f.attack_kind <= 1) attack_start(f);
    char11_attack_body(f);
}

void char11_cpu_special() {
    FighterRecord& f = char11_fighter();
    Char11Work& w = char11_work(f);
    switch (f.attack_button) {
    case 0: char11_hops_body(f, int8_t(move_strength(f))); break;
    case 1:
    case 2:
        if (f.step == 0 && f.substep() == 0) w.dive_strength = f.attack_button == 2 ? 1 : 0;
        char11_cpu_leap_body(f, f.attack_button);
        break;
    case 3: char11_back_flip_body(f); break;
    case 4: chain_attack(f); break;
    default: break;
    }
}

int8_t char11_cpu_attack_start() {
    FighterRecord& f = char11_fighter();
    if (f.attack_button == 0 && f.cpu_throw_request && f.strength != 0 && f.y_px() > 87 && throw_try_air(1)) {
        f.action() = 5;
        f.attack_kind = 2;
        f.step = 0;
        f.substep() = 0;
        return -1;
    }
    const uint8_t s = move_strength(f);
    f.attack_variant = uint8_t(s + (f.vx != 0 ? 3 : 0));
    player_anim_set(37, f.attack_variant);
    attack_swing_sound(s);
    return 0;
}

}  // namespace galvo
