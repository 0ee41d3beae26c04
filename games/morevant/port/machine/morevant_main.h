// MOREVANT's main: the start-up once, then the outer loop (a full start of
// the machine) around the inner loop (one run of the translated program),
// steered by the run-control requests; the module's end returns to the front
// end. Also the cells main keeps across runs. (The display set-up of a full
// start, with the screen position setting, is the video layer's
// display_environments_set_up, which the leave-game routine repeats.)
#pragma once
#include <cstdint>


namespace morevant {

// ---- Run control: words set by the party named, cleared by main or by
// reset_game_state. ----

// The ending sequence has begun (the ending loader counts it up): the next end
// of a run restarts the whole machine.
extern int32_t ending_started;
// Run the game again from its reset (the frame composer, the option screen,
// the pause and quit menus).
extern int32_t soft_reset_request;
// The shell's pause menu ended the play: run the game again from its reset.
extern int32_t quit_request;
// Set by the translated program during the ending, read by the frame composer.
extern uint8_t ending_exit_ready;
// The game mode word (3 after a quit; 6 and 9 keep the progress word at the
// module's end).
extern uint16_t game_mode;

// Set when main runs the game again from its reset (after a quit or a soft
// reset, not at a full start); read and cleared by the program's main task,
// whose title then skips its opening.
extern uint8_t restart_flag;

// Work-RAM byte $7E:1FDD kept across runs: taken after every run, written
// back by the translated start-up routine, cleared at every full start.
extern uint8_t kept_cell_1fdd;

// The furthest stage reached (stage * 2 + sub-stage), from the option
// record's progress word at start-up; raised by the program and by the
// leave-game routine.
extern int16_t furthest_progress;
extern int16_t furthest_progress_run;
// The progress tracking flag (cleared at start-up).
extern int32_t progress_tracking;

// The game's two pad buffers, their two 4-byte actuator blocks, and the two
// pad flag words main clears at start-up.
extern uint8_t game_pad_buffers[2][34];
extern uint8_t game_pad_actuators[2][4];
extern int32_t pad_flag_words[2];

// ---- main ----

// The module's program entry; in normal play it never returns (-1 when the
// return to the front end comes back).
int morevant_main(int argc, char** argv);

// The parts of main, in their order (main runs them; tests run them alone).
void main_start_up(int argc, char** argv);
void main_full_start();
// One run and what follows it: 0 the next run, 1 a full start, 2 the module's
// end.
int main_run_once();
// The module's end: the banks released, the progress word raised, the sound,
// the graphics and the system modules shut down, the return to the front end.
int main_module_end();

// Main's cells back to the module's start (tests; a new process has them so).
void main_cells_reset();

}  // namespace morevant
