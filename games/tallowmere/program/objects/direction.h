// The direction finder: the code 0..31 (0 = +Z, 8 = +X, 16 = -Z, 24 = -X,
// clockwise in steps of 11.25 degrees) from a source to a target on the X-Z
// plane. D1 to D4 and D6 are scratch.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// D1.w, D2.w = target X, Z; D3.w, D4.w = source X, Z. D0 = the direction (the
// whole long); D3 and D4 are left holding the source's X and Z plus 128.
void direction_between();
// A1 = target object: D0 = the direction from A0's object (+10, +18) to it.
void obj_direction_to_target();
// D1.w = X, D2.w = Z: D0 = the direction from A0's object to the point.
void obj_direction_to_point();

// Row = octant code, column = sub-angle 0..4 (5..7 are 0).
extern const std::array<uint8_t, 64> kDirectionTable;

}  // namespace tallowmere
