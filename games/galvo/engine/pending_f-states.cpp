/*
 * Routes each routine call through one optional function pointer, passing the routine's name, so
 * whatever is installed there decides what the checks return.
 */
#include "games/galvo/engine/pending_f-states.h"

#include "games/galvo/engine/pending_f-record.h"

namespace galvo {

namespace pending {
int32_t (*states_hook)(const char* routine);
}  // namespace pending

namespace {
// With no hook set the result is 0, which a check's caller reads as no move started.
int32_t hook(const char* routine) { return pending::states_hook ? pending::states_hook(routine) : 0; }
}  // namespace

void input_track() { hook("input_track"); }
int32_t stand_check() { return hook("stand_check"); }
int32_t crouch_check() { return hook("crouch_check"); }
int32_t air_check() { return hook("air_check"); }
int32_t move_end_check(int32_t) { return hook("move_end_check"); }
// Side, frames and fighter are dropped; the hook receives the name alone.
void normal_attack(int32_t, int32_t, FighterRecord*) { hook("normal_attack"); }
void special_move() { hook("special_move"); }
int32_t cpu_attack_start() { return hook("cpu_attack_start"); }


}  // namespace galvo
