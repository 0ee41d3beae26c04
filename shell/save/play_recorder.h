// The play recorder's entry that the start-up uses.
#pragma once
#include <cstdint>

// Creates the play recorder if it does not exist and lets it take its state
// from the system data, the title-relay record included.
void play_recorder_startup();
// 1 while a play is being recorded (the recorder holds a result evaluator).
int32_t play_recorder_recording();
// The play's clock stands still while a scene holds the game.
void play_recorder_pause_clock();
void play_recorder_resume_clock();
