// Character 6's pad-driven module: its init, the attack checks with the
// close throws and holds, the two-button spins and the full-circle
// recogniser (`char6_input_track`), the buffered start and the bodies.
#include <initializer_list>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char6/char6_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// Left, right and up count as a direction here; down (0x4000) does not. The punch mask is made of
// 0x80, 0x10 and 0x04, and each punch pair below joins two of those bits.
constexpr uint16_t kDirectionHeld = 0xb000, kPunches = 0x94;
constexpr uint16_t kPunchPairs[3] = {0x90, 0x14, 0x84}, kKickPairs[3] = {0x60, 0x28, 0x48};
constexpr int32_t kSpinVoice = 71, kSpinSound = 60;
constexpr int32_t kLongSpinStep = 0x14000, kShortSpinStep = 0x9000;
constexpr uint8_t kCommandBox = 11;
constexpr int16_t kWindowEnd = 14;

void attack_start(FighterRecord& f, uint8_t kind) {
    ++round_work.attack_counter;
    f.attack_kind = kind;
}

// A repeatable attack: pressing `mask` again on an active frame restarts
// it, near or far by `gap`.
void repeatable(FighterRecord& f, uint16_t mask, int16_t gap, uint8_t near, uint8_t far) {
    Char6Work& w = char6_work(f);
    w.repeat_ok = 1;
    w.repeat_mask = mask;
    w.repeat_gap = gap;
    w.repeat_near = near;
    w.repeat_far = far;
}

void plain(FighterRecord& f, uint8_t variant, int32_t swing) {
    f.attack_variant = variant;
    attack_swing_sound(swing);
}

// Both buttons must be new on the same frame: 0x80 now and 0x10 a frame later do not match, while
// all three punches together do.
bool pair_pressed(const FighterRecord& f, const uint16_t (&pairs)[3]) {
    for (uint16_t m : pairs)
        if ((f.buttons_new & m) == m) return true;
    return false;
}

// Action 6 with a nonzero special_kind makes char6_special_move run spin_body from step 0, where
// kind 1 is the long spin and 2 the short one. The zeroed trail timer gives a trail on the first
// frame.
void spin_start(FighterRecord& f, uint8_t kind) {
    Char6Work& w = char6_work(f);
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
    w.trail_timer = 0;
    w.special_kind = kind;
    sound_play(0, kSpinVoice, f.side);
}

// The table holds 8 to 15, so a window is 11 to 18. circle_step gives up on the call that finds 1,
// so a window of 11 leaves ten frames in which the next direction counts.
void circle_reload(Char6Work& w) { w.circle_timer = int16_t(3 + char6_circle_windows[random_byte() & 31]); }

// The punch window after the circle: light until the window closes,
// medium while the timer is at most 10, heavy while it is below 9; a punch
// released counts as one pressed.
void circle_button(FighterRecord& f) {
    Char6Work& w = char6_work(f);
    uint16_t b = f.buttons_new & kPunches;
    if (b == 0) b = f.buttons_released & kPunches;
    int strength = -1;
    if (b & 0x80) {
        strength = 0;
    } else if ((b & 0x10) && w.circle_timer <= 10) {
        strength = 1;
    } else if ((b & 0x04) && w.circle_timer < 9) {
        strength = 2;
    }
    if (strength >= 0) {
        w.throw_strength = uint8_t(strength);
        // A spin buffered earlier in this same frame keeps its place. Otherwise 0 is stored, which
        // char6_move_end_check takes as the command throw.
        if (!f.special_taken) {
            f.buffered_special = 0;
            f.buffered_strength = uint8_t(strength);
        }
        // The grab is tried only when the gate returns 0. If either fails, the window goes on
        // counting, so a later press within it can try again.
        if (player_special_gate() == 0 && throw_try(kCommandBox)) {
            char6_command_throw_start(f, uint8_t(strength));
            return;
        }
    }
    // In this stage the timer counts up from 0, and the window closes after the call that finds
    // 13. Light thus has 14 frames, medium 11 (0 to 10) and heavy nine (0 to 8).
    if (++w.circle_timer >= kWindowEnd) w.circle_step = 0;
}

// One frame of the full-circle recogniser on the previous frame's
// directions.
void circle_step(FighterRecord& f) {
    Char6Work& w = char6_work(f);
    // The later tests compare all four direction bits, so a diagonal such as right with up
    // (0x3000) matches no entry; it neither advances the circle nor breaks it, but the timer keeps
    // running.
    const uint16_t d = f.buttons_prev & 0xf000;
    if (w.circle_step == 0) {
        // Paths come in pairs with the same first direction, so only the even ones are tried here
        // and the second direction settles the way round. Right then up stays on path 0; right
        // then down moves to path 1.
        for (uint8_t path : {uint8_t(0), uint8_t(2), uint8_t(4), uint8_t(6)}) {
            if (d == char6_circles[path][0]) {
                w.circle_path = path;
                w.circle_step = 1;
                circle_reload(w);
                return;
            }
        }
        return;
    }
    // This has to come before the countdown below, because the button stage uses the same timer
    // counting upward.
    if (w.circle_step == 4) return circle_button(f);
    // When the wait for the second direction runs out, the recogniser starts over on this same
    // frame, so a direction that is simply held stays ready as a first one. Later stages start
    // over on the next frame. The recursion goes one level deep, since circle_step is 0 by then.
    if (w.circle_timer-- == 1) {
        const bool restart = w.circle_step == 1;
        w.circle_step = 0;
        if (restart) circle_step(f);
        return;
    }
    const uint8_t path = w.circle_path & 7;
    switch (w.circle_step) {
    case 1:
        if (d == char6_circles[path][1]) {
            w.circle_step = 2;
            circle_reload(w);
        } else if (d == char6_circles[(path + 1) & 7][1]) {
            w.circle_path = uint8_t(path + 1);
            w.circle_step = 2;
            circle_reload(w);
        }
        return;
    case 2:
        if (d == char6_circles[path][2]) {
            w.circle_step = 3;
            circle_reload(w);
        }
        return;
    default:
        if (d == char6_circles[path][3]) {
            // The button test runs on the frame that completes the circle, so a punch pressed
            // together with the last direction counts.
            w.circle_step = 4;
            w.circle_timer = 0;
            circle_button(f);
        }
        return;
    }
}

// A spin's frames after its start.
void spin_body(FighterRecord& f, bool long_spin) {
    char6_spin_trail(f);
    if (f.step == 0) {
        f.step = 1;
        f.set_count(int8_t(long_spin ? 60 : 47));
        ++round_work.attack_counter;
        player_anim_set(32, long_spin ? kChar6LongSpinVariant : kChar6ShortSpinVariant);
        cpu_level_points_add();
        return;
    }
    const int32_t step = long_spin ? kLongSpinStep : kShortSpinStep;
    // The spin moves x directly and only while a direction is held, so without one it stays in
    // place, and left and right together cancel out.
    if (f.buttons & kButtonLeft) f.x -= step;
    if (f.buttons & kButtonRight) f.x += step;
    f.set_count(int8_t(f.count() - 1));
    if (f.count() <= 0) player_to_stand();
    // The beat comes from the global frame counter, every 16 frames for the long spin and 8 for
    // the short, so the first sound does not fall at a fixed point of the spin.
    if ((frame_counter & (long_spin ? 15u : 7u)) == 0) sound_play(0, kSpinSound, f.side);
    player_anim_step();
}

// The plain attack with its repeat (the light punches).
void plain_body(FighterRecord& f) {
    Char6Work& w = char6_work(f);
    pad_repeat_attack_step(f, {w.repeat_ok != 0, w.repeat_mask, w.repeat_gap, w.repeat_near, w.repeat_far,
                               f.attack_button});
}

}  // namespace

void char6_pad_init() {
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char6_pad_init, char6_data());
        p.stand_check = char6_stand_check;
        p.crouch_check = char6_crouch_check;
        p.air_check = char6_air_check;
        p.move_end_check = char6_move_end_check;
        p.input_track = char6_input_track;
        p.special_move = char6_special_move;
        p.normal_attack = char6_normal_attack;
        p.victory = char6_victory;
        return p;
    }();
    descriptor_install(kPad, 6);
}

uint8_t char6_stand_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    // Only the light punch sets this again, through repeatable; without the reset, an attack after
    // a light punch would inherit its repeat.
    char6_work(f).repeat_ok = 0;
    attack_start(f, 0);
    const bool dir = (f.buttons & kDirectionHeld) != 0;
    const int16_t gap = f.gap;
    switch (f.attack_button * 3 + f.strength) {
    case 0:
        plain(f, gap <= 40 ? 0 : 1, 0);
        repeatable(f, 0x80, 40, 0, 1);
        break;
    case 1:
        // The conditions run in order, so throw_try is called only with a direction held and the
        // gap in range. At gap 40 the slam is tried first and the hold if it fails; at 50 only the
        // hold is tried; from 57 on it is the plain punch.
        if (dir && gap <= 40 && throw_try(0)) {
            f.attack_variant = 4;
        } else if (dir && gap < 57 && throw_try(1)) {
            char6_hold_choose(f, 5, 0);
        } else {
            plain(f, 2, 1);
        }
        break;
    case 2:
        if (dir && gap <= 40 && throw_try(2)) {
            f.attack_variant = 6;
        } else if (dir && gap < 57 && throw_try(3)) {
            char6_hold_choose(f, 7, 1);
        } else {
            plain(f, 3, 2);
        }
        break;
    case 3: plain(f, gap <= 32 ? 1 : 0, 0); break;
    case 4:
        if (dir && gap <= 48 && throw_try(4)) {
            f.attack_variant = 6;
        } else {
            plain(f, gap < 57 ? 2 : 3, 1);
        }
        break;
    default:
        if (dir && gap <= 48 && throw_try(5)) {
            f.attack_variant = 7;
        } else {
            plain(f, gap < 57 ? 5 : 4, 2);
        }
        break;
    }
    return 1;
}

uint8_t char6_crouch_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    char6_work(f).repeat_ok = 0;
    attack_start(f, 1);
    const int16_t gap = f.gap;
    switch (f.attack_button * 3 + f.strength) {
    case 0:
        plain(f, 0, 0);
        repeatable(f, 0x80, 0, 0, 0);
        break;
    case 1:
        // Crouching grabs need no direction held. Their holds use kinds 2 and 3, so they share the
        // hold tables with the standing ones, which use 0 and 1.
        if (gap <= 40 && throw_try(6)) {
            f.attack_variant = 3;
        } else if (gap < 57 && throw_try(8)) {
            char6_hold_choose(f, 5, 2);
        } else {
            plain(f, 1, 1);
        }
        break;
    case 2:
        if (gap <= 40 && throw_try(9)) {
            f.attack_variant = 4;
        } else if (gap < 57 && throw_try(10)) {
            char6_hold_choose(f, 6, 3);
        } else {
            plain(f, 2, 2);
        }
        break;
    default: plain(f, uint8_t(f.strength), f.strength); break;
    }
    return 1;
}

int8_t char6_air_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    if (f.attack_button == 0) char6_work(f).repeat_ok = 0;
    attack_start(f, 2);
    const bool diagonal = f.vx != 0;
    const bool up = (f.buttons & kButtonUp) != 0, down = (f.buttons & kButtonDown) != 0;
    // A swing of -1 means no swing sound: it stays so for the medium punch straight up, and for
    // the heavy punch with up in a straight jump or down in a diagonal one.
    int variant = 0, swing = -1;
    switch (f.attack_button * 3 + f.strength) {
    case 0: variant = diagonal ? 7 : 0, swing = 0; break;
    case 1:
        if (diagonal) {
            variant = 1, swing = 1;
        } else if (up) {
            variant = 2;
        } else {
            variant = 8, swing = 1;
        }
        break;
    case 2:
        if (diagonal) {
            if (down) variant = 6; else variant = 5, swing = 2;
        } else {
            if (up) variant = 4; else variant = 3, swing = 2;
        }
        break;
    case 3: variant = diagonal ? (down ? 6 : 3) : 0, swing = 0; break;
    case 4: variant = diagonal ? 4 : 1, swing = 1; break;
    default: variant = diagonal ? 5 : 2, swing = 2; break;
    }
    f.attack_variant = uint8_t(variant);
    player_anim_set(uint8_t(36 + (f.attack_button & 1)), f.attack_variant);
    if (swing >= 0) attack_swing_sound(swing);
    return 1;
}

uint8_t char6_move_end_check() {
    FighterRecord& f = current_fighter();
    if (!f.special_buffer_ok || player_special_gate() != 0) return 0;
    Char6Work& w = char6_work(f);
    w.throw_strength = f.buffered_strength;
    w.special_kind = f.buffered_special;
    switch (f.buffered_special) {
    case 1:
    case 2: spin_start(f, f.buffered_special); return 1;
    default:
        // The buffer stores only the wish to throw, so the grab is tested afresh here; if the
        // opponent cannot be taken now, 0 is returned and no special starts.
        if (!throw_try(kCommandBox)) return 0;
        char6_command_throw_start(f, f.buffered_strength);
        return 1;
    }
}

void char6_input_track() {
    FighterRecord& f = current_fighter();
    f.special_taken = 0;
    // The punch pair is looked at before the kick pair. When it has been buffered, special_taken
    // keeps the kick pair and the circle from replacing it this frame.
    if (pair_pressed(f, kPunchPairs)) {
        f.buffered_special = 1;
        f.buffered_strength = 0;
        if (player_special_gate() == 0) {
            spin_start(f, 1);
        } else if (f.special_buffer_ok) {
            f.special_taken = 1;
        }
    }
    if (pair_pressed(f, kKickPairs)) {
        if (!f.special_taken) {
            f.buffered_special = 2;
            f.buffered_strength = 0;
        }
        if (player_special_gate() == 0) {
            spin_start(f, 2);
        } else if (f.special_buffer_ok) {
            f.special_taken = 1;
        }
    }
    // Runs after the pairs so that circle_button sees the special_taken they have set.
    circle_step(f);
}

void char6_special_move() {
    FighterRecord& f = current_fighter();
    // Hit stop suspends the whole move, spins included: no movement, count or animation step
    // happens until it has reached 0.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Char6Work& w = char6_work(f);
    if (w.special_kind != 0) return spin_body(f, w.special_kind == 1);
    if (f.step == 0) {
        f.step = 1;
        player_anim_set(kChar6CommandThrowSet, 0);
        ++round_work.attack_counter;
        cpu_level_points_add();
        sound_play(0, kSpinVoice, f.side);
        return;
    }
    char6_command_throw_body(f);
}

void char6_normal_attack() {
    FighterRecord& f = current_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    // A grab variant is run by char6_throw_body; false means nothing ran there, and the plain
    // attack takes the frame.
    if (!char6_throw_body(f)) plain_body(f);
}

}  // namespace galvo
