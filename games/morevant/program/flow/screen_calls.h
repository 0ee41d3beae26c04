// What the game screens (the time-up, game-over, continue and stage-name
// screens of ../screens/, the opening and title of ../scenes/) call of the
// program's shared helpers, by the names those screens use: the work area's
// clear, the system tasks' end, the display shadows' clear and defaults, the
// sprites hidden, the object lists' set-up, the base palette rows and the
// display on are the runtime's routines under these names; the opening's
// text-window tasks, fades and text-screen mode are ../scenes/opening_title.h's.
// The port layer's primitive pools and interlude sound bank and the weapon's
// hit box have not landed yet: screen_calls_seam.cpp holds checked stand-ins
// (each notes its name) until their files replace them; the data blocks'
// stand-in is ../scenes/data_block_seam.h.
#pragma once
#include <cstdint>

#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/scenes/opening_title.h"
#include "games/morevant/program/tasks/display_setup.h"
#include "games/morevant/program/video/palettes.h"

namespace morevant {

// The state bytes of system tasks 1-6 = 0.
inline void xr_end_system_tasks() { xr_stop_system_tasks(); }
// The display shadows $40-$69 and the window and colour-maths images cleared.
inline void xr_ppu_shadows_clear() { xr_clear_display_shadows(); }
// The default BG mode and tile-map shadows.
inline void xr_ppu_shadows_default() { xr_set_stage_display_modes(); }
// The sprite table image hidden.
inline void xr_hide_sprites() { xr_clear_sprite_table(); }
// The object slots, free lists and type counts of a stage's start.
inline void xr_init_object_lists() { xr_init_object_slots(); }
// The stage's base palette rows.
inline void xr_load_base_palette_rows() { xr_load_base_palettes(); }
// $02F2 = 15.
inline void xr_display_on() { xr_set_full_brightness(); }
// WRAM $031E-$1FB1 = 0.
inline void xr_work_area_clear() { xr_clear_game_ram(); }

// Stand-ins.
void port_reset_primitive_pools();
void load_interlude_sound_bank();
// The weapon's hit box loaded (the weapon icon's update calls it after the
// player's hitters are cleared, ../objects/hitter_groups.h).
void xr_weapon_hitbox_load();

// The frame composer's fixed-brightness flag (the port layer's cell).
extern uint8_t fixed_brightness_flag;

}  // namespace morevant
