#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char0/char0_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint16_t kAttackButtons = 0xfc;
constexpr uint16_t kHoldLeft = 0x8000, kHoldRight = 0x2000;
constexpr uint8_t kStandSets[2] = {32, 33}, kCrouchSets[2] = {34, 35}, kJumpSets[2] = {36, 37};

bool new_attack_press(const FighterRecord& f) { return (f.buttons & ~f.buttons_prev & kAttackButtons) != 0; }

// The button of an attack of this kind and strength.
uint16_t attack_bit(const FighterRecord& f) {
    static const uint16_t kBits[2][3] = {{0x80, 0x10, 0x04}, {0x40, 0x20, 0x08}};
    return kBits[f.attack_button & 1][f.strength % 3];
}

// A standing or crouching attack: start, repeat on a new press of the same
// button during its active frames, end at its last frame.
void ground_attack(FighterRecord& f, const uint8_t (&sets)[2], bool crouch) {
    if (f.step == 0) {
        attack_swing_sound(f.strength);
        f.step = 1;
        player_anim_set(sets[f.attack_button & 1], f.attack_variant);
        return;
    }
    if (f.frame_flags() < 0) {
        (crouch ? player_to_crouch : player_to_stand)();
        return;
    }
    if ((f.frame_flags() & 0xFF) != 0 && (f.buttons_new & kAttackButtons) == attack_bit(f)) {
        if (ground_recovery_choose()) {
            ground_recovery_run();
            return;
        }
        ++round_work.attack_counter;
        f.attack_variant = crouch ? f.strength : char0_stand_variant(f);
        f.step = 0;
        return;
    }
    player_anim_step();
}

// One recogniser; `number` is the buffered number (0, 2 or 4), `kick` the
// buttons it reads.
void recognise(FighterRecord& f, int special, int slot, uint8_t number) {
    Char0Work& w = char0_work(f);
    Char0Track& t = w.command_track[special];
    const Char0Pattern& p = char0_command_patterns[special];
    const uint16_t dir = uint16_t(f.pad_rel & 0xf000);
    auto reset = [&t] {
        t.track_step = 0;
        t.track_armed = 0;
    };
    auto window = [&] { return int8_t(char0_command_windows[special][random_byte() & 31] + 3); };
    auto complete = [&](uint16_t bits) {
        const bool kick = p.buttons == 0x68;
        const uint8_t s = kick ? (bits & 0x40 ? 0 : bits & 0x20 ? 1 : 2) : (bits & 0x80 ? 0 : bits & 0x10 ? 1 : 2);
        w.command_strength[slot] = s;
        if (t.track_timer <= 2 * s) {
            reset();
            return;
        }
        const bool refused = number == 0 && f.own_projectile.get() != nullptr;
        if (!refused) {
            if (!f.special_taken) {
                f.buffered_strength = s;
                f.buffered_special = number;
            }
            if (number == 2 && f.airborne && f.y_px() >= 56) {
                if (char0_air_gate(f)) {
                    t.track_armed = 1;
                    w.air_spin = 1;
                    return;
                }
            } else if (player_special_gate() == 0) {
                w.air_spin = 0;
                t.track_armed = 1;
                return;
            }
        }
        if (!f.special_taken && f.special_buffer_ok) f.special_taken = 1;
    };
    auto buttons = [&] {
        if (const uint16_t pressed = f.buttons_new & p.buttons) {
            complete(pressed);
        } else if (const uint16_t released = f.buttons_released & p.buttons) {
            complete(released);
        } else {
            return false;
        }
        return true;
    };
    switch (t.track_step) {
    case 0:
        if (dir == p.dir[0]) {
            t.track_step = 1;
            t.track_timer = window();
        } else {
            reset();
        }
        break;
    case 1:
        if (--t.track_timer == 0) {
            reset();
        } else if (dir == p.dir[1]) {
            t.track_step = 2;
            t.track_timer = window();
        }
        break;
    case 2:
        if (--t.track_timer == 0) {
            reset();
        } else if (dir == p.dir[2] && !buttons()) {
            t.track_step = 3;
            t.track_timer = 12;
        }
        break;
    default:
        if (--t.track_timer == 0) {
            reset();
        } else {
            buttons();
        }
        break;
    }
}

}  // namespace

void char0_pad_init() {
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

uint8_t char0_stand_check() {
    FighterRecord& f = char0_fighter();
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    f.attack_kind = 0;
    if ((f.buttons & (kHoldLeft | kHoldRight)) != 0 && f.strength != 0 && throw_try(f.attack_button)) {
        f.attack_kind = 3;
        f.attack_variant = f.attack_button;
        f.facing = (f.buttons & kHoldLeft) ? 1 : 0;
        return 1;
    }
    f.attack_variant = char0_stand_variant(f);
    return 1;
}

uint8_t char0_crouch_check() {
    FighterRecord& f = char0_fighter();
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    f.attack_kind = 1;
    f.attack_variant = f.strength;
    return 1;
}

int8_t char0_air_check() {
    FighterRecord& f = char0_fighter();
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    attack_swing_sound(f.strength);
    f.attack_variant = uint8_t(2 * f.strength + (f.vx != 0 ? 1 : 0));
    player_anim_set(kJumpSets[f.attack_button & 1], f.attack_variant);
    return 1;
}

uint8_t char0_move_end_check() {
    FighterRecord& f = char0_fighter();
    if (!f.special_buffer_ok) return 0;
    if (f.buffered_special == 0 && f.own_projectile.get() != nullptr) return 0;
    const bool open = (f.buffered_special == 2 && f.airborne) ? char0_air_gate(f) : player_special_gate() == 0;
    if (!open) return 0;
    if (f.buffered_special == 2) char0_work(f).air_spin = 0;
    char0_special_start(f, uint8_t(f.buffered_special / 2), f.buffered_strength);
    return 1;
}

void char0_input_track() {
    FighterRecord& f = char0_fighter();
    f.special_taken = 0;
    if (f.finished) return;
    Char0Work& w = char0_work(f);
    // Special 1 (kicks, number 2), special 2 (punches, 4), special 0 (punches, 0).
    struct Recogniser {
        int special, slot;
        uint8_t number;
    };
    static const Recogniser kOrder[3] = {{1, 0, 2}, {2, 1, 4}, {0, 2, 0}};
    for (const Recogniser& r : kOrder) {
        recognise(f, r.special, r.slot, r.number);
        if (w.command_track[r.special].track_armed) {
            char0_special_start(f, uint8_t(r.special), w.command_strength[r.slot]);
        }
    }
    w.command_track[0].track_armed = 0;
}

void char0_special_move() { char0_special_body(char0_fighter()); }

void char0_normal_attack() {
    FighterRecord& f = char0_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    switch (f.attack_kind) {
    case 0: ground_attack(f, kStandSets, false); break;
    case 1: ground_attack(f, kCrouchSets, true); break;
    case 3: char0_throw_body(f); break;
    default: break;
    }
}

void char0_victory() {
    FighterRecord& f = char0_fighter();
    Char0Work& w = char0_work(f);
    if (f.substep() != 0) {
        player_anim_step();
        return;
    }
    if (slowmo_frames != 0) return;
    if (w.victory_wait == 0) {
        w.victory_wait = 1;
        return;
    }
    w.victory_wait = 0;
    f.substep() = 1;
    f.finished = 1;
    f.facing = f.facing_wanted;
    win_pose_flag = 1;
    const uint8_t draw = uint8_t(random_byte() & (run_state.special_stage ? 1 : 15));
    const uint16_t mask = f.rounds_won == 2 ? 0xEF7D : f.rounds_won == 1 ? 0x1082 : 0;
    player_anim_set(41, ((mask >> draw) & 1) ? 1 : 0);
}

}  // namespace galvo
