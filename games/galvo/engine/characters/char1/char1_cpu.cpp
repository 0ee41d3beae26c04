// Character 1's computer-driven module: its init (the descriptor, then the
// computer block, checked), the attack bodies with the throw request in
// place of a held direction, the specials on the controller's requests and
// the jump attack's start.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char1/char1_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/cpu/characters/char1_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr int32_t kRapidSound = 71;
constexpr int32_t kDriftForward = 0x12000, kDriftBack = -0xC000;

// The variant of a standing or crouching attack, chosen at its start with
// the throw request where the pad-driven checks read a held direction.
void attack_choose(FighterRecord& f) {
    if (f.attack_kind != 0) {
        f.attack_variant = f.strength;
        attack_swing_sound(f.strength);
        return;
    }
    const bool request = f.cpu_throw_request != 0;
    int swing = f.strength;
    uint8_t v = f.strength;
    if (f.attack_button == 0) {
        if (f.strength == 1 && request && throw_try(0)) {
            // The computer's throw turns round as the pad-driven throw does
            // without back held (the request byte is always 1 here).
            v = 3, swing = -1;
            f.facing = uint8_t(f.cpu_direction ^ 1);
            f.frame_new() = 1;
        } else if (f.strength == 2 && request && throw_try(1)) {
            v = 4, swing = -1;
            f.facing = f.cpu_direction;
        }
    } else if (f.strength == 0) {
        v = f.gap < 57 ? 0 : 3;
    } else if (f.strength == 1) {
        v = f.gap >= 70 ? 4 : request ? 6 : 1;
    } else {
        swing = 0;
        if (f.gap >= 70) {
            v = 5;
        } else if (request && throw_try(2)) {
            v = 7, swing = -1;
            f.facing = f.cpu_direction;
        } else {
            v = 2;
        }
    }
    f.attack_variant = v;
    if (swing >= 0) attack_swing_sound(swing);
}

// The rapid punches for the controller's count of frames, drifting at the
// row's speed.
void rapid_body(FighterRecord& f) {
    Char1CpuWork& w = char1_cpu_work(f);
    switch (f.step) {
    case 0: {
        f.step = 1;
        player_anim_set(kChar1RapidSet, f.strength);
        w.rapid_frames = uint8_t(f.cpu_drift);
        const int8_t row = int8_t(f.cpu_attack_row);
        const int32_t speed = row < 0 ? kDriftForward : row > 0 ? kDriftBack : 0;
        w.drift_speed = toward_facing(f, speed);
        return;
    }
    case 1:
        player_anim_step();
        if (f.frame_flags() != 0) f.step = 2;
        return;
    case 2:
        if (frame_last(f)) sound_play(0, kRapidSound, f.side);
        if (round_work.round_winner != 0 || w.rapid_frames == 0) {
            f.drift_dir = 0;
            if (f.airborne) {
                player_move_end_fall();
                return;
            }
            f.step = 3;
            player_anim_set(kChar1RapidSet, uint8_t(f.strength + 3));
            return;
        }
        --w.rapid_frames;
        f.x += w.drift_speed;
        char1_drift_set(f, w.drift_speed);
        player_anim_step();
        return;
    default:
        player_anim_step();
        if (f.frame_flags() != 0) player_move_end();
        return;
    }
}

}  // namespace

Char1CpuWork& char1_cpu_work(FighterRecord& f) { return *reinterpret_cast<Char1CpuWork*>(f.char_work); }

void char1_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char1_cpu_init, char1_data());
        c.common.special_move = char1_cpu_special;
        c.common.normal_attack = char1_cpu_normal_attack;
        c.common.victory = char1_victory;
        c.cpu_attack_start = char1_cpu_attack_start;
        return c;
    }();
    descriptor_install(kCpu);
    FighterTable& table = fighter_table(current_fighter().side);
    table.words[fighter_table_word::extra] = routine_word(char1_cpu_init);
    cpu_block_enter_checked(table, 1, char1_cpu_data_enter);
}

void char1_cpu_special() {
    FighterRecord& f = current_fighter();
    Char1CpuWork& w = char1_cpu_work(f);
    if (special_hit_stop(f, w.special_hit)) return;
    if (f.step == 0) {
        w.special_kind = f.attack_button;
        w.special_hit = 0;
    }
    switch (w.special_kind) {
    case 0: rapid_body(f); break;
    case 1: char1_dive_body(f, f.strength, {w.special_hit, w.flight}); break;
    default: char1_rising_body(f, f.strength); break;
    }
}

void char1_cpu_normal_attack() {
    FighterRecord& f = current_fighter();
    if (f.cpu_special_request) {
        char1_cpu_special();
        return;
    }
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    if (f.step == 0) attack_choose(f);
    char1_attack_body(f);
}

int8_t char1_cpu_attack_start() {
    jump_attack_start(current_fighter());
    return 0;
}

}  // namespace galvo
