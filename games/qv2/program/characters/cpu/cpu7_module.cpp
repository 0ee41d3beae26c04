// The first edition's computer-player module of character 7: the engine's
// module (its data, move bodies, victory and computer block) with the first
// edition's main routine: the special gate that holds the specials back
// while the projectile is out, the throw check with its own box, the two
// specials, the standing punch's variant by its distance table, the jumping
// attacks with the air grab, and the hold with the human module's numbers.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/characters/char7/char7_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/cpu/cpu_common.h"
#include "games/qv2/program/characters/char7_air_grab.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/characters/hum7_pad.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

constexpr uint8_t kActionThrow = 3, kActionSpecial = 4;
constexpr ThrowBox kThrowBox = {-32, 53, 32, 16};
// The standing punch takes its far variant past these distances, by strength.
constexpr int16_t kFarGap[3] = {50, 60, 51};
constexpr uint8_t kPunchJumpSet = 36, kKickJumpSet = 37;
// The variant of the air grab that its own check starts, and the last
// variant of the engine's jumping sets (the dive's).
constexpr uint8_t kAirGrabVariant = 5, kLastJumpVariant = 6;

// The hold (the medium punch's throw): the opponent seized, held 180 frames
// at most or until it escapes, drained on every frame with an event code
// until a drain lands; every end by the frame (stand or crouch).
void hold(FighterRecord& f) {
    if (f.step == 0) {
        hold_start(kChar7Hold);
        f.set_count(int8_t(kChar7HoldFrames));
        galvo::player_anim_set(galvo::kChar7HoldSet, 0);
        f.step = 2;
        return;
    }
    const int left = hold_frame(f, uint8_t(f.count()), kChar7Hold);
    if (left < 0) return galvo::player_move_end();
    f.set_count(int8_t(left));
}

void plain_jump_attack(FighterRecord& f, uint8_t variant) {
    galvo::attack_swing_sound(galvo::move_strength(f));
    f.attack_variant = variant;
    galvo::player_anim_set(f.attack_button != 0 ? kKickJumpSet : kPunchJumpSet, variant);
}

}  // namespace

bool cpu7_throw_check() {
    FighterRecord& f = galvo::current_fighter();
    if (!f.cpu_throw_request || f.attack_kind != 0 || f.attack_button != 0 || f.strength == 0) return false;
    throw_box_put(f, kThrowBox);
    if (!galvo::throw_try(0)) return false;
    f.attack_kind = kActionThrow;
    f.attack_variant = galvo::move_strength(f) == 2 ? 1 : 0;
    return true;
}

void cpu7_special() {
    FighterRecord& f = galvo::current_fighter();
    if (f.attack_button > 1) return galvo::player_move_end_stand();
    if (f.step == 0) galvo::char7_work(f).special_kind = f.attack_button;
    galvo::char7_special_body(f);
}

void cpu7_main() {
    FighterRecord& f = galvo::current_fighter();
    if (hit_stop_wait(f)) return;
    if (f.step == 0 && f.attack_kind < kActionThrow) {
        if (!special_gate(f, kActionSpecial, false)) cpu7_throw_check();
    }
    if (f.attack_kind == kActionSpecial) return cpu7_special();
    if (f.step == 0 && f.attack_kind <= 1) {
        const uint8_t s = galvo::move_strength(f);
        f.attack_variant = f.attack_kind == 0 && f.attack_button == 0
                               ? uint8_t(2 * s + (f.gap > kFarGap[s] ? 1 : 0))
                               : galvo::char7_attack_variant(f, 0);
    }
    // The air grab flies as the first edition's (to the landing state).
    if (f.attack_kind == 2) return char7_air_grab_flight(f, galvo::char7_work(f).dive_path);
    if (f.attack_kind == kActionThrow && f.attack_variant == 0) return hold(f);
    galvo::char7_attack_body(f);
}

int8_t cpu7_jump_attack() {
    FighterRecord& f = galvo::current_fighter();
    galvo::char7_air_move(f) = 0;
    if (f.strength < 3) {
        plain_jump_attack(f, uint8_t(f.strength + 1));
        return 1;
    }
    // The strengths past 2: the air grab, or at the top of the jump the
    // jumping attack, with the variant strength + 1 less its low bit (the
    // engine's sets end at the dive's variant).
    uint8_t variant = uint8_t((f.strength + 1) & ~1);
    if (variant > kLastJumpVariant) variant = kLastJumpVariant;
    if (char7_air_grab_at_top(f)) {
        plain_jump_attack(f, variant);
        return 1;
    }
    char7_air_grab_start(f, variant, galvo::char7_work(f).dive_path);
    return -1;
}

int8_t cpu7_air_grab_check() {
    FighterRecord& f = galvo::current_fighter();
    if (char7_air_grab_at_top(f)) return 0;
    galvo::char7_air_move(f) = 0;
    char7_air_grab_start(f, kAirGrabVariant, galvo::char7_work(f).dive_path);
    return -1;
}

void cpu7_init() {
    galvo::char7_cpu_init();
    CpuRoutines r{cpu7_init, cpu7_special, cpu7_main, cpu7_jump_attack};
    r.word3 = cpu7_air_grab_check;
    cpu_routines_put(r);
}

}  // namespace qv2
