// Stand-ins for the special moves of kinds 0, 1 and 5 until the attacks'
// subject lands: each notes itself, clears the request and ends the move.
#include "games/morevant/program/attacks/special_move_runs.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

namespace {

[[noreturn]] void run(const char* name) {
    seam_note(name);
    cells::b(0x14E3) = 0;
    xr_player_special_move_end();
}

}  // namespace

void xr_player_special_move_0_run() { run("xr_player_special_move_0_run"); }
void xr_player_special_move_1_run() { run("xr_player_special_move_1_run"); }
void xr_player_special_move_5_run() { run("xr_player_special_move_5_run"); }

}  // namespace morevant
