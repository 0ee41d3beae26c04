// The computer fighter's routine: its round start, its frame (the reaction
// detectors, the level runner and the fighter's own action routine in turn)
// and the deciding step of its standing action.
#pragma once

namespace galvo {

// Dispatched by `phase`: 0 the round start, 1 a frame, 2 the leaving routine.
void fighter_routine_cpu();
void cpu_fighter_start();
void cpu_fighter_run();
// The interpreter core's frame and round start: each edition's program gives
// them (GALVO's in games/galvo/program/cpu/: the detectors, then the level
// runner and the action routine until neither asks to run again; its round
// start adds nothing). The round start is called at the end of
// cpu_fighter_start.
void ai_frame();
void ai_round_start();
// Step 1 of the computer's standing action: the first request that applies.
void cpu_stand_decide();
// The reaction points of the computer's common states: the standing
// decision and the crouching, turning and guarding steps ask
// `cpu_reaction_point`, the standing and guarding entries after a recovery
// ask `cpu_recovery_reaction_point`; true when a reaction started, which
// ends the state's step. Each edition's program gives them (GALVO's in
// games/galvo/program/cpu/: the opportunity pair, then the threat pair; the
// recovery's opportunity check).
bool cpu_reaction_point();
bool cpu_recovery_reaction_point();

// The level runner runs at most this often in one frame; more is a script
// whose actions all end at once, reported as a data error.
constexpr int kAiRunsPerFrame = 64;

}  // namespace galvo
