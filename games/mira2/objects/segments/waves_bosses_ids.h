// The waves-and-bosses group's ids in the game's routine tables
// (waves_bosses.cpp): the handlers, script calls, script blocks, spawners and
// stage events of the gunner-wave controllers, the rocket gunners, the
// bastion and armoured bosses and the shared boss gauge; and the ids of the
// gunner routines that wave lists name (waves/waves.h).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t waves_bosses_id(uint32_t index) { return routine_id(kSegmentWavesBosses, index); }

enum WavesBossesHandler : uint32_t {
    kWbWaveEdgeCheck,
    kWbWaveWaitStart,
    kWbBastionCoreRun,
    kWbBastionCoreHit,
    kWbBastionFlashOn,
    kWbBastionFlashOff,
    kWbBastionArmourHit,
    kWbBastionArmourDead,
    kWbBastionPartRestore,
    kWbBastionContactRestore,
    kWbPartStill,
    kWbT1AimOn,
    kWbBastionPoseListRun,
    kWbBastionAimA,
    kWbBastionAimB,
    kWbBastionAimC,
    kWbT0Fire,
    kWbT1Fire,
    kWbT34Fire,
    kWbBastionHeavyRun,
    kWbBastionHeavyFuse,
    kWbBastionShellBurst,
    kWbBastionLightRun,
    kWbBastionLightFuse,
    kWbBastionLightBlast,
    kWbBastionDrift,
    kWbBastionHatchSoldier,
    kWbGunnerRun,
    kWbGunnerHit,
    kWbGunnerShadowRun,
    kWbRocketExplode,
    kWbArmourWaitScroll,
    kWbArmourAdvance,
    kWbArmourHit,
    kWbArmourSideHitUpper,
    kWbArmourSideHitLower,
    kWbArmourPartFollow,
    kWbArmourGunRun,
    kWbArmourGunSalvo,
    kWbShellFuse,
    kWbShellBurst,
    kWavesBossesHandlers,
};

enum WavesBossesCall : uint32_t {
    kWbWaveStepRelease,
    kWbWaveStepWait,
    kWbWaveStepAhead,
    kWbWaveStepPair,
    kWbWaveStepTable,
    kWbWaveWaitEmpty,
    kWbWaveRelease,
    kWbWaveReleaseBelow,
    kWbWaveReleaseAbove,
    kWbBastionNextMove,
    kWbBastionArmPhase,
    kWbBastionSavePos,
    kWbBastionRestorePos,
    kWbBastionSpeedFirst,  // bastion_speed_0 .. _48: 13 calls
    kWbBastionPoseFirst = kWbBastionSpeedFirst + 13,  // bastion_pose_0 .. _2
    kWbBastionSmokeUp = kWbBastionPoseFirst + 3,
    kWbBastionShove,
    kWbBastionScriptStill,
    kWbBastionTurretFirst,  // the turret commands, in BastionTurretCommand's order: 15 calls
    kWbGunnerBeginAttack = kWbBastionTurretFirst + 15,
    kWbGunnerChooseTarget,
    kWbGunnerFaceFirst,  // gunner_face_14 .. _18
    kWbGunnerCountOrLeave = kWbGunnerFaceFirst + 5,
    kWbGunnerBranchOnSlot,
    kWbGunnerSpeed8,
    kWbGunnerSpeed12,
    kWbGunnerShow,
    kWbGunnerShowShootable,
    kWbGunnerShootable,
    kWbGunnerLayer4,
    kWbGunnerGroundCheck,
    kWbGunnerSplashSound,
    kWbRocketFuse,
    kWbGunnerDead,
    kWbSetIntangible,  // the shared call that makes a blast harmless
    kWbArmourStampWreck,
    kWbArmourStampTrack,
    kWbArmourGunAim,
    kWavesBossesCalls,
};

enum WavesBossesBlock : uint32_t {
    kWbBlockWaves,
    kWbBlockBastion,
    kWbBlockGunners,
    kWbBlockArmour,
    kWavesBossesBlocks,
};

enum WavesBossesSpawner : uint32_t {
    kWbSpawnWaveEdge1,
    kWbSpawnWaveEdge2,
    kWbSpawnWaveEdge3,
    kWbSpawnWaveEdge4,
    kWbSpawnArmour,
    kWavesBossesSpawners,
};

enum WavesBossesEvent : uint32_t {
    kWbEventBastionSpawn,
    kWavesBossesEvents,
};

// The gunner routines of the wave lists.
// spawn_gunner_1 .. _4, _6 .. _19 in order.
enum WaveRoutineIndex : uint32_t {
    kWaveGunner1, kWaveGunner2, kWaveGunner3, kWaveGunner4,
    kWaveGunner6, kWaveGunner7, kWaveGunner8, kWaveGunner9, kWaveGunner10,
    kWaveGunner11, kWaveGunner12, kWaveGunner13, kWaveGunner14,
    kWaveGunner15, kWaveGunner16, kWaveGunner17, kWaveGunner18, kWaveGunner19,
    kWaveRoutines,
};

}  // namespace mira2
