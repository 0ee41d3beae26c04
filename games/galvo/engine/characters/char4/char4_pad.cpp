/*
 * Builds one pad descriptor on the first init, then installs it as number 4 on every init and
 * enters the matching projectiles. Most callbacks fetch the fighter afresh and pass it to the
 * shared motion routines, some with its work area and profile. The normal attack is dispatched
 * here on `attack_kind`, which has to be set before it runs.
 */
#include "games/galvo/engine/characters/char4/char4_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/projectile_table.h"

namespace galvo {

void char4_pad_init() {
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char4_pad_init, char4_data());
        p.stand_check = char4_stand_check;
        p.crouch_check = char4_crouch_check;
        p.air_check = char4_air_check;
        p.move_end_check = char4_move_end_check;
        p.input_track = char4_input_track;
        p.special_move = char4_special_move;
        p.normal_attack = char4_normal_attack;
        p.victory = char4_victory;
        return p;
    }();
    descriptor_install(kPad, 4);
    character_projectiles_enter(4);
}

uint8_t char4_stand_check() { return motion_stand_check(char4_fighter()); }

uint8_t char4_crouch_check() { return motion_crouch_check(char4_fighter()); }

int8_t char4_air_check() { return motion_air_check(char4_fighter()); }

uint8_t char4_move_end_check() {
    FighterRecord& f = char4_fighter();
    return motion_move_end_check(f, char4_work(f));
}

void char4_input_track() {
    FighterRecord& f = char4_fighter();
    motion_input_track(f, char4_work(f), char4_profile());
}

void char4_special_move() {
    FighterRecord& f = char4_fighter();
    motion_special_body(f, char4_work(f), char4_profile());
}

void char4_normal_attack() {
    FighterRecord& f = char4_fighter();
    // While hit stop is left, a call takes one off and returns before any attack body, so a value
    // of 3 holds the move for three calls.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    switch (f.attack_kind) {
    case 0: motion_ground_attack(f, false, true); break;
    case 1: motion_ground_attack(f, true, true); break;
    case 3: char4_throw_body(f); break;
    default: break;
    }
}

}  // namespace galvo
