// The layer shakers and the moving offset rows, stepped every frame of play
// after the scroll words are composed. Two shaker records of 10 bytes at
// $1A80 and $1A8A (+0 kind 2, 4 or 0, +1 start delay, word +2 offset in 1/256
// pixel, +4 state, +5 frames a move, +6 move frames left, +7 cycles left, +8
// set once a cycle ended with no stage event in progress, +9 direction of a
// kind-2 shaker): kind 2 swings layer 2 (and layer 1 while three or more
// cycles are left) by up to a pixel in x and asks the pad for a vibration;
// kind 4 knocks layer 3 a pixel in x and y. While a stage event is in
// progress ($032F) a cycle repeats uncounted. Two offset rows of 3 bytes at
// $1A94 and $1A97 (+0 kind 1 wait or 2 move, +2 selector j): a waiting row
// becomes a moving one once its shaker reaches its first move, and a moving
// row moves one of the two auxiliary scroll planes ($19A8, $19B0, 32-bit) by
// its speed until the plane's limit test clears the row.
//
// All routines reach one 20-entry routine table (entries 0-6 the kind-2
// states, 7-17 the kind-4 states, 18 and 19 the row kinds); a state past its
// kind's table is not run.
#pragma once
#include <cstdint>

#include "games/morevant/program/program_entries.h"

namespace morevant {

constexpr uint32_t kShakerA = 0x1A80, kShakerB = 0x1A8A, kOffsetRows = 0x1A94;
constexpr uint32_t kShakerKind = 0, kShakerDelay = 1, kShakerOffset = 2, kShakerState = 4, kShakerPeriod = 5,
                   kShakerLeft = 6, kShakerCycles = 7, kShakerCounted = 8, kShakerDirection = 9;
constexpr int kShakerRoutines = 20;

// The routine table.
extern const TranslatedRoutine kShakerRoutineTable[kShakerRoutines];

// Both shakers, D restored.
void xr_run_layer_shakers();
// D = a record: by its kind.
void xr_layer_shaker_step();
void xr_shake2_dispatch();
void xr_shake4_dispatch();
// X = 0 or 3: the row by its kind.
void xr_run_offset_row();

// The state routines (D = the record; the rows' with X).
void xr_shake2_start();
void xr_shake4_start();
void xr_shake_delay();
void xr_shake_prepare();
void xr_shake2_move();
void xr_shake4_x_plus();
void xr_shake4_x_minus();
void xr_shake4_y_minus();
void xr_shake4_y_plus();
void xr_shake_cycle_end();
void xr_offset_row_wait();
void xr_offset_row_move();

}  // namespace morevant
