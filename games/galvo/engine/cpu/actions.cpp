/*
 * Runs the current action of the fighter in current_fighter, turning script operands into cpu_
 * request fields. Each action uses ai_step as its state: 0 reads the operands and sets up, and
 * later values check each frame whether to go on. Finishing goes through ai_action_done, which
 * resets the step and sets ai_rerun. Waits and walks report through ai_wait_result, so they can
 * also be cut short by the sub-script's trigger; jumps, attacks and guards do not pass there.
 */
#include "games/galvo/engine/cpu/actions.h"

#include <cstdlib>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/cpu/action_tables.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/cpu/script_select.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/fight/fight_state.h"

namespace galvo {
namespace {

FighterRecord& me() { return *hot_state().current_fighter; }
FighterRecord& opp() { return *me().opponent; }

uint16_t u16(int v) { return uint16_t(v); }

// Counts a wait down; true while frames are left.
bool count_left() { return --me().ai_wait_count != 0; }

// Bit 1 makes cpu_walk_dir neither 0 (left) nor 1 (right), while the low bit keeps the last
// direction. The crouch request is left out on purpose of the list: a crouch outlasts the action
// that set it.
void drop_requests() {
    FighterRecord& f = me();
    f.cpu_jump_request = 0, f.cpu_attack_request = 0, f.cpu_guard_request = 0;
    f.cpu_walk_dir |= 2;
}

// ---- 0x00 wait ----

bool wait_check() {
    FighterRecord& f = me();
    const FighterRecord& o = opp();
    // True means keep waiting. Kind 2 ends when the opponent lands, or has a negative opp_vmotion
    // and is no higher than the set height; kind 3 ends when the gap closes below its limit or
    // time runs out; kind 5 needs both the gap and the height condition, or the time-out.
    switch (f.ai_args[0] >> 1) {
        case 0:
        case 6: return count_left();
        case 1: return bool(f.own_projectile);
        case 2: return o.airborne && (f.opp_vmotion >= 0 || u16(o.y_px()) > f.ai_wait_height);
        case 3: return u16(f.gap) >= f.ai_wait_gap && count_left();
        case 4: return !(frame_byte(o, 8) | frame_byte(o, 9) | frame_byte(o, 10) | frame_byte(o, 11));
        case 5:
            return count_left() &&
                   (u16(f.gap) >= f.ai_wait_gap || f.opp_vmotion >= 0 || u16(o.y_px()) > f.ai_wait_height);
        default: return false;
    }
}

void wait_action() {
    FighterRecord& f = me();
    if (f.ai_step != 0) return ai_wait_result(wait_check());
    f.ai_step = 1;
    drop_requests();
    const uint8_t p = f.ai_args[1];
    switch (f.ai_args[0] >> 1) {
        case 0: f.ai_wait_count = f.cpu_delays[p & 7]; break;
        case 1:
        case 4: break;
        case 2:
            f.ai_wait_height = uint16_t(p + 40);
            // With the opponent on the ground there is no descent to wait for.
            if (!opp().airborne) return ai_action_done();
            break;
        case 3:
            f.ai_wait_gap = p;
            f.ai_wait_count = int8_t(ai_wait_timeouts[random_byte() & 31]);
            break;
        case 5:
            f.ai_wait_gap = p;
            f.ai_wait_height = f.ai_args[2];
            f.ai_wait_count = int8_t(ai_wait_timeouts[random_byte() & 31]);
            return;  // no check in the first frame
        case 6: f.ai_wait_count = int8_t(p); break;
        default:
            ai_data_error(AiDataError::command);
            return ai_action_done();
    }
    // The set-up frame is counted too, so a count of 1 is already used up here.
    ai_wait_result(wait_check());
}

// ---- 0x02 and 0x04 walks ----

// The wall the fighter walks into blocks the walk.
bool wall_blocks() {
    const FighterRecord& f = me();
    // Edge contact goes before object contact. Both count from 1, so contact 1 blocks direction 0
    // (left) and contact 2 blocks direction 1 (right).
    const int w = f.edge_contact ? f.edge_contact : f.object_contact;
    return w != 0 && w - 1 == f.cpu_walk_dir;
}

void walk_check() {
    const FighterRecord& f = me();
    // Adding 4 and comparing unsigned accepts 4 pixels either side: for target 300, x from 296 to
    // 304 gives 0 to 8, and anything lower wraps to a large value.
    if (u16(f.x_px() - f.ai_target_x + 4) < 9 || bodies_touching) return ai_action_done();
    ai_wait_result(!wall_blocks());
}

void walk_action() {
    FighterRecord& f = me();
    if (f.ai_step != 0) return walk_check();
    f.ai_step = 1;
    f.cpu_crouch_request = 0, f.cpu_jump_request = 0;
    const uint8_t d = f.ai_args[0];
    // Bit 7 means away from the facing side. With facing 1 and operand 0x85 the direction is 0 and
    // the fixed distance is entry 5, 80 pixels, so a fighter at x 400 heads for 320.
    f.cpu_walk_dir = uint8_t((d >> 7) ^ f.facing);
    const int length = (d & 0x40) ? ai_random_walks[d & 7][random_byte() & 31] : ai_walk_distances[d & 15];
    f.ai_target_x = int16_t(f.cpu_walk_dir == 1 ? f.x_px() + length : f.x_px() - length);
    walk_check();
}

void passing_check() {
    FighterRecord& f = me();
    f.cpu_walk_dir = ai_target_from_opponent();
    // Here the walk ends by passing the target, not by coming near it: the direction then no
    // longer equals the facing.
    ai_wait_result(f.cpu_walk_dir == f.facing && !bodies_touching && !wall_blocks());
}

void relative_walk_step() {
    // The direction is worked out again each frame, so the walk can turn round when the opponent
    // moves.
    me().cpu_walk_dir = ai_target_from_opponent();
    walk_check();
}

void relative_walk_action() {
    FighterRecord& f = me();
    if (f.ai_step == 2) return passing_check();
    if (f.ai_step != 0) return relative_walk_step();
    f.ai_step = 1;
    f.cpu_crouch_request = 0, f.cpu_jump_request = 0;
    const uint8_t code_in = f.ai_args[0];
    const uint8_t n = f.ai_args[1];
    if (n != 0) {
        f.ai_target_offset = (code_in & 0x80) ? int16_t(-int8_t(n)) : int16_t(n);
        // The low bit selects the passing walk only when a distance is given; with distance 0 the
        // same bits are a table code.
        if (code_in & 1) {
            f.ai_step = 2;
            return passing_check();
        }
    } else {
        uint8_t code = code_in;
        // The drawn code replaces the low bits but keeps the sign in bit 7. Operand 0x42 with draw
        // 31 gives code 8, an offset of 144.
        if (code_in & 0x40) code = uint8_t(ai_relative_codes[code_in & 7][random_byte() & 31] | (code_in & 0x80));
        const int offset = ai_relative_offsets[code & 15];
        f.ai_target_offset = int16_t((code & 0x80) ? -offset : offset);
    }
    f.cpu_walk_dir = ai_target_from_opponent();
    relative_walk_step();
}

// ---- 0x06 crouch, 0x08 jump ----

void crouch_action() {
    // Operand 0 crouches and any other value stands up; either way the action is over in the same
    // frame.
    me().cpu_crouch_request = me().ai_args[0] == 0 ? 1 : 0;
    ai_action_done();
}

void jump_action() {
    FighterRecord& f = me();
    // Step 1 waits for the take-off. Without it, a fighter still on the ground after the request
    // would pass for one that has landed.
    if (f.ai_step == 1) {
        if (f.airborne) f.ai_step = 2;
        return;
    }
    if (f.ai_step == 2) {
        // Character 7 must also have finished its air move before the jump counts as over.
        if (f.airborne == 0 && (f.character != 7 || char7_air_move(f) == 0)) {
            f.cpu_jump_request = 0;
            ai_action_done();
        }
        return;
    }
    const uint8_t j = f.ai_args[0], a = f.ai_args[1];
    f.ai_step = 1;
    f.cpu_jump_request = 1;
    f.cpu_crouch_request = 0, f.cpu_special_request = 0, f.cpu_air_alt = 0, f.cpu_throw_request = 0;
    f.cpu_air_attack_armed = 0;
    f.ai_air_code = a;
    f.ai_air_reach_high = f.ai_args[2];
    f.ai_air_reach_low = f.ai_args[3];
    f.cpu_direction = f.facing;
    f.cpu_jump_kind = j & 15;
    if ((j & 0xF0) == 0) return;
    // A failed draw leaves a plain jump, as the air attack was disarmed above. With j 0x21 and a
    // 0x14, a draw that succeeds arms button 1 at strength 2 on jump kind 1.
    if ((a & 0x10) && !ai_chance_word(kCpuChanceAttackWord)) return;
    if (a & 0x80) f.cpu_throw_request = 1;
    f.cpu_air_attack_armed = 1;
    f.attack_kind = 2;
    f.strength = (a & 15) / 2;
    if (j & 0x80) f.cpu_air_alt = 1;
    f.attack_button = (j & 0x20) ? 1 : 0;
}

// ---- 0x0A and 0x0C attacks ----

// The crouch copy of attacks at levels 0, 1 and 3 under 0x96.
void watch_low() {
    FighterRecord& f = me();
    if (f.ai_level != 2 && f.ai_watch_low) f.cpu_crouch_request = frame_byte(opp(), 18) ? 1 : 0;
}

// One set-up of the long form; 1 when a second projectile is turned into the
// normal attack of its second operand and the set-up runs again.
int ai_attack_setup() {
    FighterRecord& f = me();
    f.cpu_attack_request = 1;
    f.cpu_direction = f.facing;
    watch_low();
    f.attack_button = 0, f.cpu_throw_request = 0, f.cpu_repeat = 0, f.cpu_special_request = 0;
    const uint8_t a = f.ai_args[0], b = f.ai_args[1];
    // The first operand selects the form by range: below 0x40 a normal attack, to 0x4F a repeated
    // one, to 0x7F a special, to 0xBF a throw. Thus 0x54 with second operand 4 is special 2 at
    // strength 2.
    if (a < 0x40) {
        f.strength = a / 2;
    } else if (a < 0x50) {
        f.strength = (a & 15) / 2;
        f.cpu_repeat_count = int8_t(b - 1);
        f.cpu_repeat = 1;
    } else if (a < 0x80) {
        f.attack_button = (a & 15) / 2;
        f.strength = b / 2;
        f.cpu_drift = int8_t(f.ai_args[2]);
        f.cpu_attack_row = f.ai_args[3];
        f.cpu_special_request = 2;
        const uint16_t shots = f.character < kCpuCharacters ? ai_projectile_specials[f.character] : 0;
        // While the fighter's own projectile is out, the second operand becomes the first. In the
        // example above the next set-up reads 4, a normal attack of strength 2, and its opening
        // lines clear the special request.
        if (((shots >> f.attack_button) & 1) && f.own_projectile) {
            f.attack_button = 0;
            f.ai_args[0] = b;
            f.ai_args[2] = 0;
            return 1;
        }
    } else if (a < 0xC0) {
        f.cpu_throw_request = 1;
        f.strength = (a & 0x7F) / 2;
    } else {
        ai_data_error(AiDataError::command);
    }
    return 0;
}

void attack_wait() {
    // Nothing in the attack actions clears this request after the set-up; the action lasts until
    // other code does.
    if (me().cpu_attack_request == 0) ai_action_done();
}

void long_attack_action() {
    FighterRecord& f = me();
    if (f.ai_step != 0) return attack_wait();
    f.ai_step = 1;
    // A replacement names a normal attack, so the set-up runs at most twice;
    // a replacement that names another projectile is bad data.
    if (ai_attack_setup() == 1 && ai_attack_setup() == 1) {
        ai_data_error(AiDataError::command);
        f.cpu_special_request = 0;
    }
}

void short_attack_action() {
    FighterRecord& f = me();
    if (f.ai_step != 0) return attack_wait();
    const uint8_t a = f.ai_args[0], b = f.ai_args[1];
    f.ai_step = 1;
    f.cpu_attack_request = 1;
    // The direction comes from the side of x 640 the fighter is on, not from its facing as in the
    // long form.
    f.cpu_direction = u16(f.x_px()) <= 640 ? 1 : 0;
    watch_low();
    f.attack_button = 1;
    f.cpu_special_request = 0, f.cpu_repeat = 0;
    f.cpu_throw_request = (a & 0x80) ? 1 : 0;
    if ((a & 0x7F) < 0x40) {
        f.strength = (a & 0x7F) / 2;
    } else {
        f.strength = (a & 15) / 2;
        // The count is taken whole, where the long form stores one less. Operand 0xC6 asks for a
        // throw with strength 3, repeated.
        f.cpu_repeat_count = int8_t(b);
        f.cpu_repeat = 1;
    }
}

// ---- 0x0E guard ----

bool ai_guard_go_on() {
    FighterRecord& f = me();
    if (!f.cpu_guard_any) {
        const FighterRecord& o = opp();
        const int k = f.ai_threat_kind;
        const EffectObject* shot = o.own_projectile.get();
        // The threat kind is range-checked before it indexes the table, and decides whether the
        // projectile or the opponent's own frame can end the guard.
        const bool watch_shot = shot && k >= 0 && k < kAiThreatKinds && ai_projectile_kinds[k];
        if (watch_shot ? shot_byte(*shot, 15) : frame_byte(o, 22)) return false;
    }
    // Time is counted last, so it runs down only while the request and the threat both hold. A
    // time of 2 covers the set-up frame and runs out on the next check.
    return f.cpu_guard_request && f.ai_threat && --f.cpu_guard_time != 0;
}

void guard_action() {
    FighterRecord& f = me();
    if (f.ai_step != 0) {
        if (f.ai_step == 1 && ai_guard_go_on()) return;
        f.cpu_guard_request = 0;
        return ai_action_done();
    }
    const uint8_t g = f.ai_args[0];
    f.cpu_guard_request = 1;
    f.ai_step = 1;
    f.cpu_guard_any = 0;
    // These two are tested first because the last branch would take their bit 7 as cpu_guard_any
    // and draw a time instead of reading it from the operand.
    if (g == 0xC1 || g == 0xC2) {
        f.cpu_guard_kind = g & 0x7F;
        f.cpu_guard_time = int8_t(f.ai_args[1]);
    } else if (g <= 2) {
        f.cpu_guard_kind = g;
        f.cpu_guard_time = int8_t(ai_guard_times[random_byte() & 31]);
    } else if (g == 3 || g == 0x83) {
        f.cpu_guard_kind = g == 3 ? 0 : 2;
        f.cpu_guard_time = 2;
    } else {
        f.cpu_guard_any = g & 0x80;
        f.cpu_guard_kind = g & 0x7F;
        f.cpu_guard_time = int8_t(ai_guard_times[random_byte() & 31]);
    }
    if (!ai_guard_go_on()) {
        f.cpu_guard_request = 0;
        // The action is not finished in this frame: step 2 makes the next one skip the check and
        // go straight to the end.
        f.ai_step = 2;
    }
}

}  // namespace

void ai_action_done() {
    FighterRecord& f = me();
    // Step 0 makes the next action begin with its set-up.
    f.ai_phase = 0, f.ai_step = 0;
    drop_requests();
    ai_rerun = true;
}

// The sub-script's trigger taken: it starts again from position 1 while the
// main script keeps its position.
void ai_sub_trigger_enter() {
    FighterRecord& f = me();
    ai_save_enables();
    f.ai_level = 1;
    f.ai_pos1 = 1;
    ai_action_done();
}

void ai_wait_result(bool go_on) {
    FighterRecord& f = me();
    // An action that ends is handled first; the trigger interrupts only one that would go on, and
    // only from the main script, level 0.
    if (!go_on) return ai_action_done();
    if (f.ai_level == 0 && f.ai_sub_trigger) ai_sub_trigger_enter();
}

void ai_run_action() {
    // The index is half the code in the section headings, so 5 is the long attack, 0x0A. The mask
    // keeps it within the eight actions.
    switch (me().ai_action & 7) {
        case 0: return wait_action();
        case 1: return walk_action();
        case 2: return relative_walk_action();
        case 3: return crouch_action();
        case 4: return jump_action();
        case 5: return long_attack_action();
        case 6: return short_attack_action();
        default: return guard_action();
    }
}

}  // namespace galvo
