// The player object (type 0, slot 0): its start, the main loop of the
// normal forms (standing, walking, crouching), the ground check that starts
// a fall, the jump by movement state, the 20-entry handler table that three
// dispatchers share, and the restart of the player's loops.
//
// Every routine of the player runs inside slot 0's object task, a frame of
// work at a time. A restart abandons every routine of the player still in
// progress and continues at the beginning of a loop: the player's task
// keeps a base (a mark at the bottom of its stack, set by whichever entry
// routine the task was started or redirected at) and a restart jumps back to
// it, so nothing of the abandoned routines runs again.
#pragma once
#include <cstdint>

#include "games/morevant/program/program_entries.h"

namespace morevant {

// Type 0's start routine; never returns.
[[noreturn]] void xr_player_start();
// The main loop of forms 0 to 4, as an entry of the task; never returns.
[[noreturn]] void xr_player_main_loop();
// Sound $2C, then the main loop again.
[[noreturn]] void xr_player_land();
// The crouch loop; leaves only by restarting the main loop.
[[noreturn]] void xr_player_crouch();
// A = movement state code: $14DC = A; with jump pressed this frame, one
// frame's wait and the state's jump (which does not return).
void xr_player_jump_on_press();
// A = movement state code; A = 1 supported, else the probe count $3E.
void xr_player_ground_check();
// A = movement state code: the reduced check (no result).
void xr_player_ground_test();
void xr_player_walk_step();
// Facing from the pad; Y = pad 1 held & 3.
void xr_player_face_by_pad();
// +9 |= $10, or $30 when the direct-page byte $53 is set.
void xr_obj_set_flags9_mode();

// The shared handler table (entries 0-4 the fall handlers of the movement
// states, 6-12 the aerial shot's steps and the normal fire, 13-19 the
// special moves by weapon kind): entry n, or the empty routine.
TranslatedRoutine player_handler(uint32_t n);
constexpr uint32_t kPlayerHandlers = 20;

// The player's base: runs `body` as the bottom of the player's task (every
// entry routine starts here); a restart into another body jumps back to it.
[[noreturn]] void player_run_from_base(TranslatedRoutine body);
// Abandons what the player is doing and continues at `body` from the base
// (a new base where none is set on this task).
[[noreturn]] void player_restart(TranslatedRoutine body);
// The main loop's body (what a restart of the main loop continues at).
[[noreturn]] void player_main_loop_body();

// The sounds the player commands (sound_command), from a unit of their own
// (player_sound.cpp).
void player_sound(int32_t command);

// One frame's wait of the player's task (object_task_wait (0, 0)).
void player_wait();

}  // namespace morevant
