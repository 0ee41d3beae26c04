// The emplacements group's ids in its segment of the game's routine tables
// (segments/emplacements.cpp): the handlers, script calls, script blocks and
// spawners of the armoured carrier, the field gun and the armoured
// emplacement, the gun emplacement, the wall gun, the gun post and the
// three-part stronghold. An id is emplacements_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t emplacements_id(uint32_t index) { return routine_id(kSegmentEmplacements, index); }

enum EmplacementsHandler : uint32_t {
    kEmFieldGunHit,
    kEmFieldGunPlateStep,
    kEmBoardMarkerFollow,
    kEmBodyStep,
    kEmTurretFollow,
    kEmTurretHit,
    kEmMarkerStep1,
    kEmMarkerStep2,
    kEmMarkerStep3,
    // The gun emplacement (base, cannon, machine gun).
    kGeBaseRun,
    kGeBaseHit,
    kGeCannonRun,
    kGeMgFollow,
    // The armoured carrier.
    kAcBodyStep,
    kAcWreckStep,
    kAcHullStep,
    kAcHullWreckStep,
    kAcHullHit,
    kAcGunFollow,
    kAcGunHit,
    kAcSeatMarker1,
    kAcSeatMarker2,
    kAcSeatMarker3,
    // The wall gun and its missile.
    kWgStep,
    kWgHit,
    kWgMissileStep,
    kWgMissileBurst,
    // The gun post.
    kGpBaseStep,
    kGpBaseHit,
    // The three-part stronghold.
    kShStep,
    kShShootable,
    kShFlashOff,
    kShBlock1Stage1,
    kShBlock1Stage2,
    kShBlock1Stage3,
    kShBlock2Stage1,
    kShBlock2Stage2,
    kShBlock2Stage3,
    kShBlock3Stage1,
    kEmplacementsHandlers,
};

enum EmplacementsCall : uint32_t {
    kEmFieldGunAim,
    kEmFieldGunBlast,
    kEmFieldGunBoardable,
    kEmTurretAim,
    kEmBlast,
    kEmRideable,
    kGeCannonAim,
    kGeMgAim,
    kGeRuinStamp,
    kAcCrewCall,
    kAcGunAim,
    kAcGunBlast,
    kAcWreckRideable,
    kAcGunWreckFollow,
    kWgTurnCall,
    kGpAim,
    kEmplacementsCalls,
};

enum EmplacementsScriptBlock : uint32_t {
    kEmBlockGuns,  // the field gun and the armoured emplacement
    kGeBlock,      // the gun emplacement
    kAcBlock,      // the armoured carrier
    kWgBlock,      // the wall gun, its missile and the decoration
    kGpBlock,      // the gun post
    kShBlock,      // the stronghold
    kEmplacementsScriptBlocks,
};

enum EmplacementsSpawner : uint32_t {
    kEmFieldGunSpawn,
    kEmFieldGunSpawnBoardable,
    kEmEmplacementSpawn,
    kGeSpawnA,
    kGeSpawnB,
    kAcSpawn1,
    kAcSpawn2,
    kAcSpawn3,
    kWgSpawn,
    kWgSpawnBreach,
    kWgDecorationSpawn,
    kGpSpawn,
    kShSpawn,
    kEmplacementsSpawners,
};

}  // namespace mira2
