// The flow words that every screen's and game's routine tables are indexed
// by, with the steps' timers and the flow's frame count. One instance, zero
// at start; the attract cycle's reset and the tasks set them.
#pragma once
#include <cstdint>

namespace galvo {

struct GameFlowState {
    int16_t mode;             // index into the current task's mode table
    int16_t phase;            // index into the mode routine's phase table
    int16_t step;             // index into a phase's step table
    int16_t sub_step;         // index into a step's sub-step table
    int16_t detail;           // one level further down
    int16_t screen_prepared;  // set once the current step's screen is loaded
    int16_t timers[6];        // frame counters; each step names the one it uses
    int16_t frame_count;      // frames of the current flow (reset at a round start)
};
static_assert(sizeof(GameFlowState) == 26);

extern GameFlowState game_flow;

// Flow bytes the battle engine and the screen objects read: an ending scene
// drives the fighters; the run is complete; the fighters are held; the
// characters a flow screen shows; the byte the flow and its screen objects
// pass between them; the versus select screen's mode byte; a further flow
// byte the checkpoint keeps.
extern uint8_t scripted_scene;
extern uint8_t run_complete;
extern uint8_t fighters_frozen;
extern uint8_t screen_character;
extern uint8_t screen_character_alt;
extern int8_t flow_signal;
extern uint8_t select_screen_mode;
extern int8_t flow_extra;

}  // namespace galvo
