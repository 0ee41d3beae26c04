// What the editions, the boot task and the asset loaders call of engine parts
// that are not in the tree yet, each with the name and arguments its part
// gives it and a minimal stand-in (pending_g-boot.cpp) that records the call.
// Each goes when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/pending_g-video.h"

namespace galvo {

// Game-task threads: the calling task is replaced by `entry` (it does not
// continue); a slot's task is stopped. The stand-in of game_thread_start
// notes the entry and ends the calling task.
void game_thread_start(GameTaskEntry entry);
void game_thread_kill(int32_t slot);

// Engine objects and pools: the hot-state block, of which the boot task
// clears the first 768 bytes, and its boot_state word (byte 0x23C of it):
// 0 before the first boot screen, bit 0 set by the boot task, -1 during a
// full restart. game_task_restart restores the game-mode word and restarts
// slot 0 with the game task (the calling task does not continue).
constexpr uint32_t kHotStateClearBytes = 768;
uint8_t* hot_state_base();
int32_t& boot_state();
void game_task_restart();

// Frame end: the second vertical draw offset; the vibration records' aligned
// flag of a port (0 or 16).
void draw_ofs_y2_set(int32_t y);
void vibration_aligned_clear(int32_t port);

// Text layer: the frame's text start, the font mode, and where the text
// layer's picture lies in video memory.
void frame_begin_text();
extern uint8_t text_font_mode;
void text_picture_place(int32_t x, int32_t y);

// Game sound: the sound bank reloaded for the current options; the sound
// start-up settings (reverb and output mode).
void sound_bank_refresh();
void sound_startup_settings();

// Cell-map layers and helpers: the engine state words kept around the random
// state (the random state itself lives apart, core/random.h).
constexpr uint32_t kEngineStateWordBytes = 156;
extern uint8_t engine_state_words[kEngineStateWordBytes];

// Draw lists and draw buffers.
void draw_buffers_reset();

// Game modes: the title-next and demonstration-next flags; the screen
// layers' reset.
extern uint8_t title_next_flag;
extern uint8_t demo_next_flag;
void screen_layers_reset(int32_t mode);

// Memory-card backup: the boot's quiet load of the card, and the flag that
// keeps its messages back.
void backup_boot_load();
extern uint8_t backup_silent;

// Battle engine: the background lists; the layer order and layer mask that
// screen_layers_draw reads.
void bg_lists_clear();
extern uint16_t screen_layer_order;
extern uint16_t screen_layer_mask;

// Engine objects: the fields of a fighter record the loaders read and
// write, and the two sides' records.
struct FighterRecord {
    uint8_t character;       // 0-11
    uint8_t side;            // 0 or 1
    uint8_t rules_edition;   // 0 QZ3, 1 WEXA, 2 GALVO
    uint8_t colour_variant;
};
FighterRecord* fighter_record(int32_t side);
// Game modes: the engine's game-type word.
extern int16_t game_type;

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int threads_started;        // calls of game_thread_start
extern GameTaskEntry started_entry;
extern int threads_killed;         // calls of game_thread_kill
extern int killed_slot;
extern int task_restarts;          // calls of game_task_restart
extern int32_t draw_ofs_y2;
extern int vibration_clears;       // calls of vibration_aligned_clear
extern int text_frames_begun;
extern int32_t text_picture_x, text_picture_y;
extern int sound_refreshes;
extern uint8_t remix_at_refresh;   // the remix option byte at the last refresh
extern int sound_startups;
extern int draw_buffer_resets;
extern int layer_resets;
extern int32_t layer_reset_mode;
extern int backup_boot_loads;
extern uint8_t silent_at_boot_load;  // backup_silent during the last boot load
extern int bg_clears;
void reset();  // every count and value above back to its start
}  // namespace pending

}  // namespace galvo
