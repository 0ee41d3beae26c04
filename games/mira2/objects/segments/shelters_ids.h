// The shelters group's ids in its segment of the game's routine tables
// (segments/shelters.cpp): the handlers, script calls, script blocks,
// spawners and events of the troop shelters, the pop-out soldiers and the
// soldier spawn points, the hatch boss with its troop doors, and the first
// stage's backdrop column. An id is shelters_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t shelters_id(uint32_t index) { return routine_id(kSegmentShelters, index); }

enum SheltersHandler : uint32_t {
    kShelterRun,
    kShelterRestore,
    kShelterHit,
    kSoldierPointRun,
    kHatchCoreWait,
    kHatchCoreScrollCheck,
    kHatchCoreHit,
    kHatchSectionAStep,
    kHatchSectionBStep,
    kTroopDoorStep,
    kTroopDoorHitA,
    kTroopDoorHitB,
    kBackdropPieceStep,
    kSheltersHandlers,
};

enum SheltersCall : uint32_t {
    kShelterRelease,
    kShelterRuinStamp,
    kShelterExitCheck,
    kPopupBecomeSoldier,
    kSoldierPointEmit,
    kSoldierPointRelease,
    kHatchCmdOpen,
    kHatchCmdShut,
    kHatchCmdLaunch,
    kHatchCmdBlast,
    kHatchCmdUnlock,
    kTroopDoorReleaseUp,
    kTroopDoorReleaseDown,
    kSheltersCalls,
};

enum SheltersScriptBlock : uint32_t {
    kShelterBlock,  // the shelters, pop-out soldiers and spawn points
    kHatchBlock,    // the hatch boss, the troop doors, the backdrop pieces
    kSheltersScriptBlocks,
};

enum SheltersSpawner : uint32_t {
    kShelterV0,
    kShelterV1,
    kShelterV2,
    kShelterV3,
    kShelterV4,
    kSpawnSoldierPoint,
    kHatchBossSpawn,
    kTroopDoorSpawnA,
    kTroopDoorSpawnB,
    kSheltersSpawners,
};

enum SheltersEvent : uint32_t {
    kBackdropColumnSpawn,
    kSheltersEvents,
};

}  // namespace mira2
