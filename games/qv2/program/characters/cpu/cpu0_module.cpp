// The first edition's computer-player module of characters 0 and 4: the
// engine's character-0 module (its attacks, throw and special bodies) with
// the first edition's main routine: the special gate that holds the
// projectile back while one is out, the throw check with one box for punch
// and kick, and the special as action 4.
#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/char0/char0_moves.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr ThrowBox kThrowBox = {-24, 53, 24, 16};
constexpr uint8_t kActionThrow = 3, kActionSpecial = 4;

void throw_check(FighterRecord& f) {
    if (f.attack_kind != 0 || f.strength == 0 || !f.cpu_throw_request) return;
    throw_box_put(f, kThrowBox);
    if (!galvo::throw_try(-1)) return;
    f.attack_kind = kActionThrow;
    f.attack_variant = f.attack_button;
    f.facing = f.cpu_direction;
    f.dir_input() = f.cpu_direction;
}

}  // namespace

void cpu0_main() {
    FighterRecord& f = galvo::char0_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    if (f.step == 0 && f.attack_kind != kActionSpecial) {
        if (!special_gate(f, kActionSpecial, f.attack_button != 0)) throw_check(f);
        // The requests are taken: a punch special held back is dropped.
        f.cpu_special_request = 0;
        f.cpu_throw_request = 0;
    }
    if (f.attack_kind == kActionSpecial) {
        if (f.attack_button < 3) galvo::char0_cpu_special();
        return;
    }
    galvo::char0_cpu_normal_attack();
}

void cpu0_init() {
    galvo::char0_cpu_init();
    FighterRecord& f = galvo::char0_fighter();
    galvo::FighterTable& table = galvo::fighter_table(f.side);
    table.words[galvo::fighter_table_word::init] = galvo::routine_word(cpu0_init);
    table.words[galvo::fighter_table_word::normal_attack] = galvo::routine_word(cpu0_main);
    if (f.character != 0) galvo::character_projectiles_enter(f.character);
}

}  // namespace qv2
