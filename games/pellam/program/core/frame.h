// The program's frame entry and what it shares with the handlers and the
// port: the frame routine, the screen-command queue writer, the sprite clear
// and the renderer's window set-up.
#pragma once

namespace pellam {

// One frame of the program: frame counter, scroll and column latch, inputs,
// switches, then the game flow unless bit 7 of switches_b holds the game.
void tr_frame();
void tr_frame_nop();
// The game's video latch values and scroll into the video cells, and the
// pending background column into tile RAM.
void tr_scroll_latch();
// input_latch = complements of the system, player 1 and player 2 bytes.
void tr_inputs_latch();

// Appends the command word in d (a = command, b = argument) at the write
// reference and advances it cyclically. When all 32 entries are unread the
// oldest is carried out first, so that it is not lost.
void tr_queue_command();
// Hides every sprite: the whole sprite area = 0xF8.
void tr_sprites_clear();
// The renderer's per-frame window: display offsets and both tile layers'
// parameters.
void tr_render_window();

}  // namespace pellam
