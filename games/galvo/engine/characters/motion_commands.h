// The moves the motion-command fighters (characters 0 and 4) share, over
// each one's work layout: the three stick-motion recognisers (projectile,
// spinning kick, rising punch) and their buffered start, the three special
// bodies, the close throw, the normal attacks with their repeat, the jump
// attack and the first step of the victory.
//
// A work layout gives `special_kind`, `spin_count`, `victory_wait`,
// `air_spin`, `move_vx`, `move_ax`, `move_vy`, `move_ay` by those names,
// `track(special)` (the recogniser of special 0, 1 or 2) and
// `strength_slot(slot)` (the strength recognised for special 1, 2 and 0
// in slots 0, 1 and 2). The layouts are packed: their wider fields are
// reached through the layout, never bound to a reference.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/motion_track.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

// A stick-motion pattern: three pad_rel directions and the buttons.
struct MotionPattern {
    uint16_t dir[3];
    uint16_t buttons;
};

// What differs between the characters that run these moves.
struct MotionProfile {
    const MotionPattern* patterns;  // specials 0, 1 and 2
    const int8_t* windows;          // 32 entries: a window is one drawn by random_byte AND 31, plus 3
    uint8_t projectile_type;
    int32_t rising_vx[3];  // the rising punch's forward speed by strength, 16.16
    // Character 4's: the animation steps in the frame a normal attack, a
    // spinning kick's or a rising punch's fall ends in only when the move
    // goes on, and the rising punch's end comes in the frame after its last.
    bool late_ends;
    // The spinning kick's forward speed by strength (16.16), and the
    // recovery after its landing: 2, or with a table one of its 16 entries
    // drawn by random_byte AND 15.
    int32_t spin_vx[3] = {0x28000, 0x32000, 0x3C000};
    const uint8_t* spin_recovery = nullptr;
};

constexpr int32_t kMotionGravity = -0x6000;

// The close/far variant of a standing attack: 2 x strength, plus 1 when
// `gap` exceeds the button's threshold.
uint8_t motion_stand_variant(const FighterRecord& f);
// Pad-driven, falling by at most 5 pixels a frame, and the state rules of
// the special gate (without its airborne test) let a special start now.
bool motion_air_gate(const FighterRecord& f);
// The pad-driven attack checks: 0 without a new attack press, else 1 after
// choosing the attack (the standing one may be the close throw).
uint8_t motion_stand_check(FighterRecord& f);
uint8_t motion_crouch_check(FighterRecord& f);
int8_t motion_air_check(FighterRecord& f);
// The computer's jump attack: swing sound, variant, animation 36 or 37.
void motion_jump_attack_start(FighterRecord& f);
// A standing or crouching attack of the pad-driven module (its repeat by a
// new press of the same button) and of the computer-driven one (by its
// roll); `late_ends` as in the profile.
void motion_ground_attack(FighterRecord& f, bool crouch, bool late_ends);
void motion_cpu_ground_attack(FighterRecord& f, bool crouch);
// The computer's close-throw request at step 0 of a standing attack of
// strength 1 or 2: the throw when it lands.
void motion_cpu_throw_test(FighterRecord& f);
// The close throw (attack kind 3): thrown at the first event frame, the
// thrower turning round at the last one.
void motion_close_throw(FighterRecord& f);
// The projectile throw pose (special 0), its record of `type`.
void motion_projectile_special(FighterRecord& f, uint8_t type);
// A pad-driven start's bookkeeping: a point for the computer's dynamic
// difficulty and an attack start counted.
void motion_start_count();
// The engine's slow motion runs (the victory waits for it).
bool victory_slow_motion();
// The victory pose: `finished`, `facing` = `facing_wanted`, `win_pose_flag`,
// and animation (set, 1 when the bit a draw picks (AND 15, AND 1 on a
// special stage) of the mask of the rounds won is set, else 0).
void victory_pose_start(FighterRecord& f, uint8_t set, uint16_t one_round, uint16_t two_rounds);

template <class Work>
void motion_special_start(FighterRecord& f, Work& w, uint8_t kind, uint8_t strength) {
    w.special_kind = kind;
    f.strength = strength;
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    w.track(kind).track_armed = 0;
    f.attacking = 1;
    motion_start_count();
}

// One recogniser step of special `special` (its strength in `slot`, its
// buffered number `number`: 0, 2 or 4).
template <class Work>
void motion_recognise(FighterRecord& f, Work& w, const MotionProfile& profile, int special, int slot,
                      uint8_t number) {
    MotionTrack& t = w.track(special);
    const MotionPattern& p = profile.patterns[special];
    const uint16_t dir = uint16_t(f.pad_rel & 0xf000);
    auto reset = [&t] {
        t.track_step = 0;
        t.track_armed = 0;
    };
    auto window = [&profile] { return int8_t(profile.windows[random_byte() & 31] + 3); };
    auto complete = [&](uint16_t bits) {
        const bool kick = p.buttons == 0x68;
        const uint8_t s = kick ? (bits & 0x40 ? 0 : bits & 0x20 ? 1 : 2) : (bits & 0x80 ? 0 : bits & 0x10 ? 1 : 2);
        w.strength_slot(slot) = s;
        if (t.track_timer <= 2 * s) {
            reset();
            return;
        }
        const bool refused = number == 0 && f.own_projectile.get() != nullptr;
        if (!refused) {
            if (!f.special_taken) {
                f.buffered_strength = s;
                f.buffered_special = number;
            }
            if (number == 2 && f.airborne && f.y_px() >= 56) {
                if (motion_air_gate(f)) {
                    t.track_armed = 1;
                    w.air_spin = 1;
                    return;
                }
            } else if (player_special_gate() == 0) {
                w.air_spin = 0;
                t.track_armed = 1;
                return;
            }
        }
        if (!f.special_taken && f.special_buffer_ok) f.special_taken = 1;
    };
    auto buttons = [&] {
        if (const uint16_t pressed = f.buttons_new & p.buttons) {
            complete(pressed);
        } else if (const uint16_t released = f.buttons_released & p.buttons) {
            complete(released);
        } else {
            return false;
        }
        return true;
    };
    switch (t.track_step) {
    case 0:
        if (dir == p.dir[0]) {
            t.track_step = 1;
            t.track_timer = window();
        } else {
            reset();
        }
        break;
    case 1:
        if (--t.track_timer == 0) {
            reset();
        } else if (dir == p.dir[1]) {
            t.track_step = 2;
            t.track_timer = window();
        }
        break;
    case 2:
        if (--t.track_timer == 0) {
            reset();
        } else if (dir == p.dir[2] && !buttons()) {
            t.track_step = 3;
            t.track_timer = 12;
        }
        break;
    default:
        if (--t.track_timer == 0) {
            reset();
        } else {
            buttons();
        }
        break;
    }
}

// The recognisers of a pad-driven fighter, every frame: the spinning kick
// (number 2), the rising punch (4), the projectile (0), each special
// starting as soon as its command is armed.
template <class Work>
void motion_input_track(FighterRecord& f, Work& w, const MotionProfile& profile) {
    f.special_taken = 0;
    if (f.finished) return;
    struct Recogniser {
        int special, slot;
        uint8_t number;
    };
    static const Recogniser kOrder[3] = {{1, 0, 2}, {2, 1, 4}, {0, 2, 0}};
    for (const Recogniser& r : kOrder) {
        motion_recognise(f, w, profile, r.special, r.slot, r.number);
        if (w.track(r.special).track_armed) motion_special_start(f, w, uint8_t(r.special), w.strength_slot(r.slot));
    }
    w.track(0).track_armed = 0;
}

// The buffered special at a move's end: 1 when it started.
template <class Work>
uint8_t motion_move_end_check(FighterRecord& f, Work& w) {
    if (!f.special_buffer_ok) return 0;
    if (f.buffered_special == 0 && f.own_projectile.get() != nullptr) return 0;
    const bool open = (f.buffered_special == 2 && f.airborne) ? motion_air_gate(f) : player_special_gate() == 0;
    if (!open) return 0;
    if (f.buffered_special == 2) w.air_spin = 0;
    motion_special_start(f, w, uint8_t(f.buffered_special / 2), f.buffered_strength);
    return 1;
}

template <class Work>
void motion_step(FighterRecord& f, Work& w) {
    f.x += w.move_vx;
    f.y += w.move_vy;
    w.move_vy += w.move_ay;
}

// The spinning kick (special 1), on the ground or in the air.
template <class Work>
void motion_spin_special(FighterRecord& f, Work& w, const MotionProfile& profile) {
    constexpr uint8_t kSpinSet = 40;
    const bool late_ends = profile.late_ends;
    const bool air = w.air_spin != 0;
    if (f.step == 0) {
        if (air && f.vx != 0 && ((f.facing == 1 && f.vx < 0) || (f.facing == 0 && f.vx > 0))) f.facing ^= 1;
        sound_play(0, 107, f.side);
        w.spin_count = int8_t(f.strength + 2 - (air && f.strength != 0 ? 1 : 0));
        const int32_t speed = profile.spin_vx[f.strength % 3];
        w.move_vx = f.facing == 0 ? -speed : speed;
        f.step = 1;
        f.substep() = 0;
        if (!air) {
            w.move_vy = 0x40000;
            w.move_ay = kMotionGravity;
            f.airborne = 1;
            player_anim_set(kSpinSet, 0);
            return;
        }
    }
    if (f.step != 1) {
        move_end_stand(f);
        return;
    }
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
        if (frame_last(f)) {
            sound_play(0, 60, f.side);
            if (--w.spin_count < 0) {
                f.substep() = 2;
                if (air) {
                    w.move_vy = 0;
                    w.move_ay = kMotionGravity;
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
    default: {
        motion_step(f, w);
        if (!late_ends) player_anim_step();
        if (player_land_check()) {
            f.step = 2;
            f.substep() = 0;
            f.airborne = 0;
            f.throw_lock = int8_t(profile.spin_recovery != nullptr ? profile.spin_recovery[random_byte() & 15] : 2);
            // The computer's move ends in step 2, at its next frame.
            if (f.pad_driven) player_to_landing();
        } else if (late_ends) {
            player_anim_step();
        }
        break;
    }
    }
}

// The rising punch (special 2): forward and up while its forward speed
// lasts, then the fall and the landing.
template <class Work>
void motion_rising_special(FighterRecord& f, Work& w, const MotionProfile& profile) {
    if (f.step == 0) {
        sound_play(0, 106, f.side);
        static const int32_t kVy[3] = {0x50000, 0x70000, 0x90000};
        w.move_vx = profile.rising_vx[f.strength % 3];
        w.move_ax = -0x8000;
        w.move_vy = kVy[f.strength % 3];
        w.move_ay = kMotionGravity;
        player_anim_set(39, f.strength);
        f.step = 1;
        f.substep() = 0;
        return;
    }
    if (f.step != 1) {
        move_end_stand(f);
        return;
    }
    const bool active = frame_event(f) != 0;
    switch (f.substep()) {
    case 0:
        if (!active) {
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
    case 2: {
        f.y += w.move_vy;
        w.move_vy += w.move_ay;
        const bool landed = w.move_vy < 0 && player_land_check();
        if (landed) {
            f.substep() = 3;
            f.airborne = 0;
            sound_play(0, 47, f.side);
        }
        if (!active && !(landed && profile.late_ends)) player_anim_step();
        break;
    }
    default:
        if (profile.late_ends) {
            player_anim_step();
            if (frame_last(f)) {
                f.step = 2;
                f.substep() = 0;
            }
            break;
        }
        if (frame_last(f)) {
            f.step = 2;
            move_end_stand(f);
            return;
        }
        player_anim_step();
        break;
    }
}

// The special bodies by `special_kind` (action 6, both modules).
template <class Work>
void motion_special_body(FighterRecord& f, Work& w, const MotionProfile& profile) {
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    switch (w.special_kind) {
    case 0: motion_projectile_special(f, profile.projectile_type); break;
    case 1: motion_spin_special(f, w, profile); break;
    default: motion_rising_special(f, w, profile); break;
    }
}

// The victory's first step: nothing while the slow motion runs, a frame's
// wait, then the pose by the rounds won and a draw (mask 0x1082 for one
// round won, 0xEF7D for two; none for none: pose 0). True once the pose
// started (substep 1).
template <class Work>
bool motion_victory_pose(FighterRecord& f, Work& w) {
    if (victory_slow_motion()) return false;
    if (w.victory_wait == 0) {
        w.victory_wait = 1;
        return false;
    }
    w.victory_wait = 0;
    f.substep() = 1;
    victory_pose_start(f, 41, 0x1082, 0xEF7D);
    return true;
}

}  // namespace galvo
