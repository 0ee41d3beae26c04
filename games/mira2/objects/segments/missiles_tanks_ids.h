// The indices of the missiles-and-tanks group's segment (missiles_tanks.cpp):
// the handlers, script call routines, script blocks and spawners of the
// rocket launcher pit, the homing missile, the four-part projectile, the
// back-blast, the flame jets and the tanks. The ids the game, the scripts
// and the stage data use are missiles_tanks_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t missiles_tanks_id(uint32_t index) { return routine_id(kSegmentMissilesTanks, index); }

enum MissilesTanksHandler : uint32_t {
    kMtLauncherStep,
    kMtLauncherWatch,
    kMtLauncherHit,
    kMtRocketHit,
    kMtHomingMissileStep,
    kMtHomingMissileHit,
    kMtProjectilePartFollow,
    kMtFlameJetSegmentStep,
    kMtFlameSegmentOrphanStep,
    kMtFlameSegmentHit,
    kMtTankHullStep,
    kMtTankHullDamage,
    kMtTankWreckStep,
    kMtTankRearStep,
    kMtTankHatchStep,
    kMtTankHatchOpen,
    kMtMissileStep,
    kMtTankMissileHit,
    kMtPathTankHullRun,
    kMtPathTankBoxFollow,
    kMtPathTankHullHit,
    kMtPathTankPictureFollow,
    kMtPathTankTopFollow,
    kMtHeavyTankStep,
    kMtHeavyTankStepBreakerA,
    kMtHeavyTankStepBreakerB,
    kMtHeavyTankStepBreakerC,
    kMtHeavyTankRearStep,
    kMtHeavyTankHit,
    kMtHeavyTankDriveStep,
    kMtHeavyTankTurretStep,
    kMtHeavyTankBarrelStep,
    kMtHandlers,
};

enum MissilesTanksCall : uint32_t {
    kMtLauncherOpenCall,
    kMtLauncherFireCall,
    kMtLauncherSalvoEndCall,
    kMtProjectileReleaseCall,
    kMtBackblastCall,
    kMtFlameGrowCall,
    kMtTankAimCall,
    kMtTankGoCall,
    kMtTankLeaveCall,
    kMtTankCrewStepCall,
    kMtCrewGroundCheckCall,
    kMtMissileTrailCall,
    kMtExhaustRateOff,
    kMtExhaustRate4,
    kMtExhaustRate8,
    kMtPathTankTurretFollow,
    kMtPathTankTurretAim,
    kMtHeavyTankFaceDown,
    kMtHeavyTankFaceUp,
    kMtHeavyTankTrack,
    kMtHeavyTankWaitA,
    kMtHeavyTankWaitB,
    kMtHeavyTankArm,
    kMtHeavyTankBlastHigh,
    kMtHeavyTankBlastHighB,
    kMtHeavyTankBlastHuge,
    kMtHeavyTankPartsHide,
    kMtHeavyTankPartsShow,
    kMtHeavyTankTurretAim,
    kMtHeavyTankGunAim,
    kMtCalls,
};

enum MissilesTanksScriptBlock : uint32_t {
    kMtLauncherScripts,  // the pit, its rockets, the homing missile, the projectile, back-blast and flames
    kMtTankScripts,      // the tanks with homing missiles
    kMtPathTankScripts,  // the path tanks
    kMtHeavyTankScripts,  // the heavy tank
    kMtScriptBlocks,
};

enum MissilesTanksSpawner : uint32_t {
    kMtLauncherSpawn,
    kMtHomingMissileSpawn,
    kMtTankSpawnA,
    kMtTankSpawnB,
    kMtTankSpawnAGuarded,
    kMtTankSpawnBGuarded,
    kMtTankRoute1,
    kMtTankRoute2,
    kMtTankRoute3,
    kMtTankRoute4,
    kMtTankRoute5,
    kMtHeavyTankSpawn1,
    kMtHeavyTankSpawn2,
    kMtHeavyTankSpawn3,
    kMtHeavyTankSpawn4,
    kMtHeavyTankSpawn5,
    kMtHeavyTankSpawn6,
    kMtHeavyTankSpawn7,
    kMtHeavyTankSpawn8,
    kMtSpawners,
};

}  // namespace mira2
