// The resets that a screen start, a round set-up or a restart performs.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The running screen routine's phase and step lead this block (the selects'
// record, select/select_screens.h, lies in it).
alignas(4) extern uint8_t screen_phase[32];

void scene_reset();              // stage_work_clear, then scene_objects_reset
void scene_objects_reset();      // screen_phase_clear, then obj_pools_reset
void scene_objects_reset_ending();  // the same, the ending's entry
void screen_phase_clear();
void stage_work_clear();
void run_state_clear();
void fighter_state_clear(FighterRecord* fighter);
void fighters_state_clear();     // side 0, then side 1

// Slot 0 starts again from the top of the game task; called from a task, it
// does not return.
[[noreturn]] void game_task_restart();

}  // namespace galvo
