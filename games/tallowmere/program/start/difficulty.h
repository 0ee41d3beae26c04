// The dynamic difficulty level 0-15 and its block of words at A5+0x2000: the
// operator's setting (switch byte B) picks a row of limits; during play the
// level rises on a timer, each join raises it, and the stage scripts raise or
// lower it by comparing the players with thresholds. Translated routines on
// M68kRegs and the work RAM.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// The block: its first word, the level, is kDifficultyWord (machine/work_ram_cells.h).
namespace difficulty {
constexpr uint16_t kSetting = 0x2002;
constexpr uint16_t kHighest = 0x2004;
constexpr uint16_t kLowest = 0x2006;
constexpr uint16_t kStart = 0x2008;
constexpr uint16_t kStep = 0x200A;
constexpr uint16_t kFirstInterval = 0x200C;
constexpr uint16_t kLaterInterval = 0x200E;
constexpr uint16_t kChangeInterval = 0x2010;
constexpr uint16_t kTimer = 0x2012;  // counts down; 0xFFFF stopped (and still counted)
constexpr uint16_t kStopped = 0xFFFF;
}  // namespace difficulty

// The block from switch byte B (active low), then difficulty_start.
void difficulty_setup();
// Level = the starting level, timer = the first interval.
void difficulty_start();
// The timed rise, once a play frame.
void difficulty_tick();
// One scripted change each.
void difficulty_raise();
void difficulty_lower();
// A4 = the command's operand words; A4 is left behind them.
void difficulty_script_command();

}  // namespace tallowmere
