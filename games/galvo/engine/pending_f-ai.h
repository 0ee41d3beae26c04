// What the computer opponent's interpreter calls of engine parts that are not
// in the tree yet (character routines, the camera and the entrance flag), with the names and arguments those parts give them; minimal
// stand-ins in pending_f-ai.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Character modules (the module's init: characters/character_module.h): character 8's
// state dispatch (run alone while its entrance plays) and its palette put
// back to the one its init saved.
void char_state_dispatch();
void char8_palette_restore();

// Flow and camera: the round-start entrance flag, the camera's scroll x
// (the rounds played are the match's round index, judge/match_state.h).
extern uint8_t round_entrance;
extern int16_t camera_scroll_x;

namespace pending {
// Calls of the stand-ins above, by an id each: 15 state dispatch, 17 palette
// restore.
extern int ai_calls[32];
extern int ai_call_count;
}  // namespace pending

}  // namespace galvo
