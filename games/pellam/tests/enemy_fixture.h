// Helpers for the enemy-group tests: a record placed as a wave generator
// places it, frames of one group's runner, and a flat band of terrain.
#pragma once
#include <cstdint>

#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"

namespace pellam_test {

// A member as the generators place it: state 0x80, action 0x0000.
inline uint8_t* place_member(uint8_t* rec, uint16_t x, uint8_t y, uint8_t timer, uint8_t heading = 0) {
    using namespace pellam;
    rec[obj::kState] = 0x80;
    pellam::set_be16(rec + obj::kAction, 0x0000);
    pellam::set_be16(rec + obj::kX, x);
    rec[obj::kY] = y;
    rec[obj::kTimer] = timer;
    rec[obj::kHeading] = heading;
    return rec;
}

// One frame of a runner: the frame counter moves on first, as tr_frame does.
inline void run_frame(pellam::Routine runner) {
    pellam::set_be16(pellam::mem.frame_count, static_cast<uint16_t>(pellam::be16(pellam::mem.frame_count) + 1));
    runner();
}

inline uint16_t action_of(const uint8_t* rec) { return pellam::be16(rec + pellam::obj::kAction); }
inline uint16_t screen_x_of(const uint8_t* rec) {
    return static_cast<uint16_t>(pellam::be16(rec + pellam::obj::kX) - pellam::be16(pellam::mem.camera_x));
}

// Terrain in every ring column on the 8-pixel row that holds `y`.
inline void terrain_row(uint8_t y) {
    for (int c = 0; c < pellam::kTerrainRingColumns; ++c)
        pellam::mem.terrain_ring[4 * c + (y >> 6)] |= static_cast<uint8_t>(0x80 >> ((y >> 3) & 7));
}

}  // namespace pellam_test
