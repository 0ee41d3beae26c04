// The computer's fetch and its level runner: a fetch reads control commands
// until an action command, whose operands it keeps; the level runner fetches
// or runs the fetched action at the fighter's level.
#pragma once
#include <cstdint>

namespace galvo {

// Interpreter globals, valid while one fighter's frame runs: run the level
// again (an action ended or a reaction ended on its first fetch), and run the
// action routine again (a reaction started or ended, or a move ended and the
// fighter stands again).
extern bool ai_rerun;
extern uint8_t cpu_step_again;

// One fetch at the fighter's level; a change of `cpu_aggression` since the
// scripts were chosen chooses them anew first.
void ai_fetch();
// An action command read by the fetch: its index and its operands.
void ai_read_action(uint8_t opcode);
// The step of `ai_level` chosen by `ai_phase`: fetch (then the action's first
// step in the same frame), or run the fetched action.
void ai_run_level();

}  // namespace galvo
