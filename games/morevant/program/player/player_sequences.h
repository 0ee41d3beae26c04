// The player's routines of its later parts that the movement code calls:
// the loops, jumps and falls of forms 5 to 8, the special moves by weapon
// kind and their trigger, the hit and death sequence, the pit miss, the
// carried-away miss and the stage-clear walk. Their files land with those
// parts; player_sequences_seam.cpp holds checked stand-ins until then.
#pragma once

namespace morevant {

// Forms 5 to 8 (the fall handlers are entries 1-4 of the handler table).
[[noreturn]] void xr_player_form5_loop();  // A = 0 stand, 2 jump first, else the form's sequences
[[noreturn]] void xr_player_form5_fall();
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

// Type 0's dying routine and the time-up death's entry.
[[noreturn]] void xr_player_hit_sequence();
// The player has fallen out of the view.
[[noreturn]] void xr_player_pit_miss();
// The player is carried off (a miss).
[[noreturn]] void xr_player_carried();
// The stage clear's walk out of the stage.
[[noreturn]] void xr_player_stage_clear_walk();

}  // namespace morevant
