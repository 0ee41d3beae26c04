/*
 * Each routine logs an id in a call list and does nothing else, except that both throw tests
 * return throw_answer whatever their arguments.
 */
#include "games/galvo/engine/pending_f-cpu.h"

namespace galvo {

namespace pending {
int cpu_calls[16];
int cpu_call_count = 0;
uint8_t throw_answer = 0;
}  // namespace pending

namespace {
void note(int id) {
    // The count keeps rising past 16, so it can exceed the ids stored.
    if (pending::cpu_call_count < 16) pending::cpu_calls[pending::cpu_call_count] = id;
    ++pending::cpu_call_count;
}
}  // namespace

void ai_enter_sub() { note(1); }
void ai_to_main() { note(2); }
void ai_choose_scripts() { note(3); }
void ai_restore_enables() { note(4); }
void ai_read_action(uint8_t) { note(5); }
uint8_t ai_throw_check(int) {
    note(6);
    return pending::throw_answer;
}
uint8_t ai_throw_allowed(uint8_t, uint8_t) {
    note(7);
    return pending::throw_answer;
}

}  // namespace galvo
