// Stand-ins for the routines later parts of the module bring (later_seam.h).
#include "games/tallowmere/program/flow/later_seam.h"

#include "games/tallowmere/program/flow/test_card.h"
#include "games/tallowmere/program/kernel/task_kernel.h"

namespace tallowmere {

namespace {

bool g_keep = false;
bool g_test_card = true;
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
    if (g_keep) g_log.push_back({name, a5_rw(0x8116)});
}

void players_run() { seam_note("players_run"); }
void player_attachments_run() { seam_note("player_attachments_run"); }
void player_attacks_run() { seam_note("player_attacks_run"); }
void objects_run() { seam_note("objects_run"); }
void objects_run_b() { seam_note("objects_run_b"); }
void objects_run_c() { seam_note("objects_run_c"); }
void objects_run_d() { seam_note("objects_run_d"); }
void objects_run_e() { seam_note("objects_run_e"); }
void objects_run_f() { seam_note("objects_run_f"); }
void objects_run_g() { seam_note("objects_run_g"); }
void cameras_update() { seam_note("cameras_update"); }
void hiscore_names_check() { seam_note("hiscore_names_check"); }

void panels_task() { idle_task("panels_task"); }
// The attract sequence's stand-in shows the test card.
void attract_task() {
    if (!g_test_card) idle_task("attract_task");
    seam_note("attract_task");
    test_card_task();
}

void attract_test_card_show(bool show) { g_test_card = show; }

void spawn_script_step() { seam_note("spawn_script_step"); }
void stage_end_check() { seam_note("stage_end_check"); }

void stage_end_mode() { seam_note("stage_end_mode"); }
void ending_dispatch() { seam_note("ending_dispatch"); }

void game_start_setup() { seam_note("game_start_setup"); }
void stage_tables_setup() { seam_note("stage_tables_setup"); }
void players_setup() { seam_note("players_setup"); }
void timers_setup() { seam_note("timers_setup"); }
void panels_setup() { seam_note("panels_setup"); }
void attract_flow_word_clear() {}
int net_start_parameter() { return 0; }

}  // namespace tallowmere
