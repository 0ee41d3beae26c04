// The player's per-frame handler (type 0's frame routine): it runs every
// frame outside the player's task, after the task's turn or in its place
// while it sleeps: the top walls of stage 0, the narrowing of the camera's
// vertical window, the damage flashing, the input of forms 0-4 (weapon
// change, shooting) or the animation of forms 5-8, damage from the map, the
// pit and time-up checks, the hit-box offsets, the sequence and form
// changes, the end of a timed form and the post-hit flashing.
#pragma once
#include <cstdint>

namespace morevant {

void xr_player_frame();
void xr_player_frame_input();
void xr_player_frame_form_anim();
void xr_player_frame_actions();
void xr_player_hitbox_offsets();
void xr_player_view_catch_up_step();
void xr_player_top_walls();
void xr_player_top_wall_test();  // X = entry offset 0, 6 or 12; C clear when x was put back
void xr_player_form_timer();
void xr_player_damage_tiles();
void xr_player_pit_and_time_check();

// The port side's weapon cells (module data outside the emulated memory):
// the code the port's weapon-select step edits, the value last exchanged
// with $14D3, the flag that makes the step choose powered codes; and the
// raw pad word of the previous frame.
extern uint32_t port_weapon_cell, port_weapon_synced, port_weapon_power;
extern uint32_t player_previous_pad_raw;
// The raw pad buttons of pad 1 (the console's order), refreshed each frame.
uint32_t port_pad_raw();
// The action of each of pad 1's eight main buttons (1 shot, 2 jump, 3
// weapon change, 0 none).
extern uint8_t pad1_button_actions[8];
// The weapon-select step of the port (cheat switch 5 on: sound $5F and the
// next or previous weapon kind).
void port_weapon_select_step(int32_t direction);

}  // namespace morevant
