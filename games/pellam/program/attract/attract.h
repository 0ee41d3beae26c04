// The attract cycle (game mode 1) while no game is played: the title screen
// with the two crafts and two items moving under recorded inputs, the
// demonstration game (the real play sequence under recorded inputs), the two
// information screens and, when credits are available or play is free, the
// credit screen. Also the input step that feeds the players' input bytes in
// play, in the demonstration and in name entry.
#pragma once
#include <cstdint>

namespace pellam {

// Ticks of 64 frames the demonstration game lasts; ticks of the title demo.
constexpr uint16_t kDemoPlayTicks = 30;
constexpr uint16_t kTitleDemoTicks = 10;
// Frames of each information screen and of the credit screen.
constexpr uint8_t kInfoScreenFrames = 240;

extern const uint8_t kTitleSpeedTable[16];

// game_input: previous = now; now from the players' latched inputs in play,
// else from the recorded scripts (fire added every eighth frame).
void tr_inputs_step();

// Mode 1, phase 1 by game_state.
void tr_demo_setup();
void tr_demo_titles();
void tr_demo_crafts();
void tr_demo_enemies();
void tr_demo_run();
// Mode 1, phases 2 and 3.
void tr_attract_play_setup();
void tr_attract_play();
// Mode 1, phase 4 by game_state.
void tr_screens_clear_a();
void tr_screens_first();
void tr_screens_wait_a();
void tr_screens_second();
void tr_screens_wait_b();
// Mode 1, phase 5 by game_state.
void tr_credit_clear();
void tr_credit_show();
void tr_credit_wait();

}  // namespace pellam
