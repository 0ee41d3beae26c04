// The end of a run of the translated program: the run's entry sets the
// unwind point, and abort_game, called from any task or stack (a system task,
// an object task, the frame step), comes back to it: every task's context is
// abandoned, nothing on their stacks is unwound (translated and port frames
// hold no object that owns anything), and the next run starts every task
// afresh.
#pragma once

namespace morevant {

// Runs body (the translated reset routine) with the unwind point set, the
// task switcher's state at the start of a run; returns when abort_game is
// called or, should it do so, when the body returns.
void run_until_abort(void (*body)());
// Ends the current run: the call of run_until_abort returns.
[[noreturn]] void abort_game();
// True while a run is in progress.
bool run_in_progress();
// No run in progress (the module's start: a console run that ended inside a
// run, as a frame budget ends it, leaves none behind for the next).
void run_state_reset();

}  // namespace morevant
