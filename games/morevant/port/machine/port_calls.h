// What main (morevant_main.cpp) and the task switcher (../tasks/) call of the
// other parts of the port layer: the video layer, the sound layer, the pads
// and the card, the game hooks. Each is defined by its own part; while a part
// is not in the tree, a plain stand-in of it stands in ../video/video_seam.cpp
// or ../sound/sound_seam.cpp, which the part deletes when it lands.
#pragma once
#include <cstdint>

namespace morevant {

// ---- The video layer ----

// The two frame buffers' environments as main sets them up (display_setup_for
// in morevant_main.h), handed to the frame composer's FrameBuffer records.
struct DisplaySetup;
void frame_buffers_set_up(const DisplaySetup& setup);
// The renderers' primitive pools prepared for a full start.
void renderer_pools_prepare();
// The video layer's clear of its display memory.
void clear_display_memory();
// The video layer's cells that every full start clears.
void video_start_cells_clear();
// Before every run: the video and primitive state, the background tile pools.
void reset_game_state();
void reset_tile_prims();
// The vertical-sync function main installs (runs from the vertical blank).
void vsync_callback(int32_t unused);
// The frame step's video work before the game's frame routine.
void video_task_tick();
// The per-frame hook at the end of the game's frame routine: composes and
// presents the frame.
void frame_hook();

// ---- Sound ----

void sound_driver_init();
int32_t reserve_voices(int32_t mode, int32_t first, int32_t last);
// Loads sound bank n (0 the resident bank) unless it is loaded.
void select_stage_sound_bank(int32_t n);
// The stream state: 0 a music command started the stream, 2 idle.
extern int32_t music_stream_state;
// The last music command to resume, 255 for none.
extern int32_t pending_music;
// The driver's bank handles (0 = none).
extern int32_t resident_bank, stage_bank, extra_bank, ending_bank;
// The three loaded sound banks released (the module's end).
void release_loaded_sound_banks();

// ---- Pads and the card ----

// The card service's start (card_init) and the pad service's
// (pad_service_init): ../card/card_service.h, ../pads/pad_service.h.
void pad_edge_clear(int32_t pad);

// ---- The game hooks ----

// The game option record's signed progress word (+0x108).
int16_t option_progress_word();
void option_progress_word_set(int16_t value);

}  // namespace morevant
