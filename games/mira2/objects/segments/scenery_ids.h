// The scenery group's ids in the game's routine tables (scenery.cpp): the
// handlers, script calls, script blocks and spawners of the trap posts, the
// mines and scenery pieces, the creeping barrier, the fortified building,
// the map-embedded targets, the scroll gate, the long armoured boss with its
// breakable scenery, and the beam barriers, drop towers, up-cannons and
// blocks.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

enum SceneryHandler : uint32_t {
    kSceneryTrapPillarRun,
    kSceneryTrapPostHit,
    kSceneryMineRun,
    kSceneryBarrierStep,
    kSceneryBarrierHit,
    kSceneryBarrierPartStep,
    kSceneryBuildingWaitStep,
    kSceneryBuildingOnScreenStep,
    kSceneryBuildingHit,
    kSceneryBuildingFlashOff,
    kSceneryBuildingFlashRestore,
    kSceneryBuildingRuinOffscreen,
    kSceneryBuildingPart1Step,
    kSceneryBuildingPart2Step,
    kSceneryBuildingPart1Ruin,
    kSceneryGrenadeGone,
    kSceneryMapTargetApproach,
    kSceneryMapTargetTrack,
    kSceneryMapTargetHit,
    kSceneryMapTargetRestore,
    kSceneryMapTargetGateHit,
    kSceneryMapTargetGateWait,
    kSceneryMapTargetGateRestore,
    kSceneryMapTargetPaletteHit,
    kSceneryMapTargetPaletteBack,
    kSceneryMapTargetMaskedHit,
    kSceneryMapBunkerAHit,
    kSceneryMapBunkerAFlash2,
    kSceneryMapBunkerABurn,
    kSceneryMapTargetDecalWait,
    kSceneryGateStep,
    kSceneryGateHit,
    kSceneryGateHitFinal,
    kSceneryLongBossStep,
    kSceneryLongBossHit,
    kScenerySceneryStep,
    kScenerySceneryHit,
    kSceneryBeamBaseStep,
    kSceneryBeamBaseHit,
    kSceneryBeamTopStep,
    kSceneryDropTowerStep,
    kSceneryDropTowerHit,
    kSceneryUpCannonStep,
    kSceneryUpCannonHit,
    kSceneryBlockStep,
    kSceneryBlockHit,
    kSceneryHandlers,
};

enum SceneryCall : uint32_t {
    kSceneryCallTrapWatch,
    kSceneryCallTrapPillarArm,
    kSceneryCallTrapPillarDisarm,
    kSceneryCallBarrierPartsOff,
    kSceneryCallGunnerCheckNear,
    kSceneryCallGunnerThrow,
    kSceneryCallGateFlashEnd,
    kSceneryCallGateOpenCheck,
    kSceneryCallLongBossSparks,
    kSceneryCallBeamNearCheck,
    kSceneryCallBeamOn,
    kSceneryCallBeamOff,
    kSceneryCallDropTowerRearm,
    kSceneryCallUpCannonAim,
    kSceneryCalls,
};

enum SceneryScriptBlock : uint32_t {
    kSceneryBlockTraps,
    kSceneryBlockMines,
    kSceneryBlockBarrier,
    kSceneryBlockBuilding,
    kSceneryBlockMapTargets,
    kSceneryBlockGate,
    kSceneryBlockLongBoss,
    kSceneryBlockHazards,
    kSceneryScriptBlocks,
};

enum ScenerySpawner : uint32_t {
    kScenerySpawnTrapPostR,
    kScenerySpawnTrapPostL,
    kScenerySpawnMineA,
    kScenerySpawnMineB,
    kScenerySpawnScenery1,
    kScenerySpawnScenery2,
    kScenerySpawnScenery3,
    kScenerySpawnBlastSprite,
    kScenerySpawnBarrier,
    kScenerySpawnBuilding,
    kScenerySpawnBuildingParts,
    kScenerySpawnMapTargetA,  // then one a variant, in the order of MapTargetVariant
    kScenerySpawnMapBunkerB = kScenerySpawnMapTargetA + 18,
    kScenerySpawnGate,
    kScenerySpawnLongBoss,
    kScenerySpawnSceneryPiece0,  // then placements 1-6
    kScenerySpawnSceneryPiece6 = kScenerySpawnSceneryPiece0 + 6,
    kScenerySpawnBeamBarrier0,
    kScenerySpawnBeamBarrier1,
    kScenerySpawnDropTower,
    kScenerySpawnUpCannon,
    kScenerySpawnBlock,
    kScenerySpawners,
};

constexpr uint32_t scenery_handler(SceneryHandler h) { return routine_id(kSegmentScenery, h); }
constexpr uint32_t scenery_call(SceneryCall c) { return routine_id(kSegmentScenery, c); }
constexpr uint32_t scenery_block(SceneryScriptBlock b) { return routine_id(kSegmentScenery, b); }
constexpr uint32_t scenery_spawner(ScenerySpawner s) { return routine_id(kSegmentScenery, s); }

}  // namespace mira2
