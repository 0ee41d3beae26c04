// The seam program (program_seam.h).
#include <cstring>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/machine/port_calls.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/program_seam.h"
#include "games/morevant/program/test_card_seam.h"
#include "games/morevant/program/title_flow_seam.h"

namespace morevant {

namespace seam {
namespace {

// The default program: task 0 runs the title flow with the test card as the
// game (title_flow_seam.h); started with the word "card", it draws the bare
// test card, a frame at a time, instead. The frame routine latches the scroll
// words before the frame hook, as the program's does.
void default_body() {
    if (bare_card_asked()) test_card_body();
    title_flow_body();
}

void default_arm() { system_task_start(0, 0, 0); }

SeamProgram make_default() {
    SeamProgram p;
    p.arm = default_arm;
    p.bodies[0] = default_body;
    p.frame_work = latch_bg_scroll;
    p.frame_end = frame_hook;
    return p;
}

SeamProgram g_program = make_default();
int32_t g_runs = 0;

}  // namespace

SeamProgram& seam_program() { return g_program; }
void seam_program_reset() { g_program = make_default(); }
int32_t seam_runs() { return g_runs; }
void seam_runs_clear() { g_runs = 0; }

}  // namespace seam

using seam::g_program;

void run_game() {
    *wram7e(0x02F3) = 0;
    *wram7e(0x02F4) = 0;
    run_until_abort(game_reset_entry);
}

void game_reset_entry() {
    ++seam::g_runs;
    std::memset(wram7e(0), 0, kWramBankBytes);
    std::memset(wram7f(0), 0, kWramBankBytes);
    // The start-up routine's restore of the cell kept across runs.
    *wram7e(0x1FDD) = kept_cell_1fdd;
    if (g_program.arm != nullptr) g_program.arm();
    system_task_schedule(0, 0, 0, 0);
}

void game_frame_interrupt() {
    for (int i = 0; i < kSystemTasks; ++i) {
        uint8_t* slot = system_task_slot(i);
        if (slot[kTaskState] != kTaskSleeping) continue;
        slot[kTaskSleepCount] = static_cast<uint8_t>(slot[kTaskSleepCount] - 1);
        if (slot[kTaskSleepCount] == 0) slot[kTaskState] = kTaskReady;
    }
    if (g_program.frame_work != nullptr) g_program.frame_work();
    if (g_program.frame_end != nullptr) g_program.frame_end();
}

void task0_frame_routine() {
    if (g_program.task0_frame != nullptr) g_program.task0_frame();
}

void system_task_starter() {
    const uint8_t entry = *wram7e(kStarterEntry);
    if (entry < seam::kSeamTaskBodies && g_program.bodies[entry] != nullptr) g_program.bodies[entry]();
    system_task_wait(0, 0);
}

TranslatedRoutine object_start_routine(uint8_t type) { return g_program.types[type].start; }
TranslatedRoutine object_end_routine(uint8_t type) { return g_program.types[type].end; }
TranslatedRoutine object_frame_routine(uint8_t type) { return g_program.types[type].frame; }

TranslatedRoutine routine_of_reference(uint32_t reference) {
    if ((reference >> 16 & 0xFF) != 0x80 || (reference & 0xFFFF) >= seam::kSeamReferences) return nullptr;
    return g_program.references[reference & 0xFFFF];
}

}  // namespace morevant
