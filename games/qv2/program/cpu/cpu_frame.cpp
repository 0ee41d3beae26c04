#include "games/qv2/program/cpu/cpu_frame.h"

#include <cstdlib>

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/vitality/vitality_update.h"
#include "games/qv2/program/characters/cpu/cpu_modules.h"
#include "games/qv2/program/cpu/cpu_scripts.h"
#include "games/qv2/program/cpu/interpreter.h"
#include "games/qv2/program/cpu/machines.h"

namespace qv2 {

CpuSide cpu_sides[2];

namespace {

using galvo::FighterRecord;

constexpr uint8_t kArmedWithChance = 2;
constexpr uint16_t kReactionReach = 96;
constexpr uint8_t kDirNeither = 2;
constexpr int8_t kLeftEdge = 1, kRightEdge = 2;  // the fighter's edge_contact
constexpr uint8_t kCharacter8 = 8;

// The fight as the interpreter and the machines see it from one fighter.
class FightWorld : public ScriptWorld, public MachineWorld {
public:
    FightWorld(FighterRecord& f, CpuSide& side) : f_(f), o_(*f.opponent.get()), side_(side) {}

    uint8_t random() override { return galvo::random_byte(); }
    // Our chance tests: a pass more often the higher the computer's level.
    bool chance(Chance) override { return (galvo::random_byte() & 31) <= f_.cpu_level; }
    uint16_t distance() override { return uint16_t(f_.gap); }
    uint16_t metric() override { return uint16_t(f_.height_gap); }
    uint16_t test_distance(uint8_t type) override {
        const galvo::EffectObject* p = o_.own_projectile.get();
        if (p != nullptr && p->in_use && (type <= 2 || type == 13)) return uint16_t(std::abs(p->x_px() - f_.x_px()));
        return distance();
    }
    bool opponent_airborne() override { return o_.airborne != 0; }
    bool opponent_reached_height_limit() override { return o_.y_px() >= int16_t(f_.ai_air_min_height); }
    bool opponent_flagged_or_recovering() override { return o_.throw_mark != 0 || o_.action() == 7; }
    bool opponent_air_mark() override { return o_.air_attacking != 0; }
    bool throw_pending() override { return f_.cpu_throw_request != 0; }
    // Our reaction types: 0 an attacking opponent's punch, 1 its kick, within reach.
    uint8_t reaction_detect() override {
        if (!o_.attacking || f_.gap >= kReactionReach) return kNoReaction;
        return uint8_t(o_.attack_button & 1);
    }

    int16_t x() override { return f_.x_px(); }
    bool faces_left() override { return f_.facing == 0; }
    int16_t opponent_x() override { return o_.x_px(); }
    int16_t opponent_half_width() override { return o_.half_width; }
    // The screen edge the walk heads for stops it (a walk away from the
    // edge goes on), and so do the bodies touching while the walk's target
    // lies on the opponent's side: the fighter cannot get there, and would
    // walk in place for good.
    bool stop_pending() override {
        const int16_t x = f_.x_px();
        const bool toward_right = side_.script.ai_target_x > x;
        if (f_.edge_contact == (toward_right ? kRightEdge : kLeftEdge)) return true;
        const bool toward_opponent = toward_right == (o_.x_px() > x);
        return galvo::bodies_touching != 0 && toward_opponent;
    }
    bool projectile_out() override { return f_.own_projectile.get() != nullptr; }
    bool opponent_attacking() override { return o_.attacking != 0; }
    bool opponent_move_past_limit(uint8_t limit) override { return o_.frame_timer() > limit; }
    bool opponent_below(int16_t height) override { return o_.y_px() < height; }
    bool opponent_move_flags_clear() override { return !o_.attacking && !o_.air_attacking && !o_.throw_mark; }
    uint8_t character_wait(uint8_t index) override {
        const int8_t d = f_.cpu_delays[index & 7];
        return uint8_t(d > 0 ? d : 1);
    }
    bool move_done() override {
        if (!side_.requested) return true;
        if (++side_.request_frames >= kRequestFrames) return true;
        return f_.cpu_attack_request == 0 && f_.cpu_jump_request == 0 && f_.action() != 5;
    }

private:
    FighterRecord& f_;
    FighterRecord& o_;
    CpuSide& side_;
};

// The machines' requests into the bytes the computer states read.
void carry_requests(FighterRecord& f, CpuSide& side, const ScriptMachines& m) {
    const ScriptState& s = side.script;
    f.cpu_walk_dir = m.walking() ? m.walk_right() : kDirNeither;
    if (!(s.attacking || s.jumping)) {
        side.requested = 0;
        return;
    }
    if (side.requested) return;
    side.requested = 1;
    side.request_frames = 0;
    f.attack_button = s.attack_kind;
    f.strength = request_strength(s.attack_strength);
    f.cpu_throw_request = s.throw_request;
    f.cpu_special_request = s.special_request;
    if (s.jumping) {
        f.cpu_jump_kind = s.jump_kind;
        f.cpu_jump_request = 1;
        f.cpu_air_attack_armed = s.action == 2 ? 1 : 0;
    } else {
        f.cpu_attack_request = 1;
    }
}

FighterRecord& me() { return *galvo::hot_state().current_fighter.get(); }

}  // namespace

}  // namespace qv2

namespace galvo {

// The first edition's round start of a computer fighter: reactions armed
// with a chance, behaviour 0's script started, the command state cleared.
void ai_round_start() {
    FighterRecord& f = *hot_state().current_fighter.get();
    qv2::CpuSide& side = qv2::cpu_sides[f.side & 1];
    side = qv2::CpuSide{};
    qv2::ScriptState& s = side.script;
    s.ai_react_armed = qv2::kArmedWithChance;
    s.ai_index = 0;
    qv2::FightWorld world(f, side);
    qv2::ScriptInterpreter ai(s, qv2::cpu_scripts(f.character), world);
    ai.start();
    s.ai_level = s.ai_step = s.ai_phase = s.ai_status = 0;
    s.ai_command_done = 2;  // the first tick reads the first command
    f.cpu_walk_dir = qv2::kDirNeither;
}

// One frame of a computer fighter: unless it is stunned, the reaction gate
// (a reaction of type 16 ends once reactions may not start) and the current
// command's machine (not while hit or thrown); then the fighter's state,
// whose reaction points start the reactions.
void ai_frame() {
    FighterRecord& f = qv2::me();
    qv2::CpuSide& side = qv2::cpu_sides[f.side & 1];
    ++side.frames;
    // Character 8's frame counts its two extra timers; the engine's routine
    // runs this frame only outside the pause (frozen fighters only animate).
    if (f.character == qv2::kCharacter8) qv2::cpu8_frame_timers_tick(f);
    qv2::FightWorld world(f, side);
    qv2::ScriptInterpreter ai(side.script, qv2::cpu_scripts(f.character), world);
    qv2::ScriptMachines machines(side.script, ai, world);
    if (!side.script.data_error && f.action() != 7 && f.action() != 10) {
        ai.react_gate();
        ai.react_drop();
        machines.tick();
    }
    qv2::carry_requests(f, side, machines);
    cpu_action_step();
    player_vitality_update();
}

// A reaction point of the common states: a reaction the check allows starts
// (kind 1 saves the command, kind 2 switches without saving it again), its
// script's first command runs at once, and its requests replace the pending
// ones.
bool cpu_reaction_point() {
    FighterRecord& f = qv2::me();
    qv2::CpuSide& side = qv2::cpu_sides[f.side & 1];
    if (side.script.data_error) return false;
    qv2::FightWorld world(f, side);
    qv2::ScriptInterpreter ai(side.script, qv2::cpu_scripts(f.character), world);
    const int r = ai.react_check();
    if (r == 0) return false;
    ai.react_start(r);
    qv2::ScriptMachines machines(side.script, ai, world);
    machines.tick();
    f.cpu_attack_request = f.cpu_jump_request = 0;
    f.cpu_throw_request = f.cpu_special_request = 0;
    side.requested = 0;
    qv2::carry_requests(f, side, machines);
    return true;
}

// The check at a recovery's end is the other edition's second reaction
// source (its opportunities), which this edition has not.
bool cpu_recovery_reaction_point() { return false; }

}  // namespace galvo
