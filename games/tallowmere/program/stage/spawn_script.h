// The stage's spawn script: 16-byte entries sorted by camera position; once a
// play frame every entry the camera has reached either creates an object in
// one of the lists (by the number of players and the difficulty) or calls a
// routine named by its id. An entry can halt the script until the object
// code clears the halt flag. `SpawnScriptState` is 32 bytes at A5+0x2040.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

constexpr uint16_t kSpawnState = 0x2040;  // A5+: +0 state, +8 the next entry (long), +16 halt
constexpr uint8_t kSpawnRoutineKind = 24;

namespace spawn_entry {
constexpr uint32_t position = 0, x = 2, y = 4, depth = 6, type = 8;
constexpr uint32_t kind = 10, camera = 11, parameter = 12, condition = 13, word72 = 14;
constexpr uint32_t routine = 12;  // kind 24: the routine's id (long)
constexpr uint32_t bytes = 16;
}  // namespace spawn_entry

// The number of active players less one by the active-player mask 0-7.
extern const uint8_t kPlayerCountTable[8];

// The routines kind-24 entries name, by id (A4 = the entry + 2): an id
// outside the table calls nothing.
using SpawnRoutine = void (*)();
SpawnRoutine spawn_routine(uint32_t id);

void spawn_script_reset();  // the state and the debug overlays' flag cleared
void spawn_script_step();   // A6 = the state; start or run by state / 2
void spawn_script_start();
void spawn_script_run();

// The debug overlays' flag of the object code (a port variable).
extern uint8_t g_debug_overlay_flag;

}  // namespace tallowmere
