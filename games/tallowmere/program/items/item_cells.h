// What the pickups share: the work-RAM cells they read, a random draw, the
// calls of the object services on a given object, and the player concerned
// by a hit result.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/random_draw.h"

namespace tallowmere {

namespace items {

using tallowmere::random_draw;

// A routine run with A0 = `o`; A0 is put back as it was.
inline void on(uint32_t o, M68kRoutine routine) {
    const uint32_t a0 = M68kRegs.A0;
    M68kRegs.A0 = o;
    routine();
    M68kRegs.A0 = a0;
}

// The player record that bits 8-9 of a hit result name (0x300 names none:
// player 3's place is the attachment slots, so it is taken as player 1).
inline uint32_t player_of(uint16_t hit_result) {
    const uint16_t bits = hit_result & 0x300;
    return a5_address(static_cast<uint16_t>(kPlayerRecord1 + (bits == 0x300 ? 0 : bits)));
}

// The camera's left and top edges, signed.
inline int16_t camera_x() { return a5_rw_s(kCameraX); }
inline int16_t camera_y() { return a5_rw_s(kCameraY); }

// The object's map probe at its own X and depth.
void probe_here(uint32_t o);
// The object's position words into D0-D2.
void position_to_d0_d2(uint32_t o);

}  // namespace items

}  // namespace tallowmere
