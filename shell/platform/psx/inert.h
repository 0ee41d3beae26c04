// Entry points of the earlier console's interface that have no job on this
// console (memory-card and CD hardware, interrupt and callback set-up, sound
// housekeeping, vibration). Each answers at once with a fixed result, with no
// state and no side effect, chosen so that the games take their paths for an
// absent device: no card, no file, CD reads done, waits over. A few do small
// real work: the stack pointer, stored colour scales and a gamma table.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

// A card directory entry of the earlier interface (40 bytes, never filled).
struct PsxDirEntry {
    uint8_t bytes[40];
};

using PsxCdReadyCallback = void (*)(int32_t status, uint8_t* result);
using PsxDrawSyncCallback = void (*)();

extern "C" {

int32_t psx_callbacks_reset();
int32_t psx_callbacks_stop();
int32_t psx_startup_step();
void psx_exit_step();
int32_t psx_exec_program(const char* path, uint32_t stack_top, ...);
int32_t psx_event_test(uint32_t event);
void psx_pad_set_interrupt_clear(int32_t mode);
int32_t psx_root_counter_stop(int32_t counter);
int32_t psx_vsync(int32_t mode);
int32_t psx_draw_sync(int32_t mode);
// The callback at the end of each drawing: drawing is synchronous here, so
// the function is kept nowhere and never called; returns null (none before).
PsxDrawSyncCallback psx_draw_sync_set_callback(PsxDrawSyncCallback function);
int32_t psx_gpu_set_debug(int32_t level);
int32_t psx_vram_clear_rect(const PsxRect* rect);
void psx_graphics_aux_call(void* table, ...);

void psx_card_setup_a();
int32_t psx_card_setup_b();
void psx_card_setup_c();
int32_t psx_card_setup_d(int32_t zero);
int32_t psx_card_shutdown();
// The same four steps and the shutdown under the names some modules use.
void psx_card_setup_1(int32_t zero);
int32_t psx_card_setup_2();
void psx_card_setup_3();
int32_t psx_card_setup_4(int32_t zero);
int32_t psx_card_stop();
int32_t psx_card_info_request(int32_t channel);
int32_t psx_card_clear_request(int32_t channel);
int32_t psx_card_channel_request(int32_t channel);
int32_t psx_card_format(const char* device);  // 0: failed
PsxDirEntry* psx_dir_first(const char* pattern, PsxDirEntry* entry);  // null: no file
PsxDirEntry* psx_dir_next(PsxDirEntry* entry);                        // null: no more files

void* psx_cd_find_file(void* position, const char* name);  // the position: found
int32_t psx_cd_pos_to_sector(const void* position);
void psx_cd_sector_to_pos(int32_t sector, void* position);
int32_t psx_cd_control(int32_t command, const void* parameters, void* result);
// Callers repeat this until it returns non-zero: it reports success at once.
int32_t psx_cd_control_wait(int32_t command, const void* parameters, void* result);
int32_t psx_cd_command_status(int32_t mode, void* result);
int32_t psx_cd_last_status();
int32_t psx_cd_read_sectors(int32_t count, void* buffer, int32_t mode);
int32_t psx_cd_read_status(int32_t mode, void* result);  // 0: no sectors left
int32_t psx_cd_check(int32_t mode, void* result);
int32_t psx_cd_set_ready_callback(PsxCdReadyCallback function);  // never called back
void psx_cd_flush();
void psx_cd_set_mix(const void* attenuation);

void psx_sound_tick();
void psx_sound_end();
void psx_sound_quit();
void psx_sound_set_mono();
void psx_sound_set_stereo();
void psx_sound_set_master_volume(int32_t left, int32_t right);
int32_t psx_sound_transfer_status(void* buffer);
// The sound-memory transfer's start address: nothing is transferred; 0.
int32_t psx_spu_transfer_start(int32_t address);
int32_t psx_voice_query(int32_t voice);
int32_t psx_voice_is_on(uint32_t voice_mask);
int32_t psx_pad_port_query();
int32_t psx_pad_port_set(int32_t value);
int32_t psx_variadic_stub(...);
int32_t psx_gs_active_buffer();

// Entries with a small real effect.
// The caller's stack pointer at the call.
uintptr_t psx_stack_pointer();
void psx_color_scale_set(float r, float g, float b);
const float* psx_color_scale();  // the three stored values (1, 1, 1 at start)
// Entry i = trunc(pow(i / 31, 1 / gamma) * 31 + 0.5), kept within 0-31.
void psx_gamma_table_build(float gamma);
const int32_t* psx_gamma_table();  // 32 entries

}  // extern "C"

// Further entries by family; each ignores its arguments.
#define PSX_INERT_ZERO(name) extern "C" int32_t name(...);
#define PSX_INERT_FIRST(name) extern "C" intptr_t name(intptr_t first, ...);
#define PSX_INERT_NONE(name) extern "C" void name(...);
#include "shell/platform/psx/inert_families.inc"
#undef PSX_INERT_ZERO
#undef PSX_INERT_FIRST
#undef PSX_INERT_NONE
