// main: the module's start-up once, then an endless loop of passes. A pass
// sets the game up, starts the frame task (slot 16) and the game-flow task
// (slot 6) and hands "user_main" to the task scheduler; it ends only by a soft
// reset, which either comes back to main's restart point (a game reset: the
// title again, without reloading the module) or leaves for the outside
// launcher.
#pragma once
#include <cstdint>

#include "console/kernel/contexts.h"

namespace vantrel {

// 0 during the first pass after the module started, 1 from the end of the
// first pass on; the first pass does the one-time work.
extern uint8_t warm_start;
// The game's option and high-score record in the memory-card layout
// (flow/card_record.h), 8 bytes into a block main keeps for the module's life.
extern uint8_t* card_record;
// Read by soft_reset. menu_reset_request: set to 1 by the shell's pause menu
// when the player returns to the title; play_flags bit 7: a game is in
// progress (the other bits are the game flow's); demo_running: 1 while the
// attract demo runs.
extern int32_t menu_reset_request;
extern uint8_t play_flags;
extern int32_t demo_running;

// The module's entry after the console start-up; never returns.
[[noreturn]] void main(int argc, char** argv);

// The pieces of main, in order: the one-time start-up, then per pass the
// set-up (its first two tasks created), the run (the restart point and the
// scheduler: returns once a soft reset has let every other runnable task run
// once more) and the tail that clears the slots for the next pass.
void main_startup(int argc, char** argv);
void pass_setup();
void pass_run();
void pass_end();

// Ends the pass: back to main's restart point when the player asked for the
// title (menu_reset_request), when a game was running, or from the attract
// demo; otherwise the module leaves for the launcher. Called by the frame
// task and the quit menu; never returns.
[[noreturn]] void soft_reset();
// The earlier edition's start of another program: the path is not used; it
// leaves for the launcher.
[[noreturn]] void psx_exec(const char* path);
// Leaves the module for the launcher, with the hand-over block; `code` is not
// used.
[[noreturn]] void exit_to_launcher(int code);

extern const char kLauncherPath[];

// The restart context: saved by pass_run for the pass, resumed by soft_reset.
extern console::ContextMark restart_context;

}  // namespace vantrel
