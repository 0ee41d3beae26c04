// What the computer opponent's control commands call of its parts that are
// not in the tree yet (script selection and levels, the action fetch, the
// scripts' throw tests), with the names and arguments those parts give them;
// minimal stand-ins in pending_f-cpu.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

namespace galvo {

// Levels and script selection on the current fighter: into a sub-script
// (level 1), back to the main script (level 0), new main script and
// sub-script for `cpu_aggression`, the reaction enables put back.
void ai_enter_sub();
void ai_to_main();
void ai_choose_scripts();
void ai_restore_enables();
// An action command read by the fetch: its operands into `ai_args`.
void ai_read_action(uint8_t opcode);
// The scripts' throw tests: throw box `box` against the opponent; the
// permission of attack `action` (10 long, 12 short form) with `code`.
uint8_t ai_throw_check(int box);
uint8_t ai_throw_allowed(uint8_t code, uint8_t action);

namespace pending {
// Calls of the stand-ins above, in order (an id each: 1 enter_sub, 2 to_main,
// 3 choose_scripts, 4 restore_enables, 5 read_action, 6 throw_check, 7
// throw_allowed), and the answer the throw stand-ins give.
extern int cpu_calls[16];
extern int cpu_call_count;
extern uint8_t throw_answer;
}  // namespace pending

}  // namespace galvo
