/*
 * Runs a body under one marked unwind point, to which abort_game jumps back. The state of both
 * task switchers is reset before the body and again after it, because an abort can leave either of
 * them in the middle of its work.
 */
#include "games/morevant/port/tasks/run_abort.h"

#include "console/kernel/contexts.h"
#include "console/kernel/memory.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/system_tasks.h"

namespace morevant {

namespace {

console::ContextMark g_run_mark;
bool g_running = false;

void run_body(void* body) { reinterpret_cast<void (*)()>(body)(); }

}  // namespace

void run_until_abort(void (*body)()) {
    if (g_running) console::fatal("morevant: a run began inside another");
    system_tasks_run_start();
    object_tasks_run_start();
    g_running = true;
    console::context_call_marked(g_run_mark, run_body, reinterpret_cast<void*>(body));
    // Reached after a return and after an abort alike, as the call's result is not looked at.
    g_running = false;
    system_tasks_run_start();
    object_tasks_run_start();
}

void abort_game() {
    if (!g_running) console::fatal("morevant: abort_game outside a run");
    console::context_exit(g_run_mark, 1);
}

bool run_in_progress() { return g_running; }

void run_state_reset() {
    g_running = false;
    system_tasks_run_start();
    object_tasks_run_start();
}

}  // namespace morevant
