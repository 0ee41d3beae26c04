// Character 6's computer-driven module: its init, the attacks on the
// controller's requests with the throws and holds on its throw request,
// the specials (the two spins with their drift, the command throw, the
// table attack with its follow-up) and the jump attack's start.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char6/char6_moves.h"
#include "games/galvo/engine/characters/cpu_table_attack.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/cpu/characters/char6_cpu_data.h"
#include "games/galvo/engine/cpu/cpu_block.h"
#include "games/galvo/engine/cpu/script_throws.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// Drives this fighter's attacks when the computer plays it, with the move's state kept in the
// fighter record and its Char6Work between calls. A normal attack goes through a hit-stop hold and
// a check for a special request, then splits into crouching and standing attacks; most of these
// try a throw at step 0 before falling back to a plain swing. Specials are chosen by the attack
// button alone. In each move step 0 sets things up and later calls carry on from what it stored,
// so those fields must survive until the move ends.
constexpr int32_t kSpinVoice = 71, kSpinSound = 60;
constexpr int32_t kLongSpinStep = 0x14000, kShortSpinStep = 0x9000;
constexpr uint8_t kCommandBox = 11;

// A plain attack's variants, repeat and gap, by attack (standing punches,
// standing kicks, crouching punches by strength).
struct CpuPlain {
    // `near` and `far` are animation variants, and a nonzero `repeat` lets the attack restart
    // itself.
    uint8_t near, far, repeat;
    // The first distance that counts as far.
    int16_t gap;
};
// Plain variants must stay below the throw variants of the same attack: 4 for standing punches, 6
// for standing kicks, 3 for crouching punches. A plain variant at or above these could be taken
// for a throw after step 0.
constexpr CpuPlain kStandPunch[3] = {{0, 1, 1, 40}, {2, 2, 0, 0}, {3, 3, 0, 0}};
constexpr CpuPlain kStandKick[3] = {{0, 1, 0, 32}, {2, 3, 0, 56}, {5, 4, 0, 56}};
constexpr CpuPlain kCrouchPunch[3] = {{0, 0, 1, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}};

// The comparison is strict, so a distance equal to the limit is far: with the weakest standing
// punch's limit of 40, 39 gives variant 0 and 40 gives variant 1.
uint8_t plain_variant(const FighterRecord& f, Char6Work& w) {
    return f.gap < w.cpu_variant_gap ? w.cpu_near_variant : w.cpu_far_variant;
}

// The plain attack of the computer: step 0 from `p`; later its repeat by
// the controller's roll.
void plain_body(FighterRecord& f, const CpuPlain* p) {
    Char6Work& w = char6_work(f);
    // Gives 32 for a standing punch, 33 for a standing kick, 34 and 35 for the crouching pair.
    const uint8_t set = uint8_t(32 + 2 * (f.attack_kind != 0) + (f.attack_button & 1));
    if (f.step == 0) {
        f.step = 1;
        // The row is copied at step 0 and not read afterwards, so `p` may point to a caller's
        // local.
        w.cpu_near_variant = p->near;
        w.cpu_far_variant = p->far;
        w.cpu_repeat_ok = p->repeat;
        w.cpu_variant_gap = p->gap;
        attack_swing_sound(move_strength(f));
        f.attack_variant = plain_variant(f, w);
        player_anim_set(set, f.attack_variant);
        return;
    }
    // Tested before the repeat, so an event on the last frame can't restart the attack.
    if (frame_last(f)) return player_move_end();
    if (frame_event(f) != 0 && w.cpu_repeat_ok && attack_rehit_roll()) {
        // A recovery, if one is chosen, takes the place of the repeat.
        if (cpu_recovery_choose()) return cpu_recovery_run();
        attack_swing_sound(move_strength(f));
        // The distance is measured again, so a repeat can change from the near to the far variant.
        // The step stays 1, which keeps the stored row in use.
        f.attack_variant = plain_variant(f, w);
        player_anim_set(set, f.attack_variant);
        return;
    }
    player_anim_step();
}

// At step 0, the throw of the attack's gap range when the controller asks
// for one: true when it caught the opponent (the variant is set).
bool throw_choose(FighterRecord& f) {
    // Without a request nothing is tried and the attack stays plain.
    if (!f.cpu_throw_request) return false;
    const int16_t gap = f.gap;
    const uint8_t s = move_strength(f);
    if (f.attack_kind == 0 && f.attack_button == 0) {
        if (s == 1) {
            // Up to 40 only the close throw is tried; if it misses, the hold is not tried in its
            // place. The hold covers 41 to 56.
            if (gap <= 40) return throw_try(0) ? (f.attack_variant = 4, true) : false;
            return gap < 57 && throw_try(1) ? (char6_hold_choose(f, 5, 0), true) : false;
        }
        if (s == 2) {
            if (gap <= 40) return throw_try(2) ? (f.attack_variant = 6, true) : false;
            return gap < 57 && throw_try(3) ? (char6_hold_choose(f, 7, 1), true) : false;
        }
        return false;
    }
    if (f.attack_kind == 0) {
        // Kicks have a single range, up to 48, and the weakest has no throw.
        if (s == 0 || gap > 48) return false;
        return throw_try(s == 1 ? 4 : 5) ? (f.attack_variant = uint8_t(s == 1 ? 6 : 7), true) : false;
    }
    if (f.attack_button != 0) return false;
    if (s == 1) {
        if (gap <= 40) return throw_try(6) ? (f.attack_variant = 3, true) : false;
        return gap < 57 && throw_try(8) ? (char6_hold_choose(f, 5, 2), true) : false;
    }
    if (s == 2) {
        if (gap <= 40) return throw_try(9) ? (f.attack_variant = 4, true) : false;
        return throw_try(10) ? (char6_hold_choose(f, 6, 3), true) : false;
    }
    return false;
}

// An attack on request: a throw body once chosen, else the plain attack.
void attack(FighterRecord& f, const CpuPlain* p) {
    // The throw variants are never a plain attack's, so the variant tells
    // the body after step 0.
    if ((f.step != 0 || throw_choose(f)) && char6_throw_body(f)) return;
    // Reached at step 0 when no throw caught, and on later calls when the throw body does not
    // claim the variant.
    plain_body(f, p);
}

void crouch_attack(FighterRecord& f) {
    const uint8_t s = move_strength(f);
    if (f.attack_button == 0) return attack(f, &kCrouchPunch[s]);
    // Near and far are the same variant, so the zero limit has no effect. Crouching kicks skip the
    // throw attempt, and only the weakest repeats.
    const CpuPlain kick = {s, s, uint8_t(s == 0 ? 1 : 0), 0};
    plain_body(f, &kick);
}

// The start call only sets up; each later call drifts first and then counts down. A full long spin
// therefore drifts 60 times at 1.25, or 75 units, and a short one 47 times at 0.5625, about 26.
void spin(FighterRecord& f, bool long_spin) {
    Char6Work& w = char6_work(f);
    if (f.step == 0) {
        f.step = 1;
        w.trail_timer = 28;
        int32_t drift = 0;
        if (f.cpu_drift != 0) {
            drift = long_spin ? kLongSpinStep : kShortSpinStep;
            if (f.cpu_drift < 0) drift = -drift;
            // Facing 0 mirrors the drift: a positive request lowers x there and raises it for the
            // other facing.
            if (f.facing == 0) drift = -drift;
        }
        w.cpu_drift_speed = drift;
        f.attack_variant = long_spin ? kChar6LongSpinVariant : kChar6ShortSpinVariant;
        f.set_count(int8_t(long_spin ? 60 : 47));
        player_anim_set(32, f.attack_variant);
        cpu_level_points_add();
        sound_play(0, kSpinVoice, f.side);
        return;
    }
    char6_spin_trail(f);
    f.x += w.cpu_drift_speed;
    f.set_count(int8_t(f.count() - 1));
    if (f.count() <= 0) return player_move_end_stand();
    // Timed by the shared frame counter, not the spin's age, so the delay before the first sound
    // varies. It then comes every 16 frames in the long spin and every 8 in the short one.
    if ((frame_counter & (long_spin ? 15u : 7u)) == 0) sound_play(0, kSpinSound, f.side);
    player_anim_step();
}


}  // namespace

// The catch is decided once, at step 0. A miss ends the move at once, with no animation or voice;
// a catch moves to step 1, and the shared body runs the rest.
void char6_cpu_command_throw(FighterRecord& f, const Char6CommandThrowNumbers& n) {
    Char6Work& w = char6_work(f);
    if (f.step != 0) return char6_command_throw_body(f, n);
    w.throw_strength = move_strength(f);
    if (!throw_try(kCommandBox)) return player_move_end();
    w.special_kind = 0;
    f.step = 1;
    player_anim_set(kChar6CommandThrowSet, 0);
    sound_play(0, kSpinVoice, f.side);
}

// The descriptor is built on the first call and installed again on every call.
void char6_cpu_init() {
    static const CpuDescriptor kCpu = [] {
        CpuDescriptor c = cpu_descriptor(char6_cpu_init, char6_data());
        c.common.special_move = char6_cpu_special;
        c.common.normal_attack = char6_cpu_normal_attack;
        c.common.victory = char6_victory;
        c.cpu_attack_start = char6_cpu_attack_start;
        // These two words enter the standing attack directly, without the hit-stop and special
        // checks of the normal attack.
        c.word19 = char6_cpu_stand_attack;
        c.word20 = char6_cpu_stand_attack;
        return c;
    }();
    descriptor_install(kCpu);
    FighterTable& table = fighter_table(current_fighter().side);
    // Word 17 is a filler in this descriptor.
    table.words[fighter_table_word::extra] = routine_word(char6_cpu_init);
    cpu_block_enter_checked(table, 6, char6_cpu_data_enter);
}

void char6_cpu_normal_attack() {
    FighterRecord& f = current_fighter();
    if (f.hit_stop != 0) {
        // The call that brings the hold to zero still returns, so a hold of 3 skips three calls
        // and the attack resumes on the fourth.
        if (--f.hit_stop == 0) char6_work(f).cpu_hit_landed = 1;
        return;
    }
    if (f.cpu_special_request) return char6_cpu_special();
    if (f.attack_kind != 0) return crouch_attack(f);
    char6_cpu_stand_attack();
}

void char6_cpu_stand_attack() {
    FighterRecord& f = current_fighter();
    const uint8_t s = move_strength(f);
    attack(f, f.attack_button == 0 ? &kStandPunch[s] : &kStandKick[s]);
}

void char6_cpu_special() {
    FighterRecord& f = current_fighter();
    Char6Work& w = char6_work(f);
    switch (f.attack_button) {
    case 0:
    case 3:
        // Written only at step 0, the kind stays fixed for the whole spin.
        if (f.step == 0) w.special_kind = f.attack_button == 0 ? 1 : 2;
        return spin(f, f.attack_button == 0);
    case 1: return char6_cpu_command_throw(f);
    case 2: {
        // A row past the table's two is row 0.
        const CpuTableRow& row = char6_cpu_attack_table[f.cpu_attack_row < 2 ? f.cpu_attack_row : 0];
        // A true result dispatches again within the same call, by whatever attack button the
        // fighter then holds.
        if (cpu_table_attack(f, row, row[6], w)) char6_cpu_special();
        return;
    }
    default:
        // An index the table does not give: the long spin.
        f.attack_button = 0;
        return char6_cpu_special();
    }
}

// Picks the variant from four tables, by whether the jump moves sideways and by the alternate
// flag. The index is 0 to 2 for punches and 3 to 5 for kicks, so strength must stay within 0 to 2.
// A punch of strength 2 has index 2: variant 3 or alternate 4 straight up, 5 or 6 on a diagonal
// jump.
int8_t char6_cpu_attack_start() {
    FighterRecord& f = current_fighter();
    const bool diagonal = f.vx != 0, alt = f.cpu_air_alt != 0;
    const uint8_t s = move_strength(f);
    static constexpr uint8_t kSwing[6] = {0, 1, 2, 0, 1, 0};
    static constexpr uint8_t kStraight[6] = {0, 8, 3, 0, 1, 2}, kStraightAlt[6] = {0, 2, 4, 0, 1, 2};
    static constexpr uint8_t kDiagonal[6] = {7, 1, 5, 3, 4, 5}, kDiagonalAlt[6] = {7, 1, 6, 6, 4, 5};
    const int i = (f.attack_button & 1) * 3 + s;
    if (f.attack_button == 0) char6_work(f).repeat_ok = 0;
    f.attack_kind = 2;
    f.attack_variant = diagonal ? (alt ? kDiagonalAlt[i] : kDiagonal[i]) : (alt ? kStraightAlt[i] : kStraight[i]);
    player_anim_set(uint8_t(36 + (f.attack_button & 1)), f.attack_variant);
    attack_swing_sound(kSwing[i]);
    return 1;
}

}  // namespace galvo
