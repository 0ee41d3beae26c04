// The kinds, aim rules and offset tables of the field gun and the armoured
// emplacement (the offsets are our own).
#include "games/mira2/objects/emplacements/family_kinds.h"
#include "games/mira2/objects/emplacements/emplacements.h"
#include "games/mira2/objects/emplacements/gun_scripts.h"

namespace mira2 {

namespace {

// Script 8 belongs to direction 16, the one field_gun_init sets. The touch box is shifted by -24,
// the same distance as the plate (kFieldGunPlateDx), so the two must change together.
constexpr ObjectDescriptor field_gun() {
    return ObjectKind(4, kObjFollowsMap, kHandlerAnimStep, emplacements_id(kEmFieldGunHit), gun_scripts.field_gun[8])
        .attack(2).score(7).hp(20).boxes(16, 16).touch_at(-24, 0).class_b(1);
}

constexpr ObjectDescriptor emplacement_body() {
    return ObjectKind(4, 0x1B, emplacements_id(kEmBodyStep), kHandlerAnimStep, gun_scripts.body).touch(58, 34)
        .class_b(1);
}

// Hits are handled on the turret, which has the hit points; the body's kind names no hit handler.
constexpr ObjectDescriptor emplacement_turret() {
    return ObjectKind(2, kObjKeptOffscreen | kObjNoContact, emplacements_id(kEmTurretFollow),
                       emplacements_id(kEmTurretHit), gun_scripts.turret[8]).hp(3).boxes(40, 32).class_b(1);
}

// Step handler and script must belong to the same seat, since seat_markers_place hands out the
// kinds by index.
constexpr ObjectDescriptor seat(EmplacementsHandler step, int n) {
    return ObjectKind(1, 0x1E, emplacements_id(step), kHandlerAnimStep, gun_scripts.seat_marker[n]);
}

// Sixteen directions, 20 pixels out and 12 out.
}  // namespace

// Divisions cut toward zero, so the ring stays symmetric: entry 1 is (18, 7) and entry 7 is (-18,
// 7).
const OffsetPair field_gun_muzzle[16] = MIRA2_OFFSET_RING(20);
const OffsetPair field_gun_marker_offset[16] = MIRA2_OFFSET_RING(12);
const OffsetPair emplacement_turret_muzzle[16] = MIRA2_OFFSET_RING(24);

const ObjectDescriptor field_gun_kind = field_gun();
const ObjectDescriptor field_gun_plate_kind = ObjectKind(5, 0x1D, emplacements_id(kEmFieldGunPlateStep),
                                                         emplacements_id(kEmFieldGunPlateStep), gun_scripts.plate);
const ObjectDescriptor board_marker_kind =
    ObjectKind(2, 0x1E, emplacements_id(kEmBoardMarkerFollow), kHandlerAnimStep, gun_scripts.board_marker);
const ObjectDescriptor gun_blast_kind = ObjectKind(2, 0x1E, kHandlerAnimStep, kHandlerAnimStep, gun_scripts.blast);
const ObjectDescriptor emplacement_body_kind = emplacement_body();
const ObjectDescriptor emplacement_turret_kind = emplacement_turret();
const ObjectDescriptor emplacement_seat_kinds[3] = {seat(kEmMarkerStep1, 0), seat(kEmMarkerStep2, 1),
                                                    seat(kEmMarkerStep3, 2)};

// Fires with x from -15 to 399 and y from 17 to 239. After the fourth shot six decisions count the
// reload down and the seventh starts the next burst, 42 frames later at 6 frames a decision.
const TurretAimRule field_gun_rule = {6, 4, 208, 112, 76, ReloadOrder::kTestFirst, AlignRule::kByteDifference,
                                      ShotKind::kTurretBullet, field_gun_muzzle};
// The narrower band is x from 17 to 367. Ten decisions count down and the eleventh starts a burst,
// 44 frames at 4 frames a decision.
const TurretAimRule emplacement_turret_rule = {10, 4, 176, 112, 76, ReloadOrder::kTestFirst,
                                               AlignRule::kByteDifference, ShotKind::kTurretBullet,
                                               emplacement_turret_muzzle};

}  // namespace mira2
