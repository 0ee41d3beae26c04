#include "games/tallowmere/tests/support/routine_log.h"

#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/support/test_card.h"

// The program's routines under the names the linker gives them beside the
// tests' forms (--wrap=<symbol>: a call of <symbol> reaches __wrap_<symbol>,
// and __real_<symbol> is the program's own).
[[noreturn]] void program_attract_task() __asm__("__real__ZN10tallowmere12attract_taskEv");
[[noreturn]] void tests_attract_task() __asm__("__wrap__ZN10tallowmere12attract_taskEv");
void program_stage_tables_setup() __asm__("__real__ZN10tallowmere18stage_tables_setupEv");
void tests_stage_tables_setup() __asm__("__wrap__ZN10tallowmere18stage_tables_setupEv");

namespace tallowmere {

namespace {

bool g_keep = false;
AttractStandIn g_attract_stand_in = AttractStandIn::none;
std::vector<RoutineCall> g_log;

// A task that has nothing to do: it sleeps a frame at a time.
[[noreturn]] void idle_task(const char* name) {
    routine_note(name);
    for (;;) {
        M68kRegs.D0 = 1;
        task_sleep();
    }
}

}  // namespace

void routine_log_keep(bool keep) {
    g_keep = keep;
    g_log.clear();
}
const std::vector<RoutineCall>& routine_log() { return g_log; }
void routine_note(const char* name) {
    if (g_keep) g_log.push_back({name, a5_rw(kFrameCounter)});
}

void attract_stand_in(AttractStandIn which) { g_attract_stand_in = which; }

}  // namespace tallowmere

void tests_attract_task() {
    using namespace tallowmere;
    if (g_attract_stand_in == AttractStandIn::idle) idle_task("attract_task");
    if (g_attract_stand_in == AttractStandIn::test_card) {
        routine_note("attract_task");
        test_card_task();
    }
    program_attract_task();
}

void tests_stage_tables_setup() {
    tallowmere::routine_note("stage_tables_setup");
    program_stage_tables_setup();
}
