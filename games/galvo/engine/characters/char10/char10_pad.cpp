// Character 10's pad-driven module: its init, the attack checks with the
// repeats and the holding throw, the two charge trackers and the two
// button-hold trackers, the buffered start and the special moves.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char10/char10_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// Turns the fighter's pad input into attacks and specials. Each input pass clears the buffering
// mark and runs four trackers. A finished tracker starts its special at once or, when the gate
// refuses, leaves the kind and strength in a buffer that the move-end check can start from. The
// stand, crouch and air checks pick a normal attack's variant. The special and normal-attack
// routines then advance the chosen move frame by frame, pausing while hit stop counts down.
constexpr uint16_t kAway = 0x2000, kToward = 0x8000, kDirections = 0xF000;
constexpr uint16_t kPunchGroup = 0x94, kKickGroup = 0x68;
// Three of the four direction bits; 0x4000 alone does not ask for the throw.
constexpr uint16_t kThrowHeld = 0xB000;
constexpr int16_t kHeldLimit = 32767;
constexpr int8_t kArmFrames = 30;
constexpr uint8_t kRushSets[2] = {37, 38};

// The start of a special of kind `kind` (0 punch rush, 1 kick rush, 2 burst).
void special_start(FighterRecord& f, int8_t kind) {
    f.action() = 6;
    // The move bodies choose their stage by step, so a value left from the previous move would
    // enter the special midway.
    f.step = 0;
    f.substep() = 0;
    cpu_level_points_add();
    ++round_work.attack_counter;
    char10_work(f).special_kind = kind;
    f.attacking = 1;
}

void rush_start(FighterRecord& f, int kick, int8_t strength) {
    // Each group keeps its own strength because char10_special_move reads it again on later
    // frames. Returning the tracker to stage 0 makes the next rush need a full new charge.
    Char10Work& w = char10_work(f);
    (kick ? w.rush_strength_kick : w.rush_strength_punch) = strength;
    (kick ? w.charge_kick : w.charge_punch).track_stage = 0;
    special_start(f, int8_t(kick));
}

// A refused start leaves the buffering mark.
void buffer_mark(FighterRecord& f) {
    if (!f.special_taken && f.special_buffer_ok) f.special_taken = 1;
}

// One frame of the button window: two more frames for each weaker
// strength after the first eight.
void tick(Char10Charge& t) {
    // From timer 8 and allowance 3, the eighth tick leaves allowance 2, the tenth leaves 1 and the
    // twelfth leaves 0, which drops the charge.
    if (--t.button_timer != 0) return;
    if (--t.allowance == 0) {
        t.track_stage = 0;
        return;
    }
    t.button_timer = 2;
}

void charge_complete(FighterRecord& f, Char10Charge& t, int kick, uint16_t b) {
    // When several buttons arrive in one frame the weakest wins: 0x80 together with 0x04 gives
    // strength 0.
    t.button_strength = int8_t(b & 0xC0 ? 0 : b & 0x30 ? 1 : 2);
    // Allowance 3 admits strengths 0 to 2, allowance 2 admits 0 and 1, and allowance 1 admits only
    // 0. A button that is too strong still uses up its frame.
    if (t.allowance <= t.button_strength) return tick(t);
    // Once a request is marked in this pass, later trackers must not overwrite it.
    if (!f.special_taken) {
        f.buffered_special = uint8_t(kick);
        f.buffered_strength = uint8_t(t.button_strength);
    }
    if (player_special_gate() == 0) return rush_start(f, kick, t.button_strength);
    // The tracker keeps its stage after a refusal, so releasing the same button can try again
    // while the window lasts.
    buffer_mark(f);
    tick(t);
}

// A group button newly pressed, else released.
bool charge_buttons(FighterRecord& f, Char10Charge& t, int kick) {
    const uint16_t group = kick ? kKickGroup : kPunchGroup;
    if (const uint16_t pressed = f.buttons_new & group) {
        charge_complete(f, t, kick, pressed);
    } else if (const uint16_t released = f.buttons_released & group) {
        charge_complete(f, t, kick, released);
    } else {
        return false;
    }
    return true;
}

void charge_track(FighterRecord& f, Char10Charge& t, int kick) {
    const bool away = (f.pad_rel & kAway) != 0;
    switch (t.track_stage) {
    case 0:
        t.track_stage = 1;
        t.charge = kChar10Charge[kick];
        break;
    case 1:
        if (!away) {
            // One frame without away reloads the whole charge. Only the away bit is tested, so
            // diagonals containing it keep charging.
            t.charge = kChar10Charge[kick];
        } else if (--t.charge == 0) {
            t.track_stage = 2;
        }
        break;
    case 2:
        if (!away) {
            t.track_stage = 3;
            t.window = char10_charge_windows[kick][random_byte() & 31];
        }
        break;
    case 3:
        // The count drops before the direction is tested, so a drawn window of 8 gives seven
        // frames to reach toward.
        if (--t.window == 0) {
            t.track_stage = 0;
        } else if ((f.pad_rel & kDirections) == kToward) {
            // Toward must be the only direction bit here; a diagonal fails the comparison. A
            // button arriving in this same frame already counts.
            t.track_stage = 4;
            t.button_timer = 8;
            t.allowance = 3;
            charge_buttons(f, t, kick);
        }
        break;
    default:
        // On a refusal charge_complete has already ticked, so a second tick here would spend two
        // frames of the window in one.
        if (!charge_buttons(f, t, kick)) tick(t);
        break;
    }
}

// All three buttons of the group must be down together. State 1 discards a hold let go before 30
// counted frames, state 2 keeps timing it, and releasing any one of the three then fires the
// burst.
void press_track(FighterRecord& f, Char10Press& p, int kick) {
    const uint16_t group = kick ? kKickGroup : kPunchGroup;
    const bool held = (f.buttons & group) == group;
    switch (p.press_state) {
    case 0:
        if (held) {
            p.press_state = 1;
            p.arm_count = kArmFrames;
            p.held_time = 0;
        }
        break;
    case 1:
        if (!held) {
            p.press_state = 0;
        } else {
            ++p.held_time;
            if (--p.arm_count == 0) {
                p.press_state = 2;
                p.level = 0;
            }
        }
        break;
    default:
        if (held) {
            // Stops at the largest int16_t value, so a very long hold cannot overflow the count.
            if (p.held_time < kHeldLimit) ++p.held_time;
            break;
        }
        p.level = char10_hold_level(p.held_time);
        if (!f.special_taken) {
            f.buffered_special = 2;
            f.buffered_strength = uint8_t(p.level);
        }
        p.press_state = 0;
        if (player_special_gate() == 0) {
            char10_work(f).burst_level = p.level;
            special_start(f, 2);
        } else {
            buffer_mark(f);
        }
        break;
    }
}

// The standing attack's variant and swing by button and strength, and the
// holding throw of the medium and heavy punches near the opponent with a
// direction held; the light punch repeats.
void stand_variant(FighterRecord& f, Char10Work& w) {
    // Cleared first, so a repeat allowed by the previous attack cannot carry over into this one.
    w.rapid_ok = 0;
    if (f.strength == 0) {
        w.rapid_anim = 32;
        if (f.attack_button == 0) {
            w.rapid_ok = 1;
            w.rapid_mask = 0x80;
        }
    }
    char10_stand_start(f, char10_pad_stand[f.attack_button & 1][move_strength(f)], (f.buttons & kThrowHeld) != 0);
}

uint8_t plain_set(const FighterRecord& f) { return f.attack_kind != 0 ? 34 : f.attack_button != 0 ? 33 : 32; }

// Step 0 only sets the animation. Later frames end the move on negative frame flags, restart it on
// an allowed repeat, or advance the animation.
void plain_attack(FighterRecord& f) {
    Char10Work& w = char10_work(f);
    if (f.step == 0) {
        f.step = 1;
        player_anim_set(plain_set(f), f.attack_variant);
        return;
    }
    if (f.frame_flags() < 0) {
        player_end_by_frame();
        return;
    }
    // A repeat needs an event frame and a fresh press; holding the button down does not repeat.
    if ((f.frame_flags() & 0xFF) != 0 && w.rapid_ok && (f.buttons & ~f.buttons_prev & w.rapid_mask) != 0) {
        if (ground_recovery_choose()) {
            ground_recovery_run();
            return;
        }
        // The repeat counts as a new attack, with its own counter, cleared hit id and sound, but
        // step stays 1 and the animation is set directly.
        ++round_work.attack_counter;
        f.opponent->last_hit_id = 0;
        attack_swing_sound(f.strength);
        f.attack_variant = f.strength;
        player_anim_set(uint8_t(w.rapid_anim), f.attack_variant);
        return;
    }
    player_anim_step();
}

}  // namespace

void char10_pad_init() {
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char10_pad_init, char10_data());
        p.stand_check = char10_stand_check, p.crouch_check = char10_crouch_check, p.air_check = char10_air_check;
        p.move_end_check = char10_move_end_check, p.input_track = char10_input_track;
        p.special_move = char10_special_move, p.normal_attack = char10_normal_attack, p.victory = char10_victory;
        return p;
    }();
    descriptor_install(kPad, 10);
}

uint8_t char10_stand_check() {
    FighterRecord& f = char10_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = 0;
    stand_variant(f, char10_work(f));
    return 1;
}

uint8_t char10_crouch_check() {
    FighterRecord& f = char10_fighter();
    if (!player_attack_button()) return 0;
    Char10Work& w = char10_work(f);
    w.rapid_ok = 0;
    ++round_work.attack_counter;
    f.attack_kind = 1;
    f.attack_variant = f.strength;
    if (f.strength == 0) {
        w.rapid_ok = 1;
        w.rapid_anim = 34;
        w.rapid_mask = f.attack_button != 0 ? 0x40 : 0x80;
    }
    attack_swing_sound(f.strength);
    // Medium and heavy crouching kicks swap order in the animation set: strength 1 becomes variant
    // 4 and strength 2 becomes variant 3.
    if (f.attack_button != 0 && f.strength == 1) f.attack_variant = 4;
    if (f.attack_button != 0 && f.strength == 2) f.attack_variant = 3;
    return 1;
}

int8_t char10_air_check() {
    FighterRecord& f = char10_fighter();
    if (!player_attack_button()) return 0;
    char10_work(f).rapid_ok = 0;
    ++round_work.attack_counter;
    f.attack_kind = 2;
    f.attack_variant = f.strength;
    attack_swing_sound(f.strength);
    // Moving jumps use the variants three higher: strength 1 gives 1 in a straight jump and 4 in a
    // moving one.
    if (f.vx != 0) f.attack_variant = uint8_t(f.attack_variant + 3);
    player_anim_set(35, f.attack_variant);
    return 1;
}

void char10_input_track() {
    FighterRecord& f = char10_fighter();
    // Must come before the trackers: the mark lasts only until the next pass, and the first
    // tracker to set it keeps the buffer.
    f.special_taken = 0;
    Char10Work& w = char10_work(f);
    charge_track(f, w.charge_punch, 0);
    charge_track(f, w.charge_kick, 1);
    press_track(f, w.press_punch, 0);
    press_track(f, w.press_kick, 1);
}

uint8_t char10_move_end_check() {
    FighterRecord& f = char10_fighter();
    // The gate is asked again, as it refused when the request was buffered.
    if (!f.special_taken || player_special_gate() != 0) return 0;
    switch (f.buffered_special) {
    case 0: rush_start(f, 0, int8_t(f.buffered_strength)); break;
    case 1: rush_start(f, 1, int8_t(f.buffered_strength)); break;
    case 2:
        // The mask keeps the level within 0 to 7.
        char10_work(f).burst_level = int8_t(f.buffered_strength & 7);
        special_start(f, 2);
        break;
    default: return 0;
    }
    return 1;
}

void char10_special_move() {
    FighterRecord& f = char10_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Char10Work& w = char10_work(f);
    switch (w.special_kind) {
    case 0: char10_rush_body(f, kRushSets[0], uint8_t(w.rush_strength_punch)); break;
    case 1: char10_rush_body(f, kRushSets[1], uint8_t(w.rush_strength_kick)); break;
    default: char10_burst_body(f, uint8_t(w.burst_level)); break;
    }
}

void char10_normal_attack() {
    FighterRecord& f = char10_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    // These variants belong to the holding throw, which counts its stages in step, so plain_attack
    // must not run on them.
    if (f.attack_variant == 5 || f.attack_variant == 6) {
        char10_hold_body(f, f.step);
        return;
    }
    plain_attack(f);
}

}  // namespace galvo
