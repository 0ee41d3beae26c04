// The game task that the title menu starts when it times out: the attract
// cycle of title sequence, demonstration fight and high-score screen, which
// runs 0, 1, 4, 5, 6, 7, 8, 9 and again for as long as nobody presses START,
// and the way START on either pad leaves it.
#pragma once
#include <cstdint>

namespace galvo {

// Attract modes: 0 start, 1 title sequence, 2, 4, 6, 8 fades, 3 still
// screen, 5 demonstration, 7 high scores, 9 restart.
constexpr int kAttractModes = 10;
constexpr int16_t kDemoClock = 1250;

// The task routine (the boot task's edition set-up and the game over's
// edition reload restart it in slot 0). Never returns.
void game_task();
// One frame of the cycle without the sleep: the random numbers, the mode's
// routine and, outside mode 0, the START check.
void attract_frame();

// The flow words, timers and title-sequence flag to 0, no loaded character,
// the title lights cleared, the draw buffers and text layer reset, the
// attract flag up, the ending flag down, play kind 0; after draw_ofs_y2_set
// (-8) and scene_reset.
void attract_flow_reset();
// START newly pressed on pad 0 or 1: with the exit request clear the quit
// request; else the play-mode scene, and with a choice the title menu or the
// title screen.
void attract_start_check();
// Layer 2's four ordering tables cleared, the text layer's ordering slot 8
// and the layer order 0x3210. The argument is kept by the callers and read
// by nothing here.
void screen_layers_reset(int32_t mode);

// The demonstration's work words.
struct DemoState {
    const uint16_t* script[2];  // the sides' pad scripts (pairs of press bits and frames)
    int16_t remaining[2];      // frames left of the pair in force
    uint8_t number;            // 0-8
    int16_t stage;
    int16_t clock;             // frames left, from 1250
};
extern DemoState demo_state;

// The demonstration for the low four bits of a random number (16 entries
// over the nine).
extern const uint8_t kDemoOfRandom[16];
extern const int16_t kDemoStages[9];
// The sides' pad scripts of demonstration n (a first word of -1, 0xffff,
// ends one).
extern const uint16_t* const kDemoScripts[9][2];

// Demonstration n: its stage and scripts, the clock, the demonstration flag,
// both sides playing each other from the pad bytes' clean start.
void attract_demo_pick(int32_t n);
// One fight frame of the demonstration (no draw).
void demo_frame();
// The prompt, the slow-motion rule and a fight frame.
void demo_frame_slowed();
// Attract mode 5 by its phase, step and sub-step.
void demonstration_step();

}  // namespace galvo
