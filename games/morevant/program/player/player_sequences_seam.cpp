// Stand-ins for the player's forms 5 to 8 until their file lands. Each
// notes its name in the seam log and gives the player back to the main loop.
#include "games/morevant/program/player/player_sequences.h"

#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

using namespace player;

namespace {

[[noreturn]] void back_to_main_loop(const char* name) {
    seam_note(name);
    b(kLock) = 0;
    player_restart(player_main_loop_body);
}

}  // namespace

void xr_player_form5_loop() { back_to_main_loop("xr_player_form5_loop"); }
void xr_player_form5_fall() { back_to_main_loop("xr_player_form5_fall"); }
void xr_player_form6_loop() { back_to_main_loop("xr_player_form6_loop"); }
void xr_player_form6_fall() { back_to_main_loop("xr_player_form6_fall"); }
void xr_player_form6_jump() { back_to_main_loop("xr_player_form6_jump"); }
void xr_player_form7_loop() { back_to_main_loop("xr_player_form7_loop"); }
void xr_player_form7_jump() { back_to_main_loop("xr_player_form7_jump"); }
void xr_player_form8_restart() { back_to_main_loop("xr_player_form8_restart"); }
void xr_player_form8_fall() { back_to_main_loop("xr_player_form8_fall"); }
void xr_player_form8_jump() { back_to_main_loop("xr_player_form8_jump"); }

}  // namespace morevant
