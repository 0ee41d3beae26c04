// The GO prompt: when the camera has stood still for four seconds a short
// prompt script shows (and repeats while it stays still); from its second
// showing on, each of its sound steps takes one unit off the stage time.
// `GoPrompt` is a 32-byte record of the port's own variables, stepped by the
// status-panel task after the stage timer.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

namespace go_prompt {
constexpr uint32_t state = 0;     // byte: 0 start, 2 running
constexpr uint32_t delay = 4;     // word: frames before a prompt may come
constexpr uint32_t camera_x = 6;  // word: the camera X seen last frame
constexpr uint32_t still = 8;     // word: frames the camera has stood still
constexpr uint32_t shown = 10;    // byte: the prompt is on screen
constexpr uint32_t frames = 11;   // byte: frames left of the current step
constexpr uint32_t next = 12;     // word: byte offset of the next step
constexpr uint32_t count = 14;    // word: prompts shown since the camera last moved
}  // namespace go_prompt

// A5+: the boss-fight byte: set by a boss's start (no item thieves then) and
// by stage 4's script; no prompt while set.
constexpr uint16_t kBossFight = 0x8F39;
constexpr uint16_t kGoStillFrames = 240, kGoStartDelay = 300;
constexpr uint8_t kGoSoundFrames = 16, kGoSound = 30;

// The record (32 bytes) and its host address.
uint8_t* go_prompt_record();
uint32_t go_prompt_address();

void go_prompt_reset();  // A5+0x8F39 and the record cleared (game start)
void go_prompt_start();  // A0 = the record
void go_prompt_run();    // A0 = the record
// The state routine by the record's state (the panel task's call).
void go_prompt_step();

}  // namespace tallowmere
