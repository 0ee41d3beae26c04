#include "games/galvo/engine/pending_f-states.h"

namespace galvo {

namespace pending {
int32_t (*states_hook)(const char* routine);
}  // namespace pending

namespace {
int32_t hook(const char* routine) { return pending::states_hook ? pending::states_hook(routine) : 0; }
}  // namespace

void input_track() { hook("input_track"); }
int32_t stand_check() { return hook("stand_check"); }
int32_t crouch_check() { return hook("crouch_check"); }
int32_t air_check() { return hook("air_check"); }
int32_t move_end_check(int32_t) { return hook("move_end_check"); }
void normal_attack(int32_t, int32_t, FighterRecord*) { hook("normal_attack"); }
void special_move() { hook("special_move"); }
int32_t cpu_attack_start() { return hook("cpu_attack_start"); }

void hit_reaction_run() { hook("hit_reaction_run"); }
void round_end_run() { hook("round_end_run"); }
void fighter_out_routine() { hook("fighter_out_routine"); }
void cpu_stand_decide() { hook("cpu_stand_decide"); }
void ai_resume_policy() { hook("ai_resume_policy"); }
int32_t ai_opp_decide() { return hook("ai_opp_decide"); }
void ai_opp_start(int32_t) { hook("ai_opp_start"); }
int32_t ai_threat_decide() { return hook("ai_threat_decide"); }
void ai_threat_start(int32_t) { hook("ai_threat_start"); }
int32_t ai_opp_check_recovery() { return hook("ai_opp_check_recovery"); }
uint8_t cpu_step_again;

}  // namespace galvo
