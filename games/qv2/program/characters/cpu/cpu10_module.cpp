// The first edition's computer-player module of character 10: the engine's
// module (its data, victory and computer block) with the first edition's
// main routine, its standing attacks without the close throws, one
// crouching variant for medium and heavy, the jumping punches only, and its
// specials: the held strike with a hold time drawn from a table and the
// rush that stops at its distance or near the opponent, leaving no trail.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char10/char10.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr uint8_t kActionSpecial = 3;
constexpr uint8_t kPunchSet = 32, kKickSet = 33, kCrouchSet = 34, kJumpSet = 35, kHeldSet = 36;
constexpr uint8_t kRushSet = 37, kRushSpecialSet = 38;
constexpr int16_t kRushSpeed = 2048, kRushBrake = 160, kRushNearest = 80;
constexpr int16_t kRushDistance[3] = {64, 128, 192};

// Hold times of the held strike, one drawn by random_byte AND 31: 20, 40 and
// 60 frames, the short ones most often (our spread).
constexpr uint8_t kHoldTimes[32] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 40, 40, 40, 40, 40,
                                    40, 40, 40, 40, 40, 40, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60};

struct Start {
    uint8_t variant;
    uint8_t swing;
};

Start punch_start(const FighterRecord& f) {
    switch (galvo::move_strength(f)) {
    case 0: return {0, 0};
    case 1: return {uint8_t(f.gap > 30 ? 2 : 1), 1};
    default: return {uint8_t(f.gap > 40 ? 4 : 3), 2};
    }
}

Start kick_start(const FighterRecord& f) {
    switch (galvo::move_strength(f)) {
    case 0: return {0, 0};
    case 1: return {uint8_t(f.gap <= 30 ? 1 : 2), 1};
    default: return {uint8_t(f.gap <= 40 ? 3 : 4), 2};
    }
}

// The light variant 0 may be cancelled into the next attack (the engine's
// repeat roll on its event frames); the others end at their last frame.
void attack_run(FighterRecord& f, bool crouch, bool cancellable) {
    if (galvo::frame_last(f)) return crouch ? galvo::player_move_end_crouch() : galvo::player_move_end_stand();
    if (cancellable && f.attack_variant == 0 && galvo::frame_event(f) != 0 && galvo::attack_rehit_roll()) {
        if (galvo::cpu_recovery_choose()) return galvo::cpu_recovery_run();
        f.step = 0;
        return;
    }
    galvo::player_anim_step();
}

void ground_attack(FighterRecord& f, bool crouch) {
    if (f.step != 0) return attack_run(f, crouch, crouch || f.attack_button == 0);
    f.step = 1;
    Start s;
    uint8_t set;
    if (crouch) {
        s = galvo::move_strength(f) == 0 ? Start{0, 0} : Start{1, 1};
        set = kCrouchSet;
    } else if (f.attack_button == 0) {
        s = punch_start(f);
        set = kPunchSet;
    } else {
        s = kick_start(f);
        set = kKickSet;
    }
    f.attack_variant = s.variant;
    galvo::attack_swing_sound(s.swing);
    galvo::player_anim_set(set, s.variant);
    if (!crouch) galvo::player_anim_step();
}

// The held strike: the wind-up, the hold on its marked frames for the
// drawn time, the strike to its end.
void held_strike(FighterRecord& f) {
    Cpu10Work& w = cpu10_work(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        w.counter = kHoldTimes[galvo::random_byte() & 31];
        galvo::player_anim_set(kHeldSet, 0);
        galvo::player_anim_step();
        return;
    case 1:
        if (f.frame_flags() != 0) {
            if (w.counter != 0) {
                --w.counter;
                return;
            }
            f.step = 2;
            galvo::attack_swing_sound(2);
        }
        galvo::player_anim_step();
        return;
    default:
        if (galvo::frame_last(f)) return galvo::player_move_end_stand();
        galvo::player_anim_step();
        return;
    }
}

bool forward(const FighterRecord& f) { return f.facing == 1 ? f.vx > 0 : f.vx < 0; }

}  // namespace

Cpu10Work& cpu10_work(FighterRecord& f) { return *reinterpret_cast<Cpu10Work*>(f.char_work); }

void cpu10_special_b() {
    FighterRecord& f = galvo::current_fighter();
    Cpu10Work& w = cpu10_work(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        f.vx = int16_t(galvo::toward_facing(f, kRushSpeed));
        f.vy = f.ax = f.ay = 0;
        w.rush_distance = kRushDistance[galvo::move_strength(f)];
        w.rush_start_x = int16_t(f.x_px());
        galvo::player_anim_set(f.attack_button == 2 ? kRushSpecialSet : kRushSet, galvo::move_strength(f));
        galvo::attack_swing_sound(2);
        galvo::player_move();
        return;
    case 1: {
        const int travelled = f.x_px() > w.rush_start_x ? f.x_px() - w.rush_start_x : w.rush_start_x - f.x_px();
        if (!galvo::wall_ahead(f, false) && travelled < w.rush_distance && f.gap > kRushNearest) {
            galvo::player_move();
        } else {
            f.step = 2;
            f.ax = int16_t(f.vx > 0 ? kRushBrake : -kRushBrake);
            galvo::obj_move_accel_current();
        }
        galvo::player_anim_step();
        return;
    }
    default:
        if (forward(f)) {
            galvo::obj_move_accel_current();
            if (!forward(f)) f.vx = f.ax = 0;
            return;
        }
        if (galvo::frame_last(f)) return galvo::player_move_end_stand();
        galvo::player_anim_step();
        return;
    }
}

void cpu10_special() {
    FighterRecord& f = galvo::current_fighter();
    switch (f.attack_button) {
    case 0: return held_strike(f);
    case 1:
    case 2: return cpu10_special_b();
    default: return galvo::player_move_end_stand();
    }
}

int8_t cpu10_jump_attack() {
    FighterRecord& f = galvo::current_fighter();
    // A kick asked for in the air starts nothing: the fighter stays in its jump.
    if (f.attack_button != 0) return 0;
    const uint8_t s = galvo::move_strength(f);
    const bool moving = f.vx != 0;
    f.attack_variant = s == 0 ? uint8_t(moving ? 2 : 0) : uint8_t(moving ? 3 : 1);
    galvo::attack_swing_sound(s == 0 ? 0 : 1);
    galvo::player_anim_set(kJumpSet, f.attack_variant);
    return 1;
}

void cpu10_main() {
    FighterRecord& f = galvo::current_fighter();
    if (hit_stop_wait(f)) return;
    if (f.step == 0) special_gate(f, kActionSpecial, true);
    switch (f.attack_kind) {
    case 0: return ground_attack(f, false);
    case 1: return ground_attack(f, true);
    case 2: return jump_attack_run(f, cpu10_jump_attack);
    case kActionSpecial: return cpu10_special();
    default: return;
    }
}

// Word 8, the round winner's sequence: the engine's victory, always in
// pose 0 (the victory objects thrown up at its event frame).
void cpu10_victory() { galvo::char10_victory_posed(false); }

void cpu10_init() {
    galvo::char10_cpu_init();
    cpu_routines_put(
        {cpu10_init, cpu10_special, cpu10_main, cpu10_jump_attack, cpu10_special_b, cpu10_special_b, cpu10_victory});
}

}  // namespace qv2
