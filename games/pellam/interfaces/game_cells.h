// Cells of the game that the shell's per-game interfaces read and write
// besides the option pack: the output mode and the fire-button map (kept
// here; the sound start-up and the pad reader read them), and the running
// game's cells a checkpoint carries.
#pragma once
#include <cstdint>

#include "games/pellam/program/core/machine.h"

namespace pellam {

constexpr int kFireMapPlayers = 2;
constexpr int kFireMapButtons = 8;  // CIRCLE, CROSS, SQUARE, TRIANGLE, R1, R2, L1, L2

// 1 = mono sound output (the shared block's stereo byte is 0), else 0.
int32_t& mono_output();
// The player's row of the fire-button map (1 = that button fires); player 0
// or 1. By default CROSS alone fires.
uint8_t* fire_button_map(int player);
// Both rows back to CROSS alone.
void fire_button_map_reset();

// The checkpoint's cells inside the players' score blocks.
inline uint8_t& lives_p1() { return mem.score_p1[8]; }
inline uint8_t& lives_p2() { return mem.score_p1[9]; }
inline uint8_t* extend_at_p1() { return mem.score_p1 + 4; }
inline uint8_t& extend_step_p1() { return mem.score_p2[0]; }
inline uint8_t& extend_step_p2() { return mem.score_p2[9]; }

}  // namespace pellam
