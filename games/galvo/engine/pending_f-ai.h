// What the computer opponent's interpreter calls of engine parts that are not
// in the tree yet (the entrance flag), with the names and arguments those parts give them; minimal
// stand-ins in pending_f-ai.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Flow: the round-start entrance flag (the rounds played are the match's
// round index, judge/match_state.h; the camera is the battle screen's).
extern uint8_t round_entrance;

namespace pending {
// Calls of the stand-ins, by an id each (none is left).
extern int ai_calls[32];
extern int ai_call_count;
}  // namespace pending

}  // namespace galvo
