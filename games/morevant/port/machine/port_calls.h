// What main (morevant_main.cpp) and the task switcher (../tasks/) call of the
// other parts of the port layer: the video layer, the sound layer, the pads
// and the card, the game hooks. Each is declared by its own part; this header
// gathers them, and declares what a part not yet in the tree is to define.
#pragma once
#include <cstdint>

#include "games/morevant/port/card/card_service.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/sound/sound_driver.h"
#include "games/morevant/port/video/convert/tile_refresh.h"
#include "games/morevant/port/video/frame/compose.h"
#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/layer/frame_images.h"

namespace morevant {

// The video layer: video_start (every cell as at the module's start, the
// pools prepared, the two buffers' environments set up), vram_clear_at_start,
// reset_game_state, reset_tile_prims, vsync_callback, video_task_tick,
// frame_hook. The sound layer: sound_driver_init, reserve_voices,
// select_stage_sound_bank, the cells pending_music and music_stream_state and
// the bank handles, release_loaded_sound_banks. The pads and the card:
// pad_service_init, pad_edge_clear, card_init.

// ---- The game hooks ----

// The game option record's signed progress word (+0x108).
int16_t option_progress_word();
void option_progress_word_set(int16_t value);

}  // namespace morevant
