// The computer fighter's routine: its round start, its frame (the reaction
// detectors, the level runner and the fighter's own action routine in turn)
// and the deciding step of its standing action.
#pragma once

namespace galvo {

// Dispatched by `phase`: 0 the round start, 1 a frame, 2 the leaving routine.
void fighter_routine_cpu();
void cpu_fighter_start();
void cpu_fighter_run();
// The detectors, then the level runner and the action routine until neither
// asks to run again. An edition with its own script interpreter links its
// own `ai_frame` in place of this one (a weak default).
void ai_frame();
// Called at the end of the round start; an edition with its own script
// interpreter sets up its script state here (the weak default does nothing).
void ai_round_start();
// Step 1 of the computer's standing action: the first request that applies.
void cpu_stand_decide();

// The level runner runs at most this often in one frame; more is a script
// whose actions all end at once, reported as a data error.
constexpr int kAiRunsPerFrame = 64;

}  // namespace galvo
