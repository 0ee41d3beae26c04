/*
 * Fills and installs character 0's pad-driven descriptor, and supplies the callbacks it names. The
 * callbacks take no argument: they find their fighter through char0_fighter, so the current
 * fighter must be set before one runs, and then hand it to the shared motion code.
 */
#include "games/galvo/engine/characters/char0/char0_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/motion_commands.h"
#include "games/galvo/engine/characters/projectile_table.h"

namespace galvo {

void char0_pad_init() {
    // Built on the first init and reused after that. The assignments have to follow
    // pad_descriptor, since they overwrite entries in what it returns.
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char0_pad_init, char0_data());
        p.stand_check = char0_stand_check;
        p.crouch_check = char0_crouch_check;
        p.air_check = char0_air_check;
        p.move_end_check = char0_move_end_check;
        p.input_track = char0_input_track;
        p.special_move = char0_special_move;
        p.normal_attack = char0_normal_attack;
        p.victory = char0_victory;
        return p;
    }();
    descriptor_install(kPad, 0);
    character_projectiles_enter(0);
}

uint8_t char0_stand_check() { return motion_stand_check(char0_fighter()); }

uint8_t char0_crouch_check() { return motion_crouch_check(char0_fighter()); }

int8_t char0_air_check() { return motion_air_check(char0_fighter()); }

uint8_t char0_move_end_check() {
    FighterRecord& f = char0_fighter();
    return motion_move_end_check(f, char0_work(f));
}

void char0_input_track() {
    FighterRecord& f = char0_fighter();
    motion_input_track(f, char0_work(f), char0_profile());
}

void char0_special_move() { char0_special_body(char0_fighter()); }

void char0_normal_attack() {
    FighterRecord& f = char0_fighter();
    // Hit stop freezes the attack: at 3, three calls only count down and the fourth runs the
    // attack again.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    switch (f.attack_kind) {
    case 0: motion_ground_attack(f, false, false); break;
    case 1: motion_ground_attack(f, true, false); break;
    case 3: motion_close_throw(f); break;
    default: break;
    }
}

void char0_victory() {
    FighterRecord& f = char0_fighter();
    // Only substep 0 reaches motion_victory_pose; at other values the animation just advances.
    if (f.substep() != 0) {
        player_anim_step();
        return;
    }
    motion_victory_pose(f, char0_work(f));
}

}  // namespace galvo
