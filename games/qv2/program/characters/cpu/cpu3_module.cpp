// The first edition's computer-player module of character 3: the engine's
// module (its data, move bodies, specials, victory and computer block) with
// the first edition's main routine (the special gate that holds the
// projectile back, the special as action 3), the first edition's starts of
// the light and medium standing punches, its leap (special B) in three
// steps, and the throw boxes written before the throw tests.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char3/char3.h"
#include "games/galvo/engine/characters/char3/char3_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/characters/projectile_starts.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr uint8_t kActionSpecial = 3;
constexpr uint8_t kPunchSet = 32, kLeapSet = 39, kLeap = 1;
constexpr uint8_t kHeldFrameMark = 1;  // the frame attribute's high byte that holds the flight
constexpr uint8_t kReleaseMark = 1;    // the frame attribute's high byte of special A's release
constexpr uint8_t kShotSet = 38, kShotType = 3;
constexpr int32_t kShotSwing = 112, kShotVoice = 138;
constexpr int8_t kShotRecovery = 15;
// The standing throws' box and the air throws' box.
constexpr ThrowBox kStandThrowBox = {-24, 53, 24, 16};
constexpr ThrowBox kAirThrowBox = {-30, 56, 37, 36};

// The light and medium standing punches' starts: true when one started.
bool punch_start(FighterRecord& f) {
    if (f.attack_kind != 0 || f.attack_button != 0) return false;
    const uint8_t s = galvo::move_strength(f);
    if (s == 0) {
        f.attack_variant = f.gap >= 20 ? 1 : 0;
    } else if (s == 1) {
        f.attack_variant = f.cpu_throw_request && f.gap <= 50 ? 5 : f.gap > 37 ? 2 : 1;
    } else {
        return false;
    }
    f.step = 1;
    galvo::attack_swing_sound(s);
    galvo::player_anim_set(kPunchSet, f.attack_variant);
    return true;
}

uint8_t frame_mark(const FighterRecord& f) { return uint8_t(uint16_t(f.frame_flags()) >> 8); }

// Special A: the throw pose; the projectile (type 3, of the request's
// strength) leaves on the frame whose attribute's high byte is the release
// mark, the recovery of 15 frames follows the pose's last frame.
void projectile_release(FighterRecord& f) {
    switch (f.step) {
    case 0:
        if (f.substep() == 0) {
            f.substep() = 1;
            galvo::player_anim_set(kShotSet, galvo::move_strength(f));
            galvo::sound_play(0, kShotSwing, f.side);
        }
        if (frame_mark(f) == kReleaseMark) {
            if (galvo::projectile_throw(f, kShotType, f.strength) != nullptr) galvo::sound_play_arranged(0, kShotVoice, f.side);
            f.step = 1;
        }
        galvo::player_anim_step();
        return;
    case 1:
        galvo::player_anim_step();
        if (galvo::frame_last(f)) {
            f.step = 2;
            f.set_count(kShotRecovery);
        }
        return;
    default:
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) return galvo::player_move_end_stand();
        galvo::player_anim_step();
        return;
    }
}

// Special B, the leap in three steps: its start, its speeds by strength
// from the module's table, the flight to the landing state.
void leap(FighterRecord& f) {
    const uint8_t s = galvo::move_strength(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        galvo::player_anim_set(kLeapSet, s);
        galvo::attack_swing_sound(2);
        return;
    case 1:
        f.step = 2;
        f.vx = int16_t(galvo::toward_facing(f, galvo::char3_leap_vx[s]));
        f.ax = 0;
        f.vy = galvo::char3_leap_vy[s];
        f.ay = galvo::char3_leap_ay[s];
        f.air_attacking = 1;
        galvo::player_anim_step();
        return;
    default:
        if ((uint16_t(f.frame_flags()) >> 8) != kHeldFrameMark) {
            galvo::obj_move_accel_current();
            if (f.vy < 0 && galvo::player_land_check()) {
                f.air_attacking = 0;
                return galvo::player_move_end_land();
            }
        }
        galvo::player_anim_step();
        return;
    }
}

}  // namespace

void cpu3_special() {
    FighterRecord& f = galvo::current_fighter();
    if (f.attack_button == kLeap) return leap(f);
    if (f.attack_button == 0) return projectile_release(f);
    galvo::char3_cpu_special();
}

void cpu3_main() {
    FighterRecord& f = galvo::current_fighter();
    if (hit_stop_wait(f)) return;
    if (f.step == 0) {
        special_gate(f, kActionSpecial, f.attack_button != 0);
        if (f.attack_kind != kActionSpecial && punch_start(f)) return;
        throw_box_put(f, kStandThrowBox);
    }
    if (f.attack_kind == kActionSpecial) return cpu3_special();
    galvo::char3_attack_body(f);
}

int8_t cpu3_jump_attack() {
    FighterRecord& f = galvo::current_fighter();
    throw_box_put(f, kAirThrowBox);
    return galvo::char3_cpu_attack_start();
}

void cpu3_init() {
    char3_cpu_init();
    cpu_routines_put({cpu3_init, cpu3_special, cpu3_main, cpu3_jump_attack});
}

}  // namespace qv2
