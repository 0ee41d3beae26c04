// Routines of other subjects that the time-up, game-over and continue
// screens call and that have not landed yet: the program's screen helpers
// (the work area's clear, the display shadows' defaults, the system tasks' end, the display shadows' clear, the sprites hidden, the
// object lists' set-up, the base palette rows, the display on), the opening's text-window tasks, fades and text-screen mode,
// and the port layer's primitive pools and interlude sound bank (its data
// blocks are ../scenes/data_block_seam.h's). screen_calls_seam.cpp holds checked stand-ins (each notes its name)
// until their files replace them.
#pragma once
#include <cstdint>

namespace morevant {

void xr_end_system_tasks();
void xr_ppu_shadows_clear();
void xr_hide_sprites();
void xr_init_object_lists();
void xr_load_base_palette_rows();
void xr_display_on();
void xr_start_window_task_a();
void xr_start_window_task_b();
void xr_text_screen_mode();  // A = screen designation
void xr_fade_in();
void xr_fade_out();
void port_reset_primitive_pools();
void load_interlude_sound_bank();
void xr_work_area_clear();
void xr_ppu_shadows_default();
// The weapon's hit box loaded (the weapon icon's update calls it after the
// player's hitters are cleared, ../objects/hitter_groups.h).
void xr_weapon_hitbox_load();

// The frame composer's fixed-brightness flag (the port layer's cell).
extern uint8_t fixed_brightness_flag;

}  // namespace morevant
