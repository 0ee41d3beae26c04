// What the fighter loop calls of engine parts that are not in the tree yet,
// with the names and arguments those parts give them; minimal stand-ins in
// pending_f-record.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/hits/box_tests.h"  // push_box_test, overlap_x
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Flow and engine state: the scripted-scene, run-complete and freeze bytes.
extern uint8_t scripted_scene;
extern uint8_t run_complete;
extern uint8_t fighters_frozen;
// The characters a flow screen shows (the ending's: ending/ending.h).
extern uint8_t screen_character;
extern uint8_t screen_character_alt;
// The byte the flow and its screen objects pass between them.
extern int8_t flow_signal;
// The versus select screen's mode byte.
extern uint8_t select_screen_mode;

// Special stages: the gap a stage-13 creature holds for a side is
// battle/bonus/bonus.h's `creature_gap`.

}  // namespace galvo
