// Character 11's pad-driven module: its init, the attack checks (the throw
// with a direction other than down, the air throw high enough), the two
// charge trackers and the two-punch trigger with the buffered start, the
// special moves and the normal attacks.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char11/char11_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint16_t kThrowHeld = 0xB000, kLeft = 0x8000, kRight = 0x2000;
constexpr int32_t kGrabSound = 70;
constexpr uint16_t kStageClimb = 11;
constexpr uint16_t kPunchPairs[3] = {0x80 | 0x10, 0x10 | 0x04, 0x80 | 0x04};

void special_start(FighterRecord& f, int8_t kind) {
    Char11Work& w = char11_work(f);
    f.action() = 6;
    // The move bodies do their setup at step 0, so both counters must be cleared whatever the
    // interrupted action left in them.
    f.step = 0;
    f.substep() = 0;
    cpu_level_points_add();
    w.special_kind = kind;
    switch (kind) {
    case 0:
        // Only the tracker that led to this move goes back to its start; the other keeps its
        // progress.
        w.charge_punch.track_stage = 0;
        ++round_work.attack_counter;
        f.attacking = 1;
        break;
    case 1:
        w.charge_down.track_stage = 0;
        ++round_work.attack_counter;
        // Fixed once here for the whole leap, since `char11_leap_body` reads it on each frame to
        // tell its steps apart.
        w.edge_leap = run_state.stage == kStageClimb ? 0 : 1;
        f.attacking = 0;
        break;
    default: f.attacking = 1; break;
    }
}

bool fire_hops(FighterRecord& f, int8_t s) {
    // Written without looking at `special_taken`, because `char11_input_track` clears that flag
    // just before this check.
    f.buffered_special = 0;
    f.buffered_strength = uint8_t(s);
    if (player_special_gate() == 0) {
        char11_work(f).hop_strength = s;
        special_start(f, 0);
        return true;
    }
    // The gate is closed, so the request waits in the buffer. The flag keeps `two_punches` and
    // `fire_leap` from overwriting it on this frame.
    if (f.special_buffer_ok) f.special_taken = 1;
    return false;
}

bool fire_leap(FighterRecord& f, int8_t s) {
    // `special_taken` guards only the buffer: with the gate open the leap starts even if the flag
    // is set.
    if (f.special_taken == 0) {
        f.buffered_special = 1;
        f.buffered_strength = uint8_t(s);
    }
    if (player_special_gate() == 0) {
        char11_work(f).dive_strength = s;
        special_start(f, 1);
        return true;
    }
    if (f.special_buffer_ok) f.special_taken = 1;
    return false;
}

const ChargeTrackRule kPunchRule = {0x2000, true, 80, 0x8000, true, 0x94, char11_charge_windows[0], true, true};
const ChargeTrackRule kDownRule = {0x4000, false, 60, 0x1000, false, 0x68, char11_charge_windows[1], false, true};

// Two punches pressed on the same frame: neither held the frame before.
void two_punches(FighterRecord& f) {
    bool pressed = false;
    // With 0x90 held now, 0x00 the frame before counts, but 0x80 does not, as one punch of that
    // pair was already down.
    for (uint16_t pair : kPunchPairs) pressed = pressed || ((f.buttons & pair) == pair && (f.buttons_prev & pair) == 0);
    if (!pressed) return;
    const bool was_taken = f.special_taken != 0;
    if (!was_taken) {
        f.buffered_special = 2;
        f.buffered_strength = 0;
    }
    if (player_special_gate() == 0) {
        special_start(f, 2);
    } else if (!was_taken && f.special_buffer_ok) {
        f.special_taken = 1;
    }
}

}  // namespace

void char11_pad_init() {
    // Built on the first call and reused by later ones.
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char11_pad_init, char11_data());
        p.stand_check = char11_stand_check, p.crouch_check = char11_crouch_check, p.air_check = char11_air_check;
        p.move_end_check = char11_move_end_check, p.input_track = char11_input_track;
        p.special_move = char11_special_move, p.normal_attack = char11_normal_attack, p.victory = char11_victory;
        return p;
    }();
    descriptor_install(kPad, 11);
}

uint8_t char11_stand_check() {
    FighterRecord& f = char11_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = 0;
    f.attack_variant = f.strength;
    // `throw_try` stands last, so it runs only for a punch above strength 0 with a direction held.
    // If it fails, the normal attack below follows.
    if (f.attack_button == 0 && f.strength != 0 && (f.buttons & kThrowHeld) != 0 && throw_try(0)) {
        f.attack_variant = uint8_t(f.attack_variant + 2);
        // Any held direction other than left faces right, including 0x1000 alone.
        f.facing = (f.buttons & kLeft) ? 0 : 1;
        sound_play(0, kGrabSound, f.side);
        return 1;
    }
    attack_swing_sound(f.attack_variant);
    return 1;
}

uint8_t char11_crouch_check() { return crouch_attack_check(); }

int8_t char11_air_check() {
    FighterRecord& f = char11_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = 2;
    // A throw returns -1 and sets up action, step and animation itself; a normal air attack
    // returns 1, and no button returns 0.
    if (f.attack_button == 0 && f.strength != 0 && f.y_px() >= 88 && throw_try_air(1)) {
        f.attack_variant = uint8_t(f.strength + 3);
        f.action() = 5;
        f.step = 0;
        f.substep() = 0;
        if (f.buttons & kRight) {
            f.facing = 1;
        } else if (f.buttons & kLeft) {
            f.facing = 0;
        }
        player_anim_set(40, 0);
        return -1;
    }
    // Strength 0 to 2 picks variants 0 to 2 with no sideways speed and 3 to 5 with it.
    f.attack_variant = uint8_t(f.strength + (f.vx != 0 ? 3 : 0));
    player_anim_set(37, f.attack_variant);
    attack_swing_sound(f.strength);
    return 1;
}

void char11_input_track() {
    FighterRecord& f = char11_fighter();
    Char11Work& w = char11_work(f);
    f.special_taken = 0;
    // The order sets who gets the buffer when several commands arrive on one frame with the gate
    // closed: hops first, then the two punches, then the leap.
    charge_track(f, w.charge_punch, kPunchRule, fire_hops);
    two_punches(f);
    // On a special stage the leap needs both sides played from the pads.
    if (!run_state.special_stage || (fighters[0].pad_driven && fighters[1].pad_driven))
        charge_track(f, w.charge_down, kDownRule, fire_leap);
}

uint8_t char11_move_end_check() {
    FighterRecord& f = char11_fighter();
    // Starts a special that was buffered while the gate was closed, if buffering is allowed and
    // the gate is now open.
    if (!f.special_buffer_ok || player_special_gate() != 0) return 0;
    Char11Work& w = char11_work(f);
    switch (f.buffered_special) {
    // The strength goes where `fire_hops` or `fire_leap` would have put it, since the move bodies
    // read it from the work area.
    case 0: w.hop_strength = int8_t(f.buffered_strength); break;
    case 1: w.dive_strength = int8_t(f.buffered_strength); break;
    default: break;
    }
    special_start(f, int8_t(f.buffered_special > 2 ? 2 : f.buffered_special));
    return 1;
}

void char11_special_move() {
    FighterRecord& f = char11_fighter();
    // Hit stop freezes the whole move: neither its steps nor its animation advance until the count
    // has run out.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Char11Work& w = char11_work(f);
    switch (w.special_kind) {
    // Strength is passed as the number of extra hops, so strength 0 hops once and strength 2 three
    // times.
    case 0: char11_hops_body(f, w.hop_strength); break;
    case 1: char11_leap_body(f); break;
    default: char11_back_flip_body(f); break;
    }
}

void char11_normal_attack() {
    FighterRecord& f = char11_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    char11_attack_body(f);
}

}  // namespace galvo
