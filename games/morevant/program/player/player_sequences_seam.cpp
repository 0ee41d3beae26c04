// Stand-ins for the player's later routines until their files land. Each
// notes its name in the seam log. The forms' loops and the special moves
// give the player back to the main loop; a special move's request is taken
// (cleared) so it does not start again every frame; the hit sequence, the
// pit miss and a carried-off player's miss end the life after 63 frames
// (game mode 0 in a demo, 6 after a time-up, else 5), as the player's miss
// does; the carried-off player of the layer ride walks on, as the stand-in
// player did; the stage-clear walk stands still while the game's flow moves
// on around it.
#include "games/morevant/program/player/player_sequences.h"

#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

using namespace player;

namespace {

[[noreturn]] void back_to_main_loop(const char* name) {
    seam_note(name);
    player_restart(player_main_loop_body);
}

[[noreturn]] void miss_body() {
    for (int f = 0; f < 63; ++f) player_wait();
    b(0x0278) = b(0x1FB9) != 0 ? 0 : b(0x14D2) != 0 ? 6 : 5;
    b(0x0279) = 0;
    for (;;) player_wait();
}

[[noreturn]] void miss(const char* name) {
    seam_note(name);
    ++b(kDying);
    b(kLock) = 0xFF;
    player_run_from_base(miss_body);
}

[[noreturn]] void stand_still() {
    for (;;) player_wait();
}

}  // namespace

void xr_player_form5_loop() { back_to_main_loop("xr_player_form5_loop"); }
void xr_player_form5_fall() { back_to_main_loop("xr_player_form5_fall"); }
void xr_player_form6_fall() { back_to_main_loop("xr_player_form6_fall"); }
void xr_player_form6_jump() { back_to_main_loop("xr_player_form6_jump"); }
void xr_player_form7_jump() { back_to_main_loop("xr_player_form7_jump"); }
void xr_player_form8_fall() { back_to_main_loop("xr_player_form8_fall"); }
void xr_player_form8_jump() { back_to_main_loop("xr_player_form8_jump"); }

void xr_player_special_move_trigger() {
    if (b(0x14E3) == 0 || b(kForm) != 4) return;
    seam_note("xr_player_special_move_trigger");
    b(0x14E3) = 0;
}

void xr_player_special_move_0() { back_to_main_loop("xr_player_special_move_0"); }
void xr_player_special_move_1() { back_to_main_loop("xr_player_special_move_1"); }
void xr_player_special_move_2() { back_to_main_loop("xr_player_special_move_2"); }
void xr_player_special_move_3() { back_to_main_loop("xr_player_special_move_3"); }
void xr_player_special_move_4() { back_to_main_loop("xr_player_special_move_4"); }
void xr_player_special_move_5() { back_to_main_loop("xr_player_special_move_5"); }
void xr_player_special_move_6() { back_to_main_loop("xr_player_special_move_6"); }
void xr_player_special_move_end() { back_to_main_loop("xr_player_special_move_end"); }

void xr_player_hit_sequence() { miss("xr_player_hit_sequence"); }
void xr_player_pit_miss() { miss("xr_player_pit_miss"); }

void xr_player_carried() {
    seam_note("xr_player_carried");
    player_run_from_base(player_main_loop_body);
}

void xr_player_stage_clear_walk() {
    seam_note("xr_player_stage_clear_walk");
    player_run_from_base(stand_still);
}

}  // namespace morevant
