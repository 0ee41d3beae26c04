// Character 9's computer-driven module: its init (the descriptor, then the
// character's computer block, checked), the attack body with the throw
// request, the specials by index with the chain attack, the jump attack.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char9/char9_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/cpu/characters/char9_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// Step 0 picks the move and its animation, step 1 plays a punch or kick to its end, and steps 2
// and 3 belong to the throw, which char9_throw_steps runs with 2 as its first step.
void standing(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.step = 1;
        f.attack_variant = move_strength(f);
        if (f.attack_button != 0) {
            player_anim_set(34, f.attack_variant);
            return;
        }
        // The throw animations are variants 3 and 4 of set 33, so a variant of 1 or 2 becomes 3 or
        // 4 below. Strength 0 is kept out, since 0 + 2 would land on variant 2, the strongest
        // punch. throw_try comes last in the test, so it is asked only when the computer wants a
        // throw.
        if (f.strength != 0 && f.cpu_throw_request && throw_try(0)) {
            // Replaces the 1 set at the top of this case, so the next frame enters the throw steps
            // and not the punch.
            f.step = 2;
            f.facing = uint8_t(f.cpu_direction ^ 1);
            f.attack_variant = uint8_t(f.attack_variant + 2);
        }
        player_anim_set(33, f.attack_variant);
        return;
    case 1:
        // The last frame carries a negative flag word; the move ends there instead of stepping the
        // animation on.
        if (f.frame_flags() < 0) {
            player_move_end_stand();
            return;
        }
        player_anim_step();
        return;
    default:
        char9_throw_steps(f, 2);
        return;
    }
}

void crouching(FighterRecord& f) {
    if (f.step == 0) {
        f.step = 1;
        f.attack_variant = move_strength(f);
        // Set 39 holds the crouching kicks and set 35 the crouching punches, each with one variant
        // per strength.
        player_anim_set(f.attack_button != 0 ? 39 : 35, f.attack_variant);
        return;
    }
    if (f.frame_flags() < 0) {
        player_move_end_crouch();
        return;
    }
    player_anim_step();
}

// The chain attack on row `cpu_attack_row` (a row the table does not hold
// is row 0) with the light swing sound: on a hit the next special (its
// index the row's next / 2) starts in the same frame.
void chain_attack(FighterRecord& f) {
    const int8_t (&r)[8] = char9_chain_table[f.cpu_attack_row < 2 ? f.cpu_attack_row : 0];
    const CpuTableRow row = {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
    Char9CpuWork& w = char9_cpu_work(f);
    ChainFields c = chain_fields(w);
    const bool follows = cpu_table_attack(f, row, 0, c);
    // The chain fields are worked on in a copy, so they go back into the work area before the
    // early return; otherwise a chain still running would lose its progress.
    chain_fields_put(w, c);
    if (!follows) return;
    // A follow value of 2 gives index 1, the low projectile in special_by_index.
    f.attack_button = uint8_t(c.cpu_follow_special / 2);
    char9_chain_flag = 1;
}

// Here attack_button holds the index of a special, not a punch or kick button.
void special_by_index(FighterRecord& f) {
    Char9CpuWork& w = char9_cpu_work(f);
    switch (f.attack_button) {
    case 0: char9_projectile_body(f, 0); break;
    case 1: char9_projectile_body(f, 1); break;
    case 2: char9_rise_body(f, w, kChar9CpuRiseAx); break;
    case 3: char9_leap_body(f); break;
    case 4: chain_attack(f); break;
    default: break;
    }
}

}  // namespace

void char9_cpu_init() {
    // Built once, on the first call; later calls install the same descriptor again.
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char9_cpu_init, char9_cpu_data());
        c.common.special_move = char9_cpu_special, c.common.normal_attack = char9_cpu_normal_attack;
        c.common.victory = char9_victory;
        c.cpu_attack_start = char9_cpu_attack_start, c.word19 = char9_cpu_normal_attack, c.word20 = char9_cpu_normal_attack;
        return c;
    }();
    descriptor_install(kCpu);
    cpu_block_enter_checked(fighter_table(char9_fighter().side), 9, char9_cpu_data_enter);
    character_projectiles_enter(9);
}

void char9_cpu_normal_attack() {
    FighterRecord& f = char9_fighter();
    // While this returns true the frame is skipped, so neither the step nor the animation moves
    // on.
    if (cpu_hit_stop_count(f, char9_cpu_work(f))) return;
    if (f.cpu_special_request) {
        char9_cpu_special();
        return;
    }
    switch (f.attack_kind) {
    case 0: standing(f); break;
    case 1: crouching(f); break;
    case 2: char9_cpu_attack_start(); break;
    default: break;
    }
}

void char9_cpu_special() {
    FighterRecord& f = char9_fighter();
    do {
        // Cleared before each pass, so the loop repeats only if chain_attack set the flag in that
        // very pass. With a stale 1 the loop would never end.
        char9_chain_flag = 0;
        special_by_index(f);
    } while (char9_chain_flag);
}

int8_t char9_cpu_attack_start() {
    FighterRecord& f = char9_fighter();
    attack_swing_sound(move_strength(f));
    // Variants 0 to 2 are the jump attacks without sideways speed and 3 to 5 those with it:
    // strength 1 with a nonzero vx gives 4.
    f.attack_variant = uint8_t(move_strength(f) + (f.vx != 0 ? 3 : 0));
    player_anim_set(36, f.attack_variant);
    return 1;
}

}  // namespace galvo
