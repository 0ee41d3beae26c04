// Object motion: the motion-table selectors and the move routines. A0 holds
// the object. Speeds are signed words in 1/256 pixel per tick; a move adds
// speed x 256 to the signed 16.16 position, and 16-bit speed additions wrap.
//
// A motion table is 32 entries of two signed words (first, second), entry d
// for direction d. For the X-Z moves the first speed is X and the second Z;
// `obj_move_dir_xy` reads the second as Y, `obj_move_dir_yz` the first as Y.
// The direction moves recompute the velocity each call as table speed plus
// bias (+22, +26 or +30) and store it; the other moves accumulate velocity +=
// acceleration. The moves use D0 and D1 as scratch. An object whose
// motion-table pointer (+60) is 0 is not moved by the direction moves.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

struct MotionEntry {
    int16_t first, second;
};
using MotionTable = MotionEntry[32];

constexpr int kMotionTablesA = 100;
constexpr int kMotionTablesB = 51;
// The two sets of table addresses, selected by number.
extern const std::array<const MotionEntry*, kMotionTablesA> kMotionSetA;
extern const std::array<const MotionEntry*, kMotionTablesB> kMotionSetB;

// D0.w = table number: +60 = the table of that number in set A (or B), +20 =
// entry[+47].first, +28 = entry[+47].second; A4 = the table, D0 = direction x
// 4. A number past the set takes table 0.
void obj_set_motion_table_a();
void obj_set_motion_table_b();

void obj_move_dir_xz();
void obj_move_dir_x();
// Returns C = carry out of the unsigned 32-bit Y addition and N/Z of the new Y.
void obj_move_dir_xy();
void obj_move_dir_yz();
void obj_move_dir_xz_fall();
void obj_move_x();
// Returns C = carry out of the unsigned 32-bit Y addition and N/Z of the new Y.
void obj_move_y();
void obj_move_xy();
void obj_move_xz();
void obj_move_xyz();

}  // namespace tallowmere
