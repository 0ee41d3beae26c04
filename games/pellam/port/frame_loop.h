// The spine of the module: the game's reset and its per-game loop, the
// per-frame loop (wireless step, two program commands, status lines, the
// picture, one program frame, the pads, the shell's play-mode requests), the
// fades of a reset or of leaving, the screen change after a shell update and
// the vertical-blank function.
#pragma once
#include <cstdint>

namespace pellam {

// The program's reset routine, then game runs until a run ends without a
// reset request (which only leaving the module does).
void game_reset();
// Frames until reset_request is set; returns after the fade-out.
void game_main_loop();
// Registered with the platform layer: the shell's sound step once a blank.
void vblank_callback(int32_t);
// 32 fade frames, then the way out of the module.
[[noreturn]] void fade_out_and_exit();
// The screen change at start-up and after a shell system update.
void blank_transition();
// One displayed frame of the loop: the picture (with the border masks when
// asked), presented, and the buffers swapped.
void draw_frame(bool masks);
// The cells of a new game cleared when a wireless game starts.
void game_start_clear();

}  // namespace pellam
