// The first edition's computer-player module of character 11, organised by
// move numbers: the attack entry (a throw by one of three records, the
// specials, the attacks of four tables by kind and strength), the 22-entry
// move table, the jumping attack and its air throw. It stands on the
// engine's module (its data, victory and computer block); the module's flat
// animation table is ours over the engine's animations of the character.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char11/char11.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/qv2/program/effects/char11_hit_spark.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr int32_t kGroundY = 40 << 16;
constexpr int32_t kThrowSound = 46, kHopSound = 39, kFlySound = 117, kGroundThrowVoice = 70;
constexpr int16_t kAirThrowHeight = 103;
constexpr int16_t kSlideSpeed = 2560, kSlideBrake = 128;
constexpr int32_t kLandSound = 47;
constexpr int16_t kHopBackVx = 768, kHopVy = 2560, kHopAy = 160, kSecondHopVy = 1280;
constexpr uint8_t kSecondHopEvent = 2, kSecondHopFrames = 10;

// Our flat animation table: entry n as an animation (set, variant) of the
// engine's data of the character; an entry of set 0 starts nothing.
struct FlatEntry {
    uint8_t set, variant;
};
constexpr FlatEntry kFlat[42] = {
    {0, 0},  {34, 0}, {34, 2}, {35, 0}, {35, 2}, {36, 2}, {37, 0}, {37, 3}, {40, 0}, {42, 5}, {34, 3},
    {33, 0}, {42, 0}, {42, 1}, {0, 0},  {42, 13}, {42, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  {42, 3}, {40, 1}, {42, 6},
};
constexpr uint8_t kAirLandingEntry = 40;

// The attack tables: (swing sound + 1, move) by 3 x kind + strength.
struct AttackPair {
    uint8_t sound, move;
};
constexpr AttackPair kAttacks[4][6] = {
    {{1, 1}, {2, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}},
    {{1, 3}, {1, 3}, {1, 3}, {1, 4}, {2, 5}, {2, 5}},
    {{1, 6}, {1, 6}, {1, 6}, {1, 6}, {1, 6}, {1, 6}},
    {{1, 7}, {1, 7}, {1, 7}, {1, 7}, {1, 7}, {1, 7}},
};

// The throw records: the box, the air flag, the move.
struct ThrowRecord {
    ThrowBox box;
    bool air;
    uint8_t move;
};
constexpr ThrowRecord kSpecialThrow = {{0, 53, 60, 16}, true, 9};
constexpr ThrowRecord kAirThrow = {{-38, 53, 34, 27}, true, 8};
constexpr ThrowRecord kGroundThrow = {{-31, 53, 30, 16}, false, 10};

bool landed(const FighterRecord& f) { return f.y <= kGroundY; }

// The climb's target points beside the opponent (ours: the horizontal
// offset toward the fighter's side, the height), one drawn by random_byte
// AND 15; the second table when the climb came from a kick.
struct TargetPoint {
    int16_t dx, height;
};
constexpr TargetPoint kTargets[2][16] = {
    {{40, 60}, {56, 72}, {72, 64}, {48, 80}, {64, 56}, {80, 72}, {40, 88}, {96, 64},
     {56, 60}, {72, 80}, {88, 56}, {48, 72}, {64, 88}, {104, 60}, {40, 72}, {80, 64}},
    {{24, 96}, {32, 104}, {40, 112}, {24, 120}, {48, 96}, {32, 112}, {40, 104}, {56, 120},
     {24, 104}, {32, 96}, {48, 112}, {40, 120}, {56, 104}, {24, 112}, {32, 120}, {48, 104}},
};
constexpr int16_t kTargetLift = 40;
constexpr int16_t kDiveRise = 5120, kDiveGravity = 320, kFallGravity = 176;
constexpr uint8_t kFlightEndEntry = 16, kFallEntry = 41, kDiveEntry = 15;
constexpr int16_t kDiveReachX = 64, kDiveReachY = 128;
constexpr uint8_t kSpecialThrowEntry = 39, kCarryEntry = 9, kCarryHold = 8;
constexpr int16_t kCarryLowY = 64, kCarryBackVx = 16, kCarryVy = 1536, kCarryAy = 128;

// Aims the fighter at the opponent: eight times the offset, a rise on top,
// its gravity.
void dive_aim(FighterRecord& f) {
    const FighterRecord& o = *f.opponent.get();
    f.vx = int16_t(8 * (o.x_px() - f.x_px()));
    f.vy = int16_t(8 * (o.y_px() - f.y_px()) + kDiveRise);
    f.ax = 0;
    f.ay = kDiveGravity;
}

void end_by_action(FighterRecord& f) {
    cpu11_work(f).active = 0;
    switch (f.attack_kind) {
    case 0: return galvo::player_move_end_stand();
    case 1: return galvo::player_move_end_crouch();
    default: return galvo::player_move_end();
    }
}

void attack(FighterRecord& f, int table) {
    const int index = 3 * (f.attack_button & 1) + galvo::move_strength(f);
    const AttackPair& p = kAttacks[table][index];
    if (p.move == 0) return end_by_action(f);
    if (p.sound != 0) galvo::attack_swing_sound(p.sound - 1);
    cpu11_start_move(p.move);
}

bool airborne(const FighterRecord& f) { return f.attack_kind == 2 || f.airborne > 0 || f.y > kGroundY; }

// The plain moves: the animation to its last frame, then the end by action.
void plain_move(FighterRecord& f) {
    if (galvo::frame_last(f)) return end_by_action(f);
    galvo::player_anim_step();
}

void slide_move(FighterRecord& f) {
    if (f.substep() == 0) {
        f.substep() = 1;
        f.vx = int16_t(galvo::toward_facing(f, kSlideSpeed));
        f.ax = int16_t(galvo::toward_facing(f, kSlideBrake));
        f.vy = f.ay = 0;
    }
    if (galvo::frame_event(f) != 0 && f.vx != 0) return galvo::obj_move_accel_current();
    if (galvo::frame_last(f)) {
        cpu11_work(f).active = 0;
        return galvo::player_move_end_stand();
    }
    galvo::player_anim_step();
}

// The air throw: turned to the opponent's side, the grab to its frame, the
// fall to the landing, the throw, the landing.
void air_throw_move(FighterRecord& f) {
    switch (f.substep()) {
    case 0:
        f.facing = f.facing_wanted = f.cpu_direction;
        if (galvo::frame_event(f) == 0) f.substep() = 1;
        return galvo::player_anim_step();
    case 1:
        galvo::obj_move_accel_current();
        if (galvo::player_land_check() == 0) return galvo::player_anim_step();
        f.substep() = 2;
        cpu11_anim(kAirLandingEntry);
        galvo::throw_finish(6, f.facing, 12, 0);
        return;
    default:
        galvo::obj_move_accel_current();
        if (galvo::player_land_check() != 0) {
            cpu11_work(f).active = 0;
            return galvo::cpu_landing_entry();
        }
        return galvo::player_anim_step();
    }
}

// The ground throw: turned away from the opponent's side, thrown at the
// frame with its event code, the end at the last frame.
void ground_throw_move(FighterRecord& f) {
    switch (f.substep()) {
    case 0:
        f.substep() = 1;
        f.facing = uint8_t(f.cpu_direction ^ 1);
        galvo::sound_play(0, kGroundThrowVoice, f.side);
        return galvo::player_anim_step();
    case 1:
        if (galvo::frame_event(f) == 0) return galvo::player_anim_step();
        f.substep() = 2;
        galvo::throw_finish_fx(1, f.facing, 12, 2, galvo::toward_facing(f, 64), 0, kThrowSound);
        galvo::effect54_spawn_once();
        return;
    default:
        if (!galvo::frame_last(f)) return galvo::player_anim_step();
        f.facing_wanted = f.facing;
        cpu11_work(f).active = 0;
        return galvo::player_move_end();
    }
}

// Special A's hop: the take-off at the frame without an event code, the
// landing at the frame with one; it moves every frame and stands on the
// ground line.
void hop_move(FighterRecord& f) {
    if (f.substep() == 0 && galvo::frame_event(f) == 0) {
        f.substep() = 1;
        f.airborne = 1;
        galvo::sound_play(0, kHopSound, f.side);
    } else if (f.substep() == 1 && galvo::frame_event(f) != 0) {
        f.substep() = 2;
        f.y = kGroundY;
        f.airborne = 0;
    }
    galvo::obj_move_accel_current();
    if (landed(f)) f.y = kGroundY;
    if (f.substep() >= 2 && galvo::frame_last(f)) {
        cpu11_work(f).active = 0;
        return galvo::player_move_end_stand();
    }
    galvo::player_anim_step();
}

// A flight: it moves, and on the landing (falling) it ends (the ends of
// moves 13 and 15).
void flight_end(FighterRecord& f) {
    f.y = kGroundY;
    f.airborne = 0;
    cpu11_work(f).active = 0;
    galvo::cpu_landing_entry();
}

void flight_move(FighterRecord& f) {
    galvo::obj_move_accel_current();
    if (f.vy <= 0 && landed(f)) return flight_end(f);
    galvo::player_anim_step();
}

// Move 9, the throw from a special request: the flight with the throw asked
// for; at a frame without an event code a catch turns it into the carry
// (a hold of 8 frames, the fall, the stop, the throw at the landing); no
// catch, it ends on its landing.
void special_throw_move(FighterRecord& f) {
    Cpu11Work& w = cpu11_work(f);
    switch (f.substep()) {
    case 0:
        f.cpu_throw_request = 1;
        f.strength = 1;
        f.attack_button = 0;
        cpu11_anim(kSpecialThrowEntry);
        if (f.vx != 0) f.facing = f.vx > 0 ? 1 : 0;
        galvo::sound_play(0, kFlySound, f.side);
        f.substep() = 1;
        return;
    case 1:
        galvo::obj_move_accel_current();
        f.airborne = int8_t(f.vy > 0 ? 2 : 1);
        if (f.vy <= 0 && landed(f)) return flight_end(f);
        if (galvo::frame_event(f) == 0 && cpu11_throw_check() != 0) {
            f.facing ^= 1;
            f.substep() = 4;
            w.counter = kCarryHold;
            cpu11_anim(kCarryEntry);
            if (f.y_px() < kCarryLowY) {
                f.y = kGroundY;
                f.vx = int16_t(galvo::toward_facing(f, -kCarryBackVx));
                f.vy = kCarryVy;
                f.ay = kCarryAy;
            }
            return;
        }
        return galvo::player_anim_step();
    case 4:
        if (w.counter == 0 || --w.counter == 0) f.substep() = 5;
        return;
    case 5:
        galvo::obj_move_accel_current();
        if (f.vy < 0) f.substep() = 6;
        return galvo::player_anim_step();
    case 6:
        f.vx = f.ax = 0;
        f.substep() = 7;
        [[fallthrough]];
    case 7:
        galvo::obj_move_accel_current();
        if (!landed(f)) return galvo::player_anim_step();
        f.y = kGroundY;
        galvo::throw_finish_fx(1, f.facing, 13, 2, galvo::toward_facing(f, 64), 0, kThrowSound);
        galvo::effect54_spawn_once();
        f.substep() = 8;
        return;
    default: return flight_end(f);
    }
}

// Move 13: the flight to a target point beside the opponent (its speeds by
// the point's distance, for 128, 64 or 32 frames), then the dive: move 15
// after a kick, move 9 otherwise; a round that ends lets the fighter fall.
void target_move(FighterRecord& f) {
    Cpu11Work& w = cpu11_work(f);
    const FighterRecord& o = *f.opponent.get();
    switch (f.substep()) {
    case 0: {
        const TargetPoint& t = kTargets[f.attack_button == 1 ? 1 : 0][galvo::random_byte() & 15];
        const int dx = (f.x_px() < o.x_px() ? o.x_px() - t.dx : o.x_px() + t.dx) - f.x_px();
        const int dy = (t.height + kTargetLift) - (f.y_px() - 40);
        const int d = dx < 0 ? -dx : dx;
        const int times = d >= 128 ? 2 : d < 64 ? 8 : 4;
        w.counter = uint8_t(d >= 128 ? 128 : d < 64 ? 32 : 64);
        f.vx = int16_t(times * dx);
        f.vy = int16_t(times * dy);
        f.ax = f.ay = 0;
        f.airborne = 1;
        f.substep() = 1;
        [[fallthrough]];
    }
    case 1:
        if (galvo::round_work.round_winner != 0) {
            f.vx = f.vy = f.ax = 0;
            f.ay = kFallGravity;
            cpu11_anim(kFallEntry);
            f.substep() = 3;
            return;
        }
        galvo::obj_move_accel_current();
        if (w.counter == 0 || --w.counter == 0) {
            f.vx = f.vy = 0;
            cpu11_anim(kFlightEndEntry);
            f.substep() = 2;
            return;
        }
        return galvo::player_anim_step();
    case 2:
        if (!galvo::frame_last(f)) return galvo::player_anim_step();
        dive_aim(f);
        f.substep() = 0;
        return cpu11_start_move(f.attack_button == 1 ? 15 : 9);
    default:
        return flight_move(f);
    }
}

// Move 15: the dive at the opponent; past its top and near the opponent it
// jumps three frames ahead in its animation, and it ends on its landing.
void dive_move(FighterRecord& f) {
    const FighterRecord& o = *f.opponent.get();
    if (f.substep() == 0) {
        dive_aim(f);
        if (f.vx != 0) f.facing = f.vx > 0 ? 1 : 0;
        galvo::sound_play(0, kFlySound, f.side);
        cpu11_anim(kDiveEntry);
        f.substep() = 1;
        return;
    }
    const int dx = o.x_px() - f.x_px(), dy = o.y_px() - f.y_px();
    if (f.substep() == 1 && f.vy < 0 && dx < kDiveReachX && dx > -kDiveReachX && dy < kDiveReachY &&
        dy > -kDiveReachY) {
        f.substep() = 2;
        for (int n = 0; n < 3; ++n) {
            f.frame_timer() = 1;
            galvo::player_anim_step();
        }
        return;
    }
    flight_move(f);
}

void climb_move(FighterRecord& f) {
    if (f.substep() == 0 && (galvo::frame_event(f) & 0xFF) != 0) {
        f.substep() = 1;
        f.airborne = 1;
    } else if (f.substep() == 1 && galvo::frame_event(f) == 0) {
        f.substep() = 2;
    }
    if (f.substep() >= 1) galvo::obj_move_accel_current();
    if (galvo::frame_last(f) || (f.vy <= 0 && f.substep() >= 1 && landed(f))) {
        f.substep() = 0;
        return cpu11_start_move(13);
    }
    galvo::player_anim_step();
}

void end_move(FighterRecord& f, int kind) {
    cpu11_work(f).active = 0;
    switch (kind) {
    case 0: return galvo::player_move_end_stand();
    case 1: return galvo::player_move_end_crouch();
    default: return galvo::player_move_end_land();
    }
}

void move_step(FighterRecord& f) {
    if (hit_stop_wait(f)) return;
    Cpu11Work& w = cpu11_work(f);
    switch (w.move) {
    case 0:
    case 18:
    case 19:
        w.active = 0;
        w.cpu_latch = 0;
        return plain_move(f);
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7: return plain_move(f);
    case 5: return slide_move(f);
    case 8: return air_throw_move(f);
    case 10: return ground_throw_move(f);
    case 11: return hop_move(f);
    case 12: return climb_move(f);
    case 9: return special_throw_move(f);
    case 13: return target_move(f);
    case 15: return dive_move(f);
    case 14: return end_move(f, 0);
    case 16: return end_move(f, 0);
    case 17: return end_move(f, 1);
    case 20: return end_move(f, 2);
    case 21: return end_move(f, 2);
    // A move number past the table ends the move.
    default: return end_move(f, 0);
    }
}

void attack_entry(FighterRecord& f) {
    ++f.step;
    f.substep() = 0;
    if (const uint8_t m = cpu11_throw_check()) return cpu11_start_move(m);
    if (f.cpu_special_request) return cpu11_special();
    switch (f.attack_kind) {
    case 0: return attack(f, 0);
    case 1: return attack(f, 1);
    default: return attack(f, f.vx != 0 ? 3 : 2);
    }
}

}  // namespace

Cpu11Work& cpu11_work(FighterRecord& f) { return *reinterpret_cast<Cpu11Work*>(f.char_work); }

void cpu11_anim(uint8_t entry) {
    if (entry >= sizeof kFlat / sizeof kFlat[0] || kFlat[entry].set == 0) return;
    galvo::player_anim_set(kFlat[entry].set, kFlat[entry].variant);
}

void cpu11_start_move(uint8_t move) {
    FighterRecord& f = galvo::current_fighter();
    cpu11_work(f).move = move;
    f.attack_variant = move;
    cpu11_anim(move);
}

uint8_t cpu11_throw_check() {
    FighterRecord& f = galvo::current_fighter();
    if (f.attack_kind == 1 || !f.cpu_throw_request) return 0;
    // In the air the airborne record holds, whatever special was asked for.
    const ThrowRecord& r = airborne(f) ? kAirThrow : f.cpu_special_request ? kSpecialThrow : kGroundThrow;
    if (r.move == 0) return 0;
    throw_box_put(f, r.box);
    const bool caught = r.air ? galvo::throw_try_air(0) != 0 : galvo::throw_try(0) != 0;
    return caught ? r.move : 0;
}

void cpu11_special() {
    FighterRecord& f = galvo::current_fighter();
    cpu11_work(f).active = 1;
    if (f.attack_button == 0) {
        f.vx = int16_t(galvo::toward_facing(f, 1280));
        f.vy = 2048;
        f.ax = 0;
        f.ay = 256;
        return cpu11_start_move(11);
    }
    f.vx = int16_t(galvo::toward_facing(f, 896));
    f.ax = int16_t(galvo::toward_facing(f, -5));
    f.vy = 2048;
    f.ay = 88;
    f.air_attacking = 0;
    cpu11_start_move(12);
}

int8_t cpu11_jump_attack() {
    FighterRecord& f = galvo::current_fighter();
    if (f.cpu_throw_request && f.y_px() > kAirThrowHeight) {
        if (const uint8_t m = cpu11_throw_check()) {
            cpu11_start_move(m);
            f.action() = 5;
            f.substep() = 0;
            cpu11_work(f).active = 1;
            return 1;
        }
    }
    attack(f, f.vx != 0 ? 3 : 2);
    return 0;
}

void cpu11_main() {
    FighterRecord& f = galvo::current_fighter();
    if (cpu11_work(f).active || f.step != 0) return move_step(f);
    attack_entry(f);
}

// Word 8, the round winner's sequence: the engine's computer victory with
// this edition's picks, the second pose on bit (random AND 15) of 0xE000
// after one round won, else of 0x1FFF.
void cpu11_victory() { galvo::char11_victory_by(true, {0xE000, 0x1FFF, 16}); }

// The hop by sub-step: 0 the take-off (768 backward, 2560 up, gravity
// 160); 1 to the frame without an event code (sound 39); 2 moving to a frame
// with one; 3 moving to the landing (on the ground line, stopped, sound 47);
// 4 to the frame whose event code is 2, the second hop (1280 up) of 10
// frames; 5 counting them down (sound 39 as they end), moving to the landing,
// which clears the move's bytes and ends as a jump's landing. A frame the
// animation never shows is taken at its last frame, so the hop always ends.
int8_t cpu11_hop() {
    FighterRecord& f = galvo::current_fighter();
    Cpu11Work& w = cpu11_work(f);
    const auto event_or_last = [&f](bool event) { return event || galvo::frame_last(f); };
    switch (f.substep()) {
    case 0:
        f.vx = int16_t(galvo::toward_facing(f, -kHopBackVx));
        f.ax = 0;
        f.vy = kHopVy;
        f.ay = kHopAy;
        f.airborne = 1;
        f.substep() = 1;
        [[fallthrough]];
    case 1:
        galvo::player_anim_step();
        if (event_or_last(galvo::frame_event(f) == 0)) {
            f.substep() = 2;
            galvo::sound_play(0, kHopSound, f.side);
        }
        return 0;
    case 2:
        galvo::player_anim_step();
        if (event_or_last(galvo::frame_event(f) != 0)) f.substep() = 3;
        galvo::obj_move_accel_current();
        return 0;
    case 3:
        galvo::obj_move_accel_current();
        if (f.vy <= 0 && landed(f)) {
            f.substep() = 4;
            f.y = kGroundY;
            f.vy = 0;
            galvo::sound_play(0, kLandSound, f.side);
        }
        return 0;
    case 4:
        galvo::player_anim_step();
        if (event_or_last(galvo::frame_event(f) == kSecondHopEvent)) {
            f.substep() = 5;
            f.vy = kSecondHopVy;
            f.ay = kHopAy;
            w.counter = kSecondHopFrames;
        }
        return 0;
    default:
        if (w.counter > 0 && --w.counter == 1) galvo::sound_play(0, kHopSound, f.side);
        galvo::obj_move_accel_current();
        if (f.vy <= 0 && landed(f)) {
            f.y = kGroundY;
            f.airborne = 0;
            w.active = w.cpu_latch = 0;
            galvo::cpu_landing_entry();
        }
        return 0;
    }
}

void cpu11_init() {
    galvo::char11_cpu_init();
    CpuRoutines r{cpu11_init, cpu11_special, cpu11_main, cpu11_jump_attack, nullptr, nullptr, cpu11_victory};
    r.word3 = cpu11_hop;
    cpu_routines_put(r);
    // The hit spark follows the fighter from its first init on (one object
    // a fighter; it frees itself once the fighter is out of play).
    cpu11_hit_effect_for(*galvo::hot_state().current_fighter.get());
}

}  // namespace qv2
