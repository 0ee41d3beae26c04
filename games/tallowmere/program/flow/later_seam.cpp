// Stand-ins for the routines later parts of the module bring (later_seam.h).
#include "games/tallowmere/program/flow/later_seam.h"

#include "games/tallowmere/program/flow/test_card.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/controller.h"
#include "shell/save/system_data.h"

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
void hiscore_names_check() { seam_note("hiscore_names_check"); }

namespace {
// A slot of the list from `alloc` with the type word, the position and the
// parameter byte; nothing when the list is full.
void spawn_in(void (*alloc)(), uint16_t type, uint16_t x, uint16_t height, uint16_t depth, uint32_t parameter_field,
              uint8_t parameter) {
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2, d3 = M68kRegs.D3, d4 = M68kRegs.D4;
    alloc();
    if (m68k_cc()) {
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, type);
        obj_set_w(o, obj::x_pixel, x);
        obj_set_w(o, obj::y_pixel, height);
        obj_set_w(o, obj::z_pixel, depth);
        obj_set_b(o, parameter_field, parameter);
    }
    M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D2 = d2, M68kRegs.D3 = d3, M68kRegs.D4 = d4;
}
constexpr uint32_t kParameterByte = 54;
}  // namespace

void spawn_e_type12() {
    seam_note("spawn_e_type12");
    spawn_in(obj_alloc_e, 12, m68k_low_w(M68kRegs.D0), m68k_low_w(M68kRegs.D1), m68k_low_w(M68kRegs.D3), 45,
             m68k_low_b(M68kRegs.D4));
}
void spawn_f_type212() {
    seam_note("spawn_f_type212");
    spawn_in(obj_alloc_f, 212, m68k_low_w(M68kRegs.D0), m68k_low_w(M68kRegs.D1), m68k_low_w(M68kRegs.D2),
             kParameterByte, m68k_low_b(M68kRegs.D3));
}
void spawn_g_type0() {
    seam_note("spawn_g_type0");
    spawn_in(obj_alloc_g, 0, m68k_low_w(M68kRegs.D0), m68k_low_w(M68kRegs.D1), m68k_low_w(M68kRegs.D2),
             kParameterByte, m68k_low_b(M68kRegs.D3));
}
void spawn_g_type4() {
    seam_note("spawn_g_type4");
    spawn_in(obj_alloc_g, 4, m68k_low_w(M68kRegs.D0), m68k_low_w(M68kRegs.D1), m68k_low_w(M68kRegs.D2),
             kParameterByte, m68k_low_b(M68kRegs.D3));
}

// The credit task's stand-in keeps only the start check's way into the shell:
// START on pad 1 with no play chosen asks for the play-mode scene, and a play
// the scene chose is taken (the request word back to none). The game's start
// itself, the credits and the menu lock of a play are not built: the test
// card goes on, in the play mode the scene set, where START opens the pause
// menu.
void credit_task() {
    seam_note("credit_task");
    for (;;) {
        if (play_mode_request != kPlayRequestNone) {
            play_mode_request = kPlayRequestNone;
        } else if ((key_states[0].pressed & kKeyStart) != 0 && no_play_chosen()) {
            scene_request(kScenePlayModeFirst);
        }
        M68kRegs.D0 = 1;
        task_sleep();
    }
}
void panels_task() { idle_task("panels_task"); }
// The attract sequence's stand-in shows the test card.
void attract_task() {
    if (!g_test_card) idle_task("attract_task");
    seam_note("attract_task");
    test_card_task();
}

void attract_test_card_show(bool show) { g_test_card = show; }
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
void ending_dispatch() { seam_note("ending_dispatch"); }

void game_start_setup() { seam_note("game_start_setup"); }
void stage_tables_setup() { seam_note("stage_tables_setup"); }
void players_setup() { seam_note("players_setup"); }
void timers_setup() { seam_note("timers_setup"); }
void panels_setup() { seam_note("panels_setup"); }
void attract_flow_word_clear() {}
int net_start_parameter() { return 0; }

}  // namespace tallowmere
