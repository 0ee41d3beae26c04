// The first edition's computer-player module of character 9: the engine's
// module (its data, throw, victory and computer block) with the first
// edition's main routine (the special gate that holds the projectile back),
// its standing, crouching and jumping attacks with their fewer variants, and
// its specials: the projectile (type 4, a fixed recovery of 25 frames) and
// the rising arc on the module's own work bytes.
#include <cstring>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char9/char9.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/characters/projectile_starts.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr uint8_t kActionSpecial = 4;
constexpr uint8_t kProjectileType = 4;
constexpr uint8_t kPunchSet = 33, kKickSet = 34, kCrouchSet = 35, kJumpSet = 36, kThrowPoseSet = 37, kArcSet = 38;
constexpr int32_t kLaunchSound = 118, kLaunchVoice = 142, kArcSound = 119, kLandSound = 47;
constexpr uint8_t kRecovery = 25;
constexpr int32_t kGroundY = 40 << 16;

// The arc of special B by strength (ours): the horizontal speed in whole
// pixels, the rise in 16.16; the game's slowdown and gravity.
constexpr uint8_t kArcSpeed[3] = {24, 28, 32};
constexpr int32_t kArcRise[3] = {0x30000, 0x38000, 0x40000};
constexpr int32_t kArcSlowdown = -0x80000, kArcGravity = -0x6000;

}  // namespace

Cpu9Work& cpu9_work(FighterRecord& f) { return *reinterpret_cast<Cpu9Work*>(f.char_work); }

namespace {

void standing(FighterRecord& f) {
    if (f.step == 0) {
        f.attack_variant = galvo::move_strength(f);
        f.step = 1;
        galvo::player_anim_set(f.attack_button == 0 ? kPunchSet : kKickSet, f.attack_variant);
        galvo::player_anim_step();
        return;
    }
    if (galvo::frame_last(f)) return galvo::player_move_end_stand();
    galvo::player_anim_step();
}

void crouching(FighterRecord& f) {
    if (f.step == 0) {
        f.attack_variant = 0;
        f.step = 1;
        galvo::player_anim_set(kCrouchSet, 0);
        return;
    }
    if (galvo::frame_last(f)) return galvo::player_move_end_crouch();
    galvo::player_anim_step();
}

// Special A: the throw pose, the projectile at its last frame, the recovery.
void special_a(FighterRecord& f) {
    Cpu9Work& w = cpu9_work(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        galvo::player_anim_set(kThrowPoseSet, uint8_t(f.attack_button & 1));
        return;
    case 1:
        if (galvo::frame_last(f)) {
            f.step = 2;
            if (galvo::EffectObject* p = galvo::projectile_throw(f, kProjectileType, galvo::move_strength(f)))
                galvo::effect_fields(p).variant = int8_t(f.attack_button & 1);
            galvo::sound_play(0, kLaunchSound, f.side);
            galvo::sound_play_arranged(0, kLaunchVoice, f.side);
            w.counter = kRecovery;
        }
        galvo::player_anim_step();
        return;
    default:
        if (w.counter == 0 || --w.counter == 0) return galvo::player_move_end_stand();
        galvo::player_anim_step();
        return;
    }
}

bool landed(const FighterRecord& f) { return f.y <= kGroundY; }

// Special B: the wind-up, the arc while its horizontal speed lasts, the
// fall to the landing, the end.
void special_b(FighterRecord& f) {
    Cpu9Work& w = cpu9_work(f);
    if (f.step == 0) {
        f.step = 1;
        f.substep() = 0;
        galvo::sound_play(0, kLaunchSound, f.side);
        const uint8_t s = galvo::move_strength(f);
        w.arc_vx = int32_t(kArcSpeed[s]) << 16;
        w.arc_ax = kArcSlowdown;
        w.arc_vy = kArcRise[s];
        w.arc_ay = kArcGravity;
        w.arc_sound = 1;
        galvo::player_anim_set(kArcSet, s);
        return;
    }
    if (f.step != 1) return galvo::player_move_end_stand();
    switch (f.substep()) {
    case 0:
        if (galvo::frame_event(f) == 0) {
            f.substep() = 1;
            f.airborne = 1;
        }
        galvo::player_anim_step();
        return;
    case 1:
        if (w.arc_vx >= 0) {
            f.y += w.arc_vy;
            w.arc_vy += w.arc_ay;
            f.x += galvo::toward_facing(f, w.arc_vx);
            w.arc_vx += w.arc_ax;
            if (w.arc_sound != 0) {
                w.arc_sound = 0;
                galvo::sound_play(0, kArcSound, f.side);
            }
        }
        if (w.arc_vx < 0) f.substep() = 2;
        galvo::player_anim_step();
        return;
    case 2:
        f.y += w.arc_vy;
        w.arc_vy += w.arc_ay;
        if (w.arc_vy < 0 && landed(f)) {
            f.y = kGroundY;
            f.substep() = 3;
            f.airborne = 0;
            galvo::sound_play(0, kLandSound, f.side);
            return;
        }
        if (galvo::frame_event(f) == 0) galvo::player_anim_step();
        return;
    default:
        if (galvo::frame_last(f)) {
            f.substep() = 0;
            f.step = 2;
            return;
        }
        galvo::player_anim_step();
        return;
    }
}

}  // namespace

void cpu9_special() {
    FighterRecord& f = galvo::current_fighter();
    switch (f.attack_button) {
    case 0:
    case 1: return special_a(f);
    case 2: return special_b(f);
    // A special index past the table starts nothing.
    default: return galvo::player_move_end_stand();
    }
}

int8_t cpu9_jump_attack() {
    FighterRecord& f = galvo::current_fighter();
    const uint8_t s = galvo::move_strength(f);
    galvo::attack_swing_sound(s);
    f.attack_variant = uint8_t(s + (f.vx != 0 ? 1 : 0));
    galvo::player_anim_set(kJumpSet, f.attack_variant);
    return 1;
}

void cpu9_main() {
    FighterRecord& f = galvo::current_fighter();
    if (hit_stop_wait(f)) return;
    if (f.step == 0) special_gate(f, kActionSpecial, f.attack_button == 2);
    switch (f.attack_kind) {
    case 0: return standing(f);
    case 1: return crouching(f);
    case 2: return jump_attack_run(f, cpu9_jump_attack);
    case kActionSpecial: return cpu9_special();
    default: return;
    }
}

// The second pose's pick of this edition: a shift of the mask, not a bit
// test, so 0xF77B (a round won) passes for r up to 15 and 0x2210 for r up
// to 11.
bool cpu9_pose_shifted(uint16_t mask, uint8_t r) { return uint16_t(mask << r) != 0; }

void cpu9_victory() { galvo::char9_victory_with(cpu9_pose_shifted); }

void cpu9_init() {
    char9_cpu_init();
    cpu_routines_put({cpu9_init, cpu9_special, cpu9_main, cpu9_jump_attack, cpu9_main, cpu9_main, cpu9_victory});
}

}  // namespace qv2
