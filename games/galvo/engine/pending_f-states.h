// What the basic fighter states call of engine parts that are not in the
// tree yet, with the names and arguments those parts give them; minimal
// stand-ins in pending_f-states.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/reactions.h"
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

// Hit reactions and round end: reactions/reactions.h.

// Computer opponent (cpu/): the standing decision, the resume policy, the
// reaction decisions and the step loop's flag are real.

namespace pending {
// The stand-ins call this, when set, with the routine's name and the current
// fighter; its result is a check's result (0 otherwise).
extern int32_t (*states_hook)(const char* routine);
}  // namespace pending

}  // namespace galvo
