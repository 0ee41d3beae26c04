// Character 2's computer-driven module: its init, the attack bodies with the
// throw request in place of a held direction, the specials on the
// controller's requests (the rapid attack for its count of frames, the dive,
// the table attack and its follow-up, the rising attack) and the jump
// attack's start.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char2/char2_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/cpu/characters/char2_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr int8_t kSoundEvery = 8;
constexpr uint8_t kDecidedFrames = 20;

void attack_choose(FighterRecord& f) {
    uint8_t v = f.strength;
    int swing = f.strength;
    if (f.attack_kind != 0) {
        // Crouching: variant = strength.
    } else if (f.attack_button == 0) {
        if (f.strength == 0) {
            v = f.gap < 40 ? 0 : 3;
        } else if (f.strength == 1) {
            v = f.gap >= 40 ? 4 : f.cpu_throw_request ? 6 : 1;
        } else if (f.cpu_throw_request && throw_try(0)) {
            v = kChar2HoldVariant, swing = -1;
            f.facing = f.cpu_direction;
        } else {
            v = 5;
        }
    } else if (f.strength == 0) {
        v = f.gap > 42 ? 3 : 0;
    } else if (f.strength == 1) {
        v = f.gap > 45 ? 4 : 1;
    } else {
        v = 5;
    }
    f.attack_variant = v;
    if (swing >= 0) attack_swing_sound(swing);
}

// The rapid attack for the controller's count of frames (at most 20 more
// once the round is decided), turning as it goes.
void rapid_body(FighterRecord& f) {
    Char2Work& w = char2_work(f);
    if (f.step == 0) {
        f.step = 1;
        player_anim_set(kChar2RapidSet, f.strength);
        w.rapid_timer = int8_t(uint8_t(f.cpu_drift) > 127 ? 127 : f.cpu_drift);
        w.sound_timer = kSoundEvery;
        sound_play(0, kChar2RapidSound, f.side);
        return;
    }
    if (round_work.round_winner != 0 && w.rapid_timer > kDecidedFrames) w.rapid_timer = kDecidedFrames;
    char2_turn_to_wanted(f);
    if (--w.sound_timer <= 0) {
        w.sound_timer = kSoundEvery;
        sound_play(0, kChar2RapidSound, f.side);
    }
    player_anim_step();
    if (--w.rapid_timer <= 0) player_move_end();
}

// Row `cpu_attack_row` of the table (a row past its two is row 0), with
// the light swing sound; true when it hands over to its follow-up.
bool table_attack(FighterRecord& f) {
    Char2Work& w = char2_work(f);
    const int8_t* bytes = char2_cpu_attack_table[f.cpu_attack_row < 2 ? f.cpu_attack_row : 0];
    CpuTableRow row;
    for (int i = 0; i < 8; ++i) row[i] = bytes[i];
    if (!cpu_table_attack(f, row, 0, w)) return false;
    w.special_hit = 0;
    return true;
}

}  // namespace

void char2_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char2_cpu_init, char2_data());
        c.common.special_move = char2_cpu_special;
        c.common.normal_attack = char2_cpu_normal_attack;
        c.common.victory = char2_victory;
        c.cpu_attack_start = char2_cpu_attack_start;
        return c;
    }();
    descriptor_install(kCpu);
    FighterTable& table = fighter_table(current_fighter().side);
    table.words[fighter_table_word::extra] = routine_word(char2_cpu_init);
    cpu_block_enter_checked(table, 2, char2_cpu_data_enter);
}

void char2_cpu_special() {
    FighterRecord& f = current_fighter();
    // A table attack that connected hands over to its follow-up at once.
    for (int handed = 0; handed < 2; ++handed) {
        switch (f.attack_button) {
        case 0: return rapid_body(f);
        case 1: return char2_dive_body(f, f.strength);
        case 2:
            if (!table_attack(f)) return;
            break;
        default: return char2_rising_body(f, f.strength);
        }
    }
}

void char2_cpu_normal_attack() {
    FighterRecord& f = current_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        Char2Work& w = char2_work(f);
        w.cpu_hit_landed = 1;
        w.special_hit = 1;
        return;
    }
    if (f.cpu_special_request) {
        if (f.step == 0) char2_work(f).special_hit = 0;
        char2_cpu_special();
        return;
    }
    if (f.step == 0) attack_choose(f);
    char2_attack_body(f);
}

int8_t char2_cpu_attack_start() {
    jump_attack_start(current_fighter());
    return 0;
}

}  // namespace galvo
