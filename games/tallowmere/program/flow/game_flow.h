// The game's flow on task slot 0x00: the boot task (the program's set-up and
// the three permanent tasks, then the attract task), the game-mode task that
// runs the current game mode's routine once a frame, and the fast-forward
// task of slot 0xF0.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"

namespace tallowmere {

// The game-flow block (48 longs from A5+0x8F26, cleared when a game ends):
// its shared cells (the game mode, the play byte, the start parameters ...)
// are named in machine/work_ram_cells.h.
constexpr uint16_t kGameFlowBlock = 0x8F26;
constexpr uint32_t kGameFlowBlockBytes = 48 * 4;

[[noreturn]] void boot_task();
[[noreturn]] void game_mode_task();
[[noreturn]] void fast_forward_task();

// The mode routines (game mode 0, 4, 12, 20) and what they run.
void game_start();
void stage_setup();
void play_frame();
void game_over();
void frame_objects_run();
// The runners of lists E, D, G, A, B, C and F, in that order.
void object_lists_run();
void stage_setup_all();

}  // namespace tallowmere
