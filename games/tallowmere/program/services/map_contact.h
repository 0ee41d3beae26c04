// An object's contact with the stage map: the attribute records that say
// what each of the 64 cell attributes is (nothing, a wall, a slope) and the
// push out of the cell that the map probe and the players' map collision
// share. The probe's records and the collision's differ in three slopes.
#pragma once
#include <array>
#include <cstdint>

namespace tallowmere {

// A record of 16 bytes: kind (0 nothing, 1 wall, 2 slope), routine (a byte
// offset into the kind's four routines: 0, 4, 8, 12), mirror, shift, offset,
// stop (0: probe again after a wall's push), two zero words.
struct MapAttribute {
    uint16_t kind, routine, mirror, shift, offset, stop, unused[2];
};
static_assert(sizeof(MapAttribute) == 16);
using MapAttributeTable = std::array<MapAttribute, 64>;

extern const MapAttributeTable kProbeAttributes;      // the object services' probe
extern const MapAttributeTable kCollisionAttributes;  // the players' collision

// A wall that sends the object back and forth between its cells (damaged
// map data) stops after this many pushes.
constexpr int kMapPushesMax = 64;

// A0 = the object, D0.w X, D1.w depth: pushes the object out of the cell
// there by the table's records; +78 = the cell's attribute. No contact: D2.l
// = 0, C = 0, N/Z = 0, and +78 = 0 too when `clear_without_contact`. A1 is
// the cell, A2 its record; D3, D4 scratch.
void map_contact_resolve(const MapAttributeTable& table, bool clear_without_contact);

}  // namespace tallowmere
