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
// No run in progress: for a console run that ended inside one (a test's
// frame budget running out while the program plays), whose contexts the
// console has already dropped.
void run_abort_forget();

}  // namespace morevant
