// FENNIMOR's program: the start-up of the shell, the platform layer and the
// port, and the frame loop for the module's whole life: pads and input ports,
// the translated program's frame, the picture; or, once the play has ended,
// the restart sequence and the game from its reset.
#pragma once
#include <cstdint>

namespace fennimor {

// The frame loop's words (0 after port_reset).
extern int restart_request;  // 255: the next pass runs the restart sequence
extern int start_mode;           // 3 from start on; read by the translated program
extern int restart_mark;     // 255 after every restart sequence
extern int fade_level;           // 0..128: the brightness of what the port draws
extern int frame_counter;        // +1 a pass; bit 0 picks the tile half

constexpr int kPortFlagSet = 255;

// The module's main: the start-up, then the loop, which returns only when
// the program image cannot be read (the module then ends).
int fennimor_main(int argc, char** argv);
// The start-up's 15 steps (the program image read, the port set up, the game
// at its reset); false with a message on standard error when the image is
// refused.
bool fennimor_start(int argc, char** argv);
// One pass of the loop.
void frame_loop_pass();

// The restart sequence: fade the picture out, the score labels to 1P and 2P,
// the program's reset, the kept high scores back, full brightness.
void game_restart();
// The port's words of the loop, the pads, the sound and the picture to their
// start values (music and effects at level 4, nothing playing).
void port_reset();
// The vertical-blank function: the shell's sound step.
int vblank_function();

}  // namespace fennimor
