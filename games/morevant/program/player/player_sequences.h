// The player's sequences beyond its normal movement: the loops, jumps and
// falls of forms 5 to 8 (player_forms.cpp), the special moves by weapon
// kind (player_power_moves.cpp) and their trigger (player_events.cpp),
// and the hit, death and scripted sequences (player_hit_sequences.cpp). Each sequence entry never returns; those other
// routines write into slot 0's resume reference start the task afresh.
#pragma once
#include <cstdint>

namespace morevant {

// Forms 5 to 8 (the fall handlers are entries 1-4 of the handler table;
// the enter routines and the loops of forms 6 and 7 and form 8's restart
// are the entries other routines write into the resume reference).
[[noreturn]] void xr_player_form5_enter();
[[noreturn]] void xr_player_form6_enter();
[[noreturn]] void xr_player_form7_enter();
[[noreturn]] void xr_player_form8_enter();
[[noreturn]] void xr_player_form5_loop();  // A = 0 stand, 2 jump first, else the form's sequences
[[noreturn]] void xr_player_form5_fall();
// Form 5's standing loop as a fresh entry of the task (its own base).
[[noreturn]] void xr_player_form5_resume();
[[noreturn]] void xr_player_form6_loop();
[[noreturn]] void xr_player_form7_loop();
[[noreturn]] void xr_player_form8_restart();
[[noreturn]] void xr_player_form6_fall();
[[noreturn]] void xr_player_form6_jump();
[[noreturn]] void xr_player_form7_jump();
[[noreturn]] void xr_player_form8_fall();
[[noreturn]] void xr_player_form8_jump();

// The special moves (entries 13-19 of the handler table), their trigger
// from the main loop (form 4 with a released charged shot, $14E3) and their
// end (control back, flashing, the main loop again).
void xr_player_special_move_trigger();
[[noreturn]] void xr_player_special_move_0();
[[noreturn]] void xr_player_special_move_1();
[[noreturn]] void xr_player_special_move_2();
[[noreturn]] void xr_player_special_move_3();
[[noreturn]] void xr_player_special_move_4();
[[noreturn]] void xr_player_special_move_5();
[[noreturn]] void xr_player_special_move_6();
[[noreturn]] void xr_player_special_move_end();
// n frames of the player's task: a wait, the ground probe, +0x30 - 1.
void player_count_down(uint8_t n);

// Type 0's dying routine and the time-up death's entry.
[[noreturn]] void xr_player_hit_sequence();
// The player has fallen out of the view.
[[noreturn]] void xr_player_pit_miss();
// The player is carried off (a miss).
[[noreturn]] void xr_player_carried();
// The end of a life: the fade, then game mode 5 (6 after a time-up).
[[noreturn]] void xr_player_miss_finish();
// The transformation pause after a power-up item.
[[noreturn]] void xr_player_transform();
// The stage clear's walk out of the stage, the ending's walk, a drop from
// above, the pose held by another object, a fixed pose.
[[noreturn]] void xr_player_stage_clear_walk();
[[noreturn]] void xr_player_ending_walk();
[[noreturn]] void xr_player_drop();
[[noreturn]] void xr_player_held();
[[noreturn]] void xr_player_pose();

}  // namespace morevant
