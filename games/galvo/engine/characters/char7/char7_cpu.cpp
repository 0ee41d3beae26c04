// Character 7's computer-driven module: its init, the attack bodies on the
// controller's requests (the throw on its request), the dive from the jump,
// the specials (the projectiles, the table attack with its follow-up, the
// teleport) and the air-move byte the controller waits on.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char7/char7_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/cpu/characters/char7_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint8_t kJumpSets[2] = {36, 37};
// In whole pixels both limits start the dive at 104, since one is tested with "above" and the
// other with "below"; change them together.
constexpr int16_t kAttackDiveHeight = 103, kCheckDiveHeight = 104;

// Row `cpu_attack_row` of the table (a row past its two is row 0), and once
// the attack connects its follow-up.
void table_attack(FighterRecord& f) {
    Char7Work& w = char7_work(f);
    const CpuTableRow& row = char7_cpu_attack_table[f.cpu_attack_row < 2 ? f.cpu_attack_row : 0];
    if (cpu_table_attack(f, row, row[6], w)) {
        char7_cpu_special();
    }
}

}  // namespace

// This is the same byte dive_body sets at touchdown and clears when the landing pause runs out.
uint8_t& char7_air_move(FighterRecord& f) { return f.dive_landing; }

void char7_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char7_cpu_init, char7_data());
        c.common.air_check = char7_cpu_dive_check;
        c.common.special_move = char7_cpu_special;
        c.common.normal_attack = char7_cpu_normal_attack;
        c.common.victory = char7_victory;
        c.cpu_attack_start = char7_cpu_attack_start;
        return c;
    }();
    descriptor_install(kCpu);
    cpu_block_enter_checked(fighter_table(current_fighter().side), 7, char7_cpu_data_enter);
    character_projectiles_enter(7);
}

void char7_cpu_special() {
    FighterRecord& f = current_fighter();
    switch (f.attack_button) {
    case 0:
    case 1:
        if (f.step == 0) char7_work(f).special_kind = f.attack_button;
        return char7_special_body(f);
    case 2: return table_attack(f);
    default:
        if (f.step == 0) {
            char7_work(f).special_kind = 2;
            // The computer's offsets are taken by strength % 3, so without this cap a strength of
            // 3 would wrap to entry 0 (-192) instead of using entry 2 (112).
            if (f.strength > 2) f.strength = 2;
        }
        return char7_special_body(f);
    }
}

void char7_cpu_normal_attack() {
    FighterRecord& f = current_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        // A hit stop of 5 marks the hit on the four frames that leave it above zero; one of 1 runs
        // out unmarked.
        if (f.hit_stop != 0) char7_work(f).cpu_hit_landed = 1;
        return;
    }
    // throw_try runs only once the other tests pass. Strength 1 tries 0 and gives variant 0, the
    // hold; strength 2 tries 1 and gives variant 1, the throw.
    if (f.step == 0 && f.cpu_throw_request && f.attack_kind == 0 && f.attack_button == 0 && f.strength != 0 &&
        throw_try(f.strength == 1 ? 0 : 1)) {
        f.attack_kind = 3;
        f.attack_variant = uint8_t(f.strength - 1);
    }
    if (f.cpu_special_request) return char7_cpu_special();
    // Near or far is settled at step 0, so an opponent moving later can't change the body that
    // char7_attack_body picks by variant.
    if (f.step == 0 && f.attack_kind <= 1) f.attack_variant = char7_attack_variant(f, 0);
    char7_attack_body(f);
}

int8_t char7_cpu_attack_start() {
    FighterRecord& f = current_fighter();
    f.dive_landing = 0;
    if (f.strength == 2 && f.y_px() > kAttackDiveHeight) {
        char7_dive_start(f);
        return -1;
    }
    attack_swing_sound(f.strength);
    // The stored variant stays even; only the animation adds 1 for a moving jump. Strength 1 with
    // vx not zero stores 2 and shows variant 3.
    f.attack_variant = uint8_t(2 * f.strength);
    player_anim_set(kJumpSets[f.attack_button & 1], uint8_t(f.attack_variant + (f.vx != 0 ? 1 : 0)));
    return 1;
}

// Returns 0 while too low and -1 once the dive has started. Strength isn't tested, unlike in
// char7_cpu_attack_start.
int8_t char7_cpu_dive_check() {
    FighterRecord& f = current_fighter();
    if (f.y_px() < kCheckDiveHeight) return 0;
    char7_dive_start(f);
    return -1;
}

}  // namespace galvo
