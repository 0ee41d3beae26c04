// What the palette fades and the screen blanking call of engine parts that
// are not in the tree yet, with the names and arguments those parts give them,
// and minimal stand-ins (pending_g-video.cpp) that let the fades run and be
// watched. Each goes when its part lands.
#pragma once
#include <cstdint>

namespace galvo {


// Game flow words; only the first four are read here.
struct GameFlowState {
    uint16_t mode, phase, step, sub_step, detail, screen_prepared;
    uint16_t timers[6];
    uint16_t frame_count;
};
extern GameFlowState game_flow;

// The arcade run's state: the current stage, and the fields the checkpoint
// record keeps.
struct RunState {
    uint16_t stage;
    int16_t order_position;   // position in the run's stage order
    int16_t previous_stage;
    int16_t cpu_level;        // 0-31
    uint8_t beaten[12];       // one byte per character 0-11
    int8_t wins;              // opponents beaten in this run
    int8_t special_flag;      // the current stage is a special stage
    int8_t special_index;     // special stages entered so far (0-3)
    int8_t further_a;         // kept by the checkpoint only
    int8_t matches_won;
    int8_t further_b;         // kept by the checkpoint only
    int16_t defeat_count;     // 0-15, wraps
    int16_t points;           // dynamic difficulty
    int16_t band_row;         // 0-3, 4 for every later value
    uint8_t order_work[128];  // stage-order work area: the working order (16 int16) first
};
extern RunState run_state;

// The stage palette copy the stage loader keeps (2048 colours, laid out as
// source palette sets 0-7).
extern uint16_t stage_palette_copy[2048];

}  // namespace galvo
