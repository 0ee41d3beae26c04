// What the basic fighter states call of engine parts that are not in the
// tree yet, with the names and arguments those parts give them; minimal
// stand-ins in pending_f-states.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/reactions/reactions.h"

namespace galvo {

// Character-module frame: the routines of the side's character table the
// states call (nonzero from a check: the character started a move).
void input_track();
int32_t stand_check();
int32_t crouch_check();
int32_t air_check();
int32_t move_end_check(int32_t side);
void normal_attack(int32_t side, int32_t frames, FighterRecord* fighter);
void special_move();
int32_t cpu_attack_start();  // computer air attacks: negative restarts the jump

// Hit reactions and round end: the action routines of hit reactions (7),
// round end (8, 9) and phase 2 (the round-end entry and the thrown, 10:
// reactions/reactions.h).
void hit_reaction_run();
void round_end_run();
void fighter_out_routine();

// Computer opponent: the deciding step of its standing action and the
// resume policy after a move, a reaction or a landing.
void cpu_stand_decide();
void ai_resume_policy();
// The reaction decisions (0 none, else the reaction to start) and starts,
// the opportunity pair asked first.
int32_t ai_opp_decide();
void ai_opp_start(int32_t reaction);
int32_t ai_threat_decide();
void ai_threat_start(int32_t reaction);
// 1 when a recovery's end started an opportunity reaction.
int32_t ai_opp_check_recovery();
// Set, the computer's step loop runs once more in this frame.
extern uint8_t cpu_step_again;

namespace pending {
// The stand-ins call this, when set, with the routine's name and the current
// fighter; its result is a check's result (0 otherwise).
extern int32_t (*states_hook)(const char* routine);
}  // namespace pending

}  // namespace galvo
