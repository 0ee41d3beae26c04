// The wall gun's kinds, offset tables (by (direction - 8) / 2) and the
// broken-wall stamp, our own.
#include "games/mira2/objects/emplacements/family_kinds.h"
#include "games/mira2/objects/wall_gun/wall_gun.h"
#include "games/mira2/objects/wall_gun/wall_gun_scripts.h"

namespace mira2 {

namespace {

// Builds the constant descriptors for the gun, its missile and the decoration, with the position
// tables and the map stamp that go with them. Gun and missile carry script entry 4, the picture
// for direction 16 (8 + 2 * 4), the middle of the arc. Both name their own step and hit handlers,
// while the decoration uses the plain animation step for both.
constexpr ObjectDescriptor gun() {
    return ObjectKind(4, 0, emplacements_id(kWgStep), emplacements_id(kWgHit), wall_gun_scripts.gun[4]).score(7)
        .hp(60).boxes(24, 24).class_b(1);
}

constexpr ObjectDescriptor missile() {
    return ObjectKind(1, 0x41, emplacements_id(kWgMissileStep), emplacements_id(kWgMissileBurst),
                       wall_gun_scripts.missile[4]).attack(15).speed(4 * 10).hp(1).touch(6, 6).shot(12, 6).class_b(2);
}

constexpr uint16_t kBreach[] = {0x0201, 0x0000, 0x0202, 0x0000, 0x0203, 0x0000, 0x0204, 0x0000};

}  // namespace

// Directions 8, 10, .. 24: the gun 8 pixels out from its mount, the missile
// 24.
const OffsetPair wall_gun_offset[9] = {{0, 8}, {-3, 7}, {-6, 6}, {-7, 3}, {-8, 0}, {-7, -3}, {-6, -6}, {-3, -7}, {0, -8}};
// Entry 4 belongs to direction 16, straight left; entries i and 8 - i mirror each other in y.
const OffsetPair wall_missile_offset[9] = {{0, 16}, {-6, 15}, {-11, 11}, {-15, 6}, {-16, 0},
                                           {-15, -6}, {-11, -11}, {-6, -15}, {0, -16}};

const ObjectDescriptor wall_gun_kind = gun();
const ObjectDescriptor wall_missile_kind = missile();
const ObjectDescriptor wall_decoration_kind =
    ObjectKind(4, 0x1D, kHandlerAnimStep, kHandlerAnimStep, wall_gun_scripts.decoration);

const MapStampBlock wall_breach_stamp = {2, 2, kBreach};

}  // namespace mira2
