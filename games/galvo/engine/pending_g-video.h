// What the palette fades and the screen blanking call of engine parts that
// are not in the tree yet, with the names and arguments those parts give them,
// and minimal stand-ins (pending_g-video.cpp) that let the fades run and be
// watched. Each goes when its part lands.
#pragma once
#include <cstdint>

namespace galvo {


// Frame presentation: 1 shows frames, 0 while a screen is built unseen.
void psx_frame_swap_enable(int32_t flag);
extern int32_t frame_swap_flag;

// Game flow words; only the first four are read here.
struct GameFlowState {
    uint16_t mode, phase, step, sub_step, detail, screen_prepared;
    uint16_t timers[6];
    uint16_t frame_count;
};
extern GameFlowState game_flow;

// The arcade run's state; only the current stage is read here.
struct RunState {
    uint16_t stage;
};
extern RunState run_state;

// The stage palette copy the stage loader keeps (2048 colours, laid out as
// source palette sets 0-7).
extern uint16_t stage_palette_copy[2048];

}  // namespace galvo
