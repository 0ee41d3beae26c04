/*
 * Answers calls of the earlier console's interface with fixed results, so callers run on without
 * the hardware behind them. No function here keeps state or writes through a pointer it is given,
 * so a result buffer still holds what the caller put there. The last part generates further
 * functions from a list shared with the header.
 */
#include "shell/platform/psx/inert.h"

extern "C" {

int32_t psx_callbacks_reset() { return 0; }
int32_t psx_callbacks_stop() { return 0; }
int32_t psx_startup_step() { return 0; }
void psx_exit_step() {}
int32_t psx_exec_program(const char*, uint32_t, ...) { return 0; }
int32_t psx_event_test(uint32_t) { return 0; }
void psx_pad_set_interrupt_clear(int32_t) {}
int32_t psx_root_counter_stop(int32_t) { return 0; }
// Pacing comes from the frame present, not from here.
int32_t psx_vsync(int32_t) { return 0; }
int32_t psx_draw_sync(int32_t) { return 0; }
PsxDrawSyncCallback psx_draw_sync_set_callback(PsxDrawSyncCallback) { return nullptr; }
int32_t psx_gpu_set_debug(int32_t) { return 0; }
int32_t psx_vram_clear_rect(const PsxRect*) { return 0; }
void psx_graphics_aux_call(void*, ...) {}

void psx_card_setup_a() {}
int32_t psx_card_setup_b() { return 0; }
void psx_card_setup_c() {}
int32_t psx_card_setup_d(int32_t) { return 0; }
int32_t psx_card_shutdown() { return 0; }
// The numbered names forward to the lettered steps, so a change to a lettered step reaches both
// sets of callers.
void psx_card_setup_1(int32_t) { psx_card_setup_a(); }
int32_t psx_card_setup_2() { return psx_card_setup_b(); }
void psx_card_setup_3() { psx_card_setup_c(); }
int32_t psx_card_setup_4(int32_t zero) { return psx_card_setup_d(zero); }
int32_t psx_card_stop() { return psx_card_shutdown(); }
int32_t psx_card_info_request(int32_t) { return 0; }
int32_t psx_card_clear_request(int32_t) { return 0; }
int32_t psx_card_channel_request(int32_t) { return 0; }
int32_t psx_card_format(const char*) { return 0; }
PsxDirEntry* psx_dir_first(const char*, PsxDirEntry*) { return nullptr; }
PsxDirEntry* psx_dir_next(PsxDirEntry*) { return nullptr; }

// Hands back the caller's own pointer, so a non-null position reads as found; the position itself
// is not filled in.
void* psx_cd_find_file(void* position, const char*) { return position; }
int32_t psx_cd_pos_to_sector(const void*) { return 0; }
void psx_cd_sector_to_pos(int32_t, void*) {}
int32_t psx_cd_control(int32_t, const void*, void*) { return 0; }
// Must stay non-zero: with 0, a caller that repeats the call until it succeeds would never leave
// its loop.
int32_t psx_cd_control_wait(int32_t, const void*, void*) { return 1; }
int32_t psx_cd_command_status(int32_t, void*) { return 0; }
int32_t psx_cd_last_status() { return 0; }
int32_t psx_cd_read_sectors(int32_t, void*, int32_t) { return 0; }
int32_t psx_cd_read_status(int32_t, void*) { return 0; }
int32_t psx_cd_check(int32_t, void*) { return 0; }
int32_t psx_cd_set_ready_callback(PsxCdReadyCallback) { return 0; }
void psx_cd_flush() {}
void psx_cd_set_mix(const void*) {}

void psx_sound_tick() {}
void psx_sound_end() {}
void psx_sound_quit() {}
void psx_sound_set_mono() {}
void psx_sound_set_stereo() {}
void psx_sound_set_master_volume(int32_t, int32_t) {}
int32_t psx_sound_transfer_status(void*) { return 0; }
int32_t psx_spu_transfer_start(int32_t) { return 0; }
int32_t psx_voice_query(int32_t) { return 0; }
int32_t psx_voice_is_on(uint32_t) { return 0; }
int32_t psx_pad_port_query() { return 0; }
int32_t psx_pad_port_set(int32_t) { return 1; }
int32_t psx_variadic_stub(...) { return 0; }
int32_t psx_gs_active_buffer() { return 0; }

}  // extern "C"

// The header expands the same list into declarations and then undefines these three macros, which
// lets them be defined again here with bodies. An entry added to the list thus gets both its
// declaration and its definition.
#define PSX_INERT_ZERO(name) extern "C" int32_t name(...) { return 0; }
#define PSX_INERT_FIRST(name) extern "C" intptr_t name(intptr_t first, ...) { return first; }
#define PSX_INERT_NONE(name) extern "C" void name(...) {}
#include "shell/platform/psx/inert_families.inc"
