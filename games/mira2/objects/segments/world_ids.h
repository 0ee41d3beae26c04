// The indices of the world group's segment (world.cpp): its handlers, script
// call routines, script blocks, spawners and event routines. The ids the game
// and the stage data use are world_id(index).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr uint32_t world_id(uint32_t index) { return routine_id(kSegmentWorld, index); }

enum WorldHandler : uint32_t {
    kWorldBunkerStep,
    kWorldBunkerHit,
    kWorldBunkerGun1Step,
    kWorldBunkerGun2Step,
    kWorldHandlers,
};

enum WorldCall : uint32_t {
    kWorldGun1Aim,
    kWorldGun2Aim,
    kWorldGun1Raise,
    kWorldGun2Raise,
    kWorldBurstCall1,  // the destruction script's bursts, by offset (bunker.h)
    kWorldBurstCall2,
    kWorldBurstCall3,
    kWorldBurstCall4,
    kWorldWalkCallA,
    kWorldWalkCallB,
    kWorldWalkCallC,
    kWorldSound39CallA,
    kWorldSound39CallB,
    kWorldCalls,
};

enum WorldScriptBlock : uint32_t {
    kWorldBunkerScripts,
    kWorldGun1Scripts,
    kWorldGun2Scripts,
    kWorldBurstScripts,
    kWorldDecorationScripts,
    kWorldHintScripts,
    kWorldSharedScripts,
    kWorldWalkScripts,
    kWorldScriptBlocks,
};

enum WorldSpawner : uint32_t {
    kWorldBunkerSpawn1,
    kWorldBunkerSpawn2,
    kWorldDecorationSpawn1,
    kWorldDecorationSpawn2,
    kWorldSpawners,
};

enum WorldEvent : uint32_t {
    kEvScrollLockDown,
    kEvScrollLockUp,
    kEvScrollLockRight,
    kEvScrollUnlockRight,
    kEvScrollUnlockAll,
    kEvScrollScripted,
    kEvScrollVelocity,  // a cursor event: two signed 16-bit words behind the record
    kEvBgVelocity,      // likewise
    kEvBgMode0,
    kEvBgMode2,
    kEvBgMode3,
    kEvBgMode4,
    kEvBgMode7,
    kEvBgSync,
    kEvBgScrollFollow,
    kEvAmbientOff,
    kEvAmbientOn,
    kEvAmbientLimit3,
    kEvGameFlagsStage,
    kEvGameFlagsStageAlt,
    kEvSwitch3On,
    kEvSwitch1On,
    kEvSwitch2On,
    kEvSound67,
    kEvSoundStop22,
    kEvPaletteSwap,
    kWorldEvents,
};

}  // namespace mira2
