#include "games/qv2/program/characters/hum3_pad.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/characters/char3/char3_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/program/characters/move_number_module.h"
#include "games/qv2/program/characters/pad_inputs.h"
#include "games/qv2/program/characters/projectile_starts.h"

namespace qv2 {

using galvo::FighterRecord;

const uint8_t kHum3HoldTimes[4] = {60, 30, 12, 1};

namespace {

constexpr uint8_t kReleaseWindows[32] = {8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 11, 8, 12, 8, 13,
                                         8, 14, 8, 15, 8, 9, 8, 10, 8, 11, 8, 12, 8, 9, 8, 10};
constexpr uint16_t kAirThrowPad = 8191;  // a raw pad word above it holds a direction
constexpr int16_t kAirThrowBox[4] = {-30, 56, 37, 36};
constexpr uint8_t kThrowAction = 3, kAirThrowAction = 4, kAirThrowPower = 32;
constexpr uint16_t kAttackButtons = 0xfc, kPunches = 0x94, kKicks = 0x68, kCloseBits = 0xB000, kHoldSides = 0xA000;
constexpr uint16_t kAway = 0x2000, kDown = 0x4000, kUp = 0x1000;
constexpr uint8_t kLastMoveFrame = 5;
constexpr uint8_t kStandSets[2] = {32, 33}, kCrouchSets[2] = {34, 35}, kJumpSets[2] = {36, 37};
constexpr uint8_t kSpecialASet = 38, kSpecialBSet = 39;
constexpr int32_t kSpecialASound = 112, kReleaseSound = 138, kLandSound = 47;
constexpr int8_t kSpecialARecovery = 20;
constexpr int16_t kThrowBox[4] = {-24, 53, 24, 16};
// Our speed table of special B by strength (the first edition's is game data).
constexpr int16_t kSpecialBSpeeds[3][3] = {{384, 1536, 72}, {512, 1792, 72}, {640, 2048, 72}};
constexpr uint8_t kProjectileType = 3;

FighterRecord& fighter() { return *galvo::hot_state().current_fighter.get(); }
uint8_t frame_mark(const FighterRecord& f) { return uint8_t(f.frame_flags() & 0xFF); }

void special_enter(FighterRecord& f, Hum3Work& w, uint8_t pending, uint8_t strength) {
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
    f.strength = strength;
    w.pending = pending;
}

void counted_start(FighterRecord& f, Hum3Work& w, uint8_t pending, uint8_t strength) {
    special_enter(f, w, pending, strength);
    w.move_start = 1;
    galvo::cpu_level_points_add();
    ++galvo::round_work.attack_counter;
}

// Throw A (the standing medium punch's, variant 6) in its first frames: it
// turns the fighter round, which must not let a held charge go.
bool throw_a_starting(const FighterRecord& f, const Hum3Work& w) {
    return f.action() == 5 && f.attack_kind == kThrowAction && f.attack_variant == 6 && w.move_frames <= 1;
}

void count_down(Hum3Charge& c) {
    if (c.timer == 0 || --c.timer == 0) {
        c.timer = 2;
        if (c.counter == 0 || --c.counter == 0) c.state = 0;
    }
}

// One charge machine: `hold` the bit held in states 1 and 2, `trigger` the
// test of state 3, `buttons` the set; `special_a` chooses A's form of state 4.
void charge_step(FighterRecord& f, Hum3Work& w, Hum3Charge& c, uint16_t hold, bool trigger, uint16_t buttons,
                 bool special_a) {
    const uint16_t stick = f.pad_rel;
    const uint16_t pressed = uint16_t((f.buttons_new | f.buttons_released) & buttons);
    const int strength = pressed ? button_index(pressed) % 3 : -1;
    const auto attempt = [&] {
        c.strength = uint8_t(strength);
        return special_a ? hum3_try_special_a() : hum3_try_special_b();
    };
    switch (c.state) {
    case 0:
        c = Hum3Charge{1, charge_hold_time(kHum3HoldTimes), 0, 0, c.strength};
        return;
    case 1:
        if (stick & hold) {
            if (c.timer == 0 || --c.timer == 0) c.state = 2;
        } else {
            c.timer = charge_hold_time(kHum3HoldTimes);
        }
        return;
    case 2:
        if ((stick & hold) || (special_a && throw_a_starting(f, w))) return;
        c.state = 3;
        c.window = kReleaseWindows[galvo::random_byte() & 31];
        return;
    case 3:
        if (c.window == 0 || --c.window == 0) {
            c.state = 0;
            return;
        }
        if (!trigger) return;
        if (strength >= 0 && attempt()) return;
        c.state = 4;
        c.timer = 8;
        c.counter = 3;
        return;
    default:
        if (strength < 0) return count_down(c);
        if (c.counter < strength + 1) {
            c.strength = uint8_t(strength);
            if (special_a) hum3_late_special();
            return count_down(c);
        }
        if (!attempt()) count_down(c);
        return;
    }
}

void end_move(FighterRecord&, Hum3Work& w, int kind) {
    held_throw_end();
    w.move_frames = 0;
    if (kind == 1) return galvo::player_to_crouch();
    if (kind == 2) return galvo::player_to_landing();
    galvo::player_to_stand();
}

uint8_t button_check(uint8_t kind) {
    FighterRecord& f = fighter();
    if (!(f.buttons_new & kAttackButtons)) return 0;
    galvo::player_attack_button();
    ++galvo::round_work.attack_counter;
    f.attack_kind = kind;
    f.step = 0;
    if (galvo::rare_chance()) {
        Hum3Work& w = hum3_work(f);
        const bool kick = f.attack_button == 1;
        if (hum3_special_allowed(kick ? 2 : 1)) {
            counted_start(f, w, kick ? 1 : 0, f.strength);
            return 0;
        }
    }
    return 1;
}

void stand_variant(FighterRecord& f) {
    const int16_t d = f.gap;
    const uint8_t s = f.strength;
    if (f.attack_button == 0) {
        if (s == 0) {
            f.attack_variant = d >= 20 ? 1 : 0;
            return;
        }
        for (int k = 0; k < 4; ++k) f.throw_box[k] = kThrowBox[k];
        if ((f.buttons & kCloseBits) && galvo::throw_try(s == 1 ? 0 : 1)) {
            f.attack_kind = kThrowAction;
            f.attack_variant = s == 1 ? 6 : 7;
            return;
        }
        f.attack_variant = s == 1 ? uint8_t(2 + (d >= 40)) : uint8_t(4 + (d > 60));
        return;
    }
    if (s == 1) {
        f.attack_variant = ((f.buttons & kCloseBits) && d <= 50) ? 5 : d > 37 ? 2 : 1;
        return;
    }
    f.attack_variant = s == 0 ? 0 : uint8_t(4 + (d > 60));
}

// The light attacks' chain: a new press of the attack's own light button on
// a frame with an event code restarts it (the standing light punch with its
// distance rule, the others in their variant), unless the engine's ground
// recovery takes over.
constexpr uint16_t kLightPunch = 0x80, kLightKick = 0x40;
constexpr int16_t kLightPunchFar = 20;

galvo::PadRepeat light_chain(const FighterRecord& f) {
    const bool kick = (f.attack_button & 1) != 0;
    const bool distance_rule = f.attack_kind == 0 && !kick;
    return {f.strength == 0 && f.attack_kind <= 1, kick ? kLightKick : kLightPunch, kLightPunchFar,
            distance_rule ? uint8_t(0) : f.attack_variant, distance_rule ? uint8_t(1) : f.attack_variant, 0};
}

void attack_run(FighterRecord& f, Hum3Work& w, const uint8_t (&sets)[2], int kind) {
    if (f.step == 0) {
        galvo::attack_swing_sound(f.strength);
        f.step = 1;
        galvo::player_anim_set(sets[f.attack_button & 1], f.attack_variant);
        return;
    }
    if (f.frame_flags() < 0) return end_move(f, w, kind);
    galvo::pad_repeat_attack_step(f, light_chain(f));
}

}  // namespace

Hum3Work& hum3_work(FighterRecord& f) { return *reinterpret_cast<Hum3Work*>(f.char_work); }

bool hum3_special_allowed(int type) {
    FighterRecord& f = fighter();
    Hum3Work& w = hum3_work(f);
    bool ok = galvo::player_special_gate() == 0 && frame_mark(f) != kHum3MarkNoSpecial && w.move_frames < 6;
    if (type == 1) ok = ok && f.own_projectile.get() == nullptr;
    if (type == 2) ok = ok && frame_mark(f) != kHum3MarkNoB;
    if (!ok) f.special_taken = 0;
    return ok;
}

bool hum3_try_special_a() {
    FighterRecord& f = fighter();
    Hum3Work& w = hum3_work(f);
    if (galvo::player_special_gate() != 0 || f.own_projectile.get() != nullptr ||
        frame_mark(f) == kHum3MarkNoSpecial || w.move_frames > kLastMoveFrame)
        return false;
    w.across.state = 0;
    counted_start(f, w, 0, w.across.strength);
    return true;
}

bool hum3_try_special_b() {
    FighterRecord& f = fighter();
    Hum3Work& w = hum3_work(f);
    const uint8_t mark = frame_mark(f);
    if (galvo::player_special_gate() != 0 || mark == kHum3MarkNoB || mark == kHum3MarkNoSpecial ||
        w.move_frames > kLastMoveFrame)
        return false;
    w.upward.state = 0;
    counted_start(f, w, 1, w.upward.strength);
    return true;
}

bool hum3_late_special() {
    FighterRecord& f = fighter();
    Hum3Work& w = hum3_work(f);
    const uint8_t mark = frame_mark(f);
    if (galvo::player_special_gate() != 0 || f.own_projectile.get() != nullptr || mark == kHum3MarkNoB ||
        mark == kHum3MarkNoSpecial || f.attack_kind != 1 || w.move_frames < 1 || w.move_frames > 4)
        return false;
    f.attack_kind = 0;
    w.across.state = 0;
    special_enter(f, w, 2, w.across.strength);
    return true;
}

void hum3_charge_input() {
    FighterRecord& f = fighter();
    Hum3Work& w = hum3_work(f);
    const uint16_t top = uint16_t(f.pad_rel & 0xF000);
    if (f.action() != 6) charge_step(f, w, w.across, kAway, top == 0x8000, kPunches, true);
    if (f.action() != 6) charge_step(f, w, w.upward, kDown, (f.pad_rel & kUp) != 0, kKicks, false);
}

uint8_t hum3_attack_stand() {
    if (!button_check(0)) return 0;
    stand_variant(fighter());
    return 1;
}

uint8_t hum3_attack_crouch() {
    if (!button_check(1)) return 0;
    FighterRecord& f = fighter();
    f.attack_variant = f.strength;
    return 1;
}

int8_t hum3_attack_jump() {
    if (!button_check(2)) return 0;
    FighterRecord& f = fighter();
    // The air throws: with a direction held, high enough, the opponent in
    // the air-throw box.
    if (f.buttons > kAirThrowPad && galvo::char3_air_throw_height(f)) {
        for (int k = 0; k < 4; ++k) f.throw_box[k] = kAirThrowBox[k];
        if (galvo::throw_try_air((f.attack_button & 1) ? 3 : 2)) {
            f.action() = 5;
            f.attack_kind = kAirThrowAction;
            f.step = 0;
            f.substep() = 0;
            return -1;
        }
    }
    galvo::attack_swing_sound(f.strength);
    f.attack_variant = uint8_t(2 * f.strength + (f.vx != 0 ? 1 : 0));
    galvo::player_anim_set(kJumpSets[f.attack_button & 1], f.attack_variant);
    return 1;
}

// The specials: B, the leap (our speeds), rises from its first frame with an
// event code, holds its animation on such frames while it falls, lands with
// sound 47 and plays its animation out; A and the late special release the
// projectile on the frame whose attribute's high byte is 1, play their
// animation out and recover 20 frames.
void hum3_special() {
    FighterRecord& f = fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Hum3Work& w = hum3_work(f);
    ++w.move_frames;
    const uint8_t s = uint8_t(f.strength % 3);
    if (w.pending == 1) {
        switch (f.step) {
        case 0:
            f.step = 1;
            f.vx = int16_t(f.facing == 1 ? kSpecialBSpeeds[s][0] : -kSpecialBSpeeds[s][0]);
            f.vy = kSpecialBSpeeds[s][1];
            f.ay = kSpecialBSpeeds[s][2];
            f.airborne = 1;
            galvo::player_anim_set(kSpecialBSet, s);
            galvo::attack_swing_sound(2);
            return galvo::player_anim_step();
        case 1:
            if (frame_mark(f) != 0) f.step = 2;
            return galvo::player_anim_step();
        case 2:
            f.x += int32_t(f.vx) * 256;
            f.y += int32_t(f.vy) * 256;
            f.vy = int16_t(f.vy - f.ay);
            if (f.vy < 0) {
                if (galvo::player_land_check()) {
                    f.airborne = 0;
                    f.vx = f.vy = f.ay = 0;
                    f.step = 3;
                    galvo::sound_play(0, kLandSound, f.side);
                    return galvo::player_anim_step();
                }
                if (frame_mark(f) != 0) return;
            }
            return galvo::player_anim_step();
        default:
            if (f.frame_flags() < 0) return end_move(f, w, 0);
            return galvo::player_anim_step();
        }
    }
    switch (f.step) {
    case 0:
        f.step = 1;
        galvo::player_anim_set(kSpecialASet, s);
        galvo::sound_play(0, kSpecialASound, f.side);
        return;
    case 1:
        if (((uint16_t(f.frame_flags()) >> 8) & 0xFF) == 1 || (f.frame_flags() & 0xFF) == 1) {
            ++f.step;
            galvo::projectile_throw(f, kProjectileType, s);
            galvo::sound_play_arranged(0, kReleaseSound, f.side);
        }
        return galvo::player_anim_step();
    case 2:
        if (f.frame_flags() < 0) {
            f.step = 3;
            f.set_count(kSpecialARecovery);
            return;
        }
        return galvo::player_anim_step();
    default:
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) return end_move(f, w, 0);
        return galvo::player_anim_step();
    }
}

namespace {

// The standing throws (the medium punch's A, the heavy punch's B): the
// engine's bodies with this edition's start (facing 0 when the raw pad holds
// 0x2000, for both) and throw B's 15 frames after its last; from the frame
// after the start a direction held (left or right) for 60 frames charges
// special A, and letting it go starts the count again.
constexpr galvo::Char3ThrowForm kThrows = {{0x2000, 0x2000}, 15};

void throw_run(FighterRecord& f, Hum3Work& w) {
    if (f.step == 0) {
        w.throw_hold = kHum3ThrowHold;
    } else if (!(f.buttons & kHoldSides)) {
        w.throw_hold = kHum3ThrowHold;
    } else if (w.throw_hold != 0 && --w.throw_hold == 0) {
        w.across.state = 2;
    }
    galvo::char3_throw_body(f, f.attack_variant == 7, kThrows);
    if (f.action() != 5) w.move_frames = 0;
}

// The air throw: the fall with the opponent held, thrown at the landing
// (power 32), then the landing.
void air_throw_run(FighterRecord& f, Hum3Work& w) {
    galvo::obj_move_accel_current();
    if (f.vy < 0 && galvo::player_land_check()) {
        f.airborne = 0;
        if (f.thrower > 0) galvo::throw_finish(0, f.facing, kAirThrowPower, 0);
        return end_move(f, w, 2);
    }
    galvo::player_anim_step();
}

}  // namespace

void hum3_main() {
    FighterRecord& f = fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Hum3Work& w = hum3_work(f);
    ++w.move_frames;
    switch (f.attack_kind) {
    case 0: return attack_run(f, w, kStandSets, 0);
    case 1: return attack_run(f, w, kCrouchSets, 1);
    case 2:
        if (f.frame_flags() < 0 || galvo::player_land_check()) return end_move(f, w, 2);
        return galvo::player_anim_step();
    case kAirThrowAction: return air_throw_run(f, w);
    case kThrowAction: return throw_run(f, w);
    default: return attack_run(f, w, kStandSets, 0);
    }
}

// The engine's victory of character 3 in this edition's form: its ending
// act after the run's last match won (whoever the opponent), each pose
// frame's event code played as its sound.
void hum3_victory() { galvo::char3_victory_with({false, true}); }

void hum3_install() {
    static const galvo::PadDescriptor kPad = [] {
        galvo::PadDescriptor d{};
        d.init = char3_pad_init;
        d.stand_check = hum3_attack_stand;
        d.crouch_check = hum3_attack_crouch;
        d.air_check = hum3_attack_jump;
        d.input_track = hum3_charge_input;
        d.special_move = hum3_special;
        d.normal_attack = hum3_main;
        d.extra = move_anims().projectile_anims;
        d = with_move_anims(d);
        d.victory = hum3_victory;
        return d;
    }();
    galvo::descriptor_install(kPad, 3);
    FighterRecord& f = fighter();
    Hum3Work& w = hum3_work(f);
    w.across = Hum3Charge{};
    w.between = 0;
    w.upward = Hum3Charge{};
}

}  // namespace qv2
