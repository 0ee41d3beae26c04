// The first edition's computer-player module of character 8 (the first
// boss): the engine's module (its data, crouching attacks, specials, throw
// steps, entrance, victory and computer block) with the first edition's
// standing attack starts (a near and a far variant with a distance
// threshold of 0, so the far one is taken; the close throw with its own
// box), its sliding attack and its jumping attack.
#include <cstdlib>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/char8/char8_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr ThrowBox kCloseThrowBox = {-29, 53, 44, 16};
// The animation sets by attack_button + 2 x action (ours: the engine's
// standing punches and kicks, crouching punches and kicks of the character).
constexpr uint8_t kSets[4] = {34, 35, 36, 37};
constexpr uint8_t kJumpSet = 39, kThrowSet = 34, kThrowVariant = 3, kThrowStep = 2, kThrowEndStep = 4;
constexpr uint8_t kThrowPower = 14;
constexpr int8_t kNoSwing = -1;
constexpr uint8_t kSlideSet = 37, kSlideVariant = 2;
constexpr int16_t kSlideSpeed = 3072, kSlideBrake = 128;
constexpr uint8_t kChargeSpecial = 0;
constexpr int16_t kChargeVy = 1024, kChargeAy = 192;
constexpr uint8_t kChargeMostFrames = 48;  // each range takes at most 22 frames at its speed
constexpr int32_t kChargeSound = 61, kLandSound = 47;
constexpr uint8_t kDiveSpecial = 1, kDiveSet = 43, kDiveLandVariant = 4, kJumpAwayLandVariant = 1;
constexpr int16_t kDiveScale = 8, kDiveArc = 1024;
constexpr uint8_t kJumpAwayStep = 3;
constexpr int16_t kJumpAwayHigh = 112, kJumpAwayFast = 1792, kJumpAwaySlow = 1280;
constexpr int16_t kJumpAwayDragRight = 44, kJumpAwayDragLeft = 80, kJumpAwayVy = 2048, kJumpAwayAy = 128;
constexpr int8_t kLeftEdge = 1, kRightEdge = 2;

// A standing attack start: the near and far variants, the threshold under
// which the near one is taken, the swing sound.
struct Start {
    uint8_t near, far;
    int16_t threshold;
    int8_t swing;
};
// By strength: the punches (the medium one the close throw's start), the
// kicks.
constexpr Start kPunches[3] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {1, 1, 0, 2}};
constexpr Start kKicks[3] = {{0, 0, 0, 0}, {1, 1, 0, 1}, {2, 2, 0, kNoSwing}};

void attack_anim(FighterRecord& f, const Start& s) {
    f.step = 1;
    f.attack_variant = f.gap < s.threshold ? s.near : s.far;
    if (s.swing != kNoSwing) galvo::attack_swing_sound(s.swing);
    galvo::player_anim_set(kSets[(f.attack_button & 1) + 2 * (f.attack_kind & 1)], f.attack_variant);
}

// The close throw's start (the medium punch): with the request and a catch,
// the throw from step 2 turned away from the opponent's side; else the plain
// start.
void close_throw_start(FighterRecord& f) {
    throw_box_put(f, kCloseThrowBox);
    if (f.cpu_throw_request && galvo::throw_try(0)) {
        f.step = kThrowStep;
        f.facing = uint8_t(f.cpu_direction ^ 1);
        f.attack_variant = kThrowVariant;
        galvo::player_anim_set(kThrowSet, kThrowVariant);
        return;
    }
    attack_anim(f, kPunches[1]);
}

// The sliding attack (the crouching heavy kick): away on the first frame
// without an event code, slowing down to its end in the landing state.
void slide(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.step = 1;
        galvo::player_anim_set(kSlideSet, kSlideVariant);
        [[fallthrough]];
    case 1:
        if (galvo::frame_event(f) != 0) return galvo::player_anim_step();
        f.step = 2;
        f.vx = int16_t(f.facing != 0 ? kSlideSpeed : -kSlideSpeed);
        f.ax = int16_t(f.facing != 0 ? kSlideBrake : -kSlideBrake);
        return;
    default:
        if (galvo::player_slide_decel() == 0 || f.vx == 0) return galvo::player_move_end_land();
        return;
    }
}

// The charge (special 0): the wind-up, then the flight at the rush's speed
// of the strength toward the facing side, 1024 up under gravity 192 (held
// at the top of its rise), on while it is nearer its start than its range
// and meets no wall ahead; then the fall under gravity 192 to the landing and
// the stand at the animation's last frame. A body in its way that keeps it
// from its range ends the flight after kChargeMostFrames all the same.
void charge(FighterRecord& f) {
    Cpu8Work& w = cpu8_work(f);
    const uint8_t s = galvo::move_strength(f);
    const uint8_t set = galvo::char8_rush_sets[s];
    switch (f.step) {
    case 0:
        f.step = 1;
        galvo::player_anim_set(set, 0);
        galvo::sound_play(0, kChargeSound, f.side);
        return;
    case 1:
        if (!galvo::frame_last(f)) return galvo::player_anim_step();
        f.step = 2;
        f.vx = int16_t(f.facing != 0 ? galvo::char8_rush_speeds[s] : -galvo::char8_rush_speeds[s]);
        f.ax = 0;
        f.vy = kChargeVy;
        f.ay = kChargeAy;
        w.charge_range = kCpu8ChargeRange[s];
        w.charge_start_x = f.x_px();
        w.charge_frames = 0;
        f.airborne = 1;
        galvo::player_anim_set(set, 1);
        return;
    case 2:
        if (std::abs(f.x_px() - w.charge_start_x) < w.charge_range && !galvo::wall_ahead(f, true) &&
            ++w.charge_frames < kChargeMostFrames) {
            galvo::obj_move_accel_current();
            if (f.vy < 0) f.vy = f.ay = 0;
            return;
        }
        f.step = 3;
        f.ay = kChargeAy;
        galvo::player_anim_set(set, 1);
        return;
    case 3:
        galvo::obj_move_accel_current();
        if (f.vy <= 0 && galvo::player_land_check()) {
            f.airborne = 0;
            f.vx = f.vy = f.ax = f.ay = 0;
            f.step = 4;
        }
        return;
    default:
        if (galvo::frame_last(f)) return galvo::player_move_end_stand();
        galvo::player_anim_step();
        return;
    }
}

// The dive's aim: 8 x the distance across to the opponent, 8 x the height
// of the opponent's state (standing, airborne, in a move: ours, the engine's
// rows of the standing, airborne and crouching opponent) above the fighter,
// the arc term 1024; its bytes cleared.
void dive_aim(FighterRecord& f) {
    const FighterRecord& o = *f.opponent.get();
    const int row = o.airborne ? 1 : o.attacking ? 2 : 0;
    constexpr int kEngineRow[3] = {0, 2, 1};
    const int h = galvo::char8_cpu_leap_heights[kEngineRow[row]][o.character < galvo::kCharacters ? o.character : 0];
    f.vx = int16_t((o.x_px() - f.x_px()) * kDiveScale);
    f.vy = int16_t((o.y_px() + h - f.y_px()) * kDiveScale);
    f.ax = 0;
    f.ay = kDiveArc;
    f.substep() = 0;
    f.connected = 0;
    galvo::Char8CpuWork& w = galvo::char8_cpu_work(f);
    w.cpu_leap_falling = w.cpu_leap_path = 0;
}

// The jump away after the dive's blow: toward the open side (away from a
// screen edge it touches; with none, bit (random AND 15) of 0x5555 picks),
// facing back against its travel; sub-state 2 with a drag of 44 toward
// larger x, 1 with 80 toward smaller; 1792 across from a height of 112 up,
// else 1280; 2048 up under gravity 128.
void jump_away(FighterRecord& f) {
    bool right;
    if (f.edge_contact == kLeftEdge) {
        right = true;
    } else if (f.edge_contact == kRightEdge) {
        right = false;
    } else {
        right = ((0x5555u >> (galvo::random_byte() & 15)) & 1) != 0;
    }
    f.step = kJumpAwayStep;
    f.substep() = right ? 2 : 1;
    const int16_t vx = f.y_px() >= kJumpAwayHigh ? kJumpAwayFast : kJumpAwaySlow;
    const int16_t ax = right ? kJumpAwayDragRight : kJumpAwayDragLeft;
    f.vx = right ? vx : int16_t(-vx);
    f.ax = right ? ax : int16_t(-ax);
    f.vy = kJumpAwayVy;
    f.ay = kJumpAwayAy;
    f.facing = right ? 0 : 1;
    f.attacking = 0;
}

// The dive (special 1): aimed at the opponent on its first frame, it flies
// the leap's arc, stopped across at a wall; its blow jumps it away, its
// landing turns it away from the side it was asked to face, clears its
// attack, sounds 47 and plays its landing (43, 4) to the end of the move.
// The jump away lands on (43, 1).
void dive(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.step = 1;
        dive_aim(f);
        f.airborne = 1;
        galvo::player_anim_set(kDiveSet, 0);
        return;
    case 1:
        galvo::char8_leap_move(f);
        if (f.edge_contact != 0) f.vx = 0;
        if (galvo::player_land_check()) {
            f.step = 2;
            f.airborne = 0;
            f.vx = f.vy = f.ax = f.ay = 0;
            f.facing = uint8_t(f.cpu_direction ^ 1);
            f.attacking = 0;
            galvo::sound_play(0, kLandSound, f.side);
            galvo::player_anim_set(kDiveSet, kDiveLandVariant);
            return;
        }
        if (f.connected != 0) return jump_away(f);
        return galvo::player_anim_step();
    case kJumpAwayStep:
        galvo::obj_move_accel_current();
        if (f.edge_contact != 0) f.vx = 0;
        if (f.vy < 0 && galvo::player_land_check()) {
            f.step = kJumpAwayStep + 1;
            f.airborne = 0;
            f.vx = f.vy = f.ax = f.ay = 0;
            galvo::sound_play(0, kLandSound, f.side);
            galvo::player_anim_set(kDiveSet, kJumpAwayLandVariant);
            return;
        }
        return galvo::player_anim_step();
    default:
        if (galvo::frame_last(f)) return galvo::player_move_end();
        return galvo::player_anim_step();
    }
}

}  // namespace

const int16_t kCpu8ChargeRange[3] = {96, 144, 192};

void cpu8_dive() { dive(galvo::current_fighter()); }

Cpu8Work& cpu8_work(FighterRecord& f) { return *reinterpret_cast<Cpu8Work*>(f.char_work); }

void cpu8_frame_timers_tick(FighterRecord& f) {
    for (uint8_t& t : cpu8_work(f).frame_timers)
        if (t != 0) --t;
}

void cpu8_charge() { charge(galvo::current_fighter()); }

void cpu8_slide() { slide(galvo::current_fighter()); }

void cpu8_main() {
    FighterRecord& f = galvo::current_fighter();
    if (f.cpu_special_request && (f.attack_button == kChargeSpecial || f.attack_button == kDiveSpecial)) {
        if (hit_stop_wait(f)) return;
        return f.attack_button == kChargeSpecial ? charge(f) : dive(f);
    }
    if (f.step == 0 && f.attack_kind == 0 && !f.cpu_special_request && f.hit_stop == 0) {
        const uint8_t s = galvo::move_strength(f);
        if (f.attack_button == 0 && s == 1) return close_throw_start(f);
        return attack_anim(f, f.attack_button == 0 ? kPunches[s] : kKicks[s]);
    }
    // The close throw's steps, with this edition's power.
    if (f.attack_kind == 0 && f.step >= kThrowStep && f.step <= kThrowEndStep && !f.cpu_special_request &&
        f.hit_stop == 0)
        return galvo::char8_throw_steps(f, kThrowStep, galvo::player_move_end_stand, kThrowPower);
    if (f.attack_kind == 1 && f.attack_button == 1 && galvo::move_strength(f) == 2 && !f.cpu_special_request) {
        if (hit_stop_wait(f)) return;
        return slide(f);
    }
    galvo::char8_cpu_normal_attack();
}

int8_t cpu8_jump_attack() {
    FighterRecord& f = galvo::current_fighter();
    f.attack_variant = f.vx != 0 ? 1 : 0;
    galvo::attack_swing_sound(galvo::move_strength(f));
    galvo::player_anim_set(kJumpSet, f.attack_variant);
    return 0;
}

void cpu8_init() {
    galvo::char8_cpu_init();
    cpu_routines_put({cpu8_init, nullptr, cpu8_main, cpu8_jump_attack, cpu8_main, cpu8_main});
}

}  // namespace qv2
