#include "games/galvo/engine/characters/char0/char0_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint8_t kThrowPoseSet = 38, kRisingSet = 39, kSpinSet = 40, kCloseThrowSet = 42;
constexpr int32_t kThrowSound = 71, kProjectileSound = 116, kProjectileVoice = 137;
constexpr int32_t kSpinStartSound = 107, kSpinSound = 60, kRisingSound = 106, kLandSound = 47;
constexpr int8_t kProjectileRecovery = 40;
constexpr int32_t kGravity = -0x6000;

bool last_frame(const FighterRecord& f) { return f.frame_flags() < 0; }
bool active_frame(const FighterRecord& f) { return (f.frame_flags() & 0xFF) != 0; }

void motion_step(FighterRecord& f, Char0Work& w) {
    f.x += w.move_vx;
    f.y += w.move_vy;
    w.move_vy += w.move_ay;
}

void projectile_special(FighterRecord& f) {
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kThrowPoseSet, f.strength);
        break;
    case 1:
        if (last_frame(f)) {
            f.step = 2;
            projectile_throw(f, 0, f.strength);
            sound_play(0, kProjectileSound, f.side);
            sound_play_arranged(0, kProjectileVoice, f.side);
            f.set_count(kProjectileRecovery);
        }
        player_anim_step();
        break;
    default:
        f.set_count(int8_t(f.count() - 1));
        player_anim_step();
        if (f.count() == 0) move_end_stand(f);
        break;
    }
}

void spin_special(FighterRecord& f) {
    Char0Work& w = char0_work(f);
    const bool air = w.air_spin != 0;
    if (f.step == 0) {
        if (air && f.vx != 0 && ((f.facing == 1 && f.vx < 0) || (f.facing == 0 && f.vx > 0))) f.facing ^= 1;
        sound_play(0, kSpinStartSound, f.side);
        w.spin_count = int8_t(f.strength + 2 - (air && f.strength != 0 ? 1 : 0));
        static const int32_t kSpeed[3] = {0x28000, 0x32000, 0x3C000};
        w.move_vx = f.facing == 0 ? -kSpeed[f.strength % 3] : kSpeed[f.strength % 3];
        f.step = 1;
        f.substep() = 0;
        if (!air) {
            w.move_vy = 0x40000;
            w.move_ay = kGravity;
            f.airborne = 1;
            player_anim_set(kSpinSet, 0);
            return;
        }
    }
    if (f.step != 1) return;
    switch (f.substep()) {
    case 0:
        if (!air) {
            motion_step(f, w);
            if (w.move_vy >= 0) {
                player_anim_step();
                return;
            }
        }
        f.substep() = 1;
        player_anim_set(kSpinSet, uint8_t(f.strength + (air ? 5 : 2)));
        [[fallthrough]];
    case 1:
        if (last_frame(f)) {
            sound_play(0, kSpinSound, f.side);
            if (--w.spin_count < 0) {
                f.substep() = 2;
                if (air) {
                    w.move_vy = 0;
                    w.move_ay = kGravity;
                    player_anim_set(kSpinSet, 8);
                } else {
                    player_anim_set(kSpinSet, 1);
                }
                f.x += w.move_vx;
                return;
            }
        }
        f.x += w.move_vx;
        player_anim_step();
        break;
    default:
        motion_step(f, w);
        player_anim_step();
        if (player_land_check()) {
            f.step = 2;
            f.substep() = 0;
            f.airborne = 0;
            f.throw_lock = 2;
            end_by_control(f, player_to_landing, player_move_end_stand);
        }
        break;
    }
}

void rising_special(FighterRecord& f) {
    Char0Work& w = char0_work(f);
    if (f.step == 0) {
        sound_play(0, kRisingSound, f.side);
        static const int32_t kVx[3] = {0x40000, 0x60000, 0x80000};
        static const int32_t kVy[3] = {0x50000, 0x70000, 0x90000};
        w.move_vx = kVx[f.strength % 3];
        w.move_ax = -0x8000;
        w.move_vy = kVy[f.strength % 3];
        w.move_ay = kGravity;
        player_anim_set(kRisingSet, f.strength);
        f.step = 1;
        f.substep() = 0;
        return;
    }
    if (f.step != 1) {
        move_end_stand(f);
        return;
    }
    switch (f.substep()) {
    case 0:
        if (!active_frame(f)) {
            f.substep() = 1;
            f.airborne = 1;
        }
        player_anim_step();
        break;
    case 1:
        if (w.move_vx >= 0) {
            f.y += w.move_vy;
            w.move_vy += w.move_ay;
            f.x += f.facing == 1 ? w.move_vx : -w.move_vx;
            w.move_vx += w.move_ax;
        } else {
            f.substep() = 2;
        }
        player_anim_step();
        break;
    case 2:
        f.y += w.move_vy;
        w.move_vy += w.move_ay;
        if (w.move_vy < 0 && player_land_check()) {
            f.substep() = 3;
            f.airborne = 0;
            sound_play(0, kLandSound, f.side);
        }
        if (!active_frame(f)) player_anim_step();
        break;
    default:
        if (last_frame(f)) {
            f.step = 2;
            move_end_stand(f);
            return;
        }
        player_anim_step();
        break;
    }
}

}  // namespace

Char0Work& char0_work(FighterRecord& f) { return *reinterpret_cast<Char0Work*>(f.char_work); }

FighterRecord& char0_fighter() { return *hot_state().current_fighter.get(); }

uint8_t char0_stand_variant(const FighterRecord& f) {
    static const int16_t kFar[2][3] = {{25, 31, 41}, {0, 0, 40}};
    const uint8_t s = uint8_t(f.strength % 3);
    return uint8_t(2 * s + (f.gap > kFar[f.attack_button & 1][s] ? 1 : 0));
}

void char0_special_start(FighterRecord& f, uint8_t kind, uint8_t strength) {
    Char0Work& w = char0_work(f);
    w.special_kind = kind;
    f.strength = strength;
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    w.command_track[kind].track_armed = 0;
    f.attacking = 1;
    cpu_level_points_add();
    ++round_work.attack_counter;
}

bool char0_air_gate(const FighterRecord& f) {
    if (!f.pad_driven || f.vy <= -1281) return false;
    // The gate's state rules, without its airborne test.
    FighterRecord& g = const_cast<FighterRecord&>(f);
    const int8_t airborne = g.airborne;
    g.airborne = 0;
    const bool open = player_special_gate() == 0;
    g.airborne = airborne;
    return open;
}


void char0_throw_body(FighterRecord& f) {
    if (f.step == 0) {
        f.step = 1;
        f.substep() = 0;
        sound_play(0, kThrowSound, f.side);
        player_anim_set(kCloseThrowSet, f.attack_variant);
        return;
    }
    if (f.substep() == 0) {
        if (active_frame(f)) {
            throw_finish(0, uint8_t(f.facing ^ 1), 13, 0);
            f.substep() = 1;
        }
        player_anim_step();
        return;
    }
    if (last_frame(f)) {
        f.facing ^= 1;
        f.facing_wanted = f.facing;
        move_end_stand(f);
        return;
    }
    player_anim_step();
}

void char0_special_body(FighterRecord& f) {
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    switch (char0_work(f).special_kind) {
    case 0: projectile_special(f); break;
    case 1: spin_special(f); break;
    default: rising_special(f); break;
    }
}

}  // namespace galvo
