/*
 * Places a stage's objects as the camera advances, by walking a list of fixed-size entries. The
 * state in work RAM holds a start byte and, at +8, the address of the next entry; a reset zeroes
 * both, and the next step then selects the list by stage number. Each later step takes all entries
 * whose position the camera has reached. An entry either calls a routine or, if its conditions
 * hold, takes a slot from an object pool and fills it.
 */
#include "games/tallowmere/program/stage/spawn_script.h"

#include <cstring>

#include "console/kernel/memory.h"
#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/start/difficulty.h"

namespace tallowmere {

// Indexed by the mask of active players, it gives the players beyond the first: mask 5 (two
// players) gives 1, mask 7 gives 2, and no player counts like one.
const uint8_t kPlayerCountTable[8] = {0, 0, 0, 1, 0, 1, 1, 2};
uint8_t g_debug_overlay_flag = 0;

namespace {

// Routine 1: the GO prompt held off (the boss-fight byte) for the rest of the
// stage.
void prompt_off() { a5_wb(kBossFight, 1); }

// The script names a routine by its place in this array, so the order is part of the data format.
constexpr SpawnRoutine kSpawnRoutines[] = {stage_timer_raise_from, prompt_off};

// The pool allocators by kind / 4 (kinds 0-20); 28 and 32 try the lower half
// first. Each leaves the slot in A1 and C clear, or C set when empty.
constexpr M68kRoutine kAllocators[] = {obj_alloc_a_low, obj_alloc_a_high, obj_alloc_d_low,
                                       obj_alloc_d_high, obj_alloc_f, obj_alloc_g};

// The allocators report through C and A1, so a caller must read the slot from A1 before anything
// else changes it. Kinds that are no multiple of 4, and kind 24, have no allocator and take
// nothing.
bool slot_take(uint8_t kind) {
    if (kind % 4 != 0) return false;
    if (kind == 28 || kind == 32) {
        const bool a = kind == 28;
        (a ? obj_alloc_a_low : obj_alloc_d_low)();
        if (M68kRegs.C == 0) return true;
        (a ? obj_alloc_a_high : obj_alloc_d_high)();
        return M68kRegs.C == 0;
    }
    const uint32_t index = kind / 4u;
    if (index >= sizeof kAllocators / sizeof kAllocators[0]) return false;
    kAllocators[index]();
    return M68kRegs.C == 0;
}

// The entry's conditions: the player count and the difficulty.
bool conditions_met(uint8_t condition) {
    // Bits 0-1 ask for a player count, bit 2 turns the comparison round, and the high four bits
    // are the threshold. 0x31 needs exactly two players and difficulty 3 or more; 0x34 needs
    // difficulty 3 or less with any number of players.
    const uint8_t players = condition & 3;
    if ((players == 1 || players == 2) && kPlayerCountTable[a5_b(kActivePlayerMask) & 7] != players) return false;
    const uint16_t threshold = condition >> 4, difficulty = a5_rw(kDifficultyWord);
    if ((condition & 4) == 0) return threshold <= difficulty;
    return threshold >= difficulty;
}

void routine_call(uint32_t entry) {
    const SpawnRoutine routine = spawn_routine(m68k_read_l(entry + spawn_entry::routine));
    if (routine == nullptr) return;
    uint32_t kept[6];
    // The copy runs from A1 over six registers, so it depends on A1 to A6 being adjacent 32-bit
    // members.
    std::memcpy(kept, &M68kRegs.A1, sizeof kept);  // A1 to A6
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(routine));
    M68kRegs.A4 = entry + 2;
    routine();
    std::memcpy(&M68kRegs.A1, kept, sizeof kept);
}

void object_place(uint32_t entry, uint16_t camera_x, uint16_t camera_y) {
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    // Entry positions are relative to the camera: X is added to x_pixel, while the camera's Y goes
    // into the depth and not into y_pixel.
    obj_set_w(o, obj::x_pixel, m68k_read_w(entry + spawn_entry::x) + camera_x);
    obj_set_w(o, obj::y_pixel, m68k_read_w(entry + spawn_entry::y));
    obj_set_w(o, obj::z_pixel, m68k_read_w(entry + spawn_entry::depth) + camera_y);
    obj_set_w(o, obj::type, m68k_read_w(entry + spawn_entry::type));
    obj_set_b(o, 54, m68k_read_b(entry + spawn_entry::parameter));
    obj_set_w(o, 72, m68k_read_w(entry + spawn_entry::word72));
}

}  // namespace

SpawnRoutine spawn_routine(uint32_t id) {
    return id < sizeof kSpawnRoutines / sizeof kSpawnRoutines[0] ? kSpawnRoutines[id] : nullptr;
}

void spawn_script_reset() {
    std::memset(a5_ptr(kSpawnState), 0, 32);
    g_debug_overlay_flag = 0;
}

void spawn_script_step() {
    M68kRegs.A6 = a5_address(kSpawnState);
    if (a5_b(kSpawnState) == 0) spawn_script_start();
    else spawn_script_run();
}

void spawn_script_start() {
    // This step only selects the list; the first entries are examined on the next one.
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(a5_b(kStageNumber) & 15)));
}

void spawn_script_run() {
    // A state that names no readable entry (never started, or a long a
    // restored game or a stray write left) takes nothing.
    uint32_t entry = a5_rl(kSpawnState + 8);
    for (;;) {
        if (entry == 0 || !console::is_readable(entry, spawn_entry::bytes)) break;
        // Tested before each entry, so an object placed with condition 3 also holds back the
        // entries after it in the same step.
        if (a5_b(kSpawnHalt) != 0) break;
        const uint16_t position = m68k_read_w(entry + spawn_entry::position);
        // A negative position marks the end of the list; the address is not moved on, so later
        // steps stop here again.
        if (static_cast<int16_t>(position) < 0) break;
        const bool second = m68k_read_b(entry + spawn_entry::camera) != 0;
        const uint16_t camera_x = a5_rw(second ? kCamera2X : kCameraX);
        const uint16_t camera_y = a5_rw(second ? kCamera2Y : kCameraY);
        // An entry not yet reached stops the walk, so those behind it wait too: position 512 waits
        // at camera X 500 and is taken at 512.
        if (position > camera_x) break;
        const uint8_t kind = m68k_read_b(entry + spawn_entry::kind);
        const uint8_t condition = m68k_read_b(entry + spawn_entry::condition);
        if (kind == kSpawnRoutineKind) {
            routine_call(entry);
        } else if (condition == 3 || conditions_met(condition)) {
            const uint32_t a1 = M68kRegs.A1;
            // With no free slot the entry is passed over and not tried again, and a condition 3
            // entry then sets no halt.
            if (slot_take(kind)) {
                object_place(entry, camera_x, camera_y);
                if (condition == 3) a5_wb(kSpawnHalt, 1);
            }
            M68kRegs.A1 = a1;
        }
        entry += spawn_entry::bytes;
        a5_wl(kSpawnState + 8, entry);
    }
}

}  // namespace tallowmere
