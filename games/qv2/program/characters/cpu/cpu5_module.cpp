// The first edition's computer-player module of character 5: the engine's
// module (its data, attacks, victory and computer block) without a
// projectile, with the first edition's throw boxes (standing and in the
// air), its rolling attack that the light punch repeats too, its flurry held
// for the computer opponent's hold time, and its flying special (the close
// grab, else a flight that rebounds off the opponent it hits).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char5/char5.h"
#include "games/galvo/engine/characters/char5/char5_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/cpu/cpu_frame.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

// The standing throw's box and the air throw's.
constexpr ThrowBox kStandThrowBox = {-32, 53, 32, 16};
constexpr ThrowBox kAirThrowBox = {-30, 56, 37, 36};
constexpr uint8_t kProjectileSlot = 6;
constexpr uint8_t kFlight = 0, kFlurry = 1, kProjectile = 2;
constexpr uint8_t kCrouchingSets = 34;  // + the button: punches 34, kicks 35
// The flying special: the grab within 36 pixels (set 32, variant strength +
// 5, voice 72), else the flight on the jumping kicks' set (37) with a near
// and a far variant (2 x strength and one more) split at 5 x strength + 31
// pixels. Its take-off is ours (the first edition's flight tables are game
// data): 896 toward the facing side, 1024 up, gravity 96. A hit rebounds
// it into the jump state: 1024 across with 5 of drag, 1536 up, gravity 72,
// 35 frames before the jump may attack again.
constexpr int16_t kGrabReach = 36;
constexpr uint8_t kGrabSet = 32, kGrabFirstStep = 3, kFlightSet = 37;
constexpr int32_t kGrabVoice = 72;
constexpr int16_t kFlightVx = 896, kFlightVy = 1024, kFlightAy = 96;
constexpr int16_t kReboundVx = 1024, kReboundVy = 1536, kReboundAx = 5, kReboundAy = 72;
constexpr uint8_t kReboundRearm = 35;
constexpr uint8_t kJumpAction = 2;
constexpr int8_t kLeftEdge = 1, kRightEdge = 2;

// The flurry: held for the hold time the script gave its request, then the
// stand.
void flurry(FighterRecord& f) {
    galvo::Char5CpuWork& w = galvo::char5_cpu_work(f);
    if (f.step == 0) {
        f.step = 1;
        w.flurry_timer = cpu_sides[f.side & 1].script.hold_time;
        galvo::player_anim_set(galvo::kChar5FlurrySet, galvo::move_strength(f));
        return;
    }
    if (w.flurry_timer == 0 || --w.flurry_timer == 0) return galvo::player_move_end_stand();
    galvo::player_anim_step();
}

// The rolling attack (a crouching attack) starts with the strength as both
// its variants and repeats while it is light, punch or kick alike; the
// engine's body runs it on.
void rolling_start(FighterRecord& f) {
    galvo::Char5CpuWork& w = galvo::char5_cpu_work(f);
    const uint8_t s = galvo::move_strength(f);
    w.near_variant = w.far_variant = s;
    w.variant_gap = 0;
    w.repeat_ok = s == 0 ? 1 : 0;
    f.step = 1;
    f.attack_variant = s;
    galvo::attack_swing_sound(s);
    galvo::player_anim_set(uint8_t(kCrouchingSets + (f.attack_button & 1)), s);
}

// The rebound off a hit opponent: into the jump state away from him, or
// toward him when the edge behind the fighter leaves no room.
void rebound(FighterRecord& f, galvo::Char5CpuWork& w) {
    const FighterRecord* o = f.opponent.get();
    bool right = o != nullptr ? o->x_px() < f.x_px() : f.facing == 0;
    if (f.edge_contact == (right ? kRightEdge : kLeftEdge)) right = !right;
    f.action() = kJumpAction;
    f.step = 1;
    f.substep() = 0;
    f.attacking = 0;
    f.air_attacking = 0;
    f.cpu_air_rearm = kReboundRearm;
    f.cpu_air_attack_armed = 0;
    f.vx = int16_t(right ? kReboundVx : -kReboundVx);
    f.ax = int16_t(right ? kReboundAx : -kReboundAx);
    f.vy = kReboundVy;
    f.ay = kReboundAy;
    w.dive_hit = 0;
}

// The flight: on until it lands falling (the landing state), the animation
// held on a frame whose attribute is 1; a hit on the way rebounds it.
void flight(FighterRecord& f, galvo::Char5CpuWork& w) {
    if (w.dive_hit != 0) return rebound(f, w);
    galvo::obj_move_accel_current();
    if (f.vy < 0 && galvo::player_land_check()) {
        f.airborne = 0;
        return galvo::player_move_end_land();
    }
    if (f.frame_flags() != 1) galvo::player_anim_step();
}

void flying_special(FighterRecord& f) {
    galvo::Char5CpuWork& w = galvo::char5_cpu_work(f);
    const uint8_t s = galvo::move_strength(f);
    switch (f.step) {
    case 0:
        throw_box_put(f, kStandThrowBox);
        if (f.cpu_throw_request && f.gap < kGrabReach && galvo::throw_try(0)) {
            f.step = 2;
            f.facing = f.cpu_direction;
            f.attack_variant = uint8_t(s + 5);
            galvo::player_anim_set(kGrabSet, f.attack_variant);
            galvo::sound_play(0, kGrabVoice, f.side);
            return;
        }
        f.step = 1;
        w.near_variant = uint8_t(2 * s);
        w.far_variant = uint8_t(2 * s + 1);
        w.variant_gap = uint8_t(5 * s + 31);
        w.dive_hit = 0;
        galvo::attack_swing_sound(s);
        f.vx = int16_t(galvo::toward_facing(f, kFlightVx));
        f.ax = 0;
        f.vy = kFlightVy;
        f.ay = kFlightAy;
        f.airborne = 1;
        f.attacking = 1;
        f.attack_variant = f.gap < w.variant_gap ? w.near_variant : w.far_variant;
        galvo::player_anim_set(kFlightSet, f.attack_variant);
        return flight(f, w);
    case 1: return flight(f, w);
    case 2:
        // The grab's steps are the standing throw's.
        f.step = kGrabFirstStep;
        galvo::player_anim_set(kGrabSet, f.attack_variant);
        return;
    default: return galvo::char5_throw_steps(f, kGrabFirstStep);
    }
}

}  // namespace

void cpu5_special() {
    FighterRecord& f = galvo::current_fighter();
    switch (f.attack_button) {
    case kFlight: return flying_special(f);
    case kFlurry: return flurry(f);
    // No projectile in this edition, and no special past the table: the
    // request ends at once.
    case kProjectile:
    default: return galvo::player_move_end_stand();
    }
}

void cpu5_main() {
    FighterRecord& f = galvo::current_fighter();
    if (f.cpu_special_request && f.hit_stop == 0) return cpu5_special();
    // The standing throw's test takes the fighter's own box (the QZ3 rules).
    if (f.step == 0) throw_box_put(f, kStandThrowBox);
    if (f.step == 0 && f.attack_kind == 1 && !f.cpu_special_request) {
        if (galvo::char5_hit_stop(f)) return;
        return rolling_start(f);
    }
    galvo::char5_cpu_normal_attack();
}

int8_t cpu5_jump_attack() {
    throw_box_put(galvo::current_fighter(), kAirThrowBox);
    return galvo::char5_cpu_attack_start();
}

void cpu5_init() {
    // The engine's init enters projectile type 6; this edition's character 5
    // has none, so the slot keeps what it held.
    const auto slot = galvo::projectile_routine_table[kProjectileSlot];
    galvo::char5_cpu_init();
    galvo::projectile_routine_table[kProjectileSlot] = slot;
    cpu_routines_put({cpu5_init, cpu5_special, cpu5_main, cpu5_jump_attack});
}

}  // namespace qv2
