// The routines the stage machinery sends the player's task to. Each starts
// the task afresh (a new base), so nothing the player was doing goes on: the
// exit lift's and the state routines continue in the loop of the player's
// state $14BA; the rotation's hold shows the form's pose and waits frame by
// frame (the player's per-frame handler runs in its place every frame) until
// the switch writes another routine into the resume reference.
#include "games/morevant/program/player/player_resume_routines.h"

#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"

namespace morevant {

using namespace player;

namespace {

constexpr uint32_t kPoseSequences = 0xBADD;  // + the state number: the pose's sequence

[[noreturn]] void hold_body() {
    obj::f(obj::kScriptWanted) = rom(kPoseSequences + b(kForm));
    for (;;) player_wait();
}

}  // namespace

void xr_player_state_ground() { xr_player_main_loop(); }
void xr_player_state_5() { xr_player_form5_resume(); }
void xr_player_state_6() { xr_player_form6_loop(); }
void xr_player_state_7() { xr_player_form7_loop(); }
void xr_player_state_8() { xr_player_form8_restart(); }

void xr_player_lift_exit_entry() {
    switch (b(kForm)) {
        case 5: xr_player_state_5();
        case 6: xr_player_state_6();
        case 7: xr_player_state_7();
        case 8: xr_player_state_8();
        default: xr_player_state_ground();
    }
}

void xr_player_hold_for_rotation() { player_run_from_base(hold_body); }

}  // namespace morevant
