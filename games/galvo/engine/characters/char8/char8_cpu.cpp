// Character 8's computer-driven module: its init (the descriptor, the
// computer block, the attached objects, the entrance step cleared), the
// attacks with the throw on a throw request and the punches that repeat by
// chance, the specials by index with the table attack that follows with
// the leap, the jump attack, the entrance before the first round and the
// palette put back every frame.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char8/char8_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/cpu/characters/char8_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint8_t kEntranceSet = 33, kEntranceObject = 60;

// A punch that repeats while the chance grants it (set 34 standing, 36
// crouching).
void repeat_punch(FighterRecord& f, uint8_t set) {
    if (frame_last(f)) {
        player_move_end_stand();
        return;
    }
    if (frame_event(f) != 0 && attack_rehit_roll()) {
        if (cpu_recovery_choose()) {
            cpu_recovery_run();
        } else {
            attack_swing_sound(f.attack_variant);
            player_anim_set(set, f.attack_variant);
        }
        return;
    }
    player_anim_step();
}

void standing(FighterRecord& f) {
    switch (f.step) {
    case 0: {
        f.step = 1;
        const uint8_t s = move_strength(f);
        f.attack_variant = s;
        if (f.attack_button != 0) {
            attack_swing_sound(s);
            player_anim_set(35, s);
            return;
        }
        if (s != 0 && f.cpu_throw_request) {
            for (int i = 0; i < 4; ++i) f.throw_box[i] = kChar8ComputerThrowBox[i];
            if (throw_try(s)) {
                f.step = 2;
                f.facing = uint8_t(f.cpu_direction ^ 1);
                f.attack_variant = 3;
                player_anim_set(34, 3);
                return;
            }
        } else {
            f.step = 5;
        }
        attack_swing_sound(f.attack_variant);
        player_anim_set(34, f.attack_variant);
        return;
    }
    case 1: return char8_end_on_last(f, player_move_end);
    default:
        if (f.step <= 4) return char8_throw_steps(f, 2, player_move_end_stand);
        return repeat_punch(f, 34);
    }
}

void crouching(FighterRecord& f) {
    const uint8_t s = move_strength(f);
    if (f.attack_button != 0 && s == 2) return char8_slide_body(f);
    if (f.step == 0) {
        f.attack_variant = s;
        // The crouching punches swing; the kicks start without a sound.
        if (f.attack_button == 0) attack_swing_sound(s);
        player_anim_set(f.attack_button != 0 ? 37 : 36, s);
        f.step = (f.attack_button == 0 && s == 0) ? 2 : 1;
        return;
    }
    if (f.step == 2) return repeat_punch(f, 36);
    char8_end_on_last(f, player_move_end);
}

// The hit stop of the rush, the lunge and the table attack: counted, its
// frames left kept in cpu_hit_landed. True while the move waits.
bool hit_stop_wait(FighterRecord& f, bool run_at_zero) {
    if (f.hit_stop == 0) return false;
    --f.hit_stop;
    // The count left is the connected mark the table attack's follow-up
    // reads; its last frame keeps the mark set.
    if (f.hit_stop > 0) char8_cpu_work(f).cpu_hit_landed = f.hit_stop;
    return !(run_at_zero && f.hit_stop == 0);
}

// The table attack: true when its follow-up starts now.
bool table_attack(FighterRecord& f) {
    // One row: a cpu_attack_row past it reads row 0.
    const int8_t* bytes = char8_cpu_attack_table[0];
    CpuTableRow row;
    for (int i = 0; i < 8; ++i) row[i] = bytes[i];
    Char8CpuWork& w = char8_cpu_work(f);
    ChainFields c{w.cpu_hit_landed, w.cpu_follow_special, w.cpu_follow_gate};
    const bool follows = cpu_table_attack(f, row, 12, c);
    w.cpu_hit_landed = int8_t(c.cpu_hit_landed);
    w.cpu_follow_special = int8_t(c.cpu_follow_special);
    w.cpu_follow_gate = int8_t(c.cpu_follow_gate);
    // The row's follow-up counts two a special: its 2 is the leap.
    if (follows) f.attack_button = uint8_t(c.cpu_follow_special / 2);
    return follows;
}

void entrance_end(FighterRecord& f) {
    Char8CpuWork& w = char8_cpu_work(f);
    w.entrance_step = int8_t(w.entrance_step + 1);
    round_entrance = 0;
    EffectObject* o = obj_alloc();
    if (o == nullptr) return;
    o->in_use = 1;
    o->type = kEntranceObject;
    o->set_x_px(int16_t(f.x_px() - 8));
    o->set_y_px(int16_t(f.y_px() + 96));
    o->owner = &f;
    o->facing = f.facing;
    o->new_image = 1;
    attack_swing_sound(2);
}

}  // namespace

void char8_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char8_cpu_init, char8_cpu_data());
        c.common.special_move = char8_cpu_special, c.common.normal_attack = char8_cpu_normal_attack;
        c.common.victory = char8_victory;
        c.cpu_attack_start = char8_cpu_attack_start;
        c.word19 = char8_cpu_normal_attack, c.word20 = char8_cpu_normal_attack;
        return c;
    }();
    descriptor_install(kCpu);
    FighterRecord& f = char8_fighter();
    FighterTable& table = fighter_table(f.side);
    table.words[fighter_table_word::extra] = routine_word(char8_cpu_init);
    cpu_block_enter_checked(table, 8, char8_cpu_data_enter);
    char8_attach_objects(f);
    char8_cpu_work(f).entrance_step = 0;
}

void char8_cpu_normal_attack() {
    FighterRecord& f = char8_fighter();
    if (f.cpu_special_request) {
        char8_cpu_special();
        return;
    }
    if (f.hit_stop != 0) {
        --f.hit_stop;
        char8_cpu_work(f).cpu_hit_landed = f.hit_stop;
        return;
    }
    if (f.attack_kind == 0) {
        standing(f);
    } else {
        crouching(f);
    }
}

void char8_cpu_special() {
    FighterRecord& f = char8_fighter();
    for (bool again = true; again;) {
        again = false;
        switch (f.attack_button) {
        case 0:
            if (!hit_stop_wait(f, false)) char8_rush_body(f, move_strength(f));
            break;
        case 1: char8_leap_body(f, move_strength(f)); break;
        case 2:
            if (!hit_stop_wait(f, true)) char8_lunge_body(f, move_strength(f));
            break;
        default:
            if (!hit_stop_wait(f, false)) again = table_attack(f);
            break;
        }
    }
}

int8_t char8_cpu_attack_start() {
    FighterRecord& f = char8_fighter();
    const uint8_t s = move_strength(f);
    f.attack_variant = uint8_t(s + (f.vx != 0 ? 3 : 0));
    attack_swing_sound(s);
    player_anim_set(f.attack_button != 0 ? 39 : 38, f.attack_variant);
    return 0;
}

void char_state_dispatch() {
    FighterRecord& f = char8_fighter();
    Char8CpuWork& w = char8_cpu_work(f);
    switch (w.entrance_step) {
    case 0:
        w.entrance_step = 1;
        player_anim_set(kEntranceSet, 0);
        break;
    case 1:
        if (!round_intro_active) {
            w.entrance_step = 2;
            player_anim_set(kEntranceSet, 1);
            break;
        }
        if (frame_event(f) != 0) entrance_end(f);
        player_anim_step();
        break;
    case 2:
        if (frame_event(f) != 0) entrance_end(f);
        player_anim_step();
        break;
    default:
        // Ended: nothing more until the flag is raised again.
        round_entrance = 0;
        break;
    }
}

void char8_palette_restore() {
    FighterRecord& f = char8_fighter();
    f.palette = f.palette_saved;
    if (ObjectHead* o = f.attached_object.get()) o->palette = int16_t(f.palette == 1 ? 5 : 20);
}

}  // namespace galvo
