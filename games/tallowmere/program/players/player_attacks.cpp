// The players' attack starters (player_attacks.h).
#include "games/tallowmere/program/players/player_attacks.h"

#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/items/power_orb.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_tables.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "shell/save/system_data.h"

namespace tallowmere {

namespace {

// Turns button presses into attacks and carries a running attack through its steps.
// player_buttons_step decides whether a press may start something and runs the starter of the
// player's class. attack_start spawns the attack object and loads the step and tick counts, which
// player_attack_follow then counts down while it shows the matching sequence. special_start pays
// with vitality and moves the player to a scripted mode instead. A step count of 0 means that no
// attack is running.
constexpr int32_t kCheatFreeSpecials = 7;
constexpr uint16_t kAttackSound = 36;
constexpr uint8_t kSpecialWait = 60;
constexpr int kAttackSequences = 8;

struct AttackSteps {
    uint16_t steps;
    uint8_t ticks;
};
// The ticks hold for the first step only; player_attack_follow takes those of later steps from the
// animation data.
constexpr AttackSteps kAttackSteps[5] = {{3, 7}, {4, 8}, {4, 4}, {4, 5}, {4, 9}};

const M68kRoutine kAttackStarters[5] = {attack_start_0, attack_start_1, attack_start_2, attack_start_3,
                                        attack_start_4};
const M68kRoutine kSpecialStarters[5] = {special_start_0, special_start_1, special_start_2, special_start_3,
                                         special_start_4};
const M68kRoutine kClassAttacks[5] = {spawn_attack_type4, spawn_attack_type8, spawn_attack_type0,
                                      spawn_attack_type0, spawn_attack_type0};

bool frozen_byte_negative() { return static_cast<int8_t>(a5_b(kFreezeByte)) < 0; }
bool free_specials() { return cheat_is_on(kCheatFreeSpecials) != 0 && a5_b(kPlayByte) != 0; }
// A special attack may start: on the ground, its wait over, neither freeze byte set.
bool special_allowed(uint32_t p) {
    return player_on_ground(p) && pb(p, pl::kSpecialTimer) == 0 && a5_b(kFreezeByte) == 0 &&
           a5_b(kTimerFreeze) == 0;
}

void run_starter(const M68kRoutine (&table)[5], uint32_t p) { with_record(p, table[player_class(p)]); }

void attack_start(int c) {
    const uint32_t p = M68kRegs.A0;
    const uint8_t limit = c == 0   ? kClass0AttackLimit[pb(p, pl::kLevel) % 24]
                          : c == 1 ? kClass1AttackLimit[pb(p, pl::kWeapon) & 7]
                                   : 1;
    // With a limit of 1, one attack still alive is enough to refuse the next.
    if (limit <= pb(p, pl::kAttacksAlive)) return;  // the class's empty follow-up: nothing starts
    with_record(p, kClassAttacks[c]);
    // Carry set leaves the step and tick counts untouched, so no attack sequence runs without its
    // object.
    if (m68k_cs()) return;
    set_pw(p, pl::kAttackSteps, kAttackSteps[c].steps);
    set_pb(p, pl::kAttackTicks, kAttackSteps[c].ticks);
    set_pb(p, pl::kKnockbacks, 0);
    if (c >= 2) player_sound(kAttackSound);
}

void special_start(int c) {
    const uint32_t p = M68kRegs.A0;
    const uint16_t cost = kSpecialCost[c];
    const bool free = free_specials();
    // The PUSH3 path has checked the cost already; PUSH1 with PUSH2 has not, and gets a normal
    // attack here when vitality is short.
    if (!free && pw(p, pl::kVitality) < cost) {
        with_record(p, kAttackStarters[c]);
        return;
    }
    set_pb(p, pl::kSpecialTimer, kSpecialWait);
    if (!free) {
        const uint16_t left = static_cast<uint16_t>(pw(p, pl::kVitality) - cost);
        // Paying never brings vitality to 0: a player who has exactly the cost keeps 1.
        set_pw(p, pl::kVitality, left == 0 ? 1 : left);
    }
    player_mode_set(p, kModeScripted, 8, 4, 0);
    // Ends any attack still running, so that player_attack_follow does not go on with it during
    // the special.
    set_pw(p, pl::kAttackSteps, 0);
    // Byte offset of the player's 256-byte record, for example 512 for player 2.
    M68kRegs.D5 = 256 * player_number(p);
    M68kRegs.D3 = (c == 2 || c == 4) ? 1 : 0;
    with_record(p, special_attack_spawn);
}

}  // namespace

void attack_start_0() { attack_start(0); }
void attack_start_1() { attack_start(1); }
void attack_start_2() { attack_start(2); }
void attack_start_3() { attack_start(3); }
void attack_start_4() { attack_start(4); }
void special_start_0() { special_start(0); }
void special_start_1() { special_start(1); }
void special_start_2() { special_start(2); }
void special_start_3() { special_start(3); }
void special_start_4() { special_start(4); }

void player_buttons_step() {
    const uint32_t p = M68kRegs.A0;
    if (pw(p, pl::kTrapTimer) != 0 || frozen_byte_negative()) return;
    if (pw(p, pl::kAttackSteps) != 0) {
        // Classes 0 and 1 must finish all steps first. The others may attack again once both the
        // steps and the ticks left are below 3.
        if (player_class(p) < 2) return;
        if (pw(p, pl::kAttackSteps) >= 3 || pb(p, pl::kAttackTicks) >= 3) return;
    }
    const uint8_t input = player_input(p);
    const uint8_t presses = player_new_presses(p);
    if ((presses & kInPush3) != 0 && special_allowed(p) &&
        (free_specials() || pw(p, pl::kVitality) >= kSpecialCost[player_class(p)])) {
        run_starter(kSpecialStarters, p);
        return;
    }
    if ((presses & kInPush1) == 0) return;
    // The facing is set before the starter runs, so the attack starts with the new side. LEFT and
    // RIGHT together give right.
    if ((input & (kInRight | kInLeft)) != 0)
        set_pb(p, pl::kFacing, (input & (kInRight | kInLeft)) == kInLeft ? 0x20 : 0);
    // PUSH2 must be newly pressed in the same frame as PUSH1; holding it from earlier gives a
    // normal attack.
    const bool special = (presses & kInPush2) != 0 && special_allowed(p);
    run_starter(special ? kSpecialStarters : kAttackStarters, p);
}

void player_attack_follow() {
    const uint32_t p = M68kRegs.A0;
    // Copied ahead of the early returns, so the copy is kept up to date without an attack too.
    set_pb(p, pl::kFacingCopy, pb(p, pl::kFacing));
    const uint16_t steps = pw(p, pl::kAttackSteps);
    if (steps == 0) return;
    if (pw(p, pl::kTrapTimer) != 0 || frozen_byte_negative()) {
        set_pw(p, pl::kAttackSteps, 0);
        return;
    }
    const int c = player_class(p);
    // In the last two steps a held direction breaks off the attack once the ticks are down to the
    // class's threshold.
    if ((steps == 1 || steps == 2) && pb(p, pl::kAttackTicks) <= kCancelThreshold[c] &&
        (player_input(p) & kInDirections) != 0) {
        set_pw(p, pl::kAttackSteps, 0);
        return;
    }
    set_pb(p, pl::kAttackTicks, pb(p, pl::kAttackTicks) - 1u);
    // The local step count keeps its old value, so this frame still shows the step that just
    // ended: class 0 at step 3 stores 2 but plays sequence 2, which is 3 - 1.
    if (pb(p, pl::kAttackTicks) == 0) set_pw(p, pl::kAttackSteps, steps - 1u);
    // The steps' sequences, the airborne ones after them; a step count past
    // the table's eight sequences (never written by a starter) shows the last.
    int sequence = steps - 1 + (player_on_ground(p) ? 0 : kAirborneStepOffset[c]);
    if (sequence > kAttackSequences - 1) sequence = kAttackSequences - 1;
    player_anim(p, kAnimAttack, sequence);
    // Must come after player_anim, because the new tick count is read through the animation
    // position.
    if (pb(p, pl::kAttackTicks) == 0) set_pb(p, pl::kAttackTicks, m68k_read_b(plong(p, pl::kAnimPos) + 4));
    M68kRegs.A0 = p;
}

}  // namespace tallowmere
