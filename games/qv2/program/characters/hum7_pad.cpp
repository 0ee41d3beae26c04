#include "games/qv2/program/characters/hum7_pad.h"

#include <initializer_list>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char7/char7_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/char7_air_grab.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/program/characters/move_number_module.h"
#include "games/qv2/program/characters/pad_inputs.h"

namespace qv2 {

using galvo::FighterRecord;

const int16_t kHum7StandDistances[6] = {51, 48, 60, 51, 56, 66};
const int16_t kHum7CrouchDistances[6] = {47, 47, 41, 50, 60, 51};
const int16_t kHum7Thresholds[3] = {0, 2, 4};
const HoldNumbers kChar7Hold = {37, 12, 9, 10, 2, 32, 86, 41};

namespace {

constexpr uint16_t kAttackButtons = 0xfc, kPunches = 0x94, kHoldSides = 0xA000, kCloseBits = 0xB000;
constexpr uint8_t kHoldSet = 40;
constexpr uint32_t kSpecialOnePicks = 0x5555;
constexpr uint8_t kStandSets[2] = {32, 33}, kCrouchSets[2] = {34, 35}, kJumpSets[2] = {36, 37};
constexpr uint8_t kSpecialSet = 38;
constexpr uint8_t kProjectileTypes[2] = {1, 2};
constexpr int32_t kSpecialVoice = 133, kReleaseSounds[2] = {140, 141}, kSecondVoices[2] = {110, 111};
constexpr uint8_t kSpecialWait = 40, kSecondVoiceAfter = 10;
// The throw boxes by index (medium 0, heavy 4).
constexpr int16_t kThrowBoxes[2][4] = {{-32, 53, 32, 16}, {-32, 53, 32, 16}};

// Our motions (the first edition's tables are character data not in the
// tree): special 0 down, down-toward, toward; special 1 toward, down,
// down-toward; the facing-relative stick's top four bits, each step with
// the buttons that may complete it (the last one's).
struct MotionStep {
    uint16_t stick;
    uint16_t buttons;
};
constexpr MotionStep kMotions[2][3] = {
    {{0x4000, 0}, {0xC000, 0}, {0x8000, kPunches}},
    {{0x8000, 0}, {0x4000, 0}, {0xC000, kPunches}},
};
constexpr uint8_t kMotionTimers[32] = {8, 9, 8, 10, 8, 11, 8, 9, 8, 10, 8, 12, 8, 9, 8, 10,
                                       8, 11, 8, 9, 8, 13, 8, 10, 8, 9, 8, 11, 8, 10, 8, 14};

FighterRecord& fighter() { return *galvo::hot_state().current_fighter.get(); }
bool new_attack(const FighterRecord& f) { return (f.buttons_new & kAttackButtons) != 0; }
int table_index(const FighterRecord& f) { return 3 * (f.attack_button & 1) + f.strength % 3; }

// The start of an attack routine: the special-input window stays open this
// frame; with a newly pressed attack button the attack is counted, its
// button and strength read and its kind set; false without one.
bool attack_begin(FighterRecord& f, Hum7Work& w, uint8_t kind) {
    w.window = 1;
    if (!new_attack(f)) return false;
    ++galvo::round_work.attack_counter;
    galvo::player_attack_button();
    f.attack_kind = kind;
    return true;
}

void begin_special(FighterRecord& f, Hum7Work& w, uint8_t special) {
    w.pending = special;
    w.detectors[special].completed = 0;
    w.window = 1;
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
    galvo::cpu_level_points_add();
    ++galvo::round_work.attack_counter;
}

bool throw_check(FighterRecord& f) {
    if (!(f.buttons & kHoldSides) || f.attack_button != 0 || f.strength == 0) return false;
    const int box = f.strength == 1 ? 0 : 4;
    for (int k = 0; k < 4; ++k) f.throw_box[k] = kThrowBoxes[box / 4][k];
    return galvo::throw_try(box) != 0;
}

void stand_variant(FighterRecord& f) {
    const bool far = f.gap > kHum7StandDistances[table_index(f)];
    if (f.attack_button == 0) {
        f.attack_variant = uint8_t(2 * f.strength + far);
    } else {
        f.attack_variant = uint8_t(4 * f.strength + (far ? 2 : 0) + ((f.buttons & kCloseBits) ? 1 : 0));
    }
}

uint8_t attack_check(uint8_t kind) {
    FighterRecord& f = fighter();
    Hum7Work& w = hum7_work(f);
    if (!attack_begin(f, w, kind)) return 0;
    f.step = 0;
    if (galvo::rare_chance() && hum7_random_special()) return 0;
    if (kind == 0) {
        if (throw_check(f)) {
            f.attack_kind = 3;
            f.substep() = 0;
            w.window = 0;
            f.attack_variant = uint8_t(f.strength / 2);
            return 1;
        }
        stand_variant(f);
    } else {
        f.attack_variant = uint8_t(2 * f.strength + (f.gap > kHum7CrouchDistances[table_index(f)]));
    }
    return 1;
}

void plain_jump_attack(FighterRecord& f) {
    f.attack_variant = uint8_t(2 * f.strength);
    galvo::player_anim_set(kJumpSets[f.attack_button & 1], f.attack_variant);
    galvo::attack_swing_sound(f.strength);
}

// A detector's button step; true when a listed button came.
bool button_step(FighterRecord& f, Hum7Work& w, int s, uint16_t buttons) {
    uint16_t pressed = f.buttons_new & buttons;
    if (!pressed) pressed = f.buttons_released & buttons;
    if (!pressed) return false;
    Hum7Detector& d = w.detectors[s];
    if (f.own_projectile.get() != nullptr || galvo::player_special_gate() != 0 || w.window == 0) return true;
    const int strength = button_index(pressed) % 3;
    f.strength = uint8_t(strength);
    f.attack_button = 0;
    if (d.timer > kHum7Thresholds[strength]) {
        d.completed = 1;
    } else {
        d = Hum7Detector{};
    }
    return true;
}

void detect(FighterRecord& f, Hum7Work& w, int s) {
    Hum7Detector& d = w.detectors[s];
    const uint16_t stick = uint16_t(f.pad_rel_prev & 0xf000);
    if (d.position > 0 && (d.timer == 0 || --d.timer == 0)) {
        d = Hum7Detector{};
        return;
    }
    const MotionStep& step = kMotions[s][d.position < 3 ? d.position : 2];
    if (stick != step.stick) return;
    if (step.buttons != 0) {
        button_step(f, w, s, step.buttons);
        return;
    }
    ++d.position;
    d.timer = kMotionTimers[galvo::random_byte() & 31];
}

void end_move(FighterRecord&, Hum7Work& w, bool crouch) {
    held_throw_end();
    w.window = 0;
    if (crouch) return galvo::player_to_crouch();
    galvo::player_to_stand();
}

// The hold throw (action 3, variant 0): the opponent seized with its
// struggle set up, held for 180 frames at most or until it escapes, drained
// on every frame with an event code; every end goes to stand.
void hold_throw(FighterRecord& f, Hum7Work& w) {
    if (f.substep() == 0) {
        hold_start(kChar7Hold);
        w.hold_counter = kChar7HoldFrames;
        galvo::player_anim_set(kHoldSet, f.attack_variant);
        f.substep() = 1;
        return;
    }
    const int left = hold_frame(f, w.hold_counter, kChar7Hold);
    if (left < 0) return end_move(f, w, false);
    w.hold_counter = uint8_t(left);
}

void ground_attack(FighterRecord& f, Hum7Work& w, const uint8_t (&sets)[2], bool crouch) {
    if (f.step == 0) {
        galvo::attack_swing_sound(f.strength);
        f.step = 1;
        galvo::player_anim_set(sets[f.attack_button & 1], f.attack_variant);
        return;
    }
    if (f.frame_flags() < 0) return end_move(f, w, crouch);
    galvo::player_anim_step();
}

}  // namespace

Hum7Work& hum7_work(FighterRecord& f) { return *reinterpret_cast<Hum7Work*>(f.char_work); }

uint8_t hum7_attack_stand() { return attack_check(0); }
uint8_t hum7_attack_crouch() { return attack_check(1); }

int8_t hum7_attack_jump() {
    FighterRecord& f = fighter();
    Hum7Work& w = hum7_work(f);
    if (!attack_begin(f, w, 2)) return 0;
    if (f.strength != 2 || char7_air_grab_at_top(f)) {
        plain_jump_attack(f);
        return 1;
    }
    // The dive (the air grab): a heavy attack away from the top of the jump,
    // run as the module's move.
    char7_air_grab_start(f, uint8_t(2 * f.strength + 1), w.dive_dir);
    return 0;
}

bool hum7_random_special() {
    FighterRecord& f = fighter();
    if (f.own_projectile.get() != nullptr || f.attack_button != 0) {
        f.special_taken = 0;
        return false;
    }
    const uint8_t special = ((kSpecialOnePicks >> (galvo::random_byte() & 31)) & 1) ? 1 : 0;
    begin_special(f, hum7_work(f), special);
    return true;
}

void hum7_special_input() {
    FighterRecord& f = fighter();
    // Nothing while the fighter holds a throw or has finished (its round won).
    if (f.thrower > 0 || f.finished) return;
    Hum7Work& w = hum7_work(f);
    for (int s : {1, 0}) {
        detect(f, w, s);
        if (w.detectors[s].completed) {
            begin_special(f, w, uint8_t(s));
            return;
        }
    }
}

// The two specials: the pose (set 38, the strength, + 3 for special 1) with
// its voice, the projectile at the frame whose event code is 1, then special
// 0 holds its pose 40 frames, special 1 until its projectile is gone; each
// sounds its second voice 10 frames after the start and ends to stand.
void hum7_special() {
    FighterRecord& f = fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Hum7Work& w = hum7_work(f);
    const uint8_t s = w.pending & 1;
    const uint8_t strength = uint8_t(f.strength % 3);
    switch (f.step) {
    case 0:
        f.step = 1;
        galvo::sound_play(0, kSpecialVoice, f.side);
        w.voice_timer = kSecondVoiceAfter;
        galvo::player_anim_set(kSpecialSet, uint8_t(3 * s + strength));
        return;
    case 1:
        if ((f.frame_flags() & 0xFF) == 1) {
            ++f.step;
            galvo::projectile_throw(f, kProjectileTypes[s], strength);
            if (s == 1) galvo::sound_play(0, kSecondVoices[1], f.side);
            galvo::sound_play_arranged(0, kReleaseSounds[s], f.side);
            w.special_step_count = kSpecialWait;
        }
        galvo::player_anim_step();
        return;
    default: {
        const bool over = s == 0 ? (w.special_step_count == 0 || --w.special_step_count == 0)
                                 : f.own_projectile.get() == nullptr;
        if (over) return end_move(f, w, false);
        if (w.voice_timer != 0 && --w.voice_timer == 0) galvo::sound_play(0, kSecondVoices[s], f.side);
        galvo::player_anim_step();
        return;
    }
    }
}

void hum7_main() {
    FighterRecord& f = fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Hum7Work& w = hum7_work(f);
    if (w.window != 0) --w.window;
    switch (f.attack_kind) {
    case 0: return ground_attack(f, w, kStandSets, false);
    case 1: return ground_attack(f, w, kCrouchSets, true);
    case 2: return char7_air_grab_flight(f, w.dive_dir);
    default:
        if (f.attack_variant == 0) return hold_throw(f, w);
        // The heavy punch's throw: the engine's (toward the held side, thrown
        // at its first event, turned round at the end, to stand).
        return galvo::char7_attack_body(f);
    }
}

void hum7_init() {
    static const galvo::PadDescriptor kPad = [] {
        galvo::PadDescriptor d{};
        d.init = hum7_init;
        d.stand_check = hum7_attack_stand;
        d.crouch_check = hum7_attack_crouch;
        d.air_check = hum7_attack_jump;
        d.input_track = hum7_special_input;
        d.special_move = hum7_special;
        d.normal_attack = hum7_main;
        d.extra = move_anims().projectile_anims;
        return with_move_anims(d);
    }();
    galvo::descriptor_install(kPad, 7);
    galvo::character_projectiles_enter(7);
}

}  // namespace qv2
