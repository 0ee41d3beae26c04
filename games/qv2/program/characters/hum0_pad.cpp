// The first edition's human-player module of characters 0 and 4: one set of
// routines over character 0's data for both (the engine's data; character
// 4's own motion tables and frames are no data of ours). A special-input
// window of five frames after each attack-button routine gates the motions;
// one attack press in 512 becomes a special without a motion; the projectile
// motion is refused while the fighter's projectile is on screen. The special
// and throw bodies are the engine's: character 0's, but for character 4's
// projectile type (5) and its throws (the kick throw hops backward).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char0/char0.h"
#include "games/galvo/engine/characters/char0/char0_moves.h"
#include "games/galvo/engine/characters/char4/char4_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/motion_commands.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/hum0_pad.h"
#include "games/qv2/program/characters/pad_inputs.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr uint16_t kAttackButtons = 0xfc, kHoldSides = 0xA000, kHoldLeft = 0x8000;
constexpr uint8_t kWindowOpen = 5;
constexpr uint32_t kPunchPicksProjectile = 0xBBBBBBBBu;
constexpr int16_t kThrowBox[4] = {-24, 53, 24, 16};
constexpr uint8_t kJumpPunchSet = 36, kJumpKickSet = 37;
// Specials by number: 0 projectile (punches), 1 travelling kick (kicks), 2
// rising punch (punches).
constexpr uint16_t kSpecialButtons[3] = {0x94, 0x68, 0x94};
// The projectile types of characters 0 and 4.
constexpr uint8_t kProjectileTypes[2] = {0, 5};

bool new_attack(const FighterRecord& f) { return (f.buttons & ~f.buttons_prev & kAttackButtons) != 0; }

void begin_special(FighterRecord& f, Hum0Work& w, uint8_t special, uint8_t strength) {
    w.pending = special;
    w.window = kWindowOpen;
    w.base.command_track[special].track_armed = 0;
    galvo::char0_special_start(f, special, strength);
}

bool throw_check(FighterRecord& f) {
    if (!(f.buttons & kHoldSides) || f.strength == 0) return false;
    for (int k = 0; k < 4; ++k) f.throw_box[k] = kThrowBox[k];
    if (!galvo::throw_try(-1)) return false;
    f.facing = (f.buttons & kHoldLeft) ? 1 : 0;
    return true;
}

// The common start of the standing and crouching routines; 0 without a new
// attack button, else the routine's answer.
uint8_t ground_attack(uint8_t kind) {
    FighterRecord& f = galvo::char0_fighter();
    Hum0Work& w = hum0_work(f);
    w.window = kWindowOpen;
    if (!new_attack(f)) return 0;
    f.attack_kind = kind;
    ++galvo::round_work.attack_counter;
    galvo::player_attack_button();
    if (galvo::rare_chance() && hum0_random_special()) return 0;
    if (kind == 0 && throw_check(f)) {
        f.attack_kind = 3;
        w.window = 0;
        f.attack_variant = f.attack_button;
        return 1;
    }
    w.window = 0;
    f.attack_variant = kind == 0 ? galvo::char0_stand_variant(f) : f.strength;
    return 1;
}

// The button step of a detector: a button of the motion's set newly pressed
// or let go records its strength; while a special may start and the window
// is open the motion completes when its timer is above 0, 2 or 4 for a
// light, medium or heavy button, else the detector starts over.
bool motion_button(FighterRecord& f, Hum0Work& w, uint8_t s) {
    galvo::Char0Track& t = w.base.command_track[s];
    uint16_t pressed = f.buttons_new & kSpecialButtons[s];
    if (!pressed) pressed = f.buttons_released & kSpecialButtons[s];
    if (!pressed) return false;
    const uint8_t strength = uint8_t(button_index(pressed) % 3);
    w.base.command_strength[s] = strength;
    if (galvo::player_special_gate() != 0 || w.window == 0) return true;
    if (t.track_timer > 2 * strength) {
        t.track_armed = 1;
    } else {
        t.track_step = 0;
        t.track_armed = 0;
    }
    return true;
}

// One motion detector over the engine's patterns and windows of special s:
// the three stick states in turn, each within its time, then a button.
void detect(FighterRecord& f, Hum0Work& w, uint8_t s) {
    galvo::Char0Track& t = w.base.command_track[s];
    const galvo::Char0Pattern& p = galvo::char0_command_patterns[s];
    const uint16_t dir = uint16_t(f.pad_rel & 0xf000);
    const auto restart = [&t] {
        t.track_step = 0;
        t.track_armed = 0;
    };
    const auto window = [&] { return int8_t(galvo::char0_command_windows[s][galvo::random_byte() & 31] + 3); };
    switch (t.track_step) {
    case 0:
        if (dir == p.dir[0]) {
            t.track_step = 1;
            t.track_timer = window();
        } else {
            restart();
        }
        return;
    case 1:
        if (--t.track_timer <= 0) return restart();
        if (dir == p.dir[1]) {
            t.track_step = 2;
            t.track_timer = window();
        }
        return;
    case 2:
        if (--t.track_timer <= 0) return restart();
        if (dir == p.dir[2] && !motion_button(f, w, s)) {
            t.track_step = 3;
            t.track_timer = 12;
        }
        return;
    default:
        if (--t.track_timer <= 0) return restart();
        motion_button(f, w, s);
        return;
    }
}

// Character 4's throws: the engine's, the kick throw's hop kept in the
// module's move speeds.
void char4_throw(FighterRecord& f, Hum0Work& w) {
    galvo::Char4Hop hop{w.base.move_vx, w.base.move_vy, w.base.move_ay};
    galvo::char4_throw_body_on(f, hop);
    w.base.move_vx = hop.vx;
    w.base.move_vy = hop.vy;
    w.base.move_ay = hop.ay;
}

}  // namespace

Hum0Work& hum0_work(FighterRecord& f) { return *reinterpret_cast<Hum0Work*>(f.char_work); }

uint8_t hum0_attack_stand() { return ground_attack(0); }
uint8_t hum0_attack_crouch() { return ground_attack(1); }

int8_t hum0_attack_jump() {
    FighterRecord& f = galvo::char0_fighter();
    Hum0Work& w = hum0_work(f);
    w.window = kWindowOpen;
    if (!new_attack(f)) return 0;
    ++galvo::round_work.attack_counter;
    galvo::player_attack_button();
    galvo::attack_swing_sound(f.strength);
    w.window = 0;
    f.attack_variant = uint8_t(2 * f.strength + (f.vx != 0 ? 1 : 0));
    galvo::player_anim_set(f.attack_button == 1 ? kJumpKickSet : kJumpPunchSet, f.attack_variant);
    return 1;
}

bool hum0_random_special() {
    FighterRecord& f = galvo::char0_fighter();
    Hum0Work& w = hum0_work(f);
    uint8_t special = 1;
    if (f.attack_button == 0) special = ((kPunchPicksProjectile >> (galvo::random_byte() & 31)) & 1) ? 0 : 2;
    if (special == 0 && f.own_projectile.get() != nullptr) {
        f.special_taken = 0;
        return false;  // the press stays the normal attack
    }
    begin_special(f, w, special, f.strength);
    return true;
}

void hum0_special_input() {
    FighterRecord& f = galvo::char0_fighter();
    // Nothing while the fighter holds a throw or has finished (its round won).
    if (f.thrower > 0 || f.finished) return;
    Hum0Work& w = hum0_work(f);
    static const uint8_t kOrder[3] = {1, 2, 0};
    for (uint8_t s : kOrder) {
        detect(f, w, s);
        galvo::Char0Track& t = w.base.command_track[s];
        if (!t.track_armed) continue;
        if (s == 0 && f.own_projectile.get() != nullptr) {
            t.track_armed = 0;
            t.track_step = 0;
            continue;
        }
        begin_special(f, w, s, w.base.command_strength[s]);
    }
    w.base.command_track[0].track_armed = 0;
}

const galvo::MotionProfile& hum0_profile(uint8_t character) {
    static const auto profile = [](uint8_t projectile_type) {
        galvo::MotionProfile q = galvo::char0_profile();
        // The spinning kick's speeds of this edition, and its recovery
        // drawn from character 0's table (character 4's data are character
        // 0's here); the projectile the character owns.
        static constexpr int32_t kSpinSpeeds[3] = {0x28000, 0x30000, 0x38000};
        static constexpr uint8_t kRecovery[16] = {1, 5, 5, 5, 10, 10, 10, 10, 15, 15, 15, 15, 20, 20, 20, 30};
        for (int s = 0; s < 3; ++s) q.spin_vx[s] = kSpinSpeeds[s];
        q.spin_recovery = kRecovery;
        q.projectile_type = projectile_type;
        return q;
    };
    static const galvo::MotionProfile zero = profile(kProjectileTypes[0]), four = profile(kProjectileTypes[1]);
    return character == 4 ? four : zero;
}

void hum0_special_move() {
    FighterRecord& f = galvo::char0_fighter();
    galvo::motion_special_body(f, galvo::char0_work(f), hum0_profile(f.character));
}

void hum0_main() {
    FighterRecord& f = galvo::char0_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Hum0Work& w = hum0_work(f);
    if (w.window != 0) --w.window;
    if (f.attack_kind == 3 && f.character == 4) return char4_throw(f, w);
    galvo::char0_normal_attack();
}

void hum0_init() {
    static const galvo::PadDescriptor kPad = [] {
        const galvo::Char0Data& d = galvo::char0_data();
        galvo::PadDescriptor p{};
        p.init = hum0_init;
        p.stand_check = hum0_attack_stand;
        p.crouch_check = hum0_attack_crouch;
        p.air_check = hum0_attack_jump;
        p.input_track = hum0_special_input;
        p.special_move = hum0_special_move;
        p.normal_attack = hum0_main;
        p.victory = galvo::char0_victory;
        p.throw_boxes = d.throw_boxes;
        p.hold_points = d.hold_points;
        p.anim_sets = d.anim_sets;
        p.body_boxes = d.body_boxes;
        p.reaction_boxes = d.reaction_boxes;
        p.extra = d.extra;
        return p;
    }();
    const uint8_t character = galvo::char0_fighter().character;
    galvo::descriptor_install(kPad, character);
    galvo::character_projectiles_enter(character);
}

}  // namespace qv2
