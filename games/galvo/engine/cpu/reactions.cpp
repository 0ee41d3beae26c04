/*
 * Decides when the computer's fighter leaves its script to react, and how it gets back. The tick
 * and scan functions turn distance, attack state and chance into flags and a seen kind, the decide
 * functions turn those into a code, and the start functions record the kind and switch level and
 * script. Detection therefore has to run before the decision, and the decision before the start. A
 * reaction remembers the level to return to, and the resume policy picks the script position
 * afterwards.
 */
#include "games/galvo/engine/cpu/reactions.h"

#include <cstdlib>

#include "games/galvo/engine/characters/projectile_fields.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/cpu/chance.h"
#include "games/galvo/engine/cpu/distance_tests.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/script_select.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/characters/char7/char7.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {
namespace {

FighterRecord& me() { return *hot_state().current_fighter; }
FighterRecord& opp() { return *me().opponent; }

uint16_t u16(int v) { return uint16_t(v); }

constexpr int8_t kCoolFrames = 30;

// A failed chance: one more draw thrown away.
void draw_away() { (void)random_byte(); }

bool in_zone() {
    const FighterRecord& f = me();
    const FighterRecord& o = opp();
    const int front = o.x_px() + (o.facing == 1 ? o.half_width : -o.half_width);
    // The offsets are signed; the sizes are read unsigned, so character 7's
    // x size of 128 stays 128.
    const int x_size = uint8_t(f.ai_zone[2]), y_size = uint8_t(f.ai_zone[3]);
    // A negative difference wraps to a large unsigned value, so one compare checks both ends of
    // the range: -1 becomes 65535 and fails.
    return u16(f.x_px() + f.ai_zone[0] - front) <= 2 * x_size &&
           u16(f.y_px() + f.ai_zone[1] - o.y_px() + y_size) <= 2 * y_size;
}

// ai_opp_enter, and its threat form with levels 2 and 3 exchanged.
void enter(int r, bool threat) {
    FighterRecord& f = me();
    const int own = threat ? 2 : 3;
    const int other = threat ? 3 : 2;
    auto pick = threat ? ai_pick_threat_script : ai_pick_opp_script;
    if (r == 3) return ai_reaction_end(1);
    if (r == 2) {
        ai_restore_enables();
        pick();
        return ai_reaction_end(0);
    }
    if (f.ai_level == 0) {
        f.ai_return_level = 0;
        ai_save_enables();
    } else {
        ai_restore_enables();
        // Passing straight from one reaction to the other keeps the first return level: level 1,
        // then threat level 2, then opportunity level 3 still goes back to 1, not to the
        // interrupted threat.
        if (f.ai_level != other) f.ai_return_level = f.ai_level;
    }
    f.ai_level = int8_t(own);
    pick();
    ai_reaction_end(0);
}

void end_reaction(int a, bool restate) {
    FighterRecord& f = me();
    if (a != 0) {
        f.ai_level = f.ai_return_level;
        ai_restore_enables();
        f.ai_phase = 0, f.ai_step = 0, f.ai_flow = 0;
        f.cpu_attack_started = 0, f.cpu_attack_request = 0, f.cpu_guard_request = 0, f.cpu_jump_request = 0;
        f.cpu_walk_dir |= 2;
        ai_select_scripts();
    } else {
        f.ai_sub_trigger = 0, f.ai_sub_timer = 0, f.ai_sub_cool = 0;
        f.cpu_attack_request = 0, f.cpu_jump_request = 0, f.cpu_air_attack_armed = 0, f.cpu_crouch_request = 0;
        f.ai_phase = 0, f.ai_step = 0, f.cpu_guard_request = 0;
        f.cpu_walk_dir |= 2;
    }
    if (restate) cpu_step_again = 1;
}

uint8_t header_of_level(const FighterRecord& f) {
    switch (f.ai_level) {
        case 0: return f.ai_header0;
        case 1: return f.ai_header1;
        case 2: return f.ai_header2;
        default: return f.ai_header3;
    }
}

// Policies hand on to one another but cannot loop: 2 leads to 0 or 1, 1 to 3 and up, 6 to 4 or 5,
// and 5 to 3. Header 0x42 at level 0 gives policy 1, then 3 + 2 = 5, then 3, which sets the main
// script back to position 1.
void policy(int p, uint8_t h) {
    FighterRecord& f = me();
    switch (p) {
        case 0: f.ai_phase = 0, f.ai_step = 0; return;
        case 1:
            f.ai_phase = 0, f.ai_step = 0;
            if (f.ai_level >= 2) return end_reaction(1, false);
            // A valid header leads on to policies 3 to 7.
            return policy(3 + ((h >> 5) > 4 ? 0 : h >> 5), h);
        case 2: return policy(ai_chance_word(kCpuChanceFollowWord) ? 0 : 1, h);
        case 3:
            if (f.ai_level == 0) {
                f.ai_pos0 = 1;
            } else {
                ai_restore_enables();
                f.ai_pos1 = 1;
            }
            return;
        case 4:
            // Enables are saved on leaving level 0; saving again at level 1 would overwrite the
            // main script's set with the sub-script's.
            if (f.ai_level == 0) {
                f.ai_level = 1;
                ai_save_enables();
            }
            f.ai_watch_low = 0;
            return ai_choose_scripts();
        case 5:
            if (f.ai_level == 0) return policy(3, h);
            f.ai_sub_trigger = 0, f.ai_sub_timer = 0, f.ai_sub_cool = 0;
            ai_restore_enables();
            f.ai_level = 0;
            f.ai_pos0 = 1;
            // The tick clears its fields outside level 0, so the level is changed first; near the
            // opponent this call loads a fresh delay.
            return ai_sub_timer_tick();
        case 6: return policy(ai_chance_word(kCpuChanceScriptWord) ? 4 : 5, h);
        default: return cpu_stand_entry();
    }
}

}  // namespace

// The branch order makes a small state machine: cool down, hold a won trigger, count down, load a
// delay. A loaded delay of 3 rolls on the third following call, and a lost roll waits out 30 calls
// before the next load. Moving away or leaving level 0 clears it all.
void ai_sub_timer_tick() {
    FighterRecord& f = me();
    const bool near = std::abs(f.x_px() - opp().x_px()) <= f.half_width + 64;
    if (f.ai_level != 0 || !near) {
        f.ai_sub_trigger = 0, f.ai_sub_cool = 0, f.ai_sub_timer = 0;
    } else if (f.ai_sub_cool != 0) {
        --f.ai_sub_cool;
    } else if (f.ai_sub_trigger) {
    } else if (f.ai_sub_timer != 0) {
        if (--f.ai_sub_timer == 0) {
            if (ai_chance_word(kCpuChanceReactWord)) {
                f.ai_sub_trigger = 1;
            } else {
                f.ai_sub_cool = kCoolFrames;
            }
        }
    } else {
        f.ai_sub_timer = f.cpu_delays[1];
    }
}

// The detector runs even while cooling or already set, which keeps the seen kind current for
// ai_threat_decide. A set flag holds until the detector fails or the mode turns 0, so a won chance
// is not rolled again every frame.
void ai_threat_tick() {
    FighterRecord& f = me();
    if (f.ai_threat_mode == 0 || !ai_threat_detect()) {
        f.ai_threat_cool = 0, f.ai_threat = 0;
    } else if (f.ai_threat_cool != 0) {
        --f.ai_threat_cool;
        f.ai_threat = 0;
    } else if (f.ai_threat) {
    } else if (f.ai_threat_mode == 1) {
        f.ai_threat = 1;
    } else if (ai_chance_word(kCpuChanceCounterWord)) {
        f.ai_threat = 1;
    } else {
        // The extra draw advances the random sequence, so removing it would shift later outcomes.
        draw_away();
        f.ai_threat_cool = kCoolFrames;
    }
}

bool ai_threat_detect() {
    FighterRecord& f = me();
    const FighterRecord& o = opp();
    if (const EffectObject* shot = o.own_projectile.get(); shot && projectile_fields(shot).hit_live) {
        const int k = shot_byte(*shot, 16);
        if (ai_threat_in_reach(k, *shot)) {
            f.ai_threat_kind_seen = int8_t(k);
            return true;
        }
    }
    // Also reached when a live projectile is out of reach. Frame byte 23 is read as signed, so
    // 0x80 and above mean no threat.
    if (o.air_attacking || o.attacking) {
        int k = int8_t(frame_byte(o, 23));
        if (k >= 0 && ai_threat_in_reach(k, o)) {
            k = ai_threat_kind_remap(k);
            // Kind 0 counts as a threat from a projectile but not from the opponent's own attack
            // frame.
            if (k != 0) {
                f.ai_threat_kind_seen = int8_t(k);
                return true;
            }
        }
    }
    return false;
}

// Kinds 6 and 24 become 23 for an airborne opponent near a screen edge, heading for it (on the
// right, vx 0 counts too) and within reach entry 23. At screen x 50 with vx below 0 the kind
// changes; at 200 it stays.
int ai_threat_kind_remap(int k) {
    const FighterRecord& o = opp();
    if ((k != 6 && k != 24) || !o.airborne) return k;
    const uint16_t* reach = console::Ref32<const uint16_t>::from_raw(
        hot_state().fighter_table[me().side & 1].words[kCpuDistancesWord]).get();
    const bool close = reach && u16(o.gap) <= reach[23];
    const uint16_t p = u16(o.x_px() - camera.x_px());
    if (p < 96) return o.vx < 0 && close ? 23 : k;
    if (p >= 288) return o.vx >= 0 && close ? 23 : k;
    return k;
}

void ai_opp_scan() {
    FighterRecord& f = me();
    const FighterRecord& o = opp();
    // Cooldowns drop before the tests, so a kind set to 30 can roll again on the 30th scan.
    for (int8_t& c : f.ai_react_cool)
        if (c != 0) --c;
    f.ai_opp_seen = 0;
    if (f.ai_react_enable[4] && f.ai_react_cool[4] == 0 && (o.dizzy || o.dizzy_pending)) {
        if (ai_opp_chance(4)) {
            f.ai_opp_seen |= 1;
            f.ai_opp_seen_kind = 4;
            return;
        }
        draw_away();
        f.ai_react_cool[4] = kCoolFrames;
    }
    if (f.ai_react_enable[3] && f.ai_react_cool[3] == 0 && in_zone()) {
        if (ai_opp_chance(3)) {
            f.ai_opp_seen |= 1;
            f.ai_opp_seen_kind = 3;
        } else {
            draw_away();
            f.ai_react_cool[3] = kCoolFrames;
        }
    }
}

int ai_opp_check_recovery() {
    FighterRecord& f = me();
    const int k = f.cpu_opp_check_kind;
    if (k < 0 || k >= 16 || !f.ai_react_enable[k] || f.ai_react_cool[k] != 0) return 0;
    // The chance is drawn before the blocked and started flags are read, so a win can still return
    // 0.
    if (!ai_opp_chance(k)) {
        draw_away();
        f.ai_react_cool[k] = kCoolFrames;
        return 0;
    }
    int r = 0;
    if (f.ai_opp_blocked || f.ai_opp_started) {
        r = 0;
    } else if (f.ai_level == 3) {
        if (k != f.ai_opp_kind) f.ai_opp_started = 1, r = 2;
    } else {
        f.ai_opp_started = 1, r = 1;
    }
    if (r == 0) return 0;
    f.ai_opp_kind = int8_t(k);
    enter(r, false);
    return 1;
}

int ai_opp_decide() {
    FighterRecord& f = me();
    if (f.ai_opp_blocked || f.ai_opp_started) return 0;
    if (f.ai_level == 3) {
        if (f.ai_opp_seen & 1) {
            if (f.ai_opp_seen_kind == f.ai_opp_kind) return 0;
            f.ai_opp_started = 1;
            return 2;
        }
        return f.ai_opp_hold ? 0 : 3;
    }
    if (!(f.ai_opp_seen & 1)) return 0;
    f.ai_opp_started = 1;
    return 1;
}

void ai_opp_start(int r) {
    me().ai_opp_kind = me().ai_opp_seen_kind;
    enter(r, false);
}

int ai_threat_decide() {
    FighterRecord& f = me();
    // An opportunity reaction or an attack already started blocks even the ending of a threat
    // reaction, so code 3 has to wait.
    if (f.ai_opp_started || f.ai_threat_started || f.cpu_attack_started) return 0;
    if (f.ai_level == 2) {
        if (f.ai_threat) {
            if (f.ai_threat_kind_seen == f.ai_threat_kind) return 0;
            f.ai_threat_started = 1;
            return 2;
        }
        return f.ai_threat_hold ? 0 : 3;
    }
    if (!f.ai_threat) return 0;
    f.ai_threat_started = 1;
    return 1;
}

void ai_threat_start(int r) {
    me().ai_threat_kind = me().ai_threat_kind_seen;
    enter(r, true);
}

void ai_reaction_end(int a) { end_reaction(a, a != 2); }

void ai_reaction_abort() {
    // Code 2 ends the reaction without setting cpu_step_again; ai_rerun asks for the level to run
    // again instead.
    ai_reaction_end(2);
    ai_rerun = true;
}

void ai_resume_policy() {
    FighterRecord& f = me();
    f.ai_sub_trigger = 0, f.ai_sub_timer = 0, f.ai_sub_cool = 0;
    f.cpu_attack_request = 0, f.cpu_jump_request = 0, f.cpu_air_attack_armed = 0, f.cpu_guard_request = 0;
    f.cpu_attack_started = 0;
    char7_air_move(f) = 0;
    f.cpu_walk_dir |= 2;
    // Read before policy can change the level, since its later steps still need the header of the
    // script that was running.
    const uint8_t h = header_of_level(f);
    policy((h & 15) >> 1, h);
}

}  // namespace galvo
