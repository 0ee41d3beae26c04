// What several bosses share: the heavy bosses' stagger (its launch and its
// dust; the acrobat pair's knock-back too), the free slots of a pool, the reward crate
// dropped only when list D has room for it (a boss that finds it full owes
// the crate and drops it on a later frame), and the calls of the spawners on
// a position.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/random_draw.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/stage_objects/crates.h"

namespace tallowmere {

// The directions of a heavy boss's stagger by four random bits (motion table
// directions of 16: 3 to 5 toward +X; 8 is added to fly toward -X).
inline constexpr std::array<uint8_t, 16> kStaggerDirections = {3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5};

// A heavy boss's stagger takes off away from the player at `striker_x`: 448
// up with acceleration -32, the airborne shadow, a direction of the table by
// four bits of A5+0x8F16 (+8 and facing +X when the player stands right of
// it) and the X and depth speeds of motion set A table `motion`.
inline void stagger_launch(uint32_t o, int16_t striker_x, uint16_t motion) {
    obj_set_b(o, obj::shadow, 5);
    obj_set_w(o, obj::vy, 448);
    obj_set_w(o, obj::ay, static_cast<uint16_t>(-32));
    uint8_t direction = kStaggerDirections[random_draw(kRandom16, 14161) & 15];
    obj_set_b(o, obj::flip, 0);
    if (obj_ws(o, obj::x_pixel) < striker_x) {
        obj_set_b(o, obj::flip, 0x20);
        direction = static_cast<uint8_t>(direction + 8);
    }
    obj_set_b(o, obj::direction, direction);
    const int32_t d0 = M68kRegs.D0;
    m68k_set_low_w(M68kRegs.D0, motion);
    on_object(o, obj_set_motion_table_a);
    M68kRegs.D0 = d0;
}

// The stagger's flight, a frame: X, height and depth move; once the height
// has gone below 0 the boss lies on the floor (height 0, no shadow), the
// byte `count` takes `frames`, the step byte +6 goes to 4, and true.
inline bool stagger_flight_landed(uint32_t o, uint32_t count, uint8_t frames) {
    on_object(o, obj_move_xyz);
    if (obj_ws(o, obj::y_pixel) >= 0) return false;
    obj_set_b(o, obj::sub_state2, 4);
    obj_set_b(o, obj::shadow, 0);
    obj_set_l(o, obj::y, 0);
    obj_set_b(o, count, frames);
    return true;
}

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

// The dust a staggered boss raises ahead of its facing: a list-F type-20
// object `reach` + four random bits from its X (the spare random word
// A5+0x8F22, stepped by 14471), parameter one bit of A5+0x8F1E (stepped by
// -25689) with 0x80 while it faces -X.
inline void stagger_dust(uint32_t o, int reach) {
    const int offset = reach + (random_draw(kRandom22, 14471) & 15);
    const uint16_t parameter = random_draw(kRandom1E, -25689) & 1;
    const bool right = obj_b(o, obj::flip) != 0;
    const int16_t x = obj_ws(o, obj::x_pixel);
    spawn_with_d3_d4(o, spawn_f_type20, right ? x + offset : x - offset, obj_ws(o, obj::y_pixel),
                     obj_ws(o, obj::z_pixel) - 1, right ? parameter : parameter | 0x80);
}

}  // namespace tallowmere
