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
    kTroopHandlers,
};

enum TroopCall : uint32_t {
    kTroopSetIntangible,
    kTroopTruckTick,
    kTroopTruckDrop,
    kTroopGrowBox4,
    kTroopTrooperLandShadow,
    kTroopTrooperBecomeSoldier,
    kTroopCalls,
};

enum TroopScriptBlock : uint32_t {
    kTroopPropScripts,    // props, truck, paratroopers, barrage, the shell explosion
    kTroopScriptBlocks,
};

enum TroopSpawner : uint32_t {
    kTroopSpawnPropA,
    kTroopSpawnPropB,
    kTroopSpawnPropC,
    kTroopSpawnPropD,
    kTroopSpawnTruck,
    kTroopSpawnBarrage,
    kTroopSpawners,
};

}  // namespace mira2
