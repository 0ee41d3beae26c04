// The command machines of the first edition's computer opponent (`ai_tick`):
// once a frame the current command's machine takes a step (walk, approach,
// wait, jump, punch, kick, hold; the watch ends at once); a machine that ends
// marks the command finished and the tick reads the next command and runs
// its machine in the same frame.
#pragma once
#include <cstdint>

#include "games/qv2/program/cpu/interpreter.h"
#include "games/qv2/program/cpu/script_state.h"

namespace qv2 {

// What the machines ask of the fighter and the fight.
class MachineWorld {
public:
    virtual ~MachineWorld() = default;
    virtual uint8_t random() = 0;
    virtual int16_t x() = 0;                   // the fighter's x, in pixels
    virtual bool faces_left() = 0;
    virtual int16_t opponent_x() = 0;
    virtual int16_t opponent_half_width() = 0;
    virtual uint16_t distance() = 0;
    virtual bool stop_pending() = 0;           // a stop request ends a walk
    virtual bool projectile_out() = 0;         // the fighter's own projectile
    virtual bool opponent_attacking() = 0;
    virtual bool opponent_move_past_limit(uint8_t limit) = 0;  // its move time is past the limit
    virtual bool opponent_below(int16_t height) = 0;
    virtual bool opponent_move_flags_clear() = 0;
    virtual uint8_t character_wait(uint8_t index) = 0;  // the character's wait-table entry
    virtual bool move_done() = 0;              // the requested jump or attack has run its course
};

// The walk and approach tables and the two wait tables of the module.
extern const uint8_t kWalkTable[16];
extern const uint8_t kApproachTable[16];
extern const uint8_t kWaitTables[2][32];

// Walk and approach machines: the moving direction they leave in the state
// (`ai_dir_away`) and a walking flag the fighter's states read.
constexpr uint8_t kMaxTickRepeats = 8;

class ScriptMachines {
public:
    ScriptMachines(ScriptState& s, ScriptInterpreter& ai, MachineWorld& w) : s_(s), ai_(ai), w_(w) {}

    // One frame of the current command (ai_tick).
    void tick();
    // The fighter walks (toward the target) while this is set.
    bool walking() const { return walking_; }
    // The direction of that walk: 1 toward +x, 0 toward -x.
    uint8_t walk_right() const { return walk_right_; }

private:
    void step();
    void finish();
    void walk_begin(int16_t distance);
    void walk_step();
    void wait_begin();
    void wait_step();

    ScriptState& s_;
    ScriptInterpreter& ai_;
    MachineWorld& w_;
    bool repeat_ = false;
    bool walking_ = false;
    uint8_t walk_right_ = 0;
};

}  // namespace qv2
