// The three players' join tasks (slots 0x50, 0x60, 0x70): while a player is
// not in play its task shows the insert-coin and start prompts, lets it join
// (paying credits), counts down the continue after its last life, runs the
// name entry and drops it out. Translated routines; A0 = the player record,
// A1 = the credit record it pays from.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

namespace join {
constexpr uint16_t kState = 96;    // 0 prompt, 4 ready, 8 continue, 12 name entry, 16 drop out
constexpr uint16_t kFrames = 97;   // frame counter of the state
constexpr uint16_t kCount = 98;    // continue count; drop-out count
constexpr uint16_t kByte99 = 99;   // the name entry's state (6 finished)
constexpr uint16_t kByte100 = 100;
constexpr uint16_t kShown = 103;   // the continue's count started
constexpr uint16_t kPosition = 4;  // long: 1024 at a join
constexpr uint32_t kJoinPosition = 1024;
constexpr uint8_t kContinueCount = 10;
constexpr uint8_t kContinueFrames = 90;
constexpr uint8_t kDropOutCount = 3;
}  // namespace join

constexpr uint8_t kGameOverMode = 20;

// The entry of all three tasks: the player is the slot's (0x50 player 1 ...).
[[noreturn]] void player_join_task();
// One frame of a waiting player (A0, A1).
void player_join_step();
void join_prompt();
void join_ready();
void join_continue();
void join_name_entry();
void join_drop_out();

}  // namespace tallowmere
