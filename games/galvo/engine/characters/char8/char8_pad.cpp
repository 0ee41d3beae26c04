// Character 8's pad-driven module: its init, the attack checks with the
// throw, the three charge recognisers with the buffered start, the special
// moves and the normal attacks with the repeatable light punch and the
// slide.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char8/char8_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint16_t kThrowHeld = 0xB000, kLeft = 0x8000, kLightPunch = 0x80;
constexpr int8_t kPunchCharge = 60, kKickCharge = 108, kUpCharge = 60;

void special_start(FighterRecord& f, int8_t kind, int8_t strength) {
    Char8Work& w = char8_work(f);
    switch (kind) {
    case 0: w.rush_strength = strength, w.punch.track_stage = 0; break;
    case 1: w.lunge_strength = strength, w.kick.track_stage = 0; break;
    default: w.leap_strength = strength, w.up.track_stage = 0; break;
    }
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    w.special_kind = kind;
    f.attacking = 1;
    ++round_work.attack_counter;
    cpu_level_points_add();
}

// A special started by an earlier recogniser of this frame: the later ones
// then leave its buffer as it is.
bool started_this_frame = false;

// A fire of strength `s` of special `kind`: buffered (the rush always, the
// others only when nothing was taken or started this frame), then started
// unless the gate refuses.
bool fire(FighterRecord& f, int8_t kind, int8_t s) {
    const bool was_taken = f.special_taken != 0 || started_this_frame;
    if (kind == 0 || !was_taken) {
        f.buffered_special = uint8_t(kind);
        f.buffered_strength = uint8_t(s);
    }
    if (player_special_gate() == 0) {
        special_start(f, kind, s);
        started_this_frame = true;
        return true;
    }
    if (f.special_buffer_ok && (kind == 0 || f.special_taken == 0)) f.special_taken = 1;
    return false;
}
bool fire_rush(FighterRecord& f, int8_t s) { return fire(f, 0, s); }
bool fire_lunge(FighterRecord& f, int8_t s) { return fire(f, 1, s); }
bool fire_leap(FighterRecord& f, int8_t s) { return fire(f, 2, s); }

const ChargeTrackRule kRules[3] = {
    {0x2000, true, kPunchCharge, 0x8000, true, 0x94, char8_charge_windows[0], false, true},
    {0x2000, true, kKickCharge, 0x8000, true, 0x68, char8_charge_windows[1], false, false},
    {0x4000, false, kUpCharge, 0x1000, false, 0x68, char8_charge_windows[2], false, true},
};

// The repeatable light punch (set 34 standing, 36 crouching).
void light_punch(FighterRecord& f, uint8_t set, bool crouch) {
    if (f.step == 0) {
        f.step = 1;
        player_anim_set(set, 0);
        return;
    }
    if (frame_last(f)) {
        (crouch ? player_to_crouch : player_to_stand)();
        return;
    }
    if (frame_event(f) != 0 && (f.buttons & ~f.buttons_prev & kLightPunch) != 0) {
        if (ground_recovery_choose()) {
            ground_recovery_run();
            return;
        }
        ++round_work.attack_counter;
        if (FighterRecord* o = f.opponent.get()) o->last_hit_id = 0;
        attack_swing_sound(0);
        player_anim_set(set, f.attack_variant);
        return;
    }
    player_anim_step();
}

// An attack that ends at its first flagged frame.
void plain(FighterRecord& f, uint8_t set) {
    if (f.step == 0) {
        f.step = 1;
        player_anim_set(set, f.attack_variant);
        return;
    }
    if (f.frame_flags() != 0) {
        player_end_by_frame();
        return;
    }
    player_anim_step();
}

void throw_body(FighterRecord& f) {
    if (f.step == 0) {
        f.step = 1;
        player_anim_set(34, f.attack_variant);
        return;
    }
    char8_throw_steps(f, 1, player_to_stand);
}

}  // namespace

void char8_pad_init() {
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char8_pad_init, char8_data());
        p.stand_check = char8_stand_check, p.crouch_check = char8_crouch_check, p.air_check = char8_air_check;
        p.move_end_check = char8_move_end_check, p.input_track = char8_input_track;
        p.special_move = char8_special_move, p.normal_attack = char8_normal_attack, p.victory = char8_victory;
        return p;
    }();
    descriptor_install(kPad, 8);
    char8_attach_objects(char8_fighter());
}

uint8_t char8_stand_check() {
    FighterRecord& f = char8_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = 0;
    f.attack_variant = f.strength;
    if (f.attack_button == 0 && f.strength != 0 && (f.buttons & kThrowHeld) != 0 && throw_try(0)) {
        f.attack_variant = uint8_t(f.strength + 2);
        f.facing = (f.buttons & kLeft) ? 1 : 0;
        return 1;
    }
    attack_swing_sound(f.strength);
    return 1;
}

uint8_t char8_crouch_check() { return crouch_attack_check(); }

int8_t char8_air_check() {
    FighterRecord& f = char8_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = 2;
    f.attack_variant = uint8_t(f.strength + (f.vx != 0 ? 3 : 0));
    attack_swing_sound(f.strength);
    player_anim_set(f.attack_button != 0 ? 39 : 38, f.attack_variant);
    return 1;
}

void char8_input_track() {
    FighterRecord& f = char8_fighter();
    Char8Work& w = char8_work(f);
    f.special_taken = 0;
    started_this_frame = false;
    // The palette flashes only while a hit holds the rush's hover.
    if (!(f.step == 4 && w.special_kind == 0 && f.hit_stop != 0)) f.palette = f.palette_saved;
    charge_track(f, w.punch, kRules[0], fire_rush);
    charge_track(f, w.kick, kRules[1], fire_lunge);
    // On a special stage the leap needs both sides played from the pads.
    if (!run_state.special_stage || (fighters[0].pad_driven && fighters[1].pad_driven))
        charge_track(f, w.up, kRules[2], fire_leap);
}

uint8_t char8_move_end_check() {
    FighterRecord& f = char8_fighter();
    if (!f.special_buffer_ok || player_special_gate() != 0) return 0;
    special_start(f, int8_t(f.buffered_special % 3), int8_t(f.buffered_strength));
    return 1;
}

void char8_special_move() {
    FighterRecord& f = char8_fighter();
    Char8Work& w = char8_work(f);
    if (w.special_kind != 2 && f.hit_stop != 0) {
        // The step runs again in the frame the hit stop ends.
        if (--f.hit_stop != 0) return;
    }
    switch (w.special_kind) {
    case 0: char8_rush_body(f, uint8_t(w.rush_strength)); break;
    case 1: char8_lunge_body(f, uint8_t(w.lunge_strength)); break;
    default: char8_leap_body(f, uint8_t(w.leap_strength)); break;
    }
}

void char8_normal_attack() {
    FighterRecord& f = char8_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    const bool kick = f.attack_button != 0;
    if (f.attack_kind == 0) {
        if (f.attack_variant >= 3) return throw_body(f);
        if (!kick && f.attack_variant == 0) return light_punch(f, 34, false);
        return plain(f, kick ? 35 : 34);
    }
    if (!kick && f.attack_variant == 0) return light_punch(f, 36, true);
    if (kick && f.attack_variant == 2) return char8_slide_body(f);
    plain(f, kick ? 37 : 36);
}

}  // namespace galvo
