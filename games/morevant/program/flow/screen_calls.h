// What the game screens (the time-up, game-over, continue and stage-name
// screens of ../screens/, the opening and title of ../scenes/) call of the
// program's shared helpers, by the names those screens use: the work area's
// clear, the system tasks' end, the display shadows' clear and defaults, the
// sprites hidden, the object lists' set-up, the base palette rows and the
// display on are the runtime's routines under these names; the opening's
// text-window tasks, fades and text-screen mode are ../scenes/opening_title.h's.
// The port layer's services the screens take by the port's own names: the
// data parts (load_data_part, ../../port/files/data_parts.h), the tile
// primitive pools' reset (reset_tile_prims, ../../port/video/frame/
// scene_setup.h) and the extra sound bank the continue screen sounds from
// (load_extra_sound_bank, ../../port/sound/sound_commands.h).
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

// The frame composer's fixed-brightness flag (a host cell of the screens,
// set while the game-over music is asked for; game_screens.cpp).
extern uint8_t fixed_brightness_flag;

}  // namespace morevant
