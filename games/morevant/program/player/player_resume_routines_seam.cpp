// Stand-ins until the player's own forms land: each notes itself in the seam
// log; the exit lift's and the states' go on with the player's main loop, the
// rotation's holds the player one frame at a time until its task is sent
// elsewhere.
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_player_lift_exit_entry() {
    seam_note("xr_player_lift_exit_entry");
    xr_player_main_loop();
}

void xr_player_hold_for_rotation() {
    seam_note("xr_player_hold_for_rotation");
    for (;;) object_task_wait(0, 0);
}

void xr_player_state_ground() {
    seam_note("xr_player_state_ground");
    xr_player_main_loop();
}

void xr_player_state_5() {
    seam_note("xr_player_state_5");
    xr_player_main_loop();
}

void xr_player_state_6() {
    seam_note("xr_player_state_6");
    xr_player_main_loop();
}

void xr_player_state_7() {
    seam_note("xr_player_state_7");
    xr_player_main_loop();
}

void xr_player_state_8() {
    seam_note("xr_player_state_8");
    xr_player_main_loop();
}

}  // namespace morevant
