// The seam program: the translated program's entry points (program_entries.h)
// in the simplest form that runs on the port layer, until the program lands.
// Its reset clears work RAM, puts back the kept cell $7E:1FDD and arms the
// first system tasks; its frame routine counts the sleeping system tasks down
// and calls frame_hook. What it runs is a table of its own: by default system
// task 0 runs the title flow with the test card as the game
// (title_flow_seam.h; the start word "card": the bare test card,
// test_card_seam.h). Tests put their own tasks, object types and routine
// references in the table (and seam_program_reset puts the default back).
#pragma once
#include <cstdint>

#include "games/morevant/program/program_entries.h"

namespace morevant::seam {

struct ObjectType {
    TranslatedRoutine start = nullptr;
    TranslatedRoutine end = nullptr;
    TranslatedRoutine frame = nullptr;
};

constexpr int kSeamTaskBodies = 16;
constexpr int kSeamReferences = 16;
// A routine reference of the seam: bank byte 0x80, entry n of `references`.
constexpr uint32_t seam_reference(int n) { return 0x800000u | static_cast<uint32_t>(n); }

struct SeamProgram {
    // The reset's arming of the first system tasks (after work RAM is cleared).
    void (*arm)() = nullptr;
    // System task bodies by the task starter's entry index ($7E:003F).
    TranslatedRoutine bodies[kSeamTaskBodies] = {};
    // Task 0's per-frame routine; the frame routine's work before its end, and
    // its end (frame_hook by default).
    TranslatedRoutine task0_frame = nullptr;
    TranslatedRoutine frame_work = nullptr;
    TranslatedRoutine frame_end = nullptr;
    ObjectType types[256] = {};
    TranslatedRoutine references[kSeamReferences] = {};
};

// The seam program's table (the default until a test changes it).
SeamProgram& seam_program();
// The default table back: task 0 (entry 0) runs the title flow.
void seam_program_reset();
// The runs begun since the module started (calls of the reset routine).
int32_t seam_runs();
void seam_runs_clear();

}  // namespace morevant::seam
