// Seam of the port's other parts for the video layer (neighbours.h) until
// they are in the tree: main's cells, the end of a run as a return to the
// seam's caller, loaders and sound that do nothing, no title and no menu.
// Each part that lands deletes its lines here.
#include <cstdlib>

#include "games/morevant/port/video/frame/neighbours.h"

namespace morevant {

int32_t soft_reset_request;
int32_t quit_request;
int32_t ending_started;
uint8_t ending_exit_ready;
uint16_t game_mode;
int16_t furthest_progress;
int16_t furthest_progress_run;

void abort_game() { std::abort(); }

void load_data_part(int32_t) {}
int32_t disc_music_pause(int32_t) { return 0; }

void rotated_grid_init(PsxPolyFT4*, const uint8_t*, int32_t, uint16_t, uint16_t, const uint8_t*) {}
void rotated_grid_draw(uint32_t*, uint32_t*, PsxPolyFT4*, int32_t, int32_t, int32_t) {}

uint8_t pending_music = 255;
uint8_t music_stream_state = 2;
void sound_command(uint32_t) {}
void select_stage_sound_bank(int32_t) {}
void sound_leave_play() {}

uint8_t title_active;
void draw_menu_overlay(FrameBuffer&, int32_t) {}

}  // namespace morevant
