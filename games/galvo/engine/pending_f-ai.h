// What the computer opponent's interpreter calls of engine parts that are not
// in the tree yet (the character modules, the computer fighter's own action
// routines, jumps and falls, throw boxes, the camera and the flow's round
// count), with the names and arguments those parts give them; minimal
// stand-ins in pending_f-ai.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Character modules (the module's init: pending_f-states.h): character 8's state
// dispatch (run alone while character 8's entrance plays); character 8's
// palette put back to the one its init saved; character 7's air-move byte.
void char_state_dispatch();
void char8_palette_restore();
uint8_t& char7_air_move(FighterRecord& f);

// Engine: the throw box `box` of the
// side's throw-box table loaded into the fighter, and its test against the
// opponent's body (nonzero on contact).
void throw_box_select(int box);
uint8_t throw_box_test();


// The computer fighter's action routines: the action table by `action`, and
// the round over, turn, crouch, guard, attack start and return to standing
// that the standing decision and the resume policy start.
void cpu_action_routine();
void cpu_round_over();
void cpu_turn();
void cpu_crouch();
void cpu_guard();
void cpu_attack_start(int form);
void cpu_return_to_stand();

// A projectile that can strike (its live byte).
uint8_t projectile_hit_live(const EffectObject& shot);

// Flow and camera: rounds played in this match (0 in the first round), the
// round-start entrance flag, the camera's scroll x.
extern uint8_t rounds_played;
extern uint8_t round_entrance;
extern int16_t camera_scroll_x;

namespace pending {
// Calls of the stand-ins above that matter to the interpreter's tests, by an
// id each: 1 module init, 3 walk, 6 start fall, 7 action routine, 8 round over, 9 turn, 10 crouch, 11
// guard, 12 attack start, 13 return to stand, 14 out routine, 15 state
// dispatch, 16 throw box select, 17 palette restore.
extern int ai_calls[32];
extern int ai_call_count;
// The answer of throw_box_test and the live byte every projectile gives.
extern uint8_t throw_box_answer;
extern uint8_t shot_live;
// Called, when set, by cpu_action_routine (tests drive the action here).
extern void (*action_hook)();
}  // namespace pending

}  // namespace galvo
