// Character 5's human-player module of the first edition: attacks by
// `attack_kind`, kind and strength, a button window that gates the specials,
// the rapid kick (repeated presses of one kick), the down-then-up charge
// special, a random special, and no projectile.
#include <cstdint>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char5/char5_moves.h"
#include "games/galvo/engine/characters/char5/char5_spin.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/char5_pad.h"
#include "games/qv2/program/characters/human_modules.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/program/characters/move_number_module.h"

namespace qv2 {

using galvo::FighterRecord;

const Char5Data kChar5 = {
    {60, 35, 12, 1},
    {8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 11, 8, 12, 8, 13, 8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10},
    {15, 10, 5},
    {0, 5, 10},
    0x5DD1654Au,
};

namespace {

constexpr uint16_t kAttackButtons = 0xfc, kKicks = 0x68;
constexpr uint16_t kRawDown = 0x4000, kRawUp = 0x1000;
constexpr uint8_t kWindowOpen = 5;
constexpr uint8_t kChargeAnim = 41, kRapidAnim = 44;
constexpr uint8_t kStandSets[2] = {32, 33}, kCrouchSets[2] = {34, 35}, kJumpSets[2] = {36, 37};
constexpr int32_t kRapidSound = 72;
constexpr uint8_t kPostUpStart = 255;
constexpr int32_t kThrowVoice = 72;
constexpr uint16_t kRawRight = 0x8000;
// The air throw needs the fighter above this height.
constexpr int16_t kAirThrowHeight = 87;
// The rebound of a diving kick that hit: back into the jump state, 4 pixels
// a frame across with 5 of drag, 6 up with gravity 72.
constexpr int16_t kReboundVx = 1024, kReboundVy = 1536, kReboundAx = 5, kReboundAy = 72;
constexpr uint8_t kJumpAction = 2;
// The dive holds the frame whose attribute is this mark.
constexpr int16_t kDiveHoldMark = 1;
// The stretch moves' sound that only the special stage or a throw under way
// lets through.
constexpr int32_t kHeldBackSound = 79;

FighterRecord& fighter() { return *galvo::hot_state().current_fighter.get(); }

bool window_open(const Char5Work& w) { return w.window != 0; }
bool specials_open(const Char5Work& w) { return galvo::player_special_gate() == 0 && window_open(w); }

void special_enter(FighterRecord& f) {
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
}

void rapid_start(FighterRecord& f, Char5Work& w, uint8_t s) {
    w.rapid_strength = s;
    w.refresh = 15;
    special_enter(f);
    w.move_start = 1;
    w.special_phase = 1;
    galvo::player_anim_set(kRapidAnim, s);
}

// A kick pressed above nine times within its timeout starts the rapid kick
// of its strength.
void rapid_check(FighterRecord& f, Char5Work& w, uint16_t buttons) {
    static const uint16_t kBits[3] = {0x40, 0x20, 0x08};
    for (uint8_t s = 0; s < 3; ++s)
        if ((buttons & kBits[s]) && w.kicks[s].count > 9) return rapid_start(f, w, s);
}

void attack_start(FighterRecord& f, Char5Work& w, uint8_t kind) {
    galvo::player_attack_button();
    w.reach = Char5Reach{};
    w.air_throw = 0;
    f.attack_kind = kind;
    f.step = 0;
    ++galvo::round_work.attack_counter;
}

void reach_on(Char5Work& w, uint8_t length, uint8_t phase0, uint8_t phase1, uint8_t step) {
    w.reach = Char5Reach{1, length, phase0, phase1, step};
}

// The standing attack's variant (and, for the medium and heavy punch near
// the opponent with a direction held, the close throw).
void stand_variant(FighterRecord& f, Char5Work& w) {
    const int16_t d = f.gap;
    if (f.attack_button == 0) {
        switch (f.strength) {
        case 0:
            f.attack_variant = d > 20 ? 1 : 0;
            reach_on(w, 21, 0, 1, 128);
            return;
        default: {
            static const int16_t kBox[4] = {-32, 53, 32, 16};
            for (int k = 0; k < 4; ++k) f.throw_box[k] = kBox[k];
            if ((f.buttons & 0xB000) && d < 35 && galvo::throw_try(0)) {
                f.attack_kind = 3;
                f.attack_variant = f.strength == 1 ? 6 : 7;
                return;
            }
            f.attack_variant = f.strength == 1 ? uint8_t(2 + (d > 35)) : uint8_t(4 + (d > 40));
            return;
        }
        }
    }
    switch (f.strength) {
    case 0:
        f.attack_variant = d > 35 ? 1 : 0;
        reach_on(w, 36, 0, 1, 64);
        return;
    case 1: f.attack_variant = d > 40 ? 4 : 2; return;
    default: f.attack_variant = d > 40 ? 7 : 5; return;
    }
}

// The throws caught by the close punches and the jumping attacks: the
// engine's throw steps of the character over our grips (event 0x80 on the
// grip's frame throws). A ground throw faces right when the raw pad holds
// right, else left, and starts its grip with the throw voice.
void throw_run(FighterRecord& f, Char5Work& w) {
    if (w.air_throw) return galvo::char5_air_throw_body(f);
    if (f.step == 0) {
        f.step = 1;
        f.facing = (f.buttons & kRawRight) ? 1 : 0;
        galvo::player_anim_set(kChar5ThrowSet, uint8_t(f.attack_variant == 6 ? 0 : 1));
        galvo::sound_play(0, kThrowVoice, f.side);
        return;
    }
    galvo::char5_throw_steps(f, 1);
}

// The stretch moves' sound step: the frame's attribute byte (its low 7
// bits) as a sound while the frame is not the last, sound 79 only on the
// special stage or while a throw is under way.
void stretch_sound_step(const FighterRecord& f) {
    if (f.frame_flags() < 0) return;
    const int32_t code = f.frame_flags() & 0x7F;
    if (code == 0) return;
    if (code == kHeldBackSound && !galvo::run_state.special_stage && f.thrower == 0) return;
    galvo::sound_play(0, code, f.side);
}

void attack_run(FighterRecord& f, const Char5Work& w, const uint8_t (&sets)[2]) {
    if (f.step == 0) {
        galvo::attack_swing_sound(f.strength);
        f.step = 1;
        galvo::player_anim_set(sets[f.attack_button & 1], f.attack_variant);
        return;
    }
    if (f.frame_flags() < 0) {
        if (f.attack_kind == 1) return galvo::player_to_crouch();
        return galvo::player_to_stand();
    }
    if (!w.reach.active) return galvo::player_anim_step();
    // A stretch move: its sounds, and a new press of its button on a frame
    // with an event code stretches it again (near or far of its length).
    stretch_sound_step(f);
    galvo::pad_repeat_attack_step(f, {true, w.reach.step, w.reach.length, w.reach.phase0, w.reach.phase1, f.strength});
}

// The diving kick after it struck: while no hit stop was left over it flies
// on (the landing state on the ground), holding its frame of mark 1; once
// one was, it rebounds into the jump state, across in the direction it
// moved (or faced), its animation to change at the next frame.
void dive_run(FighterRecord& f, Char5Work& w) {
    if (w.hitstop_remainder == 0) {
        galvo::obj_move_accel_current();
        if (f.vy < 0 && galvo::player_land_check()) return galvo::player_to_landing();
        if (f.frame_flags() != kDiveHoldMark) galvo::player_anim_step();
        return;
    }
    const bool right = f.vx != 0 ? f.vx > 0 : f.facing == 1;
    f.action() = kJumpAction;
    f.step = 1;
    f.substep() = 0;
    f.attacking = 0;
    f.vx = int16_t(right ? kReboundVx : -kReboundVx);
    f.ax = int16_t(right ? kReboundAx : -kReboundAx);
    f.vy = kReboundVy;
    f.ay = kReboundAy;
    f.frame_timer() = 1;
    w.hitstop_remainder = 0;
}

void rapid_run(FighterRecord& f, Char5Work& w) {
    if (f.frame_flags() < 0 && f.frame_timer() == 1) galvo::sound_play(0, kRapidSound, f.side);
    if (galvo::round_work.round_winner != 0) return galvo::player_to_stand();
    if (f.airborne) return galvo::player_move_end_fall();  // in the air it falls
    const uint16_t pressed = f.buttons_new & kKicks;
    const int i = pressed ? button_index(pressed) - 3 : -1;
    if (i >= 0 && kChar5.rapid_thresholds[i] < w.refresh) {
        w.refresh = 15;
        if (i != w.rapid_strength) {
            // The kick of the new strength goes on from the frame reached.
            w.rapid_strength = uint8_t(i);
            galvo::player_frame_set(move_anim_set_frame(kRapidAnim, uint8_t(i), move_anim_frame_index(f.anim.get())));
        }
    } else if (w.refresh == 0 || --w.refresh == 0) {
        galvo::player_anim_set(kRapidAnim, 3);
        return galvo::player_to_stand();
    }
    galvo::player_anim_step();
}

void charge_step(FighterRecord& f, Char5Work& w) {
    Char5Charge& c = w.charge;
    switch (c.state) {
    case 0:
        if (f.buttons & kRawDown) {
            c.state = 1;
            c.timer = charge_hold_time(kChar5.hold_times);
        }
        return;
    case 1:
        if (!(f.buttons & kRawDown)) {
            c.state = 0;
        } else if (c.timer == 0 || --c.timer == 0) {
            c.state = 2;
        }
        return;
    case 2:
        if (!(f.buttons & kRawDown)) {
            c.state = 3;
            c.window = kChar5.release_windows[galvo::random_byte() & 31];
        }
        return;
    case 3:
        if (c.window == 0 || --c.window == 0) {
            c.state = 0;
            return;
        }
        if (!(f.buttons & kRawUp)) return;
        c.state = 4;
        c.post_up = kPostUpStart;
        [[fallthrough]];
    default: {
        ++c.post_up;
        const uint16_t kicks = uint16_t((f.buttons_new | f.buttons_released) & kKicks);
        if ((kicks & 0x08) && c.post_up < 9) return hum5_charge_special(2);
        if ((kicks & 0x20) && c.post_up <= 10) return hum5_charge_special(1);
        if (c.post_up > 12) {
            c.state = 0;
            return;
        }
        if (kicks & 0x40) hum5_charge_special(0);
        return;
    }
    }
}

uint8_t ground_attack_check(uint8_t kind) {
    FighterRecord& f = fighter();
    Char5Work& w = qv2::char5_work(f);
    if (!(f.buttons_new & kAttackButtons)) {
        w.window = kWindowOpen;
        return 0;
    }
    if ((f.buttons_new & kKicks) && galvo::rare_chance()) {
        // The special takes the fighter from here; no attack starts.
        hum5_random_special();
        return 0;
    }
    attack_start(f, w, kind);
    if (kind == 0) {
        stand_variant(f, w);
    } else {
        f.attack_variant = f.strength;
        if (f.strength == 0) reach_on(w, 51, 0, 0, f.attack_button == 1 ? 64 : 128);
    }
    return 1;
}

}  // namespace

Char5Work& char5_work(FighterRecord& f) { return *reinterpret_cast<Char5Work*>(f.char_work); }

void hum5_charge_special(uint8_t s) {
    FighterRecord& f = fighter();
    Char5Work& w = qv2::char5_work(f);
    if (!specials_open(w)) return;
    special_enter(f);
    w.special_phase = 0;
    w.move_start = 1;
    w.special_strength = s;
    w.spin_strength = s;
    f.strength = s;
    w.charge.state = 0;
    galvo::player_anim_set(kChargeAnim, 0);
}

void hum5_random_special() {
    FighterRecord& f = fighter();
    Char5Work& w = qv2::char5_work(f);
    if ((kChar5.random_special_bits >> (galvo::random_byte() & 31)) & 1) {
        if (!specials_open(w)) return;
        for (PressCounter& k : w.kicks) k.count = 10;
        rapid_check(f, w, f.buttons_new);
        return;
    }
    hum5_charge_special((f.buttons_new & 0x08) ? 2 : (f.buttons_new & 0x20) ? 1 : 0);
}

void hum5_input() {
    FighterRecord& f = fighter();
    Char5Work& w = qv2::char5_work(f);
    charge_step(f, w);
    if (!w.initialised) {
        w.initialised = 1;
        for (PressCounter& k : w.kicks) k = PressCounter{0, 1};
        return;
    }
    w.new_buttons = uint16_t(f.pad_rel & ~f.pad_rel_prev);
    static const uint16_t kBits[3] = {0x40, 0x20, 0x08};
    for (int i = 0; i < 3; ++i) press_counter_step(w.kicks[i], (w.new_buttons & kBits[i]) != 0, kChar5.kick_timeouts[i]);
    if (f.action() != 6 && specials_open(w)) {
        w.reach.active = 0;
        rapid_check(f, w, w.new_buttons);
    }
}

uint8_t hum5_attack_stand() { return ground_attack_check(0); }
uint8_t hum5_attack_crouch() { return ground_attack_check(1); }

int8_t hum5_attack_jump() {
    FighterRecord& f = fighter();
    Char5Work& w = qv2::char5_work(f);
    if (!(f.buttons_new & kAttackButtons)) {
        w.window = kWindowOpen;
        return 0;
    }
    attack_start(f, w, 2);
    if (f.attack_button == 0 && f.strength != 0 && f.y_px() > kAirThrowHeight && f.buttons > 8191) {
        static const int16_t kBoxes[2][4] = {{-30, 56, 53, 46}, {-30, 56, 37, 36}};
        for (int k = 0; k < 4; ++k) f.throw_box[k] = kBoxes[f.strength - 1][k];
        if (galvo::throw_try_air(1)) {
            // The catch takes the fighter from its jump: the engine's air
            // throw carries it (thrown at the grip's event or at the landing).
            f.attack_kind = 3;
            f.attack_variant = uint8_t(5 + f.strength);
            w.air_throw = 1;
            galvo::player_anim_set(kChar5ThrowSet, uint8_t(1 + f.strength));
            f.action() = 5;
            f.step = 0;
            f.substep() = 0;
            return -1;
        }
    }
    // The jumping attacks by button and strength, the diagonal jump's when
    // the fighter moves across; the medium kick with down held dives.
    const bool diagonal = f.vx != 0;
    bool dive = false;
    switch (f.attack_button * 3 + f.strength) {
    case 0: f.attack_variant = diagonal ? 3 : 0; break;
    case 1:
    case 2: f.attack_variant = uint8_t(f.strength + (diagonal ? 3 : 0)); break;
    case 3: f.attack_variant = diagonal ? 5 : 0; break;
    case 4:
        dive = (f.buttons & kRawDown) != 0;
        f.attack_variant = dive ? (diagonal ? 8 : 1) : (diagonal ? 6 : 3);
        break;
    default: f.attack_variant = diagonal ? 7 : 4; break;
    }
    galvo::attack_swing_sound(f.strength);
    galvo::player_anim_set(kJumpSets[f.attack_button & 1], f.attack_variant);
    if (!dive) return 1;
    // The diving kick runs as the module's move; no hit stop of an earlier
    // blow is left over for it.
    w.hitstop_remainder = 0;
    f.action() = 5;
    f.step = 0;
    f.substep() = 0;
    return -1;
}

void hum5_special() {
    FighterRecord& f = fighter();
    Char5Work& w = qv2::char5_work(f);
    w.move_start = 0;
    // A blow's hit stop freezes the special as it does the attacks.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    if (w.special_phase == 1) return rapid_run(f, w);
    // The charge special is the engine's spinning kick from the ground.
    galvo::char5_spin_run(f, w, false);
}

void hum5_main() {
    FighterRecord& f = fighter();
    Char5Work& w = qv2::char5_work(f);
    if (f.hit_stop != 0) {
        if (f.hit_stop > 1) w.hitstop_remainder = uint8_t(f.hit_stop - 1);
        --f.hit_stop;
        return;
    }
    if (w.window != 0) --w.window;
    switch (f.attack_kind) {
    case 0: return attack_run(f, w, kStandSets);
    case 1: return attack_run(f, w, kCrouchSets);
    case 2: return dive_run(f, w);
    default: return throw_run(f, w);
    }
}

void hum5_init() {
    static const galvo::PadDescriptor kPad = [] {
        galvo::PadDescriptor d{};
        d.init = hum5_init;
        d.stand_check = hum5_attack_stand;
        d.crouch_check = hum5_attack_crouch;
        d.air_check = hum5_attack_jump;
        d.input_track = hum5_input;
        d.special_move = hum5_special;
        d.normal_attack = hum5_main;
        return with_move_anims(d);
    }();
    // No projectile: projectile slot 6 is left as it is.
    galvo::descriptor_install(kPad, 5);
}

}  // namespace qv2
