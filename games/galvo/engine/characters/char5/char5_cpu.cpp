// Character 5's computer-driven module: its init with the attached object,
// the attacks on the controller's requests (the standing throw on its
// request), the air throw and the diving kick from its jump, and the
// specials (the spinning kick, the flurry, the projectile).
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char5/char5_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/cpu/characters/char5_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// The height must be above this: at 87 the punch stays a jump punch, at 88 the throw can be tried.
constexpr int16_t kAirThrowHeight = 87;
constexpr int32_t kThrowVoice = 72, kFlurryVoice = 72;
// The flurry's length: the pad-driven flurry's continue window.
constexpr uint8_t kFlurryFrames = 15;

// A standing or crouching attack's variants and gap, and its repeat.
struct CpuPlain {
    uint8_t near, far, gap, repeat;
};
// First index is punch or kick, second the strength. The kick rows pass over variants 3 and 6,
// whose animations are the two hop kicks.
constexpr CpuPlain kStand[2][3] = {{{0, 1, 21, 1}, {2, 3, 36, 0}, {4, 5, 41, 0}},
                                   {{0, 1, 36, 1}, {2, 4, 41, 0}, {5, 7, 41, 0}}};

// The far variant starts at the gap itself: a standing light punch takes variant 0 at 20 and
// variant 1 at 21.
void variant_choose(FighterRecord& f, Char5CpuWork& w) {
    f.attack_variant = f.gap < w.variant_gap ? w.near_variant : w.far_variant;
}

void plain_body(FighterRecord& f) {
    Char5CpuWork& w = char5_cpu_work(f);
    // Gives 32 and 33 for the standing punch and kick, 34 and 35 for the crouching ones.
    const uint8_t set = uint8_t(32 + 2 * (f.attack_kind != 0) + (f.attack_button & 1));
    const uint8_t s = move_strength(f);
    if (f.step == 0) {
        f.step = 1;
        if (f.attack_kind == 0) {
            const CpuPlain& p = kStand[f.attack_button & 1][s];
            w.near_variant = p.near, w.far_variant = p.far, w.variant_gap = p.gap, w.repeat_ok = p.repeat;
        } else {
            // Crouching attacks have one variant a strength, so near and far are equal and the gap
            // of 0 decides nothing.
            w.near_variant = w.far_variant = s, w.variant_gap = 0;
            w.repeat_ok = (f.attack_button == 1 && s == 0) ? 1 : 0;
        }
        variant_choose(f, w);
        attack_swing_sound(s);
        player_anim_set(set, f.attack_variant);
        return;
    }
    if (frame_last(f)) return player_move_end();
    // A repeat needs a frame with an event code, an attack that allows it and a successful roll. A
    // recovery choice comes first and replaces the repeat. Otherwise the variant is chosen again
    // from the present gap, so the next blow suits a target that has moved since step 0.
    if (frame_event(f) != 0 && w.repeat_ok && attack_rehit_roll()) {
        if (cpu_recovery_choose()) return cpu_recovery_run();
        attack_swing_sound(s);
        variant_choose(f, w);
        player_anim_set(set, f.attack_variant);
        return;
    }
    player_anim_step();
}

// The standing throw on the controller's request: caught at step 0 of a
// medium or heavy punch, it runs from step 2.
void stand_attack(FighterRecord& f) {
    // The throw attempt stands last in the condition, so it is made only when the request,
    // strength and gap already allow it.
    if (f.step == 0 && f.attack_button == 0 && move_strength(f) != 0 && f.cpu_throw_request && f.gap < 36 &&
        throw_try(0)) {
        f.step = 2;
        f.facing = f.cpu_direction;
        // Strength 1 gives variant 6 and strength 2 gives 7, the two grip animations of set 32.
        f.attack_variant = uint8_t(move_strength(f) + 5);
        player_anim_set(32, f.attack_variant);
        sound_play(0, kThrowVoice, f.side);
        return;
    }
    if (f.step >= 2) {
        // Step 2 sets the grip again and moves on to 3, the step that `char5_throw_steps` is told
        // to count from.
        if (f.step == 2) {
            f.step = 3;
            player_anim_set(32, f.attack_variant);
            return;
        }
        return char5_throw_steps(f, 3);
    }
    plain_body(f);
}

void flurry_body(FighterRecord& f) {
    Char5CpuWork& w = char5_cpu_work(f);
    const uint8_t s = move_strength(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        w.flurry_timer = kFlurryFrames;
        player_anim_set(kChar5FlurrySet, s);
        return;
    case 1:
        if (frame_last(f)) sound_play(0, kFlurryVoice, f.side);
        // The timer counts down before it is tested: from 15, fourteen calls step the animation
        // and the fifteenth turns to the finish. A round winner ends the loop at once, without
        // touching the timer.
        if (!round_work.round_winner && --w.flurry_timer != 0) {
            player_anim_step();
            return;
        }
        f.step = 2;
        player_anim_set(kChar5FlurrySet, uint8_t(s + 3));
        return;
    default:
        // The high byte must be exactly 0x80. The finish's second frame is flagged 0x100, which
        // leaves 0x01 there, so it plays on to the last frame.
        if ((uint16_t(f.frame_flags()) & 0xFF00) == 0x8000) return player_move_end_stand();
        player_anim_step();
        return;
    }
}

}  // namespace

void char5_cpu_init() {
    // Built once, on the first call; later inits install the same descriptor again.
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char5_cpu_init, char5_data());
        c.common.special_move = char5_cpu_special;
        c.common.normal_attack = char5_cpu_normal_attack;
        c.common.victory = char5_victory;
        c.cpu_attack_start = char5_cpu_attack_start;
        c.word19 = char5_cpu_stand_kick;
        c.word20 = char5_cpu_stand_kick;
        return c;
    }();
    descriptor_install(kCpu);
    FighterRecord& f = current_fighter();
    cpu_block_enter_checked(fighter_table(f.side), 5, char5_cpu_data_enter);
    if (SmallRecord* o = obj_alloc_small()) {
        o->in_use = 1;
        o->owner = &f;
        o->palette = 24;
        f.attached_object = o;
    }
    f.palette_saved = f.palette;
    character_projectiles_enter(5);
}

void char5_cpu_stand_kick() { plain_body(current_fighter()); }

void char5_cpu_normal_attack() {
    FighterRecord& f = current_fighter();
    // Hit stop comes before the special request, so a special is held still by it just as a normal
    // attack is.
    if (char5_hit_stop(f)) return;
    if (f.cpu_special_request) return char5_cpu_special();
    switch (f.attack_kind) {
    case 0: return stand_attack(f);
    case 1: return plain_body(f);
    default:
        if (f.cpu_throw_request) return char5_air_throw_body(f);
        return char5_dive_body(f);
    }
}

void char5_cpu_special() {
    FighterRecord& f = current_fighter();
    // Strengths are copied at step 0 only, so the projectile leaves with the strength the move
    // began with.
    if (f.step == 0) {
        Char5CpuWork& w = char5_cpu_work(f);
        w.spin_strength = w.projectile_strength = move_strength(f);
    }
    switch (f.attack_button) {
    case 0: return char5_spin_body(f);
    case 1: return flurry_body(f);
    default:
        // One projectile at a time: with one out the request ends at once.
        if (f.step == 0 && f.own_projectile.get() != nullptr) return player_move_end_stand();
        return char5_projectile_body(f);
    }
}

// Turns a jump into an attack. It returns 0 for a plain jump attack and -1 when the air throw or
// the dive takes over; those two reset the steps and set action 5, so their bodies begin at their
// first step.
int8_t char5_cpu_attack_start() {
    FighterRecord& f = current_fighter();
    Char5CpuWork& w = char5_cpu_work(f);
    f.attack_kind = 2;
    // On success no animation is set here: `char5_air_throw_body` sets the computer's grip at its
    // step 0.
    if (f.attack_button == 0 && f.cpu_throw_request && f.strength != 0 && f.y_px() > kAirThrowHeight &&
        throw_try_air(1)) {
        f.action() = 5;
        f.step = 0;
        f.substep() = 0;
        return -1;
    }
    w.air_attack = 0;
    const bool diagonal = f.vx != 0;
    const uint8_t s = move_strength(f);
    uint8_t variant;
    if (f.attack_button == 0) {
        // Straight jumps use punches 0 to 2, diagonal ones 3 to 5.
        variant = uint8_t(s + (diagonal ? 3 : 0));
    } else if (s == 1 && f.cpu_air_alt) {
        variant = diagonal ? 8 : 1;
        // `air_attack` selects the -1 return below. A `dive_hit` left from before would make the
        // dive bounce on its first call, so it is cleared.
        w.air_attack = 1;
        w.dive_hit = 0;
    } else {
        // Kick variants 1 and 8 are left out because they are the dives.
        static constexpr uint8_t kStraight[3] = {0, 3, 4}, kDiagonal[3] = {5, 6, 7};
        variant = diagonal ? kDiagonal[s] : kStraight[s];
    }
    f.attack_variant = variant;
    player_anim_set(uint8_t(36 + (f.attack_button & 1)), variant);
    attack_swing_sound(s);
    if (!w.air_attack) return 0;
    f.action() = 5;
    f.step = 0;
    f.substep() = 0;
    return -1;
}

}  // namespace galvo
