// Stand-ins for the routines later parts of the module bring (later_seam.h).
#include "games/tallowmere/program/flow/later_seam.h"

#include "games/tallowmere/program/flow/test_card.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

namespace {

bool g_keep = false;
AttractStandIn g_attract_stand_in = AttractStandIn::none;
std::vector<SeamCall> g_log;

// A task that has nothing to do yet: it sleeps a frame at a time.
[[noreturn]] void idle_task(const char* name) {
    seam_note(name);
    for (;;) {
        M68kRegs.D0 = 1;
        task_sleep();
    }
}

}  // namespace

void seam_log_keep(bool keep) {
    g_keep = keep;
    g_log.clear();
}
const std::vector<SeamCall>& seam_log() { return g_log; }
void seam_note(const char* name) {
    if (g_keep) g_log.push_back({name, a5_rw(kFrameCounter)});
}

void attract_stand_in(AttractStandIn which) { g_attract_stand_in = which; }
void attract_stand_in_run() {
    if (g_attract_stand_in == AttractStandIn::idle) idle_task("attract_task");
    if (g_attract_stand_in != AttractStandIn::test_card) return;
    seam_note("attract_task");
    test_card_task();
}

void stage_tables_setup() { seam_note("stage_tables_setup"); }

}  // namespace tallowmere
