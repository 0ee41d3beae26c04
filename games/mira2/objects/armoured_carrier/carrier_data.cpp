// The armoured carrier's kinds, aim rule and per-direction tables. The
// front-box offsets and box sizes are the game's; the crew, turret, muzzle
// and seat offsets are our own.
#include "games/mira2/objects/emplacements/family_kinds.h"
#include "games/mira2/objects/armoured_carrier/armoured_carrier.h"
#include "games/mira2/objects/armoured_carrier/carrier_scripts.h"

namespace mira2 {

namespace {

// The three body kinds differ only in their starting script, so route must stay within 0 to 2, the
// size of carrier_scripts.route.
constexpr ObjectDescriptor body(int route) {
    return ObjectKind(4, 0x1B, emplacements_id(kAcBodyStep), kHandlerAnimStep, carrier_scripts.route[route])
        .speed(4 * 4).class_b(2);
}

constexpr ObjectDescriptor hull() {
    return ObjectKind(4, 0x1A, emplacements_id(kAcHullStep), emplacements_id(kAcHullHit),
                       carrier_scripts.hull_standing[0]).attack(10).score(8).hp(40).class_b(2);
}

// The starting script shows direction 0 for kCarrierAimPeriod frames and then calls the gun aim,
// so aiming begins without help from the follow handler.
constexpr ObjectDescriptor turret() {
    return ObjectKind(2, 0x06, emplacements_id(kAcGunFollow), emplacements_id(kAcGunHit), carrier_scripts.turret[0])
        .score(7).hp(3).boxes(28, 28);
}

// The step handler and n must be changed together: the handler is the marker's own, while n picks
// its picture (685 + n).
constexpr ObjectDescriptor seat(EmplacementsHandler step, int n) {
    return ObjectKind(1, 0x1E, emplacements_id(step), kHandlerAnimStep, carrier_scripts.seat_marker[n]);
}

constexpr OffsetPair kSeats[3][16] = {MIRA2_OFFSET_RING(-12), MIRA2_OFFSET_RING(0), MIRA2_OFFSET_RING(12)};

}  // namespace

// One entry per direction. Entry i + 8 is entry i with both signs turned: {18, 6} at 1, {-18, -6}
// at 9.
const OffsetPair carrier_front_offset[16] = {
    {22, 0},  {18, 6},  {10, 18},  {2, 14},  {0, 16},  {-2, 14},  {-10, 18},  {-18, 6},
    {-22, 0}, {-18, -6}, {-10, -18}, {-2, -14}, {0, -16}, {2, -14}, {10, -18}, {18, -6},
};
// Sizes have no sign, so opposite directions share a box: entries 8 to 15 repeat entries 0 to 7.
const OffsetPair carrier_box_size[16] = {
    {24, 20}, {20, 24}, {22, 20}, {24, 16}, {26, 18}, {24, 16}, {22, 20}, {20, 24},
    {24, 20}, {20, 24}, {22, 20}, {24, 16}, {26, 18}, {24, 16}, {22, 20}, {20, 24},
};
const OffsetPair carrier_crew_offset[16] = MIRA2_OFFSET_RING(-8);
const OffsetPair carrier_turret_offset[16] = MIRA2_OFFSET_RING(4);
const OffsetPair carrier_muzzle[16] = MIRA2_OFFSET_RING(18);
// These pointers stay valid because kSeats is a namespace-scope constant that lives as long as the
// program.
const OffsetPair* const carrier_seat_offsets[3] = {kSeats[0], kSeats[1], kSeats[2]};

const ObjectDescriptor carrier_body_kinds[3] = {body(0), body(1), body(2)};
const ObjectDescriptor carrier_hull_kind = hull();
// Its script holds one picture for a single frame and then runs the crew call.
const ObjectDescriptor carrier_crew_kind =
    ObjectKind(3, 0x1E, kHandlerAnimStep, kHandlerAnimStep, carrier_scripts.crew[0]);
const ObjectDescriptor carrier_turret_kind = turret();
const ObjectDescriptor carrier_debris_kind =
    ObjectKind(1, 0x1E, kHandlerAnimStep, kHandlerAnimStep, carrier_scripts.debris);
// Listed in the order of carrier_scripts.seat_marker, so index n gives marker n + 1.
const ObjectDescriptor carrier_seat_kinds[3] = {seat(kAcSeatMarker1, 0), seat(kAcSeatMarker2, 1),
                                                seat(kAcSeatMarker3, 2)};

const TurretAimRule carrier_gun_rule = {6, 4, 176, 112, 76, ReloadOrder::kTestFirst, AlignRule::kByteDifference,
                                        ShotKind::kTurretBullet, carrier_muzzle};

}  // namespace mira2
