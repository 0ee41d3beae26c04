// Minimal stand-ins for what pending_g-boot.h declares.
#include "games/galvo/engine/pending_g-boot.h"

#include <cstring>

#include "games/galvo/engine/backup/backup_records.h"

namespace galvo {

namespace {
constexpr uint32_t kBootStateOffset = 0x23C;
alignas(4) uint8_t g_hot_state[kHotStateClearBytes + 0x100] = {};
}  // namespace

namespace pending {
int threads_started = 0;
GameTaskEntry started_entry = nullptr;
int threads_killed = 0;
int killed_slot = -1;
int task_restarts = 0;
int32_t draw_ofs_y2 = 0;
int vibration_clears = 0;
int text_frames_begun = 0;
int32_t text_picture_x = -1, text_picture_y = -1;
int sound_refreshes = 0;
uint8_t remix_at_refresh = 0;
int sound_startups = 0;
int draw_buffer_resets = 0;
int layer_resets = 0;
int32_t layer_reset_mode = -1;
int backup_boot_loads = 0;
uint8_t silent_at_boot_load = 0;
int bg_clears = 0;

void reset() {
    threads_started = 0;
    started_entry = nullptr;
    threads_killed = 0;
    killed_slot = -1;
    task_restarts = 0;
    draw_ofs_y2 = 0;
    vibration_clears = 0;
    text_frames_begun = 0;
    text_picture_x = text_picture_y = -1;
    sound_refreshes = 0;
    remix_at_refresh = 0;
    sound_startups = 0;
    draw_buffer_resets = 0;
    layer_resets = 0;
    layer_reset_mode = -1;
    backup_boot_loads = 0;
    silent_at_boot_load = 0;
    bg_clears = 0;
}
}  // namespace pending

void game_thread_start(GameTaskEntry entry) {
    ++pending::threads_started;
    pending::started_entry = entry;
    task_end();
}

void game_thread_kill(int32_t slot) {
    ++pending::threads_killed;
    pending::killed_slot = slot;
}

uint8_t* hot_state_base() { return g_hot_state; }
int32_t& boot_state() { return *reinterpret_cast<int32_t*>(g_hot_state + kBootStateOffset); }

void game_task_restart() {
    ++pending::task_restarts;
    task_end();
}

void draw_ofs_y2_set(int32_t y) { pending::draw_ofs_y2 = y; }
void vibration_aligned_clear(int32_t) { ++pending::vibration_clears; }

void frame_begin_text() { ++pending::text_frames_begun; }
uint8_t text_font_mode = 0;
void text_picture_place(int32_t x, int32_t y) {
    pending::text_picture_x = x;
    pending::text_picture_y = y;
}

void sound_bank_refresh() {
    ++pending::sound_refreshes;
    pending::remix_at_refresh = engine_records.current_options.bytes[kOptionRemix];
}
void sound_startup_settings() { ++pending::sound_startups; }

uint8_t engine_state_words[kEngineStateWordBytes] = {};

void draw_buffers_reset() { ++pending::draw_buffer_resets; }

uint8_t title_next_flag = 0;
uint8_t demo_next_flag = 0;
void screen_layers_reset(int32_t mode) {
    ++pending::layer_resets;
    pending::layer_reset_mode = mode;
}

uint8_t backup_silent = 0;
void backup_boot_load() {
    ++pending::backup_boot_loads;
    pending::silent_at_boot_load = backup_silent;
}

uint16_t screen_layer_order = 0;
uint16_t screen_layer_mask = 0;
void bg_lists_clear() { ++pending::bg_clears; }

FighterRecord g_fighters[2] = {{0, 0, 2, 0}, {0, 1, 2, 0}};
FighterRecord* fighter_record(int32_t side) { return side == 0 || side == 1 ? &g_fighters[side] : nullptr; }
int16_t game_type = 0;

}  // namespace galvo
