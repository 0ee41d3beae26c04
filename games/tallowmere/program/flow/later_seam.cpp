// Stand-ins for the routines later parts of the module bring (later_seam.h).
#include "games/tallowmere/program/flow/later_seam.h"

#include "games/tallowmere/program/flow/test_card.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"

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
    if (g_keep) g_log.push_back({name, a5_rw(0x8116)});
}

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
void panel_frame_draw() { seam_note("panel_frame_draw"); }
void stage_caption_draw() { seam_note("stage_caption_draw"); }
void special_attack_spawn() { seam_note("special_attack_spawn"); }
void spawn_e_type0() { seam_note("spawn_e_type0"); }
void spawn_e_type4() { seam_note("spawn_e_type4"); }
void spawn_e_type8() { seam_note("spawn_e_type8"), M68kRegs.C = 0; }
void spawn_e_type24() { seam_note("spawn_e_type24"); }

void attract_stand_in(AttractStandIn which) { g_attract_stand_in = which; }
void attract_stand_in_run() {
    if (g_attract_stand_in == AttractStandIn::idle) idle_task("attract_task");
    if (g_attract_stand_in != AttractStandIn::test_card) return;
    seam_note("attract_task");
    test_card_task();
}

void game_start_setup() { seam_note("game_start_setup"); }
void stage_tables_setup() { seam_note("stage_tables_setup"); }
void epilogue_action() { seam_note("epilogue_action"); }
int net_start_parameter() { return 0; }

}  // namespace tallowmere
