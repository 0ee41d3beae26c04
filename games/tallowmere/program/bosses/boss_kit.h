// What several bosses share: the stagger's directions, the free slots of a
// pool, the reward crate
// dropped only when list D has room for it (a boss that finds it full owes
// the crate and drops it on a later frame), and the calls of the spawners on
// a position.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/stage_objects/crates.h"

namespace tallowmere {

// The directions of a heavy boss's stagger by four random bits (motion table
// directions of 16: 3 to 5 toward +X; 8 is added to fly toward -X).
inline constexpr std::array<uint8_t, 16> kStaggerDirections = {3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};

// The free slots of pool `pool` (kPoolALow ...).
inline uint16_t pool_free_slots(int pool) { return a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * pool)); }
// Free slots in list A's two halves together.
inline int list_a_free_slots() { return pool_free_slots(kPoolALow) + pool_free_slots(kPoolAHigh); }
// A slot free in either half of list D.
inline bool list_d_room() { return pool_free_slots(kPoolDLow) != 0 || pool_free_slots(kPoolDHigh) != 0; }

// The crate dropped from above (spawn_d_type32) with depth `depth` and content
// word `content`; false, and nothing made, when list D is full.
inline bool reward_crate_drop(uint32_t o, int16_t depth, uint16_t content) {
    if (!list_d_room()) return false;
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1;
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(depth));
    m68k_set_low_w(M68kRegs.D1, content);
    on_object(o, spawn_d_type32);
    M68kRegs.D0 = d0, M68kRegs.D1 = d1;
    return true;
}

// A spawner that takes D0-D2 = X, Y, Z and D3, D4 called with A0 = `o`;
// true when it made its object (C clear after it).
inline bool spawn_with_d3_d4(uint32_t o, M68kRoutine spawner, int x, int y, int z, int d3, int d4 = 0) {
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(y));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
    m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>(d3));
    m68k_set_low_w(M68kRegs.D4, static_cast<uint16_t>(d4));
    on_object(o, spawner);
    return M68kRegs.C == 0;
}

}  // namespace tallowmere
