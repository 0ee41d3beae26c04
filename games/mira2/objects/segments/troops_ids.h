// The indices of the troops group's segment (troops.cpp): the handlers, script
// call routines, script blocks and spawners of the props, the troop truck and
// its paratroopers, the shell barrage, the grenadier, the ambush soldiers, the
// soldier gate with its scenery pieces, and the lurker. The ids the game and
// the stage data use are troop_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t troop_id(uint32_t index) { return routine_id(kSegmentTroops, index); }

enum TroopHandler : uint32_t {
    kTroopTruckRun,
    kTroopTruckHit,
    kTroopBarrageRun,
    kTroopBarrageShellRun,
    kTroopGrenadierStep,
    kTroopGrenadierHit,
    kTroopGrenadierTopStep,
    kTroopAmbusherWait,
    kTroopAmbusherHit,
    kTroopAmbusherBulletEnd,
    kTroopAmbusherCompanionStep,
    kTroopGateArm,
    kTroopGateWatch,
    kTroopRunnerHit,
    kTroopRunnerCompanionStep,
    kTroopPropStep,
    kTroopLurkerChase,
    kTroopLurkerHit,
    kTroopHandlers,
};

enum TroopCall : uint32_t {
    kTroopSetIntangible,
    kTroopTruckTick,
    kTroopTruckDrop,
    kTroopGrowBox4,
    kTroopTrooperLandShadow,
    kTroopTrooperBecomeSoldier,
    kTroopGrenadierAdvance,
    kTroopGrenadierThrow,
    kTroopGrenadierAgain,
    kTroopGrenadeRelease,
    kTroopDebrisClear,
    kTroopPoseLie0,  // the fourteen pose calls in the order of grenadier_pose_calls
    kTroopPoseLast = kTroopPoseLie0 + 13,
    kTroopSpeed0,    // the speed calls: 0, 8, 16, 24, 32 and 32 again
    kTroopSpeed8,
    kTroopSpeed16,
    kTroopSpeed24,
    kTroopSpeed32,
    kTroopSpeed32b,
    kTroopAmbusherAim,
    kTroopAmbusherBecomeA,
    kTroopAmbusherBecomeB,
    kTroopAmbusherBecomeC,
    kTroopAmbusherBulletLife,
    kTroopGateRelease,
    kTroopGateWaveEnd,
    kTroopRunnerRush,
    kTroopRunnerBecomeA,
    kTroopRunnerBecomeB,
    kTroopRunnerBecomeC,
    kTroopLurkerWatchWide,
    kTroopLurkerWatchNear,
    kTroopLurkerResume,
    kTroopLurkerSink,
    kTroopLurkerSurface,
    kTroopCalls,
};

enum TroopScriptBlock : uint32_t {
    kTroopPropScripts,    // props, truck, paratroopers, barrage, the shell explosion
    kTroopGrenadierScripts,
    kTroopAmbushScripts,
    kTroopGateScripts,
    kTroopLurkerScripts,
    kTroopScriptBlocks,
};

enum TroopSpawner : uint32_t {
    kTroopSpawnPropA,
    kTroopSpawnPropB,
    kTroopSpawnPropC,
    kTroopSpawnPropD,
    kTroopSpawnTruck,
    kTroopSpawnBarrage,
    kTroopSpawnGrenadier,
    kTroopSpawnGrenadierB,
    kTroopSpawnAmbusherA,
    kTroopSpawnAmbusherB,
    kTroopSpawnAmbusherC,
    kTroopSpawnGateRight,
    kTroopSpawnGateLeft,
    kTroopSpawnProp1,  // prop_spawn_1 .. _9
    kTroopSpawnProp9 = kTroopSpawnProp1 + 8,
    kTroopSpawnStill1,
    kTroopSpawnStill2,
    kTroopSpawnLurkerWide,
    kTroopSpawnLurkerNear,
    kTroopSpawners,
};

}  // namespace mira2
