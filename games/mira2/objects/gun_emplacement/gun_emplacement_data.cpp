// The gun emplacement's kinds, aim rule, offset tables and ruin blocks (the
// offsets and blocks are our own).
#include "games/mira2/objects/emplacements/family_kinds.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/gun_emplacement/gun_emplacement.h"
#include "games/mira2/objects/gun_emplacement/gun_emplacement_scripts.h"

namespace mira2 {

namespace {

// No hit points are given here, because emplacement_init sets them from the players and the stage.
constexpr ObjectDescriptor base_kind() {
    return ObjectKind(255, 0x07, emplacements_id(kGeBaseRun), emplacements_id(kGeBaseHit), gun_emplacement_scripts.base)
        .attack(10).score(8).boxes(44, 36).class_b(1);
}

// Repeats one offset for all sixteen directions, so a part that stays put while turning can use
// the same lookup as one that moves.
#define SAME16(x, y) \
    {{x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}, {x, y}}
constexpr uint16_t kRuinA[] = {0x0101, 0x0000, 0x0102, 0x0000, 0x0103, 0x0000, 0x0104, 0x0000};
constexpr uint16_t kRuinB[] = {0x0105, 0x0000, 0x0106, 0x0000, 0x0107, 0x0000, 0x0108, 0x0000};

}  // namespace

const OffsetPair cannon_offset[16] = SAME16(8, -8);
const OffsetPair cannon_muzzle[16] = MIRA2_OFFSET_RING(20);
// Measured from the cannon, not the base: with the cannon at (8, -8), the machine gun ends up at
// (-8, 4) from the base.
const OffsetPair mg_offset[16] = SAME16(-16, 12);
const OffsetPair mg_muzzle[16] = MIRA2_OFFSET_RING(14);

const ObjectDescriptor gun_emplacement_base_kind = base_kind();
// Script 8 is the picture for direction 16, the one part_init sets.
const ObjectDescriptor gun_emplacement_cannon_kind =
    ObjectKind(3, 0x1E, emplacements_id(kGeCannonRun), kHandlerAnimStep, gun_emplacement_scripts.cannon[8]);
const ObjectDescriptor gun_emplacement_mg_kind =
    ObjectKind(2, 0x1E, emplacements_id(kGeMgFollow), kHandlerAnimStep, gun_emplacement_scripts.mg[8]);

const TurretAimRule gun_emplacement_mg_rule = {6, 4, 176, 112, 76, ReloadOrder::kCountFirst, AlignRule::kCircular,
                                               ShotKind::kTurretBullet, mg_muzzle};

// Indexed by the base's variant byte, so the order must match emplacement_spawn_a and
// emplacement_spawn_b.
const MapStampBlock gun_emplacement_ruins[2] = {{2, 2, kRuinA}, {2, 2, kRuinB}};

}  // namespace mira2
