// Stand-ins for the routines later parts of the module bring (later_seam.h).
#include "games/tallowmere/program/flow/later_seam.h"

#include <cstring>

#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/flow/test_card.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/controller.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_session.h"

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

// The system data's play mode before any play was chosen (3): the shell's
// menu button opens its pause menu only in a play.
bool no_play_chosen() {
    SystemDataRef sd;
    return sd->playMode == 3;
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
// List F's title objects clear the attract sequence's wait flag when they
// have finished: these finish at once.
void objects_run_f() {
    seam_note("objects_run_f");
    a5_wb(0x2096, 0);
}
void objects_run_g() { seam_note("objects_run_g"); }
void cameras_update() { seam_note("cameras_update"); }
void hiscore_names_check() { seam_note("hiscore_names_check"); }

// The credit task's stand-in keeps only the start check's way into the shell:
// START on pad 1 with no play chosen asks for the play-mode scene, and a play
// the scene chose is taken (the request word back to none, the menu button
// unlocked) and starts a game of the stand-ins: the attract sequence ends and
// slot 0x00 runs the game-mode task. The credits and the players' starts are
// not built.
void credit_task() {
    seam_note("credit_task");
    for (;;) {
        if (play_mode_request == kPlayRequestWireless) {
            play_mode_request = kPlayRequestNone;
            net_start_lobby(3);
        } else if (play_mode_request != kPlayRequestNone) {
            play_mode_request = kPlayRequestNone;
            scene_set_menu_lock(-1, 0);
            for (uint8_t slot : {0x00, 0x10, 0x30}) {
                M68kRegs.D0 = slot;
                task_kill();
            }
            std::memset(a5_ptr(0x2080), 0, 8);
            std::memset(a5_ptr(0x8F26), 0, 192);
            M68kRegs.D0 = 0x00;
            M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(game_mode_task));
            task_create();
        } else if ((key_states[0].pressed & kKeyStart) != 0 && no_play_chosen()) {
            scene_request(kScenePlayModeFirst);
        }
        M68kRegs.D0 = 1;
        task_sleep();
    }
}
void panels_task() { idle_task("panels_task"); }
void attract_stand_in(AttractStandIn which) { g_attract_stand_in = which; }
void attract_stand_in_run() {
    if (g_attract_stand_in == AttractStandIn::idle) idle_task("attract_task");
    if (g_attract_stand_in != AttractStandIn::test_card) return;
    seam_note("attract_task");
    test_card_task();
}
void player_join_task() { idle_task("player_join_task"); }

void coin_input_step() {}
void difficulty_setup() { seam_note("difficulty_setup"); }
void difficulty_tick() { seam_note("difficulty_tick"); }
void spawn_script_step() { seam_note("spawn_script_step"); }
void stage_end_check() { seam_note("stage_end_check"); }

void class_select_step() {
    seam_note("class_select_step");
    a5_wb(0x8F26, 12);  // straight on to play
}
void stage_end_mode() { seam_note("stage_end_mode"); }

void game_start_setup() { seam_note("game_start_setup"); }
void stage_tables_setup() { seam_note("stage_tables_setup"); }
void players_setup() { seam_note("players_setup"); }
void timers_setup() { seam_note("timers_setup"); }
void panels_setup() { seam_note("panels_setup"); }
void epilogue_action() { seam_note("epilogue_action"); }
int net_start_parameter() { return 0; }

}  // namespace tallowmere
