// What the video layer uses of the port layer's other parts: main's run
// requests and progress cells and the unwind of a run, the loaders of scene
// data, the sound commands and banks, the title sequence and the in-game menu.
// Until those parts are in the tree, neighbours_seam.cpp stands in for them.
#pragma once
#include <cstdint>

#include "games/morevant/port/video/video_state.h"
#include "shell/platform/psx/prim.h"

namespace morevant {

// Main's run control (the requests and the ending's cells) and progress.
extern int32_t soft_reset_request;
extern int32_t quit_request;
extern int32_t ending_started;
extern uint8_t ending_exit_ready;
extern uint16_t game_mode;
extern int16_t furthest_progress;
extern int16_t furthest_progress_run;
// Ends the run: back in main after its call of run_game.
[[noreturn]] void abort_game();

// The loader of scene data block n (skips the block already loaded).
void load_data_part(int32_t n);
// The music stream's pause (mode 0) and resume (1); -1 once the ending has
// started.
int32_t disc_music_pause(int32_t mode);

// The rotated tile plane of scenes 3 and 4: a grid of `rows` x 41 textured
// quads over a 128 x 128 byte map, with its page, CLUT and per-tile layer
// flags; drawn turned by `angle` into the front and back entries.
void rotated_grid_init(PsxPolyFT4* quads, const uint8_t* map, int32_t rows, uint16_t tpage, uint16_t clut,
                       const uint8_t* layer_flags);
void rotated_grid_draw(uint32_t* front, uint32_t* back, PsxPolyFT4* quads, int32_t angle, int32_t x, int32_t y);

// Sound: the pending music command (255 none), the stream state (0 after a
// music command started the stream, 2 idle), the command function, the
// scene banks, and the release of every sound of play when a run is left.
extern uint8_t pending_music;
extern uint8_t music_stream_state;
void sound_command(uint32_t command);
void select_stage_sound_bank(int32_t n);
void sound_leave_play();

// The title sequence's flag and the in-game menu's overlay.
extern uint8_t title_active;
void draw_menu_overlay(FrameBuffer& buffer, int32_t index);

}  // namespace morevant
