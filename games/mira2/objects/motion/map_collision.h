// The collision map: plane A's cells read as solid or open. A cell's
// attribute word names a collision bank (bit 15) and one of 32 shapes (bits
// 10-14); a shape is 8 bytes, a byte for each 2-pixel column of the cell
// (byte 7 - cx / 2) and a bit for each 2-pixel row (bit 7 - cy / 2, bit 7 the
// top). Both banks use the same shapes. The families use bank 1 for ground an
// object may enter in another form (wading, driving) and bank 0 for walls.
//
// The probes take the probe point of a record with the object layout (a
// game object or a player): its position plus probe_dx, probe_dy, on the map
// (plus the main plane's scroll) and then on the plane (x + 64).
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/framework/state/object_head.h"

namespace mira2 {

constexpr int kCollisionShapes = 32;
using CollisionShape = std::array<uint8_t, 8>;
extern const std::array<CollisionShape, kCollisionShapes> collision_shapes;

// What the map holds at a plane point (16-bit plane pixels, wrapping every
// 1024 pixels on both axes).
struct MapPoint {
    bool bank1;      // the cell's collision bank is 1
    uint8_t shape;   // 0-31
    uint8_t bit;     // the shape's bit at the point, in its byte position; 0 open
};
MapPoint map_point_at(int16_t plane_x, int16_t plane_y);

// The plane point of a probe: x + probe_dx + scroll_a_x + 64, y + probe_dy +
// scroll_a_y, in 16-bit arithmetic.
int16_t probe_plane_x(const ObjectHead& head, int16_t probe_dx);
int16_t probe_plane_y(const ObjectHead& head, int16_t probe_dy);

int8_t map_solid_at_point(int16_t plane_x, int16_t plane_y);
uint8_t map_block_at_point(int16_t plane_x, int16_t plane_y, uint8_t& out, bool low);

// Non-zero (the shape's bit in its byte position) when the probe point is
// solid in either bank.
template <class Body>
int8_t map_solid_at(const Body& a) {
    return map_solid_at_point(probe_plane_x(a.head, a.probe_dx), probe_plane_y(a.head, a.probe_dy));
}

// 0x88 when the probe point is solid in bank 0 (out = 0); 0 with out = 0x88
// when it is solid in bank 1; 0 with out = 0 when it is open.
template <class Body>
uint8_t map_block_at(const Body& a, uint8_t& out) {
    return map_block_at_point(probe_plane_x(a.head, a.probe_dx), probe_plane_y(a.head, a.probe_dy), out, false);
}

// As map_block_at, but shapes 25-31 count as open in both banks.
template <class Body>
uint8_t map_block_at_low(const Body& a, uint8_t& out) {
    return map_block_at_point(probe_plane_x(a.head, a.probe_dx), probe_plane_y(a.head, a.probe_dy), out, true);
}

}  // namespace mira2
